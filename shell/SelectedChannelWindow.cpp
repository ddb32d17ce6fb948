/*
 * Gives SelectedChannel its window role ahead of the opener's instantiation, then registers that
 * opener for kWindowSelectedChannel.
 */
#include "shell/SelectedChannelWindow.h"

#include "shell/EditorRegistry.h"
#include "windows/channel/SelectedChannel.h"

template <>
inline constexpr EEditorWindowRole kEditorWindowRole<SelectedChannel> = EEditorWindowRole::kSelectedChannel;

void joinSelectedChannel(TEditorShell& shell)
{
    shell.setWindowClass(kWindowSelectedChannel, &openWindowOf<SelectedChannel>);
}
