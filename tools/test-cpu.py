#!/usr/bin/env python3
"""Runs the CTest tests of a build directory as CTest would (command, environment, working
directory, time limit), JOBS at a time, and prints each test's wall and CPU time (user and system
of the test and every process it waited for: the program a walk starts, the X server of a window
test), most CPU first, with the totals. It finds where the CPU of a test run goes; CTest itself
reports only wall time.

Usage: tools/test-cpu.py <build dir> [-j JOBS] [-R REGEX] [-L LABEL] [-LE LABEL]
"""
import argparse
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time


def tests_of(build):
    listing = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, check=True,
                             capture_output=True, text=True).stdout
    for test in json.loads(listing)["tests"]:
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        if "command" not in test:  # its executable is not built
            print("not built: " + test["name"], file=sys.stderr)
            continue
        yield test["name"], test["command"], props


def run(name, command, props, default_timeout):
    env = dict(os.environ)
    for item in props.get("ENVIRONMENT", []):
        key, _, value = item.partition("=")
        env[key] = value
    limit = float(props.get("TIMEOUT", default_timeout))
    start = time.monotonic()
    output = tempfile.TemporaryFile()
    proc = subprocess.Popen(command, cwd=props.get("WORKING_DIRECTORY"), env=env,
                            stdout=output, stderr=subprocess.STDOUT, start_new_session=True)
    timer = threading.Timer(limit, lambda: os.killpg(proc.pid, signal.SIGKILL))
    timer.start()
    _, status, usage = os.wait4(proc.pid, 0)
    timer.cancel()
    proc.returncode = os.waitstatus_to_exitcode(status)
    if "PASS_REGULAR_EXPRESSION" in props:
        output.seek(0)
        text = output.read().decode(errors="replace")
        passed = any(re.search(r, text) for r in props["PASS_REGULAR_EXPRESSION"])
    else:
        passed = (proc.returncode != 0) == bool(props.get("WILL_FAIL", False))
    output.close()
    return (name, time.monotonic() - start, usage.ru_utime, usage.ru_stime, passed)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("-j", type=int, default=4)
    parser.add_argument("-R", default="")
    parser.add_argument("-L", default="")
    parser.add_argument("-LE", default="")
    parser.add_argument("--timeout", type=float, default=600)
    args = parser.parse_args()
    todo = [t for t in tests_of(args.build) if re.search(args.R, t[0])
            and (not args.L or args.L in t[2].get("LABELS", []))
            and (not args.LE or args.LE not in t[2].get("LABELS", []))]
    results, lock = [], threading.Lock()

    def worker():
        while True:
            with lock:
                if not todo:
                    return
                test = todo.pop(0)
            result = run(*test, args.timeout)
            with lock:
                results.append(result)
                print("%-70s %7.1f s %s" % (result[0], result[1], "" if result[4] else "FAILED"),
                      file=sys.stderr, flush=True)

    start = time.monotonic()
    threads = [threading.Thread(target=worker) for _ in range(args.j)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    wall = time.monotonic() - start
    print("%-70s %8s %8s %8s %8s" % ("test", "wall s", "user s", "sys s", "cpu s"))
    for name, elapsed, user, system, passed in sorted(results, key=lambda r: -(r[2] + r[3])):
        print("%-70s %8.1f %8.1f %8.1f %8.1f%s" % (name, elapsed, user, system, user + system,
                                                   "" if passed else "  FAILED"))
    user = sum(r[2] for r in results)
    system = sum(r[3] for r in results)
    print("%-70s %8.1f %8.1f %8.1f %8.1f" % ("total (wall of the run)", wall, user, system,
                                             user + system))
    return 0 if all(r[4] for r in results) else 1


if __name__ == "__main__":
    sys.exit(main())
