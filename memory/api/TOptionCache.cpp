/*
 * Folds one changed session option into the atomic cache: the device number is stored as a byte,
 * while other known keys set or clear a single bit.
 */
#include "memory/api/TOptionCache.h"

namespace {

uint8_t bitOfKey(int key)
{
    switch (key) {
    case 2: return kOptionChSelectToConsole;
    case 3: return kOptionChSelectFromConsole;
    case 4: return kOptionLayerSelectToConsole;
    case 5: return kOptionLayerSelectFromConsole;
    case 11: return kOptionWindowControl;
    case kOptionKeySoundMode: return kOptionSoundMode;
    default: return 0;
    }
}

} // namespace

void TOptionCache::refresh(int key, int value)
{
    if (key == kOptionKeyDeviceNumber) {
        m_deviceNumber.store(uint8_t(value), std::memory_order_release);
        return;
    }
    const uint8_t bit = bitOfKey(key);
    if (!bit)
        return;
    const bool on = key == kOptionKeySoundMode ? (value & 0xFF) != 0 : value != 0;
    // Atomic read-modify-write keeps the other bits intact when two threads refresh different
    // options at once.
    if (on)
        m_bits.fetch_or(bit, std::memory_order_acq_rel);
    else
        m_bits.fetch_and(uint8_t(~bit), std::memory_order_acq_rel);
}
