#!/usr/bin/env bash
# Records how a running program answers the spy's reads on the accessibility bus, as a fixture for
# capture_bus_replay (see BusReplay.cpp):
#   record-bus-fixture.sh <capture_bus_replay>[:<another build of it>...] <fixture> <pid> <what>...
# <what> as for "capture_bus_replay read"; each build given reads, so that the fixture answers
# what each asks (an older build's reads, say). Run it on the program's desktop and session bus. A
# program of the ATK bridge (GTK 3, Firefox) answers its readers over a connection of their own
# when it can make one; start it with XDG_RUNTIME_DIR=/dev/null/x so that it cannot and every call
# passes the bus, where the monitor sees it.
set -euo pipefail

IFS=: read -r -a readers <<<"$1"
replay=${readers[0]} fixture=$2 pid=$3
shift 3
address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress | tr -d ' ')
mapfile -t names < <("$replay" name "$pid")
capture=$(mktemp --suffix=.pcap)
trap 'rm -f "$capture"' EXIT

dbus-monitor --pcap --address "$address" >"$capture" &
monitor=$!
# The monitor is watching once it has written the capture's header and its own first messages.
for _ in $(seq 50); do
  [ "$(stat -c %s "$capture")" -gt 200 ] && break
  sleep 0.1
done
for reader in "${readers[@]}"; do "$reader" read "$pid" "$@"; done
sleep 0.5
kill "$monitor"
wait "$monitor" || true

{
  echo "# $(basename "$fixture"): recorded from $(tr '\0' ' ' </proc/"$pid"/cmdline) on $(date -u +%F)"
  echo "# reads: $*"
  "$replay" record "$capture" "${names[@]}"
} >"$fixture"
echo "$(grep -c '^call ' "$fixture") calls recorded in $fixture"
