/*
 * Converts the room's aspect and the reflection low-pass between stored integers and text, with
 * one pair of functions for each. Going to text, the aspect is calculated and the low-pass is
 * looked up in kFreqTexts. Going back, typed numbers pass through numberOf and become a step on
 * the aspect scale or the closest entry of that same table. A parse that returns false leaves the
 * caller's value as it was.
 */
#include "editors/addon/PelorumValueFormat.h"

#include "editors/addon/AddOnValueFormat.h"
#include "widgets/controls/CEditSlider.h"

#include <iterator>

namespace {

constexpr int kSquareRoom = 30;
constexpr int kThru = 101;
constexpr double kTruncationSlack = 1e-9;

// The index is the stored value, and the search in pelorumTextToFreq walks up from 0, so entries
// must stay in ascending order with THRU last.
constexpr const char* kFreqTexts[] = {
    "50.0",  "53.0",  "56.0",  "60.0",  "63.0",  "67.0",  "71.0",  "75.0",  "80.0",  "85.0",  "90.0",  "95.0",
    "100",   "106",   "112",   "118",   "125",   "132",   "140",   "150",   "160",   "170",   "180",   "190",
    "200",   "212",   "224",   "236",   "250",   "265",   "280",   "300",   "315",   "335",   "355",   "375",
    "400",   "425",   "450",   "475",   "500",   "530",   "560",   "600",   "630",   "670",   "710",   "750",
    "800",   "850",   "900",   "950",   "1.00k", "1.06k", "1.12k", "1.18k", "1.25k", "1.32k", "1.40k", "1.50k",
    "1.60k", "1.70k", "1.80k", "1.90k", "2.00k", "2.12k", "2.24k", "2.36k", "2.50k", "2.65k", "2.80k", "3.00k",
    "3.15k", "3.35k", "3.55k", "3.75k", "4.00k", "4.25k", "4.50k", "4.75k", "5.00k", "5.30k", "5.60k", "6.00k",
    "6.30k", "6.70k", "7.10k", "7.50k", "8.00k", "8.50k", "9.00k", "9.50k", "10.0k", "10.6k", "11.2k", "11.8k",
    "12.5k", "13.2k", "14.0k", "15.0k", "16.0k", "THRU",
};
static_assert(std::size(kFreqTexts) == kThru + 1);

// A table entry's frequency: "k" after the number counts x 1000.
double tableFrequency(int index)
{
    QString text = QString::fromLatin1(kFreqTexts[index]);
    double scale = 1.0;
    if (text.endsWith(QLatin1Char('k'))) {
        text.chop(1);
        scale = 1000.0;
    }
    return text.toDouble() * scale;
}

// The text as a number when it passes the editors' typed-number test.
bool numberOf(QString text, double& number)
{
    if (!CEditSlider::isNumericText(text))
        return false;
    number = text.toDouble();
    return true;
}

} // namespace

bool pelorumRatioToText(QString& text, int value)
{
    // Each step is a tenth away from square on either side: 2 gives (30 - 2) / 10 + 1, so "1/3.8",
    // and 45 gives "2.5/1".
    if (value < kSquareRoom)
        text = QString::asprintf("1/%0.1f", (kSquareRoom - value) / 10.0 + 1);
    else if (value == kSquareRoom)
        text = QStringLiteral("1/1");
    else
        text = QString::asprintf("%0.1f/1", (value - kSquareRoom) / 10.0 + 1);
    return true;
}

bool pelorumTextToRatio(const QString& text, int& value)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    double ratio = 0;
    // A slash in first place leaves no numerator, so such text goes whole to the number test.
    if (slash <= 0) {
        if (!numberOf(text, ratio))
            return false;
    } else {
        double numerator = 0;
        double denominator = 0;
        if (!numberOf(text.left(slash), numerator) || !numberOf(text.mid(slash + 1), denominator))
            return false;
        if (denominator <= 0)
            return false;
        ratio = numerator / denominator;
    }
    if (ratio <= 0)
        return false;
    // Inverse of pelorumRatioToText: 2.5 gives 1.5 * 10 + 30 = 45, and 1/3.8 gives 30 - 2.8 * 10 =
    // 2. The result is not limited to 0..60: "5/1" gives 70.
    const double step = ratio < 1 ? kSquareRoom - (1 / ratio - 1) * 10 : (ratio - 1) * 10 + kSquareRoom;
    // Truncated, but a shown text typed back ("1/3.8") must not land one step below itself
    // through the binary error of the division.
    value = static_cast<int>(step + (step < 0 ? -kTruncationSlack : kTruncationSlack));
    return true;
}

bool pelorumFreqToText(QString& text, int value) { return textFromTable(kFreqTexts, text, value); }

bool pelorumTextToFreq(const QString& text, int& value)
{
    // front() and back() below need at least one character.
    if (text.isEmpty())
        return false;
    if (text.front().toUpper() == QLatin1Char('T')) {
        value = kThru;
        return true;
    }
    double frequency = 0;
    if (text.back().toUpper() == QLatin1Char('K')) {
        if (!numberOf(text.chopped(1), frequency))
            return false;
        frequency *= 1000;
    } else if (!numberOf(text, frequency)) {
        return false;
    }
    int index = 0;
    // Moves up while the frequency reaches the midpoint to the next entry: 51.5 lies halfway
    // between 50.0 and 53.0 and gives 1. Stopping at index 100 keeps THRU, which is no number, out
    // of tableFrequency.
    while (index < kThru - 1 && frequency >= (tableFrequency(index) + tableFrequency(index + 1)) / 2)
        ++index;
    value = index;
    return true;
}
