#include "memory/model/CElementDescParser.h"

CElementDescParser::CElementDescParser(const uint32_t* table) : m_table(table), m_count(table[0]), m_end(1)
{
    m_starts.reserve(m_count);
    for (uint32_t i = 0; i < m_count; ++i) {
        m_starts.push_back(m_end);
        m_end += (m_table[m_end + 2] & 0xFFFF) + 3;
    }
}

ElementDesc CElementDescParser::record(uint32_t index) const
{
    if (m_starts.empty())
        return ElementDesc(m_table + 1);
    return ElementDesc(m_table + m_starts[index < m_count ? index : 0]);
}
