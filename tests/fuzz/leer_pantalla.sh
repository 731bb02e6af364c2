#!/usr/bin/env bash
# Builds the level reader's fuzz target with clang (libFuzzer, address and undefined-behaviour
# sanitizers) and runs it. Usage: leer_pantalla.sh SOURCE_DIR WORK_DIR SECONDS [libFuzzer flags]
set -euo pipefail
fuentes=$1
trabajo=$2
segundos=$3
shift 3

mkdir -p "$trabajo/corpus"
binario="$trabajo/leer_pantalla"
codigo=("$fuentes/tests/fuzz/leer_pantalla.cpp" "$fuentes/src/play/lectura.cpp"
        "$fuentes/src/play/rejilla.cpp")
nuevo=0
for f in "${codigo[@]}" "$fuentes/src/play/lectura.h" "$fuentes/src/play/rejilla.h"; do
  [ "$f" -nt "$binario" ] && nuevo=1
done
if [ ! -x "$binario" ] || [ $nuevo = 1 ]; then
  clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$fuentes/src" "${codigo[@]}" -o "$binario"
fi

# Seeds: a later screen, a bare first screen, and first screens with their lists.
semilla() { { printf "$1"; head -c "$2" /dev/zero; printf "$3"; } > "$trabajo/corpus/$4"; }
semilla '\x00\x00' 384 '' posterior
semilla '\x01\x00' 474 '' primera
semilla '\x01\x03' 474 '\x01\x02\x05\x06\x07' sin_mortales
semilla '\x01\x05' 474 '\x00\x01\x05\x02\x09\x0a' con_mortales
printf 'f1_1.pan\r\ndat\\f1_2.pan\rC:f1_3.pan\nf1_4.pan' > "$trabajo/corpus/lista"

exec "$binario" -max_total_time="$segundos" -max_len=4096 -print_final_stats=1 "$@" \
  "$trabajo/corpus"
