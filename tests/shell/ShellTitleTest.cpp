// The caption of the editor's message boxes and the automix-running mark in the host window's
// title, for a host main window and for a native host window behind a wrapper.

#include "shell/IHostWindowTitle.h"
#include "tests/shell/ShellFixture.h"

#include <QSignalSpy>

namespace {

// Stands in for the wrapper of a native host window: its text lives outside the toolkit.
class CTestNativeHostWindow final : public QWidget, public IHostWindowTitle
{
public:
    QString hostWindowTitle() override { return text; }
    void setHostWindowTitle(const QString& title) override { text = title; }

    QString text;
};

class ShellTitle : public ShellFixture
{
protected:
    // The console is heard, the user works online, and the automix sequencer reports status.
    void consoleReports(int seqStatus)
    {
        api->setHardOnline();
        fromConsole("kAutomixInfo", "kAutomixSeqStatus", 0, seqStatus);
    }
};

TEST_F(ShellTitle, MessageBoxesAreCaptionedWithTheHostTitleOrTheModelName)
{
    EXPECT_EQ(shell->windowTitle(), QString::fromLatin1(kHostTitle));
    host.setWindowTitle(QString());
    EXPECT_EQ(shell->windowTitle(), QStringLiteral("KR7310"));
    api->setWorkspace(nullptr);
    EXPECT_EQ(shell->windowTitle(), QStringLiteral("KR7310"));

    CTestNativeHostWindow native;
    auto* embedded = new QMdiArea(&native);
    api->setWorkspace(embedded);
    native.text = QStringLiteral("Live.prj - Halvex");
    EXPECT_EQ(shell->windowTitle(), QStringLiteral("Live.prj - Halvex"));
    // The controls ask the memory API, which asks the shell.
    EXPECT_EQ(api->windowTitle(), QStringLiteral("Live.prj - Halvex"));
    api->setWorkspace(area);
}

TEST_F(ShellTitle, RunningAutomixIsMarkedInTheHostTitleOnlyWhileItPlays)
{
    const QString plain = QString::fromLatin1(kHostTitle);
    const QString marked = plain + QStringLiteral(" - [Automix Is Running]");
    struct Step
    {
        const char* what;
        bool online;
        int seqStatus;
        QString title;
    };
    const Step steps[] = {
        {"idle sequencer", true, 0x00, plain},
        {"playback starts", true, 0x01, marked},
        {"a second tick adds nothing", true, 0x01, marked},
        {"bit 7 with bit 0 is no playback", true, 0x81, plain},
        {"playback again", true, 0x01, marked},
        {"offline the mark goes", false, 0x01, plain},
        {"online again", true, 0x01, marked},
        {"playback stops", true, 0x00, plain},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        api->setOnline(s.online);
        consoleReports(s.seqStatus);
        shell->toggleAutomixOnOffState();
        EXPECT_EQ(host.windowTitle(), s.title);
        EXPECT_EQ(shell->isAutomixPlaying(), s.title == marked);
    }
}

TEST_F(ShellTitle, AnEmptyTitleIsLeftAloneAndANativeHostWindowIsRetitled)
{
    host.setWindowTitle(QString());
    consoleReports(0x01);
    shell->toggleAutomixOnOffState();
    EXPECT_TRUE(host.windowTitle().isEmpty());
    consoleReports(0x00);
    shell->toggleAutomixOnOffState();

    CTestNativeHostWindow native;
    api->setWorkspace(new QMdiArea(&native));
    native.text = QStringLiteral("Live.prj - Halvex");
    consoleReports(0x01);
    shell->toggleAutomixOnOffState();
    EXPECT_EQ(native.text, QStringLiteral("Live.prj - Halvex - [Automix Is Running]"));
    consoleReports(0x00);
    shell->toggleAutomixOnOffState();
    EXPECT_EQ(native.text, QStringLiteral("Live.prj - Halvex"));
    api->setWorkspace(area);
}

TEST_F(ShellTitle, TheConsolesHeartbeatStartsOneBlinkTimerThatRetitles)
{
    fromConsole("kAutomixInfo", "kAutomixSeqStatus", 0, 0x01);
    api->setHardOnline(); // the memory API tells its shell
    api->setHardOnline();
    // The blink timer is the memory API's, shared with the blinking keys.
    EXPECT_TRUE(shell->findChildren<QTimer*>().isEmpty());
    QTimer* blink = api->startAutomixBlink();
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->interval(), 512);
    EXPECT_TRUE(blink->isActive());

    const bool phase = api->blinkPhase();
    QMetaObject::invokeMethod(blink, "timeout", Qt::DirectConnection);
    EXPECT_NE(api->blinkPhase(), phase);
    EXPECT_TRUE(host.windowTitle().endsWith(QStringLiteral(" - [Automix Is Running]")));
}

} // namespace
