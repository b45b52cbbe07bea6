#pragma once

#include "net/thrift/WireRecord.h"

// The syntax tree of the rules script.
namespace marnavo::script {

// The root: a whole rules script.
struct Script : WireRecord {
    WIRE_RECORD(Script);
    WIRE_REQUIRED(1, constants, List<Binding>);
    WIRE_REQUIRED(2, formulas, List<Formula>);
    WIRE_REQUIRED(3, models, List<Model>);
    WIRE_REQUIRED(4, instances, List<Instance>);
    WIRE_OPTIONAL(5, version, Text);
};

// Checks and events that instances and other models inherit.
struct Model : WireRecord {
    WIRE_RECORD(Model);
    WIRE_REQUIRED(5, name, Text);
    WIRE_OPTIONAL(6, parent, Text);
    WIRE_REQUIRED(7, events, List<Formula>);
    WIRE_REQUIRED(8, checks, List<Formula>);
};

// One kind of game object, with its attributes.
struct Instance : WireRecord {
    WIRE_RECORD(Instance);
    WIRE_REQUIRED(9, name, Text);
    WIRE_OPTIONAL(10, parent, Text); // a model
    WIRE_REQUIRED(11, attributes, List<Binding>);
    WIRE_REQUIRED(12, events, List<Formula>);
    WIRE_REQUIRED(13, checks, List<Formula>);
};

// A body with a name: a top-level formula, a check, an event or the value of an attribute.
struct Formula : WireRecord {
    WIRE_RECORD(Formula);
    WIRE_REQUIRED(14, name, Text);
    WIRE_REQUIRED(15, arguments, TextList);
    WIRE_REQUIRED(16, block, List<Statement>);
};

// A constant or an attribute: a name with an expression or a formula.
struct Binding : WireRecord {
    WIRE_RECORD(Binding);
    WIRE_REQUIRED(17, name, Text);
    WIRE_OPTIONAL(18, expression, std::shared_ptr<Expression>);
    WIRE_OPTIONAL(19, formula, std::shared_ptr<Formula>);
};

// The first member that is set gives the kind.
struct Statement : WireRecord {
    WIRE_RECORD(Statement);
    WIRE_OPTIONAL(20, assertion, std::shared_ptr<Expression>);
    WIRE_OPTIONAL(21, assignment, std::shared_ptr<AssignStatement>);
    WIRE_OPTIONAL(22, ifStatement, std::shared_ptr<IfStatement>);
    WIRE_OPTIONAL(23, foreachStatement, std::shared_ptr<ForeachStatement>);
    WIRE_OPTIONAL(24, returnStatement, std::shared_ptr<Expression>);
};

// An assignment, plain or compound.
struct AssignStatement : WireRecord {
    WIRE_RECORD(AssignStatement);
    WIRE_REQUIRED(25, op, Text);
    WIRE_REQUIRED(26, identifier, Text);
    WIRE_REQUIRED(27, expression, std::shared_ptr<Expression>);
};

// One link of an if chain; the last link holds the else body.
struct IfStatement : WireRecord {
    WIRE_RECORD(IfStatement);
    WIRE_REQUIRED(28, condition, std::shared_ptr<Expression>);
    WIRE_REQUIRED(29, block, List<Statement>);
    WIRE_OPTIONAL(30, elifStatement, std::shared_ptr<IfStatement>);
    WIRE_OPTIONAL(31, elseBlock, List<Statement>);
};

// A loop over a map's values.
struct ForeachStatement : WireRecord {
    WIRE_RECORD(ForeachStatement);
    WIRE_REQUIRED(32, variable, Text);
    WIRE_REQUIRED(33, scope, std::shared_ptr<Expression>);
    WIRE_REQUIRED(34, block, List<Statement>);
};

// A leaf if `constant` is set, otherwise an operator.
struct Expression : WireRecord {
    WIRE_RECORD(Expression);
    WIRE_OPTIONAL(35, expression, std::shared_ptr<BinaryExpression>);
    WIRE_OPTIONAL(36, constant, std::shared_ptr<Constant>);
};

// An operator. Those of one operand still carry, and evaluate, a right one.
struct BinaryExpression : WireRecord {
    WIRE_RECORD(BinaryExpression);
    WIRE_REQUIRED(37, op, Text);
    WIRE_REQUIRED(38, left, std::shared_ptr<Expression>);
    WIRE_REQUIRED(39, right, std::shared_ptr<Expression>);
};

// A leaf; the first member that is set gives the kind.
struct Constant : WireRecord {
    WIRE_RECORD(Constant);
    // A variable, or "~" and a formula to call with `arrayValue`.
    WIRE_OPTIONAL(40, identifier, Text);
    WIRE_OPTIONAL(41, intValue, std::int32_t);
    WIRE_OPTIONAL(42, floatValue, double);
    WIRE_OPTIONAL(43, stringValue, Text);
    WIRE_OPTIONAL(44, arrayValue, std::shared_ptr<AssocArray>);
};

// A map literal, or the arguments of a call.
struct AssocArray : WireRecord {
    WIRE_RECORD(AssocArray);
    WIRE_REQUIRED(45, pairs, List<KeyValuePair>);
};

// An entry; without a key it is known by its position.
struct KeyValuePair : WireRecord {
    WIRE_RECORD(KeyValuePair);
    WIRE_OPTIONAL(46, key, Text);
    WIRE_REQUIRED(47, value, std::shared_ptr<Expression>);
};

} // namespace marnavo::script
