/*
 * Runs the desktop platform against a scratch folder and checks what it leaves on disk, how it
 * recovers from damage or refused writes, and how it opens addresses. Persistence is tested by
 * constructing a second DesktopPlatform on the same folder, so that only the files can carry a
 * value across. The log recorder shows whether a failure was reported, and how often.
 */
#include "base/Files.h"
#include "base/Ulvlogger.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/recording/RecordingPlatform.h"

#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>

namespace marnavo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// The folder's path is built from scratch, which therefore has to be declared first.
struct PlatformTest : testing::Test {
    RecordingPlatform scratch;
    std::string folder = scratch.dataFolder() + "/data";
    LogRecorder log;
};

TEST_F(PlatformTest, StoresSurviveAKill) {
    const std::string id = DesktopPlatform(folder).device().id;
    // EXPECT_EXIT runs this in a child process, so nothing it holds in memory reaches the checks
    // below.
    const auto writeAndDie = [&] {
        DesktopPlatform device(folder);
        device.preferences().SetString("name", "شیراز \"1\"\n");
        device.preferences().SetInt("count", -7);
        device.preferences().SetInt("gone", 1);
        device.preferences().DeleteKey("gone");
        device.protectedStore().SetString("salt", "s3cret");
        device.preferences().SetNote("state", "Status:Ok,");
        // SIGKILL cannot be caught and no destructor runs, so each change must already have
        // reached its file when its call returned.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    DesktopPlatform device(folder);
    EXPECT_EQ(device.device().id, id);
    EXPECT_NE(scratch.device().id, id);
    EXPECT_EQ(device.preferences().GetString("name"), "شیراز \"1\"\n");
    EXPECT_EQ(device.preferences().GetInt("count"), -7);
    // The value stored under name is a text, so asking for it as a number gives the fallback 5.
    EXPECT_EQ(device.preferences().GetInt("name", 5), 5);
    EXPECT_FALSE(device.preferences().HasKey("gone"));
    EXPECT_EQ(device.protectedStore().GetString("salt"), "s3cret");
    EXPECT_EQ(device.preferences().GetString("state"), "Status:Ok,");
}

TEST_F(PlatformTest, TheCredentialIsNeitherInTheClearNorReadableByOthers) {
    DesktopPlatform(folder).protectedStore().SetString("salt", "s3cret");
    // Goes through every file in the folder, so a draft or side file that held the secret would be
    // found as well.
    for (const auto& file : fs::directory_iterator(folder)) {
        EXPECT_THAT(ReadFile(file.path()).value(), Not(HasSubstr("s3cret")));
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
}

TEST_F(PlatformTest, ADataFolderThatOthersCouldOpenIsClosedToThem) {
    fs::create_directories(folder);
    // The folder exists beforehand and is open to everyone; constructing the platform has to
    // narrow it to its owner.
    fs::permissions(folder, fs::perms::all);
    DesktopPlatform device(folder);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
}

TEST_F(PlatformTest, ADamagedStoreIsSetAsideAndReported) {
    DesktopPlatform(folder).protectedStore().SetString("salt", "s3cret");
    std::string sealed = ReadFile(folder + "/protected.bin").value();
    // Flips one bit in the middle of the sealed file. The preferences are damaged differently, as
    // JSON that breaks off.
    sealed[sealed.size() / 2] ^= 1;
    WriteFile(folder + "/protected.bin", sealed);
    WriteFile(folder + "/preferences.json", "{\"half");

    DesktopPlatform device(folder);
    EXPECT_FALSE(device.protectedStore().HasKey("salt"));
    // The damaged bytes are kept unchanged under another name, and the store starts without them.
    EXPECT_EQ(ReadFile(folder + "/protected.bin.damaged"), sealed);
    // One error for each of the two stores.
    EXPECT_EQ(log.messages(Ulvlogger::LogLevel::Error).size(), 2);
}

// The store writes a draft beside its file and renames it; a folder in the draft's place refuses every write.
TEST_F(PlatformTest, ARefusedChangeLivesInMemoryAndReachesTheDiskWithTheNextChange) {
    DesktopPlatform device(folder);
    KeyValueStore& store = device.preferences();
    store.SetString("kept", "1");
    const std::string before = ReadFile(folder + "/preferences.json").value();
    fs::create_directory(folder + "/preferences.json.writing");

    store.SetString("events", "[2]");
    store.SetString("events", "[3]");
    EXPECT_FALSE(store.isOnDisk());
    EXPECT_EQ(store.GetString("events"), "[3]");
    EXPECT_EQ(ReadFile(folder + "/preferences.json"), before);
    EXPECT_EQ(log.messages(Ulvlogger::LogLevel::Warn).size(), 1) << "one warning for a run of failures";
    EXPECT_TRUE(log.messages(Ulvlogger::LogLevel::Error).empty());

    fs::remove(folder + "/preferences.json.writing");
    // The value equals the one in memory, yet it must still be written, because the last write
    // failed and the file is behind.
    store.SetString("events", "[3]");
    EXPECT_TRUE(store.isOnDisk());
    EXPECT_EQ(DesktopPlatform(folder).preferences().GetString("events"), "[3]");
}

TEST_F(PlatformTest, TheDataFolderFollowsTheXdgRules) {
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DesktopPlatform::DefaultDataFolder(), "/data/marnavo");
    // The XDG rules accept only absolute paths, so a relative one is ignored and the default below
    // HOME applies.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DesktopPlatform::DefaultDataFolder(), "/home/player/.local/share/marnavo");
}

TEST_F(PlatformTest, TheOpenerGetsAnAddressAsOneArgumentAndNeverAnOptionOrAFile) {
    const std::string opened = folder + "/opened";
    WriteFile(folder + "/xdg-open",
              "#!/bin/sh\nprintf '%s|' \"$@\" > " + opened + ".new; /bin/mv " + opened + ".new " + opened);
    fs::permissions(folder + "/xdg-open", fs::perms::owner_exec, fs::perm_options::add);
    // Puts the folder first in the search path, so that this opener is found before a real one.
    setenv("PATH", (folder + ":" + getenv("PATH")).c_str(), 1);

    DesktopShell shell;
    // Refused are an empty text, an option, a plain path, a file address whatever its case, a
    // colon that comes only after a slash, and an empty scheme.
    for (const char* refused : {"", "--help", "/etc/passwd", "FILE:///etc/passwd", "a/b:c", ":"})
        EXPECT_FALSE(shell.OpenUrl(refused)) << refused;

    ASSERT_TRUE(shell.OpenUrl("https://example.com/?key=a b;$(reboot)"));
    // OpenUrl can return before the opener has finished, so this waits up to 1000 times 10 ms,
    // about ten seconds.
    for (int wait = 0; wait < 1000 && !fs::exists(opened); ++wait)
        usleep(10'000);
    // A single bar at the end proves a single argument, with the space, the semicolon and the
    // dollar sign passed on untouched.
    EXPECT_EQ(ReadFile(opened), "https://example.com/?key=a b;$(reboot)|");
}

} // namespace
} // namespace marnavo
