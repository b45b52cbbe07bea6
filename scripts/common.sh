# Sourced by the other scripts: stops at the first failure and works from the repository's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

fail() {
    echo "$1" >&2
    exit 1
}

# build PRESET [TARGET]...
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "build/$preset" --target "${@:-all}"
}

# configure PRESET NAME:TYPE VALUE: gives the preset's build that setting, configuring it again only when it changes.
configure() {
    grep -qxF "$2=$3" "build/$1/CMakeCache.txt" 2>/dev/null || cmake --preset "$1" --log-level=WARNING "-D$2=$3" >/dev/null
}

# Where scripts/play keeps its cities, and scripts/edit-tiles, in tiles/, the tile grid that the game is built on.
default_play_data=${XDG_DATA_HOME:-$HOME/.local/share}/marnavo-play

# listening PORT: whether something takes connections on that port of this machine.
listening() {
    (: <"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}
