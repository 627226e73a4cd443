"""What the AT-SPI clients of the end-to-end tests share: waiting on the accessibility bus,
reading the tree afresh, finding objects by role and name, and reporting a mismatch."""
import subprocess
import sys
import time

from gi.repository import GLib


def fail(message):
    print(f"FAIL: {message}", flush=True)
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, check, seconds):
    """Polls check, with pending events delivered, until it gives something true."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            found = check()
        except Exception:  # objects come and go while the game runs
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            fail(f"expected {what} within {seconds} s")
        time.sleep(0.05)


def fresh(accessible):
    # The client library caches names and states; read what the game says now.
    accessible.clearCache()
    return accessible


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


def find(root, role, name=None, prefix=None):
    """The first object below root of the role (or of any role in a tuple) with that name or
    name prefix."""
    roles = role if isinstance(role, tuple) else (role,)
    for node in descendants(fresh(root)):
        if node.getRole() not in roles:
            continue
        if (name is None or node.name == name) and (prefix is None or node.name.startswith(prefix)):
            return node
    return None




def expect(what, actual, expected):
    if actual != expected:
        fail(f"expected {what} to be {expected!r}, read {actual!r}")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=10)
