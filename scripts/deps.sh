#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the stand-in host need, and only
# when one of them is missing, so a prepared machine pays nothing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config mold ccache python3
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-image-formats-plugins fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  librtmidi-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
