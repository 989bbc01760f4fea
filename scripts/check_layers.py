#!/usr/bin/env python3
"""Checks that every #include of the tree points down the layers.

  app -> content -> game -> engine    a layer includes only itself and the layers below it
  tests/                              included only from tests/ (bench/ and fuzz/ are outside)
  engine/<folder>                     includes itself and folders of lower tiers in ENGINE_TIERS
  game/<folder>                       includes itself and game/core (with its subfolders)
  library headers                     only the files in LIBRARIES see SDL, GL, AL, Bullet, Detour, curl, JNI
  private headers                     a header that exposes a library stays inside its folder

Prints one line per offending include (file:line: from -> to: rule) and exits 1; exits 0 when there is
none. --pending names a file of folder edges ("game/animals -> game/weapons") that are known and still
being removed: they pass, and an entry the tree no longer needs fails, so that the list only shrinks.
"""
import argparse
import os
import re
import sys

# Lower tiers first. A folder includes its own tier's folders only if it is that folder.
ENGINE_TIERS = [
    ["math"],
    ["core"],
    ["camera"],
    ["input", "physics", "nav", "anim", "audio", "net"],
    ["ui"],
    ["render"],
    ["kits"],
    ["app", "android"],
]

# The product's layers, lowest first. bench/ and fuzz/ stand beside app/: they may include any of them.
PRODUCT_LAYERS = ["engine", "game", "content", "app"]

# Library headers (by the include's path) and the only files, or folders (ending in "/"), that see them.
LIBRARIES = [
    ("SDL", re.compile(r"^SDL2?/|^SDL(_\w+)?\.h$"), ["engine/app/", "tests/engine/app/"]),
    ("X11", re.compile(r"^X11/"), ["engine/app/x11_window_guard.cpp", "tests/engine/app/"]),
    ("OpenGL", re.compile(r"^(GL|GLES\d*|EGL|KHR)/"), ["engine/render/gl_api.h"]),
    ("OpenAL", re.compile(r"^AL/"), ["engine/audio/openal_device.cpp"]),
    ("Bullet", re.compile(r"^(bt\w+\.h$|BulletCollision/|BulletDynamics/|BulletSoftBody/|LinearMath/)"),
     ["engine/physics/bullet/"]),
    ("Recast/Detour", re.compile(r"^(Detour\w*\.h$|Recast\w*\.h$|DetourCrowd/|DetourTileCache/|recastnavigation/)"),
     ["engine/nav/detour_runtime.cpp", "engine/nav/recast_builder.cpp", "engine/nav/detour_glue.h"]),
    ("curl", re.compile(r"^curl/"), ["engine/net/"]),
    ("JNI", re.compile(r"^jni\.h$"), ["engine/android/", "tests/bridge/", "bench/android_bench.cpp"]),
]

# Headers that hand a library's types to their includer, and the folder they stay in (its tests too).
PRIVATE_HEADERS = [
    ("engine/physics/bullet/", "engine/physics"),
    ("engine/nav/detour_glue.h", "engine/nav"),
    ("engine/render/gl_api.h", "engine/render"),
    ("engine/app/sdl_keys.h", "engine/app"),
]

SOURCE_SUFFIXES = (".h", ".hpp", ".hh", ".inc", ".cpp", ".cc", ".cxx", ".c")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
GROUPED_TOPS = {"engine", "game", "content", "tests"}


def folder_of(path):
    """engine/core/x.h -> engine/core; game/core/events/x.h -> game/core; app/main.cpp -> app."""
    parts = path.split("/")
    if parts[0] in GROUPED_TOPS and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0]


def matches(path, patterns):
    return any(path.startswith(p) if p.endswith("/") else path == p for p in patterns)


def engine_tier(folder):
    for tier, names in enumerate(ENGINE_TIERS):
        if folder in names:
            return tier
    return None


def source_files(root):
    for dirpath, dirnames, filenames in os.walk(root):
        rel_dir = os.path.relpath(dirpath, root)
        dirnames[:] = sorted(d for d in dirnames
                             if not d.startswith(".") and not (rel_dir == "." and d.startswith("build")))
        for name in sorted(filenames):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(rel_dir, name)).replace(os.sep, "/")


def resolve(root, including, target):
    """The include's path from the root: rooted paths as they are, else relative to the including file."""
    if target.split("/")[0] in PRODUCT_LAYERS + ["tests", "bench", "fuzz"]:
        return target
    local = os.path.normpath(os.path.join(os.path.dirname(including), target)).replace(os.sep, "/")
    return local if os.path.isfile(os.path.join(root, local)) else None


def quoted_rule(source, target):
    """The rule a quoted include from `source` to `target` breaks, or None."""
    src_top, dst_top = source.split("/")[0], target.split("/")[0]
    src, dst = folder_of(source), folder_of(target)
    if dst_top == "tests" and src_top != "tests":
        return "nothing outside tests/ includes tests/"
    for header, owner in PRIVATE_HEADERS:
        if matches(target, [header]) and src != owner and not source.startswith("tests/" + owner + "/"):
            return f"{header} exposes its library; only {owner}/ includes it"
    if src_top in PRODUCT_LAYERS and dst_top in PRODUCT_LAYERS:
        if PRODUCT_LAYERS.index(dst_top) > PRODUCT_LAYERS.index(src_top):
            return "app -> content -> game -> engine: nothing includes a layer above its own"
    if src_top == "engine" and dst_top == "engine" and src != dst:
        from_tier, to_tier = engine_tier(src.split("/")[-1]), engine_tier(dst.split("/")[-1])
        for folder, tier in ((src, from_tier), (dst, to_tier)):
            if tier is None and folder != "engine":
                return f"{folder} has no place in the engine's tiers (ENGINE_TIERS in scripts/check_layers.py)"
        if from_tier is not None and to_tier is not None and to_tier >= from_tier:
            side = "beside" if to_tier == from_tier else "above"
            return f"an engine folder includes only itself and lower tiers ({dst} is {side} {src})"
    if src_top == "game" and dst_top == "game" and src != dst and dst != "game/core":
        return "a game folder includes only itself and game/core"
    return None


def library_rule(source, target):
    for name, pattern, allowed in LIBRARIES:
        if pattern.search(target) and not matches(source, allowed):
            return f"only {', '.join(allowed)} include {name} headers"
    return None


def read_pending(path):
    edges = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.split("#", 1)[0].strip()
            if not text:
                continue
            parts = [p.strip() for p in text.split("->")]
            if len(parts) != 2 or not all(parts):
                sys.exit(f"{path}:{number}: expected \"from-folder -> to-folder\", found \"{line.strip()}\"")
            edges[(parts[0], parts[1])] = number
    return edges


def check(root, pending):
    problems, used = [], set()
    files = includes = 0
    for source in source_files(root):
        files += 1
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                includes += 1
                kind, written = m.groups()
                if kind == "<":
                    target, rule = written, library_rule(source, written)
                else:
                    target = resolve(root, source, written)
                    rule = quoted_rule(source, target) if target else None
                if not rule:
                    continue
                edge = (folder_of(source), folder_of(target) if kind == '"' else f"<{written}>")
                if edge in pending:
                    used.add(edge)
                    continue
                problems.append(f"{source}:{number}: {edge[0]} -> {edge[1]} (\"{written}\"): {rule}")
    for edge, number in sorted(pending.items(), key=lambda item: item[1]):
        if edge not in used:
            problems.append(f"pending list, line {number}: {edge[0]} -> {edge[1]} no longer occurs; "
                            "remove it from the list")
    return problems, files, includes, len(used)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                        help="the tree to check (default: this repository)")
    parser.add_argument("--pending", help="file of known folder edges still being removed")
    args = parser.parse_args()
    pending = read_pending(args.pending) if args.pending else {}
    problems, files, includes, still_pending = check(os.path.abspath(args.root), pending)
    for p in problems:
        print(p)
    if problems:
        print(f"layering: {len(problems)} problem(s) in {files} files", file=sys.stderr)
        return 1
    note = f", {still_pending} pending edge(s) still allowed" if still_pending else ""
    print(f"layering: {includes} includes in {files} files point down the layers{note}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
