#include "shell/TapeEqReverbEditors.h"

#include "editors/addon/AmbraReverbEditors.h"
#include "editors/addon/Spoolard.h"
#include "editors/addon/VeQ.h"
#include "shell/EditorRegistry.h"
#include "shell/PrivateDataHelpers.h"
#include "widgets/graphics/CMovieWidget.h"

#include <QFileInfo>

namespace {

// A reverb opens fitted to its unit's decay; the fit comes after the frame's check, which shows
// the window whole or dimmed.
template <class Form>
QWidget* openReverb(TEditorShell& shell, const TEditorRequest& request)
{
    Form* window = openEditor<Form>(shell, request);
    if (window) {
        window->effectChanged();
        window->openingAutoZoom();
    }
    return window;
}

// The tape deck plays its reels from the editor's resource folder when the movies are there;
// otherwise from "images/", else the host's image library's own.
QWidget* openSpoolard(TEditorShell& shell, const TEditorRequest& request)
{
    Spoolard* window = openEditor<Spoolard>(shell, request);
    if (!window)
        return nullptr;
    const QString folder = shell.api().resourceFolder();
    CMovieWidget* movie = window->tapeMovie();
    const QString first = movie->imageFileNameList().section(QLatin1Char(';'), 0, 0);
    if (!folder.isEmpty() && QFileInfo::exists(folder + first))
        movie->setPathPrefix(folder);
    window->effectChanged();
    return window;
}

} // namespace

void joinVeq(TEditorShell& shell) { shell.setWindowClass(kWindowVeq, &openAddOnEditorOf<VeqHelper<VeQ>>); }

void joinAmbraReverbs(TEditorShell& shell)
{
    shell.setWindowClass(kWindowReverbHall, &openReverb<ReverbHallHelper<reverbEffect>>);
    shell.setWindowClass(kWindowReverbRoom, &openReverb<ReverbRoomHelper<reverbRoomEffect>>);
    shell.setWindowClass(kWindowReverbPlate, &openReverb<ReverbPlateHelper<reverbPlateEffect>>);
}

void joinSpoolard(TEditorShell& shell) { shell.setWindowClass(kWindowSpoolard, &openSpoolard); }
