#include "memory/api/SessionStream.h"

#include <QIODevice>
#include <QtEndian>

namespace {

// Type numbers of a Qt 3.3 stream that nest variants.
constexpr quint32 kQt3Map = 1;
constexpr quint32 kQt3List = 2;

} // namespace

bool readStoredVariant(QDataStream& stream, QVariant& out)
{
    if (stream.status() != QDataStream::Ok || !stream.device())
        return false;
    char type[4];
    if (stream.device()->peek(type, 4) == 4) {
        const quint32 id = qFromBigEndian<quint32>(type);
        if (id == kQt3Map || id == kQt3List) {
            stream.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
    }
    stream >> out;
    return stream.status() == QDataStream::Ok;
}
