#include "memory/api/document/TDocuSaveLoad.h"
#include "tests/support/FakeDocumentDialogs.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {

using NS_Utilities::TDocuSaveLoad;

// A document of one text: kind 0 files start with "E", kind 1 with "C", then the text; a read
// refuses anything that does not end in "." (a cut-short file).
class TextDocument final : public TDocuSaveLoad
{
public:
    TextDocument()
    {
        addFileType(QStringLiteral(".QZE"), QStringLiteral("Editor File"));
        addFileType(QStringLiteral(".K7X"), QStringLiteral("Console File"));
    }

    QString text = QStringLiteral("session.");
    int lastKind = -1;
    int erased = 0;
    bool failWriting = false;
    // The read gives up half-way through applying what it checked, as a store may refuse an item.
    bool failApplying = false;
    // Runs while the document is being written, as a console change may arrive then.
    std::function<void()> whileWriting;
    // Runs while what was read is applied, as the reader's own writes and a console change may.
    std::function<void()> whileApplying;

    QString documentTypeName() const override { return QStringLiteral("KR7310"); }
    QString applicationName() const override { return QStringLiteral("KR7310"); }
    void newSession() override {}
    HRESULT writeDocument(QDataStream& stream, int kind) override
    {
        lastKind = kind;
        const QByteArray bytes = (kind == 0 ? "E" : "C") + text.toUtf8();
        if (whileWriting)
            whileWriting();
        if (failWriting) {
            // Half the document reaches the file, then the writer gives up.
            stream.writeRawData(bytes.constData(), int(bytes.size() / 2));
            return E_FAIL;
        }
        stream.writeRawData(bytes.constData(), int(bytes.size()));
        return S_OK;
    }
    HRESULT readDocument(QDataStream& stream, int kind) override
    {
        const QByteArray bytes = stream.device()->readAll();
        if (!bytes.endsWith('.')) {
            setReadError(QStringLiteral("cut short"));
            return E_FAIL;
        }
        beginApply();
        lastKind = kind;
        if (failApplying) {
            text = QString::fromUtf8(bytes.mid(1, bytes.size() / 2));
            setReadError(QStringLiteral("not all of it was taken"));
            return E_FAIL;
        }
        text = QString::fromUtf8(bytes.mid(1));
        if (whileApplying)
            whileApplying();
        return S_OK;
    }
    void eraseCurrentDocument() override
    {
        ++erased;
        text.clear();
    }
    void setFileName(const QString& name) override { storeFileName(name); }
    int documentKindOf(const QByteArray& content) const override
    {
        return content.startsWith('E') ? 0 : content.startsWith('C') ? 1 : -1;
    }
};

class DocumentDialogs : public ::testing::Test
{
protected:
    void SetUp() override { doc.setDocumentDialogs(&dialogs); }

    QString path(const QString& name) const { return dir.filePath(name); }
    static QByteArray contentOf(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeFile(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    FakeDocumentDialogs dialogs;
    TextDocument doc;
};

TEST_F(DocumentDialogs, FilterListAndSuffixRules)
{
    EXPECT_EQ(doc.fileFilter(), QStringLiteral("Editor File( *.QZE);;Console File( *.K7X)"));
    EXPECT_EQ(doc.defaultSuffix(), QStringLiteral(".QZE"));
    struct Case
    {
        const char* what;
        const char* name;
        const char* filter;
        const char* expected;
        int type;
    };
    const Case cases[] = {
        {"no filter: the first type", "/s/show", nullptr, "/s/show.QZE", 0},
        {"console filter replaces a suffix", "/s/show.QZE", "Console File( *.K7X)", "/s/show.K7X", 1},
        {"the suffix in any case is kept", "/s/show.qze", "Editor File( *.QZE)", "/s/show.qze", 0},
        {"a dot in a folder is no suffix", "/s.d/show", "editor file( *.qze)", "/s.d/show.QZE", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(doc.applySuffix(name, c.filter ? QString::fromLatin1(c.filter) : QString()), c.type);
        EXPECT_EQ(name, QString::fromLatin1(c.expected));
    }
}

TEST_F(DocumentDialogs, HeaderVersionTable)
{
    struct Case
    {
        const char* header;
        bool accepted;
    };
    const Case cases[] = {
        {"Version;1.00;Console;KR7310", true}, {"Version;1;Console;KR7310", true},
        {"Version;1.5;Console;KR7310", true},  {"Version;1.99;Console;KR7310", true},
        {"Version;1.00;Console;KR9999", true}, {"Version;;1.00;;Console;KR7310", true},
        {"Version;0.9;Console;KR7310", false}, {"Version;2.0;Console;KR7310", false},
        {"Version;1.00;Console", false},       {"Version;one;Console;KR7310", false},
        {"Version;nan;Console;KR7310", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(TDocuSaveLoad::headerVersionAccepted(1.00, QString::fromLatin1(c.header)), c.accepted);
    }
}

TEST_F(DocumentDialogs, FirstSaveProposesUntitledAndNamesTheDocument)
{
    doc.setModified(true);
    dialogs.fileAnswers.push_back({path("show"), QString()});
    EXPECT_EQ(doc.save(nullptr, 0), S_OK);
    EXPECT_EQ(QFileInfo(dialogs.shown.front().text).fileName(), QStringLiteral("Untitled.QZE"));
    EXPECT_EQ(dialogs.shown.front().caption, QStringLiteral("Choose a filename to save under"));
    EXPECT_EQ(doc.fileName(), path("show.QZE"));
    EXPECT_TRUE(doc.hasFileName());
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(contentOf(path("show.QZE")), QByteArray("Esession."));
}

// A document without a folder of its own is offered the folder the user last saved into, else
// the documents folder (or home), never the folder the program runs in: there, accepting the
// proposed name would write into a checkout.
TEST_F(DocumentDialogs, DialogsStartWhereTheUserLastSavedNeverInTheWorkingFolder)
{
    QTemporaryDir working;
    const QString before = QDir::currentPath();
    QDir::setCurrent(working.path());
    struct Step
    {
        const char* what;
        const char* kind; // "save file" or "open file"
        QString answer;   // the file chosen; empty: cancelled
        QString starts;   // the folder the dialog starts in
    };
    const Step kSteps[] = {
        {"an untitled save after a save elsewhere", "save file", path("show"), QString()},
        {"the next untitled save", "save file", QString(), dir.path()},
        {"an untitled open", "open file", QString(), dir.path()},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.what);
        TextDocument untitled;
        untitled.setDocumentDialogs(&dialogs);
        untitled.setFileName(QStringLiteral("Untitled 3"));
        untitled.setHasFileName(false);
        if (!step.answer.isEmpty())
            dialogs.fileAnswers.push_back({step.answer, QString()});
        const bool saving = QLatin1String(step.kind) == QLatin1String("save file");
        if (saving)
            untitled.save(nullptr, 0);
        else
            untitled.load(nullptr, 0);
        const QString shown = dialogs.lastText(QLatin1String(step.kind));
        const QString folder = saving ? QFileInfo(shown).absolutePath() : shown;
        EXPECT_NE(folder, working.path()) << folder.toStdString();
        EXPECT_TRUE(QFileInfo(folder).isAbsolute()) << folder.toStdString();
        if (!step.starts.isEmpty())
            EXPECT_EQ(folder, step.starts) << folder.toStdString();
    }
    QDir::setCurrent(before);
    EXPECT_TRUE(QDir(working.path()).isEmpty());
}

TEST_F(DocumentDialogs, ConsoleFilterSavesAConsoleFileAndPlainSavesKeepIt)
{
    dialogs.fileAnswers.push_back({path("show.QZE"), QStringLiteral("Console File( *.K7X)")});
    ASSERT_EQ(doc.save(nullptr, 0), S_OK);
    EXPECT_EQ(doc.fileName(), path("show.K7X"));
    EXPECT_EQ(doc.lastKind, 1);
    doc.text = QStringLiteral("later.");
    ASSERT_EQ(doc.save(nullptr, 0), S_OK);
    EXPECT_EQ(doc.lastKind, 1);
    EXPECT_EQ(contentOf(path("show.K7X")), QByteArray("Clater."));
    EXPECT_EQ(dialogs.count("save file"), 1);
}

TEST_F(DocumentDialogs, RefusedOverwriteSavesNothing)
{
    writeFile(path("old.QZE"), "Eold.");
    dialogs.fileAnswers.push_back({path("old.QZE"), QString()});
    dialogs.overwriteAnswers.push_back(false);
    EXPECT_EQ(doc.save(nullptr, 0), E_ABORT);
    EXPECT_EQ(dialogs.lastText("overwrite"),
              QStringLiteral("A file called %1 already exists. Do you want to overwrite it?").arg(path("old.QZE")));
    EXPECT_EQ(dialogs.lastText("error"), QStringLiteral("Document \"%1\" not saved.").arg(path("old.QZE")));
    EXPECT_EQ(contentOf(path("old.QZE")), QByteArray("Eold."));
}

TEST_F(DocumentDialogs, FailedSaveKeepsTheOldFileWholeAndSaysSo)
{
    writeFile(path("show.QZE"), "Eold.");
    ASSERT_TRUE(QDir().mkpath(path("locked")));
    writeFile(path("locked/show.QZE"), "Eold.");
    QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::ExeOwner);
    struct Case
    {
        const char* what;
        QString file;
        bool failWriting;
        const char* message;
    };
    const Case cases[] = {
        {"writer gives up half way", path("show.QZE"), true, "Could not write"},
        {"read-only folder", path("locked/show.QZE"), false, "Could not open"},
        {"folder gone", path("gone/show.QZE"), false, "Could not open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (geteuid() == 0 && c.file.contains(QLatin1String("locked")))
            continue; // permissions do not hold for root
        if (c.file.contains(QLatin1String("gone"))) {
            EXPECT_FALSE(QFile::exists(c.file));
            doc.setFileName(c.file);
            doc.setModified(true);
            EXPECT_EQ(doc.save(nullptr, 0), E_FAIL);
            // The text as it stands, the file's own error text last, no stop added.
            QSaveFile probe(c.file);
            EXPECT_FALSE(probe.open(QIODevice::WriteOnly));
            EXPECT_EQ(
                dialogs.lastText("error").toStdString(),
                QStringLiteral("Could not open '%1' for writing: %2").arg(c.file, probe.errorString()).toStdString());
            continue;
        }
        doc.setFileName(c.file);
        doc.failWriting = c.failWriting;
        doc.setModified(true);
        EXPECT_EQ(doc.save(nullptr, 0), E_FAIL);
        EXPECT_TRUE(dialogs.lastText("error").startsWith(QLatin1String(c.message)))
            << dialogs.lastText("error").toStdString();
        EXPECT_EQ(contentOf(c.file), QByteArray("Eold."));
        // The next save asks for a name.
        EXPECT_TRUE(doc.isModified());
        EXPECT_FALSE(doc.hasFileName());
    }
    QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("show.QZE")});
    EXPECT_EQ(QDir(path("locked")).entryList(QDir::Files), QStringList{QStringLiteral("show.QZE")});
}

// A save or an open of one file, and what happens to the document meanwhile.
struct FileCase
{
    const char* what;
    const char* file;
    std::function<void(TextDocument&)> change;
    bool modifiedAfter;
    // A content replaced from the source (clearContentMark) leaves the mark.
    bool ownStateMarkedAfter;
};

// The document counts as saved only when what was written is all there is: a change that reaches
// it while it is written, from the GUI thread or from the console's thread, keeps it modified
// after a save that succeeded, whatever the kind of file.
TEST_F(DocumentDialogs, AChangeThatArrivesWhileTheDocumentIsWrittenKeepsItModified)
{
    const FileCase cases[] = {
        {"editor file, nothing changed", "quiet.QZE", nullptr, false, false},
        {"console file, nothing changed", "quiet.K7X", nullptr, false, false},
        {"editor file, a change on the same thread", "edited.QZE", [](TextDocument& d) { d.setModified(true); }, true,
         false},
        {"console file, a change on the same thread", "edited.K7X", [](TextDocument& d) { d.setModified(true); },
         true, false},
        {"editor file, a change from another thread", "console.QZE",
         [](TextDocument& d) { std::thread([&d] { d.setModified(true); }).join(); }, true, false},
        {"editor file, an own-state change from another thread", "options.QZE",
         [](TextDocument& d) { std::thread([&d] { d.markOwnStateChanged(); }).join(); }, true, true},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        const bool console = QByteArray(c.file).endsWith("K7X");
        dialogs.fileAnswers.push_back(
            {path(QString::fromLatin1(c.file)),
             console ? QStringLiteral("Console File( *.K7X)") : QStringLiteral("Editor File( *.QZE)")});
        doc.setModified(true);
        doc.whileWriting = c.change ? [&] { c.change(doc); } : std::function<void()>();
        EXPECT_EQ(doc.saveAs(nullptr, 0), S_OK);
        doc.whileWriting = nullptr;
        EXPECT_EQ(doc.lastKind, console ? 1 : 0);
        EXPECT_EQ(doc.isModified(), c.modifiedAfter);
        EXPECT_TRUE(doc.hasFileName());
        EXPECT_FALSE(contentOf(path(QString::fromLatin1(c.file))).isEmpty());
        // The question comes for what the file does not hold.
        if (c.modifiedAfter) {
            dialogs.saveChangesAnswers.push_back(IDocumentDialogs::kAnswerCancel);
            EXPECT_EQ(doc.askSaveChanges(nullptr, 0, false), E_ABORT);
        }
        EXPECT_EQ(doc.clearContentMark(), !c.ownStateMarkedAfter);
    }
}

TEST_F(DocumentDialogs, CancelledSaveAsLeavesANamedDocumentNamed)
{
    doc.setFileName(path("show.QZE"));
    EXPECT_EQ(doc.saveAs(nullptr, 0), E_ABORT);
    EXPECT_TRUE(doc.hasFileName());
}

TEST_F(DocumentDialogs, FailingSaveAfterYesKeepsTheNewSessionFromGoingOn)
{
    doc.setModified(true);
    dialogs.saveChangesAnswers.push_back(IDocumentDialogs::kAnswerYes);
    // The save dialog is cancelled.
    EXPECT_EQ(doc.askSaveChanges(nullptr, 0, false), E_ABORT);
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(dialogs.lastText("save changes"), QStringLiteral("Save changes?"));
}

TEST_F(DocumentDialogs, NoThenCancelledOpenLeavesTheSessionModifiedWithoutName)
{
    doc.setFileName(path("show.QZE"));
    doc.setModified(true);
    dialogs.saveChangesAnswers.push_back(IDocumentDialogs::kAnswerNo);
    EXPECT_EQ(doc.load(nullptr, 0), E_ABORT);
    EXPECT_EQ(dialogs.lastText("save changes"), QStringLiteral("Save changes to %1?").arg(path("show.QZE")));
    EXPECT_EQ(dialogs.lastText("open file"), dir.path());
    EXPECT_TRUE(doc.isModified());
    EXPECT_FALSE(doc.hasFileName());
}

TEST_F(DocumentDialogs, TheFileChosenIsTheFileOpenedItsKindTakenFromItsContent)
{
    // A console file under an editor file's suffix, in lower case.
    writeFile(path("show.qze"), "Cconsole.");
    dialogs.fileAnswers.push_back({path("show.qze"), QStringLiteral("Editor File( *.QZE)")});
    ASSERT_EQ(doc.load(nullptr, 0), S_OK);
    EXPECT_EQ(doc.erased, 1);
    EXPECT_EQ(doc.text, QStringLiteral("console."));
    EXPECT_EQ(doc.lastKind, 1);
    EXPECT_EQ(doc.fileName(), path("show.qze"));
    EXPECT_EQ(doc.selectedFilter(), QStringLiteral("Console File( *.K7X)"));
    EXPECT_FALSE(doc.isModified());
    EXPECT_TRUE(doc.hasFileName());
}

TEST_F(DocumentDialogs, RefusedFileLeavesDocumentNameAndFlagsAsTheyWere)
{
    writeFile(path("cut.QZE"), "Ecut sho");
    writeFile(path("empty.QZE"), "");
    writeFile(path("foreign.txt"), "hello.");
    writeFile(path("show.krproj"), "KRHPROJ1{5D0C7A8E-2F41-4A57-9C1B-7E3F10A2B6D4}session");
    struct Case
    {
        const char* what;
        QString file;
        const char* reason;
    };
    const Case cases[] = {
        {"cut short", path("cut.QZE"), "cut short"},
        {"empty", path("empty.QZE"), "the file is empty or could not be read whole"},
        {"foreign", path("foreign.txt"), "the file is not a KR7310 document"},
        {"a host's project", path("show.krproj"),
         "the file is a project of the host program; open it with the host's Project > Open Project"},
        {"missing", path("missing.QZE"), nullptr},
    };
    doc.setFileName(path("mine.QZE"));
    doc.setModified(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.saveChangesAnswers.push_back(IDocumentDialogs::kAnswerNo);
        dialogs.fileAnswers.push_back({c.file, QString()});
        EXPECT_TRUE(FAILED(doc.load(nullptr, 0)));
        EXPECT_EQ(doc.text, QStringLiteral("session."));
        EXPECT_EQ(doc.erased, 0);
        EXPECT_EQ(doc.fileName(), path("mine.QZE"));
        EXPECT_TRUE(doc.isModified());
        EXPECT_TRUE(doc.hasFileName());
        if (c.reason)
            EXPECT_EQ(dialogs.lastText("error"),
                      QStringLiteral("Could not read '%1': %2.").arg(c.file, QLatin1String(c.reason)));
        else {
            // The text as it stands, the file's own error text last, no stop added.
            QFile probe(c.file);
            EXPECT_FALSE(probe.open(QIODevice::ReadOnly));
            EXPECT_EQ(
                dialogs.lastText("error").toStdString(),
                QStringLiteral("Could not open '%1' for reading: %2").arg(c.file, probe.errorString()).toStdString());
        }
    }
}

// An open that fails once it began to change the document leaves it holding neither file: it
// stays modified and unnamed, and a save asks where to put it instead of overwriting the file the
// document was named after.
TEST_F(DocumentDialogs, AnOpenThatFailsHalfWayLeavesTheDocumentModifiedAndUnnamed)
{
    writeFile(path("mine.QZE"), "Emine.");
    writeFile(path("show.QZE"), "Eshow and more.");
    dialogs.fileAnswers.push_back({path("mine.QZE"), QString()});
    ASSERT_EQ(doc.load(nullptr, 0), S_OK);
    doc.failApplying = true;
    dialogs.fileAnswers.push_back({path("show.QZE"), QString()});
    EXPECT_EQ(doc.load(nullptr, 0), E_FAIL);
    EXPECT_EQ(doc.erased, 2);
    EXPECT_EQ(doc.text, QStringLiteral("show an"));
    EXPECT_EQ(dialogs.lastText("error"),
              QStringLiteral("Could not read '%1': not all of it was taken.").arg(path("show.QZE")));
    EXPECT_TRUE(doc.isModified());
    EXPECT_FALSE(doc.hasFileName());
    // Neither the question nor the save's proposal names the old file.
    EXPECT_TRUE(doc.fileName().isEmpty());
    // Ctrl+S asks for a name; cancelled, it writes nothing.
    const int asked = dialogs.count(QStringLiteral("save file"));
    EXPECT_EQ(doc.save(nullptr, 0), E_ABORT);
    EXPECT_EQ(dialogs.count(QStringLiteral("save file")), asked + 1);
    EXPECT_EQ(contentOf(path("mine.QZE")), QByteArray("Emine."));
    EXPECT_TRUE(doc.isModified());
}

// The console may change the session while a dialog of an open is up: an open that is cancelled
// or cannot read its file keeps that change marked, whatever the mark was before.
TEST_F(DocumentDialogs, AChangeWhileAnOpenAsksStaysMarkedWhenNothingIsOpened)
{
    writeFile(path("cut.QZE"), "Ecut sho");
    struct Case
    {
        const char* what;
        bool modifiedBefore;
        QString file; // empty: the open is cancelled
        bool namedAfter;
    };
    const Case cases[] = {
        {"unchanged, the open cancelled", false, QString(), true},
        {"unchanged, a file cut short", false, path("cut.QZE"), true},
        {"unchanged, a file that is not there", false, path("missing.QZE"), true},
        {"changed and No, the open cancelled", true, QString(), false},
        {"changed and No, a file cut short", true, path("cut.QZE"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextDocument session;
        session.setDocumentDialogs(&dialogs);
        session.setFileName(path("mine.QZE"));
        session.setModified(c.modifiedBefore);
        if (c.modifiedBefore)
            dialogs.saveChangesAnswers.push_back(IDocumentDialogs::kAnswerNo);
        dialogs.fileAnswers.push_back({c.file, QString()});
        dialogs.whileShown = [&](const QString& kind) {
            if (kind == QLatin1String("open file"))
                std::thread([&] { session.setModified(true); }).join();
        };
        EXPECT_TRUE(FAILED(session.load(nullptr, 0)));
        dialogs.whileShown = nullptr;
        EXPECT_TRUE(session.isModified());
        EXPECT_EQ(session.hasFileName(), c.namedAfter);
        EXPECT_EQ(session.fileName(), path("mine.QZE"));
        EXPECT_EQ(session.erased, 0);
    }
}

// An open counts as unmodified what it read, as a save what it wrote: the reader's own writes as
// it applies the file are no change, one that reaches the document from another thread meanwhile
// (the console's) is, whatever the kind of file.
TEST_F(DocumentDialogs, AChangeFromElsewhereWhileAFileIsOpenedKeepsItModified)
{
    writeFile(path("show.QZE"), "Eshow.");
    writeFile(path("show.K7X"), "Cconsole.");
    const auto fromElsewhere = [](TextDocument& d) { std::thread([&d] { d.setModified(true); }).join(); };
    const FileCase cases[] = {
        {"editor file, nothing changed", "show.QZE", nullptr, false, false},
        {"editor file, the reader's own writes", "show.QZE",
         [](TextDocument& d) {
             d.setModified(true);
             d.markOwnStateChanged();
         },
         false, false},
        {"editor file, a change from another thread", "show.QZE", fromElsewhere, true, false},
        {"editor file, an own-state change from another thread", "show.QZE",
         [](TextDocument& d) { std::thread([&d] { d.markOwnStateChanged(); }).join(); }, true, true},
        {"console file, the reader's own write", "show.K7X", [](TextDocument& d) { d.setModified(true); }, false,
         false},
        {"console file, a change from another thread", "show.K7X", fromElsewhere, true, false},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.what);
        doc.setModified(false);
        dialogs.fileAnswers.push_back({path(QString::fromLatin1(c.file)), QString()});
        doc.whileApplying = c.change ? [&] { c.change(doc); } : std::function<void()>();
        EXPECT_EQ(doc.load(nullptr, 0), S_OK);
        doc.whileApplying = nullptr;
        EXPECT_EQ(doc.fileName(), path(QString::fromLatin1(c.file)));
        EXPECT_EQ(doc.isModified(), c.modifiedAfter);
        if (c.modifiedAfter) {
            dialogs.saveChangesAnswers.push_back(IDocumentDialogs::kAnswerCancel);
            EXPECT_EQ(doc.askSaveChanges(nullptr, 0, false), E_ABORT);
        }
        EXPECT_EQ(doc.clearContentMark(), !c.ownStateMarkedAfter);
    }
}

// A scope ends once: a second finish changes nothing, and the saves and reads after it clear the
// mark as before.
TEST_F(DocumentDialogs, AScopeFinishedTwiceEndsOnce)
{
    struct Case
    {
        const char* what;
        std::function<void(TextDocument&)> finishTwice;
    };
    const Case cases[] = {
        {"a save",
         [](TextDocument& d) {
             TDocuSaveLoad::SavingScope saving(d);
             EXPECT_TRUE(saving.finish(true));
             EXPECT_TRUE(saving.finish(true));
         }},
        {"a read",
         [](TextDocument& d) {
             TDocuSaveLoad::ReadingScope reading(d);
             EXPECT_TRUE(reading.finish(true));
             EXPECT_TRUE(reading.finish(false));
         }},
    };
    writeFile(path("show.QZE"), "Eshow.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.setModified(false);
        c.finishTwice(doc);
        std::thread([&] { doc.setModified(true); }).join();
        doc.setFileName(path("saved.QZE"));
        doc.setModified(true);
        EXPECT_EQ(doc.save(nullptr, 0), S_OK);
        EXPECT_FALSE(doc.isModified());
        std::thread([&] { doc.setModified(true); }).join();
        dialogs.saveChangesAnswers.push_back(IDocumentDialogs::kAnswerNo);
        dialogs.fileAnswers.push_back({path("show.QZE"), QString()});
        EXPECT_EQ(doc.load(nullptr, 0), S_OK);
        EXPECT_FALSE(doc.isModified());
    }
}

TEST_F(DocumentDialogs, CaptionsCarryTheCaptionKind)
{
    EXPECT_EQ(doc.dialogCaption(nullptr, 0), QStringLiteral("KR7310"));
    EXPECT_EQ(doc.dialogCaption(nullptr, 3), QStringLiteral("KR7310 - Channel"));
    EXPECT_EQ(doc.dialogCaption(nullptr, 13), QStringLiteral("KR7310 - Automix"));
}

} // namespace
