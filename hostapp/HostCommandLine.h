#pragma once
// The stand-in host's command line: the options, and the run without a window that tests and
// CI use (start, open, synchronise, save, each step reported on standard output).

#include "platform/com/ComBase.h"

#include <QString>
#include <QStringList>

#include <optional>

struct HostCommandLine
{
    bool headless = false;
    bool alsaPorts = true;
    QString modulePath;
    QString registryFile;
    QString openPath;
    QString savePath;
    // With a window: a picture of it once the editor's page has painted, then exit.
    QString screenshotPath;
    // "receive" or "transmit"; empty: no synchronisation.
    QString sync;
    int syncOption = 0;
    // What the console emulator's meters show where nothing set a level: a moving signal, so a
    // user sees meters move, or still.
    bool movingMeters = true;
    // The emulator's transport runs from the start, so its clock counts.
    bool runTransport = false;

    // Parses the arguments; prints help or the error itself and answers the exit code when
    // the program should stop at once.
    static std::optional<int> parse(const QStringList& arguments, HostCommandLine& out);
};

// Why a picture cannot be written at path (its folder is missing or cannot be written to, or the
// path is a folder), in words for the user; empty when nothing stands in the way.
QString pictureFolderProblem(const QString& path);

// What a run without a window says of a finished synchronisation: the line for standard
// output, and for a transfer that did not go through, the line for standard error.
struct HeadlessSyncLines
{
    QString out;
    QString err;
};
class CHostProgress;
HeadlessSyncLines headlessSyncLines(const CHostProgress& progress, HRESULT result, const QString& sync);

// Runs the steps the command line asks for without a window; the process's exit code.
int runHeadless(const HostCommandLine& options);
