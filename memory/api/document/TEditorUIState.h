#pragma once
// The window-state block of the session: the open editor windows with their geometry and view
// state, four QVariants per window (type id text, frame rect, private data, id), closed by four
// invalid QVariants. Captured before every editor-file or project write and when the property
// page goes, read with a session, and restored on the GUI thread.
//
// Owner: the memory API. Threads: the records are guarded by the API mutex (the owner's
// lock); capturing and restoring touch windows and run on the GUI thread, a read on another
// thread posts its restore there.

#include <QList>
#include <QVariant>

#include <atomic>

class QDataStream;
class TMemAPIBasic;

class TEditorUIState
{
public:
    // A block reopens at most this many windows: more than the editor can have open.
    static constexpr int kMaxWindows = 256;

    explicit TEditorUIState(TMemAPIBasic& owner) : m_owner(owner) {}

    // GUI thread: the open windows become the block.
    void capture();
    void write(QDataStream& stream) const;
    // Reads one block whole into records (the closing record not included, windows beyond
    // kMaxWindows dropped); false at a stream error, and then records is unchanged.
    static bool parse(QDataStream& stream, QList<QVariant>& records);
    void setRecords(const QList<QVariant>& records);
    QList<QVariant> records() const;
    void reset() { setRecords({}); }
    // Starts restoring the windows of the block on the GUI thread; false when it names none
    // (the host then opens the default mixer window). A restore already waiting to run serves
    // for the next call too: a session read before the page's activation restores once.
    bool loadPending();

private:
    static void restoreCallback(QObject* api);

    TMemAPIBasic& m_owner;
    QList<QVariant> m_records; // guarded by the owner's API mutex; a multiple of four
    // A restore is posted and has not started: the restore opens windows while it runs the
    // event loop, so a second one delivered inside it would open them twice.
    std::atomic<bool> m_restorePosted{false};
};
