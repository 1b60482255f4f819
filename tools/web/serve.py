#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Serves a built site on 127.0.0.1 as any static web server would be set up
for it: .wasm as application/wasm, the precompressed .br or .gz copy of a
file to a browser that accepts that encoding (with Content-Encoding), and
every file kept by the browser but asked after again (Cache-Control:
no-cache, with an ETag that a 304 answers): the names stay the same from one
version to the next, so that a browser must not take one file from an old
version and the next from a new one.

Usage: serve.py DIRECTORY [PORT]   (PORT 0, the default, takes a free one)
Prints the address once it is listening."""
import contextlib
import functools
import http.server
import os
import sys
import threading

ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
        ".svg": "image/svg+xml",
        ".webmanifest": "application/manifest+json",
    }

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()  # the redirect to a folder's "/", or 404
        accepted = {part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")}
        encoding, suffix = next(((encoding, suffix) for encoding, suffix in ENCODINGS
                                 if encoding in accepted and os.path.isfile(path + suffix)), (None, ""))
        stored = os.stat(path + suffix)
        tag = f'"{stored.st_mtime_ns:x}-{stored.st_size:x}{suffix}"'
        if tag in (part.strip() for part in self.headers.get("If-None-Match", "").split(",")):
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        file = open(path + suffix, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(stored.st_size))
        self.send_header("ETag", tag)
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return file

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if os.environ.get("SERVE_LOG"):
            super().log_message(format, *args)


def make_server(directory, port=0):
    handler = functools.partial(SiteHandler, directory=directory)
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def serve_in_background(directory):
    """A server of the site on a free port, answering from a thread of its
    own, and the site's address."""
    server = make_server(directory)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def stop(server):
    """Ends a server serve_in_background started: its thread, then its socket."""
    server.shutdown()
    server.server_close()


@contextlib.contextmanager
def serving(directory):
    """The site served in the background for a with block, which gets its
    address."""
    server, url = serve_in_background(directory)
    try:
        yield url
    finally:
        stop(server)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    server = make_server(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 0)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
