/*
 * Checks that a cache entry, made of several files and a hash kept in the preferences, survives a
 * kill at any point of saving. The tests write through one cache object and read through a new
 * one, as the next start would. SaveSteps hands out the single writes, so a test can stop after
 * any of them.
 */
#include "core/resources/HashNamedCache.h"

#include "base/Files.h"
#include "support/BareGameTest.h"

#include <filesystem>

namespace marnavo {
namespace {

// Both cache objects here need the same folder, preference key and extensions, or Restart would
// look at another entry.
class HashNamedCacheTest : public BareGameTest {
protected:
    // What a start reads: the stored hash and the contents of its files, or nothing when it can't.
    std::optional<std::vector<std::string>> Restart() const {
        const HashNamedCache fresh("Cache", UserPrefs::prefKey::latest_js_script_hash, {".script", ".iv"});
        const std::string hash = fresh.hash();
        // No entry is a normal state and gives an empty list; nullopt means that a stored hash
        // leads to files that can't be read.
        if (hash.empty())
            return std::vector<std::string>();
        try {
            return std::vector{hash, fresh.Read(hash, ".script"), fresh.Read(hash, ".iv")};
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    std::vector<std::string> Files() const {
        // A directory is listed in no fixed order, so callers compare without regard to it.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(cache.folder()))
            names.push_back(entry.path().filename());
        return names;
    }

    const HashNamedCache cache{"Cache", UserPrefs::prefKey::latest_js_script_hash, {".script", ".iv"}};
};

TEST_F(HashNamedCacheTest, AKillBetweenAnyTwoWritesLeavesAnEntryThatReads) {
    const std::vector<std::string> old{"old", "old text", "old iv"};
    const std::vector<std::string> next{"new", "new text", "new iv"};
    const size_t count = cache.SaveSteps("new", {"new text", "new iv"}).size();
    // The loop's expectation counts on four writes; a new step means thinking again about where
    // the switch happens.
    ASSERT_EQ(count, 4u);

    for (size_t done = 0; done <= count; ++done) {
        // Each round starts again from a whole old entry.
        cache.Clear();
        cache.Save("old", {"old text", "old iv"});
        const auto steps = cache.SaveSteps("new", {"new text", "new iv"});
        for (size_t i = 0; i < done; ++i)
            steps[i]();

        const auto read = Restart();
        ASSERT_TRUE(read.has_value()) << "killed after " << done << " writes";
        // After 0, 1 or 2 writes the old entry still reads; the third makes the new one count, so
        // its files must be complete by then. After the fourth the old files are gone.
        EXPECT_EQ(*read, done < 3 ? old : next) << "killed after " << done << " writes";
    }
    EXPECT_THAT(Files(), testing::UnorderedElementsAre("new.script", "new.iv"));
}

TEST_F(HashNamedCacheTest, SavingAgainUnderTheSameHashOrAfterAnInterruptedClearLeavesOneEntry) {
    cache.Save("same", {"a", "b"});
    // The files being replaced are also the current ones, so cleaning up must not delete them.
    cache.Save("same", {"c", "d"});
    EXPECT_EQ(Restart(), (std::vector<std::string>{"same", "c", "d"}));

    UserPrefs::DeleteKey(UserPrefs::prefKey::latest_js_script_hash); // the first write of Clear
    EXPECT_EQ(Restart(), std::vector<std::string>());
    // Saving removes the leftover "same" files but spares a file with a foreign extension.
    WriteFile(cache.folder() + "/notes.txt", "mine");
    cache.Save("other", {"e", "f"});
    EXPECT_THAT(Files(), testing::UnorderedElementsAre("other.script", "other.iv", "notes.txt"));
    EXPECT_EQ(cache.hashOfWholeEntry(), "other");

    // hash gives the stored name even with a file gone, while hashOfWholeEntry wants all of them.
    std::filesystem::remove(cache.folder() + "/other.iv");
    EXPECT_EQ(cache.hash(), "other");
    EXPECT_EQ(cache.hashOfWholeEntry(), "");
}

TEST_F(HashNamedCacheTest, AHashThatIsNoPlainFileNameIsNeitherWrittenNorRead) {
    for (const char* hash : {"", "  ", "..", "../up", "a/b"}) {
        cache.Save(hash, {"x", "y"});
        EXPECT_EQ(cache.hash(), "") << hash;
        // Storing the hash directly goes round Save, so reading has to refuse it as well.
        UserPrefs::SetString(UserPrefs::prefKey::latest_js_script_hash, hash);
        EXPECT_EQ(Restart(), std::vector<std::string>()) << hash;
    }
    EXPECT_FALSE(std::filesystem::exists(platform.dataFolder() + "/up.script"));
    // One content for two extensions is a caller's mistake and throws.
    EXPECT_THROW(cache.Save("h", {"only one"}), std::invalid_argument);
}

} // namespace
} // namespace marnavo
