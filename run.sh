#!/usr/bin/env bash
# Installs, builds and plays. The stand-in server runs beside the client, unless --settings names other servers.
# Usage: ./run.sh [--documents FOLDER] [--settings FILE] [--simulate]
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
programs=$root/build/release

"$root/tools/install.sh"
"$root/tools/build.sh" release imperial-court court-server

documents=${XDG_DATA_HOME:-$HOME/.local/share}/imperial-court
previous=
for argument in "$@"; do
    [[ $argument == --settings ]] && exec "$programs/imperial-court" "$@"
    [[ $previous == --documents ]] && documents=$argument
    previous=$argument
done

# The server points the settings at itself, makes a development key the first time, and then says where it listens.
exec {announcement}< <(exec "$programs/court-server" "$documents/settings.json")
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
read -r address <&"$announcement"
echo "$address"

"$programs/imperial-court" "$@"
