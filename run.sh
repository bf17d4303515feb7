#!/bin/sh
# Installs what the build needs, builds the game and starts it. Arguments go to the game.
set -eu
cd "$(dirname "$0")"

tools/install-packages.sh
cmake --preset release --log-level=WARNING
cmake --build --preset release --target velmor velmor-drive
exec build/bin/velmor "$@"
