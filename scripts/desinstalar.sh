#!/usr/bin/env bash
# Removes what `make install` put in place, as the build's install manifest lists it, and the
# game's own folders left empty. The players' settings and progress (~/.config/tobolino/) stay.
set -euo pipefail
manifiesto=${1:?usage: desinstalar.sh MANIFEST (the list of installed files)}
if [ ! -f "$manifiesto" ]; then
  echo "No install manifest at $manifiesto: nothing was installed from this build." >&2
  exit 1
fi
quitados=0
# The manifest has no line end after its last name.
while IFS= read -r fichero || [ -n "$fichero" ]; do
  [ -n "$fichero" ] || continue
  if [ -e "$fichero" ] || [ -L "$fichero" ]; then
    rm -f -- "$fichero"
    quitados=$((quitados + 1))
  fi
  # Only the game's own folders: shared ones such as share/applications may hold others' files.
  carpeta=$(dirname -- "$fichero")
  while [[ $carpeta == */share/tobolino || $carpeta == */share/tobolino/* ||
    $carpeta == */share/doc/tobolino || $carpeta == */share/doc/tobolino-data ]]; do
    rmdir -- "$carpeta" 2>/dev/null || break
    carpeta=$(dirname -- "$carpeta")
  done
done <"$manifiesto"
echo "Removed $quitados files."
