/*
 * Compares the automix state read from the API with the one last handled, so repeated calls touch
 * the title and emit the offer only on a change.
 */
#include "memory/api/cells/ApiCells.h"
#include "memory/api/cells/TMemAPIBasic.h"
#include "memory/model/ElementIndex.h"
#include "memory/model/ModelUtilities.h"
#include "shell/TEditorShell.h"

bool TEditorShell::isAutomixPlaying() const
{
    return m_api.isOnline() && m_api.isConsolePresent()
        && !isAutomixIdleStatus(m_api.getValue(kAutomixInfo, kAutomixSeqStatus, 0));
}

void TEditorShell::toggleAutomixOnOffState()
{
    const bool playing = isAutomixPlaying();
    if (playing == m_automixPlaying)
        return;
    QString title = hostTitle();
    if (!title.isEmpty()) {
        const QString running = QString::fromLatin1(kAutomixRunningText);
        // Removal finds the text anywhere in the title and does nothing when it is absent.
        if (playing)
            title += running;
        else
            title.remove(running);
        setHostTitle(title);
    }
    // Stored even when the title was empty, so a title appearing mid-playback stays unmarked.
    m_automixPlaying = playing;
    // An offer to synchronise that waited for the playback is asked now.
    if (!playing)
        emit synchronisationOfferDue();
}
