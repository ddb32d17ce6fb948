#pragma once
// Fuzz targets that reach windows (a display, a progress dialog, the editor's preloaded windows)
// run in an offscreen GUI application.

#include <QApplication>
#include <QByteArray>

// The font library keeps caches it never frees, filled whenever Qt first needs a font for a
// window's text; they are not the editor's. One fuzz target is one translation unit, so the
// definition stands once per binary.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }

inline void startGuiFuzzApplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
}
