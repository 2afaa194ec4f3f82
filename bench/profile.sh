# Sourced by bench/report and bench/report-wayland once the program and the floor animate side by
# side: with REPORT_PROFILE=DIR set, perf samples both (its cpu-clock timer, with call graphs)
# for the stretch's SECONDS into DIR/morvanta.data and DIR/floor.data, and the report ends there.
#   profile PROGRAM_PID FLOOR_PID
profile() {
    [ -n "${REPORT_PROFILE:-}" ] || return 0
    perf record -q -e cpu-clock -F 499 -g -o "$REPORT_PROFILE/morvanta.data" -p "$1" \
        -- sleep "$seconds" &
    local first=$!
    perf record -q -e cpu-clock -F 499 -g -o "$REPORT_PROFILE/floor.data" -p "$2" \
        -- sleep "$seconds"
    wait "$first"
    exit 0
}
