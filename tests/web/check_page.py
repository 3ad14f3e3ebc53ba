#!/usr/bin/env python3
"""The browser build played in headless Chromium, served on 127.0.0.1: the menu draws (checked by
its pixels) and answers a tap, a headless autoplay of level 1 run in the page prints its summary, and the progress
it saved is there when the page is loaded again.

    tests/web/check_page.py BUILD_FOLDER [SCREENSHOT.png]
"""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser, PageServer, read_png  # noqa: E402

# Web runs of a seed differ from native ones, so these are the page's own expectations.
AUTOPLAY_SECONDS = 150  # the built-in gunner clears level 1 well within this
AUTOPLAY = "index.html?headless&autoplay&scene=1&seed=1&seconds=%d" % AUTOPLAY_SECONDS
RELOAD = "index.html?headless&scene=0&frames=1"


def game_errors(browser):
    """Errors the game logged or the page threw (the game logs every level to stderr)."""
    return [e for e in browser.errors()
            if "[error]" in e or "[critical]" in e or "exception" in e.lower()
            or "Uncaught" in e or "failed" in e.lower()]


def check_menu(browser, server, screenshot_file):
    browser.open(server.url + "index.html?seed=1")
    browser.wait_for(lambda: browser.evaluate(
        "document.getElementById('loading').hidden"), 120, "started game")
    # Let the menu draw a good number of frames first.
    browser.evaluate("window.framesSeen = 0; (function count() { window.framesSeen++; "
                     "requestAnimationFrame(count); })()")
    browser.wait_for(lambda: browser.evaluate("window.framesSeen") >= 30, 120, "30 frames")
    png = browser.screenshot()
    if screenshot_file:
        with open(screenshot_file, "wb") as out:
            out.write(png)
    width, height, rows = read_png(png)
    problems = []
    if width < 320 or height < 200:
        problems.append("screenshot of %dx%d" % (width, height))
    pixels = [p for row in rows for p in row]
    colours = len(set(pixels))
    if colours < 500:
        problems.append("only %d colours: no scene drawn" % colours)
    page = (0x0B, 0x1A, 0x2E)  # the page behind the canvas and its panels
    bare = sum(1 for p in pixels if p == page) / len(pixels)
    if bare > 0.2:
        problems.append("%.0f%% of the page shows no game" % (100 * bare))
    green = green_button(width, height, rows)
    if not green:
        problems.append("no green button in the middle of the menu")
    problems += game_errors(browser)
    return problems, green


def green_button(width, height, rows):
    """The centre of the menu's green first button, which sits in the middle third; None when
    it is not there."""
    spots = [(x, y) for y in range(height // 3, 2 * height // 3)
             for x in range(width // 3, 2 * width // 3)
             for (r, g, b) in [rows[y][x]] if g > r + 40 and g > b + 40]
    if len(spots) < 0.01 * width * height / 9:
        return None
    return (sum(x for x, _ in spots) / len(spots), sum(y for _, y in spots) / len(spots))


def check_touch(browser, button):
    """A tap on the green button takes the player on from the menu and starts the sound, which
    the browser holds until the player touches the page."""
    problems = []
    if browser.evaluate("audioContexts.some((c) => c.state === 'running')"):
        problems.append("the sound ran before any touch: the check below proves nothing")
    x, y = button
    browser.call("Input.dispatchTouchEvent", session=True, type="touchStart",
                 touchPoints=[{"x": x, "y": y}])
    time.sleep(0.2)
    browser.call("Input.dispatchTouchEvent", session=True, type="touchEnd", touchPoints=[])
    try:
        browser.wait_for(lambda: not green_button(*read_png(browser.screenshot())), 60,
                         "menu leaving after the tap")
    except TimeoutError:
        problems.append("a tap on the menu's first button did nothing")
    states = browser.evaluate("audioContexts.map((c) => c.state)")
    if not states or any(state != "running" for state in states):
        problems.append("the sound did not start on the tap: %s" % states)
    return problems + game_errors(browser)


def summary_of(browser, what):
    browser.wait_for(lambda: "Saved level:" in browser.console(), 300, what)
    return browser.console()


def check_autoplay_and_saved_progress(browser, server):
    problems = []
    browser.open(server.url + AUTOPLAY)
    summary = summary_of(browser, "summary of the autoplay")
    print(summary)
    if "after %d s of game time" % AUTOPLAY_SECONDS not in summary:
        problems.append("the autoplay did not run its %d s" % AUTOPLAY_SECONDS)
    saved = int(re.search(r"Saved level: (\d+)", summary).group(1))
    if saved < 2:
        problems.append("the autoplay did not clear level 1 (saved level %d)" % saved)
    problems += game_errors(browser)
    # The browser writes saved files back in the background.
    browser.wait_for(lambda: browser.evaluate("Module.savesInFlight") == 0, 30, "stored progress")

    browser.open(server.url + RELOAD)
    again = summary_of(browser, "summary after the reload")
    reloaded = int(re.search(r"Saved level: (\d+)", again).group(1))
    if reloaded != saved:
        problems.append("saved level %d became %d after a reload" % (saved, reloaded))
    problems += game_errors(browser)
    return problems


def check_end_of_run(browser, server):
    """A windowed run that ends (here after 20 frames; a player's Quit) leaves the page saying
    so instead of a still picture."""
    browser.open(server.url + "index.html?seed=1&frames=20")
    try:
        browser.wait_for(lambda: browser.evaluate(
            "!document.getElementById('problem').hidden"), 120, "page's word on the ended run")
    except TimeoutError:
        return ["the page shows nothing when the run ends"]
    text = browser.evaluate("document.getElementById('problem').innerText")
    problems = [] if "Thanks for playing" in text else ["unexpected message: " + text]
    return problems + game_errors(browser)


def check_without_webgl2(server):
    """A browser without WebGL 2 gets the page's message instead of a game that cannot draw."""
    browser = Browser(extra_args=("--disable-webgl2",))
    try:
        browser.open(server.url + "index.html")
        browser.wait_for(lambda: browser.evaluate(
            "!document.getElementById('problem').hidden"), 30, "message")
        text = browser.evaluate("document.getElementById('problem').innerText")
        started = browser.evaluate("typeof Module.calledRun !== 'undefined'")
    finally:
        browser.close()
    problems = [] if "WebGL 2" in text else ["the message does not name WebGL 2: " + text]
    if started:
        problems.append("the game was loaded all the same")
    return problems


def main():
    folder = sys.argv[1]
    screenshot_file = sys.argv[2] if len(sys.argv) > 2 else None
    server = PageServer(folder)
    browser = Browser()
    failed = False
    try:
        # A phone's screen: touches, and no mouse.
        browser.call("Emulation.setTouchEmulationEnabled", session=True, enabled=True,
                     maxTouchPoints=5)
        button = None

        def menu():
            nonlocal button
            problems, button = check_menu(browser, server, screenshot_file)
            return problems

        for name, check in (("menu", menu),
                            ("touch", lambda: check_touch(browser, button) if button
                             else ["no button to tap"]),
                            ("autoplay and saved progress",
                             lambda: check_autoplay_and_saved_progress(browser, server)),
                            ("end of a run", lambda: check_end_of_run(browser, server)),
                            ("without WebGL 2", lambda: check_without_webgl2(server))):
            started = time.monotonic()
            problems = check()
            verdict = "FAILED" if problems else "passed"
            print("web %s: %s (%.1f s)" % (name, verdict, time.monotonic() - started))
            for problem in problems:
                print("  " + problem)
            failed = failed or bool(problems)
    finally:
        browser.close()
        server.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
