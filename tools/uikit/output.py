"""Writing generated layouts: every generator renders its files the same way and, with
--check, reports the committed files that differ from what it would write (the ctest checks).
"""
import json


def render(data):
    """A layout as committed: UTF-8 JSON, one-space indent, a final newline."""
    return json.dumps(data, ensure_ascii=False, indent=1) + "\n"


def write_or_check(outputs, tool, argv):
    """Writes each path's text, or with "--check" in argv lists the stale ones; returns the exit code.

    `outputs` maps a path to the text it must hold; `tool` names the generator in the message.
    """
    check = "--check" in argv
    stale = []
    for path, content in outputs.items():
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != content:
                stale.append(str(path))
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content, encoding="utf-8")
    if stale:
        print(f"out of date (run tools/{tool}):\n  " + "\n  ".join(stale))
        return 1
    if not check:
        print(f"wrote {len(outputs)} files")
    return 0
