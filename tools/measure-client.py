#!/usr/bin/env python3
"""Figures of the player's program: its start-up and its processor share.

Starts the client of a build (RelWithDebInfo by default, as tools/run.sh
builds it) in a copy of the sample game folder against the demo server,
under a private Xvfb (what a machine without a graphics card has).

Start-up (the default): N starts (10 by default). Each run answers the
agreement and the notice as soon as their windows take input, as a player
who knows them would, with one click each (another only when the window is
still there a tenth of a second later), and ends when the server list's
title picture is on the screen. Prints each run's phases and the median time from starting the
program to the server list, with the client's own processor time (user and
system) by then, the steadier figure on a busy machine. The machine should
be quiet: the first figure is wall time. The start-up windows are found and
clicked through the script's own X connection (--xdotool: through xdotool,
whose every start costs a tenth of a second on a busy machine, as the
figures before were taken).

    python3 tools/measure-client.py [--build build/release] [--runs 10]

--wrap starts the client under another command, such as `taskset -c 14` to
give it (and the programs it starts) one core while the script, Xvfb and the
demo server run elsewhere, or a profiler.

Standing on the demo map (--map-cpu SECONDS): one start, played as the demo
test plays it up to the sample map (the first server, the login, the
new-character wizard); then the client's processor time over that many
seconds as a share of one core, from /proc/<pid>/stat, and each thread's.
The main thread runs the game's tick (every 30 ms) and the window's events:
its share of a core is the share of each tick it spends working, printed
also as milliseconds a tick. --map-runs N makes N such starts and closes
with the median of each figure.

    python3 tools/measure-client.py --map-cpu 30 [--map-runs 5]
"""
import argparse
import ctypes
import os
import re
import shlex
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
AGREEMENT = "สัญญาตกลงใช้เกม VE DoVovu"
NOTICE = "VE DoVovu ประกาศ"
MAIN = "VE DoVovu"
SCREEN_W, SCREEN_H = 1024, 768
# A point of the server list's title picture, and its colour.
TITLE_X, TITLE_Y, TITLE_RGB = 187 + 20 + 4, 80 + 17 + 4, 0x6040A0
# A point of the sample map's wall where the player stands on arrival (the
# end-to-end tests' SampleWallX, SampleWallY).
WALL_X, WALL_Y, WALL_RGB = 105, 190, 0x803028
# Seconds before a start-up window that is still there is clicked again.
RECLICK = 0.1


class X:
    """The little of Xlib the script needs: one pixel of a window."""

    def __init__(self, display):
        self.lib = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.lib.XOpenDisplay.restype = ctypes.c_void_p
        self.lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.lib.XGetImage.restype = ctypes.c_void_p
        self.lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                       ctypes.c_ulong, ctypes.c_int]
        self.lib.XGetPixel.restype = ctypes.c_ulong
        self.lib.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.lib.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        # A window that goes away between finding and reading is no error.
        self.handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(
            lambda d, e: 0)
        self.lib.XSetErrorHandler(ctypes.cast(self.handler, ctypes.c_void_p))
        self.display = self.lib.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError("cannot open " + display)

    def windows(self):
        """Every window under the root with its name, as the window system gives it."""
        lib = self.lib
        if not hasattr(self, "atoms"):
            lib.XDefaultRootWindow.restype = ctypes.c_ulong
            lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
            lib.XInternAtom.restype = ctypes.c_ulong
            lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
            lib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 4
            lib.XGetWindowProperty.argtypes = [
                ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                ctypes.c_int, ctypes.c_ulong] + [ctypes.c_void_p] * 5
            lib.XFree.argtypes = [ctypes.c_void_p]
            self.root = lib.XDefaultRootWindow(self.display)
            self.atoms = (lib.XInternAtom(self.display, b"_NET_WM_NAME", 0),
                          lib.XInternAtom(self.display, b"WM_NAME", 0))
        found = []
        pending = [self.root]
        while pending:
            window = pending.pop()
            root, parent = ctypes.c_ulong(), ctypes.c_ulong()
            children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
            if not lib.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent),
                                  ctypes.byref(children), ctypes.byref(count)):
                continue
            pending.extend(children[i] for i in range(count.value))
            if children:
                lib.XFree(children)
            if window != self.root:
                found.append((window, self.name(window)))
        return found

    def name(self, window):
        lib = self.lib
        for atom in self.atoms:
            kind, size = ctypes.c_ulong(), ctypes.c_int()
            items, left = ctypes.c_ulong(), ctypes.c_ulong()
            data = ctypes.POINTER(ctypes.c_ubyte)()
            if lib.XGetWindowProperty(self.display, window, atom, 0, 1024, 0, 0,
                                      ctypes.byref(kind), ctypes.byref(size),
                                      ctypes.byref(items), ctypes.byref(left),
                                      ctypes.byref(data)) != 0:
                continue
            text = bytes(data[:items.value]) if data and size.value == 8 else b""
            if data:
                lib.XFree(data)
            if text:
                return text.decode("utf-8", "replace")
        return ""

    def click(self, window, x, y):
        """Focus to the window, and a press and release of the first button at x, y in it."""
        lib = self.lib
        if not hasattr(self, "xtest"):
            self.xtest = ctypes.cdll.LoadLibrary("libXtst.so.6")
            self.xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int,
                                                        ctypes.c_int, ctypes.c_int,
                                                        ctypes.c_ulong]
            self.xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint,
                                                        ctypes.c_int, ctypes.c_ulong]
            lib.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                  ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                                  ctypes.c_void_p, ctypes.c_void_p,
                                                  ctypes.c_void_p]
            lib.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                           ctypes.c_ulong]
            lib.XFlush.argtypes = [ctypes.c_void_p]
            self.windows()
        if not window or not self.move(window, x, y):
            return
        lib.XSetInputFocus(self.display, window, 2, 0)  # RevertToParent, CurrentTime
        self.xtest.XTestFakeButtonEvent(self.display, 1, 1, 0)
        self.xtest.XTestFakeButtonEvent(self.display, 1, 0, 0)
        lib.XFlush(self.display)

    def move(self, window, x, y):
        """The pointer to x, y in the window."""
        lib = self.lib
        if not hasattr(self, "xtest"):
            self.click(0, 0, 0)
        rx, ry, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        if not lib.XTranslateCoordinates(self.display, window, self.root, x, y,
                                         ctypes.byref(rx), ctypes.byref(ry), ctypes.byref(child)):
            return False
        self.xtest.XTestFakeMotionEvent(self.display, -1, rx.value, ry.value, 0)
        lib.XFlush(self.display)
        return True

    def viewable(self, window):
        """Whether the window is mapped and all its ancestors are: before, a
        click at it reaches whatever lies below."""
        lib = self.lib
        if not hasattr(self, "Attributes"):
            class Attributes(ctypes.Structure):
                _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                            ("height", ctypes.c_int), ("border_width", ctypes.c_int),
                            ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                            ("root", ctypes.c_ulong), ("c_class", ctypes.c_int),
                            ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                            ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                            ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                            ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                            ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                            ("your_event_mask", ctypes.c_long),
                            ("do_not_propagate_mask", ctypes.c_long),
                            ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]
            self.Attributes = Attributes
            lib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
        attributes = self.Attributes()
        if not lib.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)):
            return False
        return attributes.map_state == 2  # IsViewable

    def pixel(self, window, x, y):
        image = self.lib.XGetImage(self.display, window, x, y, 1, 1, 0xFFFFFFFF, 2)
        if not image:
            return None
        return self.lib.XGetPixel(image, 0, 0) & 0xFFFFFF


def near(p, rgb):
    return p is not None and all(
        abs((p >> s & 255) - (rgb >> s & 255)) <= 12 for s in (0, 8, 16))


def xdotool(env, *args):
    out = subprocess.run(["xdotool", *args], env=env, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, text=True)
    return out.stdout


def find_window(env, title, x=None):
    # By its title as the window system gives it: GTK names its windows in
    # UTF-8 only (_NET_WM_NAME). Asked of the X server straight from here
    # where the run's connection is given, so that the figures are not those
    # of starting xdotool (a tenth of a second a time on a busy machine).
    if x is not None:
        for wid, name in x.windows():
            if name == title:
                return wid
        return 0
    ids = xdotool(env, "search", "--name", ".*").split()
    names = xdotool(env, "search", "--name", ".*", "getwindowname", "%@").split("\n")
    if len(names) >= len(ids):
        for wid, name in zip(ids, names):
            if name == title:
                return int(wid)
    return 0


def main_thread_sleeps(pid):
    # Each sleep of the main loop is a voluntary switch of the main thread.
    with open("/proc/%d/task/%d/status" % (pid, pid)) as f:
        for line in f:
            if line.startswith("voluntary_ctxt_switches:"):
                return int(line.split()[1])
    return 0


def cpu_seconds(pid, task=None):
    path = "/proc/%d/stat" % pid if task is None else "/proc/%d/task/%d/stat" % (pid, task)
    with open(path) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def task_seconds(pid, task):
    """A thread's processor time, to the nanosecond where the kernel keeps
    schedstat (the clock ticks of /proc/<pid>/stat are 10 ms: a share of a
    few per cent over 30 s would be read to a tenth of itself)."""
    try:
        with open("/proc/%d/task/%d/schedstat" % (pid, task)) as f:
            return int(f.read().split()[0]) / 1e9
    except (OSError, ValueError, IndexError):
        return cpu_seconds(pid, task)


def thread_seconds(pid):
    """Each thread's processor time by its name (threads of one name added up)."""
    seconds = {}
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/comm" % (pid, task)) as f:
                name = f.read().strip()
            name = "main" if int(task) == pid else name
            seconds[name] = seconds.get(name, 0) + task_seconds(pid, int(task))
        except (OSError, ValueError):
            pass  # a thread that ended meanwhile
    return seconds


# The game's tick: every 30 ms, on the main thread.
TICK_MS = 30


def print_tick(main_share):
    """The main thread's share as the tick's: what each 30 ms tick spends working."""
    print("the tick (main thread): %.2f%% of each %d ms tick, %.3f ms a tick" % (
        main_share, TICK_MS, main_share / 100 * TICK_MS))


def print_threads(shares):
    print("by thread: " + ", ".join(
        "%s %.2f%%" % (name, share)
        for name, share in sorted(shares.items(), key=lambda t: -t[1]) if share > 0))


def click(env, window, x, y, display=None):
    if display is not None:
        display.click(window, x, y)
        return
    xdotool(env, "windowfocus", str(window))
    xdotool(env, "mousemove", "--window", str(window), str(x), str(y), "click", "1")


def rgb_near_hover(rgb):
    return sum(min(255, (rgb >> s & 255) + 40) << s for s in (0, 8, 16))


class MapReached(Exception):
    pass


class Surface:
    """Real input on the main window's game surface, and its pixels."""

    def __init__(self, env, x, window):
        self.env, self.x, self.window = env, x, window

    def shows(self, px, py, rgb):
        return near(self.x.pixel(self.window, px, py), rgb)

    def wait(self, px, py, rgb, what, timeout=60):
        until = time.monotonic() + timeout
        while not self.shows(px, py, rgb):
            # The demo server may take the player to the map sooner than
            # the steps expect (an account that has its character).
            if self.shows(WALL_X, WALL_Y, WALL_RGB):
                raise MapReached()
            if time.monotonic() > until:
                self.dump()
                raise RuntimeError("no %s (%s at %d, %d)" % (
                    what, hex(self.x.pixel(self.window, px, py) or 0), px, py))
            time.sleep(0.05)

    def dump(self):
        """The window as a PPM picture where MEASURE_DUMP says, to see why a step failed."""
        path = os.environ.get("MEASURE_DUMP")
        if not path:
            return
        lib = self.x.lib
        image = lib.XGetImage(self.x.display, self.window, 0, 0, 800, 600, 0xFFFFFFFF, 2)
        with open(path, "wb") as f:
            f.write(b"P6 800 600 255\n")
            for yy in range(600):
                f.write(bytes(c for xx in range(800)
                              for p in [lib.XGetPixel(image, xx, yy) if image else 0]
                              for c in (p >> 16 & 255, p >> 8 & 255, p & 255)))

    def move(self, px, py):
        xdotool(self.env, "mousemove", "--window", str(self.window), str(px), str(py))

    def click(self, px, py):
        # The pointer rests on the spot for a few frames first, as a hand's does.
        self.move(px, py)
        time.sleep(0.3)
        xdotool(self.env, "mousedown", "1")
        time.sleep(0.1)
        xdotool(self.env, "mouseup", "1")

    def click_button(self, left, top, w, h, rgb):
        # Once the button lights up under the pointer, a frame has found it there.
        self.move(left + w // 2, top + h // 2)
        self.wait(left + 3, top + 3, rgb_near_hover(rgb), "hover of the button at %d, %d" % (
            left, top))
        xdotool(self.env, "mousedown", "1")
        time.sleep(0.1)
        xdotool(self.env, "mouseup", "1")

    def type(self, keys):
        # A frame or two for each key, as a typist's hand gives them.
        time.sleep(0.3)
        xdotool(self.env, "type", "--delay", "80", keys)


def walk_to_the_map(surface):
    """The demo test's way from the server list to the sample map."""
    try:
        walk_steps(surface)
    except MapReached:
        pass
    # On ground where no character comes.
    surface.move(60, 580)


def walk_steps(surface):
    login_x, login_y = 276, 177
    wizard_x, wizard_y = 175, 150
    surface.click(300, 80 + 41 + 9 + 10)
    surface.move(700, 500)
    surface.wait(login_x + 30, login_y + 30, 0x305070, "login window")
    surface.type("qw2468")
    surface.click(login_x + 80 + 40, login_y + 64 + 11)
    surface.type("secret")
    surface.click(login_x + 40 + 35, login_y + 100 + 12)
    surface.move(700, 500)

    def step(rgb, what):
        surface.wait(wizard_x + 20, wizard_y + 200, rgb, what)

    def next_step():
        surface.click_button(wizard_x + 145, wizard_y + 255, 70, 25, 0x287828)

    step(0x3A3050, "wizard")
    surface.type("hero")
    next_step()
    step(0x304050, "looks step")
    next_step()
    step(0x403828, "attributes step")
    for row in (0, 0, 0, 2, 2, 5):
        surface.click_button(wizard_x + 236, wizard_y + 95 + 23 * row, 21, 20, 0x208030)
    next_step()
    step(0x3A2840, "password step")
    for field in ("secret12", "secret12", "secret34", "secret34"):
        surface.type(field)
        xdotool(surface.env, "key", "--delay", "80", "Return")
    next_step()
    surface.move(700, 500)
    surface.wait(WALL_X, WALL_Y, WALL_RGB, "map")


def one_run(env, game, x, timeout=60, then=None, fast=None, wrap=()):
    phases = {}
    start = time.monotonic()
    client = subprocess.Popen([*wrap, "./client"], cwd=game, env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    # A player's one click, and another only when a window is still there a
    # moment later (the first came before it took input): a click every
    # turn of this loop gave the client a stream of events to handle, which
    # no player gives it.
    clicked = {}

    def click_once(w, px, py, now):
        # A window is named before it is mapped: a click then is lost.
        if fast is not None and not fast.viewable(w):
            return
        if now - clicked.get(w, -1) >= RECLICK:
            clicked[w] = now
            click(env, w, px, py, fast)

    try:
        state = "agreement"
        while time.monotonic() - start < timeout:
            if client.poll() is not None:
                raise RuntimeError("the client ended")
            now = time.monotonic() - start
            if state == "agreement":
                w = find_window(env, AGREEMENT, fast)
                if w:
                    phases.setdefault("agreement", now)
                    click_once(w, SCREEN_W // 2 - 75 - 50 + 37, 20 + (SCREEN_H - 100) + 10 + 12, now)
                if find_window(env, NOTICE, fast):
                    state = "notice"
            elif state == "notice":
                w = find_window(env, NOTICE, fast)
                if w:
                    phases.setdefault("notice", now)
                    click_once(w, 800 // 2, 600 - 65 + 12, now)
                if find_window(env, MAIN, fast):
                    state = "main"
            else:
                w = find_window(env, MAIN, fast)
                if w:
                    phases.setdefault("main window", now)
                    if fast is not None:
                        fast.move(w, 700, 500)
                    else:
                        xdotool(env, "mousemove", "--window", str(w), "700", "500")
                    if near(x.pixel(w, TITLE_X, TITLE_Y), TITLE_RGB):
                        phases["server list"] = now
                        phases["processor"] = cpu_seconds(client.pid)
                        if then:
                            then(client, Surface(env, x, w))
                        return phases
            time.sleep(0.005)
        raise RuntimeError("no server list within %d s (%s, %s)" % (timeout, state, phases))
    finally:
        client.send_signal(signal.SIGTERM)
        try:
            client.wait(5)
        except subprocess.TimeoutExpired:
            client.kill()
            client.wait()


def start_xvfb():
    """A private Xvfb, its display number and the script's own connection to it.

    Another program may take the display number Xvfb chose before it
    listens: a few tries. The script's connection stays open, so that an X
    server that resets when its last client leaves never does.
    """
    for _ in range(20):
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                                 "%dx%dx24" % (SCREEN_W, SCREEN_H), "-nolisten", "tcp"],
                                pass_fds=[write_fd], stderr=subprocess.DEVNULL)
        os.close(write_fd)
        # Up to the line's end: Xvfb ends when its pipe closes before the
        # whole line is written, which a reader on the same core sees.
        line = b""
        while not line.endswith(b"\n"):
            more = os.read(read_fd, 16)
            if not more:
                break
            line += more
        number = line.decode().strip()
        os.close(read_fd)
        try:
            return xvfb, number, X(":" + number)
        except RuntimeError:
            xvfb.terminate()
            xvfb.wait()
            time.sleep(0.2)
    raise RuntimeError("no Xvfb started")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--xdotool", action="store_true",
                        help="find and click the start-up windows through xdotool, as before")
    parser.add_argument("--map-cpu", type=float, default=0,
                        help="seconds to measure the processor share on the demo map")
    parser.add_argument("--map-runs", type=int, default=1,
                        help="starts measured with --map-cpu; more than one closes with medians")
    parser.add_argument("--wrap", default="",
                        help="a command the client is started under, such as 'taskset -c 14'"
                             " (one that ends in an exec of the client keeps its figures)")
    args = parser.parse_args()
    wrap = shlex.split(args.wrap)
    build = os.path.abspath(args.build)

    work = tempfile.mkdtemp(prefix="measure-client-")
    game = os.path.join(work, "game")
    shutil.copytree(os.path.join(build, "sample_game"), game, symlinks=True)
    for name in ("client", "libspriteblit.so"):
        target = os.path.join(game, name)
        if os.path.lexists(target):
            os.remove(target)
        os.symlink(os.path.join(build, "app", name), target)

    xvfb, number, x = start_xvfb()
    env = dict(os.environ, DISPLAY=":" + number, SDL_AUDIODRIVER="dummy")
    log = open(os.path.join(work, "demo_server.log"), "w")
    server = subprocess.Popen([os.path.join(build, "tools", "demo_server"), "--still",
                               os.path.join(ROOT, "tools", "demo_server.script")],
                              stdout=log, stderr=subprocess.STDOUT)
    try:
        ports = {}
        for _ in range(200):
            with open(log.name) as f:
                ports = dict(re.findall(r"^(port|status) (\d+)", f.read(), re.M))
            if "port" in ports and "status" in ports:
                break
            time.sleep(0.05)
        with open(os.path.join(game, "Setup.ini"), "w", newline="") as f:
            f.write("[System]\r\nLightAddress=127.0.0.1\r\nGamePort=%s\r\nStatusPort=%s\r\n"
                    % (ports["port"], ports["status"]))
        if args.map_cpu:
            runs = []

            def on_the_map(client, surface):
                walk_to_the_map(surface)
                # The map's first moments load its pictures.
                time.sleep(5)
                wall0, cpu0 = time.monotonic(), cpu_seconds(client.pid)
                sleeps0, threads0 = main_thread_sleeps(client.pid), thread_seconds(client.pid)
                time.sleep(args.map_cpu)
                wall1, cpu1 = time.monotonic(), cpu_seconds(client.pid)
                sleeps1, threads1 = main_thread_sleeps(client.pid), thread_seconds(client.pid)
                wall = wall1 - wall0
                load = " ".join(open("/proc/loadavg").read().split()[:3])
                shares = {name: 100 * (spent - threads0.get(name, 0)) / wall
                          for name, spent in threads1.items()}
                run = {"whole": 100 * (cpu1 - cpu0) / wall, "threads": shares, "load": load}
                runs.append(run)
                print("standing on the demo map: %.2f%% of a core over %.0f s, the main loop"
                      " asleep %.0f times a second (load %s)" % (
                          run["whole"], wall, (sleeps1 - sleeps0) / wall, load))
                print_tick(shares.get("main", 0))
                print_threads(shares)

            for _ in range(max(1, args.map_runs)):
                one_run(env, game, x, then=on_the_map, wrap=wrap)
            if len(runs) > 1:
                names = {name for run in runs for name in run["threads"]}
                medians = {name: statistics.median(run["threads"].get(name, 0) for run in runs)
                           for name in names}
                print("median of %d runs: %.2f%% of a core (loads %s)" % (
                    len(runs), statistics.median(run["whole"] for run in runs),
                    "; ".join(run["load"] for run in runs)))
                print_tick(medians.get("main", 0))
                print_threads(medians)
            return 0
        totals, cpu, own = [], [], []
        for run in range(args.runs):
            before = os.times()
            phases = one_run(env, game, x, fast=None if args.xdotool else x, wrap=wrap)
            after = os.times()
            # What finding and clicking the windows cost the script itself.
            own.append(after.user + after.system - before.user - before.system)
            totals.append(phases["server list"])
            cpu.append(phases["processor"])
            print("run %2d: " % (run + 1) + ", ".join(
                "%s %.3f s" % (k, v) for k, v in phases.items()))
        print("median to the server list: %.3f s, the client's processor time by then %.3f s"
              " (of %d starts; load %s)" % (statistics.median(totals), statistics.median(cpu),
                                            len(totals),
            " ".join(open("/proc/loadavg").read().split()[:3])))
        print("the script's own processor time a start: %.3f s (median)" % statistics.median(own))
    finally:
        server.terminate()
        server.wait()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
