#pragma once
// The operation-lock password a reset writes into the console memory. It is a setting, not a
// constant of the program: the environment variable KR7310_FACTORY_LOCK_PASSWORD (four digits)
// replaces the factory value. The value is never logged or shown.

#include <array>

inline constexpr const char* kFactoryLockPasswordVariable = "KR7310_FACTORY_LOCK_PASSWORD";
inline constexpr unsigned kLockPasswordLength = 4;

// Four ASCII digits.
using LockPassword = std::array<char, kLockPasswordLength>;

// The setting as the environment holds it now: the variable's value when it is four digits,
// otherwise the factory value.
LockPassword readFactoryLockPassword();
// The setting, read once per process on first use.
const LockPassword& factoryLockPassword();
