#!/usr/bin/env bash
# Runs one test program in a world of its own: a fresh HOME with its XDG
# folders, optionally an X server of its own, a private session bus and an
# unlocked keyring. Usage: entorno-prueba.sh [--gui] [--dbus] [--llavero] -- programa args...
set -euo pipefail

gui=0 dbus=0 llavero=0
while [ $# -gt 0 ]; do
  case "$1" in
    --gui) gui=1 ;;
    --dbus) dbus=1 ;;
    --llavero) dbus=1; llavero=1 ;;
    --) shift; break ;;
    *) echo "entorno-prueba.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
[ $# -gt 0 ] || { echo "entorno-prueba.sh: no program given" >&2; exit 2; }

raiz=$(mktemp -d "${TMPDIR:-/tmp}/brisalumen-prueba.XXXXXX")
pid_x=
terminar() {
  if [ -n "$pid_x" ]; then
    kill "$pid_x" 2>/dev/null || true
    wait "$pid_x" 2>/dev/null || true
  fi
  rm -rf "$raiz"
}
trap terminar EXIT
export HOME="$raiz/hogar"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$raiz/run"
export MESA_SHADER_CACHE_DIR="$XDG_CACHE_HOME/mesa"
hogar_nuevo() {
  rm -rf "$HOME" "$XDG_RUNTIME_DIR"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$MESA_SHADER_CACHE_DIR"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
}
hogar_nuevo
export LC_ALL=C.UTF-8
export QT_QUICK_CONTROLS_STYLE=Basic

# A GUI suite always gets an X server of its own, whatever DISPLAY says.
# Suites sharing one server (there is no window manager) take the keyboard
# focus from each other's windows and cover them, so key presses went to
# another suite and waits for focus or frames ran out. The number is picked
# at random far above the displays people start by hand; Xvfb refuses one
# in use, and then another is tried.
iniciar_pantalla() {
  local aviso="$raiz/pantalla" numero listo intento
  mkfifo "$aviso"
  export XAUTHORITY="$raiz/Xauthority"
  : >"$XAUTHORITY"
  for intento in 1 2 3 4 5 6 7 8; do
    numero=$(( 1000 + RANDOM % 30000 ))
    xauth -q -f "$XAUTHORITY" add ":$numero" . "$(mcookie)"
    # -displayfd: the server writes its number once it accepts clients.
    Xvfb ":$numero" -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -auth "$XAUTHORITY" \
      3>"$aviso" 2>"$raiz/xvfb.log" &
    pid_x=$!
    listo=
    read -r -t 30 listo <"$aviso" || true
    if [ -n "$listo" ]; then
      export DISPLAY=":$listo"
      return 0
    fi
    kill "$pid_x" 2>/dev/null || true
    wait "$pid_x" 2>/dev/null || true
    pid_x=
  done
  echo "entorno-prueba.sh: no X server could start" >&2
  cat "$raiz/xvfb.log" >&2
  exit 1
}

if [ "$gui" = 1 ]; then
  export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
  iniciar_pantalla
else
  export QT_QPA_PLATFORM=offscreen
fi

orden=("$@")
if [ "$dbus" = 1 ]; then
  unset DBUS_SESSION_BUS_ADDRESS
  interior='exec "$@"'
  if [ "$llavero" = 1 ]; then
    interior='printf prueba | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1; exec "$@"'
  fi
  orden=(dbus-run-session -- bash -c "$interior" bash "$@")
fi
set +e
if [ -z "${ASAN_OPTIONS:-}" ]; then
  "${orden[@]}"
  exit $?
fi

# Under the sanitizers, LeakSanitizer's own tracer now and then crashes at
# exit (GCC 12's runtime, a race with a Qt thread that is still ending:
# QThread::wait() returns before the detached pthread is gone). That is no
# finding: the suite runs once more, only when its first run reported no
# failure, no leak and no error of its own, in a fresh home.
salida="$raiz/salida"
"${orden[@]}" 2>&1 | tee "$salida"
estado=${PIPESTATUS[0]}
if [ "$estado" != 0 ] && grep -q 'LeakSanitizer has encountered a fatal error' "$salida" &&
  ! grep -q -e '^FAIL!' -e 'ERROR: LeakSanitizer: detected memory leaks' -e 'ERROR: AddressSanitizer' \
    -e 'runtime error:' "$salida"; then
  echo "entorno-prueba.sh: LeakSanitizer's tracer crashed at exit, not a finding; running the suite once more" >&2
  hogar_nuevo
  "${orden[@]}"
  estado=$?
fi
exit "$estado"
