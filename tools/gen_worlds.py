#!/usr/bin/env python3
"""Writes the loop worlds and their stations: the same as `python3 -m tools.worldgen`."""
import os
import runpy
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
runpy.run_module("tools.worldgen", run_name="__main__")
