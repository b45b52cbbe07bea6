/*
 * Shows over a waiting customer what the order needs, or an offer of a video. Both kinds of
 * balloon are built by BuildBubble and tied to their customer by Init, which subscribes to the
 * events and activates once. Activate shrinks the balloon unless the customer is standing, and
 * otherwise refreshes the pictures before popping it. An order balloon also recolours itself when
 * the player's resources change, without popping again.
 */
#include "map/balloons/OrderBalloon.h"

#include "base/Arithmetic.h"
#include "base/Random.h"
#include "core/resources/ResourceManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "map/balloons/BalloonMotion.h"
#include "map/balloons/ProductBalloonRenderer.h"
#include "map/tutor/MapListeners.h"
#include "model/Order.h"
#include "model/Player.h"
#include "shop/ads/BannerAdController.h"

namespace marnavo {
namespace {

constexpr float normalSize = 0.8f;
constexpr float smallSize = 0.6f;
constexpr Vec3 normalPlace{0, 0.12f, 0};
constexpr Vec3 smallPlace{-0.25f, 0.2f, 0};
constexpr int smileyCount = 11;

int OrderOver(const MapElement& customer) {
    const Vec3 position = customer.position();
    // A customer at x 4 and z 2 gets (4 - 2) * 5 + 100 = 110. A difference of 1 in x - z is worth
    // 5 steps, which leaves room for the three layers of a balloon between its neighbours.
    return Truncate<int>((position.x - position.z) * 5) + 100;
}

void Place(Node& icon, Vec3 position, float size) {
    icon.SetLocalPosition(position);
    icon.SetLocalScale(Vec3::Uniform(size));
}

void Show(WorldSprite& picture, const std::string& sprite) {
    // Refreshes are frequent, so the sprite is looked up only when its name changes.
    if (!picture.sprite || picture.sprite->name != sprite)
        picture.sprite = ResourceManager::GetSprite(sprite);
}

std::string IconOf(const Order& order) {
    switch (order.orderDeliveryState()) {
    case OrderDeliveryState::deleted: return "none";
    case OrderDeliveryState::waiting: return "timer";
    case OrderDeliveryState::fulfilled: return "smiley" + std::to_string(Random::Range(0, smileyCount));
    case OrderDeliveryState::ready: break;
    }
    // With several requirements only the first has its icon here; the "More" sprite stands for the
    // rest.
    return order.requirements.empty() ? "none" : BalloonIconName(order.requirements.front().type());
}

template <class Balloon>
Balloon& BuildBubble(Node& root) {
    root.SetLocalAngles(Camera::isometricAngles);
    root.SetLocalPosition({0, 0.7f, 0});
    root.SetLocalScale(Vec3::Uniform(0.24f));
    auto& balloon = root.Add<Balloon>();
    balloon.background = AddBalloonSprite(root, "Background");
    balloon.icon = AddBalloonSprite(balloon.background->node(), "Icon");
    // The background carries the other sprites and is the node that pops and shrinks, so the root
    // keeps its scale of 0.24. It stays off until the first pop.
    balloon.background->node().SetActive(false);
    return balloon;
}

const Template orderBalloon("others", "OrderBalloon", [](Node& root) {
    auto& balloon = BuildBubble<OrderBalloon>(root);
    balloon.more = AddBalloonSprite(balloon.background->node(), "More");
    balloon.more->node().SetLocalPosition({0.32f, 0.02f, 0});
});
const Template adsOrderBalloon("others", "AdsOrderBalloon", BuildBubble<AdsOrderBalloon>);

} // namespace

void OrderBalloon::Init(CustomerCharacter& customer) {
    owner = customer;
    customer.CharStateChange.Add(this, &OrderBalloon::Activate);
    customer.order->StateChange.Add(this, &OrderBalloon::Activate);
    // A change of stock may be announced before it is stored.
    _player()->ResourceChange.Add(this, [this] { After(0s, [this] { UpdateColor(); }); });
    // The customer may come before the tutorial has begun.
    if (customer.order->index == 0)
        node().Add<OrderBalloonTrainingListener>();
    // The customer may already be standing, in which case no state change would come to show the
    // balloon.
    Activate();
}

bool OrderBalloon::availabled() const {
    return owner && owner->order && owner->charState() == CharState::standing &&
           owner->order->orderDeliveryState() != OrderDeliveryState::fulfilled;
}

void OrderBalloon::Activate() {
    if (!availabled()) {
        ShrinkBalloon(background->node());
        return;
    }
    // This comes before UpdateColor, which colours the "More" sprite only if it has been switched
    // on here.
    UpdateRequirements();
    UpdateColor();
    SetSortingLayerName();
    PopBalloon(background->node(), 1);
}

void OrderBalloon::UpdateRequirements() {
    const Order& order = *owner->order;
    const OrderDeliveryState state = order.orderDeliveryState();
    // One icon fills the balloon if there is a single requirement or the order is not ready. A
    // ready order with two requirements gets the small icon, moved aside to make room for "More".
    const bool largeMode = order.requirements.size() == 1 || state != OrderDeliveryState::ready;
    more->node().SetActive(!largeMode);
    Place(icon->node(), largeMode ? normalPlace : smallPlace,
          largeMode && state != OrderDeliveryState::deleted ? normalSize : smallSize);
    Show(*icon, IconOf(order));
}

void OrderBalloon::UpdateColor() {
    // The delayed call after a resource change can arrive when the customer has left or the order
    // is fulfilled.
    if (!availabled())
        return;
    const Order& order = *owner->order;
    const std::string readyColor = order.feasible() ? "green" : "red";
    const std::string color = order.orderDeliveryState() == OrderDeliveryState::ready ? readyColor : "violet";
    Show(*background, "order-balloon-" + color);
    if (more->node().switchedOn())
        Show(*more, "more-" + color);
}

void OrderBalloon::SetSortingLayerName() {
    const int orderLayer = OrderOver(*owner);
    // The layers are stacked: 110 for the background gives 111 for the icon and 112 for "More".
    background->SetSortingOrder(orderLayer);
    icon->SetSortingOrder(orderLayer + 1);
    more->SetSortingOrder(orderLayer + 2);
}

void AdsOrderBalloon::Init(CustomerCharacter& customer) {
    owner = customer;
    customer.CharStateChange.Add(this, &AdsOrderBalloon::Activate);
    BannerAdController::BannerAdAvailable.Add(this, &AdsOrderBalloon::UpdateRequirements);
    Show(*background, "ads-order-balloon");
    background->SetSortingOrder(OrderOver(customer));
    icon->SetSortingOrder(OrderOver(customer) + 1);
    Activate();
}

void AdsOrderBalloon::Activate() {
    if (owner->charState() != CharState::standing) {
        ShrinkBalloon(background->node());
        return;
    }
    UpdateRequirements();
    PopBalloon(background->node(), 1);
}

void AdsOrderBalloon::UpdateRequirements() {
    Place(icon->node(), normalPlace, normalSize);
    Show(*icon, "icon-video");
    // BannerAdAvailable can arrive at any time, also while the customer is walking, so the state
    // is tested here as well as in Activate.
    if (owner->charState() == CharState::standing && BannerAdController::Instance()->IsNativeAvailable())
        BannerAdController::Instance()->ShowNativeBanner(icon->node(), true);
}

} // namespace marnavo
