// The stand-in host program: with --headless it runs its steps and exits, else it shows its
// window with the editor connected.

#include "platform/hostapp/CHostWindow.h"
#include "platform/hostapp/CStandInHost.h"
#include "platform/hostapp/HostCommandLine.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kr7310-host"));
    HostCommandLine options;
    // A value from parse() is the exit code and ends the program; without one the run goes on.
    if (const auto exit = HostCommandLine::parse(QApplication::arguments(), options))
        return *exit;
    if (options.headless)
        return runHeadless(options);

    // Declared before the window built on it, so it is destroyed after the window.
    CStandInHost host({options.modulePath, true, options.alsaPorts, 0});
    CHostWindow window(host);
    QString error;
    // A failed start returns 1 after the error box, without showing the window.
    if (!host.start(&error)) {
        QMessageBox::critical(nullptr, window.windowTitle(), error);
        return 1;
    }
    window.log(QStringLiteral("module %1 loaded, registered and connected").arg(host.modulePath()));
    for (const QString& port : host.portList())
        window.log(QStringLiteral("port %1").arg(port));
    // A project that fails to open is only logged; the window still appears.
    if (!options.openPath.isEmpty() && FAILED(host.openProject(options.openPath, &error)))
        window.log(error);
    window.show();
    return app.exec();
}
