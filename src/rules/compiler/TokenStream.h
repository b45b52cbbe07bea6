#pragma once

#include "rules/compiler/Tokenizer.h"

#include <initializer_list>

namespace marnavo::script {

// What the parsers do with the current token: take it if it fits, or fail with its line.
class TokenStream {
public:
    // Parsing, running and releasing a tree all recurse, so no tree may be higher than this.
    static constexpr int maxNesting = 128;

    // Counts one level of nesting while it lives.
    class Nested {
    public:
        explicit Nested(TokenStream& tokens) : tokens(tokens) {
            tokens.CheckHeight(1);
            ++tokens.nesting;
        }
        ~Nested() { --tokens.nesting; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        TokenStream& tokens;
    };

    explicit TokenStream(std::string_view text) : tokenizer(text) {}

    bool At(TokenType type) const { return tokenizer.Current().Match(type); }
    bool AtKeyword(std::string_view keyword) const { return tokenizer.Current().Match(TokenType::Keyword, keyword); }

    // Moves on, and returns the text of the token left behind.
    std::string Consume();
    bool Take(TokenType type);
    std::optional<std::string> TakeOperator(std::initializer_list<std::string_view> operators);
    std::string Expect(TokenType type, std::string_view message);
    void ExpectKeyword(std::string_view keyword);

    // Fails if a tree of this height is too high for the place being parsed.
    void CheckHeight(int height) const;
    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void FailUnexpected() const;

private:
    Tokenizer tokenizer;
    int nesting = 0;
};

} // namespace marnavo::script
