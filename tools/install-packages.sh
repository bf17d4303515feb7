#!/bin/sh
# Installs what is missing of packages.txt: with "tests" all of it, else only what the game needs.
set -eu
list=$(dirname "$0")/../packages.txt

if [ "${1:-}" = tests ]; then last='$'; else last='/^\[tests\]/'; fi
wanted=$(sed -n "1,${last}p" "$list" | grep '^[a-z]')

if ! command -v apt-get >/dev/null; then
    echo "This system has no apt. The build needs its equivalents of these Debian packages:" >&2
    echo "$wanted" | sed 's/^/  /' >&2
    exit 0
fi

missing=
for package in $wanted; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
        missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing:$missing"
as_root=
if [ "$(id -u)" != 0 ]; then
    as_root=sudo
    command -v sudo >/dev/null || {
        echo "There is no sudo here. As root, run: apt-get install$missing" >&2
        exit 1
    }
fi
$as_root apt-get update -qq
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
