#pragma once
// Fuzz targets that reach windows (a display, a progress dialog, the editor's preloaded windows)
// run in an offscreen GUI application.

#include "memory/api/gui/IDialogRunner.h"
#include "memory/api/cells/TMemAPIBasic.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>

// The font library keeps caches it never frees, filled whenever Qt first needs a font for a
// window's text; they are not the editor's. One fuzz target is one translation unit, so the
// definition stands once per binary.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }

inline void startGuiFuzzApplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The pictures go to the build folder, kept there for later runs of this build. The
    // application object lives until the fuzzer calls exit(), which may end the process while
    // the plug-in's background fill draws: the fill is joined before the statics it draws with
    // are destroyed.
    if (qEnvironmentVariableIsEmpty("KR_IMAGE_CACHE_DIR"))
        qputenv("KR_IMAGE_CACHE_DIR", KR_FUZZ_PICTURE_DIR);
    new QApplication(*argc, *argv);
}

// A store the console reports (an automix take, an item stored on the console) is fetched behind
// a modal progress dialog; in a fuzz target it is never shown, so no nested event loop waits for
// a user, and the fetch still runs through.
class TClosedDialogs final : public IDialogRunner
{
public:
    int exec(QDialog&) override { return QDialog::Rejected; }
};

inline void closeEveryDialog(TMemAPIBasic& api)
{
    static TClosedDialogs closed;
    api.setDialogRunner(&closed);
}
