// The colours of the panel pictures, row by row (top to bottom) or as the columns they differ in.
#include "widgets/composite/PanelPictures.h"

#include <QColor>
#include <QPainter>

namespace {

using Rgb = unsigned;

// The row count must match the height given to rows or piece, which receive a bare pointer and
// cannot check it. This holds for each table below as well.
constexpr Rgb kTopTileRows[8] = {0xFFFFFF, 0xD6D7D6, 0xADAAA5, 0x847D7B, 0x5A5952, 0x423829, 0x423829, 0x423829};
constexpr Rgb kBottomTileRows[9] = {0x63656B, 0x52555A, 0x4A4952, 0x393C42, 0x313439,
                                    0x292C31, 0x292C31, 0x292C31, 0x292C31};
// The third row of the bottom tile alternates with this colour towards its right end.
constexpr Rgb kBottomTileAlternate = 0x42494A;
// Shared by both corner pieces: piece paints it down the whole of column 2.
constexpr Rgb kPieceRightColumn = 0xC6C3CE;
// The two left columns of the corner pieces, row by row: {column 0, column 1}.
constexpr Rgb kTopRightLeftColumns[8][2] = {
    {0xFFFFFF, 0xFFFFFF}, {0xFFFFFF, 0xFFFFFF}, {0xFFFFFF, 0xFFFFFF}, {0xFFFFFF, 0xFFFFFF},
    {0xDED7D6, 0xDED7D6}, {0xADA6A5, 0xADA6A5}, {0x84797B, 0x84797B}, {0x5A5552, 0x525552},
};
constexpr Rgb kBottomRightLeftColumns[9][2] = {
    {0x525152, 0x525152}, {0x212021, 0x212021}, {0x313031, 0x313029}, {0x4A494A, 0x4A494A}, {0x6B696B, 0x6B696B},
    {0x948A8C, 0x948A8C}, {0xB5B2AD, 0xB5B2AD}, {0x9C9A9C, 0x9C9A9C}, {0xFFFFFF, 0xFFFFFF},
};
constexpr Rgb kGuardEndRows[12] = {0x949694, 0x949694, 0x949694, 0x949694, 0x949694, 0x636163,
                                   0x636163, 0x393839, 0x181C18, 0x292C29, 0x292C29, 0x292C29};

// The recess: a white face between grey inner edges and black lines, in bevelled sides.
constexpr int kRecessWidth = 53;
constexpr int kRecessHeight = 21;
constexpr Rgb kRecessBevelTop = 0x292829;
constexpr Rgb kRecessBevelBottom = 0xA59EA5;
constexpr Rgb kRecessInnerEdge = 0x8C8A8C;
constexpr Rgb kRecessTopRow = 0x101410;
constexpr Rgb kRecessSecondRow = 0x212421;
constexpr Rgb kRecessLastRow = 0xC6C3CE;

QImage blank(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before anything is drawn.
    picture.fill(Qt::black);
    return picture;
}

// Paints each row in a single colour. The tables hold only red, green and blue, so the top byte is
// set to make the pixel opaque.
QImage rows(const Rgb* colours, int width, int height)
{
    QImage picture = blank(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, 0xFF000000u | colours[y]);
    return picture;
}

QImage piece(const Rgb (*leftColumns)[2], int height)
{
    QImage picture = blank(3, height);
    for (int y = 0; y < height; ++y) {
        picture.setPixel(0, y, 0xFF000000u | leftColumns[y][0]);
        picture.setPixel(1, y, 0xFF000000u | leftColumns[y][1]);
        picture.setPixel(2, y, 0xFF000000u | kPieceRightColumn);
    }
    return picture;
}

// Mixes each channel linearly: t = 0 gives from, t = 1 gives to, and values between lie on the
// line.
QColor blend(Rgb from, Rgb to, double t)
{
    const QColor a(from);
    const QColor b(to);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

namespace PanelPictures {

QImage topTile() { return rows(kTopTileRows, 8, kTopTileHeight); }

QImage bottomTile()
{
    QImage picture = rows(kBottomTileRows, 8, kBottomTileHeight);
    // Touches x = 4 and x = 6 of row 2; the other six pixels keep the row's own colour.
    for (int x = 4; x < 8; x += 2)
        picture.setPixel(x, 2, 0xFF000000u | kBottomTileAlternate);
    return picture;
}

QImage topRightPiece() { return piece(kTopRightLeftColumns, 8); }

QImage bottomRightPiece() { return piece(kBottomRightLeftColumns, 9); }

QImage guardEnd() { return rows(kGuardEndRows, 3, 12); }

// Builds the slot from back to front, with later fills covering earlier ones, so the order of the
// calls is part of the picture.
QImage recess()
{
    QImage picture = blank(kRecessWidth, kRecessHeight);
    for (int y = 0; y < kRecessHeight; ++y) {
        // Dividing by the height less one makes the last row reach the end colour exactly.
        // Halfway, at y = 10, red is 103, between 41 and 165.
        const QColor side = blend(kRecessBevelTop, kRecessBevelBottom, double(y) / (kRecessHeight - 1));
        for (int x = 0; x < kRecessWidth; ++x)
            picture.setPixelColor(x, y, side);
    }
    QPainter painter(&picture);
    // A QRect made from two points includes both corners, so this covers columns 4 to 47 and rows
    // 2 to 19.
    painter.fillRect(QRect(QPoint(4, 2), QPoint(47, 19)), QColor(kRecessInnerEdge));
    // Covers the middle of the grey and leaves three columns of it on each side, 4 to 6 and 45 to
    // 47.
    painter.fillRect(QRect(QPoint(7, 2), QPoint(44, 19)), Qt::white);
    painter.fillRect(QRect(QPoint(3, 3), QPoint(3, 18)), Qt::black);
    painter.fillRect(QRect(QPoint(48, 3), QPoint(48, 18)), Qt::black);
    // Closes the foot of the left grey edge; the next call does the same on the right. The white
    // face between them runs on through row 19.
    painter.fillRect(QRect(QPoint(4, 19), QPoint(6, 19)), Qt::black);
    painter.fillRect(QRect(QPoint(45, 19), QPoint(47, 19)), Qt::black);
    // The full-width rows replace the bevel colour at the top and bottom, which leaves the
    // gradient showing in rows 2 to 19 at the sides.
    painter.fillRect(QRect(0, 0, kRecessWidth, 1), QColor(kRecessTopRow));
    // Must follow the top row, which would otherwise paint over this corner pixel.
    painter.fillRect(QRect(kRecessWidth - 1, 0, 1, 1), Qt::black);
    painter.fillRect(QRect(0, 1, kRecessWidth, 1), QColor(kRecessSecondRow));
    painter.fillRect(QRect(0, kRecessHeight - 1, kRecessWidth, 1), QColor(kRecessLastRow));
    // Likewise follows the last row, whose fill includes this pixel.
    painter.fillRect(QRect(0, kRecessHeight - 1, 1, 1), Qt::white);
    return picture;
}

} // namespace PanelPictures
