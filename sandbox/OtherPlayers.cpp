/*
 * Plays the simulated players from two stored schedules: the others table holds each one's next
 * time to act, and the plans table the reactions that are due later. A tick takes a round from
 * BeginRound and calls Step until it returns false. Step leads to Act or React, and both hand a
 * Deed to Carry, which runs it and stores its city in one transaction. The dice are seeded afresh
 * from the planned time and not from the moment of the tick, so a late tick draws the same.
 */
#include "sandbox/OtherPlayers.h"

#include "base/Format.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

struct Cast {
    const char* name;
    const char* language;
};

// Two of each language that the game speaks, so that every player meets names written as at home.
constexpr Cast cast[] = {
    {"کوروش", "fa_IR"}, {"شیرین", "fa_IR"}, {"Oliver", "en_US"}, {"Maisie", "en_US"}, {"ليلى", "ar_SA"},
    {"سامر", "ar_SA"},  {"Elif", "tr_TR"},  {"Barış", "tr_TR"},  {"Алёна", "ru_RU"},  {"Дмитрий", "ru_RU"},
};

// What a simulated player starts with: a city worth a visit.
constexpr const char* castCity = "grown";

// Part of the seed, so that an act, a pause and a reaction of one player at the same second draw
// from separate sequences. Renumbering these changes what a given seed plays.
enum class Purpose : std::uint32_t { toAct, toWait, toReact };

// The same for the same seed, player, time and purpose.
Dice ChanceOf(std::uint64_t seed, std::int64_t playerId, int time, Purpose purpose) {
    // A seed_seq keeps 32 bits of each value, so the 64-bit seed goes in as two halves.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(playerId), static_cast<std::uint32_t>(time),
                           static_cast<std::uint32_t>(purpose)};
    return Dice(std::mt19937_64(sequence));
}

} // namespace

Deed::Deed(Sandbox& sandbox, std::int64_t actor, int time, Dice dice)
    : sandbox(sandbox), actor(actor), time(time), dice(dice) {}

// Opened on first use and then kept, so that all changes of an act meet in one City, and an act
// that never asks for it neither loads nor saves one.
City& Deed::city() {
    return opened ? *opened : opened.emplace(sandbox.OpenCity(actor));
}

void Deed::SaveCity() {
    if (opened)
        sandbox.players().Save(opened->data());
}

int Deed::Pick(int count) {
    if (count <= 0)
        throw std::invalid_argument("Deed::Pick: nothing to pick from");
    return dice.Below(count);
}

OtherPlayers::OtherPlayers(Sandbox& sandbox, std::uint64_t seed, SocialPace pace)
    : sandbox(sandbox), seed(seed), pace(pace) {}

// Runs at every start, where Enlist passes over those already stored. The ten of the cast take the
// ids 100 to 109.
void OtherPlayers::Populate(int now) {
    for (std::int64_t id = firstId; id < firstId + CountOf(cast); ++id)
        Enlist(id, cast[id - firstId].name, now, cast[id - firstId].language);
    for (const auto& populate : sandbox.features().populations)
        populate(sandbox, now);
}

void OtherPlayers::Enlist(std::int64_t playerId, const std::string& name, int now, const std::string& language) {
    if (!IsOne(playerId))
        throw std::invalid_argument(Format("The id {0} is not one of a simulated player", playerId));
    Database& database = sandbox.database();
    if (!database.Value("SELECT 1 FROM others WHERE player = ?", {playerId}).isNull())
        return;
    // A player stored under this id without a row in others keeps its city and name, and gets just
    // the language and a first time to act.
    if (!sandbox.players().Exists(playerId))
        sandbox.AddPlayer(castCity, name, playerId);
    City city = sandbox.OpenCity(playerId);
    SetLanguage(city, language);
    sandbox.players().Save(city.data());
    database.Run("INSERT INTO others VALUES (?, ?)", {playerId, now + Pause(playerId, now)});
}

OtherPlayers::Round OtherPlayers::BeginRound(int now) {
    Round round(now);
    // The longest overdue come first and ties go by id, so the order is the same on every run.
    for (const auto& row :
         sandbox.database().Run("SELECT player FROM others WHERE next <= ? ORDER BY next, player", {now}))
        round.actors.push_back(row[0].As<std::int64_t>());
    return round;
}

// Does one piece of work at most, so that the caller can give up its lock between two calls. True
// means that it should be called again, even when the entry turned out to be gone and nothing was
// done.
bool OtherPlayers::Step(Round& round) {
    Database& database = sandbox.database();
    const int now = round.now;
    if (round.actorsDone < round.actors.size()) {
        const std::int64_t id = round.actors[round.actorsDone++];
        // Read again, as requests may have been answered since the round began.
        const Any next = database.Value("SELECT next FROM others WHERE player = ? AND next <= ?", {id, now});
        if (next.isNull())
            return true;
        const int planned = static_cast<int>(next.As<std::int64_t>());
        Act(id, now, {}, planned);
        // The next time counts from the planned one, so that late ticks don't shift the schedule.
        // An act planned for 1000 with a pause of 300 and carried out at 1010 is followed by one
        // at 1300. Carried out at 2000, it finds 1300 already past, and a pause drawn for 2000
        // counts from there instead.
        const int following = planned + Pause(id, planned);
        database.Run("UPDATE others SET next = ? WHERE player = ?",
                     {following > now ? following : now + Pause(id, now), id});
        return true;
    }
    // Read once, so that a plan made by an act of this round is in the list if it is due, while
    // one made by a reaction is not.
    if (!round.plans) {
        round.plans.emplace();
        for (const auto& row : database.Run("SELECT rowid FROM plans WHERE time <= ? ORDER BY time, rowid", {now}))
            round.plans->push_back(row[0].As<std::int64_t>());
    }
    if (round.plansDone == round.plans->size())
        return false;
    // Gone if a request between the steps has carried it out or dropped it.
    const auto rows = database.Run("DELETE FROM plans WHERE rowid = ? RETURNING player, reaction, time, subject",
                                   {(*round.plans)[round.plansDone++]});
    // The plan was deleted before its reaction runs and outside Carry's transaction, so a reaction
    // that fails is not tried again.
    if (!rows.empty()) {
        const auto& row = rows[0];
        React(row[0].As<std::int64_t>(), now, row[1].As<std::string>(), static_cast<int>(row[2].As<std::int64_t>()),
              row[3].As<std::int64_t>());
    }
    return true;
}

// A wrong name throws here, at the one who plans, as React could only log it at a later tick.
void OtherPlayers::Plan(std::int64_t playerId, std::string_view reaction, int time, std::int64_t subject) {
    if (!sandbox.features().reactions.contains(reaction))
        throw std::invalid_argument(Format("There is no reaction {0}", reaction));
    sandbox.database().Run("INSERT INTO plans VALUES (?, ?, ?, ?)", {playerId, std::string(reaction), time, subject});
}

// True whichever player the reaction is planned for, and whenever it is due.
bool OtherPlayers::IsPlanned(std::string_view reaction, std::int64_t subject) {
    return !sandbox.database()
                .Value("SELECT 1 FROM plans WHERE reaction = ? AND subject = ?", {std::string(reaction), subject})
                .isNull();
}

void OtherPlayers::React(std::int64_t playerId, int now, const std::string& reaction, int planned,
                         std::int64_t subject) {
    const auto* act = sandbox.features().reactions.Find(reaction);
    // A stored plan may name a reaction that the features no longer have, which is no reason to
    // stop the tick.
    if (!act || !IsOne(playerId)) {
        sandbox.Log(Format("Player {0} cannot {1}", playerId, reaction));
        return;
    }
    Deed deed(sandbox, playerId, now, ChanceOf(seed, playerId, planned, Purpose::toReact));
    deed.subject = subject;
    Carry(deed, reaction, *act);
}

void OtherPlayers::Act(std::int64_t playerId, int now, std::string_view actName) {
    Act(playerId, now, actName, now);
}

void OtherPlayers::Act(std::int64_t playerId, int now, std::string_view actName, int planned) {
    if (!IsOne(playerId) || sandbox.database().Value("SELECT 1 FROM others WHERE player = ?", {playerId}).isNull())
        throw std::invalid_argument(Format("Player {0} is not a simulated one", playerId));
    const auto& acts = sandbox.features().acts;
    if (acts.empty())
        return;
    Deed deed(sandbox, playerId, now, ChanceOf(seed, playerId, planned, Purpose::toAct));
    // A chance pick takes its number from the deed's own dice, so an act named by the caller may
    // draw differently from the same act picked by chance.
    const auto chosen = actName.empty() ? acts.begin() + deed.Pick(CountOf(acts)) : acts.find(actName);
    if (chosen == acts.end())
        throw std::invalid_argument(Format("There is no act {0}", actName));
    Carry(deed, chosen->first, chosen->second);
}

// The city is saved inside the transaction, so that it and the tables the act wrote change
// together or not at all. The type needs its full name because Act alone means the method in this
// class.
void OtherPlayers::Carry(Deed& deed, std::string_view what, ::marnavo::sandbox::Act act) {
    try {
        sandbox.database().Transact([&] {
            act(deed);
            deed.SaveCity();
        });
    } catch (const std::exception& error) {
        sandbox.Log(Format("Player {0} could not {1}: {2}", deed.actor, what, error.what()));
    }
}

std::vector<std::int64_t> OtherPlayers::ids() {
    std::vector<std::int64_t> found;
    for (const auto& row : sandbox.database().Run("SELECT player FROM others ORDER BY player"))
        found.push_back(row[0].As<std::int64_t>());
    return found;
}

int OtherPlayers::Pause(std::int64_t playerId, int after) {
    if (!pauses) {
        const std::string instance = EnumName(pace) + "Pace";
        pauses = {sandbox.Rule(instance, "shortestPause").AsInt(), sandbox.Rule(instance, "longestPause").AsInt()};
        // A pause of 0 would leave a player due again at the very time it has just acted for.
        if (pauses->shortest <= 0 || pauses->longest < pauses->shortest)
            throw std::runtime_error("The rules give the pace " + instance + " no fitting pauses");
    }
    return ChanceOf(seed, playerId, after, Purpose::toWait).Between(pauses->shortest, pauses->longest);
}

} // namespace marnavo::sandbox
