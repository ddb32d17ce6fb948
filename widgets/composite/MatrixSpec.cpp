/*
 * Turns layout texts into title groups and cell specs, and answers questions about single lines
 * and positions from them. Text is split into lines and then fields, and the two parse functions
 * fill the lists, resolving address names on the way. The queries walk those lists in order, each
 * group or binding taking up the lines after the one before it. displayPosition and valueIndex map
 * in opposite directions, so a change to the steps of one needs the reverse change in the other.
 * Nothing is cached between calls.
 */
#include "widgets/composite/MatrixSpec.h"

#include "memory/api/cells/NamedAddress.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/ParamNameRegistry.h"


#include <algorithm>

namespace MatrixSpec {

namespace {

// Lines must be split before fields, since the line separator contains the field separator. In
// "a;;;b" the second line comes out as ";b", and splitFields then drops the empty piece.
const QString kLineSeparator = QStringLiteral(";;");
const QChar kFieldSeparator = QLatin1Char(';');

constexpr int kTitleFields = 3;
constexpr int kTitleFieldsWithNames = 7;
constexpr int kRectFields = 5;
constexpr int kTransFields = 6;
constexpr int kBindingFields = 5;

// The table sizes, 8 and 7, are the divisors rowLabel uses to wrap its index.
const char* const kSurr8Labels[] = {"L", "R", "Ls", "Rs", "C", "SW", "Ls2", "Rs2"};
const char* const kMmx7Labels[] = {"L", "R", "Ls", "Rs", "C", "Bs", "LFE"};

int styleOf(const QString& keyword)
{
    if (keyword == QLatin1String("LR"))
        return kTitleStyleLR;
    if (keyword == QLatin1String("NUMLR"))
        return kTitleStyleNumLR;
    if (keyword == QLatin1String("SURR8"))
        return kTitleStyleSurr8;
    if (keyword == QLatin1String("MMX7"))
        return kTitleStyleMmx7;
    return kTitleStyleNum;
}

// Reads f[1] to f[4], so the caller must have checked for kRectFields fields. A negative size
// becomes 0, which makes a rectangle that contains no cell.
QRect rectOf(const QStringList& f)
{
    return QRect(number(f[1]), number(f[2]), std::max(0, number(f[3])), std::max(0, number(f[4])));
}

// A rectangle's extents: along the value axis and along the line axis.
int valueStart(const QRect& r, bool rowLines) { return rowLines ? r.left() : r.top(); }
int valueSize(const QRect& r, bool rowLines) { return rowLines ? r.width() : r.height(); }
// The range is half open: start 4 and size 2 hold 4 and 5 but not 6, and size 0 holds nothing.
bool valueContains(const QRect& r, bool rowLines, int v)
{
    return v >= valueStart(r, rowLines) && v < valueStart(r, rowLines) + valueSize(r, rowLines);
}
bool lineContains(const QRect& r, bool rowLines, int k)
{
    const int start = rowLines ? r.top() : r.left();
    const int size = rowLines ? r.height() : r.width();
    return k >= start && k < start + size;
}
bool cellContains(const QRect& r, bool rowLines, int position, int line)
{
    return valueContains(r, rowLines, position) && lineContains(r, rowLines, line);
}

} // namespace

QStringList splitLines(const QString& spec) { return spec.split(kLineSeparator, Qt::SkipEmptyParts); }

QStringList splitFields(const QString& line) { return line.split(kFieldSeparator, Qt::SkipEmptyParts); }

int number(const QString& field)
{
    bool ok = false;
    const qlonglong value = field.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return 0;
    // 40000 becomes 32767 and -40000 becomes -32768.
    return int(std::clamp<qlonglong>(value, -kNumberLimit - 1, kNumberLimit));
}

MatrixCell resolveAddress(const QString& address)
{
    MatrixCell cell;
    TSegmentTable table;
    acquireParamNameRegistry();
    const EAddressParse result = parseNamedAddress(address.toLatin1(), table);
    // Released before the result is looked at, so that a failed parse gives the registry back too.
    releaseParamNameRegistry();
    if (result != EAddressParse::ok || table.size < 1)
        return cell;
    const TAddressSegment& main = table.entries[0];
    // Parameter mode codes are negative: they name no single parameter.
    if (main.group == 0 || main.parameter < 0)
        return cell;
    cell.element = TMemAPIBasic::elementIndex(main.group, main.element);
    cell.param = main.parameter;
    return cell;
}

void parseTitleLines(const QStringList& lines, QList<MatrixTitleElement>& titles)
{
    titles.clear();
    for (const QString& line : lines) {
        const QStringList f = splitFields(line);
        if (f.size() < kTitleFields)
            continue;
        MatrixTitleElement title;
        title.prefix = f[0];
        // A negative count contributes no lines.
        title.count = std::max(0, number(f[1]));
        title.style = styleOf(f[2]);
        // With 3 to 6 fields the group is kept but its element stays -1, which marks it as having
        // no stored names.
        if (f.size() >= kTitleFieldsWithNames) {
            title.start = number(f[3]);
            const MatrixCell names = resolveAddress(f[4]);
            title.element = names.element;
            title.param = names.param;
            title.titleLength = number(f[5]);
            title.pairNumbering = number(f[6]);
        }
        titles.append(title);
    }
}

void parseCellLines(const QStringList& lines, MatrixCellSpec& spec)
{
    spec = MatrixCellSpec{};
    for (const QString& line : lines) {
        const QStringList f = splitFields(line);
        if (f.isEmpty())
            continue;
        const QString& kind = f[0];
        // A keyword line with too few fields is dropped inside its own branch, so it is never
        // taken for a binding line.
        if (kind == QLatin1String("MASK")) {
            if (f.size() >= kRectFields)
                spec.maskRects.append(rectOf(f));
        } else if (kind == QLatin1String("BLANK")) {
            if (f.size() >= kRectFields)
                spec.blankRects.append(rectOf(f));
        } else if (kind == QLatin1String("TRANS")) {
            if (f.size() >= kTransFields)
                spec.offsets.append({rectOf(f), number(f[5])});
        } else if (f.size() >= kBindingFields) {
            MatrixCanvasElement e;
            e.firstChannel = number(f[0]);
            e.channelCount = std::max(0, number(f[1]));
            const int n = number(f[3]);
            const int m = number(f[4]);
            QString address = f[2];
            // The binding fields are first channel, channel count, address, n and m. With m of 1
            // or more, n replaces "%1" in the address and each channel takes m lines: 4 channels
            // with m = 3 give 12 lines. Otherwise n is unused and a channel takes one line.
            if (m >= 1) {
                address.replace(QLatin1String("%1"), QString::number(n));
                e.paramsPerChannel = m;
            }
            // Both factors are at most 32767, so the product, at most 1073676289, fits in an int.
            e.lineCount = e.channelCount * e.paramsPerChannel;
            const MatrixCell cell = resolveAddress(address);
            e.element = cell.element;
            e.firstParam = cell.param;
            // Appended even when the address did not resolve: the element still takes up its
            // lines, and leaving it out would move the later bindings to wrong line numbers.
            spec.elements.append(e);
        }
    }
}

int titleCount(const QList<MatrixTitleElement>& titles)
{
    qint64 sum = 0;
    for (const MatrixTitleElement& t : titles)
        sum += t.count;
    // However many groups a list holds, a matrix keeps to as many lines as one count field can
    // hold: past that its pixel sizes would no longer fit in an int.
    return int(std::min<qint64>(sum, kNumberLimit));
}

// Takes each group's count off index until the rest falls inside a group: with counts 2 and 3,
// index 4 gives the second group and local 2. Groups of count 0 are passed over. The result points
// into titles, so it is valid only while that list is unchanged, and local is written only on
// success.
const MatrixTitleElement* titleElementAt(const QList<MatrixTitleElement>& titles, int index, int* local)
{
    if (index < 0)
        return nullptr;
    for (const MatrixTitleElement& t : titles) {
        if (index < t.count) {
            if (local)
                *local = index;
            return &t;
        }
        index -= t.count;
    }
    return nullptr;
}

// For i = 5, NUMLR gives "3R" and SURR8 gives "SW"; i = 9 in SURR8 wraps round to "R". The index
// must not be negative, as it selects from the label tables.
QString rowLabel(const MatrixTitleElement& title, int i, bool pairMode)
{
    const QString side = QLatin1String(i % 2 == 0 ? "L" : "R");
    switch (title.style) {
    case kTitleStyleLR: return side;
    case kTitleStyleNumLR: return QString::number(i / 2 + 1) + side;
    case kTitleStyleSurr8: return QLatin1String(kSurr8Labels[i % 8]);
    case kTitleStyleMmx7: return QLatin1String(kMmx7Labels[i % 7]);
    default: break;
    }
    const int shown = title.pairNumbering ? mapPairChannel(i, false, pairMode) : i;
    return QString::number(shown + 1);
}

QString columnNumber(const MatrixTitleElement& title, int i, bool pairMode)
{
    if (title.style == kTitleStyleLR)
        return rowLabel(title, i, pairMode);
    // Works on a copy so that the group keeps its style while its pair numbering still applies.
    // Index 5 of a NUMLR group without pair numbering gives "6" here, not "3R".
    MatrixTitleElement asNumbers = title;
    asNumbers.style = kTitleStyleNum;
    return rowLabel(asNumbers, i, pairMode);
}

bool lineCell(const MatrixCellSpec& spec, int line, MatrixCell& cell)
{
    if (line < 0)
        return false;
    // 64 bits wide, because the line counts of several bindings can add up to more than an int
    // holds.
    qint64 start = 0;
    for (const MatrixCanvasElement& e : spec.elements) {
        if (line < start + e.lineCount) {
            if (e.element < 0 || e.firstParam < 0)
                return false;
            const int r = int(line - start);
            const int per = std::max(1, e.paramsPerChannel);
            cell = {e.element, e.firstParam + r % per, e.firstChannel + r / per};
            return true;
        }
        start += e.lineCount;
    }
    return false;
}

// Takes out the masked values before v, makes room for the blanks, then applies a shift. With a
// mask of 2 at 4 and a blank of 1 at 3, value 7 goes to 5 and then to 6, while values 4 and 5 give
// -1.
int displayPosition(const MatrixCellSpec& spec, bool rowLines, int line, int v)
{
    if (v < 0)
        return -1;
    int hidden = 0;
    for (const QRect& r : spec.maskRects) {
        if (!lineContains(r, rowLines, line))
            continue;
        if (valueStart(r, rowLines) + valueSize(r, rowLines) <= v)
            hidden += valueSize(r, rowLines);
        else if (valueContains(r, rowLines, v))
            return -1;
    }
    int d = v - hidden;
    if (d < 0)
        return -1;
    // Each blank is compared with the position already moved by those before it, so list order
    // counts. From 3, blanks of size 1 at 2 and then 4 lead to 5; listed the other way round they
    // lead to 4.
    for (const QRect& r : spec.blankRects) {
        if (lineContains(r, rowLines, line) && valueStart(r, rowLines) <= d)
            d += valueSize(r, rowLines);
    }
    for (const MatrixCanvasOffset& o : spec.offsets) {
        if (cellContains(o.rect, rowLines, d, line)) {
            d += o.shift;
            // Only the first block that holds the cell applies; going on could shift it again by a
            // block it has just landed in.
            break;
        }
    }
    return d < 0 ? -1 : d;
}

// Undoes displayPosition in reverse order: shift, blanks, masks. With the mask of 2 at 4 and the
// blank of 1 at 3, position 6 goes to 5 and then to 7. A position inside a blank is not rejected
// and gets an index as well.
int valueIndex(const MatrixCellSpec& spec, bool rowLines, int line, int position)
{
    int a = position;
    for (const MatrixCanvasOffset& o : spec.offsets) {
        // The position is one after the shift, so it is looked up in the block's shifted place.
        const QRect moved = rowLines ? o.rect.translated(o.shift, 0) : o.rect.translated(0, o.shift);
        if (cellContains(moved, rowLines, a, line)) {
            a -= o.shift;
            break;
        }
    }
    // The blanks are summed first and taken off together, because their starts are display
    // positions and must be compared with the position before any is removed.
    int blank = 0;
    for (const QRect& r : spec.blankRects) {
        if (lineContains(r, rowLines, line) && valueStart(r, rowLines) <= a)
            blank += valueSize(r, rowLines);
    }
    a -= blank;
    for (const QRect& r : spec.maskRects) {
        if (lineContains(r, rowLines, line) && valueStart(r, rowLines) <= a)
            a += valueSize(r, rowLines);
    }
    return a;
}

QList<QPoint> blockedCells(const MatrixCellSpec& spec, int columns, int rows)
{
    QList<QPoint> cells;
    const QRect grid(0, 0, std::max(0, columns), std::max(0, rows));
    for (const QRect& blank : spec.blankRects) {
        // Clipping before the loops bounds the work by the grid, however large the rectangle in
        // the text. Without overlap the result is empty and neither loop runs.
        const QRect r = blank.intersected(grid);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x)
                cells.append(QPoint(x, y));
        }
    }
    return cells;
}

} // namespace MatrixSpec
