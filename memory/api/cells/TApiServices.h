#pragma once
// The parts the memory API builds when nobody hands it other ones: whatever the library layer
// and the effect catalogue provide. A part they do not provide yet is null (see IApiServices
// for what its absence means); its class is created here once it exists.

#include "memory/api/cells/IApiServices.h"

class TApiServices final : public IApiServices
{
public:
    std::unique_ptr<IChannelClipboard> createChannelClipboard(CMixerMemory& memory) override;
    std::unique_ptr<IAutomixLibrary> createAutomixLibrary(CMixerMemory& memory) override;
    std::unique_ptr<ISceneMemory> createSceneMemory(CMixerMemory& memory) override;
    std::unique_ptr<IEffectCatalogue> createEffectCatalogue(CMixerMemory& memory) override;
};
