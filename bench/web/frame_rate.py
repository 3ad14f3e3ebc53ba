#!/usr/bin/env python3
"""Frames per second of level 5 (autoplay, seed 1) in headless Chromium.

    bench/web/frame_rate.py BUILD_WEB_FOLDER NATIVE_BUILD_FOLDER [SECONDS]
        at 800x480 against the desktop build under Xvfb on the same machine, both uncapped
        by vsync
    bench/web/frame_rate.py --phone BUILD_WEB_FOLDER [SECONDS]
        a phone-class processor: the browser's CPU slowed 4 times, at 844x390 with device
        scale 3 and touch; prints level 5's frame rate, the time from a reload (files in the
        browser's caches) to the menu's first frame, and the time a headless run of 1800 ticks
        of level 5 takes in the page (the game's own work, without drawing)
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "web"))
from browser import Browser, PageServer  # noqa: E402

LEVEL = ["--scene=5", "--seed=1", "--autoplay"]
DESKTOP_WINDOW = "--window=800x480"
PHONE = {"width": 844, "height": 390, "deviceScaleFactor": 3, "mobile": True}
PHONE_SLOWDOWN = float(os.environ.get("GUNNER_SLOWDOWN", 4))


def count_frames(browser, seconds):
    browser.evaluate("window.framesSeen = 0; (function count() { window.framesSeen++; "
                     "requestAnimationFrame(count); })()")
    started = time.monotonic()
    time.sleep(seconds)
    frames = browser.evaluate("window.framesSeen")
    return frames / (time.monotonic() - started)


def started(browser):
    browser.wait_for(lambda: browser.evaluate("document.getElementById('loading').hidden"),
                     120, "started game")


def web_rate(folder, seconds, query):
    server = PageServer(folder)
    browser = Browser(extra_args=("--disable-gpu-vsync", "--disable-frame-rate-limit"))
    try:
        browser.open(server.url + "index.html?" + "&".join(a[2:] for a in query))
        started(browser)
        time.sleep(2)  # past the level's first loading frames
        return count_frames(browser, seconds)
    finally:
        browser.close()
        server.close()


def phone(folder, seconds):
    server = PageServer(folder)
    browser = Browser(width=PHONE["width"], height=PHONE["height"],
                      extra_args=("--disable-gpu-vsync", "--disable-frame-rate-limit"))
    try:
        browser.call("Emulation.setDeviceMetricsOverride", session=True, **PHONE)
        browser.call("Emulation.setTouchEmulationEnabled", session=True, enabled=True,
                     maxTouchPoints=5)
        browser.call("Emulation.setCPUThrottlingRate", session=True, rate=PHONE_SLOWDOWN)
        # The first visit fills the caches (and paints the pictures); the second is timed too.
        to_menu = []
        for visit in range(2):
            begun = time.monotonic()
            browser.open(server.url + "index.html?seed=1")
            browser.wait_for(lambda: browser.evaluate("document.getElementById('loading').hidden"),
                             120, "menu")
            to_menu.append(time.monotonic() - begun)
            time.sleep(1)
        browser.open(server.url + "index.html?" + "&".join(a[2:] for a in LEVEL))
        started(browser)
        time.sleep(3)
        fps = count_frames(browser, seconds)
        # Graphics AUTO says each change of the 3D view's resolution in the log.
        said = [t for _, t in browser.events if "Graphics AUTO" in t]
        detail = said[-1].split("view at ")[-1].split(" of")[0] if said else ""
        canvas = browser.evaluate("canvas.width + 'x' + canvas.height")
        begun = time.monotonic()
        browser.open(server.url + "index.html?headless&autoplay&scene=5&seed=1&frames=1800")
        browser.wait_for(lambda: "Saved level:" in browser.console(), 300, "headless run")
        headless = time.monotonic() - begun
        print("phone (CPU / %g, %dx%d, scale %d): level 5 %.1f frames per second "
              "(canvas %s%s); first menu frame %.2f s after a first visit, %.2f s after a reload; "
              "1800 headless ticks in %.1f s" % (
                  PHONE_SLOWDOWN, PHONE["width"], PHONE["height"], PHONE["deviceScaleFactor"],
                  fps, canvas, ", 3D view " + detail if detail else "", to_menu[0], to_menu[1],
                  headless))
    finally:
        browser.close()
        server.close()


def native_rate(build, seconds):
    """The difference of two runs, so start-up and loading are left out."""
    def run(frames):
        data = tempfile.mkdtemp(prefix="gunner-bench-")
        started = time.monotonic()
        subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1024x768x24",
                        os.path.join(build, "src", "gunner"), *LEVEL, DESKTOP_WINDOW,
                        "--frames=%d" % frames, "--data-dir=" + data], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env={**os.environ, "vblank_mode": "0"})
        return time.monotonic() - started
    short, extra = 60, int(60 * seconds)
    return extra / (run(short + extra) - run(short))


def main():
    if sys.argv[1] == "--phone":
        phone(sys.argv[2], float(sys.argv[3]) if len(sys.argv) > 3 else 10)
        return
    web, native = sys.argv[1], sys.argv[2]
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 10
    web_fps = web_rate(web, seconds, LEVEL + [DESKTOP_WINDOW])
    native_fps = native_rate(native, seconds)
    print("level 5 frames per second: browser %.1f, desktop %.1f (browser/desktop %.2f)" % (
        web_fps, native_fps, web_fps / native_fps))


if __name__ == "__main__":
    main()
