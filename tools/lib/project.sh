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

# install_packages play|develop: installs what is missing on Debian 12, and names it elsewhere.
install_packages() {
    local missing=() package sudo=()
    if ! command -v dpkg-query >/dev/null; then
        command -v clang++-16 >/dev/null && return
        fail "Please install your system's equivalents of these Debian 12 packages:" $(list_packages "$1")
    fi
    local installed
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in $(list_packages "$1"); do
        # An npm from anywhere else serves as well.
        if [ "$package" = npm ] && command -v npm >/dev/null; then continue; fi
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    grep -qx 'VERSION_CODENAME=bookworm' /etc/os-release || fail "Please install these packages: ${missing[*]}"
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
    QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -n $((100 + $$ % 30000)) -a -s '-screen 0 1280x2560x24' "$@"
}
