#!/usr/bin/env bash
# Runs the fuzz target of every parser of ours for MINUTES each (default 10), one after another,
# at the lowest priority, and keeps what they find.
# Usage: scripts/fuzz.sh [MINUTES] [TARGET...]
#   targets: leer_pantalla perfil ajustes archivo fuente_niveles guion (default: all)
# Work folder $FUZZ_DIR (default build/fuzz): corpus/TARGET keeps the inputs that reached new
# code (the next run starts from them), hallazgos/TARGET the inputs that failed, TARGET.log the
# run. A finding is replayed with: build/fuzz/bin/TARGET FILE. Exit status 1 when any target found
# something.
set -uo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
minutos=${1:-10}
[ $# -gt 0 ] && shift
objetivos=("$@")
[ ${#objetivos[@]} -eq 0 ] && objetivos=(leer_pantalla perfil ajustes archivo fuente_niveles guion)
trabajo=${FUZZ_DIR:-$raiz/build/fuzz}
mkdir -p "$trabajo"

# The archive target reads the build's own archives, so it needs the build's password.
cache=$raiz/build/CMakeCache.txt
if [ -z "${TOBOLINO_CLAVE:-}" ] && [ -f "$cache" ]; then
  TOBOLINO_CLAVE=$(sed -n 's/^TOBOLINO_CLAVE:STRING=//p' "$cache")
  export TOBOLINO_CLAVE
fi
export TOBOLINO_DIR_JUEGO=${TOBOLINO_DIR_JUEGO:-$raiz/build/juego}

estado=0
for o in "${objetivos[@]}"; do
  registro=$trabajo/$o.log
  nice -n 19 bash "$raiz/tests/fuzz/objetivo.sh" "$raiz" "$trabajo" "$o" $((minutos * 60)) \
    > "$registro" 2>&1
  codigo=$?
  ejecuciones=$(sed -n 's/^stat::number_of_executed_units: *//p' "$registro")
  segundos=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$registro")
  if [ $codigo = 0 ]; then
    resultado="no finding"
  else
    resultado="FINDING (exit $codigo): $registro, $trabajo/hallazgos/$o/"
    estado=1
  fi
  printf '%-15s %6s s %12s runs  %s\n' "$o" "${segundos:-?}" "${ejecuciones:-?}" "$resultado"
done
exit $estado
