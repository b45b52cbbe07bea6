#include "hud/HudScene.h"

#include "core/resources/ResourceManager.h"
#include "engine/tween/Animator.h"
#include "hud/GUIBlocker.h"
#include "hud/ToastManager.h"
#include "hud/UIController.h"
#include "hud/indicators/CounterLayout.h"
#include "hud/indicators/GemIndicator.h"
#include "hud/indicators/LevelIndicator.h"
#include "hud/indicators/MoneyIndicator.h"
#include "hud/indicators/NoticeIndicators.h"
#include "hud/indicators/RankIndicators.h"
#include "hud/indicators/SimpleIndicators.h"
#include "hud/progressbars/ElementProgressbar.h"
#include "ui/GuiScene.h"
#include "ui/IndicatorZone.h"
#include "ui/buttons/ButtonListener.h"
#include "ui/buttons/FeatureButtons.h"
#include "ui/buttons/MenuButton.h"
#include "ui/panels/MapFollowers.h"
#include "ui/skin/Skin.h"
#include "ui/tutor/ButtonListeners.h"

namespace marnavo {
namespace {

using namespace skin;
using Zone = IndicatorZone::Kind;

constexpr float margin = 24;

void MarkZone(Indicator& indicator, Zone kind) {
    indicator.node().Add<IndicatorZone>(kind, indicator.iconImage->node());
}

void BuildLevel(Node& parent) {
    Node& node = Area(parent, "LevelIndicator").Size(440, 132);
    auto& level = node.Add<LevelIndicator>();
    level.xpProgressbar = Bar(node, "experience", Tone::turquoise).Size(350, 52).At(Anchor::end);
    Node& place = Area(node, "iconPlace").Size(132, 132).At(Anchor::start);
    level.iconImage = Icon(place, "icon", "xp", 132);
    level.indicatorText =
        Number(level.iconImage->node(), "value", Look::lightLarge).Size(84, 72).At(Anchor::center, {0, -4});
    MakeButton(node);
    node.Add<ButtonListener>().popupType = PopupType::nextLevelInfo;
    MarkZone(level, Zone::xp);
}

// The player's name, which opens the own profile, the rank, which opens the rankings, and the likes.
void BuildIdentity(Node& parent) {
    Node& row = Row(parent, "identity", {.gap = 16}).At(Anchor::topStart, {margin, -margin - 150});
    Node& name = Row(row, "PlayerNameIndicator", {.padding = {24, 8}, .surface = Surface::pill});
    auto& label = name.Add<PlayerNameIndicator>();
    label.layoutGroup = name;
    label.viewSelfProfileButton = MakeButton(name);
    label.playerNameText = Label(name, "name", {}, Look::light, Anchor::start).Width(300);
    label.playerNameText->ownDirection = true;

    Node& rank = Row(row, "RankIndicator", {.gap = 8, .padding = {20, 4}, .surface = Surface::pill});
    auto& indicator = rank.Add<RankIndicator>();
    MakeButton(rank);
    indicator.iconImage = Icon(rank, "icon", "cup", 72);
    Node& figures = Column(rank, "figures", {.gap = 0});
    indicator.yourRank = Label(figures, "caption", {}, Look::lightSmall, Anchor::start).Width(200);
    indicator.indicatorText = Number(figures, "rank", Look::light, Anchor::start).Width(200);
    indicator.diffText = Label(rank, "gain", {}, Look::lightLarge).Size(110, 64).At(Anchor::end, {-16, 0}).Hidden();
    MarkZone(indicator, Zone::rank);

    // The likes that the city has received, which open the list of those who liked it.
    const auto likes = AddCounter<LikeIndicator>(row, "icon-like", 200);
    likes.node().name = "likes";
    MakeButton(likes);
    likes.node().Add<ButtonListener>().popupType = PopupType::likersList;
}

void BuildSaleBadge(GemIndicator& gems) {
    Node& badge = Column(gems.node(), "sale", {.gap = 0, .padding = {26, 16}, .surface = Surface::night})
                      .Size(220, 156)
                      .At(Anchor::bottomEnd, {0, -156})
                      .Hidden();
    gems.bonusObject = badge;
    gems.bonusSaleText = Label(badge, "title", {}, Look::lightSmall);
    gems.bonusPercentageText = Label(badge, "bonus", {}, Look::lightSmall);
    gems.bonusTimeText = Label(badge, "time", {}, Look::lightSmall);
}

void BuildCounters(Node& parent) {
    Node& row = CountersRow(parent, "counters");
    MarkZone(*AddCounter<PopulationIndicator>(row, "population", 250), Zone::population);
    MarkZone(*AddCounter<StorageIndicator>(row, "box", 340), Zone::storage);

    const auto money = AddCounter<MoneyIndicator>(row, "money", moneyCounterWidth);
    MakeButton(money).Clicked.Add(&*money, &MoneyIndicator::OnButtonClick);
    MarkZone(*money, Zone::money);

    const auto gems = AddCounter<GemIndicator>(row, "gem", gemCounterWidth);
    MakeButton(gems).Clicked.Add(&*gems, &GemIndicator::OnButtonClick);
    gems->plusSign = Icon(gems, "plus", "skin-round-green", 60).At(Anchor::end, {10, 0});
    Icon(*gems->plusSign, "icon", "skin-glyph-plus", 32);
    BuildSaleBadge(*gems);
    MarkZone(*gems, Zone::gem);
}

// From the top of the canvas down to the row of notices, and the row's height.
constexpr float noticesTop = margin + 410;
constexpr float noticesHeight = 108;

// The way to the harbor or the lighthouse, hidden on a holder that hears the loading hooks until it can be used.
void BuildLandmark(Node& row, const std::string& name, const std::string& icon, bool lighthouse) {
    Node& holder = Row(row, name);
    auto& landmark = holder.Add<LandmarkIndicator>();
    landmark.lighthouse = lighthouse;
    const auto button = RoundButton(holder, "button", icon, Tone::turquoise).Size(124, 124).Hidden();
    landmark.button = button;
    landmark.iconImage = IconOf(&*button);
}

// The caravansary's button, the league's, the inbox's, and the notice of a client update.
void BuildNotices(Node& parent) {
    Node& row = Row(parent, "notices", {.gap = 16}).At(Anchor::topStart, {margin, -noticesTop});
    // The button starts hidden, on a holder that hears the loading hooks.
    Node& holder = Row(row, "CaravansaryIndicator");
    auto& caravansary = holder.Add<CaravansaryIndicator>();
    const auto caravans = RoundButton(holder, "button", "ellipse-violet").Hidden();
    caravansary.caravansaryButton = caravans;
    caravansary.iconImage = IconOf(&*caravans);
    Icon(caravans, "caravan", "caravan-cart", 70);
    caravansary.notification = Icon(caravans, "badge", "badge-new", 48).At(Anchor::topEnd, {12, 12}).Hidden();
    const auto league = RoundButton(row, "FendaroIndicator", "league-1", Tone::gold);
    auto& fendaro = league.node().Add<FendaroIndicator>();
    fendaro.button = league;
    fendaro.iconImage = IconOf(&*league);

    // The inbox's button is the social screens' own template.
    if (const Ref<Node> inbox = ResourceManager::InstantiatePrefab("InboxButton", PrefabType::others, false, &row)) {
        SetWidth(*inbox, noticesHeight);
        SetHeight(*inbox, noticesHeight);
    }

    const auto update = RoundButton(row, "UpdateNoticeIndicator", "icon-upgrade");
    auto& notice = update.node().Add<UpdateNoticeIndicator>();
    notice.button = update;
    notice.iconImage = IconOf(&*update);
    const Widget<Text> badge = Badge(update, "badge").At(Anchor::topEnd, {12, 12});
    notice.badge = badge.node();
    notice.indicatorText = badge;
}

void BuildButtons(Node& parent) {
    Node& settings =
        RoundButton(parent, "settings", "settings").Size(124, 124).At(Anchor::bottomStart, {margin, margin});
    settings.Add<ButtonListener>().screenType = ScreenType::settings;
    // Beside the settings, where a player looks for them, and not only on the town hall's balloon.
    Node& achievements = RoundButton(parent, "achievements", "achievement")
                             .Size(124, 124)
                             .At(Anchor::bottomStart, {margin + 124 + margin, margin});
    achievements.Add<ButtonListener>().popupType = PopupType::achievement;

    const auto build =
        RoundButton(parent, "menu", "icon-build", Tone::gold).Size(190, 190).At(Anchor::bottomEnd, {-margin, margin});
    build.node().Add<ButtonTrainingListener>().key = {"point_build_menu"};
    build.node().Add<ButtonListener>().screenType = ScreenType::menu;
    auto& badge = build.node().Add<MenuButton>();
    badge.menuButton = build;
    badge.menuBadgeImage = Icon(build, "badge", "ellipse", 68).At(Anchor::topStart);
    badge.counterText = Label(badge.menuBadgeImage->node(), "count", {}, Look::lightSmall).Fill(8, 6);

    // The tribe's button is the social screens' own template, above the settings.
    if (const Ref<Node> tribe = ResourceManager::InstantiatePrefab("TribeButton", PrefabType::others, false, &parent)) {
        SetWidth(*tribe, 140);
        SetHeight(*tribe, 140);
        PinTo(*tribe, Anchor::bottomStart, {margin - 8, margin + 124 + 28});
    }

    // Beside the build menu, low in the corner, where they cover least of the city that they lead to.
    Node& landmarks = Row(parent, "landmarks", {.gap = margin}).At(Anchor::bottomEnd, {-margin - 190 - margin, margin});
    BuildLandmark(landmarks, "HarborIndicator", "ship-icon", false);
    BuildLandmark(landmarks, "LighthouseIndicator", "icon-lighthouse", true);

    // The season's button, which the season pass builds, above the build menu's.
    PinTo(Template::Get("hud", "SeasonPassIndicator").Instantiate(parent), Anchor::bottomEnd,
          {-margin - 20, margin + 190 + 30});
}

Node& BuildOwnCity(Node& hud) {
    Node& own = Area(hud, "ownCity").Fill();
    BuildLevel(Row(own, "standing").At(Anchor::topStart, {margin, -margin}));
    BuildIdentity(own);
    // The shop builds the special offer's button.
    PinTo(Template::Get("hud", "SpecialOfferIndicator").Instantiate(own), Anchor::topStart, {margin, -margin - 250});
    BuildCounters(own);
    // The piggy bank's template, under the counters, which shows itself when the bundle offers a bank.
    PinTo(Template::Get("hud", "PiggyBankIndicator").Instantiate(own), Anchor::topEnd, {-margin, -margin - 320});
    BuildNotices(own);
    Node& buttons = Area(own, "buttons").Fill();
    BuildButtons(buttons);
    // The shop's template, which hides itself until a video may be offered. It hangs below the notices rather than
    // from the middle of the window, which a wide window brings up over them.
    if (const Ref<Node> gift = ResourceManager::InstantiatePrefab("GiftIndicator", PrefabType::others, false, &buttons))
        PinTo(*gift, Anchor::topStart, {margin, -noticesTop - noticesHeight - margin});
    own.Add<EditModeListener>().target = buttons;
    return own;
}

void BuildCityOwner(Node& parent) {
    Node& row = Row(parent, "cityOwner", {.padding = {32, 20}, .surface = Surface::night})
                    .At(Anchor::topStart, {margin, -margin});
    auto& panel = row.Add<CityOwnerPanel>();
    panel.levelText = Number(Icon(row, "level", "xp", 110), "value").Size(70, 60).At(Anchor::center, {0, -3});
    panel.playerName = Label(row, "name", {}, Look::light, Anchor::start).Width(380);
    panel.rankingButton = IconButton(row, "ranking", "cup", touchSize);
    panel.rankText = Number(row, "rank");
    auto& rank = row.Add<VisitRankIndicator>();
    rank.iconImage = panel.rankingButton->node().Get<Image>();
    rank.indicatorText = panel.rankText;
    panel.viewProfileButton = RoundButton(row, "profile", "skin-glyph-info");
}

void BuildLikeButton(Node& parent) {
    const auto button =
        PriceButton(parent, "like", "icon-like", {}, Tone::turquoise).At(Anchor::bottomStart, {margin, margin});
    const Ref<Image> heart = IconOf(&*button);
    auto& animator = button.node().Add<Animator>();
    animator.AddState("plain", {.pose = [heart](float) { heart->grey = true; }});
    animator.AddState("liked", {.pose = [heart](float) { heart->grey = false; }});
    animator.AddRule("Liked", 0, "plain");
    animator.AddRule("Liked", 1, "liked");

    auto& like = button.node().Add<LikeButton>();
    like.animator = animator;
    like.likeText = LabelOf(&*button);
}

Node& BuildVisit(Node& hud) {
    Node& visit = Area(hud, "visit").Fill();
    BuildCityOwner(visit);
    AddCounter<LikeIndicator>(visit, "icon-like", 260).At(Anchor::topEnd, {-margin, -margin - 18});
    PriceButton(visit, "home", "icon-home", "back_to_home", Tone::gold)
        .At(Anchor::bottomEnd, {-margin, margin})
        .node()
        .Add<BackToHomeButton>();

    BuildLikeButton(visit);
    return visit;
}

void BuildBlocker(Node& hud) {
    const Widget<Image> sheet = Picture(hud, "GUIBlocker", {}, Color{}.WithAlpha(0)).Fill();
    sheet->takesTouches = true;
    sheet.node().Add<GUIBlocker>().blockImage = sheet;
}

} // namespace

void BuildHud(Node& scene) {
    scene.AddChild("UIController").Add<UIController>();

    Node& hud = AddCanvas(scene, "HUD", GuiLayer::hud);
    Area(hud, "progressbars").Fill()->tag = progressbarLayerTag;
    // Both halves start out active, or their indicators would miss the loading hooks.
    Node& ownCity = BuildOwnCity(hud);
    Node& visit = BuildVisit(hud);
    auto& visitSetter = hud.Add<MapVisitUISetter>();
    visitSetter.hideOnMapVisitObjects = {ownCity};
    visitSetter.showOnMapVisitObjects = {visit};

    Node& toasts = AddCanvas(scene, "Toasts", GuiLayer::toasts);
    Area(toasts, "ToastManager").Fill()->Add<ToastManager>();
    BuildBlocker(toasts);
}

} // namespace marnavo
