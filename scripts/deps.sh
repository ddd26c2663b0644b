#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; only what is missing.
set -euo pipefail

PACKAGES=(
  cmake g++ pkg-config ninja-build clang-format
  qtbase5-dev qtmultimedia5-dev libqt5multimedia5-plugins qttools5-dev qttools5-dev-tools libqt5svg5-dev
  libopencv-dev libcurl4-openssl-dev libtinyxml2-dev libyuv-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libonnx-dev libprotobuf-dev protobuf-compiler python3-onnx python3-numpy python3-opencv
  libxnnpack-dev libcpuinfo-dev libpthreadpool-dev
  libx11-dev libxrandr-dev libxcb-xfixes0-dev libxdamage1 libxext6 xvfb xauth x11-utils x11-xserver-utils xdotool trayer openbox xcompmgr imagemagick espeak-ng fonts-noto-cjk fonts-dejavu-core
  pulseaudio libpulse-dev libudev-dev libsystemd-dev ca-certificates openssl dbus libglib2.0-bin dex desktop-file-utils
  unicode-data libhunspell-dev hunspell-en-us hunspell-es hunspell-fr-classical libicu-dev
)

# One query for all of them: a package dpkg does not know is not printed at all.
declare -A installed=()
while IFS=' ' read -r name want ok state; do
  [[ "$want $ok $state" == "install ok installed" ]] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  [[ -n "${installed[$p]:-}" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

SUDO=""
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "deps: run as root or install sudo" >&2; exit 1; }
  SUDO=sudo
fi
echo "deps: installing ${#missing[@]} package(s): ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
