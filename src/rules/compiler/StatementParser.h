#pragma once

#include "net/thrift/RecordsFwd.h"
#include "rules/compiler/TokenStream.h"

#include <memory>
#include <vector>

namespace marnavo::script {

// Statements between braces.
std::vector<std::shared_ptr<Statement>> ParseBlock(TokenStream& tokens);

} // namespace marnavo::script
