#!/usr/bin/env bash
# Private memory in play (Private_Clean + Private_Dirty of /proc/PID/smaps_rollup), the game
# beside GNOME Tali under one Xvfb with Mesa's software renderer, each driven by clicks and keys:
#   the game, two people, after ten turns (five each);
#   the game, a person and two «СИЛЬНЫЙ» computers, after ten turns (the person's four);
#   Tali, after ten rolls (three turns of three rolls, and the fourth turn's first).
# The game plays in its table size (600 x 420); Tali in its own window.
# Installs nothing: it needs Xvfb, xdotool and Tali (apt-get install xvfb xdotool tali).
# Usage: bench/memory_in_play.sh [build folder] [display number]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
display=:${2:-95}
tali=${TALI:-/usr/games/tali}
for tool in Xvfb xdotool "$tali" "$build/bin/thousand"; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (apt-get install xvfb xdotool tali; the default build)" >&2; exit 2; }
done

source bench/xvfb_session.sh
work=$(mktemp -d)
trap 'stop; rm -rf "$work"' EXIT
scale=1
source bench/xvfb_driving.sh

# The whole private figure, then the part in the heap and anonymous mappings: what the program
# allocated itself, which other programs mapping the same libraries cannot make look smaller.
private_mb() {
  awk '/^Private_(Clean|Dirty):/ { kb += $2 } END { printf "%.1f MB", kb / 1024 }' "/proc/$1/smaps_rollup"
  awk '/^[0-9a-f]+-[0-9a-f]+ / { own = (NF == 5 || $6 == "[heap]") }
       own && /^Private_(Clean|Dirty):/ { kb += $2 } END { printf " (heap and anonymous %.1f MB)", kb / 1024 }' "/proc/$1/smaps"
}

# A turn of whoever moves: a throw, and its points recorded if it scored.
person_turn() {
  key "$wid" space
  sleep 3
  key "$wid" Return
  sleep 2
}

play() {  # folder, then the players as name:kind clicks:level clicks
  local folder=$1
  shift
  copy_game "$folder"
  start_game "$folder"
  click "$wid" 542 401  # «Меню»
  click "$wid" 395 90   # «Игроки»
  local player
  for player in "$@"; do
    IFS=: read -r name kind level <<<"$player"
    add_player "$wid" "$name" "$kind" "$level"
  done
  click "$wid" 430 53  # «Готово»
  click "$wid" 395 57  # the table
  key "$wid" F2
  sleep 1
}

play "$work/people" Ya:0:0 Ty:0:0
for _ in $(seq 10); do person_turn; done
people=$(private_mb "$pid")
quit_game

play "$work/strong" Ya:0:0 Sila1:1:2 Sila2:0:0
for round in 1 2 3 4; do
  person_turn
  [ "$round" = 4 ] || sleep 8  # the two computers' turns
done
strong=$(private_mb "$pid")
quit_game

"$tali" >/dev/null 2>&1 &
pid=$!
wid=$(window_of "$pid")
sleep 2
for row in 87 110 133; do  # the first three score rows of its own column
  for _ in 1 2; do
    xdotool mousemove --window "$wid" 47 467 click 1  # «Roll all!»; each turn rolls once by itself
    sleep 1
  done
  xdotool mousemove --window "$wid" 370 "$row" click 1
  sleep 8  # the three computers' turns, then the person's first roll
done
tali_mb=$(private_mb "$pid")
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""

echo "load average (1, 5, 15 min): $(cut -d' ' -f1-3 /proc/loadavg)"
echo "private memory in play:"
echo "  thousand, two people, ten turns:                  $people"
echo "  thousand, a person and two strong computers:      $strong"
echo "  tali, ten rolls:                                  $tali_mb"
