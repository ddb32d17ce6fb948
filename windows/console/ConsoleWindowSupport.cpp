/*
 * Builds small widgets and addresses for the console windows as free functions without any state
 * of their own. The key builders rest on each other: libraryButton calls pushKey, which calls
 * setKeyPictures. What they create belongs to the parent passed in.
 */
#include "windows/console/ConsoleWindowSupport.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/model/ElementIndex.h"
#include "widgets/controls/COnOffButton.h"

#include <QGridLayout>

namespace ConsoleWindows {

void setForeground(QWidget* widget, const QColor& colour)
{
    // Works on a copy of the palette, so the other roles keep their colours; three roles are set
    // because labels, fields and buttons draw their text with different ones.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void setKeyPictures(COnOffButton* button, const char* off, const char* tracking, const char* on)
{
    button->setOffState(loadPixmap(QLatin1String(off)));
    button->setTrackingState(loadPixmap(QLatin1String(tracking)));
    button->setOnState(loadPixmap(QLatin1String(on)));
}

COnOffButton* pushKey(QWidget* parent, const char* name, QRect geometry, const char* off, const char* tracking,
                      const char* on)
{
    auto* button = new COnOffButton(parent, name);
    button->setGeometry(geometry);
    button->setBackgroundMode(EBackgroundMode::kNoBackground);
    button->setToggleButton(false);
    setKeyPictures(button, off, tracking, on);
    return button;
}

COnOffButton* libraryButton(QWidget* parent, const char* name, QPoint at)
{
    return pushKey(parent, name, QRect(at, QSize(38, 14)), "4350_CHgt_4-1.png", "4351_CHgt_4-2.png",
                   "4351_CHgt_4-2.png");
}

QGridLayout* formGrid(QWidget* parent, const char* name, int margin, int spacing)
{
    // Given a parent, the grid becomes that widget's layout at once, so the parent must not have
    // one yet.
    auto* grid = new QGridLayout(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setSpacing(spacing);
    return grid;
}

TPairModes readPairModes(TMemAPIBasic& api)
{
    return {api.getValue(kScenePairMode, 0, 0), api.getValue(kScenePairMode, 0, 1)};
}

QString pairModeAddress(int block)
{
    // The block is padded to two digits: 0 gives "00kScenePairMode/kPairMode", 1 gives
    // "01kScenePairMode/kPairMode".
    return QStringLiteral("%1kScenePairMode/kPairMode").arg(block, 2, 10, QLatin1Char('0'));
}

} // namespace ConsoleWindows
