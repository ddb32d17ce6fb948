#pragma once
// What the memory API builds over its memory image from the layers below it: the channel copy
// buffer, the automix library, the scene memory's console-link operations and the effect
// parameter catalogue. Each part's interface is owned by the layer that implements it
// (memory/store, effects).
//
// Handed to the memory API where it is created (createMemAPI, TMemAPI's constructor) and used
// for its whole life, so it must outlive the API; without one the API builds its parts with
// TApiServices. Called on the thread that creates or resets the API, under the API mutex; an
// effect catalogue also outside it, over a memory that only the caller reaches (the image of a
// console just switched on, made once and upkept by the catalogue for the call alone). A part
// returned as null is absent: paste and the automix library then fail, the console link has no
// scene order table, and the effect element is read and written cell by cell.

#include "effects/IEffectCatalogue.h"
#include "memory/store/IAutomixLibrary.h"
#include "memory/store/IChannelClipboard.h"
#include "memory/store/ISceneMemory.h"

#include <memory>

class CMixerMemory;

class IApiServices
{
public:
    virtual std::unique_ptr<IChannelClipboard> createChannelClipboard(CMixerMemory& memory) = 0;
    // Created over the element table and attached to it.
    virtual std::unique_ptr<IAutomixLibrary> createAutomixLibrary(CMixerMemory& memory) = 0;
    // Over the memory image's scene memory, after the image was initialised.
    virtual std::unique_ptr<ISceneMemory> createSceneMemory(CMixerMemory& memory) = 0;
    // CEffectDisp::create over the memory image's elements; called again on every reset.
    virtual std::unique_ptr<IEffectCatalogue> createEffectCatalogue(CMixerMemory& memory) = 0;

protected:
    ~IApiServices() = default;
};
