// The neighbours: a dozen simulated players whom the player finds in the club, befriends, gifts and meets on the
// boards. Each keeps a grown or a full city with a level, experience, league points and likes of its own, so that a
// search, a board or a visit has someone to show. Their names test what a name may be: Persian and Latin letters, a
// generated one below the level at which it is shown, one that is also a text key of the catalog, and one with the
// characters that a form or a link must escape.

#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

constexpr std::int64_t firstNeighbour = 300;

struct NeighbourCast {
    const char* name;
    const char* city;
    int level;
    // How far into the level, of 100.
    int progress;
    int leaguePoints;
    int likes;
};

constexpr NeighbourCast neighbourCast[] = {
    {"مهرداد", "full", 38, 40, 2150, 57},
    {"Sophia", "grown", 21, 75, 1320, 23},
    {"نگار", "grown", 17, 10, 640, 9},
    {"Kian", "full", 33, 55, 1780, 31},
    {"player-58213", "grown", 14, 30, 120, 0},
    {"sunflower", "grown", 19, 90, 910, 14},
    {"Sara&Ali=Farm", "grown", 23, 20, 1050, 18},
    {"شهرزاد", "full", 40, 5, 2600, 88},
    {"Lucas", "grown", 16, 65, 480, 4},
    {"آناهیتا", "grown", 25, 45, 1460, 27},
    {"Mina Rose", "full", 31, 85, 1590, 35},
    {"زال", "grown", 20, 50, 760, 11},
};

// The experience at which the city's level ends.
int LevelEnd(City& city, int level) {
    city.data().level = level;
    return city.Attribute("player", "maxXp").AsInt();
}

void Settle(Sandbox& sandbox, std::int64_t id, const NeighbourCast& cast) {
    City city = sandbox.OpenCity(id);
    const int start = cast.level > 1 ? LevelEnd(city, cast.level - 1) : 0;
    const int end = LevelEnd(city, cast.level);
    city.data().xp = start + static_cast<int>(static_cast<std::int64_t>(end - start) * cast.progress / 100);
    city.data().leaguePoints = cast.leaguePoints;
    city.data().likesReceivedTotal = cast.likes;
    sandbox.players().Save(city.data());
}

void PopulateNeighbours(Sandbox& sandbox, int now) {
    for (std::int64_t id = firstNeighbour; id < firstNeighbour + CountOf(neighbourCast); ++id) {
        if (sandbox.players().Exists(id))
            continue;
        const NeighbourCast& cast = neighbourCast[id - firstNeighbour];
        sandbox.AddPlayer(cast.city, cast.name, id);
        Settle(sandbox, id, cast);
        sandbox.otherPlayers().Enlist(id, cast.name, now);
    }
}

} // namespace

std::vector<std::int64_t> Neighbours(Sandbox& sandbox) {
    std::vector<std::int64_t> found;
    for (std::int64_t id = firstNeighbour; id < firstNeighbour + CountOf(neighbourCast); ++id)
        if (sandbox.players().Exists(id))
            found.push_back(id);
    return found;
}

void AddNeighbours(Handlers& handlers) {
    handlers.populations.push_back(PopulateNeighbours);
}

} // namespace marnavo::sandbox
