#pragma once

namespace marnavo {

// The enumerations that event arguments carry. Each is defined beside the class that it belongs to.
enum class ArrivalState : int;
enum class BuildingState : int;
enum class CharState : int;
enum class CoopState : int;
enum class DonationEventType : int;
enum class FactoryProductState : int;
enum class MoveDirection : int;
enum class MoveState : int;
enum class OrderDeliveryState : int;
enum class PortOrderState : int;
enum class ResourceType : int;
enum class ShipAnimationState : int;
enum class ShipState : int;

} // namespace marnavo
