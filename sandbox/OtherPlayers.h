#pragma once

#include "base/EnumNames.h"
#include "sandbox/City.h"
#include "sandbox/Dice.h"

namespace marnavo::sandbox {

class Sandbox;

// How often the simulated players act. The numbers are the rules' instance of the name with "Pace".
MARNAVO_ENUM(SocialPace, normal, fast);

// What an act of a simulated player may use. Whatever it stores goes through the stored players, as a request
// handler's does, in the act's own transaction.
class Deed {
public:
    Deed(Sandbox& sandbox, std::int64_t actor, int time, Dice dice);

    Sandbox& sandbox;
    // The simulated player who acts.
    const std::int64_t actor;
    const int time;
    // What a planned reaction is about, as its feature planned it: a tribe, a request, a player.
    std::int64_t subject = 0;

    // The actor's city. What is changed in it is stored when the act returns.
    City& city();
    void SaveCity();
    // From 0 to `count` - 1, the same for the same seed, actor and time.
    int Pick(int count);

private:
    std::optional<City> opened;
    Dice dice;
};

// Throws Refusal, which undoes what it has changed.
using Act = void (*)(Deed&);

// The other players of the world, played by the sandbox: stored players with ids that no account gets, who each
// act now and then. When, and which act of the features' ones, follows from the seed, the player and the clock alone.
class OtherPlayers {
public:
    static constexpr std::int64_t firstId = 100;
    static constexpr std::int64_t lastId = 999;
    static bool IsOne(std::int64_t playerId) { return playerId >= firstId && playerId <= lastId; }

    OtherPlayers(Sandbox& sandbox, std::uint64_t seed, SocialPace pace);

    // Stores those of them that the data folder lacks, each with a first time to act, and has the features add
    // theirs.
    void Populate(int now);
    // Stores one more of them, unless the data folder has it already. What it writes in the chats is in its own
    // language, whoever reads it: "fa_IR", "en_US", ...
    void Enlist(std::int64_t playerId, const std::string& name, int now, const std::string& language = "fa_IR");
    // What one tick of the world has to do: each one whose time had come when it began acts once, and then the
    // reactions that are due once those acts are done are carried out. A reaction that one of them plans waits for a
    // later tick, and a time long past is not made up for.
    class Round {
    public:
        explicit Round(int now) : now(now) {}

    private:
        friend class OtherPlayers;

        const int now;
        std::vector<std::int64_t> actors;
        std::size_t actorsDone = 0;
        // Taken once the acts are done.
        std::optional<std::vector<std::int64_t>> plans;
        std::size_t plansDone = 0;
    };

    // The round of a tick at `now`, of which Step carries out one act or reaction at a time.
    Round BeginRound(int now);
    // Carries out the next act or reaction of the round, each in its own transaction. False once none is left.
    bool Step(Round& round);
    // One act now: the named one, or the one that chance picks.
    void Act(std::int64_t playerId, int now, std::string_view actName = {});
    // Has the player carry out one of the features' reactions at `time`, or at the first tick after it. A plan is
    // stored, and so outlives a restart.
    void Plan(std::int64_t playerId, std::string_view reaction, int time, std::int64_t subject = 0);
    bool IsPlanned(std::string_view reaction, std::int64_t subject);

    std::vector<std::int64_t> ids();

private:
    struct Pauses {
        int shortest;
        int longest;
    };

    // `planned` is the time for which the act was planned, from which it takes its chance.
    void Act(std::int64_t playerId, int now, std::string_view actName, int planned);
    void React(std::int64_t playerId, int now, const std::string& reaction, int planned, std::int64_t subject);
    // Undoes what the deed changed when it throws, and logs why.
    void Carry(Deed& deed, std::string_view what, ::marnavo::sandbox::Act act);
    // A few minutes, or seconds at the fast pace.
    int Pause(std::int64_t playerId, int after);

    Sandbox& sandbox;
    std::uint64_t seed;
    SocialPace pace;
    std::optional<Pauses> pauses;
};

} // namespace marnavo::sandbox
