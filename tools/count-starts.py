#!/usr/bin/env python3
"""How many starts of `tools/run.sh` reach the agreement window.

Runs the run command N times (100 by default) under a private Xvfb, each
time as a newcomer does (`bash tools/run.sh`: the build's check, the demo
server's start, the client), and counts a start as reached when the
agreement window is on the screen, taking input; then ends that run (its
process group: the client, and the demo server through the run command's
own exit) and starts the next. A start that ends before, or shows nothing
for --timeout seconds, fails, and its output is kept. Prints one line per
start and the count at the end; exits 1 when any start failed.

    python3 tools/count-starts.py [--runs 100] [--wrap 'taskset -c 0,1']

--wrap starts each run command under another command, such as taskset, so
that the starts can be tried on two busy cores (a build running beside them
on the same cores).
"""
import argparse
import importlib.util
import os
import shlex
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
found = importlib.util.spec_from_file_location(
    "measure_client", os.path.join(ROOT, "tools", "measure-client.py"))
measure = importlib.util.module_from_spec(found)
found.loader.exec_module(measure)


def one_start(x, env, wrap, timeout, out_path):
    with open(out_path, "w") as out:
        run = subprocess.Popen(wrap + ["bash", os.path.join(ROOT, "tools", "run.sh")], env=env,
                               stdout=out, stderr=subprocess.STDOUT, start_new_session=True)
    began = time.monotonic()
    reached = False
    try:
        while time.monotonic() - began < timeout and run.poll() is None:
            window = measure.find_window(env, measure.AGREEMENT, x)
            if window and x.viewable(window):
                reached = True
                break
            time.sleep(0.05)
    finally:
        took = time.monotonic() - began
        end_group(run, x, env)
    return reached, took


def group_alive(pgid):
    try:
        os.killpg(pgid, 0)
        return True
    except ProcessLookupError:
        return False


def end_group(run, x, env):
    # The run command's group: the shell, the client and the demo server. The
    # next start begins only once all of them have ended and the agreement
    # window is gone, so that it never finds the window of the start before.
    if group_alive(run.pid):
        os.killpg(run.pid, signal.SIGTERM)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline and (run.poll() is None or group_alive(run.pid)):
        time.sleep(0.05)
    if group_alive(run.pid):
        os.killpg(run.pid, signal.SIGKILL)
    run.wait()
    while group_alive(run.pid):
        time.sleep(0.05)
    while measure.find_window(env, measure.AGREEMENT, x):
        time.sleep(0.05)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=100)
    parser.add_argument("--timeout", type=float, default=120)
    parser.add_argument("--wrap", default="",
                        help="a command each run command starts under, such as 'taskset -c 0,1'")
    args = parser.parse_args()
    wrap = shlex.split(args.wrap)
    xvfb, number, x = measure.start_xvfb()
    env = dict(os.environ, DISPLAY=":" + number, SDL_AUDIODRIVER="dummy")
    work = tempfile.mkdtemp(prefix="count-starts-")
    failed = []
    try:
        for i in range(1, args.runs + 1):
            out_path = os.path.join(work, "run-%03d.log" % i)
            reached, took = one_start(x, env, wrap, args.timeout, out_path)
            print("start %3d: %s in %.1f s" % (i, "agreement" if reached else "FAILED", took),
                  flush=True)
            if reached:
                os.remove(out_path)
            else:
                failed.append(out_path)
    finally:
        xvfb.terminate()
        xvfb.wait()
    print("%d of %d starts reached the agreement" % (args.runs - len(failed), args.runs))
    for path in failed:
        print("output of a failed start:", path)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
