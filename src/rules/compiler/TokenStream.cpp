/*
 * Gives the parsers their checked steps over the tokenizer, with one current token as the only
 * look-ahead. The Take methods leave a token that does not fit in place, while the Expect methods
 * throw with its line.
 */
#include "rules/compiler/TokenStream.h"

#include "base/Format.h"
#include "rules/ScriptError.h"

namespace marnavo::script {

std::string TokenStream::Consume() {
    // Copied before MoveNext replaces the token. Punctuation has no text and gives an empty
    // string.
    std::string text = tokenizer.Current().Value.value_or("");
    tokenizer.MoveNext();
    return text;
}

bool TokenStream::Take(TokenType type) {
    if (!At(type))
        return false;
    tokenizer.MoveNext();
    return true;
}

std::optional<std::string> TokenStream::TakeOperator(std::initializer_list<std::string_view> operators) {
    // The whole text of the token is compared, so "<" does not match "<=" and the order of the
    // list does not matter.
    for (const std::string_view op : operators)
        if (tokenizer.Current().Match(TokenType::Op, op))
            return Consume();
    return std::nullopt;
}

std::string TokenStream::Expect(TokenType type, std::string_view message) {
    if (!At(type))
        Fail(message);
    return Consume();
}

void TokenStream::ExpectKeyword(std::string_view keyword) {
    if (!AtKeyword(keyword))
        Fail(Format("Missing {0} keyword", keyword));
    tokenizer.MoveNext();
}

void TokenStream::CheckHeight(int height) const {
    // At nesting 126 a tree of height 2 still fits, and one of height 3 fails.
    if (nesting + height > maxNesting)
        Fail("Nested too deeply");
}

void TokenStream::Fail(std::string_view message) const {
    throw ScriptError(Format("{0} at line {1}", message, tokenizer.Current().Line));
}

void TokenStream::FailUnexpected() const {
    Fail(Format("Unexpected {0}", tokenizer.Current().ToString()));
}

} // namespace marnavo::script
