/*
 * Runs a game client against a sandbox server inside one test and judges the run when it ends.
 * City edits go to the server's stored copy, and the client sees them when it next loads, so
 * EditCity, Sent and ExpectSameAfterRestart first send the events still waiting in the client.
 * TearDown gathers the client's errors and the server's refusals, and fails the test for those
 * that no allowed text covers.
 */
#include "support/PlaytestFixture.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "engine/scene/World.h"
#include "model/Player.h"
#include "sandbox/City.h"
#include "sandbox/Sandbox.h"
#include "support/WindowSize.h"
#include "tools/playtest/CitySummary.h"

#include <filesystem>

namespace marnavo {

void StoreMembership(sandbox::Database& database, std::int64_t tribe, std::int64_t player) {
    // A tribe that is already stored keeps its row. A new one with id 7 is named "Tribe7" and has
    // the player as its creator.
    database.Run("INSERT OR IGNORE INTO tribes (id, name, description, level, score, status, creator, createdAt, "
                 "changedAt) VALUES (?, ?, '', 1, 0, 0, ?, 0, 0)",
                 {tribe, Format("Tribe{0}", tribe), player});
    database.Run("INSERT OR REPLACE INTO members (player, tribe, role, joinedAt) VALUES (?, ?, 0, 0)", {player, tribe});
}
namespace {

void Edit(sandbox::Sandbox& server, std::int64_t id, const std::function<void(sandbox::City&)>& change) {
    sandbox::City city = server.OpenCity(id);
    change(city);
    server.players().Save(city.data());
}

} // namespace

PlaytestFixture::PlaytestFixture(std::string city)
    : Playtest({.assetsFolder = MARNAVO_ASSETS_DIR, .city = std::move(city)}) {
    UseSizeFromEnvironment(options());
    UseWindowFromEnvironment(options());
}

void PlaytestFixture::TearDown() {
    // The picture needs the running world, so it comes before Kill. A parameterised name such as
    // "Plays/0" becomes "Plays-0-failure", as the slash would otherwise name a folder.
    if (HasFailure() && World::exists())
        Shot(Replace(testing::UnitTest::GetInstance()->current_test_info()->name(), "/", "-") + "-failure");
    Kill();

    std::vector<std::string> errors = log().messages(Ulvlogger::LogLevel::Error);
    std::ranges::copy_if(serverLog(), std::back_inserter(errors), [](const std::string& line) {
        return Contains(line, " refused: ") || Contains(line, "unknown path") || Contains(line, "answered 500");
    });
    for (const std::string& error : errors)
        if (std::ranges::none_of(allowedErrors, [&](const std::string& text) { return Contains(error, text); }))
            ADD_FAILURE() << "Unexpected error: " << error;
}

void PlaytestFixture::StartWith(const std::function<void(sandbox::City&)>& change) {
    Start();
    RelaunchWith(change);
}

void PlaytestFixture::RelaunchWith(const std::function<void(sandbox::City&)>& change) {
    // Read while the client still runs, because the player belongs to it and the edit comes after
    // Quit.
    const std::int64_t id = player().id();
    Quit();
    Edit(server(), id, change);
    Start();
}

void PlaytestFixture::EditCity(const std::function<void(sandbox::City&)>& change) {
    // Events that wait must reach the server before the edit, or they would be applied on top of
    // it later.
    SendEvents();
    Edit(server(), player().id(), change);
}

Player& PlaytestFixture::player() {
    return *Player::instance();
}

bool PlaytestFixture::Logged(std::string_view text) {
    return std::ranges::any_of(log().messages(), [&](const std::string& line) { return Contains(line, text); });
}

std::vector<StringMap> PlaytestFixture::Sent(std::string_view eventName) {
    SendEvents();
    std::vector<StringMap> found;
    for (const NetworkEvent& event : server().appliedEvents())
        if (*event.type == eventName)
            found.push_back(*event.parameters);
    return found;
}

std::vector<std::string> PlaytestFixture::Published(std::string_view topic) {
    std::vector<std::string> payloads;
    // Messages under the broker user's own name are left out, which leaves those of the clients.
    for (const auto& [client, message] : server().broker().published())
        if (client != sandbox::brokerUser && message.Topic == topic)
            payloads.push_back(message.Payload);
    return payloads;
}

void PlaytestFixture::ExpectSameAfterRestart() {
    SendEvents();
    const std::vector<std::string> before = SummariseCity();
    Restart();
    ExpectSameCity(before);
}

void PlaytestFixture::ExpectSameCity(const std::vector<std::string>& before) {
    const std::vector<std::string> after = SummariseCity();
    std::vector<std::string> lost;
    std::vector<std::string> gained;
    // Both lists must be sorted for set_difference. If "wheat 5" became "wheat 4", the first is
    // lost and the second gained.
    std::ranges::set_difference(before, after, std::back_inserter(lost));
    std::ranges::set_difference(after, before, std::back_inserter(gained));
    // The two differences share no line, so they are equal only when both are empty.
    EXPECT_EQ(lost, gained) << "what went away, and what came instead";
}

void PlaytestFixture::Shot(const std::string& name) {
    const char* folder = std::getenv("MARNAVO_SHOTS");
    if (!folder)
        return;
    std::filesystem::create_directories(folder);
    SaveScreenshot(Format("{0}/{1}-{2}.png", folder, name, options().locale));
}

} // namespace marnavo
