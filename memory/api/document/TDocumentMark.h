#pragma once
// The modified mark of a document, kept true while the document is saved or read and changes
// reach it from other threads meanwhile (the console's, from the MIDI thread).
//
// One atomic word holds the mark, the has-file-name flag, what overtook a running save or read,
// and the counts of running saves and reads: any thread may read and set it at any time, nothing
// here blocks or calls out, and a mark set while a scope runs is never lost by the scope's end.
//
// - A save runs in a SavingScope: a change from any thread while it runs keeps the mark set.
// - A read runs in a ReadingScope on the thread that reads: what that thread writes meanwhile is
//   the reader's own, any other thread's change keeps the mark set.
// - A thread reads one document at a time: a read of another document nested in it makes the
//   outer reader's writes count as changes from elsewhere until it ends. Reads of one document do
//   not overlap across threads: each would count the other's writes as its own.
// - A change of the document's own state (markOwnStateChanged) is marked apart: a content replaced
//   from the document's source (clearContentMark) leaves it.

#include <atomic>
#include <cstdint>

namespace NS_Utilities {

class TDocumentMark
{
public:
    TDocumentMark() = default;
    TDocumentMark(const TDocumentMark&) = delete;
    TDocumentMark& operator=(const TDocumentMark&) = delete;

    bool isModified() const { return flag(kModified); }
    bool hasFileName() const { return flag(kHasFileName); }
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
    // The document was named after its file: it has a file name and counts as unmodified, its own
    // state too; a save or read that is running keeps what overtook it.
    void markNamed();

    // A save as it runs: opened before the document is written, it notes every change that
    // reaches the document from then on (from any thread); finish says whether the bytes are on
    // disk. Only a written document that nothing changed since counts as unmodified; a failed
    // save leaves the mark as it was, and one that a change overtook leaves it set. A scope left
    // unfinished counts as failed. Scopes may nest (a project save during a session save): the
    // change is noted until the last of them ends.
    class SavingScope
    {
    public:
        explicit SavingScope(TDocumentMark& mark);
        ~SavingScope();
        SavingScope(const SavingScope&) = delete;
        SavingScope& operator=(const SavingScope&) = delete;
        // Whether the document counts as unmodified now. Only the first call ends the scope.
        bool finish(bool written);

    private:
        TDocumentMark& m_mark;
        bool m_open = true;
    };

    // A read as it runs, on the thread that reads: opened before the document is read, it tells
    // the writes the reader makes on its own thread as it applies what it read from every change
    // that reaches the document from another thread meanwhile. finish(true): the document now
    // holds what was read, and counts as unmodified, its own state too, unless such a change
    // reached it; it then stays modified. finish(false), or a scope left unfinished, clears
    // nothing, and a change from elsewhere stays marked even where the reader let the mark go
    // meanwhile (an open that erases the document before it applies). Scopes of one document may
    // nest on one thread (an open from the File menu around the reader's own).
    class ReadingScope
    {
    public:
        explicit ReadingScope(TDocumentMark& mark);
        ~ReadingScope();
        ReadingScope(const ReadingScope&) = delete;
        ReadingScope& operator=(const ReadingScope&) = delete;
        // Whether the document counts as unmodified now. Only the first call ends the scope.
        bool finish(bool replaced);

    private:
        TDocumentMark& m_mark;
        const TDocumentMark* m_outerReader;
        bool m_open = true;
    };

private:
    static constexpr uint32_t kModified = 1;
    static constexpr uint32_t kHasFileName = 2;
    // Part of the modification is of the document's own state (markOwnStateChanged).
    static constexpr uint32_t kOwnStateChanged = 4;
    // A change reached the document since the first running save began.
    static constexpr uint32_t kChangedWhileSaving = 8;
    // A change of its own state did.
    static constexpr uint32_t kOwnChangedWhileSaving = 16;
    // A change from another thread than the readers' reached it since the first running read
    // began; one of its own state did.
    static constexpr uint32_t kChangedWhileReading = 32;
    static constexpr uint32_t kOwnChangedWhileReading = 64;
    // The counts of running saves (SavingScope) and reads (ReadingScope) above the flags.
    static constexpr uint32_t kSavingOne = 0x100;
    static constexpr uint32_t kSaving = 0x000FFF00;
    static constexpr uint32_t kReadingOne = 0x00100000;
    static constexpr uint32_t kReading = 0xFFF00000;
    // The flags of one kind of scope: a running save's, a running read's.
    struct Watch
    {
        uint32_t one;
        uint32_t count;
        uint32_t changed;
        uint32_t ownChanged;
    };
    static constexpr Watch kSavingWatch{kSavingOne, kSaving, kChangedWhileSaving, kOwnChangedWhileSaving};
    static constexpr Watch kReadingWatch{kReadingOne, kReading, kChangedWhileReading, kOwnChangedWhileReading};
    void openWatch(const Watch& watch);
    // done: the document now holds what it was saved as or read from.
    bool closeWatch(const Watch& watch, bool done);
    void setFlag(uint32_t flag, bool on);
    bool flag(uint32_t flag) const { return (m_flags.load(std::memory_order_acquire) & flag) != 0; }

    std::atomic<uint32_t> m_flags{0};
};

} // namespace NS_Utilities
