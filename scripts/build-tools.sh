# Sourced by the build scripts: the CMake arguments that make a cold build fast with what the
# machine has. Sets kr_tool_args (an array) and exports ccache's settings when it is used.
#
#   clang++   compiles this code in half the time GCC takes
#   mold/lld  links the Qt executables and the plug-in in a fraction of ld's time
#   ccache    a second build of the same sources (another clone, a cleaned folder) hits the cache
#   KR_CCACHE=0 compiles without ccache even where it is installed; on a CI machine (CI set) that
#               is the default: each run starts with an empty cache, which would only fill the
#               disk with objects no later build reads (KR_CCACHE=1 uses it there too)
kr_tool_args=()
if command -v clang++ >/dev/null; then
  kr_tool_args+=(-DCMAKE_CXX_COMPILER=clang++)
fi
for kr_candidate in mold lld; do
  if command -v "ld.$kr_candidate" >/dev/null; then
    kr_tool_args+=(-DKR_LINKER="$kr_candidate")
    break
  fi
done
unset kr_candidate
if [ -n "${CI:-}" ]; then kr_ccache_default=0; else kr_ccache_default=1; fi
if [ "${KR_CCACHE:-$kr_ccache_default}" != 0 ] && command -v ccache >/dev/null; then
  kr_tool_args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # A later build from another clone of the tree still finds its objects.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  # Compiles that use a precompiled header are cached only with these.
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
fi
unset kr_ccache_default
