/*
 * Ends or redirects tutorial steps in answer to what happens in the city: network events, building
 * states, screens and selections. ListenToCity attaches the standing handlers, while BeginWait
 * attaches one for the step being shown, which detaches itself on a match. The handlers that
 * finish a step first compare stepKey with the keys they serve, so news that concerns another step
 * has no effect. A second path keeps an arrow on a farm: when a screen closes or the dragged
 * product is removed, PointAtNextFarm runs 0.2 seconds later and may queue a focus step for the
 * farm it picks.
 */
#include "base/Ulvlogger.h"
#include "hud/factory/ProductDraggables.h"
#include "map/SceneManager.h"
#include "map/buildings/Factory2.h"
#include "map/camera/CameraPan.h"
#include "map/tutor/MapListeners.h"
#include "model/Producer.h"
#include "model/ProfileKeyValueManager.h"
#include "net/NetworkManager.h"
#include "net/ObservableNetworkEvent.h"
#include "net/thrift/CityRecords.h"
#include "progress/training/TrainingManager.h"
#include "progress/training/TutorialCity.h"
#include "rules/ScriptEngine.h"
#include "ui/GUIUtils.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/screens/Overlay.h"
#include "ui/tutor/TrainingAnimationPopup.h"

namespace marnavo {
namespace {

// A wait step that counts game events about one product.
struct CountedWait {
    std::string_view key;
    std::string_view event;
    std::string_view product;
    int target;
};

// The three fields must all fit before an event counts: wait_collect_wheat ends with the third
// OnCollect whose product is wheat, and a collected egg in between changes nothing.
constexpr CountedWait countedWaits[] = {
    {"wait_collect_wheat", "OnCollect", "wheat", 3},
    {"wait_collect_egg", "OnCollect", "egg", 1},
    {"wait_produce_egg", "OnCreateProductStarted", "egg", 1},
};

std::vector<Ref<Factory2>> FarmsThatAre(FactoryProductState state) {
    auto farms = SceneManager::instance()->mapElements.GetAll<Factory2>(MapElementType::farm);
    // Erasing keeps the order of the rest, so front() in the callers is the first fitting farm in
    // the map's own list.
    std::erase_if(farms, [&](const Ref<Factory2>& farm) { return farm->workingState() != state; });
    return farms;
}

// Null is a valid argument: the cast passes it on and the answer is false, as it is for an element
// that is no factory or has no data yet.
bool HasSeveralQueues(const MapElement* element) {
    const auto* factory = dynamic_cast<const Factory2*>(element);
    return factory && factory->data && factory->data->productLine.size() >= 2;
}

// Reads data without a check, so call it only after HasSeveralQueues has returned true for the
// same factory.
bool HasOutput(const Factory2& factory) {
    return std::ranges::any_of(factory.data->storageLine, [](const auto& slot) {
        return slot->status == static_cast<int>(FactoryProductState::storageReady);
    });
}

// Either sign means that the player already has a farm to act on, so a further arrow would compete
// with it. A farm without a listener counts by its selection alone.
bool IsSelectedOrPointedAt(const Ref<Factory2>& farm) {
    const auto listener = farm->node().Get<TrainingFocusListener>();
    return farm->selected() || (listener && listener->arrowExists);
}

// True when the player had not seen it yet. It shows the factory that was tapped, making its first product.
bool ShowFactoryTrainingOnce(const std::string& flag, TrainingAnimationPopup::animationState state, Factory2& factory) {
    const auto profile = ProfileKeyValueManager::instance();
    // Any value but 0 means seen, and the flag is set only once the popup has been added. The
    // produce and collect lessons use separate flags, so seeing one leaves the other due.
    if (profile->GetSettingsInt(flag) != 0)
        return false;
    AnyMap lesson{{"state", state}, {"building", EnumName(factory.type)}};
    // A factory without products still gets its lesson, only without the product entry.
    if (const auto& products = factory.allProducts(); !products.empty())
        lesson.Set("product", products.front()->name);
    PopupManager::instance()->Add(PopupType::factoryTraining, std::move(lesson));
    profile->updateKey(flag, "1");
    profile->setVariable(flag, 1);
    return true;
}

} // namespace

void TrainingManager::ListenToCity() {
    const auto draggable = GUIUtils::_singleDraggable()->Get<BaseProductDraggable>();
    draggable->Removed.Add(this, &TrainingManager::PointAtNextFarmSoon);
    _navigator()->OnPush.Add(this, &TrainingManager::Navigator_OnPushHandler);
    _navigator()->OnPop.Add(this, &TrainingManager::Navigator_OnPopHandler);
    _networkManager()->EventAdded.Add(this, &TrainingManager::NetworkManager_EventAddedHandlerForSingleFactories);
    _sceneManager()->mapElements.OnMapElementSelect.Add(this,
                                                        &TrainingManager::TileTouchHandler_OnMapElementSelectHandler);
    if (const auto hen = TutorialCity::hen())
        hen->WorkingStateChange.Add(this, &TrainingManager::Hen_WorkingStateChange);
}

void TrainingManager::BeginWait(const std::string& key) {
    _networkManager()->EventAdded.Add(this, &TrainingManager::NetworkManager_EventAddedHandler);
    // The construction may have reached its opening before this step came up;
    // BuildingStateChangeHandler keeps the type for that case. If it kept "bakery", the step
    // wait_construction_bakery is finished at once instead of waiting for an event that has
    // already passed.
    if (key == "wait_construction_" + latestBuiltBuilding || TutorialCity::IsEndedByLevel(key))
        OnStepFinished(key);
    else
        PointAtNextFarmSoon();
}

void TrainingManager::NetworkManager_EventAddedHandler(const NetEvent::NetworkEventAddedArgs& args) {
    if (!IsEndedBy(*args.nevent))
        return;
    // Detached before the step is finished, because the next step may attach the same handler for
    // itself, and removing it afterwards would leave that step deaf.
    _networkManager()->EventAdded.Remove(this, &TrainingManager::NetworkManager_EventAddedHandler);
    FinishCurrentStep();
}

// Not a plain question: a matching event raises the step's counter, so call it once per event.
bool TrainingManager::IsEndedBy(const NetworkEvent& event) {
    const std::string& name = event.type;
    const StringMap& parameters = event.parameters;
    const TrainingStep::Types type = StepOrBlank(stepKey)->type;
    // The key of an events step is the event's name, an underscore and the building:
    // OnCreateStarted with the building "hen" ends the step OnCreateStarted_hen. An event without
    // a building parameter ends none.
    if (type == TrainingStep::Types::events)
        return parameters.contains("building") && stepKey == name + "_" + parameters.at("building");

    const auto* wait = std::ranges::find(countedWaits, stepKey, &CountedWait::key);
    if (type != TrainingStep::Types::wait || wait == std::end(countedWaits))
        return false;
    // The counter stands last so that the short circuit protects it: it grows only when both name
    // and product fit. With a target of 3 the counts 1 and 2 give false and 3 gives true.
    return name == wait->event && parameters.GetOr("product") == wait->product &&
           ++stepDoneCount[stepKey] >= wait->target;
}

void TrainingManager::BuildingStateChangeHandler(Building* building, const BuildingEvent::StateArgs& args) {
    if (!hasSteps())
        return;
    if (args.newState == BuildingState::opening) {
        // Kept even when no step waits for it yet, so that BeginWait can find it later.
        latestBuiltBuilding = building->typeString;
        if (stepKey == "wait_construction_" + latestBuiltBuilding) {
            // Cleared before the step is finished, so a wait that starts next cannot be satisfied
            // by this same construction.
            latestBuiltBuilding.clear();
            FinishCurrentStep();
        }
    } else if (args.newState == BuildingState::normal) {
        // The bakery's step is also ended by another factory that opens, provided it has two or
        // more product lines.
        if (stepKey == "wait_opening_" + building->typeString ||
            (stepKey == "wait_opening_bakery" && HasSeveralQueues(building)))
            FinishCurrentStep();
    }
}

void TrainingManager::Hen_WorkingStateChange(const FactoryEvent::FactoryStateArgs& args) {
    if (args.newState == FactoryProductState::ready && TutorialCity::WaitsForFirstEgg(stepKey))
        FinishCurrentStep();
}

void TrainingManager::NetworkManager_EventAddedHandlerForSingleFactories(const NetEvent::NetworkEventAddedArgs& args) {
    if (args.nevent->type != "OnCreateStarted")
        return;
    const std::string kind = args.nevent->parameters.GetOr("building");
    // Only the second hen and the fourth farm matter. While the map has too few of them the result
    // is null and nothing is attached; a repeated event for the same building does not attach the
    // handler twice.
    const Ref<Factory2> built = kind == "hen" ? TutorialCity::hen2() : kind == "farm" ? TutorialCity::farm() : nullptr;
    if (built)
        built->StateChanged.AddIfAbsent(this, &TrainingManager::SingleFactories_ConstructionStateChange);
}

void TrainingManager::SingleFactories_ConstructionStateChange(const BuildingEvent::StateArgs& args) {
    if (args.newState == BuildingState::opening &&
        (TutorialCity::WaitsForSecondHen(stepKey) || TutorialCity::WaitsForFourthFarm(stepKey)))
        FinishCurrentStep();
}

void TrainingManager::Navigator_OnPushHandler(const ScreenEvent::Args& args) {
    if (args.type == ScreenType::harbor && TutorialCity::IsEndedByHarborScreen(stepKey))
        FinishCurrentStep();
}

void TrainingManager::Navigator_OnPopHandler(const ScreenEvent::Args& args) {
    PointAtNextFarmSoon();
    if (args.type != ScreenType::settings)
        return;
    _sceneManager()->DispatchEarthTouch(true);
    if (overlay)
        overlay->OnClose.AddIfAbsent(this, &TrainingManager::ReturnToProperStep);
    else
        Ulvlogger::LogError("Overlay is null.");
}

// The settings screen has replaced whatever the step had opened.
void TrainingManager::ReturnToProperStep() {
    // Detached first, so one visit to the settings gives one return, and a later closing of the
    // overlay does not send the player back again.
    overlay->OnClose.Remove(this, &TrainingManager::ReturnToProperStep);
    if (stepKey == "wait_produce_egg")
        GoToNextStep("open_egg_training_produce_popup");
    else if (stepKey == "point_skip_for_free_first")
        GoToNextStep("skip_for_free_dialog");
}

// However a farm's screen went away, the player must be left with an arrow: under the lock nothing else can be touched.
void TrainingManager::PointAtNextFarmSoon() {
    After(0.2s, [this] { PointAtNextFarm(); });
}

void TrainingManager::PointAtNextFarm() {
    // Giving up here loses nothing: closing the screen and removing the dragged product both call
    // PointAtNextFarmSoon again.
    if (_navigator()->IsAnyScreenOpen() || _cameraPan()->lockForProductDrag)
        return;
    if (stepKey != "wait_collect_wheat")
        return ProduceWheatShowTrainingIndicatorIfNecessary();
    const auto ripe = FarmsThatAre(FactoryProductState::ready);
    // With no ripe farm there is nothing to point at, and the wheat still missing from the count
    // could not be collected, so the step is ended rather than left hanging.
    if (ripe.empty()) {
        Ulvlogger::Log("Step is frozen on finding ready to collect farms");
        return FinishCurrentStep();
    }
    SetAllInputsEnabled(true);
    PointAt(*ripe.front());
}

void TrainingManager::ProduceWheatShowTrainingIndicatorIfNecessary() {
    if (stepKey != "task_produce_wheat" ||
        !_scriptEngine()->GetVariable("@tutorialProduceTaskForceEnabled", ExecutionContext("tutorialLogic")).AsBool())
        return;
    const auto idle = FarmsThatAre(FactoryProductState::wait);
    // One idle farm that is selected or has an arrow is enough to hold this back: with three idle
    // farms and the second one selected, no arrow is added.
    if (!idle.empty() && std::ranges::none_of(idle, IsSelectedOrPointedAt))
        PointAt(*idle.front());
}

// The arrow belongs to a made-up focus step, which never becomes the current one.
void TrainingManager::PointAt(Building& farm) {
    const auto listener = farm.node().Get<BuildingTrainingListener>();
    if (!listener || listener->key.empty())
        return Ulvlogger::LogWarning("Training listener could not be found.");
    const std::string key = listener->key.front();
    Ulvlogger::Log("key is : " + key);
    // Stored before the queue moves, so that the entry pushed in front has a step under its key,
    // even a blank one. Going to the front puts the arrow ahead of entries already waiting.
    data.steps.Set(key, StepOrBlank(key));
    trainingQueue.push_front({TrainingType::tutorial, key});
    TrainingQueueMoveToNext();
}

void TrainingManager::TileTouchHandler_OnMapElementSelectHandler(const BuildingEvent::MapElementSelectEventArgs& args) {
    using enum TrainingAnimationPopup::animationState;
    const auto factory = args.mapElement.As<Factory2>();
    // HasSeveralQueues also rejects null, so it must stay ahead of the call of state(), which
    // needs a real factory.
    if (!args.selectionArgs.isSelected || args.selectionArgs.isLong || locked() || !HasSeveralQueues(factory) ||
        factory->state() != BuildingState::normal)
        return;
    // One tap shows at most one lesson. The first fitting tap gives the produce lesson; the
    // collect lesson gets its turn on a later tap, when produce has been seen and a slot holds
    // finished goods.
    if (!ShowFactoryTrainingOnce(ProfileKeyValueManager::SETTINGS_PUSH_FACTORY_PRODUCTION_TRAINING, produce,
                                 *factory) &&
        HasOutput(*factory))
        ShowFactoryTrainingOnce(ProfileKeyValueManager::SETTINGS_PUSH_FACTORY_COLLECT_TRAINING, collect, *factory);
}

} // namespace marnavo
