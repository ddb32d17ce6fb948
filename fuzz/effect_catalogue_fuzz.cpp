// Random effect units as the console may send them: an effect type, the 32 algorithm
// parameters (any 14-bit values), the sampling frequency and frame rate, then a run of reads,
// writes, steps, switches and flag operations on random controls. Every read must give a
// terminated name and text, and a slot must read back within its range after a write.

#include "effects/CEffectDisp.h"
#include "effects/EffectControls.h"
#include "effects/EffectStatus.h"
#include "tests/effects/EffectTestMemory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

class Bytes
{
public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_at >= m_size; }
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    uint16_t word() { return uint16_t(byte() << 8 | byte()); }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkRead(CEffectDisp& disp, int unit, int control)
{
    EffectParamInfo info;
    const int result = disp.getInfo(unit, control, info, EffectMask::kAll);
    check(std::memchr(info.name, '\0', sizeof info.name) != nullptr);
    check(std::memchr(info.text, '\0', sizeof info.text) != nullptr);
    if ((result & kEffectResultOk) && info.valid == 1 && control < kEffectSlotCount)
        check(info.max >= 0 && info.defaultValue >= 0 && info.defaultValue <= info.max);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static EffectTestMemory m;
    CEffectDisp& disp = m.catalogue();
    Bytes in(data, size);
    const int unit = in.byte() % kEffectUnitCount;
    m.loadType(unit, in.byte() % kEffectTypeCount);
    for (int p = 0; p < kAlgorithmParamCount; ++p)
        m.storeParam(unit, p, in.word() & kParamMask);
    m.setCurrentFs(in.byte() % 5);
    m.setFrameRate(in.byte() % 7);

    for (int steps = 0; !in.empty() && steps < 64; ++steps) {
        const int control = in.byte() % (kEffectControlCount + 4);
        const std::int32_t value = std::int32_t(in.word()) << (in.byte() & 15);
        switch (in.byte() % 6) {
        case 0: checkRead(disp, unit, control); break;
        case 1: {
            if (disp.setValue(unit, control, value, kFlagsAll) & kEffectResultOk) {
                EffectParamInfo info;
                if (control < kEffectSlotCount
                    && disp.getInfo(unit, control, info, EffectMask::kValue | EffectMask::kMax) == kEffectResultOk)
                    check(info.value >= 0 && info.value <= info.max);
            }
            break;
        }
        case 2: disp.stepValue(unit, control, value % 1000, kFlagsAll); break;
        case 3: disp.setSwitch(unit, control, value & 3, kFlagsAll); break;
        case 4: disp.testFlags(unit, control, kFlagNotify | kFlagTransmit, value & 1); break;
        default: disp.mark(unit, control, kFlagNotify); break;
        }
        checkRead(disp, unit, control);
    }
    m.clearMarks();
    return 0;
}
