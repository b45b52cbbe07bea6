// How ScriptEvaluator computes the bracketed parts of a name: with level 3, @cost[level+1] is @cost4.

#include "rules/Arithmetic.h"
#include "rules/ScriptEvaluator.h"
#include "rules/evaluator/Step.h"

namespace marnavo {

namespace {

constexpr std::size_t npos = std::string_view::npos;
// Substituted values may hold words and brackets in their turn, so a name could grow without end.
constexpr std::size_t longestName = 1024;
constexpr std::size_t mostRemembered = 4096;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsLetterOrDigit(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

// The first "]" before which the parentheses are balanced.
std::size_t FindClose(std::string_view name, std::size_t from) {
    int open = 0;
    for (std::size_t at = from; at < name.size(); ++at) {
        if (name[at] == ']' && open == 0)
            return at;
        open += static_cast<int>(name[at] == '(') - static_cast<int>(name[at] == ')');
    }
    return npos;
}

// Takes the next match of [@_$#]?[a-z]+(\.[a-z0-9]+)* off the text, ignoring case. Empty when there is none.
std::string_view TakeWord(std::string_view& text) {
    const auto holds = [&text](std::size_t at, bool (*test)(char)) { return at < text.size() && test(text[at]); };

    std::size_t end = 0;
    while (end < text.size() && !IsLetter(text[end]))
        ++end;
    if (end == text.size())
        return {};

    const bool marked = end > 0 && std::string_view("@_$#").find(text[end - 1]) != npos;
    const std::size_t start = marked ? end - 1 : end;
    while (holds(end, IsLetter))
        ++end;
    while (holds(end + 1, IsLetterOrDigit) && text[end] == '.') {
        ++end;
        while (holds(end, IsLetterOrDigit))
            ++end;
    }

    const std::string_view word = text.substr(start, end - start);
    text.remove_prefix(end);
    return word;
}

void Replace(std::string& text, std::size_t at, std::size_t length, std::string_view replacement) {
    text.replace(at, length, replacement);
    if (text.size() > longestName)
        throw ScriptLimitError("A name of the rules script grows too long.");
}

// As plain text, so also inside longer words.
void ReplaceWord(std::string& text, std::string_view word, std::string_view value) {
    for (auto at = text.find(word); at != npos; at = text.find(word, at + value.size()))
        Replace(text, at, word.size(), value);
}

} // namespace

std::string ScriptEvaluator::ReduceBrackets(std::string name, ExecutionContext& context) {
    for (auto open = name.find('['); open != npos; open = name.find('[')) {
        const Step step(*this);
        const std::size_t close = FindClose(name, open + 1);
        if (close == npos)
            throw ScriptError("A bracket is never closed in " + name);
        const std::string part = ReduceBrackets(name.substr(open + 1, close - open - 1), context);
        Replace(name, open, close - open + 1, EvaluateBracket(part, context));
    }
    return name;
}

// A word that is no variable is not an error: the text then stands as far as it was substituted.
std::string ScriptEvaluator::EvaluateBracket(std::string_view part, ExecutionContext& context) {
    std::string text(part);
    try {
        for (auto word = TakeWord(part); !word.empty(); word = TakeWord(part))
            if (const Variant value = GetVariable(word, context); value.HasValue())
                ReplaceWord(text, word, value.AsString());
    } catch (const ScriptLimitError&) {
        throw;
    } catch (const ScriptError&) {
        return text;
    }
    return Calculate(text);
}

std::string ScriptEvaluator::Calculate(const std::string& text) {
    if (const auto known = calculated.find(text); known != calculated.end())
        return known->second;
    if (calculated.size() == mostRemembered)
        calculated.clear();

    std::string result;
    try {
        result = Variant(EvaluateArithmetic(text)).AsString();
    } catch (const ScriptError&) {
        result = text;
    }
    return calculated[text] = result == "NaN" ? text : result;
}

} // namespace marnavo
