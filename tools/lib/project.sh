# Shared by the project's commands: sourced, never run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

fail() {
    echo "$*" >&2
    exit 1
}

# list_packages play|develop
list_packages() {
    if [ "$1" = play ]; then sed '/^\[develop\]/,$d' "$root/tools/packages.txt"; else cat "$root/tools/packages.txt"; fi |
        grep -v '^[#[]'
}

# missing_needs play|develop: what the step needs and this system lacks, one a line. For systems other than Debian 12,
# whose package names differ: it looks for the programs on the path and asks CMake for the libraries.
missing_needs() {
    local program programs=(cmake ninja clang-16 clang++-16 mold python3 npm)
    [ "$1" = play ] || programs+=(clang-format-16 git openssl xvfb-run xauth)
    for program in "${programs[@]}"; do
        command -v "$program" >/dev/null || echo "the program $program"
    done
    if [ "$1" = develop ]; then
        command -v llvm-symbolizer-16 >/dev/null || command -v llvm-symbolizer >/dev/null ||
            echo "the program llvm-symbolizer (LLVM 16)"
        command -v initdb >/dev/null || compgen -G '/usr/lib/postgresql/*/bin/initdb' >/dev/null ||
            echo "the PostgreSQL server (initdb and postgres)"
        if command -v clang++-16 >/dev/null; then
            echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
                clang++-16 -fsanitize=address,undefined,fuzzer -x c++ - -o /dev/null 2>/dev/null ||
                echo "the sanitizer and fuzzer libraries of Clang 16"
        fi
    fi
    # Without these three CMake cannot look for the libraries; they are named above.
    command -v cmake >/dev/null && command -v ninja >/dev/null && command -v clang++-16 >/dev/null || return 0
    local probe
    probe=$(mktemp -d)
    cmake -S "$root/tools/lib/needs" -B "$probe" -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 -DNEEDS="$1" 2>&1 |
        sed -n 's/^missing: //p'
    rm -rf "$probe"
}

# install_packages play|develop: installs what is missing on Debian 12, and names it elsewhere.
install_packages() {
    local missing=() package sudo=()
    if ! command -v dpkg-query >/dev/null || ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        mapfile -t missing < <(missing_needs "$1")
        [ ${#missing[@]} -gt 0 ] || return 0
        fail "$(printf 'This system lacks:\n'
            printf '  %s\n' "${missing[@]}"
            printf 'Please install them with its own packages. On Debian 12 they are: %s' "$(list_packages "$1" | xargs)")"
    fi
    local installed
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in $(list_packages "$1"); do
        # An npm from anywhere else serves as well.
        if [ "$package" = npm ] && command -v npm >/dev/null; then continue; fi
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "Please have an administrator install these packages: ${missing[*]}"
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: progress goes to standard error, which leaves standard output to the program.
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || (cd "$root" && cmake --preset "$preset" --log-level=WARNING >&2)
    cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}

# with_display COMMAND...: runs it on a private X server with software OpenGL.
with_display() {
    # The server stays up between programs: one that resets as its last client leaves refuses the next for a moment.
    QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -n $((100 + $$ % 30000)) -a -s '-screen 0 1280x2560x24 -noreset' "$@"
}
