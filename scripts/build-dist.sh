#!/usr/bin/env bash
# Builds the Windows deliverables and lays them out in dist/ as a Windows user gets them:
# dist/Skarnel.exe and dist/library/Presswick.dll, dist/library/Pointwell.dll.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)"
rm -rf dist
cmake --install build/windows --prefix dist --component deliverables
echo "dist/ holds:"; find dist -type f | sort
