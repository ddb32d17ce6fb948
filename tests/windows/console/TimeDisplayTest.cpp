// The Timecode Counter in the running editor: opened from the Windows menu and the console's
// window key, as an ordinary workspace window of a fixed size, its display handed to the memory
// API while it is open, and repainted at once when the console's frame reference changes.

#include "tests/memory/api/DecoderTestSupport.h"
#include "tests/support/Gallery.h"
#include "tests/support/MenuItems.h"
#include "tests/support/ShellRig.h"

#include "memory/api/cells/TApiClock.h"
#include "memory/api/document/TSessionOptions.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "platform/host/CImageServer.h"
#include "shell/TEditorMenus.h"
#include "shell/TimeDisplayWindow.h"
#include "widgets/controls/CTimeDisplay.h"
#include "windows/console/TimeDisplay.h"

#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

// The API's timers unregister from their clock when the API goes: the clock is built first.
struct ManualClock
{
    TManualApiClock clock;
};

class TimeDisplayWindowTest : public ::testing::Test, protected ManualClock, protected ShellRig
{
protected:
    TimeDisplayWindowTest()
    {
        CImageServer::Instance();
        api->setApiClock(&clock);
        port = new RecordingPort;
        api->setMidiPort(port);
        joinTimeDisplay(*shell);
        menus = std::make_unique<TEditorMenus>(*api, *shell);
        menus->buildMenus(&host, host.menuBar());
        QCoreApplication::processEvents();
    }
    ~TimeDisplayWindowTest() override
    {
        menus.reset();
        shell.reset();
        deliverDeletes();
        CImageServer::release();
    }

    TimeDisplay* counter() const
    {
        for (QWidget* w : shell->primaryWindows()) {
            if (auto* window = qobject_cast<TimeDisplay*>(w))
                return window;
        }
        return nullptr;
    }
    void fromConsole(const char* element, const char* param, int channel, int value)
    {
        ParamAddress a;
        ASSERT_TRUE(resolveParamName(a, element, param));
        const Bytes message = parameterChange(elementIndexOf(a), a.param, channel, {value});
        api->receive(int(message.size()), message.data());
        ASSERT_TRUE(waitFor([&] {
            QCoreApplication::processEvents();
            return api->getValue(elementIndexOf(a), a.param, channel) == value;
        }));
        QCoreApplication::processEvents();
    }

    RecordingPort* port = nullptr;
    std::unique_ptr<TEditorMenus> menus;
};

TEST_F(TimeDisplayWindowTest, OpensAsAnOrdinaryWorkspaceWindowOfAFixedSize)
{
    QAction* item = menuItem(host.menuBar(), QStringLiteral("&Windows"), QStringLiteral("Timecode Counter"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_7));
    item->trigger();
    QCoreApplication::processEvents();
    TimeDisplay* window = counter();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Timecode Counter"));
    EXPECT_EQ(window->objectName(), QStringLiteral("KR7310;27"));
    EXPECT_GE(window->width(), 418);
    EXPECT_GE(window->height(), 78);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the user cannot resize it";
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
    auto* display = window->findChild<CTimeDisplay*>(QStringLiteral("cTimeDisplay1"));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->palette().color(display->foregroundRole()), QColor(0, 255, 0));
    EXPECT_EQ(api->timeDisplay(), display);
    QWidget* frame = window->parentWidget() ? window->parentWidget() : window;
    saveGalleryImage(QStringLiteral("windows/console/TimeDisplay"), renderWidget(frame));

    // The console's window key closes the active counter; the API's display goes with it.
    api->sessionOptions().setValue(kSessionWindowControl, 1);
    fromConsole("kHlvxWindow", "kHlvxWinTime", 0, 1);
    deliverDeletes();
    EXPECT_EQ(counter(), nullptr);
    EXPECT_EQ(api->timeDisplay(), nullptr);
    // A refresh delivered now reaches no display.
    fromConsole("kSetupTimeReference", "kTimeRefFrames", 0, 2);

    // Opened again: a new display.
    fromConsole("kHlvxWindow", "kHlvxWinTime", 0, 2);
    deliverDeletes();
    ASSERT_NE(counter(), nullptr);
    EXPECT_EQ(api->timeDisplay(), counter()->timeDisplay());
}

TEST_F(TimeDisplayWindowTest, AFrameReferenceChangeRepaintsAtOnce)
{
    fromConsole("kSetupTimeReference", "kTimeRefFrames", 0, 0);
    auto* window = qobject_cast<TimeDisplay*>(shell->editor_timecode());
    ASSERT_NE(window, nullptr);
    CTimeDisplay* display = window->timeDisplay();
    display->repaint();
    const QString plain = display->text();
    EXPECT_FALSE(plain.endsWith(QLatin1Char('.')));
    struct Case
    {
        int frames;
        bool point;
    };
    const Case cases[] = {{1, true}, {2, false}, {3, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        // No clock data arrives meanwhile: the repaint comes from the frame reference alone.
        fromConsole("kSetupTimeReference", "kTimeRefFrames", 0, c.frames);
        EXPECT_EQ(display->text(), c.point ? plain + QLatin1Char('.') : plain);
    }
}

} // namespace
