#pragma once
// The document mix-in of the editor: a document's file name, its modified and has-file-name
// flags, its file types, and the user dialogs of save, save as and load. What a document holds
// is left to the class that mixes it in (the memory API for the session, the Library window's
// list for one library file).
//
// Saving goes through QSaveFile: the old file stays whole until the new one is complete. Loading
// reads the whole file (at most kMaxDocumentBytes) and lets the document check all of it before
// anything changes; the file chosen is the file opened, its kind taken from its content.
//
// The modified mark follows what the document holds against its file: a save clears it, and so
// does an open, each only where nothing else changed the document while it ran (TDocumentMark's
// scopes).
//
// Threads: the dialogs run on the GUI thread; the flags are atomic and may be read and set from
// any thread (the console link marks the session modified from the MIDI thread); the name, the
// filter and the file types are guarded by the mix-in's own lock, held for no call out.

#include "memory/api/document/TDocumentMark.h"
#include "platform/com/ComBase.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

class IDocumentDialogs;
class QByteArray;
class QDataStream;
class QWidget;

namespace NS_Utilities {

class TDocuSaveLoad
{
public:
    TDocuSaveLoad();
    virtual ~TDocuSaveLoad();
    TDocuSaveLoad(const TDocuSaveLoad&) = delete;
    TDocuSaveLoad& operator=(const TDocuSaveLoad&) = delete;

    virtual QString documentTypeName() const = 0;
    virtual void newSession() = 0;
    // 0, E_ABORT (cancelled, a popup in the way, a file that cannot be opened for reading) or
    // E_FAIL (a file that cannot be written, content refused).
    virtual HRESULT save(QWidget* parent, int captionKind);
    virtual HRESULT load(QWidget* parent, int captionKind);
    virtual HRESULT saveAs(QWidget* parent, int captionKind);
    virtual bool isModified() const;
    virtual bool hasFileName() const;
    // kind: the file type's position in the lists.
    virtual HRESULT writeDocument(QDataStream& stream, int kind) = 0;
    // Checks the whole stream before it changes anything, then calls beginApply; a refused
    // stream leaves the document as it was. A failure after beginApply leaves it modified, and
    // a load from the File menu leaves it unnamed too.
    virtual HRESULT readDocument(QDataStream& stream, int kind) = 0;
    virtual void eraseCurrentDocument() = 0;
    // Implementations store the name and call storeFileName.
    virtual void setFileName(const QString& name) = 0;
    virtual QString applicationName() const = 0;
    // The file type of a file from its content; -1 when the content names none, and then the
    // name's suffix decides. The mix-in knows no content.
    virtual int documentKindOf(const QByteArray& content) const;
    // Why a file whose content and name name no kind of this document is refused, the words after
    // "Could not read '<file>': ". Where the content is known as another document, saying what
    // it is and where it opens saves the user a hunt.
    virtual QString foreignFileText(const QByteArray& content) const;

    void addFileType(const QString& suffix, const QString& name);
    // Ignored for an index past the end.
    void setFileTypeSuffix(int index, const QString& suffix);
    int fileTypeCount() const;
    // "Name( *.SUF);;Name( *.SUF)".
    QString fileFilter() const;
    QString defaultSuffix() const;
    // The filter entry of one file type.
    QString filterOf(int index) const;
    // The type whose suffix the filter names (compared without regard to case; a null filter
    // names none, and then the first type), with that suffix made the name's: a name that
    // already ends in it (in any case) is kept, any other suffix behind the last "/" is
    // replaced.
    int applySuffix(QString& name, const QString& filter) const;
    // The parent's top-level caption, or documentTypeName, with the caption kind's suffix.
    QString dialogCaption(QWidget* parent, int captionKind) const;
    // Asks whether to save a modified document: Yes saves it (S_OK, or the save's failure),
    // Cancel gives E_ABORT, No lets the changes go (discardChanges) and gives S_OK. With keepOnNo,
    // a No changes nothing yet and gives S_FALSE: the caller lets the changes go once what they
    // were asked about has really happened. saveIt, where given, is the save that Yes runs in
    // place of save (one that may refuse first, as a command of the document's own does). why,
    // where given, is a line the question opens with.
    HRESULT askSaveChanges(QWidget* parent, int captionKind, bool mustDecide, bool keepOnNo = false,
                           const std::function<HRESULT()>& saveIt = {}, const QString& why = {});
    // The answer No: the document counts as unmodified and the next save asks for a name.
    void discardChanges();
    // True when no such file exists or the user agrees; nothing is removed (the save replaces
    // the file only once the new one is complete).
    bool confirmOverwrite(const QString& name, QWidget* parent, int captionKind);
    // Header fields split at ";" (empty fields dropped): at least four, the second read as a
    // number with the program version's integer part.
    static bool headerVersionAccepted(double programVersion, const QString& header);

    QString fileName() const;
    // The file the document was last opened from or saved to, while it still is that file's
    // document: also after a save into it failed (which leaves it unnamed, so that the next save
    // asks where). Empty where no file holds it: never saved, begun anew under an untitled
    // display name, or read from or saved into another place since (forgetFile).
    QString documentFile() const;
    // The content was read from or saved into another place than its file (the host's project),
    // which now holds it: neither name nor file is kept, so that a save asks where and overwrites
    // no file unasked. The modified mark stays as it is. Any thread.
    void forgetFile();
    QString selectedFilter() const;
    // Off: the document counts as unmodified, its own state too.
    void setModified(bool on);
    void setHasFileName(bool on);
    // A change of the document's own state, which its source does not hold (the session's
    // options, which no console holds): it marks the document modified, and a content replaced
    // from the source leaves that mark.
    void markOwnStateChanged();
    // The document's content was replaced whole by its source's (the session by the console's
    // memories): it counts as unmodified unless its own state changed since it was last saved,
    // opened or let go. Whether it counts as unmodified now.
    bool clearContentMark();

    // A save and a read of this document as they run (TDocumentMark).
    class SavingScope : public TDocumentMark::SavingScope
    {
    public:
        explicit SavingScope(TDocuSaveLoad& document) : TDocumentMark::SavingScope(document.m_mark) {}
    };
    class ReadingScope : public TDocumentMark::ReadingScope
    {
    public:
        explicit ReadingScope(TDocuSaveLoad& document) : TDocumentMark::ReadingScope(document.m_mark) {}
    };

    // The dialogs; null gives back the toolkit's. Not owned.
    void setDocumentDialogs(IDocumentDialogs* dialogs);
    IDocumentDialogs& documentDialogs() const;

    // The folder a file dialog starts in when its document names none: the one the user last
    // saved a document into (any document of the process), else the user's documents folder or
    // home; never the working folder.
    static QString startFolder();

protected:
    // The name and the flags has file name, not modified.
    void storeFileName(const QString& name);
    void storeSelectedFilter(const QString& filter);
    // A reader calls it once the stream was checked and before it changes anything: during a
    // load from the File menu this erases the document first, and lets the windows it closed go;
    // the user's input waits until the open has ended.
    void beginApply();
    // Why the last read refused its stream, for the error box; readers set it.
    void setReadError(const QString& reason);

private:
    int typeOfSuffix(const QString& name) const;
    HRESULT writeFile(QWidget* parent, int captionKind, const QString& name, int kind);

    TDocumentMark m_mark;
    std::atomic<IDocumentDialogs*> m_dialogs{nullptr};
    mutable std::mutex m_lock;
    QString m_fileName;       // guarded by m_lock
    QString m_selectedFilter; // guarded by m_lock
    QStringList m_suffixes;   // guarded by m_lock
    QStringList m_typeNames;  // guarded by m_lock
    QString m_readError;      // guarded by m_lock
    // The thread of a running load, whose reader erases the document before it applies; a
    // reader on any other thread (the host's project) never erases.
    std::atomic<Qt::HANDLE> m_erasingThread{nullptr};
};

} // namespace NS_Utilities
