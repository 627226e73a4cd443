#!/usr/bin/python3
"""Runs Orca beside any other Orca of the same user, touching none of them.

Usage: orca-beside.py ORCA_ARGUMENT...

Run through a link named orca, it is named orca, as a player's own Orca is.

Orca refuses to start while another process named orca of the user runs, and its only way past
that, --replace, kills every such process: on a desktop where the player's own screen reader
runs, a test would silence it. This runs Orca's own launcher with that check left out, under
its Python name, so that no other Orca sees it either.
"""

import importlib.machinery
import sys
import types

LAUNCHER = "/usr/bin/orca"

loader = importlib.machinery.SourceFileLoader("orca_launcher", LAUNCHER)
launcher = types.ModuleType(loader.name)
launcher.__file__ = LAUNCHER
loader.exec_module(launcher)

if "-r" in sys.argv[1:] or "--replace" in sys.argv[1:]:
    sys.exit("orca-beside.py: --replace ends every Orca of the user; not here")
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: None
sys.argv = [LAUNCHER, *sys.argv[1:]]
sys.exit(launcher.main())
