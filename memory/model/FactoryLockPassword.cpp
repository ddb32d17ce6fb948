#include "memory/model/FactoryLockPassword.h"

#include "memory/model/FactoryDataTable.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

LockPassword fromText(const char* text)
{
    LockPassword password{};
    std::copy_n(text, kLockPasswordLength, password.begin());
    return password;
}

// The console's lock accepts digits only; anything else falls back to the factory value.
bool isValidPassword(const char* text)
{
    return std::strlen(text) == kLockPasswordLength
        && std::all_of(text, text + kLockPasswordLength, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

LockPassword readFactoryLockPassword()
{
    const char* setting = std::getenv(kFactoryLockPasswordVariable);
    return fromText(setting && isValidPassword(setting) ? setting : kFactoryLockPasswordDefault);
}

const LockPassword& factoryLockPassword()
{
    static const LockPassword password = readFactoryLockPassword();
    return password;
}
