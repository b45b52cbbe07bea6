/*
 * Builds the node trees of three popups with a speaking character and registers them as templates.
 * Each builder stores the widgets it makes in the popup's fields, through which the popup's own
 * code works them later. The mentor's box also gets an animator, which calls back into the popup
 * when an appearance ends; the message and the question share one layout and differ in their
 * buttons.
 */
#include "engine/tween/Animator.h"
#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SkeletonImage.h"
#include "ui/skin/Skin.h"
#include "ui/tutor/CharacterPopups.h"
#include "ui/tutor/MentorPopup.h"

namespace marnavo {
namespace {

using namespace skin;

Widget<SkeletonImage> Character(Node& parent, std::string name, const std::string& character) {
    Node& node = Area(parent, std::move(name));
    auto& view = node.Add<SkeletonImage>();
    ShowCharacter(view, character);
    return {node, view};
}

void AnimateMentor(MentorPopup& popup, Node& scenery) {
    auto& fade = popup.node().Add<GraphicGroup>();
    // Fades the box in while it slides up, fast at first and slower towards the end. At progress
    // 0.5 `left` is 0.25, so the scenery is 125 units below its place at half opacity.
    const auto rise = [&fade, &scenery](float progress) {
        const float left = (1 - progress) * (1 - progress);
        fade.SetAlpha(progress);
        RectOf(scenery).SetAnchorOffset({0, -500 * left});
    };
    const auto StopAppear = [&popup] { popup.StopAppear(); };

    // "appear" 0 plays the full rise, and 1 holds the box in place for a moment, for a line that
    // follows another. Both call StopAppear at their very end; without that cue the text would
    // stay blank and taps would be ignored.
    Animator& animator = popup.node().Add<Animator>();
    animator.AddState("hidden", {.pose = [rise](float) { rise(0); }});
    animator.AddState("rise", {.duration = 0.35s, .pose = rise, .cues = {{0.35s, StopAppear}}});
    animator.AddState("pause", {.duration = 0.15s, .pose = [rise](float) { rise(1); }, .cues = {{0.15s, StopAppear}}});
    animator.AddRule("appear", 0, "rise");
    animator.AddRule("appear", 1, "pause");
    popup.animator = animator;
    rise(0);
}

void BuildMentor(Node& root) {
    auto& popup = root.Add<MentorPopup>();
    RectOf(root).Stretch();
    // The shade fills the window and is itself the button, so the player need not hit the
    // parchment to go on.
    const auto shade = Picture(root, "dismiss", {}, {0.05f, 0.08f, 0.2f, 0.3f}).Fill();
    shade->takesTouches = true;
    popup.button = shade.node().Add<Button>();

    Node& scenery = Area(shade, "scenery").Size(1560, 620).At(Anchor::bottom);
    Node& speech = Column(scenery, "speech", {.padding = {64, 40}, .surface = Surface::parchment})
                       .Size(1140, 300)
                       .At(Anchor::bottomEnd, {0, 50});
    popup.textLocalization = Paragraph(speech, "line", {}, Look::body, Anchor::start);
    Icon(speech, "tap", "pointer-hand", 76).At(Anchor::bottomEnd, {-24, -14});
    // Both tutors stand in the same spot, and ChooseTutor shows one of them at a time.
    popup.mentorTutor = Character(scenery, "mentor", "mentor").Size(420, 620).At(Anchor::bottomStart, {0, 10});
    popup.harbormanTutor =
        Character(scenery, "harborman", "harborman").Size(420, 620).At(Anchor::bottomStart, {0, 10}).Hidden();
    AnimateMentor(popup, scenery);
}

// A character beside a message. Gives the column under the message, for the buttons.
template <class Popup>
Node& BuildSpeaker(Popup& popup) {
    const Dialog dialog = PopupDialog(popup, {.width = 1300, .closeButton = false});
    popup.titleText = dialog.title;
    Node& row = Row(dialog.body, "speaker", {.gap = 40});
    // "mentor" is what shows until an opening names another character.
    popup.skeleton = Character(row, "character", "mentor").Size(300, 440);
    Node& words = Column(row, "words", {.gap = 40}).Width(780);
    popup.messageText = Paragraph(words, "message");
    return words;
}

void BuildSimpleMentor(Node& root) {
    auto& popup = root.Add<SimpleMentorPopup>();
    popup.okButton = TextButton(BuildSpeaker(popup), "ok", "ok");
}

void BuildMentorConfirm(Node& root) {
    auto& popup = root.Add<MentorConfirmationPopup>();
    Node& buttons = Row(BuildSpeaker(popup), "buttons", {.gap = 40});
    popup.acceptButton = TextButton(buttons, "accept", "yes");
    popup.cancelButton = TextButton(buttons, "cancel", "no", Tone::red);
}

const Template templates[] = {
    {"popups", "mentor_Popup", BuildMentor},
    {"popups", "simpleMentor_Popup", BuildSimpleMentor},
    {"popups", "mentorConfirm_Popup", BuildMentorConfirm},
};

} // namespace
} // namespace marnavo
