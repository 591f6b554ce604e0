# The pass/fail bookkeeping of the shell test scripts: one line a check, then the closing "N passed, N failed".

failures=0
passes=0

# check WHAT COMMAND...: runs the command in this shell and reports it as a pass or a failure.
check() {
    local what=$1
    shift
    if "$@"; then
        passes=$((passes + 1))
        echo "ok   - $what"
    else
        failures=$((failures + 1))
        echo "FAIL - $what"
    fi
}
