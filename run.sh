#!/bin/sh
# Installs what the build needs, builds the game and starts it. Arguments go to the game.
set -eu
cd "$(dirname "$0")"

tools/install-packages.sh
echo "Building the game into build/bin/velmor; the first build takes a minute or more."
cmake --preset release --log-level=WARNING
cmake --build --preset release --target velmor
exec build/bin/velmor "$@"
