#pragma once
// The class object a module hands out for each creatable class.

#include "platform/com/ComBase.h"

inline constexpr IID IID_IClassFactory{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

struct IClassFactory : IUnknown
{
    // outer is the controlling unknown of an aggregate, or null.
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) = 0;
    // TRUE holds the module in memory, FALSE lets go of one hold.
    virtual HRESULT LockServer(BOOL lock) = 0;
};
