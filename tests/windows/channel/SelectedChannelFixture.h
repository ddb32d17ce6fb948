#pragma once
// The Selected Channel window's test fixture: the editor shell with its menus over a memory API
// with its real stores and a recording port, a manual clock for the assignment wait, and the
// verbs the tests share (the console's changes, the cells, the menu, the window's children, the
// gallery).

#include "tests/memory/api/DecoderTestSupport.h"
#include "tests/support/Gallery.h"
#include "tests/support/MenuItems.h"
#include "tests/support/ScriptedMessageBoxes.h"
#include "tests/support/ShellRig.h"
#include "tests/support/WarningCatcher.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/binding/TNameObserver.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/document/TSessionOptions.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "platform/host/CImageServer.h"
#include "shell/EditorRegistry.h"
#include "shell/MainMixerLayerWindow.h"
#include "shell/SelectedChannelWindow.h"
#include "shell/TEditorMenus.h"
#include "widgets/composite/CNameEditor.h"
#include "widgets/composite/CPopup.h"
#include "widgets/controls/CDial.h"
#include "widgets/controls/CFader.h"
#include "widgets/controls/CHardwareWidget.h"
#include "widgets/controls/CLabelDisplay.h"
#include "widgets/controls/COnOffButton.h"
#include "widgets/controls/StateDisplayWidget.h"
#include "widgets/graphics/CPixmapSwitcher.h"
#include "windows/channel/SelectedChannel.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

// A window that counts its channel assignments.
class CountingSelectedChannel : public SelectedChannel
{
public:
    using SelectedChannel::SelectedChannel;
    void handleChannelAssignment() override
    {
        ++assignments;
        SelectedChannel::handleChannelAssignment();
    }
    int assignments = 0;
};

template <>
inline constexpr EEditorWindowRole kEditorWindowRole<CountingSelectedChannel> = EEditorWindowRole::kSelectedChannel;


constexpr int kInput5 = 4;
constexpr int kAux1 = 48;
constexpr int kAux2 = 49;
constexpr int kBus3 = 58;
constexpr int kStereoL = 64;
constexpr int kRemote70 = 70;
const QColor kPanelShield(83, 94, 116);
const QColor kGreyShield(100, 100, 100);

inline ParamAddress named(const char* element, const char* param)
{
    ParamAddress address;
    EXPECT_TRUE(resolveParamName(address, element, param)) << element << "/" << param;
    return address;
}

// The API's timers unregister from their clock when the API goes: the clock is built first.
struct ManualClock
{
    TManualApiClock clock;
};

class SelectedChannelTest : public ::testing::Test, protected ManualClock, protected ShellRig
{
protected:
    SelectedChannelTest()
    {
        CImageServer::Instance();
        api->setApiClock(&clock);
        api->setDialogRunner(&boxes);
        port = new RecordingPort;
        api->setMidiPort(port);
        // The editor takes the console's channel selection.
        api->sessionOptions().setValue(kSessionChSelectFromConsole, 1);
        joinMixerLayerWindow(*shell);
        joinSelectedChannel(*shell);
        menus = std::make_unique<TEditorMenus>(*api, *shell);
        menus->buildMenus(&host, host.menuBar());
        settle();
    }
    ~SelectedChannelTest() override
    {
        menus.reset();
        shell.reset();
        deliverDeletes();
        CImageServer::release();
    }

    // Posted work runs and the change worker has swept what was flagged.
    bool settle() { return settleApi(*api); }
    // The console's message of a new value reaches the editor's decoder; the editor has seen it
    // when this returns.
    void fromConsole(const char* element, const char* param, int channel, int value)
    {
        const ParamAddress a = named(element, param);
        const Bytes message = parameterChange(elementIndexOf(a), a.param, channel, {value});
        api->receive(int(message.size()), message.data());
        ASSERT_TRUE(settle());
    }
    int cell(const char* element, const char* param, int channel)
    {
        const ParamAddress a = named(element, param);
        return api->getValue(elementIndexOf(a), a.param, channel);
    }
    std::vector<int32_t> sent(const char* element, const char* param, int channel)
    {
        settle();
        const ParamAddress a = named(element, param);
        return port->valuesSentFor(Cell{elementIndexOf(a), a.param, channel});
    }
    // The console selects a channel; the window has assigned it when this returns.
    void consoleSelects(int channel)
    {
        fromConsole("kBackupKeySelect", "kKeySelectSelCh", 0, channel);
        clock.advance(SelectedChannel::kAssignDelayMs);
        settle();
    }
    void stepAssignment()
    {
        clock.advance(SelectedChannel::kAssignDelayMs);
        settle();
    }

    QAction* menuItem(const QString& menu, const QString& sub, const QString& item) const
    {
        return ::menuItem(host.menuBar(), menu, sub, item);
    }
    SelectedChannel* openFromMenu()
    {
        QAction* item = menuItem(QStringLiteral("&Windows"), QStringLiteral("Selected Channel"), QStringLiteral("Main View"));
        EXPECT_NE(item, nullptr);
        if (item)
            item->trigger();
        settle();
        return following();
    }
    SelectedChannel* following() const
    {
        for (QWidget* w : shell->primaryWindows()) {
            if (auto* window = qobject_cast<SelectedChannel*>(w))
                return window;
        }
        return nullptr;
    }
    SelectedChannel* locked(int index = 0) const
    {
        int n = 0;
        for (QWidget* w : shell->secondaryWindows()) {
            if (auto* window = qobject_cast<SelectedChannel*>(w); window && n++ == index)
                return window;
        }
        return nullptr;
    }

    template <class T = QWidget>
    static T* child(QWidget* window, const char* name)
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static TMemProxy* proxy(QWidget* window, const char* name)
    {
        return dynamic_cast<TMemProxy*>(window->findChild<QObject*>(QString::fromLatin1(name)));
    }
    static bool shownIn(QWidget* window, const char* name)
    {
        QWidget* w = window->findChild<QWidget*>(QString::fromLatin1(name));
        return w && w->isVisibleTo(window);
    }
    // The shield that covers a panel, when one is shown.
    static QWidget* shieldOf(QWidget* window, const char* panelName)
    {
        QWidget* panel = child(window, panelName);
        if (!panel)
            return nullptr;
        for (QWidget* candidate : panel->parentWidget()->findChildren<QWidget*>(QStringLiteral("blankWidget"),
                                                                               Qt::FindDirectChildrenOnly)) {
            if (candidate->isVisibleTo(window) && panel->geometry().contains(candidate->geometry()))
                return candidate;
        }
        return nullptr;
    }
    static QColor colourOf(QWidget* shield) { return shield->palette().color(QPalette::Window); }
    static int boundElement(QWidget* window, const char* name) { return proxy(window, name)->cellElement(); }
    static int boundChannel(QWidget* window, const char* name) { return proxy(window, name)->channel(); }
    // The picture file a state display or switcher shows now.
    static QString shownPicture(StateDisplayWidget* w)
    {
        return w->imageList().split(QLatin1Char(';')).value(w->pictureIndexOf(w->value()));
    }
    static QString shownPicture(CPixmapSwitcher* w)
    {
        return w->imageList().split(QLatin1Char(';')).value(w->current());
    }
    // The window in its workspace frame, caption included, into the gallery.
    static void toGallery(const QString& name, QWidget* window)
    {
        QWidget* frame = window->parentWidget() ? window->parentWidget() : window;
        saveGalleryImage(QStringLiteral("windows/channel/SelectedChannel_") + name, renderWidget(frame));
    }
    QString displayed(QWidget* window, const char* name) { return child<CLabelDisplay>(window, name)->normalText(); }

    // Opens a popup's list with a click and clicks the entry with the label.
    static void choose(CPopup* popup, const QString& label)
    {
        QTest::mouseClick(popup, Qt::LeftButton);
        ASSERT_NE(popup->popupItem(), nullptr);
        const int index = popup->labelList().indexOf(label);
        ASSERT_GE(index, 0) << label.toStdString();
        QTest::mouseClick(popup->popupItem()->cell(index), Qt::LeftButton);
        deliverDeletes();
    }

    CScriptedMessageBoxes boxes;
    RecordingPort* port = nullptr;
    std::unique_ptr<TEditorMenus> menus;
};
