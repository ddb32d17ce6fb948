#!/usr/bin/env python3
"""Compiles every source file of the project on its own, and every header on its own, with
the flags of a configured and built tree (its compile_commands.json), checking syntax only.

A unity build compiles its sources in batches, where a file that misses an include still
compiles when a file before it in the batch brought the header in; a user's build compiles
each file alone and stops there. This check finds such a file in the build CI already made:
each source of a batch is compiled alone with its batch's flags, each header that no source
includes first alone with the flags of a compile that includes it (the build's dependency log), else of a source of its folder. The precompiled headers stay: they hold only the standard
library's, Qt's and GoogleTest's headers.

    python3 scripts/check-includes.py BUILD_DIR [--jobs N] [--no-headers]
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import time

UNITY_SOURCE = re.compile(r"unity_[0-9]+_cxx\.cxx$")
UNITY_INCLUDE = re.compile(r'^#include "(.+)"$', re.MULTILINE)
# Arguments that name the compile's outputs, each followed by its value.
OUTPUT_OPTIONS = {"-o", "-MT", "-MF", "-MQ"}


def project_files(root, suffix):
    listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "*" + suffix], check=True,
                            capture_output=True, text=True).stdout
    return [os.path.join(root, f) for f in listed.split("\0") if f]


def includes_first(source, header):
    """Whether source exists and its first include is header (a path from the project's top)."""
    try:
        with open(source) as f:
            for line in f:
                if line.startswith("#include"):
                    return line.split()[1].strip('"<>') == header
    except OSError:
        pass
    return False


def syntax_only(arguments, source):
    """The compile of arguments, turned into a syntax check of source alone."""
    out = []
    skip = False
    for i, a in enumerate(arguments):
        if skip:
            skip = False
            continue
        if i == 0 and os.path.basename(a) == "ccache":
            continue
        if a in OUTPUT_OPTIONS:
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD") or a == arguments[-1]:
            continue
        out.append(a)
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)))
    parser.add_argument("--no-headers", action="store_true", help="check the sources only")
    options = parser.parse_args()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build = os.path.abspath(options.build)
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = json.load(f)

    checks = {}  # file -> (arguments without the file, working folder, header?)
    folder_flags = {}  # source folder -> (arguments, working folder) of a source there
    object_flags = {}  # object file -> (arguments, working folder) of its compile
    for entry in entries:
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        if arguments[-1] != entry["file"]:
            # The source is the last argument in every compile CMake writes for Ninja.
            arguments = [a for a in arguments if a != entry["file"]] + [entry["file"]]
        file = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if UNITY_SOURCE.search(file):
            with open(file) as f:
                sources = UNITY_INCLUDE.findall(f.read())
        else:
            sources = [file]
        for position, source in enumerate(sources):
            source = os.path.normpath(source)
            if not source.startswith(root + os.sep) or source.startswith(build + os.sep):
                continue
            base = syntax_only(arguments, source)
            folder_flags.setdefault(os.path.dirname(source), (base, entry["directory"]))
            if "-o" in arguments:
                output = os.path.normpath(os.path.join(entry["directory"], arguments[arguments.index("-o") + 1]))
                object_flags.setdefault(output, (base, entry["directory"]))
            # A source alone in the build, or first in its batch, compiled alone already.
            if UNITY_SOURCE.search(file) and position > 0:
                checks[source] = (base, entry["directory"], False)

    # The first compile that includes a header gives it its flags: a folder may hold targets
    # with different flags (Qt or not).
    header_flags = {}
    log = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True).stdout
    current = None
    for line in log.splitlines():
        if not line.startswith(" "):
            current = object_flags.get(os.path.normpath(os.path.join(build, line.split(":")[0])))
        elif current:
            header_flags.setdefault(os.path.normpath(os.path.join(build, line.strip())), current)

    known = {s for s in project_files(root, ".cpp")}
    missing_flags = []
    for header in [] if options.no_headers else project_files(root, ".h"):
        # A header its own source includes first is compiled on its own with that source.
        if includes_first(os.path.splitext(header)[0] + ".cpp", os.path.relpath(header, root)):
            continue
        folder = os.path.dirname(header)
        while folder.startswith(root) and folder not in folder_flags:
            folder = os.path.dirname(folder)
        if header in header_flags:
            base, directory = header_flags[header]
            checks[header] = (base, directory, True)
        elif folder in folder_flags:
            base, directory = folder_flags[folder]
            checks[header] = (base, directory, True)
        else:
            missing_flags.append(header)
    # A source the build never compiled would escape the check: say so.
    compiled = {s for s in folder_flags}  # folders seen
    for source in sorted(known):
        if os.path.dirname(source) not in compiled and not source.startswith(os.path.join(root, "build")):
            missing_flags.append(source)

    def run(item):
        path, (base, directory, header) = item
        language = ["-x", "c++-header"] if header else []
        start = time.monotonic()
        done = subprocess.run(base + ["-fsyntax-only"] + language + [path], cwd=directory,
                              capture_output=True, text=True)
        seconds[header] += time.monotonic() - start
        return path, done.returncode, done.stdout + done.stderr

    seconds = {False: 0.0, True: 0.0}

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        for path, status, output in pool.map(run, sorted(checks.items())):
            if status != 0:
                failed += 1
                print(f"-- {os.path.relpath(path, root)} does not compile on its own:\n{output}")
    sources = sum(1 for v in checks.values() if not v[2])
    print(f"{sources} sources of unity batches ({seconds[False]:.0f} s) and {len(checks) - sources} headers "
          f"({seconds[True]:.0f} s) compiled on their own, {failed} failed")
    for path in missing_flags:
        print(f"-- no compile flags for {os.path.relpath(path, root)}: not in the build")
    return 1 if failed or missing_flags else 0


if __name__ == "__main__":
    sys.exit(main())
