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

# listening PORT: whether something takes connections on that port of this machine.
listening() {
    (: <"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}
