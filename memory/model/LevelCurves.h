#pragma once
// Conversions between the console's 256-step level scale (older stored images) and its
// 1024-step fader scale. Each converter writes the result and returns 0, or returns -1 and
// writes nothing when the input lies outside its scale. The identities serve parameters whose
// scale needs no curve.

#include <cstdint>

using LevelConverter = int (*)(int32_t value, int32_t& result);

int levelCurveA8to10(int32_t level, int32_t& position);
int levelCurveB8to10(int32_t level, int32_t& position);
int levelCurveA10to8(int32_t position, int32_t& level);
int levelCurveB10to8(int32_t position, int32_t& level);
int levelIdentity(int32_t value, int32_t& result);
// 2 becomes 0; every other value passes unchanged.
int levelIdentityNoTwo(int32_t value, int32_t& result);

inline constexpr int kLevelSteps8 = 256;
inline constexpr int kLevelSteps10 = 1024;

extern const uint16_t kLevelCurveA[kLevelSteps8];
extern const uint16_t kLevelCurveB[kLevelSteps8];
extern const uint8_t kLevelCurveAInverse[kLevelSteps10];
extern const uint8_t kLevelCurveBInverse[kLevelSteps10];
