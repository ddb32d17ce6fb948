#pragma once
// An add-on editor's unit on the console emulator, opened through the shell in a shown
// workspace: what the user does at the console reaches the editor's memory before a test looks.

#include "tests/support/ShellConsoleFixture.h"

#include "memory/model/ElementIndex.h"

class AddOnConsoleTest : public ShellConsoleTest
{
protected:
    explicit AddOnConsoleTest(int unit) : m_unit(unit) {}

    void SetUp() override
    {
        ShellConsoleTest::SetUp();
        workspace.resize(900, 700);
        workspace.show();
    }
    void TearDown() override
    {
        shell->closeAllWindows();
        ShellConsoleTest::TearDown();
    }

    // The user sets the unit's cell at the console, and the editor's memory has it. A value the
    // console holds already is no change and is not reported.
    bool atConsole(int element, int cell, int value)
    {
        if (console().value(uint32_t(element), uint32_t(cell), uint32_t(m_unit)) != value
            && console().setValueAtConsole(uint32_t(element), uint32_t(cell), uint32_t(m_unit), value) != 0)
            return false;
        return shows([&] { return api->getValue(element, cell, m_unit) == value; });
    }
    bool atConsole(int cell, int value) { return atConsole(kEffect, cell, value); }
    int value(int cell) { return api->getValue(kEffect, cell, m_unit); }
    // The single editor window the shell has open, as T.
    template <class T>
    T* openWindow() const
    {
        const QList<QWidget*> windows = shell->secondaryWindows();
        return windows.size() == 1 ? dynamic_cast<T*>(windows.front()) : nullptr;
    }

private:
    const int m_unit;
};
