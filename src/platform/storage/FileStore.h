#pragma once

#include "base/Files.h"
#include "platform/KeyValueStore.h"

#include <map>
#include <memory>
#include <mutex>
#include <variant>

namespace marnavo {

class SealingKey;

// A store kept as one JSON file that only its owner can read, and that is replaced whole at every change.
// A file that cannot be understood is set aside as NAME.damaged, and the store starts empty.
class FileStore final : public KeyValueStore {
public:
    explicit FileStore(std::string path);
    // Keeps the file enciphered under the key in `keyPath`, which is made when it is missing.
    FileStore(std::string path, const std::string& keyPath);
    ~FileStore() override;

    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetNote(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int value) override;
    void DeleteKey(const std::string& key) override;
    bool isOnDisk() const override;

private:
    using Value = std::variant<int, std::string>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    void Set(const std::string& key, Value value, Outliving outliving = Outliving::powerCut);
    void Load();
    void Save(Outliving outliving = Outliving::powerCut);

    std::string _path;
    std::unique_ptr<SealingKey> _key;
    mutable std::mutex _mutex;
    std::map<std::string, Value> _values;
    bool _lastSaveFailed = false;
};

} // namespace marnavo
