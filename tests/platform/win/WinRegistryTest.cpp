/*
 * Checks the registry calls, which keep their keys and values in one file, from creating and
 * reading back to deleting and to saves that fail. The fixture points an environment variable at a
 * path in a temporary folder, so a test starts with no registry file and leaves the user's own
 * alone. The helpers wrap the create, set and query calls. A test has to close every handle it
 * gets, because the teardown expects none to be open.
 */
#include "platform/win/WinRegistry.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// The pointer leads into the string: a temporary made from a literal lives until the end of the
// full expression, which is long enough for the call it is passed to.
const WCHAR* w(const std::u16string& s) { return reinterpret_cast<const WCHAR*>(s.c_str()); }

// Each test gets a registry file of its own in a temporary folder.
class Registry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The folder "sub" does not exist yet, so the first save has to make it.
        m_file = m_dir.filePath(QStringLiteral("sub/registry.json"));
        qputenv(WinRegistry::kFileVariable, QFile::encodeName(m_file));
    }
    void TearDown() override
    {
        qunsetenv(WinRegistry::kFileVariable);
        // A handle left open fails the test that leaked it, not a later one.
        EXPECT_EQ(WinRegistry::openKeyCount(), 0);
    }

    // Creates the key, with missing keys along the path, or opens it if it exists; disposition
    // tells which. The caller closes the handle.
    HKEY create(HKEY parent, const std::u16string& path, DWORD* disposition = nullptr)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExW(parent, w(path), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                                  disposition),
                  ERROR_SUCCESS);
        return key;
    }
    // An empty name is passed as null, which stands for the key's default value. The size is in
    // bytes and includes the terminator: "Both" gives (4 + 1) * 2 = 10.
    static LONG setString(HKEY key, const std::u16string& name, const std::u16string& value)
    {
        return RegSetValueExW(key, name.empty() ? nullptr : w(name), 0, REG_SZ,
                              reinterpret_cast<const BYTE*>(value.c_str()), DWORD((value.size() + 1) * 2));
    }
    // Reads up to 255 units and the terminator. An absent value, another type and a text too long
    // for the buffer all give "<missing>".
    static std::u16string readString(HKEY key, const std::u16string& name)
    {
        WCHAR buffer[256] = {};
        DWORD bytes = sizeof buffer;
        DWORD type = 0;
        if (RegQueryValueExW(key, name.empty() ? nullptr : w(name), nullptr, &type, reinterpret_cast<BYTE*>(buffer),
                             &bytes)
                != ERROR_SUCCESS
            || type != REG_SZ)
            return u"<missing>";
        return std::u16string(buffer);
    }

    QTemporaryDir m_dir;
    QString m_file;
};

} // namespace

TEST_F(Registry, LivesInTheFileTheEnvironmentNames)
{
    EXPECT_EQ(WinRegistry::filePath(), m_file);
    // Without the variable the path falls back to a default place. Only its end is checked, and
    // the variable is set again before a key is created.
    qunsetenv(WinRegistry::kFileVariable);
    EXPECT_TRUE(WinRegistry::filePath().endsWith(QStringLiteral("/kr7310/registry.json")));
    qputenv(WinRegistry::kFileVariable, QFile::encodeName(m_file));

    EXPECT_FALSE(QFile::exists(m_file));
    HKEY key = create(HKEY_CURRENT_USER, u"A\\B");
    EXPECT_TRUE(QFile::exists(m_file)) << "a change is on disk when its call returns";
    RegCloseKey(key);
}

TEST_F(Registry, ValuesReadBackExactlyAndNamesIgnoreCase)
{
    DWORD disposition = 0;
    HKEY key = create(HKEY_CLASSES_ROOT, u"CLSID\\{X}\\InprocServer32", &disposition);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    ASSERT_EQ(setString(key, u"", u"/path/to/module.so"), ERROR_SUCCESS);
    ASSERT_EQ(setString(key, u"ThreadingModel", u"Both"), ERROR_SUCCESS);
    const DWORD number = 0x1802;
    ASSERT_EQ(RegSetValueExW(key, w(u"Type"), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4), ERROR_SUCCESS);
    // A REG_DWORD given as 2 bytes instead of 4 is refused.
    EXPECT_EQ(RegSetValueExW(key, w(u"Bad"), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 2),
              ERROR_INVALID_PARAMETER);
    RegCloseKey(key);

    HKEY again = nullptr;
    ASSERT_EQ(RegOpenKeyW(HKEY_CLASSES_ROOT, w(u"clsid\\{x}\\INPROCSERVER32"), &again), ERROR_SUCCESS);
    EXPECT_EQ(readString(again, u""), u"/path/to/module.so");
    EXPECT_EQ(readString(again, u"threadingmodel"), u"Both");
    DWORD type = 0, value = 0, bytes = sizeof value;
    EXPECT_EQ(RegQueryValueExW(again, w(u"Type"), nullptr, &type, reinterpret_cast<BYTE*>(&value), &bytes),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(value, 0x1802u);
    EXPECT_EQ(bytes, 4u);

    WCHAR small[2];
    // Room for 4 bytes where "Both" needs 10. The call fails but still reports the size needed, so
    // a caller can come back with a larger buffer.
    bytes = sizeof small;
    EXPECT_EQ(RegQueryValueExW(again, w(u"ThreadingModel"), nullptr, nullptr, reinterpret_cast<BYTE*>(small), &bytes),
              ERROR_MORE_DATA);
    EXPECT_EQ(bytes, 10u) << "four units and the terminator";
    EXPECT_EQ(RegQueryValueExW(again, w(u"Absent"), nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
    RegCloseKey(again);

    // This key was never asked for by itself: it came into being as a step on the longer path
    // above.
    HKEY existing = create(HKEY_CLASSES_ROOT, u"CLSID\\{X}", &disposition);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(existing);
}

TEST_F(Registry, EnumeratesAndDeletesOnlyEmptyKeys)
{
    HKEY top = create(HKEY_LOCAL_MACHINE, u"Top");
    // One call makes both beta and deep, which gives beta the subkey that blocks its deletion
    // below.
    RegCloseKey(create(top, u"beta\\deep"));
    RegCloseKey(create(top, u"Alpha"));

    WCHAR name[8];
    ASSERT_EQ(RegEnumKeyW(top, 0, name, 8), ERROR_SUCCESS);
    // Alpha was made second but comes first, so the index does not follow the order of creation.
    EXPECT_EQ(std::u16string(name), u"Alpha");
    ASSERT_EQ(RegEnumKeyW(top, 1, name, 8), ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(name), u"beta");
    EXPECT_EQ(RegEnumKeyW(top, 2, name, 8), ERROR_NO_MORE_ITEMS);
    // Five units would hold the letters of Alpha but not its terminator; the call fails instead of
    // cutting the name.
    EXPECT_EQ(RegEnumKeyW(top, 0, name, 5), ERROR_MORE_DATA);

    EXPECT_EQ(RegDeleteKeyW(top, w(u"beta")), ERROR_ACCESS_DENIED) << "a key with subkeys stays";
    // Deletion goes from the bottom up: beta can go only once deep is gone.
    EXPECT_EQ(RegDeleteKeyW(top, w(u"beta\\deep")), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyW(top, w(u"beta")), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyW(top, w(u"beta")), ERROR_FILE_NOT_FOUND);

    HKEY gone = nullptr;
    EXPECT_EQ(RegOpenKeyW(HKEY_LOCAL_MACHINE, w(u"Top\\beta"), &gone), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(gone, nullptr);
    RegCloseKey(top);
    EXPECT_EQ(RegCloseKey(top), ERROR_INVALID_HANDLE) << "closed twice";
}

TEST_F(Registry, AKeyDeletedUnderAnOpenHandleIsReported)
{
    HKEY key = create(HKEY_CURRENT_USER, u"Gone");
    // The handle outlives its key: writing through it fails, yet it still has to be closed.
    ASSERT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, w(u"Gone")), ERROR_SUCCESS);
    EXPECT_EQ(setString(key, u"x", u"y"), ERROR_KEY_DELETED);
    RegCloseKey(key);
}

TEST_F(Registry, ACorruptFileIsReportedAndNeverOverwritten)
{
    // Made by hand, as no registry call has run yet that would make the folder.
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    QFile file(m_file);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ not a registry");
    file.close();

    HKEY key = nullptr;
    // Text that does not parse fails the create before anything is saved, so the bytes read back
    // below are the ones written above.
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, w(u"A"), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_REGISTRY_CORRUPT);
    EXPECT_EQ(key, nullptr);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("{ not a registry"));
}

TEST_F(Registry, AnUnwritableFileFailsTheChangeAndKeepsTheOldFile)
{
    HKEY key = create(HKEY_CURRENT_USER, u"Kept");
    RegCloseKey(key);
    const QByteArray before = [&] {
        QFile f(m_file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // The file's folder made read-only: the temporary file of the save cannot be created.
    const QString folder = QFileInfo(m_file).absolutePath();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    HKEY added = nullptr;
    const LONG result =
        RegCreateKeyExW(HKEY_CURRENT_USER, w(u"New"), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &added, nullptr);
    // Given back before any check, so that no way out of the test leaves a folder that
    // QTemporaryDir cannot empty.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Permissions do not hold back a user such as root, and the create then succeeds. Its handle
    // is closed because the teardown counts open keys for a skipped test too.
    if (result == ERROR_SUCCESS) {
        RegCloseKey(added);
        GTEST_SKIP() << "running as a user who may write anywhere";
    }
    EXPECT_EQ(result, ERROR_REGISTRY_IO_FAILED);
    QFile f(m_file);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), before);
}
