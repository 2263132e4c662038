#!/usr/bin/env bash
# Watch Skarnel play: builds the practice arena and Skarnel, runs both under Wine on a virtual
# display of this run's own, points Skarnel at the arena, lets it play the arena's 20-second
# script, ends the run with a key in Skarnel's console and prints what happened. It leaves the
# run's records and two pictures in build/practice/: practice-arena.png (the arena with the two
# rectangles Skarnel copies) and practice-timeline.png (the keys held over time against what the
# arena showed). With --update-docs it copies the pictures into docs/ as well; without, the work
# tree stays as it was. Everything it starts it stops again.
#   scripts/practice.sh [--update-docs]
set -euo pipefail
cd "$(dirname "$0")/.."

update_docs=false
case ${1-} in
  '') ;;
  --update-docs) update_docs=true ;;
  *) echo "usage: $0 [--update-docs]" >&2; exit 2 ;;
esac

scripts/install-deps.sh practice
# ImageMagick's own programs, whatever else on the PATH goes by their names.
import=/usr/bin/import convert=/usr/bin/convert

cmake --preset windows >/dev/null
cmake --build --preset windows -j "$(nproc)" --target practice_arena practice_driver Skarnel Presswick >/dev/null
tools=build/windows/tools/practice

out=$PWD/build/practice
rm -rf "$out"
mkdir -p "$out"

source scripts/wine-session.sh

wine "$tools/practice_arena.exe" "$out" >"$out/arena.log" 2>&1 &
arena_pid=$!
for _ in $(seq 300); do [ -s "$out/arena.txt" ] && break; sleep 0.1; done
[ -s "$out/arena.txt" ] || { echo "The arena did not start"; cat "$out/arena.log"; exit 1; }
centres=$(head -1 "$out/arena.txt" | tr -d '\r')
IFS=, read -r ax ay rx ry <<<"$centres"

echo "== Skarnel.exe --manual $centres, playing the practice arena for 20 s"
wine "$tools/practice_driver.exe" "$centres" >"$out/driver.log" 2>&1 &
driver_pid=$!
# The screenshot, at the moment the arena names.
while kill -0 "$driver_pid" 2>/dev/null; do
  if [ -e "$out/photo.now" ] && [ ! -e "$out/screen.png" ]; then
    "$import" -window root "$out/screen.png"
  fi
  sleep 0.02
done
status=0
wait "$driver_pid" || status=$?
wait "$arena_pid" || status=$?
if [ $status -ne 0 ] || [ ! -s "$out/report.txt" ]; then
  echo "The run failed:"
  cat "$out/driver.log" "$out/arena.log"
  exit 1
fi
head -1 "$out/driver.log"
cat "$out/report.txt"

# The screenshot: the arena's window cropped, doubled, and the two captures marked just outside
# their pixels, each with a cross around its centre (where the pointer goes when calibrating).
if [ -s "$out/screen.png" ]; then
  IFS=, read -r wl wt ww wh < <(sed -n 2p "$out/arena.txt" | tr -d '\r')
  ox=$wl oy=$wt scale=2
  marks=()
  mark() {  # left top width height centre-x centre-y colour
    local l=$((($1 - ox) * scale)) t=$((($2 - oy) * scale))
    local r=$((l + $3 * scale - 1)) b=$((t + $4 * scale - 1))
    local x=$((($5 - ox) * scale)) y=$((($6 - oy) * scale))
    marks+=(-stroke "$7" -strokewidth 2 -fill none -draw "rectangle $((l - 2)),$((t - 2)) $((r + 2)),$((b + 2))"
            -strokewidth 1 -draw "line $((x - 14)),$y $((x - 7)),$y" -draw "line $((x + 8)),$y $((x + 15)),$y"
            -draw "line $x,$((y - 14)) $x,$((y - 7))" -draw "line $x,$((y + 8)) $x,$((y + 15))")
  }
  mark $((ax - 18)) $((ay - 25)) 35 50 "$ax" "$ay" '#ff40ff'
  mark $((rx - 35)) $((ry - 35)) 70 70 "$rx" "$ry" '#30d0ff'
  # Beside it, the radar as Skarnel copies it, six times: the own vehicle's pixel and the six
  # pixels where white makes Skarnel go around framed from outside.
  zoom=6 zc=$((35 * 6))
  "$convert" "$out/screen.png" -crop 70x70+$((rx - 35))+$((ry - 35)) +repage -filter point -resize 600% \
    +antialias -fill none -strokewidth 2 \
    -stroke '#ff9020' -draw "rectangle $((34 * zoom - 2)),$((34 * zoom - 2)) $((37 * zoom + 1)),$((36 * zoom + 1))" \
    -strokewidth 1 -stroke '#30d0ff' -draw "rectangle $((zc - 1)),$((zc - 1)) $((zc + zoom)),$((zc + zoom))" \
    -bordercolor '#30d0ff' -border 2 -bordercolor black -border 24x$(((wh * scale - 424) / 2)) \
    "$out/radar-zoom.png"
  height=$((wh * scale))
  "$convert" \( "$out/screen.png" -crop ${ww}x$wh+$ox+$oy +repage -filter point -resize 200% \
    +antialias "${marks[@]}" \) "$out/radar-zoom.png" -background black -gravity center +append \
    -background '#202020' -gravity south -splice 0x86 -gravity northwest \
    -antialias -font DejaVu-Sans -pointsize 17 -stroke none \
    -fill '#ff60ff' -annotate +20+$((height + 8)) "aim square: Skarnel copies 35 x 50 pixels around its centre ($ax, $ay)" \
    -fill '#50d8ff' -annotate +20+$((height + 32)) "radar: Skarnel copies 70 x 70 pixels around its centre ($rx, $ry), the own vehicle; ahead is up; right: that copy, 6x" \
    -fill '#ffa040' -annotate +20+$((height + 56)) "in the copy: the own vehicle's pixel (35, 35) framed blue, the six pixels where white (a wall) makes Skarnel back away and turn framed orange" \
    "$out/practice-arena.png"
else
  echo "No screenshot was taken: there is no practice-arena.png"
fi

gnuplot -e "records='$out'; picture='$out/practice-timeline.png'" tools/practice/timeline.gp

echo
echo "Records: $out (keys.csv, scene.csv, report.txt)"
pictures=()
for picture in practice-arena.png practice-timeline.png; do
  [ -s "$out/$picture" ] && pictures+=("$picture")
done
echo "Pictures: ${pictures[*]/#/$out/}"
if $update_docs; then
  for picture in "${pictures[@]}"; do cp "$out/$picture" docs/; done
  echo "Copied into docs/: ${pictures[*]}"
fi
