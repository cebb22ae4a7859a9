#!/usr/bin/env python3
"""Serves the browser page (build/web/) on 127.0.0.1 for a person or the browser tests to open.

  serve-web.py [--port N] [--dir build/web]   (port 0: any free one; the address goes to stdout)

A file with a gzip copy beside it (name.gz, written by the build) goes out compressed to a browser
that takes gzip, as a web host would send it. Only files inside the folder are served.
"""
import argparse
import email.utils
import functools
import http.server
import os
import sys

QUIET = False
TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json", ".js": "text/javascript",
         ".data": "application/octet-stream"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def send_head(self):
        path = self.translate_path(self.path)
        packed = path + ".gz"
        if os.path.isfile(path) and os.path.isfile(packed) and "gzip" in self.headers.get("Accept-Encoding", ""):
            # A copy the browser holds is confirmed rather than sent again (the service worker's
            # first fetch of the build finds in the browser's cache what the page has just loaded).
            modified = email.utils.formatdate(int(os.stat(path).st_mtime), usegmt=True)
            since = self.headers.get("If-Modified-Since")
            if since and since == modified:
                self.send_response(304)
                self.end_headers()
                return None
            with open(packed, "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Last-Modified", modified)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            return _Body(body)
        return super().send_head()

    def end_headers(self):
        # A new build is seen at once (the service worker keeps the copies for offline play).
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if not QUIET:
            sys.stderr.write("serve-web: " + (fmt % args) + "\n")


class _Body:
    def __init__(self, data):
        self.data = data

    def read(self, *_):
        data, self.data = self.data, b""
        return data

    def close(self):
        pass


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--dir", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "web"))
    ap.add_argument("--quiet", action="store_true")
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.dir, "index.html")):
        sys.exit(f"serve-web: {a.dir} has no index.html; build it with scripts/build.sh web")
    global QUIET
    QUIET = a.quiet
    handler = functools.partial(Handler, directory=a.dir)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", a.port), handler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
