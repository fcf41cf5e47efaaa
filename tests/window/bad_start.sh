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

# refuses_spoilt FILE [FILTER...]: with the file passed through the filter, or else missing.
refuses_spoilt() {
  mv "$data/$1" "$scratch/intact"
  [ $# = 1 ] || "${@:2}" <"$scratch/intact" >"$data/$1"
  refuses "$1"
  mv "$scratch/intact" "$data/$1"
}

for file in levels.json pictures/planes/glider.svg server/house_pilots.json; do
  refuses_spoilt $file
  refuses_spoilt $file head -c 100
done
refuses_spoilt skies.json jq 'del(.Glider)'
refuses_spoilt texts/en.json jq '.tips = []'

echo '<fontconfig/>' >"$scratch/no-fonts.conf"
refuses "is not installed" FONTCONFIG_FILE="$scratch/no-fonts.conf"
