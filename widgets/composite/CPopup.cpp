/*
 * Turns a press on a button into a grid window of entries, and the chosen cell into a value write
 * or a channel change. The press loads a pending label table and builds a new window; a click or
 * Enter on a cell runs choose(), which asks a question if one is due, applies the entry and closes
 * the window. Values from the memory API come the other way through process(), which selects the
 * matching entry and updates an open window. Slots on these paths may delete the button or the
 * window, so choose() and setSelection() test a QPointer before going on.
 */
#include "widgets/composite/CPopup.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/cells/WindowCommandBlock.h"
#include "widgets/composite/PatchSourceNames.h"
#include "widgets/controls/IChannelFollower.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

const char* const CPopup::kNoEntryText = "---";

namespace {

bool ask(TMemAPIBasic& api, CPopup* popup, const QString& text)
{
    // Window commands from the console wait while the question is open.
    const WindowCommandBlock block(api);
    return askConfirmation(&api, popup, text);
}

} // namespace

// ---- CPopupLabel

CPopupLabel::CPopupLabel(QWidget* parent) : QPushButton(parent)
{
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    buildPalettes();
    connect(this, &QPushButton::clicked, this, &CPopupLabel::customPressed);
}

// Runs once, at construction, so a later palette change does not reach the three looks.
// paintEvent() reads only the Active colour group, which makes a cell look the same in an inactive
// window.
void CPopupLabel::buildPalettes()
{
    const QPalette normal = palette();
    m_palettes[kNormal] = normal;
    m_palettes[kHover] = normal;
    m_palettes[kHover].setColor(QPalette::Button, normal.color(QPalette::Active, QPalette::Highlight));
    m_palettes[kHover].setColor(QPalette::ButtonText, normal.color(QPalette::Active, QPalette::HighlightedText));
    m_palettes[kSelected] = normal;
    m_palettes[kSelected].setColor(QPalette::Button, normal.color(QPalette::Active, QPalette::Highlight).darker(200));
    m_palettes[kSelected].setColor(QPalette::ButtonText, normal.color(QPalette::Active, QPalette::BrightText));
}

void CPopupLabel::setLook(ELook look)
{
    if (look == m_look)
        return;
    m_look = look;
    update();
}

void CPopupLabel::showHover(bool on)
{
    if (on == m_hover)
        return;
    m_hover = on;
    update();
}

// setFixedSize() in the window sets the maximum size too, so the hint is the popup's labelSize
// whatever the length of the text.
QSize CPopupLabel::sizeHint() const { return maximumSize(); }

void CPopupLabel::customPressed()
{
    if (auto* item = qobject_cast<CPopupItem*>(parentWidget()))
        item->choose(this);
}

// There is no leave handler: the highlight stays on the last cell entered, and the arrow keys go
// on from there.
void CPopupLabel::enterEvent(QEnterEvent* event)
{
    if (auto* item = qobject_cast<CPopupItem*>(parentWidget()))
        item->hoverLabel(this);
    QPushButton::enterEvent(event);
}

void CPopupLabel::paintEvent(QPaintEvent*)
{
    const QPalette& colours = m_palettes[m_hover ? kHover : m_look];
    QPainter painter(this);
    painter.fillRect(rect(), colours.color(QPalette::Active, QPalette::Button));
    painter.setPen(colours.color(QPalette::Active, QPalette::ButtonText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

// ---- CPopupItem

CPopupItem::CPopupItem(CPopup* popupParent, const QStringList& labels, QWidget* parent)
    : QLabel(parent, Qt::Popup | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      m_selectedIndex(popupParent ? popupParent->currentIndex() : -1),
      m_labels(labels),
      m_popup(popupParent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setAlignment(Qt::AlignCenter);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // At least one column, since indexes are divided by it below. With 12 columns, entry 13 goes
    // to row 13 / 12 = 1, column 13 % 12 = 1.
    const int columns = popupParent ? std::max(1, popupParent->columnsCount()) : 1;
    auto* grid = new QGridLayout(this);
    if (popupParent) {
        const int margin = popupParent->cellMargin();
        grid->setContentsMargins(margin, margin, margin, margin);
        grid->setSpacing(popupParent->cellSpacing());
    }
    // The cells take the button's font from the window.
    if (popupParent)
        setFont(popupParent->font());
    for (int i = 0; i < labels.size(); ++i) {
        auto* cell = new CPopupLabel(this);
        if (popupParent)
            cell->setFixedSize(popupParent->labelSize());
        grid->addWidget(cell, i / columns, i % columns);
        cell->setText(labels[i]);
        // Building the window only shows the selected entry; it never applies it again.
        if (i == m_selectedIndex)
            cell->setLook(CPopupLabel::kSelected);
        m_cells.push_back(cell);
    }
}

CPopupLabel* CPopupItem::cell(int index) const
{
    return index >= 0 && index < count() ? m_cells[size_t(index)] : nullptr;
}

int CPopupItem::indexOf(const CPopupLabel* cell) const
{
    const auto found = std::find(m_cells.begin(), m_cells.end(), cell);
    return found == m_cells.end() ? -1 : int(found - m_cells.begin());
}

// Places the window under the button's lower left corner and corrects that only after show(),
// which settles the size that adjustPositionToRect() reads. The looks are set again here because
// setSelectedItem() changes just the index.
void CPopupItem::popup()
{
    if (m_popup)
        move(m_popup->mapToGlobal(m_popup->rect().bottomLeft()));
    for (int i = 0; i < count(); ++i)
        m_cells[size_t(i)]->setLook(i == m_selectedIndex ? CPopupLabel::kSelected : CPopupLabel::kNormal);
    show();
    setFocus(Qt::PopupFocusReason);
    adjustPositionToRect();
}

QPoint CPopupItem::fittedPosition(const QRect& g, const QRect& area)
{
    if (area.contains(g, true))
        return g.topLeft();
    // The far edge wins when the window is larger than the area.
    auto shift = [](int low, int high, int areaLow, int areaHigh, int pos) {
        // A window at 1900..2099 in an area 0..1919 reaches 180 too far, so d = -180 and it moves
        // to 1720.
        int d = 0;
        if (low < areaLow)
            d = areaLow - low;
        if (high > areaHigh)
            d = areaHigh - high;
        if (pos + d < areaLow)
            d = areaLow - low;
        if (pos + d > areaHigh)
            d = areaHigh - high;
        return d;
    };
    const QPoint pos = g.topLeft();
    return pos
        + QPoint(shift(g.left(), g.right(), area.left(), area.right(), pos.x()),
                 shift(g.top(), g.bottom(), area.top(), area.bottom(), pos.y()));
}

void CPopupItem::adjustPositionToRect()
{
    const QRect g = geometry();
    QScreen* where = QGuiApplication::screenAt(g.topLeft());
    if (!where)
        where = screen();
    if (!where)
        return;
    const QPoint fitted = fittedPosition(g, where->availableGeometry());
    if (fitted != g.topLeft())
        move(fitted);
}

void CPopupItem::hoverLabel(CPopupLabel* cell)
{
    const int index = indexOf(cell);
    if (index < 0)
        return;
    if (CPopupLabel* old = this->cell(m_hoverIndex))
        old->showHover(false);
    cell->showHover(true);
    m_hoverIndex = index;
}

void CPopupItem::moveHover(int index)
{
    if (CPopupLabel* target = cell(index))
        hoverLabel(target);
}

void CPopupItem::updateSelected(int index)
{
    if (CPopupLabel* old = cell(m_selectedIndex))
        old->setLook(CPopupLabel::kNormal);
    if (CPopupLabel* now = cell(index))
        now->setLook(CPopupLabel::kSelected);
    m_selectedIndex = index;
}

// Arrow keys move only the highlight; Space, Return and Enter choose the highlighted cell, or the
// selected one while none is highlighted. With neither, cur is -1: Right starts at the first cell,
// Left at the last.
void CPopupItem::keyPressEvent(QKeyEvent* event)
{
    const int n = count();
    const int columns = m_popup ? std::max(1, m_popup->columnsCount()) : 1;
    const int rows = (n + columns - 1) / columns;
    const int cur = m_hoverIndex >= 0 ? m_hoverIndex : m_selectedIndex;
    int next = cur;
    bool activate = false;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: activate = true; break;
    case Qt::Key_Left: next = cur - 1 < 0 ? n - 1 : cur - 1; break;
    case Qt::Key_Right: next = cur + 1 > n - 1 ? 0 : cur + 1; break;
    case Qt::Key_Up:
        if (cur - columns >= 0) {
            next = cur - columns;
        } else {
            // From the top row to the bottom of the column before.
            const int e = (rows - 1) * columns + cur % columns > n ? 1 : 0;
            // Take 10 entries in 4 columns, with 8 and 9 in the last row. From 2, 8 + 2 is not
            // above 10, so e is 0 and next = 2 + 8 - 1 = 9. From 3, 11 is above 10: the column
            // before ends a row higher, e is 1 and next = 3 + 4 - 1 = 6.
            next = cur + (rows - 1 - e) * columns - 1;
        }
        break;
    case Qt::Key_Down:
        if (cur + columns <= n - 1) {
            next = cur + columns;
        } else {
            // From the bottom of a column to the top of the next one.
            const int f = cur <= (rows - 1) * columns - 1 ? 1 : 0;
            // In the same grid, 9 is in the last row, so f is 0 and next = 9 + 1 - 8 = 2. Entry 6
            // ends its column a row higher, so f is 1 and next = 6 + 1 - 4 = 3.
            next = cur + 1 - (rows - 1 - f) * columns;
        }
        break;
    default: QWidget::keyPressEvent(event); return;
    }
    if (next >= 0 && next < n)
        moveHover(next);
    // choose() can lead to a slot that deletes the popup and this window, and the base call below
    // needs the window alive.
    const QPointer<CPopupItem> self(this);
    if (activate && cell(next))
        choose(cell(next));
    if (self)
        QWidget::keyPressEvent(event);
}

void CPopupItem::mousePressEvent(QMouseEvent* event)
{
    // As the key handling: the toolkit's popup behaviour, which closes the window on a press
    // outside it.
    QWidget::mousePressEvent(event);
}

void CPopupItem::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The button kept its pressed state while the window held the mouse.
    if (m_popup) {
        // Delivered at once, so the button's mouseReleaseEvent() emits closePopup() when the
        // window closes, with or without a choice, provided the button is enabled.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), QPointF(m_popup->mapToGlobal(QPoint(0, 0))),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_popup, &release);
    }
}

// Deletion is left to the event loop, because the call can come from a signal or event handler of
// one of this window's own cells.
void CPopupItem::closeLater()
{
    close();
    deleteLater();
}

// Applies the cell without a question, unlike choose().
void CPopupItem::customClose(CPopupLabel* cell, bool apply)
{
    const QPointer<CPopupItem> self(this);
    if (apply && cell)
        selectLabel(cell);
    if (self)
        closeLater();
}

void CPopupItem::cancelClose() { closeLater(); }

void CPopupItem::choose(CPopupLabel* cell)
{
    const int index = indexOf(cell);
    if (index < 0)
        return;
    // A form may delete the popup (and with it this window) from its selection slots.
    const QPointer<CPopupItem> self(this);
    // The window may be gone when the question returns, so self is tested before the cell is used.
    if (confirmChoice(index) && self)
        selectLabel(cell);
    if (self)
        closeLater();
}

// Without a popup or a memory API no question can be asked, and the choice goes through. A
// negative popupKind turns into a very large unsigned number and matches no question.
bool CPopupItem::confirmChoice(int index)
{
    CPopup* popup = m_popup;
    TMemAPIBasic* api = popup ? popup->memoryApi() : nullptr;
    if (!api)
        return true;
    const unsigned kind = unsigned(popup->popupKind);
    const bool sameEntry = index == popup->currentIndex();
    if (kind >= PopupKind::kFirstPatch && kind < PopupKind::kEndOfPatches) {
        if (sameEntry)
            return false;
        bool need = api->sessionOptions().value(kSessionPatchConfirmation).toInt() != 0;
        const TPatchChoice choice{m_labels.value(index), popup->valueCodeAt(index),
                                  m_selectedIndex != 0 && index != m_selectedIndex};
        // The question is built even when the session option is off, because it may be compulsory.
        // Kind 500 has its own; 400 to 499 pass kind - 400 as the output, so 412 passes 12.
        TPatchQuestion question;
        if (kind == PopupKind::kInsertOut) {
            const IChannelFollower* follower = findHardwareWidget(popup->window());
            question = insertOutQuestion(*api, follower ? follower->currentChannel() : api->selectedChannel(), choice);
        } else if (kind >= PopupKind::kFirstEffectOutput && kind < PopupKind::kInsertOut) {
            question = effectOutQuestion(*api, int(kind - PopupKind::kFirstEffectOutput), choice);
        } else {
            question.text = popupQuestionText("Change Patch?");
        }
        need = need || question.compulsory;
        return !need || ask(*api, popup, question.text);
    }
    if (kind == PopupKind::kSurroundMode)
        return !sameEntry && ask(*api, popup, popupQuestionText("Change Surround Mode?"));
    return true;
}

void CPopupItem::selectLabel(CPopupLabel* cell)
{
    const int index = indexOf(cell);
    if (index < 0)
        return;
    cell->setLook(CPopupLabel::kSelected);
    m_selectedIndex = index;
    CPopup* popup = m_popup;
    if (!popup)
        return;
    if (unsigned(popup->popupKind) == PopupKind::kChannelSelect) {
        // The popup follows when the follower reports the new channel.
        if (IChannelFollower* follower = findHardwareWidget(popup->parent()))
            follower->changeChannel(popup->valueCodeAt(index));
        return;
    }
    popup->setSelection(index);
}

// ---- CPopup

CPopup::CPopup(QWidget* parent, const char* name) : TPictureWidget<QPushButton>(parent)
{
    setObjectName(QString::fromLatin1(name));
    connect(this, &QPushButton::released, this, &CPopup::updateErasePixmapBridge);
    connect(this, &QPushButton::pressed, this, &CPopup::dynamicPopup);
    setFocusPolicy(Qt::NoFocus);
    TMemProxy::setNumDefaultKind(0);
}

// The window is a child of the button's parent, not of the button, and would outlive it. If the
// window is already gone, the QPointer is null and delete does nothing.
CPopup::~CPopup() { delete m_popupItem; }

// Replaces only the list: the current index, the value codes and the shown text stay as they are.
void CPopup::setLabels(const QString& text)
{
    if (text != labels())
        m_labels = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

void CPopup::setTableId(int id) { m_tableId = id; }

void CPopup::setButtonTextColor(const QColor& colour)
{
    if (colour == m_textColor)
        return;
    m_textColor = colour;
    drawFace();
    update();
}

// The signal goes out on each call, before the id is tested, so a directly connected slot can
// still set the id to load. The sign records the attempt: 7 becomes -7, even if no list was found,
// and later calls return early until a positive id is set. Without a memory API the id stays
// pending.
void CPopup::checkTable()
{
    emit updateTableId(m_tableId);
    if (m_tableId <= 0 || !m_api)
        return;
    QStringList loaded;
    // A type without a list leaves the form's labels.
    if (m_api->valueLabels(m_tableId, loaded) && !loaded.isEmpty())
        m_labels = loaded;
    m_tableId = -m_tableId;
}

int CPopup::valueCodeAt(int index) const
{
    if (index < 0 || index >= entryCount())
        index = 0;
    if (m_valueCodes && index < int(m_valueCodes->size()))
        return (*m_valueCodes)[size_t(index)];
    return index;
}

int CPopup::indexOfValue(int value) const
{
    if (!m_valueCodes)
        return value;
    const auto found = std::find(m_valueCodes->begin(), m_valueCodes->end(), value);
    return found == m_valueCodes->end() ? -1 : int(found - m_valueCodes->begin());
}

// To swap groups in codes 0..5, the later group goes first: (3, 5, 0) gives 0,1,2,0,1,2, then (0,
// 2, 3) gives 3,4,5,0,1,2. The second call depends on stopping after code 2; otherwise the later
// group would become 6,7,8.
void CPopup::renumberValueCodes(int from, int to, int start)
{
    if (from >= to || !m_valueCodes)
        return;
    for (int& code : *m_valueCodes) {
        if (code < from || code > to)
            continue;
        const bool last = code == to;
        code = start++;
        if (last)
            break;
    }
}

void CPopup::removeMenuEntry(int index)
{
    checkTable();
    if (index < 0 || index >= entryCount())
        return;
    // Until now each entry's code was its position, which shifts on removal, so the positions are
    // fixed as codes first. Removing entry 1 of four leaves codes 0,2,3, and the entry now at 1
    // still writes 2.
    if (!m_valueCodes) {
        m_valueCodes.emplace(size_t(entryCount()));
        for (int i = 0; i < entryCount(); ++i)
            (*m_valueCodes)[size_t(i)] = i;
    }
    std::vector<int>& codes = *m_valueCodes;
    if (std::find(codes.begin(), codes.end(), index) == codes.end() || index >= int(codes.size()))
        return;
    codes.erase(codes.begin() + index);
    m_labels.removeAt(index);
}

void CPopup::setChannelSource(QObject* source)
{
    if (source == m_channelSource)
        return;
    if (m_channelSource)
        disconnect(m_channelSource, SIGNAL(channelChanged(int)), this, SLOT(setSelection(int)));
    m_channelSource = source;
    // Null for a source that is no channel follower; a selection then moves nothing. This is a raw
    // pointer, so it is read only while m_channelSource, which clears itself when the source is
    // deleted, is set.
    m_follower = dynamic_cast<IChannelFollower*>(source);
    if (source)
        connect(source, SIGNAL(channelChanged(int)), this, SLOT(setSelection(int)));
}

void CPopup::showEntryText(int index)
{
    setText(index >= 0 && index < entryCount() ? m_labels[index] : QString::fromLatin1(kNoEntryText));
}

void CPopup::setSelection(int index)
{
    checkTable();
    if (index >= 0 && index < entryCount() && index != m_currentIndex && isEnabled()) {
        // Set before anything is sent or announced, so that a report of the same index coming back
        // finds it current and changes nothing.
        m_currentIndex = index;
        setText(m_labels[index]);
        if (m_channelSource) {
            if (m_follower)
                m_follower->changeChannel(index);
        } else {
            writeIfIdle(valueCodeAt(index));
        }
        // A slot may delete the popup (a form rebuilding its page).
        const QPointer<CPopup> self(this);
        emit selectionChanged(index);
        if (!self)
            return;
        emit selectionChanged(index, this);
        if (!self)
            return;
    }
    drawFace();
    update();
}

void CPopup::setSelectText(int value)
{
    if (isEnabled()) {
        const int index = indexOfValue(value);
        checkTable();
        m_currentIndex = index >= 0 && index < entryCount() ? index : -1;
        showEntryText(m_currentIndex);
    }
    drawFace();
    update();
}

void CPopup::process(const UINT8* data, int kind, UInt32)
{
    // Off the GUI thread only a refresh is asked for; the popup's own state is read after that.
    if (!acceptNotification() || m_channelSource)
        return;
    int value = 0;
    if (!valueToShow(data, kind, value))
        return;
    // Covers the setSelection() call below, which reaches writeIfIdle(): a refresh must not write
    // the shown value back. selectionChanged() is still emitted when the entry changes.
    TUpdateGuard guard(kind, *this);
    const int index = indexOfValue(value);
    if (index >= 0 && index < entryCount()) {
        setSelection(index);
    } else if (isEnabled() && m_currentIndex != -1) {
        // A value without an entry is shown as none, never as another entry's.
        m_currentIndex = -1;
        showEntryText(-1);
        drawFace();
        update();
    }
    if (m_popupItem)
        m_popupItem->updateSelected(m_currentIndex);
}

void CPopup::dynamicPopup()
{
    delete m_popupItem;
    checkTable();
    auto* item = new CPopupItem(this, m_labels, parentWidget());
    m_popupItem = item;
    item->setSelectedItem(m_currentIndex);
    item->popup();
}

void CPopup::drawFace()
{
    QPixmap& face = ensureErasePixmap();
    QPainter painter(&face);
    painter.fillRect(face.rect(), palette().color(backgroundRole()));
    painter.setPen(QPen(m_textColor, 0));
    painter.setFont(font());
    painter.drawText(face.rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void CPopup::updateErasePixmapBridge()
{
    drawFace();
    update();
}

void CPopup::paintEvent(QPaintEvent*)
{
    drawFace();
    QPainter painter(this);
    painter.drawPixmap(0, 0, erasePixmap());
}

void CPopup::mouseReleaseEvent(QMouseEvent* event)
{
    if (isEnabled())
        emit closePopup();
    QPushButton::mouseReleaseEvent(event);
}

// Disabling replaces only the text. m_currentIndex is kept, and setSelection() and setSelectText()
// leave it alone meanwhile, so enabling brings the same entry back.
void CPopup::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled())
            showEntryText(m_currentIndex);
        else
            setText(QString::fromLatin1(kNoEntryText));
        drawFace();
        update();
    }
    QPushButton::changeEvent(event);
}
