/*
 * Creates the library layer's objects behind their interfaces, so a caller holding IMemoryServices
 * need not name a concrete class. Each factory builds a new object on the CMixerMemory passed in
 * and hands ownership to the caller through the unique_ptr. Nothing is cached here, so two calls
 * with the same kind give two separate objects. An unknown kind or index gives a base object, not
 * a null pointer.
 */
#include "memory/store/CStoreServices.h"

#include "memory/store/CChCopy.h"
#include "memory/store/CChLibrary.h"
#include "memory/store/CCollectionBase.h"
#include "memory/store/CEffectLibrary.h"
#include "memory/store/CLibraryBase.h"
#include "memory/store/CPresetLibrary.h"
#include "memory/store/CSceneMemory.h"
#include "memory/store/Collections.h"
#include "memory/store/ConsoleLibraries.h"

std::unique_ptr<IMemorySceneMemory> CStoreServices::createSceneMemory(CMixerMemory& owner, uint8_t* sceneImage)
{
    auto scenes = std::make_unique<CSceneMemory>(owner);
    // The image is set before the object is handed out, so the caller receives a scene memory that
    // already has its image pointer.
    scenes->setCurrentImage(sceneImage);
    return scenes;
}

std::unique_ptr<IMemoryLibrary> CStoreServices::createLibrary(uint32_t kind, CMixerMemory& owner)
{
    switch (kind) {
    case kLibraryChannel: return std::make_unique<CChLibrary>(owner);
    case kLibraryGate: return std::make_unique<CGateLibrary>(owner);
    case kLibraryCompressor: return std::make_unique<CCompLibrary>(owner);
    case kLibraryEqualizer: return std::make_unique<CEQLibrary>(owner);
    case kLibraryEffect: return std::make_unique<CEffectLibrary>(owner);
    // Both patch kinds share one class; only the Side argument tells the input library from the
    // output library.
    case kLibraryInputPatch: return std::make_unique<CPatchLibrary>(owner, CPatchLibrary::Side::Input);
    case kLibraryOutputPatch: return std::make_unique<CPatchLibrary>(owner, CPatchLibrary::Side::Output);
    case kLibraryBusToStereo: return std::make_unique<CBusToStereoLibrary>(owner);
    case kLibrarySurroundMonitor: return std::make_unique<CSurroundMonitorLibrary>(owner);
    default: return std::make_unique<CLibraryBase>(owner);
    }
}

std::unique_ptr<IMemoryCopyBuffer> CStoreServices::createChannelCopy(CMixerMemory& owner)
{
    // The copy buffer gets its library kind and the address of CChCopy's own pasteFilter at
    // construction, so both are chosen here.
    return std::make_unique<CChCopy>(owner, kLibraryChannel, &CChCopy::pasteFilter);
}

std::unique_ptr<IMemoryCopyBuffer> CStoreServices::createGlobalCopy(CMixerMemory& owner)
{
    return std::make_unique<CGlobalCopy>(owner);
}

std::unique_ptr<IMemoryCollection> CStoreServices::createCollection(uint32_t index, CMixerMemory& owner)
{
    switch (index) {
    case kCollectionProgram: return std::make_unique<CPragramCollection>(owner);
    case kCollectionControl: return std::make_unique<CControlCollection>(owner);
    case kCollectionUdefLayer: return std::make_unique<CUdefLayerCollection>(owner);
    case kCollectionUdefKey: return std::make_unique<CUdefKeyCollection>(owner);
    case kCollectionSetup: return std::make_unique<CSetupCollection>(owner);
    case kCollectionAsgnLayer: return std::make_unique<CAsgnLayerCollection>(owner);
    default: return std::make_unique<CCollectionBase>(owner);
    }
}
