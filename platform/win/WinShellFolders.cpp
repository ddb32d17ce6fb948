/*
 * Asks Qt for the documents location and falls back to home when that is no existing folder.
 */
#include "platform/win/WinShellFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString personalFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}
