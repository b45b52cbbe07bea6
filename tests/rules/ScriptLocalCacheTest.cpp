/*
 * Saves compiled scripts under a hash, loads them back and looks at the files left in the Script
 * folder. The cache finds its latest script through a hash kept in UserPrefs, so file and
 * preference must agree. The tests bring the two out of step with damaged files and with hashes
 * that contain a path.
 */
#include "rules/ScriptLocalCache.h"

#include "base/Files.h"
#include "core/UserPrefs.h"
#include "net/thrift/ScriptRecords.h"
#include "rules/ScriptCompiler.h"
#include "support/BareGameTest.h"

#include <filesystem>

namespace marnavo {
namespace {

using testing::UnorderedElementsAre;

class ScriptLocalCacheTest : public BareGameTest {
protected:
    std::string PathOf(const std::string& name) const { return platform.dataFolder() + "/" + name; }

    std::vector<std::string> CachedFiles() const {
        std::vector<std::string> names;
        // The folder must exist, or the iterator throws. Its order is unspecified, so callers
        // compare without order.
        for (const auto& entry : std::filesystem::directory_iterator(PathOf("Script")))
            names.push_back(entry.path().filename());
        return names;
    }

    const std::shared_ptr<script::Script> tree = ScriptCompiler::Compile("const A = 1;");
};

TEST_F(ScriptLocalCacheTest, KeepsOneScriptAndLeavesOtherFilesAlone) {
    EXPECT_EQ(ScriptLocalCache::GetLatestScriptHashIfExists(), std::nullopt);
    WriteFile(PathOf("Script/notes.txt"), "mine");
    ScriptLocalCache::SaveScript(*ScriptCompiler::Compile(""), "old");
    // Saving replaces the earlier script, but a file the cache did not write stays.
    ScriptLocalCache::SaveScript(*tree, "new");

    EXPECT_THAT(CachedFiles(), UnorderedElementsAre("new.script", "notes.txt"));
    EXPECT_EQ(ScriptLocalCache::GetLatestScriptHashIfExists(), "new");
    EXPECT_EQ(ScriptLocalCache::GetLatestScript().script->Write(), tree->Write());

    ScriptLocalCache::DeleteAllCachedScripts();
    EXPECT_THAT(CachedFiles(), UnorderedElementsAre("notes.txt"));
    // An empty cache gives a null script, without an exception or a logged error.
    EXPECT_EQ(ScriptLocalCache::GetLatestScript().script, nullptr);
    EXPECT_THAT(log.messages(Ulvlogger::LogLevel::Error), testing::IsEmpty());
}

TEST_F(ScriptLocalCacheTest, ABrokenFileIsNotOfferedToTheServer) {
    ScriptLocalCache::SaveScript(*tree, "hash");
    // Five bytes are too few to decode, while the stored hash still points to the file.
    WriteFile(PathOf("Script/hash.script"), tree->Write().substr(0, 5));

    EXPECT_THROW(ScriptLocalCache::GetLatestScript(), WireError);
    EXPECT_EQ(ScriptLocalCache::GetLatestScriptHashIfExists(), std::nullopt);
    EXPECT_THAT(log.messages(), testing::Contains(testing::StartsWith("Cached script is broken.")));
}

TEST_F(ScriptLocalCacheTest, AHashCannotNameAFileOutsideTheFolder) {
    ScriptLocalCache::SaveScript(*tree, "../outside");
    // "../outside" would resolve to the data folder itself, one level above Script.
    EXPECT_EQ(ReadFile(PathOf("outside.script")), std::nullopt);

    // Now the loading side alone: a valid script lies at that path and the preference names it,
    // yet it must not be loaded.
    WriteFile(PathOf("Script/../outside.script"), tree->Write());
    UserPrefs::SetString(UserPrefs::prefKey::latest_script_hash, "../outside");
    EXPECT_EQ(ScriptLocalCache::GetLatestScript().script, nullptr);
}

} // namespace
} // namespace marnavo
