#!/usr/bin/env bash
# A pad plugged in while the launcher shows passes it: A plays, B exits (the pad is SDL's virtual
# one, put into the real game by a preloaded library).
set -u
source "$(dirname "$0")/comun.sh"
iniciar_xvfb
export SDL_AUDIODRIVER=dummy
PRECARGA=$BUILD/tests/libpad_precargado.so
[ -f "$PRECARGA" ] || fallo "no $PRECARGA"

TOBOLINO_PAD_BOTON=b iniciar_lanzador
esperar_fin $JUEGO_PID 10 || fallo "B did not close the launcher"
[ "$ESTADO" = 0 ] || fallo "exit status $ESTADO after B"
xdotool search --name '^Tobolino$' >/dev/null 2>&1 && fallo "B opened the game"

TOBOLINO_PAD_BOTON=a iniciar_lanzador
VENTANA=$(esperar_ventana Tobolino 15) || fallo "A did not play"
cerrar_con_alt_f4
echo PASS
