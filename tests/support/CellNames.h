#pragma once
// A cell named for a failure message: "kInputFader p0 c3" as the console's name registry names
// the element, else by its element number. A request for every parameter (127) names its
// element as its first parameter does.

#include "memory/model/ParamNameRegistry.h"
#include "memory/wire/SysexCodec.h"
#include "memory/wire/SysexConstants.h"

#include <cstdint>
#include <string>

inline std::string cellName(uint32_t element, uint32_t param, uint32_t channel)
{
    NS_Sysex::WireCell wire;
    const char* elementName = nullptr;
    const char* paramName = nullptr;
    std::string name = std::to_string(element);
    const int named = param == uint32_t(NS_Sysex::kAllParameters) ? 0 : int(param);
    if (NS_Sysex::wireCellOf(int(element), named, int(channel), wire)
        && paramNameOf(ParamAddress{uint16_t(wire.elementInGroup), uint8_t(named), uint8_t(wire.group)}, elementName,
                       paramName))
        name = elementName;
    return name + " p" + std::to_string(param) + " c" + std::to_string(channel);
}
