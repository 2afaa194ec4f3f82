# Sourced by the benchmarks that run on an X display.
# wait_for_window TITLE_PATTERN [PID]: the first visible window whose title matches (of that
# process), once it shows; the script ends after 20 s without one.
wait_for_window() {
    local deadline=$((SECONDS + 20)) id of=()
    [ -z "${2:-}" ] || of=(--all --pid "$2")
    until id=$(xdotool search --onlyvisible "${of[@]}" --name "$1" 2>/dev/null | head -n1) &&
        [ -n "$id" ]; do
        [ $SECONDS -lt $deadline ] || { echo "$0: no window '$1'" >&2; exit 1; }
        sleep 0.1
    done
    echo "$id"
}
