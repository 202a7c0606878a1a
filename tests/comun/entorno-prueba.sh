#!/usr/bin/env bash
# Runs one test program in a world of its own: a fresh HOME with its XDG
# folders, optionally a display, a private session bus and an unlocked
# keyring. Usage: entorno-prueba.sh [--gui] [--dbus] [--llavero] -- programa args...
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
trap 'rm -rf "$raiz"' EXIT
export HOME="$raiz/hogar"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$raiz/run"
export MESA_SHADER_CACHE_DIR="$XDG_CACHE_HOME/mesa"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$MESA_SHADER_CACHE_DIR"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
export LC_ALL=C.UTF-8
export QT_QUICK_CONTROLS_STYLE=Basic

envoltura=(env)
if [ "$gui" = 1 ]; then
  export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
  # One shared X server (scripts/probar starts it) when there is a display;
  # otherwise this test gets its own.
  if [ -z "${DISPLAY:-}" ]; then
    envoltura+=(xvfb-run -a -s "-screen 0 1920x1080x24")
  fi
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
  "${envoltura[@]}" dbus-run-session -- bash -c "$interior" bash "$@"
  exit $?
fi
set +e
"${envoltura[@]}" "$@"
exit $?
