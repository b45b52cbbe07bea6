/*
 * Reads, replaces and extends whole files through POSIX calls, and makes or clears the folders
 * they lie in. The writing functions create missing folders first and then work on a file
 * descriptor. Reading reports a failure as an empty optional, while the system calls behind
 * writing report theirs by an exception from Fail. Later calls may overwrite errno, so its value
 * is saved before any cleaning up.
 */
#include "base/Files.h"

#include "base/ScopeGuard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace marnavo {
namespace {

constexpr mode_t fileMode = 0600;
constexpr mode_t folderMode = 0700;

[[noreturn]] void Fail(int cause, const std::string& what) {
    throw std::system_error(cause, std::generic_category(), what);
}

// write may take fewer bytes than offered, so the loop goes on with the rest. An interrupted call
// counts as zero bytes and is repeated. On false, errno still holds the cause.
bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(written > 0 ? written : 0);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "notes.txt" has no parent part, and an empty path could not be opened or
    // created.
    return folder.empty() ? "." : folder;
}

// A rename is on the disk only once the folder that holds the name is.
void SyncFolder(const std::string& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        Fail(errno, "Cannot open " + folder);
    // Saved before close, which may set errno itself.
    const int cause = fsync(handle) == 0 ? 0 : errno;
    close(handle);
    if (cause != 0)
        Fail(cause, "Cannot flush " + folder);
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
        // An interrupted read is tried again; any other error drops what was read so far, so a
        // caller never gets half a file.
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        bytes.append(chunk.data(), count > 0 ? count : 0);
    }
    return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes, Outliving outliving) {
    const std::string folder = FolderOf(path);
    CreateFolders(folder);

    const std::string draft = path + ".writing";
    // A draft left by an interrupted write would make O_EXCL fail below.
    unlink(draft.c_str());
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, fileMode);
    if (file < 0)
        Fail(errno, "Cannot write " + path);
    // The umask may have taken bits away, never added any; the mode is set anyway, so that it never depends on it.
    bool done =
        fchmod(file, fileMode) == 0 && WriteAll(file, bytes) && (outliving == Outliving::kill || fsync(file) == 0);
    // The conditions above stop at the first failure, so errno belongs to the step that failed.
    int cause = done ? 0 : errno;
    // The file is closed in either case, but an error here counts only if nothing failed earlier,
    // so that the first cause is the one reported.
    if (close(file) != 0 && done) {
        done = false;
        cause = errno;
    }
    // The draft lies in the same folder as the target, so the rename stays within one file system
    // and can replace the old file in one step.
    if (done && rename(draft.c_str(), path.c_str()) != 0) {
        done = false;
        cause = errno;
    }
    if (!done) {
        unlink(draft.c_str());
        Fail(cause, "Cannot write " + path);
    }
    // The new content already has its name here, so an exception from this step does not mean that
    // the old file is still in place.
    if (outliving == Outliving::powerCut)
        SyncFolder(folder);
}

void AppendToFile(const std::string& path, std::string_view bytes) {
    CreateFolders(FolderOf(path));
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, fileMode);
    if (file < 0)
        Fail(errno, "Cannot write " + path);
    // A file that an older version made may still be open to others.
    const bool written = fchmod(file, fileMode) == 0 && WriteAll(file, bytes);
    const int cause = written ? 0 : errno;
    // If the writing failed, its saved cause is reported; otherwise errno comes from close.
    if (close(file) != 0 || !written)
        Fail(written ? errno : cause, "Cannot write " + path);
}

void CreateFolders(const std::string& path) {
    std::filesystem::path folder;
    // For "a/b/c" this tries "a", "a/b" and "a/b/c" in turn.
    for (const auto& part : std::filesystem::path(path)) {
        folder /= part;
        if (mkdir(folder.c_str(), folderMode) != 0 && errno != EEXIST)
            Fail(errno, "Cannot create " + folder.string());
    }
    std::error_code unknown;
    // EEXIST above also covers a plain file of that name, so the end result is checked here.
    if (!std::filesystem::is_directory(path, unknown))
        Fail(unknown ? unknown.value() : ENOTDIR, "Cannot create " + path);
}

void MakePrivateFolder(const std::string& path) {
    CreateFolders(path);
    if (chmod(path.c_str(), folderMode) != 0)
        Fail(errno, "Cannot close " + path);
}

void RemoveFilesOfKind(const std::string& folder, const std::vector<std::string>& extensions, std::string_view keep) {
    CreateFolders(folder);
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const bool ofKind = std::ranges::find(extensions, file.path().extension().string()) != extensions.end();
        // The extension includes its dot and the stem is all before it: "a.b.script" has the stem
        // "a.b". An empty `keep` spares nothing.
        if (ofKind && (keep.empty() || file.path().stem().string() != keep))
            std::filesystem::remove(file.path());
    }
}

bool IsPlainFileName(std::string_view name) {
    // The length is given because the third character is a NUL, at which the literal would
    // otherwise end.
    constexpr std::string_view forbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(forbidden) == std::string_view::npos;
}

} // namespace marnavo
