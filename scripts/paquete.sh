#!/usr/bin/env bash
# Builds the Debian package in the source tree (the .deb lands one folder up),
# first installing its build dependencies when some are missing, as root or
# through sudo. Arguments go to dpkg-buildpackage (default: -us -uc -b).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else SUDO="none"; fi
fi
instalar() {
  if [ "$SUDO" = "none" ]; then
    echo "Need root or sudo to install the build dependencies: $*" >&2; exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "$@"
}

# dpkg-checkbuilddeps itself comes with dpkg-dev.
command -v dpkg-checkbuilddeps >/dev/null 2>&1 || instalar dpkg-dev
if ! dpkg-checkbuilddeps >/dev/null 2>&1; then
  echo "Installing the package's build dependencies (debian/control)"
  if [ "$SUDO" = "none" ]; then
    dpkg-checkbuilddeps || true
    echo "Need root or sudo to install them" >&2; exit 1
  fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get build-dep -y -qq ./
fi

[ $# -eq 0 ] && set -- -us -uc -b
dpkg-buildpackage "$@"
