#!/usr/bin/env bash
# SIGKILLs the game's own saving KILLS times (default 1000) at random moments and checks that the
# settings and progress files always hold one state whole. Needs the build (make build).
# Usage: scripts/matar.sh [KILLS] [SEED]; files go to $MATAR_DIR (default build/matar).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
herramienta=$raiz/build/tests/matar_guardado
if [ ! -x "$herramienta" ]; then
  echo "matar.sh: build it first: cmake --build build --target matar_guardado" >&2
  exit 2
fi
exec nice -n 19 "$herramienta" "${1:-1000}" "${MATAR_DIR:-$raiz/build/matar}" ${2:+"$2"}
