/*
 * Prepares the data folder, then reads or draws the installation's id and opens both stores inside
 * it. The folder must stay the first member, because the others build their paths from it while
 * they are initialized.
 */
#include "platform/storage/Installation.h"

#include "base/Files.h"
#include "base/Strings.h"
#include "platform/storage/SealingKey.h"

#include <filesystem>

namespace marnavo {
namespace {

// The folder may have been made by someone else, or by an older version, open to everyone.
std::string PrepareFolder(const std::string& path) {
    namespace fs = std::filesystem;
    CreateFolders(path);
    // Replaces the permissions rather than adding to them, so group and others lose their access.
    fs::permissions(path, fs::perms::owner_all);
    return fs::canonical(path).string();
}

// An empty file counts as a missing one. A drawn id is saved, so later starts return the same.
std::string ReadOrDrawId(const std::string& path) {
    std::string id = ReadFile(path).value_or("");
    if (!id.empty())
        return id;
    id = ToHex(SecureRandomBytes(16));
    WriteFile(path, id);
    return id;
}

} // namespace

// The try covers the member initializers too. The handler uses the parameter, since the members no
// longer exist there.
Installation::Installation(const std::string& dataFolder) try
    : folder(PrepareFolder(dataFolder)),
      id(ReadOrDrawId(folder + "/installation.id")),
      preferences(folder + "/preferences.json"),
      protectedStore(folder + "/protected.bin", folder + "/installation.key") {
} catch (const std::exception& error) {
    throw std::runtime_error("The data folder " + dataFolder + " can't be used: " + error.what());
}

} // namespace marnavo
