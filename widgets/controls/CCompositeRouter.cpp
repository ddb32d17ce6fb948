/*
 * Turns clicks on a grid of keys into parameter writes, and cell changes back into pictures. A
 * press and process() both set a key's m_on and end in handleStateChanged(), which writes unless
 * the key is busy; readsOn() goes the other way, from cell value to state. The logic settings live
 * in the composite and are read at each use. Painting asks buttonPicture() for each key, which
 * looks up surround mode and bus assignments afresh, so the notifiers only need to trigger a
 * repaint. The child count and prefix have to be set before setNamedAddress(), and selectMode
 * before the keys register.
 */
#include "widgets/controls/CCompositeRouter.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/binding/TObserverProxy.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The surround modes whose layouts replace bus pictures: how many keys they concern, and for
// each surround channel (0-7) a bus may be assigned to, the picture that key shows: p >= 0 the
// surround list's picture p (L, R, Ls, Rs, C, Bs, LFE, S), p < 0 the normal list's picture -p.
struct SurroundLayout
{
    int keys;
    int assignParam;
    int pictures[8];
};
// The rows are indexed by the mode minus k31, so they must stay in the order of the mode values.
constexpr SurroundLayout kSurroundLayouts[] = {
    {4, SurrBusAssignParam::kSurr31BusAssign, {0, 1, 4, 7, -4, -5, -6, -7}},
    {6, SurrBusAssignParam::kSurr51BusAssign, {0, 1, 2, 3, 4, 6, -6, -7}},
    {7, SurrBusAssignParam::kSurr61BusAssign, {0, 1, 2, 3, 4, 5, 6, -7}},
};
constexpr int kSurroundChannels = 8;

const char* const kSurroundModeAddress = "00kSceneSurroundMode/kSurroundMode";
const char* const kBusAssignAddresses[] = {
    "kSetupSurrBusAssign/kSurr31BusAssign",
    "kSetupSurrBusAssign/kSurr51BusAssign",
    "kSetupSurrBusAssign/kSurr61BusAssign",
};

} // namespace

// ---- CRouterChild

CRouterChild::CRouterChild(CCompositeRouter* parent, int index) : QObject(parent), m_composite(parent), m_index(index)
{
    TMemProxy::setNumDefaultKind(0);
}

// Defined here and not in the header, where IApiTimer is only declared: the unique_ptr needs the
// complete type to delete the timer.
CRouterChild::~CRouterChild() = default;

// A boolClipValue of 0 counts as not set and gives 1, so the on value always differs from the 0
// written for off.
int CRouterChild::onValue() const { return m_composite->m_boolClipValue != 0 ? m_composite->m_boolClipValue : 1; }

bool CRouterChild::readsOn(int value) const
{
    if (m_composite->m_selectMode) {
        // The channel-0 cell holds the channel last clicked: the key of that channel is on.
        return (value == m_selectChannel) != m_composite->m_invertedLogic;
    }
    const int mask = m_composite->m_bitMask;
    // With a mask the cell is a set of bits, and any masked bit reads as 1: mask 6 and cell 12
    // share bit 4. A mask that is just the channel's own bit, such as 8 on channel 3, reads as 1
    // whatever the cell holds, matching handleStateChanged(), which always sets that bit.
    if (mask != 0) {
        const int ownBit = 1 << (channel() % 32);
        value = ((value & mask) != 0 || mask == ownBit) ? 1 : 0;
    }
    return (value == onValue()) != m_composite->m_invertedLogic;
}

void CRouterChild::registerObserver()
{
    if (!isBound())
        return;
    TBusyScope busy(*this);
    if (m_composite->m_selectMode) {
        // The key watches the one selection cell at channel 0.
        m_selectChannel = base() + channel();
        // m_selectChannel has to be taken before this call, which replaces the channel it is built
        // from.
        setCellChannel(0);
    }
    addSelfObserver(false);
    // The busy scope is still open, so outside select mode this writes nothing and only repaints.
    handleStateChanged();
}

void CRouterChild::process(const UINT8* data, int kind, UInt32)
{
    if (!acceptNotification())
        return;
    int value = 0;
    // A key has no nominal value of its own, so the request falls back on what the cell holds now.
    if (kind == kSetNominal)
        value = m_api->getValue(cellElement(), parameter(), channel());
    else if (!valueForKind(data, kind, value))
        return;
    TUpdateGuard guard(kind, *this);
    const bool on = readsOn(value);
    // An unchanged state ends here, so even a default or restore writes nothing unless it switches
    // the key.
    if (on == m_on)
        return;
    m_on = on;
    handleStateChanged();
    m_composite->update();
}

void CRouterChild::handleStateChanged(int)
{
    if (m_composite->m_selectMode) {
        // Only the key that turns on writes, storing its own channel in the shared cell; a key
        // that turns off leaves the selection alone.
        if (m_on && m_api) {
            const int element = cellElement();
            if (TObserverProxy* proxy = m_api->findObserver(makeMemAddress(element, parameter(), 0)))
                proxy->notify(nullptr);
            // The console's selected channel follows only when the write went out, so a refresh
            // that turns the key on does not select again.
            if (writeIfIdle(m_selectChannel))
                m_api->setSelectedChannel(m_selectChannel);
        }
    } else if (busyDepth() == 0 && isBound()) {
        // The exact reverse of readsOn(): with inverted logic an on key writes 0, and 0 then reads
        // back as on.
        int value = m_on != m_composite->m_invertedLogic ? onValue() : 0;
        const int mask = m_composite->m_bitMask;
        if (mask != 0) {
            const int cell = m_api->getValue(cellElement(), parameter(), channel());
            // Changes the masked bits only and keeps the others, since they share the cell; the
            // channel's own bit is set in either case. On channel 3 with mask 6, switching on
            // turns cell 9 into 15, and switching off turns 15 back into 9.
            value = (cell & ~mask) | (value != 0 ? mask : 0) | (1 << (channel() % 32));
        }
        writeIfIdle(value);
    }
    m_composite->repaintBackground();
}

void CRouterChild::press()
{
    // The pressed look outlasts the release by the click delay, and a further press in that time
    // is dropped.
    if (m_tracking)
        return;
    m_on = !m_on;
    m_tracking = true;
    handleStateChanged();
}

void CRouterChild::release()
{
    // Without a pressed picture there is nothing to hold on screen, so the key is ready for the
    // next press at once.
    if (m_composite->buttonPicture(m_on, true, m_index).isNull()) {
        m_tracking = false;
        m_composite->repaintBackground();
        return;
    }
    // Made at the first release and then reused. The callback holds a bare this, which works
    // because the key owns the timer.
    if (!m_clickTimer) {
        IApiClock& clock = m_api ? m_api->apiClock() : steadyApiClock();
        m_clickTimer = clock.createTimer([this] { clickDelayDone(); });
    }
    m_clickTimer->start(m_composite->m_clickDelay);
}

void CRouterChild::clickDelayDone()
{
    m_tracking = false;
    m_composite->repaintBackground();
}

// ---- CCompositeRouter

CCompositeRouter::CCompositeRouter(QWidget* parent, const char* name) : TCompositeControl<CRouterChild>(parent, name) {}

CCompositeRouter::~CCompositeRouter() = default;

void CCompositeRouter::setNumChildren(int count)
{
    if (count == m_numChildren)
        return;
    // The old keys are about to go, and a later release must not reach one of them.
    m_pressed = nullptr;
    m_numChildren = std::max(count, 0);
    // The index counts from 0 and selects pictures and bus assignments, while the number in the
    // key's address counts from 1.
    replaceChildren(m_numChildren, [this](int i) { new CRouterChild(this, i); });
    layout();
}

// A value below the lowest is ignored, not raised to it. The column count needs its lowest of 1
// because layout() divides by it.
void CCompositeRouter::setLayoutNumber(int& number, int value, int lowest)
{
    if (value == number || value < lowest)
        return;
    number = value;
    layout();
}

void CCompositeRouter::setChildNamedAddressPrefix(const QString& prefix)
{
    if (prefix != m_childPrefix)
        m_childPrefix = prefix;
}

void CCompositeRouter::setNamedAddress(const QString& head)
{
    if (head != namedAddress())
        TMemProxy::setNamedAddress(head);
    int number = 1;
    // Runs even when the head is unchanged, so calling again with the same head addresses new keys
    // or applies a changed prefix.
    for (CRouterChild* child : routerChildren())
        child->setNamedAddress(head + m_childPrefix.arg(number++));
}

// ---- pictures

void CCompositeRouter::setImageList(bool surround, int kind, const QString& joined)
{
    PictureList& target = m_lists[surround ? 1 : 0][size_t(kind)];
    if (joined == target.names.join(QLatin1Char(';')))
        return;
    // Empty parts drop out and later pictures move up: "a;;b" makes b picture 1. A name that fails
    // to load keeps its place in the list.
    target.names = joined.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    target.pictures.clear();
    for (const QString& name : target.names)
        target.pictures.push_back(loadPixmap(name));
    // Only the normal lists decide the key size. The first picture of whichever was set last wins,
    // also over an earlier setChildSize().
    if (surround || target.pictures.empty())
        return;
    if (!target.pictures.front().isNull())
        m_childSize = target.pictures.front().size();
    layout();
}

QStringList CCompositeRouter::pictureNames() const
{
    QStringList names;
    for (const auto& set : m_lists) {
        for (const PictureList& kind : set)
            names += kind.names;
    }
    return names;
}

// The pressed look goes before on and off. In 5.1, a key among the first six whose bus carries
// channel 5 finds 6 in the table and shows surround picture 6, LFE; with channel 6 it finds -6 and
// shows normal picture 6. An assignment outside 0 to 7 leaves the key its own picture.
QPixmap CCompositeRouter::buttonPicture(bool on, bool tracking, int index) const
{
    const int kind = tracking ? kTrackingPictures : (on ? kOnPictures : kOffPictures);
    bool surround = false;
    int picture = index;
    if (m_api) {
        const int mode = m_api->getValue(kSceneSurroundMode, 0, 0);
        if (mode >= SurroundMode::k31 && mode <= SurroundMode::k61) {
            const SurroundLayout& layout = kSurroundLayouts[mode - SurroundMode::k31];
            if (index < layout.keys) {
                const int assigned = m_api->getValue(kSetupSurrBusAssign, layout.assignParam, index);
                if (assigned >= 0 && assigned < kSurroundChannels) {
                    const int p = layout.pictures[assigned];
                    surround = p >= 0;
                    picture = p >= 0 ? p : -p;
                }
            }
        }
    }
    const PictureList& pictures = list(surround, kind);
    // A list that is too short gives a null picture; drawChildren() then outlines the key, and
    // release() skips the click delay.
    return picture < int(pictures.pictures.size()) ? pictures.pictures[size_t(picture)] : QPixmap();
}

QPixmap CCompositeRouter::buttonPicture(const CRouterChild& child) const
{
    return buttonPicture(child.isOn(), child.isTracking(), child.index());
}

// ---- layout and painting

void CCompositeRouter::layout()
{
    int x = m_margin;
    int y = m_headerSpace;
    int column = 1;
    for (CRouterChild* child : routerChildren()) {
        child->setRect(QRect(QPoint(x, y), m_childSize));
        if (column < m_numColumns) {
            x += m_paddingH + m_childSize.width();
            ++column;
        } else {
            x = m_margin;
            y += m_childSize.height() + m_paddingV;
            column = 1;
        }
    }
    // The last row may be partly filled, so rows are rounded up: 10 keys in 4 columns take 3 rows.
    // With keys of 10 by 10, margin and paddings of 2 and no header space, that is 4 + 40 + 6 = 50
    // wide and 30 + 4 = 34 high. The margin counts only at the sides.
    if (m_numChildren > 0) {
        const int columns = std::min(m_numColumns, m_numChildren);
        const int rows = m_numChildren / m_numColumns + (m_numChildren % m_numColumns != 0 ? 1 : 0);
        setFixedSize(2 * m_margin + columns * m_childSize.width() + (columns - 1) * m_paddingH,
                     m_headerSpace + rows * m_childSize.height() + (rows - 1) * m_paddingV);
    }
    repaintBackground();
}

void CCompositeRouter::drawChildren(QPainter& painter) const
{
    for (const CRouterChild* child : routerChildren()) {
        const QPixmap picture = buttonPicture(*child);
        if (!picture.isNull()) {
            painter.drawPixmap(child->rect().topLeft(), picture);
        } else {
            painter.setPen(QPen(Qt::black, 0, Qt::SolidLine));
            painter.setBrush(Qt::NoBrush);
            // A cosmetic pen outlines a QRect one pixel past its right and bottom edges.
            painter.drawRect(child->rect().adjusted(0, 0, -1, -1));
        }
    }
}

// ---- connection

void CCompositeRouter::makeSurroundNotifiers(int channel)
{
    // Any change of the surround mode or of a bus assignment changes the keys' pictures.
    const char* const slot = SLOT(handle_surroundModeChange(int));
    createNotifier(m_api, this, QString::fromLatin1(kSurroundModeAddress), std::max(channel, 0), slot);
    for (const char* address : kBusAssignAddresses) {
        // Notifier i watches surround channel i: its address starts with the channel in hex.
        for (int i = 0; i < kSurroundChannels; ++i) {
            const QString fixedChannel = QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0')).toUpper();
            createNotifier(m_api, this, fixedChannel + QString::fromLatin1(address), i, slot);
        }
    }
    m_notifiersMade = true;
}

void CCompositeRouter::applyConnection(int channel)
{
    // Made once, as later connections would otherwise add a second set; the bus assignment
    // addresses do not depend on the channel.
    if (m_api && !m_notifiersMade)
        makeSurroundNotifiers(channel);
    showByLastChild();
    repaintBackground();
}

// ---- the mouse

CRouterChild* CCompositeRouter::childAt(QPoint point) const
{
    for (CRouterChild* child : routerChildren()) {
        if (child->rect().contains(point))
            return child;
    }
    return nullptr;
}

TMemProxy* CCompositeRouter::proxyAt(QMouseEvent* event) { return childAt(event->position().toPoint()); }

void CCompositeRouter::mousePressEvent(QMouseEvent* event)
{
    m_pressed = nullptr;
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = childAt(event->position().toPoint());
    if (m_pressed)
        m_pressed->press();
}

void CCompositeRouter::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    // The release goes to the pressed key wherever the mouse is by then, because the press has
    // already switched it and its pressed look has to end.
    CRouterChild* pressed = m_pressed;
    m_pressed = nullptr;
    pressed->release();
}
