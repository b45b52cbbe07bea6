/*
 * Stores and finds the files of a single cache entry, whose hash in the preferences is what makes
 * it count. Saving is built as a list of separate steps, which Save simply runs in order. Readers
 * start from hash() or hashOfWholeEntry() and pass the result to Read.
 */
#include "core/resources/HashNamedCache.h"

#include "base/Files.h"
#include "base/Strings.h"
#include "platform/Platform.h"

#include <filesystem>
#include <stdexcept>

namespace marnavo {

HashNamedCache::HashNamedCache(std::string folderName, UserPrefs::prefKey key, std::vector<std::string> extensions)
    : folderName(std::move(folderName)), key(key), extensions(std::move(extensions)) {}

std::string HashNamedCache::folder() const {
    return Platform::instance().dataFolder() + "/" + folderName;
}

// The hash comes from outside, and must not be able to name a file elsewhere.
bool HashNamedCache::IsUsable(const std::string& hash) {
    return !Trim(hash).empty() && IsPlainFileName(hash);
}

// The stored text is checked again on the way out, so a bad value in the preferences reads as no
// entry.
std::string HashNamedCache::hash() const {
    std::string stored = UserPrefs::GetString(key);
    return IsUsable(stored) ? stored : std::string();
}

// With two extensions and only one file present the result is empty, so the caller sees no entry
// instead of half of one.
std::string HashNamedCache::hashOfWholeEntry() const {
    std::string stored = hash();
    for (const std::string& extension : extensions)
        if (stored.empty() || !std::filesystem::is_regular_file(PathOf(stored, extension)))
            return {};
    return stored;
}

void HashNamedCache::Save(const std::string& hash, const std::vector<std::string>& contents) const {
    for (const auto& step : SaveSteps(hash, contents))
        step();
}

// The steps capture copies of all they need, so they may run after this cache object is gone.
// Nothing is written until they run. A wrong number of contents throws even when the hash is
// unusable.
std::vector<std::function<void()>> HashNamedCache::SaveSteps(const std::string& hash,
                                                             std::vector<std::string> contents) const {
    if (contents.size() != extensions.size())
        throw std::invalid_argument("A cache entry needs one content per extension");
    if (!IsUsable(hash))
        return {};

    std::vector<std::function<void()>> steps;
    for (size_t i = 0; i < extensions.size(); ++i)
        steps.emplace_back(
            [path = PathOf(hash, extensions[i]), content = std::move(contents[i])] { WriteFile(path, content); });
    // Has to follow all the file writes: set earlier, the preference could name files that aren't
    // there yet.
    steps.emplace_back([key = key, hash] { UserPrefs::SetString(key, hash); });
    steps.emplace_back(
        [folder = folder(), extensions = extensions, hash] { RemoveFilesOfKind(folder, extensions, hash); });
    return steps;
}

// The hash is not checked here, so pass one that hash() or IsUsable has accepted.
std::string HashNamedCache::Read(const std::string& hash, std::string_view extension) const {
    if (auto bytes = ReadFile(PathOf(hash, extension)))
        return *std::move(bytes);
    throw std::runtime_error("The cached file " + hash + std::string(extension) + " can't be read");
}

void HashNamedCache::Clear() const {
    UserPrefs::DeleteKey(key);
    RemoveFilesOfKind(folder(), extensions);
}

// Nothing is put between hash and extension, so an extension brings its own dot: "ab12" and
// ".json" give "ab12.json" in the folder.
std::string HashNamedCache::PathOf(const std::string& hash, std::string_view extension) const {
    return folder() + "/" + hash + std::string(extension);
}

} // namespace marnavo
