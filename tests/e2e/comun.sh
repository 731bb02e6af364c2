# Shared by the end-to-end tests: an Xvfb server of their own, and small waits.
# Usage: source comun.sh BUILD_DIR ARTIFACT_DIR

BUILD=$1
ARTEFACTOS=$2
mkdir -p "$ARTEFACTOS"
JUEGO=${TOBOLINO_DIR_JUEGO:-$BUILD/juego}
CERRAR_VENTANA=${CERRAR_VENTANA:-$BUILD/tests/cerrar_ventana}
CAPTURA_VENTANA=${CAPTURA_VENTANA:-$BUILD/tests/captura_ventana}

fallo() {
  echo "FAIL: $*" >&2
  exit 1
}

# An Xvfb server of its own on a display number drawn at random from a wide range. Servers started
# with -displayfd all take the lowest free number, and one whose lock file names a process it
# cannot see (another PID namespace sharing /tmp) takes that number over, socket and all: the
# clients of the first server then reach the second, or none. A number of our own, and a lock
# file that names our server, keep the tests on theirs.
iniciar_xvfb() {
  local resolucion=${1:-1024x768x24} numero intento
  : >"$ARTEFACTOS/xvfb.log"
  for intento in 1 2 3 4 5; do
    numero=$((1000 + (RANDOM * 32768 + RANDOM) % 30000))
    [ -e "/tmp/.X$numero-lock" ] && continue
    Xvfb ":$numero" -screen 0 "$resolucion" -nolisten tcp +extension GLX \
      2>>"$ARTEFACTOS/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 200); do
      kill -0 $XVFB_PID 2>/dev/null || break
      if [ "$({ tr -d ' \n' <"/tmp/.X$numero-lock"; } 2>/dev/null)" = "$XVFB_PID" ] &&
        DISPLAY=":$numero" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$numero"
        trap 'kill $XVFB_PID 2>/dev/null; [ -n "${JUEGO_PID:-}" ] && kill -9 $JUEGO_PID 2>/dev/null; true' EXIT
        return 0
      fi
      sleep 0.05
    done
    echo "Xvfb on display :$numero did not answer (attempt $intento)" >>"$ARTEFACTOS/xvfb.log"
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

# A shown message window: named like the launcher, and not window $1 (the launcher, if any). SDL
# names its message box in a text type that xdotool's name search does not read, so the names
# come from xwininfo.
ventana_mensaje() {
  local w
  for w in $(xwininfo -root -children 2>/dev/null |
    awk '/^ +0x[0-9a-f]+ "Tobolino Adventures":/ {print $1}'); do
    [ $((w)) = "${1:-}" ] && continue
    xwininfo -id "$w" 2>/dev/null | grep -q IsViewable && { echo $((w)); return; }
  done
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

# Waits up to $2 seconds for window $1 to show a picture (not all black): the game has loaded
# its first screen and runs its frame loop.
esperar_dibujo() {
  local inicio=$SECONDS brillo
  while [ $((SECONDS - inicio)) -lt "$2" ]; do
    brillo=$("$CAPTURA_VENTANA" "$1" "$ARTEFACTOS/dibujo.ppm" 2>/dev/null) &&
      mayor "$brillo" 0.02 && return 0
    sleep 0.1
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
  # PRECARGA: a library preloaded into the game alone (the e2e pad).
  LD_PRELOAD=${PRECARGA:-} "$JUEGO/tobolino" >"$ARTEFACTOS/juego.log" 2>&1 &
  JUEGO_PID=$!
  LANZADOR=$(esperar_ventana "Tobolino Adventures" 15) || fallo "no launcher window"
  # An error message shares the launcher's title.
  ! grep -q '^Tobolino Adventures: ' "$ARTEFACTOS/juego.log" || fallo "$(cat "$ARTEFACTOS/juego.log")"
}

# Starts the game through the launcher's Play; sets JUEGO_PID and VENTANA, the game window.
iniciar_juego() {
  iniciar_lanzador
  clic_en "$LANZADOR" $PLAY_X $PLAY_Y
  VENTANA=$(esperar_ventana Tobolino 15) || fallo "no game window after Play"
}

# Screens told apart by their likeness to the simulator's pictures of them (small copies compared,
# so the pointer, moving creatures and rendering differences do not matter).
# referencias SCRIPT GAME_DIR NAME CODE FRAME...: runs the simulator's script on the game folder;
# each NAME.png it shoots at FRAME must be taken on screen CODE with no curtain moving, as the state
# log proves. Sets REF (their folder) and adds the names to PANTALLAS; a first call starts both
# afresh.
PANTALLAS=
referencias() {
  local guion=$1 origen=$2 salida
  shift 2
  REF="$ARTEFACTOS/referencias"
  [ -n "$PANTALLAS" ] || rm -rf "$REF"
  salida="$REF/$(basename "$guion" .txt)"
  mkdir -p "$salida"
  "$BUILD/bin/tobolino-sim" "$guion" --out "$salida" --game "$origen" >"$salida/sim.log" 2>&1 ||
    fallo "the simulator failed: $(cat "$salida/sim.log")"
  while [ $# -ge 3 ]; do
    mv "$salida/$1.png" "$REF/"
    grep -q "^frame=$3 pantalla=$2 cerrando=0 abriendo=0 " "$salida/estado.log" ||
      fallo "the simulator's $1 picture was not taken on that screen"
    convert "$REF/$1.png" -resize '80x60!' "$REF/$1.pequena.png"
    PANTALLAS="$PANTALLAS $1"
    shift 3
  done
}

# referencias_inicio GAME_DIR: references of the way into level 1 (logo, titulo, mapa, intro and
# nivel), with Return on the title and the map and Space to skip the intro.
referencias_inicio() {
  cat >"$ARTEFACTOS/guion_referencias.txt" <<'FIN'
frames 560
shot 50 logo.png
shot 200 titulo.png
210-215 return
shot 320 mapa.png
330-335 return
shot 430 intro.png
440-445 space
shot 560 nivel.png
FIN
  referencias "$ARTEFACTOS/guion_referencias.txt" "$1" logo 0 50 titulo 1 200 mapa 3 320 \
    intro 8 430 nivel 4 560
}

# Prints "nearest distance next" for screenshot $1: the reference screen it is most like, its
# normalised distance and the distance to the next most like.
clasificar() {
  convert "$1" -resize '80x60!' "$ARTEFACTOS/pequena.png"
  for p in $PANTALLAS; do
    compare -metric RMSE "$ARTEFACTOS/pequena.png" "$REF/$p.pequena.png" null: 2>&1 |
      sed -E 's/.*\((.*)\).*/\1/' | awk -v p="$p" '{print $1, p}'
  done | sort -g | awk 'NR == 1 {d = $1; p = $2} NR == 2 {print p, d, $1}'
}

# True when picture $2 shows screen $1 with no curtain over it: the screen is the nearest, clearly
# nearer than any other, and no pixel is the curtain's black. Leaves CERCANA, DISTANCIA,
# SIGUIENTE and TELON (the black share) for the messages.
es_pantalla() {
  read -r CERCANA DISTANCIA SIGUIENTE < <(clasificar "$2")
  TELON=$(convert "$2" -alpha off -fuzz 3% -transparent black -alpha extract -negate \
    -format '%[fx:mean]' info:)
  [ "$CERCANA" = "$1" ] && mayor 0.1 "$DISTANCIA" &&
    mayor "$SIGUIENTE" "$(awk -v d="$DISTANCIA" 'BEGIN { print 2 * d }')" && mayor 0.002 "$TELON"
}

# Screenshot $2.png of the game window shows screen $1.
ver_pantalla() {
  CERCANA=none DISTANCIA=1 SIGUIENTE=1 TELON=1
  import -window "$VENTANA" "$ARTEFACTOS/$2.png" 2>/dev/null && es_pantalla "$1" "$ARTEFACTOS/$2.png"
}

# Screenshots as $2.png until one shows screen $1, for up to $3 seconds.
esperar_pantalla() {
  local inicio=$SECONDS
  while [ $((SECONDS - inicio)) -lt "$3" ]; do
    kill -0 $JUEGO_PID 2>/dev/null || fallo "the game ended waiting for the $1 screen"
    if ver_pantalla "$1" "$2"; then
      echo "ok: $1 ($2.png: distance $DISTANCIA, next $SIGUIENTE)"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Holds key $1 for a few frames (the game reads held keys once a frame).
tecla() {
  xdotool keydown "$1"
  sleep 0.3
  xdotool keyup "$1"
}

# Command $1 on screen $2 leads to screen $3 (screenshot $4) within $5 seconds. A busy machine may
# lose a press: while screen $2 still shows untouched, the command runs again, three times in all.
pasar_con() {
  local intento
  for intento in 1 2 3; do
    eval "$1"
    esperar_pantalla "$3" "$4" "$5" && return 0
    ver_pantalla "$2" "$4.sin_cambio" || break
    echo "$1 on the $2 screen again"
  done
  fallo "$1 on the $2 screen: no $3 screen; $4.png is most like $CERCANA" \
    "($DISTANCIA, next $SIGUIENTE, curtain $TELON)"
}

# Key $1 on screen $2 leads to screen $3 (screenshot $4) within $5 seconds.
pasar() {
  pasar_con "tecla $1" "$2" "$3" "$4" "$5"
}

# Ends the game in window $VENTANA with left Alt+F4 and waits for process $JUEGO_PID.
cerrar_con_alt_f4() {
  xdotool windowfocus --sync "$VENTANA" 2>/dev/null || true
  xdotool keydown alt F4
  sleep 0.1
  xdotool keyup F4 alt
  esperar_fin $JUEGO_PID 10 || fallo "the game did not end on left Alt+F4"
}
