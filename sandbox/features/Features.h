#pragma once

#include "sandbox/Sandbox.h"

namespace marnavo::sandbox {

Handlers AllFeatures();

void AddSession(Handlers& handlers);
void AddAccount(Handlers& handlers);
void AddServices(Handlers& handlers);
void AddBuildings(Handlers& handlers);
void AddProduction(Handlers& handlers);
void AddOrders(Handlers& handlers);
void AddTrade(Handlers& handlers);
void AddProgress(Handlers& handlers);
void AddChat(Handlers& handlers);

// What the features need of each other.

// Whether the load request names its city by a password or a code, and not by the device's credential.
bool IsSignIn(const LoginRequestData& login);
// The city that it names, if it proves its right to it.
std::optional<std::int64_t> SignIn(Sandbox& sandbox, const LoginRequestData& login);
bool LikesCity(const City& liker, std::int64_t hostId);
// Stores that the liker likes the host's city, or no longer does, and counts it in the host's likes.
void SetLike(Sandbox& sandbox, City& liker, std::int64_t hostId, bool likes);

// The building that the event's "buildingId" names.
BuildingData& BuildingOf(City& city, const GameEvent& event);

// Takes the event's "gems".
void PayGems(City& city, const GameEvent& event);
// If the player paid for what `bill` lacked, with gems or by watching a video, takes the gems and supplies the goods.
void BuyShortfall(City& city, const GameEvent& event, const Goods& bill);

void FillOrderBoard(City& city);
// Finishes what the factory would have finished by `time`, and starts what waits.
void AdvanceProduction(City& city, FactoryData& factory, int time);
// Brings the city up to `time`, and replaces the client's temporary ids with real ones.
void PrepareForLoad(City& city, int time);

} // namespace marnavo::sandbox
