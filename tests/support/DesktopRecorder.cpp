/*
 * Qt keeps one handler per scheme, process-wide; this claims file URLs from construction to
 * destruction.
 */
#include "tests/support/DesktopRecorder.h"

#include <QDesktopServices>

DesktopRecorder::DesktopRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }

DesktopRecorder::~DesktopRecorder() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
