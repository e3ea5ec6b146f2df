#!/usr/bin/python3
"""A screen reader's walk through the real program, over AT-SPI.

Run inside a private D-Bus session (dbus-run-session): starts the program on
its shipped data, finds the main screen's doors by their accessible names,
opens the university studies, picks a branch and a degree from the lists by
name, then a region on the map, and checks that each step changed the screen.
Every wait has a limit; a watchdog kills the program and fails the test if the
whole walk takes too long.

Usage: a11y_walk.py PATH/TO/tasmira
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

WALK_LIMIT = 150  # seconds for everything, start-up included
STEP_LIMIT = 45   # seconds for one thing to appear


def fail(msg):
    print("FAIL:", msg, flush=True)
    raise SystemExit(1)


def start_display():
    """An X display of our own when none is set (ctest run by hand)."""
    if os.environ.get("DISPLAY"):
        return None
    if not shutil.which("Xvfb"):
        fail("no DISPLAY and no Xvfb")
    for n in range(130, 170):
        if os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
            continue
        xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                os.environ["DISPLAY"] = f":{n}"
                return xvfb
            time.sleep(0.05)
        xvfb.kill()
    fail("could not start Xvfb")


def wait_for(what, find, limit=STEP_LIMIT):
    end = time.monotonic() + limit
    last = None
    while True:
        try:
            found = find()
        except Exception as e:  # an object that went away mid-walk: look again
            found, last = None, e
        if found:
            return found
        if time.monotonic() > end:
            fail(f"timed out waiting for {what}" + (f" (last error: {last})" if last else ""))
        time.sleep(0.25)


def walk(pyatspi, root, prune=lambda o: False):
    """Every object under root, breadth first, not entering pruned ones."""
    queue = [root]
    while queue:
        o = queue.pop(0)
        if o is None:
            continue
        yield o
        if o is not root and prune(o):
            continue
        try:
            n = o.childCount
        except Exception:
            continue
        for i in range(n):
            try:
                queue.append(o.getChildAtIndex(i))
            except Exception:
                pass


def showing(pyatspi, o):
    s = o.getState()
    return s.contains(pyatspi.STATE_SHOWING)


def main():
    if len(sys.argv) != 2:
        fail("usage: a11y_walk.py TASMIRA")
    exe = os.path.abspath(sys.argv[1])
    xvfb = start_display()
    env = dict(os.environ)
    env.pop("NO_AT_BRIDGE", None)
    env["GTK_A11Y"] = "atk"
    home = tempfile.mkdtemp(prefix="tasmira-a11y-")
    env["HOME"] = home  # settings the program saves stay out of the user's home
    env["XDG_CONFIG_HOME"] = home
    prog = subprocess.Popen([exe], cwd=os.path.dirname(exe), env=env)

    def finish(code):
        if prog.poll() is None:
            prog.terminate()
            try:
                prog.wait(5)
            except subprocess.TimeoutExpired:
                prog.kill()
                prog.wait()
        if xvfb:
            xvfb.kill()
        shutil.rmtree(home, ignore_errors=True)
        return code

    def watchdog():
        print("FAIL: the walk took longer than", WALK_LIMIT, "seconds", flush=True)
        finish(1)
        os._exit(1)

    timer = threading.Timer(WALK_LIMIT, watchdog)
    timer.daemon = True
    timer.start()
    try:
        import pyatspi
        code = run(pyatspi, prog)
    except SystemExit as e:
        code = e.code
    finally:
        timer.cancel()
    return finish(code)


def run(pyatspi, prog):
    desktop = pyatspi.Registry.getDesktop(0)

    def app():
        if prog.poll() is not None:
            fail(f"the program ended with status {prog.returncode}")
        for a in desktop:
            # The application id doubles as the program name on the bus.
            if a is not None and a.name in ("tasmira", "es.tasmira.tasmira"):
                return a
        return None

    tasmira = wait_for("the program on the accessibility bus", app, limit=60)
    # Fresh answers on every question: the walk checks what the program says now.
    pyatspi.setCacheLevel(None)

    lists = (pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE, pyatspi.ROLE_IMAGE_MAP, pyatspi.ROLE_CHART)

    def find(root, role, pred=lambda o: True, inside_lists=False):
        prune = (lambda o: False) if inside_lists else (lambda o: o.getRole() in lists)
        for o in walk(pyatspi, root, prune):
            if o.getRole() == role and showing(pyatspi, o) and pred(o):
                return o
        return None

    def frames():
        return [w for w in tasmira if w is not None and showing(pyatspi, w)]

    def click(o, what):
        action = o.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "click" not in names:
            fail(f"{what} has no click action (actions: {names})")
        if not action.doAction(names.index("click")):
            fail(f"{what} refused its click")
        print("clicked", what, "-", repr(o.name), flush=True)

    # 1. The main screen: its doors are named buttons.
    def doors():
        for w in frames():
            found = [o for o in walk(pyatspi, w) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name and
                     showing(pyatspi, o)]
            if len(found) >= 8:
                return w, found
        return None

    hub, buttons = wait_for("the main screen's doors", doors)
    print("main screen:", repr(hub.name), "with", len(buttons), "buttons", flush=True)
    door = next((b for b in buttons if "universidades" in b.name.lower()), None)
    if door is None:
        fail("no door named for the university studies among " + repr([b.name for b in buttons]))
    ext = door.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if ext.width <= 0 or ext.height <= 0:
        fail(f"the door has no size on the screen: {ext}")
    click(door, "the university door")

    # 2. The university screen opens (after the door's animation).
    def university():
        for w in frames():
            if w.name != hub.name and find(w, pyatspi.ROLE_PUSH_BUTTON, lambda o: o.name):
                return w
        return None

    uni = wait_for("the university studies screen", university)
    print("opened:", repr(uni.name), flush=True)

    # The degree browser: an entry of the screen's menu leads to the list of branches.
    def buttons_of(w):
        return [o for o in walk(pyatspi, w, lambda o: o.getRole() in lists)
                if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and showing(pyatspi, o) and o.name]

    def view(w):
        """What shows: each object's role and name, the parts of lists left out."""
        return [(o.getRoleName(), o.name) for o in walk(pyatspi, w, lambda o: o.getRole() in lists)
                if showing(pyatspi, o)]

    entries = wait_for("the university menu", lambda: buttons_of(uni))
    entry = next((o for o in entries if o.name.lower() == "todos los grados"), None)
    if entry is None:
        fail("no entry for all the degrees among " + repr([o.name for o in entries]))
    click(entry, "the degree browser")
    branches = wait_for("the list of branches", lambda: find(uni, pyatspi.ROLE_LIST, lambda o: o.childCount > 0))
    rows = [branches.getChildAtIndex(i) for i in range(branches.childCount)]
    names = [r.name for r in rows]
    print("branches:", names, flush=True)
    row = next((r for r in rows if r.name and r.getRole() == pyatspi.ROLE_LIST_ITEM and "salud" in r.name.lower()), None)
    if row is None:
        fail("no branch row named for health sciences among " + repr(names))
    click(row, "a branch row")

    def degrees():
        for lst in [o for o in walk(pyatspi, uni, lambda o: o.getRole() in lists) if o.getRole() == pyatspi.ROLE_LIST]:
            if showing(pyatspi, lst) and lst.childCount > 0:
                kids = [lst.getChildAtIndex(i).name for i in range(lst.childCount)]
                if any("medicina" in k.lower() for k in kids):
                    return lst
        return None

    degree_list = wait_for("the list of degrees of the branch", degrees)
    rows = [degree_list.getChildAtIndex(i) for i in range(degree_list.childCount)]
    degree = next(r for r in rows if "medicina" in r.name.lower())
    click(degree, "a degree row")
    wait_for("the degree chosen", lambda: degree.getState().contains(pyatspi.STATE_SELECTED))
    wait_for("the degree's universities", lambda: find(uni, pyatspi.ROLE_TABLE, lambda o: o.childCount > 0))

    # 3. The map of regions: a region named on it, clicked, lists its universities.
    def the_map():
        return find(uni, pyatspi.ROLE_IMAGE_MAP, lambda o: o.childCount >= 17)

    # Back to the screen's menu, whose map entry shows the regions.
    def map_entry():
        return next((o for o in buttons_of(uni) if o.name == "Universidades (mapa)"), None)

    for _ in range(3):
        if map_entry():
            break
        back = next((o for o in buttons_of(uni) if o.name == "Volver"), None)
        if back is None:
            fail("no way back among " + repr([o.name for o in buttons_of(uni)]))
        before = view(uni)
        click(back, "the back button")
        wait_for("the previous view", lambda: view(uni) != before)
    click(wait_for("the map entry of the menu", map_entry), "the map entry")
    m = wait_for("the map of regions", the_map)
    regions = [m.getChildAtIndex(i) for i in range(m.childCount)]
    region = next((r for r in regions if r.name == "Galicia"), None)
    if region is None:
        fail("no region named Galicia among " + repr([r.name for r in regions]))
    if region.getRole() != pyatspi.ROLE_LINK:
        fail(f"a region is a {region.getRoleName()}")
    outer = m.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    inner = region.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if not (inner.width > 0 and inner.height > 0 and inner.x >= outer.x and inner.y >= outer.y and
            inner.x + inner.width <= outer.x + outer.width and inner.y + inner.height <= outer.y + outer.height):
        fail(f"the region's box {inner} is not inside the map's {outer}")
    click(region, "a region of the map")

    def galician_universities():
        for lst in [o for o in walk(pyatspi, uni, lambda o: o.getRole() in lists) if o.getRole() == pyatspi.ROLE_LIST]:
            if showing(pyatspi, lst):
                kids = [lst.getChildAtIndex(i).name for i in range(lst.childCount)]
                if any("Santiago de Compostela" in k for k in kids):
                    return kids
        return None

    print("universities listed:", wait_for("the region's universities", galician_universities), flush=True)
    print("PASS", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
