#!/usr/bin/env bash
# How smoothly the real game runs through a whole session, under an Xvfb of its own with Mesa's
# software renderer and a 2x window, driven by keys and clicks as a player would: a person and
# two «СИЛЬНЫЙ» computers added, the game started, the first throw, 20 turns, each menu screen
# opened and closed, a save and a load, a rule set loaded, a network game hosted with a second
# copy joining over loopback, F11 twice, quit; then a second run that starts with the kept game
# of the first (two strong computers in it). Prints, for each run, the largest interval between
# two ticks' starts, the 99th percentile, and every interval over 30 ms with what was being done.
# Usage: bench/smoothness.sh [build folder] [display number]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
display=:${2:-96}
source bench/xvfb_session.sh

work=$(mktemp -d)
joiner=""
cleanup() {
  [ -n "$joiner" ] && kill "$joiner" 2>/dev/null && wait "$joiner" 2>/dev/null
  stop
  rm -rf "$work"
}
trap cleanup EXIT

source bench/xvfb_driving.sh
copy_game "$work/host"
copy_game "$work/joiner"

actions=$work/actions.log
act() { echo "$(now_ms) $*" >>"$actions"; }

# The first run: the whole session.
start_game "$work/host" "$work/frames1.log"
shown1=$shown
act "players added"
click "$wid" 542 401  # «Меню»
click "$wid" 395 90   # «Игроки»
add_player "$wid" "Ya" 0 0
add_player "$wid" "Sila1" 1 2
add_player "$wid" "Sila2" 0 0
click "$wid" 430 53  # «Готово»
click "$wid" 395 57  # the table
act "game started"
key "$wid" F2
sleep 1
act "first throw"
key "$wid" space
sleep 3
act "20 turns"
for _ in $(seq 20); do
  key "$wid" Return
  sleep 7  # the computers' turns
  key "$wid" space
  sleep 3
done
act "menu screens"
click "$wid" 542 401  # «Меню»
click "$wid" 395 90   # «Игроки»
click "$wid" 430 53   # «Готово»
click "$wid" 395 124  # «Правила»
click "$wid" 432 111  # «Отмена»
click "$wid" 395 256  # «Статистика»
sleep 1
click "$wid" 533 392  # «Готово»
act "save"
click "$wid" 395 154  # «Сохранить»
type_text "$wid" "bench"
key "$wid" Return
sleep 1
key "$wid" Return  # the message box
act "load"
click "$wid" 395 188  # «Загрузить»
type_text "$wid" "bench.sav"
key "$wid" Return
sleep 1
key "$wid" Return
act "rule set loaded"
click "$wid" 395 124  # «Правила»
click "$wid" 432 175  # «Загрузить»
type_text "$wid" "strict.st"
key "$wid" Return
sleep 1
click "$wid" 432 79   # «Готово»: the rules applied
act "network game hosted"
click "$wid" 395 222  # «Сеть»
click "$wid" 432 190  # «Сервер»
sleep 2
act "second copy joining"
(cd "$work/joiner" && exec ./thousand >/dev/null 2>&1) &
joiner=$!
sleep 4  # its loading window comes and goes
jwid=$(window_of "$joiner")
click "$jwid" 542 401
click "$jwid" 395 222  # «Сеть»
click "$jwid" 242 202  # the address
clear_field "$jwid"
type_text "$jwid" "127.0.0.1"
click "$jwid" 432 222  # «Клиент»
sleep 4
act "F11 twice"
key "$wid" F11
sleep 2
key "$wid" F11
sleep 2
act "quit"
kill "$joiner" && wait "$joiner" 2>/dev/null || true
joiner=""
quit_game

# The second run: the kept game of the first comes back with its two strong computers.
start_game "$work/host" "$work/frames2.log"
shown2=$shown
act "restored game"
sleep 5
quit_game

report() {  # name, frame log, when the window was shown
  local gaps=$work/gaps
  awk 'NR > 1 { print $1 - last } { last = $1 }' "$2" | sort -n >"$gaps"
  local count p99 worst
  count=$(wc -l <"$gaps")
  p99=$(sed -n "$(( count * 99 / 100 > 0 ? count * 99 / 100 : 1 ))p" "$gaps")
  worst=$(tail -1 "$gaps")
  echo "$1: $((count + 1)) ticks, largest interval ${worst} ms, 99th percentile ${p99} ms"
  awk -v shown="$3" -v actions="$actions" '
    BEGIN {
      while ((getline line < actions) > 0) {
        split(line, part, " ")
        n++; at[n] = part[1] - shown; what[n] = substr(line, length(part[1]) + 2)
      }
    }
    # An interval holds the work of the tick that began it and the events taken before the next.
    NR > 1 && $1 - last > 30 {
      doing = "starting"
      for (i = 1; i <= n; i++) if (at[i] <= $1) doing = what[i]
      printf "  %d ms at %.1f s (work %d ms, events %d ms): %s\n", $1 - last, $1 / 1000, work, $3, doing
      slow++
    }
    { last = $1; work = $2 }
    END { if (!slow) print "  no interval over 30 ms" }' "$2"
}
report "whole session" "$work/frames1.log" "$shown1"
report "kept game with two strong computers" "$work/frames2.log" "$shown2"
