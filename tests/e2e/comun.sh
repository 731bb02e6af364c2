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
  local resolucion=${1:-1024x768x24}
  local fd_display
  Xvfb -displayfd 8 -screen 0 "$resolucion" -nolisten tcp +extension GLX 8>"$ARTEFACTOS/display" \
    2>"$ARTEFACTOS/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$ARTEFACTOS/display" ] && break
    sleep 0.05
  done
  fd_display=$(head -n1 "$ARTEFACTOS/display")
  [ -n "$fd_display" ] || fallo "Xvfb did not start"
  export DISPLAY=":$fd_display"
  trap 'kill $XVFB_PID 2>/dev/null; [ -n "${JUEGO_PID:-}" ] && kill -9 $JUEGO_PID 2>/dev/null; true' EXIT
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
