/*
 * Draws the console's pictures from manifest rows: dials, keys, meters, panels and the like, each
 * a strip of frames in one image. A lookup by name, blind to case, gives a row.
 * CImageLibrary::draw then makes the whole strip, shares long ones out among a few threads, and
 * calls drawFrame for each frame, which picks the drawing function by the row's kind. Those
 * functions paint in frame coordinates starting at (0, 0) and may leave the painter changed,
 * because draw saves and restores it round each frame. Movies are such strips cut into frames and
 * encoded. Apart from a counter of drawn frames, the drawing code shares no changing state, so
 * frames can be drawn in any order.
 */
#include "platform/host/CImageLibrary.h"

#include "platform/host/CMngWriter.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QPolygonF>
#include <QRadialGradient>
#include <QSaveFile>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The look of the console's panels: dark grey metal, pale text, lit parts in the row's colour.
constexpr QRgb kGround = 0xFF2E3138;
constexpr QRgb kGroundDark = 0xFF1C1E22;
constexpr QRgb kBevelLight = 0xFF6A6F7A;
constexpr QRgb kBevelDark = 0xFF0E0F11;
constexpr QRgb kText = 0xFFD2D6DE;
constexpr QRgb kKeyLit = 0xFF3CD070;
constexpr QRgb kLampLit = 0xFFFF3A30;
constexpr QRgb kPointer = 0xFFF4F4F4;
constexpr QRgb kDigitLit = 0xFFFFC040;
constexpr QRgb kPanelGround = 0xFF30343C;
constexpr QRgb kLabelGround = 0xFF313277;

// A row's colour carries no alpha of its own: the top byte is forced to FF, so 0x3CD070 comes out
// as opaque 0xFF3CD070. Zero means that the row names no colour and gets the fallback of its kind,
// so a plain 0 cannot ask for black.
QColor colourOf(const TImageSpec& spec, QRgb fallback)
{
    return spec.colour ? QColor::fromRgb(QRgb(0xFF000000u | spec.colour)) : QColor::fromRgba(fallback);
}

// Blends each channel, alpha included, in a straight line: t = 0 gives a, t = 1 gives b. t is not
// clamped here, and QColor takes channels from 0 to 1, so callers must keep t in that range.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// The largest pixel size up to the rectangle's height that fits the text's width, down to 5.
QFont fittedFont(const QString& text, const QRect& rect, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    // The first size tried is seven tenths of the height, held between 5 and 14: a 12 pixel high
    // rectangle starts at 8, a 30 pixel one at 14 instead of 21. The loop stops at 5 without
    // measuring, so a text too long even for that still gets size 5.
    int size = std::clamp(rect.height() * 7 / 10, 5, 14);
    for (; size > 5; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= rect.width() - 2)
            break;
    }
    font.setPixelSize(size);
    return font;
}

void drawCaption(QPainter& p, const QRect& rect, const QString& text, const QColor& colour,
                 Qt::Alignment align = Qt::AlignCenter, bool bold = true)
{
    // Below 5 rows not even the smallest font of fittedFont has room, so nothing is drawn. Callers
    // rely on this and on the test for an empty text, and pass captions on unchecked. The font and
    // pen stay changed afterwards, so a caller that goes on drawing lines sets its own pen again.
    if (text.isEmpty() || rect.height() < 5)
        return;
    p.setFont(fittedFont(text, rect, bold));
    p.setPen(colour);
    p.drawText(rect, int(align) | Qt::TextSingleLine, text);
}

// Light falls from the top left: a raised part has light top and left edges, a sunken one has the
// two colours swapped. The lines run through the rectangle's own outermost pixels, so the frame
// grows by nothing, and whatever is drawn inside has to stay one pixel clear of the edge.
void bevel(QPainter& p, const QRect& r, bool sunken)
{
    const QColor light = QColor::fromRgba(kBevelLight);
    const QColor dark = QColor::fromRgba(kBevelDark);
    p.setPen(sunken ? dark : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(sunken ? light : dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// lit 0: unlit; 1: fully lit; between: the frames of a strip on their way.
void drawKey(QPainter& p, const QRect& r, const QString& caption, const QColor& lit, double level, bool pressed)
{
    const QColor off = QColor::fromRgba(kGround).lighter(135);
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    if (pressed) {
        face.setColorAt(0, QColor::fromRgba(kGroundDark));
        // A held key shows its colour only towards the bottom: a quarter of it when unlit (level
        // 0), 0.25 + 0.35 = 0.6 of it when lit (level 1). This keeps the two held looks of an even
        // key strip apart.
        face.setColorAt(1, mix(QColor::fromRgba(kGroundDark), lit, 0.25 + 0.35 * level));
    } else {
        const QColor top = mix(off.lighter(120), lit.lighter(135), level);
        const QColor bottom = mix(off.darker(115), lit, level);
        face.setColorAt(0, top);
        face.setColorAt(1, bottom);
    }
    p.fillRect(r, face);
    bevel(p, r, pressed);
    // The coloured outline sits just inside the bevel. An outline from a one pixel pen covers one
    // pixel more than the rectangle's size, hence -2 on the far sides: in a key 10 wide it covers
    // columns 1 to 8, between the bevel at 0 and 9. Keys of 4 pixels or less have no room for it.
    if (pressed && r.width() > 4 && r.height() > 4) {
        p.setPen(lit);
        p.drawRect(r.adjusted(1, 1, -2, -2));
    }
    // The text darkens to black as the face brightens, so it stays readable on a lit key; a held
    // key has a dark face and takes a light tone of the lit colour instead.
    const QColor text = pressed ? lit.lighter(130) : mix(QColor::fromRgba(kText), QColor(Qt::black), level);
    drawCaption(p, r.adjusted(1, 0, -1, 0), caption, text);
}

// The look of frame f of an n-frame key strip: 0 unlit, 1 lit, and whether it is held down.
void keyStripLook(int f, int n, double& level, bool& pressed)
{
    pressed = false;
    if (n <= 1) {
        level = 0;
        return;
    }
    // An odd strip has one unlit frame first, one lit frame last and held, unlit frames between
    // them: with n = 3 that is unlit, held, lit.
    if (n % 2 == 1) {
        level = f == n - 1 ? 1 : 0;
        pressed = f != 0 && f != n - 1;
        return;
    }
    // An even strip is two halves, the way from unlit to lit and the way back, each with its held
    // frame in the middle. With n = 8, h is 4 and q is 2: frame 0 is unlit, 2 held and lit, 4 lit,
    // 6 held and unlit, and the odd frames are half lit steps between them.
    const int h = n / 2;
    const int q = h / 2;
    // This has to come before the test for the held frames. With n = 2, q is 0, so frame 0 would
    // also match f == q and come out held and lit instead of unlit.
    if (f == 0 || f == h) {
        level = f == h ? 1 : 0;
        return;
    }
    if (f == q || f == h + q) {
        level = f == q ? 1 : 0;
        pressed = true;
        return;
    }
    level = 0.5;
}

// Frame 0 shows the bare disc and frame f lights part f of the n - 1 parts. Three frames make two
// halves (1 the top, 2 the bottom), five make four quarters; with any other count each frame after
// the first lights the whole disc.
void drawCircleKey(QPainter& p, const QRect& r, int f, int n, const QString& caption, const QColor& lit)
{
    const QRectF disc = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPointF c = disc.center();
    QRadialGradient ground(c, disc.width() / 2);
    ground.setColorAt(0, QColor::fromRgba(kGround).lighter(150));
    ground.setColorAt(1, QColor::fromRgba(kGroundDark));
    p.setPen(QColor::fromRgba(kBevelDark));
    p.setBrush(ground);
    p.drawEllipse(disc);
    const int parts = n - 1;
    if (f > 0) {
        // Angles in Qt's sense: 0 at three o'clock, counter-clockwise, in 1/16 degree.
        int start = 0;
        int span = 360;
        if (parts == 2) {
            start = f == 1 ? 0 : 180;
            span = 180;
        } else if (parts == 4) {
            static constexpr int kStart[4] = {45, 225, 135, -45}; // top, bottom, left, right
            // Each quarter spans 90 degrees counter-clockwise from its start: the top one runs
            // from 45 to 135, the right one from -45 to 45. The remainder keeps the index within
            // the table.
            start = kStart[(f - 1) % 4];
            span = 90;
        }
        p.setBrush(lit);
        p.setPen(Qt::NoPen);
        p.drawPie(disc.adjusted(1.5, 1.5, -1.5, -1.5), start * 16, span * 16);
    }
    p.setPen(QPen(QColor::fromRgba(kBevelDark), 1));
    if (parts == 2) {
        p.drawLine(QPointF(disc.left(), c.y()), QPointF(disc.right(), c.y()));
    } else if (parts == 4) {
        // The dividing lines have to end on the disc's rim at 45 degrees, where both offsets from
        // the centre are the radius times the root of one half: about 7.07 for a disc 20 wide.
        const double d = disc.width() / 2 * std::sqrt(0.5);
        p.drawLine(QPointF(c.x() - d, c.y() - d), QPointF(c.x() + d, c.y() + d));
        p.drawLine(QPointF(c.x() - d, c.y() + d), QPointF(c.x() + d, c.y() - d));
    }
    p.setBrush(Qt::NoBrush);
    // The caption gets the middle half of the disc in both directions, 10 by 10 for a disc of 20,
    // which keeps it off the rim.
    const QRect inner =
        QRectF(c.x() - disc.width() / 4, c.y() - disc.height() / 4, disc.width() / 2, disc.height() / 2).toRect();
    drawCaption(p, inner, caption, QColor::fromRgba(kText));
}

void drawKnob(QPainter& p, const QRect& r, int f, int n, const QColor& pointer)
{
    const double side = std::min(r.width(), r.height());
    const QPointF c = QRectF(r).center();
    const double radius = side / 2 - 1;
    // The scale: a dim arc under the knob, from -135 to +135 degrees.
    p.setPen(QPen(QColor::fromRgba(kBevelLight), 1));
    p.setBrush(Qt::NoBrush);
    // drawArc counts counter-clockwise from three o'clock, while the pointer's angle below counts
    // clockwise from the top. Starting at -45 and sweeping 270 leaves the gap at the bottom, and
    // the arc's ends meet the pointer's +135 and -135 degrees.
    p.drawArc(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), -45 * 16, 270 * 16);
    const double body = radius - 2;
    QRadialGradient cap(c - QPointF(body / 3, body / 3), body * 1.4);
    cap.setColorAt(0, QColor::fromRgba(kBevelLight));
    cap.setColorAt(1, QColor::fromRgba(kGroundDark));
    p.setPen(QColor::fromRgba(kBevelDark));
    p.setBrush(cap);
    p.drawEllipse(c, body, body);
    // Frame 0 points to the lower left and the last one to the lower right, with equal steps
    // between: frame 25 of 101 gives t = 0.25 and -135 + 67.5 = -67.5 degrees. A single frame has
    // no range to divide by and points straight up.
    const double t = n > 1 ? double(f) / (n - 1) : 0.5;
    const double angle = (-135 + 270 * t) * M_PI / 180; // 0 points up, clockwise
    const QPointF tip(c.x() + std::sin(angle) * (body - 1), c.y() - std::cos(angle) * (body - 1));
    const QPointF root(c.x() + std::sin(angle) * body * 0.25, c.y() - std::cos(angle) * body * 0.25);
    p.setPen(QPen(pointer, std::max(1.0, side / 14), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(root, tip);
    p.setBrush(Qt::NoBrush);
}

void drawSwitch(QPainter& p, const QRect& r, int f, int n, const QColor& lit)
{
    const bool horizontal = r.width() >= r.height();
    const double t = n > 1 ? double(f) / (n - 1) : 0;
    p.fillRect(r, QColor::fromRgba(kGroundDark));
    bevel(p, r, true);
    const int across = horizontal ? r.height() : r.width();
    const int along = horizontal ? r.width() : r.height();
    // The lever takes a third of the way but is no longer than the switch is thick, and at least 3
    // pixels. A switch of 30 by 10 gets a lever of 10 and a travel of 20, so three frames put it
    // at 0, 10 and 20.
    const int lever = std::max(3, std::min(along / 3, across));
    const int travel = along - lever;
    const int at = int(std::lround(t * travel));
    // A lying switch moves from left to right. A standing one is measured up from the bottom edge,
    // since y grows downwards: frame 0 rests at the bottom and the last frame at the top. The
    // position t also serves as the lit level, so the lever brightens as it travels.
    const QRect knob = horizontal ? QRect(r.left() + at, r.top() + 1, lever, r.height() - 2)
                                  : QRect(r.left() + 1, r.bottom() - at - lever + 1, r.width() - 2, lever);
    drawKey(p, knob, QString(), lit, t, false);
}

void drawLever(QPainter& p, const QRect& r, bool on, const QString& caption, const QColor& lit)
{
    p.fillRect(r, QColor::fromRgba(kGroundDark));
    bevel(p, r, true);
    // The lever fills the half it stands in, where a click does nothing; the caption fills the
    // other half, the one a click throws it from (a switch of two frames reads a click in the
    // left half as its off end).
    const int half = r.width() / 2;
    // One pixel stays free at the outer edges for the bevel. With a width of 40 the lever covers
    // columns 1 to 19 when off and 20 to 38 when on; an odd width gives its extra pixel to the on
    // side.
    const QRect knob(on ? r.left() + half : r.left() + 1, r.top() + 1, on ? r.width() - half - 1 : half - 1,
                     r.height() - 2);
    drawKey(p, knob, QString(), lit, on ? 1 : 0, false);
    const QRect free = on ? QRect(r.left() + 1, r.top(), half - 1, r.height())
                          : QRect(r.left() + half, r.top(), r.width() - half - 1, r.height());
    drawCaption(p, free, caption, on ? lit.lighter(130) : QColor::fromRgba(kText), Qt::AlignCenter, true);
}

void drawLitWords(QPainter& p, const QRect& r, const QString& captions, const QColor& lit)
{
    // The caption holds the words from top to bottom, parted by semicolons; a leading > marks a
    // lit word and is cut off before drawing. An empty caption still splits into one empty word,
    // so the divisions by the count below cannot meet a zero.
    const QStringList words = captions.split(QLatin1Char(';'));
    p.fillRect(r, QColor::fromRgba(kGroundDark));
    for (int i = 0; i < words.size(); ++i) {
        const bool on = words[i].startsWith(QLatin1Char('>'));
        const int top = r.top() + r.height() * i / int(words.size());
        // Both edges of a band come from the same rounded formula, so neighbours touch and the
        // rounding is spread out: 50 rows for three words give edges at 0, 16, 33 and 50.
        const QRect band(r.left(), top, r.width(), r.top() + r.height() * (i + 1) / int(words.size()) - top);
        drawKey(p, band.adjusted(1, 1, -1, -1), on ? words[i].mid(1) : words[i], lit, on ? 1 : 0, false);
    }
}

// Two tape reels with the tape running between them, turned by frame f of n through one
// spoke's spacing, so the frames loop without a jump.
void drawReels(QPainter& p, const QRect& r, int f, int n, const QString& caption, const QColor& tape)
{
    constexpr int kSpokes = 3;
    p.fillRect(r, QColor::fromRgba(kGroundDark));
    bevel(p, r, true);
    const double radius = std::max(2.0, r.height() / 2.0 - 2);
    // Divided by n, not n - 1: the frame after the last would look like the first, so the last one
    // must stop a step short. Frame 3 of 12 turns a quarter of the 120 degrees between two spokes,
    // that is 30.
    const double turn = (n > 0 ? double(f) / n : 0) * (360.0 / kSpokes);
    const QPointF left(r.left() + r.width() * 0.15, QRectF(r).center().y());
    const QPointF right(r.left() + r.width() * 0.85, left.y());
    p.setPen(QPen(tape.darker(140), std::max(1.0, radius / 6)));
    // The tape runs along the lower rim of both reels and is drawn first, so that the reels cover
    // its ends.
    p.drawLine(left + QPointF(0, radius - 1), right + QPointF(0, radius - 1));
    for (const QPointF& hub : {left, right}) {
        QRadialGradient wound(hub, radius);
        wound.setColorAt(0, tape.darker(200));
        wound.setColorAt(1, tape.darker(120));
        p.setPen(QColor::fromRgba(kBevelDark));
        p.setBrush(wound);
        p.drawEllipse(hub, radius, radius);
        p.setPen(QPen(QColor::fromRgba(kBevelLight), std::max(1.0, radius / 8)));
        for (int s = 0; s < kSpokes; ++s) {
            const double a = (turn + s * 360.0 / kSpokes) * M_PI / 180;
            p.drawLine(hub, hub + QPointF(std::cos(a) * (radius - 1), std::sin(a) * (radius - 1)));
        }
    }
    p.setBrush(Qt::NoBrush);
    // The caption has to fit between the reels: past the hub at 15 percent of the width, its
    // radius and 4 pixels of air. At 200 by 40 the radius is 18 and the margin 30 + 18 + 4 = 52 on
    // each side.
    const int margin = int(r.width() * 0.15 + radius + 4);
    drawCaption(p, r.adjusted(margin, 2, -margin, -2), caption, QColor::fromRgba(kText), Qt::AlignCenter, true);
}

void drawLamp(QPainter& p, const QRect& r, int f, int n, const QColor& lit)
{
    // A lamp of one frame is drawn lit, unlike a switch or a key strip of one frame, which shows
    // its off state.
    const double t = n > 1 ? double(f) / (n - 1) : 1;
    const QPointF c = QRectF(r).center();
    const double radius = std::min(r.width(), r.height()) / 2.0 - 0.5;
    QRadialGradient glass(c - QPointF(radius / 3, radius / 3), radius * 1.5);
    const QColor base = mix(QColor::fromRgba(kGroundDark).lighter(130), lit, t);
    // lighter(100) leaves a colour as it is, so an unlit lamp gets no glow; a fully lit one
    // reaches 160 percent at the highlight, which lies up and left of the centre.
    glass.setColorAt(0, base.lighter(100 + int(60 * t)));
    glass.setColorAt(1, base.darker(160));
    p.setPen(QColor::fromRgba(kBevelDark));
    p.setBrush(glass);
    p.drawEllipse(c, radius, radius);
    p.setBrush(Qt::NoBrush);
}

void drawFaderThumb(QPainter& p, const QRect& r, const QString& caption, const QColor& line)
{
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0, QColor::fromRgba(kBevelLight));
    face.setColorAt(0.45, QColor::fromRgba(kGround));
    face.setColorAt(0.55, QColor::fromRgba(kGroundDark));
    face.setColorAt(1, QColor::fromRgba(kGround));
    p.fillRect(r, face);
    bevel(p, r, false);
    p.setPen(QColor::fromRgba(kBevelDark));
    // Grip ridges every third row, leaving out the centre row and its two neighbours so that the
    // coloured line below stands alone and marks where the fader points.
    for (int y = r.top() + 3; y < r.bottom() - 1; y += 3)
        if (std::abs(y - r.center().y()) > 1)
            p.drawLine(r.left() + 2, y, r.right() - 2, y);
    p.setPen(line);
    p.drawLine(r.left() + 1, r.center().y(), r.right() - 1, r.center().y());
    // From 20 rows on, the top third has at least 6 rows, enough for the smallest caption; in a
    // lower thumb the text would crowd the ridges and the line.
    if (r.height() >= 20)
        drawCaption(p, QRect(r.left(), r.top(), r.width(), r.height() / 3), caption, QColor::fromRgba(kText));
}

void drawMeter(QPainter& p, const QRect& r, int f, int n)
{
    const bool vertical = r.height() >= r.width();
    const int length = vertical ? r.height() : r.width();
    const int segments = std::max(1, length / 3);
    // A segment is lit when its start lies below the level. Frame 0 has level 0 and lights
    // nothing, the last frame has level 1 and lights the whole column, and a meter of one frame is
    // shown full. With 20 segments, a level of 0.5 lights segments 0 to 9.
    const double level = n > 1 ? double(f) / (n - 1) : 1;
    p.fillRect(r, QColor::fromRgba(kGroundDark));
    for (int s = 0; s < segments; ++s) {
        const double at = double(s) / segments;
        // The colour goes by the segment's place, not by the level: of 20 segments, 0 to 13 are
        // green, 14 to 17 yellow and 18 and 19 red. Unlit ones keep a dark shade of their colour,
        // so the scale can be read at rest.
        QColor colour = at < 0.7 ? QColor(60, 210, 90) : at < 0.88 ? QColor(240, 210, 40) : QColor(250, 60, 40);
        if (at >= level)
            colour = colour.darker(400);
        const int from = length * s / segments;
        const int to = length * (s + 1) / segments - 1;
        // The cell is one pixel shorter than its share of the length, which lets the dark ground
        // show between segments: a 3 pixel share gives 2 pixels of colour. A standing meter counts
        // up from the bottom, hence bottom - to.
        const QRect cell = vertical ? QRect(r.left() + 1, r.bottom() - to, r.width() - 2, to - from)
                                    : QRect(r.left() + from, r.top() + 1, to - from, r.height() - 2);
        p.fillRect(cell, colour);
    }
}

// A gain-reduction meter reads its frames the other way: the last one is no reduction, and
// every frame before it lights more of the column from its 0 dB end (the top of a standing
// column, the right of a lying one).
void drawReductionMeter(QPainter& p, const QRect& r, int f, int n, const QColor& lit)
{
    const bool vertical = r.height() >= r.width();
    const int length = vertical ? r.height() : r.width();
    const int segments = std::max(1, length / 3);
    // Counts back from the last frame: with 21 frames, frame 15 gives (20 - 15) / 20 = 0.25 and
    // lights the first quarter, while frame 20 lights nothing. A single frame shows no reduction,
    // the opposite of drawMeter, which shows it full.
    const double reduction = n > 1 ? double(n - 1 - f) / (n - 1) : 0;
    p.fillRect(r, QColor::fromRgba(kGroundDark));
    for (int s = 0; s < segments; ++s) {
        const double at = double(s) / segments;
        const QColor colour = at < reduction ? lit : lit.darker(400);
        const int from = length * s / segments;
        const int to = length * (s + 1) / segments - 1;
        const QRect cell = vertical ? QRect(r.left() + 1, r.top() + from, r.width() - 2, to - from)
                                    : QRect(r.right() - to, r.top() + 1, to - from, r.height() - 2);
        p.fillRect(cell, colour);
    }
}

void drawPanelGround(QPainter& p, const QRect& r, const QColor& ground)
{
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0, ground.lighter(118));
    face.setColorAt(1, ground.darker(125));
    p.fillRect(r, face);
    // A faint brushed-metal grain keeps large panels from looking flat.
    p.setPen(QColor(255, 255, 255, 10));
    for (int y = r.top() + 2; y < r.bottom(); y += 4)
        p.drawLine(r.left(), y, r.right(), y);
    p.setPen(ground.lighter(160));
    // An outline covers one column and one row more than the rectangle it is given. Without the -1
    // its right and bottom edges would fall outside the frame and be cut off by the clip that draw
    // sets.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void drawPanel(QPainter& p, const QRect& r, const QString& caption, const QColor& ground)
{
    drawPanelGround(p, r, ground);
    const int band = std::clamp(r.height() / 6, 8, 14);
    drawCaption(p, QRect(r.left() + 4, r.top() + 2, r.width() - 8, band), caption, QColor::fromRgba(kText),
                Qt::AlignLeft | Qt::AlignVCenter);
}

// A fader's track: a sunken slot round the column x of the panel, from top to bottom.
void drawFaderTrack(QPainter& p, const QRect& r, int x, int top, int bottom)
{
    // x, top and bottom count from the panel's corner, and bottom is the last row of the slot,
    // hence the + 1. The slot covers columns x - 2 to x + 1; the light edge drawn last lies beside
    // it, in column x + 2.
    const QRect slot(r.left() + x - 2, r.top() + top, 4, bottom - top + 1);
    p.fillRect(slot, QColor::fromRgba(kGroundDark));
    // Lit from above: the slot's left and top edges in shadow, its right edge catching the light.
    p.setPen(QColor::fromRgba(kBevelDark));
    p.drawLine(slot.topLeft(), slot.bottomLeft());
    p.drawLine(slot.topLeft(), slot.topRight());
    p.setPen(QColor::fromRgba(kBevelLight));
    p.drawLine(slot.topRight() + QPoint(1, 0), slot.bottomRight() + QPoint(1, 0));
}

void drawFaderPanel(QPainter& p, const QRect& r, const QString& caption, const QColor& ground)
{
    drawPanelGround(p, r, ground);
    // The caption of this kind is not a text but the track's place, as "x,top,bottom". With any
    // other number of parts the panel stays plain; a part that is no number counts as 0.
    const QStringList track = caption.split(QLatin1Char(','));
    if (track.size() == 3)
        drawFaderTrack(p, r, track[0].toInt(), track[1].toInt(), track[2].toInt());
}

// The strip's routing grid: two key columns 9 pixels apart over the upper 36 of its 67 rows;
// the caption, turned to read upwards, fills the gap between them.
void drawPanelColumnGap(QPainter& p, const QRect& r, const QString& caption, const QColor& ground)
{
    drawPanelGround(p, r, ground);
    const int gap = std::clamp(r.width() / 4, 7, 14);
    const int length = r.height() * 36 / 67;
    p.save();
    // The origin moves to the foot of the gap and the quarter turn makes x run upwards and y to
    // the right, so a rectangle length wide and gap high, as drawCaption sees it, fills the gap
    // from its foot up to one row below the panel's top. A panel 67 rows high gives a length of
    // 36.
    p.translate(r.left() + (r.width() - gap) / 2, r.top() + 1 + length);
    p.rotate(-90);
    drawCaption(p, QRect(0, 0, length, gap), caption, QColor::fromRgba(kText), Qt::AlignCenter);
    p.restore();
}

void drawPicture(QPainter& p, const QRect& r, const QString& caption, const QColor& ground)
{
    QLinearGradient face(r.topLeft(), r.bottomRight());
    face.setColorAt(0, ground.lighter(130));
    face.setColorAt(1, ground.darker(140));
    p.fillRect(r, face);
    p.setPen(ground.lighter(170));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    drawCaption(p, r.adjusted(2, 2, -2, -2), caption, QColor::fromRgba(kText));
}

void drawTag(QPainter& p, const QRect& r, int f, const QString& caption, const QColor& lit)
{
    constexpr int kPointerX = 3;
    const bool held = f == 1;
    const bool unusable = f == 2;
    const QColor accent = unusable ? QColor(0x6A, 0x74, 0x79) : held ? lit.lighter(140) : lit;
    // Together with the outline's extra pixel this leaves the last row of the frame free. The
    // pointer bar below, r.height() - 1 high, ends on the same row as the body.
    const QRect body = r.adjusted(0, 0, -1, -2);
    p.setPen(Qt::NoPen);
    // The fill is partly transparent at rest and when unusable, so what lies under the tag shows
    // through; held, it is solid and takes on 35 percent of the row's colour.
    p.setBrush(unusable ? QColor(0x22, 0x24, 0x28, 220) : held ? mix(QColor::fromRgba(kGroundDark), lit, 0.35)
                                                         : QColor(0x18, 0x1C, 0x24, 230));
    p.drawRoundedRect(body, 2, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(accent);
    p.drawRoundedRect(body, 2, 2);
    p.fillRect(QRect(r.left() + kPointerX - 1, r.top(), 3, r.height() - 1), accent);
    drawCaption(p, QRect(r.left() + kPointerX + 4, r.top(), r.width() - kPointerX - 6, r.height() - 1), caption,
                unusable ? accent : QColor::fromRgba(kText), Qt::AlignLeft | Qt::AlignVCenter, false);
}

// The box of the reverb graph: floor from (39, 293) to (319, 293) and 90 pixels deep at 45
// degrees, 84 pixels high; level lines every 5 dB, time lines every tenth of the span.
void drawReverbGrid(QPainter& p, const QRect& r, const QString& caption, const QColor& line)
{
    // These are places in the frame itself and are not moved by r: the drawing counts on draw
    // handing over a rectangle that starts at (0, 0). The box reaches x = 319 + 90 = 409 and y =
    // 293 - 90 - 84 = 119, and a smaller frame cuts it off at its edge.
    constexpr QPoint kFront(39, 293);
    constexpr int kWidth = 280;
    constexpr int kDepth = 90;
    constexpr int kHeight = 84;
    constexpr int kLevelSteps = 12;
    constexpr int kTimeSteps = 10;
    const QPoint depth(kDepth, -kDepth);
    QLinearGradient ground(r.topLeft(), r.bottomLeft());
    ground.setColorAt(0, QColor(0x10, 0x14, 0x1C));
    ground.setColorAt(1, QColor(0x06, 0x08, 0x0C));
    p.fillRect(r, ground);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor faint = mix(line, QColor(0x10, 0x14, 0x1C), 0.6);
    p.setPen(faint);
    for (int i = 1; i < kLevelSteps; ++i) {
        // Each level line runs back along the left wall and then across the back wall at the same
        // height. Step 3 of 12 lies 84 * 3 / 12 = 21 pixels up, which stands for 15 dB below or
        // above the next marked end.
        const QPoint a = kFront - QPoint(0, kHeight * i / kLevelSteps);
        p.drawLine(a, a + depth);
        p.drawLine(a + depth, a + depth + QPoint(kWidth, 0));
    }
    for (int i = 1; i < kTimeSteps; ++i) {
        // Each time line runs back across the floor and then up the back wall: step 5 of 10 starts
        // at x = 39 + 140 = 179.
        const QPoint a = kFront + QPoint(kWidth * i / kTimeSteps, 0);
        p.drawLine(a, a + depth);
        p.drawLine(a + depth, a + depth - QPoint(0, kHeight));
    }
    p.setPen(line);
    const QPoint right = kFront + QPoint(kWidth, 0);
    const QPoint up(0, -kHeight);
    // The floor, the left wall and the back wall are drawn after the faint lines, so their full
    // colour lies over the line ends. The painter has no brush here, so they stay outlines.
    p.drawPolygon(QPolygon({kFront, right, right + depth, kFront + depth}));
    p.drawPolygon(QPolygon({kFront, kFront + up, kFront + up + depth, kFront + depth}));
    p.drawPolygon(QPolygon({kFront + depth, right + depth, right + depth + up, kFront + depth + up}));
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor text = QColor::fromRgba(kText);
    drawCaption(p, QRect(kFront.x() - 8, kFront.y() + 2, 24, 10), QStringLiteral("0"), text, Qt::AlignLeft, false);
    drawCaption(p, QRect(right.x() - 42, right.y() + 2, 40, 10), caption, text, Qt::AlignRight, false);
    drawCaption(p, QRect(kFront.x() - 38, kFront.y() + up.y() - 5, 36, 10), QStringLiteral("0dB"), text, Qt::AlignRight,
                false);
    drawCaption(p, QRect(kFront.x() - 38, kFront.y() - 5, 36, 10), QStringLiteral("-60dB"), text, Qt::AlignRight, false);
    drawCaption(p, QRect(kFront.x() + depth.x() - 40, kFront.y() + depth.y() + 2, 36, 10), QStringLiteral("20k"), text,
                Qt::AlignRight, false);
}

void drawLabelledPanel(QPainter& p, const QRect& r, const QString& caption, const QColor& ground)
{
    // The caption is a small list parted by bars. The first part is the panel's title; "10,20,Low"
    // puts a text at (10, 20), "=10,20,90" a fader track at column 10 from row 20 to 90, and
    // "^10,20,40,Pan" a text centred in a box 40 wide. Parts with fewer than three fields are
    // skipped.
    const QStringList parts = caption.split(QLatin1Char('|'));
    drawPanel(p, r, parts.value(0), ground);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QStringList item = parts[i].split(QLatin1Char(','));
        if (item.size() < 3)
            continue;
        if (item[0].startsWith(QLatin1Char('='))) {
            drawFaderTrack(p, r, item[0].mid(1).toInt(), item[1].toInt(), item[2].toInt());
            continue;
        }
        if (item[0].startsWith(QLatin1Char('^')) && item.size() >= 4) {
            const QRect box(r.left() + item[0].mid(1).toInt(), r.top() + item[1].toInt(), item[2].toInt(), 12);
            drawCaption(p, box, item.mid(3).join(QLatin1Char(',')), QColor::fromRgba(kText), Qt::AlignCenter, false);
            continue;
        }
        // A label may hold commas itself: splitting has cut it apart there, so the fields from the
        // third on are joined again. "10,20,Low, Mid" yields the text "Low, Mid".
        const QString text = item.mid(2).join(QLatin1Char(','));
        const QPoint at = r.topLeft() + QPoint(item[0].toInt(), item[1].toInt());
        drawCaption(p, QRect(at, QSize(r.right() - at.x(), 12)), text, QColor::fromRgba(kText),
                    Qt::AlignLeft | Qt::AlignVCenter, false);
    }
}

void drawTabStrip(QPainter& p, const QRect& r, const QString& captions, const QColor& lit)
{
    drawPanelGround(p, r, QColor::fromRgba(kPanelGround));
    const QStringList tabs = captions.split(QLatin1Char(';'));
    const QRect band(r.left() + 18, r.bottom() - 13, r.width() - 38, 13);
    for (int i = 0; i < tabs.size(); ++i) {
        const bool on = tabs[i].startsWith(QLatin1Char('>'));
        // The left edges are spread over the band, but the widths are rounded down, so the panel
        // may show through in a pixel here and there: three tabs over 100 pixels start at 0, 33
        // and 66 and are 33 wide each. A leading > marks the tab in front, as in drawLitWords.
        const QRect tab(band.left() + band.width() * i / int(tabs.size()), band.top(),
                        band.width() / int(tabs.size()), band.height());
        drawKey(p, tab, on ? tabs[i].mid(1) : tabs[i], lit, on ? 1 : 0, false);
    }
}

// The Turnsonde's sound field: a round field with rings, a cross and a mark at each speaker of
// the frame pair's layout, its edge lit while the pointer is inside (the even frames).
void drawSoundField(QPainter& p, const QRect& r, int f, const QColor& ring)
{
    static constexpr int kThreeOne[] = {330, 30, 0, 180};
    static constexpr int kFive[] = {330, 30, 240, 120, 0};
    static constexpr int kSixOne[] = {330, 30, 240, 120, 0, 180};
    // Frames come in pairs, one pair for each layout, first with the pointer inside and then
    // without: frames 0 and 1 take the first table, 2 and 3 the second, 4 and 5 the third, and 6
    // begins again.
    const int layout = (f / 2) % 3;
    const bool inside = f % 2 == 0;
    const QPointF c = QRectF(r).center();
    const double radius = std::min(r.width(), r.height()) / 2.0 - 1;
    p.fillRect(r, QColor::fromRgba(kGroundDark));
    QRadialGradient ground(c, radius);
    ground.setColorAt(0, QColor(24, 34, 58));
    ground.setColorAt(1, QColor(10, 14, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawEllipse(c, radius, radius);
    p.setBrush(Qt::NoBrush);
    const QColor dim = ring.darker(inside ? 260 : 420);
    p.setPen(QPen(dim, 1));
    for (int k = 1; k <= 3; ++k)
        p.drawEllipse(c, radius * k / 4, radius * k / 4);
    p.drawLine(QPointF(c.x() - radius, c.y()), QPointF(c.x() + radius, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - radius), QPointF(c.x(), c.y() + radius));
    p.setPen(QPen(inside ? ring : ring.darker(200), 2));
    p.drawEllipse(c, radius - 1, radius - 1);
    const std::span<const int> angles = layout == 0 ? std::span<const int>(kThreeOne)
        : layout == 1                               ? std::span<const int>(kFive)
                                                    : std::span<const int>(kSixOne);
    p.setPen(QPen(inside ? ring.lighter(130) : ring, 3));
    for (int angle : angles) {
        // The tables count clockwise from the front, which is up in the picture, hence sine for x
        // and minus cosine for y: 330 lies 30 degrees to the left of the top. Each mark is a
        // stroke of 10 pixels just inside the rim.
        const double a = angle * M_PI / 180;
        const QPointF outer(c.x() + std::sin(a) * (radius - 2), c.y() - std::cos(a) * (radius - 2));
        const QPointF inner(c.x() + std::sin(a) * (radius - 12), c.y() - std::cos(a) * (radius - 12));
        p.drawLine(inner, outer);
    }
}

// A speaker: its box behind, its cone opening towards the facing. Drawn without smoothing, so
// no pixel blends into the key colour.
void drawSpeaker(QPainter& p, const QRect& r, int f, const QColor& lit)
{
    p.fillRect(r, Qt::black);
    p.setRenderHint(QPainter::Antialiasing, false);
    const double side = std::min(r.width(), r.height());
    p.translate(QRectF(r).center());
    // The frame number is the angle in degrees, clockwise: the cone opens upwards in frame 0 and
    // to the right in frame 90. The moved and turned axes are left as they are, for draw to
    // restore.
    p.rotate(f);
    // The shape is laid out on a grid of 25 units. Its farthest corner, (8, -7), lies about 10.6
    // units from the centre, under the 12.5 to the nearest edge, so no angle takes it out of the
    // frame.
    const double u = side / 25.0;
    p.setPen(QPen(lit.darker(150), 1));
    p.setBrush(lit.darker(120));
    p.drawRect(QRectF(-4 * u, 2 * u, 8 * u, 6 * u));
    QPolygonF cone;
    cone << QPointF(-3 * u, 2 * u) << QPointF(3 * u, 2 * u) << QPointF(8 * u, -7 * u) << QPointF(-8 * u, -7 * u);
    p.setBrush(lit);
    p.drawPolygon(cone);
    p.setBrush(Qt::NoBrush);
}

// A handle inside the frame's one-pixel border, which keeps the key colour.
void drawHandle(QPainter& p, const QRect& r, int f, const QString& caption, const QColor& lit)
{
    p.fillRect(r, Qt::black);
    p.setRenderHint(QPainter::Antialiasing, false);
    const bool held = f == 0;
    const QRect box = r.adjusted(1, 1, -2, -2);
    const QColor edge = held ? lit.lighter(140) : lit;
    p.setPen(QPen(edge, 1));
    p.setBrush(held ? QBrush(lit.darker(130)) : QBrush(Qt::NoBrush));
    const QPoint c = box.center();
    const int h = box.width() / 2;
    // The caption is not written out but chooses the shape: a circle, a square with a cross or a
    // diamond, and a flat bar for anything else. Frame 0 is the held look, filled and with a
    // lighter edge; the other frames are outlines that show the key colour inside.
    if (caption == QLatin1String("DEG")) {
        p.drawEllipse(box.adjusted(0, 0, -1, -1));
    } else if (caption == QLatin1String("OFS")) {
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.drawLine(c.x(), box.top() + 2, c.x(), box.bottom() - 2);
        p.drawLine(box.left() + 2, c.y(), box.right() - 2, c.y());
    } else if (caption == QLatin1String("RAD")) {
        p.drawPolygon(QPolygon(
            {QPoint(c.x(), c.y() - h), QPoint(c.x() + h, c.y()), QPoint(c.x(), c.y() + h), QPoint(c.x() - h, c.y())}));
    } else {
        p.drawRect(QRect(box.left() + 1, c.y() - 2, box.width() - 2, 5));
    }
    p.setBrush(Qt::NoBrush);
}

// A room-plan object or its ghost, drawn without smoothing so no pixel blends into the key.
void drawPoint(QPainter& p, const QRect& r, int f, int n, const QString& caption, const QColor& colour)
{
    p.fillRect(r, Qt::black);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect disc = r.adjusted(3, 3, -4, -4);
    // A strip of two frames is the ghost: a dashed ring without filling or caption, darker in the
    // second frame.
    if (n == 2) {
        p.setPen(QPen(f == 0 ? colour : colour.darker(170), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(disc);
        return;
    }
    // Frames 0 and 1 are the selected look, bright and dim, with a white rim; 2 and 3 are the same
    // pair unselected. Frame 4 has the white rim too but keeps the plain fill and gets a dotted
    // yellow ring, for which the disc's inset of 3 pixels leaves room.
    const bool selected = f < 2 || f == 4;
    const bool dim = f == 1 || f == 3;
    const QColor fill = dim ? colour.darker(150) : colour;
    p.setPen(selected ? QPen(QColor(255, 255, 255), 1) : QPen(fill.darker(160), 1));
    p.setBrush(selected && f != 4 ? fill.lighter(125) : fill);
    p.drawEllipse(disc);
    if (f == 4) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 255, 0), 1, Qt::DotLine));
        p.drawEllipse(r.adjusted(1, 1, -2, -2));
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(caption.size() > 1 ? 7 : 9);
    p.setFont(font);
    p.setPen(QColor(16, 16, 24));
    p.drawText(disc.adjusted(0, 0, 1, 1), Qt::AlignCenter, caption);
}

void drawIndicator(QPainter& p, const QRect& r, int f, const QString& caption, const QColor& lit)
{
    // Frame 0 is the lit one here, the other way round from a key strip; frame 1 is unlit. Frame 2
    // is the unlit key under a black veil of 110 / 255, about 43 percent, which dims caption and
    // bevel as well.
    const double level = f == 0 ? 1 : 0;
    drawKey(p, r, caption, f == 2 ? lit.darker(250) : lit, level, false);
    if (f == 2)
        p.fillRect(r, QColor(0, 0, 0, 110));
}

void drawCaptionFrame(QPainter& p, const QRect& r, int f, const QString& captions, const QColor& ground)
{
    const QStringList parts = captions.split(QLatin1Char(';'));
    p.fillRect(r, ground);
    // Frame f shows the f-th of the texts parted by semicolons. A strip with more frames than
    // texts leaves the remaining ones as plain ground.
    drawCaption(p, r, f < parts.size() ? parts[f] : QString(), QColor::fromRgba(kText), Qt::AlignCenter, true);
}

void drawCursorArrow(QPainter& p, const QRect& r, const QString& caption, const QColor& ground)
{
    p.fillRect(r, ground);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The tip is the frame's top left pixel. The arrow takes 11 columns and 17 rows, and the plus
    // sign drawn for the caption "+" covers columns 10 to 16 and rows 1 to 7 beside it, so a
    // smaller frame cuts something off.
    const QPolygon arrow({QPoint(0, 0), QPoint(0, 13), QPoint(3, 10), QPoint(6, 16), QPoint(8, 15), QPoint(5, 9),
                          QPoint(10, 9)});
    p.setPen(QColor(0, 0, 0));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(arrow.translated(r.topLeft()));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    const QPoint c = r.topLeft() + QPoint(13, 4);
    if (caption == QLatin1String("+")) {
        p.drawLine(c.x() - 3, c.y(), c.x() + 3, c.y());
        p.drawLine(c.x(), c.y() - 3, c.x(), c.y() + 3);
    }
}

void drawGroundPattern(QPainter& p, const QRect& r, int f, int frames, const QColor& ground)
{
    p.fillRect(r, ground);
    // Speckles on a fixed grid, more of them lit the later the frame.
    const double density = frames > 1 ? double(f) / (frames - 1) : 0;
    const QColor speckle = ground.lighter(135);
    p.setPen(speckle);
    for (int y = r.top() + 3; y < r.bottom(); y += 6)
        for (int x = r.left() + 3 + (y / 6) % 2 * 3; x < r.right(); x += 6) {
            // The number comes from the place alone, so the same row gives the same picture each
            // time, and a speckle once lit stays lit in the later frames, as the limit only rises
            // from 10 to 90. At (3, 3) it is 44: of five frames, the limits 10 and 30 leave it
            // dark, and 50, 70 and 90 light it.
            const int hash = (x * 7919 + y * 104729) % 100;
            if (hash < 10 + density * 80)
                p.drawPoint(x, y);
        }
}

void drawFrame(QPainter& p, const TImageSpec& spec, const QRect& r, int f)
{
    const QString caption = QString::fromUtf8(spec.caption ? spec.caption : "");
    // From here on n is at least 1, so a row with no frame count is drawn as one frame, as draw
    // does too, and the divisions by n in the drawing functions have no zero to meet.
    const int n = std::max<int>(1, spec.frames);
    switch (spec.kind) {
    case EImageKind::kKeyOff: drawKey(p, r, caption, colourOf(spec, kKeyLit), 0, false); break;
    case EImageKind::kKeyPressed: drawKey(p, r, caption, colourOf(spec, kKeyLit), 0, true); break;
    case EImageKind::kKeyOn: drawKey(p, r, caption, colourOf(spec, kKeyLit), 1, false); break;
    case EImageKind::kKeyStrip:
    case EImageKind::kKeyStripReversed: {
        double level = 0;
        bool pressed = false;
        int look = f;
        // Maps the frame onto the normal strip's look. An even strip swaps its halves: of 8
        // frames, 0 takes look 4 (lit) and 4 takes look 0. An odd strip runs backwards: of 3
        // frames, 0 takes look 2 (lit), and the held frame stays in the middle.
        if (spec.kind == EImageKind::kKeyStripReversed)
            look = n % 2 == 0 ? (f + n / 2) % n : n - 1 - f;
        keyStripLook(look, n, level, pressed);
        drawKey(p, r, caption, colourOf(spec, kKeyLit), level, pressed);
        break;
    }
    case EImageKind::kCircleStrip: drawCircleKey(p, r, f, n, caption, colourOf(spec, kKeyLit)); break;
    case EImageKind::kKnobStrip: drawKnob(p, r, f, n, colourOf(spec, kPointer)); break;
    case EImageKind::kKnobColumns: {
        // The caption holds the number of knobs side by side; a text that is no number counts as
        // one knob. They all show the same frame, and their edges are rounded from one formula, so
        // 50 pixels for three knobs split at 16 and 33.
        const int columns = std::max(1, caption.toInt());
        for (int c = 0; c < columns; ++c) {
            const int left = r.left() + r.width() * c / columns;
            drawKnob(p, QRect(left, r.top(), r.left() + r.width() * (c + 1) / columns - left, r.height()), f, n,
                     colourOf(spec, kPointer));
        }
        break;
    }
    case EImageKind::kSwitchStrip:
    case EImageKind::kSwitchStripAcross: drawSwitch(p, r, f, n, colourOf(spec, kKeyLit)); break;
    case EImageKind::kLeverOff:
    case EImageKind::kLeverOn:
        drawLever(p, r, spec.kind == EImageKind::kLeverOn, caption, colourOf(spec, kKeyLit));
        break;
    case EImageKind::kLitWords: drawLitWords(p, r, caption, colourOf(spec, kKeyLit)); break;
    case EImageKind::kLampStrip: drawLamp(p, r, f, n, colourOf(spec, kLampLit)); break;
    case EImageKind::kFaderThumb: drawFaderThumb(p, r, caption, colourOf(spec, kPointer)); break;
    case EImageKind::kMeter: drawMeter(p, r, f, n); break;
    case EImageKind::kReductionMeter: drawReductionMeter(p, r, f, n, colourOf(spec, kLampLit)); break;
    case EImageKind::kDigits:
        drawCaption(p, r, QString::number(f % 10), colourOf(spec, kDigitLit), Qt::AlignCenter, true);
        break;
    case EImageKind::kPanel: drawPanel(p, r, caption, colourOf(spec, kPanelGround)); break;
    case EImageKind::kFaderPanel: drawFaderPanel(p, r, caption, colourOf(spec, kPanelGround)); break;
    case EImageKind::kLabelledPanel: drawLabelledPanel(p, r, caption, colourOf(spec, kPanelGround)); break;
    case EImageKind::kPanelColumnGap: drawPanelColumnGap(p, r, caption, colourOf(spec, kPanelGround)); break;
    case EImageKind::kLabel:
        p.fillRect(r, colourOf(spec, kLabelGround));
        drawCaption(p, r, caption, QColor::fromRgba(kText), Qt::AlignCenter, false);
        break;
    case EImageKind::kPicture: drawPicture(p, r, caption, colourOf(spec, kPanelGround)); break;
    case EImageKind::kReelMovie: drawReels(p, r, f, n, caption, colourOf(spec, kDigitLit)); break;
    case EImageKind::kTagStrip: drawTag(p, r, f, caption, colourOf(spec, kKeyLit)); break;
    case EImageKind::kReverbGrid: drawReverbGrid(p, r, caption, colourOf(spec, kBevelLight)); break;
    case EImageKind::kTabStrip: drawTabStrip(p, r, caption, colourOf(spec, kKeyLit)); break;
    case EImageKind::kSoundField: drawSoundField(p, r, f, colourOf(spec, kPointer)); break;
    case EImageKind::kSpeakerStrip: drawSpeaker(p, r, f, colourOf(spec, kPointer)); break;
    case EImageKind::kHandleStrip: drawHandle(p, r, f, caption, colourOf(spec, kPointer)); break;
    case EImageKind::kPointStrip: drawPoint(p, r, f, n, caption, colourOf(spec, kPointer)); break;
    case EImageKind::kIndicatorStrip: drawIndicator(p, r, f, caption, colourOf(spec, kKeyLit)); break;
    case EImageKind::kCaptionStrip: drawCaptionFrame(p, r, f, caption, colourOf(spec, kLabelGround)); break;
    case EImageKind::kCursorArrow: drawCursorArrow(p, r, caption, colourOf(spec, kGroundDark)); break;
    case EImageKind::kGroundPattern: drawGroundPattern(p, r, f, n, colourOf(spec, kLabelGround)); break;
    case EImageKind::kGlyphStrip: {
        // Not a static QString: a drawing thread may run while the program's statics go.
        constexpr QStringView glyphs = u"0123456789 .,=/*-+><";
        // The frame number picks the character: 0 to 9 the digits, 10 the space, then the signs.
        // The space and the frames past the end of the list stay fully transparent.
        if (f < glyphs.size())
            drawCaption(p, r, QString(glyphs.at(f)), colourOf(spec, kDigitLit), Qt::AlignCenter, true);
        break;
    }
    }
}

} // namespace

// The index and the twins hold pointers into the rows, not copies, so the caller's array must
// outlive the library and stay where it is.
CImageLibrary::CImageLibrary(std::span<const TImageSpec> rows) : m_rows(rows)
{
    m_index.reserve(qsizetype(rows.size()));
    // Made on the GUI thread at each start, before the first window paints: the looks are compared
    // as they stand, not made into texts.
    using TLook = std::tuple<int, int, int, int, uint32_t, std::string_view>;
    std::map<TLook, const TImageSpec*> looks;
    for (const TImageSpec& row : rows) {
        const QString name = indexKey(QString::fromLatin1(row.name));
        // When a name appears twice, ignoring case, the first row keeps it; the later one cannot
        // be found by name but still takes part in the search for twins.
        if (!m_index.contains(name))
            m_index.insert(name, &row);
        // Everything but the name decides what a row looks like.
        const TLook look{int(row.kind), row.width, row.height, row.frames, row.colour,
                         std::string_view(row.caption ? row.caption : "")};
        // Looking up a new look inserts a null pointer, which tells the first row of that look
        // from later ones. Captions are compared by their characters, and a null one counts as
        // empty. A later row is noted with its first, so that one drawn picture can serve both.
        const TImageSpec*& first = looks[look];
        if (!first)
            first = &row;
        else
            m_twins.insert(&row, first);
    }
}

// A row that has no earlier twin is its own first, so callers get back a usable row in both cases.
const TImageSpec* CImageLibrary::firstAlike(const TImageSpec* row) const { return m_twins.value(row, row); }

const CImageLibrary& CImageLibrary::builtIn()
{
    static const CImageLibrary library(builtInManifest());
    return library;
}

// The host's library answers a picture whatever the case of its name, as the file system it was
// built on does: the forms ask for "LY_RLON.png" beside "LY_RROn.png".
QString CImageLibrary::indexKey(const QString& fileName) { return fileName.toLower(); }

const TImageSpec* CImageLibrary::find(const QString& fileName) const
{
    return m_index.value(indexKey(fileName), nullptr);
}

// Each call draws the picture anew, as nothing is kept here; a caller that needs it again holds on
// to the result. An unknown name gives a null image.
QImage CImageLibrary::image(const QString& fileName) const
{
    const TImageSpec* spec = find(fileName);
    return spec ? draw(*spec) : QImage();
}

namespace {
// Strips from this long and large on are drawn by helper threads beside the caller.
constexpr int kFramesForHelpers = 16;
// Both limits have to be reached before threads are started, since small strips are done sooner
// than threads are set up. A strip of 64 frames of 64 by 64 pixels comes to exactly 262144 and
// just qualifies.
constexpr int kPixelsForHelpers = 256 * 1024;
constexpr int kMostHelpers = 3;
std::atomic<uint64_t> g_framesDrawn{0};
} // namespace

// The size that draw would give the picture, without drawing it: a row of 40 by 20 with 3 frames
// is 120 by 20 when its frames lie side by side and 40 by 60 when they are stacked. The two
// calculations must be changed together.
QSize CImageLibrary::pictureSize(const TImageSpec& spec)
{
    if (spec.width <= 0 || spec.height <= 0)
        return {};
    const int frames = std::max<int>(1, spec.frames);
    return spec.kind == EImageKind::kSwitchStripAcross ? QSize(spec.width * frames, spec.height)
                                                       : QSize(spec.width, spec.height * frames);
}

QImage CImageLibrary::draw(const TImageSpec& spec, const std::atomic<bool>* stop, EThreads threads)
{
    const int frames = std::max<int>(1, spec.frames);
    if (spec.width <= 0 || spec.height <= 0)
        return {};
    const bool across = spec.kind == EImageKind::kSwitchStripAcross;
    QImage picture(across ? spec.width * frames : spec.width, across ? spec.height : spec.height * frames,
                   QImage::Format_ARGB32_Premultiplied);
    // A new image holds whatever was in memory, and many kinds (knobs, lamps, digits) do not cover
    // their frame, so it has to be cleared first.
    picture.fill(Qt::transparent);
    // Frames first .. last - 1, painted into the part of the picture that holds them.
    uchar* const bits = picture.bits();
    const qsizetype lineBytes = picture.bytesPerLine();
    const auto drawFrames = [&](int first, int last) {
        // Side by side, a frame begins spec.width pixels of 4 bytes further along the line;
        // stacked, it begins spec.height whole lines further down. With frames of 40 by 20 and
        // first = 3, that is 480 bytes or 160 * 3 * 20 = 9600.
        const qsizetype offset = across ? qsizetype(first) * spec.width * 4 : lineBytes * first * spec.height;
        // Each thread wraps its part of the memory in an image of its own, because a paint device
        // takes one painter at a time. The line length is that of the whole picture, as the rows
        // of a part lying across are that far apart.
        QImage band(bits + offset, across ? spec.width * (last - first) : spec.width,
                    across ? spec.height : spec.height * (last - first), lineBytes, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&band);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        for (int f = first; f < last; ++f) {
            // Looked at between frames, so a drawing in progress ends after the current frame at
            // the latest. The frames not reached stay transparent, and the test at the end keeps
            // such a picture from being returned.
            if (stop && stop->load(std::memory_order_relaxed))
                return;
            p.save();
            p.translate(across ? (f - first) * spec.width : 0, across ? 0 : (f - first) * spec.height);
            // Set after the move, so it limits painting to this frame; anything drawn past the
            // edge would otherwise show in the neighbouring frame.
            p.setClipRect(0, 0, spec.width, spec.height);
            drawFrame(p, spec, QRect(0, 0, spec.width, spec.height), f);
            p.restore();
            g_framesDrawn.fetch_add(1, std::memory_order_relaxed);
        }
    };
    // A long strip (a dial's or a meter's fifty frames and more) is drawn by a few threads at
    // once, each its own run of frames: frames are drawn independently of one another, and the
    // thread that asked (mostly the GUI thread, opening a window) waits the shortest time.
    const int helpers = threads == EThreads::kWithHelpers && frames >= kFramesForHelpers
            && picture.width() * picture.height() >= kPixelsForHelpers
        ? std::clamp(int(std::thread::hardware_concurrency()) - 1, 0, kMostHelpers)
        : 0;
    // The number of helpers is one less than the machine's threads, as the caller draws too, and
    // at most 3. hardware_concurrency may answer 0 when it does not know; the clamp turns the
    // resulting -1 into no helpers.
    std::vector<std::thread> helperThreads;
    // Rounded up, so that the runs cover all the frames: 50 frames with 3 helpers give 53 / 4 =
    // 13, the caller draws 0 to 12 and the helpers start at 13, 26 and 39, the last with 11
    // frames. The loop's second condition leaves out a helper whose run would be empty.
    const int chunk = (frames + helpers) / (helpers + 1);
    for (int i = 1; i <= helpers && i * chunk < frames; ++i)
        helperThreads.emplace_back(drawFrames, i * chunk, std::min(frames, (i + 1) * chunk));
    drawFrames(0, std::min(frames, chunk));
    // The helpers paint into this function's picture and use its local variables by reference, so
    // they must have ended before it reads the picture or returns.
    for (std::thread& thread : helperThreads)
        thread.join();
    // Once set, stop has to stay set until draw returns: a thread that saw it has left frames out,
    // and this last look is what turns the unfinished picture into a null one. A picture finished
    // just before stop was set is dropped as well.
    if (stop && stop->load())
        return {};
    return picture;
}

uint64_t CImageLibrary::framesDrawn() { return g_framesDrawn.load(std::memory_order_relaxed); }

void CImageLibrary::drawEveryKindOnce()
{
    // The first row of each kind, with its caption (texts are drawn through the fonts), cut
    // down to two small frames (some kinds draw their first frame apart).
    std::array<bool, 256> drawn{};
    for (const TImageSpec& row : builtInManifest()) {
        // Marks the kind and asks whether it was marked before, in one step. The table has 256
        // places, so the value of a kind must stay below that.
        if (std::exchange(drawn[size_t(row.kind)], true))
            continue;
        TImageSpec sample = row;
        // At least 1, so that a row without a size is still drawn, and at most 32: a row of 200 by
        // 400 with 64 frames becomes 32 by 32 with 2. That is far under the limits for helpers, so
        // everything runs on the calling thread.
        sample.width = std::min<int16_t>(std::max<int16_t>(row.width, 1), 32);
        sample.height = std::min<int16_t>(std::max<int16_t>(row.height, 1), 32);
        sample.frames = std::min<int16_t>(std::max<int16_t>(row.frames, 1), 2);
        draw(sample);
    }
}

QByteArray CImageLibrary::textFingerprint()
{
    // The one family every text is drawn in (fittedFont), regular, at one size: what decides how
    // the texts come out (the font files found, their hinting and antialiasing) shows at any size
    // and in either style (one font package holds both). Each style and size costs a font engine
    // on the GUI thread before the first page paints, so the probe takes one.
    QImage probe(64, 12, QImage::Format_ARGB32_Premultiplied);
    // Gives each pixel a fixed value before the text is drawn; leftover memory would otherwise
    // enter the digest and change it from one process to the next.
    probe.fill(Qt::black);
    {
        QPainter p(&probe);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setPen(Qt::white);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleStrategy(QFont::PreferAntialias);
        font.setPixelSize(9);
        p.setFont(font);
        p.drawText(QRect(0, 0, 64, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ag9%/"));
    }
    // The digest covers the raw pixels: 64 pixels of 4 bytes make lines of 256 bytes without
    // padding, 3072 bytes in all. One pixel that comes out differently is enough to change it.
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(probe.constBits()), probe.sizeInBytes()), QCryptographicHash::Sha1);
}

// A row is a movie by the ending of its name, in any case, whatever its kind.
bool CImageLibrary::isMovie(const TImageSpec& spec)
{
    return QString::fromLatin1(spec.name).endsWith(QLatin1String(".mng"), Qt::CaseInsensitive);
}

QByteArray CImageLibrary::movie(const QString& fileName) const
{
    const TImageSpec* spec = find(fileName);
    if (!spec || !isMovie(*spec))
        return {};
    const QImage strip = draw(*spec);
    std::vector<QImage> frames;
    // Cuts the strip back into its frames, taking them as stacked from top to bottom: frame f
    // begins at row f * height. Each copy has its own pixels.
    for (int f = 0; f < std::max<int>(1, spec->frames); ++f)
        frames.push_back(strip.copy(0, f * spec->height, spec->width, spec->height));
    return CMngWriter::encode(frames, kMovieFrameMs);
}

// Stops at the first movie that cannot be written and returns false, with the reason in error when
// the caller passed one. Movies written before that stay, and a later call skips them and goes on
// from there.
bool CImageLibrary::writeMovies(const QString& folder, QString* error) const
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QDir dir(folder);
    // Makes the folder with any missing parents, and also succeeds when it is already there.
    if (!dir.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot make the folder %1").arg(folder));
    for (const TImageSpec& row : m_rows) {
        if (!isMovie(row))
            continue;
        const QString name = QString::fromLatin1(row.name);
        const QString path = dir.filePath(name);
        // The folder may be someone's own images folder: a file of that name is theirs to keep,
        // whatever it holds. Looked for first: drawing a movie costs more than the whole look.
        if (QFileInfo::exists(path))
            continue;
        const QByteArray bytes = movie(name);
        // QSaveFile writes beside the target and renames on commit; without a commit, nothing
        // appears under the final name. This matters because a half-written movie would count as
        // present above and be skipped from then on.
        QSaveFile file(path);
        // The order counts: an empty movie fails before a file is opened, and commit is reached
        // only after all the bytes were taken.
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    }
    return true;
}

QImage CImageLibrary::placeholder(const QString& fileName, QSize size)
{
    // A size that is unset, or zero or less in a direction, cannot hold an image, so the default
    // size stands in for it.
    if (!size.isValid() || size.isEmpty())
        size = kPlaceholderSize;
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(255, 0, 255));
    QPainter p(&picture);
    const QRect r = picture.rect();
    p.setPen(QPen(QColor(0, 0, 0), 1));
    // Lines at 45 degrees from the bottom edge up to the top, 6 pixels apart. They start as far
    // left of the picture as it is high, because a line from there just reaches the top left
    // corner; starting at 0 would leave that half bare.
    for (int d = -r.height(); d < r.width(); d += 6)
        p.drawLine(d, r.height(), d + r.height(), 0);
    p.setPen(QPen(QColor(255, 0, 0), 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    // The missing picture's name is written across the marks so it can be read off the screen;
    // from 12 rows on, the inset of 2 on each side leaves at least 8 for the text.
    if (r.height() >= 12)
        drawCaption(p, r.adjusted(2, 2, -2, -2), fileName, Qt::black, Qt::AlignCenter, true);
    return picture;
}
