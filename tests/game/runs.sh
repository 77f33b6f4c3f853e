#!/usr/bin/env bash
# Runs of the game's executable, each in a fresh scratch folder that stands in for the
# documents folder and the home, so no test ever touches the player's own saves.
#   runs.sh ZUMBREL SCRATCH CASE
set -uo pipefail
zumbrel=$1 scratch=$2 case=$3
rm -rf "$scratch" && mkdir -p "$scratch" && cd "$scratch" || exit 1
docs=$scratch/documents
export HOME=$scratch/home XDG_DATA_HOME=$scratch/data
unset ZUMBREL_DOCUMENTS

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits (at most 30 s) until the file exists.
await() { for _ in $(seq 300); do [ -e "$1" ] && return 0; sleep 0.1; done; fail "no $1"; }

case $case in
  headless_run)
    "$zumbrel" --headless --frames 30 --documents "$docs" || fail "exit $?" ;;
  saves_data_file)
    "$zumbrel" --headless --frames 60 --documents "$docs" || fail "exit $?"
    grep -q 'musicPath=mp3_titleMusic.mp3~' "$docs/data.txt" || fail "no title track saved" ;;
  unknown_flag)
    "$zumbrel" --headless --no-such-flag && fail "an unknown flag was taken"
    [ ! -e "$HOME" ] && [ ! -e "$XDG_DATA_HOME" ] || fail "wrote a save" ;;
  empty_documents_refused)
    out=$("$zumbrel" --headless --documents "" 2>&1) && fail "an empty --documents was taken"
    grep -q -- '--documents needs a folder' <<<"$out" || fail "$out"
    out=$(ZUMBREL_DOCUMENTS= "$zumbrel" --headless 2>&1) && fail "an empty ZUMBREL_DOCUMENTS was taken"
    grep -q 'ZUMBREL_DOCUMENTS is set but empty' <<<"$out" || fail "$out"
    [ ! -e "$XDG_DATA_HOME" ] || fail "the default folder was used" ;;
  no_home_no_save)
    out=$(env -u HOME -u XDG_DATA_HOME "$zumbrel" --headless --frames 5 2>&1)
    rc=$?
    [ $rc -eq 1 ] || fail "a run that could not save exited $rc"
    grep -q 'nothing will be saved' <<<"$out" || fail "$out"
    [ -z "$(ls -A "$scratch")" ] || fail "wrote into the working folder: $(ls -A "$scratch")" ;;
  failed_save_exit_code)
    touch "$docs"  # a file where the folder should be: every save fails
    "$zumbrel" --headless --frames 5 --documents "$docs"
    rc=$?
    [ $rc -eq 1 ] || fail "a run whose save failed exited $rc" ;;
  file_size_limit)
    out=$( (ulimit -f 0; exec "$zumbrel" --headless --frames 5 --documents "$docs") 2>&1 )
    rc=$?
    [ $rc -eq 1 ] || fail "a run past the file size limit exited $rc: $out"
    grep -q 'could not save .*data.txt' <<<"$out" || fail "the failed save was not said: $out" ;;
  fifo_settings)
    mkdir res && ln -s "$(dirname "$zumbrel")"/res/* res/ && rm -f res/settings.json
    mkfifo res/settings.json
    out=$(timeout 60 "$zumbrel" --headless --frames 5 --resources "$scratch/res" \
          --documents "$docs" 2>&1) || fail "exit $?: $out"
    grep -q 'settings.json cannot be read (it is not a regular file)' <<<"$out" || fail "$out" ;;
  unfinished_saves_removed)
    mkdir -p "$docs" && touch "$docs/.data.txt.AbC123" "$docs/.data.txt.keep"
    "$zumbrel" --headless --frames 1 --documents "$docs" || fail "exit $?"
    [ ! -e "$docs/.data.txt.AbC123" ] && [ -e "$docs/.data.txt.keep" ] || fail "$(ls -A "$docs")" ;;
  close_signals_save)
    set -m  # background jobs keep the default SIGINT, as from a terminal
    for signal in TERM HUP INT; do
      rm -rf "$docs"
      "$zumbrel" --headless --frames 2000000000 --documents "$docs" &
      pid=$!
      await "$docs/data.txt"  # the start has saved; the exit save must write it again
      rm "$docs/data.txt"
      kill -s "$signal" "$pid"
      wait "$pid" || fail "SIG$signal: exit $?"
      grep -q 'musicPath=mp3_titleMusic.mp3~' "$docs/data.txt" || fail "SIG$signal: no exit save"
    done ;;
  help)
    out=$("$zumbrel" --help) || fail "exit $?"
    for flag in --headless --frames --screenshot --window --simulator --documents --resources \
                --seed --help --version; do
      grep -q -- "^  $flag" <<<"$out" || fail "--help says nothing of $flag"
    done
    [ ! -e "$HOME" ] && [ ! -e "$XDG_DATA_HOME" ] || fail "--help started the game" ;;
  version)
    out=$("$zumbrel" --version) || fail "exit $?"
    grep -qx 'zumbrel [0-9][0-9.]*' <<<"$out" || fail "$out" ;;
  *) fail "unknown case $case" ;;
esac
