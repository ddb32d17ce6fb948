#include "platform/host/CMngWriter.h"

#include <QBuffer>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

constexpr char kMngSignature[] = "\x8AMNG\r\n\x1A\n";
constexpr int kSignatureLength = 8; // of MNG and of PNG
// The header's simplicity profile: 0 leaves it unspecified (any reader plays the stream).
constexpr quint32 kSimplicityUnspecified = 0;
// TERM: after the last frame start again from the first, without a pause, for ever.
constexpr char kRepeatFromStart = 3;
constexpr char kShowLastFrame = 0;
constexpr quint32 kRepeatForever = 0x7FFFFFFF;
constexpr int kMillisecondsPerSecond = 1000;

void appendUInt32(QByteArray& out, quint32 value)
{
    std::array<char, 4> bytes{};
    qToBigEndian(value, bytes.data());
    out.append(bytes.data(), qsizetype(bytes.size()));
}

void appendChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    appendUInt32(out, quint32(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out.append(typed);
    appendUInt32(out, CMngWriter::crc32(typed));
}

} // namespace

quint32 CMngWriter::crc32(const QByteArray& bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray CMngWriter::encode(std::span<const QImage> frames, int frameMs)
{
    if (frames.empty() || frames.front().isNull())
        return {};
    const QSize size = frames.front().size();
    // One tick per frame: the frame rate is the number of ticks in a second.
    const quint32 ticksPerSecond = quint32(kMillisecondsPerSecond / std::clamp(frameMs, 1, kMillisecondsPerSecond));
    QByteArray out(kMngSignature, kSignatureLength);

    QByteArray header;
    appendUInt32(header, quint32(size.width()));
    appendUInt32(header, quint32(size.height()));
    appendUInt32(header, ticksPerSecond);
    appendUInt32(header, 0); // layers: unspecified
    appendUInt32(header, quint32(frames.size()));
    appendUInt32(header, quint32(frames.size())); // play time in ticks
    appendUInt32(header, kSimplicityUnspecified);
    appendChunk(out, "MHDR", header);

    QByteArray term;
    term.append(kRepeatFromStart);
    term.append(kShowLastFrame);
    appendUInt32(term, 0); // delay before repeating, in ticks
    appendUInt32(term, kRepeatForever);
    appendChunk(out, "TERM", term);

    for (const QImage& frame : frames) {
        if (frame.size() != size)
            return {};
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!frame.save(&buffer, "PNG") || png.size() <= kSignatureLength)
            return {};
        // A PNG stream's chunks (IHDR .. IEND) stand in an MNG stream as they are.
        out.append(png.mid(kSignatureLength));
    }
    appendChunk(out, "MEND", {});
    return out;
}
