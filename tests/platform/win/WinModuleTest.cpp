/*
 * Checks the lookup of a module's file name: an address inside the test program, or null, gives
 * the path of the running executable, and a short buffer gets a cut path and an error code.
 */
#include "platform/win/WinModule.h"

#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Exists for its address, which lies in the test's own executable.
void anchor() {}

QString thisExecutable() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(); }

} // namespace

TEST(GetModuleFileNameW, AnswersTheFileThatHoldsTheAddress)
{
    WCHAR path[520];
    const DWORD length = GetModuleFileNameW(reinterpret_cast<HMODULE>(&anchor), path, 520);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(QFileInfo(QString::fromUtf16(path, length)).canonicalFilePath(), thisExecutable());

    const DWORD ofExecutable = GetModuleFileNameW(nullptr, path, 520);
    EXPECT_EQ(QString::fromUtf16(path, ofExecutable), thisExecutable());
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
}

TEST(GetModuleFileNameW, CutsAPathThatDoesNotFitAndSaysSo)
{
    const QString full = thisExecutable();
    WCHAR path[6];
    // The answer is the size of the buffer, 6, though only five units of the path fit before the
    // terminator.
    EXPECT_EQ(GetModuleFileNameW(nullptr, path, 6), 6u);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(QString::fromUtf16(path), full.left(5)) << "five units and the terminator";
    EXPECT_EQ(GetModuleFileNameW(nullptr, path, 0), 0u);
}
