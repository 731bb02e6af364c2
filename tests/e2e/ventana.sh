#!/usr/bin/env bash
# The real game window: 640 x 480, deaf to the window manager's close request, ended by left
# Alt+F4 with status 0 within a second.
set -u
source "$(dirname "$0")/comun.sh"
iniciar_xvfb

export SDL_AUDIODRIVER=dummy
iniciar_juego
id=$VENTANA
geometria=$(xdotool getwindowgeometry "$id" | awk '/Geometry/ {print $2}')
[ "$geometria" = "640x480" ] || fallo "window is $geometria, not 640x480"
captura ventana

"$CERRAR_VENTANA" "$id"
sleep 1
kill -0 $JUEGO_PID 2>/dev/null || fallo "the close request ended the game"

xdotool windowfocus --sync "$id" 2>/dev/null || true
xdotool keydown alt F4 2>/dev/null
sleep 0.1
xdotool keyup F4 alt 2>/dev/null
esperar_fin $JUEGO_PID 1 || fallo "left Alt+F4 did not end the game within a second"
[ "$ESTADO" = 0 ] || fallo "exit status $ESTADO"
echo "PASS"
