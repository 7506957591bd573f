#!/usr/bin/env python3
"""Fails when an #include crosses a layer the wrong way.

app -> platform -> engine and app -> game -> engine: engine includes neither game nor
platform; game never includes platform or app; platform never includes game or app.
"""
import pathlib
import re
import sys

FORBIDDEN = {
    "engine": ("game/", "platform/", "app/"),
    "game": ("platform/", "app/"),
    "platform": ("game/", "app/"),
}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


def main(root: pathlib.Path) -> int:
    errors = []
    for layer, banned in FORBIDDEN.items():
        for path in sorted((root / layer).rglob("*")):
            if path.suffix not in (".h", ".hpp", ".cpp", ".inl"):
                continue
            for lineno, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                m = INCLUDE.match(line)
                if m and m.group(1).startswith(banned):
                    errors.append(f"{path.relative_to(root)}:{lineno}: {layer}/ must not include {m.group(1)}")
    for e in errors:
        print(e)
    print(f"layer check: {len(errors)} crossing include(s)")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()))
