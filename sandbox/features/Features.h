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
void AddShop(Handlers& handlers);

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

// Takes the event's "gems", which may not be fewer than `price`.
void PayAtLeast(City& city, const GameEvent& event, int price);
// Pays for ending a wait of `total` seconds early, which would have ended at `until`.
void PayToSkip(City& city, const GameEvent& event, int total, int until, bool construction = false);
// Supplies what the city lacks of `bill`, for its price in gems or for a video that is worth it.
void BuyShortfall(City& city, const GameEvent& event, const Goods& bill);
// Rewarded videos: so many a day.
int VideosLeft(City& city, int time);
// `time` itself, or the start of the next day when this one has no video left.
int NextVideoTime(City& city, int time);
// Refused when the day has no video left.
void CountVideo(City& city, int time);

void FillOrderBoard(City& city);
// Finishes what the factory would have finished by `time`, and starts what waits.
void AdvanceProduction(City& city, FactoryData& factory, int time);
// Brings the city up to `time`, and replaces the client's temporary ids with real ones.
void PrepareForLoad(City& city, int time);

} // namespace marnavo::sandbox
