#include "memory/api/cells/ApiTables.h"

#include "memory/api/cells/ApiCells.h"
#include "memory/model/ElementIndex.h"

// A table keeps one row per line.
// clang-format off

constexpr std::array<NominalRow, 37> kNominalTable = {{
    {kInputFader, 0, kNominalFaderPosition},
    {kInputAUX, 2, kNominalFaderPosition},
    {kInputAUX, 5, kNominalFaderPosition},
    {kInputAUX, 8, kNominalFaderPosition},
    {kInputAUX, 11, kNominalFaderPosition},
    {kInputAUX, 14, kNominalFaderPosition},
    {kInputAUX, 17, kNominalFaderPosition},
    {kInputAUX, 20, kNominalFaderPosition},
    {kInputAUX, 23, kNominalFaderPosition},
    {kInputAUX, 26, kNominalFaderPosition},
    {kInputAUX, 29, kNominalFaderPosition},
    {kInputAUX, 32, kNominalFaderPosition},
    {kInputAUX, 35, kNominalFaderPosition},
    {kBusToMatrix, 1, kNominalFaderPosition},
    {kBusToMatrix, 3, kNominalFaderPosition},
    {kBusToMatrix, 5, kNominalFaderPosition},
    {kBusToMatrix, 7, kNominalFaderPosition},
    {kBusToMatrix, 9, kNominalFaderPosition},
    {kBusToMatrix, 11, kNominalFaderPosition},
    {kBusToMatrix, 13, kNominalFaderPosition},
    {kBusToMatrix, 15, kNominalFaderPosition},
    {kAUXToMatrix, 1, kNominalFaderPosition},
    {kAUXToMatrix, 3, kNominalFaderPosition},
    {kAUXToMatrix, 5, kNominalFaderPosition},
    {kAUXToMatrix, 7, kNominalFaderPosition},
    {kAUXToMatrix, 9, kNominalFaderPosition},
    {kAUXToMatrix, 11, kNominalFaderPosition},
    {kAUXToMatrix, 13, kNominalFaderPosition},
    {kAUXToMatrix, 15, kNominalFaderPosition},
    {kStereoToMatrix, 1, kNominalFaderPosition},
    {kStereoToMatrix, 3, kNominalFaderPosition},
    {kStereoToMatrix, 5, kNominalFaderPosition},
    {kStereoToMatrix, 7, kNominalFaderPosition},
    {kStereoToMatrix, 9, kNominalFaderPosition},
    {kStereoToMatrix, 11, kNominalFaderPosition},
    {kStereoToMatrix, 13, kNominalFaderPosition},
    {kStereoToMatrix, 15, kNominalFaderPosition},
}};
