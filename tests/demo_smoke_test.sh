#!/usr/bin/env bash
# Starts the real graphlet-demo and checks what a user sees. Without a
# display, or with one that no X server holds, it says so in one sentence and
# exits with status 1. On an X server of its own the window appears, the
# chart shows the first example's bars, "Pie Chart" changes the chart, Ctrl+Q
# ends the program cleanly, and the chart's diagnostics, off by default, print
# nothing on the way.
#
# Usage: demo_smoke_test.sh path/to/graphlet-demo
set -euo pipefail

binary=$(realpath "${1:?usage: demo_smoke_test.sh path/to/graphlet-demo}")
work=$(mktemp -d)
xvfb_pid=
app_pid=

cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "demo smoke test: $*" >&2
    [[ -s $work/app.log ]] && sed 's/^/  graphlet-demo: /' "$work/app.log" >&2
    exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
within() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; ++i)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Runs the program where no window can appear; it must exit with status 1 and
# print exactly the sentence $1.
expect_refusal() {
    local expected=$1 status=0
    shift
    env "$@" "$binary" >"$work/refusal.log" 2>&1 || status=$?
    ((status == 1)) || fail "with $* graphlet-demo exited with status $status, not 1: $(cat "$work/refusal.log")"
    [[ $(cat "$work/refusal.log") == "$expected" ]] \
        || fail "with $* graphlet-demo printed: $(cat "$work/refusal.log")"
}

expect_refusal "graphlet-demo needs a graphical display: set DISPLAY, or run it inside a desktop session." \
    -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb
# A display number that no server holds.
dead=99
while [[ -e /tmp/.X11-unix/X$dead || -e /tmp/.X$dead-lock ]]; do
    dead=$((dead + 1))
done
expect_refusal "graphlet-demo needs a graphical display and cannot open the display \":$dead\": set DISPLAY to a \
running one, or run it inside a desktop session." -u WAYLAND_DISPLAY DISPLAY=":$dead" QT_QPA_PLATFORM=

# The server picks a free display and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
within 100 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

# A home of its own, so that nothing the program does touches the real one.
mkdir -p "$work/home/Documents" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME WAYLAND_DISPLAY QT_SCALE_FACTOR QT_LOGGING_RULES QT_MESSAGE_PATTERN

"$binary" >"$work/app.log" 2>&1 &
app_pid=$!

find_window() {
    window=$(xdotool search --onlyvisible --name '^Graphlet - v5\.4$' 2>/dev/null | head -n 1)
    [[ -n $window ]]
}
within 100 find_window || fail 'no window titled "Graphlet - v5.4" within 10 seconds'

eval "$(xdotool getwindowgeometry --shell "$window")"
# The content area below the menu bar is 638 pixels high once the window has
# opened; the chart stands at 20, 21 in it, 728 x 325.
menu_bar=$((HEIGHT - 638))
((menu_bar >= 0)) || fail "window is $WIDTH x $HEIGHT, smaller than its content"
content_x=$X
content_y=$((Y + menu_bar))
chart_area="728x325+$((content_x + 20))+$((content_y + 21))"

chart_shot() {
    import -window root -crop "$chart_area" +repage "$work/$1.png"
}

# The first example draws bars in the first palette's colours.
has_bar_colours() {
    chart_shot first
    local colours found=0
    colours=$(convert "$work/first.png" -unique-colors txt:- | tr -d ' ')
    for colour in '(138,43,226)' '(186,85,211)' '(65,105,225)' '(199,21,133)' '(0,0,255)'; do
        grep -qF "$colour" <<<"$colours" && found=$((found + 1))
    done
    ((found >= 3))
}
within 50 has_bar_colours || fail "the chart area shows no bars of the first example"

# "Pie Chart" sits at 142, 14 in the examples container (40, 397 in the
# content once the window has grown by 10 pixels), 110 x 36.
xdotool mousemove --sync $((content_x + 182 + 55)) $((content_y + 411 + 18)) click 1
chart_changed() {
    chart_shot pie
    ! cmp -s "$work/first.png" "$work/pie.png"
}
within 50 chart_changed || fail '"Pie Chart" did not change the chart'

xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+q
within 100 bash -c "! kill -0 $app_pid 2>/dev/null" || fail "Ctrl+Q did not end the program within 10 seconds"
status=0
wait "$app_pid" || status=$?
app_pid=
((status == 0)) || fail "graphlet-demo exited with status $status after Ctrl+Q"
if grep -q ' :: ' "$work/app.log"; then
    fail "graphlet-demo printed the chart's diagnostics, which are off by default"
fi
echo "demo smoke test passed"
