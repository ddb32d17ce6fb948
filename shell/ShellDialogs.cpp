#include "shell/ShellDialogs.h"

#include "memory/api/gui/IDialogRunner.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "platform/win/WinModule.h"
#include "platform/win/WinWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <array>

QMessageBox::StandardButton runMessageBox(TMemAPIBasic& api, QMessageBox::Icon icon, QWidget* parent,
                                          const QString& caption, const QString& text,
                                          QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton)
{
    return askMessageBox(api.dialogRunner(), parent, icon, caption, text, buttons, defaultButton, defaultButton);
}

QString moduleFilePath(void* module)
{
    std::array<WCHAR, kModulePathChars> buffer{};
    const DWORD length = GetModuleFileNameW(static_cast<HMODULE>(module), buffer.data(), DWORD(buffer.size()));
    // A cut path names another file: none rather than that one.
    if (length == 0 || length >= buffer.size())
        return {};
    return QString::fromUtf16(buffer.data(), qsizetype(length));
}

bool openDocumentWithShell(const QString& path, QWidget* parent, std::intptr_t* shellResult)
{
    if (shellResult)
        *shellResult = 0;
    // A relative path names whatever lies in the working folder, which the host (or whoever
    // started it) chose: only a path that says where the document is goes to the shell.
    if (!QDir::isAbsolutePath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))))
        return false;
    QString windowsPath = path;
    windowsPath.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // The shell call takes the path in a buffer of fixed size: a longer one is refused, never cut.
    if (windowsPath.isEmpty() || windowsPath.size() >= kShellPathChars)
        return false;
    std::array<WCHAR, kShellPathChars> buffer{};
    std::copy_n(reinterpret_cast<const WCHAR*>(windowsPath.utf16()), windowsPath.size(), buffer.data());
    const std::array<WCHAR, 5> open{u'o', u'p', u'e', u'n', 0};
    HINSTANCE result = ShellExecuteW(parent ? handleOf(parent) : HWND{}, open.data(), buffer.data(), nullptr, nullptr,
                                     int(SW_SHOWNORMAL));
    if (shellResult)
        *shellResult = reinterpret_cast<std::intptr_t>(result);
    return reinterpret_cast<std::intptr_t>(result) > 32;
}

void openHelpDocument(TMemAPIBasic& api, QWidget* parent, const QString& fileName, void* module)
{
    const QString modulePath = moduleFilePath(module);
    // Without the module's path there is no folder to look in: the bare name is refused below.
    const QString path = modulePath.isEmpty() ? fileName : QFileInfo(modulePath).dir().filePath(fileName);
    std::intptr_t shellResult = 0;
    if (openDocumentWithShell(path, parent, &shellResult))
        return;
    // A desktop without a program for the document (no PDF viewer, no xdg-open): re-installing
    // would not help, so the box says what is missing.
    if (shellResult == SE_ERR_NOASSOC) {
        runMessageBox(api, QMessageBox::Warning, parent, QStringLiteral("Vornik Halvex"),
                      QStringLiteral("No program on this machine opens the help document \"%1\".\n\n"
                                     "Open it with a PDF viewer.\n")
                          .arg(path));
        return;
    }
    runMessageBox(
        api, QMessageBox::Warning, parent, QStringLiteral("Vornik Halvex"),
        QStringLiteral("Failed to load \"%1\" help document.\n\nPlease try re-installing the package.\n").arg(path));
}
