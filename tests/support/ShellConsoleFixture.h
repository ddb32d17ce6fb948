#pragma once
// The editor shell over the console emulator: the controls' emulator fixture with a workspace and
// the shell that opens windows in it; the window tests join the classes they open. The editor
// takes the console's channel selection.

#include "tests/support/ConsoleControlFixture.h"

#include "memory/api/document/TSessionOptions.h"
#include "shell/TEditorShell.h"

#include <QMdiArea>

class ShellConsoleTest : public ConsoleControlTest
{
protected:
    void SetUp() override
    {
        ConsoleControlTest::SetUp();
        api->sessionOptions().setValue(kSessionChSelectFromConsole, 1);
        api->setWorkspace(&workspace);
        shell = std::make_unique<TEditorShell>(*api);
    }
    void TearDown() override
    {
        shell.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ConsoleControlTest::TearDown();
    }

    // The console sets a cell (unless it holds the value already) and the editor's memory
    // follows.
    bool atConsole(int element, int param, int channel, int value)
    {
        if (console().value(uint32_t(element), uint32_t(param), uint32_t(channel)) != value
            && console().setValueAtConsole(uint32_t(element), uint32_t(param), uint32_t(channel), value) != 0)
            return false;
        return shows([&] { return api->getValue(element, param, channel) == value; });
    }

    QMdiArea workspace;
    std::unique_ptr<TEditorShell> shell;
};
