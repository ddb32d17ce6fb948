#pragma once
// The effect patch page of the Patch Editor: the inputs and outputs of the four effect units on
// one picture. An input selector is bound to its unit's kEffectInput cell and chooses the
// source that feeds it. An output selector is bound to nothing: an effect output is a source
// that destinations name, so choosing a destination takes the output away from every
// destination that held it and writes the output's code into the chosen one (a channel input,
// an insert input or another unit's effect input); the selector shows the first destination its
// output feeds. One label per unit names the effect loaded in it.
//
// The selectors' lists are the memory API's label lists for the scene pair modes (paired
// channels get other names), cut down to what the console has and to what each selector may
// choose (EffectPatchTable.h). Notifiers keep everything current: one per channel of every
// destination cell, one per unit's effect type, and the two pair-mode cells.
//
// Owner: the Patch Editor, which creates it on its EFFECT page and calls postInitialize once,
// after the shell attached the window. Threads: GUI thread only (notifier slots run there).

#include <QMap>
#include <QWidget>

class COnOffButton;
class CPopup;
class CSimpleNotifier;
class PatchMatrix;
class QFrame;
class QLabel;
class TMemAPIBasic;

class KR7KPatchEffect : public QWidget
{
    Q_OBJECT

public:
    using TNotifierSlot = void (KR7KPatchEffect::*)(int, CSimpleNotifier*);

    // The text of a unit whose effect cannot run there, and of a type the catalogue does not
    // know.
    static constexpr const char* kNotWorkingText = "Not Work !!";

    KR7KPatchEffect(QWidget* parent, const char* name = nullptr, Qt::WindowFlags flags = {});

    // The maps setupEffectWidgetMap fills: output selectors by output code (121 + port), input
    // selectors by port, name labels by unit.
    const QMap<int, CPopup*>& outputSelectors() const { return m_outputs; }
    const QMap<int, CPopup*>& inputSelectors() const { return m_inputs; }
    const QMap<int, QLabel*>& nameLabels() const { return m_names; }

    // Drops the entries an output selector of console unit 0-3 and port 0-7 does not offer.
    void removeEffOutEntries(int unit, int port, CPopup* selector);

    COnOffButton* open_effect_library_button = nullptr;

public slots:
    // The hookup; once, with the owning window.
    virtual void postInitialize(TMemAPIBasic& api, PatchMatrix* window);
    virtual void setupEffectWidgetMap();
    // One notifier per channel of the address's element, attached at that channel and
    // connected to slot; owner is recorded in each. Nothing for a null address.
    virtual void helpAssign(QObject* owner, const char* namedAddress, TNotifierSlot slot);
    // A destination chosen in an output selector (its list index).
    virtual void selectEffOut(int index, CPopup* selector);
    virtual void effectTypeChange(int, CSimpleNotifier*);
    virtual void handle_pairModeChange(int);
    virtual void setEffectInLabel(int, CSimpleNotifier*);
    virtual void setEffectOutLabel(int, CSimpleNotifier*);
    virtual void languageChange();

private:
    void buildForm();
    CPopup* selector(QWidget* parent, const char* name, int x, int y);
    // Shows the entry of a value code, or the first entry when the selector dropped that code.
    static void showCode(CPopup* selector, int code);

    TMemAPIBasic* m_api = nullptr;
    PatchMatrix* m_window = nullptr;
    QMap<int, CPopup*> m_outputs;
    QMap<int, CPopup*> m_inputs;
    QMap<int, QLabel*> m_names;

    QFrame* ep_effectPatch_background = nullptr;
    QFrame* sorrel_unit2_4 = nullptr;
};
