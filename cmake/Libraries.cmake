# Every third-party library, as an imported target PkgConfig::<name>. scripts/packages.txt installs them.
find_package(PkgConfig REQUIRED)

function(marnavo_find name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
    # Feature macros such as _XOPEN_SOURCE would contradict the precompiled header.
    get_target_property(options PkgConfig::${name} INTERFACE_COMPILE_OPTIONS)
    if(options)
        list(FILTER options EXCLUDE REGEX "^-D_")
        set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")
    endif()
endfunction()

marnavo_find(sdl sdl2 SDL2_image SDL2_mixer)
marnavo_find(freetype freetype2)
marnavo_find(javascriptcore javascriptcoregtk-4.1)
marnavo_find(thrift thrift)
marnavo_find(curl libcurl)
marnavo_find(mosquitto libmosquitto)
marnavo_find(crypto libcrypto)
marnavo_find(zlib zlib)
marnavo_find(pugixml pugixml)
marnavo_find(fmt fmt)
marnavo_find(utf8proc libutf8proc)
marnavo_find(pcre2 libpcre2-8)
marnavo_find(muparser muparser)
marnavo_find(idn2 libidn2)
marnavo_find(httplib cpp-httplib)
marnavo_find(sqlite sqlite3)
marnavo_find(gtest gtest gmock)
marnavo_find(benchmark benchmark)

# Debian's own interpreter, which sees the python3-* packages, ahead of any other on the PATH.
find_program(MARNAVO_PYTHON python3 HINTS /usr/bin REQUIRED)
