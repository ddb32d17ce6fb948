/*
 * Paints one row of a library list and answers for its size, taking what it shows from the list
 * and the list's operator. paint works in layers, cell frames first, then the index, the title,
 * the mark and the link numbers, so later steps draw over earlier ones. The marks are turned from
 * character grids into pixmaps once and shared by the rows.
 */
#include "windows/library/CLibListItem.h"

#include "windows/library/CLibOperatorBasic.h"
#include "windows/library/CLibraryList.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

// The 11 x 13 marks: '#' the stroke colour on the dark ground.
constexpr std::array<const char*, 13> kPadlock = {
    "...........", "...#####...", "..##...##..", "..#.....#..", "..#.....#..", ".#########.", ".#########.",
    ".####.####.", ".###...###.", ".####.####.", ".####.####.", ".#########.", "...........",
};
constexpr std::array<const char*, 13> kLetterR = {
    "###########", "#.........#", "#.######..#", "#.##...##.#", "#.##...##.#", "#.##...##.#", "#.######..#",
    "#.####....#", "#.##.##...#", "#.##..##..#", "#.##...##.#", "#.........#", "###########",
};

constexpr QRgb kMarkStroke = qRgb(0xA5, 0xCF, 0xD3);
constexpr QRgb kMarkGround = qRgb(0x1D, 0x1A, 0x2B);

// Inverted, the stroke and ground colours trade places, as in a selected row's title cell.
QPixmap markPicture(const std::array<const char*, 13>& rows, bool inverted)
{
    QImage picture(11, 13, QImage::Format_RGB32);
    // Comparing with inverted works as an exclusive-or: a '#' gives the stroke colour when
    // inverted is false and the ground colour when it is true.
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 11; ++x)
            picture.setPixel(x, y, (rows[size_t(y)][x] == '#') != inverted ? kMarkStroke : kMarkGround);
    return QPixmap::fromImage(picture);
}

const QPixmap& padlockPicture(bool inverted)
{
    // Built on first use, not at program start, because a QPixmap needs the GUI application object
    // to exist.
    static const QPixmap pictures[2] = {markPicture(kPadlock, false), markPicture(kPadlock, true)};
    return pictures[inverted ? 1 : 0];
}

const QPixmap& letterRPicture(bool inverted)
{
    static const QPixmap pictures[2] = {markPicture(kLetterR, false), markPicture(kLetterR, true)};
    return pictures[inverted ? 1 : 0];
}

} // namespace

QString CLibListItem::linkText(int link) { return link == 0 ? QStringLiteral("-") : QString::number(link - 1); }

QString CLibListItem::text() const { return m_list->itemTitle(this); }

int CLibListItem::height() const { return m_list->rowHeight(); }

int CLibListItem::width() const { return m_list->viewport()->width(); }

void CLibListItem::setText(const QString& text)
{
    // Neither text() nor paint reads m_text back; what shows afterwards is the title the operator
    // returns for the entry.
    m_text = text;
    m_list->storeTitle(m_row, text);
}

void CLibListItem::paint(QPainter& painter, bool onViewport)
{
    const int w = width();
    const int h = height();
    const int iw = m_list->indexWidth();
    const QPalette& colours = m_list->palette();
    // The list's selection flags are indexed by row, so they have to cover this row before it is
    // painted.
    const bool selected = m_list->m_selected[size_t(m_row)];
    if (onViewport && selected)
        painter.fillRect(QRect(0, 0, w, h), colours.color(QPalette::Window));
    painter.setFont(m_list->font());
    painter.setPen(colours.color(QPalette::Window));
    painter.setBrush(colours.color(QPalette::Base));
    // An outline one pixel wide covers one pixel more than the given width and height, hence the
    // subtractions. With iw 40 and w 300, the cells cover columns 0 to 39 and 40 to 299.
    painter.drawRect(QRect(0, 0, iw - 1, h - 1));
    painter.drawRect(QRect(iw, 0, w - 1 - iw, h - 1));

    CLibOperatorBasic* op = m_list->libOperator();
    LibRowView view;
    // Without an operator the view keeps its defaults, and the frames and the index are still
    // drawn. A viewport paint of the list's m_protectRow also leaves the protection just read in
    // m_protectRead.
    if (op) {
        view = op->rowView(op->rowToNumber(m_row), m_list->patchLinkShow());
        if (onViewport && m_row == m_list->m_protectRow)
            m_list->m_protectRead = view.isProtected;
    }
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(QRect(QPoint(1, 1), QPoint(iw - 2, h - 2)), Qt::AlignCenter,
                     QString::number(m_list->indexOrigin() + m_row));
    // A selected row of the focused list shows its title cell inverted: Text and Base trade
    // places. Drawn in the swapped colours rather than by an exclusive-or over the drawn cell, whose
    // smoothed glyph edges would turn into coloured fringes.
    const bool inverted = onViewport && selected && m_list->hasKeyboardFocus();
    // A QRect made from two points includes both, so this area stays one pixel inside the cell's
    // frame and the inversion leaves the frame intact.
    const QRect titleCell(QPoint(iw + 1, 1), QPoint(w - 2, h - 2));
    if (inverted)
        painter.fillRect(titleCell, colours.color(QPalette::Text));
    painter.setPen(colours.color(inverted ? QPalette::Base : QPalette::Text));
    painter.drawText(titleCell, Qt::AlignLeft | Qt::AlignVCenter, QLatin1Char(' ') + view.title);
    if (view.hasData) {
        if (view.readOnly)
            painter.drawPixmap(CLibraryList::kMarkX, 1, letterRPicture(inverted));
        else if (view.isProtected)
            painter.drawPixmap(CLibraryList::kMarkX, 1, padlockPicture(inverted));
    }
    // The pen still has the title's colour, so the link numbers follow the inversion of the cell.
    if (m_list->patchLinkShow()) {
        painter.drawText(QRect(258, 0, 30, h), Qt::AlignCenter, linkText(view.inLink));
        painter.drawText(QRect(308, 0, 30, h), Qt::AlignCenter, linkText(view.outLink));
    }
}
