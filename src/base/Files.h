#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace marnavo {

// Empty when the file can't be read.
std::optional<std::string> ReadFile(const std::string& path);

// Replaces the file in one step, creating its folders: a kill leaves the old content or the new, never a mix.
// Throws std::system_error.
void WriteFile(const std::string& path, std::string_view bytes, int mode = 0644);

// Creates the folder when it is missing, and removes the files directly in it whose extension is one of
// `extensions` (".script"), except those named `keep` before the extension. Throws std::filesystem::filesystem_error.
void RemoveFilesOfKind(const std::string& folder, const std::vector<std::string>& extensions,
                       std::string_view keep = {});

// Whether a name from outside can only mean a file directly inside a folder.
bool IsPlainFileName(std::string_view name);

} // namespace marnavo
