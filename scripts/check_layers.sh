#!/usr/bin/env bash
# Holds every include in src/ and tests/ to the layering the build declares: a file may include
# headers of its own folder and of the folders whose libraries its folder's library links,
# directly or through others; a test in tests/<folder> is held to <folder>'s library the same
# way, and may include the test helpers besides. The build writes the links as one line per library folder,
#   <folder>:<linked folder>;<linked folder>;...
# to <build>/layers.txt; this prints each include that runs against them and fails if any does.
#   scripts/check_layers.sh <build>/layers.txt [source root]
set -euo pipefail
layers=${1:?usage: check_layers.sh <build>/layers.txt [source root]}
root=${2:-$(cd "$(dirname "$0")/.." && pwd)}

declare -A links
while IFS=: read -r folder linked; do
    [ -n "$folder" ] && links[$folder]=${linked//;/ }
done <"$layers"

# Every folder a folder may reach, through the links of the folders it links.
declare -A reach
for folder in "${!links[@]}"; do
    reached=" "
    pending=${links[$folder]}
    while [ -n "${pending// /}" ]; do
        read -r next pending <<<"$pending" || true
        case "$reached" in *" $next "*) continue ;; esac
        reached+="$next "
        pending+=" ${links[$next]:-}"
    done
    reach[$folder]=$reached
done

# The library folder a header path belongs to: the longest folder that starts it.
owner_of() {
    local path=$1 best="" folder
    for folder in "${!links[@]}"; do
        if [[ "$path" == "$folder/"* && ${#folder} -gt ${#best} ]]; then
            best=$folder
        fi
    done
    printf '%s' "$best"
}

wrong=0
# Each file under <top>/<folder> (src/ or tests/), held to what <folder>'s library builds on;
# includes that name no library folder (a test's own helpers) are left alone.
check_folder() {
    local top=$1 folder=$2 file line line_number header target
    [ -d "$root/$top/$folder" ] || return 0
    while IFS= read -r -d '' file; do
        # A file in a nested library folder (platform/core under platform) is that one's.
        [ "$(owner_of "${file#"$root/$top"/}")" = "$folder" ] || continue
        line_number=0
        while IFS= read -r line; do
            line_number=$((line_number + 1))
            [[ "$line" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
            header=${BASH_REMATCH[1]}
            target=$(owner_of "$header")
            [ -z "$target" ] || [ "$target" = "$folder" ] && continue
            case "${reach[$folder]}" in *" $target "*) continue ;; esac
            echo "${file#"$root"/}:$line_number: includes $header, but $folder does not build on $target"
            wrong=1
        done <"$file"
    done < <(find "$root/$top/$folder" \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
}
for folder in "${!links[@]}"; do
    check_folder src "$folder"
    check_folder tests "$folder"
done
if [ $wrong = 0 ]; then
    echo "Every include in src/ and tests/ follows the layering in $layers."
fi
exit $wrong
