#include "hud/progressbars/ElementProgressbar.h"

#include "core/AppController.h"
#include "core/resources/ResourceManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "map/MapElement.h"
#include "rules/ScriptEngine.h"
#include "ui/GUIUtils.h"
#include "ui/buttons/StateButton.h"
#include "ui/localization/Localization.h"
#include "ui/panels/CustomSlider.h"

namespace marnavo {

void ElementProgressbar::OnCreated() {
    gemButton->statButton->Clicked.Add(this, &ElementProgressbar::Finish);
}

void ElementProgressbar::OnDisabled() {
    Release();
    Disarm();
}

void ElementProgressbar::Release() {
    if (shownFor)
        shownFor->Selected.RemoveAll(this);
    shownFor = nullptr;
}

void ElementProgressbar::ShowBeside(MapElement& element) {
    Release();
    node().SetParent(*World::current().FindByTag(progressbarLayerTag));
    node().SetActive(true);
    shownFor = element;
    element.Selected.Add(this, &ElementProgressbar::Element_SelectHandler);
    gemImage->SetSprite(ResourceManager::GetSprite("gem"));
    SwitchToFree(false);
    SetPosition(element);
}

void ElementProgressbar::Element_SelectHandler(const BuildingEvent::SelectEventArgs& args) {
    if (!args.isSelected || AppController::MAP_VISIT())
        Hide();
}

void ElementProgressbar::SetPosition(const MapElement& element) {
    UiRect& bar = RectOf(node());
    const Vec2 window = RectOf(*node().parent()).size();
    Vec2 place = (_mainCamera()->WorldToViewport(element.position()).xy() + Vec2{0, yOffset}).Scaled(window);
    for (int axis = 0; axis < 2; ++axis) {
        const float half = bar.size()[axis] / 2;
        place[axis] = std::max(half, std::min(place[axis], window[axis] - half));
    }
    bar.SetAnchors({}, {});
    bar.SetAnchorOffset(place);
}

void ElementProgressbar::ShowCountdown(int elapsed, int total, int price) {
    slider->SetRange(0, static_cast<float>(total));
    slider->SetValue(static_cast<float>(elapsed));
    gemText->SetText(Localization::GetNumbers(std::max(price, 0)));
    GUIUtils::ShowGemPrice(*gemText, price);
    if (price <= 0)
        SwitchToFree(true);
}

void ElementProgressbar::SwitchToFree(bool free) {
    Disarm();
    if (ActivationFreeFinishButtonTest())
        return;
    freeLabel->SetActive(free);
    gemImage->node().SetActive(!free);
    gemText->node().SetActive(!free);
}

bool ElementProgressbar::ActivationFreeFinishButtonTest() {
    return _scriptEngine()->EvaluateFormula("progressbar_switch_finish_button_test").AsBool();
}

void ElementProgressbar::Disarm() {
    gemButton->SetButtonActivation(false);
    gemButton->SetToNoneClick();
}

bool ElementProgressbar::Confirm(int price) {
    if (price <= 0 || gemButton->buttonActivation())
        return true;
    gemButton->SetButtonActivation(true);
    return false;
}

} // namespace marnavo
