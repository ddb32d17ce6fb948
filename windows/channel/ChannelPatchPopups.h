#pragma once
// The two patch popups every channel window shows for an input channel: its input patch (the
// memory API's list of input patch sources) and its direct out. Both lists are the console's
// full ones, of which this console offers fewer entries; the entries left keep the codes the
// console stores. GUI thread only.

#include <QString>

class CPopup;

namespace ChannelPatchPopups {

// The direct-out sources before trimming: NONE, S1-1 ... S6-16, OMNI1 ... OMNI12, 2TD3L, 2TD3R,
// 2TD1L, 2TD1R, 2TD2L, 2TD2R (115 entries, codes 0-114 in list order).
QString directOutLabels();
// Drops the input sources this console's inputs cannot take (AD21-AD24, S3-1 ... S6-16, FX2-3
// ... FX2-8, FX5-1 ... FX8-2, 2TD3L ... 2TA2R, AUX9-AUX12), highest first; loads the popup's
// pending label list first. Running it again changes nothing.
void trimInputPatch(CPopup& popup);
// Drops the direct-out sources this console has not (2TD3L, 2TD3R, S3-1 ... S6-16) and gives
// OMNI9-OMNI12 and 2TD1L-2TD2R the codes the console stores (111-114 and 105-108). Running it
// again changes nothing.
void trimDirectOut(CPopup& popup);

} // namespace ChannelPatchPopups
