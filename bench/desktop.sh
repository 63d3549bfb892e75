#!/usr/bin/env bash
# What the whole program costs while it sits open: starts the built trainer
# on a virtual X display of its own with a window manager (OpenAL's null
# output, a fresh per-user folder) and reports its CPU use and its memory at
# rest and during a scrolling exercise answered from the computer keyboard,
# in three settings: the default window without a MIDI service; the default
# window with a JACK server on its dummy driver (48 kHz, 512 frames, as the
# tests run it) and a MIDI keyboard plugged in, which the program's input
# opens; and a window of 3840 by 2100 without a MIDI service. Then the
# memory after 40 openings of the settings window and of the help page.
#
# Each state is checked before and after it is measured: the name taken, no
# dialog in front, the window at its size and on the screen, the keyboard
# connected to the program's input, the main window unchanged over its time
# at rest, the notes scrolling over the whole exercise and still scrolling
# after it. A state not reached ends the script with a message and a
# failure.
#
# Given minutes, it also runs one scrolling exercise that long, answered by
# a MIDI keyboard playing a scale twice a second, and reports the program's
# own memory every five minutes.
#
# At its end it prints the rows of the README's table, dated.
#
#   bash bench/desktop.sh [build] [runs] [seconds per measurement] [minutes]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# JACK's registry and locks in a /dev/shm of the run's own.
[ -n "${TV_OWN_SHM:-}" ] || exec bash "$here/../tests/own-shm.sh" bash "$0" "$@"
build=${1:-build}
runs=${2:-5}
span=${3:-10}
minutes=${4:-0}
program=$(realpath "$build/TavrinoVasto")
work=$(mktemp -d /tmp/tavrino-desktop-XXXXXX)
xvfb_pid=
wm_pid=
jack_pid=
keyboard_pid=
app_pid=

stop() {
  local pid
  for pid in "$app_pid" "$keyboard_pid" "$jack_pid" "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  app_pid='' keyboard_pid='' jack_pid='' wm_pid='' xvfb_pid=''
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

for tool in Xvfb openbox xdotool xwininfo xprop import compare jackd jack_lsp jack_midiseq; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done

export ALSOFT_DRIVERS=null JACK_NO_AUDIO_RESERVATION=1
unset QT_QPA_PLATFORM

# Window titles as the English language file gives them.
title() { grep -m1 "^$1=" "$here/../data/english.ini" | cut -d= -f2- | tr -d '\r'; }
main_title="TAVRINO VASTO .*"
name_title=$(title "Input Name")
mouse_title=$(title "Mouse Speed Test")
settings_title=$(title "Settings")
viewer_title=$(title "Help")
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

# A window's place and size on the screen: x y width height.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^  Width/ { w = $NF } /^  Height/ { h = $NF } END { print x, y, w, h }'
}

# A click at a place of a window (a negative y counts from its lower edge,
# below a tool bar): press and release.
click_at() {
  local x y w h
  # xwininfo without a window waits for one to be clicked.
  [ -n "$1" ] || fail "no window to click at"
  read -r x y w h < <(geometry "$1")
  local dy=$3
  [ "$dy" -lt 0 ] && dy=$((h + dy))
  xdotool mousemove $((x + $2)) $((y + dy)) click 1
}

# CPU ticks (user + system) of a process so far.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Percent of one core that each of the processes given used over the
# measuring span, while the command given runs alongside; one figure per
# process, in their order.
cpu_percent() {
  local pids=$1 hz pid start end
  shift
  local -a t0 t1
  hz=$(getconf CLK_TCK)
  for pid in $pids; do t0+=("$(ticks "$pid")"); done
  start=$(date +%s.%N)
  "$@"
  sleep "$span"
  for pid in $pids; do t1+=("$(ticks "$pid")"); done
  end=$(date +%s.%N)
  wait_for_helpers
  local i=0
  for pid in $pids; do
    awk -v a="${t0[$i]}" -v b="${t1[$i]}" -v s="$start" -v e="$end" -v hz="$hz" \
      'BEGIN { printf "%.1f ", (b - a) / hz / (e - s) * 100 }'
    i=$((i + 1))
  done
  echo
}

pss_mb() { awk '/^Pss:/ { printf "%.0f", $2 / 1024 }' "/proc/$1/smaps_rollup"; }
# The process's own heap and buffers: unlike the whole PSS, this does not
# swing with how many other processes share the libraries, nor with the
# JACK server's memory that its clients map.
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

# A JACK server of the script's own on its dummy driver, and a MIDI
# keyboard on it: a client with one MIDI output port, "Bench Keyboard:out",
# that plays what it is given (a note that lies beyond its loop never
# sounds: a keyboard plugged in and not played).
jack_server=tavrino-bench-$$
server_answers() { jack_lsp -s "$jack_server" >/dev/null 2>&1; }
start_jack() {
  jackd --no-realtime -n "$jack_server" -d dummy -r 48000 -p 512 >"$work/jackd.log" 2>&1 &
  jack_pid=$!
  wait_until "the JACK server did not start" server_answers
  JACK_DEFAULT_SERVER=$jack_server jack_midiseq "Bench Keyboard" "$@" >"$work/keyboard.log" 2>&1 &
  keyboard_pid=$!
  wait_until "the MIDI keyboard did not appear" keyboard_listed
}
keyboard_listed() { jack_lsp -s "$jack_server" 2>/dev/null | grep -qx "Bench Keyboard:out"; }
silent_keys=(48000 48001 60 1)
# C D E F G A B C, one every 1/16 s, twice a second.
scale_keys=(24000 0 60 2000 1500 62 2000 3000 64 2000 4500 65 2000 6000 67 2000 7500 69 2000 9000 71 2000 10500 72 2000)
# The keyboard's port is connected to the program's input.
keyboard_connected() {
  jack_lsp -s "$jack_server" -c 2>/dev/null |
    awk '/^Bench Keyboard:out$/ { k = 1; next } /^[^ ]/ { k = 0 } k && /Corvane Midi Input/ { found = 1 } END { exit !found }'
}

# Starts a display of the given screen size with a window manager, the JACK
# server and keyboard when asked (jack plus the keyboard's notes), and the
# program on it, and waits until the name input is shown. The settings
# file names the player of the bench, who has measured the mouse already,
# and the keyboard's port as the MIDI input: no mouse test follows.
start() {
  local screen=$1 fifo=$work/display
  shift
  rm -f "$fifo" && mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$fifo" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  read -r display <"$fifo"
  export DISPLAY=:$display
  screen_size=$screen
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_until "the window manager did not start" wm_running
  midi=
  if [ "${1:-}" = jack ]; then
    shift
    midi=jack
    start_jack "$@"
    export JACK_DEFAULT_SERVER=$jack_server
  else
    # No MIDI service: a server name that none has.
    export JACK_DEFAULT_SERVER=tavrino-bench-none-$$
  fi
  rm -rf "${work:?}/home"
  mkdir -p "$(user_dir)"
  printf '[Allgemein]\nUser=Bench\n[Bench]\nMausZeit=150\n[MIDI]\nMidiInDevice=Bench Keyboard:out\n' \
    >"$(user_dir)/TavrinoVasto.Ini"
  HOME=$work/home XDG_DATA_HOME=$work/home/.local/share "$program" >"$work/program.log" 2>&1 &
  app_pid=$!
  wait_until "the name input (\"$name_title\") did not appear" shown "$name_title"
  main=$(window "$main_title")
  [ -n "$main" ] || fail "no main window"
  wait_until "the program did not report its window's size" eval '[ -n "$(canvas_height)" ]'
  menu_bar=$(($(geometry "$main" | cut -d' ' -f4) - $(canvas_height)))
}

# Takes the name the input shows (the player's stored one) with Return,
# pressed again while the input stays open (a key sent before the input
# had the focus is lost). Then the input must be gone, the player's name
# stored as it was, and no mouse test in front.
enter_name() {
  local w
  w=$(window "$name_title")
  for _ in 1 2 3 4 5; do
    xdotool windowactivate --sync "$w" key Return 2>/dev/null || true
    for _ in $(seq 50); do
      hidden "$name_title" && break 2
      sleep 0.1
    done
  done
  wait_until "the name input stayed open" hidden "$name_title"
  grep -qx 'User=Bench' "$(user_dir)/TavrinoVasto.Ini" ||
    fail "the player's name is not Bench: $(grep '^User=' "$(user_dir)/TavrinoVasto.Ini")"
  shown "$mouse_title" && fail "the mouse test is in front although the player has measured the mouse"
  xdotool windowactivate --sync "$main"
}

# The main window's height without its menu bar, as the program itself
# reports it on the console whenever the window's size changes (the last
# such line); its sizes are those of the canvas, below the menu bar.
canvas_height() { grep -o 'Window height [0-9]*' "$work/program.log" | tail -1 | cut -d' ' -f3; }
# The canvas at the size asked for (width height): the window's width, and
# its height less the menu bar, as X and the program itself have them.
canvas_is() {
  local g
  read -r -a g < <(geometry "$main")
  [ "${g[2]} $((g[3] - menu_bar))" = "$1 $2" ] && [ "$(canvas_height)" = "$2" ]
}
# The canvas has the size asked for (width height), the window lies whole
# on the screen, and nothing of the program's is shown over it.
expect_window() {
  local x y w h sw sh
  read -r x y w h < <(geometry "$main")
  canvas_is "$1" "$2" ||
    fail "the canvas is $w by $((h - menu_bar)) ($(canvas_height) high to the program), not $1 by $2 ($3)"
  sw=${screen_size%x*} sh=${screen_size#*x}
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ] ||
    fail "the main window ($w by $h at $x,$y) is not whole on the $screen_size screen ($3)"
  local t
  for t in "$name_title" "$mouse_title" "$settings_title" "$viewer_title"; do
    shown "$t" && fail "\"$t\" is shown over the main window ($3)"
  done
  if [ "$midi" = jack ]; then
    keyboard_connected || fail "the keyboard is not connected to the program's input ($3)"
  fi
  return 0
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
helper_pid=
answer_notes() {
  (
    for _ in $(seq $((span * 2))); do
      xdotool key --delay 0 c d e f g a h
      sleep 0.5
    done
  ) >/dev/null 2>&1 &
  helper_pid=$!
}
wait_for_helpers() {
  [ -n "$helper_pid" ] && wait "$helper_pid" 2>/dev/null
  helper_pid=
  return 0
}

# The staff moves on with an answer: a picture of it before and one after.
scrolls() {
  picture "$work/staff1.png" staff
  xdotool key c d e f g a h
  sleep 1
  xdotool key c d e f g a h
  sleep 1
  picture "$work/staff2.png" staff
  [ "$(differing "$work/staff1.png" "$work/staff2.png")" -gt 0 ]
}

# Scrolling notes from the Method menu; the notes must then move on with
# the answers.
start_scrolling() {
  menu 1 1
  sleep 2
  scrolls || fail "the notes do not scroll"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
range() { sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print (lo == hi) ? lo : lo "–" hi }'; }

declare -A figures shown
rows=()

# One run of one setting: label, screen, window size, and "jack" for the
# MIDI service and keyboard.
measure() {
  local label=$1 screen=$2 size=$3 service=${4:-} w h cpu
  w=${size%x*} h=${size#*x}
  if [ "$service" = jack ]; then
    start "$screen" jack "${silent_keys[@]}"
  else
    start "$screen"
  fi
  enter_name
  if [ "$size" != 1120x700 ]; then
    xdotool windowsize "$main" "$w" $((h + menu_bar))
    wait_until "the canvas did not take the size $w by $h" canvas_is "$w" "$h"
  fi
  sleep 2
  expect_window "$w" "$h" "before the rest"
  expect_rest
  read -r cpu xcpu < <(cpu_percent "$app_pid $xvfb_pid" true)
  picture "$work/rest3.png"
  [ "$(differing "$work/rest1.png" "$work/rest3.png")" = 0 ] || fail "the main window changed while it was measured at rest"
  expect_window "$w" "$h" "after the rest"
  figures["$label rest cpu"]+="$cpu "
  figures["$label rest xvfb"]+="$xcpu "
  figures["$label rest pss"]+="$(pss_mb "$app_pid") "
  figures["$label rest own"]+="$(anon_mb "$app_pid") "

  start_scrolling
  picture "$work/exercise1.png" staff
  read -r cpu _ < <(cpu_percent "$app_pid" answer_notes)
  picture "$work/exercise2.png" staff
  [ "$(differing "$work/exercise1.png" "$work/exercise2.png")" -gt 0 ] ||
    fail "the notes did not scroll while the exercise was measured"
  scrolls || fail "the notes stopped scrolling by the end of the exercise"
  expect_window "$w" "$h" "after the exercise"
  figures["$label exercise cpu"]+="$cpu "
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

# The program's own memory over a long exercise played on the MIDI
# keyboard: at its start and every five minutes.
growth() {
  local figures_at=() m
  start 1920x1080 jack "${scale_keys[@]}"
  enter_name
  expect_window 1120 700 "before the long exercise"
  menu 1 1
  sleep 2
  scrolls || fail "the notes do not scroll"
  sleep 5
  figures_at+=("$(anon_mb "$app_pid") MB at its start")
  for ((m = 1; m <= minutes; m++)); do
    sleep 60
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the long exercise"
    [ $((m % 5)) = 0 ] || [ "$m" = "$minutes" ] || continue
    figures_at+=("$(anon_mb "$app_pid") MB after $m min")
  done
  scrolls || fail "the notes stopped scrolling by the end of the long exercise"
  expect_window 1120 700 "after the long exercise"
  stop
  local joined
  joined=$(printf '%s, ' "${figures_at[@]}")
  joined=${joined%, }
  printf '%-44s %s\n' "a $minutes-minute exercise on a MIDI keyboard" "$joined"
  rows+=("| the program's own memory (anonymous PSS) over a $minutes-minute scrolling exercise played on a MIDI keyboard (JACK) | $joined | no growth |")
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

for run in $(seq "$runs"); do
  echo "run $run of $runs" >&2
  measure default 1920x1080 1120x700
  measure jack 1920x1080 1120x700 jack
  # A screen with room around the window, so that the window keeps the
  # size asked for.
  measure large 4096x2400 3840x2100
done

if [ "$runs" -gt 0 ]; then
  printf '%-44s %s\n' "figure (median, and the range, of $runs runs)" value
  for label in default jack large; do
    for what in "rest cpu" "rest xvfb" "rest pss" "rest own" "exercise cpu"; do
      unit="% of a core"
      [[ $what == *pss ]] && unit="MB PSS"
      [[ $what == *own ]] && unit="MB anonymous PSS (the program's own)"
      [[ $what == *xvfb ]] && unit="% of a core (the X server)"
      values=$(tr ' ' '\n' <<<"${figures["$label $what"]}" | grep .)
      shown["$label $what"]="$(median <<<"$values") ($(range <<<"$values"))"
      printf '%-44s %s %s\n' "$label, $what" "${shown["$label $what"]}" "$unit"
    done
  done
  rows+=("| CPU of the whole program on Xvfb, main window at its default size, no MIDI service, at rest | ${shown["default rest cpu"]}% of a core; the X server ${shown["default rest xvfb"]}% | 1% |")
  rows+=("| the same during a scrolling exercise answered twice a second | ${shown["default exercise cpu"]}% of a core | 5% |")
  rows+=("| the same with a JACK server (dummy driver, 512 frames at 48 kHz) and a MIDI keyboard plugged in, at rest | ${shown["jack rest cpu"]}% of a core | 1% |")
  rows+=("| the same during the scrolling exercise | ${shown["jack exercise cpu"]}% of a core | 5% |")
  rows+=("| CPU at rest, window 3840 by 2100 (on a screen 4096 by 2400) | ${shown["large rest cpu"]}% of a core; the X server ${shown["large rest xvfb"]}% | 1.5% |")
  rows+=("| the same during the scrolling exercise | ${shown["large exercise cpu"]}% of a core | |")
  rows+=("| memory (PSS) at rest, default window, no MIDI service | ${shown["default rest pss"]} MB; the program's own (anonymous) ${shown["default rest own"]} MB | 85 MB |")
  rows+=("| the same with the JACK server and keyboard (the server's shared memory mapped into the program counts in the PSS) | ${shown["jack rest pss"]} MB; own ${shown["jack rest own"]} MB | |")
  rows+=("| memory (PSS) at rest, window 3840 by 2100 | ${shown["large rest pss"]} MB; own ${shown["large rest own"]} MB | |")
fi
openings
[ "$minutes" -gt 0 ] && growth
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "Rows for the README's table (medians of $runs runs, the range in brackets), measured $(date +%F):"
printf '%s\n' "${rows[@]}"
