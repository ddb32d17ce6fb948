// The stand-in host program: with --headless it runs its steps and exits, else it shows its
// window with the editor connected and its page inside.

#include "emulator/CConsoleEmulator.h"
#include "hostapp/CHostWindow.h"
#include "hostapp/CStandInHost.h"
#include "hostapp/HostCommandLine.h"
#include "platform/win/WinWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>

namespace {

constexpr int kScreenshotGiveUpMs = 10000;

// Waits for the first paint of the page's first window. The time from the program's start to
// the end of that paint goes to standard output; then the host window's picture is written and
// the program quits.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(CHostWindow& window, const QString& path, const QElapsedTimer& sinceStart)
        : QObject(&window),
          m_window(window),
          m_path(path),
          m_sinceStart(sinceStart)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(kScreenshotGiveUpMs, this, [this] { finish(false); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && isPageWindow(watched)) {
            m_painted = true;
            // The window and its children paint in one pass: it has ended when the loop runs again.
            QTimer::singleShot(0, this, [this] { finish(true); });
        }
        return false;
    }

private:
    bool isPageWindow(QObject* watched) const
    {
        auto* workspace = qobject_cast<QMdiArea*>(m_window.page());
        return workspace && !workspace->subWindowList().isEmpty() && watched == workspace->subWindowList().first();
    }

    void finish(bool painted)
    {
        if (m_finished)
            return;
        m_finished = true;
        qApp->removeEventFilter(this);
        const qint64 elapsed = m_sinceStart.elapsed();
        QTextStream(stdout) << (painted ? "first paint after " : "no page painted after ") << elapsed << " ms\n";
        const bool saved = painted && m_window.grab().save(m_path);
        QApplication::exit(saved ? 0 : 1);
    }

    CHostWindow& m_window;
    QString m_path;
    const QElapsedTimer& m_sinceStart;
    bool m_painted = false;
    bool m_finished = false;
};

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The toolkit's own -platform argument names the platform as the environment would.
bool hasPlatformArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

QStringList rawArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    HostCommandLine options;
    // Without a display the toolkit's default platform aborts before a word is printed: the
    // command line is read first, so help and its errors answer, and the runs that need no
    // screen (headless, a picture of the window) take the offscreen platform.
    const bool platformGiven = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || hasPlatformArgument(argc, argv);
    const bool parsedEarly = !platformGiven && !hasDisplay();
    if (parsedEarly) {
        if (const auto exit = HostCommandLine::parse(rawArguments(argc, argv), options))
            return *exit;
        if (!options.headless && options.screenshotPath.isEmpty()) {
            QTextStream(stderr) << "No display: the host's window needs an X11 or Wayland display (or "
                                   "QT_QPA_PLATFORM=offscreen); --headless runs without one.\n";
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kr7310-host"));
    if (!parsedEarly) {
        if (const auto exit = HostCommandLine::parse(QApplication::arguments(), options))
            return *exit;
    }
    if (options.headless)
        return runHeadless(options);

    CStandInHost host({options.modulePath, true, options.alsaPorts, 0});
    CHostWindow window(host);
    QString error;
    if (!host.start(&error)) {
        QMessageBox::critical(nullptr, window.windowTitle(), error);
        return 1;
    }
    window.log(QStringLiteral("module %1 loaded, registered and connected").arg(host.modulePath()));
    for (const QString& port : host.portList())
        window.log(QStringLiteral("port %1").arg(port));
    host.emulator().setMeterSignal(options.movingMeters ? CConsoleEmulator::MeterSignal::kMoving
                                                        : CConsoleEmulator::MeterSignal::kStill);
    if (options.runTransport)
        host.emulator().startTransport();
    if (!options.openPath.isEmpty() && FAILED(host.openProject(options.openPath, &error)))
        window.log(error);
    if (const HRESULT shown = host.activatePage(handleOf(&window)); shown != S_OK)
        window.log(QStringLiteral("the editor's page did not show: 0x%1").arg(quint32(shown), 8, 16, QLatin1Char('0')));
    if (!options.screenshotPath.isEmpty())
        new FirstPaintWatch(window, options.screenshotPath, sinceStart);
    window.show();
    const int status = app.exec();
    host.deactivatePage();
    return status;
}
