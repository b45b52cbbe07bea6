/*
 * Builds the popups that demonstrate how to produce and collect, one for each Lesson. A stage
 * holds a building, a box with an item, a product and a hand; an animator loops one of two clips
 * over it, with a pose function moving hand and product and cues changing caption, sprites and the
 * building's state. The timings of the cues repeat numbers from the pose functions, so the two
 * must be changed together. The popup chooses the clip through the "state" parameter when it
 * opens.
 */
#include "core/resources/ResourceManager.h"
#include "engine/tween/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SkeletonImage.h"
#include "ui/skin/Skin.h"
#include "ui/tutor/TrainingAnimationPopup.h"

namespace marnavo {
namespace {

using namespace skin;

// What one of the popups demonstrates. The two states are animations of the building's skeleton.
struct Lesson {
    std::string building;
    // Its captions name it too.
    std::string product;
    // Looped in the produce clip once the item has been dropped on the building.
    std::string busyState;
    // Looped in the collect clip until the goods are taken.
    std::string readyState;
    // What is dragged over it to collect. Without one, a tap does that.
    std::string tool;
};

constexpr Seconds roundLength = 2.6s;
// Where a drag starts, at the box, and where it ends, at the building.
constexpr Vec2 shelf{-330, -60};
constexpr Vec2 site{170, 0};
// From the hand's middle to its fingertip.
constexpr Vec2 fingertip{-14, 62};

// Holds references only, and is copied into the pose functions and cues, which go on using it
// after BuildLesson has returned.
struct Stage {
    Ref<SkeletonImage> building;
    // The box that holds what is dragged, as the building's tray holds it: a copy stays in it.
    Ref<Node> slot;
    Ref<Image> stock;
    Ref<Image> product;
    Ref<Node> hand;
    Ref<TextLocalization> caption;

    // Places the hand so that its fingertip is at `finger`: for (170, 0) its middle goes to (184,
    // -62). A pressed hand shrinks to 85 percent.
    void Put(Vec2 finger, bool pressed) const {
        hand->SetLocalPosition(Vec3::From(finger - fingertip));
        hand->SetLocalScale(Vec3::Uniform(pressed ? 0.85f : 1));
    }

    void PutProduct(Vec2 place, float alpha) const {
        product->node().SetLocalPosition(Vec3::From(place));
        product->SetAlpha(alpha);
    }
};

// How far `progress` has come through one part of a round, smoothed.
float Part(float progress, float from, float to) {
    // 0 before `from` and 1 after `to`, which must differ. For progress 0.3 between 0.2 and 0.6, t
    // is 0.25 and the result about 0.16.
    const float t = Clamp01((progress - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// The hand presses at 0.1, travels from 0.2 to 0.6 and lets go at 0.65, while the item fades from
// 0.62 to 0.72. At 0.4 the finger is halfway, at (-80, -30).
void PoseDrag(const Stage& stage, float progress) {
    const Vec2 finger = Lerp(shelf, site, Part(progress, 0.2f, 0.6f));
    stage.slot->SetActive(true);
    stage.Put(finger, progress > 0.1f && progress < 0.65f);
    stage.PutProduct(finger, 1 - Part(progress, 0.62f, 0.72f));
}

// The hand comes in from (330, -110) and presses from 0.35 to 0.47. The product is invisible until
// 0.45, then flies from the building to (-330, 110) and fades over the last 15 percent.
void PoseTap(const Stage& stage, float progress) {
    const float flight = Part(progress, 0.45f, 0.85f);
    stage.slot->SetActive(false);
    stage.Put(Lerp(site + Vec2{160, -110}, site, Part(progress, 0, 0.3f)), progress > 0.35f && progress < 0.47f);
    stage.PutProduct(Lerp(site, Vec2{shelf.x, 110}, flight), progress < 0.45f ? 0 : 1 - Part(progress, 0.85f, 1));
}

// The popup puts the building on the stage when it opens.
Stage BuildStage(Node& body, const Lesson& lesson) {
    Node& area = Area(body, "stage").Size(960, 420);
    Back(area, Surface::well);
    Stage stage;
    Node& building = Area(area, "building").Size(460, 370).At(Anchor::center);
    building.SetLocalPosition(Vec3::From(site));
    stage.building = building.Add<SkeletonImage>();
    stage.slot = Area(area, "slot").Size(180, 180).At(Anchor::center);
    stage.slot->SetLocalPosition(Vec3::From(shelf));
    Back(*stage.slot, Surface::card);
    stage.stock = Icon(*stage.slot, "item", {}, 130).At(Anchor::center);
    stage.product = Icon(area, "product", lesson.product, 130);
    stage.hand = Icon(area, "hand", "pointer-hand", 150);
    stage.caption = Paragraph(body, "caption");
    return stage;
}

void BuildLesson(TrainingAnimationPopup& popup, const Lesson& lesson) {
    const Dialog dialog =
        PopupDialog(popup, {.title = "training_animation_title", .width = 1140, .closeButton = false});
    const Stage stage = BuildStage(dialog.body, lesson);
    popup.confirmButton = TextButton(dialog.body, "confirm", "training_animation_confirm");
    popup.buildingImage = stage.building;
    popup.ownBuilding = lesson.building;
    popup.ownProduct = lesson.product;
    popup.restingState = lesson.readyState;

    // Without an item, the product of this opening.
    const Ref<TrainingAnimationPopup> shown = popup;
    // The sprite is looked up when a round starts, not while building, because Open sets the
    // popup's product later. The caption key uses the lesson's own product, such as
    // "training_produce_wheat", even if the bundle names another.
    const auto ShowText = [=](std::string gesture, std::string item) {
        return AnimatorClip::Cue{0s, [=] {
                                     stage.caption->SetText(true, "training_" + gesture + "_" + lesson.product);
                                     const auto sprite =
                                         ResourceManager::GetSprite(item.empty() ? shown->product : item);
                                     stage.product->SetSprite(sprite);
                                     stage.stock->SetSprite(sprite);
                                 }};
    };
    const bool taps = lesson.tool.empty();
    const auto GoToState = [=](Seconds time, std::string state) {
        return AnimatorClip::Cue{time, [=] { stage.building->skeleton.Play(state, true); }};
    };
    Animator& animator = popup.node().Add<Animator>();
    // The building turns busy at 0.62 of the round, about 1.6 s, just as PoseDrag begins to fade
    // the dropped item. The cue at 0 s sets it back to waiting for each repeat.
    animator.AddState("produce", {.duration = roundLength,
                                  .pose = std::bind_front(PoseDrag, stage),
                                  .cues = {ShowText("produce", {}), GoToState(0s, "wait"),
                                           GoToState(roundLength * 0.62, lesson.busyState)},
                                  .loop = true});
    // The building empties as the product leaves it in a tap, at 0.45 of the round or 1.17 s, or
    // as the tool reaches it in a drag, at 0.62.
    animator.AddState("collect", {.duration = roundLength,
                                  .pose = std::bind_front(taps ? PoseTap : PoseDrag, stage),
                                  .cues = {ShowText("collect", lesson.tool), GoToState(0s, lesson.readyState),
                                           GoToState(roundLength * (taps ? 0.45 : 0.62), "wait")},
                                  .loop = true});
    animator.AddRule("state", 0, "produce");
    animator.AddRule("state", 1, "collect");
    popup.animator = animator;
}

const Template templates[] = {
    {"popups", "wheatTraining_Popup",
     [](Node& root) {
         // Wheat names a tool and is collected by dragging it; the hen and the mill leave it out,
         // so their collect clip shows a tap.
         BuildLesson(root.Add<TrainingAnimationPopup>(), {"farm", "wheat", "busy-wheat", "ready-wheat", "sickle"});
     }},
    {"popups", "eggTraining_Popup",
     [](Node& root) { BuildLesson(root.Add<TrainingAnimationPopup>(), {"hen", "egg", "busy", "ready"}); }},
    {"popups", "factoryTraining_Popup",
     [](Node& root) { BuildLesson(root.Add<TrainingAnimationPopup>(), {"mill", "flour", "working", "idle"}); }},
};

} // namespace
} // namespace marnavo
