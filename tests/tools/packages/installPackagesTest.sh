#!/bin/sh
# Runs the package installer, INSTALLER, on a list of its own with stand-ins for dpkg-query and
# apt-get, which keep each package's state in a folder, and fails unless it sets up a package
# that is half installed, says so, and stops with a line of its own when one is left unfinished.
set -eu
installer=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tools" "$scratch/bin" "$scratch/state"
cp "$installer" "$scratch/tools/install-packages.sh"
printf 'cmake\nxvfb\n' >"$scratch/packages.txt"

cat >"$scratch/bin/dpkg-query" <<STANDIN
#!/bin/sh
cat "$scratch/state/\$4" 2>/dev/null || echo not-installed
STANDIN
# It sets up each package that it is asked to install, unless told that it is stuck.
cat >"$scratch/bin/apt-get" <<STANDIN
#!/bin/sh
[ "\$2" = install ] || exit 0
shift 2
simulate=
[ "\$1" = --simulate ] && simulate=yes
for package in "\$@"; do
    case \$package in -*) continue ;; esac
    if [ -n "\$simulate" ]; then
        echo "Conf \$package (1.0 Debian:12/stable [amd64])"
    elif [ ! -e "$scratch/stuck" ]; then
        echo installed >"$scratch/state/\$package"
    fi
done
STANDIN
printf '#!/bin/sh\necho 0\n' >"$scratch/bin/id"
chmod +x "$scratch/bin/"*

install() {
    PATH="$scratch/bin:$PATH" sh "$scratch/tools/install-packages.sh" >"$scratch/out" 2>&1
}
fail() {
    echo "$1; it said:" >&2
    cat "$scratch/out" >&2
    exit 1
}

echo installed >"$scratch/state/cmake"
echo half-configured >"$scratch/state/xvfb"
touch "$scratch/stuck"
! install || fail "A package left half installed passed"
grep -q "left these not wholly installed, as .*: xvfb$" "$scratch/out" ||
    fail "A package left half installed was not named"

rm "$scratch/stuck"
install || fail "A half-installed package was not set up"
grep -qx "Nothing to download: the package manager finishes setting up xvfb." "$scratch/out" ||
    fail "The set-up of a half-installed package was not announced"
[ "$(cat "$scratch/state/xvfb")" = installed ] || fail "The half-installed package was not set up"

install || fail "The installer failed with all installed"
[ ! -s "$scratch/out" ] || fail "The installer spoke with all installed"
