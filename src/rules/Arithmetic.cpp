#include "rules/Arithmetic.h"

#include "rules/ScriptError.h"

#include <muParser.h>

namespace marnavo {

double EvaluateArithmetic(std::string_view text) {
    // The parser also knows functions, constants, lists and conditions, which must stay plain text in a name.
    if (text.find_first_not_of("0123456789.eE+-*/^() \t") != std::string_view::npos)
        throw ScriptError("'" + std::string(text) + "' is not arithmetic.");

    try {
        // Making a parser costs far more than using one.
        thread_local mu::Parser parser;
        parser.SetExpr(std::string(text));
        return parser.Eval();
    } catch (const mu::ParserError& error) {
        throw ScriptError(error.GetMsg());
    }
}

} // namespace marnavo
