#pragma once
// The console's model name: the memory API's and the workspace's object name, the first part
// of every editor window's name and the caption of last resort of the editor's message boxes.

inline constexpr const char* kConsoleModelName = "KR7310";
