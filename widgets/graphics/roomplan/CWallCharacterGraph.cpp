/*
 * Shows two memory cells as a line with one draggable corner. Each notifier reports to
 * valueChange, which draws at once or schedules a paint, and every paint reads the cells again, so
 * the line follows memory rather than the drag state. A left press on the handle loads both
 * values; moves and the release add the pointer's travel and write them back. A memory API and a
 * resolved address are tested for before a drag or a line drawing starts.
 */
#include "widgets/graphics/roomplan/CWallCharacterGraph.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/cells/TMemChange.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/model/ElementIndex.h"
#include "widgets/graphics/common/GraphicsPictures.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QBitmap>
#include <QDataStream>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace {

const QColor kLine(108, 13, 107);
constexpr int kHandle = 9;

} // namespace

CWallCharacterGraph::CWallCharacterGraph(QWidget* parent, const char* name) : TPictureWidget<QFrame>(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::ClickFocus);
    setBackgroundMode(EBackgroundMode::kNoBackground);
    TMemProxy::setNamedAddress(QString::fromLatin1(kNamedAddress));
    watchParameters({}, false);
    const QPixmap picture = graphicsPicture(kHandleImage);
    // Without the picture both handles stay null, and drawPicture leaves them out.
    if (!picture.isNull()) {
        m_dragHandle = picture.copy(0, 0, kHandle, kHandle);
        m_hoverHandle = picture.copy(0, kHandle, kHandle, kHandle);
        // The heuristic mask takes its background colour from the corners of the picture and makes
        // it transparent around the hover handle.
        m_hoverHandle.setMask(m_hoverHandle.createHeuristicMask(true));
    }
    resize(sizeHint());
    render();
}

// m_api is used unchecked, so line and mousePressEvent test it before they call.
int CWallCharacterGraph::readCell(int cell) const { return m_api->getValue(kEffect, cell, base() + channel()); }

void CWallCharacterGraph::registerObserver()
{
    if (!isResolved() || !m_api)
        return;
    // A second registration (the editor attached again) replaces the two notifiers.
    for (const QPointer<CSimpleNotifier>& notifier : m_notifiers)
        delete notifier.data();
    m_notifiers.clear();
    // The level comes first, then the corner, both at the unit that readCell and writeDrag
    // address.
    for (const char* address : {"FEkEffect/kEffectParam11", "FEkEffect/kEffectParam12"}) {
        CSimpleNotifier* notifier = createNotifier(m_api, this, QString::fromLatin1(address), base() + channel(), nullptr);
        connect(notifier, &CSimpleNotifier::valueChanged, this, &CWallCharacterGraph::valueChange);
        m_notifiers.append(notifier);
    }
    update();
}

void CWallCharacterGraph::process(const UINT8* data, int kind, UInt32)
{
    // The cast below holds for a save, where data points at a QDataStream, so the kind is tested
    // first.
    if (kind != kSave || !data || !isResolved() || !m_api || !isGuiThread())
        return;
    auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(data));
    for (const QPointer<CSimpleNotifier>& notifier : m_notifiers)
        if (notifier && notifier->isResolved() && notifier->isAttached())
            TMemChange().make(*notifier, notifier->value(), stream);
}

void CWallCharacterGraph::valueChange()
{
    // m_react is false while a drag move writes its cells, so notifications arriving during the
    // writes end here.
    if (!m_react)
        return;
    if (m_drawAtOnce)
        redraw();
    else
        update();
}

// ---- drawing

CWallCharacterGraph::TLine CWallCharacterGraph::lineOf(int a, int b)
{
    // Level 30 and corner 40 put the corner at (47, 77) and the end 20 pixels on at (67, 107).
    // Level 90 and corner 80 would need 140 of the 101 pixels, so the edge stops at (108, 48).
    const QPoint corner(b + kLeft, kBaseline - a);
    const int reach = kRight - kLeft;
    // The edge falls 1.5 pixels per pixel: to the baseline, or cut at the plot's right end.
    const QPoint end = a / 1.5 + b <= reach ? QPoint(corner.x() + int(a / 1.5), kBaseline)
                                            : QPoint(kRight, kBaseline - a + int((reach - b) * 1.5));
    return {QPoint(kLeft, kBaseline - a), corner, end};
}

CWallCharacterGraph::TLine CWallCharacterGraph::line() const
{
    if (!m_api || !isResolved())
        return lineOf(0, 0);
    return lineOf(readCell(kLevelCell), readCell(kCornerCell));
}

void CWallCharacterGraph::drawPicture(QPainter* painter)
{
    // The background goes first because render fills the buffer transparent; without memory it is
    // all that gets drawn.
    drawParentBackground(*painter, this);
    if (!m_api || !isResolved())
        return;
    const TLine shown = line();
    painter->setPen(kLine);
    painter->drawLine(shown.plateauStart, shown.corner);
    painter->drawLine(shown.corner, shown.edgeEnd);
    if (m_hover) {
        const QPixmap& handle = m_dragging ? m_dragHandle : m_hoverHandle;
        if (!handle.isNull())
            painter->drawPixmap(shown.corner - QPoint(4, 4), handle);
    }
}

const QPixmap& CWallCharacterGraph::render()
{
    QPixmap& buffer = ensureErasePixmap();
    buffer.fill(Qt::transparent);
    QPainter painter(&buffer);
    drawPicture(&painter);
    return buffer;
}

void CWallCharacterGraph::redraw()
{
    render();
    // A hidden graph only refreshes its buffer; a visible one is painted before redraw returns.
    if (isVisible())
        repaint();
}

void CWallCharacterGraph::paintEvent(QPaintEvent*)
{
    render();
    QPainter(this).drawPixmap(0, 0, erasePixmap());
}

void CWallCharacterGraph::resizeEvent(QResizeEvent* event)
{
    // The new back buffer is cleared before anything is drawn into it.
    clearErasePixmap();
    ensureErasePixmap();
    QFrame::resizeEvent(event);
}

// ---- the pointer

void CWallCharacterGraph::enterEvent(QEnterEvent*)
{
    if (m_hover)
        return;
    m_hover = true;
    update();
}

void CWallCharacterGraph::leaveEvent(QEvent*)
{
    if (!m_hover)
        return;
    m_hover = false;
    update();
}

void CWallCharacterGraph::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_dragging || !m_api || !isResolved())
        return;
    m_level = readCell(kLevelCell);
    m_corner = readCell(kCornerCell);
    const QPoint at = event->position().toPoint();
    // Nine pixels square around the corner that lineOf yields, the area the handle picture covers:
    // level 30 and corner 40 accept x 43 to 51 and y 73 to 81.
    const QRect handle(QPoint(m_corner + 3, 103 - m_level), QPoint(m_corner + 11, 111 - m_level));
    if (!handle.contains(at))
        return;
    m_dragging = true;
    m_press = at;
    update();
}

void CWallCharacterGraph::writeDrag(QPoint at)
{
    // Moving up raises the level: from (50, 80) to (53, 75) adds 5 to the level and 3 to the
    // corner. The sums are neither limited nor read back here, so after a pull past the memory's
    // limit the pointer has to come back as far before the value moves again.
    m_level += m_press.y() - at.y();
    m_corner += at.x() - m_press.x();
    const int unit = base() + channel();
    m_api->setValue(kEffect, kLevelCell, unit, m_level, TMemAPIBasic::allCellFlags(), 1);
    m_api->setValue(kEffect, kCornerCell, unit, m_corner, TMemAPIBasic::allCellFlags(), 1);
    // Moving the reference point keeps the next call from counting this travel twice.
    m_press = at;
}

void CWallCharacterGraph::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_dragging)
        return;
    {
        // The two writes' notifications would draw twice: the move draws once itself.
        QScopedValueRollback quiet(m_react, false);
        writeDrag(event->position().toPoint());
    }
    m_drawAtOnce = true;
    redraw();
    m_drawAtOnce = false;
}

void CWallCharacterGraph::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    // The release can lie past the last move, so its position is written too. The update after
    // m_dragging is cleared swaps the handle picture.
    writeDrag(event->position().toPoint());
    m_dragging = false;
    update();
}
