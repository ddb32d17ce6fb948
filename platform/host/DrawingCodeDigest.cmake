# Writes OUTPUT, a header that names the drawing code of the image library by a digest of its
# sources (SOURCES, a list): the disk cache keeps its pictures in a folder named after it, so a
# build whose drawing code is unchanged reads the pictures an earlier build drew.
set(digests "")
foreach(source IN LISTS SOURCES)
  file(SHA1 "${source}" digest)
  string(APPEND digests "${digest}")
endforeach()
string(SHA1 digest "${digests}")
file(WRITE "${OUTPUT}.new" "// Made by the build from platform/host/DrawingCodeDigest.cmake.\n#pragma once\n\n"
  "inline constexpr char kDrawingCodeDigest[] = \"${digest}\";\n")
# Rewritten only when it changes: whatever includes it is compiled again only then.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
