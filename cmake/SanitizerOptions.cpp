// The sanitizers' options, built into every program and test when they are on. The sanitizers ask for them before
// they have started, so the functions run no instrumented code and the texts are made by the compiler.

#include <cstddef>
#include <string_view>

namespace {

// The suppressions lie beside this file, in the folder that the build names.
constexpr std::string_view folder = MARNAVO_SANITIZER_FOLDER;
constexpr std::string_view head = "print_stacktrace=1:suppressions=";
constexpr std::string_view tail = "/UbsanSuppressions.txt";

struct Text {
    char characters[head.size() + folder.size() + tail.size() + 1] = {};
};

constexpr Text Compose() {
    Text text;
    std::size_t at = 0;
    for (const std::string_view part : {head, folder, tail})
        for (const char character : part)
            text.characters[at++] = character;
    return text;
}

constexpr Text ubsanOptions = Compose();

} // namespace

extern "C" __attribute__((no_sanitize("address", "undefined"))) const char* __asan_default_options() {
    return "detect_leaks=1:detect_stack_use_after_return=0";
}

extern "C" __attribute__((no_sanitize("address", "undefined"))) const char* __ubsan_default_options() {
    return ubsanOptions.characters;
}
