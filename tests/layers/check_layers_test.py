#!/usr/bin/env python3
"""The include check over a small tree of its own: each form of an upward include fails it."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "layers",
                       "check_layers.py")
PICTURE = """# t

<!-- layers -->
```text
high -> low
  low ->
```
"""


class LayerCheck(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        subprocess.run(["git", "init", "-q", self.root], check=True)
        self.write("README.md", PICTURE)
        self.write("low/Low.h", "#pragma once\n")
        self.write("high/High.h", '#pragma once\n#include "low/Low.h"\n')
        self.write(".gitignore", "ignored/\n")
        self.commit()

    def tearDown(self):
        self.dir.cleanup()

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def commit(self):
        subprocess.run(["git", "-C", self.root, "add", "-A"], check=True)
        subprocess.run(["git", "-C", self.root, "-c", "user.name=t", "-c", "user.email=t@t", "commit", "-q", "--allow-empty", "-m",
                        "t"], check=True)

    def check(self):
        return subprocess.run([sys.executable, CHECKER, self.root], capture_output=True, text=True)

    def test_downward_includes_pass(self):
        run = self.check()
        self.assertEqual(run.returncode, 0, run.stdout)

    def test_every_form_of_an_upward_include_fails(self):
        cases = {
            "quoted, committed": ('#include "high/High.h"\n', True),
            "angled, committed": ("#include <high/High.h>\n", True),
            "quoted, not yet committed": ('#include "high/High.h"\n', False),
            "angled, not yet committed": ("# include <high/High.h>\n", False),
        }
        for name, (line, committed) in cases.items():
            with self.subTest(name):
                self.write("low/Up.cpp", "// up\n" + line)
                if committed:
                    self.commit()
                run = self.check()
                self.assertEqual(run.returncode, 1, run.stdout)
                self.assertIn("low/Up.cpp:2: low may not include high/High.h", run.stdout)
                os.remove(os.path.join(self.root, "low/Up.cpp"))
                self.commit()

    def test_ignored_files_and_library_headers_are_not_checked(self):
        self.write("ignored/low/Up.cpp", '#include "high/High.h"\n')
        self.write("low/Lib.cpp", "#include <vector>\n#include <gtest/gtest.h>\n")
        run = self.check()
        self.assertEqual(run.returncode, 0, run.stdout)


if __name__ == "__main__":
    unittest.main()
