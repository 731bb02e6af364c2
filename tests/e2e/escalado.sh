#!/usr/bin/env bash
# The picture scaled: with no window manager, the game window resized to 1000 x 750 shows level 1
# filling it, and no seam crosses the picture (a one-pixel line across tiles or scenery that the
# same paused scene at 640 x 480 does not have).
set -u
source "$(dirname "$0")/comun.sh"
iniciar_xvfb 1280x800x24
export SDL_AUDIODRIVER=dummy

tecla() {
  xdotool keydown "$1"
  sleep 0.12
  xdotool keyup "$1"
}

iniciar_juego
xdotool windowmove "$VENTANA" 0 0
xdotool windowsize "$VENTANA" 1000 750
sleep 0.5
xdotool windowfocus --sync "$VENTANA" 2>/dev/null || true
sleep 4 # the logo times out and the title's curtain opens
tecla Return # the map
sleep 3
tecla Return # level 1: the intro first
sleep 5
for _ in 1 2 3; do # skips the intro, however long loading took; then a jump or two
  tecla space
  sleep 2
done
sleep 3
tecla p # the pause holds every actor still for the two screenshots
sleep 3
geometria=$(xdotool getwindowgeometry "$VENTANA" | awk '/Geometry/ {print $2}')
[ "$geometria" = 1000x750 ] || fallo "the window is $geometria, not 1000x750"
import -window "$VENTANA" "$ARTEFACTOS/nivel1.png" 2>/dev/null || fallo "no screenshot"
mayor 0.05 "$(fraccion nivel1 0 0 1000 750 black 2%)" || fallo "the level does not fill the window"
xdotool windowsize "$VENTANA" 640 480
sleep 0.5
import -window "$VENTANA" "$ARTEFACTOS/nivel1_640.png" 2>/dev/null || fallo "no screenshot at 640x480"
"$BUSCAR_COSTURAS" "$ARTEFACTOS/nivel1.png" "$ARTEFACTOS/nivel1_640.png" >"$ARTEFACTOS/costuras.txt"
ESTADO=$?
tail -n 20 "$ARTEFACTOS/costuras.txt"
[ "$ESTADO" = 0 ] || fallo "seams in the scaled picture"
echo PASS
