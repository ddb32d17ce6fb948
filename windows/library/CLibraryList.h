#pragma once
// The list both panes of the Library window show: the entries of one library kind, either the
// console's own library (internal mode) or a library file (file mode), one numbered row per
// entry with its title, protect or read-only mark and, for scenes, the input and output patch
// links. Titles are edited in place; a scene's link is chosen from a popup. The list carries out
// the window's Store, Recall, Clear, Protect and Undo on its selected rows, and shows the
// library messages for what the operator refuses.
//
// The list does no data work itself: it creates the operator of its kind and mode and reads and
// writes every entry through it. The Library window hands it the memory API (setServer), the
// window's LibraryDiskData (setUndoManager), the other pane's list (setPeerList), the mode and
// the kind.
//
// Painting: the visible rows are drawn into a backing image, on which the selected row of the
// focused list is inverted with exclusive-or, then the image is shown. Each row's reads take the
// API mutex once.
//
// Threads: GUI thread only. The list's data commands are kept apart by a one-token guard taken
// without waiting: a command arriving while one runs (from a message box's event loop) is dropped.

// The toolkit's headers first: moc cannot read <compare>, which the COM header brings, unless
// they have brought it before.
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QSemaphore>

#include "memory/api/document/TDocuSaveLoad.h"
#include "windows/library/ILibOperatorOwner.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CLibListItem;
class CLibraryList;
class CLibOperatorBasic;
class CLibTitleEdit;
class CPopup;
class QPainter;
class LibraryDiskData;
class TMemAPIBasic;

enum ELibRowState : int { kRowEmpty = 0, kRowHasData = 1, kRowProtected = 2, kRowReadOnly = 3 };

// What a drag of library rows carries: an empty text and the list the rows come from. The rows
// themselves are the source list's selection at the moment of the drop; only the lists of one
// Library window take the drag.
class CLibraryDragData : public QMimeData
{
    Q_OBJECT

public:
    explicit CLibraryDragData(CLibraryList* source);
    CLibraryList* source() const;

private:
    QPointer<CLibraryList> m_source;
};

class CLibraryList : public QAbstractScrollArea, public ILibOperatorOwner, public NS_Utilities::TDocuSaveLoad
{
    Q_OBJECT
    Q_PROPERTY(int rowNumber READ rowNumber WRITE setRowNumber)
    Q_PROPERTY(int indexWidth READ indexWidth WRITE setIndexWidth)
    Q_PROPERTY(int indexOrigin READ indexOrigin WRITE setIndexOrigin)
    Q_PROPERTY(QPixmap triMarkImg READ triMarkImg WRITE setTriMarkImg)
    Q_PROPERTY(QPixmap crossMarkImg READ crossMarkImg WRITE setCrossMarkImg)

public:
    // Where the patch-link columns begin, in list coordinates: input from 258, output from 298.
    static constexpr int kInputLinkX = 258;
    static constexpr int kOutputLinkX = 298;
    // The left edge of the protect and read-only marks within a row.
    static constexpr int kMarkX = 214;

    explicit CLibraryList(QWidget* parent = nullptr, const char* name = nullptr);
    ~CLibraryList() override;

    // ---- properties
    int rowNumber() const { return int(m_rows.size()); }
    // A new count rebuilds the rows and selects row 0; the same count changes nothing.
    virtual void setRowNumber(int rows);
    int indexWidth() const { return m_indexWidth; }
    virtual void setIndexWidth(int width);
    int indexOrigin() const { return m_indexOrigin; }
    virtual void setIndexOrigin(int origin);
    // The drop marks: onto a row (tri), swap with a row (cross).
    QPixmap triMarkImg() const { return m_triMark; }
    void setTriMarkImg(const QPixmap& mark) { m_triMark = mark; }
    QPixmap crossMarkImg() const { return m_crossMark; }
    void setCrossMarkImg(const QPixmap& mark) { m_crossMark = mark; }

    // ---- set-up by the Library window
    void setServer(TMemAPIBasic* api);
    TMemAPIBasic* server() const;
    // The window's file data and undo stack, shared by both lists; needed before file mode.
    void setUndoManager(LibraryDiskData* data);
    LibraryDiskData* diskData() const { return m_diskData; }
    void setPeerList(CLibraryList* peer) { m_peerList = peer; }
    CLibraryList* peerList() const { return m_peerList; }
    // Creates the operator of the kind in the current mode; closes an open title edit.
    void setLibraryKind(int kind);
    int libraryKind() const { return m_kind; }
    bool internalMode() const { return m_internalMode; }
    bool patchLinkShow() const { return m_patchLinkShow; }
    CLibOperatorBasic* libOperator() const { return m_operator.get(); }

    // ---- commands of the window
    // Into the current target; flags: the cell flags the recall writes with.
    void recallEntry(int row, uint32_t flags);
    // The current target into every selected row: one undo step.
    void storeEntries();
    void clearSelectedEntries();
    void setProtectSelected(bool on);
    void undo();

    // ---- selection and rows
    int selectedCount() const;
    QList<int> selectedRows() const;
    int currentRow() const { return m_current; }
    bool isSelectionContiguous() const;
    bool selectionProtected();
    bool requireSingleSelection();
    bool checkSelectionHasData();
    bool checkSelectionWritable();
    bool selectionHasReadOnly();
    bool checkRowEditable(int row);
    // -1 when the target may take an entry of this kind, else the message number.
    int checkTargetDynamics();
    ELibRowState rowState(int row);
    QString entryTitle(int row);
    // The title of the entry an item of this list stands for; null for no item, an item of
    // another list, or without operator.
    QString itemTitle(const CLibListItem* item);
    // The text blank-padded or cut to 16 characters as the row's entry's title.
    void storeTitle(int row, const QString& text);
    int inPatchLinkOf(int row);
    int outPatchLinkOf(int row);
    // The row under a point of the list (its frame included); -1 below the last row.
    int rowAt(QPoint listPos) const;
    // Where row's top lies in the list's coordinates.
    int rowTop(int row) const;
    int rowHeight() const;
    CLibListItem* item(int row) const;
    CLibTitleEdit* titleEditor() const { return m_titleEditor; }
    CPopup* patchPopup() const { return m_patchPopup; }
    bool hasKeyboardFocus() const;
    // The list or its open title editor has the keyboard focus.
    bool hasFocusWithin() const;

    // ---- drag and drop
    // The memory API of the Library window the list lies in; null outside one.
    TMemAPIBasic* libraryServer() const;
    // The Library window the list lies in, or null.
    QWidget* libraryWindow() const;
    // Where a drop would land: before dropRow (between) or onto it; whether the mark shows.
    int dropRow() const { return m_dropRow; }
    bool dropBetween() const { return m_dropBetween; }
    bool dropMarkShown() const { return m_indicatorShown; }
    bool swapMode() const { return m_swapMode; }
    // A drag is under way over one of the lists.
    static bool dragActive() { return s_dragActive; }
    // Moves the selected block of rows to the gap before dropRow.
    void moveSelection();
    // Inserts or swaps the source list's selection onto row (the drop's row).
    void dropRows(int row, CLibraryList* source);

    // ---- document of the file pane
    // True when the user cancelled or the save failed: the caller stops.
    bool maybeSave(bool noCancel);
    // The same question with Cancel before the window goes with the host's: S_OK (nothing to
    // ask, or saved), a failure (cancelled, or the save failed), or S_FALSE for No, whose
    // changes go only with discardChanges.
    HRESULT askBeforeHostCloses();
    void offerSaveOnClose();
    void openFile();
    HRESULT saveFile();
    HRESULT saveFileAs();
    // True when the user cancelled.
    bool closeFile();
    bool hasFileName() const override;

    // ---- messages
    // Message n of the library messages in a critical box; nothing outside 0-12.
    void showLibraryMessage(int n);
    // What a failed operation's code tells the user: a numbered message or a text of its own.
    void showResult(int code, bool forStore);
    static int resultToMessage(int code, bool forStore);

    // ---- in-place editing
    void beginTitleEdit(int row);
    void finishTitleEdit(int row);

    // ILibOperatorOwner
    CLibOperatorBasic* peerOperator() const override;
    int rowCount() const override { return rowNumber(); }

    // TDocuSaveLoad: the list is the document of its pane's library file.
    QString documentTypeName() const override;
    HRESULT writeDocument(QDataStream& stream, int kind) override;
    HRESULT readDocument(QDataStream& stream, int kind) override;
    int documentKindOf(const QByteArray& content) const override;
    QString foreignFileText(const QByteArray& content) const override;
    void setFileName(const QString& name) override;
    QString applicationName() const override;

public slots:
    void editCREnter();
    void editFocusOut();
    void patchSelected(int value);
    void closedPatchPopup();
    void setPatchLinkShow(bool on) { m_patchLinkShow = on; }
    void setInternalMode(bool on) { m_internalMode = on; }
    void redrawLibrary(int row);
    void updateSelection(int first, int count);
    void newSession() override {}
    void eraseCurrentDocument() override;
    void dirtyDocument(int entry);

signals:
    void getFocus(bool in);
    void titleChange(const QString& fileName);
    void protectChanged();
    // The current row moved.
    void highlighted(int row);
    // The list's pane is the console's ("librarypanel_right") and shows the protect state of
    // its selection; emitted while painting the focused list.
    void updateProtectControl(bool on);
    // The console could not be told of a change (the operator's transfer failed with code).
    void transferFailed(int code);
    // A drag of the selected rows begins (its nested event loop runs next).
    void dragStarting();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class CLibListItem;
    // The selection of one row, as a press with these modifiers makes it.
    void selectByPointer(int row, Qt::KeyboardModifiers held);
    void setCurrent(int row);
    void selectRange(int from, int to);
    void clearSelection();
    void updateScrollRange();
    int firstVisibleRow() const;
    int visibleRowCount() const;
    void layoutTitleEditor();
    void openPatchPopup(int row, bool input);
    // The row's entry; readings of a row without an operator give the empty row.
    int entryOf(int row);
    QString messageCaption() const;
    // A critical box with one Ok button, captioned with the editor's title.
    void showCritical(const QString& text);
    // False, after its message, when the current target cannot take an entry of this kind.
    bool targetAccepted();
    // Shift and Control as the pointer event says, or as the keyboard state holds them.
    static Qt::KeyboardModifiers heldModifiers(Qt::KeyboardModifiers fromEvent);
    // Tells the Protect key of the console pane the state of the first selected row: the one read
    // while painting it when it was painted, else one read of its own.
    void emitProtectState();
    void startDrag();
    // The source list of a drag when it lies in this list's Library window; else null.
    CLibraryList* sameWindowSource(const QMimeData* data) const;
    // The drop position and its mark for the pointer at a point of the list; auto-scroll.
    void trackPointer(QPoint listPos);
    void repaintMarkRows(bool between, int row);
    void paintDropMark(QPainter& painter, int row, int height);
    void endDragTracking();
    // A Yes/No question (Yes the default) under the window-command hold; true for Yes.
    bool askYesNo(const QString& text);
    int documentCaptionKind() const { return m_kind + 2; }
    // Save or save as in file mode, under the window-command hold inside a Library window.
    HRESULT runSave(HRESULT (TDocuSaveLoad::*operation)(QWidget*, int));

    std::vector<std::unique_ptr<CLibListItem>> m_rows;
    std::vector<bool> m_selected;
    int m_current = -1;
    int m_anchor = 0;
    int m_indexWidth = 20;
    int m_indexOrigin = 1;
    bool m_patchLinkShow = false;
    bool m_internalMode = true;
    bool m_popupForInput = true;
    int m_kind = 0;
    int m_clickedItem = -1;
    int m_lastReleasedItem = -1;
    int m_pressRow = -1;
    bool m_pressArmed = false;
    bool m_pressWasSelected = false;
    CLibTitleEdit* m_titleEditor = nullptr;
    CPopup* m_patchPopup = nullptr;
    QPointer<CLibraryList> m_peerList;
    QPointer<TMemAPIBasic> m_server;
    LibraryDiskData* m_diskData = nullptr;
    std::unique_ptr<CLibOperatorBasic> m_operator;
    QSemaphore m_busy{1};
    QImage m_backing;
    // While painting: the first selected row, and its protect state once its item has read it.
    int m_protectRow = -1;
    std::optional<bool> m_protectRead;

    bool m_dragArmed = false;
    QPoint m_pressPos;
    bool m_sourceIsSelf = false;
    int m_dropRow = 0;
    bool m_dropBetween = false;
    bool m_swapMode = false;
    bool m_indicatorShown = false;
    bool m_lastDropBetween = false;
    int m_lastDropRow = -1;
    QPoint m_dragPos;
    QPixmap m_triMark;
    QPixmap m_crossMark;
    // Ticks only while a drag is over the list: it keeps scrolling while the pointer is above or
    // below the list.
    QBasicTimer m_dragTimer;
    static bool s_dragActive;
};
