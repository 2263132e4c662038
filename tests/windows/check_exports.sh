#!/usr/bin/env bash
# Checks that a built program or DLL imports from system DLLs only, so that nothing needs to lie
# beside it, and, given a library name, that its export table carries that name and exactly the
# given export names, in the given order, with ordinals counting from 1.
#   check_exports.sh OBJDUMP FILE [LIBRARY-NAME EXPORT...]
set -euo pipefail
objdump=$1 file=$2 name=${3:-}
shift $(( $# < 3 ? $# : 3 ))
dump=$("$objdump" -p "$file")

imports=$(awk '/DLL Name:/ {print tolower($3)}' <<<"$dump" | sort -u)
for import in $imports; do
  case $import in
    kernel32.dll|user32.dll|gdi32.dll|msvcrt.dll) ;;
    *) echo "$file imports $import, which is no system DLL"; exit 1 ;;
  esac
done
if [ -z "$name" ]; then
  echo "$file: imports as expected"
  exit 0
fi

actual_name=$(awk '/^Name[ \t]/ {print $3; exit}' <<<"$dump")
[ "$actual_name" = "$name" ] || { echo "export table names '$actual_name', expected '$name'"; exit 1; }

base=$(awk '/^Ordinal Base/ {print $3; exit}' <<<"$dump")
[ "$base" = 1 ] || { echo "ordinal base $base, expected 1"; exit 1; }

# "[   0] name" lines of the name table, as "ordinal name" (the bracket holds ordinal - base).
actual=$(awk '/\[Ordinal\/Name Pointer\] Table/ {on=1; next} on && /^\t\[/ {gsub(/[\[\]]/, ""); print $1 + 1, $2; next} on {exit}' <<<"$dump")
expected=$(i=1; for export in "$@"; do echo "$i $export"; i=$((i + 1)); done)
if [ "$actual" != "$expected" ]; then
  printf 'exports differ\n--- expected\n%s\n--- actual\n%s\n' "$expected" "$actual"
  exit 1
fi
echo "$name: exports and imports as expected"
