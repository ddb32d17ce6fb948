#pragma once
// The toolkit's message category of the lines that the host's services write for the user, in
// the user's words (the picture cache's folder and why the pictures are not kept): a host shows
// them in its own log as well as on standard error. Every other message is for developers.

#include <QLoggingCategory>

inline constexpr char kUserLogCategory[] = "kr7310.user";

Q_DECLARE_LOGGING_CATEGORY(lcHostPictures)
