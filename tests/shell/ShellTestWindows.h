#pragma once
// Small window classes with the shape of the editor's forms (built by the constructor, bound by
// postInitialize), one per role the registry treats apart, so the registry and the openers can
// be driven before the real forms exist.

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "shell/EditorRegistry.h"

#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

// An ordinary workspace window with one cell bound at the window's channel ("FE"), which shows
// where the registry attached it.
class CTestWindow : public QWidget
{
public:
    CTestWindow(QWidget* parent, const char* name, Qt::WindowFlags flags, const char* caption = "Test Window")
        : QWidget(parent, flags)
    {
        if (name)
            setObjectName(QString::fromLatin1(name));
        setWindowTitle(QString::fromLatin1(caption));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QString::fromLatin1(caption), this));
        resize(220, 110);
        boundCell = new CSimpleNotifier(this, "bound cell");
        boundCell->setNamedAddress(QStringLiteral("FEkInputFader/kFader"));
    }

    void postInitialize(TMemAPIBasic& api)
    {
        ++postInitializeCalls;
        unitAtPostInitialize = api.selectedEffectUnit();
    }
    // The channel the registry attached the window at; -1 when it was not attached.
    int attachedChannel() const { return boundCell->isAttached() ? boundCell->channel() : -1; }

    CSimpleNotifier* boundCell = nullptr;
    int postInitializeCalls = 0;
    int unitAtPostInitialize = -1;
};

class CTestPatch : public CTestWindow
{
public:
    CTestPatch(QWidget* parent, const char* name, Qt::WindowFlags flags) : CTestWindow(parent, name, flags, "Patch") {}
};

class CTestMeter : public CTestWindow
{
public:
    CTestMeter(QWidget* parent, const char* name, Qt::WindowFlags flags) : CTestWindow(parent, name, flags, "Meter") {}
};

// An add-on effect editor: always answers its unit, which it takes from the memory API.
class CTestAddOnEditor : public CTestWindow
{
public:
    CTestAddOnEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, const char* caption = "Vorbeil")
        : CTestWindow(parent, name, flags, caption)
    {
        setProperty("effectUnitId", -1);
    }
    void postInitialize(TMemAPIBasic& api)
    {
        CTestWindow::postInitialize(api);
        setProperty("effectUnitId", api.selectedEffectUnit());
    }
    void effectChanged() { ++effectChangedCalls; }

    int effectChangedCalls = 0;
};

class CTestOtherAddOnEditor : public CTestAddOnEditor
{
public:
    CTestOtherAddOnEditor(QWidget* parent, const char* name, Qt::WindowFlags flags)
        : CTestAddOnEditor(parent, name, flags, "Lorkan")
    {}
};

// A window that can be made a slave view (an additional view fixed to one layer or unit).
class CTestSlaveWindow : public CTestWindow
{
public:
    using CTestWindow::CTestWindow;
    void setSlaveWindow(bool on) { slave = on; }

    bool slave = false;
};

// Follows the selected unit; as a slave window it keeps one unit and answers it.
class CTestGenericEditor : public CTestSlaveWindow
{
public:
    CTestGenericEditor(QWidget* parent, const char* name, Qt::WindowFlags flags)
        : CTestSlaveWindow(parent, name, flags, "Effect")
    {}
    void handle_unitChange(int newUnit)
    {
        unit = newUnit;
        if (slave)
            setProperty("effectUnitId", unit);
    }

    int unit = -1;
};

class CTestMixerWindow : public CTestSlaveWindow
{
public:
    CTestMixerWindow(QWidget* parent, const char* name, Qt::WindowFlags flags)
        : CTestSlaveWindow(parent, name, flags, "Mixer")
    {}
    void setLayer(int newLayer) { layer = newLayer; }

    int layer = -1;
};

class CTestSelectedChannel : public CTestWindow
{
public:
    CTestSelectedChannel(QWidget* parent, const char* name, Qt::WindowFlags flags)
        : CTestWindow(parent, name, flags, "Selected Channel")
    {}
};

class CTestLibrary : public CTestWindow
{
public:
    CTestLibrary(QWidget* parent, const char* name, Qt::WindowFlags flags) : CTestWindow(parent, name, flags, "Library")
    {}
    void changeTab(int newTab) { tab = newTab; }

    int tab = -1;
};

// Docks itself at the right of the main window around the workspace, as the stereo window does.
class CTestStereoPanel : public CTestWindow
{
public:
    CTestStereoPanel(QWidget* parent, const char* name, Qt::WindowFlags flags)
        : CTestWindow(parent, name, flags, "Master")
    {}
    void postInitialize(TMemAPIBasic& api)
    {
        CTestWindow::postInitialize(api);
        auto* main = qobject_cast<QMainWindow*>(api.workspace()->window());
        if (!main)
            return;
        auto* dock = new QDockWidget(QStringLiteral("Master"), main);
        dock->setAttribute(Qt::WA_DeleteOnClose);
        dock->setWidget(this);
        main->addDockWidget(Qt::RightDockWidgetArea, dock);
    }
};

class CTestSetupDialog : public QDialog
{
public:
    CTestSetupDialog(QWidget* parent, const char*, bool modal, Qt::WindowFlags flags) : QDialog(parent, flags)
    {
        setModal(modal);
        setWindowTitle(QStringLiteral("Setup"));
        ++alive;
    }
    ~CTestSetupDialog() override { --alive; }
    void postInitialize(TMemAPIBasic&) { ++postInitializeCalls; }
    // Runs the dialog as the user would, answering OK once it is on screen.
    int exec() override
    {
        QTimer::singleShot(0, this, &QDialog::accept);
        return QDialog::exec();
    }

    int postInitializeCalls = 0;
    static inline int alive = 0;
    static inline int runs = 0;
};

class CTestConsoleSetup : public CTestSetupDialog
{
public:
    using CTestSetupDialog::CTestSetupDialog;
    int exec() override
    {
        ++runs;
        return CTestSetupDialog::exec();
    }
};

class CTestSystemSetup : public CTestSetupDialog
{
public:
    using CTestSetupDialog::CTestSetupDialog;
    void execute(IMIDIPortAccessor* ports)
    {
        ++runs;
        givenPorts = ports;
        exec();
    }

    static inline IMIDIPortAccessor* givenPorts = nullptr;
};

template <>
inline constexpr EEditorWindowRole kEditorWindowRole<CTestGenericEditor> = EEditorWindowRole::kGenericEditor;
template <>
inline constexpr EEditorWindowRole kEditorWindowRole<CTestMixerWindow> = EEditorWindowRole::kMixerLayer;
template <>
inline constexpr EEditorWindowRole kEditorWindowRole<CTestSelectedChannel> = EEditorWindowRole::kSelectedChannel;
template <>
inline constexpr EEditorWindowRole kEditorWindowRole<CTestLibrary> = EEditorWindowRole::kLibrary;
template <>
inline constexpr EEditorWindowRole kEditorWindowRole<CTestStereoPanel> = EEditorWindowRole::kDockedStereo;
template <>
inline constexpr EEditorWindowRole kEditorWindowRole<CTestSetupDialog> = EEditorWindowRole::kSetupDialog;
template <>
inline constexpr EEditorWindowRole kEditorWindowRole<CTestConsoleSetup> = EEditorWindowRole::kSetupDialog;
template <>
inline constexpr EEditorWindowRole kEditorWindowRole<CTestSystemSetup> = EEditorWindowRole::kSetupDialog;

// The Library window's own opener: one window for every library type, on the type's tab.
inline QWidget* openTestLibrary(TEditorShell& shell, const TEditorRequest& request)
{
    CTestLibrary* window = openEditor<CTestLibrary>(shell, request);
    if (window && request.typeId != kWindowGEQLibrary)
        window->changeTab(request.typeId == kWindowAutomixLibrary ? 8 : request.typeId - 1);
    return window;
}
