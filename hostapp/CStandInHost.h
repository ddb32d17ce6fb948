#pragma once
// The stand-in host: what the host application does with the editor plug-in, without its
// window. It loads the plug-in module, registers it, creates the editor object and its
// property page through the module's class factories, offers its MIDI services (the console
// emulator's port pair, always there and listed first, and the machine's ALSA ports), connects
// the editor with MPConnect, keeps the editor's state in a project file through
// IPersistStream, and runs the host's synchronise command.
//
// Project file: the 8 bytes "KRHPROJ1", the editor's class identifier (16 bytes, as the
// registry writes it, in text: 38 UTF-8 bytes), then the editor's stream as IPersistStream
// wrote it. Written through QSaveFile.
//
// Threads: the GUI thread, which also runs the application's event loop; synchronize blocks its
// caller, so the window calls it from a worker.

#include "platform/com/ComBase.h"
#include "platform/com/IPropertyPage.h"
#include "platform/host/CMidiServices.h"
#include "platform/host/MPInterfaces.h"

#include <QString>
#include <QStringList>

#include <memory>

class CConsoleEmulator;
class CConsoleEndpoint;
class CConsoleTicker;
class CSteadyConsoleClock;

class CStandInHost
{
public:
    struct Options
    {
        QString modulePath;
        bool registerModule = true;
        bool alsaPorts = true;
        // Bytes per second the emulator sends; 0 is unlimited.
        int emulatorWireRate = 0;
        // Off: the emulator never sends its heartbeat, so the editor never sees the console
        // present and asks it nothing on its own (tests that compare memories use this).
        bool emulatorHeartbeat = true;
        // Nobody is at the host (a command line run): its synchronise command tells the editor so
        // (SyncOption::kUnattended), and the editor asks nothing before a transfer.
        bool unattended = false;
    };

    static constexpr GUID kEmulatorInputId{
        0x3F1A7310, 0x0E11, 0x4C01, {0x9A, 0x10, 0x4B, 0x52, 0x37, 0x33, 0x31, 0x30}};
    static constexpr GUID kEmulatorOutputId{
        0x3F1A7310, 0x0E11, 0x4C02, {0x9A, 0x10, 0x4B, 0x52, 0x37, 0x33, 0x31, 0x30}};

    static constexpr char kProjectMagic[9] = "KRHPROJ1";
    static constexpr const char* kProjectSuffix = "krproj";
    // A project named without a suffix is one all the same: the path with ".krproj" added, as
    // the save dialog adds it; a path with a suffix, or one that names a folder, stays as it is.
    static QString withProjectSuffix(const QString& path);
    // Whether the path names a folder: an existing one, or any path that ends in "/". No project
    // is written there.
    static bool namesFolder(const QString& path);
    static constexpr const char* kEmulatorPortName = "KR7310 console emulator";
    // Project files beyond this are not the host's: the editor's part is at most 16 MiB.
    static constexpr qint64 kMaxProjectBytes = 17 * 1024 * 1024;

    explicit CStandInHost(Options options);
    ~CStandInHost();
    CStandInHost(const CStandInHost&) = delete;
    CStandInHost& operator=(const CStandInHost&) = delete;

    // Loads, registers, creates and connects; false with the reason in error.
    bool start(QString* error);
    // Shows the editor's property page in the window (the host's window handle), sized as the
    // page asks; the page's answer. Deactivated again by deactivatePage or stop.
    HRESULT activatePage(HWND window);
    void deactivatePage();
    // Disconnects, releases every object and unloads the module. Safe to call twice.
    void stop();
    bool isConnected() const { return m_connected; }
    // Whether the editor's session changed since the project was last saved or opened: the
    // editor's IPersistStream::IsDirty answers S_OK.
    bool isEditorModified() const;

    // S_OK, the editor's failure, or E_FAIL for a file that cannot be written (or a path that
    // names a folder) or is not a project of this editor (the session then stays as it was).
    HRESULT saveProject(const QString& path, QString* error = nullptr);
    HRESULT openProject(const QString& path, QString* error = nullptr);
    // option: SyncOption::kAll or kCurrent; progress may be null.
    HRESULT synchronize(bool toConsole, int option, IMPClientProgressHandler* progress);
    // Whether the user keeps the editor offline (the flag of IMPServices::getSyncOptions): it then
    // sends nothing to the console, so a synchronisation could only wait for answers.
    bool isEditorOffline() const;
    HRESULT cancelSynchronization();

    // The ports the host offers, "input: name" and "output: name", in the host's order.
    QStringList portList() const;
    CMidiServices* services() const { return m_services; }
    CConsoleEmulator& emulator();
    CMidiServices::PortPair emulatorPorts() const { return m_emulatorPorts; }
    // The editor object's unknown and its page; null before start.
    IUnknown* editor() const { return m_editor; }
    IPropertyPage* page() const { return m_page; }
    const QString& modulePath() const { return m_options.modulePath; }

    // The module beside this program (the build's plug-in by default).
    static QString defaultModulePath();

private:
    // The editor's services interface, with a reference the caller releases; null without an editor.
    IMPServices* editorServices() const;
    bool loadModule(QString* error);
    bool createObjects(QString* error);
    bool connectEditor(QString* error);
    void addAlsaPorts();

    Options m_options;
    void* m_module = nullptr;
    std::unique_ptr<CSteadyConsoleClock> m_clock;
    std::shared_ptr<CConsoleEndpoint> m_emulatorEndpoint;
    std::unique_ptr<CConsoleTicker> m_ticker;
    CMidiServices* m_services = nullptr;
    CMidiServices::PortPair m_emulatorPorts{};
    IUnknown* m_editor = nullptr;
    IMPInitialise* m_initialise = nullptr;
    IMPEventFilter* m_filter = nullptr;
    IPropertyPage* m_page = nullptr;
    bool m_connected = false;
    bool m_pageActive = false;
};
