#!/usr/bin/env bash
# The picture scaled: with no window manager, the game window resized to 1000 x 750 shows level 1
# filling it, and no seam crosses the picture (a one-pixel line across tiles or scenery that the
# same paused scene at 640 x 480 does not have).
# Every step waits for the screen it leads to, and both screenshots are of a picture that has
# stopped changing (the pause holds every actor still), so a slow machine only makes it slower.
set -u
source "$(dirname "$0")/comun.sh"
iniciar_xvfb 1280x800x24
export SDL_AUDIODRIVER=dummy

referencias_inicio "$JUEGO"

# Screenshots $1.png of the window until two in a row are the same picture, for up to $2 seconds.
quieta() {
  local inicio=$SECONDS
  import -window "$VENTANA" "$ARTEFACTOS/$1.png" 2>/dev/null
  while [ $((SECONDS - inicio)) -lt "$2" ]; do
    sleep 0.5
    cp "$ARTEFACTOS/$1.png" "$ARTEFACTOS/$1.antes.png" 2>/dev/null
    import -window "$VENTANA" "$ARTEFACTOS/$1.png" 2>/dev/null || continue
    [ "$(compare -metric AE "$ARTEFACTOS/$1.png" "$ARTEFACTOS/$1.antes.png" null: 2>&1)" = 0 ] &&
      return 0
  done
  return 1
}

iniciar_juego
xdotool windowmove "$VENTANA" 0 0
xdotool windowsize "$VENTANA" 1000 750
xdotool windowfocus --sync "$VENTANA" 2>/dev/null || true
esperar_pantalla titulo 01_titulo 60 || fallo "no title screen"
pasar Return titulo mapa 02_mapa 30
pasar Return mapa intro 03_intro 30
pasar space intro nivel 04_nivel 30

# The pause: a picture that stops changing. A press a busy machine lost is pressed again.
for intento in 1 2 3; do
  tecla p
  quieta nivel1 20 && break
  [ $intento = 3 ] && fallo "the picture never stood still after pressing P"
done
geometria=$(xdotool getwindowgeometry "$VENTANA" | awk '/Geometry/ {print $2}')
[ "$geometria" = 1000x750 ] || fallo "the window is $geometria, not 1000x750"
[ "$(identify -format '%wx%h' "$ARTEFACTOS/nivel1.png")" = 1000x750 ] || fallo "no 1000x750 shot"
mayor 0.05 "$(fraccion nivel1 0 0 1000 750 black 2%)" || fallo "the level does not fill the window"

xdotool windowsize "$VENTANA" 640 480
for _ in $(seq 100); do
  quieta nivel1_640 20 || fallo "the picture at 640x480 never stood still"
  [ "$(identify -format '%wx%h' "$ARTEFACTOS/nivel1_640.png")" = 640x480 ] && break
done
"$BUSCAR_COSTURAS" "$ARTEFACTOS/nivel1.png" "$ARTEFACTOS/nivel1_640.png" >"$ARTEFACTOS/costuras.txt"
ESTADO=$?
tail -n 20 "$ARTEFACTOS/costuras.txt"
[ "$ESTADO" = 0 ] || fallo "seams in the scaled picture"
echo PASS
