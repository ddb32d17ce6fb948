/*
 * Turns an effect value into display text and, for picture codes, a pixmap. effectParamText maps
 * an element's parameter to a control through the catalogue and passes it to effectValueText,
 * which picks a picture name, a text or a fallback by display code. Each holds m_mutex only for
 * its lookup, so formatting and image loading run after that lock is released.
 */
#include "memory/api/TMemAPI.h"

#include "effects/EffectParamInfo.h"
#include "effects/IEffectCatalogue.h"
#include "memory/api/ApiCells.h"
#include "memory/api/PixmapUtilities.h"
#include "memory/model/CElement.h"
#include "memory/model/ElementIndex.h"

#include <QPixmap>

namespace {

// Display codes of CEffectDisp::getInfo.
constexpr uint8_t kCodeText = 1;
constexpr uint8_t kCodePicture = 0x20;
constexpr uint8_t kCodePicturePlus100 = 0x40;
constexpr uint8_t kCodePicturePlus200 = 0x80;
constexpr int kTempoControl = 66;

} // namespace

bool TMemAPI::effectValueText(int unit, int control, QString& text, QPixmap* picture, int value)
{
    EffectParamInfo info;
    // Stays 0 without a catalogue, which leads to the "INF" branch.
    uint8_t code = 0;
    {
        std::lock_guard lock(m_mutex);
        if (m_effects)
            code = m_effects->getInfo(unit, control, &info, EffectMask::kAll);
    }
    if (code & (kCodePicture | kCodePicturePlus100 | kCodePicturePlus200)) {
        int number = value;
        // Value 5 gives 105.png here, 205.png with the next code and 005.png with neither; this
        // code wins if both are set.
        if (code & kCodePicturePlus100)
            number = value + 100;
        else if (code & kCodePicturePlus200)
            number = value + 200;
        text = QString::asprintf("%03d.png", number);
        if (picture)
            *picture = loadPixmap(text, "images/");
    } else if (code == kCodeText) {
        // The length is bounded by the array, so a text that fills it without a terminator is not
        // read past its end.
        text = QString::fromLatin1(info.text, int(qstrnlen(info.text, sizeof info.text)));
        if (control == kTempoControl)
            text = QString::asprintf("%s BPM", qPrintable(text));
    } else {
        text = QStringLiteral("INF");
    }
    text = text.simplified();
    return true;
}

bool TMemAPI::effectParamText(int element, int param, int unit, QString& text, QPixmap* picture, int value)
{
    // Remains the result when there is no catalogue, element or mapping; the return value is true
    // either way.
    text = QStringLiteral("None");
    uint8_t controls[2] = {0, kNoSecondControl};
    bool mapped = false;
    {
        std::lock_guard lock(m_mutex);
        const CElement* effect = elementAt(kEffect);
        if (m_effects && effect)
            mapped = m_effects->paramToControl(effect->getValue(uint32_t(unit), kEffectType), element, param, controls);
    }
    if (mapped)
        effectValueText(unit, controls[0], text, picture, value);
    return true;
}
