#pragma once
// The drawn built-in pictures, kept on disk between processes: a picture is drawn once into a
// file of the cache folder, and every later use (in this process or any later one) maps that
// file read-only and reads its pixels in place. Frames are stacked in the file as in the
// picture, so only the frames a window shows are ever read into memory, and a picture held by
// the image server, its pixmap and every other process that maps it is the same memory.
//
// Files live in one folder per drawing code: what changes how a picture comes out, that is the
// image library's drawing code (a digest of its sources), the toolkit's version and what this
// machine's fonts make of the texts (codeIdentity). Every build and program of the same drawing
// shares it; a changed drawing never reads the pictures of an older one, and only the folders of
// the drawing codes used last are kept (removeOtherBuilds). The folders are made readable by their user alone, and a root or code
// folder that another user owns is not used: whoever can write there could plant pictures or cut
// a mapped one short. The default root or a code folder of the user's own that others may write
// into is made the user's alone through the descriptor that was checked, and the pictures found
// in it (others could have put them there) are drawn anew; a root given or reached through a
// link that others may write into is not used (ERoot). Both are checked when first used and reached through what was
// opened then, never again through their paths. Each file starts with a header naming its row's
// key, size and pixel format; a file that is short, damaged, of another row or of another format
// is drawn anew and replaced; only a regular file is read, and opening one never waits (a FIFO
// under a picture's name). A file is written under a temporary name and renamed into place, so a
// reader never sees half a picture, whoever else writes at the same time. When the folder cannot
// be used or a file cannot be made, the picture is drawn into memory as before; the first time
// the disk is not used (a folder refused, a folder or disk that takes no file) is told once in
// the log, with the reason, and so is a folder made private.
//
// Pictures come back as QImage::Format_RGB32 when every pixel is opaque (a pixmap then shares
// them without looking at them) and QImage::Format_ARGB32_Premultiplied otherwise.
//
// Threads: picture() may be called from any thread at once.

#include "platform/host/CImageLibrary.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>

class CImageDiskCache
{
public:
    // Names the cache folder; when empty, <the user's cache folder>/kr7310/images. Tests and
    // benchmarks point it at a folder of their own.
    static constexpr const char* kFolderVariable = "KR_IMAGE_CACHE_DIR";
    // The cache of this process: folder from kFolderVariable (read at first use), key of the
    // module that holds this code.
    static CImageDiskCache& forThisProcess();
    // What identifies the drawing code of this process: a digest of the image library's drawing
    // sources, the toolkit's version and what the fonts make of the texts here
    // (CImageLibrary::textFingerprint). Made once, on the first call: with the application object
    // there.
    static QByteArray codeIdentity();

    // Where the root comes from. Only the user's default cache folder (no link in its last
    // part) is made the user's alone when others may write into it: a folder given by
    // kFolderVariable or reached through a link may be shared on purpose (a show disk, a crew's
    // group folder), and is then not used, with the reason in the log.
    enum class ERoot : uint8_t { kGiven, kDefault };
    // Pictures under root/<a digest of codeKey>/.
    CImageDiskCache(const QString& root, const QByteArray& codeKey, ERoot origin = ERoot::kGiven);
    ~CImageDiskCache();
    CImageDiskCache(const CImageDiskCache&) = delete;
    CImageDiskCache& operator=(const CImageDiskCache&) = delete;

    enum class EOrigin : uint8_t {
        kMapped,       // read from a sound file that was already there
        kDrawnToFile,  // drawn into a new file, which later uses map
        kDrawnInMemory // drawn into memory: no file could be made
    };
    // The row's whole picture (as CImageLibrary::draw draws it); null for a row without a size.
    QImage picture(const TImageSpec& row, EOrigin* origin = nullptr) const;

    // Whether this cache can keep pictures: its folder is there (made when missing), this
    // user's own and writable.
    bool writable() const;
    enum class EFill : uint8_t {
        kPresent, // the row's file was there, of this row as it is drawn now: nothing drawn
        kDrawn,   // drawn and written
        kFailed,  // no file could be made (or the row has no size)
        kStopped  // stop turned true while the row was drawn: nothing written
    };
    // Makes sure the row's file is there, drawing and writing it when it is not, for a later
    // picture() to map; neither the drawn pixels nor the file stay in this process's memory.
    // Drawn on the calling thread alone, in the background; the drawing stops between two
    // frames once stop holds.
    EFill fill(const TImageSpec& row, const std::atomic<bool>* stop = nullptr) const;
    // Whether the row's file is there, made for the row as it is drawn now (its header's key).
    bool holds(const TImageSpec& row) const;

    // Whether a fill went through every one of these rows in this code's folder, keeping a file
    // for each (markFilled): a later process need not look for them one by one, nor prepare to
    // draw any. A file removed since is drawn by whoever asks for its picture. One look at the
    // folder; false when it cannot be used.
    bool isFilled(std::span<const TImageSpec* const> rows) const;
    void markFilled(std::span<const TImageSpec* const> rows) const;

    // Other drawing codes (builds that draw otherwise) whose folders are kept beside this one's
    // own: the ones used last.
    static constexpr int kOtherBuildsKept = 2;
    // Removes the folders of other drawing codes but the kOtherBuildsKept used last (a process
    // marks its code's folder as used when it first uses it), and all of them when the root was
    // found open to other users: only the cache's own files, never through a link, and a folder
    // holding anything else keeps that. A folder holds hundreds of files: call it off the GUI
    // thread (CImageServer's background fill does). Ends early once stop holds.
    void removeOtherBuilds(const std::atomic<bool>* stop = nullptr) const;

    // This code's folder and the file of a row in it, as their paths name them when the folder
    // is first used; files are read and written in the folder opened then.
    QString folder() const { return m_folder; }
    QString filePath(const TImageSpec& row) const;

    // Gives the memory of the mapped pictures' pages read so far back to the system, which
    // keeps them in its file cache: pictures of windows since closed no longer count in this
    // process, and a picture still shown is read back (not drawn) at its next paint. Any thread.
    static void releaseReadPages();
    // How many pictures this process has mapped so far (each mapping counts once).
    static uint64_t mappingsMade();
    // How many pictures this process has drawn through any cache so far.
    static uint64_t picturesDrawn();

    // Temporary files of writers that never renamed them (a crash) go after this long, when this
    // process first writes a picture.
    static constexpr int kLeftoverSeconds = 3600;

private:
    QByteArray rowKey(const TImageSpec& row) const;
    // The row's file name in the folder.
    static QByteArray fileName(const TImageSpec& row);
    // The name of the mark a fill of these rows leaves (markFilled).
    static QByteArray filledMarkName(std::span<const TImageSpec* const> rows);
    QImage mapped(const QByteArray& name, const TImageSpec& row, const QByteArray& key) const;
    // The drawn picture written to the named file and mapped from it; null when it could not be.
    QImage written(const QByteArray& name, const QImage& drawn, bool opaque, const QByteArray& key) const;
    // Writes the named file and renames it into place; the descriptor of the written file (the
    // caller closes it), -1 when it could not be written.
    int writeFile(const QByteArray& name, const QImage& drawn, bool opaque, const QByteArray& key) const;
    static QImage drawCounted(const TImageSpec& row, const std::atomic<bool>* stop = nullptr,
                              CImageLibrary::EThreads threads = CImageLibrary::EThreads::kWithHelpers);
    bool prepareFolder() const;
    // Opens and checks the root and this code's folder (prepareFolder, once); what keeps the
    // cache from using them, empty when nothing does.
    QString openFolders() const;
    void removeLeftovers() const;

    // Says once, in the log, why the pictures are not kept on disk.
    void sayNotKept(const QString& why) const;

    QString m_root;
    ERoot m_rootOrigin;
    QString m_folder;
    QByteArray m_codeDigest;
    mutable std::once_flag m_prepared;
    mutable std::once_flag m_leftoversRemoved;
    mutable bool m_folderReady = false;
    mutable std::atomic<bool> m_notKeptSaid{false};
    // False once the root was found open to other users: no other code's folder is kept.
    mutable bool m_keepOtherBuilds = true;
    // The root and this code's folder, opened when they were checked (prepareFolder); -1 before
    // or when they could not be used. Every file is reached through them, so that a folder put
    // in place of one of them later is never used.
    mutable int m_rootFd = -1;
    mutable int m_folderFd = -1;
};
