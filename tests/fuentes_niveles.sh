#!/usr/bin/env bash
# The forge on scratch level sources: the boss's mistakes and a level number given twice are
# refused with the file, the line and the reason; two identical screens are reported as a pair.
# Usage: fuentes_niveles.sh FORJA WORK_DIR
set -uo pipefail
forja=$1
trabajo=$2
fallos=0

# A screen with a floor in row 12; $1: the object in row 11, column 7 ('.' for none, 'Z' the
# boss, 'p' the floor's right half lifted to row 9 instead).
Pantalla() {
  local suelo=1111111111111111 alto=................ objeto=$1
  if [ "$1" = p ]; then suelo=11111111........ alto=........11111111 objeto=.; fi
  echo pantalla
  for _ in 1 2 3 4 5 6 7 8; do echo "................ ................"; done
  echo "$alto ................"
  echo "................ .>.............."
  echo "................ ......$objeto........."
  echo "$suelo ................"
}

Nivel() {  # $1: level number, then one Pantalla argument per screen
  local n=$1
  shift
  printf '# scratch level\nnivel %s\nsolidas 1\n' "$n"
  for o in "$@"; do Pantalla "$o"; done
}

# $1: what is refused; $2: the message expected; the sources are in $trabajo/c.
Refusa() {
  local salida
  salida=$("$forja" --formas "$trabajo/c" 2>&1)
  local codigo=$?
  if [ $codigo != 1 ] || ! grep -qF -- "$2" <<< "$salida"; then
    echo "FAIL: $1: exit $codigo, expected '$2', got: $salida"
    fallos=$((fallos + 1))
  else
    echo "ok: $1: $salida"
  fi
}

Fuentes() {  # the sources named as NAME=TEXT
  rm -rf "$trabajo/c"
  mkdir -p "$trabajo/c"
  for par in "$@"; do printf '%s' "${par#*=}" > "$trabajo/c/${par%%=*}"; done
}

# Row 11 of a screen is its 12th line after 'pantalla'; the first screen starts on line 4.
Fuentes "a.txt=$(Nivel 29 . Z)"
Refusa "a boss outside level 30" \
  "$trabajo/c/a.txt:28: row 11 of screen 2: the boss 'Z' stands only in level 30, not in level 29"
Fuentes "a.txt=$(Nivel 30 . Z Z)"
Refusa "two bosses" "$trabajo/c/a.txt:41: row 11 of screen 3: a second boss; the first stands on line 28"
Fuentes "a.txt=$(Nivel 30 . . Z)"
Refusa "a boss level of three screens" \
  "$trabajo/c/a.txt:41: a boss level has 2 or 15 screens, not 3"
Fuentes "a.txt=$(Nivel 30 Z)"
Refusa "a boss level of one screen" "$trabajo/c/a.txt:15: a boss level has 2 or 15 screens, not 1"
Fuentes "a.txt=$(Nivel 4 .)" "b.txt=$(Nivel 3 .)" "c.txt=$(printf '# two more\n# lines\n'; Nivel 4 . .)"
Refusa "a level number given twice" "$trabajo/c/c.txt:4: level 4 is also $trabajo/c/a.txt:2"

# A boss level of two screens compiles. Its screens and level 3's first have the same shape;
# level 3's second is another.
Fuentes "a.txt=$(Nivel 30 . Z)" "b.txt=$(Nivel 3 . p)"
salida=$("$forja" --formas "$trabajo/c" 2>&1)
codigo=$?
if [ $codigo != 0 ] || ! grep -q "pairs with identical shapes: 3$" <<< "$salida" ||
  ! grep -q "screens with an identical twin elsewhere: 3 of 4$" <<< "$salida" ||
  ! grep -q "^  3:1    30:1   100 %$" <<< "$salida" || grep -q "3:2 " <<< "$salida"; then
  echo "FAIL: the shape report of three identical screens: exit $codigo: $salida"
  fallos=$((fallos + 1))
else
  echo "ok: the shape report counts the pairs of identical screens"
fi
# A limit broken fails the report and names the level.
salida=$("$forja" --formas "$trabajo/c" --limites max-llanas=1,min-filas=2 2>&1)
codigo=$?
if [ $codigo != 1 ] || ! grep -q "OVER THE LIMIT: level 30: 2 flat screens (1 2), more than 1" \
  <<< "$salida" || ! grep -q "OVER THE LIMIT: level 30: 1 walkable surface rows, fewer than 2" \
  <<< "$salida" || grep -q "OVER THE LIMIT: level 3:" <<< "$salida"; then
  echo "FAIL: limits: exit $codigo: $salida"
  fallos=$((fallos + 1))
else
  echo "ok: limits"
fi
[ $fallos = 0 ]
