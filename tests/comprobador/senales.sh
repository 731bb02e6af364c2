#!/usr/bin/env bash
# The checker, busy proving levels in its worker processes, stops at once on SIGTERM and on
# SIGINT and leaves no worker behind.
set -u
comprobador=$1
juego=$2
salida=$(mktemp -d)
trap 'rm -rf "$salida"' EXIT
fallos=0
for senal in TERM INT; do
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
    "$comprobador" --game "$juego" --out "$salida" --enemigos -j 2 3 5 >"$salida/log" 2>&1 &
  pid=$!
  # Wait until the workers are at work.
  for _ in $(seq 100); do
    [ -n "$(pgrep -P "$pid")" ] && break
    sleep 0.1
  done
  hijos=$(pgrep -P "$pid" | tr '\n' ' ')
  sleep 1
  kill -s "$senal" "$pid"
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "SIG$senal: the checker is still running 10 s later"
    kill -9 "$pid"
    fallos=1
    continue
  fi
  wait "$pid"
  estado=$?
  quedan=""
  for h in $hijos; do kill -0 "$h" 2>/dev/null && quedan="$quedan $h"; done
  if [ -n "$quedan" ]; then
    echo "SIG$senal: workers left running:$quedan"
    kill -9 $quedan
    fallos=1
  fi
  esperado=$((128 + $(kill -l "$senal")))
  if [ "$estado" -ne "$esperado" ]; then
    echo "SIG$senal: exit status $estado, not $esperado"
    cat "$salida/log"
    fallos=1
  else
    echo "SIG$senal: stopped with status $estado: $(tail -n 1 "$salida/log")"
  fi
done
exit $fallos
