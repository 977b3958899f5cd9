#!/usr/bin/env bash
# Starts or stops a PulseAudio server with one null sink, private to one build tree, so the tests
# that need a sound device have one on any machine: pulse_fixture.sh start|stop FOLDER
# A reader of the sink's monitor keeps the sink running with a short latency, as a sound card
# runs: left idle, a null sink renders two seconds ahead, and any new sound waits for that.
set -euo pipefail
action=$1
folder=$2
export XDG_RUNTIME_DIR=$folder
case $action in
start)
  "$0" stop "$folder" || true
  mkdir -p "$folder"
  chmod 700 "$folder"
  pulseaudio -n --daemonize=yes --exit-idle-time=-1 --use-pid-file=yes --log-target=stderr \
    -L "module-native-protocol-unix socket=$folder/native auth-anonymous=1" \
    -L "module-null-sink sink_name=nullsink" 2>/dev/null
  for _ in $(seq 50); do
    if [ -S "$folder/native" ]; then
      PULSE_SERVER="unix:$folder/native" setsid pacat --record --device=nullsink.monitor --latency-msec=10 \
        >/dev/null 2>&1 </dev/null &
      echo $! >"$folder/reader.pid"
      # The sink's long first block runs out before the tests start.
      sleep 2.5
      exit 0
    fi
    sleep 0.1
  done
  echo "the null sound server did not start" >&2
  exit 1
  ;;
stop)
  if [ -f "$folder/reader.pid" ]; then
    kill "$(cat "$folder/reader.pid")" 2>/dev/null || true
  fi
  if [ -f "$folder/pulse/pid" ]; then
    pid=$(cat "$folder/pulse/pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  rm -rf "$folder"
  ;;
esac
