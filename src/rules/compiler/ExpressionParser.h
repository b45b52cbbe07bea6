#pragma once

#include "net/thrift/RecordsFwd.h"
#include "rules/compiler/TokenStream.h"

#include <memory>

namespace marnavo::script {

// From loosest to tightest: ||, &&, one comparison, + and -, * and /, ^ (which nests to the right).
std::shared_ptr<Expression> ParseExpression(TokenStream& tokens);

} // namespace marnavo::script
