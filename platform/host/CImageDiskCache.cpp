#include "platform/host/CImageDiskCache.h"

#include "platform/host/CImageLibrary.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_set>

#include <dirent.h>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The build id the linker wrote into the module that holds this code (the plug-in, or the
// program it is linked into); empty when it wrote none.
int findBuildId(dl_phdr_info* info, size_t, void* data)
{
    auto* found = static_cast<QByteArray*>(data);
    const auto here = reinterpret_cast<ElfW(Addr)>(&findBuildId);
    bool holdsThisCode = false;
    for (int i = 0; i < info->dlpi_phnum && !holdsThisCode; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        const ElfW(Addr) start = info->dlpi_addr + segment.p_vaddr;
        holdsThisCode = segment.p_type == PT_LOAD && here >= start && here < start + segment.p_memsz;
    }
    if (!holdsThisCode)
        return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_NOTE)
            continue;
        const auto* at = reinterpret_cast<const char*>(info->dlpi_addr + segment.p_vaddr);
        const char* const end = at + segment.p_memsz;
        while (at + sizeof(ElfW(Nhdr)) <= end) {
            const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
            const char* name = at + sizeof(ElfW(Nhdr));
            const char* desc = name + ((note->n_namesz + 3) & ~3u);
            if (desc + note->n_descsz > end)
                break;
            if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                *found = QByteArray(desc, int(note->n_descsz));
                return 1;
            }
            at = desc + ((note->n_descsz + 3) & ~3u);
        }
    }
    return 1;
}

QByteArray moduleIdentity()
{
    QByteArray buildId;
    dl_iterate_phdr(findBuildId, &buildId);
    if (!buildId.isEmpty())
        return "build " + buildId.toHex();
    // Without a build id, the module file's path, size and time stand for its build.
    Dl_info info{};
    QString path = QStringLiteral("/proc/self/exe");
    if (dladdr(reinterpret_cast<void*>(&findBuildId), &info) != 0 && info.dli_fname && *info.dli_fname)
        path = QString::fromLocal8Bit(info.dli_fname);
    const QFileInfo module(path);
    return "file " + module.canonicalFilePath().toLocal8Bit() + ' ' + QByteArray::number(module.size()) + ' '
        + QByteArray::number(module.lastModified().toMSecsSinceEpoch());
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
bool isCodeFolderName(const QString& name)
{
    return name.size() == 2 * kKeyBytes
        && std::all_of(name.begin(), name.end(), [](QChar c) { return c.isDigit() || (c >= 'a' && c <= 'f'); });
}

// A file this cache writes: a picture, or the temporary one it is written under.
bool isOwnFileName(const char* name)
{
    const std::string_view file(name);
    return file.ends_with(".pic") || file.find(".pic.tmp-") != std::string_view::npos;
}

// Removes a build's folder: the pictures and temporary files in it, then the folder if that
// left it empty. Opened without following a link, and its entries removed relative to it, so
// a link put in its place or in it never leads the removal anywhere else; whatever is not the
// cache's own stays, and the folder with it.
void removeOwnFolder(const QByteArray& path)
{
    const int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    DIR* listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        struct stat status{};
        if (isOwnFileName(entry->d_name) && ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(status.st_mode))
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(listing);
    ::rmdir(path.constData());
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
        if (root.isEmpty()) {
            const QString userCache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
            if (!userCache.isEmpty())
                root = userCache + QStringLiteral("/kr7310/images");
        }
        return CImageDiskCache(root, codeIdentity());
    }();
    return cache;
}

QByteArray CImageDiskCache::codeIdentity()
{
    static const QByteArray module = moduleIdentity();
    // Antialiasing and text come from the toolkit, and fonts differ by windowing platform.
    return module + " qt " + qVersion() + " platform " + QGuiApplication::platformName().toUtf8() + " file "
        + QByteArray::number(kFileVersion);
}

CImageDiskCache::CImageDiskCache(const QString& root, const QByteArray& codeKey)
    : m_root(root), m_codeDigest(QCryptographicHash::hash(codeKey, QCryptographicHash::Sha1))
{
    if (!m_root.isEmpty())
        m_folder = m_root + QLatin1Char('/') + QString::fromLatin1(m_codeDigest.toHex());
}

QString CImageDiskCache::filePath(const TImageSpec& row) const
{
    QString name = QString::fromLatin1(row.name).toLower();
    for (QChar& c : name) {
        if (!(c.isDigit() || (c >= 'a' && c <= 'z') || c == '.' || c == '_' || c == '-'))
            c = QLatin1Char('_');
    }
    return m_folder + QLatin1Char('/') + name + QStringLiteral(".pic");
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
        if (m_folder.isEmpty())
            return;
        const QDir root(m_root);
        const bool made = !QFileInfo::exists(m_folder);
        if (!QDir().mkpath(m_folder))
            return;
        m_folderReady = true;
        if (!made) {
            // Marks this build's pictures as in use, for the clearing below in another build.
            ::utimensat(AT_FDCWD, QFile::encodeName(m_folder).constData(), nullptr, 0);
            return;
        }
        // A new build: the pictures of builds unused for a week go. Another process still using
        // one keeps its mapped pictures and draws any others into memory.
        const QDateTime stale = QDateTime::currentDateTimeUtc().addDays(-kStaleFolderDays);
        // Links are never followed (the listing's dates would be the target's): a link planted
        // under a build's name must not empty the folder it points at.
        for (const QFileInfo& other : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
            if (isCodeFolderName(other.fileName()) && other.absoluteFilePath() != QFileInfo(m_folder).absoluteFilePath()
                && other.lastModified().toUTC() < stale)
                removeOwnFolder(QFile::encodeName(other.absoluteFilePath()));
        }
    });
    return m_folderReady;
}

QImage CImageDiskCache::mapped(const QString& path, const TImageSpec& row, const QByteArray& key) const
{
    // Never through a link: only a file this cache renamed into place is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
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
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-kLeftoverSeconds);
    const QDir folder(m_folder);
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.tmp-*")}, QDir::Files | QDir::Hidden)) {
        if (file.lastModified().toUTC() < stale)
            QFile::remove(file.absoluteFilePath());
    }
}

int CImageDiskCache::writeFile(const QString& path, const QImage& drawn, bool opaque, const QByteArray& key) const
{
    // Looked for by the first writer of a process only: a process that finds all its pictures
    // reads no listing of the folder.
    std::call_once(m_leftoversRemoved, [this] { removeLeftovers(); });
    static std::atomic<unsigned> s_files{0};
    const QByteArray temporary = QFile::encodeName(path) + ".tmp-" + QByteArray::number(::getpid()) + '-'
        + QByteArray::number(s_files.fetch_add(1));
    const int fd = ::open(temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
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
    if (!writeAll(&header, sizeof header) || !writeAll(drawn.constBits(), size_t(drawn.sizeInBytes()))) {
        ::close(fd);
        ::unlink(temporary.constData());
        return -1;
    }
    // Whoever renames last wins; both files hold the same picture. Unrenamed, the file still
    // serves this process through its descriptor.
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0)
        ::unlink(temporary.constData());
    return fd;
}

QImage CImageDiskCache::written(const QString& path, const QImage& drawn, bool opaque, const QByteArray& key) const
{
    const int fd = writeFile(path, drawn, opaque, key);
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

QImage CImageDiskCache::drawCounted(const TImageSpec& row)
{
    g_picturesDrawn.fetch_add(1, std::memory_order_relaxed);
    return CImageLibrary::draw(row);
}

bool CImageDiskCache::writable() const
{
    return prepareFolder() && ::access(QFile::encodeName(m_folder).constData(), W_OK | X_OK) == 0;
}

CImageDiskCache::EFill CImageDiskCache::fill(const TImageSpec& row) const
{
    const QSize size = CImageLibrary::pictureSize(row);
    if (size.isEmpty() || !prepareFolder())
        return EFill::kFailed;
    const QString path = filePath(row);
    const size_t length = sizeof(TFileHeader) + size_t(size.width()) * 4 * size_t(size.height());
    struct stat status{};
    // A file of the right size is taken as it stands: picture() still checks its header when it
    // maps it, and draws a damaged one anew.
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode)
        && size_t(status.st_size) == length)
        return EFill::kPresent;
    const QImage drawn = drawCounted(row);
    if (drawn.isNull())
        return EFill::kFailed;
    const bool opaque = isOpaque(drawn.constBits(), drawn.width(), drawn.height(), drawn.bytesPerLine());
    const int fd = writeFile(path, drawn, opaque, rowKey(row));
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
    const QString path = cached ? filePath(row) : QString();
    const QByteArray key = cached ? rowKey(row) : QByteArray();
    if (cached) {
        if (QImage image = mapped(path, row, key); !image.isNull()) {
            if (origin)
                *origin = EOrigin::kMapped;
            return image;
        }
    }
    // Drawn in memory and written: painting straight into a shared mapping of the file costs
    // the file system a fault per page, several times the drawing.
    QImage drawn = drawCounted(row);
    const bool opaque = isOpaque(drawn.constBits(), drawn.width(), drawn.height(), drawn.bytesPerLine());
    if (cached && !drawn.isNull()) {
        if (QImage image = written(path, drawn, opaque, key); !image.isNull()) {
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
