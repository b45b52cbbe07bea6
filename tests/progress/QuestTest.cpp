/*
 * Checks how quests, their rewards, children and hints are read from a script engine that runs the
 * small bundle defined here. The fixture starts the engine with that bundle, and requests to the
 * controller or to a quest return tasks, which Await plays to their end. Between reads, a test
 * changes the script's objects with Run and compares the evaluations counter to tell an answer of
 * the script from one kept by the native side. Events emitted in the script go the other way, to
 * the controller and its listeners.
 */
#include "jshost/JsScriptClientEvents.h"
#include "jshost/JsScriptEngine.h"
#include "model/Player.h"
#include "model/ProfileKeyValueManager.h"
#include "model/Requirements.h"
#include "net/NetworkManager.h"
#include "progress/quests/QuestController.h"
#include "progress/quests/QuestHint.h"
#include "progress/seasonpass/SeasonPassController.h"
#include "support/BareGameTest.h"

namespace marnavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using State = Quest::QuestState;

// Quests as the bundle keeps them. `evaluations` counts every reading of a quest, and `fail` makes the next
// readings of a member throw.
constexpr char bundle[] = R"(
class BuildingQuestHint { constructor(fields) { Object.assign(this, fields); } clicked() { clicks.push(this.hintText); } }
class AlertQuestHint { constructor(fields) { Object.assign(this, fields); } }
var evaluations = 0, clicks = [], collected = [], fail = {};
var quests = {
  bake: {type: 'NormalQuest', state: 'InProgress', reward: [[205, 30], [202, 2.7]], children: ['a', 7],
         hint: new BuildingQuestHint({hintType: 9, buildingType: 103, hintText: 'go', hintTextNotReadyYet: 'wait'})},
  sell: {type: 0, state: 'RewardReady', reward: undefined, hint: new AlertQuestHint({hintType: 0, hintText: 'sell', hintIcon: '201'})},
  rush: {type: 'TimedQuest', state: 'InProgress', reward: [], hint: null},
};
quests["it's\\\n"] = {type: 'SuperQuest', state: 3, reward: [], hint: undefined};
function member(quest, name) {
  if (fail[name]) throw Error('no ' + name);
  return quest[name];
}
const QuestController = {
  getQuest(id) {
    evaluations++;
    const quest = quests[id];
    return quest && {
      get type() { return quest.type; },
      get title() { return 'title of ' + id; },
      get reward() { return member(quest, 'reward'); },
      getState: () => quest.state,
      getProgress: () => '0.5',
      getChildren: () => member(quest, 'children').map(child => ({getId: () => child})),
      getHint: () => member(quest, 'hint'),
    };
  },
  getAllQuestIdsToShow: () => ['bake', 'sell'],
  getAllQuestIdsWithState: state => Object.keys(quests).filter(id => String(quests[id].state) === state),
  getAllQuestIdsWithStateAndType: (state, type) =>
      Object.keys(quests).filter(id => quests[id].state === state && quests[id].type === type),
  collectReward(id) { collected.push(id); },
};
const SeasonPassController = {isSeasonPassButtonVisible: () => answer};
var answer = true;
)";

class QuestTest : public BareGameTest {
protected:
    QuestTest() {
        Create<NetworkManager>();
        // The members below are created before this body runs, so the engine and the controller
        // exist by now. The bundle defines no init function, so an empty one is put before it.
        const Task<bool> started = host.Initialize(std::string("function init() {}\n") + bundle);
        WaitUntil("the bundle to start", [&] { return started.done(); });
        EXPECT_TRUE(started.result());
    }

    template <class T>
    T Await(Task<T> task) {
        // A task that ended in an error throws it out of Await, and the cases that expect a
        // JsError rely on that.
        WaitUntil("the bundle's answer", [&] { return task.done(); });
        return task.result();
    }

    static JsValue Run(const std::string& js) { return JsScriptEngine::ExecuteRawJsSync(js); }
    // Grows by one with each getQuest call in the script, whichever member is read and whether or
    // not the quest exists. Equal readings before and after a call therefore show that it was
    // answered without the script.
    static int evaluations() { return Run("evaluations").AsInt(); }
    std::vector<std::string> errors() const { return log.messages(Ulvlogger::LogLevel::Error); }

    std::shared_ptr<Quest> Get(const std::string& id) { return Await(controller.GetQuest(id)); }

    JsScriptEngine& host = Create<JsScriptEngine>();
    QuestController& controller = Create<QuestController>();
};

TEST_F(QuestTest, OneObjectPerIdIsBuiltOnceAndATimedQuestAsItsOwnKind) {
    const auto first = controller.GetQuest("bake");
    const auto second = controller.GetQuest("bake");
    // Both requests are under way before either is awaited, and they must still end in one object.
    // Together they cost two evaluations.
    EXPECT_EQ(Await(first), Await(second));
    EXPECT_EQ(evaluations(), 2);
    EXPECT_NE(dynamic_cast<TimedQuest*>(Get("rush").get()), nullptr);
    EXPECT_EQ(evaluations(), 5);
    EXPECT_EQ(Await(Get("bake")->GetTitle()), "title of bake");
    Await(Get("bake")->GetTitle());
    // Two title reads and two lookups of a known quest add a single evaluation, from 5 to 6: the
    // title is kept after its first read, and the lookups cost nothing.
    EXPECT_EQ(evaluations(), 6);
    EXPECT_EQ(Await(Get("bake")->GetProgress()), 0.5);
    EXPECT_THROW(Await(controller.GetQuest("")), std::exception);
}

TEST_F(QuestTest, StatesAndTypesAreReadByTheirExactNameOrTheirNumber) {
    // One object serves for all the answers below, because the state is asked of the script at
    // every call and not kept.
    const auto quest = Get("bake");
    for (const auto& [answer, state] : std::vector<std::pair<std::string, State>>{
             {"3", State::Done}, {"'3'", State::Done}, {"'Done'", State::Done}, {"'Locked'", State::Locked}}) {
        Run("quests.bake.state = " + answer);
        EXPECT_EQ(Await(quest->GetState()), state) << answer;
    }
    // A name in the wrong case, a number that is no state and an empty string must be errors. A
    // silent default would pass a changed bundle off as a real state.
    for (const char* answer : {"'done'", "9", "''"}) {
        Run(std::string("quests.bake.state = ") + answer);
        EXPECT_THROW(Await(quest->GetState()), JsError) << answer;
    }
    // The bundle gives this type as the number 0, and the one of bake by its name.
    EXPECT_EQ(Await(Get("sell")->GetType()), Quest::QuestType::NormalQuest);
}

TEST_F(QuestTest, AnIdIsWrittenAsALiteralThatNothingInItCanEnd) {
    // Expression takes the text that follows the id, closing quote included, and puts the call,
    // the opening quote and the escaped id before it.
    EXPECT_EQ(Quest("abc").Expression("').getState()"), "QuestController.getQuest('abc').getState()");
    EXPECT_EQ(Quest("a'b\\\n").Expression("')"), R"(QuestController.getQuest('a\'b\\\n'))");
    // Without the escapes, the first quote in this id would end the literal and the assignment
    // after it would run as script.
    EXPECT_EQ(Quest("x');evaluations=99;('").Expression("').type"),
              R"(QuestController.getQuest('x\');evaluations=99;(\'').type)");
    // The same kind of id goes all the way through the script here. The quest is found only if the
    // escaped literal reads back as exactly this text, with its quote, backslash and line break.
    const auto quest = Get("it's\\\n");
    EXPECT_EQ(Await(quest->GetState()), State::Done);
    EXPECT_EQ(Await(quest->GetType()), Quest::QuestType::SuperQuest);
}

TEST_F(QuestTest, RewardsAndChildrenAreKeptOnlyOnceReadWhole) {
    const auto bake = Get("bake");
    Run("fail.reward = fail.children = true");
    EXPECT_THROW(Await(bake->GetRewards()), JsError);
    EXPECT_THROW(Await(bake->GetChildrenIds()), JsError);
    // The first entry is sound and the second is not, so this read fails halfway. The read after
    // it must begin from nothing and not find the first entry kept.
    Run("quests.bake.reward = [[205, 30], 7]");
    Run("fail = {}");
    EXPECT_THROW(Await(bake->GetRewards()), JsError);
    // Counts are read leniently: the string '5' gives 5, 2.7 is cut to 2, and an entry without a
    // count gives 0.
    Run("quests.bake.reward = [[205, '5'], [202, 2.7], [1]]");
    const auto reward = bake->GetRewards();
    // With two reads under way at once, a list filled in place could end up with six entries. Both
    // must give three.
    const auto overlapping = bake->GetRewards();
    for (const auto& rewards : {Await(reward), Await(overlapping)}) {
        ASSERT_EQ(rewards.size(), 3u);
        EXPECT_EQ(rewards[0].type(), ResourceType::seasonPassCurrency);
        EXPECT_EQ(rewards[0].count, 5);
        EXPECT_EQ(rewards[1].count, 2);
        EXPECT_EQ(rewards[2].count, 0);
    }
    const auto children = bake->GetChildrenIds();
    EXPECT_THAT(Await(bake->GetChildrenIds()), ElementsAre("a", "7"));
    EXPECT_THAT(Await(children), ElementsAre("a", "7"));
    // From here on the script would throw at either member, so the answers can come only from what
    // the quest has kept, and the counter stands still.
    const int read = evaluations();
    Run("fail.reward = fail.children = true");
    EXPECT_EQ(Await(bake->GetRewards()).size(), 3u);
    EXPECT_EQ(Await(bake->GetChildrenIds()).size(), 2u);
    EXPECT_EQ(evaluations(), read);
    Run("fail = {}");
    // An undefined reward means a quest without rewards, whereas null is refused as an error.
    EXPECT_TRUE(Await(Get("sell")->GetRewards()).empty());
    Run("quests.rush.reward = null");
    EXPECT_THROW(Await(Get("rush")->GetRewards()), JsError);
}

TEST_F(QuestTest, AHintIsKeptOnlyOnceReadWholeAndAQuestWithoutOneIsKnownSo) {
    const auto bake = Get("bake");
    Run("fail.hint = true");
    // The failed read must leave no trace. Were it remembered as a quest without a hint, the reads
    // below would give null.
    EXPECT_THROW(Await(bake->GetHint()), JsError);
    Run("fail = {}");
    const auto first = bake->GetHint();
    const auto overlapping = bake->GetHint();
    for (const auto& hint : {Await(first), Await(overlapping)}) {
        const auto* building = dynamic_cast<const BuildingQuestHint*>(hint.get());
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(static_cast<int>(building->hintType), 9);
        EXPECT_EQ(building->buildingType, static_cast<MapElementType>(103));
        EXPECT_EQ(building->hintText, "go");
        // A text that the script's hint lacks arrives as the word undefined, but a missing icon
        // arrives as no value at all.
        EXPECT_EQ(building->hintTextBuildFromMenu, "undefined");
        EXPECT_FALSE(building->hintIcon);
    }
    const auto alert = Await(Get("sell")->GetHint());
    ASSERT_NE(dynamic_cast<const AlertQuestHint*>(alert.get()), nullptr);
    EXPECT_EQ(alert->hintType, QuestHint::HintType::alert);
    EXPECT_EQ(alert->hintIcon, "201");

    const auto rush = Get("rush");
    const int before = evaluations();
    EXPECT_EQ(Await(rush->GetHint()), nullptr);
    EXPECT_EQ(evaluations(), before + 2);
    // That there is no hint was learned with two evaluations and is kept from then on. A hint
    // added to the script later is not seen, and nothing more is evaluated.
    Run("quests.rush.hint = new AlertQuestHint({hintText: 'late'})");
    EXPECT_EQ(Await(rush->GetHint()), nullptr);
    EXPECT_EQ(evaluations(), before + 2);

    // The click runs the clicked method of the script's own hint, which notes its hintText in
    // clicks.
    Await(bake->HintClicked());
    EXPECT_EQ(Run("clicks.join()").AsString(), "go");
}

TEST_F(QuestTest, ARefusedCollectionNeitherCountsNorRefreshes) {
    Create<SeasonPassController>();
    Player& player = Create<Player>();
    // The checks below count messages, so whatever the creation of these objects has logged must
    // go first.
    log.Clear();
    Object listener;
    int refreshes = 0;
    player.PassCurrencyGUIUpdate.Add(&listener, [&] { ++refreshes; });

    // This quest is still in progress. The refusal shows as an error in the log and not as an
    // exception, so the await ends normally.
    Await(controller.QuestRewardCollect("bake", {}));
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("not in RewardReady state: bake")));
    EXPECT_EQ(Run("collected.length").AsInt(), 0);
    EXPECT_EQ(refreshes, 0);
    const auto sent = [&] {
        // Compared with whole messages, so the text here has to match the logged line exactly.
        return std::ranges::count(log.messages(), "AddEvent called for 'OnQuestRewardCollected'.");
    };
    EXPECT_EQ(sent(), 0);

    Await(controller.QuestRewardCollect("sell", {}));
    EXPECT_EQ(Run("collected.join()").AsString(), "sell");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(sent(), 1);
}

TEST_F(QuestTest, ARegistrationReadsTheQuestsToShowAnew) {
    Object view;
    std::vector<Any> notifications;
    const auto note = [&](const Any& data) { notifications.push_back(data); };
    controller.OnQuestStateUpdated.Add(&view, note);
    EXPECT_EQ(Await(controller.GetAllQuestsToShow()).size(), 2u);
    EXPECT_TRUE(controller.isAllQuestsCached());

    controller.OnSeasonPassRegistered();
    WaitUntil("the first notification", [&] { return !notifications.empty(); });
    // A registration concerns no single quest, so its notification carries null instead of an id.
    EXPECT_TRUE(notifications[0].isNull());
    // The quest rush is found although the bundle does not list it among those to show: the
    // registration also looks for timed quests in progress.
    EXPECT_TRUE(controller.isAnyActiveTimedQuestsPresent());
    EXPECT_FALSE(controller.isAllQuestsCached());
    EXPECT_EQ(Await(controller.GetAllQuestsToShow()).size(), 2u);
    // Once cached, the answer is whatever the controller holds: here the timed quest too.
    const auto shown = Await(controller.GetAllQuestsToShow());
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->Id(), "rush");
    EXPECT_EQ(shown[1]->Id(), "bake");

    // A quest reported done is built anew, and the list to show is read again.
    const auto bake = Get("bake");
    Run("quests.bake.state = 'Done'");
    JsScriptEngine::ExecuteRawJsSync("_emitEvent('QuestStateUpdated', {id: 'bake'})");
    WaitUntil("the notification", [&] { return notifications.size() == 2; });
    // The list may be read later than the listeners are told, so it gets a wait of its own.
    WaitUntil("the list to be read", [&] { return controller.isAllQuestsCached(); });
    // The old quest is still held here, so its address cannot be used again, and the pointers
    // differ only if a new object was built.
    EXPECT_NE(Get("bake"), bake);

    // An event without an id leaves nothing to rebuild. It ends in an error, and the listeners are
    // not told, so their count stays at two.
    JsScriptEngine::ExecuteRawJsSync("_emitEvent('QuestStateUpdated', {name: 'bake'})");
    WaitUntil("the error", [&] { return !errors().empty(); });
    EXPECT_THAT(errors(), ElementsAre(HasSubstr("names no quest")));
    EXPECT_EQ(notifications.size(), 2u);
}

TEST_F(QuestTest, TheTwoFacesOfTheNotificationShareOneList) {
    Object view;
    int calls = 0;
    const auto count = [&] { ++calls; };
    struct Listener : Object {
        int* calls;
        void Handler() { ++*calls; }
    } listener;
    listener.calls = &calls;
    controller.OnQuestStateUpdated.Add(&listener, &Listener::Handler);
    controller.OnQuestStateUpdated.Add(&listener, &Listener::Handler);
    controller.onQuestStateUpdated().Add(&view, count);
    controller.onQuestStateUpdated().Add(&view, count);
    controller.OnQuestStateUpdated.Raise(&controller, Any());
    // Each face was given two handlers. Three calls mean that raising one of them reached the
    // handlers of both, and that one repeated addition did not count.
    EXPECT_EQ(calls, 3);
}

TEST_F(QuestTest, TheButtonIsVisibleOnlyForAJavaScriptBoolean) {
    EXPECT_TRUE(Await(controller.isSeasonPassButtonVisible()));
    // Both values would pass for true in a script's condition, so only a strict reading of the
    // type refuses them.
    for (const char* answer : {"1", "'true'"}) {
        Run(std::string("answer = ") + answer);
        EXPECT_THROW(Await(controller.isSeasonPassButtonVisible()), JsError) << answer;
    }
    EXPECT_TRUE(Await(controller.IsAnyQuestToShowRewardReady()));
    // The number 1 is a state other than RewardReady, and bake is still in progress, so no quest
    // to show is ready any more.
    Run("quests.sell.state = 1");
    EXPECT_FALSE(Await(controller.IsAnyQuestToShowRewardReady()));
}

} // namespace
} // namespace marnavo
