#!/usr/bin/env bash
# Exit (its caption or the edge of its picture), the Escape key, the cross, the window manager's
# close request and the quit signals end the program from the launcher with status 0, and no game
# window ever opens. A quit signal also ends the launcher's alert, which otherwise waits for a click.
set -u
# Job control: the game started in the background keeps Ctrl+C's signal, as in a terminal.
set -m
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
  "SIGTERM|kill -TERM \$JUEGO_PID"
  "SIGINT|kill -INT \$JUEGO_PID"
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
"$AVISO_LANZADOR" >"$ARTEFACTOS/aviso.log" 2>&1 &
JUEGO_PID=$!
esperar_ventana "Tobolino Adventures" 15 >/dev/null || fallo "no alert window"
kill -TERM $JUEGO_PID
esperar_fin $JUEGO_PID 2 || fallo "SIGTERM did not end the launcher's alert"
[ "$ESTADO" = 0 ] || fallo "the launcher's alert: exit status $ESTADO"
echo "ok: SIGTERM on the launcher's alert"
echo PASS
