#!/usr/bin/env bash
# Where there is no Debian 12 to install from, ./play and ./test name what is missing and stop, and go on when
# nothing is.
source "$(dirname "$0")/../../tools/lib/project.sh"

# A system of these programs only: no Debian package manager, and no Ninja unless asked for.
system=$(mktemp -d)
trap 'rm -rf "$system"' EXIT
shopt -s nullglob
make_system() {
    rm -f "$system"/*
    local program
    for program in /usr/local/bin/* /usr/bin/* /bin/*; do
        case ${program##*/} in dpkg-query | "$1") continue ;; esac
        [ -e "$system/${program##*/}" ] || ln -s "$program" "$system/${program##*/}"
    done
}

make_system ninja
if said=$(PATH=$system install_packages play 2>&1); then
    fail "A missing Ninja went unnoticed"
fi
grep -qx '  the program ninja' <<<"$said" || fail "Ninja is not named among what is missing: $said"

make_system none
said=$(PATH=$system install_packages develop 2>&1) || fail "Something is said to be missing: $said"
[ -z "$said" ] || fail "Nothing should be said when nothing is missing: $said"
