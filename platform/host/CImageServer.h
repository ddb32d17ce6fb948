#pragma once
// The host's image library: while at least one reference is held, its built-in pictures are
// found by file name (the editor's loadPixmap asks here first, then its own folder, then for a
// placeholder).
//
// Pictures come from providers registered under a file name, from one resolver that may answer
// any name, and last from the built-in manifest of CImageLibrary; a named provider wins. Each
// picture is made once and kept until the last reference is released or the providers change;
// built-in pictures are drawn once for all processes and read from the disk cache after that
// (CImageDiskCache).
// Registration and lookups of QImage may happen on any thread; pixmap() and placeholderPixmap()
// on the GUI thread only.

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

class CImageServer
{
public:
    using Provider = std::function<QImage()>;
    using Resolver = std::function<QImage(const QString& fileName)>; // null image: unknown name

    // Takes a reference and answers the server.
    static CImageServer* Instance();
    // Gives back one reference; extra calls are ignored.
    static void release();
    static int referenceCount();

    static void registerImage(const QString& fileName, Provider provider);
    static void unregisterImage(const QString& fileName);
    static void setResolver(Resolver resolver);

    // The built-in picture of that file name; null while no reference is held or when nobody
    // knows the name.
    static QImage image(const QString& fileName);
    static QPixmap pixmap(const QString& fileName);
    // The MNG stream of the built-in movie of that file name; empty while no reference is held
    // or when the name is no movie of the library. Drawn anew on every call.
    static QByteArray movie(const QString& fileName);

    // What the library answers for a name nobody has: a clearly marked picture of the size asked
    // for (a small square when none is), and one warning per name. Null while no reference is
    // held.
    static QImage placeholder(const QString& fileName, QSize size = QSize());
    static QPixmap placeholderPixmap(const QString& fileName, QSize size = QSize());

    // Draws the built-in pictures the disk cache lacks on one thread, the biggest first, so that
    // a window opened later maps them instead of drawing them on the GUI thread; the pictures
    // drawn go to their files and leave this process's memory. The thread has the priority of
    // the program's other threads (so that a stop never waits on a thread a busy machine hardly
    // runs) and stays in the background by drawing on one core alone and resting after each
    // picture as long as it took: it takes at most half of one core. Before them the thread
    // removes the folders of other builds the cache no longer keeps
    // (CImageDiskCache::removeOtherBuilds), also when filling is switched off or every row was
    // drawn already. A fill that went through every row leaves its mark in the folder
    // (CImageDiskCache::markFilled): a later start that finds it neither looks for the rows nor
    // prepares to draw any. Call it on the GUI thread while a reference is held; it does nothing
    // while a fill runs, while a stopped one is still ending (that is not waited for) or when
    // the cache folder cannot be used. The last release stops the fill (stopBackgroundFill).
    // A picture asked for while the fill draws its row waits for that row and maps it, for at
    // most longestWaitForAnotherDrawing(): a fill slowed by a busy machine must not hold a
    // window up, so past that the look-up draws the row itself. The fill leaves out a row that
    // is being drawn elsewhere. Only the named pictures when names are given (tests).
    static void fillCacheInBackground(const QStringList& onlyNames = {});
    static std::chrono::milliseconds longestWaitForAnotherDrawing();
    // Tests that count drawings on a slow build wait as long as it takes.
    static void setLongestWaitForAnotherDrawing(std::chrono::milliseconds wait);
    // The fill rests after each row this many times as long as the row took (1); tests that stop
    // it while it rests stretch the rest beyond what a busy core's delays could be taken for.
    static void setFillRestFactor(int factor);
    // Switched off by kNoFillVariable set to "0" at the first call, or by this setter (tests
    // that count drawings).
    static constexpr const char* kNoFillVariable = "KR_IMAGE_BACKGROUND_FILL";
    static void setBackgroundFillEnabled(bool enabled);
    // The name the fill's thread carries in the system's list of threads.
    static constexpr const char* kFillThreadName = "kr7310 pictures";
    // Asks the fill to stop, without waiting for it: the drawing stops between two frames, a
    // rest between two pictures at once. The thread is joined before anything it uses goes: at
    // the application's end, at the program's (also one that calls exit() while the fill
    // draws) and when a module holding this code is unloaded (backgroundFillGone). Any thread.
    static void stopBackgroundFill();
    // Blocks until the running fill, if any, has gone through its rows (or stopped) and its
    // thread has ended (tests and benchmarks).
    static void waitForBackgroundFill();
    // How many pictures the fills of this process have drawn.
    static int backgroundFillDrawn();
    // Whether no thread of the background fill is left: one that has ended is joined here, one
    // still drawing is not waited for. A module holding this code may be unloaded only then.
    // Any thread.
    static bool backgroundFillGone();

private:
    CImageServer() = default;
};
