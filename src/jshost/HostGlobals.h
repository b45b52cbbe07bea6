#pragma once

#include <string>

namespace marnavo {

class Interpreter;

// All that the bundle gets of the client. The names are a contract with it.
void DefineHostGlobals(const Interpreter& interpreter, const std::string& lastSeasonPassData);

} // namespace marnavo
