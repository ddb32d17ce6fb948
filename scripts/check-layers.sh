#!/usr/bin/env bash
# Lists every include that runs against the layering: a file may include its own folder and
# folders of a lower layer, never one of its own layer or above. Exits 1 when it lists any.
# Tests, benchmarks and fuzz targets stand above everything and are not checked.
set -euo pipefail
cd "$(dirname "$0")/.."

# Folder and layer, lowest first. Folders of one layer do not include each other.
layers='
platform/com 0
platform/win 1
platform/host 1
memory/model 2
memory/wire 3
memory/store 3
effects 4
memory/api 5
emulator 5
widgets/toolkit 6
widgets/controls 7
widgets/composite 8
widgets/graphics 8
windows/channel 9
windows/console 9
windows/library 9
editors/effect 9
editors/addon 10
shell 11
plugin 12
hostapp 13
'

git ls-files -- '*.h' '*.cpp' | grep -vE '^(tests|bench|fuzz)/' |
  xargs grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' |
  awk -v layers="$layers" '
    BEGIN {
      n = split(layers, rows, "\n")
      for (i = 1; i <= n; i++)
        if (split(rows[i], f, " ") == 2) { rank[f[1]] = f[2]; folders[++count] = f[1] }
    }
    # The folder of the table that holds a path: the longest prefix that matches.
    function folderOf(path,    i, best) {
      best = ""
      for (i = 1; i <= count; i++)
        if (index(path, folders[i] "/") == 1 && length(folders[i]) > length(best)) best = folders[i]
      return best
    }
    {
      split($0, parts, ":")
      file = parts[1]; line = parts[2]
      match($0, /"[^"]+"/)
      target = substr($0, RSTART + 1, RLENGTH - 2)
      from = folderOf(file)
      to = folderOf(target)
      if (from == "") { printf "%s: not in a layer of scripts/check-layers.sh\n", file; bad = 1; next }
      if (to == "" || to == from) next
      if (rank[to] >= rank[from]) {
        printf "%s:%s: %s (layer %d) includes %s (layer %d)\n", file, line, from, rank[from], target, rank[to]
        bad = 1
      }
    }
    END { exit bad }'
echo "layers: every include runs downwards"
