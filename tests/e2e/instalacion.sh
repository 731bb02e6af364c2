#!/usr/bin/env bash
# The installed game: cmake --install into a scratch prefix gives valid desktop and AppStream
# files, icons of their stated sizes and the screenshots the metadata names; the installed binary,
# started from another folder, plays on the prefix's data and keeps its settings under
# XDG_CONFIG_HOME, never in the prefix; with neither HOME nor XDG_CONFIG_HOME it says once that it
# cannot save, plays on and still writes nothing in the prefix; the uninstall script leaves no
# file behind.
set -u
source "$(dirname "$0")/comun.sh"
DESINSTALAR=$(realpath "$(dirname "$0")/../../scripts/desinstalar.sh")
ID=org.tobolino.adventures
P="$ARTEFACTOS/prefijo"
rm -rf "$P" "$ARTEFACTOS/config" "$ARTEFACTOS/otra"
cmake --install "$BUILD" --prefix "$P" >"$ARTEFACTOS/install.log" || fallo "cmake --install failed"
cp "$BUILD/install_manifest.txt" "$ARTEFACTOS/manifiesto.txt"

for f in games/tobolino share/tobolino/gfcs share/tobolino/msc share/tobolino/dat \
  share/tobolino/lanzador/logo.png share/man/man6/tobolino.6.gz \
  share/doc/tobolino/copyright share/doc/tobolino/changelog.gz; do
  [ -e "$P/$f" ] || fallo "$f not installed"
done
[ -e "$P/games/gfcs" ] && fallo "data installed beside the executable"

desktop-file-validate "$P/share/applications/$ID.desktop" || fallo "desktop-file-validate"
appstreamcli validate --no-net "$P/share/metainfo/$ID.metainfo.xml" >"$ARTEFACTOS/appstream.log" ||
  fallo "appstreamcli validate: $(cat "$ARTEFACTOS/appstream.log")"

for lado in 48 128 256; do
  [ -e "$P/share/icons/hicolor/${lado}x$lado/apps/$ID.png" ] || fallo "no ${lado}px icon"
done
for png in "$P"/share/icons/hicolor/*x*/apps/$ID.png; do
  tam=$(basename "$(dirname "$(dirname "$png")")")
  real=$(identify -format '%m %wx%h' "$png") || fallo "$png is not a picture"
  [ "$real" = "PNG $tam" ] || fallo "icon in $tam is $real"
done
grep -q '<svg' "$P/share/icons/hicolor/scalable/apps/$ID.svg" || fallo "no scalable SVG icon"

# Every screenshot the metadata names is installed, as the simulator took it.
capturas=$(grep -o 'capturas/[a-z0-9_]*\.png' "$P/share/metainfo/$ID.metainfo.xml")
[ -n "$capturas" ] || fallo "the metadata names no screenshot"
for c in $capturas; do
  real=$(identify -format '%m %wx%h' "$P/share/tobolino/$c") || fallo "$c not installed"
  [ "$real" = "PNG 640x480" ] || fallo "$c is $real"
done

# The installed game from another folder, with a configuration home of its own.
iniciar_xvfb
export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$ARTEFACTOS/config" HOME="$ARTEFACTOS/otra"
mkdir -p "$HOME"
JUEGO="$P/games"
cd "$HOME" || fallo "no working folder"
iniciar_lanzador
sleep 0.5
captura lanzador
posicion_ventana "$LANZADOR"
mayor "$(fraccion lanzador $((VX + 157)) $((VY + 34)) 317 87 black 3%)" 0.3 ||
  fallo "the launcher shows no logo from the prefix"
clic_en "$LANZADOR" $PLAY_X $PLAY_Y
VENTANA=$(esperar_ventana Tobolino 15) || fallo "no game window after Play: $(cat "$ARTEFACTOS/juego.log")"
xdotool windowfocus --sync "$VENTANA" 2>/dev/null || true
# The gear on the title opens the options; at the same spot the options' back button writes the
# settings. Clicked until $1 is true, at most $2 times (30): under load the curtains take their
# time.
ajustes_hasta() {
  local veces=${2:-30}
  for _ in $(seq "$veces"); do
    kill -0 $JUEGO_PID 2>/dev/null || fallo "the game ended: $(cat "$ARTEFACTOS/juego.log")"
    xdotool mousemove --window "$VENTANA" 590 440 mousedown 1
    sleep 0.15
    xdotool mouseup 1
    sleep 1
    eval "$1" && return 0
  done
  return 1
}
# Left Alt+F4, held for a while: a frame that reads both the press and the release sees no keys
# held. The game must end with status 0.
salir_alt_f4() {
  for _ in 1 2 3; do
    xdotool windowfocus --sync "$VENTANA" 2>/dev/null || true
    xdotool keydown alt F4
    sleep 0.5
    xdotool keyup F4 alt
    esperar_fin $JUEGO_PID 20 && break
  done
  kill -0 $JUEGO_PID 2>/dev/null && fallo "the game did not end on left Alt+F4"
  [ "$ESTADO" = 0 ] || fallo "exit status $ESTADO: $(cat "$ARTEFACTOS/juego.log")"
}
escritos_fuera() {
  find "$P" -newer "$ARTEFACTOS/manifiesto.txt" -type f
  find "$HOME" \( -name tobolino.ini -o -name config.dat \)
}

ajustes_hasta '[ -s "$XDG_CONFIG_HOME/tobolino/tobolino.ini" ]'
captura ajustes
[ -s "$XDG_CONFIG_HOME/tobolino/tobolino.ini" ] || fallo "no settings under XDG_CONFIG_HOME"
salir_alt_f4
escritos=$(escritos_fuera)
[ -z "$escritos" ] || fallo "the game wrote outside XDG_CONFIG_HOME: $escritos"

# No home at all (a service account, a bare container): a message says the settings cannot be
# kept, and once it is closed the game goes on.
(
  unset HOME XDG_CONFIG_HOME
  exec "$JUEGO/tobolino"
) >"$ARTEFACTOS/juego.log" 2>&1 &
JUEGO_PID=$!
LANZADOR=$(esperar_ventana "Tobolino Adventures" 60) || fallo "no launcher window without HOME"
clic_en "$LANZADOR" $PLAY_X $PLAY_Y
VENTANA=$(esperar_ventana Tobolino 60) || fallo "no game window without HOME"
ajustes_hasta 'grep -q "cannot be saved" "$ARTEFACTOS/juego.log"' ||
  fallo "no word of the lost settings: $(cat "$ARTEFACTOS/juego.log")"
CAJA=
for _ in $(seq 600); do
  CAJA=$(ventana_mensaje) && [ -n "$CAJA" ] && break
  sleep 0.1
done
[ -n "$CAJA" ] || fallo "the message about the lost settings shows no window"
captura sin_casa
"$CERRAR_VENTANA" "$CAJA"
# The game goes on: the options again, their back button again (a second failed save, told no
# more), and the usual way out.
ajustes_hasta false 4
[ -z "$(ventana_mensaje)" ] || fallo "a second message window: $(cat "$ARTEFACTOS/juego.log")"
salir_alt_f4
[ "$(grep -c "cannot be saved" "$ARTEFACTOS/juego.log")" = 1 ] ||
  fallo "the message came more than once: $(cat "$ARTEFACTOS/juego.log")"
escritos=$(escritos_fuera)
[ -z "$escritos" ] || fallo "the game without HOME wrote files: $escritos"

bash "$DESINSTALAR" "$ARTEFACTOS/manifiesto.txt" >/dev/null ||
  fallo "the uninstall script failed"
quedan=$(find "$P" -type f)
[ -z "$quedan" ] || fallo "left after uninstalling: $quedan"
for d in share/tobolino share/doc/tobolino share/doc/tobolino-data; do
  [ -e "$P/$d" ] && fallo "$d left after uninstalling"
done
[ -s "$XDG_CONFIG_HOME/tobolino/tobolino.ini" ] || fallo "uninstalling removed the player's settings"
echo PASS
