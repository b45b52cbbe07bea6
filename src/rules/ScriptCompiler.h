#pragma once

#include "net/thrift/RecordsFwd.h"

#include <memory>
#include <string_view>

namespace marnavo {

class ScriptCompiler {
public:
    // Turns the text form of the rules into the tree that the engine runs.
    // Throws ScriptError at the first mistake, with a message that ends in its line.
    static std::shared_ptr<script::Script> Compile(std::string_view text);
};

} // namespace marnavo
