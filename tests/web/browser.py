"""Plays the browser build in headless Chromium: serves a build folder on 127.0.0.1 and drives
the browser through the DevTools protocol over a pipe (no extra packages)."""

import base64
import http.server
import json
import os
import shutil
import struct
import subprocess
import tempfile
import threading
import time
import zlib


class PageServer:
    """The build folder over HTTP on a free port of 127.0.0.1. With `offline` set it drops
    every request unanswered, as a lost connection does."""

    def __init__(self, folder):
        self.offline = False
        self.requests = []
        handler = lambda *args, **kw: _QuietHandler(*args, directory=folder, server_of=self, **kw)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".webmanifest": "application/manifest+json"}

    def __init__(self, *args, server_of, **kw):
        self.server_of = server_of
        super().__init__(*args, **kw)

    def do_GET(self):
        if self.server_of.offline:
            self.close_connection = True
            return
        self.server_of.requests.append(self.path)
        super().do_GET()

    def log_message(self, *args):
        pass


class Browser:
    """One headless Chromium with a fresh profile, kept between pages so the page's storage
    lasts from one load to the next, as it does for a player."""

    def __init__(self, width=800, height=480, extra_args=()):
        self.profile = tempfile.mkdtemp(prefix="gunner-chromium-")
        args = [shutil.which("chromium") or "chromium", "--headless=new",
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--no-first-run", "--no-default-browser-check",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--disable-quic", "--disable-extensions",
                # Nothing leaves the machine: every name but the local server's fails.
                "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
                "--remote-debugging-pipe", "--user-data-dir=" + self.profile,
                "--window-size=%d,%d" % (width, height), *extra_args, "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        # The protocol runs on the child's descriptors 3 (in) and 4 (out).
        def hand_over():
            inward, outward = os.dup(to_browser_read), os.dup(from_browser_write)
            os.dup2(inward, 3)
            os.dup2(outward, 4)
        # Chromium's own temporary files (org.chromium.*) go inside the profile, which close()
        # removes, instead of the machine's temporary folder.
        scratch = os.path.join(self.profile, "tmp")
        os.mkdir(scratch)
        self.process = subprocess.Popen(
            args, pass_fds=(3, 4, to_browser_read, from_browser_write), preexec_fn=hand_over,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=dict(os.environ, TMPDIR=scratch))
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._buffer = b""
        self._next_id = 0
        self.events = []
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target,
                                 flatten=True)["sessionId"]
        for domain in ("Runtime", "Page", "Log"):
            self.call(domain + ".enable", session=True)

    def close(self):
        # Asked to end first, so it takes its helper processes down and tidies its files.
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)
        shutil.rmtree(self.profile, ignore_errors=True)

    def call(self, method, session=False, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = self.session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        while True:
            reply = self._read()
            if reply.get("id") == self._next_id:
                if "error" in reply:
                    raise RuntimeError("%s: %s" % (method, reply["error"]))
                return reply["result"]
            self._note(reply)

    def _read(self):
        while b"\0" not in self._buffer:
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                raise RuntimeError("chromium closed the DevTools pipe")
            self._buffer += chunk
        text, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(text)

    def _note(self, event):
        method, params = event.get("method"), event.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
            self.events.append((params["type"], text))
        elif method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            self.events.append(("exception", details.get("exception", {}).get(
                "description", details.get("text", ""))))
        elif method == "Log.entryAdded":
            self.events.append(("log-" + params["entry"]["level"], params["entry"]["text"]))

    def evaluate(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", session=True, expression=expression,
                           returnByValue=True, awaitPromise=await_promise)
        return result["result"].get("value")

    def phone(self, width, height):
        """A phone's screen of width x height CSS pixels at device scale 3, with touch."""
        self.call("Emulation.setDeviceMetricsOverride", session=True, width=width,
                  height=height, deviceScaleFactor=3, mobile=True)
        self.call("Emulation.setTouchEmulationEnabled", session=True, enabled=True,
                  maxTouchPoints=5)

    def tap(self, x, y):
        self.call("Input.dispatchTouchEvent", session=True, type="touchStart",
                  touchPoints=[{"x": x, "y": y}])
        time.sleep(0.1)
        self.call("Input.dispatchTouchEvent", session=True, type="touchEnd", touchPoints=[])

    def open(self, url):
        self.events = []
        self.call("Page.navigate", session=True, url=url)

    def console(self):
        return "\n".join(text for kind, text in self.events if kind in ("log", "info"))

    def errors(self):
        return [text for kind, text in self.events
                if kind in ("error", "exception", "log-error")]

    def wait_for(self, condition, seconds, what):
        """Waits, reading the browser's messages, until condition() holds."""
        deadline = time.monotonic() + seconds
        while not condition():
            if time.monotonic() > deadline:
                raise TimeoutError("no %s within %d s; console:\n%s\nerrors:\n%s" % (
                    what, seconds, self.console(), "\n".join(self.errors())))
            # Any call lets the events that came meanwhile in.
            self.evaluate("0")
            time.sleep(0.2)

    def screenshot(self):
        data = self.call("Page.captureScreenshot", session=True, format="png")["data"]
        return base64.b64decode(data)


def read_png(data):
    """Width, height and rows of RGB tuples of an 8-bit RGB or RGBA PNG."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "unexpected PNG format"
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc
                                      else corner)) & 255
        rows.append([tuple(line[i:i + 3]) for i in range(0, stride, channels)])
        previous = line
    return width, height, rows
