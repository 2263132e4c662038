#!/usr/bin/env bash
# Installs what building and testing Skarnel needs on Debian 12, as root; installs nothing that
# is already there.
#   scripts/install-deps.sh [GROUP...]
# GROUP adds packages that only one script needs:
#   practice  the practice run's pictures (scripts/practice.sh): ImageMagick for the screenshot,
#             gnuplot for the timeline, a font for both
set -euo pipefail

packages=(cmake ninja-build g++ libgtest-dev googletest libbenchmark-dev clang libclang-rt-14-dev
          g++-mingw-w64-i686 binutils-mingw-w64-i686 wine wine32:i386 xvfb)
for group in "$@"; do
  case $group in
    practice) packages+=(imagemagick gnuplot-nox fonts-dejavu-core) ;;
    *) echo "usage: $0 [practice]" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
