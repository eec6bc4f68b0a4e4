#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and run the game.
# Quick when everything is present: it only asks dpkg. It never removes a package: a conflict
# stops it with apt's own explanation, and it waits for another package manager to finish.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsimpleini-dev libsqlite3-dev
  libsdl2-dev libsdl2-mixer-dev libx11-dev libgl-dev libgl1-mesa-dri libglx-mesa0 libegl-mesa0 xdg-utils xfonts-base
  libjpeg62-turbo-dev libgif-dev
  librsvg2-dev libcairo2-dev libfreetype-dev fonts-dejavu-core fonts-paratype
  libasio-dev
  gettext
  xvfb x11-utils
  dpkg-dev file desktop-file-utils appstream lintian
  clang libclang-rt-14-dev
)

installed() { [[ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true)" == "install ok installed" ]]; }

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
# The mixer's headers pull libfluidsynth-dev, whose "libjack-dev | libjack-jackd2-dev" apt
# meets with JACK 1, which would remove a musician's JACK 2. Name JACK 2's headers unless
# some JACK headers are there already.
if ! installed libjack-dev && ! installed libjack-jackd2-dev; then
  missing+=(libjack-jackd2-dev)
fi
[[ ${#missing[@]} -eq 0 ]] && exit 0

apt_options=(-o DPkg::Lock::Timeout=300)
install_cmd=(apt-get "${apt_options[@]}" install -y --no-install-recommends --no-remove "${missing[@]}")
if [[ $(id -u) -ne 0 ]]; then
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get update && ${install_cmd[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get "${apt_options[@]}" update -qq
if ! "${install_cmd[@]}"; then
  echo "tools/setup.sh: apt could not install ${missing[*]} without removing other packages" >&2
  echo "(or another package manager held its lock for five minutes); nothing was removed." >&2
  exit 1
fi
