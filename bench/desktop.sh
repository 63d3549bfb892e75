#!/usr/bin/env bash
# What the whole program costs while it sits open: starts the built trainer
# on a virtual X display of its own with a window manager (no MIDI server,
# OpenAL's null output, a fresh per-user folder) and reports its CPU use and
# its memory (PSS) at rest and during a scrolling exercise answered from the
# keyboard, at the default window size and at 3840 by 2100; then the memory
# after 40 openings of the settings window and of the help page. Each state
# is checked before it is measured (the name taken, no mouse test in front,
# the main window at rest, the notes scrolling); one that is not reached
# ends the script with a message and a failure.
#
# Given minutes, it also runs one exercise that long and reports the
# program's own memory at its start and end.
#
#   bash bench/desktop.sh [build] [runs] [seconds per measurement] [minutes]
set -euo pipefail
# The trainer it starts is a JACK client: in a /dev/shm of the run's own.
[ -n "${TV_OWN_SHM:-}" ] || exec bash "$(dirname "$0")/../tests/own-shm.sh" bash "$0" "$@"
build=${1:-build}
runs=${2:-3}
span=${3:-10}
minutes=${4:-0}
program=$(realpath "$build/TavrinoVasto")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/tavrino-desktop-XXXXXX)
xvfb_pid=
wm_pid=
app_pid=

stop() {
  local pid
  for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  app_pid= wm_pid= xvfb_pid=
}
trap 'stop; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

fail() {
  echo "desktop.sh: $*" >&2
  if [ -f "$work/program.log" ]; then
    echo "--- the program's console:" >&2
    tail -20 "$work/program.log" >&2
  fi
  exit 1
}

for tool in Xvfb openbox xdotool xwininfo import compare; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done

export ALSOFT_DRIVERS=null
unset QT_QPA_PLATFORM JACK_DEFAULT_SERVER

# Window titles as the English language file gives them.
title() { grep -m1 "^$1=" "$here/../data/english.ini" | cut -d= -f2- | tr -d '\r'; }
main_title="TAVRINO VASTO .*"
name_title=$(title "Input Name")
mouse_title=$(title "Mouse Speed Test")
settings_title=$(title "Settings")
viewer_title=$(title "Informations")
[ -n "$name_title" ] && [ -n "$mouse_title" ] && [ -n "$settings_title" ] && [ -n "$viewer_title" ] ||
  fail "window titles not found in data/english.ini"

# Polls a command until it succeeds, for at most a minute (the machine may
# be busy); fails with the message otherwise.
wait_until() {
  local message=$1
  shift
  for _ in $(seq 600); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$message"
}
# Windows by their title (the main window's begins with it).
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
hidden() { ! shown "$1"; }
window() { { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; } | head -1; }

# A click at a place of a window (a negative y counts from its lower edge,
# below a tool bar): press and release.
click_at() {
  local x y h
  read -r x y h < <(xwininfo -id "$1" |
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } /Height/ { h = $NF } END { print x, y, h }')
  local dy=$3
  [ "$dy" -lt 0 ] && dy=$((h + dy))
  xdotool mousemove $((x + $2)) $((y + dy)) click 1
}

# CPU ticks (user + system) of a process so far.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Percent of one core that the process used over the measuring span, while
# the command given runs alongside.
cpu_percent() {
  local pid=$1 hz t0 t1 start end
  shift
  hz=$(getconf CLK_TCK)
  t0=$(ticks "$pid")
  start=$(date +%s.%N)
  "$@"
  sleep "$span"
  t1=$(ticks "$pid")
  wait
  end=$(date +%s.%N)
  awk -v a="$t0" -v b="$t1" -v s="$start" -v e="$end" -v hz="$hz" \
    'BEGIN { printf "%.1f", (b - a) / hz / (e - s) * 100 }'
}

pss_mb() { awk '/^Pss:/ { printf "%.0f", $2 / 1024 }' "/proc/$1/smaps_rollup"; }
# The process's own heap and buffers: unlike the whole PSS, this does not
# swing with how many other processes share the libraries.
anon_mb() { awk '/^Pss_Anon:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/smaps_rollup"; }
# The process and every process it started (the browser engine's).
family() {
  local pid
  echo "$1"
  for pid in $(ps -o pid= --ppid "$1"); do family "$pid"; done
}
family_pss_mb() {
  local pid total=0 kb
  for pid in $(family "$1"); do
    kb=$(awk '/^Pss:/ { print $2 }' "/proc/$pid/smaps_rollup" 2>/dev/null || echo 0)
    total=$((total + ${kb:-0}))
  done
  awk -v kb="$total" 'BEGIN { printf "%.0f", kb / 1024 }'
}
# The engine's page processes: started by its zygote, not by the program.
page_processes() {
  local child n=0
  for child in $(ps -o pid= --ppid "$1"); do
    n=$((n + $(ps -o pid= --ppid "$child" | wc -l)))
  done
  echo "$n"
}
with_page() { [ "$(page_processes "$app_pid")" -gt 0 ]; }
without_page() { [ "$(page_processes "$app_pid")" = 0 ]; }

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

user_dir() { echo "$work/home/.local/share/Vellquist/TavrinoVasto"; }

# Starts a display of the given screen size with a window manager, and the
# program on it, and waits until the name input is shown. The settings
# file names an earlier player, and the player of the bench has measured
# the mouse already: the name must be typed over the old one, and no mouse
# test follows.
start() {
  local screen=$1 fifo=$work/display
  rm -f "$fifo" && mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$fifo" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  read -r display <"$fifo"
  export DISPLAY=:$display
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_until "the window manager did not start" wm_running
  rm -rf "$work/home"
  mkdir -p "$(user_dir)"
  printf '[Allgemein]\nUser=Somebody\n[Bench]\nMausZeit=150\n' >"$(user_dir)/TavrinoVasto.Ini"
  HOME=$work/home XDG_DATA_HOME=$work/home/.local/share "$program" >"$work/program.log" 2>&1 &
  app_pid=$!
  wait_until "the name input (\"$name_title\") did not appear" shown "$name_title"
  main=$(window "$main_title")
  [ -n "$main" ] || fail "no main window"
}

# Gives the name: the field cleared, "Bench" typed, Return. Then the name
# input must be gone, the name stored, and no mouse test in front.
enter_name() {
  local w
  w=$(window "$name_title")
  xdotool windowactivate --sync "$w"
  xdotool key --clearmodifiers ctrl+a BackSpace
  xdotool type --delay 20 Bench
  xdotool key Return
  wait_until "the name input stayed open" hidden "$name_title"
  wait_until "the name was not taken (the settings file does not name Bench)" \
    grep -q '^User=Bench' "$(user_dir)/TavrinoVasto.Ini"
  shown "$mouse_title" && fail "the mouse test is in front although the player has measured the mouse"
  xdotool windowactivate --sync "$main"
}

# The canvas part of the main window, or only its exercise staff, as a
# picture; two pictures differ by this many pixels.
picture() {
  local crop=
  [ "${2:-}" = staff ] && crop="-crop 780x300+0+30 +repage"
  # shellcheck disable=SC2086
  import -window "$main" $crop "$1"
}
differing() { compare -metric AE "$1" "$2" null: 2>&1 | awk '{ print int($1) }'; }

# Nothing the main window shows changes while nobody does anything.
expect_rest() {
  picture "$work/rest1.png"
  sleep 1
  picture "$work/rest2.png"
  [ "$(differing "$work/rest1.png" "$work/rest2.png")" = 0 ] || fail "the main window is not at rest"
}

# Chooses a menu's item with the keyboard, as the menu opened by a click on
# the first menu and the arrow keys reach it: menu 0 Start, 1 Method,
# 2 Options; item counted from 0 among the enabled items.
menu() {
  local i
  click_at "$main" 24 9
  for ((i = 0; i < $1; i++)); do xdotool key Right; done
  for ((i = ($1 == 0 ? 0 : 1); i <= $2; i++)); do xdotool key Down; done
  xdotool key Return
}

# Answers twice a second: the letters of every step, so that one of them
# is the note's and the staff moves on.
answer_notes() {
  (
    for _ in $(seq $((span * 2))); do
      xdotool key --delay 0 c d e f g a h
      sleep 0.5
    done
  ) >/dev/null 2>&1 &
}

# Scrolling notes from the Method menu; the notes must then move on with
# the answers.
start_scrolling() {
  menu 1 1
  sleep 2
  picture "$work/staff1.png" staff
  xdotool key c d e f g a h
  sleep 1
  xdotool key c d e f g a h
  sleep 1
  picture "$work/staff2.png" staff
  [ "$(differing "$work/staff1.png" "$work/staff2.png")" -gt 0 ] || fail "the notes do not scroll"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
range() { sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print (lo == hi) ? lo : lo "–" hi }'; }

declare -A figures shown
rows=()
measure() {
  local size=$1 screen=$2 resize=$3
  start "$screen"
  enter_name
  if [ -n "$resize" ]; then
    xdotool windowsize "$main" ${resize/x/ }
    sleep 2
  fi
  sleep 2
  expect_rest
  figures["$size rest cpu"]+="$(cpu_percent "$app_pid" true) "
  figures["$size rest pss"]+="$(pss_mb "$app_pid") "
  figures["$size rest xvfb"]+="$(cpu_percent "$xvfb_pid" true) "
  start_scrolling
  figures["$size exercise cpu"]+="$(cpu_percent "$app_pid" answer_notes) "
  figures["$size exercise pss"]+="$(pss_mb "$app_pid") "
  stop
}

# Opens the settings window and the help page from the Options menu and
# closes each with its OK button, 40 times; the memory before, after the
# first closing and after the last: once the first opening has made what
# stays, more openings add nothing.
openings() {
  local count=${OPENINGS:-40} before once after with i
  start 1920x1080
  enter_name
  sleep 2
  before=$(anon_mb "$app_pid")
  for ((i = 1; i <= count; i++)); do
    menu 2 1
    wait_until "the settings window did not open" shown "$settings_title"
    click_at "$(window "$settings_title")" 450 -28
    wait_until "the settings window did not close" hidden "$settings_title"
    [ "$i" = 1 ] && sleep 1 && once=$(anon_mb "$app_pid")
  done
  sleep 1
  after=$(anon_mb "$app_pid")
  printf '%-44s %s MB anonymous PSS before, %s after the first, %s after the last\n' \
    "$count openings of the settings window" "$before" "$once" "$after"
  rows+=("| memory after $count openings of the settings window (the program's own, anonymous PSS) | $once MB after the first, $after MB after the last | flat |")

  local own_once own_after
  before=$(family_pss_mb "$app_pid")
  for ((i = 1; i <= count; i++)); do
    menu 2 3
    wait_until "the help page did not open" shown "$viewer_title"
    wait_until "the help page has no page process" with_page
    [ "$i" = 1 ] && with=$(family_pss_mb "$app_pid")
    click_at "$(window "$viewer_title")" 550 -18
    wait_until "the viewer did not close" hidden "$viewer_title"
    wait_until "the page process stayed after the viewer closed" without_page
    if [ "$i" = 1 ]; then
      sleep 1
      once=$(family_pss_mb "$app_pid")
      own_once=$(anon_mb "$app_pid")
    fi
  done
  sleep 1
  after=$(family_pss_mb "$app_pid")
  own_after=$(anon_mb "$app_pid")
  printf '%-44s %s MB PSS of all its processes before, %s with the page, %s after the first, %s after the last\n' \
    "$count openings of the help page" "$before" "$with" "$once" "$after"
  printf '%-44s %s MB anonymous PSS after the first, %s after the last; page processes left: %s\n' \
    "  the program itself" "$own_once" "$own_after" "$(page_processes "$app_pid")"
  rows+=("| memory after $count openings of help (PSS of all the program's processes; the program's own, anonymous) | $before MB before, $with MB with the page, $once MB after the first closing, $after MB after the last (own: $own_once MB, $own_after MB); no page process left | flat |")
  stop
}

# The program's own memory at the start and the end of a long exercise.
growth() {
  local before after
  start 1920x1080
  enter_name
  start_scrolling
  sleep 5
  before=$(anon_mb "$app_pid")
  for _ in $(seq $((minutes * 60))); do
    xdotool key --delay 0 c d e f g a h
    sleep 1
  done
  after=$(anon_mb "$app_pid")
  stop
  printf '%-44s %s MB anonymous PSS at its start, %s MB at its end\n' "a $minutes-minute exercise" "$before" "$after"
  rows+=("| the program's own memory (anonymous PSS) over a $minutes-minute scrolling exercise | $before MB at its start, $after MB at its end | no growth |")
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

for run in $(seq "$runs"); do
  echo "run $run of $runs" >&2
  measure default 1920x1080 ""
  measure 3840x2100 3840x2100 3840x2100
done

if [ "$runs" -gt 0 ]; then
  printf '%-44s %s\n' "figure (median, and the range, of $runs runs)" value
  for size in default 3840x2100; do
    for what in "rest cpu" "rest xvfb" "rest pss" "exercise cpu" "exercise pss"; do
      unit="% of a core"
      [[ $what == *pss ]] && unit="MB PSS"
      [[ $what == *xvfb ]] && unit="% of a core (the X server)"
      values=$(tr ' ' '\n' <<<"${figures["$size $what"]}" | grep .)
      shown["$size $what"]="$(median <<<"$values") ($(range <<<"$values"))"
      printf '%-44s %s %s\n' "$size, $what" "${shown["$size $what"]}" "$unit"
    done
  done
  rows+=("| CPU of the whole program on Xvfb, main window at its default size, at rest | ${shown["default rest cpu"]}% of a core; the X server ${shown["default rest xvfb"]}% | 1% |")
  rows+=("| the same during a scrolling exercise answered twice a second | ${shown["default exercise cpu"]}% of a core | 5% |")
  rows+=("| CPU at rest, window 3840 by 2100 (kept 2000 high on a screen that size) | ${shown["3840x2100 rest cpu"]}% of a core; the X server ${shown["3840x2100 rest xvfb"]}% | 1.5% |")
  rows+=("| the same during the scrolling exercise | ${shown["3840x2100 exercise cpu"]}% of a core | |")
  rows+=("| memory (PSS) at rest, default window, no MIDI server | ${shown["default rest pss"]} MB | 85 MB |")
  rows+=("| memory (PSS) at rest, window 3840 by 2100 | ${shown["3840x2100 rest pss"]} MB | |")
fi
openings
[ "$minutes" -gt 0 ] && growth
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "Rows for the README's table (medians of $runs runs, the range in brackets), measured $(date +%F):"
printf '%s\n' "${rows[@]}"
