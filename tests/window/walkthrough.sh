#!/usr/bin/env bash
# Plays the game in a real window as a player does, with the mouse as the finger:
# splash, title, help, options, the store and a purchase, a run with taps on the bugs,
# pause and resume, death, results, a replay and back to the main menu. Each step waits
# until the window shows that screen (pixels only it has) and keeps it as a picture.
#   walkthrough.sh ZUMBREL SHOTS WIDTHxHEIGHT     (needs $DISPLAY: an X server)
set -euo pipefail
zumbrel=$1 shots=$2 size=$3
source "$(dirname "$0")/window.sh"

scratch=$(mktemp -d)
capture=$scratch/frame.ppm
documents=$scratch/documents
game=""
finish() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  rm -rf "$scratch"
}
trap finish EXIT

rm -rf "$shots" && mkdir -p "$shots" "$documents"
# Enough coins for a purchase; everything else takes its default.
printf 'coins=5000~' >"$documents/data.txt"

# Waits (at most 20 s) until the data file holds "KEY=VALUE~".
await_saved() {
  for _ in $(seq 200); do
    grep -q "$1~" "$documents/data.txt" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "the data file never held $1: $(cat "$documents/data.txt")"
}

saved_coins() { grep -o 'coins=[0-9]*~' "$documents/data.txt" | tr -dc 0-9; }

# Each screen by the colours at a few points only it shows, in content units.
splash_mark=(50,240=E04A3C 75,240=FFFDF6 160,400=4C9B5A)
splash_card=(140,180=000000 125,170=E1BF37 160,20=17323E)
title=(280,310=F39A2B 260,405=A87A4C 10,10=B7E9F2)
help=(200,287=FC0000 37,435=FFF4D6 10,10=9ED2DB)
options=(267,260=F4A733 37,435=FFF4D6 10,10=9ED2DB)
store=(303,168=50A948 37,80=FFF4D6 10,100=31261C) # the first buy button, right of its letters
confirm=(92,288=F0F0F2 200,300=F0F0F2 10,100=201912)
run=(296,23=F9EED0 10,10=B7E9F2 50,448=E0403A) # the bought med kit on the HUD
bitten=(296,23=F9EED0 250,447=363635) # the health bar no longer full
paused=(103,67=87AD5A 10,10=273234 160,189=FFFFFF)
results=(160,430=F7A934 56,430=9A6825 60,60=4B6064)

# Where the player taps, in content units.
help_icon=(270 310) down_arrow=(37 435) options_word=(60 393) store_word=(53 347)
first_buy=(287 168) confirm_buy=(92 288) up_arrow=(37 80) play_arrow=(220 410)
pause_button=(296 23) resume=(160 189) replay=(250 430) main_menu=(56 430)
# The spots where the bugs bite the man.
bite_spots=(152 186 160 208 146 233 180 233 195 259 136 278 185 288)

await_limit=20
"$zumbrel" --window "$size" --documents "$documents" --seed 7 &
game=$!
find_window "$game"

await_moving 01-splash-mark "${splash_mark[@]}"
await_moving 02-splash-card "${splash_card[@]}"
await 03-title "${title[@]}"

tap "${help_icon[@]}"
await 04-help "${help[@]}"
tap "${down_arrow[@]}"
await 05-title-from-help "${title[@]}"

tap "${options_word[@]}"
await 06-options "${options[@]}"
tap "${down_arrow[@]}"
await 07-title-from-options "${title[@]}"

tap "${store_word[@]}"
await 08-store "${store[@]}"
tap "${first_buy[@]}"
await 09-store-confirm "${confirm[@]}"
tap "${confirm_buy[@]}"
await_saved coins=4000
await_saved medkit=1
await 10-store-bought "${store[@]}"
tap "${up_arrow[@]}"
await 11-title-from-store "${title[@]}"

tap "${play_arrow[@]}"
await_moving 12-run "${run[@]}"
await_moving 13-bitten "${bitten[@]}"
for round in 1 2 3 4 5; do
  for ((i = 0; i < ${#bite_spots[@]}; i += 2)); do tap "${bite_spots[@]:i:2}"; done
done
grab && convert "$capture" "$shots/14-run-taps.png"
tap "${pause_button[@]}"
await 15-paused "${paused[@]}"
press "${resume[@]}" "${run[@]}"
await_moving 16-resumed "${run[@]}"

# Left alone, the bites drain his health within half a minute.
await_limit=60
await 17-results "${results[@]}"
banked=$(saved_coins)
[ "$banked" -gt 4000 ] || fail "the run's coins were not banked: $banked coins saved"

press "${replay[@]}" "${run[@]}"
await_moving 18-replay "${run[@]}"
await 19-results-again "${results[@]}"
await_limit=20
press "${main_menu[@]}" "${title[@]}"
await 20-title-from-results "${title[@]}"

kill -TERM "$game"
status=0 && wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || fail "the game exited $status"
[ "$(saved_coins)" -ge "$banked" ] || fail "coins were lost: $(saved_coins) saved, $banked before"
grep -q 'medkit=1~' "$documents/data.txt" || fail "the med kit was lost"
echo "window walk-through passed: $(ls "$shots" | wc -l) screens in $shots"
