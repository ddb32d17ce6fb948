#include "memory/api/link/ConsoleBackCheck.h"

void ConsoleBackCheck::begin(const std::map<Cell, int32_t>& cells)
{
    for (const auto& [cell, held] : cells)
        m_cells.insert_or_assign(cell, held);
    // The cells added wait for a round of their own.
    m_inRound = false;
}

void ConsoleBackCheck::noteAsked()
{
    // Once asked, the check ends with a round even when late answers have judged every cell.
    if (m_cells.empty() && !m_asked)
        return;
    m_asked = true;
    m_inRound = true;
}

void ConsoleBackCheck::judged(const Cell& cell, bool differs)
{
    if (!m_asked || m_cells.erase(cell) == 0)
        return;
    m_differ += differs ? 1 : 0;
}

int ConsoleBackCheck::end()
{
    if (!m_inRound)
        return 0;
    const int differ = m_differ;
    clear();
    return differ;
}

void ConsoleBackCheck::lost(bool retry)
{
    if (!m_inRound)
        return;
    // Asked again, a cell's answer may come late from the lost round or from the next one.
    if (retry)
        m_inRound = false;
    else
        clear();
}

void ConsoleBackCheck::clear()
{
    m_cells.clear();
    m_asked = false;
    m_inRound = false;
    m_differ = 0;
}
