#pragma once

#include "core/QovrelObject.h"
#include "platform/desktop/StandInStore.h"

namespace marnavo {

struct NetworkResult;

// The game's side of the desktop's stand-in store: it asks the game's server for the prices, shows each order on the
// store's sheet, and has the server settle a bought one under its order id.
class StoreCounter : public QovrelObject, public Singleton<StoreCounter> {
public:
    // The player's answer on the sheet.
    void Answer(const std::string& orderId, StandInStore::Choice choice);

private:
    void OnCreated() override;
    StandInStore* store() const;
    void FetchPrices(const std::vector<std::string>& skus);
    Task<> ReadPrices(std::vector<std::string> skus);
    void ShowSheet(const StandInStore::Order& order);
    Task<> Settle(StandInStore::Order order);
};

} // namespace marnavo
