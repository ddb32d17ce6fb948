#include "memory/api/document/SessionStream.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <iterator>

namespace {

// Type numbers of a Qt 3.3 stream that nest variants, and those whose reader reserves room for
// a count taken from the stream before reading what it counts (a file could ask for gigabytes)
// or decodes pictures; a session stores none of them.
constexpr quint32 kQt3Map = 1;
constexpr quint32 kQt3List = 2;
constexpr quint32 kQt3Refused[] = {kQt3Map,
                                   kQt3List,
                                   4 /* StringList */,
                                   6 /* Pixmap */,
                                   11 /* Palette */,
                                   12 /* ColorGroup */,
                                   13 /* IconSet */,
                                   15 /* Image */,
                                   21 /* PointArray */,
                                   22 /* Region */,
                                   23 /* Bitmap */,
                                   24 /* Cursor */,
                                   30 /* BitArray */};

} // namespace

bool readStoredVariant(QDataStream& stream, QVariant& out)
{
    if (stream.status() != QDataStream::Ok || !stream.device())
        return false;
    char type[4];
    if (stream.device()->peek(type, 4) == 4) {
        const quint32 id = qFromBigEndian<quint32>(type);
        if (std::find(std::begin(kQt3Refused), std::end(kQt3Refused), id) != std::end(kQt3Refused)) {
            stream.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
    }
    stream >> out;
    return stream.status() == QDataStream::Ok;
}
