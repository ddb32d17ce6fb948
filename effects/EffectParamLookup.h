#pragma once
// Name, range and value of an effect type's algorithm parameter, straight from the tables.
// A wide value is one parameter to the user: either half names the high half's descriptor
// and yields the joined value. Results are kEffectResultOk, kEffectResultBadType for a type
// above 67 and kEffectResultNotUsed for a parameter the type does not use; the out argument
// is written only on success.

#include "effects/EffectTables.h"

#include <cstdint>

// The 8-character name and a terminating zero.
int paramName(int type, int param, char (&out)[9]);
int paramMax(int type, int param, std::int32_t& out);
// The value of a parameter in the record of a unit of the record's type.
int paramValue(int param, const EffectRecord& record, std::int32_t& out);
