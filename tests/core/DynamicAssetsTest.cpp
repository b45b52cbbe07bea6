/*
 * Checks which pictures the assets manager downloads at a start and what it can load afterwards.
 * StartWith plays one start against a scripted server and returns the fetched addresses; what
 * earlier starts left in the data folder carries over to the next call within a test. The tests
 * therefore read as a series of starts, with loadDynamicTexture showing what was kept.
 */
#include "core/resources/DynamicAssetsManager.h"

#include "base/Files.h"
#include "engine/render/Bitmap.h"
#include "support/BareGameTest.h"

#include <filesystem>

namespace marnavo {
namespace {

using testing::ElementsAre;

// Makes OnLoaderKilled callable, so the fixture can set off the download itself.
class StartedAssetsManager : public DynamicAssetsManager {
public:
    using DynamicAssetsManager::OnLoaderKilled;
};

class DynamicAssetsTest : public BareGameTest {
protected:
    // One start of the game in which the server has that list. Gives the addresses that were fetched.
    std::vector<std::string> StartWith(const std::string& list) {
        std::vector<std::string> fetched;
        // The list is asked for by POST and is not recorded. The lambda refers to locals, so its
        // requests have to come during the Play below.
        server.answer = [&](const HttpRequest& request) {
            if (request.method == "POST")
                return ScriptedServer::Reply{{.code = 200, .body = list}};
            fetched.push_back(request.url);
            const std::string picture = request.url == "garbled" ? "no picture"
                                        : request.url == "wide"  ? Bitmap(4097, 1).EncodePng()
                                                                 : Bitmap(4, 2).EncodePng();
            // "gone" carries a good picture with its 404, so only the status can make it fail.
            return ScriptedServer::Reply{{.code = request.url == "gone" ? 404 : 200, .body = picture}};
        };
        // The old manager goes first, so the new one has to rely on what was stored.
        if (manager)
            manager->node().DestroyImmediately();
        manager = Create<StartedAssetsManager>();
        manager->OnLoaderKilled();
        Play(1s);
        return fetched;
    }

    Ref<StartedAssetsManager> manager;
};

TEST_F(DynamicAssetsTest, FetchesOnlyWhatIsNewChangedOrFailedLastTime) {
    // This tail closes the array that the calls open with their own entry for "a".
    const std::string rest = R"({"key":"b","url":"b1"}, {"key":"c","url":"gone"}, {"key":"d","url":"garbled"},
                                {"key":"e","url":""}])";
    EXPECT_THAT(StartWith(R"([{"key":"a","url":"a1"},)" + rest), ElementsAre("a1", "b1", "gone", "garbled"));
    // "a" has a new address and "b" is unchanged; the two failures are tried again. The empty
    // address of "e" is not requested in either start.
    EXPECT_THAT(StartWith(R"([{"key":"a","url":"a2"},)" + rest), ElementsAre("a2", "gone", "garbled"));
    EXPECT_EQ(manager->loadDynamicTexture("b")->size(), (Vec2{4, 2}));
    EXPECT_EQ(manager->loadDynamicTexture("d"), nullptr);

    // An unreadable list must not cost the player the pictures already held.
    EXPECT_THAT(StartWith("not a list"), ElementsAre());
    EXPECT_NE(manager->loadDynamicTexture("a"), nullptr);

    std::filesystem::remove_all(platform.dataFolder() + "/Resources");
    log.Clear();
    EXPECT_EQ(manager->loadDynamicTexture("a"), nullptr);
    EXPECT_THAT(log.messages(), ElementsAre(testing::HasSubstr("dynamic assets directory does not exist")));
}

TEST_F(DynamicAssetsTest, APictureTooLargeToHoldIsRefusedAndFetchedAgainLater) {
    const std::string list = R"([{"key":"wide","url":"wide"}])";
    // At 4097 pixels wide the picture is refused: no file is written, so the next start asks
    // again.
    EXPECT_THAT(StartWith(list), ElementsAre("wide"));
    EXPECT_FALSE(ReadFile(platform.dataFolder() + "/Resources/wide"));
    EXPECT_THAT(StartWith(list), ElementsAre("wide"));
}

TEST_F(DynamicAssetsTest, AKeyCannotLeadOutOfTheFolder) {
    // Keys with path parts, an entry without a key and a bare number are dropped before any
    // request.
    EXPECT_THAT(StartWith(R"([{"key":"../out","url":"a"}, {"key":"..","url":"b"}, {"url":"c"}, 7])"), ElementsAre());
    EXPECT_FALSE(ReadFile(platform.dataFolder() + "/out"));
}

} // namespace
} // namespace marnavo
