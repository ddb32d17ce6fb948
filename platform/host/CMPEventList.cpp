/*
 * Walks one batch of event records for a receiver, handing out pointers into the list's own array,
 * which stay valid only while the list lives. Both walk methods end in produceFrom, which passes
 * ownership of a payload to the receiver the first time its record is produced; the destructor
 * frees the payloads never produced.
 */
#include "platform/host/CMPEventList.h"

#include <cstdint>

CMPEventList::CMPEventList(std::vector<MPEventRecord> records) : CComObjectRoot(nullptr)
{
    m_entries.reserve(records.size());
    for (const MPEventRecord& record : records)
        m_entries.push_back({record, false});
}

CMPEventList::~CMPEventList()
{
    for (Entry& entry : m_entries)
        if (!entry.handedOver)
            CoTaskMemFree(entry.record.payload);
}

IUnknown* CMPEventList::findInterface(REFIID iid)
{
    return iid == IID_IMPEventList ? static_cast<IMPEventList*>(this) : nullptr;
}

HRESULT CMPEventList::firstEvent(MPEVENT* event, MPEventRecord** record, MPPOSITION* position, DWORD typeMask)
{
    return produceFrom(0, event, record, position, typeMask);
}

HRESULT CMPEventList::nextEvent(MPEVENT* event, MPEventRecord** record, MPPOSITION* position, DWORD typeMask)
{
    if (!event || !record || !position)
        return E_POINTER;
    // A position is the address of the entry to continue at; anything else ends the walk.
    const auto at = reinterpret_cast<std::uintptr_t>(*position);
    // The position is checked as a plain number before it is used as an entry. If an entry took 48
    // bytes and begin were 1000 with three entries, 1048 would continue at index 1, while 1050,
    // 1144 or null would end the walk with S_FALSE.
    const auto begin = reinterpret_cast<std::uintptr_t>(m_entries.data());
    const auto end = begin + m_entries.size() * sizeof(Entry);
    if (at < begin || at >= end || (at - begin) % sizeof(Entry) != 0)
        return produceFrom(m_entries.size(), event, record, position, typeMask);
    return produceFrom((at - begin) / sizeof(Entry), event, record, position, typeMask);
}

HRESULT CMPEventList::produceFrom(std::size_t index, MPEVENT* event, MPEventRecord** record, MPPOSITION* position,
                                  DWORD typeMask)
{
    if (!event || !record || !position)
        return E_POINTER;
    // The entry a position names may not match the mask, so a non-null position does not promise
    // another event. A mask of 0 matches nothing.
    while (index < m_entries.size() && (m_entries[index].record.type & typeMask) == 0)
        ++index;
    if (index >= m_entries.size()) {
        *event = nullptr;
        *record = nullptr;
        *position = nullptr;
        return S_FALSE;
    }
    Entry& entry = m_entries[index];
    // The receiver may already have freed a payload it was handed before.
    if (entry.handedOver) {
        entry.record.payload = nullptr;
        entry.record.payloadLength = 0;
    }
    entry.handedOver = true;
    *event = reinterpret_cast<MPEVENT>(&entry);
    *record = &entry.record;
    *position = index + 1 < m_entries.size() ? reinterpret_cast<MPPOSITION>(&m_entries[index + 1]) : nullptr;
    return S_OK;
}
