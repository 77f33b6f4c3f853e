# Drives one game window of an X server with synthetic mouse input and reads what it
# shows. Sourced by the window walk-through; it expects $DISPLAY and ImageMagick. The
# walk-through sets:
#   capture      the file each grab of the window goes to
#   shots        the folder the kept pictures go to
#   await_limit  seconds an await waits before it fails
# and find_window sets window (its X id), its place and size, and scale (window pixels
# per content unit; the content is 320 x 480). Places are given in content units, so one
# walk-through serves every window size.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits (at most 30 s) for the game's window to be mapped and sets window and scale.
find_window() {
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$1" --name '^Zumbrel$' | head -1) ||
    fail "no window appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  window_x=$X window_y=$Y window_w=$WIDTH window_h=$HEIGHT
  scale=$(awk -v w="$WIDTH" 'BEGIN { print w / 320 }')
}

# Window pixel of a content coordinate.
pixel_of() { awk -v c="$1" -v s="$scale" 'BEGIN { printf "%d", c * s + 0.5 }'; }

# Reads the window as the X server shows it now into $capture.
grab() {
  import -window root -crop "${window_w}x${window_h}+${window_x}+${window_y}" +repage "$capture" ||
    fail "could not read the window"
}

# "r g b" of each content point of the last capture, one line each.
colours_at() {
  local format="" x y
  while [ $# -gt 0 ]; do
    x=$(pixel_of "$1") y=$(pixel_of "$2")
    shift 2
    format+="%[fx:int(255*p{$x,$y}.r+.5)] %[fx:int(255*p{$x,$y}.g+.5)] %[fx:int(255*p{$x,$y}.b+.5)]\n"
  done
  convert "$capture" -format "$format" info:
}

# True when every "X,Y=RRGGBB" point of the last capture is within 40 of its colour in
# each channel.
shows() {
  local points=() expected=() probe
  for probe in "$@"; do
    points+=("${probe%%,*}")
    probe=${probe#*,}
    points+=("${probe%%=*}")
    expected+=("${probe#*=}")
  done
  local i=0 r g b hex
  while read -r r g b; do
    hex=${expected[i]}
    i=$((i + 1))
    near "$r" "$((16#${hex:0:2}))" && near "$g" "$((16#${hex:2:2}))" &&
      near "$b" "$((16#${hex:4:2}))" || return 1
  done < <(colours_at "${points[@]}")
}

near() { [ $(($1 > $2 ? $1 - $2 : $2 - $1)) -le 40 ]; }

# Taps a content point as a finger would: down, a short hold, up.
tap() {
  xdotool mousemove --window "$window" "$(pixel_of "$1")" "$(pixel_of "$2")" \
    mousedown 1 sleep 0.05 mouseup 1
}

# Taps a content point until the window shows the points given, trying again every
# 3 s, at most 5 times: a button may answer only a moment after it appears, with nothing
# on screen to tell when.
#   press X Y POINT...
press() {
  local x=$1 y=$2 attempt started
  shift 2
  for attempt in 1 2 3 4 5; do
    tap "$x" "$y"
    started=$SECONDS
    while [ $((SECONDS - started)) -lt 3 ]; do
      grab
      shows "$@" && return 0
    done
  done
  fail "tapping $x,$y never led to the next screen"
}

# Polls the window frame by frame until it shows every point given (see shows) and has
# come to rest (two frames in a row alike but for small animations), for at most
# $await_limit seconds, then keeps the frame as SHOTS/NAME.png.
#   await NAME POINT...
await() { await_frame still "$@"; }
# The same for a screen that never rests, as the yard scrolling by in a run.
await_moving() { await_frame moving "$@"; }

await_frame() {
  local kind=$1 name=$2 started=$SECONDS
  shift 2
  while :; do
    grab
    if shows "$@" && { [ "$kind" = moving ] || at_rest "$@"; }; then
      convert "$capture" "$shots/$name.png"
      not_blank "$name"
      return 0
    fi
    if [ $((SECONDS - started)) -ge "$await_limit" ]; then
      convert "$capture" "$shots/$name-FAILED.png"
      fail "$name: the window never showed it (see $shots/$name-FAILED.png); at the points: $(
        colours_at $(for probe in "$@"; do place=${probe%%=*}; echo "${place/,/ }"; done) | paste -sd,)"
    fi
  done
}

# Grabs the next frame: true when it still shows the points and differs from the one
# before in under 2 % of its pixels.
at_rest() {
  local before=$capture.before changed
  cp "$capture" "$before"
  grab
  changed=$(compare -metric AE -fuzz 8% "$capture" "$before" null: 2>&1 || true)
  shows "$@" && [ "${changed%% *}" -lt $((window_w * window_h / 50)) ]
}

# A frame of one flat colour, or of very few, means nothing was drawn.
not_blank() {
  local colours
  colours=$(convert "$shots/$1.png" -format %k info:)
  [ "$colours" -gt 200 ] || fail "$1: the window is blank ($colours colours)"
}
