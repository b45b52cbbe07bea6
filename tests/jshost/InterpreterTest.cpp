/*
 * Checks the script interpreter without a game around it: how text is evaluated, how values
 * convert, and how C++ objects and functions are reached from scripts. Each interpreter test makes
 * its own Interpreter, so globals set in one do not reach the next. Failures inside a script are
 * expected to come out as JsError, after which the interpreter must still be usable. The last test
 * writes JSON straight from C++ values, with no script involved.
 */
#include "jshost/interpreter/Interpreter.h"

#include "base/PropertyTable.h"
#include "jshost/JsScriptEngine.h"
#include "jshost/JsonWriter.h"

#include <gmock/gmock.h>

namespace marnavo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The game object that the scripts work on. Its table is built on the first call and shared by all
// mills, and names there are what a script uses.
struct Mill : Object {
    int level = 2;

    int Grind(int sacks) {
        // Thrown as a C++ exception, this must reach the script as an error that it can catch,
        // with the message unchanged.
        if (sacks < 0)
            throw std::invalid_argument("no such sacks");
        return sacks * level;
    }

    const PropertyTable& properties() const override {
        static const PropertyTable table = Publish<Mill>().Field("level", &Mill::level).Method("Grind", &Mill::Grind);
        return table;
    }
};

// An id between single quotes of an evaluated text stays one text, whatever it holds; an ordinary one is unchanged.
TEST(InterpreterTest, AQuotedIdEvaluatesToItselfAndAnOrdinaryOneIsLeftAsItIs) {
    const Interpreter js;
    // Unescaped, the quote in "it's" would end the literal early, a line break would make it
    // invalid, and the last id would run as code of its own.
    for (const std::string id : {"packPassRoad1.free", "it's", "back\\slash", "two\nlines", "cr\rlf", "x\u2028y",
                                 "'); throw Error('taken'); ('"}) {
        EXPECT_EQ(js.Evaluate("'" + JsScriptEngine::QuoteSafe(id) + "'").AsString(), id) << id;
    }
    EXPECT_EQ(JsScriptEngine::QuoteSafe("packPassRoad1.free"), "packPassRoad1.free");
}

TEST(InterpreterTest, ValuesConvertAsTheyDoInJavaScript) {
    const Interpreter js;
    // The samples sit at the edges of conversion: 4294967297 is 2^32 + 1 and wraps to 1 as a
    // 32-bit integer, -3.9 is cut to -3, NaN becomes 0, and -0 prints as "0".
    for (const char* text : {"3.9", "-3.9", "4294967297", "1e21", "1e-7", "0.1 + 0.2", "-0", "NaN", "1 / 0", "'12'",
                             "'x\"\\n'", "''", "'شهر🌾'", "true", "null", "undefined", "[1, 2]", "({a: [null]})"}) {
        const JsValue value = js.Evaluate(text);
        const auto byScript = [&](const std::string& conversion) { return js.Evaluate(conversion + "(" + text + ")"); };
        EXPECT_EQ(value.ToString(), byScript("String").AsString()) << text;
        EXPECT_EQ(value.ToBoolean(), byScript("Boolean").AsBoolean()) << text;
        EXPECT_EQ(value.ToInt32(), byScript("0 | ").AsDouble()) << text;
        // The script's answer is read with ToString because JSON.stringify(undefined) gives
        // undefined, which is not a text.
        EXPECT_EQ(value.AsJsonString(), byScript("JSON.stringify").ToString()) << text;
    }
    EXPECT_THAT([&] { js.Evaluate("'12'").AsInt(); }, ThrowsMessage<JsError>("JsValue '12' is not a number"));
    EXPECT_THAT([&] { js.Evaluate("({})").AsArray(); }, ThrowsMessage<JsError>("The value is not an array"));
    // An object that contains itself has no finite copy, so the conversion must stop with an error
    // instead of descending for ever.
    EXPECT_THROW(js.Evaluate("var loop = {}; loop.self = loop; loop").ToAny(), JsError);
}

TEST(InterpreterTest, AScriptWorksOnAGameObjectOnlyWhileThatLives) {
    const Interpreter js;
    auto mill = std::make_unique<Mill>();
    js.SetGlobal("mill", mill.get());
    // The level goes from 2 to 3 first, so five sacks give 5 * 3 = 15. The bare method is kept in
    // grind to be called after the mill has gone.
    EXPECT_EQ(js.Evaluate("mill.level += 1; var grind = mill.Grind; mill.Grind(5)").AsInt(), 15);
    EXPECT_EQ(mill->level, 3);
    EXPECT_EQ(js.Evaluate("JSON.stringify(mill)").AsString(), R"({"level":3})");
    // The object comes back from the script as the same mill, not as a copy.
    EXPECT_EQ(js.Evaluate("[mill]").ToAny().As<AnyList>().front().Pointer<Mill>(), mill.get());
    EXPECT_EQ(js.Evaluate("try { mill.Grind(-1) } catch (error) { error.message }").AsString(), "no such sacks");

    mill.reset();
    for (const char* use : {"mill.level", "mill.level = 1", "grind(1)"})
        EXPECT_THAT([&] { js.Evaluate(use); }, ThrowsMessage<JsError>(HasSubstr("no longer exists"))) << use;
}

TEST(InterpreterTest, AValueOutlivesItsInterpreterAndTheCollector) {
    JsValue kept;
    {
        const Interpreter js;
        // Nothing in C++ keeps the new mill, so it lives on only through what the script's value
        // holds.
        js.DefineFunction("make", [](std::span<const Any>) { return std::make_shared<Mill>(); });
        kept = js.Evaluate("({name: 'kept', mill: make()})");
        // Each round drops a mill and an array of 500 numbers, which gives the collector plenty to
        // clear while the kept value must stay.
        js.Evaluate("for (let i = 0; i < 20000; ++i) [make().level, new Array(500).fill(i)]");
    }
    EXPECT_EQ(kept.Get("name").AsString(), "kept");
    EXPECT_EQ(kept.Get("mill").Get("level").AsInt(), 2);
}

TEST(InterpreterTest, AScriptReachesNothingOutsideAndCannotBringTheGameDown) {
    const Interpreter js;
    for (const char* name : {"require", "process", "fetch", "XMLHttpRequest", "load", "readFile"})
        EXPECT_EQ(js.Evaluate(std::string("typeof ") + name).AsString(), "undefined");
    // One fails to parse, one recurses without end, and one throws a value whose own conversion to
    // text throws again.
    for (const char* broken : {"let = = 1", "(function f() { f() + 1 })()", "throw {toString() { throw 1 }}"})
        EXPECT_THROW(js.Evaluate(broken), JsError) << broken;
}

TEST(InterpreterTest, AScriptThatRunsTooLongIsEndedAndTheInterpreterServesOn) {
    const Interpreter js(0.2s);
    // This calls back into the interpreter from a running script. If the inner call started the
    // time limit afresh, the loop over again() would never be ended.
    js.DefineFunction("again", [&js](std::span<const Any>) { return js.Evaluate("1 + 1").AsInt(); });
    for (const char* runaway : {"while (true) {}", "for (;;) again()", "function init() { for (;;); } init()"})
        EXPECT_THROW(js.Evaluate(runaway), JsError) << runaway;
    EXPECT_EQ(js.Evaluate("again() + 1").AsInt(), 3);
}

TEST(JsonWriterTest, KeepsOrderAndKinds) {
    Mill mill;
    // "z" stays ahead of "a", so keys are not sorted, and 2.0 keeps its decimal so that it can be
    // told from a whole number.
    EXPECT_EQ(WriteJson(AnyMap{{"z", "a\"\n"}, {"a", AnyList{1, 2.0, true, nullptr, &mill}}}),
              R"({"z":"a\"\n","a":[1,2.0,true,null,{"level":2}]})");
}

} // namespace
} // namespace marnavo
