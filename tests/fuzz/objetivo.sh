#!/usr/bin/env bash
# Builds one parser's fuzz target with clang (libFuzzer, address and undefined-behaviour
# sanitizers) and runs it on its seeds for SECONDS.
# Usage: objetivo.sh SOURCE_DIR WORK_DIR TARGET SECONDS [libFuzzer flags]
# Targets: leer_pantalla perfil ajustes archivo fuente_niveles guion
# New inputs go to WORK_DIR/corpus/TARGET, findings to WORK_DIR/hallazgos/TARGET/; the exit status
# is libFuzzer's (non-zero on a finding). Set TOBOLINO_DIR_JUEGO to add the build's archives as seeds.
set -euo pipefail
fuentes=$(cd "$1" && pwd)
trabajo=$2
objetivo=$3
segundos=$4
shift 4

# The target's parser code; only what a target calls is linked, the rest of the game is left out
# (see the link line).
largo=4096
bibliotecas=()
case $objetivo in
  leer_pantalla) codigo=(src/nivel/lectura.cpp src/nivel/rejilla.cpp) ;;
  perfil) codigo=(src/nivel/perfil.cpp) ;;
  ajustes)
    codigo=(src/nivel/configuracion.cpp src/nivel/perfil.cpp src/engine/ficheros.cpp
            src/nivel/controles.cpp src/nivel/preferencias.cpp)
    ;;
  archivo)
    codigo=(src/engine/archivos.cpp src/engine/citas.cpp src/engine/cifradoaes.cpp
            src/engine/empaquetador.cpp)
    read -ra bibliotecas <<< "$(pkg-config --libs libzip nettle zlib sdl2)"
    largo=200000
    ;;
  fuente_niveles)
    codigo=(tools/forja/fuente_niveles.cpp src/nivel/mundos.cpp src/nivel/lectura.cpp
            src/nivel/rejilla.cpp)
    largo=12000
    ;;
  guion) codigo=(src/app/guion.cpp) ;;
  *) echo "objetivo.sh: unknown target '$objetivo'" >&2; exit 2 ;;
esac
codigo+=("tests/fuzz/$objetivo.cpp")

binario="$trabajo/bin/$objetivo"
mkdir -p "$trabajo/bin" "$trabajo/corpus/$objetivo" "$trabajo/hallazgos/$objetivo"
read -ra banderas <<< "$(pkg-config --cflags sdl2 libzip)"
banderas+=(-std=c++20 -O1 -g -fsanitize=fuzzer-no-link,address,undefined
           -fno-sanitize-recover=all -I"$fuentes/src" -I"$fuentes"
           -DTOBOLINO_CLAVE="\"${TOBOLINO_CLAVE:-Cl4ve-de-prueba}\"" -DTOBOLINO_DIR_JUEGO='""')
compilador=(clang++)
command -v ccache > /dev/null && compilador=(ccache clang++)
# Objects apart per set of flags (the archive password among them).
objetos="$trabajo/obj/$(printf '%s ' "${banderas[@]}" | md5sum | cut -c1-12)"
mkdir -p "$objetos"

# One object per source, rebuilt when it or a header it includes changed.
lista=()
for c in "${codigo[@]}"; do
  o="$objetos/${c//\//_}.o"
  lista+=("$o")
  nuevo=0
  if [ ! -f "$o" ] || [ ! -f "$o.d" ]; then
    nuevo=1
  else
    for dep in $(sed -e 's/^[^:]*://' -e 's/\\$//' "$o.d"); do
      [ "$dep" -nt "$o" ] && { nuevo=1; break; }
    done
  fi
  if [ $nuevo = 1 ]; then
    # Written aside and renamed: tests running side by side may build the same object.
    "${compilador[@]}" "${banderas[@]}" -MMD -MF "$o.d.$$" -c "$fuentes/$c" -o "$o.$$"
    mv "$o.d.$$" "$o.d"
    mv "$o.$$" "$o"
  fi
done
# The parsers' files also hold game code that these inputs never reach; its calls into the rest
# of the game stay unresolved (a fixed-address binary, so they are plain zeros), which keeps each
# target down to a handful of files.
clang++ -fsanitize=fuzzer,address,undefined -no-pie "${lista[@]}" "${bibliotecas[@]}" \
  -Wl,--unresolved-symbols=ignore-all -o "$binario.$$"
mv "$binario.$$" "$binario"

semillas=()
[ -d "$fuentes/tests/fuzz/semillas/$objetivo" ] && semillas=("$fuentes/tests/fuzz/semillas/$objetivo")
# The level sources of the game and of the tests are the compiler's seeds.
[ "$objetivo" = fuente_niveles ] && semillas+=("$fuentes/assets/niveles" "$fuentes/tests/datos")
if [ "$objetivo" = archivo ] && [ -n "${TOBOLINO_DIR_JUEGO:-}" ]; then
  # The build's own small archives, mutated from there.
  for a in "$TOBOLINO_DIR_JUEGO"/msc/sonidosmapa.dat "$TOBOLINO_DIR_JUEGO"/dat/pantallas.dat; do
    # A leading even byte picks the reading of an archive as found.
    semilla="$trabajo/corpus/$objetivo/$(basename "$a")"
    [ -f "$a" ] && [ "$(stat -c %s "$a")" -lt $largo ] && [ ! -f "$semilla" ] &&
      { printf '\0'; cat "$a"; } > "$semilla"
  done
fi
diccionario=()
[ -f "$fuentes/tests/fuzz/$objetivo.dict" ] && diccionario=(-dict="$fuentes/tests/fuzz/$objetivo.dict")

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
exec "$binario" -max_total_time="$segundos" -max_len="$largo" -print_final_stats=1 -timeout=25 \
  -rss_limit_mb=2048 -artifact_prefix="$trabajo/hallazgos/$objetivo/" "${diccionario[@]}" "$@" \
  "$trabajo/corpus/$objetivo" "${semillas[@]}"
