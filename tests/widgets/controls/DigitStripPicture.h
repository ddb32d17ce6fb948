#pragma once
// A digit strip for the tests of the digit fields and displays: ten rows of w x h, the glyphs
// 0 to 9 from top to bottom, light on dark, each row's glyph also marked by its row's red
// value (10 x digit) at the glyph's top-left pixel so a test can read which digit was drawn.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>

inline QPixmap digitStripPicture(int w = 7, int h = 11)
{
    QPixmap strip(w, h * 10);
    strip.fill(QColor(0x10, 0x10, 0x10));
    QPainter painter(&strip);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(h - 1);
    painter.setFont(font);
    painter.setPen(QColor(0x40, 0xF0, 0x60));
    for (int digit = 0; digit < 10; ++digit) {
        painter.drawText(QRect(0, digit * h, w, h), Qt::AlignCenter, QString::number(digit));
        painter.fillRect(0, digit * h, 1, 1, QColor(10 * digit + 5, 0, 0));
    }
    return strip;
}

// The digit a strip glyph at (x, y) shows, from its marker pixel; -1 for no glyph.
inline int digitAt(const QImage& face, int x, int y)
{
    const QColor marker = face.pixelColor(x, y);
    if (marker.green() != 0 || marker.blue() != 0 || marker.alpha() != 255)
        return -1;
    return (marker.red() - 5) / 10;
}
