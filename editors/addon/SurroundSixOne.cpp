/*
 * Reads the surround mode from its cell, shows or hides controls by it, and registers a slot for
 * the changes that call for a new check.
 */
#include "editors/addon/SurroundSixOne.h"

#include "memory/api/binding/CSimpleNotifier.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/ConsoleParams.h"
#include "memory/model/ElementIndex.h"
#include "widgets/composite/CSurroundPanel.h"

#include <QString>
#include <QWidget>

int sceneSurroundMode(TMemAPIBasic& api)
{
    return api.getValue(kSceneSurroundMode, 0, 0);
}

void applySixOneControls(int mode, CSurroundPanel2* panel, std::initializer_list<QWidget*> sixOneOnly)
{
    if (panel)
        panel->changeSurroundMode(mode);
    // The panel has already been given the mode at this point, even one out of range; null entries
    // in the list are skipped below.
    if (mode < SurroundMode::kStereo || mode > SurroundMode::k61)
        return;
    for (QWidget* control : sixOneOnly)
        if (control)
            control->setVisible(mode == SurroundMode::k61);
}

void watchSurroundMode(TMemAPIBasic& api, QObject* receiver, const char* slot)
{
    createNotifier(&api, receiver, QStringLiteral("00kSceneSurroundMode/kSurroundMode"), 0, slot);
    static constexpr const char* kAssigns[] = {"kSurr31BusAssign", "kSurr51BusAssign", "kSurr61BusAssign"};
    // The bus number becomes two hex digits, so bus 2 gives
    // "02kSetupSurrBusAssign/kSurr31BusAssign". Eight buses with three assignments make 24
    // notifiers besides the one above.
    for (int bus = 0; bus < 8; ++bus)
        for (const char* assign : kAssigns)
            createNotifier(&api, receiver, QString::asprintf("%02XkSetupSurrBusAssign/%s", bus, assign), 0, slot);
}
