/*
 * Renders widgets into images and lays captioned images out on one PNG sheet. A widget given to a
 * sheet is rendered at once, so later changes to it don't alter the stored cell. Layout waits for
 * compose(), which first places the cells to learn the sheet's size and then paints them; the zoom
 * set by then applies to every cell. Saving creates missing folders and reports failure as an
 * empty path.
 */
#include "tests/support/Gallery.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>

QString galleryFolder()
{
    const QString folder = QStringLiteral(KR_TEST_OUTPUT_DIR "/gallery");
    QDir().mkpath(folder);
    return folder;
}

QImage renderWidget(QWidget* widget)
{
    if (!widget)
        return {};
    widget->ensurePolished();
    // Resizing sets WA_Resized, so a size given by the caller is kept, and so is the hint applied
    // here on later renders.
    if (!widget->testAttribute(Qt::WA_Resized) && widget->sizeHint().isValid())
        widget->resize(widget->sizeHint());
    if (widget->size().isEmpty())
        return {};
    QImage picture(widget->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; clearing it keeps the parts the widget leaves unpainted
    // transparent.
    picture.fill(Qt::transparent);
    widget->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return picture;
}

QString saveGalleryImage(const QString& name, const QImage& picture)
{
    const QString path = galleryFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
    QDir().mkpath(QFileInfo(path).absolutePath());
    return !picture.isNull() && picture.save(path, "PNG") ? path : QString();
}

CGallerySheet::CGallerySheet(QString name, int columns) : m_name(std::move(name)), m_columns(std::max(1, columns)) {}

void CGallerySheet::add(const QString& caption, QWidget* widget) { add(caption, renderWidget(widget)); }

void CGallerySheet::add(const QString& caption, const QImage& picture) { m_cells.push_back({caption, picture}); }

QImage CGallerySheet::compose() const
{
    constexpr int kMargin = 8;
    constexpr int kCaption = 14;
    constexpr int kMaxWidth = 1600;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    const QFontMetrics metrics(font);

    // Cells flow left to right, a row ending after m_columns cells or at kMaxWidth; each cell is
    // as wide as its picture or its caption, each row as high as its highest picture.
    struct Placed
    {
        QRect picture;
        QRect caption;
    };
    std::vector<Placed> placed;
    int x = kMargin;
    int y = kMargin;
    int rowHeight = 0;
    int inRow = 0;
    int width = 0;
    for (const Cell& cell : m_cells) {
        const QSize shown = cell.picture.size() * m_zoom;
        const int cellWidth = std::max({16, shown.width(), metrics.horizontalAdvance(cell.caption)});
        // The inRow test lets a cell wider than kMaxWidth stay first in its row, so a sheet can
        // exceed that width.
        if (inRow > 0 && (inRow == m_columns || x + cellWidth > kMaxWidth)) {
            x = kMargin;
            y += rowHeight + kCaption + kMargin;
            rowHeight = 0;
            inRow = 0;
        }
        placed.push_back({QRect(QPoint(x, y), shown), QRect(x, 0, cellWidth, kCaption)});
        // inRow doesn't count the new cell yet: with 5 placed and inRow 2, the row starts at index
        // 5 - 2 - 1 = 2.
        rowHeight = std::max(rowHeight, shown.height());
        // The caption goes under the row's highest picture, once the row is complete.
        for (size_t k = placed.size() - size_t(inRow) - 1; k < placed.size(); ++k)
            placed[k].caption.moveTop(y + rowHeight + 1);
        x += cellWidth + kMargin;
        width = std::max(width, x);
        ++inRow;
    }
    // The last row is never closed by the loop, so its height is added here: one picture 20 high
    // gives 8 + 20 + 14 + 8 = 50.
    const int height = y + rowHeight + kCaption + kMargin;
    // Opaque (the ground covers it all), so writing the PNG needs no conversion.
    QImage sheet(std::max(width, 2 * kMargin), std::max(height, 2 * kMargin), QImage::Format_RGB32);
    sheet.fill(QColor(96, 96, 104));

    // A checkered ground under each picture shows which parts are transparent.
    QImage checker(8, 8, QImage::Format_ARGB32_Premultiplied);
    checker.fill(QColor(120, 120, 128));
    // Squares of 4 pixels: (5, 1) gives 1 + 0, odd and lighter; (5, 6) gives 1 + 1, even and left
    // dark.
    for (int cy = 0; cy < 8; ++cy)
        for (int cx = 0; cx < 8; ++cx)
            if ((cx / 4 + cy / 4) % 2)
                checker.setPixelColor(cx, cy, QColor(150, 150, 158));
    const QBrush ground(checker);

    QPainter p(&sheet);
    p.setFont(font);
    p.setPen(Qt::white);
    for (size_t i = 0; i < m_cells.size(); ++i) {
        p.fillRect(placed[i].picture, ground);
        // A cell without a picture still gets its caption.
        if (!m_cells[i].picture.isNull())
            p.drawImage(placed[i].picture, m_cells[i].picture);
        p.drawText(placed[i].caption, Qt::AlignLeft | Qt::AlignVCenter, m_cells[i].caption);
    }
    return sheet;
}

QString CGallerySheet::save() const { return saveGalleryImage(m_name, compose()); }
