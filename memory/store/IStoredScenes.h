#pragma once
// What the channel clipboard needs of the scene memory to work on a stored scene instead of the
// live mix: the plain scene image of a slot, and a plain image stored back into a slot.
// CSceneMemory implements it; every call is made under the memory API's mutex.

#include "memory/model/ModelStatus.h"

#include <cstdint>

// The largest scene image of any layout variant; every work buffer holds one.
inline constexpr uint32_t kSceneWorkBufferBytes = 14208;

class IStoredScenes
{
public:
    // The plain image of a stored scene, in the current layout, into `out`, which holds
    // kSceneWorkBufferBytes (an image of an older layout is expanded there before it is
    // converted); kStatusNotInitialised for an empty slot.
    virtual ModelStatus readStoredScene(uint32_t slot, uint8_t* out) = 0;
    // A plain image compressed and stored into a slot.
    virtual ModelStatus storeImage(uint32_t slot, const uint8_t* plain) = 0;

protected:
    ~IStoredScenes() = default;
};
