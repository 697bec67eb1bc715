#!/usr/bin/env bash
# replay-tools.sh CANVAS-REPLAY FORM-REPLAY WORK-DIR: bad input to the replay tools, one row
# each: input -> exit status and the one line printed.
set -u
canvas=$1 form=$2 work=$3
. "$(dirname "$0")/one-line.sh"
mkdir -p "$work/folder"
out=$work/out.ppm
script() { printf "$2" >"$work/$1"; echo "$work/$1"; }
long=$(printf '%*s' 10000000 '' | tr ' ' w)
printf '%s 1 2\n' "$long" >"$work/long-word"
printf 'lineto 1 2\n%s\n' "$long" >"$work/long-line"

# name                           status  the line                                       command
expect "canvas: usage"                2 '^usage: canvas-replay SCRIPT OUT.ppm$'            "$canvas"
expect "canvas: no such script"       1 "^canvas-replay: cannot read $work/none$"         "$canvas" "$work/none" "$out"
expect "canvas: folder as script"     1 "^canvas-replay: cannot read $work/folder$"       "$canvas" "$work/folder" "$out"
expect "canvas: folder as picture"    1 "^canvas-replay: cannot write $work/folder$"      "$canvas" "$(script ok.canvas 'snap\n')" "$work/folder"
expect "canvas: 10 MB word"           2 ":1: unknown operation 'w{40}'\.\.\.$"             "$canvas" "$work/long-word" "$out"
expect "canvas: 10 MB line 2"         2 ":2: unknown operation 'w{40}'\.\.\.$"             "$canvas" "$work/long-line" "$out"
expect "canvas: terminal escapes"     2 ":1: bad coordinate '\\\\x1B\[2J\\\\x07'$"         "$canvas" "$(script esc.canvas 'lineto \033[2J\a 5\n')" "$out"
expect "canvas: coordinate too big"   2 ":1: bad coordinate '2147483648'$"                 "$canvas" "$(script big.canvas 'moveto 2147483648 0\n')" "$out"

expect "form: usage"                  2 '^usage: form-replay SCRIPT OUT.ppm$'              "$form"
expect "form: no such script"         1 "^form-replay: cannot read $work/none$"           "$form" "$work/none" "$out"
expect "form: folder as script"       1 "^form-replay: cannot read $work/folder$"         "$form" "$work/folder" "$out"
expect "form: folder as picture"      1 "^form-replay: cannot write $work/folder$"        "$form" "$(script ok.form 'click zmaz\n')" "$work/folder"
expect "form: 10 MB word"             2 ":1: unknown command 'w{40}'\.\.\.$"               "$form" "$work/long-word" "$out"
expect "form: 10 MB control name"     2 ":1: no control 'w{40}'\.\.\.$"                    "$form" "$(script long.form "click $long\n")" "$out"
expect "form: terminal escapes"       2 ":1: no control '\\\\x1B\]0;title\\\\x07'$"        "$form" "$(script esc.form 'click \033]0;title\a\n')" "$out"
expect "form: escapes in a caption"   2 ":1: 'ColorListBox1' has no entry '\\\\x1B\[31m'$" "$form" "$(script cap.form 'select ColorListBox1 \033[31m\n')" "$out"
expect "form: largest size"           2 ":1: a client size is 0\.\.16384, not '2147483647'$" "$form" "$(script big.form 'resize 2147483647 2147483647\n')" "$out"
expect "form: negative size"          2 ":2: a client size is 0\.\.16384, not '-1'$"       "$form" "$(script neg.form 'resize 5 5\nresize 100 -1\n')" "$out"
summary
