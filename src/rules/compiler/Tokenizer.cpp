/*
 * Cuts UTF-8 text into tokens, one for each MoveNext. White space is skipped first, then the next
 * character decides whether a name, a number, a string or a sign is read. All readers share the
 * position and leave it just behind their token. Characters that fit nowhere become Unknown
 * tokens, which are left to the parser to refuse.
 */
#include "rules/compiler/Tokenizer.h"

#include "base/Format.h"
#include "rules/ScriptError.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>

namespace marnavo::script {

namespace {

// Matched with case and reserved everywhere: "set = 1;" is no assignment, because its first token
// is not an identifier.
constexpr std::array<std::string_view, 14> Keywords{"assert",   "check",   "const",   "elif", "else",
                                                    "event",    "foreach", "formula", "if",   "in",
                                                    "instance", "model",   "return",  "set"};

// The defaults stand for the end or a broken byte. The length of 1 lets Advance get past such a
// byte instead of standing still.
struct Character {
    int code = -1;
    std::size_t length = 1;
};

Character FirstCharacter(std::string_view text) {
    utf8proc_int32_t code = -1;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &code);
    return length > 0 ? Character{code, static_cast<std::size_t>(length)} : Character{};
}

// Relies on utf8proc numbering related categories in a row: LU to LO covers all letters, ZS to ZP
// all separators. A code of -1 counts as unassigned and so is in neither range, which ends the
// reading loops at the end of the text.
bool InCategories(int code, utf8proc_category_t first, utf8proc_category_t last) {
    const utf8proc_category_t category = utf8proc_category(code);
    return category >= first && category <= last;
}

bool IsDigit(int code) {
    return utf8proc_category(code) == UTF8PROC_CATEGORY_ND;
}

bool IsWhiteSpace(int code) {
    // Tab to carriage return and this one are control characters in Unicode, so the separator
    // categories do not cover them.
    constexpr int nextLine = 0x85;
    return (code >= '\t' && code <= '\r') || code == nextLine ||
           InCategories(code, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

bool IsNameStart(int code) {
    return code == '_' || code == '@' || InCategories(code, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO);
}

std::optional<TokenType> Punctuation(int code) {
    switch (code) {
    case '(': return TokenType::LeftPar;
    case ')': return TokenType::RightPar;
    case '{': return TokenType::LeftBrace;
    case '}': return TokenType::RightBrace;
    case '[': return TokenType::LeftBracket;
    case ']': return TokenType::RightBracket;
    case ':': return TokenType::Colon;
    case ';': return TokenType::SemiColon;
    case ',': return TokenType::Comma;
    default: return std::nullopt;
    }
}

} // namespace

std::string Token::ToString() const {
    return Value ? Format("<{0},'{1}'>", EnumName(Type), *Value) : Format("<{0}>", EnumName(Type));
}

Tokenizer::Tokenizer(std::string_view text) : content(std::string(text) + "\n") {
    MoveNext();
}

void Tokenizer::MoveNext() {
    SkipWhiteSpace();
    current = ReadToken();
}

int Tokenizer::Peek() const {
    return FirstCharacter(std::string_view(content).substr(pos)).code;
}

void Tokenizer::Advance() {
    pos += FirstCharacter(std::string_view(content).substr(pos)).length;
}

// Compares and skips a single byte, so the set may hold only ASCII characters.
bool Tokenizer::Take(std::string_view anyOf) {
    if (pos == content.size() || anyOf.find(content[pos]) == std::string_view::npos)
        return false;
    ++pos;
    return true;
}

bool Tokenizer::TakeDigits() {
    const std::size_t start = pos;
    while (IsDigit(Peek()))
        Advance();
    return pos > start;
}

void Tokenizer::SkipWhiteSpace() {
    for (int code = Peek(); IsWhiteSpace(code); code = Peek()) {
        if (code == '\n')
            ++line;
        Advance();
    }
}

Token Tokenizer::ReadToken() {
    // Has to be tested by position, since Peek is negative for a broken byte as well.
    if (pos == content.size())
        return {TokenType::EndOfStream, std::nullopt, line};

    const int code = Peek();
    if (IsNameStart(code))
        return ReadName();
    if (IsDigit(code))
        return ReadNumber();
    if (code == '"')
        return ReadString();
    return ReadSign();
}

// A "]" belongs to the name only while one of the name's own "[" is open; any other closes a list.
Token Tokenizer::ReadName() {
    const std::size_t start = pos;
    // In "[b[c]]" the name is b[c], and the last "]" is left to close the list.
    int openBrackets = 0;
    for (;; Advance()) {
        const int code = Peek();
        if (code == '[')
            ++openBrackets;
        else if (code == ']' && openBrackets > 0)
            --openBrackets;
        else if (code != '.' && !IsNameStart(code))
            break;
    }

    Token token = TokenSince(start, TokenType::Identifier);
    // The whole token is compared, so "if.x" remains an identifier.
    if (std::ranges::find(Keywords, *token.Value) != Keywords.end())
        token.Type = TokenType::Keyword;
    return token;
}

Token Tokenizer::ReadNumber() {
    const std::size_t start = pos;
    TokenType type = TokenType::Int;
    TakeDigits();
    // Digits after the point are optional, so "5." is a Float.
    if (Take(".")) {
        TakeDigits();
        type = TokenType::Float;
    }
    if (Take("eE")) {
        Take("+-");
        // An exponent makes a Float even without a point, as in "2e5". Without digits, as in "3e",
        // the token is Unknown.
        type = TakeDigits() ? TokenType::Float : TokenType::Unknown;
    }
    return TokenSince(start, type);
}

Token Tokenizer::ReadString() {
    const std::size_t start = pos + 1;
    // There are no escapes: the next quote ends the string. Searching by byte is sound because in
    // UTF-8 no part of a longer character equals a quote.
    const std::size_t end = content.find('"', start);
    if (end == std::string::npos)
        throw ScriptError(Format("Missing closing quote at line {0}", line));
    pos = end + 1;
    return {TokenType::String, content.substr(start, end - start), line};
}

Token Tokenizer::ReadSign() {
    const std::size_t start = pos;
    if (Take("+-*/^<>=")) {
        // Joins an equals sign to any of these, giving "<=", "==" or "+=" as one token, while "=-"
        // stays two.
        Take("=");
        return TokenSince(start, TokenType::Op);
    }
    if (const auto two = std::string_view(content).substr(pos, 2); two == "||" || two == "&&") {
        pos += 2;
        return TokenSince(start, TokenType::Op);
    }

    // A single "|" or "&" ends up here as Unknown. Advance skips the whole character, so the next
    // token does not start in the middle of one.
    const TokenType type = Punctuation(Peek()).value_or(TokenType::Unknown);
    Advance();
    return {type, std::nullopt, line};
}

// Names, numbers and operators hold no line break, so the current line is also the one where the
// token began.
Token Tokenizer::TokenSince(std::size_t start, TokenType type) const {
    return {type, content.substr(start, pos - start), line};
}

} // namespace marnavo::script
