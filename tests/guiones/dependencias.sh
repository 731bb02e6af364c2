#!/usr/bin/env bash
# The dependency script's apt-get runs without questions, for root and through sudo: sudo drops
# the caller's environment (as its env_reset does), so the frontend must reach apt-get anyway.
# Every tool it calls is a stand-in here; nothing is installed.
set -u
RAIZ=$1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fallo() {
  echo "FAIL: $*" >&2
  exit 1
}

mkdir -p "$TMP/bin"
cat >"$TMP/bin/id" <<'FIN'
#!/bin/sh
echo "$UID_FALSO"
FIN
cat >"$TMP/bin/dpkg-query" <<'FIN'
#!/bin/sh
exit 1
FIN
cat >"$TMP/bin/sudo" <<'FIN'
#!/bin/sh
echo sudo >>"$REGISTRO_FIJO"
exec env -i PATH="$PATH" REGISTRO_FIJO="$REGISTRO_FIJO" "$@"
FIN
cat >"$TMP/bin/apt-get" <<'FIN'
#!/bin/sh
echo "apt-get $1 frontend=${DEBIAN_FRONTEND:-none}" >>"$REGISTRO_FIJO"
FIN
chmod +x "$TMP/bin/"*

# uid | lines expected in the log
casos=(
  "0|apt-get update frontend=noninteractive,apt-get install frontend=noninteractive"
  "1000|sudo,apt-get update frontend=noninteractive,sudo,apt-get install frontend=noninteractive"
)
for caso in "${casos[@]}"; do
  IFS='|' read -r uid esperado <<<"$caso"
  : >"$TMP/registro"
  env -u DEBIAN_FRONTEND UID_FALSO="$uid" REGISTRO_FIJO="$TMP/registro" PATH="$TMP/bin:$PATH" \
    bash "$RAIZ/scripts/dependencias.sh" --pruebas >"$TMP/salida" 2>&1 ||
    fallo "uid $uid: the script failed: $(cat "$TMP/salida")"
  visto=$(paste -sd, "$TMP/registro")
  [ "$visto" = "$esperado" ] || fallo "uid $uid: ran $visto, expected $esperado"
  echo "ok: uid $uid"
done
echo PASS
