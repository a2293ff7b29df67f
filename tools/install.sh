#!/usr/bin/env bash
# Installs those of the Debian packages in packages.txt that are missing.
set -euo pipefail
missing=()
for package in $(grep -v '^#' "$(dirname "$0")/packages.txt"); do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed" ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
((EUID == 0)) && as_root=() || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
