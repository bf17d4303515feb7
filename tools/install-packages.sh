#!/bin/sh
# Installs what is missing of packages.txt: with "tests" all of it, else only what the game needs.
# The package manager says a great deal, some of it alarming and harmless, so its output goes to a
# log that is shown only if it fails.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
list=$root/packages.txt

if [ "${1:-}" = tests ]; then last='$'; else last='/^\[tests\]/'; fi
wanted=$(sed -n "1,${last}p" "$list" | grep '^[a-z]')

if ! command -v apt-get >/dev/null; then
    echo "This system has no apt. The build needs its equivalents of these Debian packages:" >&2
    echo "$wanted" | sed 's/^/  /' >&2
    exit 0
fi

# The packages of the list given that are not wholly installed: missing, or half installed.
not_installed() {
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            printf ' %s' "$package"
    done
}

# shellcheck disable=SC2086
missing=$(not_installed $wanted)
[ -n "$missing" ] || exit 0

as_root=
if [ "$(id -u)" != 0 ]; then
    as_root=sudo
    command -v sudo >/dev/null || {
        echo "There is no sudo here. As root, run: apt-get install$missing" >&2
        exit 1
    }
fi

mkdir -p "$root/build"
log=$root/build/packages.log
: >"$log"
apt_get() {
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get -qq "$@" >>"$log" 2>&1 || {
        cat "$log" >&2
        echo "The package manager failed, as it says above and in $log" >&2
        exit 1
    }
}

echo "Installing what is missing of packages.txt; the package manager's output goes to $log"
apt_get update
# A dry run first, to say what the install does. It lists each package to download as "Inst" and
# each to set up as "Conf"; one that is half installed is only set up.
# shellcheck disable=SC2086
apt_get install --simulate --no-install-recommends $missing
count=$(grep -c '^Inst ' "$log" || true)
if [ "$count" = 0 ]; then
    echo "Nothing to download: the package manager finishes setting up$missing."
else
    if [ "$count" = 1 ]; then noun=package; else noun=packages; fi
    echo "That is $count Debian $noun, counting what they need."
fi
# shellcheck disable=SC2086
apt_get install -y --no-install-recommends $missing

# shellcheck disable=SC2086
left=$(not_installed $missing)
if [ -n "$left" ]; then
    echo "The package manager left these not wholly installed, as $log says:$left" >&2
    exit 1
fi
