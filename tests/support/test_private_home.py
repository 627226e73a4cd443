"""private-home, which runs every test in a home of its own, and clean-run, which fails make test
when the tests left something in the real home or in their TMPDIR."""
import os
import subprocess
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
PRIVATE_HOME = os.path.join(HERE, "private-home")
CLEAN_RUN = os.path.join(HERE, "clean-run")


class PrivateHomeTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.tmp = self.scratch.name

    def tearDown(self):
        self.scratch.cleanup()

    def run_launched(self, script):
        return subprocess.run([PRIVATE_HOME, "sh", "-c", script],
                              env=dict(os.environ, TMPDIR=self.tmp), capture_output=True,
                              text=True, timeout=60)

    def test_every_folder_is_fresh_inside_one_temporary_folder_gone_after_a_pass(self):
        names = ["HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                 "XDG_RUNTIME_DIR", "TMPDIR"]
        script = "".join(f'echo "${name}"; test -d "${name}" || exit 9; ' for name in names)
        first = self.run_launched(script + 'stat -c %a "$XDG_RUNTIME_DIR"; touch "$HOME/.config/x"')
        second = self.run_launched(script)
        self.assertEqual((first.returncode, second.returncode), (0, 0), first.stderr)
        paths = first.stdout.split()[:-1]
        self.assertEqual(first.stdout.split()[-1], "700")
        folder = paths[-1]
        self.assertEqual(os.path.dirname(folder), self.tmp)
        for path in paths[:-1]:
            self.assertTrue(path.startswith(folder + "/"), path)
        self.assertNotIn(folder, second.stdout)
        self.assertEqual(os.listdir(self.tmp), [])

    def test_a_failed_test_or_one_leaving_temporary_files_keeps_its_folder_and_says_why(self):
        cases = [("exit 3", 3, "the test failed with status 3"),
                 ('touch "$TMPDIR/stray"', 1, "the test passed but left files in its TMPDIR"),
                 ('mkdir "$TMPDIR/.hidden"', 1, "the test passed but left files in its TMPDIR")]
        for script, status, reason in cases:
            with self.subTest(script=script):
                result = self.run_launched(script)
                self.assertEqual(result.returncode, status)
                kept = [name for name in os.listdir(self.tmp)
                        if os.path.exists(os.path.join(self.tmp, name, "kept-because"))]
                self.assertEqual(len(kept), 1)
                folder = os.path.join(self.tmp, kept[0])
                with open(os.path.join(folder, "kept-because"), encoding="utf-8") as note:
                    self.assertTrue(note.readline().startswith(reason))
                self.assertIn(folder, result.stderr)
                subprocess.run(["rm", "-rf", folder], check=True)

    def test_a_process_the_test_left_running_is_ended(self):
        result = self.run_launched("sleep 300 >/dev/null 2>&1 & echo $!")
        self.assertEqual(result.returncode, 0, result.stderr)
        pid = int(result.stdout)
        for _ in range(50):
            if not os.path.exists(f"/proc/{pid}"):
                break
            time.sleep(0.1)
        else:
            self.fail(f"expected the stray process {pid} ended")


class CleanRunTest(unittest.TestCase):
    def setUp(self):
        self.scratch = None

    def fresh(self):
        """A home with settings of its own and an empty TMPDIR, new for each case."""
        if self.scratch:
            self.scratch.cleanup()
        self.scratch = tempfile.TemporaryDirectory()
        self.home = os.path.join(self.scratch.name, "home")
        self.tmp = os.path.join(self.scratch.name, "tmp")
        os.makedirs(os.path.join(self.home, ".local", "share"))
        os.makedirs(os.path.join(self.home, ".cache", "ccache"))
        os.makedirs(self.tmp)
        with open(os.path.join(self.home, ".local", "share", "settings"), "w") as settings:
            settings.write("kept\n")

    def tearDown(self):
        if self.scratch:
            self.scratch.cleanup()

    def clean_run(self, *command):
        environment = dict(os.environ, HOME=self.home, TMPDIR=self.tmp)
        environment.pop("CCACHE_DIR", None)
        return subprocess.run([CLEAN_RUN, "--", *command], env=environment, capture_output=True,
                              text=True, timeout=60)

    def test_what_the_command_leaves_decides(self):
        # (shell command, status, words in what clean-run says)
        cases = [
            ("true", 0, "unchanged"),
            ('mkdir -p "$HOME/.config/dconf" && touch "$HOME/.config/dconf/user"', 1,
             "created ~/.config/dconf/user"),
            ('echo more >>"$HOME/.local/share/settings"', 1, "changed ~/.local/share/settings"),
            ('rm "$HOME/.local/share/settings"', 1, "removed ~/.local/share/settings"),
            ('mkdir "$HOME/.cache/at-spi"', 1, "created ~/.cache/at-spi"),
            ('touch "$HOME/.cache/ccache/object"', 0, "unchanged"),
            ('touch "$HOME/.profile"', 0, "unchanged"),
            ('touch "$TMPDIR/stray"', 1, "left in the tests' TMPDIR"),
            ("exit 4", 4, "unchanged"),
            (f"{PRIVATE_HOME} false", 1, "kept for a failed test"),
            (f"{PRIVATE_HOME} sh -c 'touch \"$TMPDIR/x\"'", 1, "passed but left files in its TMPDIR"),
        ]
        for script, status, said in cases:
            with self.subTest(script=script):
                self.fresh()
                result = self.clean_run("sh", "-c", script)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertIn(said, result.stdout + result.stderr)
                if status == 0:
                    self.assertEqual(os.listdir(self.tmp), [])

    def test_the_tests_temporary_folder_is_not_the_callers(self):
        self.fresh()
        result = self.clean_run("sh", "-c", 'echo "$TMPDIR"')
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(os.path.dirname(result.stdout.splitlines()[0]), self.tmp)


if __name__ == "__main__":
    unittest.main()
