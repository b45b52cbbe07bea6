/*
 * Keeps key-value pairs in a map and mirrors the map to one file, as plain JSON or sealed when the
 * store has a key. The constructor loads the file once; after that reads come from memory, and
 * changes rewrite the whole file. The public methods take the mutex, while Load and Save take
 * none: Save relies on its caller holding it, and Load runs only during construction.
 */
#include "platform/storage/FileStore.h"

#include "base/Files.h"
#include "base/Ulvlogger.h"
#include "platform/storage/SealingKey.h"

#include <nlohmann/json.hpp>

namespace marnavo {

FileStore::FileStore(std::string path) : _path(std::move(path)) {
    Load();
}

FileStore::FileStore(std::string path, const std::string& keyPath)
    : _path(std::move(path)), _key(std::make_unique<SealingKey>(keyPath)) {
    // Load deciphers with `_key`, so it has to come after the key is made.
    Load();
}

// Defined here because the header only declares SealingKey, and destroying the unique_ptr needs
// the complete type.
FileStore::~FileStore() = default;

bool FileStore::HasKey(const std::string& key) const {
    const std::scoped_lock lock(_mutex);
    return _values.contains(key);
}

template <class T>
T FileStore::Get(const std::string& key, const T& fallback) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _values.find(key);
    // A value held under the other type counts as absent: after SetString("n", "5"), GetInt("n",
    // 7) returns 7.
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

std::string FileStore::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key, fallback);
}

int FileStore::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

void FileStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void FileStore::SetNote(const std::string& key, const std::string& value) {
    Set(key, value, Outliving::kill);
}

void FileStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void FileStore::Set(const std::string& key, Value value, Outliving outliving) {
    const std::scoped_lock lock(_mutex);
    const auto found = _values.find(key);
    // An unchanged value costs no disk write, unless the last save failed; then even setting the
    // same value tries again.
    if (found != _values.end() && found->second == value && !_lastSaveFailed)
        return;
    _values.insert_or_assign(key, std::move(value));
    Save(outliving);
}

void FileStore::DeleteKey(const std::string& key) {
    const std::scoped_lock lock(_mutex);
    if (_values.erase(key) > 0)
        Save();
}

bool FileStore::isOnDisk() const {
    const std::scoped_lock lock(_mutex);
    return !_lastSaveFailed;
}

void FileStore::Load() {
    std::optional<std::string> text = ReadFile(_path);
    if (!text)
        return;
    if (_key)
        text = _key->Open(*text);

    // Parsing reports errors by its result, not by throwing. A file that does not open under the
    // key becomes an empty text, which is no JSON object either, so it is set aside like broken
    // JSON.
    const auto json = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!json.is_object()) {
        Ulvlogger::LogErrorFormat("{0} is damaged and has been set aside", _path);
        std::rename(_path.c_str(), (_path + ".damaged").c_str());
        return;
    }
    // Values of other JSON types are passed over, and so are gone from the file after the next
    // save.
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            _values[key] = value.get<std::string>();
        else if (value.is_number_integer())
            _values[key] = value.get<int>();
    }
}

// The game goes on with the values in memory when the disk refuses them; the next change tries again.
void FileStore::Save(Outliving outliving) {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : _values)
        std::visit([&](const auto& held) { json[key] = held; }, value);
    // Replaces invalid UTF-8 in a string; otherwise dump would throw, and it stands outside the
    // try block.
    const std::string text = json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);

    try {
        WriteFile(_path, _key ? _key->Seal(text) : text, outliving);
        _lastSaveFailed = false;
    } catch (const std::exception& error) {
        // Only the first of a run of failures is logged; a successful save rearms the warning.
        if (!std::exchange(_lastSaveFailed, true))
            Ulvlogger::LogWarningFormat("Could not save {0}: {1}", _path, error.what());
    }
}

} // namespace marnavo
