#!/usr/bin/env bash
# Records the game's own sound output and measures it with sox: for each level, a run with the
# built-in gunner in which only one kind of sound is heard at a time (the player's guns, the
# hits, the explosions, the sea and wind, the music), and one with everything. Prints the peak
# and the mean level (RMS) of each, the mean taken over the moments that sound. OpenAL Soft
# writes what it mixes to a file through its wave driver, in 32-bit float, so a sample at full
# scale shows as 0.00 dB.
#   AUDIO_LEVELS="1 2" AUDIO_SECONDS=40 bash scripts/audio_levels.sh
set -euo pipefail
cd "$(dirname "$0")/.."
levels=${AUDIO_LEVELS:-1 2 3 4 5}
seconds=${AUDIO_SECONDS:-40}
game=${GUNNER:-build/src/gunner}
out=${AUDIO_OUT:-$(mktemp -d)}
groups=("guns:machinegun,gatling" "hits:hit" "explosion:explosion" "bed:water,wind"
        "music:music_battle" "all:")

record() {  # level group clips
    local wav="$out/level$1_$2.wav" conf="$out/level$1_$2.conf"
    printf '[general]\ndrivers=wave\nchannels=stereo\nsample-type=float32\n[wave]\nfile=%s\n' \
        "$wav" > "$conf"
    local args=(--scene "$1" --seconds "$seconds" --seed 3 --autoplay --quiet)
    [ -n "$3" ] && args+=(--solo-sound "$3")
    ALSOFT_CONF="$conf" xvfb-run -a -s "-screen 0 1024x768x24" "$game" "${args[@]}" >/dev/null 2>&1
}

measure() {  # wav
    local peak mean
    peak=$(sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ {print $4}')
    mean=$(sox "$1" -n silence 1 0.05 -60d -1 0.05 -60d stats 2>&1 | awk '/^RMS lev dB/ {print $4}')
    echo "peak ${peak:-none} dBFS, mean ${mean:-none} dB"
}

for level in $levels; do
    for g in "${groups[@]}"; do
        record "$level" "${g%%:*}" "${g#*:}" &
    done
    wait
    for g in "${groups[@]}"; do
        echo "level $level ${g%%:*}: $(measure "$out/level${level}_${g%%:*}.wav")"
    done
done
echo "recordings in $out"
