/*
 * Two tables, one indexed by kind number and one by message number, and the lookups that read
 * them. The kind functions go through libraryKindInfo, so its bounds check covers them all. An
 * operator's result code goes to libraryResultToMessage for a message number, and a failure worded
 * outside the table gets its text from libraryResultText instead.
 */
#include "windows/library/LibraryKinds.h"

#include <QDebug>

#include <array>

namespace {

// clang-format off
constexpr std::array<LibraryKindInfo, kLibraryKindCount> kKinds = {{
    {"Scene",            99,  "K9M"},
    {"Channel",          127, "K9H"},
    {"Gate",             124, "K9G"},
    {"Compressor",       92,  "K9Y"},
    {"Equalizer",        160, "K9Q"},
    {"GEQ",              128, ""},
    {"Effect",           76,  "K9F"},
    {"Input Patch",      32,  "K7R"},
    {"Output Patch",     32,  "K7O"},
    {"Bus To Stereo",    0,   ""},
    {"Surround Monitor", 0,   ""},
    {"Automix",          16,  "K9A"},
}};
// clang-format on

} // namespace

// clang-format off
const char* const kLibraryMessages[kLibraryMessageCount] = {
    "Read only.",
    "Selected Library is empty.",
    "Protected.",
    "Read only  or  Protected.",
    "Selected Library is empty or Read only.",
    "Different kinds of data.",
    "This channel has no Gate data.",
    "This channel has no Comp data.",
    "Effect is unavailable.",
    "Unsupported Operation : multiple selection swap.",
    "Unsupported Operation : Separated rows cannot be inserted.",
    "Insufficient memory capacity.",
    "No Data to be stored.",
};
// clang-format on

const LibraryKindInfo* libraryKindInfo(int kind)
{
    // The kind is the row's position in kKinds, so the rows must stay in kind order.
    return kind >= 0 && kind < int(kKinds.size()) ? &kKinds[size_t(kind)] : nullptr;
}

QString libraryFileKindText(int kind)
{
    const LibraryKindInfo* info = libraryKindInfo(kind);
    if (!info)
        return {};
    QString name = QString::fromLatin1(info->name);
    // An abbreviation keeps its capitals.
    if (name != name.toUpper())
        name = name.toLower();
    // The first letter alone picks the article: "Input Patch" gives "an input patch library",
    // while "GEQ" equals its own upper case, stays as it is and gives "a GEQ library". front()
    // needs a name that is not empty, which every row has.
    const bool vowel = QStringLiteral("aeiouAEIOU").contains(name.front());
    return QStringLiteral("%1 %2 library").arg(vowel ? QStringLiteral("an") : QStringLiteral("a"), name);
}

// Decided by the entry count, not the extension: GEQ has no extension but 128 entries, so it
// answers true.
bool libraryKindHasOperators(int kind)
{
    const LibraryKindInfo* info = libraryKindInfo(kind);
    return info && info->fileEntries > 0;
}

int libraryResultToMessage(int code, bool forStore)
{
    // The cast restores the sign of a code carried as unsigned: 65531 becomes -5, read only.
    switch (int16_t(code)) {
    case kLibOk: return -1;
    case kLibReadOnly: return kMsgReadOnly;
    case kLibDifferentKinds: return 5;
    case kLibProtected: return kMsgProtected;
    case kLibEffectNotAllowed:
    case -13: return 8;
    case kLibNoAutomixMemory: return 11;
    case kLibNoData: return forStore ? kMsgNothingToStore : kMsgEmpty;
    default:
        // -1 is also returned for failures, so it does not prove success; one with its own text
        // skips the debug line.
        if (!libraryResultText(code))
            qDebug("An error occurred by this library operation");
        return -1;
    }
}

const char* libraryResultText(int code)
{
    switch (int16_t(code)) {
    case kLibNoChannelTarget: return kLibNoChannelTargetText;
    case kLibTransferBusy: return kLibTransferBusyText;
    default: return nullptr;
    }
}
