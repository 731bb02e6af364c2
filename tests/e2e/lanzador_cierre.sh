#!/usr/bin/env bash
# Exit (its caption or the edge of its picture), the Escape key, the cross and the window
# manager's close request end the program from the launcher with status 0, and no game window
# ever opens.
set -u
source "$(dirname "$0")/comun.sh"
iniciar_xvfb
export SDL_AUDIODRIVER=dummy

# way of closing | action
casos=(
  "Exit caption|clic_en \$LANZADOR $EXIT_X $EXIT_Y"
  "Exit picture edge|clic_en \$LANZADOR 444 383"
  "Escape key|xdotool windowfocus --sync \$LANZADOR; xdotool key Escape"
  "cross|clic_en \$LANZADOR 578 12"
  "close request|\"\$CERRAR_VENTANA\" \$LANZADOR"
)
for caso in "${casos[@]}"; do
  nombre=${caso%%|*}
  iniciar_lanzador
  eval "${caso#*|}"
  ESTADO=
  for _ in $(seq 100); do
    xdotool search --name '^Tobolino$' >/dev/null 2>&1 && fallo "$nombre: a game window opened"
    if ! kill -0 $JUEGO_PID 2>/dev/null; then
      wait $JUEGO_PID
      ESTADO=$?
      break
    fi
    sleep 0.05
  done
  [ -n "$ESTADO" ] || fallo "$nombre: the program did not end"
  [ "$ESTADO" = 0 ] || fallo "$nombre: exit status $ESTADO"
  echo "ok: $nombre"
done
echo PASS
