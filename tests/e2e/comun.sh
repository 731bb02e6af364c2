# Shared by the end-to-end tests: an Xvfb server of their own, and small waits.
# Usage: source comun.sh BUILD_DIR ARTIFACT_DIR

BUILD=$1
ARTEFACTOS=$2
mkdir -p "$ARTEFACTOS"
JUEGO=${TOBOLINO_DIR_JUEGO:-$BUILD/juego}

fallo() {
  echo "FAIL: $*" >&2
  exit 1
}

iniciar_xvfb() {
  local resolucion=${1:-1024x768x24} fd_display intento
  : >"$ARTEFACTOS/xvfb.log"
  # A server that does not answer its first client is replaced.
  for intento in 1 2 3; do
    # A display number left by an earlier run must not be read before this server writes its own.
    rm -f "$ARTEFACTOS/display"
    Xvfb -displayfd 8 -screen 0 "$resolucion" -nolisten tcp +extension GLX 8>"$ARTEFACTOS/display" \
      2>>"$ARTEFACTOS/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 200); do
      [ -s "$ARTEFACTOS/display" ] && break
      sleep 0.05
    done
    fd_display=$(head -n1 "$ARTEFACTOS/display")
    if [ -n "$fd_display" ] && DISPLAY=":$fd_display" xdpyinfo >/dev/null 2>&1; then
      export DISPLAY=":$fd_display"
      trap 'kill $XVFB_PID 2>/dev/null; [ -n "${JUEGO_PID:-}" ] && kill -9 $JUEGO_PID 2>/dev/null; true' EXIT
      return 0
    fi
    echo "Xvfb on display :${fd_display:-?} did not answer (attempt $intento)" >>"$ARTEFACTOS/xvfb.log"
    kill $XVFB_PID 2>/dev/null
    wait $XVFB_PID 2>/dev/null
  done
  fallo "Xvfb did not start"
}

# Waits up to $2 seconds (default 10) for a window named exactly $1; prints its id.
esperar_ventana() {
  local nombre=$1 limite=${2:-10} id
  for _ in $(seq $((limite * 10))); do
    id=$(xdotool search --onlyvisible --name "^${nombre}\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to $2 seconds for process $1 to end; sets ESTADO to its exit status.
esperar_fin() {
  local pid=$1 limite=$2
  for _ in $(seq $((limite * 20))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      ESTADO=$?
      return 0
    fi
    sleep 0.05
  done
  return 1
}

captura() {
  import -window root "$ARTEFACTOS/$1.png" 2>/dev/null || true
}

# A game folder of its own, so that the settings file is written beside this executable; sets
# COPIA and points JUEGO at it.
juego_propio() {
  COPIA="$ARTEFACTOS/juego"
  rm -rf "$COPIA"
  mkdir -p "$COPIA"
  cp "$JUEGO/tobolino" "$COPIA/"
  for d in gfcs msc dat lanzador; do ln -s "$(realpath "$JUEGO/$d")" "$COPIA/$d"; done
  JUEGO=$COPIA
}

# Fraction (0..1) of the pixels in a region of screenshot $1 (root coordinates X Y W H) within
# distance $7 (e.g. 5%) of colour $6 (e.g. white, 'rgb(128,128,128)').
fraccion() {
  convert "$ARTEFACTOS/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -alpha off -fuzz "$7" \
    -transparent "$6" -alpha extract -negate -format '%[fx:mean]' info:
}

# True when the number $1 is greater than $2.
mayor() {
  awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'
}

# Sets VX and VY to the root position of window $1.
posicion_ventana() {
  read -r VX VY < <(xdotool getwindowgeometry "$1" | awk -F'[ ,]+' '/Position/ {print $3, $4}')
}

# Left click at client pixels $2 $3 of window $1.
clic_en() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# The launcher's buttons (client pixels, middle of their captions).
PLAY_X=507 PLAY_Y=261
EXIT_X=506 EXIT_Y=405

# Starts the game binary; sets JUEGO_PID and LANZADOR, the launcher window.
iniciar_lanzador() {
  "$JUEGO/tobolino" >"$ARTEFACTOS/juego.log" 2>&1 &
  JUEGO_PID=$!
  LANZADOR=$(esperar_ventana "Tobolino Adventures" 15) || fallo "no launcher window"
}

# Starts the game through the launcher's Play; sets JUEGO_PID and VENTANA, the game window.
iniciar_juego() {
  iniciar_lanzador
  clic_en "$LANZADOR" $PLAY_X $PLAY_Y
  VENTANA=$(esperar_ventana Tobolino 15) || fallo "no game window after Play"
}
