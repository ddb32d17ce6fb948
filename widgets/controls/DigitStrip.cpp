#include "widgets/controls/DigitStrip.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {
// The minus and overflow bars: as wide as a glyph, an eighth of its height thick (at least 1).
constexpr int kBarThicknessDivisor = 8;
} // namespace

int TDigitStrip::largest() const
{
    int64_t power = 1;
    for (int i = 0; i < digits && power <= std::numeric_limits<int>::max(); ++i)
        power *= 10;
    return int(std::min<int64_t>(power - 1, std::numeric_limits<int>::max()));
}

int TDigitStrip::centredTop(int bandHeight) const { return int(bandHeight * 0.5 - glyphHeight() * 0.5 + 0.5); }

void TDigitStrip::draw(QPainter& painter, int right, int top, int value, const QColor& ink) const
{
    const int gw = glyphWidth();
    const int gh = glyphHeight();
    if (strip.isNull() || gh <= 0 || digits <= 0)
        return;
    const int bar = std::max(1, gh / kBarThicknessDivisor);
    const auto drawBar = [&](int x) { painter.fillRect(x, top + (gh - bar) / 2, gw, bar, ink); };

    // A negative value keeps one place for its sign.
    const bool negative = value < 0;
    const int places = negative ? digits - 1 : digits;
    int64_t n = negative ? -int64_t(value) : int64_t(value);
    int64_t room = 1;
    for (int i = 0; i < places && room <= n; ++i)
        room *= 10;
    const bool fits = places > 0 && n < room;

    int x = right + interval;
    for (int i = 0; i < digits; ++i) {
        x -= gw + interval;
        if (!fits || (negative && i == digits - 1)) {
            drawBar(x);
            continue;
        }
        painter.drawPixmap(x, top, strip, 0, gh * int(n % 10), gw, gh);
        n /= 10;
    }
}
