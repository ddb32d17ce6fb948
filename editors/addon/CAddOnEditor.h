#pragma once
// The frame every add-on effect editor (compressors, tape deck, equaliser, reverbs, phasers,
// Turnsonde, Pelorum, Vorbeil) stands on: the editor serves one effect unit for its life, lets
// the shell find it again by that unit, lies dimmed behind a grey snapshot of itself while the
// unit's effect is not in use, and closes when another effect type is loaded into the unit.
//
// An editor derives from CAddOnEditor and builds its form in its own constructor:
//
//     Lorkan::Lorkan(QWidget* parent, const char* name, Qt::WindowFlags flags)
//         : CAddOnEditor(parent, name, flags, kLorkanEffectType, "Lorkan")
//     {
//         ...build the widgets (absolute geometry, "FE..." named addresses)...
//         languageChange();                  // caption and string properties
//         setDesignSize(QSize(530, 400));    // at least the design size
//         ...connections...
//         runStartUpSteps(kAddOnWindowFlags); // then the editor's own initial states
//     }
//
// and joins the shell with openAddOnEditorOf<Lorkan> (shell/EditorRegistry.h), which opens it
// bound to a unit, calls postInitialize while TMemAPIBasic::selectedEffectUnit answers that
// unit, shows it and then calls effectChanged() once.
//
// Thread: build, hook up and destroy on the GUI thread. effectChanged() may be called on any
// thread; off the GUI thread it only posts kEffectChangedEvent to the editor. No lock is held
// by the frame: TMemAPIBasic::getValue takes the API mutex itself.

#include <QEvent>
#include <QSize>
#include <QWidget>

class TMemAPIBasic;

class CAddOnEditor : public QWidget
{
    Q_OBJECT
    // The shell finds the open editor of a class for a unit by it and keeps it with the window's
    // state; -1 until postInitialize has taken the unit.
    Q_PROPERTY(int effectUnitId READ effectUnitId)

public:
    // Posted to the editor by an effectChanged() made off the GUI thread.
    static constexpr QEvent::Type kEffectChangedEvent = QEvent::Type(QEvent::User + 500);
    // The window flags most add-on editors add at start-up: kept on top, no border. The
    // reverbs add only kReverbWindowFlags.
    static constexpr Qt::WindowFlags kAddOnWindowFlags = Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint;
    static constexpr Qt::WindowFlags kReverbWindowFlags = Qt::WindowStaysOnTopHint;

    ~CAddOnEditor() override;

    int effectUnitId() const { return m_unit; }
    // The effect type (kEffect/kEffectType, low 8 bits) this editor shows.
    int ownEffectType() const { return m_ownEffectType; }
    // Null until postInitialize.
    TMemAPIBasic* memoryApi() const { return m_api; }

    // The hookup, once, right after the shell has attached the window at its unit: stores the
    // memory API (nothing when it is the one already stored; a null one is stored and nothing
    // more is done), connects effectLoaded(), takes the unit from selectedEffectUnit, watches
    // the unit's effect type and in-use flag, then runs the editor's own hookUp.
    void postInitialize(TMemAPIBasic* api);

public slots:
    void postInitialize(TMemAPIBasic& api) { postInitialize(&api); }
    // Re-checks the unit: another effect type closes the editor (deleteLater), an effect not in
    // use dims it, an effect in use shows it whole. Nothing before postInitialize or while the
    // window is hidden; the shell's opener calls it again once the window is shown.
    void effectChanged();
    // Both ignore their argument: they are the notifiers' ends of effectChanged().
    void effectTypeChanged(int);
    void effectUtilityChanged(int);

protected:
    // Sets the default object name when name is null and the editors' dot font, before the
    // derived constructor builds any child.
    CAddOnEditor(QWidget* parent, const char* name, Qt::WindowFlags flags, int ownEffectType,
                 const char* defaultName);

    // Sizes the window to the larger of its minimum size hint and the form's design size.
    void setDesignSize(QSize designSize);
    // The start-up steps at the end of the form's constructor: no memory API, the given window
    // flags added to those the window was made with, the size fixed where it stands now.
    void runStartUpSteps(Qt::WindowFlags addedFlags);

    // Called by postInitialize before anything is connected to a new memory API: drop what the
    // editor keeps about the previous one.
    virtual void resetHookUp() {}
    // The editor's own hookup after the frame's: further notifiers, meters attached at the unit.
    virtual void hookUp(TMemAPIBasic& api) { Q_UNUSED(api) }
    // The editor's tail of every check on the GUI thread, after the overlay has been laid or
    // lifted. Not called when the type was wrong (the editor is going). Showing every direct
    // child again is what lifting the overlay does, so an editor that hides alternatives
    // (meter modes) restores its choice here when inUse.
    virtual void effectChecked(bool inUse) { Q_UNUSED(inUse) }

    bool event(QEvent* e) override;

private:
    TMemAPIBasic* m_api = nullptr;
    int m_unit = -1;
    const int m_ownEffectType;
};
