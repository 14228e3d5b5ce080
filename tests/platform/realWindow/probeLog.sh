# Sourced by the drives of the window probe: waiting for what the probe prints into the file named by `log`.

fail() {
    echo "$1. The probe said:"
    cat "$log"
    exit 1
}

# expect LINE: waits for the probe to print the line, or fails.
expect() {
    local deadline=$((SECONDS + 30))
    while ((SECONDS < deadline)); do
        grep -qxF "$1" "$log" && return
        sleep 0.05
    done
    fail "Expected '$1'"
}
