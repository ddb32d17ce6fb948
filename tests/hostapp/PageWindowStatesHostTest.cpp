// The editor's windows outlive the page's interface: the stand-in host shows the page, the user
// moves the mixer layer window and opens the Library on its Effect tab through the Windows menu,
// the host deactivates the page. A page activated again, and a project saved after the
// deactivation and loaded by another host, reopen both windows where they were.

#include "tests/hostapp/HostPageFixture.h"
#include "tests/support/MenuItems.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace {

using PageWindowStatesHost = HostPageTest;

constexpr QPoint kMixerCorner(140, 90);

QWidget* onlyWindow(QMdiArea* area, const char* className)
{
    const QList<QWidget*> found = windowsOf(area, className);
    return found.size() == 1 ? found.first() : nullptr;
}

// The Library shows its effect-unit label on the Effect tab only.
bool showsEffectTab(QWidget* library)
{
    auto* unit = library->findChild<QLabel*>(QStringLiteral("textLabel_ch"));
    return unit && unit->isVisibleTo(library);
}

// Both windows back, once each: the mixer layer at its corner, the Library on its Effect tab.
::testing::AssertionResult windowsCameBack(QMdiArea* area)
{
    QWidget* mixer = nullptr;
    QWidget* library = nullptr;
    const bool back = processUntil([&] {
        mixer = onlyWindow(area, "MainMixerLayerWindow");
        library = onlyWindow(area, "Library");
        return mixer && library && mixer->parentWidget()->pos() == kMixerCorner && showsEffectTab(library);
    });
    if (back)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "mixer layer windows " << windowsOf(area, "MainMixerLayerWindow").size() << ", Library windows "
        << windowsOf(area, "Library").size() << ", mixer at "
        << (mixer ? QString("%1,%2").arg(mixer->parentWidget()->x()).arg(mixer->parentWidget()->y()).toStdString()
                  : std::string("-"))
        << ", Effect tab " << (library && showsEffectTab(library));
}

} // namespace

TEST_F(PageWindowStatesHost, WindowsComeBackAfterTheHostTookThePageDown)
{
    {
        CStandInHost host(options());
        ASSERT_TRUE(host.start(nullptr));
        QMainWindow window;
        QMdiArea* area = showPage(host, window);
        ASSERT_NE(area, nullptr);

        QWidget* mixer = nullptr;
        ASSERT_TRUE(processUntil([&] { return (mixer = onlyWindow(area, "MainMixerLayerWindow")) != nullptr; }));
        mixer->parentWidget()->move(kMixerCorner);
        QAction* effect =
            menuItem(window.menuBar(), QStringLiteral("&Windows"), QStringLiteral("Library"), QStringLiteral("Effect"));
        ASSERT_NE(effect, nullptr);
        effect->trigger();
        QWidget* library = nullptr;
        ASSERT_TRUE(processUntil([&] { return (library = onlyWindow(area, "Library")) != nullptr; }));
        ASSERT_TRUE(processUntil([&] { return showsEffectTab(library); }));

        host.deactivatePage();
        // Saved at once, while the closed windows still wait for their deletion.
        ASSERT_EQ(host.saveProject(path("closed.krproj")), S_OK);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        area = showPage(host, window);
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(windowsCameBack(area)) << "activated again";
        host.deactivatePage();
    }

    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    QString error;
    ASSERT_EQ(host.openProject(path("closed.krproj"), &error), S_OK) << error.toStdString();
    QMainWindow window;
    QMdiArea* area = showPage(host, window);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(windowsCameBack(area)) << "from the project";
    host.deactivatePage();
}
