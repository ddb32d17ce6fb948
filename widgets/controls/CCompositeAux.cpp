/*
 * Keeps a column of send bars in step with their cells and turns the mouse into level and switch
 * changes. Notifications reach a child's process(), which rereads the send's state and passes the
 * level to setValue(); a mouse on a bar comes to the same setValue() through hitTest() and
 * setValueAt(). From there valueChange() makes the composite repaint, and drawChildren() reads
 * level and state back from the children. m_pressedChild and m_headerHit carry one click from
 * press to release. The number of children, childIndexStart and altNamedAddress have to be set
 * before setNamedAddress(), which reads them when it hands out addresses.
 */
#include "widgets/controls/CCompositeAux.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/ChannelParams.h"
#include "memory/model/ElementIndex.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The send's on and pre switches lie two and one parameters below its level.
constexpr int kOnBelowLevel = int(AuxSendParam::kLevel - AuxSendParam::kOn);
constexpr int kPreBelowLevel = int(AuxSendParam::kLevel - AuxSendParam::kPre);
// A bar is hit from one pixel above it to two below.
constexpr int kHitAbove = 1;
constexpr int kHitBelow = 2;
// The composite's own cell channel: never a channel, so the composite is never bound.
constexpr int kNoChannel = -2;

} // namespace

// ---- CAuxChild

CAuxChild::CAuxChild(CCompositeAux* parent) : QObject(parent), m_composite(parent), m_onOff(new CSimpleNotifier(this))
{
    TMemProxy::setNumDefaultKind(2);
    m_onOff->setNumDefaultKind(0);
}

CAuxChild::~CAuxChild()
{
    // The notifier goes first, before the child it reports to.
    delete m_onOff;
    m_onOff = nullptr;
}

// The level's range is read here and kept, so barLength() and setValueAt() work with 0 to 1 until
// the child is connected. The child observes the two switches as well as the level, which brings a
// switch change to process() too.
void CAuxChild::registerObserver()
{
    if (!isBound())
        return;
    TBusyScope busy(*this);
    const int element = cellElement();
    m_minimum = m_api->getMin(element, parameter(), channel());
    m_maximum = m_api->getMax(element, parameter(), channel());
    for (int below : {0, kOnBelowLevel, kPreBelowLevel})
        m_api->addObserver(this, makeMemAddress(element, parameter() - below, channel()), nullptr, false);
}

// Has to name the same three addresses as registerObserver(), so it must run while element,
// parameter and channel are still those of the registration.
void CAuxChild::removeObservers()
{
    for (int below : {0, kOnBelowLevel, kPreBelowLevel})
        m_api->removeObserver(this, makeMemAddress(cellElement(), parameter() - below, channel()));
}

int CAuxChild::readState() const
{
    // The switches live in kInputAUX whatever element the level is bound to.
    const int on = m_api->getValue(kInputAUX, parameter() - kOnBelowLevel, channel()) & 1;
    const int pre = m_api->getValue(kInputAUX, parameter() - kPreBelowLevel, channel()) & 1;
    // Gives 0 to 3, the index of the state's picture: on 1 and pre 1 make 3, kOnPreFader.
    return on * 2 + pre;
}

int CAuxChild::sendState() const { return isBound() && m_shownState >= 0 ? m_shownState : kOnPostFader; }

void CAuxChild::process(const UINT8* data, int kind, UInt32)
{
    if (!acceptNotification())
        return;
    int value = 0;
    if (!valueForKind(data, kind, value)) {
        // Kind 3 appended the record; a nominal request without a nominal level takes the default.
        if (kind != kSetNominal)
            return;
        value = m_api->getDefault(cellElement(), parameter(), channel());
    }
    // Must be alive when setValue() reaches writeIfIdle(): it is what keeps a refresh from being
    // written back to its own cell.
    TUpdateGuard guard(kind, *this);
    const int state = readState();
    // Checked apart from the level, because setValue() returns early on an equal level and a
    // switch change alone would then not repaint the bar.
    if (state != m_shownState) {
        m_shownState = state;
        m_composite->valueChange(m_value);
    }
    setValue(value);
}

// The equal-level test also spares a write for mouse moves that stay within one step. m_value is
// stored before valueChange(), since the repaint reads it. Nothing is clamped here; setValueAt()
// does that for the mouse.
void CAuxChild::setValue(int value)
{
    if (value == m_value)
        return;
    m_value = value;
    writeIfIdle(value);
    m_composite->valueChange(value);
}

// ---- CCompositeAux

CCompositeAux::CCompositeAux(QWidget* parent, const char* name) : TCompositeControl<CAuxChild>(parent, name) {}

CCompositeAux::~CCompositeAux() = default;

void CCompositeAux::setStatePicture(int state, const QPixmap& picture)
{
    m_pictures[size_t(state)] = picture;
    layout();
}

void CCompositeAux::setNumChildren(int count)
{
    if (count == m_numChildren)
        return;
    // Cleared before the children are replaced, or a release after that would use a deleted child.
    m_pressedChild = nullptr;
    m_numChildren = std::max(count, 0);
    replaceChildren(m_numChildren, [this](int) { new CAuxChild(this); });
    layout();
}

void CCompositeAux::setHeaderSpace(int y)
{
    if (y == m_headerSpace)
        return;
    m_headerSpace = y;
    layout();
}

// The distance runs from the top of one bar to the top of the next, not between them: 8 with bars
// 6 pixels high leaves 2 pixels free.
void CCompositeAux::setSeparation(int distance)
{
    if (distance == m_separation || distance < 0)
        return;
    m_separation = distance;
    layout();
}

void CCompositeAux::setChildIndexStart(int first)
{
    if (first != m_childIndexStart && first > 0)
        m_childIndexStart = first;
}

// Every bar gets the size of thumbImage, whatever picture it shows later. With no header space and
// a separation of 8 the tops are 0, 8, 16 and 24, and the fifth bar starts at 24 + 8 + 3 = 35.
void CCompositeAux::layout()
{
    const QSize bar = thumbImage().size();
    int y = m_headerSpace;
    int placed = 0;
    for (CAuxChild* child : auxChildren()) {
        child->setRect(QRect(QPoint(kHeaderWidth, y), bar));
        y += m_separation;
        if (++placed % kGroupSize == 0)
            y += kGroupGap;
    }
    updateGeometry();
    repaintBackground();
}

QSize CCompositeAux::sizeHint() const
{
    QRect bounds(0, 0, kHeaderWidth, std::max(m_headerSpace, 1));
    for (const CAuxChild* child : auxChildren())
        bounds |= child->rect();
    // QRect's right and bottom are the last pixels inside, hence the added 1: a bar of 60 by 6 at
    // (10, 35) ends at (69, 40) and gives 70 by 41.
    return {bounds.right() + 1, bounds.bottom() + 1};
}

// ---- addresses and connection

void CCompositeAux::resolveAddress() { setCellChannel(kNoChannel); }

void CCompositeAux::setNamedAddress(const QString& pattern)
{
    if (pattern != namedAddress()) {
        // With childIndexStart 5, four children get the numbers 5 to 8, in both the level pattern
        // and the switch pattern.
        int number = m_childIndexStart;
        for (CAuxChild* child : auxChildren()) {
            child->setNamedAddress(pattern.arg(number));
            child->onOffNotifier()->setNamedAddress(m_altNamedAddress.arg(number));
            ++number;
        }
    }
    TMemProxy::setNamedAddress(pattern.arg(1));
}

void CCompositeAux::applyConnection(int)
{
    showByLastChild();
    repaintBackground();
}

// ---- painting

int CCompositeAux::barLength(const CAuxChild& child) const
{
    // An empty range would divide by zero and gives no bar. For -100 to 100, a value of 0 and a
    // picture 60 wide, the length is 100 / 200 * 60 = 30.
    const int span = child.maxValue() - child.minValue();
    if (span == 0)
        return 0;
    return int(float(child.value() - child.minValue()) / float(span) * float(thumbImage().width()));
}

void CCompositeAux::drawChildren(QPainter& painter) const
{
    for (const CAuxChild* child : auxChildren()) {
        const QPixmap& picture = statePicture(child->sendState());
        const int length = barLength(*child);
        if (length <= 0 || picture.isNull())
            continue;
        painter.save();
        // The clip uncovers the left part of the full picture instead of scaling it. save() and
        // restore() keep it from cutting off the next bar.
        painter.setClipRect(QRect(child->rect().topLeft(), QSize(length, picture.height())));
        painter.drawPixmap(child->rect().topLeft(), picture);
        painter.restore();
    }
}

void CCompositeAux::valueChange(int value)
{
    if (m_pressedChild && m_headerHit == 0 && m_pressedChild->isDragging() && m_api) {
        QString text;
        m_api->valueToText(channel() + base(), m_tableId, text, nullptr, value, 0);
        emit textualValueChange(text);
    }
    repaintBackground();
}

// ---- the mouse

QRect CCompositeAux::hitRect(const CAuxChild& child) { return child.rect().adjusted(0, -kHitAbove, 0, kHitBelow); }

// Covers the bar as well as the strip to its left, so hitTest() has to try hitRect() first.
QRect CCompositeAux::zoneRect(const CAuxChild& child) { return hitRect(child).adjusted(-kHeaderWidth, 0, 0, 0); }

// Hit areas may overlap, and the upper bar wins: bars 6 high at 0 and 8 reach over rows -1 to 7
// and 7 to 15, so row 7 belongs to the first.
CCompositeAux::Hit CCompositeAux::hitTest(QPoint point) const
{
    int position = 0;
    for (CAuxChild* child : auxChildren()) {
        ++position;
        if (hitRect(*child).contains(point))
            return {child, 0};
        if (zoneRect(*child).contains(point))
            return {child, position};
    }
    return {};
}

TMemProxy* CCompositeAux::proxyAt(QMouseEvent* event)
{
    const Hit hit = hitTest(event->position().toPoint());
    if (!hit.child)
        return nullptr;
    if (hit.header != 0)
        return hit.child->onOffNotifier();
    return hit.child;
}

void CCompositeAux::setValueAt(CAuxChild& child, int x)
{
    const int width = thumbImage().width();
    const int minimum = child.minValue();
    const int maximum = child.maxValue();
    int value = minimum;
    if (width > 0)
        value = minimum + int(float(x - child.rect().x()) / float(width) * float(maximum - minimum));
    // A drag may leave the bar on either side, so the value is held within the range; ordering the
    // limits lets a range with minimum above maximum work too.
    child.setValue(std::clamp(value, std::min(minimum, maximum), std::max(minimum, maximum)));
}

void CCompositeAux::mousePressEvent(QMouseEvent* event)
{
    m_pressedChild = nullptr;
    m_headerHit = 0;
    if (event->button() != Qt::LeftButton)
        return;
    const Hit hit = hitTest(event->position().toPoint());
    m_pressedChild = hit.child;
    m_headerHit = hit.header;
    if (!hit.child || hit.header != 0)
        return;
    emit alternativeDisplayBegin();
    // With Shift or Ctrl the level stays as it is and no drag starts, but the release still sends
    // alternativeDisplayEnd.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        return;
    setValueAt(*hit.child, event->position().toPoint().x());
    hit.child->setDragging(true);
    repaintBackground();
}

void CCompositeAux::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressedChild || m_headerHit != 0 || !m_pressedChild->isDragging())
        return;
    setValueAt(*m_pressedChild, event->position().toPoint().x());
    repaintBackground();
}

void CCompositeAux::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressedChild)
        return;
    CAuxChild* child = m_pressedChild;
    if (m_headerHit != 0) {
        // The switch changes only when the release is still over the same child's area; sliding
        // off it cancels the click.
        if (zoneRect(*child).contains(event->position().toPoint())) {
            CSimpleNotifier* onOff = child->onOffNotifier();
            onOff->setValue(onOff->value() == 0 ? 1 : 0);
        }
    } else {
        if (child->isDragging()) {
            // Done while the child still counts as dragged, because valueChange() sends the text
            // only then.
            setValueAt(*child, event->position().toPoint().x());
            child->setDragging(false);
            repaintBackground();
        }
        emit alternativeDisplayEnd();
    }
    m_pressedChild = nullptr;
    m_headerHit = 0;
}
