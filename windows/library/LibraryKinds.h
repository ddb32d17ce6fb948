#pragma once
// What the Library window's lists and panes know of each library kind (its name, the entries of
// a library file of that kind and the file's extension), and the messages a list shows for the
// result codes of the library operators.

#include "windows/library/LibraryResults.h"

#include <QString>

struct LibraryKindInfo
{
    const char* name;
    // Entries of a library file; 0: the kind has no file and no operator.
    int fileEntries;
    // Without the dot; empty for a kind with no file of its own.
    const char* extension;
};

// Null for a kind outside 0-11.
const LibraryKindInfo* libraryKindInfo(int kind);
// What a library file of the kind is, as a message names it: "a scene library", "an effect
// library"; empty outside 0-11.
QString libraryFileKindText(int kind);
// Whether the list offers operators for the kind (not Bus To Stereo or Surround Monitor).
bool libraryKindHasOperators(int kind);

// The texts a list shows in its critical boxes, by message number.
inline constexpr int kLibraryMessageCount = 13;
extern const char* const kLibraryMessages[kLibraryMessageCount];
inline constexpr int kMsgReadOnly = 0;
inline constexpr int kMsgEmpty = 1;
inline constexpr int kMsgProtected = 2;
inline constexpr int kMsgReadOnlyOrProtected = 3;
inline constexpr int kMsgDifferentKinds = 5;
inline constexpr int kMsgMultipleSwap = 9;
inline constexpr int kMsgSeparatedRows = 10;
inline constexpr int kMsgNoGateData = 6;
inline constexpr int kMsgNoCompData = 7;
inline constexpr int kMsgNothingToStore = 12;
inline constexpr char kSingleSelectionText[] = "This operation requires single selection.";

// The message for an operator's result code (taken as signed 16 bits), -1 for none. A code that
// names no message and is no success writes a debug line.
int libraryResultToMessage(int code, bool forStore);
// The text of a failure that has none of the numbered messages (a target the library cannot
// reach, an automix that could not be fetched); null for others.
const char* libraryResultText(int code);
