#pragma once

#include "core/UserPrefs.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace marnavo {

// One entry on disk: a file for each of a few extensions, named by a hash from outside, and that hash in a
// preference. Saving writes the new files, then the hash, then removes the old files, so whatever a kill
// interrupts, the preference names files that are whole: the old entry's or the new one's.
class HashNamedCache {
public:
    // `folderName` lies in the data folder; an entry has one file per extension, written in this order.
    HashNamedCache(std::string folderName, UserPrefs::prefKey key, std::vector<std::string> extensions);

    std::string folder() const;

    // Only a hash that is a plain file name and not blank may name files.
    static bool IsUsable(const std::string& hash);

    // The hash of the cached entry, or the empty text when none is stored or it is unusable. Reads no file.
    std::string hash() const;
    // The hash when every file of its entry exists, else the empty text. Reads no file's content.
    std::string hashOfWholeEntry() const;

    // One content per extension. Caches nothing under an unusable hash. Throws when the disk fails; what has
    // been written so far is then harmless.
    void Save(const std::string& hash, const std::vector<std::string>& contents) const;
    // The writes of `Save`, in order, so that a test can stop between any two of them.
    std::vector<std::function<void()>> SaveSteps(const std::string& hash, std::vector<std::string> contents) const;

    // The file of the stored entry with this extension. Throws when it is missing or unreadable.
    std::string Read(const std::string& hash, std::string_view extension) const;

    // Forgets the hash first, then removes the files. Throws when the disk fails.
    void Clear() const;

private:
    std::string PathOf(const std::string& hash, std::string_view extension) const;

    std::string folderName;
    UserPrefs::prefKey key;
    std::vector<std::string> extensions;
};

} // namespace marnavo
