#include "base/Files.h"

#include "base/ScopeGuard.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace marnavo {
namespace {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(written > 0 ? written : 0);
    }
    return true;
}

} // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    const ScopeGuard closing([file] { close(file); });

    std::string bytes;
    std::array<char, 65536> chunk;
    for (ssize_t count; (count = read(file, chunk.data(), chunk.size())) != 0;) {
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        bytes.append(chunk.data(), count > 0 ? count : 0);
    }
    return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes, int mode) {
    if (const auto folder = std::filesystem::path(path).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder);

    const std::string draft = path + ".writing";
    unlink(draft.c_str());
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    const bool written = file >= 0 && WriteAll(file, bytes);
    const bool closed = file >= 0 && close(file) == 0;
    if (written && closed && rename(draft.c_str(), path.c_str()) == 0)
        return;

    const int cause = errno;
    unlink(draft.c_str());
    throw std::system_error(cause, std::generic_category(), "Cannot write " + path);
}

void RemoveFilesOfKind(const std::string& folder, const std::vector<std::string>& extensions, std::string_view keep) {
    std::filesystem::create_directories(folder);
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const bool ofKind = std::ranges::find(extensions, file.path().extension().string()) != extensions.end();
        if (ofKind && (keep.empty() || file.path().stem().string() != keep))
            std::filesystem::remove(file.path());
    }
}

bool IsPlainFileName(std::string_view name) {
    constexpr std::string_view forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(forbidden) == std::string_view::npos;
}

} // namespace marnavo
