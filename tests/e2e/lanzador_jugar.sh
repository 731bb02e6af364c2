#!/usr/bin/env bash
# Play closes the launcher and only then does the game window open; the edge of the Play
# picture, outside its caption, is not a button.
set -u
source "$(dirname "$0")/comun.sh"
iniciar_xvfb
export SDL_AUDIODRIVER=dummy

iniciar_lanzador
clic_en "$LANZADOR" 444 239
sleep 0.5
xdotool search --onlyvisible --name '^Tobolino Adventures$' >/dev/null ||
  fallo "the Play picture's edge closed the launcher"
xdotool search --name '^Tobolino$' >/dev/null 2>&1 && fallo "a game window opened"

clic_en "$LANZADOR" $PLAY_X $PLAY_Y
VENTANA=
for _ in $(seq 300); do
  VENTANA=$(xdotool search --onlyvisible --name '^Tobolino$' 2>/dev/null | head -n1)
  if [ -n "$VENTANA" ]; then
    xdotool search --name '^Tobolino Adventures$' >/dev/null 2>&1 &&
      fallo "the game window opened while the launcher window still existed"
    break
  fi
  kill -0 $JUEGO_PID 2>/dev/null || fallo "the program ended after Play"
  sleep 0.05
done
[ -n "$VENTANA" ] || fallo "no game window after Play"
captura juego

xdotool windowfocus --sync "$VENTANA" 2>/dev/null || true
xdotool keydown alt F4
sleep 0.1
xdotool keyup F4 alt
esperar_fin $JUEGO_PID 5 || fallo "the game did not end on left Alt+F4"
[ "$ESTADO" = 0 ] || fallo "exit status $ESTADO"
echo PASS
