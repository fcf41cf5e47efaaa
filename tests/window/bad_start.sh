#!/usr/bin/env bash
# When the real program cannot start, it says why in one line and fails.
source "$(dirname "$0")/desktop.sh"

# refuses CAUSE [ENV-ARGUMENT...]
refuses() {
  local said status=0
  said=$(env "${@:2}" timeout $patience "$game" 2>&1) || status=$?
  [[ $status = 1 && $said = *"$1"* && $said != *$'\n'* ]] ||
    fail "expected one line about \"$1\", but the status is $status after: $said"
}

refuses "no display" -u DISPLAY

start_game
refuses "another copy of the game is already running"
await '[ $(saved SPECIALPOINTS) -gt 0 ]' # the first copy plays on
close_game

for file in levels.json pictures/planes/glider.svg server/house_pilots.json; do
  mv "$data/$file" "$scratch/sound"
  refuses "$file"
  head -c 100 "$scratch/sound" >"$data/$file"
  refuses "$file"
  mv "$scratch/sound" "$data/$file"
done
