#!/usr/bin/env python3
"""Frames per second of level 5 (autoplay, seed 1, 800x480) in headless Chromium against the
desktop build under Xvfb on the same machine, both uncapped by vsync.

    bench/web/frame_rate.py BUILD_WEB_FOLDER NATIVE_BUILD_FOLDER [SECONDS]
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "web"))
from browser import Browser, PageServer  # noqa: E402

LEVEL = ["--scene=5", "--seed=1", "--autoplay", "--window=800x480"]


def web_rate(folder, seconds):
    server = PageServer(folder)
    browser = Browser(extra_args=("--disable-gpu-vsync", "--disable-frame-rate-limit"))
    try:
        browser.open(server.url + "index.html?" + "&".join(a[2:] for a in LEVEL))
        browser.wait_for(lambda: browser.evaluate("document.getElementById('loading').hidden"),
                         120, "started game")
        time.sleep(2)  # past the level's first loading frames
        browser.evaluate("window.framesSeen = 0; (function count() { window.framesSeen++; "
                         "requestAnimationFrame(count); })()")
        started = time.monotonic()
        time.sleep(seconds)
        frames = browser.evaluate("window.framesSeen")
        return frames / (time.monotonic() - started)
    finally:
        browser.close()
        server.close()


def native_rate(build, seconds):
    """The difference of two runs, so start-up and loading are left out."""
    def run(frames):
        data = tempfile.mkdtemp(prefix="gunner-bench-")
        started = time.monotonic()
        subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1024x768x24",
                        os.path.join(build, "src", "gunner"), *LEVEL, "--frames=%d" % frames,
                        "--data-dir=" + data], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, env={**os.environ, "vblank_mode": "0"})
        return time.monotonic() - started
    short, extra = 60, int(60 * seconds)
    return extra / (run(short + extra) - run(short))


def main():
    web, native = sys.argv[1], sys.argv[2]
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 10
    web_fps = web_rate(web, seconds)
    native_fps = native_rate(native, seconds)
    print("level 5 frames per second: browser %.1f, desktop %.1f (browser/desktop %.2f)" % (
        web_fps, native_fps, web_fps / native_fps))


if __name__ == "__main__":
    main()
