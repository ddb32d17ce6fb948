#pragma once
// Reader of the element description table: indexes the variable-length records once so that
// looking one up is constant time.

#include "memory/model/ElementTables.h"

#include <cstdint>
#include <vector>

// A view of one element's description record.
class ElementDesc
{
public:
    explicit ElementDesc(const uint32_t* words = nullptr) : m_words(words) {}

    uint32_t flags() const { return m_words[0]; }
    uint16_t channelCount() const { return uint16_t(m_words[1] & 0xFFFF); }
    uint16_t classId() const { return uint16_t(m_words[1] >> 16); }
    uint16_t paramCount() const { return uint16_t(m_words[2] & 0xFFFF); }
    uint16_t groupCount() const { return uint16_t(m_words[2] >> 16); }
    // Parameter numbers are not checked: callers test against paramCount first.
    uint16_t paramType(uint32_t param) const { return uint16_t(m_words[3 + param] & 0xFFFF); }
    uint16_t paramGroup(uint32_t param) const { return uint16_t(m_words[3 + param] >> 16); }
    uint32_t region() const { return flags() >> 28; }
    const uint32_t* words() const { return m_words; }

private:
    const uint32_t* m_words;
};

class CElementDescParser
{
public:
    explicit CElementDescParser(const uint32_t* table = kElementDescTable);
    virtual ~CElementDescParser() = default;

    uint32_t count() const { return m_count; }
    // An index at or beyond the count gives element 0's record.
    ElementDesc record(uint32_t index) const;
    // Offset in words of the end of the last record: the table's size.
    uint32_t endWord() const { return m_end; }

private:
    const uint32_t* m_table;
    uint32_t m_count;
    uint32_t m_end;
    std::vector<uint32_t> m_starts;
};
