#include "platform/host/CImageServer.h"

#include "platform/host/CImageLibrary.h"

#include <QHash>
#include <QPixmapCache>
#include <QSet>

#include <mutex>

namespace {
std::mutex g_imageMutex;
int g_imageReferences = 0;
QHash<QString, CImageServer::Provider> g_providers;
CImageServer::Resolver g_resolver;
QHash<QString, QImage> g_cache;
QSet<QString> g_warned;
// Changes whenever the cache is dropped, so a picture drawn meanwhile from an old provider is
// not kept, and pixmaps converted before are found no more.
unsigned g_generation = 0;

void dropCache()
{
    g_cache.clear();
    ++g_generation;
}

// Pixmaps are converted once per picture and generation and kept in the toolkit's pixmap cache
// (GUI thread only), so a cached look-up costs no conversion.
QString pixmapKey(unsigned generation, const QString& fileName, QSize size = QSize())
{
    QString key = QStringLiteral("CImageServer/%1/").arg(generation) + fileName;
    if (size.isValid())
        key += QStringLiteral("/%1x%2").arg(size.width()).arg(size.height());
    return key;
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
    std::lock_guard lock(g_imageMutex);
    if (g_imageReferences == 0)
        return;
    if (--g_imageReferences == 0) {
        dropCache();
        g_warned.clear();
    }
}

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
        picture = CImageLibrary::builtIn().image(fileName);
    if (!picture.isNull()) {
        std::lock_guard lock(g_imageMutex);
        if (g_generation == generation)
            g_cache.insert(fileName, picture);
    }
    return picture;
}

QPixmap CImageServer::pixmap(const QString& fileName)
{
    const QString key = pixmapKey(currentGeneration(), fileName);
    QPixmap found;
    if (QPixmapCache::find(key, &found))
        return found;
    const QImage picture = image(fileName);
    if (picture.isNull())
        return {};
    found = QPixmap::fromImage(picture);
    QPixmapCache::insert(key, found);
    return found;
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
    const QString key = pixmapKey(currentGeneration(), QStringLiteral("placeholder/") + fileName, size);
    QPixmap found;
    if (QPixmapCache::find(key, &found))
        return found;
    const QImage picture = placeholder(fileName, size);
    if (picture.isNull())
        return {};
    found = QPixmap::fromImage(picture);
    QPixmapCache::insert(key, found);
    return found;
}
