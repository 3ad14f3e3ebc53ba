#!/usr/bin/env python3
"""Lists a built page's files for its service worker: offline.json with the version and the
SHA-256 of every file a visit needs, and the version written into index.html, which names it
in each file it asks for. index.html also gets the version of the pictures it paints, from the
build's own pictures, so a page repaints the pictures it keeps when they change.

    web/offline_files.py BUILD_FOLDER [PICTURES_FOLDER]
"""

import hashlib
import json
import os
import re
import sys

# Everything a visit loads, the home-screen icons included.
FILES = ["index.html", "index.js", "index.wasm", "index.data", "manifest.webmanifest",
         "icon-192.png", "icon-512.png"]
# How index.html names its version and its pictures' version; the build leaves "unversioned".
VERSION_MARK = re.compile(r"const pageVersion = '[^']*';")
PAINT_MARK = re.compile(r"const paintVersion = '[^']*';")


def pictures_version(pictures):
    whole = hashlib.sha256()
    for name in sorted(os.listdir(pictures)):
        if not name.startswith("."):
            with open(os.path.join(pictures, name), "rb") as f:
                whole.update(name.encode() + b"\0" + hashlib.sha256(f.read()).digest())
    return whole.hexdigest()[:16]


def write_offline_list(folder, pictures=None):
    """Writes the versions into index.html and offline.json; returns the page's version."""
    page_file = os.path.join(folder, "index.html")
    with open(page_file) as f:
        page = VERSION_MARK.sub("const pageVersion = 'unversioned';", f.read())
    if pictures:
        page, marks = PAINT_MARK.subn("const paintVersion = '%s';" % pictures_version(pictures),
                                      page)
        if marks != 1:
            raise SystemExit("index.html does not name its pictures' version once")
    whole = hashlib.sha256(page.encode())
    for name in FILES[1:]:
        with open(os.path.join(folder, name), "rb") as f:
            whole.update(hashlib.sha256(f.read()).digest())
    version = whole.hexdigest()[:16]
    page, marks = VERSION_MARK.subn("const pageVersion = '%s';" % version, page)
    if marks != 1:
        raise SystemExit("index.html does not name its version once")
    with open(page_file, "w") as f:
        f.write(page)
    hashes = {}
    for name in FILES:
        with open(os.path.join(folder, name), "rb") as f:
            hashes[name] = hashlib.sha256(f.read()).hexdigest()
    with open(os.path.join(folder, "offline.json"), "w") as f:
        json.dump({"version": version, "files": hashes}, f, indent=1)
    return version


if __name__ == "__main__":
    print("offline version " + write_offline_list(*sys.argv[1:3]))
