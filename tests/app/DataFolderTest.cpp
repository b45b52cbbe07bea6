#include "core/UserPrefs.h"
#include "support/PlaytestFixture.h"
#include "tools/playtest/Monkey.h"

#include <filesystem>

namespace marnavo {
namespace {

namespace fs = std::filesystem;

// A disk that is full or read-only. A store writes a draft beside its file and renames it, and a folder in the draft's
// place refuses every write, also to root.
class DataFolderTest : public PlaytestFixture {
protected:
    DataFolderTest() { AllowError("Could not save"); }

    void Refuse() {
        for (const char* store : {"preferences.json", "protected.bin"})
            fs::create_directory(Draft(store));
    }

    void Allow() {
        for (const char* store : {"preferences.json", "protected.bin"})
            fs::remove(Draft(store));
    }

    static void Change(int value) { UserPrefs::SetInt(UserPrefs::prefKey::rate_req_num, value); }

private:
    std::string Draft(const std::string& store) { return platform().dataFolder() + "/" + store + ".writing"; }
};

TEST_F(DataFolderTest, ThePlayerIsToldOnceAndAgainOnlyAfterTheDiskHasTakenAChange) {
    Start();
    Refuse();
    Change(1);
    EXPECT_THAT(TextOf("info_Popup"), testing::HasSubstr("disk is full or read-only"));
    Play(0.5s);
    Shot("unsaved");
    Tap("info_Popup/ok");
    WaitUntilGone("info_Popup");

    Change(2);
    Play(3s);
    EXPECT_FALSE(Shows("info_Popup")) << "the same trouble again";

    Allow();
    Change(3);
    Play(2s);
    Refuse();
    Change(4);
    WaitFor("info_Popup");
}

TEST_F(DataFolderTest, OnARefusingDiskTheGamePlaysOnAndStartsAgainAfterAKill) {
    Start();
    Refuse();
    Monkey monkey(*this);
    monkey.Play(60);
    Kill();

    Start();
    monkey.Play(60);
    for (int presses = 0; presses < 20 && Shows("info_Popup"); ++presses) {
        Back();
        Play(0.5s);
    }
    ExpectSameAfterRestart();
}

} // namespace
} // namespace marnavo
