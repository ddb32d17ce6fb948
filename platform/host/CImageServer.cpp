#include "platform/host/CImageServer.h"

#include "platform/host/CImageDiskCache.h"
#include "platform/host/CImageLibrary.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <pthread.h>
#include <time.h>

namespace {
std::mutex g_imageMutex;
int g_imageReferences = 0;
QHash<QString, CImageServer::Provider> g_providers;
CImageServer::Resolver g_resolver;
QHash<QString, QImage> g_cache;
// The built-in pictures by the row they were drawn from: rows that differ only in their names
// share one drawing, and every name's entry in g_cache holds that same image.
QHash<const TImageSpec*, QImage> g_drawn;
QSet<QString> g_warned;
// Built-in rows some thread is drawing now (the background fill or a look-up): whoever asks for
// one of them waits for it on g_rowDone rather than drawing it a second time.
QSet<const TImageSpec*> g_drawing;
std::condition_variable g_rowDone; // also told when a fill ends
std::chrono::milliseconds g_longestWait{100}; // under g_imageMutex
std::atomic<int> g_fillRestFactor{1};

// The background fill: at most one thread at a time. A POSIX thread rather than a std::thread:
// whether it has left this code for good (a module holding it may then be unloaded) is asked
// without waiting (pthread_tryjoin_np), and a std::thread's end still runs code of the module
// that started it. Under g_imageMutex; its thread is joined by whoever holds g_fillJoinMutex,
// taken before g_imageMutex.
struct TFill
{
    pthread_t thread{};
    bool started = false; // created and not joined yet
    bool running = false; // going through its rows (waitForBackgroundFill waits for this)
};
TFill g_fill;
std::mutex g_fillJoinMutex;
// Looked at by the fill's thread before every row and by the drawing before every frame; set
// under g_imageMutex, and g_fillRest told, so that a fill resting between rows ends at once.
std::atomic<bool> g_fillStop{false};
std::condition_variable g_fillRest;
std::optional<bool> g_fillEnabled;
bool g_fillComplete = false; // a fill went through every row in this process
bool g_fillJoinedWithTheApplication = false;
bool g_fillJoinedAtExit = false;
bool g_fillJoinedAtExitAfterDrawing = false;
std::atomic<int> g_fillDrawn{0};
void joinFill();
void joinFillWithTheApplication();
// Changes whenever the cache is dropped, so a picture drawn meanwhile from an old provider is
// not kept, and pixmaps converted before are found no more.
unsigned g_generation = 0;

void dropCache()
{
    g_cache.clear();
    g_drawn.clear();
    ++g_generation;
}

// Pixmaps are converted once per picture and generation and kept here (GUI thread only), so a
// look-up costs no conversion. Not in the toolkit's pixmap cache: one editor's meter strips
// alone outgrow its bound, and every look-up then converted them again.
QHash<QString, QPixmap> g_pixmaps;
unsigned g_pixmapGeneration = 0;
bool g_pixmapsClearedWithTheApplication = false;

void clearPixmaps()
{
    g_pixmaps.clear();
    g_pixmapsClearedWithTheApplication = false;
}

// When a window or sub-window comes or goes and pictures were mapped since the last time, the
// pages of the mapped pictures read so far are given back (CImageDiskCache::releaseReadPages)
// once the events of the moment are through: the pictures of windows closed, or painted before
// and not since, then no longer count in the process, and a window that paints again reads its
// pictures back from the file cache, a page fault per run of pages, never drawing them. A window
// that comes and goes again with pictures read before costs nothing. Popups and tooltips come
// and go too often.
class TWindowSetWatcher : public QObject
{
public:
    explicit TWindowSetWatcher(QObject* parent) : QObject(parent)
    {
        // A timer of its own, which goes with the watcher: a single shot that the event
        // dispatcher owns would outlive a module unloaded before it fired.
        m_release.setSingleShot(true);
        m_release.setInterval(0);
        connect(&m_release, &QTimer::timeout, this, &TWindowSetWatcher::releaseReadPages);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType() && !m_release.isActive()) {
            const auto* widget = static_cast<const QWidget*>(watched);
            const Qt::WindowType kind = widget->windowType();
            if ((widget->isWindow() || kind == Qt::SubWindow) && kind != Qt::Popup && kind != Qt::ToolTip)
                m_release.start();
        }
        return false;
    }

private:
    void releaseReadPages()
    {
        const uint64_t mapped = CImageDiskCache::mappingsMade();
        if (mapped == m_mappedAtRelease)
            return;
        m_mappedAtRelease = mapped;
        CImageDiskCache::releaseReadPages();
    }

    QTimer m_release;
    uint64_t m_mappedAtRelease = 0;
};
QPointer<TWindowSetWatcher> g_windowSetWatcher; // GUI thread only

void watchWindowSet()
{
    if (g_windowSetWatcher || !QCoreApplication::instance())
        return;
    g_windowSetWatcher = new TWindowSetWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(g_windowSetWatcher);
}

// A host may unload the plug-in, and this code with it, before the application goes: the
// pixmaps and the window watcher go then, and the application is not left to call into code no
// longer there.
struct TPixmapsUnloaded
{
    ~TPixmapsUnloaded()
    {
        if (g_fillJoinedWithTheApplication)
            qRemovePostRoutine(joinFillWithTheApplication);
        joinFill();
        delete g_windowSetWatcher.data();
        if (!g_pixmapsClearedWithTheApplication)
            return;
        qRemovePostRoutine(clearPixmaps);
        clearPixmaps();
    }
} g_pixmapsUnloaded;

QString placeholderKey(const QString& fileName, QSize size)
{
    return QStringLiteral("placeholder/%1/%2x%3").arg(fileName).arg(size.width()).arg(size.height());
}

// The pixmap of a key converted in this generation, if any; pixmaps of an earlier one are
// dropped.
std::optional<QPixmap> keptPixmap(unsigned generation, const QString& key)
{
    if (generation != g_pixmapGeneration) {
        g_pixmaps.clear();
        g_pixmapGeneration = generation;
    }
    if (auto it = g_pixmaps.constFind(key); it != g_pixmaps.constEnd())
        return *it;
    return std::nullopt;
}

// The picture as a pixmap converts it: an opaque picture of the format pictures are drawn in
// read as the same pixels without alpha, sharing the picture's memory; the picture itself
// otherwise. Converted to the format it already has, a pixmap shares the picture's pixels
// instead of holding a copy of them.
QImage pixmapSource(const QImage& picture)
{
    if (picture.format() != QImage::Format_ARGB32_Premultiplied)
        return picture;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return picture;
        }
    }
    // The view keeps the picture's pixels alive through a copy of its handle.
    QImage opaque(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                  QImage::Format_RGB32, [](void* kept) { delete static_cast<QImage*>(kept); }, new QImage(picture));
    opaque.setDevicePixelRatio(picture.devicePixelRatio());
    return opaque;
}

QPixmap keepPixmap(unsigned generation, const QString& key, const QImage& picture)
{
    // The picture stays kept beside its pixmap: converted from pixmapSource, the pixmap shares
    // its pixels wherever the windowing system's pixmaps use the picture's format.
    const QImage source = pixmapSource(picture);
    // A premultiplied source has a pixel that is not opaque (pixmapSource looked): the toolkit
    // need not look through the whole picture again, which would read every frame of a mapped
    // one into memory.
    QPixmap converted = QPixmap::fromImage(
        source, source.format() == QImage::Format_ARGB32_Premultiplied ? Qt::NoOpaqueDetection : Qt::AutoColor);
    if (generation != g_pixmapGeneration)
        return converted;
    // Pixmaps go with the application, not at the program's exit after it.
    if (!g_pixmapsClearedWithTheApplication) {
        qAddPostRoutine(clearPixmaps);
        g_pixmapsClearedWithTheApplication = true;
    }
    g_pixmaps.insert(key, converted);
    return converted;
}

// The built-in picture of a name, drawn once for all the names whose rows look alike, and kept
// on disk for later processes.
QImage builtInPicture(const QString& fileName, unsigned generation)
{
    const CImageLibrary& library = CImageLibrary::builtIn();
    const TImageSpec* row = library.find(fileName);
    if (!row)
        return {};
    row = library.firstAlike(row);
    bool ownsRow = true;
    {
        std::unique_lock lock(g_imageMutex);
        if (generation == g_generation) {
            if (auto it = g_drawn.constFind(row); it != g_drawn.constEnd())
                return *it;
        }
        // Drawn by another thread now (mostly the background fill): its file is there once it
        // is done, and is mapped below. The fill draws a row on one core, at the priority of
        // this thread; a busy machine may still slow it, and past the longest wait this look-up
        // draws the row itself (the file renamed last wins; both hold the same pixels).
        ownsRow = g_rowDone.wait_for(lock, g_longestWait, [row] { return !g_drawing.contains(row); });
        if (generation == g_generation) {
            if (auto it = g_drawn.constFind(row); it != g_drawn.constEnd())
                return *it;
        }
        if (ownsRow)
            g_drawing.insert(row);
    }
    QImage picture = CImageDiskCache::forThisProcess().picture(*row);
    std::lock_guard lock(g_imageMutex);
    if (ownsRow)
        g_drawing.remove(row);
    g_rowDone.notify_all();
    if (!picture.isNull() && generation == g_generation) {
        // Another thread may have drawn it meanwhile: the first one drawn is the one kept.
        if (auto it = g_drawn.constFind(row); it != g_drawn.constEnd())
            return *it;
        g_drawn.insert(row, picture);
    }
    return picture;
}

// What the background fill's thread is given.
struct TFillWork
{
    std::vector<const TImageSpec*> rows;
    bool everyRow = false;
};

// The processor time the calling thread has taken so far.
std::chrono::nanoseconds threadTime()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Waits for that long, or until the fill is stopped; false once it is.
bool restUnlessStopped(std::chrono::nanoseconds rest)
{
    std::unique_lock lock(g_imageMutex);
    return !g_fillRest.wait_for(lock, rest, [] { return g_fillStop.load(); });
}

// Stops the fill; the caller holds g_imageMutex, so that a fill about to rest sees the stop
// before it waits, and one resting is woken at once.
void stopFillLocked()
{
    g_fillStop.store(true);
    g_fillRest.notify_all();
}

// The background fill's thread: the folders of other builds first, then each row in turn,
// unless it is stopped, the row is being drawn elsewhere or was kept already. A row whose file
// cannot be written ends the fill: the others would fail alike.
//
// The thread runs at the priority of the program's other threads and stays in the background
// by resting after each row as long as the row took: it takes at most half of one core, and a
// window opened meanwhile gets the rest. A thread of a lower priority would yield more, but on
// a machine whose cores are all busy it is hardly ever run, and whoever stops the fill (a quit,
// exit(), an unloading) would wait on it for as long as the load lasts.
void* fillThread(void* argument)
{
    const std::unique_ptr<TFillWork> work(static_cast<TFillWork*>(argument));
    const CImageDiskCache& cache = CImageDiskCache::forThisProcess();
    cache.removeOtherBuilds(&g_fillStop);
    bool throughAll = true;
    // Rows a look-up drew or draws: its file may not have been written (a full disk).
    std::vector<const TImageSpec*> drawnElsewhere;
    for (const TImageSpec* row : work->rows) {
        if (g_fillStop.load()) {
            throughAll = false;
            break;
        }
        {
            std::lock_guard lock(g_imageMutex);
            if (g_drawing.contains(row) || g_drawn.contains(row)) {
                drawnElsewhere.push_back(row);
                continue;
            }
            g_drawing.insert(row);
        }
        const std::chrono::nanoseconds before = threadTime();
        const CImageDiskCache::EFill result = cache.fill(*row, &g_fillStop);
        {
            std::lock_guard lock(g_imageMutex);
            g_drawing.remove(row);
        }
        g_rowDone.notify_all();
        if (result == CImageDiskCache::EFill::kDrawn)
            g_fillDrawn.fetch_add(1);
        if (result == CImageDiskCache::EFill::kFailed || result == CImageDiskCache::EFill::kStopped
            || !restUnlessStopped((threadTime() - before) * g_fillRestFactor.load())) {
            throughAll = false;
            break;
        }
    }
    // Later processes find the mark and look for no row: it vouches for every row's file.
    const bool complete = throughAll && work->everyRow && !work->rows.empty()
        && std::all_of(drawnElsewhere.begin(), drawnElsewhere.end(), [&](const TImageSpec* row) { return cache.holds(*row); });
    if (complete)
        cache.markFilled(work->rows);
    std::lock_guard lock(g_imageMutex);
    g_fill.running = false;
    if (complete)
        g_fillComplete = true;
    g_rowDone.notify_all();
    return nullptr;
}

// Stops the fill and waits for its thread to end (within a frame of the drawing, or at once
// from its rest); any thread but the fill's own.
void joinFill()
{
    std::lock_guard joining(g_fillJoinMutex);
    pthread_t thread{};
    {
        std::lock_guard lock(g_imageMutex);
        if (!g_fill.started)
            return;
        stopFillLocked();
        thread = g_fill.thread;
    }
    ::pthread_join(thread, nullptr);
    std::lock_guard lock(g_imageMutex);
    g_fill.started = false;
}

void joinFillWithTheApplication()
{
    g_fillJoinedWithTheApplication = false;
    joinFill();
}

struct TFillJoinedAtExit
{
    ~TFillJoinedAtExit() { joinFill(); }
};

// A program that ends with exit() while the fill runs destroys its statics in the reverse order
// they were made: a joiner made now goes before what the fill uses that was made before (the
// library, the cache). A fill that draws also uses what the toolkit keeps from a first drawing:
// that is made here first, if it was not yet, by a drawing of every kind. Made by a module, the
// joiner also goes when the module is unloaded. GUI thread.
void joinFillAtExit(bool drawing)
{
    if (drawing && !g_fillJoinedAtExitAfterDrawing) {
        CImageLibrary::drawEveryKindOnce();
        static const TFillJoinedAtExit joinedAfterDrawing;
        g_fillJoinedAtExitAfterDrawing = true;
        g_fillJoinedAtExit = true;
    } else if (!g_fillJoinedAtExit) {
        static const TFillJoinedAtExit joined;
        g_fillJoinedAtExit = true;
    }
}

// The rows of the manifest drawn apart (not movies, not twins of an earlier row), the biggest
// first: they cost the GUI thread most.
std::vector<const TImageSpec*> rowsToFill(const QStringList& onlyNames)
{
    const CImageLibrary& library = CImageLibrary::builtIn();
    std::vector<const TImageSpec*> rows;
    const auto drawable = [](const TImageSpec* row) {
        return row && !CImageLibrary::isMovie(*row) && !CImageLibrary::pictureSize(*row).isEmpty();
    };
    // Every row of the library is looked at on the GUI thread at each start: once, without a search
    // of the rows taken so far (each is its own first alike, so none comes twice).
    if (onlyNames.isEmpty()) {
        for (const TImageSpec& row : library.rows()) {
            if (library.firstAlike(&row) == &row && drawable(&row))
                rows.push_back(&row);
        }
    } else {
        for (const QString& name : onlyNames) {
            const TImageSpec* row = library.find(name);
            if (!drawable(row))
                continue;
            row = library.firstAlike(row);
            if (std::find(rows.begin(), rows.end(), row) == rows.end())
                rows.push_back(row);
        }
    }
    const auto area = [](const TImageSpec* row) {
        const QSize size = CImageLibrary::pictureSize(*row);
        return qint64(size.width()) * size.height();
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const TImageSpec* a, const TImageSpec* b) { return area(a) > area(b); });
    return rows;
}

unsigned currentGeneration()
{
    std::lock_guard lock(g_imageMutex);
    return g_generation;
}
} // namespace

CImageServer* CImageServer::Instance()
{
    static CImageServer instance;
    std::lock_guard lock(g_imageMutex);
    ++g_imageReferences;
    return &instance;
}

void CImageServer::release()
{
    {
        std::lock_guard lock(g_imageMutex);
        if (g_imageReferences == 0)
            return;
        if (--g_imageReferences > 0)
            return;
        dropCache();
        g_warned.clear();
    }
    stopBackgroundFill();
}

void CImageServer::fillCacheInBackground(const QStringList& onlyNames)
{
    std::lock_guard joining(g_fillJoinMutex);
    {
        std::lock_guard lock(g_imageMutex);
        if (g_imageReferences == 0)
            return;
        // A fill that runs goes on; one that was stopped ends within a frame: not waited for
        // here, on the GUI thread, and no fill starts this time.
        if (g_fill.started) {
            if (::pthread_tryjoin_np(g_fill.thread, nullptr) != 0)
                return;
            g_fill.started = false;
        }
    }
    bool drawRows = false;
    {
        std::lock_guard lock(g_imageMutex);
        if (!g_fillEnabled)
            g_fillEnabled = qEnvironmentVariable(kNoFillVariable) != QLatin1String("0");
        drawRows = *g_fillEnabled && !(onlyNames.isEmpty() && g_fillComplete);
    }
    // The cache names its folder after the windowing platform: it is made here, on the GUI
    // thread, with the application there. The thread starts also without rows to draw: it
    // clears the folders of other builds.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !CImageDiskCache::forThisProcess().writable())
        return;
    std::vector<const TImageSpec*> rows = drawRows ? rowsToFill(onlyNames) : std::vector<const TImageSpec*>();
    // Every start after the first finds the mark of a fill that went through every row: it
    // neither looks for them nor prepares to draw any.
    if (onlyNames.isEmpty() && !rows.empty() && CImageDiskCache::forThisProcess().isFilled(rows))
        rows.clear();
    joinFillAtExit(!rows.empty());
    std::lock_guard lock(g_imageMutex);
    if (!g_fillJoinedWithTheApplication) {
        qAddPostRoutine(joinFillWithTheApplication);
        g_fillJoinedWithTheApplication = true;
    }
    g_fillStop.store(false);
    g_fill.running = true;
    auto* work = new TFillWork{std::move(rows), onlyNames.isEmpty()};
    if (::pthread_create(&g_fill.thread, nullptr, fillThread, work) != 0) {
        delete work;
        g_fill.running = false;
        return;
    }
    g_fill.started = true;
    // Named here rather than by the thread itself, so that it carries the name from the start.
    ::pthread_setname_np(g_fill.thread, kFillThreadName);
}

bool CImageServer::backgroundFillGone()
{
    std::unique_lock joining(g_fillJoinMutex, std::try_to_lock);
    if (!joining.owns_lock())
        return false;
    pthread_t thread{};
    {
        std::lock_guard lock(g_imageMutex);
        if (!g_fill.started)
            return true;
        thread = g_fill.thread;
    }
    if (::pthread_tryjoin_np(thread, nullptr) != 0)
        return false;
    std::lock_guard lock(g_imageMutex);
    g_fill.started = false;
    return true;
}

std::chrono::milliseconds CImageServer::longestWaitForAnotherDrawing()
{
    std::lock_guard lock(g_imageMutex);
    return g_longestWait;
}

void CImageServer::setLongestWaitForAnotherDrawing(std::chrono::milliseconds wait)
{
    std::lock_guard lock(g_imageMutex);
    g_longestWait = wait;
}

void CImageServer::setFillRestFactor(int factor) { g_fillRestFactor.store(factor); }

void CImageServer::setBackgroundFillEnabled(bool enabled)
{
    std::lock_guard lock(g_imageMutex);
    g_fillEnabled = enabled;
}

void CImageServer::waitForBackgroundFill()
{
    std::lock_guard joining(g_fillJoinMutex);
    pthread_t thread{};
    {
        std::unique_lock lock(g_imageMutex);
        g_rowDone.wait(lock, [] { return !g_fill.running; });
        if (!g_fill.started)
            return;
        thread = g_fill.thread;
    }
    ::pthread_join(thread, nullptr);
    std::lock_guard lock(g_imageMutex);
    g_fill.started = false;
}

void CImageServer::stopBackgroundFill()
{
    std::lock_guard lock(g_imageMutex);
    if (g_fill.started)
        stopFillLocked();
}

int CImageServer::backgroundFillDrawn() { return g_fillDrawn.load(); }

int CImageServer::referenceCount()
{
    std::lock_guard lock(g_imageMutex);
    return g_imageReferences;
}

void CImageServer::registerImage(const QString& fileName, Provider provider)
{
    std::lock_guard lock(g_imageMutex);
    g_providers.insert(fileName, std::move(provider));
    dropCache();
}

void CImageServer::unregisterImage(const QString& fileName)
{
    std::lock_guard lock(g_imageMutex);
    g_providers.remove(fileName);
    dropCache();
}

void CImageServer::setResolver(Resolver resolver)
{
    std::lock_guard lock(g_imageMutex);
    g_resolver = std::move(resolver);
    dropCache();
}

QImage CImageServer::image(const QString& fileName)
{
    Provider provider;
    Resolver resolver;
    unsigned generation = 0;
    {
        std::lock_guard lock(g_imageMutex);
        if (g_imageReferences == 0)
            return {};
        if (auto it = g_cache.constFind(fileName); it != g_cache.constEnd())
            return *it;
        provider = g_providers.value(fileName);
        resolver = g_resolver;
        generation = g_generation;
    }
    // Drawn outside the lock: a provider may take its time or ask for other pictures.
    QImage picture = provider ? provider() : resolver ? resolver(fileName) : QImage();
    if (picture.isNull() && !provider)
        picture = builtInPicture(fileName, generation);
    if (!picture.isNull()) {
        std::lock_guard lock(g_imageMutex);
        if (g_generation == generation)
            g_cache.insert(fileName, picture);
    }
    return picture;
}

QPixmap CImageServer::pixmap(const QString& fileName)
{
    const unsigned generation = currentGeneration();
    if (std::optional<QPixmap> kept = keptPixmap(generation, fileName))
        return *kept;
    const QImage picture = image(fileName);
    if (picture.isNull())
        return {};
    watchWindowSet();
    return keepPixmap(generation, fileName, picture);
}

QByteArray CImageServer::movie(const QString& fileName)
{
    if (referenceCount() == 0)
        return {};
    return CImageLibrary::builtIn().movie(fileName);
}

QImage CImageServer::placeholder(const QString& fileName, QSize size)
{
    bool firstTime = false;
    {
        std::lock_guard lock(g_imageMutex);
        if (g_imageReferences == 0)
            return {};
        firstTime = !g_warned.contains(fileName);
        if (firstTime)
            g_warned.insert(fileName);
    }
    if (firstTime)
        qWarning("CImageServer: the image library has no picture \"%s\"; a placeholder stands in for it",
                 qPrintable(fileName));
    return CImageLibrary::placeholder(fileName, size);
}

QPixmap CImageServer::placeholderPixmap(const QString& fileName, QSize size)
{
    if (!size.isValid() || size.isEmpty())
        size = CImageLibrary::kPlaceholderSize;
    const unsigned generation = currentGeneration();
    const QString key = placeholderKey(fileName, size);
    if (std::optional<QPixmap> kept = keptPixmap(generation, key))
        return *kept;
    const QImage picture = placeholder(fileName, size);
    if (picture.isNull())
        return {};
    return keepPixmap(generation, key, picture);
}
