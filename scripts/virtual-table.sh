# Sourced by the screenshot scripts: a practice table on a virtual screen of
# its own. Nothing is exported: each program is started through on_screen,
# which hands it the screen, a silent sound driver and the table's own hall
# folder, so the caller's session stays as it is.
#   start_virtual_table SIZE BIN THINK_MS TURN_TIME
#   on_screen COMMAND...       runs COMMAND on the virtual screen
#   stop_virtual_table         ends what start_virtual_table started

vt_pids=()
vt_work="$(mktemp -d "${TMPDIR:-/tmp}/kelvra-shot.XXXXXX")"
vt_display=":$((90 + RANDOM % 200))"

on_screen() {
  env DISPLAY="$vt_display" SDL_AUDIODRIVER=dummy QUENMERE_SOCKET_DIR="$vt_work/hall" "$@"
}

start_virtual_table() { # size bin think-ms turn-time
  local size="$1" bin="$2" port
  Xvfb "$vt_display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  vt_pids+=($!)
  mkdir -m 700 -p "$vt_work/hall"
  sleep 1
  port=$((20000 + RANDOM % 12000))
  "$bin/kelvra-server" --listen "127.0.0.1:$port" --bots 2 --seed 7 --think-ms "$3" \
    --turn-time "$4" --ready-time 1 >"$vt_work/server.log" 2>&1 &
  vt_pids+=($!)
  sleep 0.5
  on_screen "$bin/hall" --server "127.0.0.1:$port" --user guest --launch >"$vt_work/hall.log" 2>&1 &
  vt_pids+=($!)
}

stop_virtual_table() {
  for pid in "${vt_pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  sleep 0.5
  for pid in "${vt_pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$vt_work"
}
