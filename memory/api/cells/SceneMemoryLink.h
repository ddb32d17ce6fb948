#pragma once
// The console link's view (ISceneMemory) of the scene memory that a memory image owns: the order
// table, the patch links and moves of scenes, and the current scene in stored form. It keeps no
// state of its own and must not outlive the memory image; every call is made under the API mutex.

#include "memory/store/ISceneMemory.h"

#include <memory>

class CMixerMemory;

// Null when the memory image has no scene memory of the library layer.
std::unique_ptr<ISceneMemory> makeSceneMemoryLink(CMixerMemory& memory);
