#include "windows/channel/ChannelPatchPopups.h"

#include "widgets/composite/CPopup.h"
#include "windows/channel/ChannelStripTable.h"

#include <QStringList>

namespace ChannelPatchPopups {

QString directOutLabels()
{
    QStringList labels{QStringLiteral("NONE")};
    for (int slot = 1; slot <= 6; ++slot) {
        for (int i = 1; i <= 16; ++i)
            labels << QStringLiteral("S%1-%2").arg(slot).arg(i);
    }
    for (int i = 1; i <= 12; ++i)
        labels << QStringLiteral("OMNI%1").arg(i);
    labels << QStringLiteral("2TD3L") << QStringLiteral("2TD3R") << QStringLiteral("2TD1L") << QStringLiteral("2TD1R")
           << QStringLiteral("2TD2L") << QStringLiteral("2TD2R");
    return labels.join(QLatin1Char(';'));
}

void trimInputPatch(CPopup& popup)
{
    for (const auto& [first, last] : ChannelStripData::kSourceDroppedRanges) {
        for (int p = last; p >= first; --p)
            popup.removeMenuEntry(p);
    }
}

void trimDirectOut(CPopup& popup)
{
    for (const auto& [first, last] : ChannelStripData::kDirectOutDroppedRanges) {
        for (int p = last; p >= first; --p)
            popup.removeMenuEntry(p);
    }
    // The two renumberings exchange two blocks of codes; run again on the exchanged codes, the
    // first moves the block now in front and the second moves it back, so nothing changes.
    for (const auto& [from, to, start] : ChannelStripData::kDirectOutRenumbering)
        popup.renumberValueCodes(from, to, start);
}

} // namespace ChannelPatchPopups
