/*
 * Fills, serialises and compares records of one cell and its value. read mirrors write field by
 * field, and make and copy fill the record first and then use write when a stream is given. The
 * element is kept relative to its group, so elementIndex needs both to find the cell.
 */
#include "memory/api/cells/TMemChange.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/api/binding/TMemProxy.h"
#include "memory/model/ElementIndex.h"

#include <QDataStream>

namespace {

// The AUX sends of kInputAUX (parameters 2-35) and the band gains of kGEQ, each shown by one
// control, take the records of any of their parameters.
constexpr int kAUXSendFirst = 2;
constexpr int kAUXSendLast = 35;

} // namespace

bool TMemChange::read(QDataStream* stream)
{
    if (!stream)
        return false;
    // Read into locals first, so that a stream ending halfway does not leave a half-filled record.
    qint32 c = 0;
    qint8 g = 0;
    qint16 e = 0;
    qint8 p = 0;
    qint32 v = 0;
    *stream >> c >> g >> e >> p >> v;
    if (stream->status() != QDataStream::Ok)
        return false;
    channel = c;
    group = g;
    element = e;
    // The parameter travels as a signed byte; the cast restores the upper half, so 200, stored as
    // -56, is 200 again.
    param = uint8_t(p);
    value = v;
    return true;
}

void TMemChange::write(QDataStream& stream) const
{
    // The casts fix the width of the fields on the stream; read must extract the same types in the
    // same order.
    stream << qint32(channel) << qint8(group) << qint16(element) << qint8(param) << qint32(value);
}

void TMemChange::make(const TMemProxy& proxy, int newValue, QDataStream* stream, int paramOverride)
{
    element = proxy.elementInGroup();
    group = int8_t(proxy.group());
    channel = proxy.channel();
    param = uint8_t(paramOverride >= 0 ? paramOverride : proxy.parameter());
    value = newValue;
    if (stream)
        write(*stream);
}

void TMemChange::copy(const TMemChange& record, QDataStream* stream)
{
    *this = record;
    if (stream)
        write(*stream);
}

bool TMemChange::matches(int elementInGroup, int parameter) const
{
    if (element != elementInGroup)
        return false;
    if (param == parameter)
        return true;
    if (element == kInputAUX)
        return parameter >= kAUXSendFirst && parameter <= kAUXSendLast;
    if (element == kGEQ)
        return parameter >= kGEQGain1 && parameter <= kGEQGain31;
    return false;
}

int TMemChange::elementIndex() const { return TMemAPIBasic::elementIndex(group, element); }
