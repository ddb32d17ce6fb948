/*
 * Paints the frame of one library pane and lays out the list it owns inside it, then relays
 * between that list and the window around it. Signals from the list come in through the slots here
 * and leave again as the pane's own signals, while the file slots pass button clicks down to the
 * list. The list's geometry is the shared state: resizing sets it, and painting reads it back to
 * find where the title strip begins. The server has to be set before an effect recall can be
 * checked against the units in use.
 */
#include "windows/library/CLibraryPanel.h"

#include "effects/EffectPlacement.h"
#include "effects/EffectStatus.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/cells/WindowCommandBlock.h"
#include "memory/api/document/ISessionWindows.h"
#include "memory/api/gui/IDialogRunner.h"
#include "memory/model/ElementIndex.h"
#include "windows/library/CLibOperatorBasic.h"
#include "windows/library/CLibraryList.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

const QColor kOuterBorder(0xB5, 0xB2, 0xB5);
const QColor kInnerBorder(0x6B, 0x75, 0x94);
const QColor kInnerCorner(0x52, 0x5D, 0x73);
const QColor kInfoBox(0x52, 0x4D, 0x4A);
constexpr int kCaptionHeight = 14;
// The information box's button places, each with a mark on either side.
constexpr int kButtonMarkX[8] = {8, 51, 57, 100, 106, 149, 155, 198};

// The 3 x 12 mark on either side of a file button: a bar of three-pixel rows, lighter at the top.
const QImage& buttonMark()
{
    // Built on the first call and kept, so repainting the information box reuses one image.
    static const QImage mark = [] {
        QImage image(3, 12, QImage::Format_RGB32);
        const QRgb rows[12] = {0xFF949694, 0xFF949694, 0xFF949694, 0xFF949694, 0xFF949694, 0xFF636163,
                               0xFF636163, 0xFF393839, 0xFF181C18, 0xFF292C29, 0xFF292C29, 0xFF292C29};
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 3; ++x)
                image.setPixel(x, y, rows[y]);
        return image;
    }();
    return mark;
}

} // namespace

CLibraryPanel::CLibraryPanel(QWidget* parent, const char* name) : QWidget(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    // paintEvent covers the whole widget with an opaque picture, so Qt need not clear the
    // background first. A paint path that left pixels untouched would show leftovers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // The callback tests m_anchor when it runs, so turning the property on or off later needs no
    // new filter. Without a parent there is no size to follow and no eater is made.
    if (parent)
        m_eater = new TLibPnlEater(this, [this] {
            if (m_anchor)
                applyAnchor();
        });
    m_list = new CLibraryList(this);
    m_list->move(3, m_listY);
    m_libTitleString = QStringLiteral("FILE");
    connect(m_list, &CLibraryList::getFocus, this, &CLibraryPanel::getFocusProxy);
    connect(m_list, &CLibraryList::highlighted, this, &CLibraryPanel::newItemSelect);
    connect(m_list, &CLibraryList::titleChange, this, &CLibraryPanel::changeFileNamae);
    connect(m_list, &CLibraryList::protectChanged, this, &CLibraryPanel::reloadProtectStatus);
    // This one is joined signal to signal, so the value passes straight to the window without the
    // focus test in emitProtectControl.
    connect(m_list, &CLibraryList::updateProtectControl, this, &CLibraryPanel::updateProtectControl);
}

CLibraryPanel::~CLibraryPanel() = default;

// ---- properties

int CLibraryPanel::rowNumber() const { return m_list->rowNumber(); }
int CLibraryPanel::indexWidth() const { return m_list->indexWidth(); }
QPixmap CLibraryPanel::triMarkImg() const { return m_list->triMarkImg(); }
QPixmap CLibraryPanel::crossMarkImg() const { return m_list->crossMarkImg(); }
int CLibraryPanel::indexOrigin() const { return m_list->indexOrigin(); }

void CLibraryPanel::setFileInfoShow(bool on)
{
    m_fileInfoShow = on;
    update();
}

void CLibraryPanel::setProtectShow(bool on)
{
    m_protectShow = on;
    update();
}

void CLibraryPanel::setPatchLinkShow(bool on)
{
    m_patchLinkShow = on;
    m_list->setPatchLinkShow(on);
    update();
}

void CLibraryPanel::setListY(int y)
{
    m_listY = y;
    m_list->move(3, y);
    update();
}

void CLibraryPanel::setLibTitleHeight(int h)
{
    m_libTitleHeight = h;
    // The list starts at x 3, so taking 6 off the width leaves 3 pixels of frame on both sides.
    // With a height of 400, a title strip of 24 and the list at y 80, the list gets 296 and the
    // strip starts at 376. resizeEvent uses the same sum, so change both together.
    m_list->resize(width() - 6, height() - h - m_list->y());
    update();
}

void CLibraryPanel::setLibTitleString(const QString& text)
{
    m_libTitleString = text;
    update();
}

void CLibraryPanel::setAnchor(bool on)
{
    m_anchor = on;
    if (on)
        applyAnchor();
    update();
}

void CLibraryPanel::setAnchorMarginRight(int margin)
{
    m_anchorMarginRight = margin;
    if (m_anchor)
        applyAnchor();
}

void CLibraryPanel::setAnchorMarginBottom(int margin)
{
    m_anchorMarginBottom = margin;
    if (m_anchor)
        applyAnchor();
}

void CLibraryPanel::setRowNumber(int rows) { m_list->setRowNumber(rows); }
void CLibraryPanel::setIndexWidth(int width) { m_list->setIndexWidth(width); }
void CLibraryPanel::setTriMarkImg(const QPixmap& mark) { m_list->setTriMarkImg(mark); }
void CLibraryPanel::setCrossMarkImg(const QPixmap& mark) { m_list->setCrossMarkImg(mark); }
void CLibraryPanel::setIndexOrigin(int origin) { m_list->setIndexOrigin(origin); }

void CLibraryPanel::applyAnchor()
{
    const QWidget* parent = parentWidget();
    if (!parent)
        return;
    // The pane's own position counts too: in a parent 700 wide, with x 11 and a right margin of
    // 10, the width becomes 679.
    resize(parent->width() - m_anchorMarginRight - x(), parent->height() - m_anchorMarginBottom - y());
}

// ---- slots

void CLibraryPanel::emitProtectControl()
{
    // Both panes of the window drive the same protect key, so only the pane whose list has the
    // focus may report. Otherwise the other pane's selection would overwrite the key's state.
    if (m_list->hasFocus())
        emit updateProtectControl(m_list->selectionProtected());
}

void CLibraryPanel::getFocusProxy(bool on)
{
    emitProtectControl();
    emit getFocus(on);
}

void CLibraryPanel::newItemSelect() { emitProtectControl(); }

void CLibraryPanel::reloadProtectStatus() { emitProtectControl(); }

void CLibraryPanel::changeFileNamae(const QString& name) { emit titleChange(name); }

void CLibraryPanel::fixTitle() { m_list->editCREnter(); }

void CLibraryPanel::clickedProtect()
{
    m_list->editFocusOut();
    if (!m_list->hasFocus() || !m_server)
        return;
    if (ISessionWindows* windows = m_server->sessionWindows(); windows && !windows->checkAutomixPlayback())
        return;
    if (!m_list->checkSelectionHasData() || m_list->selectionHasReadOnly())
        return;
    m_list->setProtectSelected(!m_list->selectionProtected());
}

void CLibraryPanel::btnOpenClick() { m_list->openFile(); }
void CLibraryPanel::btnCloseClick() { m_list->closeFile(); }
void CLibraryPanel::btnSaveClick() { m_list->saveFile(); }
void CLibraryPanel::btnSaveAsClick() { m_list->saveFileAs(); }

// Each early return answers true, because it means there is nothing to ask: no server or operator,
// an unreadable entry, a type usable in all units, or no conflict reported.
bool CLibraryPanel::confirmEffectSacrifice(int row)
{
    CLibOperatorBasic* op = m_list->libOperator();
    if (!m_server || !op)
        return true;
    int type = 0;
    // The operator works with entry numbers, not rows, so the row is translated first.
    if (op->entryValue(type, op->rowToNumber(row), kEffect, kEffectType, 0) != kLibOk)
        return true;
    const int unit = m_server->selectedEffectUnit();
    if (effectTypeUsability(unit, type) != kEffectUsableAllUnits)
        return true;
    int inUnit0 = 0;
    int inUnit1 = 0;
    {
        // Both units are read under one lock so the two types belong together. The lock ends with
        // this block and is not held while the question is open.
        std::lock_guard lock(*m_server);
        inUnit0 = m_server->getValue(kEffect, kEffectType, 0);
        inUnit1 = m_server->getValue(kEffect, kEffectType, 1);
    }
    char lost[16] = {};
    if (m_server->effectUnitConflictText(unit, type, inUnit0, inUnit1, lost) != kEffectResultUnitConflict)
        return true;
    // Caps the text at 13 characters and guarantees a terminator before it is read as a string.
    lost[13] = 0;
    const QString text = QString::fromLatin1(kSacrificeText).replace(QStringLiteral("%s"), QString::fromLatin1(lost));
    const WindowCommandBlock hold(*m_server);
    // Only an explicit Yes returns true, and the default button is No. The hold lives until the
    // answer has been compared.
    return askMessageBox(m_server->dialogRunner(), this, QMessageBox::Question, m_server->windowTitle(), text,
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

// ---- events

void CLibraryPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit mousePressed();
}

void CLibraryPanel::resizeEvent(QResizeEvent*)
{
    m_list->resize(width() - 6, height() - m_libTitleHeight - m_list->y());
}

void CLibraryPanel::paintFileInfo(QPainter& painter)
{
    painter.setPen(kInfoBox);
    painter.setBrush(kInfoBox);
    // With a one-pixel pen drawRect reaches one pixel past its width and height, so this box ends
    // at x 205 and y 45, where the corner points below are set.
    painter.drawRect(4, 4, 201, 41);
    painter.setPen(Qt::white);
    painter.drawPoint(4, 4);
    painter.setPen(Qt::black);
    painter.drawPoint(4, 45);
    painter.drawPoint(205, 4);
    painter.drawPoint(205, 45);
    painter.fillRect(8, 9, 193, 14, Qt::white);
    // The marks come in pairs around the buttons: those at 8 and 51 enclose a button covering x 11
    // to 50.
    for (const int x : kButtonMarkX)
        painter.drawImage(x, 28, buttonMark());
}

void CLibraryPanel::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    // Everything is drawn into this pixmap and copied to the screen in one step, so no
    // half-painted frame shows. The inner block ends its painter before the pixmap is used as a
    // source.
    QPixmap picture(size());
    {
        QPainter painter(&picture);
        painter.setFont(font());
        painter.setBrush(Qt::NoBrush);
        painter.setPen(kOuterBorder);
        painter.drawRect(0, 0, w - 1, h - 1);
        // Painting the four outermost pixels in the parent's background colour makes the frame's
        // corners look rounded.
        const QColor around = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                             : palette().color(QPalette::Window);
        painter.setPen(around);
        for (const QPoint corner : {QPoint(0, 0), QPoint(0, h - 1), QPoint(w - 1, 0), QPoint(w - 1, h - 1)})
            painter.drawPoint(corner);
        painter.setPen(kInnerBorder);
        painter.drawRect(1, 1, w - 3, h - 3);
        painter.fillRect(2, 2, w - 4, h - 4, Qt::black);
        painter.setPen(kInnerCorner);
        painter.drawPoint(2, 2);
        painter.drawPoint(2, h - 3);
        painter.drawPoint(w - 3, 2);

        painter.setPen(Qt::white);
        const auto caption = [&](int x, int y, int width, const char* text) {
            painter.drawText(QRect(x, y, width, kCaptionHeight), Qt::AlignCenter, QString::fromLatin1(text));
        };
        caption(5, m_listY - 16, 18, "No.");
        caption(25, m_listY - 14, 135, "TITLE");
        if (m_protectShow)
            caption(197, m_listY - 14, 55, "PROTECT");
        if (m_patchLinkShow) {
            caption(253, m_listY - 14, 50, "INPUT");
            caption(304, m_listY - 14, 50, "OUTPUT");
            // Spans both captions under it: INPUT starts at 253 and OUTPUT ends at 354, which
            // makes 101.
            caption(253, m_listY - 28, 101, "PATCH LINK");
        }
        if (m_fileInfoShow)
            paintFileInfo(painter);
        // Taken from the list's real geometry, so the strip follows the list after a move or a
        // resize.
        const int stripTop = m_list->y() + m_list->height();
        painter.setPen(Qt::white);
        painter.drawText(QRect(2, stripTop, w, h - stripTop), Qt::AlignCenter, m_libTitleString);
    }
    QPainter screen(this);
    screen.drawPixmap(0, 0, picture);
}

// Held in a QPointer, which turns null when the object is destroyed; hence the null tests before
// use.
void CLibraryPanel::setServer(TMemAPIBasic* api) { m_server = api; }

TMemAPIBasic* CLibraryPanel::server() const { return m_server; }
