#!/usr/bin/env bash
# The Debian package as a listener gets it: built from this build folder,
# checked with the distribution's own tools (desktop-file-validate,
# appstreamcli, lintian), installed on this machine, started from its
# installed path against the demo service (its window and its media-session
# name, with the name and icon entry of the installed menu entry), then
# removed, leaving none of its files behind.
# Trees that run it at once (the debug and asan trees, worktrees) take turns
# from the install to the removal, on a lock of this script's own; dpkg itself
# is reached through apt, which waits for any other holder of dpkg's lock
# instead of failing at once as dpkg does.
# Usage (through entorno-prueba.sh --gui --dbus): prueba_paquete.sh BUILD_DIR DEMO
set -euo pipefail
construccion=$1
demo=$2
saltar() { echo "SKIP: $*"; exit 77; }
fallar() { echo "FAIL: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || saltar "installing a package needs root"
for h in cpack dpkg-deb apt-get flock lintian appstreamcli desktop-file-validate xdotool dbus-send; do
  command -v "$h" >/dev/null || fallar "$h is missing: run scripts/instalar-dependencias"
done
trabajo=$(mktemp -d)
programa=""
servicio=""
instalado=0
# A ceiling for dpkg's lock (another install, an upgrade) and for our turn.
espera=400
apt_() { apt-get -q -o DPkg::Lock::Timeout="$espera" "$@"; }
instalado_ya() { dpkg-query -W -f='${Status}' brisalumen-music 2>/dev/null | grep -q 'install ok installed'; }
limpiar() {
  [ -n "$programa" ] && kill "$programa" 2>/dev/null || true
  [ -n "$servicio" ] && kill "$servicio" 2>/dev/null || true
  if [ "$instalado" -eq 1 ] && instalado_ya; then
    apt_ remove -y brisalumen-music >/dev/null 2>&1 || true
  fi
  rm -rf "$trabajo"
}
trap limpiar EXIT

echo "== package"
(cd "$construccion" && cpack -G DEB -B "$trabajo/paquete" >"$trabajo/cpack.log" 2>&1) \
  || { cat "$trabajo/cpack.log"; fallar "cpack failed"; }
deb=$(ls "$trabajo"/paquete/*.deb)
dpkg-deb -x "$deb" "$trabajo/raiz"
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' | grep -v '/$' >"$trabajo/archivos"
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' | grep '/$' | sed 's|/$||' >"$trabajo/carpetas"

echo "== checks"
desktop-file-validate "$trabajo/raiz/usr/share/applications/brisalumen-music.desktop"
appstreamcli validate --no-net "$trabajo"/raiz/usr/share/metainfo/*.metainfo.xml
# One run (it takes seconds of CPU): its report shown, its verdict kept.
lintian_ok=1
lintian --fail-on error "$deb" >"$trabajo/lintian.log" 2>&1 || lintian_ok=0
grep -v 'running with root privileges' "$trabajo/lintian.log" || true
[ "$lintian_ok" -eq 1 ] || fallar "lintian reports errors"
nombre=$(sed -n 's/^Name=//p' "$trabajo/raiz/usr/share/applications/brisalumen-music.desktop")

echo "== install"
# Our turn: another tree's run would find its package installed, or lose
# it, or the port, halfway through. The lock goes with this shell's exit;
# what it starts in the background does not inherit it.
cerrojo=/run/lock
[ -d "$cerrojo" ] && [ -w "$cerrojo" ] || cerrojo=/tmp
exec 9>>"$cerrojo/brisalumen-music-prueba-paquete.lock"
flock -w "$espera" 9 || fallar "another run of this check held its lock for ${espera} s"
if instalado_ya; then
  saltar "brisalumen-music is already installed on this machine; not touching it"
fi
instalado=1
# Trivial only: install this package and nothing else, as dpkg -i would
# (a missing dependency fails instead of being fetched).
apt_ install --trivial-only --no-install-recommends "$deb" >"$trabajo/dpkg.log" 2>&1 \
  || { cat "$trabajo/dpkg.log"; fallar "installing the package failed"; }
instalado_ya || { cat "$trabajo/dpkg.log"; fallar "the package is not installed after apt-get install"; }
[ -x /usr/bin/brisalumen_music ] || fallar "/usr/bin/brisalumen_music is not there"

echo "== run"
"$demo" --puerto 8765 --cache "$trabajo/cache" >"$trabajo/demo.log" 2>&1 9>&- &
servicio=$!
for _ in $(seq 100); do grep -q escuchando "$trabajo/demo.log" && break; sleep 0.1; done
grep -q escuchando "$trabajo/demo.log" || saltar "the demo service cannot listen on 127.0.0.1:8765 (in use?)"
/usr/bin/brisalumen_music >"$trabajo/programa.log" 2>&1 9>&- &
programa=$!
nombreBus=org.mpris.MediaPlayer2.brisalumen
visto=0
for _ in $(seq 300); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
       org.freedesktop.DBus.ListNames 2>/dev/null | grep -q "\"$nombreBus\"" \
     && xdotool search --name "$nombre" >/dev/null 2>&1; then
    visto=1
    break
  fi
  kill -0 "$programa" 2>/dev/null || { cat "$trabajo/programa.log"; fallar "the installed program ended"; }
  sleep 0.1
done
[ "$visto" -eq 1 ] || { cat "$trabajo/programa.log"; fallar "no window titled $nombre or no $nombreBus on the bus"; }
propiedad() {
  dbus-send --session --print-reply --dest=$nombreBus /org/mpris/MediaPlayer2 \
    org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2 "string:$1" \
    | sed -n 's/.*string "\(.*\)"/\1/p'
}
[ "$(propiedad DesktopEntry).desktop" = "brisalumen-music.desktop" ] || fallar "MPRIS DesktopEntry is $(propiedad DesktopEntry)"
[ -f "/usr/share/applications/$(propiedad DesktopEntry).desktop" ] || fallar "no installed entry for DesktopEntry"
[ "$(propiedad Identity)" = "$nombre" ] || fallar "MPRIS Identity is $(propiedad Identity), the menu entry says $nombre"
kill "$programa"
wait "$programa" 2>/dev/null || true
programa=""

echo "== remove"
apt_ remove -y brisalumen-music >"$trabajo/dpkg.log" 2>&1 || { cat "$trabajo/dpkg.log"; fallar "removing the package failed"; }
! instalado_ya || { cat "$trabajo/dpkg.log"; fallar "the package is still installed after apt-get remove"; }
quedan=0
while read -r f; do
  if [ -e "$f" ] || [ -L "$f" ]; then echo "left behind: $f"; quedan=1; fi
done <"$trabajo/archivos"
for d in /usr/lib/brisalumen-music /usr/share/doc/brisalumen-music; do
  [ -e "$d" ] && { echo "left behind: $d"; quedan=1; }
done
[ "$quedan" -eq 0 ] || fallar "files are left after removal"
echo "OK"
