#!/bin/bash
# Runs the simulator scripts of scripts/estados/ into DIR/<script>/estado.log, to compare the
# state logs of two builds: scripts/estados.sh DIR [BUILD] [GAME]; then diff -r DIR1 DIR2.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 DIR [BUILD] [GAME]" >&2; exit 2; }
raiz=$(cd "$(dirname "$0")/.." && pwd)
salida=$1
build=${2:-$raiz/build}
juego=${3:-$build/juego}
for guion in "$raiz"/scripts/estados/*.guion; do
  nombre=$(basename "$guion" .guion)
  mkdir -p "$salida/$nombre"
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
    "$build/bin/tobolino-sim" "$guion" --out "$salida/$nombre" --game "$juego" > /dev/null
done
echo "state logs in $salida"
