#include "platform/host/CImageDiskCache.h"

#include "platform/host/CImageLibrary.h"
#include "platform/host/DrawingCodeDigest.h"
#include "platform/host/HostLogCategory.h"
#include "platform/host/ThreadSanitizer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcHostPictures, kUserLogCategory)

namespace {

constexpr char kMagic[8] = {'K', 'R', '7', '3', '1', '0', 'P', 'I'};
constexpr uint32_t kFileVersion = 1;
constexpr int kKeyBytes = 20; // SHA-1

// The start of every file; the pixels follow it, lines of width * 4 bytes without a gap.
// Written in the machine's own byte order: the cache never leaves the machine.
struct TFileHeader
{
    char magic[8];
    uint32_t version;
    uint32_t format; // QImage::Format_RGB32 or QImage::Format_ARGB32_Premultiplied
    int32_t width;
    int32_t height;
    uint32_t lineBytes;
    uint32_t reserved;
    char key[kKeyBytes];
    char padding[12]; // keeps the pixels 64-byte aligned in the page
};
static_assert(sizeof(TFileHeader) == 64);

struct TMapping
{
    void* address;
    size_t length;
};

// Every picture mapped in this process, for releaseReadPages.
std::mutex g_mappingsMutex;
std::unordered_set<TMapping*> g_mappings;
std::atomic<uint64_t> g_mappingsMade{0};
std::atomic<uint64_t> g_picturesDrawn{0};

void unmap(void* kept)
{
    auto* mapping = static_cast<TMapping*>(kept);
    {
        std::lock_guard lock(g_mappingsMutex);
        g_mappings.erase(mapping);
    }
    ::munmap(mapping->address, mapping->length);
    delete mapping;
}

// An image over the pixels of a mapped file, which it unmaps when its last copy goes. Read-only:
// whoever paints on it paints on a copy.
QImage imageOver(void* address, size_t length, const TFileHeader& header)
{
    auto* mapping = new TMapping{address, length};
    {
        std::lock_guard lock(g_mappingsMutex);
        g_mappings.insert(mapping);
    }
    g_mappingsMade.fetch_add(1, std::memory_order_relaxed);
    const auto* pixels = static_cast<const uchar*>(address) + sizeof(TFileHeader);
    return QImage(pixels, header.width, header.height, header.lineBytes, QImage::Format(header.format), unmap,
                  mapping);
}

// The toolkit's raster engine fills the long runs of a large shape on its own pooled threads
// and waits for them on a semaphore of its own, which ThreadSanitizer cannot see (the toolkit is
// not built with it): it would take every first read of a fresh drawing's pixels for a race,
// and reporting one costs seconds. Only those reads go unchecked, each through one of these.
bool isOpaque(const uchar* pixels, int width, int height, qsizetype lineBytes);
bool isOpaque(const QImage& drawn)
{
    const TUncheckedAccesses handedOverByTheToolkit;
    return isOpaque(drawn.constBits(), drawn.width(), drawn.height(), drawn.bytesPerLine());
}
template <typename Write>
bool writePixels(const QImage& drawn, const Write& writeAll)
{
    const TUncheckedAccesses handedOverByTheToolkit;
    return writeAll(drawn.constBits(), size_t(drawn.sizeInBytes()));
}

bool isOpaque(const uchar* pixels, int width, int height, qsizetype lineBytes)
{
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels + y * lineBytes);
        QRgb all = 0xFF000000u;
        for (int x = 0; x < width; ++x)
            all &= line[x];
        if (qAlpha(all) != 255)
            return false;
    }
    return true;
}

// A folder of this cache's own naming: the hex digest of a drawing code.
bool isCodeFolderName(std::string_view name)
{
    return name.size() == 2 * kKeyBytes
        && std::all_of(name.begin(), name.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

constexpr std::string_view kPictureSuffix = ".pic";
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::string_view kFilledMarkPrefix = "filled-";

bool isDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What a picture's file name is made of before its suffix (any other character of a row's name
// becomes '_'): safe in any file system, and never a path.
bool isNameCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '.' || c == '_' || c == '-';
}

// Whether the name is one a picture's file has (CImageDiskCache::fileName).
bool isPictureName(std::string_view name)
{
    if (!name.ends_with(kPictureSuffix) || name.size() == kPictureSuffix.size())
        return false;
    name.remove_suffix(kPictureSuffix.size());
    return std::all_of(name.begin(), name.end(), isNameCharacter);
}

// Whether the name is exactly one that a picture is written under before its rename: the
// picture's name, the mark, the writer's process and its count of files (writeFile).
bool isTemporaryName(std::string_view name)
{
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || !isPictureName(name.substr(0, mark)))
        return false;
    const std::string_view numbers = name.substr(mark + kTemporaryMark.size());
    const size_t dash = numbers.find('-');
    return dash != std::string_view::npos && isDigits(numbers.substr(0, dash)) && isDigits(numbers.substr(dash + 1));
}

// Whether the name is that of the mark a fill leaves (CImageDiskCache::markFilled): the prefix
// and a hex digest.
bool isFilledMarkName(std::string_view name)
{
    if (!name.starts_with(kFilledMarkPrefix))
        return false;
    name.remove_prefix(kFilledMarkPrefix.size());
    return name.size() == 2 * kKeyBytes
        && std::all_of(name.begin(), name.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Whether a regular file of the folder is one this cache writes: a picture (named so, and
// starting with the cache's header), the temporary one a picture is written under, or a fill's
// mark.
bool isOwnFile(int folder, const char* name)
{
    const std::string_view file(name);
    if (isTemporaryName(file) || isFilledMarkName(file))
        return true;
    if (!isPictureName(file))
        return false;
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    char magic[sizeof kMagic] = {};
    const bool own = ::pread(fd, magic, sizeof magic, 0) == ssize_t(sizeof magic)
        && std::memcmp(magic, kMagic, sizeof kMagic) == 0;
    ::close(fd);
    return own;
}

// Calls visit(the folder's descriptor, an entry's name) for every entry of a folder until it
// answers false. The folder is opened relative to parent (AT_FDCWD: a path), through a link only
// when asked. Only the system's calls: the background fill's thread may run this while the
// program's statics go.
template <class Visit>
void forEachEntry(int parent, const char* folder, bool followLink, Visit visit)
{
    const int fd = ::openat(parent, folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return;
    DIR* listing = ::fdopendir(fd);
    if (!listing) {
        ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (!visit(fd, entry->d_name))
            break;
    }
    ::closedir(listing);
}

// Removes the regular files of a folder that were last changed before a time and that the rule
// (the folder's descriptor, the file's name) takes, until stop holds. Removed relative to the
// folder, opened without following a link: a link put in its place or in it never leads the
// removal anywhere else.
template <class FileRule>
void removeFilesIn(int parent, const char* folder, FileRule takes, time_t changedBefore,
                   const std::atomic<bool>* stop = nullptr)
{
    forEachEntry(parent, folder, false, [&](int fd, const char* name) {
        if (stop && stop->load(std::memory_order_relaxed))
            return false;
        struct stat status{};
        if (::fstatat(fd, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
            && status.st_mtime < changedBefore && takes(fd, name))
            ::unlinkat(fd, name, 0);
        return true;
    });
}

// Removes a build's folder in the root: the pictures and temporary files in it, then the folder
// if that left it empty; whatever is not the cache's own stays, and the folder with it.
void removeOwnFolder(int root, const char* name, const std::atomic<bool>* stop)
{
    removeFilesIn(root, name, isOwnFile, std::numeric_limits<time_t>::max(), stop);
    ::unlinkat(root, name, AT_REMOVEDIR);
}

// Whether a folder may be reached through a link in its last part.
enum class ELink : uint8_t { kRefused, kFollowed };

// The folder opened relative to parent (AT_FDCWD: a path), through a link only when asked, if
// it is this user's; -1 otherwise, with why (the folder named as shown). One that others may
// write into (as an older version made them under a umask of 002) is made the user's alone when
// mayRepair holds and it was not reached through a link, and wasOpen tells so: what is in it may
// have been put there by others. Otherwise it is refused: a folder shared on purpose is never
// taken from its group.
int openOwnFolder(int parent, const QByteArray& name, ELink link, bool mayRepair, const QString& shown, QString& why,
                  bool& wasOpen)
{
    wasOpen = false;
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    int fd = ::openat(parent, name.constData(), kFlags | O_NOFOLLOW);
    if (fd < 0 && (errno == ELOOP || errno == ENOTDIR) && link == ELink::kFollowed) {
        fd = ::openat(parent, name.constData(), kFlags);
        mayRepair = false;
    }
    if (fd < 0) {
        why = errno == ELOOP || errno == ENOTDIR ? QStringLiteral("%1 is a link or no folder").arg(shown)
                                                 : QStringLiteral("%1 cannot be opened: %2").arg(shown, qt_error_string(errno));
        return -1;
    }
    struct stat status{};
    if (::fstat(fd, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()) {
        why = QStringLiteral("%1 belongs to another user").arg(shown);
        ::close(fd);
        return -1;
    }
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        if (!mayRepair) {
            why = QStringLiteral("%1 may be written by other users, and only the default cache folder is made private")
                      .arg(shown);
            ::close(fd);
            return -1;
        }
        // Through the descriptor just checked: whatever stands at the path by now is not what
        // was checked.
        if (::fchmod(fd, S_IRWXU) != 0) {
            why = QStringLiteral("%1 may be written by other users and cannot be made private: %2").arg(shown, qt_error_string(errno));
            ::close(fd);
            return -1;
        }
        wasOpen = true;
    }
    return fd;
}

// Makes the folder and every missing one above it, each for this user alone.
bool makeFolders(const QByteArray& path)
{
    for (qsizetype end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path.at(end) != '/')
            continue;
        if (::mkdir(path.left(end).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

} // namespace

void CImageDiskCache::releaseReadPages()
{
    std::lock_guard lock(g_mappingsMutex);
    // The pages stay in the system's file cache: a later read maps them again, same pixels.
    for (const TMapping* mapping : g_mappings)
        ::madvise(mapping->address, mapping->length, MADV_DONTNEED);
}

uint64_t CImageDiskCache::mappingsMade() { return g_mappingsMade.load(std::memory_order_relaxed); }

uint64_t CImageDiskCache::picturesDrawn() { return g_picturesDrawn.load(std::memory_order_relaxed); }

CImageDiskCache& CImageDiskCache::forThisProcess()
{
    static CImageDiskCache cache = [] {
        QString root = qEnvironmentVariable(kFolderVariable);
        if (!root.isEmpty())
            return CImageDiskCache(root, codeIdentity(), ERoot::kGiven);
        const QString userCache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        if (!userCache.isEmpty())
            root = userCache + QStringLiteral("/kr7310/images");
        return CImageDiskCache(root, codeIdentity(), ERoot::kDefault);
    }();
    return cache;
}

QByteArray CImageDiskCache::codeIdentity()
{
    // What changes how a picture comes out: the drawing code, the toolkit that rasterises it,
    // and what this machine's fonts (which the windowing platform finds) make of its texts. Not
    // the build or the program: every build of the same drawing code shares the pictures.
    static const QByteArray identity = QByteArray("drawing ") + kDrawingCodeDigest + " qt " + qVersion() + " text "
        + CImageLibrary::textFingerprint().toHex() + " file " + QByteArray::number(kFileVersion);
    return identity;
}

CImageDiskCache::CImageDiskCache(const QString& root, const QByteArray& codeKey, ERoot origin)
    : m_root(root), m_rootOrigin(origin), m_codeDigest(QCryptographicHash::hash(codeKey, QCryptographicHash::Sha1))
{
    if (!m_root.isEmpty())
        m_folder = m_root + QLatin1Char('/') + QString::fromLatin1(m_codeDigest.toHex());
}

CImageDiskCache::~CImageDiskCache()
{
    for (const int fd : {m_folderFd, m_rootFd}) {
        if (fd >= 0)
            ::close(fd);
    }
}

QByteArray CImageDiskCache::fileName(const TImageSpec& row)
{
    QByteArray name = QByteArray(row.name).toLower();
    for (char& c : name) {
        if (!isNameCharacter(c))
            c = '_';
    }
    return name + QByteArray(kPictureSuffix.data(), qsizetype(kPictureSuffix.size()));
}

QString CImageDiskCache::filePath(const TImageSpec& row) const
{
    return m_folder + QLatin1Char('/') + QString::fromLatin1(fileName(row));
}

// Everything but the name decides how a row comes out, as CImageLibrary::firstAlike has it.
QByteArray CImageDiskCache::rowKey(const TImageSpec& row) const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(m_codeDigest);
    hash.addData(QByteArray::number(int(row.kind)) + ' ' + QByteArray::number(row.width) + ' '
                 + QByteArray::number(row.height) + ' ' + QByteArray::number(row.frames) + ' '
                 + QByteArray::number(row.colour) + ' ' + QByteArray(row.caption ? row.caption : ""));
    return hash.result();
}

bool CImageDiskCache::prepareFolder() const
{
    std::call_once(m_prepared, [this] {
        const QString why = openFolders();
        if (!why.isEmpty())
            sayNotKept(why);
    });
    return m_folderReady;
}

void CImageDiskCache::sayNotKept(const QString& why) const
{
    if (!m_notKeptSaid.exchange(true))
        qCWarning(lcHostPictures, "The pictures of the editor's windows are drawn in memory this time, not kept on "
                                  "disk: %s.",
                  qPrintable(why));
}

QString CImageDiskCache::openFolders() const
{
    if (m_folder.isEmpty())
        return QStringLiteral("no folder is known for them (%1 is empty and the user has no cache folder)")
            .arg(QLatin1String(kFolderVariable));
    // The root may be reached through a link (a cache folder moved to another disk), and is then
    // used only if it is private already; this code's folder in it never is. Both are checked as they are opened, and only what was
    // opened is used: a folder above that others may write into could otherwise be renamed
    // and another put in its place after the check.
    const QByteArray root = QFile::encodeName(m_root);
    if (!makeFolders(root))
        return QStringLiteral("%1 cannot be made: %2").arg(m_root, qt_error_string(errno));
    QString why;
    bool rootWasOpen = false;
    const int rootFd =
        openOwnFolder(AT_FDCWD, root, ELink::kFollowed, m_rootOrigin == ERoot::kDefault, m_root, why, rootWasOpen);
    if (rootFd < 0)
        return why;
    const QByteArray name = m_codeDigest.toHex();
    const bool made = ::mkdirat(rootFd, name.constData(), 0700) == 0;
    if (!made && errno != EEXIST) {
        why = QStringLiteral("%1 cannot be made: %2").arg(m_folder, qt_error_string(errno));
        ::close(rootFd);
        return why;
    }
    bool folderWasOpen = false;
    // Only this user can have opened it to others in a root found private, or made private.
    const int folderFd = openOwnFolder(rootFd, name, ELink::kRefused, true, m_folder, why, folderWasOpen);
    if (folderFd < 0) {
        ::close(rootFd);
        return why;
    }
    if (rootWasOpen || folderWasOpen) {
        // Others could have put pictures of their own there: every picture found is drawn
        // anew, and the other codes' folders go at the next clean-up.
        if (!made)
            removeFilesIn(
                folderFd, ".",
                [](int, const char* file) { return isPictureName(file) || isTemporaryName(file) || isFilledMarkName(file); },
                std::numeric_limits<time_t>::max());
        m_keepOtherBuilds = !rootWasOpen;
        qCWarning(lcHostPictures,
                  "The picture folder %s could be written by other users: it is now yours alone, and the pictures "
                  "found in it are drawn anew.",
                  qPrintable(rootWasOpen ? m_root : m_folder));
    }
    // Marks this code's pictures as in use: another code's clean-up keeps the folders used last.
    ::futimens(folderFd, nullptr);
    m_rootFd = rootFd;
    m_folderFd = folderFd;
    m_folderReady = true;
    return {};
}

QByteArray CImageDiskCache::filledMarkName(std::span<const TImageSpec* const> rows)
{
    // What the rows' files are made from (rowKey), for every row: another set of rows, or one row
    // changed, is another mark.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const TImageSpec* row : rows) {
        for (const int field : {int(row->kind), int(row->width), int(row->height), int(row->frames), int(row->colour)})
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(&field), sizeof field));
        hash.addData(QByteArrayView(row->name, qsizetype(std::strlen(row->name)) + 1));
        const char* caption = row->caption ? row->caption : "";
        hash.addData(QByteArrayView(caption, qsizetype(std::strlen(caption)) + 1));
    }
    return QByteArray(kFilledMarkPrefix.data(), qsizetype(kFilledMarkPrefix.size())) + hash.result().toHex();
}

bool CImageDiskCache::isFilled(std::span<const TImageSpec* const> rows) const
{
    struct stat status{};
    return prepareFolder()
        && ::fstatat(m_folderFd, filledMarkName(rows).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(status.st_mode);
}

void CImageDiskCache::markFilled(std::span<const TImageSpec* const> rows) const
{
    if (!prepareFolder())
        return;
    const int fd = ::openat(m_folderFd, filledMarkName(rows).constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
}

void CImageDiskCache::removeOtherBuilds(const std::atomic<bool>* stop) const
{
    if (!prepareFolder())
        return;
    struct TOther
    {
        std::string name;
        timespec used;
    };
    std::vector<TOther> others;
    const QByteArray own = m_codeDigest.toHex();
    forEachEntry(m_rootFd, ".", false, [&](int fd, const char* name) {
        struct stat status{};
        if (isCodeFolderName(name) && own != name && ::fstatat(fd, name, &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISDIR(status.st_mode))
            others.push_back({name, status.st_mtim});
        return true;
    });
    std::sort(others.begin(), others.end(), [](const TOther& a, const TOther& b) {
        return std::tie(a.used.tv_sec, a.used.tv_nsec) > std::tie(b.used.tv_sec, b.used.tv_nsec);
    });
    // The folders used longest ago go.
    const size_t kept = m_keepOtherBuilds ? kOtherBuildsKept : 0;
    for (size_t i = kept; i < others.size() && !(stop && stop->load(std::memory_order_relaxed)); ++i)
        removeOwnFolder(m_rootFd, others[i].name.c_str(), stop);
}

QImage CImageDiskCache::mapped(const QByteArray& name, const TImageSpec& row, const QByteArray& key) const
{
    // Never through a link: only a file this cache renamed into place is read. Another kind of
    // file under the name (a FIFO, a device) is opened without waiting and refused below.
    const int fd = ::openat(m_folderFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    const QSize size = CImageLibrary::pictureSize(row);
    const size_t lineBytes = size_t(size.width()) * 4;
    const size_t length = sizeof(TFileHeader) + lineBytes * size_t(size.height());
    struct stat status{};
    // The size is checked before the mapping: a file shorter than its mapping would fault on
    // the first read past its end.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || size_t(status.st_size) != length) {
        ::close(fd);
        return {};
    }
    void* address = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (address == MAP_FAILED)
        return {};
    const auto& header = *static_cast<const TFileHeader*>(address);
    const bool sound = std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.version == kFileVersion
        && (header.format == QImage::Format_RGB32 || header.format == QImage::Format_ARGB32_Premultiplied)
        && header.width == size.width() && header.height == size.height() && header.lineBytes == lineBytes
        && std::memcmp(header.key, key.constData(), kKeyBytes) == 0;
    if (!sound) {
        ::munmap(address, length);
        return {};
    }
    return imageOver(address, length, header);
}

void CImageDiskCache::removeLeftovers() const
{
    // Files of writers that died before renaming them; an hour old, nobody is writing them still.
    removeFilesIn(
        m_folderFd, ".", [](int, const char* name) { return isTemporaryName(name); }, ::time(nullptr) - kLeftoverSeconds);
}

int CImageDiskCache::writeFile(const QByteArray& name, const QImage& drawn, bool opaque, const QByteArray& key) const
{
    // Looked for by the first writer of a process only: a process that finds all its pictures
    // reads no listing of the folder.
    std::call_once(m_leftoversRemoved, [this] { removeLeftovers(); });
    static std::atomic<unsigned> s_files{0};
    const QByteArray temporary = name + QByteArray(kTemporaryMark.data(), qsizetype(kTemporaryMark.size()))
        + QByteArray::number(::getpid()) + '-' + QByteArray::number(s_files.fetch_add(1));
    const int fd = ::openat(m_folderFd, temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        sayNotKept(QStringLiteral("%1 takes no new file: %2").arg(m_folder, qt_error_string(errno)));
        return -1;
    }
    TFileHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kFileVersion;
    header.format = opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    header.width = drawn.width();
    header.height = drawn.height();
    header.lineBytes = uint32_t(drawn.width()) * 4;
    std::memcpy(header.key, key.constData(), kKeyBytes);
    const auto writeAll = [fd](const void* data, size_t size) {
        const auto* at = static_cast<const char*>(data);
        while (size > 0) {
            const ssize_t count = ::write(fd, at, size);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return false;
            at += count;
            size -= size_t(count);
        }
        return true;
    };
    // Lines of 32-bit pixels have no padding in a QImage: its bits are the file's pixels.
    if (!writeAll(&header, sizeof header) || !writePixels(drawn, writeAll)) {
        // A full disk or a used-up quota: every later picture is drawn in memory too.
        sayNotKept(QStringLiteral("a picture cannot be written into %1: %2").arg(m_folder, qt_error_string(errno)));
        ::close(fd);
        ::unlinkat(m_folderFd, temporary.constData(), 0);
        return -1;
    }
    // Whoever renames last wins; both files hold the same picture. Unrenamed, the file still
    // serves this process through its descriptor.
    if (::renameat(m_folderFd, temporary.constData(), m_folderFd, name.constData()) != 0)
        ::unlinkat(m_folderFd, temporary.constData(), 0);
    return fd;
}

QImage CImageDiskCache::written(const QByteArray& name, const QImage& drawn, bool opaque, const QByteArray& key) const
{
    const int fd = writeFile(name, drawn, opaque, key);
    if (fd < 0)
        return {};
    // Read back through a mapping, as any later process reads it: the drawn pixels go, and only
    // the frames this process shows come back into its memory.
    const size_t length = sizeof(TFileHeader) + size_t(drawn.width()) * 4 * size_t(drawn.height());
    void* address = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (address == MAP_FAILED)
        return {};
    return imageOver(address, length, *static_cast<const TFileHeader*>(address));
}

QImage CImageDiskCache::drawCounted(const TImageSpec& row, const std::atomic<bool>* stop,
                                    CImageLibrary::EThreads threads)
{
    QImage drawn = CImageLibrary::draw(row, stop, threads);
    if (!drawn.isNull())
        g_picturesDrawn.fetch_add(1, std::memory_order_relaxed);
    return drawn;
}

bool CImageDiskCache::writable() const
{
    if (!prepareFolder())
        return false;
    if (::faccessat(m_folderFd, ".", W_OK | X_OK, 0) != 0) {
        sayNotKept(QStringLiteral("%1 cannot be written: %2").arg(m_folder, qt_error_string(errno)));
        return false;
    }
    return true;
}

bool CImageDiskCache::holds(const TImageSpec& row) const
{
    const QSize size = CImageLibrary::pictureSize(row);
    if (size.isEmpty() || !prepareFolder())
        return false;
    // Not blocking, so that a FIFO planted in the file's place holds nothing up.
    const int fd = ::openat(m_folderFd, fileName(row).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const size_t length = sizeof(TFileHeader) + size_t(size.width()) * 4 * size_t(size.height());
    struct stat status{};
    TFileHeader header{};
    // A file of the same size may hold the row as it was drawn before (another colour or caption):
    // the key tells.
    const bool sound = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && size_t(status.st_size) == length
        && ::pread(fd, &header, sizeof header, 0) == ssize_t(sizeof header)
        && std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 && header.version == kFileVersion
        && header.width == size.width() && header.height == size.height()
        && std::memcmp(header.key, rowKey(row).constData(), kKeyBytes) == 0;
    ::close(fd);
    return sound;
}

CImageDiskCache::EFill CImageDiskCache::fill(const TImageSpec& row, const std::atomic<bool>* stop) const
{
    const QSize size = CImageLibrary::pictureSize(row);
    if (size.isEmpty() || !prepareFolder())
        return EFill::kFailed;
    const QByteArray name = fileName(row);
    if (holds(row))
        return EFill::kPresent;
    const QImage drawn = drawCounted(row, stop, CImageLibrary::EThreads::kAlone);
    if (drawn.isNull())
        return stop && stop->load() ? EFill::kStopped : EFill::kFailed;
    const int fd = writeFile(name, drawn, isOpaque(drawn), rowKey(row));
    if (fd < 0)
        return EFill::kFailed;
    ::close(fd);
    return EFill::kDrawn;
}

QImage CImageDiskCache::picture(const TImageSpec& row, EOrigin* origin) const
{
    const QSize size = CImageLibrary::pictureSize(row);
    if (size.isEmpty())
        return {};
    const bool cached = prepareFolder();
    const QByteArray name = cached ? fileName(row) : QByteArray();
    const QByteArray key = cached ? rowKey(row) : QByteArray();
    if (cached) {
        if (QImage image = mapped(name, row, key); !image.isNull()) {
            if (origin)
                *origin = EOrigin::kMapped;
            return image;
        }
    }
    // Drawn in memory and written: painting straight into a shared mapping of the file costs
    // the file system a fault per page, several times the drawing.
    QImage drawn = drawCounted(row);
    const bool opaque = isOpaque(drawn);
    if (cached && !drawn.isNull()) {
        if (QImage image = written(name, drawn, opaque, key); !image.isNull()) {
            if (origin)
                *origin = EOrigin::kDrawnToFile;
            return image;
        }
    }
    if (origin)
        *origin = EOrigin::kDrawnInMemory;
    if (opaque)
        drawn.reinterpretAsFormat(QImage::Format_RGB32);
    return drawn;
}
