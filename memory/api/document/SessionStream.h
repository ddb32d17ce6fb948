#pragma once
// Reading and writing the editor's stored data streams: the session document, the host's
// project and their parts. Every stored stream keeps the byte layout of Qt 3.3's data streams,
// so files survive toolkit upgrades, and every read of outside bytes goes through these
// helpers, which stop at the first stream error.

#include <QDataStream>
#include <QVariant>

inline constexpr QDataStream::Version kSessionStreamVersion = QDataStream::Qt_3_3;

// The largest file or project stream the editor reads: far beyond a full session.
inline constexpr qint64 kMaxDocumentBytes = 16 * 1024 * 1024;

inline void pinSessionStreamVersion(QDataStream& stream) { stream.setVersion(kSessionStreamVersion); }

// One QVariant of a plain type; false at a stream error and for the nesting types (lists and
// maps of variants), which no stored stream of the editor holds and whose reading nests
// without bound. Reads nothing when the stream has already failed.
bool readStoredVariant(QDataStream& stream, QVariant& out);
