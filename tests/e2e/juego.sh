#!/usr/bin/env bash
# The whole game through the real binary: the launcher shows the game's picture and its Help tab
# the manual; Play closes it and opens the game window; the logo, then the title; Return opens
# the map and Return there the intro, which a key skips into level 1; holding Right walks the
# heroine right; Escape leads back to the map, to the title and out with status 0. A second run
# is ended by SIGTERM, with status 0 and the saved files intact. A third starts from a progress file
# of 29 levels won: the map stands on level 30, Return plays the castle's boss level, and steps
# right take her over its moat into the boss hall.
# Each screen is told by its likeness to the simulator's picture of the same screen (small
# copies compared, so the pointer, moving creatures and rendering differences do not matter).
# Every screenshot stays in the artefact folder.
set -u
source "$(dirname "$0")/comun.sh"
iniciar_xvfb
export SDL_AUDIODRIVER=dummy

# A game folder of its own, and a home of its own: nothing is written outside the artefacts.
COPIA="$ARTEFACTOS/juego"
rm -rf "$COPIA" "$ARTEFACTOS/casa"
mkdir -p "$COPIA" "$ARTEFACTOS/casa"
cp "$JUEGO/tobolino" "$COPIA/"
for d in gfcs msc dat lanzador; do ln -s "$(realpath "$JUEGO/$d")" "$COPIA/$d"; done
ORIGEN=$JUEGO
JUEGO=$COPIA
export HOME="$ARTEFACTOS/casa" XDG_CONFIG_HOME="$ARTEFACTOS/casa/.config"
export XDG_CACHE_HOME="$ARTEFACTOS/casa/.cache"

# Reference pictures of each screen, painted by the simulator from the same data.
referencias_inicio "$ORIGEN"
# Level 30 as it starts, near the end of its first screen, and just inside the boss hall.
cat >"$ARTEFACTOS/guion_nivel30.txt" <<'FIN'
fase 30
frames 460
shot 120 nivel30.png
121-326 right
shot 380 foso30.png
381-417 right
shot 460 jefe30.png
FIN
referencias "$ARTEFACTOS/guion_nivel30.txt" "$ORIGEN" nivel30 4 120 foso30 4 380 \
  jefe30 4 460

# Column of the middle of the heroine's salmon body in screenshot $1 of the level (empty when
# too few of its pixels show).
columna_heroina() {
  convert "$1" -crop 640x160+0+300 +repage \
    -fx '(r > 0.9 && g > 0.47 && g < 0.75 && b > 0.35 && b < 0.65 && r - b > 0.3) ? 1 : 0' \
    -channel R -separate -scale '640x1!' -depth 16 txt:- |
    awk -F'[,:() ]+' 'NR > 1 { s += $3; m += $3 * $1 }
      END { if (s * 160 / 65535 > 300) printf "%d\n", m / s }'
}

# Runs command $2... until it succeeds, for up to $1 seconds.
reintentar() {
  local limite=$1 inicio=$SECONDS
  shift
  until "$@"; do
    [ $((SECONDS - inicio)) -lt "$limite" ] || return 1
    sleep 0.2
  done
}

# The Game page shows the game's picture as the content build made it (what shows of it).
convert "$ORIGEN/lanzador/juego.png" -crop 396x259+0+0 +repage "$ARTEFACTOS/juego_esperado.png"
muestra_juego() {
  import -window "$LANZADOR" "$ARTEFACTOS/01_lanzador.png" 2>/dev/null || return 1
  convert "$ARTEFACTOS/01_lanzador.png" -crop 396x259+8+200 +repage "$ARTEFACTOS/juego_mostrado.png"
  DISTANCIA=$(compare -metric RMSE "$ARTEFACTOS/juego_mostrado.png" \
    "$ARTEFACTOS/juego_esperado.png" null: 2>&1 | sed -E 's/.*\((.*)\).*/\1/')
  mayor 0.02 "$DISTANCIA"
}

# The manual's grey box fills most of the Help page.
muestra_ayuda() {
  import -window "$LANZADOR" "$ARTEFACTOS/02_ayuda.png" 2>/dev/null &&
    mayor "$(fraccion 02_ayuda 19 215 540 233 'rgb(128,128,128)' 1%)" 0.5
}

iniciar_lanzador
reintentar 10 muestra_juego ||
  fallo "the Game page does not show the game's picture (distance $DISTANCIA)"
echo "ok: launcher with the game's picture (distance $DISTANCIA)"
clic_en "$LANZADOR" 150 153
xdotool mousemove --window "$LANZADOR" 300 80
reintentar 10 muestra_ayuda || fallo "the Help tab does not show the manual"
echo "ok: Help page"

# Play: the launcher closes and the game window opens.
clic_en "$LANZADOR" 40 130
sleep 0.2
clic_en "$LANZADOR" $PLAY_X $PLAY_Y
VENTANA=$(esperar_ventana Tobolino 30) || fallo "no game window after Play"
ABIERTA=$SECONDS

# The logo shows for two seconds only, and on a busy machine they may end before its curtain has
# opened all the way: screenshots are taken as fast as they come until the picture turns bright
# with the title, and the part of each that no curtain covers is compared with the same part of
# the simulator's logo and title.
logo_a_la_vista() {
  local w h x y d p
  read -r w h x y < <(convert "$1" -bordercolor black -border 1 -fuzz 3% -trim \
    -format '%w %h %X %Y\n' info:)
  x=$((${x#+} - 1)) y=$((${y#+} - 1))
  [ "$w" -ge 160 ] && [ "$h" -ge 400 ] || return 1
  for p in logo titulo; do
    convert "$REF/$p.png" -crop "${w}x${h}+${x}+${y}" +repage "$ARTEFACTOS/parte_$p.png"
  done
  convert "$1" -crop "${w}x${h}+${x}+${y}" +repage "$ARTEFACTOS/parte.png"
  for p in logo titulo; do
    d=$(compare -metric RMSE "$ARTEFACTOS/parte.png" "$ARTEFACTOS/parte_$p.png" null: 2>&1 |
      sed -E 's/.*\((.*)\).*/\1/')
    eval "DISTANCIA_$p=$d"
  done
  DISTANCIA=$DISTANCIA_logo SIGUIENTE=$DISTANCIA_titulo
  mayor 0.1 "$DISTANCIA" && mayor "$SIGUIENTE" "$(awk -v d="$DISTANCIA" 'BEGIN { print 2 * d }')"
}
INICIO="$ARTEFACTOS/inicio"
rm -rf "$INICIO"
mkdir -p "$INICIO"
n=0
while [ $((SECONDS - ABIERTA)) -lt 30 ]; do
  n=$((n + 1))
  f=$(printf '%s/%04d.ppm' "$INICIO" $n)
  brillo=$("$CAPTURA_VENTANA" "$VENTANA" "$f" 2>/dev/null) || continue
  mayor "$brillo" 0.35 && break
  # Black: nothing drawn yet, or the curtain all over.
  mayor "$brillo" 0.03 || rm -f "$f"
  sleep 0.05
done
logo=
for f in "$INICIO"/*.ppm; do
  [ -e "$f" ] && logo_a_la_vista "$f" && logo=$f && break
done
[ -n "$logo" ] || fallo "no logo among the $n screenshots before the title (in $INICIO)"
convert "$logo" "$ARTEFACTOS/03_logo.png"
rm -rf "$INICIO"
echo "ok: logo (screenshot $(basename "$logo") of $n: distance $DISTANCIA, next $SIGUIENTE)"
xdotool search --name '^Tobolino Adventures$' >/dev/null 2>&1 && fallo "the launcher is still open"
xdotool windowfocus --sync "$VENTANA" 2>/dev/null || true
xdotool mousemove --window "$VENTANA" 600 60
esperar_pantalla titulo 04_titulo 30 || fallo "no title; 04_titulo.png is most like $CERCANA"
[ $((SECONDS - ABIERTA)) -ge 2 ] || fallo "the title came within $((SECONDS - ABIERTA)) s"

pasar Return titulo mapa 05_mapa 30
pasar Return mapa intro 06_intro 30
# Left alone the intro plays for more than 20 s.
SALTO=$SECONDS
pasar space intro nivel 07_nivel 15
[ $((SECONDS - SALTO)) -lt 18 ] || fallo "the intro was not skipped"

# Holding Right walks the heroine right from where she started.
sleep 0.5
import -window "$VENTANA" "$ARTEFACTOS/08_quieta.png"
antes=$(columna_heroina "$ARTEFACTOS/08_quieta.png")
[ -n "$antes" ] || fallo "no heroine in 08_quieta.png"
xdotool keydown Right
despues=
for _ in $(seq 40); do
  sleep 0.25
  import -window "$VENTANA" "$ARTEFACTOS/09_andando.png" 2>/dev/null || continue
  despues=$(columna_heroina "$ARTEFACTOS/09_andando.png")
  [ -n "$despues" ] && [ "$despues" -ge $((antes + 80)) ] && break
done
xdotool keyup Right
[ -n "$despues" ] && [ "$despues" -ge $((antes + 80)) ] ||
  fallo "holding Right moved the heroine from column $antes to ${despues:-nowhere}"
echo "ok: the heroine walked right from column $antes to $despues"

# Escape on level screen $1 leads to the map (screenshot $2), to the title ($3) and out with
# status 0.
salir_del_nivel() {
  pasar Escape "$1" mapa "$2" 30
  salir_del_mapa "$3"
}

# Escape on the map leads to the title (screenshot $1), and Escape there out with status 0.
salir_del_mapa() {
  pasar Escape mapa titulo "$1" 30
  tecla Escape
  esperar_fin $JUEGO_PID 15 || fallo "Escape on the title did not end the game"
  [ "$ESTADO" = 0 ] || fallo "exit status $ESTADO"
  echo "ok: Escape on the title ended the game"
}
salir_del_nivel nivel 10_mapa 11_titulo

# Once more, ended by SIGTERM (a session logging out): status 0 within a second, and the saved
# settings and progress as they were.
printf '; mine\r\n[OPCIONES]\r\nIDIOMA=I\r\nPANTALLA_COMPLETA=0\r\nVOLUMEN=3\r\n' >"$JUEGO/tobolino.ini"
printf '12345\r\n' >"$JUEGO/config.dat"
cp "$JUEGO/tobolino.ini" "$JUEGO/config.dat" "$ARTEFACTOS/"
iniciar_juego
esperar_pantalla titulo 12_titulo 30 || fallo "no title in the second run"
kill -TERM $JUEGO_PID
esperar_fin $JUEGO_PID 1 || fallo "SIGTERM did not end the game within a second"
[ "$ESTADO" = 0 ] || fallo "SIGTERM: exit status $ESTADO"
for f in tobolino.ini config.dat; do
  cmp -s "$JUEGO/$f" "$ARTEFACTOS/$f" || fallo "SIGTERM changed $f"
done
[ -z "$(find "$JUEGO" "$HOME" -name '*.tmp' -print -quit)" ] || fallo "a temporary file was left"
echo "ok: SIGTERM ended the game with its files intact"

# The progress file as the game writes it: the highest level won combined with this computer's
# number (FNV-1a of its machine id; 0 on a system with none, as minimal systems and containers are).
numero_equipo() {
  local id= h=2166136261 i c f
  for f in "$@"; do
    id=$(tr -d ' \t\r\n' 2>/dev/null <"$f") && [ -n "$id" ] && break
    id=
  done
  [ -n "$id" ] || { echo 0; return; }
  for ((i = 0; i < ${#id}; i++)); do
    printf -v c '%d' "'${id:i:1}"
    h=$(((h ^ c) * 16777619 & 0xFFFFFFFF))
  done
  echo $h
}
[ "$(numero_equipo "$ARTEFACTOS/no_hay_id")" = 0 ] ||
  fallo "a system without a machine id must give 0"
ganadas=$((29 ^ $(numero_equipo /etc/machine-id /var/lib/dbus/machine-id)))
[ $ganadas -ge 2147483648 ] && ganadas=$((ganadas - 4294967296))
printf '%d\r\n' $ganadas >"$JUEGO/config.dat"
iniciar_juego
esperar_pantalla titulo 13_titulo 30 || fallo "no title in the third run"
pasar Return titulo mapa 14_mapa 30
pasar Return mapa nivel30 15_nivel30 30
echo "ok: with 29 levels won the map's Return plays level 30"

# The way over the moat needs no timing, so short steps right take her onto the lift and into the
# boss hall: she has passed its door once a screenshot is clearly more like the hall just inside
# than like the end of the moat. She stands still between steps, so a slow screenshot never lets
# her walk on into the hall's creatures.
al_salon_del_jefe() {
  PASOS=0
  # Counted in steps, not seconds: on a busy machine a step the game did not see only costs time.
  while [ $PASOS -lt 300 ]; do
    kill -0 $JUEGO_PID 2>/dev/null || fallo "the game ended on level 30's first screen"
    PASOS=$((PASOS + 1))
    xdotool keydown Right
    sleep 0.1
    xdotool keyup Right
    "$CAPTURA_VENTANA" "$VENTANA" "$ARTEFACTOS/paso.ppm" >/dev/null 2>&1 || continue
    read -r CERCANA DISTANCIA SIGUIENTE < <(clasificar "$ARTEFACTOS/paso.ppm")
    # A clear lead, so that the boss moving about does not tip the check that follows.
    [ "$CERCANA" = jefe30 ] &&
      mayor "$SIGUIENTE" "$(awk -v d="$DISTANCIA" 'BEGIN { print d + 0.02 }')" && return 0
  done
  return 1
}
al_salon_del_jefe || fallo "no boss hall after $PASOS steps right; the last is most like $CERCANA"

# Pixels of Grumbolt's purple in screenshot $1 (a bat shows a few hundred).
purpura() {
  convert "$1" -alpha off -fuzz 12% -fill white -opaque 'srgb(125,82,196)' -fill black \
    +opaque white -format '%[fx:round(mean * w * h)]' info:
}
en_el_salon() {
  import -window "$VENTANA" "$ARTEFACTOS/16_jefe30.png" 2>/dev/null || return 1
  read -r CERCANA DISTANCIA SIGUIENTE < <(clasificar "$ARTEFACTOS/16_jefe30.png")
  JEFE=$(purpura "$ARTEFACTOS/16_jefe30.png")
  [ "$CERCANA" = jefe30 ] && [ "$JEFE" -ge 1500 ]
}
JEFE=0
reintentar 20 en_el_salon ||
  fallo "16_jefe30.png: no boss hall with Grumbolt (most like $CERCANA, $JEFE purple pixels)"
echo "ok: $PASOS steps right led over the moat into the hall, Grumbolt drawn ($JEFE pixels;" \
  "16_jefe30.png: distance $DISTANCIA, next $SIGUIENTE)"
# Escape does nothing while she is being knocked down, and the boss may be doing just that.
for intento in 1 2 3 4; do
  tecla Escape
  esperar_pantalla mapa 17_mapa 10 && break
  [ $intento -lt 4 ] || fallo "Escape in the boss hall: no map; 17_mapa.png is most like $CERCANA"
done
salir_del_mapa 18_titulo
cmp -s <(printf '%d\r\n' $ganadas) "$JUEGO/config.dat" || fallo "the progress file changed"
echo PASS
