#pragma once

#include "model/MapElementType.h"

#include <string>

namespace marnavo {

// The names of the templates that a record of that kind is built from, by the list that holds the record.
std::string DecorationTemplateName(MapElementType type);
std::string SupportTemplateName(MapElementType type);
std::string ResidencyTemplateName(MapElementType type);
// Asks the rules how many queues and products the kind has.
std::string FactoryTemplateName(MapElementType type);

} // namespace marnavo
