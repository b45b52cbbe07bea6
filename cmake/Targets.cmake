# The sources below a folder. A new file is picked up by the next build.
function(marnavo_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# marnavo_library(<name> <folder> [ONLY <regex>] [EXCLUDE <regex>] [USES <ours>] [WRAPS <third-party libraries>])
function(marnavo_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "ONLY;EXCLUDE" "USES;WRAPS")
    marnavo_sources(sources ${folder})
    if(arg_ONLY)
        list(FILTER sources INCLUDE REGEX ${arg_ONLY})
    endif()
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    list(TRANSFORM arg_USES PREPEND marnavo_)
    list(TRANSFORM arg_WRAPS PREPEND PkgConfig::)
    add_library(marnavo_${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp ${sources})
    target_include_directories(marnavo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(marnavo_${name} PUBLIC ${arg_USES} PRIVATE ${arg_WRAPS})
    target_precompile_headers(marnavo_${name} REUSE_FROM marnavo_precompiled)
    set_target_properties(marnavo_${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()

# marnavo_program(<name> SOURCES <files> LINKS <targets>)
function(marnavo_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${name} ${arg_SOURCES} ${MARNAVO_SANITIZER_OPTIONS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM marnavo_precompiled)
endfunction()

function(marnavo_add_subfolders folder)
    file(GLOB lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH subfolder)
        add_subdirectory(${subfolder})
    endforeach()
endfunction()

# The standard library, parsed once for all of our libraries.
add_library(marnavo_precompiled OBJECT cmake/Empty.cpp)
set(MARNAVO_STANDARD_HEADERS
    <algorithm> <array> <atomic> <charconv> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional>
    <limits> <map> <memory> <mutex> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view>
    <tuple> <unordered_map> <unordered_set> <utility> <variant> <vector>)
target_precompile_headers(marnavo_precompiled PRIVATE ${MARNAVO_STANDARD_HEADERS})
