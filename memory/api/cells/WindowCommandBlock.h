#pragma once
// Holds back the console's host window commands for its lifetime (TMemAPIBasic's window
// command block, counted): a File menu command or a modal question must not find its window
// closed or replaced when it returns. GUI thread.

#include "memory/api/cells/TMemAPIBasic.h"

class WindowCommandBlock
{
public:
    explicit WindowCommandBlock(TMemAPIBasic& api) : m_api(api) { m_api.raiseWindowCommandBlock(); }
    ~WindowCommandBlock() { m_api.lowerWindowCommandBlock(); }
    WindowCommandBlock(const WindowCommandBlock&) = delete;
    WindowCommandBlock& operator=(const WindowCommandBlock&) = delete;

private:
    TMemAPIBasic& m_api;
};
