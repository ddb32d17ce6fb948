#!/usr/bin/env bash
# Lists every include that runs against the layering: a file may include its own folder and
# folders of a lower layer, never one of its own layer or above. Exits 1 when it lists any.
# Tests, benchmarks, fuzz targets and the build's own sources (cmake/) stand above everything:
# they are not checked, and no source includes them.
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

# The build lists its folders in KR_FOLDERS in link order: each must stand in the table, at a
# layer no lower than the folder before it.
awk -v layers="$layers" '
  BEGIN {
    n = split(layers, rows, "\n")
    for (i = 1; i <= n; i++)
      if (split(rows[i], f, " ") == 2) rank[f[1]] = f[2]
    last = -1
  }
  /^set\(KR_FOLDERS/ { inside = 1; next }
  inside && /\)/ { inside = 0 }
  inside {
    folder = $1
    if (!(folder in rank)) { printf "CMakeLists.txt: %s is in no layer of scripts/check-layers.sh\n", folder; bad = 1; next }
    if (rank[folder] < last) { printf "CMakeLists.txt: %s is listed after a folder of a higher layer\n", folder; bad = 1 }
    last = rank[folder]
  }
  END { exit bad }' CMakeLists.txt

# Tracked files and new ones not yet added, so a check before a commit sees them too.
git ls-files -co --exclude-standard -- '*.h' '*.cpp' | grep -vE '^(tests|bench|fuzz|build|cmake)/' |
  xargs grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+[">]' |
  awk -v layers="$layers" '
    BEGIN {
      n = split(layers, rows, "\n")
      for (i = 1; i <= n; i++)
        if (split(rows[i], f, " ") == 2) { rank[f[1]] = f[2]; folders[++count] = f[1] }
      # The top folders of the project: an include below one of them names a project header.
      top = "^(platform|memory|effects|emulator|widgets|windows|editors|shell|plugin|hostapp|tests|bench|fuzz)/"
    }
    # The folder of the table that holds a path: the longest prefix that matches.
    function folderOf(path,    i, best) {
      best = ""
      for (i = 1; i <= count; i++)
        if (index(path, folders[i] "/") == 1 && length(folders[i]) > length(best)) best = folders[i]
      return best
    }
    # A path relative to the including file, made relative to the project root.
    function resolve(dir, path,    p, n, i, out, k) {
      n = split(dir "/" path, p, "/")
      k = 0
      for (i = 1; i <= n; i++) {
        if (p[i] == "" || p[i] == ".") continue
        if (p[i] == "..") { if (k > 0) k--; continue }
        out[++k] = p[i]
      }
      path = ""
      for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
      return path
    }
    {
      split($0, parts, ":")
      file = parts[1]; line = parts[2]
      match($0, /["<][^">]+[">]/)
      target = substr($0, RSTART + 1, RLENGTH - 2)
      if (index(target, "../") == 1 || index(target, "./") == 1) {
        dir = file; sub(/\/[^\/]*$/, "", dir)
        target = resolve(dir, target)
      }
      from = folderOf(file)
      if (from == "") { printf "%s: not in a layer of scripts/check-layers.sh\n", file; bad = 1; next }
      if (target !~ top) next
      to = folderOf(target)
      if (to == "") {
        printf "%s:%s: %s includes %s, which is in no layer\n", file, line, from, target
        bad = 1
        next
      }
      if (to == from) next
      if (rank[to] >= rank[from]) {
        printf "%s:%s: %s (layer %d) includes %s (layer %d)\n", file, line, from, rank[from], target, rank[to]
        bad = 1
      }
    }
    END { exit bad }'
echo "layers: every include runs downwards"
