#pragma once
// The threads of the calling process that draw pictures in the background (the image library's
// fill, by the name it gives its thread).

#include "platform/host/CImageServer.h"

#include <QDir>
#include <QFile>
#include <QString>

inline int pictureThreads()
{
    int count = 0;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == CImageServer::kFillThreadName)
            ++count;
    }
    return count;
}
