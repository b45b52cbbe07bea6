#pragma once

#include "base/EnumNames.h"

#include <optional>
#include <string>
#include <string_view>

namespace marnavo::script {

MARNAVO_ENUM(TokenType, Unknown, EndOfStream, Int, Float, String, LeftPar, RightPar, LeftBrace, RightBrace, LeftBracket,
             RightBracket, Colon, SemiColon, Comma, Op, Identifier, Keyword);

struct Token {
    bool Match(TokenType type) const { return Type == type; }
    bool Match(TokenType type, std::string_view text) const { return Type == type && Value == text; }
    // As messages show it: <Identifier,'foo'> or <RightPar>.
    std::string ToString() const;

    TokenType Type = TokenType::EndOfStream;
    // Absent for punctuation, for the end and for an unknown character.
    std::optional<std::string> Value;
    int Line = 1;
};

// Cuts the text form of the rules into tokens. Only a string that is never closed makes it throw.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view text);

    const Token& Current() const { return current; }
    void MoveNext();

private:
    // Negative at the end of the text and for a byte that is not UTF-8.
    int Peek() const;
    void Advance();
    bool Take(std::string_view anyOf);
    bool TakeDigits();

    void SkipWhiteSpace();
    Token ReadToken();
    Token ReadName();
    Token ReadNumber();
    Token ReadString();
    Token ReadSign();
    Token TokenSince(std::size_t start, TokenType type) const;

    std::string content;
    std::size_t pos = 0;
    int line = 1;
    Token current;
};

} // namespace marnavo::script
