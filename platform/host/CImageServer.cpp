#include "platform/host/CImageServer.h"

#include <QHash>

#include <mutex>

namespace
{
std::mutex g_mutex;
int g_references = 0;
QHash<QString, CImageServer::Provider> g_providers;
CImageServer::Resolver g_resolver;
QHash<QString, QImage> g_cache;
// Changes whenever the cache is dropped, so a picture drawn meanwhile from an old provider is
// not kept.
unsigned g_generation = 0;

void dropCache()
{
    g_cache.clear();
    ++g_generation;
}
}

CImageServer* CImageServer::Instance()
{
    static CImageServer instance;
    std::lock_guard lock(g_mutex);
    ++g_references;
    return &instance;
}

void CImageServer::release()
{
    std::lock_guard lock(g_mutex);
    if (g_references == 0)
        return;
    if (--g_references == 0)
        dropCache();
}

int CImageServer::referenceCount()
{
    std::lock_guard lock(g_mutex);
    return g_references;
}

void CImageServer::registerImage(const QString& fileName, Provider provider)
{
    std::lock_guard lock(g_mutex);
    g_providers.insert(fileName, std::move(provider));
    dropCache();
}

void CImageServer::unregisterImage(const QString& fileName)
{
    std::lock_guard lock(g_mutex);
    g_providers.remove(fileName);
    dropCache();
}

void CImageServer::setResolver(Resolver resolver)
{
    std::lock_guard lock(g_mutex);
    g_resolver = std::move(resolver);
    dropCache();
}

QImage CImageServer::image(const QString& fileName)
{
    Provider provider;
    Resolver resolver;
    unsigned generation = 0;
    {
        std::lock_guard lock(g_mutex);
        if (g_references == 0)
            return {};
        if (auto it = g_cache.constFind(fileName); it != g_cache.constEnd())
            return *it;
        provider = g_providers.value(fileName);
        resolver = g_resolver;
        generation = g_generation;
    }
    // Drawn outside the lock: a provider may take its time or ask for other pictures.
    QImage picture = provider ? provider() : resolver ? resolver(fileName) : QImage();
    if (!picture.isNull()) {
        std::lock_guard lock(g_mutex);
        if (g_generation == generation)
            g_cache.insert(fileName, picture);
    }
    return picture;
}

QPixmap CImageServer::pixmap(const QString& fileName)
{
    const QImage picture = image(fileName);
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}
