/*
 * Shows a small animated picture of the sound image together with its two key positions. Parameter
 * changes arrive through notifiers at the slots, which read the cell again and hand the value to
 * m_model. The model answers with flags, and follow turns these into a repaint or a new pause. A
 * timer drives the motion: each tick advances the model, asks for a repaint and waits as long as
 * the model says. Painting only reads the model, so the slots and the tick are what change the
 * picture.
 */
#include "widgets/graphics/fieldscope/CTrsdPreview.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TApiClock.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "widgets/graphics/common/GraphicsColour.h"
#include "widgets/graphics/fieldscope/TrsdPalette.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using namespace TrsdGeometry;
using TurnsondeGeometry::kPreviewCentre;
using Model = CTrsdPreviewModel;

// The cast makes this a floating-point division; between integers the fraction would be lost. It
// turns key offsets into preview pixels.
constexpr double kScale =
    double(TurnsondeGeometry::kPreviewScaleNumerator) / TurnsondeGeometry::kPreviewScaleDenominator;
// The key markers: 7 x 7 squares centred on the keys.
constexpr int kMarkerHalf = 3;
// Must stay 2 * kMarkerHalf + 1, or the squares are no longer centred on their keys.
constexpr int kMarkerSize = 7;

} // namespace

CTrsdPreview::CTrsdPreview(QWidget* parent, const char* name) : TPictureWidget<QWidget>(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    TMemProxy::setNamedAddress(QString::fromLatin1(kNamedAddress));
    watchParameters({}, false);
    setFocusPolicy(Qt::ClickFocus);
    resize(sizeHint());
    // The model has armed its first cycle: its counters stand at 0, so the picture stands
    // still until the first parameter arrives.
    startStep(m_model.cycleMode() ? Model::kPauseMs : Model::kTickMs);
    // Fills the erase picture already here, before any paint event.
    render();
}

CTrsdPreview::~CTrsdPreview() = default;

void CTrsdPreview::setClock(IApiClock* clock)
{
    m_clock = clock;
    // The old timer came from the previous clock, so it is dropped and startStep makes one on the
    // new clock. The wait in progress begins again at its full length.
    m_stepTimer.reset();
    startStep(m_nextStep);
}

void CTrsdPreview::startStep(int ms)
{
    // The timer is made on first use and then kept, so a new start replaces the wait in progress
    // rather than adding a second one. Without a clock of its own the widget uses the steady one.
    if (!m_stepTimer)
        m_stepTimer = (m_clock ? *m_clock : steadyApiClock()).createTimer([this] { rateTimerSlot(); });
    m_nextStep = ms;
    m_stepTimer->start(ms);
}

void CTrsdPreview::rateTimerSlot()
{
    ++m_steps;
    // The model chooses the length of the next wait, so the interval can change from tick to tick.
    // The animation goes on only because every tick starts the timer again.
    const int next = m_model.tick();
    update();
    startStep(next);
}

void CTrsdPreview::follow(int after)
{
    // The result is a set of bits, tested one by one, since a single change may ask for both. The
    // pause replaces whatever wait was running.
    if (after & Model::kStartPause)
        startStep(Model::kPauseMs);
    if (after & Model::kRepaint)
        update();
}

// ---- binding

void CTrsdPreview::registerObserver()
{
    if (!isResolved() || !m_api)
        return;
    // A second registration replaces the notifiers, so no cell reaches a slot twice.
    for (const QPointer<CSimpleNotifier>& notifier : m_notifiers)
        delete notifier.data();
    // An entry whose notifier is already gone is a null QPointer, and deleting null does nothing.
    // The list is emptied so that dead entries do not pile up over repeated registrations.
    m_notifiers.clear();
    using Slot = void (CTrsdPreview::*)(int);
    struct TWatch
    {
        int param;
        Slot slot;
    };
    // The order of the rows is also the order in which the model receives the first values, from
    // the offset path and the rotation mode down to the current degree. A further parameter needs
    // a row here and a slot that reads the same cell.
    static constexpr TWatch kWatches[] = {
        {Param::kOffsetPath, &CTrsdPreview::setIpModeOffset},
        {Param::kRotationMode, &CTrsdPreview::setRotMode},
        {Param::kRadiusKey1, &CTrsdPreview::setRadiusKey1},
        {Param::kRadiusKey2, &CTrsdPreview::setRadiusKey2},
        {Param::kRatioKey1, &CTrsdPreview::setRratioKey1},
        {Param::kRatioKey2, &CTrsdPreview::setRratioKey2},
        {Param::kOffsetXKey1, &CTrsdPreview::setOffsetXKey1},
        {Param::kOffsetXKey2, &CTrsdPreview::setOffsetXKey2},
        {Param::kOffsetYKey1, &CTrsdPreview::setOffsetYKey1},
        {Param::kOffsetYKey2, &CTrsdPreview::setOffsetYKey2},
        {Param::kSpeedRadius, &CTrsdPreview::setSpRadius},
        {Param::kSpeedRatio, &CTrsdPreview::setSpRRatio},
        {Param::kSpeedOffset, &CTrsdPreview::setSpOffset},
        {Param::kSpeedDegree, &CTrsdPreview::setSpDegree},
        {Param::kPlaybackDegree, &CTrsdPreview::setPbModeDegree},
        {Param::kPlaybackRadius, &CTrsdPreview::setPbModeRadius},
        {Param::kPlaybackRatio, &CTrsdPreview::setPbModeRRatio},
        {Param::kPlaybackOffset, &CTrsdPreview::setPbModeOffset},
        {Param::kRadius, &CTrsdPreview::setRadius},
        {Param::kRatio, &CTrsdPreview::setRratio},
        {Param::kOffsetX, &CTrsdPreview::setOffsetX},
        {Param::kOffsetY, &CTrsdPreview::setOffsetY},
        {Param::kDegree, &CTrsdPreview::setDegree},
    };
    const int unit = base() + channel();
    for (const TWatch& w : kWatches) {
        // The parameter number completes the name: 7 gives FEkEffect/kEffectParam7.
        const QString address = QStringLiteral("FEkEffect/kEffectParam%1").arg(w.param);
        CSimpleNotifier* notifier = createNotifier(m_api, this, address, unit, nullptr);
        connect(notifier, &CSimpleNotifier::valueChanged, this, w.slot);
        m_notifiers.append(notifier);
        // What the notifier's attach reported before the connection existed.
        (this->*w.slot)(notifier->value());
    }
}

// Does nothing, because values reach the preview through the notifiers' slots instead.
void CTrsdPreview::process(const UINT8*, int, UInt32) {}

// Uses m_api without a check, so the slots test isBound before they call it.
int CTrsdPreview::read(int param) const { return m_api->getValue(cellElement(), Param::cell(param), channel()); }

// ---- the slots

void CTrsdPreview::setIpModeOffset(int)
{
    // This slot sets the pattern for those below: the argument is ignored, the cell is read again,
    // and the model's answer goes to follow. While unbound, the model keeps what it has.
    if (isBound())
        follow(m_model.setOffsetPath(read(Param::kOffsetPath)));
}

void CTrsdPreview::setRotMode(int)
{
    if (isBound())
        follow(m_model.setRotationMode(read(Param::kRotationMode)));
}

void CTrsdPreview::setRadiusKey1(int)
{
    // The first argument of the key setters is the key's number, 1 or 2, not an index from 0.
    if (isBound())
        follow(m_model.setKeyRadius(1, read(Param::kRadiusKey1)));
}

void CTrsdPreview::setRadiusKey2(int)
{
    if (isBound())
        follow(m_model.setKeyRadius(2, read(Param::kRadiusKey2)));
}

void CTrsdPreview::setRratioKey1(int)
{
    if (isBound())
        follow(m_model.setKeyRatio(1, read(Param::kRatioKey1)));
}

void CTrsdPreview::setRratioKey2(int)
{
    if (isBound())
        follow(m_model.setKeyRatio(2, read(Param::kRatioKey2)));
}

void CTrsdPreview::setOffsetXKey1(int)
{
    if (isBound())
        follow(m_model.setKeyOffsetX(1, read(Param::kOffsetXKey1)));
}

void CTrsdPreview::setOffsetXKey2(int)
{
    if (isBound())
        follow(m_model.setKeyOffsetX(2, read(Param::kOffsetXKey2)));
}

void CTrsdPreview::setOffsetYKey1(int)
{
    if (isBound())
        follow(m_model.setKeyOffsetY(1, read(Param::kOffsetYKey1)));
}

void CTrsdPreview::setOffsetYKey2(int)
{
    if (isBound())
        follow(m_model.setKeyOffsetY(2, read(Param::kOffsetYKey2)));
}

void CTrsdPreview::setSpRadius(int)
{
    // The speed and playback slots share one model setter each and name the quantity by its first
    // argument, which has to match the cell read beside it.
    if (isBound())
        follow(m_model.setSpeed(Model::kRadius, read(Param::kSpeedRadius)));
}

void CTrsdPreview::setSpRRatio(int)
{
    if (isBound())
        follow(m_model.setSpeed(Model::kRatio, read(Param::kSpeedRatio)));
}

void CTrsdPreview::setSpOffset(int)
{
    if (isBound())
        follow(m_model.setSpeed(Model::kOffset, read(Param::kSpeedOffset)));
}

void CTrsdPreview::setSpDegree(int)
{
    if (isBound())
        follow(m_model.setSpeed(Model::kDegree, read(Param::kSpeedDegree)));
}

void CTrsdPreview::setPbModeRadius(int)
{
    if (isBound())
        follow(m_model.setPlayback(Model::kRadius, read(Param::kPlaybackRadius)));
}

void CTrsdPreview::setPbModeRRatio(int)
{
    if (isBound())
        follow(m_model.setPlayback(Model::kRatio, read(Param::kPlaybackRatio)));
}

void CTrsdPreview::setPbModeOffset(int)
{
    if (isBound())
        follow(m_model.setPlayback(Model::kOffset, read(Param::kPlaybackOffset)));
}

void CTrsdPreview::setPbModeDegree(int)
{
    if (isBound())
        follow(m_model.setPlayback(Model::kDegree, read(Param::kPlaybackDegree)));
}

void CTrsdPreview::setRadius(int)
{
    // From here on the slots feed the current values, which the model takes through setters
    // separate from those of the keys.
    if (isBound())
        follow(m_model.setCurrentRadius(read(Param::kRadius)));
}

void CTrsdPreview::setRratio(int)
{
    if (isBound())
        follow(m_model.setCurrentRatio(read(Param::kRatio)));
}

void CTrsdPreview::setOffsetX(int)
{
    if (isBound())
        follow(m_model.setCurrentOffsetX(read(Param::kOffsetX)));
}

void CTrsdPreview::setOffsetY(int)
{
    if (isBound())
        follow(m_model.setCurrentOffsetY(read(Param::kOffsetY)));
}

void CTrsdPreview::setDegree(int)
{
    if (isBound())
        follow(m_model.setCurrentDegree(read(Param::kDegree)));
}

// The step comes from the caller and not from a cell, so it needs no binding. It neither repaints
// nor touches the timer.
void CTrsdPreview::setDegreeStep(int step) { m_model.setDegreeStep(step); }

// ---- painting

void CTrsdPreview::paintEvent(QPaintEvent*)
{
    // The picture is composed off screen and then copied in one go, so no half-drawn state is
    // shown.
    render();
    QPainter(this).drawPixmap(0, 0, erasePixmap());
}

const QPixmap& CTrsdPreview::render()
{
    ++m_paints;
    QPixmap& buffer = ensureErasePixmap();
    // The picture is reused between paints; without this the previous frame would show through
    // wherever the background is not opaque.
    buffer.fill(Qt::transparent);
    QPainter painter(&buffer);
    drawParentBackground(painter, this);
    paintPreview(painter);
    return buffer;
}

void CTrsdPreview::paintPreview(QPainter& painter)
{
    const CTrsdPreviewModel::TDisplay& d = m_model.display();
    // The display offsets are added as they are, so they have to be in preview pixels with y
    // downwards, unlike the key offsets below.
    const QPoint o(kPreviewCentre.x + d.offsetX, kPreviewCentre.y + d.offsetY);
    // The lower limit of 1 keeps a radius of 0 visible. A radius of 20 with a factor of 0.5 gives
    // 10.5, so around x = 50 the rectangle starts at int(39.5) = 39 and is 1 + 21 = 22 wide.
    const double rx = std::max(d.radius * d.widthFactor + 0.5, 1.0);
    const double ry = std::max(d.radius * d.heightFactor + 0.5, 1.0);
    const QColor image = toQColor(TrsdPalette::kPreviewImage);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(image, 2, Qt::SolidLine));
    painter.drawEllipse(QRect(int(o.x() - rx), int(o.y() - ry), 1 + int(2 * rx), 1 + int(2 * ry)));

    painter.setPen(QPen(image, 1, Qt::SolidLine));
    // The line from the centre shows the angle on the ellipse just drawn. The point's y counts
    // upwards, so it is subtracted.
    const TPointD p = ellipsePoint(d.angle, rx, ry);
    painter.drawLine(o, QPoint(o.x() + int(p.x), o.y() - int(p.y)));

    std::array<QPoint, 2> keys;
    for (int key = 1; key <= 2; ++key) {
        // Key offsets are in parameter units with y upwards, so they are scaled and y changes
        // sign. A key at pixel 40 gets a marker from 37 to 43.
        const QPoint k(kPreviewCentre.x + int(m_model.keyOffsetX(key) * kScale),
                       kPreviewCentre.y + int(-m_model.keyOffsetY(key) * kScale));
        painter.fillRect(QRect(k - QPoint(kMarkerHalf, kMarkerHalf), QSize(kMarkerSize, kMarkerSize)), image);
        keys[size_t(key - 1)] = k;
    }

    painter.setPen(QPen(toQColor(TrsdPalette::kPreviewPath), 1, Qt::SolidLine));
    // Path 0 joins the keys by a straight line. Any other value draws a circle that has the keys
    // at the ends of a diameter.
    if (m_model.offsetPath() == 0) {
        painter.drawLine(keys[0], keys[1]);
        return;
    }
    // Measured in parameter units, hence the scaling in the next step. Keys 6 apart in x and 8 in
    // y are 10 apart.
    const double distance = std::hypot(double(m_model.keyOffsetX(2) - m_model.keyOffsetX(1)),
                                       double(m_model.keyOffsetY(2) - m_model.keyOffsetY(1)));
    // Half the scaled distance is the radius. If the keys coincide, r is 0.5 and the side 1 + 1 =
    // 2, so a tiny circle is still drawn.
    const double r = distance * kScale * 0.5 + 0.5;
    const int side = 1 + int(2 * r);
    painter.drawEllipse(
        QRect(keys[0].x() / 2 + keys[1].x() / 2 - int(r), keys[0].y() / 2 + keys[1].y() / 2 - int(r), side, side));
}
