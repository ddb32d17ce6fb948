#include "windows/console/TimeDisplay.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "widgets/controls/CTimeDisplay.h"

#include <QGridLayout>

namespace {

const QColor kTimeColour(0, 255, 0);
const char* const kFrameReferenceAddress = "00kSetupTimeReference/kTimeRefFrames";

} // namespace

TimeDisplay::TimeDisplay(QWidget* parent, const char* name, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(QString::fromLatin1(name ? name : "TimeDisplay"));
    TimeDisplayLayout = new QGridLayout(this);
    TimeDisplayLayout->setObjectName(QStringLiteral("TimeDisplayLayout"));
    TimeDisplayLayout->setContentsMargins(0, 0, 0, 0);
    TimeDisplayLayout->setSpacing(0);

    cTimeDisplay1 = new CTimeDisplay(this, "cTimeDisplay1");
    QPalette palette = cTimeDisplay1->palette();
    palette.setColor(QPalette::WindowText, kTimeColour);
    palette.setColor(QPalette::Window, Qt::black);
    cTimeDisplay1->setPalette(palette);
    QFont font = cTimeDisplay1->font();
    font.setPointSize(kPointSize);
    cTimeDisplay1->setFont(font);
    // The display draws its text's own size; the black window around it fills the rest.
    TimeDisplayLayout->addWidget(cTimeDisplay1, 0, 0, Qt::AlignCenter);
    QPalette ground = this->palette();
    ground.setColor(QPalette::Window, Qt::black);
    setPalette(ground);
    setAutoFillBackground(true);

    languageChange();
    // The display asks for its text's size: the 60-point time code.
    resize(kMinimumSize.expandedTo(sizeHint()));
    // The editor shell decides where its windows stay: it clears the flag again.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_StaticContents);
    setFixedSize(size());
}

void TimeDisplay::postInitialize(TMemAPIBasic& api)
{
    if (m_hooked)
        return;
    m_hooked = true;
    createNotifier(&api, this, QString::fromLatin1(kFrameReferenceAddress), 0, SLOT(handleRefFramesChange(int)));
}

void TimeDisplay::handleRefFramesChange(int)
{
    // The point after drop-frame time codes shows without waiting for new time data.
    cTimeDisplay1->update();
}

void TimeDisplay::languageChange() { setWindowTitle(tr("Timecode Counter")); }
