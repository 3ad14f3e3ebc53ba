#!/usr/bin/env python3
"""The browser build played in headless Chromium, served on 127.0.0.1: the menu draws (checked by
its pixels) and answers a tap; the page installs and plays offline; a hidden page pauses a running
level; a headless autoplay of level 1 run in the page prints its summary, and the progress it
saved is there when the page is loaded again, also from a new version of the files; a bad query
string gets its message on the page; a phone held upright plays the game's upright layout.

    tests/web/check_page.py BUILD_FOLDER [SCREENSHOT.png]
"""

import os
import re
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "web"))
from browser import Browser, PageServer, read_png  # noqa: E402
from offline_files import FILES, write_offline_list  # noqa: E402

# Web runs of a seed differ from native ones, so these are the page's own expectations.
AUTOPLAY_SECONDS = 150  # the built-in gunner clears level 1 well within this
AUTOPLAY = "index.html?headless&autoplay&scene=1&seed=1&seconds=%d" % AUTOPLAY_SECONDS
RELOAD = "index.html?headless&scene=0&frames=1"


def game_errors(browser):
    """Errors the game logged or the page threw (the game logs every level to stderr)."""
    return [e for e in browser.errors()
            if "[error]" in e or "[critical]" in e or "exception" in e.lower()
            or "Uncaught" in e or "failed" in e.lower()]


def screenshot(browser, keep_as):
    """The page's pixels (width, height, rows), kept as a PNG file when one is named."""
    png = browser.screenshot()
    if keep_as:
        with open(keep_as, "wb") as out:
            out.write(png)
    return read_png(png)


def check_menu(browser, server, screenshot_file):
    browser.open(server.url + "index.html?seed=1")
    browser.wait_for(lambda: browser.evaluate(
        "document.getElementById('loading').hidden"), 120, "started game")
    # Let the menu draw a good number of frames first.
    browser.evaluate("window.framesSeen = 0; (function count() { window.framesSeen++; "
                     "requestAnimationFrame(count); })()")
    browser.wait_for(lambda: browser.evaluate("window.framesSeen") >= 30, 120, "30 frames")
    width, height, rows = screenshot(browser, screenshot_file)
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


def started(browser, seconds=60):
    browser.wait_for(lambda: browser.evaluate("document.getElementById('loading').hidden"),
                     seconds, "the game's first frame")


def check_installable(browser, server):
    """The page has a manifest with its icons and a service worker that controls it, and
    Chromium finds nothing against installing it."""
    browser.open(server.url + "index.html?seed=1")
    started(browser)
    problems = []
    if not browser.evaluate("navigator.serviceWorker.ready.then(() => true)", await_promise=True):
        problems.append("no service worker")
    browser.open(server.url + "index.html?seed=1")
    started(browser)
    if not browser.evaluate("!!navigator.serviceWorker.controller"):
        problems.append("the service worker does not serve the page")
    manifest = browser.call("Page.getAppManifest", session=True)
    if not manifest.get("url", "").endswith("manifest.webmanifest") or manifest.get("errors"):
        problems.append("manifest: %s" % manifest)
    errors = browser.call("Page.getInstallabilityErrors", session=True)["installabilityErrors"]
    problems += ["not installable: %s" % e for e in errors]
    return problems + game_errors(browser)


def level_runs(browser):
    return browser.evaluate("levelRuns")


def check_hidden_page_pauses(browser, server):
    """Another tab in front hides the page: the running level pauses, stays paused when the
    page shows again, and runs on after RESUME; a panel of the page pauses it again."""
    browser.open(server.url + "index.html?scene=1&seed=1")
    started(browser)
    browser.wait_for(lambda: level_runs(browser), 30, "level 1 running")
    mine = browser.call("Target.getTargetInfo", session=True)["targetInfo"]["targetId"]
    other = browser.call("Target.createTarget", url="about:blank")["targetId"]
    time.sleep(0.5)
    hidden = browser.evaluate("document.hidden")
    browser.call("Target.closeTarget", targetId=other)
    browser.call("Target.activateTarget", targetId=mine)
    problems = [] if hidden else ["the page was not hidden behind another tab"]
    try:
        browser.wait_for(lambda: not level_runs(browser), 10, "pause")
    except TimeoutError:
        return problems + ["the level ran on while the page was hidden"]
    time.sleep(1.5)
    if level_runs(browser):
        problems.append("the level ran again without RESUME")
    png = browser.screenshot()
    resume = green_button(*read_png(png))
    if not resume:
        return problems + ["no RESUME button on the pause panel"]
    browser.tap(*resume)
    try:
        browser.wait_for(lambda: level_runs(browser), 10, "level running after RESUME")
    except TimeoutError:
        return problems + ["RESUME did not start the level again"]
    # Any panel of the page over the game pauses it too; the note to turn the phone is one.
    browser.evaluate("showPanel(document.getElementById('hint'))")
    try:
        browser.wait_for(lambda: not level_runs(browser), 10, "pause under the page's panel")
    except TimeoutError:
        problems.append("the level ran on under a panel of the page")
    return problems + game_errors(browser)


def check_offline(browser, server):
    """With the connection gone the page loads from the service worker and plays level 1."""
    problems = []
    server.offline = True
    browser.call("Network.enable", session=True)
    browser.call("Network.emulateNetworkConditions", session=True, offline=True, latency=0,
                 downloadThroughput=-1, uploadThroughput=-1)
    try:
        browser.open(server.url + "index.html?headless&autoplay&scene=1&seed=1&seconds=20")
        summary = summary_of(browser, "summary of the offline autoplay")
        if "Level 1 cleared" not in summary:
            problems.append("level 1 did not play offline:\n" + summary)
    finally:
        browser.call("Network.emulateNetworkConditions", session=True, offline=False, latency=0,
                     downloadThroughput=-1, uploadThroughput=-1)
        browser.call("Network.disable", session=True)
        server.offline = False
    return problems + game_errors(browser)


def saved_level(browser, server):
    browser.open(server.url + RELOAD)
    return int(re.search(r"Saved level: (\d+)", summary_of(browser, "saved level")).group(1))


def check_new_version(browser, server, folder):
    """A new version of the files is fetched whole in the background, taken on the next visit,
    and finds the progress the old one saved."""
    before = saved_level(browser, server)
    with open(os.path.join(folder, "index.html"), "a") as page:
        page.write("<!-- a new version -->\n")
    version = write_offline_list(folder)
    browser.open(server.url + RELOAD)
    try:
        browser.wait_for(lambda: browser.evaluate(
            "caches.open('pacific-gunner-state').then((c) => c.match('current'))"
            ".then((r) => r && r.text())", await_promise=True) == version, 60,
            "the new version kept")
    except TimeoutError:
        return ["the new version was not kept"]
    after = saved_level(browser, server)
    problems = []
    if not browser.evaluate("new XMLSerializer().serializeToString(document)"
                            ".includes('a new version')"):
        problems.append("the next visit did not take the new version")
    if after != before:
        problems.append("saved level %d became %d with the new version" % (before, after))
    return problems + game_errors(browser)


# Each bad query string with what its message must say.
BAD_QUERIES = [
    ("scene=99", "scene 99"),
    ("dt=nan", "gunner: --dt nan: expected a frame time"),
    ("seconds=1e18", "gunner: --seconds 1e18: expected a time of at most"),
    ("seed=" + "7" * 60000, "a value of 60000 characters; an option takes at most"),
    ("nonsense", "The following argument was not expected: --nonsense"),
]


def check_bad_queries(browser, server):
    """A bad query string gets the command line's message on the page, with a link back to the
    game, within 2 s."""
    problems = []
    for query, message in BAD_QUERIES:
        begun = time.monotonic()
        browser.open(server.url + "index.html?" + query)
        try:
            browser.wait_for(lambda: browser.evaluate(
                "!document.getElementById('problem').hidden"), 2, "message")
        except TimeoutError:
            problems.append("?%s: no message on the page within 2 s" % query[:40])
            continue
        text = browser.evaluate("document.getElementById('problem').innerText")
        link = browser.evaluate("document.getElementById('problem-link').hidden ? '' : "
                                "document.getElementById('problem-link').href")
        if message not in text:
            problems.append("?%s: the page says %r" % (query[:40], text[:300]))
        if link != server.url:
            problems.append("?%s: no link back to the game (%r)" % (query[:40], link))
        print("  ?%s: message after %.1f s" % (query[:24], time.monotonic() - begun))
    return problems


def check_long_headless_run(browser, server):
    """The longest headless run leaves the page answering while it plays."""
    browser.open(server.url + "index.html?headless&frames=1000000000")
    browser.wait_for(lambda: browser.evaluate("typeof Module.calledRun !== 'undefined' && "
                                              "Module.calledRun"), 30, "the run going")
    slowest = 0
    for _ in range(5):
        begun = time.monotonic()
        browser.evaluate("new Promise((done) => setTimeout(done, 0))", await_promise=True)
        slowest = max(slowest, time.monotonic() - begun)
        time.sleep(0.2)
    browser.open("about:blank")
    return [] if slowest < 0.5 else ["the page took %.1f s to answer during the run" % slowest]


def check_upright(server, screenshot_file):
    """A phone held upright shows the game in its upright layout: the canvas fills the tall
    screen, the menu's green button is there to tap, and no panel of the page covers it."""
    browser = Browser(width=390, height=844)
    try:
        browser.phone(390, 844)
        browser.open(server.url + "index.html?seed=1")
        started(browser)
        time.sleep(1)
        width, height, rows = screenshot(browser, screenshot_file)
        problems = []
        canvas = browser.evaluate("[canvas.width, canvas.height]")
        if not canvas or canvas[0] >= canvas[1]:
            problems.append("the game was not given an upright screen: %s" % canvas)
        button = green_button(width, height, rows)
        if not button:
            problems.append("no green button in the middle of the upright menu")
        covered = browser.evaluate(
            "[...document.querySelectorAll('.panel, #hint')].filter((p) => !p.hidden)"
            ".map((p) => p.getBoundingClientRect()).filter((r) => r.width * r.height > "
            "0.1 * innerWidth * innerHeight).length")
        if covered:
            problems.append("a panel of the page covers the game")
        if browser.evaluate("document.elementFromPoint(innerWidth / 2, innerHeight / 2)"
                            ".id") != "canvas":
            problems.append("the middle of the screen is not the game's")
        return problems + game_errors(browser)
    finally:
        browser.close()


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
    build = sys.argv[1]
    screenshot_file = sys.argv[2] if len(sys.argv) > 2 else None
    upright_file = screenshot_file and screenshot_file.replace(".png", "-upright.png")
    # A copy of the page's files, so a check can put a new version in their place.
    folder = tempfile.mkdtemp(prefix="gunner-page-")
    for name in FILES + ["sw.js", "offline.json"]:
        shutil.copy(os.path.join(build, name), folder)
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
                            ("installable", lambda: check_installable(browser, server)),
                            ("hidden page pauses",
                             lambda: check_hidden_page_pauses(browser, server)),
                            ("autoplay and saved progress",
                             lambda: check_autoplay_and_saved_progress(browser, server)),
                            ("offline", lambda: check_offline(browser, server)),
                            ("new version keeps progress",
                             lambda: check_new_version(browser, server, folder)),
                            ("bad query strings", lambda: check_bad_queries(browser, server)),
                            ("long headless run",
                             lambda: check_long_headless_run(browser, server)),
                            ("end of a run", lambda: check_end_of_run(browser, server)),
                            ("without WebGL 2", lambda: check_without_webgl2(server)),
                            ("upright", lambda: check_upright(server, upright_file))):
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
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
