#!/usr/bin/env bash
# Starts or stops a PulseAudio server with one null sink, private to one build tree, so the tests
# that need a sound device have one on any machine: pulse_fixture.sh start|stop FOLDER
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
    [ -S "$folder/native" ] && exit 0
    sleep 0.1
  done
  echo "the null sound server did not start" >&2
  exit 1
  ;;
stop)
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
