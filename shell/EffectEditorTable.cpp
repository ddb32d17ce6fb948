/*
 * Looks an effect type up in one constant table and returns the window type of its editor.
 */
#include "shell/EditorWindowTypes.h"

namespace {

struct EffectEditorRow
{
    int effectType;
    int windowType;
};

// Effect types with a dedicated editor; every other type is shown by the generic editor.
constexpr EffectEditorRow kEffectEditorRows[] = {
    {52, kWindowLorkan},       //
    {53, kWindowLorkanSingle}, //
    {54, kWindowGrellor},      //
    {55, kWindowGrellors},     //
    {56, kWindowVeq},          //
    {57, kWindowSpoolard},     //
    {58, kWindowReverbHall},   //
    {59, kWindowReverbRoom},   //
    {60, kWindowReverbPlate},  //
    {62, kWindowPelorum},      //
    {63, kWindowVorbeil},      //
    {64, kWindowTurnsonde},    //
    {65, kWindowZintel9},      //
    {66, kWindowFerrowave},    //
    {67, kWindowTandrel},      //
};

} // namespace

int addOnEditorOfEffectType(int effectType)
{
    for (const EffectEditorRow& row : kEffectEditorRows) {
        if (row.effectType == effectType)
            return row.windowType;
    }
    // Types without a row, such as 61 between 60 and 62, end here. Zero is free to mean "no
    // dedicated editor" because its window type, the setup dialog, never appears in the table.
    return 0;
}
