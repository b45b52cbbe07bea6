#pragma once

#include <string>

namespace marnavo {

// Texts and integers by key. A change has reached the disk when the call returns, so it survives a kill.
// Reading a key as the other type gives the fallback. Safe to call from any thread.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = {}) const = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // The same for a text that is saved often and only has to outlive a kill, such as a note of the running game: the
    // change is not waited for on the disk, and a power cut may take it back.
    virtual void SetNote(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // False while the disk refuses changes: the values are then kept in memory only, until a later change is saved.
    virtual bool isOnDisk() const = 0;
};

} // namespace marnavo
