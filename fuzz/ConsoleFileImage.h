#pragma once
// The console's memories as a console file: what a fuzz target compares before and after a
// refused read, to see that nothing changed.

#include "memory/api/SessionStream.h"
#include "memory/api/TMemAPI.h"

#include <QByteArray>
#include <QDataStream>

inline QByteArray consoleFileOf(TMemAPI& api)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    pinSessionStreamVersion(out);
    api.writeDocument(out, TMemAPIBasic::kDocumentConsoleFile);
    return bytes;
}
