/*
 * Plays the game through its interface and compares what the widgets show with the state behind
 * them: the installed texts, their cached copy and the screen on top. Tests of the loading page
 * call Launch, look while the bar moves and end with WaitUntilLoaded, while the others call Start
 * and act right after it. Progress is polled through WaitFor and WaitUntil, so a check that
 * depends on a moment has to follow the wait that establishes it.
 */
#include "../ui/MoFile.h"
#include "core/UserPrefs.h"
#include "engine/widgets/Slider.h"
#include "net/thrift/ServiceRecords.h"
#include "support/PlaytestFixture.h"
#include "ui/GUIUtils.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationLocalCache.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

using InterfacePlaytest = PlaytestFixture;

TEST_F(InterfacePlaytest, TheLoadingPageShowsATipAStoryAndAMovingBarInEveryLanguage) {
    for (const char* locale : {"fa_IR", "en_US", "ar_SA", "tr_TR", "ru_RU"}) {
        SCOPED_TRACE(locale);
        options().locale = locale;
        // The five launches share one fixture and its preferences, so a hash kept from one
        // language would still be there for the next.
        UserPrefs::DeleteKey(UserPrefs::prefKey::latest_localization_hash);
        Launch();
        const Ref<Slider> bar = WaitFor("LoadingPage/progress").Get<Slider>();
        WaitUntil("the bar moves", [&] { return bar->value() >= 28; });
        Shot("loading");

        const auto texts = [](const std::string& family, int last) {
            std::vector<std::string> all;
            for (int number = 1; number <= last; ++number)
                all.push_back(Localization::instance()->GetString(family + std::to_string(number)));
            return all;
        };
        EXPECT_EQ(EnumName(Localization::locale()), locale);
        // Any of tip__1 to tip__5 will do. They are looked up in the language now installed, so a
        // tip left from the previous pass does not match.
        EXPECT_THAT(texts("tip__", 5), testing::Contains(TextOf("LoadingPage/tip")));
        EXPECT_THAT(texts("loading_story_", 3), testing::Contains(TextOf("LoadingPage/story")));
        WaitUntil("the bar is full", [&] { return bar->value() == 100; });
        WaitUntilLoaded();
    }
}

TEST_F(InterfacePlaytest, ACatalogWithOnlyTheFirstStoryShowsNone) {
    Start();
    // Saved before Launch so that this launch can find it. Its only key ends in 0, while the
    // stories looked up above are numbered from 1.
    LocalizationLocalCache::SaveLocalization(MoFile({{"loading_story_0", "never shown"}}), "one-story");
    Launch();
    const Ref<Slider> bar = WaitFor("LoadingPage/progress").Get<Slider>();
    // An empty text proves something only once loading is under way.
    WaitUntil("the bar moves", [&] { return bar->value() > 0; });
    EXPECT_THAT(TextOf("LoadingPage/foot"), testing::IsEmpty());
    WaitUntilLoaded();
}

TEST_F(InterfacePlaytest, OnlyASoundCatalogFromTheServerReplacesTheInstalledOneAndItsCopy) {
    AllowError("localization");
    Start();
    const auto serve = [this](const std::string& hash, const std::string& catalog) {
        LocalizationData reply;
        reply.hash = hash;
        reply.data = catalog;
        // The handler stays in place after this lambda returns, so it owns the reply's bytes
        // instead of referring to the local record.
        network().intercept = [body = reply.Write()](const HttpRequest& request) {
            const bool isCatalog = SandboxTransport::PathOf(request) == "player/localization";
            return isCatalog ? std::optional(HttpResponse{.code = 200, .body = body}) : std::nullopt;
        };
        const Task<> fetch = Localization::instance()->GetLocalizationIfNotCache();
        WaitUntil("the fetch ends", [&] { return fetch.done(); });
        return Localization::instance()->GetString("yes");
    };

    // Each call builds on what the one before left installed. Damaged data and a blank hash both
    // leave "Aye" in place. The hash "../third" does bring in "Yep", but the cached copy remains
    // that of "first": using a catalog and storing it are decided separately.
    EXPECT_EQ(serve("first", MoFile({{"yes", "Aye"}})), "Aye");
    EXPECT_EQ(serve("second", "damaged"), "Aye");
    EXPECT_EQ(serve(" ", MoFile({{"yes", "Yea"}})), "Aye");
    EXPECT_EQ(serve("../third", MoFile({{"yes", "Yep"}})), "Yep");
    EXPECT_EQ(LocalizationLocalCache::GetLatestLocalization().hash, "first");
}

TEST_F(InterfacePlaytest, ALinkOpensABuildingsScreenForThatBuilding) {
    Start();
    GUIUtils::OpenURL("marnavo://open?modal=storage");
    WaitFor("storage_Screen/wheat");
    // The wait above shows only that the screen opened; the owner shows that it was opened for a
    // building.
    EXPECT_TRUE(Navigator::instance()->Peek()->owner != nullptr);
}

TEST_F(InterfacePlaytest, EscapeClosesThePopupThenTheScreenThenAsksWhetherToLeave) {
    Start();
    Tap("settings");
    WaitFor("settings_Screen");
    PopupManager::instance()->Add(PopupType::simpleConfirm);
    WaitFor("simpleConfirm_Popup");

    Back();
    WaitUntilGone("simpleConfirm_Popup");
    // One press closes one layer, so the screen under the popup must still be there.
    EXPECT_TRUE(Shows("settings_Screen"));
    Back();
    WaitUntilGone("settings_Screen");
    Back();
    WaitForText("Do you want to leave the game?");
    Tap("ExitConfirm_Popup/cancel");
    WaitUntilGone("ExitConfirm_Popup");
}

} // namespace

} // namespace marnavo
