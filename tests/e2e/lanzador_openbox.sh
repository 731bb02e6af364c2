#!/usr/bin/env bash
# Under a window manager the launcher takes the keyboard when it opens: Return plays without a
# click on it first.
set -u
source "$(dirname "$0")/comun.sh"
command -v openbox >/dev/null || fallo "openbox is not installed (scripts/dependencias.sh --pruebas)"
iniciar_xvfb
export SDL_AUDIODRIVER=dummy

openbox --sm-disable >"$ARTEFACTOS/openbox.log" 2>&1 &
WM_PID=$!
trap 'kill $XVFB_PID $WM_PID 2>/dev/null; [ -n "${JUEGO_PID:-}" ] && kill -9 $JUEGO_PID 2>/dev/null; true' EXIT
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fallo "openbox did not start"

iniciar_lanzador
sleep 0.5
ACTIVA=$(xdotool getwindowfocus 2>/dev/null)
[ "$ACTIVA" = "$LANZADOR" ] || fallo "the launcher ($LANZADOR) does not have the focus ($ACTIVA)"
# No window named: the key goes where the keyboard focus is.
xdotool key Return
VENTANA=$(esperar_ventana Tobolino 15) || fallo "Return did not play"
cerrar_con_alt_f4
echo PASS
