/*
 * Parses the text of the rules by recursive descent into a tree of constants, formulas, models and
 * instances. Compile looks at the keyword that starts each declaration and calls the parse
 * function for it, which consumes exactly that declaration from the shared TokenStream. Blocks and
 * expressions are left to ParseBlock and ParseExpression. All functions advance the same stream,
 * so the order of their calls is the grammar.
 */
#include "rules/ScriptCompiler.h"

#include "net/thrift/ScriptRecords.h"
#include "rules/compiler/ExpressionParser.h"
#include "rules/compiler/StatementParser.h"

namespace marnavo {

namespace {

using namespace script;

// The parentheses are optional, but once opened they need at least one name, so "()" is an error.
// "(w, h)" gives w and h; no parenthesis at all gives an empty list.
std::vector<std::string> ParseArguments(TokenStream& tokens) {
    std::vector<std::string> names;
    if (!tokens.Take(TokenType::LeftPar))
        return names;
    do {
        // Tested on each round, so a comma must be followed by another name.
        if (!tokens.At(TokenType::Identifier))
            tokens.FailUnexpected();
        names.push_back(tokens.Consume());
    } while (tokens.Take(TokenType::Comma));
    tokens.Expect(TokenType::RightPar, "Missing close parenthesis");
    return names;
}

// A formula, a check or an event. One without a name gets the empty text, since the field is required on the wire.
std::shared_ptr<Formula> ParseFormula(TokenStream& tokens, std::string_view keyword) {
    auto formula = std::make_shared<Formula>();
    tokens.ExpectKeyword(keyword);
    formula->name = tokens.At(TokenType::Identifier) ? tokens.Consume() : std::string();
    formula->arguments = ParseArguments(tokens);
    formula->block = ParseBlock(tokens);
    return formula;
}

// Reads the part that constants and attributes share, up to and including the equal sign. The
// caller fills in the value and takes the semicolon.
std::shared_ptr<Binding> ParseBindingHead(TokenStream& tokens, std::string_view keyword, std::string_view missingName) {
    auto binding = std::make_shared<Binding>();
    tokens.ExpectKeyword(keyword);
    binding->name = tokens.Expect(TokenType::Identifier, missingName);
    if (!tokens.TakeOperator({"="}))
        tokens.Fail("Missing equal sign");
    return binding;
}

std::shared_ptr<Binding> ParseConstant(TokenStream& tokens) {
    auto constant = ParseBindingHead(tokens, "const", "Missing constant name");
    constant->expression = ParseExpression(tokens);
    tokens.Expect(TokenType::SemiColon, "Missing semicolon");
    return constant;
}

// Fills either formula or expression, never both; the evaluator tells the two forms apart by which
// one is present. The semicolon is required after a formula too.
std::shared_ptr<Binding> ParseAttribute(TokenStream& tokens) {
    auto attribute = ParseBindingHead(tokens, "set", "Missing attribute name");
    if (tokens.AtKeyword("formula"))
        attribute->formula = ParseFormula(tokens, "formula");
    else
        attribute->expression = ParseExpression(tokens);
    tokens.Expect(TokenType::SemiColon, "Missing semicolon");
    return attribute;
}

// A model or an instance; only an instance has attributes.
template <class Kind>
std::shared_ptr<Kind> ParseKind(TokenStream& tokens, std::string_view keyword, std::string_view missingName) {
    constexpr bool isInstance = std::is_same_v<Kind, Instance>;
    auto kind = std::make_shared<Kind>();
    kind->checks = {};
    kind->events = {};
    if constexpr (isInstance)
        kind->attributes = {};

    tokens.ExpectKeyword(keyword);
    kind->name = tokens.Expect(TokenType::Identifier, missingName);
    // The parent stays unset without a colon, which later marks the end of the line of ancestors.
    if (tokens.Take(TokenType::Colon))
        kind->parent = tokens.Expect(TokenType::Identifier, "Missing base model name");

    tokens.Expect(TokenType::LeftBrace, "Missing open brace");
    // Any token that is not a keyword ends the body, and the check for the close brace below then
    // decides whether it was legal.
    while (tokens.At(TokenType::Keyword)) {
        // In a model, every keyword but "check" and "event" fails in the third branch. The last
        // branch is a constexpr if because Model has no attributes member, so that code must not
        // be instantiated for it.
        if (tokens.AtKeyword("check"))
            kind->checks.push_back(ParseFormula(tokens, "check"));
        else if (tokens.AtKeyword("event"))
            kind->events.push_back(ParseFormula(tokens, "event"));
        else if (!isInstance || !tokens.AtKeyword("set"))
            tokens.FailUnexpected();
        else if constexpr (isInstance)
            kind->attributes.push_back(ParseAttribute(tokens));
    }
    tokens.Expect(TokenType::RightBrace, "Missing close brace");
    return kind;
}

} // namespace

std::shared_ptr<Script> ScriptCompiler::Compile(std::string_view text) {
    auto root = std::make_shared<Script>();
    root->constants = {};
    root->formulas = {};
    root->models = {};
    root->instances = {};

    TokenStream tokens(text);
    // Each pass either consumes a whole declaration or fails, so the loop cannot stand still.
    // Declarations of different kinds may be mixed freely; each list keeps the order of the text.
    while (!tokens.At(TokenType::EndOfStream)) {
        if (tokens.AtKeyword("const"))
            root->constants.push_back(ParseConstant(tokens));
        else if (tokens.AtKeyword("formula"))
            root->formulas.push_back(ParseFormula(tokens, "formula"));
        else if (tokens.AtKeyword("model"))
            root->models.push_back(ParseKind<Model>(tokens, "model", "Missing model name"));
        else if (tokens.AtKeyword("instance"))
            root->instances.push_back(ParseKind<Instance>(tokens, "instance", "Missing instance name"));
        else
            tokens.FailUnexpected();
    }
    return root;
}

} // namespace marnavo
