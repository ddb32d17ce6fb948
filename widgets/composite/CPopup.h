#pragma once
// The popup selector: a button that shows one entry of a list of texts and, when pressed, opens
// a popup window with every entry in a grid; choosing a cell selects that entry. The control of
// every parameter with one of many named values that does not fit a knob: patch sources and
// destinations, insert points, surround modes, the channel a window shows, library patch links.
//
// CPopup, the button, is bound to one cell: it shows the entry whose value code equals the
// cell's value (entry i has code i unless the form gives codes of its own) and writes the chosen
// entry's code. Entries are told apart by position, never by text, so two entries with one text
// never stand for each other. A value without an entry shows "---". Instead of a cell the popup
// can follow a window's channel follower (setChannelSource): entry i then stands for console
// channel i. CPopupItem is the popup window, CPopupLabel one cell of its grid.
//
// Before some choices a question is asked, chosen by the public popupKind (patch selectors,
// the Insert OUT and effect outputs, the surround mode; see CPopupItem::choose). Questions go
// through the memory API's message boxes, and host window commands from the console wait while
// one is open.
//
// Threads: GUI thread only; process() from another thread asks for a refresh on the GUI thread.
// Echo: a refresh (kind 0) shows the cell and writes nothing; a default (kind 1) or a restore
// (kind 2) that changes the entry writes it as a choice does.

#include "memory/api/binding/BoundMembers.h"
#include "widgets/toolkit/TBoundControl.h"
#include "widgets/toolkit/TPictureWidget.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include <optional>
#include <vector>

class CPopup;
class CPopupItem;
class IChannelFollower;

// Kinds of the question asked before a choice is applied (popupKind, compared unsigned).
namespace PopupKind {
inline constexpr unsigned kFirstPatch = 100;        // 100-399 and 501-999: "Change Patch?"
inline constexpr unsigned kFirstEffectOutput = 400; // 400 + 10 x unit + output, units and outputs from 0
inline constexpr unsigned kInsertOut = 500;
inline constexpr unsigned kEndOfPatches = 1000;
inline constexpr unsigned kSurroundMode = 1000;  // "Change Surround Mode?" for every new entry
inline constexpr unsigned kChannelSelect = 2000; // the choice moves the window's channel follower
} // namespace PopupKind

class CPopupLabel : public QPushButton
{
    Q_OBJECT

public:
    explicit CPopupLabel(QWidget* parent = nullptr);

    enum ELook { kNormal, kHover, kSelected };
    ELook look() const { return m_look; }
    void setLook(ELook look);
    // The hover look comes and goes over the cell's own look.
    void showHover(bool on);
    QSize sizeHint() const override;

public slots:
    // Asks the popup window to choose this cell.
    void customPressed();

signals:
    void customClose(CPopupLabel* label);

protected:
    void enterEvent(QEnterEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildPalettes();

    QPalette m_palettes[3];
    ELook m_look = kNormal;
    bool m_hover = false;
};

class CPopupItem : public QLabel
{
    Q_OBJECT

public:
    CPopupItem(CPopup* popupParent, const QStringList& labels, QWidget* parent);

    int selectedIndex() const { return m_selectedIndex; }
    int hoverIndex() const { return m_hoverIndex; }
    int count() const { return int(m_cells.size()); }
    CPopupLabel* cell(int index) const;
    int indexOf(const CPopupLabel* cell) const;
    // Where a window of geometry g goes so that it lies inside area (unchanged when it does).
    static QPoint fittedPosition(const QRect& g, const QRect& area);

    // The choice of a cell: the question popupKind asks, if any, then the entry applied or not,
    // and the window closed in every case.
    void choose(CPopupLabel* cell);
    void hoverLabel(CPopupLabel* cell);

public slots:
    void popup();
    // apply: the cell is selected first.
    void customClose(CPopupLabel* cell, bool apply);
    void cancelClose();
    void adjustPositionToRect();
    void setPopupParent(CPopup* popup) { m_popup = popup; }
    CPopup* getPopupParent() const { return m_popup; }
    void setSelectedItem(int index) { m_selectedIndex = index; }
    void updateSelected(int index);

protected:
    // Keys and presses the window does not use go to the toolkit's popup handling, past the
    // label's text interaction, which would swallow them: Escape and a press outside the window
    // close it without a choice.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The entry becomes the popup's (or the window's channel); the window does not close.
    void selectLabel(CPopupLabel* cell);
    void closeLater();
    void moveHover(int index);
    // Runs the question of the popup's kind; whether the entry is to be applied.
    bool confirmChoice(int index);

    int m_selectedIndex = -1;
    int m_hoverIndex = -1;
    QStringList m_labels;
    QPointer<CPopup> m_popup;
    std::vector<CPopupLabel*> m_cells;
};

class CPopup : public TPictureWidget<QPushButton>, public TBoundControl
{
    Q_OBJECT
    KR_BOUND_CONTROL
    Q_PROPERTY(QString labels READ labels WRITE setLabels)
    Q_PROPERTY(int columnsCount READ columnsCount WRITE setColumnsCount)
    Q_PROPERTY(QSize labelSize READ labelSize WRITE setLabelSize)
    Q_PROPERTY(int cellMargin READ cellMargin WRITE setCellMargin)
    Q_PROPERTY(int cellSpacing READ cellSpacing WRITE setCellSpacing)
    Q_PROPERTY(int tableId READ tableId WRITE setTableId)
    Q_PROPERTY(QColor buttonTextColor READ buttonTextColor WRITE setButtonTextColor)

public:
    // The text of a popup that shows no entry (disabled, or a value without one).
    static const char* const kNoEntryText;

    explicit CPopup(QWidget* parent = nullptr, const char* name = nullptr);
    ~CPopup() override;

    // Follows a window's channel follower instead of a cell (null: none). The popup shows the
    // follower's channelChanged(int) as its selection, and a choice moves the follower.
    void setChannelSource(QObject* source);
    QObject* channelSource() const { return m_channelSource; }
    // The value code of an entry; an index outside the entries counts as entry 0.
    int valueCodeAt(int index) const;
    // Codes from..to (in list order, ending after the code equal to to) become start, start + 1,
    // ...: two calls give two groups of entries each other's codes.
    void renumberValueCodes(int from, int to, int start);
    void clearValueCodes() { m_valueCodes.reset(); }
    bool hasValueCodes() const { return m_valueCodes.has_value(); }
    // The entry of a value code; -1 when no entry has it.
    int indexOfValue(int value) const;

    int currentIndex() const { return m_currentIndex; }
    int entryCount() const { return int(m_labels.size()); }
    const QStringList& labelList() const { return m_labels; }
    CPopupItem* popupItem() const { return m_popupItem; }

    // Free for the owning form (the effect patch page keeps its selector's effect port there).
    int popupIndex = 0;
    // The question asked before a choice is applied (PopupKind).
    int popupKind = 0;

public slots:
    QString labels() const { return m_labels.join(QLatin1Char(';')); }
    int columnsCount() const { return m_columns; }
    QSize labelSize() const { return m_labelSize; }
    int cellMargin() const { return m_cellMargin; }
    int cellSpacing() const { return m_cellSpacing; }
    int tableId() const { return m_tableId; }
    QColor buttonTextColor() const { return m_textColor; }

    // Entries are the text split at ";", empty parts dropped.
    void setLabels(const QString& text);
    void setColumnsCount(int columns) { m_columns = columns; }
    void setLabelSize(const QSize& size) { m_labelSize = size; }
    void setCellMargin(int margin) { m_cellMargin = margin; }
    void setCellSpacing(int spacing) { m_cellSpacing = spacing; }
    // Selects an entry by index: shows it, writes its code (or moves the channel source) and
    // announces it. Nothing for an index outside the entries, the current one, or while disabled.
    void setSelection(int index);
    // Shows the entry of a value code without writing or announcing it.
    void setSelectText(int value);
    void updateErasePixmapBridge();
    // A positive id names a label list of the memory API that replaces the labels at the next
    // use; it reads negative once loaded.
    void setTableId(int id);
    void setButtonTextColor(const QColor& colour);
    // Opens a new popup window (a still open one is deleted first).
    void dynamicPopup();
    // Removes an entry, keeping the codes of the others.
    void removeMenuEntry(int index);

signals:
    void selectionChanged(int index);
    void selectionChanged(int index, CPopup* popup);
    void updateTableId(int id);
    void closePopup();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void checkTable();
    void drawFace();
    void showEntryText(int index);

    QPointer<CPopupItem> m_popupItem;
    QStringList m_labels;
    std::optional<std::vector<int>> m_valueCodes;
    int m_columns = 12;
    QSize m_labelSize{37, 16};
    int m_cellMargin = 3;
    int m_cellSpacing = 1;
    int m_tableId = 0;
    int m_currentIndex = -1;
    QPointer<QObject> m_channelSource;
    IChannelFollower* m_follower = nullptr;
    QColor m_textColor{165, 207, 211};
};
