#!/usr/bin/env bash
# Full screen with no window manager at all: the launcher starts the game on Return; the options'
# full-screen box makes the window cover the screen with the picture at 4:3 between black bars
# (probed at the letterbox corners and the centre); a click through the scaled picture on the
# window box lands on it; F11 and Alt+Enter switch and write the setting at once; Escape leaves
# the options for the title. The window names its class and carries an icon.
set -u
source "$(dirname "$0")/comun.sh"
# Not 4:3, so that full screen has bars the pointer mapping must skip.
ANCHO=1280 ALTO=800
iniciar_xvfb "${ANCHO}x${ALTO}x24"
export SDL_AUDIODRIVER=dummy

juego_propio

tecla() {
  xdotool keydown "$@"
  sleep 0.12
  xdotool keyup "$@"
}
tamano() {
  xdotool getwindowgeometry "$VENTANA" | awk '/Geometry/ {print $2}'
}
# Picture pixel $1 $2 in root coordinates: the largest centred 4:3 area of the window.
a_raiz() {
  local geo w h vw vh
  geo=$(tamano)
  w=${geo%x*} h=${geo#*x}
  if [ $((w * 480)) -gt $((h * 640)) ]; then vh=$h vw=$((h * 640 / 480)); else vw=$w vh=$((w * 480 / 640)); fi
  posicion_ventana "$VENTANA"
  RX=$((VX + (w - vw) / 2 + (2 * $1 + 1) * vw / 1280))
  RY=$((VY + (h - vh) / 2 + (2 * $2 + 1) * vh / 960))
}
clic_imagen() {
  a_raiz "$1" "$2"
  xdotool mousemove "$RX" "$RY"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.3
  xdotool mouseup 1
}
# Colour of root pixel $2 $3 in screenshot $1, as r,g,b.
color() {
  convert "$ARTEFACTOS/$1.png" -crop "1x1+$2+$3" +repage -depth 8 \
    -format '%[fx:round(255*r)],%[fx:round(255*g)],%[fx:round(255*b)]' info: 2>/dev/null
}
# Whether two r,g,b colours are within 40 in every channel.
parecidos() {
  awk -v a="$1" -v b="$2" 'BEGIN { split(a, x, ","); split(b, y, ",");
    for (i = 1; i <= 3; i++) if (x[i] - y[i] > 40 || y[i] - x[i] > 40) exit 1 }'
}
# Waits up to 10 seconds for the window to be $1 (WxH).
esperar_tamano() {
  for _ in $(seq 50); do
    [ "$(tamano)" = "$1" ] && return 0
    sleep 0.2
  done
  return 1
}
ajuste() {
  sed -n 's/^PANTALLA_COMPLETA=\([0-9]*\).*/\1/p' "$COPIA/tobolino.ini" 2>/dev/null
}

iniciar_lanzador
xdotool mousemove --window "$LANZADOR" 300 300
xdotool windowfocus --sync "$LANZADOR" 2>/dev/null || true
tecla Return
VENTANA=$(esperar_ventana Tobolino 15) || fallo "Return in the launcher opened no game window"
[ "$(tamano)" = 640x480 ] || fallo "the window opened at $(tamano)"
xdotool mousemove --window "$VENTANA" 320 240
sleep 5 # the logo times out and the title's curtain opens
xprop -id "$VENTANA" WM_CLASS | grep -q '"tobolino"' || fallo "class: $(xprop -id "$VENTANA" WM_CLASS)"
xprop -id "$VENTANA" _NET_WM_ICON | grep -q 'Icon (' || fallo "the window has no icon"
captura titulo
tecla Tab
sleep 2
posicion_ventana "$VENTANA"
# Picture pixels probed: the four corners of the letterbox and the centre.
sondas=("3 3" "636 3" "3 476" "636 476" "320 240")
# The options as the window shows them: a busy machine is slow to move the curtains, so the
# probes are read until two screenshots agree and none is the curtain's black.
anterior=
for _ in $(seq 30); do
  captura ventana
  esperados=()
  for s in "${sondas[@]}"; do
    read -r x y <<<"$s"
    esperados+=("$(color ventana $((VX + x)) $((VY + y)))")
  done
  actual="${esperados[*]}"
  [ "$actual" = "$anterior" ] && [[ " $actual " != *" 0,0,0 "* ]] && break
  anterior=$actual
  sleep 0.5
done

clic_imagen 430 280 # full-screen box
esperar_tamano "${ANCHO}x${ALTO}" || fallo "full screen gave a window of $(tamano)"
xdotool mousemove 5 400 # the game's cursor away from the probes
sleep 0.5
for _ in 1 2 3; do
  captura completa
  [ -n "$(color completa 640 400)" ] && break
  sleep 0.5
done
# 1280 x 800 holds a picture of 1066 x 800 between bars of 107 pixels.
mayor "$(fraccion completa 0 0 100 "$ALTO" black 3%)" 0.99 || fallo "no black bar at the left"
mayor "$(fraccion completa 1180 0 100 "$ALTO" black 3%)" 0.99 || fallo "no black bar at the right"
for i in "${!sondas[@]}"; do
  read -r x y <<<"${sondas[$i]}"
  a_raiz "$x" "$y"
  visto=$(color completa "$RX" "$RY")
  parecidos "$visto" "${esperados[$i]}" ||
    fallo "picture pixel $x,$y shows $visto at $RX,$RY in full screen, ${esperados[$i]} in the window"
done

clic_imagen 200 280 # window box, through the scaled picture
esperar_tamano 640x480 || fallo "the window box gave a window of $(tamano)"

tecla F11
esperar_tamano "${ANCHO}x${ALTO}" || fallo "F11 gave a window of $(tamano)"
[ "$(ajuste)" = 1 ] || fallo "F11 did not write full screen to the settings"
tecla alt+Return
esperar_tamano 640x480 || fallo "Alt+Enter gave a window of $(tamano)"
[ "$(ajuste)" = 0 ] || fallo "Alt+Enter did not write the window to the settings"

tecla Escape
sleep 3
kill -0 $JUEGO_PID 2>/dev/null || fallo "Escape on the options ended the game"
# On the title Escape ends the game; a busy machine may still be opening its curtain, when keys
# are not read, so the key is pressed again.
for _ in 1 2 3; do
  tecla Escape
  esperar_fin $JUEGO_PID 5 && break
done
kill -0 $JUEGO_PID 2>/dev/null && fallo "Escape on the title did not end the game"
[ "$ESTADO" = 0 ] || fallo "exit status $ESTADO"
echo PASS
