#!/usr/bin/env bash
# Installs the Debian packages that building and playing need; with --pruebas also those that
# only the tests, benchmarks and tools need. Does nothing when they are all present.
set -euo pipefail

# Building the game and its data, and running it.
paquetes_juego=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgl-dev libgl1-mesa-dri libx11-dev
  libzip-dev nettle-dev zlib1g-dev libfltk1.3-dev
  libcairo2-dev libpango1.0-dev libvorbis-dev libogg-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-comic-neue fonts-dosis
  libsdl2-ttf-dev
)

# Only for the tests (sanitizers, end-to-end runs under Xvfb, archives made by other tools),
# the benchmarks and the fuzzing.
paquetes_pruebas=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick x11-utils evilwm sox zip unzip p7zip-full
  clang libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev file
  openbox
  lintian
)

paquetes=("${paquetes_juego[@]}")
[ "${1:-}" = --pruebas ] && paquetes+=("${paquetes_pruebas[@]}")

faltan=()
for p in "${paquetes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    faltan+=("$p")
  fi
done
[ ${#faltan[@]} -eq 0 ] && exit 0

echo "Installing: ${faltan[*]}"
# sudo resets the environment, so the frontend is set on the far side of it: without it debconf
# tries its interactive frontends, which fail with no terminal.
como_root=(env DEBIAN_FRONTEND=noninteractive)
[ "$(id -u)" -ne 0 ] && como_root=(sudo "${como_root[@]}")
"${como_root[@]}" apt-get update -qq
"${como_root[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
