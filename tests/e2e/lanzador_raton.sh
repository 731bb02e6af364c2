#!/usr/bin/env bash
# The launcher under the mouse: the window moves when dragged from the title bar, the title or
# the footer (with any button) and not from the logo or the pages; a caption turns black under
# the pointer and white again over the background; the tabs switch pages and the blank tabs do
# nothing. Screenshots of both pages are kept.
set -u
source "$(dirname "$0")/comun.sh"
iniciar_xvfb
export SDL_AUDIODRIVER=dummy
iniciar_lanzador
L=$LANZADOR
sleep 0.3

# Drags from client pixels $1 $2 by $3 $4 with button $5.
arrastrar() {
  xdotool mousemove --window "$L" "$1" "$2" mousedown "$5"
  xdotool mousemove_relative -- $(($3 / 2)) $(($4 / 2))
  sleep 0.05
  xdotool mousemove_relative -- $(($3 - $3 / 2)) $(($4 - $4 / 2))
  sleep 0.05
  xdotool mouseup "$5"
  sleep 0.2
}

# where | x y | button | moves
casos=(
  "title bar|300 15|1|yes"
  "title text|20 15|1|yes"
  "footer text|20 480|3|yes"
  "logo|300 80|1|no"
  "Game page|100 300|1|no"
  "blank tab|250 150|1|no"
)
for caso in "${casos[@]}"; do
  IFS='|' read -r donde punto boton mueve <<<"$caso"
  posicion_ventana "$L"
  antes="$VX $VY"
  arrastrar $punto 40 -30 "$boton"
  posicion_ventana "$L"
  if [ "$mueve" = yes ]; then
    [ "$VX $VY" = "$(echo $antes | awk '{print $1 + 40, $2 - 30}')" ] ||
      fallo "dragging the $donde moved the window from $antes to $VX $VY"
  else
    [ "$VX $VY" = "$antes" ] || fallo "dragging the $donde moved the window to $VX $VY"
  fi
  echo "ok: drag $donde"
done

# Near-white pixels in a caption (client rectangle) of the last screenshot.
blancos() {
  posicion_ventana "$L"
  fraccion raton $((VX + $1)) $((VY + $2)) "$3" "$4" white 6%
}
GAME="30 144 47 19"
PLAY="443 240 122 42"
CRUZ="571 0 16 30"

# pointer at | caption | white?
pasos=(
  "53 153|$GAME|no"
  "300 190|$GAME|no"
  "300 80|$GAME|yes"
  "$PLAY_X $PLAY_Y|$PLAY|no"
  "300 300|$PLAY|yes"
  "578 12|$CRUZ|no"
  "300 15|$CRUZ|yes"
)
for paso in "${pasos[@]}"; do
  IFS='|' read -r punto etiqueta blanca <<<"$paso"
  xdotool mousemove --window "$L" $punto
  sleep 0.3
  captura raton
  f=$(blancos $etiqueta)
  if [ "$blanca" = yes ]; then
    mayor "$f" 0.01 || fallo "caption at $etiqueta not white with the pointer at $punto ($f)"
  else
    [ "$f" = 0 ] || fallo "caption at $etiqueta not black with the pointer at $punto ($f)"
  fi
  echo "ok: pointer at $punto"
done

# The manual's grey box fills most of the Help page.
ayuda_visible() {
  posicion_ventana "$L"
  mayor "$(fraccion "$1" $((VX + 19)) $((VY + 215)) 540 233 'rgb(128,128,128)' 1%)" 0.5
}
xdotool mousemove --window "$L" 300 80
sleep 0.2
captura lanzador_game
ayuda_visible lanzador_game && fallo "the Help page shows at start"
for tab in "250 150" "350 150" "450 150" "550 150"; do
  clic_en "$L" $tab
done
sleep 0.2
captura blanco1
ayuda_visible blanco1 && fallo "a blank tab opened the Help page"

clic_en "$L" 150 153
xdotool mousemove --window "$L" 300 80
sleep 0.3
captura lanzador_help
ayuda_visible lanzador_help || fallo "the Help tab does not show the manual"
for tab in "250 150" "350 150" "450 150" "550 150"; do
  clic_en "$L" $tab
done
sleep 0.2
captura blanco2
ayuda_visible blanco2 || fallo "a blank tab left the Help page"
echo "ok: tabs"

clic_en "$L" 40 130
sleep 0.2
captura game_otra_vez
ayuda_visible game_otra_vez && fallo "the Game tab does not leave the Help page"

clic_en "$L" 578 12
esperar_fin $JUEGO_PID 5 || fallo "the cross did not end the program"
[ "$ESTADO" = 0 ] || fallo "exit status $ESTADO"
echo PASS
