#pragma once
// The editor shell: the GUI half of the memory API. It creates, finds, names, raises, arranges
// and closes every editor window, keeps the two window lists, answers the console's window
// commands and the menus through its opener slots, and is the memory API's IEditorShell.
//
// Owner: the editor object, which makes it right after the memory API and deletes it before
// the API goes; it installs itself on the API (TMemAPIBasic::setEditorShell) and takes itself
// off again. Deleting it on the GUI thread closes and deletes every editor window first.
//
// Threads: the GUI thread for everything; openEffectEditor may be called on any thread (it
// re-posts itself there), and the openers refuse other threads with null.
// Lock: the window lists and the busy counter are guarded by the API mutex; openEditor<T>
// holds it while a window is built, attached and registered.
//
// Window lists: the primary list holds the first window of each class (the one that follows
// the console's selection and answers window commands), the secondary list the locked
// additional views (bound requests). Neither owns its windows; a window leaves its list when it
// is destroyed. Both are in order of registration.
//
// Window classes join through setWindowClass: one opener function per window type number
// (openWindowOf<T>, openAddOnEditorOf<T> or a class's own, see EditorRegistry.h). The opener
// slots below build the request of their type (request identity, command, command cell and
// slot) and hand it to the class's opener; a type whose class has not joined opens nothing
// (null).
//
// Request identity (TEditorRequest::id): none opens or raises the primary window, attached at
// 0; a value of 0 or more also opens or raises the primary window and attaches it there (a
// selected-channel window also selects that channel); a value below 0 is a bound request for
// the bitwise complement (~id: -1 is 0) of a mixer layer 0-5, console channel 0-65 or effect
// unit 0-3: a locked window in the secondary list.

#include "memory/api/cells/IEditorShell.h"
#include "shell/EditorWindowTypes.h"

#include <QList>
#include <QObject>
#include <QSize>

#include <array>
#include <optional>

class INativeWindowCounter;
class QMdiArea;
class QRect;
class QWidget;
class TEditorShell;
class TMemAPIBasic;

// The special parts of openEditor<T> that some window classes take (EditorRegistry.h).
enum class EEditorWindowRole {
    kOrdinary,        // a workspace window
    kSetupDialog,     // a modal setup dialog: (parent, name, modal, flags), never shown here
    kDockedStereo,    // the stereo window: flags 0, docked by itself; a window command closes it when open
    kMixerLayer,      // not attached; a bound one is a slave view at its layer
    kGenericEditor,   // a bound one is a slave window fixed to its unit
    kSelectedChannel, // a request with a channel selects that channel
    kLibrary,         // stays open when the windows are closed without the library
};

// An opener slot; the form a window-command notifier calls.
using TCommandSlot = QWidget* (TEditorShell::*)(int command);

// One request for an editor window.
struct TEditorRequest
{
    int typeId = 0;
    std::optional<int> id{};
    int command = kOpenOrRaise;
    // Null: the editor's workspace.
    QWidget* parent = nullptr;
    // The console's window-command cell of the class and the slot its notifier calls; none for
    // windows without a command.
    const char* commandAddress = nullptr;
    TCommandSlot commandSlot = nullptr;
    bool noShow = false;
};

// Opens one window type: openEditor<T> and the class's follow-up calls.
using TWindowOpener = QWidget* (*)(TEditorShell& shell, const TEditorRequest& request);
// Opens, runs and deletes a modal setup dialog.
using TDialogRunner = void (*)(TEditorShell& shell);

class TEditorShell : public QObject, public IEditorShell
{
    Q_OBJECT

public:
    // The native-window count from which a new editor window is refused.
    static constexpr int kWindowLimit = 5300;
    static constexpr int kDefaultPageWidth = 996;
    static constexpr int kDefaultPageHeight = 716;

    explicit TEditorShell(TMemAPIBasic& api);
    ~TEditorShell() override;

    TMemAPIBasic& api() const { return m_api; }
    // The memory API's workspace, or null.
    QWidget* workspace() const;
    // The caption of the editor's message boxes: the title of the window around the workspace
    // (the host window's text when that is a native host window, IHostWindowTitle), or the
    // model name when it has none.
    QString windowTitle() const override;
    void openSelectedChannelAt(int channel) override { editor_selectedChannelAt(channel); }

    // ---- window classes
    void setWindowClass(int typeId, TWindowOpener opener);
    TWindowOpener windowClass(int typeId) const;
    // The system and the console setup dialog (both of type 0).
    void setSetupDialogs(TDialogRunner systemSetup, TDialogRunner consoleSetup);
    // The class's opener with the request, or null when no class has joined for the type.
    QWidget* openWindowType(const TEditorRequest& request);

    // ---- the registry (openEditor<T> and the close operations use these)
    // Copies of the lists, in order of registration.
    QList<QWidget*> primaryWindows() const;
    QList<QWidget*> secondaryWindows() const;
    // Appends a window to one list and connects its destruction to removeEditor; a secondary
    // window is captioned " [Locked]".
    void registerEditor(QWidget* window, bool secondary, EEditorWindowRole role = EEditorWindowRole::kOrdinary);
    // While the count is above 0 every open request is refused; raised around a command
    // notifier's attachment and while the event filter writes a window state.
    void beginWindowBusy();
    void endWindowBusy();
    bool isWindowBusy() const;
    // Not busy, on the GUI thread, and with a workspace.
    bool canOpenWindows() const;
    // Puts a new window into the workspace in a frame of its own; without a QMdiArea workspace
    // the window becomes a plain child of it.
    void addToWorkspace(QWidget* window);
    // Shows, restores and focuses a window, making a workspace window the active one; a window
    // shown for the first time is moved inside the visible workspace where it fits.
    void showEditorWindow(QWidget* window);
    // Closes the window (its dock window when it is docked, its frame when it has one) unless a
    // popup menu stays open.
    void closeEditorWindow(QWidget* window);
    // Gives the window its command notifier, once: a CSimpleNotifier child named
    // kCommandNotifierName at the command cell, whose changes call slot. Its first value is read
    // while the shell is busy, so it opens and closes nothing.
    void ensureCommandNotifier(QWidget* window, const char* commandAddress, TCommandSlot slot);
    // From now on the console's window keys reach the openers through the menus' host-command
    // notifiers only: the windows' own notifiers (those there now and those still to come)
    // carry the window's state and call no opener, so one key press toggles a window once.
    void routeWindowKeysThroughHostCommands();

    // ---- window limit
    // The counter the limit is checked against, not owned; null gives back the application's.
    void setWindowCounter(INativeWindowCounter* counter);
    // The window when the count is at most kWindowLimit; otherwise warns (a box owned by the
    // window, captioned caption), deletes the window and answers null.
    QWidget* checkWindowLimit(QWidget* window, const QString& caption);

    // ---- closing and arrangement
    // Closes every editor window with deletion: the docked stereo window first, then the
    // secondary list, then the primary list, each in order; with exceptLibrary the Library
    // window stays. Nothing without a workspace or while a popup menu stays open.
    void closeEditorWindows(bool exceptLibrary, bool alsoDelete);
    void closeAllWindows() { closeEditorWindows(false, true); }

    // The size the host gave the property page; 996 x 716 until a size without a negative
    // side is stored.
    void setEditorPageSize(const QSize& size) { m_pageSize = size; }
    QSize editorPageSize();

    // ---- openers that are not slots
    QWidget* editor_mixerDefault();
    // Additional views; null for a layer outside 0-5 or a channel outside 0-65.
    QWidget* editor_mixer_additionalViewAt(int layer);
    QWidget* editor_selectedChannel_additionalViewAt(int channel);
    // Opens or raises the selected-channel window and selects the channel; a negative channel
    // (a strip showing none) only opens or raises.
    QWidget* editor_selectedChannelAt(int channel);
    QWidget* editor_generic(int command, int unit);
    // An add-on effect editor of window type typeId for a unit (below 0: the selected one,
    // clamped to 0-3), always a locked view.
    QWidget* openAddOnEditor(int typeId, int command, int unit);
    QWidget* editor_spoolard(int command, int unit) { return openAddOnEditor(kWindowSpoolard, command, unit); }
    QWidget* editor_veq(int command, int unit) { return openAddOnEditor(kWindowVeq, command, unit); }
    QWidget* editor_grellor(int command, int unit) { return openAddOnEditor(kWindowGrellor, command, unit); }
    QWidget* editor_grellors(int command, int unit) { return openAddOnEditor(kWindowGrellors, command, unit); }
    QWidget* editor_lorkan(int command, int unit) { return openAddOnEditor(kWindowLorkan, command, unit); }
    QWidget* editor_lorkans(int command, int unit) { return openAddOnEditor(kWindowLorkanSingle, command, unit); }
    QWidget* editor_reverb_hall(int command, int unit) { return openAddOnEditor(kWindowReverbHall, command, unit); }
    QWidget* editor_reverb_room(int command, int unit) { return openAddOnEditor(kWindowReverbRoom, command, unit); }
    QWidget* editor_reverb_plate(int command, int unit) { return openAddOnEditor(kWindowReverbPlate, command, unit); }
    QWidget* editor_pelorum(int command, int unit) { return openAddOnEditor(kWindowPelorum, command, unit); }
    QWidget* editor_vorbeil(int command, int unit) { return openAddOnEditor(kWindowVorbeil, command, unit); }
    QWidget* editor_turnsonde(int command, int unit) { return openAddOnEditor(kWindowTurnsonde, command, unit); }
    QWidget* editor_zintel9(int command, int unit) { return openAddOnEditor(kWindowZintel9, command, unit); }
    QWidget* editor_ferrowave(int command, int unit) { return openAddOnEditor(kWindowFerrowave, command, unit); }
    QWidget* editor_tandrel(int command, int unit) { return openAddOnEditor(kWindowTandrel, command, unit); }

    // Opens a window from its saved type number, then moves its frame to the geometry's corner
    // and gives it the geometry's size (types 13, 24 and 27 keep their own size; the docked
    // stereo window keeps its dock's geometry). For effect editors id is the unit (below 0:
    // the selected one); for types 23 and 24 it is the layer or channel of an additional view
    // (below 0: the primary window). Null for a type without a window, or when the window
    // closed meanwhile.
    QWidget* openWindowByType(int typeId, const QRect* geometry, int id);

    // ---- IEditorShell
    // The editor of the effect in the unit (below 0: the selected unit; clamped to 0-3): its
    // add-on editor, else, unless specialOnly, a locked generic editor. Any thread.
    void openEffectEditor(bool specialOnly, int unit) override;
    // Automix playback: the user works online, the console is present and its automix
    // sequencer runs.
    bool isAutomixPlaying() const;
    // While automix plays, the title of the host window around the workspace ends in
    // kAutomixRunningText; the text goes when playback stops. Only a change retitles.
    void toggleAutomixOnOffState() override;
    static constexpr const char* kAutomixRunningText = " - [Automix Is Running]";
    static constexpr const char* kEditorVersion = "V2.2.1";
    static constexpr const char* kPreloadObjectName = "preload object";
    static constexpr const char* kHelpDocument = "HX_KR7K.pdf";
    // The pair cell of a channel, whatever its kind.
    static constexpr const char* kPairAddress =
        "FEkInputPair/kPair;08FEkBusPair/kPair;0CFEkAUXPair/kPair;08FEkMatrixPair/kPair;02FEkStereoPair/kPair";
    // How long the GUI thread stands still after a pairing, while the console makes its copy.
    static constexpr int kPairSettleMs = 250;

public slots:
    // Opener slots: the forms without an argument are the menus' (command -1), the forms with
    // an int the window-command notifiers' (the command value toggles). Each answers the window
    // opened or raised, or null.
    QWidget* editor_mixer() { return editor_mixer(kOpenOrRaise); }
    QWidget* editor_mixer(int command);
    // At the console's current layer.
    QWidget* editor_mixer_additionalView();
    QWidget* editor_selectedChannel() { return editor_selectedChannel(kOpenOrRaise); }
    QWidget* editor_selectedChannel(int command);
    // At the selected channel.
    QWidget* editor_selectedChannel_additionalView();
    QWidget* editor_surround() { return editor_surround(kOpenOrRaise); }
    QWidget* editor_surround(int command);
    QWidget* editor_timecode() { return editor_timecode(kOpenOrRaise); }
    QWidget* editor_timecode(int command);
    QWidget* editor_patch() { return editor_patch(kOpenOrRaise); }
    QWidget* editor_patch(int command);
    QWidget* editor_SceneLibrary() { return editor_SceneLibrary(kOpenOrRaise); }
    QWidget* editor_SceneLibrary(int command);
    QWidget* editor_ChannelLibrary() { return openLibrary(kWindowChannelLibrary); }
    QWidget* editor_GateLibrary() { return openLibrary(kWindowGateLibrary); }
    QWidget* editor_CompLibrary() { return openLibrary(kWindowCompLibrary); }
    QWidget* editor_EqLibrary() { return openLibrary(kWindowEqLibrary); }
    QWidget* editor_InPatchLibrary() { return openLibrary(kWindowInPatchLibrary); }
    QWidget* editor_OutPatchLibrary() { return openLibrary(kWindowOutPatchLibrary); }
    void openPatchLibrary(bool input) override { input ? editor_InPatchLibrary() : editor_OutPatchLibrary(); }
    void openLibraryPage(ELibraryKind kind) override;
    QWidget* editor_EffectLibrary() { return openLibrary(kWindowEffectLibrary); }
    QWidget* editor_GEQLibrary() { return openLibrary(kWindowGEQLibrary); }
    QWidget* editor_AutomixLibrary() { return openLibrary(kWindowAutomixLibrary); }
    // The menu opens or raises the primary generic editor at the selected unit; a command
    // toggles the primary one (its value is no unit).
    QWidget* editor_generic() { return editor_generic(kOpenOrRaise, -1); }
    QWidget* editor_generic(int command) { return editor_generic(command, -1); }
    QWidget* editor_meterWindow() { return editor_meterWindow(kOpenOrRaise); }
    QWidget* editor_meterWindow(int command);
    QWidget* editor_stereo() { return editor_stereo(kOpenOrRaise); }
    QWidget* editor_stereo(int command);
    QWidget* editor_spoolard() { return editor_spoolard(kOpenOrRaise, -1); }
    QWidget* editor_veq() { return editor_veq(kOpenOrRaise, -1); }
    QWidget* editor_grellor() { return editor_grellor(kOpenOrRaise, -1); }
    QWidget* editor_grellors() { return editor_grellors(kOpenOrRaise, -1); }
    QWidget* editor_lorkan() { return editor_lorkan(kOpenOrRaise, -1); }
    QWidget* editor_lorkans() { return editor_lorkans(kOpenOrRaise, -1); }
    QWidget* editor_reverb_hall() { return editor_reverb_hall(kOpenOrRaise, -1); }
    QWidget* editor_reverb_room() { return editor_reverb_room(kOpenOrRaise, -1); }
    QWidget* editor_reverb_plate() { return editor_reverb_plate(kOpenOrRaise, -1); }
    // The setup dialogs, run modally; nothing without a workspace.
    void askUser2systemSetup();
    void askUser2consoleSetup();
    // The GEQ window key and the history item have no window.
    void editor_geq() {}
    void editor_geq(int) {}
    void editor_history() {}
    // Effect unit menu items 1-8: the editor of unit n - 1, clamped to the four units.
    void editor_open_unit1() { openEffectEditor(false, 0); }
    void editor_open_unit2() { openEffectEditor(false, 1); }
    void editor_open_unit3() { openEffectEditor(false, 2); }
    void editor_open_unit4() { openEffectEditor(false, 3); }
    void editor_open_unit5() { openEffectEditor(false, 4); }
    void editor_open_unit6() { openEffectEditor(false, 5); }
    void editor_open_unit7() { openEffectEditor(false, 6); }
    void editor_open_unit8() { openEffectEditor(false, 7); }

    // Windows menu and console keys; the int of a command is ignored. Nothing without a
    // workspace or while a popup menu stays open.
    void doTile();
    void doCascade();
    // Closes the active workspace window and gives the workspace the focus.
    void window_close(int) { doCloseWindow(); }
    void doCloseWindow();
    void window_closeAll(int) { doCloseAllWindows(); }
    void doCloseAllWindows() { closeEditorWindows(false, true); }
    void window_closeWithoutLib() { closeEditorWindows(true, true); }

    // The pairing dialog for console channel 0-97 and its neighbour: breaks their pair after a
    // question when they are paired, else asks how to pair them (the odd channel takes the even
    // one's settings, or the other way round, or both are reset). Nothing off the GUI thread
    // or for another channel.
    void doPairingDialog(int channel, QWidget* parent) override;
    // Builds one channel strip, never shown nor attached, on the GUI thread and deletes it one
    // event-loop turn later. Any thread (the host's connect calls it).
    void preloadEditors();

    // The about box, with the model name and kEditorVersion.
    void doAbout();
    // Opens kHelpDocument from the folder of the editor's module.
    void doHelp() override;
    // The question of a console back from silence is the menus' (TEditorMenus, which asks it as
    // its own synchronisation): announced by synchronisationOfferDue.
    void offerSynchronisation() override { emit synchronisationOfferDue(); }

    // Drops a destroyed window from its list.
    void removeEditor(QObject* window);

signals:
    // The memory API offers to synchronise, or what held the offer back may have ended (automix
    // playback stopped). GUI thread.
    void synchronisationOfferDue();

private:
    struct Entry
    {
        QWidget* window;
        EEditorWindowRole role;
    };

    // The title of the workspace's top-level window (IHostWindowTitle when it wraps a native
    // host window); empty without a workspace.
    QString hostTitle() const;
    void setHostTitle(const QString& title);
    QWidget* openLibrary(int typeId);
    QWidget* openCommandWindow(int typeId, int command, const char* commandAddress, TCommandSlot slot);
    static void openEffectEditorCallback(QObject* shell, int specialOnly, int unit, int);
    static void preloadStripCallback(QObject* shell);
    QWidget* firstOfRole(EEditorWindowRole role) const;
    // The workspace when it may be arranged: a QMdiArea, and no popup menu stays open; the
    // host has heard of the busy action. Null otherwise.
    QMdiArea* arrangeableWorkspace();
    // A bound request of a window type for a layer or channel below count; null outside it.
    QWidget* openAdditionalView(int typeId, int value, int count);

    TMemAPIBasic& m_api;
    std::array<TWindowOpener, kEditorWindowTypeCount> m_classes{};
    TDialogRunner m_systemSetup = nullptr;
    TDialogRunner m_consoleSetup = nullptr;
    QList<Entry> m_primary;   // guarded by the API mutex
    QList<Entry> m_secondary; // guarded by the API mutex
    int m_busy = 0;           // guarded by the API mutex
    INativeWindowCounter* m_counter = nullptr;
    QSize m_pageSize{-1, -1};
    bool m_automixPlaying = false;
    bool m_hostCommandsRoute = false;
};
