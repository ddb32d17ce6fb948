#include "widgets/graphics/roomplan/CPelorumPositionView.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/cells/TMemChange.h"
#include "memory/api/gui/GuiThread.h"
#include "memory/model/ElementIndex.h"
#include "widgets/graphics/common/CPelorumPositionMark.h"

#include <QDataStream>
#include <QScopedValueRollback>

#include <algorithm>

using namespace PelorumGeometry;

namespace {

// kEffectParamN is parameter N + 15 of the effect element.
constexpr int cellOf(int param) { return param + 15; }

// The cells an undo step saves, in the order of their change records.
constexpr int kSavedParams[] = {
    CPelorumPositionView::kSrcLr,  CPelorumPositionView::kSrcFr,    CPelorumPositionView::kSrcDir,
    CPelorumPositionView::kLisLr,  CPelorumPositionView::kLisFr,    CPelorumPositionView::kLisDir,
    CPelorumPositionView::kAspect, CPelorumPositionView::kIniDir,   CPelorumPositionView::kStartPos,
    CPelorumPositionView::kKey1Pos, CPelorumPositionView::kKey2Pos,
};
// The parameters only watched.
constexpr int kWatchedParams[] = {
    CPelorumPositionView::kSrcType, CPelorumPositionView::kScale,     CPelorumPositionView::kSrcMode,
    CPelorumPositionView::kLisMode, CPelorumPositionView::kAuto,      CPelorumPositionView::kPbMode,
    CPelorumPositionView::kKey1Frame, CPelorumPositionView::kKey2Frame, CPelorumPositionView::kSmooth,
};
constexpr const char* kSurroundModeAddress = "00kSceneSurroundMode/kSurroundMode";

} // namespace

CPelorumPositionView::CPelorumPositionView(QWidget* parent, const char* name) : TPictureWidget<QFrame>(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    setBackgroundMode(EBackgroundMode::kNoBackground);
    TMemProxy::setNamedAddress(QString::fromLatin1(kNamedAddress));
    // The view watches its parameters through its notifiers, never its own cell.
    watchParameters({}, false);
    // A Control-click scales: it must never reset the view's cell.
    TMemProxy::setNumDefaultKind(0);
    TMemProxy::setDisabledUI(true);
    loadImages();
    connect(&CPelorumMarkStore::instance().notifier(), &CPelorumPositionMark::markChanged, this,
            &CPelorumPositionView::markChange);
    resize(sizeHint());
}

CPelorumPositionView::~CPelorumPositionView() = default;

void CPelorumPositionView::setClock(IApiClock* clock)
{
    const bool running = m_fadeTimer.isActive();
    m_fadeTimer.setClock(clock);
    if (running)
        m_fadeTimer.start(0);
}

// ---- binding

int CPelorumPositionView::read(int param) const
{
    return m_api->getValue(kEffect, cellOf(param), base() + channel());
}

void CPelorumPositionView::write(int param, int value)
{
    if (!isBound())
        return;
    // The notification of the view's own write must not rebuild the model halfway.
    QScopedValueRollback quiet(m_observing, false);
    m_api->setValue(kEffect, cellOf(param), base() + channel(), value, TMemAPIBasic::allCellFlags(), 1);
}

void CPelorumPositionView::writePosition(int object, int lr, int fr)
{
    switch (object) {
    case kSource:
    case kListener: {
        const int lrParam = object == kSource ? kSrcLr : kLisLr;
        if (lr != m_storedLr[size_t(object)])
            write(lrParam, lr);
        if (fr != m_storedFr[size_t(object)])
            write(lrParam + 1, fr);
        break;
    }
    default: {
        const int packed = lr * kPackBase + fr;
        const int param = kStartPos + object - kStart;
        if (packed != read(param))
            write(param, packed);
        break;
    }
    }
}

void CPelorumPositionView::releaseNotifiers()
{
    for (const QPointer<CSimpleNotifier>& notifier : m_notifiers)
        delete notifier.data();
    m_notifiers.clear();
    m_savedNotifiers.clear();
}

void CPelorumPositionView::registerObserver()
{
    if (!isResolved() || !m_api)
        return;
    // A second registration (the editor attached again) replaces the notifiers, so no change
    // reaches the view twice.
    releaseNotifiers();
    const int unit = base() + channel();
    const auto make = [&](const QString& address, int at) {
        CSimpleNotifier* notifier = createNotifier(m_api, this, address, at, nullptr);
        connect(notifier, &CSimpleNotifier::valueChanged, this, qOverload<>(&CPelorumPositionView::valueChange));
        m_notifiers.append(notifier);
        return notifier;
    };
    for (int param : kSavedParams)
        m_savedNotifiers.append(make(QStringLiteral("FEkEffect/kEffectParam%1").arg(param), unit));
    for (int param : kWatchedParams)
        make(QStringLiteral("FEkEffect/kEffectParam%1").arg(param), unit);
    make(QString::fromLatin1(kSurroundModeAddress), 0);
    // What the notifiers' attach reported before their connections existed.
    valueChange(false);
}

void CPelorumPositionView::process(const UINT8* data, int kind, UInt32)
{
    if (kind != kSave || !data || !isResolved() || !m_api || !isGuiThread())
        return;
    auto* stream = reinterpret_cast<QDataStream*>(const_cast<UINT8*>(data));
    for (const QPointer<CSimpleNotifier>& notifier : m_savedNotifiers)
        if (notifier && notifier->isResolved() && notifier->isAttached())
            TMemChange().make(*notifier, notifier->value(), stream);
}

// ---- the model

bool CPelorumPositionView::startHeadingShown() const
{
    return m_shown[kStart]
        && ((m_auto == kAutoSource && m_srcMode == kModeForward) || (m_auto == kAutoListener && m_lisMode == kModeForward));
}

void CPelorumPositionView::computePixels()
{
    for (int i = 0; i < kObjectCount; ++i) {
        m_px[size_t(i)] = pixelX(m_lr[size_t(i)]);
        m_py[size_t(i)] = pixelY(m_fr[size_t(i)]);
    }
    for (int i = 0; i < 2; ++i) {
        m_gx[size_t(i)] = pixelX(m_storedLr[size_t(i)]);
        m_gy[size_t(i)] = pixelY(m_storedFr[size_t(i)]);
    }
}

void CPelorumPositionView::computeTriangles()
{
    const bool shown[3] = {m_shown[kSource] && m_srcType != 0, m_shown[kListener], startHeadingShown()};
    for (int i = 0; i < 3; ++i) {
        m_triangleShown[size_t(i)] = shown[i];
        const auto corners = PelorumGeometry::headingTriangle({m_px[size_t(i)], m_py[size_t(i)]}, m_heading[size_t(i)]);
        m_triangle[size_t(i)] =
            QPolygon({QPoint(corners[0].x, corners[0].y), QPoint(corners[1].x, corners[1].y), QPoint(corners[2].x, corners[2].y)});
    }
}

void CPelorumPositionView::valueChange(bool immediate)
{
    if (!m_observing || !m_api || !isResolved())
        return;
    std::array<QPoint, kObjectCount> before{};
    if (!immediate) {
        for (int i = 0; i < kObjectCount; ++i)
            before[size_t(i)] = i < 2 ? QPoint(m_storedLr[size_t(i)], m_storedFr[size_t(i)]) : QPoint(m_lr[size_t(i)], m_fr[size_t(i)]);
    }
    m_lr[kSource] = std::min(read(kSrcLr), kPositionMax);
    m_fr[kSource] = std::min(read(kSrcFr), kPositionMax);
    m_heading[kSource] = read(kSrcDir);
    m_srcType = read(kSrcType);
    m_lr[kListener] = std::min(read(kLisLr), kPositionMax);
    m_fr[kListener] = std::min(read(kLisFr), kPositionMax);
    m_heading[kListener] = read(kLisDir);
    m_scale = read(kScale);
    m_aspect = read(kAspect);
    m_srcMode = read(kSrcMode);
    m_lisMode = read(kLisMode);
    m_heading[kStart] = read(kIniDir);
    m_auto = read(kAuto);
    m_pbMode = read(kPbMode);
    m_key1Frame = read(kKey1Frame);
    m_key2Frame = read(kKey2Frame);
    m_smooth = read(kSmooth);
    for (int i = kStart; i <= kKey2; ++i) {
        const int packed = read(kStartPos + i - kStart);
        m_lr[size_t(i)] = packed / kPackBase;
        m_fr[size_t(i)] = packed % kPackBase;
    }
    m_surroundMode = m_api->getValue(kSceneSurroundMode, 0, 0);
    for (int i = 0; i < 2; ++i) {
        m_storedLr[size_t(i)] = m_lr[size_t(i)];
        m_storedFr[size_t(i)] = m_fr[size_t(i)];
    }

    // FORWRD headings follow the direction of travel; while the console is there and online
    // it turns them itself.
    const bool consoleTurns = m_api->isOnline() && m_api->isConsolePresent();
    for (int i = 0; i < 2; ++i) {
        const QPoint at(m_lr[size_t(i)], m_fr[size_t(i)]);
        int& count = m_historyCount[size_t(i)];
        auto& history = m_history[size_t(i)];
        const int mode = i == kSource ? m_srcMode : m_lisMode;
        const bool differs = count == 0 || history[size_t(count - 1)] != at;
        if (count > 0 && !consoleTurns && mode == kModeForward && differs) {
            const QPoint d = at - history[0];
            const int dir = forwardHeading(m_heading[size_t(i)], d.x(), d.y());
            if (dir != m_heading[size_t(i)]) {
                write(i == kSource ? kSrcDir : kLisDir, dir);
                m_heading[size_t(i)] = dir;
            }
        }
        if (differs) {
            if (count < 4) {
                ++count;
            } else {
                std::rotate(history.begin(), history.begin() + 1, history.end());
            }
            history[size_t(count - 1)] = at;
        }
    }

    m_ppm = PelorumGeometry::pixelsPerMetre(m_scale);
    const TRoom room = roomOf(m_aspect);
    m_room = QRect(room.left, room.top, room.width, room.height);
    m_halfWidth = room.halfWidth;
    m_halfDepth = room.halfDepth;
    for (int i = 0; i < 2; ++i) {
        m_lr[size_t(i)] = std::clamp(m_lr[size_t(i)], kPositionCentre - m_halfWidth, kPositionCentre + m_halfWidth);
        m_fr[size_t(i)] = std::clamp(m_fr[size_t(i)], kPositionCentre - m_halfDepth, kPositionCentre + m_halfDepth);
    }
    computePixels();

    if (m_auto == kAutoOff) {
        for (int i = kStart; i <= kKey2; ++i) {
            m_shown[size_t(i)] = false;
            select(i, false);
        }
    } else {
        m_shown[kStart] = true;
        m_shown[kKey1] = m_key1Frame != 0;
        m_shown[kKey2] = m_key2Frame != 0 && (!m_shown[kKey1] || m_key2Frame != m_key1Frame);
        for (int i = kKey1; i <= kKey2; ++i)
            if (!m_shown[size_t(i)])
                select(i, false);
    }
    computeTriangles();
    m_valuesLoaded = true;

    if (immediate) {
        if (isVisible())
            repaint();
        else
            render();
        return;
    }
    std::array<bool, kObjectCount> moved{};
    for (int i = 0; i < kObjectCount; ++i) {
        const QPoint now = i < 2 ? QPoint(m_storedLr[size_t(i)], m_storedFr[size_t(i)]) : QPoint(m_lr[size_t(i)], m_fr[size_t(i)]);
        moved[size_t(i)] = now != before[size_t(i)];
    }
    refreshGroupAfterOutsideChange(moved);
    m_pressTarget = kTargetNone;
    if (m_dragTarget >= kTargetSourceHeading && m_dragTarget <= kTargetStartHeading
        && moved[size_t(m_dragTarget - kTargetSourceHeading)]) {
        if (aimHeading())
            return;
    }
    if (m_dragTarget == kTargetNone)
        updateHover();
    update();
}

void CPelorumPositionView::refreshGroupAfterOutsideChange(const std::array<bool, kObjectCount>& moved)
{
    bool any = false;
    for (int i = 0; i < kObjectCount; ++i) {
        if (!moved[size_t(i)])
            continue;
        // The object the pointer holds keeps its gesture; a ghost target holds its object.
        const bool held = m_dragTarget == i || (i == kSource && m_dragTarget == kTargetSourceGhost)
            || (i == kListener && m_dragTarget == kTargetListenerGhost);
        if (held)
            continue;
        const int px = i < 2 ? m_gx[size_t(i)] : m_px[size_t(i)];
        const int py = i < 2 ? m_gy[size_t(i)] : m_py[size_t(i)];
        const int ux = i < 2 ? m_storedLr[size_t(i)] : m_lr[size_t(i)];
        const int uy = i < 2 ? m_storedFr[size_t(i)] : m_fr[size_t(i)];
        for (int k = 0; k < m_group.count; ++k) {
            if (m_group.object[size_t(k)] != i)
                continue;
            m_group.px[size_t(k)] = px;
            m_group.py[size_t(k)] = py;
            m_group.ux[size_t(k)] = ux;
            m_group.uy[size_t(k)] = uy;
        }
        m_startPx[size_t(i)] = px;
        m_startPy[size_t(i)] = py;
        m_startUx[size_t(i)] = ux;
        m_startUy[size_t(i)] = uy;
        any = true;
    }
    if (any)
        takeSnapshot();
}

// ---- selection and drawing order

void CPelorumPositionView::select(int object, bool on)
{
    if (m_selected[size_t(object)] == on)
        return;
    m_selected[size_t(object)] = on;
    m_selectedCount += on ? 1 : -1;
}

void CPelorumPositionView::deselectAll()
{
    for (int i = 0; i < kObjectCount; ++i)
        select(i, false);
}

void CPelorumPositionView::toTop(int entry)
{
    auto it = std::find(m_order.begin(), m_order.end(), entry);
    std::rotate(m_order.begin(), it, it + 1);
}

void CPelorumPositionView::toBottom(int entry)
{
    auto it = std::find(m_order.begin(), m_order.end(), entry);
    std::rotate(it, it + 1, m_order.end());
}

// ---- marks

int CPelorumPositionView::markPointCount(int mark) { return CPelorumMarkStore::instance().pointCount(mark); }
int CPelorumPositionView::markPointX(int mark, int point) { return CPelorumMarkStore::instance().pointX(mark, point); }
int CPelorumPositionView::markPointY(int mark, int point) { return CPelorumMarkStore::instance().pointY(mark, point); }

void CPelorumPositionView::setMark(int mark)
{
    CPelorumMarkStore& store = CPelorumMarkStore::instance();
    // The store announces the emptied mark and every point it takes; a selected object it
    // cannot take (a full mark, a mark outside 0-9) is announced all the same.
    store.clearMark(mark);
    if (mark < 0 || mark >= kMarkCount)
        emit store.notifier().markChanged(mark);
    for (int i = 0; i < kObjectCount; ++i) {
        if (!m_selected[size_t(i)])
            continue;
        const int lr = i < 2 ? m_storedLr[size_t(i)] : m_lr[size_t(i)];
        const int fr = i < 2 ? m_storedFr[size_t(i)] : m_fr[size_t(i)];
        if (!store.appendPoint(mark, lr, fr))
            emit store.notifier().markChanged(mark);
    }
}

void CPelorumPositionView::markChange(int mark)
{
    update();
    emit markChanged(mark);
}

void CPelorumPositionView::lightsOffMark(int mark)
{
    if (mark < 0 || mark >= kMarkCount || !m_markLit[size_t(mark)])
        return;
    m_markLit[size_t(mark)] = false;
    m_markHigh[size_t(mark)] = false;
    update();
}

void CPelorumPositionView::lightsOnMark(int mark)
{
    if (mark < 0 || mark >= kMarkCount || (m_markLit[size_t(mark)] && !m_markHigh[size_t(mark)]))
        return;
    m_markLit[size_t(mark)] = true;
    m_markHigh[size_t(mark)] = false;
    update();
}

void CPelorumPositionView::highlightMark(int mark)
{
    if (mark < 0 || mark >= kMarkCount || (m_markLit[size_t(mark)] && m_markHigh[size_t(mark)]))
        return;
    m_markLit[size_t(mark)] = true;
    m_markHigh[size_t(mark)] = true;
    update();
}
