#!/usr/bin/env python3
"""scripts/run.sh, run from a copy of the scripts in a small tree with a stand-in cmake on PATH: the
stand-in records its calls, makes build.ninja when it configures and the program when it builds. The
real setup script runs (its packages are installed where the tests run); apt-get and sudo are stand-ins
that fail, so a setup that would install something shows."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

src = sys.argv[1]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


with tempfile.TemporaryDirectory() as t:
    tree = os.path.join(t, "tree")
    os.makedirs(os.path.join(tree, "scripts"))
    os.makedirs(os.path.join(tree, "cmake"))
    for f in ("run.sh", "setup.sh"):
        shutil.copy(os.path.join(src, "scripts", f), os.path.join(tree, "scripts", f))
    for f in ("CMakeLists.txt", "cmake/x.cmake"):
        with open(os.path.join(tree, f), "w") as fh:
            fh.write("# stand-in\n")
    old = time.time() - 3600
    for f in ("CMakeLists.txt", "cmake/x.cmake"):
        os.utime(os.path.join(tree, f), (old, old))
    bin_dir = os.path.join(t, "bin")
    os.makedirs(bin_dir)
    calls = os.path.join(t, "calls")
    stand_ins = {
        "cmake": """#!/bin/sh
echo "$*" >> '%s'
if [ "$1" = "-S" ]; then mkdir -p "$4" && : > "$4/build.ninja"; fi
if [ "$1" = "--build" ]; then
  mkdir -p "$2/program"
  printf '#!/bin/sh\\necho "game $*"\\n' > "$2/program/brimvale"
  chmod +x "$2/program/brimvale"
fi
""" % calls,
        "apt-get": "#!/bin/sh\necho \"apt-get $*\" >&2\nexit 1\n",
        "sudo": "#!/bin/sh\necho \"sudo $*\" >&2\nexit 1\n",
    }
    for name, text in stand_ins.items():
        p = os.path.join(bin_dir, name)
        with open(p, "w") as fh:
            fh.write(text)
        os.chmod(p, 0o755)
    env = dict(os.environ, PATH=bin_dir + ":/usr/bin:/bin", BV_BUILD_DIR=os.path.join(t, "out"))

    def run():
        open(calls, "w").close()
        t0 = time.monotonic()
        r = subprocess.run(["bash", os.path.join(tree, "scripts", "run.sh"), "--disc", "x.cue"], cwd=t, env=env,
                           capture_output=True, text=True, timeout=60)
        took = time.monotonic() - t0
        with open(calls) as fh:
            lines = fh.read().splitlines()
        check(r.returncode == 0, "run.sh ended with %d: %s" % (r.returncode, r.stderr))
        check("game --disc x.cue" in r.stdout, "the game was started with the arguments: " + r.stdout)
        return lines, took

    first, _ = run()
    check(any(l.startswith("-S ") for l in first), "a new build folder is configured: %s" % first)
    second, took = run()
    check(not any(l.startswith("-S ") for l in second), "an unchanged tree is not configured again: %s" % second)
    check(any(l.startswith("--build ") for l in second), "the build still runs: %s" % second)
    check(took < 1.5, "a start with nothing to build took %.2f s" % took)
    for changed in ("CMakeLists.txt", "cmake/x.cmake"):
        # The build folder was configured a while ago; the file is edited now.
        ninja = os.path.join(t, "out", "build.ninja")
        os.utime(ninja, (old + 60, old + 60))
        os.utime(os.path.join(tree, changed), None)
        third, _ = run()
        check(any(l.startswith("-S ") for l in third), "configured again after %s changed: %s" % (changed, third))
        fourth, _ = run()
        check(not any(l.startswith("-S ") for l in fourth), "and only once: %s" % fourth)

sys.exit(1 if failures else 0)
