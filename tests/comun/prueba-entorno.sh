#!/usr/bin/env bash
# Checks entorno-prueba.sh's second run after a crash of LeakSanitizer's
# tracer: only that crash, with nothing else wrong, earns it, in a fresh home.
set -uo pipefail
entorno="$(dirname "$0")/entorno-prueba.sh"
trabajo=$(mktemp -d "${TMPDIR:-/tmp}/prueba-entorno.XXXXXX")
trap 'rm -rf "$trabajo"' EXIT

# The fake suite: counts its runs, says whether its home was fresh, then
# prints the given lines and exits 23 on its first run, 0 on later ones.
cat >"$trabajo/suite" <<'FIN'
#!/usr/bin/env bash
cuenta="$1"; shift
n=$(( $(cat "$cuenta" 2>/dev/null || echo 0) + 1 ))
echo "$n" >"$cuenta"
[ -e "$HOME/rastro" ] && echo "home not fresh" >>"$cuenta.sucio"
touch "$HOME/rastro"
if [ "$n" = 1 ]; then
  printf '%s\n' "$@"
  exit 23
fi
exit 0
FIN
chmod +x "$trabajo/suite"

fallos=0
caso() { # name, ASAN_OPTIONS value, expected status, expected runs, lines printed by the first run...
  local nombre=$1 opciones=$2 espera=$3 corridas=$4 estado n
  shift 4
  local cuenta="$trabajo/$nombre"
  ASAN_OPTIONS=$opciones "$entorno" -- "$trabajo/suite" "$cuenta" "$@" >"$trabajo/$nombre.log" 2>&1
  estado=$?
  n=$(cat "$cuenta")
  if [ "$estado" != "$espera" ] || [ "$n" != "$corridas" ] || [ -e "$cuenta.sucio" ]; then
    echo "FAIL $nombre: status $estado (expected $espera), runs $n (expected $corridas)$( [ -e "$cuenta.sucio" ] && echo ', a home reused')"
    sed 's/^/  | /' "$trabajo/$nombre.log"
    fallos=$((fallos + 1))
  else
    echo "PASS $nombre"
  fi
}

tracer='==1==LeakSanitizer has encountered a fatal error.'
caso tracer_luego_bien detect_leaks=1 0 2 'Totals: 3 passed, 0 failed' "$tracer"
caso tracer_y_fallo detect_leaks=1 23 1 'FAIL!  : Prueba::caso() Compared values are not the same' "$tracer"
caso fuga detect_leaks=1 23 1 '==1==ERROR: LeakSanitizer: detected memory leaks' "$tracer"
caso ubsan detect_leaks=1 23 1 'a.cpp:3:5: runtime error: load of value 112' "$tracer"
caso otro_fallo detect_leaks=1 23 1 'Totals: 3 passed, 0 failed'
caso sin_saneado '' 23 1 "$tracer"
[ "$fallos" = 0 ]
