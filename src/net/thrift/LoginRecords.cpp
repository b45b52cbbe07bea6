/*
 * Fills the three required fields; the optional ones stay unset.
 */
#include "net/thrift/LoginRecords.h"

namespace marnavo {

SocialInfo::SocialInfo(std::string type, std::string id, std::string name)
    : type(std::move(type)), id(std::move(id)), name(std::move(name)) {}

} // namespace marnavo
