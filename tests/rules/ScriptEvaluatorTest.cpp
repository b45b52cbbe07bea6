/*
 * Compiles small scripts, runs them through a ScriptEvaluator and compares results or error
 * messages. Variables stands in for the player and for an instance, so a test can preset values
 * and look at what a script wrote. Some trees are changed between compiling and evaluating,
 * because the text form cannot express named operators or formula calls. An ExecutionContext
 * carries the instance, its variables, the action and the arguments, and can be reused from one
 * call to the next.
 */
#include "rules/ScriptEvaluator.h"

#include "net/thrift/ScriptRecords.h"
#include "rules/ScriptCompiler.h"

#include <gmock/gmock.h>

#include <set>

namespace marnavo {
namespace {

struct Variables : IContext {
    // operator[] makes a name that was never set read as a default Variant instead of failing.
    Variant getVariable(std::string_view name) override { return values[std::string(name)]; }
    void setVariable(std::string_view name, const Variant& value) override { values[std::string(name)] = value; }

    VariantMap values;
};

// The text of the result, or of the error.
template <class Action>
std::string Outcome(Action action) {
    try {
        const Variant result = action();
        // A missing value gets its own text, so it cannot be mistaken for an empty string.
        return result.HasValue() ? result.AsString() : "no value";
    } catch (const ScriptError& error) {
        return error.what();
    }
}

std::string RunBody(const std::string& body) {
    // Compiling happens outside Outcome, so a syntax error in a test body fails the test instead
    // of passing for a result.
    ScriptEvaluator evaluator(ScriptCompiler::Compile("formula f {" + body + "}"));
    return Outcome([&] { return evaluator.EvaluateFormula("f"); });
}

// The text form lacks the named operators, so one is put in the place of a "+".
std::string RunOperator(const std::string& op, const std::string& left, const std::string& right = "0") {
    // The parentheses keep each operand whole, so the "+" is the root of the expression whatever
    // the operands contain. With round, "0 - 2.5" and "0" this becomes round applied to (0 - 2.5)
    // and (0), not to 2.5 alone.
    const auto tree = ScriptCompiler::Compile("formula f { return (" + left + ") + (" + right + "); }");
    tree->formulas[0]->block[0]->returnStatement->expression->op = op;
    return Outcome([&] { return ScriptEvaluator(tree).EvaluateFormula("f"); });
}

// Turns the leaf `[key: value]` into a call of the formula with those arguments.
void MakeCall(script::Expression& list, const std::string& formula) {
    // The leading "~" marks a call. The entries of the list stay in place and become the
    // arguments, so [n: 3] turns into a call with n = 3.
    list.constant->identifier = "~" + formula;
}

TEST(ScriptEvaluator, RunsStatementsAndOperators) {
    // Power groups to the right: 2 ^ 3 ^ 2 is 512, so the first case is 1 - 2 - 3 = -4. Equality
    // cuts numbers to integers, which makes 2.4 and 2.9 equal. && evaluates both sides, so a
    // missing name fails even after 0. For += the size matters: 999999 keeps the 0.5, but 1000001
    // adds only the 2 of 2.9. A repeated key keeps its last value, so m.a is 2, and index 1 finds
    // the 7: 2 * 10 + 7 = 27. A failed assert ends the formula with the asserted value.
    const std::pair<const char*, const char*> cases[] = {
        {"return 1 - 2 - 3 * 2 ^ 3 ^ 2 / 512;", "-4"},
        {"return 7 / \"2\";", "3.5"},
        {"return 0.1;", "0.100000001490116"},
        {"return 2.4 == 2.9;", "true"},
        {"return \"a\" == \"a\" && 1 >= 1 || 0;", "true"},
        {"return 1 == \"one\";", "false"},
        {"return 0 && missing;", "Variable missing is not defined."},
        {"return (1 < 2) + 1;", "Binary operators expect numeric variants."},
        {"a = 999999; a += 0.5; return a;", "999999.5"},
        {"a = 1000001; a += 2.9; return a;", "1000003"},
        {"a = 2147483647; a += 1; return a;", "-2147483648"},
        {"a = 3; a ^= 2; a *= 4; a /= 8; a -= 1; return a;", "3.5"},
        {"a += 1;", "Variable a is not defined."},
        {"if (0) { return 1; } elif (0) { return 2; } else { return 3; }", "3"},
        {"if (0) { return 1; } elif (1) { } else { return 3; }", "no value"},
        {"b = 3; n = 0; foreach (x in [a: 1, 2, b]) { n = n * 10 + x; } return n;", "123"},
        {"foreach (x in [4, 5]) { return x; }", "4"},
        {"foreach (x in 1) { }", "A map is needed, but the value is '1'."},
        {"m = [a: 1, 7, a: 2]; i = 1; return m.a * 10 + m.[i];", "27"},
        {"assert 1; assert \"yes\"; return 1;", "yes"},
        {"return @x;", "Instance name not given for instance variable."},
        {"@x = 1;", "Target must be specified for instance variables."},
    };
    for (const auto& [body, result] : cases)
        EXPECT_EQ(RunBody(body), result) << body;
}

TEST(ScriptEvaluator, AppliesTheOperatorsThatOnlyTreesHave) {
    // round sends halves to the even neighbour: 0.5 gives 0, 3.5 gives 4 and -2.5 gives -2. ceil
    // stops at the largest int, and % keeps the sign of the left side. Operators that use one
    // operand still need a numeric right side, as the last case shows.
    const std::array<const char*, 4> cases[] = {
        {"round", "0.5", "0", "0"},
        {"round", "3.5", "0", "4"},
        {"round", "0 - 2.5", "0", "-2"},
        {"floor", "0 - 0.5", "0", "-1"},
        {"ceil", "1e30", "0", "2147483647"},
        {"%", "0 - 7", "3", "-1"},
        {"abs", "0 - 2", "0", "2"},
        {"min", "2", "1", "1"},
        {"max", "2", "1", "2"},
        {"max", "0 / 0", "1", "NaN"},
        {"print", "1", "0", "no value"},
        {"!=", "1", "0", "Invalid binary operator."},
        {"abs", "1", "\"a\"", "Binary operators expect numeric variants."},
    };
    for (const auto& [op, left, right, result] : cases)
        EXPECT_EQ(RunOperator(op, left, right), result) << op << " " << left;

    // The upper bound is excluded: rand of 3 and 5 gives 3 or 4. A hundred draws make it all but
    // certain that both turn up.
    std::set<std::string> drawn;
    for (int draw = 0; draw < 100; ++draw)
        drawn.insert(RunOperator("rand", "3", "5"));
    EXPECT_THAT(drawn, testing::ElementsAre("3", "4"));
}

TEST(ScriptEvaluator, ReadsEveryFormOfName) {
    const auto tree = ScriptCompiler::Compile(R"(
        instance mill { set price = level * 10; set price = 0; set cost = 40; set costwheat = 7; set sum = formula { return @stock + 1; }; }
        instance shop { set price = 5; set byLevel = level; })");
    // The name is set in the tree because the tokenizer would split cost4 into a name and a
    // number. Index 2 is the cost attribute, after the two prices.
    tree->instances[0]->attributes[2]->name = "cost4";
    Variables player, mill;
    player.values["level"] = 2;
    mill.values["stock"] = 8;
    ScriptEvaluator evaluator(tree, &player);
    ExecutionContext context("mill", &mill);
    // level hides nothing of the player's own level, which is still reached through _player. other
    // holds the name of an instance, so other.price reads shop's price.
    context.Arguments = {{"level", 3}, {"other", "shop"}, {"item", "wheat"}};

    // The first of two equal attributes wins: @price is 3 * 10 = 30, not 0. @sum finds no stock
    // attribute and takes 8 from mill's variables. Brackets are worked out and joined to the name:
    // level+1 is 4, which gives cost4, and item gives costwheat. What cannot be computed, such as
    // an unknown name or a division by zero, stays in the name as text. shop.byLevel fails because
    // the arguments do not follow into another instance.
    const std::pair<const char*, const char*> cases[] = {
        {"@name", "mill"},
        {"@price", "30"},
        {"@sum", "9"},
        {"@nothing", "Cannot resolve variable nothing for mill."},
        {"_player.level", "2"},
        {"_playerXlevel", "2"},
        {"_player", "no value"},
        {"shop.price", "5"},
        {"other.price", "5"},
        {"shop.byLevel", "Variable level is not defined."},
        {"inn.price", "inn instance not found."},
        {"@cost[level+1]", "40"},
        {"@cost[(_player.level)*2]", "40"},
        {"@cost[item]", "7"},
        {"@cost[level+unknown]", "Cannot resolve variable cost3+unknown for mill."},
        {"@cost[level/0*0]", "Cannot resolve variable cost3/0*0 for mill."},
        {"@cost[level", "A bracket is never closed in @cost[level"},
    };
    for (const auto& [name, result] : cases)
        EXPECT_EQ(Outcome([&] { return evaluator.GetVariable(name, context); }), result) << name;
}

TEST(ScriptEvaluator, ACallSeesOnlyItsArguments) {
    const auto tree = ScriptCompiler::Compile(R"(
        const SIX = [n: 3];
        formula twice { return n * 2; }
        formula forgetful { n = 1; return [m: n]; })");
    MakeCall(*tree->constants[0]->expression, "twice");
    // block[1] is the return after n = 1. The call passes only m, so twice must not find the
    // caller's n.
    MakeCall(*tree->formulas[1]->block[1]->returnStatement, "twice");
    ScriptEvaluator evaluator(tree);

    EXPECT_EQ(evaluator.GetConstant("SIX"), "6");
    // A missing constant reads as empty text, while a missing formula is an error.
    EXPECT_EQ(evaluator.GetConstant("SEVEN"), "");
    EXPECT_EQ(Outcome([&] { return evaluator.EvaluateFormula("forgetful"); }), "Variable n is not defined.");
    EXPECT_EQ(Outcome([&] { return evaluator.EvaluateFormula("thrice"); }), "Formula 'thrice' cannot be found.");
}

TEST(ScriptEvaluator, TheNearestVerdictDecides) {
    // The search goes from the instance up through its models and stops at the first check that
    // returns something or fails an assert. A check that merely runs to its end decides nothing:
    // mill's OnSell passes, so thing's assert 0 still refuses.
    ScriptEvaluator evaluator(ScriptCompiler::Compile(R"(
        model thing { check OnSell { assert 0; } check OnMove { assert 0; } }
        model building : thing { check OnMove { return "True"; } }
        instance mill : building { check OnSell { assert 1; } check OnOpen { return "1"; } }
        instance orphan : lost { check OnSell { assert 1; } })"));
    const auto allows = [&](const char* instance, const char* action) {
        ExecutionContext context(instance, nullptr, action);
        return evaluator.FireCheck(context);
    };
    EXPECT_FALSE(allows("mill", "OnSell"));
    EXPECT_TRUE(allows("mill", "OnMove"));
    // Only "True" was seen to allow; a returned "1" refuses.
    EXPECT_FALSE(allows("mill", "OnOpen"));
    // With no verdict anywhere the action is allowed, and a model that does not exist, like
    // orphan's lost, simply ends the search.
    EXPECT_TRUE(allows("mill", "OnPaint"));
    EXPECT_TRUE(allows("orphan", "OnSell"));
    EXPECT_THAT(evaluator.GetAllInstancesOfModel("thing"), testing::ElementsAre("mill"));
}

TEST(ScriptEvaluator, AnEventKeepsWhatItsCheckComputedAndWhatRanBeforeAnError) {
    Variables player, mill;
    player.values["money"] = 100;
    ScriptEvaluator evaluator(ScriptCompiler::Compile(R"(instance mill {
        check OnUpgrade { price = 30; }
        event OnUpgrade { _player.money -= price; @level = 2; a = missing; } })"),
                              &player);
    ExecutionContext context("mill", &mill, "OnUpgrade");

    // The check must run first and on the same context: it leaves price = 30 there, and the event
    // takes it from the money, 100 - 30 = 70.
    EXPECT_TRUE(evaluator.FireCheck(context));
    EXPECT_THROW(evaluator.FireEvent(context), ScriptError);
    // Writes made before the error stay; nothing is rolled back.
    EXPECT_EQ(player.values["money"].AsInt(), 70);
    EXPECT_EQ(mill.values["level"].AsInt(), 2);
}

TEST(ScriptEvaluator, ARunawayScriptIsAnError) {
    // Each entry runs away differently. self recurses plainly, while forked doubles its lookups at
    // every level. echo puts "[a]" in place of a and so gets the same name again, and swelling
    // makes that name longer on each pass. tower wraps a map 9 * 9 = 81 deep, and slow would need
    // 20^5 = 3,200,000 inner passes. egg and hen are each other's base, so a climb from farm has
    // no end.
    const auto tree = ScriptCompiler::Compile(R"(
        formula again { return []; }
        model egg : hen { } model hen : egg { }
        instance farm : hen {
            set self = @self;
            set forked = @x[@forked][@forked];
            set echo = formula { a = "[a]"; return @x[a]; };
            set swelling = formula { a = "[a][a][a][a]xxxxxxxx"; return @x[a]; };
            set tower = formula { n = [1,1,1,1,1,1,1,1,1]; m = 0; foreach (a in n) { foreach (b in n) { m = [m]; } } };
            set slow = formula { n = [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1];
                foreach (a in n) { foreach (b in n) { foreach (c in n) { foreach (d in n) { foreach (e in n) { } } } } } };
        })");
    MakeCall(*tree->formulas[0]->block[0]->returnStatement, "again");
    ScriptEvaluator evaluator(tree);
    ExecutionContext context("farm", nullptr, "OnMove");

    EXPECT_THROW(evaluator.EvaluateFormula("again"), ScriptLimitError);
    EXPECT_THROW(evaluator.FireCheck(context), ScriptLimitError);
    // No model is called product, so the search cannot stop early on a match and has to go round
    // the loop.
    EXPECT_THROW(evaluator.GetAllInstancesOfModel("product"), ScriptLimitError);
    for (const char* name : {"@self", "@forked", "@echo", "@swelling", "@tower", "@slow"})
        EXPECT_THROW(evaluator.GetVariable(name, context), ScriptLimitError) << name;
    // Hitting a limit does not stick: the same evaluator and context still answer afterwards.
    EXPECT_EQ(evaluator.GetVariable("@name", context).AsString(), "farm");
}

} // namespace
} // namespace marnavo
