#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Idempotent: when everything is there it only runs dpkg queries.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  clang libclang-rt-14-dev llvm
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev libqt6opengl6-dev
  qt6-svg-dev qt6-charts-dev qt6-pdf-dev
  qt6-multimedia-dev qt6-image-formats-plugins
  # Qt's own texts (standard buttons, dialogs) in Portuguese
  qt6-translations-l10n
  libgl-dev
  libcurl4-openssl-dev libssl-dev zlib1g-dev
  libsimdjson-dev libquazip1-qt6-dev libminizip-dev libxml2-dev libqrencode-dev libxlsxwriter-dev libcups2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the SAF-T tests validate the files with xmllint, the signing tests verify with openssl
  libxml2-utils openssl
  xvfb xauth
  fonts-dejavu
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
