#pragma once
// What the memory API needs of the editor shell, which owns the windows and sits above it: the
// dedicated editor of an effect the console has just recalled into a unit, the automix title's
// running text (retitled on every tick of the API's blink timer), the caption of the editor's
// message boxes, the pages of the Library window that windows' buttons open, the Selected
// Channel window a channel strip opens, the pairing dialog of a channel and the question a
// console back from silence raises. The shell installs itself on the memory API
// (TMemAPIBasic::setEditorShell); until it does, nothing is opened or retitled, and nobody is
// asked (the editor keeps its values).

#include "memory/model/LibraryKind.h"

#include <QString>

class QWidget;

class IEditorShell
{
public:
    // Opens the editor of the effect now loaded in unit 0-3; with specialOnly, only a dedicated
    // one. Called from any thread, the MIDI thread with the API mutex held among them: the shell
    // re-posts itself to the GUI thread.
    virtual void openEffectEditor(bool specialOnly, int unit) = 0;
    // Shows or removes the automix-running text in the host window's title: after the link's
    // state was announced and on every tick of the API's blink timer. GUI thread.
    virtual void toggleAutomixOnOffState() = 0;

    // The caption of the editor's message boxes: the title of the window around the workspace
    // (a native host window's text included), or the model name when it has none. GUI thread;
    // takes the API mutex, which the caller may hold.
    virtual QString windowTitle() const = 0;
    // Opens the Library window on its Input Patch page (input) or its Output Patch page, or
    // raises it when it is open. GUI thread.
    virtual void openPatchLibrary(bool input) = 0;
    // Opens the Library window on the page of a channel, gate, compressor, EQ or effect library,
    // or raises it when it is open; other kinds open nothing. GUI thread.
    virtual void openLibraryPage(ELibraryKind kind) = 0;

    // Opens or raises the following Selected Channel window and makes the console channel
    // (0-65) the console's selected channel. GUI thread.
    virtual void openSelectedChannelAt(int channel) = 0;
    // Breaks the pair of console channel 0-97 and its neighbour after a question, or asks how to
    // pair them; the dialogs are children of parent. GUI thread.
    virtual void doPairingDialog(int channel, QWidget* parent) = 0;
    // Opens the help document; a shell without one opens nothing. GUI thread.
    virtual void doHelp() {}
    // A console back from silence holds other values than the editor (TMemAPIBasic::
    // synchronisationOffer): the user is asked, once, whether to send the editor's memory and
    // libraries, as soon as nothing holds a synchronisation back; the shell ends the offer
    // (endSynchronisationOffer) once the user has answered. Posted again after whatever may have
    // held it back; an offer ended or dropped meanwhile asks nothing. GUI thread.
    virtual void offerSynchronisation() = 0;

protected:
    ~IEditorShell() = default;
};
