/*
 * Fills the two required fields of a player; the optional ones stay unset.
 */
#include "net/thrift/PlayerRecords.h"

namespace marnavo {

PlayerRecord::PlayerRecord(std::int32_t id, std::string name) : id(id), name(std::move(name)) {}

} // namespace marnavo
