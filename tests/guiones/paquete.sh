#!/usr/bin/env bash
# The Debian packages as CPack makes them from this build: Debian's own checker finds no error
# and no warning in either; the game lies in games/ and depends once on each package, its data
# of the same version among them; the data package is for every architecture and holds what the
# game looks for beside ../share/tobolino/.
# Usage: paquete.sh BUILD_DIR ARTIFACT_DIR
set -u
BUILD=$1
ARTEFACTOS=$2
fallo() {
  echo "FAIL: $*" >&2
  exit 1
}
rm -rf "$ARTEFACTOS"
mkdir -p "$ARTEFACTOS"
cpack --config "$BUILD/CPackConfig.cmake" -B "$ARTEFACTOS" >"$ARTEFACTOS/cpack.log" 2>&1 ||
  fallo "cpack failed: $(tail -n 20 "$ARTEFACTOS/cpack.log")"
JUEGO=$(ls "$ARTEFACTOS"/tobolino_*.deb 2>/dev/null)
DATOS=$(ls "$ARTEFACTOS"/tobolino-data_*_all.deb 2>/dev/null)
[ -f "$JUEGO" ] || fallo "no tobolino package: $(ls "$ARTEFACTOS")"
[ -f "$DATOS" ] || fallo "no architecture-independent tobolino-data package: $(ls "$ARTEFACTOS")"

for deb in "$JUEGO" "$DATOS"; do
  nombre=$(basename "$deb")
  lintian --pedantic --display-info --tag-display-limit 0 --fail-on error,warning "$deb" \
    >"$ARTEFACTOS/$nombre.lintian" 2>&1
  estado=$?
  cat "$ARTEFACTOS/$nombre.lintian"
  [ $estado -ne 1 ] || fallo "lintian: errors or warnings in $nombre"
  [ $estado -eq 0 ] || fallo "lintian could not check $nombre (status $estado)"
done

version=$(dpkg-deb -f "$JUEGO" Version)
depende=$(dpkg-deb -f "$JUEGO" Depends)
echo "Depends: $depende"
[[ ", $depende," == *", tobolino-data (= $version),"* ]] ||
  fallo "tobolino does not depend on tobolino-data (= $version)"
duplicados=$(tr ',' '\n' <<<"$depende" | sed -E 's/^ *//; s/ .*//' | sort | uniq -d)
[ -z "$duplicados" ] || fallo "named twice in Depends: $duplicados"
[ "$(dpkg-deb -f "$DATOS" Version)" = "$version" ] || fallo "the two packages differ in version"

dpkg-deb -c "$JUEGO" | grep -q ' \./usr/games/tobolino$' || fallo "no usr/games/tobolino"
! dpkg-deb -c "$JUEGO" | grep -q ' \./usr/share/tobolino/.' || fallo "tobolino holds game data"
for d in gfcs msc dat lanzador; do
  dpkg-deb -c "$DATOS" | grep -q " \./usr/share/tobolino/$d/." || fallo "tobolino-data has no $d/"
done
echo PASS
