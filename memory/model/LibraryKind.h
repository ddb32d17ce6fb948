#pragma once
// Library kinds: one number per console library. The same numbers index the memory image's
// library table, the library documents and the library file extensions.

enum ELibraryKind : int {
    kLibraryScene = 0,
    kLibraryChannel = 1,
    kLibraryGate = 2,
    kLibraryCompressor = 3,
    kLibraryEqualizer = 4,
    kLibraryGEQ = 5,
    kLibraryEffect = 6,
    kLibraryInputPatch = 7,
    kLibraryOutputPatch = 8,
    kLibraryBusToStereo = 9,
    kLibrarySurroundMonitor = 10,
    kLibraryAutomix = 11,
    kLibraryKindCount = 12
};
