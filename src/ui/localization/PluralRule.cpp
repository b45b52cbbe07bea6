/*
 * Turns the C expression of a plural rule into a tree once and evaluates that tree for each count.
 * Parse takes two fields out of the header, and the parser then walks the text by recursive
 * descent: Choice, then Binary through the levels of the operator table, then Unary, which returns
 * to Choice inside parentheses. Text that can't be read throws during parsing, so FormOf meets
 * only complete trees. The finished nodes are const and held by a shared pointer, so copies of a
 * rule use the same tree.
 */
#include "ui/localization/PluralRule.h"

#include "base/Format.h"
#include "base/Strings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace marnavo {

// A node of the rule: the count, a constant, or an operator over one to three others.
struct PluralRule::Expression {
    // The kind decides how many operands are set: none for a count or a constant, one for a
    // negation, two for a binary operator, three for a choice. Evaluate follows them without a
    // null check.
    enum class Kind { count, constant, negation, binary, choice } kind = Kind::constant;
    std::string op;
    std::uint64_t value = 0;
    std::array<std::unique_ptr<const Expression>, 3> operands;

    std::uint64_t Evaluate(std::uint64_t n) const {
        switch (kind) {
        case Kind::count: return n;
        case Kind::constant: return value;
        case Kind::negation: return operands[0]->Evaluate(n) == 0 ? 1 : 0;
        case Kind::choice: return operands[0]->Evaluate(n) != 0 ? operands[1]->Evaluate(n) : operands[2]->Evaluate(n);
        case Kind::binary: break;
        }
        const std::uint64_t left = operands[0]->Evaluate(n);
        // Both sides of && and || are pure, so neither needs to be skipped.
        const std::uint64_t right = operands[1]->Evaluate(n);
        if (op == "||")
            return left != 0 || right != 0;
        if (op == "&&")
            return left != 0 && right != 0;
        if (op == "==")
            return left == right;
        if (op == "!=")
            return left != right;
        if (op == "<")
            return left < right;
        if (op == ">")
            return left > right;
        if (op == "<=")
            return left <= right;
        if (op == ">=")
            return left >= right;
        if (op == "+")
            return left + right;
        // The arithmetic is unsigned, so 1 - 2 wraps to a huge number. As a final result, FormOf
        // cuts that to the last form.
        if (op == "-")
            return left - right;
        if (op == "*")
            return left * right;
        // A rule that divides by zero takes the first form there, as gettext's own evaluator does.
        if (op == "/")
            return right == 0 ? 0 : left / right;
        // Only "%" is left here. An operator added to the table without a branch above would be
        // computed as a remainder.
        return right == 0 ? 0 : left % right;
    }
};

namespace {

using Expression = PluralRule::Expression;
using Node = std::unique_ptr<const Expression>;

// Operators from the loosest to the tightest; each level's operators associate to the left.
const std::vector<std::vector<std::string_view>> binaryLevels = {
    {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

// Keeps a view of the text, which must outlive the parser. The nodes copy what they need and don't
// refer to it.
class Parser {
public:
    explicit Parser(std::string_view text) : text(text) {}

    // An expression may end before the text does, as in "n 1", so whatever is left over is an
    // error.
    Node Whole() {
        Node node = Choice();
        Skip();
        if (at != text.size())
            Fail("unexpected text");
        return node;
    }

private:
    // A rule of a real language nests a few levels; a deep one is an attack on the stack.
    static constexpr int deepest = 64;

    // Both branches are read by Choice itself, which makes chains group to the right. In "n==1 ? 0
    // : n==2 ? 1 : 2" the second test is the otherwise branch of the first, and a count of 2 gives
    // 1.
    Node Choice() {
        const Depth guard(*this);
        Node condition = Binary(0);
        if (!Take("?"))
            return condition;
        Node then = Choice();
        if (!Take(":"))
            Fail("':' expected");
        Node otherwise = Choice();
        return Make(Expression::Kind::choice, {}, std::move(condition), std::move(then), std::move(otherwise));
    }

    // Each operand is a whole expression of the next tighter level, so in "n%10==1" the remainder
    // is complete before "==" sees it. The loop folds what it has read into the left side: 10-4-3
    // becomes (10-4)-3, which is 3, and not 10-(4-3), which is 9.
    Node Binary(std::size_t level) {
        if (level == binaryLevels.size())
            return Unary();
        Node left = Binary(level + 1);
        for (;;) {
            const auto op = std::ranges::find_if(binaryLevels[level], [&](std::string_view candidate) {
                // "<" must not take the first half of "<=", nor "!" of "!=" below.
                return Peek(candidate) && !(candidate.size() == 1 && Peek(std::string(candidate) + "="));
            });
            if (op == binaryLevels[level].end())
                return left;
            Take(*op);
            Node right = Binary(level + 1);
            left = Make(Expression::Kind::binary, std::string(*op), std::move(left), std::move(right));
        }
    }

    Node Unary() {
        const Depth guard(*this);
        if (!Peek("!=") && Take("!"))
            return Make(Expression::Kind::negation, {}, Unary());
        if (Take("(")) {
            Node inner = Choice();
            if (!Take(")"))
                Fail("')' expected");
            return inner;
        }
        Skip();
        if (at < text.size() && text[at] == 'n') {
            ++at;
            return Make(Expression::Kind::count);
        }
        const std::size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0)
            ++at;
        const auto number = ParseInt64(text.substr(start, at - start));
        if (!number || *number < 0)
            Fail("a number or n expected");
        // A new node is a constant by default, so only its value needs setting.
        auto node = std::make_unique<Expression>();
        node->value = static_cast<std::uint64_t>(*number);
        return node;
    }

    static Node Make(Expression::Kind kind, std::string op = {}, Node a = {}, Node b = {}, Node c = {}) {
        auto node = std::make_unique<Expression>();
        node->kind = kind;
        node->op = std::move(op);
        node->operands = {std::move(a), std::move(b), std::move(c)};
        return node;
    }

    void Skip() {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0)
            ++at;
    }
    // Moves past blanks even when the token doesn't match, which loses nothing because blanks mean
    // nothing between tokens.
    bool Peek(std::string_view token) {
        Skip();
        return text.substr(at).starts_with(token);
    }
    bool Take(std::string_view token) {
        if (!Peek(token))
            return false;
        at += token.size();
        return true;
    }
    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::invalid_argument(
            Format("The plural rule '{0}' can't be read at {1}: {2}", text, static_cast<int>(at), problem));
    }

    // Counts the Choice and Unary calls that are open at once. A plain n takes two and each pair
    // of parentheses around it adds two, so 31 nested pairs reach the limit of 64 and the 32nd
    // throws. Each "!" adds one.
    struct Depth {
        explicit Depth(Parser& parser) : parser(parser) {
            if (++parser.depth > deepest)
                parser.Fail("nested too deeply");
        }
        ~Depth() { --parser.depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
        Parser& parser;
    };

    std::string_view text;
    std::size_t at = 0;
    int depth = 0;
};

// The value of "name=value" among the header's fields, which ';' ends.
std::string Field(std::string_view header, std::string_view name) {
    // The name must be followed by "=", apart from blanks, so "plurals=2" doesn't answer for
    // "plural". The value starts after the first "=", and later ones, as in "(n != 1)", stay part
    // of it.
    for (const std::string& part : Split(header, ";")) {
        const std::string field = Trim(part);
        if (field.starts_with(name) && Trim(std::string_view(field).substr(name.size())).starts_with("="))
            return Trim(std::string_view(field).substr(field.find('=') + 1));
    }
    throw std::invalid_argument(Format("The plural forms '{0}' name no {1}", header, name));
}

} // namespace

PluralRule::PluralRule() : rule(Parser("n != 1").Whole()) {}

PluralRule PluralRule::Parse(std::string_view header) {
    PluralRule parsed;
    const auto forms = ParseInt(Field(header, "nplurals"));
    // No language has more than six.
    if (!forms || *forms < 1 || *forms > 6)
        throw std::invalid_argument(Format("The plural forms '{0}' give no count of forms", header));
    parsed.forms = *forms;
    // The temporary string from Field lives until the end of this statement, which covers the
    // whole parse.
    parsed.rule = Parser(Field(header, "plural")).Whole();
    return parsed;
}

int PluralRule::FormOf(std::uint64_t n) const {
    // Compared in 64 bits before narrowing: cast first, 4294967296 could turn into form 0 instead
    // of the last one. With three forms, a result of 7 gives form 2. Parse accepts no count below
    // 1, so the upper bound is never negative.
    return static_cast<int>(std::min<std::uint64_t>(rule->Evaluate(n), forms - 1));
}

} // namespace marnavo
