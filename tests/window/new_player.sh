#!/usr/bin/env bash
# A new player's first three days with the real program, by mouse and keys.
source "$(dirname "$0")/desktop.sh"

# locate CONTROL COMMAND...: where the driver finds that control after those commands, as "x y" in 450 by 800.
locate() {
  printf '%s\n' "${@:2}" look |
    "$build/bin/zephrane-drive" --data-dir "$(mktemp -d -p "$scratch")" ${server:+--server $server} | tail -1 |
    jq -er --arg name "$1" '.controls[] | select(.name == $name).rect |
                            "\(.[0] + .[2] / 2 | floor) \(.[1] + .[3] / 2 | floor)"' ||
    fail "the driver finds no $1 after: ${*:2}"
}

# In a window at least as wide as the picture.
click() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH / 2 + ($1 - 225) * HEIGHT / 800)) $(($2 * HEIGHT / 800)) click 1
}

# The daily bonus shows that the main menu is up, and that the coins were kept.
start_next_day() {
  [ ! -f "$progress" ] ||
    store "$progress" "UPDATE entries SET value = replace(value, '<lastLoginDate>', '<lastLoginDate>0')
                       WHERE key = 'save'"
  coins=$(($(saved SPECIALPOINTS) + 500))
  start_game
  xdotool windowsize "$window" "$1" "$2"
  await '[ $(saved SPECIALPOINTS) = $coins ]'
}

menu=('wait 5')
briefing=("${menu[@]}" 'tap play' 'wait 1')
tutorial=("${briefing[@]}" 'tap play' 'wait 1')
shop=('set PlayerLevel int 10' "${menu[@]}" 'tap shop' 'wait 1')
lobby=("${menu[@]}" 'tap nextMode' 'tap nextMode' 'tap play' 'wait 1')

menu_play=$(locate play "${menu[@]}")
menu_shop=$(locate shop "${menu[@]}")
next_mode=$(locate nextMode "${menu[@]}")
briefing_play=$(locate play "${briefing[@]}")
skip=$(locate skip "${tutorial[@]}")
buy_flares=$(locate buyFlares "${shop[@]}")
shop_play=$(locate play "${shop[@]}")
lobby_play=$(locate play "${lobby[@]}")
offline_ok=$(server=https://127.0.0.1:1 locate close "${lobby[@]}" 'tap play' 'wait 1')

echo "The tutorial, and the first level until the crash"
start_next_day 450 800
click $menu_play
await '[ $(saved TUTORIALSHOWN) = 1 ]' 'click $briefing_play'
click $skip
# A plane that nobody steers seldom lives to see the level-up prompt. If it does, Escape flies on.
overdue=$((SECONDS + 30))
await '[ $(saved HIGHSCORE) -gt 0 ]' '[ $SECONDS -lt $overdue ] || xdotool key Escape'
await_exit 'xdotool key Escape'

echo "In a wide window: stray keys, the shop, and a flare by its key"
store "$progress" "UPDATE entries SET value = 10 WHERE key = 'PlayerLevel'"
start_next_day 900 480
click $menu_shop
xdotool key d r c
await '[ $(saved fcount) = 5 ]' 'click $buy_flares'
expect '[ $(saved PlayerLevel) = 10 ] && [ $(saved SPECIALPOINTS) = $((coins - 50)) ]'
click $shop_play
await '[ $(saved fcount) -lt 5 ]' 'click $briefing_play; xdotool key f'
close_game

echo "A match, and Escape all the way out"
start_next_day 360 640
games=$(saved NUMBEROFGAMES)
click $next_mode
click $next_mode
click $menu_play
# Until its probe is answered, the lobby takes itself to be offline.
await '[ $(saved SPECIALPOINTS) -lt $coins ]' 'click $offline_ok; click $lobby_play'
await '[ $(saved NUMBEROFGAMES) -gt $games ]'
await_exit 'xdotool key Escape'
expect '[ $(saved PlayerLevel) = 10 ] && [ $(saved HIGHSCORE) -gt 0 ]'
