#!/usr/bin/env bash
# Soak: the sanitizer build of the simulator over random input (keys, mouse, pad, pause, Escape,
# Tab) until FRAMES frames have run, in segments that start in turn on the title, every level of
# the map, game over and both parts of the ending (the map, options, pause and the intro are
# reached from there). Stops at the first sanitizer report, crash or hang and keeps the script
# that reproduces it.
# Usage: scripts/soak.sh [FRAMES] (default 100000); segment k uses seed SEMILLA + k and starts on
# start number (SEMILLA + k) modulo their count.
# Environment: SIM (default build-asan/bin/tobolino-sim), SOAK_DIR (default build/soak),
# SEMILLA (random seed, default from the clock), TRAMO (frames per segment, default 3000).
# progreso.log in SOAK_DIR shows how far a long soak has got.
set -uo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
frames=${1:-100000}
sim=${SIM:-$raiz/build-asan/bin/tobolino-sim}
trabajo=${SOAK_DIR:-$raiz/build/soak}
semilla=${SEMILLA:-$(date +%s)}
tramo=${TRAMO:-3000}
if [ ! -x "$sim" ]; then
  echo "soak.sh: no simulator at $sim (make test builds it)" >&2
  exit 2
fi
mkdir -p "$trabajo"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

inicios=("")
for f in $(seq 1 31); do inicios+=("fase $f"); done
inicios+=("destino 8" "destino 11" "destino 14")

# One segment's script: random holds of a few names, now and then the pointer somewhere.
Guion() {
  awk -v semilla="$1" -v inicio="$2" -v n="$3" 'BEGIN {
    srand(semilla)
    if (inicio != "") print inicio
    print "frames " n
    k = split("up down left right space return ctrl alt shift escape tab a s z x p f1 f4 " \
              "1 2 3 joy-up joy-down joy-left joy-right joy0 joy1 joy2 click rclick", nombre, " ")
    # Walking right and jumping get more weight: levels are where most of the code is.
    k2 = split("right right space up return escape p", pesado, " ")
    for (f = 1; f <= n; ) {
      d = 1 + int(rand() * 40)
      hasta = f + d - 1 > n ? n : f + d - 1
      linea = f "-" hasta
      m = int(rand() * 4)
      for (i = 0; i < m; ++i)
        linea = linea " " (rand() < 0.4 ? pesado[1 + int(rand() * k2)] : nombre[1 + int(rand() * k)])
      if (rand() < 0.15) linea = linea " mouse=" int(rand() * 640) "," int(rand() * 480)
      if (linea != f "-" hasta) print linea
      f += d + int(rand() * 15)
    }
  }'
}

hechos=0
segmento=0
omitidos=()
inicio=$(date +%s)
while [ "$hechos" -lt "$frames" ]; do
  s=$((semilla + segmento))
  arranque=${inicios[$((s % ${#inicios[@]}))]}
  n=$((frames - hechos < tramo ? frames - hechos : tramo))
  guion=$trabajo/guion.txt
  Guion "$s" "$arranque" "$n" > "$guion"
  salida=$trabajo/salida
  rm -rf "$salida"
  mkdir -p "$salida"
  # A frame takes a few milliseconds even on a busy machine: a segment that has not ended after
  # 100 ms a frame (on top of the start) has hung.
  timeout -s KILL $((120 + n * 100 / 1000)) "$sim" "$guion" --out "$salida" \
    > "$trabajo/sim.out" 2> "$trabajo/sim.err"
  codigo=$?
  corridos=$(sed -n 's/^tobolino-sim: \([0-9]*\) frames run.*/\1/p' "$trabajo/sim.out")
  # Data that this build does not make yet (a world's pictures) ends the game with its message:
  # that start is left out from then on.
  if [ $codigo = 1 ] && grep -qE 'no contiene ese miembro|el archivo no existe' "$trabajo/sim.err" &&
    ! grep -qE 'Sanitizer|runtime error' "$trabajo/sim.err"; then
    if [ -n "$arranque" ]; then
      omitidos+=("$arranque")
      for i in "${!inicios[@]}"; do [ "${inicios[$i]}" = "$arranque" ] && unset 'inicios[$i]'; done
      inicios=("${inicios[@]}")
    fi
    segmento=$((segmento + 1))
    continue
  fi
  if [ $codigo != 0 ] || [ -z "$corridos" ] ||
    grep -qE 'Sanitizer|runtime error' "$trabajo/sim.err"; then
    fallo=$trabajo/fallo-$s.txt
    cp "$guion" "$fallo"
    cp "$trabajo/sim.err" "$trabajo/fallo-$s.err"
    [ $codigo = 137 ] && echo "soak.sh: hang (killed after the time limit)" >> "$trabajo/fallo-$s.err"
    echo "soak.sh: FAULT in segment $segmento (start '${arranque:-title}', exit $codigo) after" \
      "$hechos frames; reproduce with: $sim $fallo" >&2
    head -30 "$trabajo/fallo-$s.err" >&2
    exit 1
  fi
  # A segment where the game quits early still counts what it ran.
  hechos=$((hechos + (corridos > 0 ? corridos : 1)))
  segmento=$((segmento + 1))
  echo "$(date -u +%T) $hechos frames, $segmento segments" >> "$trabajo/progreso.log"
done
[ ${#omitidos[@]} -gt 0 ] && echo "soak.sh: not in the data, left out: ${omitidos[*]}"
echo "soak.sh: $hechos frames in $segmento segments, $(($(date +%s) - inicio)) s, seed $semilla:" \
  "no report"
