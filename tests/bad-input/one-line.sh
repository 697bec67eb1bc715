# Sourced by the bad-input tables. expect NAME STATUS PATTERN COMMAND...: runs COMMAND and
# checks that it ends with exit status STATUS and prints exactly one line on stderr, short
# and free of control bytes, that matches the extended regular expression PATTERN.
# summary: the table's result (exit status 1 when a row failed).
failures=0
_err=$(mktemp)
trap 'rm -f "$_err"' EXIT

expect() {
  local name=$1 status=$2 pattern=$3
  shift 3
  timeout 60 "$@" >/dev/null 2>"$_err" </dev/null
  report "$name" "$status" "$pattern" $?
}

# report NAME STATUS PATTERN GOT-STATUS: checks what a command left in $_err.
report() {
  local name=$1 status=$2 pattern=$3 got=$4 lines bytes problem=
  lines=$(wc -l <"$_err")
  bytes=$(wc -c <"$_err")
  if [ "$got" -ne "$status" ]; then
    problem="exit status $got, expected $status"
  elif [ "$lines" -ne 1 ]; then
    problem="$lines lines on stderr, expected 1"
  elif [ "$bytes" -gt 300 ]; then
    problem="a line of $bytes bytes"
  elif LC_ALL=C grep -q '[[:cntrl:]]' <(tr -d '\n' <"$_err"); then
    problem="control bytes in the line"
  elif ! grep -Eq -- "$pattern" "$_err"; then
    problem="the line does not match $pattern"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL $name: $problem:"
    head -c 600 "$_err" | cat -v
    echo
    failures=$((failures + 1))
  else
    echo "ok   $name -> $got: $(cat "$_err")"
  fi
}

summary() { exit $((failures > 0)); }
