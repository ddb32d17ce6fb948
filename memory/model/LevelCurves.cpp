#include "memory/model/LevelCurves.h"

namespace {

template <typename T, int N>
int lookUp(const T (&table)[N], int32_t index, int32_t& result)
{
    if (index < 0 || index >= N)
        return -1;
    result = table[index];
    return 0;
}

} // namespace

int levelCurveA8to10(int32_t level, int32_t& position) { return lookUp(kLevelCurveA, level, position); }
int levelCurveB8to10(int32_t level, int32_t& position) { return lookUp(kLevelCurveB, level, position); }
int levelCurveA10to8(int32_t position, int32_t& level) { return lookUp(kLevelCurveAInverse, position, level); }
int levelCurveB10to8(int32_t position, int32_t& level) { return lookUp(kLevelCurveBInverse, position, level); }

int levelIdentity(int32_t value, int32_t& result)
{
    result = value;
    return 0;
}

int levelIdentityNoTwo(int32_t value, int32_t& result)
{
    result = value == 2 ? 0 : value;
    return 0;
}
