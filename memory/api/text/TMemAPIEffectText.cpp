/*
 * Gives the text, and where the catalogue asks for one the picture, of an effect parameter's
 * value. effectParamText first maps an element's parameter to a control of the unit's present
 * effect type, then effectValueText asks the catalogue about that control and shapes the answer by
 * its result code.
 */
#include "memory/api/cells/TMemAPI.h"

#include "effects/EffectAddressMap.h"
#include "effects/EffectControls.h"
#include "effects/EffectParamInfo.h"
#include "effects/EffectStatus.h"
#include "effects/IEffectCatalogue.h"
#include "memory/api/cells/ApiCells.h"
#include "memory/api/gui/PixmapUtilities.h"
#include "memory/model/CElement.h"
#include "memory/model/ElementIndex.h"

#include <QPixmap>

namespace {

// The pictures are numbered by value, value + 100 and value + 200.
constexpr int kPictureCodes = kEffectResultNotePicture | kEffectResultLateNotePicture | kEffectResultRatioPicture;

} // namespace

bool TMemAPI::effectValueText(int unit, int control, QString& text, QPixmap* picture, int value)
{
    EffectParamInfo info;
    int code = 0;
    {
        std::lock_guard lock(m_mutex);
        if (m_effects)
            code = m_effects->getInfo(unit, control, info, EffectMask::kAll);
    }
    // The text then is the picture's file name: value 7 gives 007.png as a note, 107.png as a late
    // note and 207.png as a ratio.
    if (code & kPictureCodes) {
        int number = value;
        if (code & kEffectResultLateNotePicture)
            number = value + 100;
        else if (code & kEffectResultRatioPicture)
            number = value + 200;
        text = QString::asprintf("%03d.png", number);
        if (picture)
            *picture = loadPixmap(text, "images/");
    } else if (code == kEffectResultOk) {
        // The length is bounded by the buffer, as the text may fill it without a terminating null.
        text = QString::fromLatin1(info.text, int(qstrnlen(info.text, sizeof info.text)));
        if (control == FixedControl::kTempo)
            text = QString::asprintf("%s BPM", qPrintable(text));
    } else {
        text = QStringLiteral("INF");
    }
    text = text.simplified();
    return true;
}

bool TMemAPI::effectParamText(int element, int param, int unit, QString& text, QPixmap* picture, int value)
{
    // Stays when no control is mapped.
    text = QStringLiteral("None");
    EffectControlPair controls;
    bool mapped = false;
    {
        std::lock_guard lock(m_mutex);
        const CElement* effect = elementAt(kEffect);
        if (m_effects && effect)
            mapped = paramToControl(effect->getValue(uint32_t(unit), kEffectType), {element, param}, controls)
                == kEffectResultOk;
    }
    // Called after the lock's scope has ended, since effectValueText takes the same mutex itself.
    if (mapped)
        effectValueText(unit, controls.first, text, picture, value);
    return true;
}
