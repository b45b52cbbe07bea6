#pragma once

#include "core/QovrelObject.h"
#include "model/Requirements.h"

namespace marnavo {

struct StorePurchase;

// Gives the player what a completed purchase holds, and ends the shop's waiting for every purchase that finishes.
class StoreManager : public QovrelObject {
public:
    void IAB_ConsumeFinishedHandler(const StorePurchase& purchase);
    // Returns at once; the outcomes are given one after another.
    void ConsumeBundleOutcomes(Outcomes outcomes, std::string bundleKey);

private:
    void OnCreated() override;
    Task<> Grant(StorePurchase purchase);
    void ReportFailure(const StorePurchase& purchase);
    Task<> Consume(Outcomes outcomes, std::string bundleKey);
};

} // namespace marnavo
