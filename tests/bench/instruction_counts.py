#!/usr/bin/env python3
"""Host instruction counts for benchmark rows, which do not move with the load on the machine.

  instruction_counts.py per-call FUNCTION -- COMMAND...
      Runs COMMAND under callgrind and prints the instructions one call of FUNCTION costs, its
      callees included (all calls from other functions, divided by their number), and the calls.
      For a benchmark binary pass --benchmark_filter=... and a short --benchmark_min_time: the
      count per call does not depend on how many iterations the library picks.
  instruction_counts.py steady FUNCTION SHORT LONG -- COMMAND...
      The same without the first calls: COMMAND runs twice, with the argument SHORT and with LONG
      (say --benchmark_min_time=0.01 and =0.2), and the difference in instructions is divided by
      the difference in calls. For code whose first call costs more (the interpreter fills its
      caches on first sight of a block).
  instruction_counts.py total -- COMMAND...
      Runs COMMAND under callgrind and prints the instructions of the whole process (children not
      followed): for a program run twice with different loop counts, the difference over the loops.

FUNCTION is a name as callgrind shows it, without its parameter list ("sh2_run_guest", or
"(anonymous namespace)::ref_alloc"). Needs valgrind ("scripts/setup.sh test" installs it); fails
when valgrind is missing or the command fails.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile


def run_callgrind(command):
    if shutil.which("valgrind") is None:
        sys.exit("instruction_counts: valgrind missing: run scripts/setup.sh test")
    fd, out = tempfile.mkstemp(prefix="callgrind.", suffix=".out")
    os.close(fd)
    try:
        done = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out] + command,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if done.returncode != 0:
            sys.exit("instruction_counts: %s exited with %d\n%s" % (command[0], done.returncode, done.stderr[-2000:]))
        with open(out) as f:
            return f.read().splitlines()
    finally:
        os.unlink(out)


def total(lines):
    for line in lines:
        if line.startswith("totals:") or line.startswith("summary:"):
            return int(line.split()[1])
    sys.exit("instruction_counts: no totals in the callgrind output")


def per_call(lines, function):
    names = {}  # compressed id -> name

    def name_of(spec):
        m = re.match(r"\((\d+)\)(?: (.*))?$", spec)
        if not m:
            return spec
        if m.group(2) is not None:
            names[m.group(1)] = m.group(2)
        return names.get(m.group(1), "")

    def matches(name):
        return name == function or name.startswith(function + "(")

    caller = callee = ""
    calls = cost = 0
    pending = 0  # calls of the function whose cost is on the next line
    for line in lines:
        if pending:
            fields = line.split()
            cost += int(fields[1]) if len(fields) > 1 else 0
            calls += pending
            pending = 0
        elif line.startswith("fn="):
            caller = name_of(line[3:])
        elif line.startswith("cfn="):
            callee = name_of(line[4:])
        elif line.startswith("calls="):
            if matches(callee) and not matches(caller):
                pending = int(line[6:].split()[0])
    if calls == 0:
        sys.exit("instruction_counts: %s was never called" % function)
    return cost / calls, calls


def main(argv):
    if "--" not in argv:
        sys.exit(__doc__)
    head, command = argv[: argv.index("--")], argv[argv.index("--") + 1 :]
    if not command:
        sys.exit(__doc__)
    if head == ["total"]:
        print(total(run_callgrind(command)))
    elif len(head) == 4 and head[0] == "steady":
        ir1, calls1 = per_call(run_callgrind(command + [head[2]]), head[1])
        ir2, calls2 = per_call(run_callgrind(command + [head[3]]), head[1])
        if calls2 <= calls1:
            sys.exit("instruction_counts: %s made no more calls than %s" % (head[3], head[2]))
        print("%.0f instructions per call (%d and %d calls)" %
              ((ir2 * calls2 - ir1 * calls1) / (calls2 - calls1), calls1, calls2))
    elif len(head) == 2 and head[0] == "per-call":
        ir, calls = per_call(run_callgrind(command), head[1])
        print("%.0f instructions per call (%d calls)" % (ir, calls))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
