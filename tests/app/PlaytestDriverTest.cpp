#include "base/Files.h"
#include "base/Format.h"
#include "support/ChildProcess.h"

#include <filesystem>

#include <gmock/gmock.h>

namespace marnavo {
namespace {

namespace fs = std::filesystem;

// The driver plays each script in a game of its own; a step that fails names its line and ends with status 1.
TEST(PlaytestDriverTest, AScriptNamesABuildingByItsKindAndNumberAndARowByTheTextThatItShows) {
    const struct {
        std::string script;
        int status;
        std::string told;
    } cases[] = {
        {"tap building smallHut\nwait residency_Screen\nback\ngone residency_Screen\ntap building farm 1\nwait "
         "products/soy\n",
         0, ""},
        {"tap building farm 99\n", 1, "line 1: tap building farm 99: The map has "},
        {"tap building farm -1\n", 1, "a building's number counts from 0"},
        // The name typed into the search field is no row.
        {"tap building club\ntap club_Screen/tabs/item_2\ntap club_Screen/pages/discovery/bar/query\ntype Sophia\n"
         "tap club_Screen/pages/discovery/bar/search\ntap text Sophia\nwait ButtonListTooltip\n",
         0, ""},
        {"tap building club\ntap text Nobody\n", 1, "line 2: tap text Nobody: Waited in vain for \"Nobody\""},
        // The lighthouse is no building of the city's list; a tap on what does not show is left out, and the screens
        // that cover the city are closed.
        {"tap building smallHut\nwait residency_Screen\ntapif simpleConfirm_Popup/accept\nclear\n"
         "gone residency_Screen\ntap building lighthouse\nexpect Repair the harbor first.\n",
         0, ""},
        // The summary waits for a game that is restarting itself.
        {"tap HUD/settings\ntap settings_Screen/tabs/item_2\ntap languageRow/language\ntap fa_IR\ntap apply\n"
         "play 0.6\nsummary\n",
         0, "city: coop event 0"},
    };
    const fs::path folder = fs::temp_directory_path() / ("marnavo-driver-" + std::to_string(getpid()));
    fs::create_directories(folder);
    for (const auto& [script, status, told] : cases) {
        SCOPED_TRACE(script);
        WriteFile(folder / "script", script);
        ChildProcess driver(
            Format("'{0}/marnavo-playtest' --out '{1}' '{1}/script' 2>&1", MARNAVO_BIN_DIR, folder.string()));
        std::string output;
        try {
            while (true)
                output += driver.ReadLine();
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(driver.Wait(), status) << output;
        EXPECT_THAT(output, testing::HasSubstr(told));
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace marnavo
