#!/usr/bin/env bash
# The menus of the real game: Tab on the title opens the options; the full-screen box makes the
# window cover the screen and the window box brings back 640 x 480, the pointer hitting the boxes
# in both modes; only the back button writes the settings file; Return opens the map, Escape
# there returns to the title, and Escape on the title ends the program with status 0.
set -u
source "$(dirname "$0")/comun.sh"
# Not 4:3, so that full screen has black bars the pointer mapping must skip.
ANCHO=1280 ALTO=800
iniciar_xvfb "${ANCHO}x${ALTO}x24"
export SDL_AUDIODRIVER=dummy

juego_propio

tecla() {
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
}

# Holds the left button for a few frames at picture pixel $1 $2 (the game polls held buttons).
clic_imagen() {
  local geo w h vw vh vx vy
  geo=$(xdotool getwindowgeometry "$VENTANA" | awk '/Geometry/ {print $2}')
  w=${geo%x*} h=${geo#*x}
  # The picture's largest centred 4:3 area, as the game draws it.
  if [ $((w * 480)) -gt $((h * 640)) ]; then
    vh=$h vw=$((h * 640 / 480))
  else
    vw=$w vh=$((w * 480 / 640))
  fi
  vx=$(((w - vw) / 2)) vy=$(((h - vh) / 2))
  xdotool mousemove --window "$VENTANA" $((vx + $1 * vw / 640 + vw / 1280)) \
    $((vy + $2 * vh / 480 + vh / 960))
  sleep 0.1
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
}

tamano() {
  xdotool getwindowgeometry "$VENTANA" | awk '/Geometry/ {print $2}'
}

iniciar_juego
# Desktop full screen is the window manager's work; a small one is enough.
evilwm -fn fixed >"$ARTEFACTOS/evilwm.log" 2>&1 &
WM_PID=$!
trap 'kill $WM_PID $XVFB_PID 2>/dev/null; [ -n "${JUEGO_PID:-}" ] && kill -9 $JUEGO_PID 2>/dev/null; true' EXIT
sleep 0.5
xdotool windowfocus --sync "$VENTANA" 2>/dev/null || true

sleep 5 # the logo times out and the title's curtain opens
captura titulo
tecla Tab
sleep 2
captura opciones
kill -0 $JUEGO_PID 2>/dev/null || fallo "the game ended on the title"

clic_imagen 430 280 # full-screen box
sleep 1
[ "$(tamano)" = "${ANCHO}x${ALTO}" ] || fallo "full screen gave a window of $(tamano)"
captura completa
# The picture fills the middle, black bars at the sides.
mayor "$(fraccion completa 0 0 100 "$ALTO" black 3%)" 0.99 || fallo "no black bar at the left"
mayor 0.5 "$(fraccion completa 200 0 880 "$ALTO" black 3%)" || fallo "the picture is not drawn"

clic_imagen 200 280 # window box, through the bars
sleep 1
[ "$(tamano)" = "640x480" ] || fallo "the window box gave a window of $(tamano)"
captura ventana
[ -e "$COPIA/tobolino.ini" ] && fallo "settings written before the back button"

clic_imagen 590 440 # back
sleep 0.5
[ -e "$COPIA/tobolino.ini" ] || fallo "the back button wrote no settings file"
grep -q '^PANTALLA_COMPLETA=0' "$COPIA/tobolino.ini" || fallo "settings: $(cat "$COPIA/tobolino.ini")"
sleep 2

tecla Return
sleep 3
captura mapa
tecla Escape
sleep 3
kill -0 $JUEGO_PID 2>/dev/null || fallo "Escape after Return ended the game: Return had not opened the map"
captura titulo2
tecla Escape
esperar_fin $JUEGO_PID 5 || fallo "Escape on the title did not end the game"
[ "$ESTADO" = 0 ] || fallo "exit status $ESTADO"
echo PASS
