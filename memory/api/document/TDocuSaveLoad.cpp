#include "memory/api/document/TDocuSaveLoad.h"

#include "memory/api/document/IDocumentDialogs.h"
#include "memory/api/document/SessionStream.h"
#include "memory/api/gui/GuiThread.h"
#include "platform/win/WinShellFolders.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QWidget>

#include <array>
#include <cmath>

namespace NS_Utilities {

namespace {

// Caption suffix of each caption kind: 0 the session, library kind + 2 a library file.
constexpr std::array<const char*, 14> kCaptionSuffixes = {
    "",
    " - Library",
    " - Scene",
    " - Channel",
    " - Gate",
    " - Compressor",
    " - Equalizer",
    " - GEQ",
    " - Effect",
    " - Input Patch",
    " - Output Patch",
    " - Bus To Stereo",
    " - Surround Monitor",
    " - Automix",
};

// The editor's messages are whole sentences, whatever the reason put into them ends with.
QString sentence(const QString& text)
{
    return text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('?')) || text.endsWith(QLatin1Char('!'))
        ? text
        : text + QLatin1Char('.');
}

QString fileErrorText(const QFileDevice& file)
{
    return QCoreApplication::translate("QFile", file.errorString().toUtf8().constData());
}

std::mutex g_folderLock;
QString g_lastSavedFolder; // guarded by g_folderLock

void rememberSavedFolder(const QString& file)
{
    std::lock_guard lock(g_folderLock);
    g_lastSavedFolder = QFileInfo(file).absolutePath();
}

// A name without a folder (Untitled, the untitled session's display name) lies in the folder
// the dialogs start in, not in the working folder.
QString placed(const QString& name)
{
    return QFileInfo(name).isAbsolute() ? name : QDir(TDocuSaveLoad::startFolder()).filePath(name);
}

} // namespace

TDocuSaveLoad::TDocuSaveLoad() = default;
TDocuSaveLoad::~TDocuSaveLoad() = default;

bool TDocuSaveLoad::isModified() const { return m_mark.isModified(); }
bool TDocuSaveLoad::hasFileName() const { return m_mark.hasFileName(); }
void TDocuSaveLoad::setModified(bool on) { m_mark.setModified(on); }
void TDocuSaveLoad::markOwnStateChanged() { m_mark.markOwnStateChanged(); }
bool TDocuSaveLoad::clearContentMark() { return m_mark.clearContentMark(); }
void TDocuSaveLoad::setHasFileName(bool on) { m_mark.setHasFileName(on); }

int TDocuSaveLoad::documentKindOf(const QByteArray&) const { return -1; }

QString TDocuSaveLoad::foreignFileText(const QByteArray& content) const
{
    // A host's project: the host's 8-byte mark, then the class id of the editor whose session it
    // holds, as the host writes it.
    static const QRegularExpression classId(
        QStringLiteral("^\\{[0-9A-Fa-f]{8}(-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12}\\}$"));
    if (classId.match(QString::fromLatin1(content.mid(8, 38))).hasMatch())
        return QStringLiteral("the file is a project of the host program; open it with the host's Project > Open "
                              "Project");
    return QStringLiteral("the file is not a %1 document").arg(documentTypeName());
}

void TDocuSaveLoad::addFileType(const QString& suffix, const QString& name)
{
    std::lock_guard lock(m_lock);
    m_suffixes << suffix;
    m_typeNames << name;
}

void TDocuSaveLoad::setFileTypeSuffix(int index, const QString& suffix)
{
    std::lock_guard lock(m_lock);
    if (index >= 0 && index < m_suffixes.size())
        m_suffixes[index] = suffix;
}

int TDocuSaveLoad::fileTypeCount() const
{
    std::lock_guard lock(m_lock);
    return int(m_suffixes.size());
}

QString TDocuSaveLoad::filterOf(int index) const
{
    std::lock_guard lock(m_lock);
    if (index < 0 || index >= m_suffixes.size())
        return {};
    return m_typeNames[index] + QStringLiteral("( *") + m_suffixes[index] + QLatin1Char(')');
}

QString TDocuSaveLoad::fileFilter() const
{
    QStringList filters;
    for (int i = 0, n = fileTypeCount(); i < n; ++i)
        filters << filterOf(i);
    return filters.join(QStringLiteral(";;"));
}

QString TDocuSaveLoad::defaultSuffix() const
{
    std::lock_guard lock(m_lock);
    return m_suffixes.value(0);
}

int TDocuSaveLoad::applySuffix(QString& name, const QString& filter) const
{
    int index = 0;
    QString suffix;
    {
        std::lock_guard lock(m_lock);
        if (!filter.isNull()) {
            for (int i = 0; i < m_suffixes.size(); ++i) {
                if (filter.contains(m_suffixes[i], Qt::CaseInsensitive)) {
                    index = i;
                    break;
                }
            }
        }
        suffix = m_suffixes.value(index);
    }
    // On this file system "x.qze" and "x.QZE" are two files: a name that has the suffix already
    // is the file the user means.
    if (name.endsWith(suffix, Qt::CaseInsensitive))
        return index;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0 && dot > name.lastIndexOf(QLatin1Char('/')))
        name.truncate(dot);
    name += suffix;
    return index;
}

int TDocuSaveLoad::typeOfSuffix(const QString& name) const
{
    std::lock_guard lock(m_lock);
    for (int i = 0; i < m_suffixes.size(); ++i) {
        if (name.endsWith(m_suffixes[i], Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

QString TDocuSaveLoad::dialogCaption(QWidget* parent, int captionKind) const
{
    QString caption = parent ? parent->window()->windowTitle() : QString();
    if (caption.isEmpty())
        caption = documentTypeName();
    if (captionKind > 0 && captionKind < int(kCaptionSuffixes.size()))
        caption += QLatin1String(kCaptionSuffixes[captionKind]);
    return caption;
}

bool TDocuSaveLoad::headerVersionAccepted(double programVersion, const QString& header)
{
    const QStringList fields = header.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (fields.size() < 4)
        return false;
    bool ok = false;
    const double stored = fields[1].toDouble(&ok);
    if (!ok || !std::isfinite(stored))
        return false;
    const double storedMajor = std::trunc(stored);
    return storedMajor == std::trunc(programVersion) && programVersion >= storedMajor;
}

QString TDocuSaveLoad::fileName() const
{
    std::lock_guard lock(m_lock);
    return m_fileName;
}

QString TDocuSaveLoad::documentFile() const
{
    const QString name = fileName();
    // A save that failed leaves the file's path without the has-file-name flag; the untitled
    // session's display name has no folder.
    return (hasFileName() || QFileInfo(name).isAbsolute()) ? name : QString();
}

QString TDocuSaveLoad::selectedFilter() const
{
    std::lock_guard lock(m_lock);
    return m_selectedFilter;
}

void TDocuSaveLoad::storeFileName(const QString& name)
{
    {
        std::lock_guard lock(m_lock);
        m_fileName = name;
    }
    m_mark.markNamed();
}

void TDocuSaveLoad::forgetFile()
{
    {
        std::lock_guard lock(m_lock);
        m_fileName.clear();
    }
    setHasFileName(false);
}

void TDocuSaveLoad::storeSelectedFilter(const QString& filter)
{
    std::lock_guard lock(m_lock);
    m_selectedFilter = filter;
}

void TDocuSaveLoad::setReadError(const QString& reason)
{
    std::lock_guard lock(m_lock);
    m_readError = reason;
}

void TDocuSaveLoad::setDocumentDialogs(IDocumentDialogs* dialogs)
{
    m_dialogs.store(dialogs, std::memory_order_release);
}

QString TDocuSaveLoad::startFolder()
{
    {
        std::lock_guard lock(g_folderLock);
        if (!g_lastSavedFolder.isEmpty() && QFileInfo(g_lastSavedFolder).isDir())
            return g_lastSavedFolder;
    }
    return personalFolder();
}

IDocumentDialogs& TDocuSaveLoad::documentDialogs() const
{
    IDocumentDialogs* dialogs = m_dialogs.load(std::memory_order_acquire);
    return dialogs ? *dialogs : TDocumentDialogs::instance();
}

void TDocuSaveLoad::beginApply()
{
    Qt::HANDLE self = QThread::currentThreadId();
    if (!m_erasingThread.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel))
        return;
    eraseCurrentDocument();
    // Windows closed by the erase go before the new content arrives. The user's clicks and keys
    // wait until the open has ended: handled here, their edits would count as the reader's own
    // writes and lose their mark where the file does not overwrite them.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TDocuSaveLoad::discardChanges()
{
    setModified(false);
    setHasFileName(false);
}

HRESULT TDocuSaveLoad::askSaveChanges(QWidget* parent, int captionKind, bool mustDecide, bool keepOnNo,
                                      const std::function<HRESULT()>& saveIt, const QString& why)
{
    if (isGuiThread()) {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (QApplication::activePopupWidget())
            return E_ABORT;
    }
    for (;;) {
        if (!isModified())
            return S_OK;
        QString question = why.isEmpty() ? QStringLiteral("Save changes") : why + QStringLiteral("\nSave changes");
        const QString name = fileName();
        if (!name.isEmpty())
            question += QStringLiteral(" to ") + name;
        question += QLatin1Char('?');
        switch (documentDialogs().askSaveChanges(parent, dialogCaption(parent, captionKind), question, mustDecide)) {
        case IDocumentDialogs::kAnswerYes: {
            const HRESULT result = saveIt ? saveIt() : save(parent, 0);
            if (FAILED(result) && mustDecide)
                continue;
            return result;
        }
        case IDocumentDialogs::kAnswerNo:
            if (keepOnNo)
                return S_FALSE;
            discardChanges();
            return S_OK;
        case IDocumentDialogs::kAnswerCancel: return E_ABORT;
        }
        return E_ABORT;
    }
}

bool TDocuSaveLoad::confirmOverwrite(const QString& name, QWidget* parent, int captionKind)
{
    if (!QFileInfo::exists(name))
        return true;
    const QString question = QStringLiteral("A file called %1 already exists. Do you want to overwrite it?").arg(name);
    return documentDialogs().confirmOverwrite(parent, dialogCaption(parent, captionKind), question);
}

HRESULT TDocuSaveLoad::save(QWidget* parent, int captionKind)
{
    QString name = fileName();
    QString filter = selectedFilter();
    if (!hasFileName()) {
        QString proposed = placed(name.isNull() ? QStringLiteral("Untitled") : name);
        applySuffix(proposed, filter);
        QString chosenFilter = filter;
        name = documentDialogs().saveFileName(parent, QStringLiteral("Choose a filename to save under"), proposed,
                                              fileFilter(), chosenFilter);
        if (name.isEmpty())
            return E_ABORT;
        filter = chosenFilter;
        applySuffix(name, filter);
        if (!confirmOverwrite(name, parent, captionKind)) {
            documentDialogs().showError(parent, dialogCaption(parent, captionKind),
                                        QStringLiteral("Document \"%1\" not saved.").arg(name));
            return E_ABORT;
        }
    }
    const int kind = applySuffix(name, filter);
    SavingScope saving(*this);
    const HRESULT result = writeFile(parent, captionKind, name, kind);
    if (SUCCEEDED(result)) {
        storeSelectedFilter(filter);
        setFileName(name);
        rememberSavedFolder(name);
    } else {
        setModified(true);
        setHasFileName(false);
    }
    saving.finish(SUCCEEDED(result));
    return result;
}

HRESULT TDocuSaveLoad::writeFile(QWidget* parent, int captionKind, const QString& name, int kind)
{
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        documentDialogs().showError(
            parent, dialogCaption(parent, captionKind),
            QStringLiteral("Could not open '%1' for writing: %2").arg(name, fileErrorText(file)));
        return E_FAIL;
    }
    QDataStream stream(&file);
    pinSessionStreamVersion(stream);
    HRESULT result = writeDocument(stream, kind);
    if (SUCCEEDED(result) && (stream.status() != QDataStream::Ok || file.error() != QFileDevice::NoError))
        result = E_FAIL;
    // Only a complete document replaces the file; until then the old one stays as it was.
    if (SUCCEEDED(result) && file.commit())
        return result;
    const QString reason = file.error() != QFileDevice::NoError ? fileErrorText(file)
                                                                : QStringLiteral("the document could not be written");
    file.cancelWriting();
    documentDialogs().showError(parent, dialogCaption(parent, captionKind),
                                sentence(QStringLiteral("Could not write '%1': %2").arg(name, reason)));
    return E_FAIL;
}

HRESULT TDocuSaveLoad::saveAs(QWidget* parent, int captionKind)
{
    const bool named = hasFileName();
    setHasFileName(false);
    const HRESULT result = save(parent, captionKind);
    if (FAILED(result))
        setHasFileName(named);
    return result;
}

HRESULT TDocuSaveLoad::load(QWidget* parent, int captionKind)
{
    const bool namedBefore = hasFileName();
    const QString nameBefore = fileName();
    const bool modifiedBefore = isModified();
    const HRESULT asked = askSaveChanges(parent, captionKind, false);
    if (asked != S_OK)
        return asked;
    // A document whose changes were declined stays marked modified when nothing replaces it. The
    // mark is only ever set here: a change that came meanwhile (the console's, while a dialog was
    // open) keeps it.
    const auto keepDeclined = [&] {
        if (modifiedBefore && !hasFileName())
            setModified(true);
    };
    // A file that cannot be read leaves the document, its name and its flags as they were before
    // the load began (unless the user saved it under a new name on the way).
    const auto restoreFlags = [&] {
        if (fileName() != nameBefore)
            return;
        keepDeclined();
        setHasFileName(namedBefore);
    };

    QString filter = selectedFilter();
    const QString current = fileName();
    const QString directory = QFileInfo(placed(current.isEmpty() ? QStringLiteral("Untitled") : current)).path();
    const QString name = documentDialogs().openFileName(parent, QStringLiteral("Choose a document to load"), directory,
                                                        fileFilter(), filter);
    if (name.isEmpty()) {
        keepDeclined();
        return E_ABORT;
    }
    const QString caption = dialogCaption(parent, captionKind);

    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        documentDialogs().showError(
            parent, caption, QStringLiteral("Could not open '%1' for reading: %2").arg(name, fileErrorText(file)));
        restoreFlags();
        return E_ABORT;
    }
    // The whole file first: nothing of the document changes before all of it was read and checked.
    const QByteArray content = file.size() > kMaxDocumentBytes ? QByteArray() : file.read(kMaxDocumentBytes + 1);
    const bool readWhole = file.error() == QFileDevice::NoError && !content.isEmpty()
        && content.size() <= kMaxDocumentBytes && file.atEnd();
    file.close();

    HRESULT result = E_FAIL;
    bool applied = false;
    int kind = documentKindOf(content);
    if (kind < 0)
        kind = typeOfSuffix(name);
    setReadError({});
    // The file read is all the document holds once it is named after it, unless a change from
    // elsewhere (the console's) came in meanwhile.
    ReadingScope reading(*this);
    if (!readWhole) {
        setReadError(content.size() > kMaxDocumentBytes || file.size() > kMaxDocumentBytes
                         ? QStringLiteral("the file is too large")
                         : QStringLiteral("the file is empty or could not be read whole"));
    } else if (kind < 0) {
        setReadError(foreignFileText(content));
    } else {
        QBuffer buffer;
        buffer.setData(content);
        buffer.open(QIODevice::ReadOnly);
        QDataStream stream(&buffer);
        pinSessionStreamVersion(stream);
        m_erasingThread.store(QThread::currentThreadId(), std::memory_order_release);
        result = readDocument(stream, kind);
        // beginApply clears the erasing thread: once it ran, the document was erased and changed.
        applied = m_erasingThread.exchange(nullptr, std::memory_order_acq_rel) == nullptr;
    }
    if (FAILED(result)) {
        if (applied) {
            // The document holds part of the file, neither the old file's content nor the new
            // one's: it stays unnamed and modified, so that a save asks where to put it and
            // overwrites neither file unasked. Nor does a question or a proposed name take it for
            // the old file.
            setModified(true);
            setHasFileName(false);
            std::lock_guard lock(m_lock);
            m_fileName.clear();
        } else {
            restoreFlags();
        }
        // The error box runs an event loop: what the user does meanwhile is no write of the reader.
        reading.finish(false);
        QString reason;
        {
            std::lock_guard lock(m_lock);
            reason = m_readError.isEmpty() ? QStringLiteral("the file is damaged or not a document of this editor")
                                           : m_readError;
        }
        documentDialogs().showError(parent, caption,
                                    sentence(QStringLiteral("Could not read '%1': %2").arg(name, reason)));
        return result;
    }
    storeSelectedFilter(filterOf(kind));
    setFileName(name);
    reading.finish(true);
    return result;
}

} // namespace NS_Utilities
