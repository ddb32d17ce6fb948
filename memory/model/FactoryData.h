#pragma once
// Factory values that are not one default per parameter type (port names, bank names,
// preference switches, program and control change tables ...).

#include <cstdint>

class CElement;

// Once, at the end of the memory image's init.
void initFactoryState(CElement* const* elements);
// At the end of every reset to factory state.
void loadFactoryData(CElement* const* elements);

// Steps of loadFactoryData.
void writePortNamesIn(CElement* const* elements);
void writePortNamesOut(CElement* const* elements);
void writeDefaultTitles(CElement* const* elements);
void writeUserKeyDefaults(CElement* const* elements, uint32_t bank);
