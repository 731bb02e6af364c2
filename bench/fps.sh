#!/usr/bin/env bash
# Measures the real frame loop under Xvfb: frames per second (target 50.0 +- 0.5) and CPU seconds
# per wall second (the loop sleeps while it waits). Usage: bench/fps.sh [seconds] (after make build)
set -eu
cd "$(dirname "$0")/.."
segundos=${1:-10}
export SDL_AUDIODRIVER=dummy
export TOBOLINO_JUEGO="$PWD/build/juego/"
exec xvfb-run -a -s "-screen 0 1024x768x24 +extension GLX" build/bin/bucle_frames "$segundos"
