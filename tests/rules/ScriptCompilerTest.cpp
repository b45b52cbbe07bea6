/*
 * Feeds short texts to the tokenizer and the compiler and compares the outcome as text. Tokens
 * joins the printed tokens, and CompileError turns a ScriptError into its message, so tables of
 * input and expected output can drive the tests. The last test sends compiled trees through Write
 * and Decode and compares their JSON.
 */
#include "rules/ScriptCompiler.h"

#include "net/thrift/ScriptRecords.h"
#include "rules/ScriptError.h"
#include "rules/compiler/Tokenizer.h"

#include <gmock/gmock.h>

namespace marnavo {
namespace {

std::string Tokens(std::string_view text) {
    std::string shown;
    for (script::Tokenizer tokens(text); !tokens.Current().Match(script::TokenType::EndOfStream); tokens.MoveNext())
        shown += tokens.Current().ToString();
    return shown;
}

std::string CompileError(std::string_view text) {
    try {
        ScriptCompiler::Compile(text);
    } catch (const ScriptError& error) {
        return error.what();
    }
    // A mistake that the compiler lets pass shows up as a mismatch with this text.
    return "no error";
}

TEST(Tokenizer, CutsTheText) {
    // Operators take the longest match, so <= is one token but =< is two. Digits do not belong to
    // names: level2 gives level and 2. A backslash does not escape a quote, a no-break space
    // separates tokens, and each of the two malformed bytes gives its own Unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"3.5e-2 3. 3e .5", "<Float,'3.5e-2'><Float,'3.'><Unknown,'3e'><Unknown><Int,'5'>"},
        {"a<=b=<c", "<Identifier,'a'><Op,'<='><Identifier,'b'><Op,'='><Op,'<'><Identifier,'c'>"},
        {"IF if level2", "<Identifier,'IF'><Keyword,'if'><Identifier,'level'><Int,'2'>"},
        {"[@a[b].c]", "<LeftBracket><Identifier,'@a[b].c'><RightBracket>"},
        {"|| | &&&", "<Op,'||'><Unknown><Op,'&&'><Unknown>"},
        {"نان\u00a0\"a\\\"", "<Identifier,'نان'><String,'a\\'>"},
        {"\xff\xc3", "<Unknown><Unknown>"},
    };
    for (const auto& [text, tokens] : cases)
        EXPECT_EQ(Tokens(text), tokens);
}

TEST(ScriptCompiler, StopsAtTheFirstMistakeAndNamesItsLine) {
    // Comparisons do not chain: after a < b the parser wants the closing parenthesis. There is no
    // unary minus, which is why scripts write a negative number as 0 - 1.
    const std::pair<const char*, const char*> cases[] = {
        {"formula f() { return 1; }", "Unexpected <RightPar> at line 1"},
        {"\n\n# note", "Unexpected <Unknown> at line 3"},
        {"const A = 1", "Missing semicolon at line 2"},
        {"const = 1;", "Missing constant name at line 1"},
        {"const A = -1;", "Unexpected <Op,'-'> at line 1"},
        {"const A = [(a): 1];", "Missing close bracket at line 1"},
        {"const A = \"open;", "Missing closing quote at line 1"},
        {"model m { set a = 1; }", "Unexpected <Keyword,'set'> at line 1"},
        {"instance i : { }", "Missing base model name at line 1"},
        {"instance i { set x = formula (a) { return a; } }", "Missing semicolon at line 1"},
        {"formula f { if (a < b < c) { } }", "Missing close parenthesis at line 1"},
        {"formula f { else { } }", "Missing close brace at line 1"},
        {"formula f { a == 1; }", "Missing assignment operator at line 1"},
        {"formula f { foreach (a b) { } }", "Missing in keyword at line 1"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(CompileError(text), message);
}

TEST(ScriptCompiler, RefusesEndlessNesting) {
    // The repeated unit is never brought to an end, yet the depth error must come before any
    // complaint about that. Chains of 1+ or elif count as nesting too.
    const std::pair<std::string, std::string> cases[] = {
        {"const A = ", "("},
        {"const A = ", "["},
        {"const A = ", "1+"},
        {"const A = ", "2^"},
        {"formula f {", "if (1) {"},
        {"formula f { if (1) {}", "elif (1) {}"},
        {"formula f {", "foreach (a in b) {"},
    };
    // A copy, because text grows in the loop.
    for (auto [text, unit] : cases) {
        for (int count = 0; count < 50'000; ++count)
            text += unit;
        EXPECT_EQ(CompileError(text), "Nested too deeply at line 1") << unit;
    }
}

TEST(ScriptCompiler, EveryTreeCanGoOnTheWire) {
    // Empty parts must survive the trip: no text at all, empty blocks, an empty list and an event
    // without a name.
    for (const char* text : {"", "instance i { set x = formula { if (1) { } else { } return []; }; event { } }"}) {
        const auto tree = ScriptCompiler::Compile(text);
        EXPECT_EQ(Decode<script::Script>(tree->Write())->ToJson(), tree->ToJson());
    }
}

} // namespace
} // namespace marnavo
