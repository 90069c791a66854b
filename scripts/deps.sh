#!/usr/bin/env bash
# Installs the Debian packages the build and the game need, only those missing; quiet and fast when all are there.
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libbullet-dev librecast-dev libyaml-cpp-dev nlohmann-json3-dev libtinygltf-dev libglm-dev
  libfreetype-dev fonts-quicksand fonts-noto-color-emoji libcurl4-openssl-dev libcli11-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0 xvfb xdotool python3 jq
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
# Another installer may hold the lock for a while: wait for it.
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq >/dev/null
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
