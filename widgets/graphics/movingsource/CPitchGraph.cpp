/*
 * Shows a pitch curve and a transit line that are computed in one step and painted in another. The
 * constructor prepares the label and a ground copied from the parent's picture; calculatePitch
 * then takes the unit's scene and frame path and stores a row per column and the transit column.
 * Painting reads just those stored values, so a changed parameter or path shows only after the
 * next calculatePitch call.
 */
#include "widgets/graphics/movingsource/CPitchGraph.h"

#include "memory/api/gui/PixmapUtilities.h"
#include "widgets/graphics/common/GraphicsColour.h"
#include "widgets/graphics/movingsource/VorbeilPalette.h"
#include "widgets/toolkit/WidgetBackground.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>

#include <algorithm>

using namespace VorbeilMaths;

namespace {

// The transit label, 7 x 9, its top-left corner 3 left of the line and at row 67; the pixel
// whose colour is its see-through ground.
constexpr int kTransitLabelWidth = 7;
constexpr int kTransitLabelHeight = 9;
constexpr int kTransitLabelTop = 67;
constexpr int kTransitLabelLeft = 3;
constexpr QPoint kTransitLabelKey(0, 5);
// The ground where the form has no picture.
constexpr QColor kPitchGround(16, 22, 30);

QPixmap keyedLabel(const QPixmap& label)
{
    const QImage image = label.toImage();
    // pixel() needs a coordinate inside the image, so a label that failed to load or has fewer
    // than 6 rows is returned without a mask.
    if (image.isNull() || !image.rect().contains(kTransitLabelKey))
        return label;
    QPixmap keyed = label;
    keyed.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(kTransitLabelKey), Qt::MaskInColor)));
    return keyed;
}

} // namespace

CPitchGraph::CPitchGraph(QWidget* parent, const char* name) : TPictureWidget<QWidget>(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setMouseTracking(true);
    m_transitLabel = keyedLabel(loadPixmap(QString::fromLatin1(kTransitLabelImage), kTransitLabelFolder));
    m_background = QPixmap(kGraphSize);
    m_background.fill(kPitchGround);
    const QPixmap form = parent ? backgroundPicture(parent) : QPixmap();
    if (!form.isNull()) {
        QPainter painter(&m_background);
        painter.drawPixmap(QPoint(0, 0), form, QRect(kEditorPlace, kGraphSize));
    }
    resize(kGraphSize);
}

CPitchGraph::~CPitchGraph() = default;

void CPitchGraph::process(const UINT8*, int, UInt32) {}

void CPitchGraph::calculatePitch()
{
    m_pitchOn = isActive();
    const TScene s = scene();
    m_transitColumn = VorbeilMaths::transitColumn(s, kPitchColumns);
    m_rows = pitchRows(s, m_pitchOn, framePathOf(unit()), middleRow(), width());
    repaint();
}

void CPitchGraph::paintEvent(QPaintEvent*)
{
    render();
    QPainter(this).drawPixmap(0, 0, erasePixmap());
}

const QPixmap& CPitchGraph::render()
{
    QPixmap& buffer = ensureErasePixmap();
    QPainter painter(&buffer);
    drawGraph(painter);
    return buffer;
}

void CPitchGraph::drawGraph(QPainter& painter)
{
    painter.drawPixmap(0, 0, m_background);
    // With the height of 78, middleRow is (78 - 13) / 2 = 32, so the curve runs from row 0 to row
    // 64.
    const int bottom = 2 * middleRow();
    const int x = m_transitColumn;
    if (x >= 0) {
        // Near the right edge only the label's left columns show.
        const int cut = x + kTransitLabelLeft + 1 > kPitchColumns ? x - (kPitchColumns - kTransitLabelWidth + kTransitLabelLeft) : 0;
        // With the line on the last column, x = kPitchColumns - 1, cut is 3 and the 4 columns from
        // x - 3 to x remain.
        if (kTransitLabelWidth - cut > 0)
            painter.drawPixmap(QPoint(x - kTransitLabelLeft, kTransitLabelTop), m_transitLabel,
                               QRect(0, 0, kTransitLabelWidth - cut, kTransitLabelHeight));
        painter.setPen(QPen(toQColor(VorbeilPalette::kTransitLine), 0));
        painter.drawLine(x, 0, x, bottom);
    }
    painter.setPen(QPen(toQColor(VorbeilPalette::kPitchCurve), 0));
    for (int i = 0; i + 1 < kPitchColumns; ++i) {
        const int a = m_rows[size_t(i)];
        const int b = m_rows[size_t(i) + 1];
        // A stretch wholly below the graph, or wholly above it, is not drawn.
        if ((a >= bottom + 2 && b >= bottom + 2) || (a < 0 && b < 0))
            continue;
        // Clamping keeps a stretch that leaves the graph: rows -5 and 10 become a line from 0 to
        // 10. With bottom at 64, two rows of 65 are still drawn along row 64, while two of 66 are
        // skipped above.
        painter.drawLine(i, std::clamp(a, 0, bottom), i + 1, std::clamp(b, 0, bottom));
    }
}
