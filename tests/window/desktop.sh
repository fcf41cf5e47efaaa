# Sourced by the window tests, whose one argument is the build folder. It installs the game in a scratch folder
# and gives it a display and a home of its own. A test sees what the game does by reading its store.
set -euo pipefail

build=$(realpath "$1")
scratch=$(mktemp -d)
game=$scratch/installed/bin/zephrane-combat
data=$scratch/installed/share/zephrane-combat
log=$scratch/game.log
patience=180 # seconds for any one step, on a busy machine under the sanitizers

finish() {
  for job in $(jobs -pr | tac); do kill "$job" && wait "$job" || true; done
  rm -rf "$scratch"
}
trap finish EXIT

fail() {
  echo "FAILED: $*" >&2
  [ ! -f "$log" ] || cat "$log" >&2
  exit 1
}

# await CONDITION [ACTION]: repeats the action, which must be harmless to overdo, until the condition holds.
await() {
  local deadline=$((SECONDS + patience))
  until eval "$1"; do
    [ $SECONDS -lt $deadline ] || fail "waited in vain for: $1"
    [ -z "${player:-}" ] || is_running || eval "$1" || fail "the game ended before: $1"
    eval "${2:-}"
    sleep 0.3
  done
}

expect() { eval "$1" || fail "expected: $1"; }

store() { sqlite3 -cmd '.timeout 5000' "$@"; }
saved() { # the number under a key, or 0
  local value
  value=$(store -readonly "$progress" "SELECT value FROM entries WHERE key = '$1'" 2>/dev/null) || true
  echo "${value:-0}"
}

is_running() { kill -0 "$player" 2>/dev/null; }

start_game() {
  "$game" 2>"$log" &
  player=$!
  await 'window=$(xdotool search --onlyvisible --name "Zephrane Combat")'
}

# await_exit [ACTION]
await_exit() {
  await '! is_running' "${1:-}"
  wait "$player" || fail "the game ended with status $?"
  player=
}

close_game() {
  kill -TERM "$player"
  await_exit
}

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
cd /
Xvfb -displayfd 3 -screen 0 1280x900x24 -noreset 3>"$scratch/display" 2>/dev/null &
await '[ -s "$scratch/display" ]'
export DISPLAY=:$(<"$scratch/display") XDG_DATA_HOME=$scratch/home LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER LANGUAGE
progress=$XDG_DATA_HOME/zephrane-combat/progress.db
