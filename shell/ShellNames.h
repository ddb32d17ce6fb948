#pragma once
// The console's model name: the workspace's name, the page title and the caption of the
// editor's message boxes when the host window has no title.

#include "memory/api/cells/ConsoleModelName.h"

inline constexpr const char* kEditorModelName = kConsoleModelName;
