#pragma once
// An IStream over a growable byte buffer, as a host hands one to IPersistStream::Save and
// Load. Created with one reference; the creator releases it.

#include "platform/com/CComObjectRoot.h"
#include "platform/com/IPersistStream.h"

#include <cstdint>
#include <mutex>
#include <vector>

class CMemoryStream final : public CComObjectRoot, public IStream
{
public:
    explicit CMemoryStream(std::vector<std::uint8_t> contents = {});

    HRESULT QueryInterface(REFIID iid, void** object) override { return delegatingQueryInterface(iid, object); }
    ULONG AddRef() override { return delegatingAddRef(); }
    ULONG Release() override { return delegatingRelease(); }

    HRESULT Read(void* buffer, ULONG bytes, ULONG* bytesRead) override;
    HRESULT Write(const void* buffer, ULONG bytes, ULONG* bytesWritten) override;
    HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) override;
    HRESULT SetSize(ULARGE_INTEGER size) override;
    HRESULT CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    HRESULT Commit(DWORD) override { return S_OK; }

    std::vector<std::uint8_t> contents() const;
    std::uint64_t position() const;
    // Whether a read asked for more than was left: the reader met the end of what it was given.
    bool readPastEnd() const;

private:
    ~CMemoryStream() override = default;
    IUnknown* findInterface(REFIID iid) override;

    mutable std::mutex m_mutex;
    std::vector<std::uint8_t> m_bytes;
    std::uint64_t m_position = 0;
    bool m_readPastEnd = false;
};
