// The stereo window docked in the main window around the workspace, the editor preload, and
// the window-state wrappers' private values, each with a stand-in of the form it wraps.

#include "ShellFixture.h"

#include "shell/PrivateDataHelpers.h"
#include "shell/StereoTool.h"
#include "tests/support/Gallery.h"
#include "windows/channel/ChannelStrip.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>

namespace {

// The stereo master section as the stereo window uses it.
class StandInStereoPanel : public QWidget
{
public:
    // The names given to the children matter as much as the widgets: the test fetches the button
    // group and the online indicator with findChild, so a renamed child comes back as null and the
    // next call on it crashes.
    StandInStereoPanel(QWidget* parent, const char* name, Qt::WindowFlags flags) : QWidget(parent, flags)
    {
        if (name)
            setObjectName(QString::fromLatin1(name));
        auto* container = new QFrame(this);
        container->setObjectName(QStringLiteral("m_container"));
        container->setFrameShape(QFrame::Box);
        // The docking test expects the window's sizeHint to be exactly this 150 by 420, so the two
        // places have to change together.
        container->resize(150, 420);
        auto* group = new QButtonGroup(this);
        group->setObjectName(QStringLiteral("buttonGroup"));
        auto* stereo = new QRadioButton(QStringLiteral("STEREO"), container);
        auto* surround = new QRadioButton(QStringLiteral("SURROUND"), container);
        stereo->move(10, 10);
        surround->move(10, 40);
        // The ids are what checkedId() reports: surround mode must end at 1 and stereo mode at 0.
        // No button is checked here, so the group reports -1 until something picks one.
        group->addButton(stereo, 0);
        group->addButton(surround, 1);
        auto* online = new QToolButton(container);
        online->setObjectName(QStringLiteral("master_online_indicator"));
        online->setCheckable(true);
        // Starts checked so that the later expectation of an unchecked indicator has meaning. A
        // QToolButton is unchecked by default, and the check would then pass even if opening the
        // window never touched it.
        online->setChecked(true);
        online->move(10, 80);
    }
    // Counts how often the panel is bound to the memory API. The docking test initialises the
    // window twice and still expects 1, so the wrapper has to stop the second call before it gets
    // here.
    void postInitialize(TMemAPIBasic&) { ++bound; }
    int bound = 0;
};
using StereoTool = TStereoTool<StandInStereoPanel>;

// A tab widget as the patch editor holds one: changeTab ignores what it cannot show.
class StandInTabWidget : public QTabBar
{
public:
    explicit StandInTabWidget(QWidget* parent) : QTabBar(parent)
    {
        // The order fixes the indices, 0 to 3, with INSERT at 2. QTabBar makes the first added tab
        // current, so a fresh window starts at 0 and a restored 2 can be told from the default.
        for (const char* tab : {"INPUT", "OUTPUT", "INSERT", "DIRECT OUT"})
            addTab(QString::fromLatin1(tab));
    }
    void changeTab(int index)
    {
        if (index != currentIndex() && index >= 0 && index < count())
            setCurrentIndex(index);
    }
};

class StandInPatchMatrix : public CTestPatch
{
public:
    StandInPatchMatrix(QWidget* parent, const char* name, Qt::WindowFlags flags) : CTestPatch(parent, name, flags)
    {
        // The tab bar is a child of this window, which deletes it, so the raw pointer is valid for
        // the window's lifetime and needs no delete.
        tabs = new StandInTabWidget(this);
    }
    StandInTabWidget* tabs;
};

class StandInVeq : public CTestWindow
{
public:
    StandInVeq(QWidget* parent, const char* name, Qt::WindowFlags flags) : CTestWindow(parent, name, flags, "VeQ") {}
    bool barState() const { return m_bar; }
    void setBarStatus(bool shown) { m_bar = shown; }

private:
    // Starts shown, so that restoring a saved 0 is a change the test can see.
    bool m_bar = true;
};

class StandInMeterWindow : public CTestMeter
{
public:
    using CTestMeter::CTestMeter;
    static constexpr int kPages = 3;
    int currentPage() const { return m_page; }
    void tabChanged(int index)
    {
        // The upper bound is exclusive: with kPages at 3 the pages are 0 to 2, and a restored 3
        // leaves m_page as it was.
        if (index != m_page && index >= 0 && index < kPages)
            m_page = index;
    }

private:
    int m_page = 0;
};

class DockAndWrappers : public ShellFixture
{
protected:
    // Registers the opener for the stereo type before a test body runs. stereo() relies on it,
    // because it searches the primary windows for this same StereoTool class.
    DockAndWrappers() { shell->setWindowClass(kWindowStereo, &openWindowOf<StereoTool>); }

    StereoTool* stereo() const { return findWindow<StereoTool>(shell->primaryWindows()); }
};

TEST_F(DockAndWrappers, TheStereoWindowDocksAtTheRightAndOnlyTheSideAreasAcceptIt)
{
    ASSERT_NE(shell->editor_stereo(), nullptr);
    StereoTool* window = stereo();
    ASSERT_NE(window, nullptr);
    QDockWidget* dock = window->dockWindow();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->objectName(), QStringLiteral("Stereo Dock Window"));
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Master"));
    EXPECT_EQ(host.dockWidgetArea(dock), Qt::RightDockWidgetArea);
    EXPECT_TRUE(dock->isAreaAllowed(Qt::LeftDockWidgetArea));
    EXPECT_FALSE(dock->isAreaAllowed(Qt::TopDockWidgetArea));
    EXPECT_FALSE(dock->isAreaAllowed(Qt::BottomDockWidgetArea));
    EXPECT_TRUE(dock->features().testFlag(QDockWidget::DockWidgetClosable));
    EXPECT_EQ(window->sizeHint(), QSize(150, 420));
    EXPECT_FALSE(window->findChild<QToolButton*>(QStringLiteral("master_online_indicator"))->isChecked());
    // A second initialisation docks nothing more.
    window->postInitialize(*api);
    EXPECT_EQ(host.findChildren<QDockWidget*>().size(), 1);
    EXPECT_EQ(window->bound, 1);

    // The sound mode picks the panel's button.
    const auto* group = window->findChild<QButtonGroup*>(QStringLiteral("buttonGroup"));
    window->setSoundMode(kSoundSurround);
    EXPECT_EQ(group->checkedId(), 1);
    window->setSoundMode(kSoundStereo);
    EXPECT_EQ(group->checkedId(), 0);

    QCoreApplication::processEvents();
    EXPECT_TRUE(dock->isVisible());
    CGallerySheet sheet(QStringLiteral("shell/stereo-dock"));
    sheet.add(QStringLiteral("host with the Master dock"), &host);
    sheet.save();

    // Its close button closes it for good; the next opener call makes a new one.
    QPointer<StereoTool> closed = window;
    dock->close();
    // Closing only schedules the deletion, so the checks have to wait until the deferred deletes
    // have run. The QPointer turns null by itself when the window dies, whereas the raw pointer
    // would dangle.
    deliverDeletes();
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(primaryCount(), 0);
    ASSERT_NE(shell->editor_stereo(), nullptr);
    EXPECT_NE(stereo(), nullptr);
}

TEST_F(DockAndWrappers, TheStereoWindowSurvivesBeingUndockedAndDockedAgain)
{
    ASSERT_NE(shell->editor_stereo(), nullptr);
    QPointer<StereoTool> window = stereo();
    ASSERT_FALSE(window.isNull());
    QPointer<QDockWidget> dock = window->dockWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(dock->isVisible());
    // What a double click on its title bar does, out of the dock area and back.
    dock->setFloating(true);
    // Qt hides a visible dock for a moment while it changes between docked and floating. Running
    // the deferred deletes right after each change would expose a deletion scheduled by that
    // passing hide, which must not be mistaken for the lasting hide at the end of the test.
    deliverDeletes();
    ASSERT_FALSE(window.isNull());
    ASSERT_FALSE(dock.isNull());
    EXPECT_TRUE(dock->isFloating());
    EXPECT_TRUE(dock->isVisible());
    dock->setFloating(false);
    deliverDeletes();
    ASSERT_FALSE(window.isNull());
    ASSERT_FALSE(dock.isNull());
    EXPECT_EQ(host.dockWidgetArea(dock), Qt::RightDockWidgetArea);
    EXPECT_EQ(primaryCount(), 1);
    // Hidden for good, it goes with the window inside it.
    dock->hide();
    deliverDeletes();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(primaryCount(), 0);
}

TEST_F(DockAndWrappers, TheStereoDockLayoutComesBackOneTurnAfterItIsRestored)
{
    ASSERT_NE(shell->editor_stereo(), nullptr);
    QDockWidget* dock = stereo()->dockWindow();
    // The layout is saved with the dock on the left and restored with it on the right. Saving it
    // at its default place would leave nothing to tell a restore from no restore.
    host.addDockWidget(Qt::LeftDockWidgetArea, dock);
    QVariant saved;
    stereo()->getPrivateData(saved);
    ASSERT_EQ(saved.typeId(), QMetaType::QByteArray);

    host.addDockWidget(Qt::RightDockWidgetArea, dock);
    // Restoring takes effect in a later pass of the event loop, so code that reads the dock area
    // straight after this call still gets the old one.
    stereo()->setPrivateData(saved);
    EXPECT_EQ(host.dockWidgetArea(dock), Qt::RightDockWidgetArea); // not yet
    QCoreApplication::processEvents();
    EXPECT_EQ(host.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
}

TEST_F(DockAndWrappers, NoPreloadStripRemainsOnceTheGuiThreadHasRunItsEvents)
{
    const auto preloadStrips = [] {
        int count = 0;
        // Looks through all widgets of the application and not just the host's children, so a
        // strip without a parent is counted too.
        for (QWidget* widget : QApplication::allWidgets())
            count += widget->objectName() == QLatin1String(TEditorShell::kPreloadObjectName);
        return count;
    };
    // The host connects on its own thread.
    std::thread connect([&] { shell->preloadEditors(); });
    connect.join();
    EXPECT_EQ(preloadStrips(), 0);
    // Delivers the events posted to this one receiver and nothing else. The strip's own deletion
    // is an event for a different object, so the strip lives long enough to be counted before
    // deliverDeletes removes it.
    QCoreApplication::sendPostedEvents(CAppServer::MS());
    EXPECT_EQ(preloadStrips(), 1);
    deliverDeletes();
    EXPECT_EQ(preloadStrips(), 0);
}

TEST_F(DockAndWrappers, WrappersSaveTheirViewStateAndGetItBackWhenReopened)
{
    PatchMatrixHelper<StandInPatchMatrix, StandInTabWidget> patch(nullptr, nullptr, {});
    patch.tabs->changeTab(2);
    QVariant value;
    patch.getPrivateData(value);
    EXPECT_EQ(value, QVariant(2));
    // A second window of the same class takes the value from the first, as closing and reopening
    // would. Its tab starts at 0, so the 2 can only have come through the QVariant.
    PatchMatrixHelper<StandInPatchMatrix, StandInTabWidget> reopened(nullptr, nullptr, {});
    reopened.setPrivateData(value);
    EXPECT_EQ(reopened.tabs->currentIndex(), 2);

    VeqHelper<StandInVeq> veq(nullptr, nullptr, {});
    veq.setBarStatus(false);
    veq.getPrivateData(value);
    EXPECT_EQ(value, QVariant(0));
    VeqHelper<StandInVeq> collapsed(nullptr, nullptr, {});
    collapsed.setPrivateData(value);
    EXPECT_FALSE(collapsed.barState());
    // The bar state is saved as a number, and a value other than 0 or 1 is accepted too: 5 shows
    // the bar again after the 0 had hidden it.
    collapsed.setPrivateData(QVariant(5));
    EXPECT_TRUE(collapsed.barState());

    // A page the meter window does not have leaves it where it is.
    MeterWindowHelper<StandInMeterWindow> meter(nullptr, nullptr, {});
    meter.setPrivateData(QVariant(1));
    EXPECT_EQ(meter.currentPage(), 1);
    meter.setPrivateData(QVariant(StandInMeterWindow::kPages));
    EXPECT_EQ(meter.currentPage(), 1);
    // The window-state block finds the interface on the window.
    QWidget* asWindow = &meter;
    // The cast starts from a plain QWidget pointer and crosses to an unrelated base class at run
    // time. It succeeds only while the wrapper derives publicly from both, so dropping the
    // interface would compile and yield null here.
    EXPECT_NE(dynamic_cast<IPersistPrivateData*>(asWindow), nullptr);
}

} // namespace
