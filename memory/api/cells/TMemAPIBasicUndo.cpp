/*
 * Keeps undo and redo as two stacks of serialised steps, each step a QBuffer of TMemChange
 * records. undoRedo pops a step from one stack, records the cells' present values as the inverse
 * step, hands that to pushUndoBuffer for the other stack, and then writes the popped values to the
 * cells. killUndo empties both stacks on the GUI thread, and restartUndoGrouping runs
 * newUndoAction once edits pause.
 */
#include "memory/api/cells/TMemAPIBasic.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/api/cells/TMemChange.h"
#include "memory/model/ElementIndex.h"
#include "platform/host/TMarshallEvent.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QTimer>

namespace {

// Reads until a record comes up short, so an incomplete tail is dropped and an empty buffer gives
// no records.
std::vector<TMemChange> readStep(QBuffer& step)
{
    std::vector<TMemChange> records;
    step.open(QIODevice::ReadOnly);
    QDataStream stream(&step);
    TMemChange record;
    while (record.read(&stream))
        records.push_back(record);
    step.close();
    return records;
}

} // namespace

bool TMemAPIBasic::pushUndoBuffer(QBuffer* buffer, bool toUndo, bool flushRedo, bool redoAvailable)
{
    // Ownership passes in here; the caller must not use or delete the buffer afterwards.
    std::unique_ptr<QBuffer> step(buffer);
    if (flushRedo) {
        while (!m_redoStack.empty())
            m_redoStack.pop_back();
        emit undoStackFlushRedo();
    }
    UndoStack& target = toUndo ? m_undoStack : m_redoStack;
    bool replacedEqualTop = false;
    // One gesture recorded twice (a press that changed nothing since) is one step.
    if (toUndo && !target.empty() && target.back()->data() == step->data()) {
        target.pop_back();
        replacedEqualTop = true;
    }
    target.push_back(std::move(step));
    if (toUndo)
        emit undoStackChange(true, redoAvailable);
    if (int(target.size()) > kUndoLimit) {
        target.pop_front();
        emit undoStackRebuild();
    }
    return !replacedEqualTop;
}

void TMemAPIBasic::undoRedo(bool undo)
{
    UndoStack& source = undo ? m_undoStack : m_redoStack;
    if (source.empty())
        return;
    std::unique_ptr<QBuffer> step = std::move(source.back());
    source.pop_back();
    const std::vector<TMemChange> records = readStep(*step);

    // The inverse step: the same cells with the values they hold now.
    auto* inverse = new QBuffer;
    inverse->open(QIODevice::WriteOnly);
    {
        QDataStream stream(inverse);
        // Must run before the write loop below: with 7 in a cell and 3 in the step, the inverse
        // keeps 7 for a later redo, and the cell then becomes 3.
        for (TMemChange record : records) {
            record.value = getValue(record.elementIndex(), record.param, record.channel);
            record.write(stream);
        }
    }
    inverse->close();
    pushUndoBuffer(inverse, !undo, false, true);
    if (undo)
        emit undoStackChange(false, false);

    for (const TMemChange& record : records) {
        const int element = record.elementIndex();
        setValue(element, record.param, record.channel, record.value, allCellFlags(), 1);
        if (element == kBackupKeySelect && record.param == kKeySelectSelCh)
            emitChannelChanged();
    }
}

void TMemAPIBasic::killUndo()
{
    if (!isGuiThread()) {
        // The stacks are still filled when an off-thread call returns; they are emptied when the
        // posted callback runs.
        TMarshallEvent::post(this, &TMemAPIBasic::killUndoCallback);
        return;
    }
    m_undoStack.clear();
    m_redoStack.clear();
    emit undoStackRebuild();
}

void TMemAPIBasic::killUndoCallback(QObject* api)
{
    if (auto* memoryApi = qobject_cast<TMemAPIBasic*>(api))
        memoryApi->killUndo();
}

void TMemAPIBasic::restartUndoGrouping()
{
    if (!m_undoGroupingTimer) {
        m_undoGroupingTimer = new QTimer(this);
        m_undoGroupingTimer->setSingleShot(true);
        connect(m_undoGroupingTimer, &QTimer::timeout, this, &TMemAPIBasic::newUndoAction);
    }
    // Edits closer together than half a cursor blink belong to one step.
    m_undoGroupingTimer->start(QApplication::cursorFlashTime() / 2 + 1);
}
