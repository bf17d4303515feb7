#!/bin/sh
# Installs what the build needs, checks the formatting, builds the game, and runs every test under
# ASan and UBSan. Arguments go to ctest, as in: ./test.sh -R Mixer
set -eu
cd "$(dirname "$0")"

tools/install-packages.sh tests

find . -path './build*' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 clang-format --dry-run --Werror

echo "Building the game, and its tests under ASan and UBSan; the first build takes several minutes."
for preset in release sanitize; do
    cmake --preset $preset --log-level=WARNING
done
cmake --build --preset release --target velmor velmor-drive
cmake --build --preset sanitize
ctest --preset sanitize --parallel "$(nproc)" --no-tests=error --timeout 300 "$@"
