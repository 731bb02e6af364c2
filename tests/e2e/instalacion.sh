#!/usr/bin/env bash
# The installed game: cmake --install into a scratch prefix gives valid desktop and AppStream
# files, icons of their stated sizes and the screenshots the metadata names; the installed binary,
# started from another folder, plays on the prefix's data and keeps its settings under
# XDG_CONFIG_HOME, never in the prefix; the uninstall script leaves no file behind.
set -u
source "$(dirname "$0")/comun.sh"
DESINSTALAR=$(realpath "$(dirname "$0")/../../scripts/desinstalar.sh")
ID=org.tobolino.adventures
P="$ARTEFACTOS/prefijo"
rm -rf "$P" "$ARTEFACTOS/config" "$ARTEFACTOS/otra"
cmake --install "$BUILD" --prefix "$P" >"$ARTEFACTOS/install.log" || fallo "cmake --install failed"
cp "$BUILD/install_manifest.txt" "$ARTEFACTOS/manifiesto.txt"

for f in bin/tobolino share/tobolino/gfcs share/tobolino/msc share/tobolino/dat \
  share/tobolino/lanzador/logo.png share/man/man6/tobolino.6.gz; do
  [ -e "$P/$f" ] || fallo "$f not installed"
done
[ -e "$P/bin/gfcs" ] && fallo "data installed beside the executable"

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
JUEGO="$P/bin"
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
# settings. Clicked until the file appears: under load the curtains take their time.
for _ in $(seq 30); do
  kill -0 $JUEGO_PID 2>/dev/null || fallo "the game ended: $(cat "$ARTEFACTOS/juego.log")"
  xdotool mousemove --window "$VENTANA" 590 440 mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep 1
  [ -s "$XDG_CONFIG_HOME/tobolino/tobolino.ini" ] && break
done
captura ajustes
[ -s "$XDG_CONFIG_HOME/tobolino/tobolino.ini" ] || fallo "no settings under XDG_CONFIG_HOME"
# Held for a while: a frame that reads both the press and the release sees no keys held.
for _ in 1 2 3; do
  xdotool windowfocus --sync "$VENTANA" 2>/dev/null || true
  xdotool keydown alt F4
  sleep 0.5
  xdotool keyup F4 alt
  esperar_fin $JUEGO_PID 5 && break
done
kill -0 $JUEGO_PID 2>/dev/null && fallo "the game did not end on left Alt+F4"
[ "$ESTADO" = 0 ] || fallo "exit status $ESTADO: $(cat "$ARTEFACTOS/juego.log")"
escritos=$(find "$P" -newer "$ARTEFACTOS/manifiesto.txt" -type f
  find "$HOME" \( -name tobolino.ini -o -name config.dat \))
[ -z "$escritos" ] || fallo "the game wrote outside XDG_CONFIG_HOME: $escritos"

bash "$DESINSTALAR" "$ARTEFACTOS/manifiesto.txt" >/dev/null ||
  fallo "the uninstall script failed"
quedan=$(find "$P" -type f)
[ -z "$quedan" ] || fallo "left after uninstalling: $quedan"
[ -e "$P/share/tobolino" ] && fallo "share/tobolino left after uninstalling"
[ -s "$XDG_CONFIG_HOME/tobolino/tobolino.ini" ] || fallo "uninstalling removed the player's settings"
echo PASS
