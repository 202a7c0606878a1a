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
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$MESA_SHADER_CACHE_DIR"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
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

if [ "$dbus" = 1 ]; then
  unset DBUS_SESSION_BUS_ADDRESS
  interior='exec "$@"'
  if [ "$llavero" = 1 ]; then
    interior='printf prueba | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1; exec "$@"'
  fi
  set +e
  dbus-run-session -- bash -c "$interior" bash "$@"
  exit $?
fi
set +e
"$@"
exit $?
