// The stand-in host program: with --headless it runs its steps and exits, else it shows its
// window with the editor connected and its page inside.

#include "hostapp/CHostLog.h"
#include "hostapp/CHostWindow.h"
#include "hostapp/CStandInHost.h"
#include "hostapp/HostCommandLine.h"
#include "hostapp/HostWindowRun.h"
#include "platform/host/MessageText.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>

#include <initializer_list>

#include <time.h>

namespace {

// The start-up synchronisation waits up to 5 s for each answer of the console.
constexpr int kScreenshotGiveUpMs = 60000;

// The processor time of all the program's threads so far: unlike the wall time, it hardly
// depends on what else the machine runs.
long long processorMs()
{
    timespec used{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return (long long)used.tv_sec * 1000 + used.tv_nsec / 1000000;
}

// Every widget's paint passes the application's filters before the first paint ends: the cheap
// test comes first.
bool isPageWindow(const CHostWindow& window, QObject* watched)
{
    return qobject_cast<QMdiSubWindow*>(watched) && watched == firstPageWindow(window);
}

// Waits for the first paint of the page's first window and for the end of the start-up step (the
// first synchronisation with the console, or the project opened), whose failure has then been
// shown. The time from the program's start to the end of that paint goes to standard output, and
// so does the start-up step's outcome; then the host window's picture is written and the program
// quits. The picture names in its text records where the strips' SOURCE fields lie in it, so a
// check can tell a page that shows the console's patching from one that shows none.
class PagePictureWatch : public QObject
{
public:
    PagePictureWatch(CHostWindow& window, const QString& path, const QElapsedTimer& sinceStart)
        : QObject(&window),
          m_window(window),
          m_path(path),
          m_sinceStart(sinceStart)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(kScreenshotGiveUpMs, this, [this] { finish(); });
    }

    void startUpEnded(const QString& outcome)
    {
        m_outcome = outcome;
        QTextStream(stdout) << "start-up ended after " << m_sinceStart.elapsed() << " ms: " << outcome << "\n";
        if (m_painted)
            finish();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && isPageWindow(watched)) {
            m_painted = true;
            // The window and its children paint in one pass: it has ended when the loop runs again.
            QTimer::singleShot(0, this, [this] {
                QTextStream(stdout) << "first paint after " << m_sinceStart.elapsed() << " ms, " << processorMs()
                                    << " ms of processor time\n";
                if (!m_outcome.isNull())
                    finish();
            });
        }
        return false;
    }

private:
    bool isPageWindow(QObject* watched) const { return ::isPageWindow(m_window, watched); }

    // "x,y,w,h;..." of each strip's SOURCE field in the window's picture, strip by strip.
    QString sourceFields() const
    {
        QStringList fields;
        QMdiSubWindow* frame = firstPageWindow(m_window);
        for (int strip = 0; frame && strip < kStrips; ++strip) {
            auto* s = frame->findChild<QWidget*>(QStringLiteral("ChannelStrip%1").arg(strip));
            QWidget* field = s ? s->findChild<QWidget*>(QStringLiteral("sourcePopup")) : nullptr;
            if (!field || !field->isVisible())
                continue;
            const QRect r(field->mapTo(&m_window, QPoint(0, 0)) * m_window.devicePixelRatio(),
                          field->size() * m_window.devicePixelRatio());
            fields << QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }
        return fields.join(QLatin1Char(';'));
    }

    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        qApp->removeEventFilter(this);
        if (!m_painted)
            QTextStream(stdout) << "no page painted after " << m_sinceStart.elapsed() << " ms\n";
        else if (m_outcome.isNull())
            QTextStream(stdout) << "the start-up did not end within " << kScreenshotGiveUpMs << " ms\n";
        QImage picture = m_window.grab().toImage();
        picture.setText(QStringLiteral("KR7310 start-up"), m_outcome);
        picture.setText(QStringLiteral("KR7310 source fields"), sourceFields());
        const bool ready = m_painted && !m_outcome.isNull();
        const bool saved = ready && picture.save(m_path);
        if (ready && !saved) {
            const QString problem = pictureFolderProblem(m_path);
            QTextStream(stderr) << "Could not write the picture " << m_path << ": "
                                << (problem.isEmpty() ? QStringLiteral("the file could not be written") : problem)
                                << ".\n";
        }
        QApplication::exit(saved ? 0 : 1);
    }

    static constexpr int kStrips = 16;
    CHostWindow& m_window;
    QString m_path;
    const QElapsedTimer& m_sinceStart;
    QString m_outcome;
    bool m_painted = false;
    bool m_finished = false;
};

bool hasDisplay() { return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }

// Whether one of the names stands among the arguments, before the toolkit has read them.
bool hasArgument(int argc, char** argv, std::initializer_list<const char*> names)
{
    for (int i = 1; i < argc; ++i)
        for (const char* name : names)
            if (qstrcmp(argv[i], name) == 0)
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
    // The lines meant for the user go to standard error in their own words from the start, and
    // to the window's log once there is one.
    CHostLog hostLog;
    HostCommandLine options;
    // Without a display the toolkit's default platform aborts before a word is printed: the
    // command line is read first, so help and its errors answer, and the runs that need no
    // screen (headless, a picture of the window) take the offscreen platform.
    // A headless run takes the offscreen platform even where a display is named: one whose
    // server has gone would abort it, and it shows nothing there anyway. There the toolkit still
    // reads the command line first, taking its own options (-style, -reverse) out of it.
    const bool platformGiven =
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || hasArgument(argc, argv, {"-platform", "--platform"});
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
    } else if (!platformGiven && hasArgument(argc, argv, {"--headless"})) {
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
    hostLog.showIn(&window);
    QString error;
    if (!host.start(&error)) {
        showWrappedMessage(nullptr, QMessageBox::Critical, window.windowTitle(), error);
        return 1;
    }
    PagePictureWatch* picture = nullptr;
    // Made before the picture's watch, which then sees the first paint first.
    preparePageAndStartUp(host, window, options, [&picture](const QString& outcome) {
        if (picture)
            picture->startUpEnded(outcome);
    });
    if (!options.screenshotPath.isEmpty())
        picture = new PagePictureWatch(window, options.screenshotPath, sinceStart);
    return runHostWindow(host, window);
}
