#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marnavo {

// Everything that the game writes is for its owner alone: files 0600, folders 0700, whatever the umask.

// Empty when the file can't be read.
std::optional<std::string> ReadFile(const std::string& path);

// What a written file outlives: a kill of the game, or a power cut too.
enum class Outliving { kill, powerCut };

// Replaces the file in one step, creating its folders. The bytes go to another name, reach the disk and are renamed,
// and then the folder reaches the disk too: a kill or a power cut leaves the old content or the new, never a mix.
// Outliving only a kill, the bytes are renamed without waiting for the disk, which a power cut may take back.
// Throws std::system_error.
void WriteFile(const std::string& path, std::string_view bytes, Outliving outliving = Outliving::powerCut);

// Adds to the end of the file, creating it and its folders. Throws std::system_error.
void AppendToFile(const std::string& path, std::string_view bytes);

// Creates the folder and those above it that are missing. Throws std::system_error, also when the path names
// something that is no folder.
void CreateFolders(const std::string& path);

// The same, and the folder is closed to all but its owner, also when someone else made it.
void MakePrivateFolder(const std::string& path);

// Creates the folder when it is missing, and removes the files directly in it whose extension is one of
// `extensions` (".script"), except those named `keep` before the extension. Throws std::system_error.
void RemoveFilesOfKind(const std::string& folder, const std::vector<std::string>& extensions,
                       std::string_view keep = {});

// Whether a name from outside can only mean a file directly inside a folder.
bool IsPlainFileName(std::string_view name);

} // namespace marnavo
