# The timeline of a practice run: what the arena showed against the keys Skarnel held.
#   gnuplot -e "records='DIR'; picture='FILE.png'" timeline.gp
# DIR holds the arena's scene.csv and timeline.dat.
set terminal pngcairo size 1400,760 font "DejaVu Sans,12" background "#ffffff"
set output picture
set datafile separator ","
set multiplot

end = 20.5
set xrange [0:end]
set lmargin at screen 0.17
set rmargin at screen 0.97
set grid xtics lc "#dddddd"
set xtics 1

# Top: where the nearest contact lay, and what the vehicle's heading did.
set tmargin at screen 0.92
set bmargin at screen 0.66
set title "Skarnel in the practice arena" font ",15"
set ylabel "degrees"
set yrange [-180:180]
set ytics 45
set format x ""
set key top right horizontal font ",11"
set object 1 rect from 0,-10 to end,10 fc "#e8f5e8" fs solid noborder behind
plot records."/scene.csv" skip 1 using 1:4 with lines lw 1.5 lc "#999999" \
       title "vehicle heading (from its start)", \
     "" skip 1 using 1:($13 > 0 ? $15 : NaN) with lines lw 2 lc "#1a8d1a" \
       title "nearest radar contact's bearing (0 = ahead; shaded: within 10 deg)"
unset object 1
unset title

# Bottom: bars of the keys held and of what the arena showed.
set datafile separator whitespace
set tmargin at screen 0.64
set bmargin at screen 0.07
set ylabel ""
set yrange [0.3:9.7] reverse
set ytics ("UP (forward)" 1, "DOWN (reverse)" 2, "LEFT" 3, "RIGHT" 4, "SPACE (fire)" 5, \
           "target in aim square" 7, "power-up in aim square" 8, "wall at the vehicle (radar)" 9) \
    font ",11"
set format x "%g"
set xlabel "seconds of the arena's script"
unset key
set style fill solid 1.0 noborder
colour(row) = row == 1 ? 0x4060c0 : row == 2 ? 0xc03030 : row == 3 ? 0xe08000 : row == 4 ? 0x8040c0 : \
              row == 5 ? 0x202020 : row == 7 ? 0x20c020 : row == 8 ? 0x8090ff : 0x909090
set arrow 1 from 0,6 to end,6 nohead lc "#bbbbbb" dt 2
# A bar at least 0.02 s wide, so that the shortest presses still show.
plot records."/timeline.dat" using (($2 + $3) / 2):1:(($3 - $2) / 2 > 0.01 ? ($3 - $2) / 2 : 0.01):(0.36):(colour($1)) \
       with boxxyerror lc rgb variable
unset multiplot
