#pragma once
// What the console link needs of the editor shell, which owns the windows and sits above the
// memory API: the dedicated editor of an effect the console has just recalled into a unit, the
// automix title's blink and running text, and the caption of the editor's message boxes. The shell installs itself on the memory API
// (TMemAPIBasic::setEditorShell); until it does, nothing is opened or retitled.

#include <QString>

class IEditorShell
{
public:
    // Opens the editor of the effect now loaded in unit 0-3; with specialOnly, only a dedicated
    // one. Called from any thread, the MIDI thread with the API mutex held among them: the shell
    // re-posts itself to the GUI thread.
    virtual void openEffectEditor(bool specialOnly, int unit) = 0;
    // Starts the automix title blink once the console is heard; its timer is created once. GUI
    // thread.
    virtual void startAutomixBlink() = 0;
    // Shows or removes the automix-running text in the host window's title after the link's
    // state was announced. GUI thread.
    virtual void toggleAutomixOnOffState() = 0;

    // The caption of the editor's message boxes: the title of the host window around the
    // workspace, or the model name when it has none. Any thread that may hold the API mutex.
    virtual QString windowTitle() const = 0;

protected:
    ~IEditorShell() = default;
};
