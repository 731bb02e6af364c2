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

ORIGEN=$JUEGO
juego_propio

# Reference pictures of the title, the options and the map.
cat >"$ARTEFACTOS/guion_referencias.txt" <<'FIN'
frames 500
shot 200 titulo.png
210-215 tab
shot 300 opciones.png
310-315 escape
390-395 return
shot 500 mapa.png
FIN
referencias "$ARTEFACTOS/guion_referencias.txt" "$ORIGEN" titulo 1 200 opciones 2 300 mapa 3 500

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

# Clicks picture pixel $1 $2 until the window is $3 (a busy machine may miss a short press; the
# boxes are a choice of two, so a second click changes nothing), for up to 10 seconds.
clic_hasta_tamano() {
  local inicio=$SECONDS
  clic_imagen "$1" "$2"
  until [ "$(tamano)" = "$3" ]; do
    [ $((SECONDS - inicio)) -lt 10 ] || return 1
    sleep 0.5
    [ "$(tamano)" = "$3" ] || clic_imagen "$1" "$2"
  done
}

iniciar_juego
# Desktop full screen is the window manager's work; a small one is enough.
evilwm -fn fixed >"$ARTEFACTOS/evilwm.log" 2>&1 &
WM_PID=$!
trap 'kill $WM_PID $XVFB_PID 2>/dev/null; [ -n "${JUEGO_PID:-}" ] && kill -9 $JUEGO_PID 2>/dev/null; true' EXIT
xdotool windowfocus --sync "$VENTANA" 2>/dev/null || true

esperar_pantalla titulo titulo 60 || fallo "no title; titulo.png is most like $CERCANA"
pasar Tab titulo opciones opciones 30

clic_hasta_tamano 430 280 "${ANCHO}x${ALTO}" || fallo "full screen gave a window of $(tamano)"
# The picture fills the middle, black bars at the sides, once the game has drawn a frame at the
# new size: a busy machine takes its time.
barras() {
  captura completa
  mayor "$(fraccion completa 0 0 100 "$ALTO" black 3%)" 0.99 &&
    mayor 0.5 "$(fraccion completa 200 0 880 "$ALTO" black 3%)"
}
inicio=$SECONDS
until barras; do
  [ $((SECONDS - inicio)) -lt 60 ] || break
  sleep 0.2
done
mayor "$(fraccion completa 0 0 100 "$ALTO" black 3%)" 0.99 || fallo "no black bar at the left"
mayor 0.5 "$(fraccion completa 200 0 880 "$ALTO" black 3%)" || fallo "the picture is not drawn"

# The window box, through the bars.
clic_hasta_tamano 200 280 640x480 || fallo "the window box gave a window of $(tamano)"
esperar_pantalla opciones ventana 30 || fallo "no options screen in the window"
[ -e "$COPIA/tobolino.ini" ] && fallo "settings written before the back button"

pasar_con "clic_imagen 590 440" opciones titulo titulo2 30 # back
[ -e "$COPIA/tobolino.ini" ] || fallo "the back button wrote no settings file"
grep -q '^PANTALLA_COMPLETA=0' "$COPIA/tobolino.ini" || fallo "settings: $(cat "$COPIA/tobolino.ini")"

pasar Return titulo mapa mapa 30
pasar Escape mapa titulo titulo3 30
tecla Escape
esperar_fin $JUEGO_PID 10 || fallo "Escape on the title did not end the game"
[ "$ESTADO" = 0 ] || fallo "exit status $ESTADO"
echo PASS
