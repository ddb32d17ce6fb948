#include "hostapp/HostCommandLine.h"

#include "hostapp/CHostProgress.h"
#include "hostapp/CStandInHost.h"
#include "platform/host/CImageServer.h"
#include "platform/win/WinRegistry.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTextStream>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <mutex>

QString pictureFolderProblem(const QString& path)
{
    const QFileInfo picture(path);
    const QFileInfo folder(picture.absolutePath());
    if (picture.isDir())
        return QStringLiteral("%1 is a folder; give the picture's file name").arg(path);
    if (!folder.exists())
        return QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir())
        return QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable())
        return QStringLiteral("the folder %1 cannot be written to").arg(QDir::toNativeSeparators(folder.filePath()));
    return {};
}

std::optional<int> HostCommandLine::parse(const QStringList& arguments, HostCommandLine& out)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Stand-in host of the KR7310 editor plug-in: loads and registers the plug-in, connects it "
                       "to the console emulator (and the machine's MIDI ports), keeps its state in a project "
                       "file and runs the host's synchronise command. Each option is taken once: one given again "
                       "with another value is refused, and a run synchronises in one direction."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show these options."));
    const QCommandLineOption headless(QStringLiteral("headless"),
                                      QStringLiteral("Run the steps below without a window, then exit."));
    const QCommandLineOption module(QStringLiteral("module"), QStringLiteral("The plug-in module to load."),
                                    QStringLiteral("path"));
    const QCommandLineOption registry(QStringLiteral("registry"),
                                      QStringLiteral("The registry file (else $KR_REGISTRY_FILE, else one under "
                                                     "the user's configuration folder)."),
                                      QStringLiteral("file"));
    const QCommandLineOption noAlsa(QStringLiteral("no-alsa"),
                                    QStringLiteral("Offer the console emulator only, not the machine's MIDI ports."));
    const QCommandLineOption open(QStringLiteral("open"), QStringLiteral("Open this project after connecting."),
                                  QStringLiteral("file"));
    const QCommandLineOption sync(QStringLiteral("sync"),
                                  QStringLiteral("Run the synchronise command: receive (from the console) or "
                                                 "transmit (to the console)."),
                                  QStringLiteral("direction"));
    const QCommandLineOption syncOption(QStringLiteral("sync-option"),
                                        QStringLiteral("What to synchronise: all (default) or current."),
                                        QStringLiteral("option"), QStringLiteral("all"));
    const QCommandLineOption save(QStringLiteral("save"), QStringLiteral("Save the project here at the end."),
                                  QStringLiteral("file"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Write a picture of the window once the editor's page has "
                                                       "painted (PNG), then exit."),
                                        QStringLiteral("file"));
    const QCommandLineOption meters(QStringLiteral("meters"),
                                    QStringLiteral("What the console emulator's meters show: moving (a slow swell "
                                                   "on every channel) or still."),
                                    QStringLiteral("signal"), QStringLiteral("moving"));
    const QCommandLineOption transport(QStringLiteral("transport"),
                                       QStringLiteral("Start the console emulator's transport, so its time code "
                                                      "runs (the Console menu starts and stops it)."));
    parser.addOptions(
        {help, headless, module, registry, noAlsa, open, sync, syncOption, save, screenshot, meters, transport});

    QTextStream err(stderr);
    // One line on standard error, a sentence as the run's failed opens and saves write theirs.
    const auto refuse = [&err](const QString& text) {
        err << text << (text.endsWith(QLatin1Char('.')) ? "" : ".") << "\n";
        return 2;
    };
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    if (parser.isSet(help)) {
        // Read before the application exists (no display), the parser knows no program name.
        QTextStream(stdout) << parser.helpText().replace(QLatin1String("<executable_name>"),
                                                         QLatin1String("kr7310-host"));
        return 0;
    }
    // The parser keeps the last value of an option given twice: a run asked to receive and then
    // to transmit would do the transmit alone and say nothing of the receive.
    for (const QCommandLineOption* option : {&module, &registry, &open, &sync, &syncOption, &save, &screenshot, &meters}) {
        QStringList values = parser.values(*option);
        values.removeDuplicates();
        if (values.size() > 1) {
            return refuse(QStringLiteral("--%1 is given more than once, as %2: give it once")
                              .arg(option->names().constFirst(), values.join(QLatin1String(" and as "))));
        }
    }
    // An option that names a file, given an empty one, would do nothing of what it asks.
    for (const QCommandLineOption* option : {&open, &save, &screenshot}) {
        if (parser.isSet(*option) && parser.value(*option).isEmpty()) {
            return refuse(
                QStringLiteral("--%1 needs a file name: it was given an empty one").arg(option->names().constFirst()));
        }
    }
    if (parser.isSet(headless) && parser.isSet(screenshot))
        return refuse(QStringLiteral(
            "--screenshot takes a picture of the window, and --headless runs without one: give one of them"));
    if (parser.isSet(screenshot)) {
        if (const QString problem = pictureFolderProblem(parser.value(screenshot)); !problem.isEmpty())
            return refuse(QStringLiteral("--screenshot: ") + problem);
        // The picture's format follows the name's ending, known only once the window is up.
        const QByteArray format = QFileInfo(parser.value(screenshot)).suffix().toLower().toLatin1();
        if (!QImageWriter::supportedImageFormats().contains(format))
            return refuse(QStringLiteral("--screenshot: %1 ends in no picture format this program writes: name it, "
                                         "for example, picture.png")
                              .arg(parser.value(screenshot)));
    }
    out.headless = parser.isSet(headless);
    out.alsaPorts = !parser.isSet(noAlsa);
    out.modulePath = parser.value(module);
    out.registryFile = parser.value(registry);
    out.openPath = parser.value(open);
    out.savePath = CStandInHost::withProjectSuffix(parser.value(save));
    out.screenshotPath = parser.value(screenshot);
    out.sync = parser.value(sync);
    if (!out.sync.isEmpty() && out.sync != QLatin1String("receive") && out.sync != QLatin1String("transmit"))
        return refuse(QStringLiteral("--sync takes receive or transmit"));
    const QString option = parser.value(syncOption);
    if (option != QLatin1String("all") && option != QLatin1String("current"))
        return refuse(QStringLiteral("--sync-option takes all or current"));
    out.syncOption = option == QLatin1String("current") ? SyncOption::kCurrent : SyncOption::kAll;
    const QString signal = parser.value(meters);
    if (signal != QLatin1String("moving") && signal != QLatin1String("still"))
        return refuse(QStringLiteral("--meters takes moving or still"));
    out.movingMeters = signal == QLatin1String("moving");
    out.runTransport = parser.isSet(transport);
    if (!out.registryFile.isEmpty())
        qputenv(WinRegistry::kFileVariable, QFile::encodeName(out.registryFile));
    return std::nullopt;
}

namespace {

// A transfer's progress on standard output: a line when the step changes or the share done
// reaches a new whole percent, so that thousands of items and blocks make a few dozen lines.
// The editor reports from its transfer thread and from the MIDI thread.
class ProgressLines
{
public:
    explicit ProgressLines(QTextStream& out) : m_out(out) {}

    void report(int done, int total, const QString& label)
    {
        std::lock_guard lock(m_mutex);
        const int percent = total > 0 ? int(std::clamp<int64_t>(int64_t(done) * 100 / total, 0, 100)) : 0;
        const bool newStep = !label.isEmpty() && label != m_step;
        if (!newStep && percent <= m_percent)
            return;
        if (newStep)
            m_step = label;
        m_percent = std::max(m_percent, percent);
        m_out << "progress " << percent << "% (" << done << "/" << total << ")";
        if (!label.isEmpty())
            m_out << " " << label;
        m_out << "\n";
        m_out.flush();
    }

private:
    QTextStream& m_out;
    std::mutex m_mutex;
    QString m_step;
    int m_percent = -1;
};

} // namespace

HeadlessSyncLines headlessSyncLines(const CHostProgress& progress, HRESULT code, const QString& sync)
{
    const bool toConsole = sync == QLatin1String("transmit");
    // In the words the window shows, with the code; a failure names the step it stopped at.
    const QString outcome = progress.outcomeLine(code, toConsole);
    HeadlessSyncLines lines;
    lines.out = QStringLiteral("synchronize %1: %2").arg(sync, outcome);
    // The words a user reads, on one line where errors go, as for a failed open or save. A
    // cancel is no fault of the cables: it is said there as it is said on standard output.
    if (CHostProgress::isCancel(code))
        lines.err = lines.out;
    else if (code != S_OK)
        lines.err = QStringLiteral("synchronize failed: ") + progress.failureText(code).simplified();
    return lines;
}

int runHeadless(const HostCommandLine& options)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    CStandInHost::Options hostOptions;
    hostOptions.modulePath = options.modulePath;
    hostOptions.alsaPorts = options.alsaPorts;
    // Nobody could answer a question: the command line is the user's whole answer.
    hostOptions.unattended = true;
    // Nothing is shown, so the pictures of the windows are not drawn ahead. Drawing them would
    // also start the toolkit's pool of drawing threads, whose end the program's end would then
    // race on a busy machine. A value the user gives is kept.
    if (!qEnvironmentVariableIsSet(CImageServer::kNoFillVariable))
        qputenv(CImageServer::kNoFillVariable, "0");
    CStandInHost host(hostOptions);
    QString error;
    out << "module: " << host.modulePath() << "\n";
    if (!host.start(&error)) {
        err << "start failed: " << error << "\n";
        return 1;
    }
    for (const QString& port : host.portList())
        out << "port " << port << "\n";
    out << "connected\n";
    out.flush();
    int status = 0;
    if (!options.openPath.isEmpty()) {
        const HRESULT opened = host.openProject(options.openPath, &error);
        if (opened != S_OK) {
            err << "open failed: " << error << "\n";
            return 1;
        }
        out << "opened " << options.openPath << "\n";
    }
    if (!options.sync.isEmpty()) {
        const bool toConsole = options.sync == QLatin1String("transmit");
        ProgressLines lines(out);
        auto* progress = new CHostProgress(
            [&lines](int done, int total, const QString& label) { lines.report(done, total, label); });
        const HRESULT result = host.synchronize(toConsole, options.syncOption, progress);
        const HeadlessSyncLines told = headlessSyncLines(*progress, result, options.sync);
        out << told.out << "\n";
        if (result != S_OK) {
            err << told.err << "\n";
            status = 1;
        }
        progress->Release();
    }
    if (!options.savePath.isEmpty()) {
        if (FAILED(host.saveProject(options.savePath, &error))) {
            err << "save failed: " << error << "\n";
            return 1;
        }
        out << "saved " << options.savePath << "\n";
    }
    return status;
}
