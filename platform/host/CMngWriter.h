#pragma once
// Writes frames as an MNG movie, the format the editor's movie labels play (QMovie reads it
// through Qt's image-format plug-ins; Qt itself writes no MNG). The stream is the simplest the
// format allows: the signature, a header with the frame rate, a chunk that repeats the movie
// forever, each frame as a complete PNG stream without its signature, and the end chunk.
// Re-entrant; any thread.

#include <QByteArray>
#include <QImage>

#include <span>

class CMngWriter
{
public:
    // frames all of the first one's size, each shown frameMs milliseconds (at least 1); empty
    // when there are no frames or a frame cannot be written.
    static QByteArray encode(std::span<const QImage> frames, int frameMs);

    // The CRC-32 of PNG and MNG chunks (ISO 3309), over a chunk's type and data.
    static quint32 crc32(const QByteArray& bytes);
};
