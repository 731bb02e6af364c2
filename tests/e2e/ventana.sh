#!/usr/bin/env bash
# The real game window: 640 x 480; left Alt+F4, the window manager's close request (its close
# button, or Alt+F4 when the desktop takes it) and Ctrl+C in the terminal each end it with status 0
# within a second.
set -u
# Job control: the game started in the background keeps Ctrl+C's signal, as in a terminal.
set -m
source "$(dirname "$0")/comun.sh"
iniciar_xvfb
export SDL_AUDIODRIVER=dummy

# way of ending | action
casos=(
  "left Alt+F4|xdotool windowfocus --sync \$VENTANA 2>/dev/null; xdotool keydown alt F4"
  "close request|\"\$CERRAR_VENTANA\" \$VENTANA"
  "SIGINT|kill -INT \$JUEGO_PID"
)
primera=1
for caso in "${casos[@]}"; do
  nombre=${caso%%|*}
  iniciar_juego
  # Timed from a running frame loop, not from a start-up still loading on a busy machine.
  esperar_dibujo "$VENTANA" 30 || fallo "$nombre: the game window shows nothing"
  if [ $primera = 1 ]; then
    geometria=$(xdotool getwindowgeometry "$VENTANA" | awk '/Geometry/ {print $2}')
    [ "$geometria" = "640x480" ] || fallo "window is $geometria, not 640x480"
    captura ventana
    primera=0
  fi
  eval "${caso#*|}" 2>/dev/null
  # The keys stay held until the game has ended: it reads them once a frame, and a busy machine
  # may draw a frame less often than a short press lasts.
  esperar_fin $JUEGO_PID 1
  terminado=$?
  xdotool keyup F4 alt 2>/dev/null
  [ $terminado = 0 ] || fallo "$nombre did not end the game within a second"
  [ "$ESTADO" = 0 ] || fallo "$nombre: exit status $ESTADO"
  echo "ok: $nombre"
done
echo "PASS"
