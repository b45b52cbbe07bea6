/*
 * Checks which permissions written files and folders end up with, and that a file in a folder's
 * place is reported as an error. Each test works in a temporary folder of its own, and ModeOf
 * reads the results back.
 */
#include "base/Files.h"

#include <sys/stat.h>

#include <filesystem>
#include <gtest/gtest.h>

namespace marnavo {
namespace {

namespace fs = std::filesystem;

// Keeps the permission bits and drops the file type. A failing stat gives -1, which equals no real
// mode.
int ModeOf(const std::string& path) {
    struct stat status{};
    return stat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
}

struct FilesTest : testing::Test {
    // With no umask, a file's mode is what the code asks for.
    FilesTest() : umaskBefore(umask(0)) {}
    // The umask belongs to the whole process, so it has to be put back for later tests.
    ~FilesTest() override {
        umask(umaskBefore);
        fs::remove_all(folder);
    }

    mode_t umaskBefore;
    // mkdtemp replaces the X's in place, hence the writable local string.
    std::string folder = [] {
        std::string name = (fs::temp_directory_path() / "files-XXXXXX").string();
        return std::string(mkdtemp(name.data()));
    }();
};

TEST_F(FilesTest, WhatIsWrittenIsForItsOwnerAloneAlsoWhereOthersCouldReadBefore) {
    const std::string file = folder + "/a/b/file";
    WriteFile(file, "one");
    EXPECT_EQ(ModeOf(file), 0600);
    EXPECT_EQ(ModeOf(folder + "/a"), 0700);
    EXPECT_EQ(ModeOf(folder + "/a/b"), 0700);

    chmod(file.c_str(), 0644);
    WriteFile(file, "two");
    EXPECT_EQ(ModeOf(file), 0600);
    EXPECT_EQ(ReadFile(file), "two");
    // Rewriting must leave no temporary file behind next to the target.
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder + "/a/b")), 1);

    const std::string log = folder + "/Log/day.log";
    AppendToFile(log, "x");
    chmod(log.c_str(), 0644);
    AppendToFile(log, "y");
    EXPECT_EQ(ModeOf(log), 0600);
    EXPECT_EQ(ModeOf(folder + "/Log"), 0700);
    EXPECT_EQ(ReadFile(log), "xy");
}

TEST_F(FilesTest, AFileWhereAFolderShouldBeIsAFailure) {
    WriteFile(folder + "/taken", "a file");
    EXPECT_THROW(WriteFile(folder + "/taken/file", "x"), std::system_error);
    EXPECT_THROW(AppendToFile(folder + "/taken/file", "x"), std::system_error);
    EXPECT_THROW(CreateFolders(folder + "/taken"), std::system_error);
    EXPECT_THROW(RemoveFilesOfKind(folder + "/taken", {".script"}), std::system_error);
    EXPECT_EQ(ReadFile(folder + "/taken"), "a file");
}

} // namespace
} // namespace marnavo
