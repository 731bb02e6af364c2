#!/usr/bin/env bash
# Soak: the sanitizer build of the simulator over random input (keys, mouse, pad, pause, Escape,
# Tab) until FRAMES frames have run, in segments that start in turn on the title, every level of
# the map, game over and both parts of the ending (the map, options, pause and the intro are
# reached from there). Stops at the first sanitizer report, crash or hang and keeps the script
# that reproduces it.
# With RUTAS, a folder of the level checker's scripts (comprobador --enemigos --out RUTAS), four
# segments in five start part-way instead: the checker's way replayed to the first frame on one
# screen of a level or to the start of its door sequence, or the boss fight played to the frame
# where a coconut on its way hits him (tools/remojo lists them), then random input.
# They take those starts in turn, so a long soak reaches every screen of every level that has a
# script.
# At the end a coverage report: per level the screens reached (at or after the segment's start
# frame) and the door sequences; boss hits and defeats, game overs, both parts of the ending.
# Usage: scripts/soak.sh [FRAMES] (default 100000); segment k uses seed SEMILLA + k; the j-th
# segment of either kind takes start number (SEMILLA + j) modulo their count.
# Environment: SIM (default build-asan/bin/tobolino-sim), SOAK_DIR (default build/soak),
# SEMILLA (random seed, default from the clock), TRAMO (frames of random input per segment,
# default 3000), RUTAS (see above), REMOJO (default build/bin/remojo).
# progreso.log in SOAK_DIR shows how far a long soak has got.
set -uo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
frames=${1:-100000}
sim=${SIM:-$raiz/build-asan/bin/tobolino-sim}
trabajo=${SOAK_DIR:-$raiz/build/soak}
semilla=${SEMILLA:-$(date +%s)}
tramo=${TRAMO:-3000}
rutas=${RUTAS:-}
remojo=${REMOJO:-$raiz/build/bin/remojo}
if [ ! -x "$sim" ]; then
  echo "soak.sh: no simulator at $sim (make test builds it)" >&2
  exit 2
fi
mkdir -p "$trabajo"
cobertura=$trabajo/cobertura.log
: > "$cobertura"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

inicios=("")
for f in $(seq 1 31); do inicios+=("fase $f"); done
inicios+=("destino 8" "destino 11" "destino 14")

# Starts part-way: "nivel L pantalla S frame F SCRIPT", "puerta L frame F SCRIPT" or
# "pelea K frame F SCRIPT".
partidas=()
if [ -n "$rutas" ]; then
  if [ ! -x "$remojo" ]; then
    echo "soak.sh: no remojo at $remojo (make build builds it)" >&2
    exit 2
  fi
  "$remojo" --rutas "$rutas" --out "$trabajo/partidas.txt" 2> "$trabajo/remojo.err" ||
    { cat "$trabajo/remojo.err" >&2; exit 2; }
  mapfile -t partidas < "$trabajo/partidas.txt"
  echo "soak.sh: ${#partidas[@]} starts part-way from $rutas" \
    "($(grep -c '^pelea' "$trabajo/partidas.txt") in the boss fight)"
  [ -s "$trabajo/remojo.err" ] && sed 's/^/  /' "$trabajo/remojo.err"
fi

# The lines of a script that hold inputs up to frame $2, and its level or transition.
Prefijo() {
  awk -v corte="$2" '
    /^(fase|destino|idioma) / { print; next }
    /^[0-9]/ {
      split($1, r, "-")
      if (r[1] > corte) next
      hasta = (2 in r) ? r[2] : r[1]
      if (hasta > corte) hasta = corte
      $1 = r[1] "-" hasta
      print
    }' "$1"
}

# One segment's script: random holds of a few names, now and then the pointer somewhere, from
# frame $4 + 1 on (after a prefix) to frame $4 + $3.
Guion() {
  awk -v semilla="$1" -v inicio="$2" -v n="$3" -v desde="${4:-0}" 'BEGIN {
    srand(semilla)
    if (inicio != "") print inicio
    print "frames " desde + n
    k = split("up down left right space return ctrl alt shift escape tab a s z x p f1 f4 " \
              "1 2 3 joy-up joy-down joy-left joy-right joy0 joy1 joy2 click rclick", nombre, " ")
    # Walking right and jumping get more weight: levels are where most of the code is.
    k2 = split("right right space up return escape p", pesado, " ")
    n += desde
    for (f = desde + 1; f <= n; ) {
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

# What a segment's state log shows from frame $2 on: screens of levels 1-30 (with the level's
# screen count), door sequences, boss hits and defeats, game overs, the ending's two parts.
Cobertura() {
  awk -v desde="$2" '
    {
      delete v
      for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
      if (v["frame"] >= desde) {
        juego = v["pantalla"] == 4 && v["fase"] == v["cargada"] && v["fase"] >= 1 && v["fase"] <= 30
        if (juego) {
          clave = v["fase"] " " v["pantallaheroina"]
          if (!(clave in vista)) { vista[clave] = 1; print "pantalla " clave " de " v["pantallas"] }
          if (v["estado"] == 5 && antes["estado"] != 5) print "puerta " v["fase"]
        }
        if (v["jefe"] != -1 && antes["jefe"] != -1 && v["frame"] > 1) {
          if (v["vidajefe"] < antes["vidajefe"]) print "golpe"
          if (v["jefe"] == 3 && antes["jefe"] != 3) print "derrota"
        }
        if (v["pantalla"] != antes["pantalla"] && v["frame"] > 1) {
          if (v["pantalla"] == 5) print "gameover"
          if (v["pantalla"] == 6) print "final1"
          if (v["pantalla"] == 7) print "final2"
        }
      }
      for (k in v) antes[k] = v[k]
    }' "$1"
}

hechos=0
segmento=0
rutasUsadas=0
clasicos=0
omitidos=()
inicio=$(date +%s)
while [ "$hechos" -lt "$frames" ]; do
  s=$((semilla + segmento))
  n=$((frames - hechos < tramo ? frames - hechos : tramo))
  guion=$trabajo/guion.txt
  corte=0
  if [ ${#partidas[@]} -gt 0 ] && [ $((segmento % 5)) != 4 ]; then
    partida=${partidas[$(((semilla + rutasUsadas) % ${#partidas[@]}))]}
    rutasUsadas=$((rutasUsadas + 1))
    read -r _ _ _ _ _ corte origen <<< \
      "$(sed 's/^\(pelea\|puerta\) \([0-9]*\) /\1 \2 - - /' <<< "$partida")"
    arranque="${partida% *}"
    { Prefijo "$origen" "$corte"; Guion "$s" "" "$n" "$corte"; } > "$guion"
  else
    # Its own count, or segments taken by the starts part-way would skip some of these.
    arranque=${inicios[$(((semilla + clasicos) % ${#inicios[@]}))]}
    clasicos=$((clasicos + 1))
    Guion "$s" "$arranque" "$n" > "$guion"
  fi
  salida=$trabajo/salida
  rm -rf "$salida"
  mkdir -p "$salida"
  # A frame takes a few milliseconds even on a busy machine: a segment that has not ended after
  # 100 ms a frame (on top of the start) has hung.
  timeout -s KILL $((120 + (corte + n) * 100 / 1000)) "$sim" "$guion" --out "$salida" \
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
  Cobertura "$salida/estado.log" "$corte" >> "$cobertura"
  # A segment where the game quits early still counts what it ran.
  hechos=$((hechos + (corridos > 0 ? corridos : 1)))
  segmento=$((segmento + 1))
  echo "$(date -u +%T) $hechos frames, $segmento segments" >> "$trabajo/progreso.log"
done
[ ${#omitidos[@]} -gt 0 ] && echo "soak.sh: not in the data, left out: ${omitidos[*]}"
awk '
  $1 == "pantalla" { vistas[$2] += !(($2 " " $3) in vista); vista[$2 " " $3] = 1
                     if ($5 > total[$2]) total[$2] = $5 }
  $1 == "puerta" { puertas[$2]++ }
  $1 != "pantalla" && $1 != "puerta" { n[$1]++ }
  END {
    print "coverage: level, screens reached of its screens, door sequences"
    for (f = 1; f <= 30; ++f) {
      falta = ""
      for (p = 1; p <= total[f]; ++p) if (!((f " " p) in vista)) falta = falta " " p
      printf "  %2d  %2d of %2d  %4d%s\n", f, vistas[f], total[f], puertas[f],
             falta == "" ? "" : "   not reached:" falta
    }
    printf "boss hits %d, defeats %d; game overs %d; ending part 1 %d, part 2 %d\n",
           n["golpe"], n["derrota"], n["gameover"], n["final1"], n["final2"]
  }' "$cobertura"
echo "soak.sh: $hechos frames in $segmento segments, $(($(date +%s) - inicio)) s, seed $semilla:" \
  "no report"
