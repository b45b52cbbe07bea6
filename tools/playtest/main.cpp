/*
 * Plays a script of one-line commands against a windowless game client and turns the outcome into
 * an exit status. The arguments become an Invocation, whose options build the one Playtest that
 * the whole script shares. RunScript hands its lines to RunCommand, which looks the first word up
 * in a table of actions; steps that point at the screen get their pixel from Locate. Failure
 * travels as an exception: Retry catches PlaytestFailure alone, RunScript ends the script on a
 * std::exception that reaches it, and main reports what is thrown outside the script's steps.
 */
#include "base/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "map/MapElement.h"
#include "map/tiles/TileManager2.h"
#include "tools/playtest/CitySummary.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Screen.h"
#include "ui/localization/Localization.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace marnavo {
namespace {

constexpr const char* usage = R"(marnavo-playtest [OPTION]... [SCRIPT]
Plays the real client without a window, from SCRIPT or standard input.

  --city NAME    new, grown (the default) or full
  --locale NAME  fa_IR, en_US (the default), ar_SA, tr_TR or ru_RU
  --size WxH     1280x720
  --out DIR      where screenshots go (the current folder)
  --data DIR     the client's data folder (a temporary one)
  --server URL   play in real time against this server instead of a sandbox in the process
  --seed N       the seed of the game's chance and the monkey's (1)

The game is loaded before the first line. One command a line; "#" begins a comment.

  wait NODE           until it is visible          gone NODE      until it is not
  wait SECONDS NODE   the same, for so long at most (10): for what waits on the server's other players
  tap PLACE           hold PLACE                   drag PLACE to PLACE [to PLACE]...
  type TEXT           back                         expect TEXT    until it is shown somewhere
  read NODE TEXT      until NODE reads just TEXT, whose digits are written as the game's language writes them
  enter               presses the Enter key, which sends what was typed into the chat
  clear               presses back until no popup or screen covers the city
  tapif NODE          taps it if it shows within two seconds, and goes on if not
  retry LINE | LINE...
                      plays the lines, and again from the first when one fails, five times at most
  play SECONDS        frame by frame               skip SECONDS   in long frames
  restart             shot NAME                    saves NAME.png
  print               the visible nodes that have a text or take touches
  summary             what the client holds of the city, a "city: " line each
  monkey COUNT        so many random taps, drags, backs and skips; a skip lasts 2 s at most with --server

A NODE is a name, or names from the outside in: simpleConfirm_Popup/accept. NAME#2 is the third of that name.
A PLACE is a NODE, a BUILDING, "tile X Z", "pixel X Y" (from the bottom left), "text TEXT", what takes the
touches for a text that reads just TEXT: "tap text Sophia" opens the menu of the row that shows her name, or "NODE by
TEXT", the NODE in the row of a list that shows TEXT: "tap request/donate by Sophia" gives to her request.
A BUILDING is "building KIND [N]", the one at place N (from 0) among those of its kind in the city's file:
"building farm 2" is the third farm wherever the city puts it, and "tap building smallHut" opens the first house.
A failed step names its line, saves failure.png and ends with status 1. So does an error in the game's log.
)";

// What the command line asks for. Without a scriptPath the script is read from standard input.
struct Invocation {
    PlaytestOptions options;
    std::string outputFolder = ".";
    std::string scriptPath;
};

// Throws on a word that is no number, so a slip in a script fails its step, while one among the
// arguments ends the program with status 2.
int Number(const std::string& word) {
    if (const auto number = ParseInt(word))
        return *number;
    throw std::invalid_argument("'" + word + "' is not a number");
}

// Later words win: a repeated option overwrites the earlier value, and of several words that are
// no options the last is the script.
Invocation ParseArguments(const std::vector<std::string>& words) {
    Invocation run;
    // On Linux this link leads to the running program, so the assets are found from the program's
    // place, whatever the current folder is.
    run.options.assetsFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets";
    // The options kept as plain text, each with the field that takes it. The pointers lead into
    // run, which outlives this table.
    const OrderedMap<std::string, std::string*> texts{{"--city", &run.options.city},
                                                      {"--locale", &run.options.locale},
                                                      {"--out", &run.outputFolder},
                                                      {"--data", &run.options.dataFolder},
                                                      {"--server", &run.options.server}};
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Guards each step to the next word below. An option that comes last has no value to step
        // to and falls through to the error about its lacking value.
        const bool hasValue = word + 1 != words.end();
        if (std::string* text = texts.GetOr(*word); text && hasValue) {
            *text = *++word;
        } else if (*word == "--size" && hasValue) {
            // "1280x720" splits at the x into 1280, the width, and 720, the height.
            const auto sides = Split(*++word, "x");
            run.options.width = Number(sides.front());
            run.options.height = Number(sides.back());
        } else if (*word == "--seed" && hasValue) {
            run.options.seed = Number(*++word);
        } else if (word->starts_with("--")) {
            throw std::invalid_argument(*word + " is unknown or lacks its value; see --help");
        } else {
            run.scriptPath = *word;
        }
    }
    return run;
}

// The building that the words "building KIND [N]" name, or null for other words.
const MapElement* Building(const std::vector<std::string>& words) {
    // Null lets the callers try their other forms of a place. "building" with no kind, or with
    // more than two words after it, counts as other words too.
    if (words.empty() || words[0] != "building" || words.size() < 2 || words.size() > 3)
        return nullptr;
    // "building farm" means the same as "building farm 0".
    const int index = words.size() == 3 ? Number(words[2]) : 0;
    if (index < 0)
        throw std::invalid_argument("a building's number counts from 0");
    return &Playtest::Element(words[1], index);
}

// Turns the words for a place into a pixel. A node's name is what remains when no other form fits:
// "tile 3" lacks its second number and so is looked for as a node.
Vec2 Locate(Playtest& game, const std::string& place) {
    const auto words = Split(Trim(place), " ");
    if (const MapElement* building = Building(words))
        return game.PointOf(*building);
    if (words.size() == 3 && words[0] == "tile")
        return game.PointOfTile(Number(words[1]), Number(words[2]));
    if (words.size() == 3 && words[0] == "pixel")
        return {static_cast<float>(Number(words[1])), static_cast<float>(Number(words[2]))};
    // Cuts the text out of the place itself rather than joining words, so spaces inside it stay as
    // written. Being tested before " by ", a text that holds those letters stays whole.
    if (words.size() >= 2 && words[0] == "text")
        return game.PointOfText(Trim(Trim(place).substr(words[0].size())));
    // Splits at the first " by ", which is four characters long: "request/donate by Sophia" gives
    // the node request/donate and the text Sophia.
    if (const auto by = place.find(" by "); by != std::string::npos)
        return game.PointOfInRow(Trim(place.substr(0, by)), Trim(place.substr(by + 4)));
    return game.PointOf(Trim(place));
}

// Leaves the camera alone, which must not move under a finger.
Vec2 LocateInView(Playtest& game, const std::string& place) {
    const auto words = Split(Trim(place), " ");
    const auto tiles = TileManager2::instance();
    // Projects the building with the camera as it stands, where Locate would ask the game for the
    // point.
    if (const MapElement* building = Building(words))
        return Camera::main()->WorldToScreen(building->position()).xy();
    // When GetTile gives null the place goes on to Locate, as nodes, pixels and texts do.
    if (words.size() == 3 && words[0] == "tile")
        if (const TileData* tile = tiles->GetTile(Number(words[1]), Number(words[2])))
            return Camera::main()->WorldToScreen(tiles->GetCenterPosition(tile->globalPosition, {1, 1})).xy();
    return Locate(game, place);
}

// "A to B to C" presses at A, passes B and lets go at C. The start may use Locate, as no finger is
// down yet; the later places have to use LocateInView.
void DragThrough(Playtest& game, const std::string& route) {
    const auto places = Split(route, " to ");
    game.Press(Locate(game, places.front()));
    // Each place is worked out just before the finger goes there, since the moves so far may have
    // shifted the view.
    for (const std::string& place : std::span(places).subspan(1))
        game.MoveTo(LocateInView(game, place));
    // Gives the game 0.15 s of play with the finger resting at the last place before it lifts.
    game.Play(0.15s);
    game.Release();
}

// Takes fractions: "0.5" is half a second.
Seconds Span(const std::string& text) {
    if (const auto seconds = ParseDouble(text))
        return Seconds(*seconds);
    throw std::invalid_argument("'" + text + "' is not a number of seconds");
}

void PrintSummary() {
    for (const std::string& line : SummariseCity())
        std::cout << "city: " << line << '\n';
    std::cout.flush();
}

// Declared ahead because Retry and RunCommand call each other.
void RunCommand(Playtest& game, const std::string& line, const std::string& outputFolder);

// The game may turn a screen under the finger, as the tribe screen turns to its chat whenever the tribe changes, and
// the player then begins again.
void Retry(Playtest& game, const std::string& lines, const std::string& outputFolder) {
    constexpr int rounds = 5;
    // The loop has no condition of its own: it is left by the return after a full pass or by the
    // rethrow in the fifth round.
    for (int round = 1;; ++round)
        try {
            // A new round plays the lines that went well before as well, so each of them must bear
            // being repeated.
            for (const std::string& line : Split(lines, " | "))
                RunCommand(game, Trim(line), outputFolder);
            return;
        } catch (const PlaytestFailure&) {
            // Only a PlaytestFailure gets here. An unknown command or a bad number throws
            // std::invalid_argument, which leaves at once, as no repetition would mend it.
            if (round == rounds)
                throw;
        }
}

// The first word picks the action and the trimmed rest is its argument: "tap building farm 2"
// gives tap and "building farm 2". The actions capture by reference, which holds because the table
// is built, used and dropped within this call.
void RunCommand(Playtest& game, const std::string& line, const std::string& outputFolder) {
    const std::string command = Split(line, " ").front();
    const std::string rest = Trim(line.substr(command.size()));
    const OrderedMap<std::string, std::function<void()>> commands{
        {"wait",
         [&] {
             const std::string first = Split(rest, " ").front();
             // A leading number is the patience only if something follows it: "wait 30 chat" waits
             // up to 30 s for chat, while "wait 30" waits for a node named 30.
             if (const auto patience = ParseDouble(first); patience && first.size() < rest.size()) {
                 const std::string node = Trim(rest.substr(first.size()));
                 game.WaitUntil(node, [&] { return game.Shows(node); }, Seconds(*patience));
             } else {
                 game.WaitFor(rest);
             }
         }},
        {"gone", [&] { game.WaitUntilGone(rest); }},
        {"tap", [&] { game.Tap(Locate(game, rest)); }},
        {"tapif",
         [&] {
             // Twenty steps of 0.1 s make the two seconds, cut short as soon as the node shows.
             for (int frame = 0; frame < 20 && !game.Shows(rest); ++frame)
                 game.Play(0.1s);
             // Asked again because the loop also ends when the time is up, which is no failure
             // here.
             if (game.Shows(rest))
                 game.Tap(rest);
         }},
        {"retry", [&] { Retry(game, rest, outputFolder); }},
        {"hold", [&] { game.Hold(Locate(game, rest)); }},
        {"drag", [&] { DragThrough(game, rest); }},
        {"type", [&] { game.Type(rest); }},
        {"back", [&] { game.Back(); }},
        {"clear", [&] { game.BackToMap(); }},
        {"enter", [&] { game.PressKey(Key::enter); }},
        {"expect", [&] { game.WaitForText(rest); }},
        {"read",
         [&] {
             // The node ends at the first space and the whole remainder is the text: "read title
             // Old Town" waits for title to read "Old Town".
             const std::string node = Split(rest, " ").front();
             game.WaitUntilTextOf(node, Localization::GetNumbers(Trim(rest.substr(node.size()))));
         }},
        {"play", [&] { game.Play(Span(rest)); }},
        {"skip", [&] { game.Skip(Span(rest)); }},
        {"restart", [&] { game.Restart(); }},
        {"shot", [&] { game.SaveScreenshot(outputFolder + "/" + rest + ".png"); }},
        {"print", [&] { std::cout << screen::Describe(); }},
        // Of the game as loaded: a game that has begun to restart itself, after a change of language say, has its
        // managers made before the rules that they read, and is waited for.
        {"summary",
         [&] {
             game.WaitUntilLoaded();
             PrintSummary();
         }},
        {"monkey", [&] { Monkey(game, game.options().server.empty() ? 600s : 2s).Play(Number(rest)); }},
    };
    // Looked up first, so that a mistyped word ends in a message that points to the help.
    if (!commands.contains(command))
        throw std::invalid_argument("unknown command; see --help");
    commands.at(command)();
}

// Plays up to the end or the first failed step, and returns true only if no step failed and the
// game's log holds no error.
bool RunScript(const Invocation& run, std::istream& script) {
    // Made before the game, so that failure.png has a place even when the start fails. A folder
    // that exists is left as it is.
    std::filesystem::create_directories(run.outputFolder);
    Playtest game(run.options);
    // Names the step under way for the error message; "start" stands for the time before the first
    // line.
    std::string step = "start";
    bool played = true;
    try {
        game.Start();
        std::string line;
        for (int number = 1; std::getline(script, line); ++number) {
            step = Format("line {0}: {1}", number, line);
            if (const std::string command = Trim(line); !command.empty() && !command.starts_with('#'))
                RunCommand(game, command, run.outputFolder);
        }
    } catch (const std::exception& error) {
        std::cerr << step << ": " << error.what() << '\n';
        // Taken before Quit, to show the screen as the failed step left it.
        game.SaveScreenshot(run.outputFolder + "/failure.png");
        played = false;
    }
    // As the game's window closes it, so that its next start finds no sign of a crash.
    game.Quit();
    // The logs are read after Quit, so they include what was written while the game closed.
    for (const std::string& line : game.serverLog())
        std::cerr << "sandbox: " << line << '\n';
    for (const std::string& message : game.log().messages(Ulvlogger::LogLevel::Warn))
        std::cerr << "log: " << message << '\n';
    return played && game.log().messages(Ulvlogger::LogLevel::Error).empty();
}

bool Run(const std::vector<std::string>& words) {
    // Looked for before the arguments are parsed, so help is shown even beside words that would be
    // refused.
    if (std::ranges::count(words, "--help") > 0)
        return (std::cout << usage).good();
    const Invocation run = ParseArguments(words);
    if (run.scriptPath.empty())
        return RunScript(run, std::cin);
    std::ifstream script(run.scriptPath);
    // A stream that did not open would read as a script without lines, and the run would pass.
    if (!script)
        throw std::invalid_argument("cannot read " + run.scriptPath);
    return RunScript(run, script);
}

} // namespace
} // namespace marnavo

// Status 0 means that the run passed, 1 that a step failed or the log holds an error, and 2 that
// something was thrown outside the steps, such as for a bad argument.
int main(int argc, char** argv) {
    try {
        return marnavo::Run({argv + 1, argv + argc}) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "marnavo-playtest: " << error.what() << '\n';
        return 2;
    }
}
