#!/usr/bin/env bash
# A broken installation through the real binary: a damaged music file and a missing picture
# archive each show their message in a window and on standard error, and the program ends with a
# non-zero status.
set -u
source "$(dirname "$0")/comun.sh"
iniciar_xvfb
export SDL_AUDIODRIVER=dummy

ORIGEN=$JUEGO

# name | what is broken | message
casos=(
  "damaged music|msc/presentacion.dat|Error al cargar la musica: "
  "missing archive|gfcs/presentacion.gfcs|Error al cargar el archivo comprimido "
)
for caso in "${casos[@]}"; do
  IFS='|' read -r nombre roto mensaje <<<"$caso"
  # A game folder of its own, every file a link but the broken one.
  JUEGO="$ARTEFACTOS/juego"
  rm -rf "$JUEGO"
  mkdir -p "$JUEGO"
  cp "$ORIGEN/tobolino" "$JUEGO/"
  for d in gfcs msc dat lanzador; do
    mkdir -p "$JUEGO/$d"
    for f in "$ORIGEN/$d"/*; do ln -s "$(realpath "$f")" "$JUEGO/$d/"; done
  done
  [ -e "$JUEGO/$roto" ] || fallo "$nombre: no $roto in the game folder"
  rm "$JUEGO/$roto"
  [ "$nombre" = "damaged music" ] && echo "not music" >"$JUEGO/$roto"

  inicio=$SECONDS
  iniciar_lanzador
  clic_en "$LANZADOR" $PLAY_X $PLAY_Y
  # The message reaches standard error just before its window opens; both are waited for as
  # long as the program lives, however slowly a busy machine gets there.
  CAJA=
  while kill -0 $JUEGO_PID 2>/dev/null; do
    if grep -qF "$mensaje" "$ARTEFACTOS/juego.log"; then
      CAJA=$(ventana_mensaje "$LANZADOR")
      [ -n "$CAJA" ] && break
    fi
    [ $SECONDS -lt $((inicio + 120)) ] || break
    sleep 0.1
  done
  [ -n "$CAJA" ] || fallo "$nombre: no message window: $(cat "$ARTEFACTOS/juego.log")"
  captura "mensaje_${nombre// /_}"
  kill -0 $JUEGO_PID 2>/dev/null || fallo "$nombre: the program ended before its message was read"
  "$CERRAR_VENTANA" "$CAJA"
  esperar_fin $JUEGO_PID 60 || fallo "$nombre: the program did not end after its message"
  [ "$ESTADO" != 0 ] || fallo "$nombre: a broken installation ended with status 0"
  grep -qF "$mensaje" "$ARTEFACTOS/juego.log" || fallo "$nombre: no message on standard error"
  echo "ok: $nombre (status $ESTADO)"
done
echo PASS
