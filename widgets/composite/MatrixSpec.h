#pragma once
// The texts that shape a patch matrix, and what they mean. A title layout lists the rows (or
// columns) in groups: prefix, count, numbering style and, for groups whose channels have stored
// names, where those names live. A cell layout binds each line of the matrix to a console cell and
// says how the cells' values map onto display cells: MASK hides value ranges, BLANK inserts
// cells that take no patch, TRANS shifts blocks. The texts come from the memory API's label
// lists (outside input as far as this code is concerned): every line is read defensively, a
// line that does not fit is skipped and never stops the rest.
//
// Syntax: lines are separated by ";;", fields by ";"; empty pieces vanish (";;;" is one
// separator, "A;;3" has two fields). Numbers are decimal after white space is trimmed; a field
// that is no number reads 0, and a number beyond 16 bits reads as the nearest 16-bit value.
//
// Rectangles use x along the columns and y along the rows. Whether x or y is the value axis
// depends on the direction of the lines: for a matrix whose lines are its rows, values run
// along x. MASK rectangles are in value coordinates, BLANK and TRANS ones in display cells.
//
// Needs no widget and no memory API: address names resolve through the parameter-name registry.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// Numbering styles of a title group.
enum EMatrixTitleStyle : int {
    kTitleStyleNum = 0,
    kTitleStyleLR = 1,
    kTitleStyleNumLR = 2,
    kTitleStyleSurr8 = 3,
    kTitleStyleMmx7 = 4,
};

// One group of rows or columns.
struct MatrixTitleElement
{
    QString prefix;
    int count = 0;
    int style = kTitleStyleNum;
    int start = 0;   // console channel of the group's first stored name
    int element = -1; // element index of the stored names; -1: the group has none
    int param = 0;   // parameter of a stored name's first character
    int titleLength = 0;
    int pairNumbering = 0; // non-zero: numbers follow the console's pair mode
};

// One binding line: lineCount consecutive lines bound to channelCount channels of one element,
// paramsPerChannel consecutive parameters each (a channel's parameters first, then the next).
struct MatrixCanvasElement
{
    int lineCount = 0;
    int firstChannel = 0;
    int channelCount = 0;
    int element = -1; // negative when the address did not resolve: such lines bind nothing
    int firstParam = -1;
    int paramsPerChannel = 1;
};

// One shifted block of display cells (TRANS).
struct MatrixCanvasOffset
{
    QRect rect;
    int shift = 0;
};

// Everything a cell layout says, in order of appearance (the order matters for the mapping).
struct MatrixCellSpec
{
    QList<MatrixCanvasElement> elements;
    QList<QRect> maskRects;
    QList<QRect> blankRects;
    QList<MatrixCanvasOffset> offsets;
};

// A console cell.
struct MatrixCell
{
    int element = -1;
    int param = -1;
    int channel = -1;
};

namespace MatrixSpec {

// Field values are held within 16 bits, so counts, sizes and products of them stay in int.
inline constexpr int kNumberLimit = 32767;

QStringList splitLines(const QString& spec);
QStringList splitFields(const QString& line);
int number(const QString& field);
// The element index and parameter a named address names; both -1 when it does not resolve.
// The address's channel part is not used.
MatrixCell resolveAddress(const QString& address);

// Replace the list by one element per usable line.
void parseTitleLines(const QStringList& lines, QList<MatrixTitleElement>& titles);
void parseCellLines(const QStringList& lines, MatrixCellSpec& spec);

// The sum of the groups' counts (rows or columns of the matrix), at most kNumberLimit.
int titleCount(const QList<MatrixTitleElement>& titles);
// The group holding index, and the index within it; null past the last group.
const MatrixTitleElement* titleElementAt(const QList<MatrixTitleElement>& titles, int index, int* local);
// The label of row i of a group after its prefix ("1", "L", "3R", "Ls2"); with pair numbering
// and pairMode on, the first 32 numbers run 1, 17, 2, 18, ...
QString rowLabel(const MatrixTitleElement& title, int i, bool pairMode);
// The text of a column's number band: "L" or "R" in an LR group, else the number as rowLabel
// gives it for NUM.
QString columnNumber(const MatrixTitleElement& title, int i, bool pairMode);

// The cell bound to a line; false past the last binding line or for an unresolved one.
bool lineCell(const MatrixCellSpec& spec, int line, MatrixCell& cell);
// The display position on the value axis of value index v of a line (before any blocked-cell
// test), or -1 when the value is not shown (unpatched, hidden, or mapped before the grid).
// rowLines: the lines are the rows.
int displayPosition(const MatrixCellSpec& spec, bool rowLines, int line, int v);
// The value index a display position of a line stands for.
int valueIndex(const MatrixCellSpec& spec, bool rowLines, int line, int position);
// Every display cell (column, row) of every BLANK rectangle, rectangle by rectangle, row by
// row, column by column; duplicates stay. Rectangles are clipped to the grid of columns x rows.
QList<QPoint> blockedCells(const MatrixCellSpec& spec, int columns, int rows);

} // namespace MatrixSpec
