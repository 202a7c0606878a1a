#!/usr/bin/env bash
# Proportional memory of a peer, KDE's Elisa music player, beside the bare
# Qt Quick window, both shown on the same X server under the same renderer.
# Run through the tests' wrapper (its own Xvfb and fresh HOME):
#   tests/comun/entorno-prueba.sh --gui -- bench/programa/par_elisa.sh build/bench/bench/programa/bench_ventana_vacia
# Elisa (and vlc-plugin-base, without which it crashes at start) come from
# Debian and are not among the project's dependencies.
set -euo pipefail
vacia=${1:?usage: par_elisa.sh path/to/bench_ventana_vacia}
command -v elisa >/dev/null || { echo "elisa is not installed: apt-get install elisa vlc-plugin-base"; exit 0; }

"$vacia" >/dev/null 2>&1 & pid_vacia=$!
# Elisa is a Qt 5 program: the Qt 6 style name of the wrapper means nothing to it.
env -u QT_QUICK_CONTROLS_STYLE elisa >/dev/null 2>&1 & pid_par=$!
trap 'kill $pid_vacia $pid_par 2>/dev/null || true' EXIT
sleep 20

campo() { awk -v c="$2:" '$1 == c { printf "%.1f", $2 / 1024 }' "/proc/$1/smaps_rollup"; }
tamano=$(xwininfo -root -tree | grep '"elisa" "elisa"' | grep -o '[0-9]*x[0-9]*+' | head -1 | tr -d +)
par=$(campo $pid_par Pss) vac=$(campo $pid_vacia Pss)
echo "Proportional memory (Pss) of Elisa 20 s after start, empty library, window ${tamano:-?}"
echo "  Elisa: $par MiB (anonymous $(campo $pid_par Pss_Anon), files $(campo $pid_par Pss_File))"
echo "  bare Qt Quick window: $vac MiB (anonymous $(campo $pid_vacia Pss_Anon), files $(campo $pid_vacia Pss_File))"
awk -v a="$par" -v b="$vac" 'BEGIN { printf "  ratio: %.2f\n", a / b }'
