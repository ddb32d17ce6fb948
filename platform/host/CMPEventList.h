#pragma once
// The host's event list: one batch of events for one filter. The list owns the payloads of its
// records until a walk hands them over (see IMPEventList). Created with one reference.

#include "platform/com/CComObjectRoot.h"
#include "platform/host/MPInterfaces.h"

#include <vector>

class CMPEventList final : public CComObjectRoot, public IMPEventList
{
public:
    // Payloads must come from CoTaskMemAlloc; they become the list's.
    explicit CMPEventList(std::vector<MPEventRecord> records);
    CMPEventList(const CMPEventList&) = delete;
    CMPEventList& operator=(const CMPEventList&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
    ULONG AddRef() override { return delegatingAddRef(); }
    ULONG Release() override { return delegatingRelease(); }

    HRESULT firstEvent(MPEVENT* event, MPEventRecord** record, MPPOSITION* position, DWORD typeMask) override;
    HRESULT nextEvent(MPEVENT* event, MPEventRecord** record, MPPOSITION* position, DWORD typeMask) override;

    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry
    {
        MPEventRecord record;
        bool handedOver;
    };

    ~CMPEventList() override;
    IUnknown* findInterface(REFIID iid) override;
    HRESULT produceFrom(std::size_t index, MPEVENT* event, MPEventRecord** record, MPPOSITION* position,
                        DWORD typeMask);

    std::vector<Entry> m_entries; // never resized after construction: handles point into it
};
