#pragma once

#include "tools/playtest/Playtest.h"

#include <gmock/gmock.h>

namespace marnavo {

class MapElement;
class Player;

namespace sandbox {
class City;
class Database;
} // namespace sandbox

// Stores the player as a member of the tribe, which the server makes if it lacks it: a test that answers for the
// tribe itself needs that for the server to keep its chat and answer its history.
void StoreMembership(sandbox::Database& database, std::int64_t tribe, std::int64_t player);

// A playtest that fails on any error in the game's log, and on any event that the sandbox refused, unless the test
// expects it. It starts nothing by itself: set options(), then call Start(). For another city, derive:
//
//     struct TutorialTest : PlaytestFixture { TutorialTest() : PlaytestFixture("new") {} };
class PlaytestFixture : public testing::Test, public Playtest {
protected:
    explicit PlaytestFixture(std::string city = "grown");
    void TearDown() override;

    // Starts once to sign the player up, then again on the city as `change` leaves it on the server.
    void StartWith(const std::function<void(sandbox::City&)>& change);
    // Closes the client, lets `change` edit the player's city on the server, and starts it again.
    void RelaunchWith(const std::function<void(sandbox::City&)>& change);
    // Sends what is waiting, then lets `change` edit the running player's city on the server, which the client hears
    // of at its next load.
    void EditCity(const std::function<void(sandbox::City&)>& change);

    static Player& player();

    // Errors and refusals that contain this text are part of the test.
    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
    bool Logged(std::string_view text);

    // Sends what is waiting, and gives the parameters of every event of that name that the sandbox has applied.
    std::vector<StringMap> Sent(std::string_view eventName);

    // The payloads that the client has published on the topic, oldest first.
    std::vector<std::string> Published(std::string_view topic);
    // Publishes as the server does. The client has it in its next frame.
    void Deliver(const std::string& topic, const WireRecord& record) { server().Publish(topic, record); }

    // Element("farm", 2) also gives the element as its class.
    using Playtest::Element;
    template <class T>
    static T& Element(std::string_view kind, std::size_t index = 0) {
        return dynamic_cast<T&>(Element(kind, index));
    }

    // The end of a playtest: a restart must bring back the city, stock, currencies, queues and orders as they are.
    void ExpectSameAfterRestart();
    // That the client holds the city as it was when `before` was summarised.
    void ExpectSameCity(const std::vector<std::string>& before);

    // Saves NAME-LOCALE.png in the folder that the variable MARNAVO_SHOTS names, and does nothing without it.
    void Shot(const std::string& name);

private:
    std::vector<std::string> allowedErrors;
};

// A playtest played once in each language whose screens are looked at, its parameter the locale, which is set before
// the test starts the game: INSTANTIATE_TEST_SUITE_P(Locales, Suite, Languages()).
template <class Fixture>
class InEachLanguage : public Fixture, public testing::WithParamInterface<const char*> {
protected:
    InEachLanguage() { this->options().locale = this->GetParam(); }
};

inline auto Languages() {
    return testing::Values("fa_IR", "en_US");
}

} // namespace marnavo
