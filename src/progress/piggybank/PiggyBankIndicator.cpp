/*
 * Shows the piggy bank on the HUD: a button with a grey or green look, a fill bar with its amount,
 * and a countdown while the bank is full. Bundle events, the end of a levelup and the controller
 * lead to Refresh, which asks whether the button is visible and then picks look and animation. The
 * fill is drawn by ShowFill, reached from Refresh in the other states and from the countdown ticks
 * while the bank is full. Both are tasks that wait for the bundle, so they read the state after
 * waiting and catch their own errors. The builder at the end makes the nodes that these methods
 * switch.
 */
#include "progress/piggybank/PiggyBankIndicator.h"

#include "base/Ulvlogger.h"
#include "core/Toolbox.h"
#include "core/resources/DynamicAssetsManager.h"
#include "core/training/Training.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "jshost/JsScriptClientEvents.h"
#include "progress/piggybank/PiggyBankController.h"
#include "ui/GUIUtils.h"
#include "ui/skin/Skin.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using State = PiggyBankController::State;

State CurrentState() {
    // Without a controller the state counts as none, which gives neither look and no countdown.
    const auto controller = PiggyBankController::instance();
    return controller ? controller->currentState() : State::none;
}

} // namespace

void PiggyBankIndicator::OnCreated() {
    // Hidden until Refresh has the bundle's answer, so the button does not flash up for a player
    // who should not see it.
    if (piggyBankButton)
        piggyBankButton->node().SetActive(false);
    Indicator::OnCreated();
}

// The bundle, not the level, decides whether the bank is shown.
Task<> PiggyBankIndicator::OnMapLoaded() {
    canvasGroup = node().GetOrAdd<GraphicGroup>();
    Training::instance()->OnLevelupEnds.Add(this, &PiggyBankIndicator::UpdateIndicator);
    return {};
}

Task<> PiggyBankIndicator::OnLoaderKilled() {
    if (const auto pictures = DynamicAssetsManager::instance()) {
        // The table points at the Ref members themselves, so an image that the layout left unset
        // can be skipped.
        const std::pair<Ref<Image>*, const char*> looks[] = {{&grayButtonOverlay, "pb-hud-gray"},
                                                             {&greenButtonOverlay, "pb-hud-green"},
                                                             {&greenStateFrame, "pb-hud-green-frame"},
                                                             {&grayStateFrame, "pb-hud-gray-frame"}};
        for (const auto& [image, key] : looks)
            if (*image)
                pictures->setTexture(**image, key);
    }
    if (const auto controller = PiggyBankController::instance())
        controller->RemindingTimeChange.Add(this, &PiggyBankIndicator::RemindingTimeChangeHandler);
    // The bar only displays the fill; the player must not drag it.
    slider->SetInteractable(false);
    // Draws the present state once, since reports sent before the subscriptions below were not
    // heard here.
    UpdateIndicator();
    JsScriptClientEvents::PiggyBankStateUpdated.Add(this, &PiggyBankIndicator::PiggyBankStateChangedHandler);
    JsScriptClientEvents::PiggyBankCurrencyChanged.Add(this, &PiggyBankIndicator::PiggyBankCurrencyChangedHandler);
    if (piggyBankButton) {
        // Dropping the earlier handler first keeps one click from opening the popup twice if this
        // runs again.
        piggyBankButton->Clicked.RemoveAll(this);
        piggyBankButton->Clicked.Add(this, [] {
            if (const auto controller = PiggyBankController::instance())
                controller->OpenPopup();
        });
    }
    return {};
}

void PiggyBankIndicator::UpdateIndicator() {
    Refresh();
}

void PiggyBankIndicator::PiggyBankStateChangedHandler() {
    UpdateIndicator();
}

void PiggyBankIndicator::PiggyBankCurrencyChangedHandler() {
    UpdateIndicator();
}

Task<> PiggyBankIndicator::Refresh() {
    if (!piggyBankButton)
        co_return;
    try {
        const auto controller = PiggyBankController::instance();
        // A missing controller counts as not visible. The bundle is asked on each refresh, and the
        // rest is skipped when the button is hidden.
        const bool visible = controller && co_await controller->IsPiggyBankButtonVisible();
        piggyBankButton->node().SetActive(visible);
        if (!visible)
            co_return;
        // Read after the wait above, during which a report may have changed the state.
        const State state = CurrentState();
        // In the full state the fill is left to the ticks, which know the seconds left. Every
        // other state draws it at once with 0, which also hides the countdown.
        if (state == State::full)
            // A countdown that has ended dropped its subscription; a later full period needs it again.
            controller->RemindingTimeChange.Add(this, &PiggyBankIndicator::RemindingTimeChangeHandler);
        else
            SetSlideState(0);
        // Filling gives grey, purchasable and full give green, and none and expired give neither.
        // Full shakes; the others get the punch.
        const bool green = state == State::purchasable || state == State::full;
        ApplyLook(state == State::filling, green);
        if (state == State::full)
            ShakeAnimation();
        else
            PunchAnimation();
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("PiggyBankIndicator/UpdateIndicator: ") + error.what());
    }
}

// Overlay and frame are switched as a pair, so the pig and the button behind it keep the same
// look. Images that are not set are skipped.
void PiggyBankIndicator::ApplyLook(bool gray, bool green) {
    for (const Ref<Image>& image : {grayButtonOverlay, grayStateFrame})
        if (image)
            image->node().SetActive(gray);
    for (const Ref<Image>& image : {greenButtonOverlay, greenStateFrame})
        if (image)
            image->node().SetActive(green);
}

void PiggyBankIndicator::SetSlideState(int remaining) {
    ShowFill(remaining);
}

Task<> PiggyBankIndicator::ShowFill(int remaining) {
    try {
        const auto controller = PiggyBankController::instance();
        // Asked again here because ticks arrive without passing through Refresh, and the button
        // may have been hidden since.
        if (!controller || !co_await controller->IsPiggyBankButtonVisible())
            co_return;
        label->node().SetActive(true);
        const int capacity = co_await controller->GetCapacity();
        // Guards the division below. The bar is emptied and the text reads 0/0, while the
        // countdown nodes keep whatever state they had.
        if (capacity < 1) {
            slider->SetValue(0);
            label->SetText(false, "0/0");
            co_return;
        }
        const int amount = co_await controller->GetCurrencyAmount();
        // The slider gets a fraction: 300 saved out of 1200 gives 0.25. Without the cast to double
        // the integer division would give 0 until the bank is full.
        slider->SetValue(static_cast<float>(static_cast<double>(amount) / capacity));
        label->SetText(false, GUIUtils::FormatNumber(amount) + "/" + GUIUtils::FormatNumber(capacity));
        // Both conditions are needed: a tick may arrive late, after the bank has left the full
        // state, and a full bank with 0 seconds left has nothing to count.
        const bool counting = CurrentState() == State::full && remaining >= 1;
        countdown->SetActive(counting);
        timerText->node().SetActive(counting);
        if (counting)
            timerText->SetText(false, Toolbox::ConvertToTimeFormat(remaining));
    } catch (const std::exception& error) {
        Ulvlogger::LogError(std::string("PiggyBankIndicator/SetSlideState: ") + error.what());
    }
}

void PiggyBankIndicator::RemindingTimeChangeHandler(const Events::TimeChangeEventArgs& args) {
    // The offset holds the seconds left. A tick of 5 redraws fill and time; a tick of 0 redraws
    // the fill, then ends the subscription and hides the time. In other states the fill is left
    // alone, but the last tick still unsubscribes.
    if (CurrentState() == State::full)
        SetSlideState(args.offset);
    if (args.offset <= 0) {
        if (const auto controller = PiggyBankController::instance())
            controller->RemindingTimeChange.Remove(this, &PiggyBankIndicator::RemindingTimeChangeHandler);
        timerText->node().SetActive(false);
    }
}

namespace {

using namespace skin;

// The pig on the frame of its look, the fill beside it, and the time left on a badge below.
void BuildPiggyBankIndicator(Node& root) {
    auto& indicator = root.Add<PiggyBankIndicator>();
    MakeArea(root);
    SetWidth(root, 330);
    SetHeight(root, 120);
    Node& face = Area(root, "button").Fill();
    indicator.piggyBankButton = MakeButton(face);
    indicator.grayStateFrame = Picture(face, "grayFrame", "skin-button-grey").Fill();
    // Starts hidden while the grey frame shows, as do the two pigs below, so grey is the look
    // until ApplyLook chooses.
    indicator.greenStateFrame = Picture(face, "greenFrame", "skin-button-green").Fill().Hidden();

    // Pinned rather than laid out in a row, so that a shake that is cut short brings it back to its place.
    const Widget<Image> pig = Picture(face, "pig", {}, Color{}.WithAlpha(0)).Size(108, 108).At(Anchor::start, {8, 0});
    indicator.iconImage = pig;
    // Both pigs use the same picture at the same size on one transparent parent, so they cover
    // each other exactly and move together. The grey one is the same picture with its colour taken
    // out.
    const Widget<Image> gray = Icon(pig.node(), "gray", "piggy-bank", 108);
    gray->grey = true;
    indicator.grayButtonOverlay = gray;
    indicator.greenButtonOverlay = Icon(pig.node(), "green", "piggy-bank", 108).Hidden();

    // Label, gap and bar take 50 + 4 + 30 = 84 of the 96 in height.
    Node& fill = Column(face, "fill", {.gap = 4}).Size(196, 96).At(Anchor::end, {-12, 0});
    indicator.label = Label(fill, "amount", {}, Look::light).Size(196, 50);
    indicator.slider = Bar(fill, "slider", Tone::gold).Size(196, 30);

    // Lies outside the column, so showing or hiding it does not shift the amount and the bar.
    // ShowFill reveals it while a full bank has time left.
    Node& countdown = Row(face, "countdown", {.gap = 6, .padding = {16, 4}, .surface = Surface::night})
                          .Size(230, 60)
                          .At(Anchor::bottom, {0, -52})
                          .Hidden();
    indicator.countdown = countdown;
    Icon(countdown, "clock", "timer", 44);
    indicator.timerText = Label(countdown, "time", {}, Look::lightSmall).Grow();
}

const Template piggyBankIndicator("hud", "PiggyBankIndicator", BuildPiggyBankIndicator);

} // namespace

} // namespace marnavo
