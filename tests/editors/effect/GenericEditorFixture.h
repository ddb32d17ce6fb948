#pragma once
// The generic effect editor's test fixture: the editor shell with its menus over a memory API
// with its real stores, a port that keeps every message sent, a manual clock, and the verbs the
// tests share (the console's changes, loading an effect, the menu, the window's children, the
// gallery).

#include "tests/memory/api/ApiTestDoubles.h"
#include "tests/memory/api/DecoderTestSupport.h"
#include "tests/support/Gallery.h"
#include "tests/support/MenuItems.h"
#include "tests/support/ShellRig.h"

#include "editors/effect/genericEditor.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/document/TSessionOptions.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ParamNameRegistry.h"
#include "platform/host/CImageServer.h"
#include "shell/EditorRegistry.h"
#include "shell/GenericEditorWindow.h"
#include "shell/TEditorEventFilter.h"
#include "shell/TEditorMenus.h"

#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

// Keeps the bytes of every message besides what the recording port reads from them.
class MessageRecordingPort : public RecordingPort
{
public:
    bool send(int length, const uint8_t* message) override
    {
        {
            std::lock_guard lock(m_rawMutex);
            m_raw.emplace_back(message, message + length);
        }
        return RecordingPort::send(length, message);
    }
    std::vector<std::vector<uint8_t>> messages() const
    {
        std::lock_guard lock(m_rawMutex);
        return m_raw;
    }
    // The effect trigger messages, in the order sent.
    std::vector<std::vector<uint8_t>> triggers() const
    {
        std::vector<std::vector<uint8_t>> out;
        for (const std::vector<uint8_t>& m : messages())
            if (m.size() == size_t(NS_Sysex::kEffectTriggerLength) && m[5] == NS_Sysex::kSelectEffectTrigger)
                out.push_back(m);
        return out;
    }

private:
    mutable std::mutex m_rawMutex;
    std::vector<std::vector<uint8_t>> m_raw;
};

// The API's timers unregister from their clock when the API goes: the clock is built first.
struct EditorTestClock
{
    TManualApiClock clock;
};

class GenericEditorTest : public ::testing::Test, protected EditorTestClock, protected ShellRig
{
protected:
    GenericEditorTest()
    {
        CImageServer::Instance();
        api->setApiClock(&clock);
        port = new MessageRecordingPort;
        api->setMidiPort(port);
        joinGenericEditor(*shell);
        menus = std::make_unique<TEditorMenus>(*api, *shell);
        menus->buildMenus(&host, host.menuBar());
        // The shell's gestures: a press on a bound control is one undo step.
        events = std::make_unique<TEditorEventFilter>(*api, *shell, *menus);
        settle();
    }
    ~GenericEditorTest() override
    {
        events.reset();
        menus.reset();
        shell.reset();
        deliverDeletes();
        CImageServer::release();
    }

    bool settle() { return settleApi(*api); }
    // A change made at the console reaches the editor's decoder; seen when this returns.
    void fromConsole(int element, int param, int channel, int value)
    {
        ASSERT_TRUE(consoleChanges(*api, element, param, channel, value));
    }
    // The console loads an effect type into a unit, which can run it.
    void loadEffect(int unit, int type)
    {
        fromConsole(kEffect, EffectParam::kEffectType, unit, type);
        fromConsole(kEffect, EffectParam::kEffectUtility, unit, 1);
    }
    void consoleSelectsUnit(int unit)
    {
        const ParamAddress a = named("kBackupKeySelect", "kKeySelectEffUnit");
        fromConsole(elementIndexOf(a), a.param, 0, unit);
    }
    int selectedUnitCell()
    {
        const ParamAddress a = named("kBackupKeySelect", "kKeySelectEffUnit");
        return api->getValue(elementIndexOf(a), a.param, 0);
    }
    static ParamAddress named(const char* element, const char* param)
    {
        ParamAddress address;
        EXPECT_TRUE(resolveParamName(address, element, param)) << element << "/" << param;
        return address;
    }

    // The following editor, opened from the Windows menu.
    genericEditor* openFromMenu()
    {
        QAction* item = ::menuItem(host.menuBar(), QStringLiteral("&Windows"), QStringLiteral("Effect Editor"),
                                   QStringLiteral("Generic Editor"));
        EXPECT_NE(item, nullptr);
        if (item)
            item->trigger();
        settle();
        return following();
    }
    // A slave editor of a unit, as the effect opener makes it for a type without an add-on.
    genericEditor* openForUnit(int unit)
    {
        QWidget* window = shell->editor_generic(kOpenOrRaise, unit);
        settle();
        return qobject_cast<genericEditor*>(window);
    }
    genericEditor* following() const
    {
        for (QWidget* w : shell->primaryWindows())
            if (auto* window = qobject_cast<genericEditor*>(w))
                return window;
        return nullptr;
    }
    template <class T = QWidget>
    static T* child(QWidget* window, const QString& name)
    {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static bool shownIn(QWidget* window, const QString& name)
    {
        QWidget* w = window->findChild<QWidget*>(name);
        return w && w->isVisibleTo(window);
    }
    static void toGallery(const QString& name, QWidget* window)
    {
        saveGalleryImage(QStringLiteral("editors/effect/genericEditor_") + name, renderWidget(window));
    }

    MessageRecordingPort* port = nullptr;
    std::unique_ptr<TEditorMenus> menus;
    std::unique_ptr<TEditorEventFilter> events;
};
