#include "platform/com/CMemoryStream.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {
// Far beyond any project stream, and small enough that a seek far out cannot ask for the
// whole address space.
constexpr std::uint64_t kMaxBytes = std::uint64_t(1) << 31;
} // namespace

CMemoryStream::CMemoryStream(std::vector<std::uint8_t> contents) : CComObjectRoot(nullptr), m_bytes(std::move(contents))
{}

IUnknown* CMemoryStream::findInterface(REFIID iid)
{
    return iid == IID_ISequentialStream || iid == IID_IStream ? static_cast<IStream*>(this) : nullptr;
}

HRESULT CMemoryStream::Read(void* buffer, ULONG bytes, ULONG* bytesRead)
{
    if (!buffer && bytes)
        return STG_E_INVALIDPOINTER;
    std::lock_guard lock(m_mutex);
    const std::uint64_t available = m_position < m_bytes.size() ? m_bytes.size() - m_position : 0;
    const ULONG count = static_cast<ULONG>(std::min<std::uint64_t>(bytes, available));
    if (count)
        std::memcpy(buffer, m_bytes.data() + m_position, count);
    m_position += count;
    if (bytesRead)
        *bytesRead = count;
    if (count != bytes)
        m_readPastEnd = true;
    return count == bytes ? S_OK : S_FALSE;
}

HRESULT CMemoryStream::Write(const void* buffer, ULONG bytes, ULONG* bytesWritten)
{
    if (!buffer && bytes)
        return STG_E_INVALIDPOINTER;
    std::lock_guard lock(m_mutex);
    if (bytesWritten)
        *bytesWritten = 0;
    if (m_position > kMaxBytes || bytes > kMaxBytes - m_position)
        return STG_E_MEDIUMFULL;
    try {
        if (m_position + bytes > m_bytes.size())
            m_bytes.resize(m_position + bytes);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    if (bytes)
        std::memcpy(m_bytes.data() + m_position, buffer, bytes);
    m_position += bytes;
    if (bytesWritten)
        *bytesWritten = bytes;
    return S_OK;
}

HRESULT CMemoryStream::Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition)
{
    std::lock_guard lock(m_mutex);
    std::int64_t base = 0;
    switch (origin) {
    case STREAM_SEEK_SET: break;
    case STREAM_SEEK_CUR: base = static_cast<std::int64_t>(m_position); break;
    case STREAM_SEEK_END: base = static_cast<std::int64_t>(m_bytes.size()); break;
    default: return STG_E_INVALIDFUNCTION;
    }
    // base is never negative, so base + move cannot overflow for a negative move (the most
    // negative one included, which has no positive counterpart to compare with).
    if ((move.QuadPart < 0 && base + move.QuadPart < 0)
        || (move.QuadPart > 0 && base > std::numeric_limits<std::int64_t>::max() - move.QuadPart))
        return STG_E_INVALIDFUNCTION;
    m_position = static_cast<std::uint64_t>(base + move.QuadPart);
    if (newPosition)
        newPosition->QuadPart = m_position;
    return S_OK;
}

HRESULT CMemoryStream::SetSize(ULARGE_INTEGER size)
{
    std::lock_guard lock(m_mutex);
    if (size.QuadPart > kMaxBytes)
        return STG_E_MEDIUMFULL;
    try {
        m_bytes.resize(size.QuadPart);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

std::vector<std::uint8_t> CMemoryStream::contents() const
{
    std::lock_guard lock(m_mutex);
    return m_bytes;
}

std::uint64_t CMemoryStream::position() const
{
    std::lock_guard lock(m_mutex);
    return m_position;
}

bool CMemoryStream::readPastEnd() const
{
    std::lock_guard lock(m_mutex);
    return m_readPastEnd;
}
