#include "windows/channel/ChannelWindowSupport.h"

#include "memory/api/binding/TNameObserver.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/composite/CNameEditor.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/toolkit/WidgetBackground.h"

namespace ChannelWindows {

namespace {

constexpr int kSoloStatusOn = 1;
// Solo in/out modes under which a soloed console mutes the inputs not soloed.
constexpr int kSoloInOutMutingA = 0;
constexpr int kSoloInOutMutingB = 3;

void leaveField(CNameEditor& field, QWidget& focusTarget)
{
    if (field.hasFocus()) {
        field.clearFocus();
        focusTarget.setFocus();
    }
}

} // namespace

void setLabelColours(QWidget* widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, kLabelForeground);
    palette.setColor(QPalette::Text, kLabelForeground);
    palette.setColor(QPalette::ButtonText, kLabelForeground);
    widget->setPalette(palette);
    setPaletteBackgroundColor(widget, kLabelBackground);
}

void setForeground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void setKeyPictures(COnOffButton* button, const char* off, const char* tracking, const char* on)
{
    button->setOffState(loadPixmap(QString::fromLatin1(off)));
    button->setTrackingState(loadPixmap(QString::fromLatin1(tracking)));
    button->setOnState(loadPixmap(QString::fromLatin1(on)));
}

bool onSwitchGreyed(bool inputChannel, const std::function<int(ESoloCell)>& read)
{
    const int dspOn = read(ESoloCell::kDspOn);
    if (!inputChannel)
        return dspOn == 0;
    const int inOut = read(ESoloCell::kSoloInOut);
    return dspOn == 0
        || (read(ESoloCell::kSoloStatus) == kSoloStatusOn && (inOut == kSoloInOutMutingA || inOut == kSoloInOutMutingB)
            && read(ESoloCell::kTotalOn) == 0 && read(ESoloCell::kSafe) == 0);
}

void acceptNameEdit(TNameObserver* names, CNameEditor& field, bool shortName, QWidget& focusTarget)
{
    if (!names)
        return;
    if (field.isModified()) {
        names->setName(shortName, field.text());
        field.setModified(false);
    }
    leaveField(field, focusTarget);
}

void abortNameEdit(TNameObserver* names, CNameEditor& field, bool shortName, QWidget& focusTarget)
{
    if (!names)
        return;
    field.setText(names->getName(shortName));
    field.setModified(false);
    leaveField(field, focusTarget);
}

} // namespace ChannelWindows
