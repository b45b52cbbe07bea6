if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Marnavo needs clang 19 or newer, not ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}: g++ 12 frees "
        "temporaries inside co_await expressions twice. Run scripts/setup, then `cmake --preset release`.")
endif()

option(MARNAVO_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(MARNAVO_TESTS "Build the tests by default" OFF)
option(MARNAVO_FUZZ "Build the fuzzers by default; the sources must be built for libFuzzer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(MARNAVO_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)

# Floating-point contraction is off so that the rules give the same numbers on every processor.
add_compile_options(-pthread -ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers -Werror)
# std::stable_sort of libstdc++ 12 calls a function that the same library marks as deprecated.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-pthread -fuse-ld=mold)

if(MARNAVO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    # Every program and test takes its options, and the suppressions, from this source.
    # The folder of the suppressions goes in as a definition rather than through the file's own name: the compiler
    # cache hashes the definitions, so a checkout elsewhere never gets an object that points into another one.
    add_library(marnavo_sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerOptions.cpp)
    target_compile_definitions(marnavo_sanitizer_options PRIVATE MARNAVO_SANITIZER_FOLDER="${CMAKE_CURRENT_LIST_DIR}")
    set(MARNAVO_SANITIZER_OPTIONS $<TARGET_OBJECTS:marnavo_sanitizer_options>)
endif()

# Thin archives name their objects instead of copying them, which keeps a relink short.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcTP <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qTP <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
