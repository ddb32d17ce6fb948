#include "hostapp/CHostLog.h"

#include "hostapp/CHostWindow.h"
#include "platform/host/HostLogCategory.h"

#include <QMetaObject>
#include <QObject>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

namespace {

// The services say each of their lines once or so; a few dozen would already be a fault.
constexpr qsizetype kMaxLines = 200;

std::mutex g_mutex;
bool g_installed = false;
QtMessageHandler g_previous = nullptr;
QStringList g_lines;
CHostWindow* g_window = nullptr;

bool isUserLine(const QMessageLogContext& context)
{
    return context.category && std::strcmp(context.category, kUserLogCategory) == 0;
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!isUserLine(context)) {
        QtMessageHandler previous = nullptr;
        {
            std::lock_guard lock(g_mutex);
            previous = g_previous;
        }
        if (previous)
            previous(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    {
        std::lock_guard lock(g_mutex);
        if (g_lines.size() < kMaxLines)
            g_lines << message;
        if (CHostWindow* window = g_window)
            QMetaObject::invokeMethod(window, [window, message] { window->log(message); }, Qt::QueuedConnection);
    }
    // In the words the user reads, without the category's name before them.
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::fflush(stderr);
}

} // namespace

CHostLog::CHostLog()
{
    std::lock_guard lock(g_mutex);
    Q_ASSERT(!g_installed);
    g_installed = true;
    g_lines.clear();
    g_previous = qInstallMessageHandler(handleMessage);
}

CHostLog::~CHostLog()
{
    std::lock_guard lock(g_mutex);
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
    g_window = nullptr;
    g_installed = false;
}

void CHostLog::showIn(CHostWindow* window)
{
    QStringList earlier;
    {
        std::lock_guard lock(g_mutex);
        g_window = window;
        earlier = g_lines;
    }
    if (!window)
        return;
    // Out of the lock: a message the log's widget says meanwhile comes back through the handler.
    // A line said after the copy is posted, so it follows these.
    for (const QString& line : std::as_const(earlier))
        window->log(line);
    // Before the window's own destruction lets it go: a line said meanwhile is posted to it, and
    // a dying object's posted events are dropped.
    QObject::connect(window, &QObject::destroyed, [window] {
        std::lock_guard lock(g_mutex);
        if (g_window == window)
            g_window = nullptr;
    });
}

QStringList CHostLog::lines() const
{
    std::lock_guard lock(g_mutex);
    return g_lines;
}
