/*
 * Checks a returning console by comparing its answers with what the editor held at the return, and
 * counts the cells found apart. Cells enter through begin, noteAsked marks them as asked, answered
 * takes each one out and stores its answer, and end closes the round. The count comes only once no
 * cell is left, so noteAsked, answered and end may repeat over several rounds before it does.
 */
#include "memory/api/link/ConsoleBackCheck.h"

#include "memory/model/CElement.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/ModelStatus.h"
#include "memory/wire/SysexCodec.h"

#include <algorithm>

std::optional<std::pair<ConsoleBackCheck::Cell, int32_t>>
ConsoleBackCheck::witnessOf(const CMixerMemory& editor, const CMixerMemory& poweredOn, int element,
                            const std::function<bool(const Cell&)>& skipped)
{
    const CElement* held = editor.element(uint32_t(element));
    const CElement* fresh = poweredOn.element(uint32_t(element));
    NS_Sysex::WireCell wire;
    // The wire is tried with parameter 0 and channel 0 for the whole element: where that cell has
    // no place on it, the element gives no witness.
    if (!held || !fresh || held->region() != kRegionScene || !(held->enabledFlags() & kFlagTransmit)
        || !NS_Sysex::wireCellOf(element, 0, 0, wire))
        return std::nullopt;
    for (uint32_t c = 0; c < held->channelCount(); ++c) {
        for (uint32_t p = 0; p < held->paramCount(); ++p) {
            const Cell cell{element, int(p), int(c)};
            const int32_t value = held->getValue(c, p);
            // skipped is asked only about a cell that differs, and a skipped one lets the scan go
            // on to the next cell.
            if (value != fresh->getValue(c, p) && !skipped(cell))
                return std::pair{cell, value};
        }
    }
    return std::nullopt;
}

std::map<ConsoleBackCheck::Cell, int32_t> ConsoleBackCheck::witnesses(const CMixerMemory& editor,
                                                                      const CMixerMemory& poweredOn,
                                                                      const std::function<bool(const Cell&)>& skipped,
                                                                      size_t most)
{
    std::map<Cell, int32_t> found;
    const uint32_t elements = std::min(editor.elementCount(), poweredOn.elementCount());
    for (uint32_t e = 0; e < elements && found.size() < most; ++e) {
        if (const auto witness = witnessOf(editor, poweredOn, int(e), skipped))
            found.insert(*witness);
    }
    return found;
}

void ConsoleBackCheck::begin(const std::map<Cell, int32_t>& cells, const std::map<Cell, int32_t>& witnesses)
{
    std::map<Cell, int32_t> given = cells;
    given.merge(m_kept); // newer than what an earlier return left unanswered
    for (const auto& [cell, held] : witnesses) {
        if (given.contains(cell))
            continue;
        m_cells.insert_or_assign(cell, held);
        m_sent.erase(cell);
        m_witnesses.insert(cell);
    }
    for (const auto& [cell, held] : given) {
        m_cells.insert_or_assign(cell, held);
        m_sent.erase(cell); // sent before this return: lost or taken, as the answer says
        m_witnesses.erase(cell);
    }
    // merge leaves behind the kept cells that were also given; without this they would be checked
    // again at the next return with old values.
    m_kept.clear();
}

void ConsoleBackCheck::addWitness(const Cell& cell, int32_t held)
{
    // emplace leaves a cell already checked as it is, with its earlier value and no witness mark
    // added.
    if (m_cells.emplace(cell, held).second)
        m_witnesses.insert(cell);
}

void ConsoleBackCheck::keepForReturn(const std::map<Cell, int32_t>& cells)
{
    for (const auto& [cell, held] : cells)
        m_kept.insert_or_assign(cell, held);
}

void ConsoleBackCheck::noteAsked()
{
    m_asked.clear();
    for (const auto& [cell, held] : m_cells)
        m_asked.insert(cell);
    m_inRound = true;
}

bool ConsoleBackCheck::sent(const Cell& cell)
{
    if (!m_cells.contains(cell))
        return false;
    m_sent.insert(cell);
    // The mark goes with the first send, so a second send of the same witness returns false.
    return m_witnesses.erase(cell) > 0;
}

void ConsoleBackCheck::answered(const Cell& cell, int32_t value)
{
    const auto checked = m_cells.find(cell);
    if (checked == m_cells.end())
        return;
    // The answer left the console after the edit, or before it: it tells nothing of what was lost.
    if (!m_sent.erase(cell))
        m_answers.insert_or_assign(cell, Answer{checked->second, value});
    m_cells.erase(checked);
    m_asked.erase(cell);
    m_witnesses.erase(cell);
}

std::optional<int> ConsoleBackCheck::end(bool retry, const std::function<int32_t(const Cell&)>& held)
{
    m_inRound = false;
    if (!retry) {
        // Only cells this round asked are given up; one added while it was out is not in m_asked
        // and keeps the check going.
        for (const Cell& cell : m_asked) {
            m_cells.erase(cell);
            m_sent.erase(cell);
            m_witnesses.erase(cell);
        }
    }
    m_asked.clear();
    if (!m_cells.empty())
        return std::nullopt;
    int apart = 0;
    for (const auto& [cell, answer] : m_answers) {
        // With 5 held at the return and 0 answered, the cell counts while the editor still holds
        // 5, and is passed over once it holds anything else.
        if (answer.value == answer.checked || held(cell) != answer.checked)
            continue;
        apart += m_knownApart.insert(cell).second ? 1 : 0;
    }
    m_answers.clear();
    return apart;
}

void ConsoleBackCheck::dropRound()
{
    m_inRound = false;
    m_asked.clear();
}

// A fresh object also empties m_knownApart, which end and dropRound leave standing.
void ConsoleBackCheck::clear() { *this = ConsoleBackCheck(); }
