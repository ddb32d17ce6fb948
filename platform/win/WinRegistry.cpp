/*
 * Carries out the registry calls on top of one JSON file. A call that reads or changes keys takes
 * the process-wide mutex, turns the handle into a root number and a path, loads the whole file
 * into a local tree and walks the path in it. Changes are made in that tree, which is then saved
 * as a whole. No tree outlives its call, so a handle holds just a position, and its key can vanish
 * between two calls. Besides the mutex, the set of open handles is the only state kept in memory.
 */
#include "platform/win/WinRegistry.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>

// What an open handle points to: an index into Tree::roots and the key names below that root, as
// the callers spelled them. It refers to no node, because the path is looked up again in a newly
// loaded tree. A handle to a deleted key therefore gets ERROR_KEY_DELETED, and works again once a
// key with that path is recreated.
struct HKEY__
{
    int root;
    QStringList path;
};

namespace {

constexpr int kRootCount = 3;
constexpr std::uintptr_t kFirstRoot = 0x80000000;
// The order must follow the predefined handle values: HKEY_CURRENT_USER is 0x80000001, so its name
// stands at index 1. The names are also the members under "roots" in the file; a renamed one would
// no longer find its stored keys.
const char* const kRootNames[kRootCount] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"};
constexpr int kMaxNameUnits = 255;
const QString kFormat = QStringLiteral("KR registry 1");

struct Value
{
    QString name;
    DWORD type = REG_NONE;
    QByteArray data;
};

// The name keeps the spelling that enumeration answers, the map key the folded form used for
// lookup, so "Mixer" and "MIXER" cannot exist side by side.
struct Node
{
    QString name;
    std::map<QString, Node> keys;    // by case-folded name
    std::map<QString, Value> values; // by case-folded name
};

struct Tree
{
    Node roots[kRootCount];
};

// Guards g_handles and the whole sequence of load, change and save; without it two threads could
// load the same file and the later save would drop the other's change. It is not recursive: the
// helpers below expect the caller to hold it and must not lock it themselves.
std::mutex g_mutex;
std::set<HKEY__*> g_handles;

QString folded(const QString& name) { return name.toCaseFolded(); }

QString text(LPCWSTR units) { return units ? QString::fromUtf16(units) : QString(); }

// ---- the file

QJsonObject toJson(const Node& node)
{
    QJsonArray values;
    // The folded map key is not written, since fromJson derives it from the name. Data is base64
    // because a JSON string cannot hold arbitrary bytes: 01 00 00 00 becomes "AQAAAA==".
    for (const auto& [key, value] : node.values)
        values.append(QJsonObject{
            {"name", value.name}, {"type", double(value.type)}, {"data", QString::fromLatin1(value.data.toBase64())}});
    QJsonArray keys;
    for (const auto& [key, child] : node.keys)
        keys.append(toJson(child));
    return QJsonObject{{"name", node.name}, {"values", values}, {"keys", keys}};
}

bool validName(const QString& name)
{
    // A stored name with a backslash could never be reached, because splitPath cuts a path there.
    return !name.isEmpty() && name.size() <= kMaxNameUnits && !name.contains(QLatin1Char('\\'));
}

// Depth is bounded by the file's nesting, which QJsonDocument already limits.
bool fromJson(const QJsonObject& object, Node& node)
{
    node.name = object.value("name").toString();
    for (const QJsonValue& entry : object.value("values").toArray()) {
        const QJsonObject v = entry.toObject();
        // A missing or non-numeric type becomes -1 and is refused by the range test below.
        const double type = v.value("type").toDouble(-1);
        if (!v.value("name").isString() || !v.value("data").isString() || type < 0 || type > 0xFFFFFFFF)
            return false;
        // Strict decoding: a stray character fails the load, where the lenient mode would skip it
        // and yield altered data.
        const auto decoded = QByteArray::fromBase64Encoding(v.value("data").toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return false;
        Value value{v.value("name").toString(), DWORD(type), *decoded};
        // Of two entries whose names differ only in case, the later one wins; the same holds for
        // keys.
        node.values[folded(value.name)] = std::move(value);
    }
    for (const QJsonValue& entry : object.value("keys").toArray()) {
        Node child;
        if (!entry.isObject() || !fromJson(entry.toObject(), child) || !validName(child.name))
            return false;
        const QString key = folded(child.name);
        node.keys[key] = std::move(child);
    }
    return true;
}

LONG loadTree(Tree& tree)
{
    QFile file(WinRegistry::filePath());
    // No file yet means an empty registry; the first saveTree creates it.
    if (!file.exists())
        return ERROR_SUCCESS;
    if (!file.open(QIODevice::ReadOnly))
        return ERROR_REGISTRY_IO_FAILED;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return ERROR_REGISTRY_CORRUPT;
    const QJsonObject top = document.object();
    if (top.value("format").toString() != kFormat)
        return ERROR_REGISTRY_CORRUPT;
    const QJsonObject roots = top.value("roots").toObject();
    for (int r = 0; r < kRootCount; ++r) {
        tree.roots[r] = Node{};
        // A root absent from the file is empty, not an error.
        if (roots.contains(kRootNames[r]) && !fromJson(roots.value(kRootNames[r]).toObject(), tree.roots[r]))
            return ERROR_REGISTRY_CORRUPT;
        // Set after fromJson, so the name the file gives for a root does not count.
        tree.roots[r].name = QString::fromLatin1(kRootNames[r]);
    }
    return ERROR_SUCCESS;
}

LONG saveTree(const Tree& tree)
{
    QJsonObject roots;
    for (int r = 0; r < kRootCount; ++r)
        roots.insert(kRootNames[r], toJson(tree.roots[r]));
    const QString path = WinRegistry::filePath();
    // The result is not tested here: when the folder cannot be made, the open below fails and
    // reports it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ERROR_REGISTRY_IO_FAILED;
    const QByteArray bytes = QJsonDocument(QJsonObject{{"format", kFormat}, {"roots", roots}}).toJson();
    // Until commit succeeds the previous file stays in place, so a failed write loses only this
    // change.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return ERROR_REGISTRY_IO_FAILED;
    return ERROR_SUCCESS;
}

// ---- keys and handles

int rootIndex(HKEY key)
{
    const auto value = reinterpret_cast<std::uintptr_t>(key);
    // For example, 0x80000002 gives 2, while 0x80000003 gives -1 and is then looked up as an open
    // handle.
    return value >= kFirstRoot && value < kFirstRoot + kRootCount ? int(value - kFirstRoot) : -1;
}

// The root and path a handle stands for; false for a handle that is neither predefined nor open.
bool resolveHandle(HKEY key, int& root, QStringList& path)
{
    root = rootIndex(key);
    if (root >= 0) {
        path.clear();
        return true;
    }
    // The set is searched by address before key is dereferenced, so a handle no longer in it is
    // refused without reading its freed memory.
    if (!key || !g_handles.count(key))
        return false;
    root = key->root;
    path = key->path;
    return true;
}

// Splits "a\b\c"; false when a name is too long. Empty parts (doubled or outer backslashes)
// are skipped.
bool splitPath(LPCWSTR subKey, QStringList& parts)
{
    // A null subKey gives an empty list, which passes the check and stands for the key itself.
    parts = text(subKey).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return std::all_of(parts.begin(), parts.end(), [](const QString& p) { return p.size() <= kMaxNameUnits; });
}

// An empty path yields the root node, so nullptr always means a missing key. The result points
// into tree and must not be used after tree is gone.
Node* findNode(Tree& tree, int root, const QStringList& path)
{
    Node* node = &tree.roots[root];
    for (const QString& name : path) {
        auto it = node->keys.find(folded(name));
        if (it == node->keys.end())
            return nullptr;
        node = &it->second;
    }
    return node;
}

// A call on a subkey of an open key: the tree as loaded, the key's root and path, its node and
// the subkey's parts.
struct SubKey
{
    Tree tree;
    int root = 0;
    QStringList path;
    // Points into the tree member of this same object; a copied or moved SubKey would still point
    // into the old one.
    Node* parent = nullptr;
    QStringList parts;
};

// On success out.parent is the node of key itself; whether the parts below it exist is left to the
// caller.
LONG openSubKey(HKEY key, LPCWSTR subKey, SubKey& out)
{
    if (!resolveHandle(key, out.root, out.path))
        return ERROR_INVALID_HANDLE;
    if (!splitPath(subKey, out.parts))
        return ERROR_INVALID_PARAMETER;
    if (const LONG loaded = loadTree(out.tree); loaded != ERROR_SUCCESS)
        return loaded;
    out.parent = findNode(out.tree, out.root, out.path);
    return out.parent ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

HKEY newHandle(int root, const QStringList& path)
{
    auto* handle = new HKEY__{root, path};
    g_handles.insert(handle);
    return handle;
}

// Loads the tree and finds the node of an open handle: the common start of every value call.
LONG openNode(HKEY key, Tree& tree, Node*& node)
{
    int root = 0;
    QStringList path;
    if (!resolveHandle(key, root, path))
        return ERROR_INVALID_HANDLE;
    if (const LONG loaded = loadTree(tree); loaded != ERROR_SUCCESS)
        return loaded;
    node = findNode(tree, root, path);
    return node ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

} // namespace

QString WinRegistry::filePath()
{
    // Read at each call, so a changed variable also redirects handles that are already open.
    const QString fromEnvironment = qEnvironmentVariable(kFileVariable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/kr7310/registry.json");
}

int WinRegistry::openKeyCount()
{
    std::lock_guard lock(g_mutex);
    return int(g_handles.size());
}

LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR, DWORD, REGSAM, void*, PHKEY result,
                     LPDWORD disposition)
{
    if (!result || reserved != 0)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::lock_guard lock(g_mutex);
    SubKey target;
    if (const LONG opened = openSubKey(key, subKey, target); opened != ERROR_SUCCESS)
        return opened;
    Node* node = target.parent;
    const QStringList& parts = target.parts;
    bool created = false;
    for (const QString& name : parts) {
        // An existing key keeps its spelling. Creating "Audio\Mixer" where "audio" exists inserts
        // only "Mixer".
        auto [it, inserted] = node->keys.try_emplace(folded(name));
        if (inserted) {
            it->second.name = name;
            created = true;
        }
        node = &it->second;
    }
    // The file is rewritten only if a key was added. The handle is made after the save, so a
    // failure leaves neither a handle nor a new key.
    if (created) {
        if (const LONG saved = saveTree(target.tree); saved != ERROR_SUCCESS)
            return saved;
    }
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = newHandle(target.root, target.path + parts);
    return ERROR_SUCCESS;
}

LONG RegOpenKeyW(HKEY key, LPCWSTR subKey, PHKEY result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::lock_guard lock(g_mutex);
    SubKey target;
    if (const LONG opened = openSubKey(key, subKey, target); opened != ERROR_SUCCESS)
        return opened;
    // A missing subkey is told apart from a missing base key, for which openSubKey has already
    // returned ERROR_KEY_DELETED.
    if (!findNode(target.tree, target.root, target.path + target.parts))
        return ERROR_FILE_NOT_FOUND;
    *result = newHandle(target.root, target.path + target.parts);
    return ERROR_SUCCESS;
}

LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD bytes)
{
    // Null data with 0 bytes is accepted and stores an empty value.
    if (reserved != 0 || (!data && bytes > 0) || (type == REG_DWORD && bytes != sizeof(DWORD)))
        return ERROR_INVALID_PARAMETER;
    std::lock_guard lock(g_mutex);
    Tree tree;
    Node* node = nullptr;
    if (const LONG opened = openNode(key, tree, node); opened != ERROR_SUCCESS)
        return opened;
    const QString name = text(valueName);
    // Replaces the whole entry, so type and name spelling follow the latest write.
    node->values[folded(name)] = Value{name, type, QByteArray(reinterpret_cast<const char*>(data), qsizetype(bytes))};
    return saveTree(tree);
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD bytes)
{
    if (reserved || (data && !bytes))
        return ERROR_INVALID_PARAMETER;
    std::lock_guard lock(g_mutex);
    Tree tree;
    Node* node = nullptr;
    if (const LONG opened = openNode(key, tree, node); opened != ERROR_SUCCESS)
        return opened;
    auto it = node->values.find(folded(text(valueName)));
    if (it == node->values.end())
        return ERROR_FILE_NOT_FOUND;
    const Value& value = it->second;
    if (type)
        *type = value.type;
    const auto size = DWORD(value.data.size());
    if (data) {
        // With 4 bytes of room for a 10-byte value, *bytes becomes 10 and data stays untouched;
        // the type has already been answered.
        if (*bytes < size) {
            *bytes = size;
            return ERROR_MORE_DATA;
        }
        std::memcpy(data, value.data.constData(), size);
    }
    if (bytes)
        *bytes = size;
    return ERROR_SUCCESS;
}

LONG RegEnumKeyW(HKEY key, DWORD index, LPWSTR name, DWORD nameUnits)
{
    if (!name)
        return ERROR_INVALID_PARAMETER;
    std::lock_guard lock(g_mutex);
    Tree tree;
    Node* node = nullptr;
    if (const LONG opened = openNode(key, tree, node); opened != ERROR_SUCCESS)
        return opened;
    if (index >= node->keys.size())
        return ERROR_NO_MORE_ITEMS;
    // The index counts positions in the tree just loaded, so a key deleted or added between two
    // calls shifts those behind it.
    const QString& found = std::next(node->keys.begin(), index)->second.name;
    // "Mixer" has 5 units and needs nameUnits of at least 6.
    if (DWORD(found.size()) + 1 > nameUnits)
        return ERROR_MORE_DATA;
    std::copy_n(reinterpret_cast<const WCHAR*>(found.utf16()), found.size(), name);
    name[found.size()] = 0;
    return ERROR_SUCCESS;
}

LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey)
{
    std::lock_guard lock(g_mutex);
    SubKey target;
    if (const LONG opened = openSubKey(key, subKey, target); opened != ERROR_SUCCESS)
        return opened;
    // An empty path would mean the handle's own key or a root, neither of which can be deleted
    // this way.
    if (target.parts.isEmpty())
        return ERROR_INVALID_PARAMETER;
    Tree& tree = target.tree;
    QStringList parts = target.parts;
    const QString last = parts.takeLast();
    Node* parent = findNode(tree, target.root, target.path + parts);
    if (!parent)
        return ERROR_FILE_NOT_FOUND;
    auto it = parent->keys.find(folded(last));
    if (it == parent->keys.end())
        return ERROR_FILE_NOT_FOUND;
    if (!it->second.keys.empty())
        return ERROR_ACCESS_DENIED;
    // The key's values go with it.
    parent->keys.erase(it);
    return saveTree(tree);
}

LONG RegCloseKey(HKEY key)
{
    // Predefined roots are not in g_handles and own no memory, so closing one does nothing.
    if (rootIndex(key) >= 0)
        return ERROR_SUCCESS;
    std::lock_guard lock(g_mutex);
    // Erasing from the set decides who may delete: only a handle found there is freed.
    if (!key || !g_handles.erase(key))
        return ERROR_INVALID_HANDLE;
    delete key;
    return ERROR_SUCCESS;
}
