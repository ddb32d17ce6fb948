#pragma once
// The surround add-on editors (Turnsonde, Vorbeil) in the running editor: a memory API with its
// real stores, the shell with the editor class joined, the host's menus and gestures, and effect unit 0 (the
// only unit the surround add-ons run in) holding the editor's effect in use. The window opens as
// the user opens it, from the Effect Editor menu's unit item. GUI thread only.

#include "tests/support/MenuItems.h"
#include "tests/support/ShellRig.h"

#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/CImageServer.h"
#include "shell/TEditorEventFilter.h"
#include "shell/TEditorMenus.h"

#include <QMenuBar>

#include <gtest/gtest.h>

#include <memory>

class SurroundAddOnTest : public ::testing::Test, protected ShellRig
{
protected:
    static constexpr int kSurroundUnit = 0;

    SurroundAddOnTest(void (*join)(TEditorShell&), int effectType)
    {
        CImageServer::Instance();
        join(*shell);
        menus = std::make_unique<TEditorMenus>(*api, *shell);
        menus->buildMenus(&host, host.menuBar());
        // The plug-in's gestures on every control: Ctrl+click resets it as one undo step.
        events = std::make_unique<TEditorEventFilter>(*api, *shell, *menus);
        consoleSets(kEffect, EffectParam::kEffectType, effectType);
        consoleSets(kEffect, EffectParam::kEffectUtility, 1);
    }
    ~SurroundAddOnTest() override
    {
        events.reset();
        menus.reset();
        shell->closeAllWindows();
        deliverDeletes();
        CImageServer::release();
    }

    // A cell set as the console would set it, and the notifications delivered.
    void consoleSets(int element, int param, int value, int channel = kSurroundUnit)
    {
        api->setValue(element, param, channel, value, TMemAPIBasic::allCellFlags(), 1);
        QCoreApplication::processEvents();
    }
    void setParam(int n, int value) { consoleSets(kEffect, EffectParam::kEffectParam1 + n - 1, value); }
    int param(int n) const { return api->getValue(kEffect, EffectParam::kEffectParam1 + n - 1, kSurroundUnit); }

    // The only window open afterwards, as the editor class; null when none or another opened.
    template <class Editor>
    Editor* openFromMenu()
    {
        QAction* editors = menuItem(host.menuBar(), QStringLiteral("&Windows"), QStringLiteral("Effect Editor"));
        if (!editors || !editors->menu())
            return nullptr;
        emit editors->menu()->aboutToShow();
        for (QAction* item : editors->menu()->actions())
            if (item->text().startsWith(QStringLiteral("1 - ")))
                item->trigger();
        QCoreApplication::processEvents();
        const QList<QWidget*> windows = shell->secondaryWindows();
        return windows.size() == 1 ? dynamic_cast<Editor*>(windows.front()) : nullptr;
    }

    std::unique_ptr<TEditorMenus> menus;
    std::unique_ptr<TEditorEventFilter> events;
};
