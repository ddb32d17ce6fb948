#pragma once
// The parameter-name registry: element name and parameter name to parameter address and back.
// One registry per process, shared by every editor object under a use count. The use count and
// the binding change under a plain mutex; lookups take no lock, so a caller must hold a use for
// as long as it looks names up (the map does not change while any use is held).

#include <cstdint>

struct ParamAddress
{
    uint16_t element = 0; // element number within its group
    uint8_t param = 0;
    uint8_t group = 0; // 1-5
};

// Each returns the new use count. The first use binds the map (rebuilding it from the
// compiled-in tables if an earlier last release freed it); releasing the last use frees it.
int acquireParamNameRegistry();
int releaseParamNameRegistry();

// Exact, case-sensitive match. A null paramName names the element's first row. On failure
// the address is left untouched.
bool resolveParamName(ParamAddress& address, const char* elementName, const char* paramName);

// The names of an address; both outputs are written only on success.
bool paramNameOf(const ParamAddress& address, const char*& elementName, const char*& paramName);

// Element index of an address (group base + element number), or -1 for a group outside 1-5.
int elementIndexOf(const ParamAddress& address);
