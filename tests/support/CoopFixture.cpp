/*
 * Drives the tribes' ship event for playtests, partly through the screens by taps and partly
 * straight through the managers, the rules and the sandbox's server. Both starting methods launch
 * the game, change the server's data and restart, so that the game loads what was changed. The
 * steps after that each wait for the state that the next one needs: enrolled, event begun, ship
 * chosen. The accessors dereference what the game holds at that moment, so they may be called only
 * once the tribe, the coop data or the ship has arrived.
 */
#include "support/CoopFixture.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "core/AppController.h"
#include "core/net/ServerLink.h"
#include "engine/scene/World.h"
#include "map/buildings/LightHouse.h"
#include "map/buildings/Ports.h"
#include "map/harbor/CoopShip.h"
#include "map/harbor/ShipElement.h"
#include "map/harbor/ShipLineLoadController.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/HarborRecords.h"
#include "rules/ExecutionContext.h"
#include "rules/ScriptEngine.h"
#include "sandbox/City.h"
#include "support/CoopSteps.h"
#include "ui/alerts/LogManager.h"
#include "ui/lists/ListUI.h"
#include "ui/social/coop/CoopScreen.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

constexpr char eventView[] = "coop_Screen/event";
constexpr char enrollView[] = "coop_Screen/enroll";

} // namespace

void CoopFixture::StartInTribe(sandbox::TribeRole role) {
    Launch();
    server().options().socialPace = sandbox::SocialPace::fast;
    WaitUntilLoaded();
    // The order by id makes the choice repeatable: it is the simulated tribe with the lowest id.
    const auto tribes = server().database().Run("SELECT id FROM tribes WHERE simulated = 1 ORDER BY id");
    // A failed ASSERT leaves only this method, so the calling test goes on unless it looks for the
    // failure itself.
    ASSERT_FALSE(tribes.empty());
    sandbox::AddMember(server(), tribes[0][0].As<std::int64_t>(), Player::instance()->id(), role);
    Restart();
    WaitUntil("the tribe", [&] { return Player::instance()->hasTribe(); });
    WaitUntil("the coop state", [&] { return manager().GetCoopState() != CoopState::None; });
}

void CoopFixture::StartAsFounder() {
    Launch();
    server().options().socialPace = sandbox::SocialPace::fast;
    WaitUntilLoaded();
    ASSERT_TRUE(Post("tribe/create", "name=Simorgh&description=Friends&status=0&gems=0&cgem=0").ok());
    // The post founds the tribe on the server, and this event then runs the rules that belong to a
    // founding.
    ScriptEngine::instance()->FireEvent(ExecutionContext("tribe", nullptr, "OnCreate"));
    EditCity([](sandbox::City& city) {
        for (const std::string& good : sandbox::GoodsToAskFor(city))
            city.Add(sandbox::ItemNamed(good), 60);
    });
    Restart();
    WaitUntil("the tribe", [&] { return Player::instance()->tribe->tribeData != nullptr; });
    WaitUntil("the coop state", [&] { return manager().GetCoopState() != CoopState::None; });
}

CoopManager& CoopFixture::manager() {
    return *CoopManager::instance();
}

// Needs loaded tribe data, which both starting methods lead to.
std::int64_t CoopFixture::myTribe() {
    return Player::instance()->tribe->tribeData->id;
}

CoopShip& CoopFixture::ship() {
    // There is no ship before a proposal has been chosen, so call this only after ChooseFreeShip
    // or Choose has succeeded.
    return *CoopManager::FindCoopShip();
}

CoopEventView& CoopFixture::view() {
    const auto views = World::current().FindAll<CoopEventView>();
    // An exception names the cause in the test's report, where front() of an empty list would be
    // undefined.
    if (views.empty())
        throw std::runtime_error("No coop event view is open");
    return *views.front();
}

const std::vector<std::shared_ptr<CoopShipProposal>>& CoopFixture::proposals() {
    return *manager().GetCoopData()->shipProposals;
}

std::string CoopFixture::Alerted() {
    return LogManager::instance()->textLocalization->localizationKey();
}

void CoopFixture::WaitForState(CoopState state, Seconds patience) {
    WaitForCoopState(*this, state, patience);
}

void CoopFixture::OpenLighthouse(const std::string& expected) {
    WaitUntil("the lighthouse", [] { return !World::current().FindAll<LightHouse>().empty(); });
    Tap(*World::current().FindAll<LightHouse>().front());
    WaitFor(expected);
    Play(1s);
}

void CoopFixture::Enroll() {
    OpenLighthouse(std::string(enrollView) + "/enroll");
    Tap(std::string(enrollView) + "/enroll");
    WaitForState(CoopState::WaitingForStart);
    Play(0.5s);
}

void CoopFixture::StartEvent() {
    Enroll();
    // Closes the enrolment screen before the server moves on to the event.
    Back();
    sandbox::AdvanceCoop(server(), myTribe());
    WaitForEventStart();
}

void CoopFixture::WaitForEventStart() {
    WaitForState(CoopState::DuringTheEvent, 60s);
    // The extra seconds leave room for the start's marker, which would otherwise close a screen
    // that the test has just opened.
    Play(3s);
}

// With myTribe() 7 and holders 7, 0 and 9, false gives row 1 and true gives row 2. The own tribe's
// row matches neither, and -1 means that no row does.
int CoopFixture::RowOf(bool heldByAnother) {
    for (int row = 0; row < CountOf(proposals()); ++row) {
        const int holder = proposals()[row]->assignedToTribeId;
        if (heldByAnother ? holder != 0 && holder != static_cast<int>(myTribe()) : holder == 0)
            return row;
    }
    return -1;
}

std::shared_ptr<CoopShipProposal> CoopFixture::FreeProposal() {
    return FreeCoopProposal();
}

std::string CoopFixture::ShipCell(int row) {
    return Format("{0}/ships/item_{1}", eventView, row);
}

void CoopFixture::TapShip(int row) {
    // A jump without animation; the half second after it lets the list settle before the cell is
    // tapped.
    view().shiplist->scrollTo(row, 0s);
    Play(0.5s);
    Tap(ShipCell(row));
}

void CoopFixture::ChooseFreeShip() {
    const int row = RowOf(false);
    ASSERT_GE(row, 0);
    TapShip(row);
    Tap("simpleConfirm_Popup/accept");
    WaitUntil("the coop ship", [&] {
        // The ship can be found before its data are there, so both are awaited.
        const auto held = CoopManager::FindCoopShip();
        return held && held->shipData() != nullptr;
    });
    Play(1s);
}

ShipElement& CoopFixture::AwaitShipAtBerth(Seconds patience) {
    WaitUntil(
        "the tribe's ship at its berth",
        [] {
            const auto element = CoopShipMovementManager::instance()->CurrentShip();
            return element && element->state == ShipAnimationState::arrived;
        },
        patience);
    return *CoopShipMovementManager::instance()->CurrentShip();
}

int CoopFixture::Choose(std::int64_t proposalId) {
    return ChooseCoopShip(*this, proposalId);
}

void CoopFixture::Load(std::size_t row) {
    const auto line = ship().shipData()->shipOrderLines.at(row);
    // Set before the line is handed to LoadLine at the end, which gets this same record.
    line->shipType = 3;
    ExecutionContext check("harbor", nullptr, "OnCoopShipLoadSlot");
    check.Arguments = {{"product", *line->productType}, {"count", line->productCount}};
    ASSERT_TRUE(ScriptEngine::instance()->FireCheck(check));
    ExecutionContext event("harbor", nullptr, "OnCoopShipLoadSlot");
    // The event gets the very arguments that were checked, so the goods taken are those that the
    // rules allowed. If the check fails, neither the goods nor the slot are touched.
    event.Arguments = check.Arguments;
    ScriptEngine::instance()->FireEvent(event);
    ShipLineLoadController::LoadLine(line, Element<Harbor>("harbor").id, 0, 0, {});
}

int CoopFixture::Free(std::size_t row) {
    return ship().shipData()->shipOrderLines.at(row)->availableSlots;
}

NetworkResult CoopFixture::Post(const std::string& path, const std::string& form) {
    const Task<NetworkResult> sent =
        ServerLink::SendAPIRequestAsync({.url = AppController::baseURL() + path, .content = form});
    WaitUntil(path, [&] { return sent.done(); });
    return sent.result();
}

std::vector<std::string> CoopFixture::Bodies(std::string_view path) {
    std::vector<std::string> bodies;
    // Compares the whole path, so a longer path that begins the same is left out.
    for (const HttpRequest& request : network().requests)
        if (SandboxTransport::PathOf(request) == path)
            bodies.push_back(request.body);
    return bodies;
}

} // namespace marnavo
