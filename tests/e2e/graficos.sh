#!/usr/bin/env bash
# The OpenGL backend and the recording backend's software painter paint one scene of overlapping
# sprites alike; both pictures and their difference stay as artefacts.
set -u
source "$(dirname "$0")/comun.sh"
iniciar_xvfb
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

"$BUILD/tests/comparar_graficos" "$ARTEFACTOS" >"$ARTEFACTOS/comparacion.txt" 2>&1
ESTADO=$?
cat "$ARTEFACTOS/comparacion.txt"
[ "$ESTADO" = 0 ] || fallo "the two backends paint different pictures (status $ESTADO)"
for f in opengl grabadora diferencia; do
  [ -s "$ARTEFACTOS/$f.png" ] || fallo "$f.png was not written"
done
echo PASS
