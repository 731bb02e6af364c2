#!/usr/bin/env bash
# Two runs of one tobolino-sim script write byte-identical screenshots and state logs.
set -u
source "$(dirname "$0")/comun.sh"
SIM="$BUILD/bin/tobolino-sim"
cat >"$ARTEFACTOS/guion.txt" <<'GUION'
frames 240
1-60 right
30 mouse=100,100 click
70-90 return
120-130 escape
shot 1
shot 50
shot 100
shot 240
GUION
for n in 1 2; do
  mkdir -p "$ARTEFACTOS/run$n"
  "$SIM" "$ARTEFACTOS/guion.txt" --out "$ARTEFACTOS/run$n" >/dev/null || fallo "run $n failed"
done
ls "$ARTEFACTOS/run1"/*.png >/dev/null 2>&1 || fallo "no screenshots written"
for f in "$ARTEFACTOS/run1"/*; do
  cmp -s "$f" "$ARTEFACTOS/run2/$(basename "$f")" || fallo "$(basename "$f") differs between runs"
done
echo PASS
