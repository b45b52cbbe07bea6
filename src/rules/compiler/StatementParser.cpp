/*
 * Parses the statements of a block, choosing the rule by the current token alone. Conditions,
 * values and loop scopes go to ParseExpression, which stops at the token that the statement then
 * demands. If and foreach call ParseBlock again for their bodies, and the nesting they count on
 * the shared token stream also limits the expressions inside them.
 */
#include "rules/compiler/StatementParser.h"

#include "net/thrift/ScriptRecords.h"
#include "rules/compiler/ExpressionParser.h"

namespace marnavo::script {

namespace {

std::shared_ptr<AssignStatement> AssignStmt(TokenStream& tokens) {
    auto assignment = std::make_shared<AssignStatement>();
    assignment->identifier = tokens.Expect(TokenType::Identifier, "Missing identifier");
    // Operators arrive as whole tokens, so "x == 5;" is not taken for an assignment and fails
    // here.
    const auto op = tokens.TakeOperator({"=", "+=", "-=", "*=", "/=", "^="});
    if (!op)
        tokens.Fail("Missing assignment operator");
    assignment->op = *op;
    assignment->expression = ParseExpression(tokens);
    tokens.Expect(TokenType::SemiColon, "Missing semicolon");
    return assignment;
}

// An assertion or a return.
std::shared_ptr<Expression> KeywordStmt(TokenStream& tokens, std::string_view keyword) {
    // NextStatement has only looked at the keyword; this call moves past it.
    tokens.ExpectKeyword(keyword);
    auto expression = ParseExpression(tokens);
    tokens.Expect(TokenType::SemiColon, "Missing semicolon");
    return expression;
}

std::shared_ptr<IfStatement> IfStmt(TokenStream& tokens, std::string_view keyword) {
    // Stays alive while the later links are parsed, so every elif costs a level: an if with three
    // of them counts four.
    const TokenStream::Nested nested(tokens);
    auto link = std::make_shared<IfStatement>();
    tokens.ExpectKeyword(keyword);
    tokens.Expect(TokenType::LeftPar, "Missing open parenthesis");
    link->condition = ParseExpression(tokens);
    tokens.Expect(TokenType::RightPar, "Missing close parenthesis");
    link->block = ParseBlock(tokens);

    // Each elif hangs from the link before it, and a closing else belongs to the last link. After
    // an else the chain is over, so another elif is not accepted.
    if (tokens.AtKeyword("elif")) {
        link->elifStatement = IfStmt(tokens, "elif");
    } else if (tokens.AtKeyword("else")) {
        tokens.Consume();
        link->elseBlock = ParseBlock(tokens);
    }
    return link;
}

std::shared_ptr<ForeachStatement> ForeachStmt(TokenStream& tokens) {
    const TokenStream::Nested nested(tokens);
    auto loop = std::make_shared<ForeachStatement>();
    tokens.ExpectKeyword("foreach");
    tokens.Expect(TokenType::LeftPar, "Missing open parenthesis");
    loop->variable = tokens.Expect(TokenType::Identifier, "Missing foreach variable");
    // "in" is a keyword to the tokenizer, so it cannot be mistaken for part of the variable name.
    tokens.ExpectKeyword("in");
    loop->scope = ParseExpression(tokens);
    tokens.Expect(TokenType::RightPar, "Missing close parenthesis");
    loop->block = ParseBlock(tokens);
    return loop;
}

// Null at a token that starts no statement; the enclosing rule reports it.
std::shared_ptr<Statement> NextStatement(TokenStream& tokens) {
    // Exactly one member is filled, which tells the kind of the statement.
    auto statement = std::make_shared<Statement>();
    if (tokens.At(TokenType::Identifier))
        statement->assignment = AssignStmt(tokens);
    else if (tokens.AtKeyword("assert"))
        statement->assertion = KeywordStmt(tokens, "assert");
    else if (tokens.AtKeyword("if"))
        statement->ifStatement = IfStmt(tokens, "if");
    else if (tokens.AtKeyword("foreach"))
        statement->foreachStatement = ForeachStmt(tokens);
    else if (tokens.AtKeyword("return"))
        statement->returnStatement = KeywordStmt(tokens, "return");
    else
        return nullptr;
    return statement;
}

} // namespace

std::vector<std::shared_ptr<Statement>> ParseBlock(TokenStream& tokens) {
    std::vector<std::shared_ptr<Statement>> block;
    tokens.Expect(TokenType::LeftBrace, "Missing open brace");
    // A token that starts no statement is not consumed. It ends the loop, and unless it is the
    // closing brace, the next check fails on it. "{}" gives an empty block.
    while (auto statement = NextStatement(tokens))
        block.push_back(std::move(statement));
    tokens.Expect(TokenType::RightBrace, "Missing close brace");
    return block;
}

} // namespace marnavo::script
