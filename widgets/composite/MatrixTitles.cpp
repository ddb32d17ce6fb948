/*
 * Reads, writes and watches the names the console stores one character per parameter. Reading and
 * writing both send the channel through nameChannel, so the two channels of a pair reach the same
 * name. The add and remove functions share one walk over the title groups, and removal has to be
 * given the same titles as the add, since the ranges are computed from them.
 */
#include "widgets/composite/MatrixTitles.h"

#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/binding/IObserverRegistry.h"
#include "memory/model/ElementIndex.h"

namespace {

constexpr int kSpaceCode = 32;
constexpr int kLatin1Limit = 256;

// One name per channel pair.
int nameChannel(int element, int channel)
{
    const bool pairName =
        element == kMatrixModuleName || element == kStereoOutModuleName || element == kStereoInChannelName;
    // In these elements channels 6 and 7 both use name 3.
    return pairName ? channel / 2 : channel;
}

void visitTitleCells(TMemAPIBasic* api, const QList<MatrixTitleElement>& titles, TMemProxyBasic* watcher, bool add)
{
    if (!api)
        return;
    // One watch per title group covers every character of its names: a patch editor shows
    // thousands of name characters, and a watch per character cost most of its first open.
    for (const MatrixTitleElement& t : titles) {
        if (t.element < 0 || t.start < 0 || t.param < 0)
            continue;
        const TCellRange range{t.element, 0, api->parameterCount(t.element), t.start, t.count};
        if (add)
            api->addRangeObserver(watcher, range);
        else
            api->removeRangeObserver(watcher, range);
    }
}

} // namespace

QString readTitle(TMemAPIBasic* api, int element, int param, int length, int channel)
{
    if (!api)
        return QString();
    // Empty but not null, which keeps it distinct from the result without an API.
    if (length <= 0)
        return QStringLiteral("");
    channel = nameChannel(element, channel);
    QByteArray bytes;
    for (int k = 0; k < length; ++k)
        bytes.append(char(uint8_t(api->getValue(element, param + k, channel))));
    // Spaces go before the cut at the zero, so a space directly in front of a zero stays in the
    // name.
    while (!bytes.isEmpty() && bytes.back() == char(kSpaceCode))
        bytes.chop(1);
    const qsizetype end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    return QString::fromLatin1(bytes);
}

void writeTitle(TMemAPIBasic* api, int element, int param, int length, int channel, const QString& text)
{
    if (!api)
        return;
    channel = nameChannel(element, channel);
    // Text beyond length is cut off. A character above Latin-1 is stored as 0, where readTitle
    // ends the name.
    for (int k = 0; k < length; ++k) {
        int code = kSpaceCode;
        if (k < text.size())
            code = text.at(k).unicode() < kLatin1Limit ? text.at(k).unicode() : 0;
        // Name characters are signed bytes in the console's memory.
        api->setValue(element, param + k, channel, int8_t(uint8_t(code)), TMemAPIBasic::allCellFlags(), 1);
    }
}

void addTitleObservers(TMemAPIBasic* api, const QList<MatrixTitleElement>& titles, TMemProxyBasic* watcher)
{
    visitTitleCells(api, titles, watcher, true);
}

void removeTitleObservers(TMemAPIBasic* api, const QList<MatrixTitleElement>& titles, TMemProxyBasic* watcher)
{
    visitTitleCells(api, titles, watcher, false);
}
