# Sourced after xvfb_session.sh by the benches that play the real game under Xvfb with keys and
# clicks. Needs $build (the build folder) and takes $scale (the window's size in table sizes,
# 2 unless set); clicks are given in the table's 600 x 420 pixels.
scale=${scale:-2}

# Each copy plays from a folder of its own (a portable game keeps its files beside itself).
copy_game() {
  mkdir -p "$1"
  cp "$build"/bin/thousand "$build"/bin/*.col "$build"/bin/*.ini "$build"/bin/*.st "$build"/bin/rules.html "$1/"
  printf '[WINDOW]\nWIDTH = %d\nHEIGHT = %d\nFULLSCREEN = false\n' $((600 * scale)) $((420 * scale)) >"$1/window.ini"
}

now_ms() { date +%s%3N; }

# The window of a process, once it is mapped.
window_of() {
  for _ in $(seq 200); do
    local id
    id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.05
  done
  echo "no window for $1" >&2
  exit 1
}
click() {  # window x y
  xdotool mousemove --window "$1" $((scale * $2 + scale / 2)) $((scale * $3 + scale / 2)) click 1
  sleep 0.3
}
# Without a window manager nobody hands the keyboard over: give it to the window, and keep the
# pointer on it.
point_at() { xdotool windowfocus "$1" 2>/dev/null || true; xdotool mousemove --window "$1" $((300 * scale)) $((10 * scale)); }
key() { point_at "$1"; xdotool key "${@:2}"; sleep 0.3; }
type_text() { point_at "$1"; xdotool type --delay 40 "$2"; sleep 0.2; }
clear_field() { point_at "$1"; for _ in $(seq 12); do xdotool key BackSpace; done; }

# Starts the copy in a folder, writing its frame log (by default frames.log in the folder); sets
# pid, wid and shown. The log is made as the main window is shown, after the loading window has
# gone, so the window found then is the main one.
start_game() {  # folder [frame log]
  local log=${2:-$1/frames.log}
  (cd "$1" && THOUSAND_FRAME_LOG=$log exec ./thousand >/dev/null 2>&1) &
  pid=$!
  for _ in $(seq 3000); do
    [ -e "$log" ] && break
    sleep 0.01
  done
  shown=$(now_ms)
  wid=$(window_of "$pid")
  sleep 1
}

add_player() {  # window, name, clicks on the kind line, clicks on the level line
  click "$1" 310 293
  clear_field "$1"
  type_text "$1" "$2"
  for _ in $(seq "$3"); do click "$1" 210 313; done
  for _ in $(seq "$4"); do click "$1" 210 334; done
  click "$1" 430 298
}

# Esc ends the game and keeps its table for the next start; a message box in the way takes the
# first Esc.
quit_game() {
  for _ in 1 2 3; do
    key "$wid" Escape
    sleep 1
    kill -0 "$pid" 2>/dev/null || break
  done
  wait "$pid" 2>/dev/null || true
  pid=""
}
