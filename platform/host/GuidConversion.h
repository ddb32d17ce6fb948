#pragma once
// GUIDs of the host's interfaces and records as the editor's Qt code keeps them (QUuid).

#include "platform/com/ComBase.h"

#include <QString>
#include <QUuid>

#include <cstring>

inline QUuid toQUuid(const GUID& guid)
{
    return QUuid(guid.Data1, guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3],
                 guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
}

inline GUID toGuid(const QUuid& uuid)
{
    GUID guid{uuid.data1, uuid.data2, uuid.data3, {}};
    std::memcpy(guid.Data4, uuid.data4, sizeof guid.Data4);
    return guid;
}

// The braced text StringFromCLSID gives ("{XXXXXXXX-...}"); empty when it fails.
inline QString clsidText(const GUID& clsid)
{
    LPOLESTR text = nullptr;
    if (FAILED(StringFromCLSID(clsid, &text)))
        return {};
    const QString result = QString::fromUtf16(text);
    CoTaskMemFree(text);
    return result;
}
