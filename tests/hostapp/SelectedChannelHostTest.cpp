// The Selected Channel window the way a user reaches it: the stand-in host loads the plug-in,
// shows its page with the mixer layer window and talks to the console emulator; a double-click on
// a strip's label opens the window at that channel and selects it on the console, the Windows
// menu opens a locked view, and a project saved with the view reopens it at its channel. The
// Windows menu opens the Surround Editor, whose speaker keys reach the console, and the Timecode
// Counter.

#include "tests/hostapp/HostPageFixture.h"
#include "tests/support/MenuItems.h"

#include "emulator/CConsoleEmulator.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using SelectedChannelHost = HostPageTest;

} // namespace

TEST_F(SelectedChannelHost, OpensFromAStripLabelAndALockedViewComesBackWithTheProject)
{
    {
        CStandInHost host(options());
        ASSERT_TRUE(host.start(nullptr));
        QMainWindow window;
        QMdiArea* area = showPage(host, window);
        ASSERT_NE(area, nullptr);
        QLabel* label = nullptr;
        ASSERT_TRUE(processUntil([&] {
            const QList<QWidget*> layers = windowsOf(area, "MainMixerLayerWindow");
            QWidget* strip = layers.isEmpty() ? nullptr : layers.first()->findChild<QWidget*>(QStringLiteral("ChannelStrip9"));
            label = strip ? strip->findChild<QLabel*>(QStringLiteral("chIndex_display")) : nullptr;
            // The strip is bound once it shows its input's number.
            return label && label->isVisible() && label->text() == QLatin1String("10");
        }));

        // A double-click on input 10's label: the window shows it and the console selects it.
        QTest::mouseDClick(label, Qt::LeftButton);
        QPushButton* channel = nullptr;
        ASSERT_TRUE(processUntil([&] {
            const QList<QWidget*> selected = windowsOf(area, "SelectedChannel");
            channel = selected.isEmpty() ? nullptr : selected.first()->findChild<QPushButton*>(QStringLiteral("cPopup7"));
            return channel && channel->text() == QLatin1String("CH10");
        }));
        EXPECT_TRUE(processUntil([&] {
            return host.emulator().value(kBackupKeySelect, KeySelectParam::kKeySelectSelCh, 0) == 9;
        }));

        // The Windows menu opens a locked view of the selected channel.
        QAction* additional = menuItem(window.menuBar(), QStringLiteral("&Windows"), QStringLiteral("Selected Channel"),
                                       QStringLiteral("Additional View"));
        ASSERT_NE(additional, nullptr);
        additional->trigger();
        ASSERT_TRUE(processUntil([&] { return windowsOf(area, "SelectedChannel").size() == 2; }));
        QWidget* locked = nullptr;
        for (QWidget* w : windowsOf(area, "SelectedChannel")) {
            if (w->property("channelId").isValid())
                locked = w;
        }
        ASSERT_NE(locked, nullptr);
        EXPECT_EQ(locked->property("channelId").toInt(), 9);
        EXPECT_EQ(locked->windowTitle(), QStringLiteral("Selected Channel [Locked]"));
        // Moved on by its own arrow, the view keeps a channel the console does not select, so the
        // project must bring back the view's channel, not the console's selection.
        QWidget* next = locked->findChild<QWidget*>(QStringLiteral("ChannelNext"));
        ASSERT_NE(next, nullptr);
        QTest::mouseClick(next, Qt::LeftButton);
        ASSERT_TRUE(processUntil([&] { return locked->property("channelId").toInt() == 10; }));
        EXPECT_EQ(host.emulator().value(kBackupKeySelect, KeySelectParam::kKeySelectSelCh, 0), 9);
        ASSERT_EQ(host.saveProject(path("locked.krproj")), S_OK);
        host.deactivatePage();
    }

    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    QString error;
    ASSERT_EQ(host.openProject(path("locked.krproj"), &error), S_OK) << error.toStdString();
    QMainWindow window;
    QMdiArea* area = showPage(host, window);
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(processUntil([&] { return windowsOf(area, "SelectedChannel").size() == 2; }));
    int lockedViews = 0;
    for (QWidget* w : windowsOf(area, "SelectedChannel")) {
        if (!w->property("channelId").isValid())
            continue;
        ++lockedViews;
        EXPECT_EQ(w->property("channelId").toInt(), 10);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Selected Channel [Locked]"));
        EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("cPopup7"))->text(), QStringLiteral("CH11"));
    }
    EXPECT_EQ(lockedViews, 1);
    host.deactivatePage();
}

TEST_F(SelectedChannelHost, SurroundEditorAndTimecodeCounterOpenFromTheWindowsMenu)
{
    CStandInHost host(options());
    ASSERT_TRUE(host.start(nullptr));
    QMainWindow window;
    QMdiArea* area = showPage(host, window);
    ASSERT_NE(area, nullptr);
    host.emulator().setValueAtConsole(kSceneSurroundMode, 0, 0, SurroundMode::k61);
    host.emulator().setValueAtConsole(kBackupKeySelect, KeySelectParam::kKeySelectSelCh, 0, 2);

    QAction* surround = menuItem(window.menuBar(), QStringLiteral("&Windows"), QStringLiteral("Surround Editor"));
    ASSERT_NE(surround, nullptr);
    surround->trigger();
    QWidget* frontLeft = nullptr;
    ASSERT_TRUE(processUntil([&] {
        const QList<QWidget*> editors = windowsOf(area, "SurroundEditor");
        QPushButton* channel = editors.isEmpty() ? nullptr : editors.first()->findChild<QPushButton*>(QStringLiteral("se_channelPopup"));
        frontLeft = editors.isEmpty() ? nullptr : editors.first()->findChild<QWidget*>(QStringLiteral("se_TOPLEFT"));
        return channel && channel->text() == QLatin1String("CH3") && frontLeft && frontLeft->isVisible();
    }));
    QTest::mouseClick(frontLeft, Qt::LeftButton);
    EXPECT_TRUE(processUntil([&] {
        return host.emulator().value(kInputSurround, SurroundParam::kSurroundX, 2) == -63
            && host.emulator().value(kInputSurround, SurroundParam::kSurroundY, 2) == 63;
    }));

    QAction* timecode = menuItem(window.menuBar(), QStringLiteral("&Windows"), QStringLiteral("Timecode Counter"));
    ASSERT_NE(timecode, nullptr);
    timecode->trigger();
    ASSERT_TRUE(processUntil([&] { return windowsOf(area, "TimeDisplay").size() == 1; }));
    EXPECT_EQ(windowsOf(area, "TimeDisplay").first()->windowTitle(), QStringLiteral("Timecode Counter"));
    host.deactivatePage();
}
