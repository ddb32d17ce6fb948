#pragma once
// The editor's image of a console just switched on, made as the console makes its memory: the
// elements and the stores of the services given, reset to power-on, then the effect units' upkeep
// run once over them, as a console runs it when it starts. What the editor holds apart from it
// shows a console that lost its memory (ConsoleBackCheck's witnesses). The upkeep goes with the
// call: the image is recalled nothing afterwards, and holds no hooks. Needs no lock: the image is
// the caller's alone.

#include <memory>

class CMixerMemory;
class IApiServices;
class IMemoryServices;

std::unique_ptr<CMixerMemory> makePoweredOnImage(IMemoryServices& stores, IApiServices& services);
