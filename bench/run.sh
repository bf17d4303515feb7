#!/bin/sh
# Builds the optimised game and measures it against its targets; see docs/speed.md. Prints a
# Markdown table, and exits with 1 if a target is missed.
set -eu
cd "$(dirname "$0")/.."

{
    tools/install-packages.sh tests
    cmake --preset release --log-level=WARNING
    cmake --build --preset release --target velmor-bench
} >&2

exec xvfb-run --auto-servernum --server-args='-screen 0 640x960x24' build/bin/velmor-bench "$@"
