/*
 * Turns the tokens of one expression into a tree by recursive descent. Each level of precedence is
 * a method that asks the next tighter one for its operands, down to constants, names, lists and
 * parentheses. Chain and Join build the operator nodes, and every step reads from the same token
 * stream, so the order of the calls is the order of the text.
 */
#include "rules/compiler/ExpressionParser.h"

#include "net/thrift/ScriptRecords.h"
#include "rules/Variant.h"

#include <algorithm>

namespace marnavo::script {

namespace {

// A chain of operators grows a tree without recursing, so its height has to be carried along.
struct Operand {
    // Starts as an empty node: ConstExpr fills in its constant, Join its expression.
    std::shared_ptr<Expression> tree = std::make_shared<Expression>();
    int height = 1;
};

class ExpressionParser {
public:
    explicit ExpressionParser(TokenStream& tokens) : tokens(tokens) {}

    Operand OrExpr() { return Chain({"||"}, &ExpressionParser::AndExpr); }

private:
    Operand AndExpr() { return Chain({"&&"}, &ExpressionParser::CondExpr); }
    Operand AddExpr() { return Chain({"+", "-"}, &ExpressionParser::MulExpr); }
    Operand MulExpr() { return Chain({"*", "/"}, &ExpressionParser::PowerExpr); }

    // Takes at most one comparison. In "a < b < c;" the second "<" is left over, and the statement
    // fails with a missing semicolon.
    Operand CondExpr() {
        const Operand left = AddExpr();
        const auto op = tokens.TakeOperator({"<", ">", "<=", ">=", "=="});
        return op ? Join(*op, left, AddExpr()) : left;
    }

    Operand PowerExpr() {
        // Parentheses, lists and chains of "^" all recurse through this method, so counting here
        // stops deep input before it can exhaust the stack.
        const TokenStream::Nested nested(tokens);
        const Operand left = Term();
        const auto op = tokens.TakeOperator({"^"});
        // Recursing for the right side makes 2^3^2 mean 2^(3^2).
        return op ? Join(*op, left, PowerExpr()) : left;
    }

    Operand Term() {
        if (!tokens.Take(TokenType::LeftPar))
            return ConstExpr();
        // Parentheses leave no node of their own, since the tree already holds the grouping.
        Operand inner = OrExpr();
        tokens.Expect(TokenType::RightPar, "Missing close parenthesis");
        return inner;
    }

    Operand ConstExpr() {
        Operand leaf;
        Constant& constant = *(leaf.tree->constant = std::make_shared<Constant>());
        if (tokens.At(TokenType::Int))
            constant.intValue = Variant(tokens.Consume()).AsInt();
        else if (tokens.At(TokenType::Float))
            constant.floatValue = Variant(tokens.Consume()).AsFloat();
        else if (tokens.At(TokenType::String))
            constant.stringValue = tokens.Consume();
        else if (tokens.At(TokenType::Identifier))
            constant.identifier = tokens.Consume();
        else if (tokens.Take(TokenType::LeftBracket))
            constant.arrayValue = ListExpr(leaf.height);
        else
            tokens.FailUnexpected();
        return leaf;
    }

    // An empty list is allowed, but a comma must be followed by another element, so "[a,]" fails
    // at the bracket. The height of the list is raised through the reference.
    std::shared_ptr<AssocArray> ListExpr(int& height) {
        auto list = std::make_shared<AssocArray>();
        list->pairs = {};
        if (!tokens.At(TokenType::RightBracket)) {
            do
                list->pairs.push_back(Pair(height));
            while (tokens.Take(TokenType::Comma));
        }
        tokens.Expect(TokenType::RightBracket, "Missing close bracket");
        return list;
    }

    // With one token of look-ahead, a key is a lone name that turns out to be followed by a colon.
    std::shared_ptr<KeyValuePair> Pair(int& listHeight) {
        auto pair = std::make_shared<KeyValuePair>();
        const bool startsWithName = tokens.At(TokenType::Identifier);
        Operand value = OrExpr();
        // Both tests are needed: "(a)" yields the same tree as "a" but does not start with a name,
        // and "a + b" starts with one but is no constant.
        if (startsWithName && value.tree->constant && tokens.Take(TokenType::Colon)) {
            pair->key = value.tree->constant->identifier;
            value = OrExpr();
        }
        pair->value = value.tree;
        // A list is one higher than its highest value: [1, [2]] has height 3.
        listHeight = std::max(listHeight, value.height + 1);
        return pair;
    }

    // Looping instead of recursing groups to the left, so a - b - c becomes (a - b) - c.
    Operand Chain(std::initializer_list<std::string_view> operators, Operand (ExpressionParser::*operand)()) {
        Operand left = (this->*operand)();
        while (const auto op = tokens.TakeOperator(operators))
            left = Join(*op, left, (this->*operand)());
        return left;
    }

    Operand Join(const std::string& op, const Operand& left, const Operand& right) const {
        Operand joined{.height = std::max(left.height, right.height) + 1};
        // Each further operator in a chain adds a level: 1 + 2 + 3 has height 3.
        tokens.CheckHeight(joined.height);
        BinaryExpression& binary = *(joined.tree->expression = std::make_shared<BinaryExpression>());
        binary.op = op;
        binary.left = left.tree;
        binary.right = right.tree;
        return joined;
    }

    TokenStream& tokens;
};

} // namespace

// Stops at the first token that cannot continue the expression and leaves it current, so the
// caller has to check what follows.
std::shared_ptr<Expression> ParseExpression(TokenStream& tokens) {
    return ExpressionParser(tokens).OrExpr().tree;
}

} // namespace marnavo::script
