#include "memory/api/link/PoweredOnImage.h"

#include "effects/EffectPlacement.h"
#include "effects/IEffectCatalogue.h"
#include "memory/api/cells/IApiServices.h"
#include "memory/model/CMixerMemory.h"
#include "memory/model/PowerOnState.h"

std::unique_ptr<CMixerMemory> makePoweredOnImage(IMemoryServices& stores, IApiServices& services)
{
    auto image = std::make_unique<CMixerMemory>(effectPlacementRule());
    image->setServices(&stores);
    powerOnMemory(*image);
    // The units' derived cells (their tempo mirror above all) hold what the console's upkeep
    // makes of the units at its start, not the factory data the reset wrote.
    if (const std::unique_ptr<IEffectCatalogue> effects = services.createEffectCatalogue(*image))
        effects->refreshAllEffectUnits();
    return image;
}
