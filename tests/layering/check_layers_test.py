#!/usr/bin/env python3
"""The layering check run over small trees written for each case: it passes a tree whose includes all
point down, and names every include that goes up or sideways (file:line, from -> to, the rule)."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_layers.py")

# Every file of a tree that passes: each layer and engine tier reaches down, tests reach anywhere.
CLEAN = {
    "engine/math/math.h": "#include <glm/glm.hpp>\n",
    "engine/core/object.h": '#include "engine/math/math.h"\n',
    "engine/camera/camera.h": '#include "engine/core/object.h"\n',
    "engine/input/input.h": '#include "engine/core/object.h"\n',
    "engine/physics/physics.h": '#include "engine/core/object.h"\n',
    "engine/physics/bullet/world.h": "#include <btBulletDynamicsCommon.h>\n",
    "engine/physics/bullet/world.cpp": '#include "engine/physics/bullet/world.h"\n#include "world_parts.h"\n',
    "engine/physics/bullet/world_parts.h": "",
    "engine/ui/widget.h": '#include "engine/camera/camera.h"\n#include "engine/input/input.h"\n',
    "engine/render/renderer.h": '#include "engine/ui/widget.h"\n',
    "engine/render/gl_api.h": "#include <GL/glcorearb.h>\n",
    "engine/render/gl.cpp": '#include "engine/render/gl_api.h"\n',
    "engine/app/window.cpp": '#include <SDL2/SDL.h>\n#include "engine/render/renderer.h"\n',
    "game/core/hub.h": '#include "engine/render/renderer.h"\n',
    "game/core/events/channels.h": '#include "game/core/hub.h"\n',
    "game/animals/dino.cpp": '#include "game/animals/dino.h"\n#include "game/core/events/channels.h"\n',
    "game/animals/dino.h": "",
    "content/scenes/hunt.cpp": '#include "game/animals/dino.h"\n',
    "app/main.cpp": '#include "content/scenes/hunt.cpp"\n#include "engine/app/window.cpp"\n',
    "bench/hunt_bench.cpp": '#include "app/main.cpp"\n',
    "tests/support/harness.h": '#include "content/scenes/hunt.cpp"\n',
    "tests/engine/physics/world_test.cpp": '#include "engine/physics/bullet/world.h"\n',
    "tests/engine/app/window_test.cpp": "#include <SDL2/SDL.h>\n",
}

# An engine header that includes a higher engine tier, one beside it, and the game above the engine.
ENGINE_UP = {
    "engine/core/object.h": '#include "engine/render/renderer.h"\n',
    "engine/physics/physics.h": '#include "engine/core/object.h"\n#include "engine/nav/nav.h"\n',
    "engine/nav/nav.h": "",
    "engine/render/renderer.h": '#include "engine/core/object.h"\n\n#include "game/core/hub.h"\n',
    "engine/sound/sound.h": '#include "engine/core/object.h"\n',
    "game/core/hub.h": "",
}

# A game folder that includes another game folder, game/core reaching out, and the game seeing libraries.
GAME_SIDEWAYS = {
    "game/core/hub.h": '#include "game/menus/menu.h"\n',
    "game/menus/menu.h": '#include "game/core/hub.h"\n',
    "game/animals/dino.cpp": (
        '#include "game/core/hub.h"\n#include "game/weapons/gun.h"\n#include "game/animals/dino.h"\n'),
    "game/animals/dino.h": "",
    "game/weapons/gun.h": '#include <SDL2/SDL.h>\n#include "engine/physics/bullet/world.h"\n',
    "engine/physics/bullet/world.h": "#include <btBulletDynamicsCommon.h>\n",
    "content/scenes/hunt.cpp": '#include "app/main.cpp"\n',
    "app/main.cpp": '#include "tests/support/harness.h"\n',
    "tests/support/harness.h": "",
}

PROBLEM = re.compile(r"^(\S+:\d+): (\S+) -> (\S+) \((.*)\): (.*)$")


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


def run_check(files, pending=None):
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, files)
        args = [sys.executable, CHECK, "--root", root]
        if pending is not None:
            with open(os.path.join(root, "pending.txt"), "w", encoding="utf-8") as f:
                f.write(pending)
            args += ["--pending", os.path.join(root, "pending.txt")]
        done = subprocess.run(args, capture_output=True, text=True, check=False)
    return done.returncode, done.stdout.splitlines()


class LayeringCheck(unittest.TestCase):
    def assert_problems(self, files, expected):
        """`expected`: (place, from, to, words of the rule) for every problem, in the order printed."""
        code, lines = run_check(files)
        self.assertEqual(code, 1, lines)
        found = [PROBLEM.match(line) for line in lines]
        self.assertTrue(all(found), lines)
        self.assertEqual([m.group(1, 2, 3) for m in found], [e[:3] for e in expected], "\n".join(lines))
        for m, e in zip(found, expected):
            self.assertIn(e[3], m.group(5), m.group(0))

    def test_a_tree_whose_includes_point_down_passes(self):
        code, lines = run_check(CLEAN)
        self.assertEqual(code, 0, lines)
        self.assertEqual(len(lines), 1)
        self.assertIn("point down the layers", lines[0])

    def test_an_engine_header_that_includes_upwards_or_sideways_fails(self):
        self.assert_problems(ENGINE_UP, [
            ("engine/core/object.h:1", "engine/core", "engine/render", "engine/render is above engine/core"),
            ("engine/physics/physics.h:2", "engine/physics", "engine/nav", "engine/nav is beside engine/physics"),
            ("engine/render/renderer.h:3", "engine/render", "game/core", "nothing includes a layer above"),
            ("engine/sound/sound.h:1", "engine/sound", "engine/core", "no place in the engine's tiers"),
        ])

    def test_a_game_folder_that_includes_another_outside_game_core_fails(self):
        self.assert_problems(GAME_SIDEWAYS, [
            ("app/main.cpp:1", "app", "tests/support", "nothing outside tests/ includes tests/"),
            ("content/scenes/hunt.cpp:1", "content/scenes", "app", "nothing includes a layer above"),
            ("game/animals/dino.cpp:2", "game/animals", "game/weapons", "only itself and game/core"),
            ("game/core/hub.h:1", "game/core", "game/menus", "only itself and game/core"),
            ("game/weapons/gun.h:1", "game/weapons", "<SDL2/SDL.h>", "include SDL headers"),
            ("game/weapons/gun.h:2", "game/weapons", "engine/physics", "only engine/physics/ includes it"),
        ])

    def test_pending_edges_pass_and_an_entry_no_longer_needed_fails(self):
        pending = ("# being removed\ngame/core -> game/menus\ngame/animals -> game/weapons\n"
                   "game/weapons -> <SDL2/SDL.h>\ngame/weapons -> engine/physics\napp -> tests/support\n"
                   "content/scenes -> app\ngame/menus -> game/hud  # gone already\n")
        code, lines = run_check(GAME_SIDEWAYS, pending)
        self.assertEqual(code, 1, lines)
        self.assertEqual(lines, ["pending list, line 8: game/menus -> game/hud no longer occurs; "
                                 "remove it from the list"])

        code, lines = run_check(GAME_SIDEWAYS, pending.replace("game/menus -> game/hud  # gone already\n", ""))
        self.assertEqual(code, 0, lines)
        self.assertIn("6 pending edge(s) still allowed", lines[0])

    def test_a_malformed_pending_line_is_refused(self):
        code, _ = run_check(CLEAN, "game/core game/menus\n")
        self.assertNotEqual(code, 0)


if __name__ == "__main__":
    unittest.main()
