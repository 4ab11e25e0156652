#!/usr/bin/env python3
"""A static server for the browser build, on 127.0.0.1 only: the page folder, with the
types browsers insist on (WebAssembly is compiled while it streams only when served as
application/wasm). Extra NAME=DIR arguments serve DIR under /NAME/ too. /collect stands
in for an analytics endpoint: it answers 204 and keeps what it was sent (Handler.hits)."""
import argparse
import functools
import http.server
import os


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".txt": "text/plain; charset=utf-8",
    }
    mounts = {}
    hits = []

    def do_GET(self):
        if self.path.startswith("/collect"):
            Handler.hits.append(self.path)
            self.send_response(204)
            self.end_headers()
            return
        super().do_GET()

    def translate_path(self, path):
        for name, folder in self.mounts.items():
            prefix = "/" + name + "/"
            if path.startswith(prefix):
                inner = super().translate_path("/" + path[len(prefix):])
                return os.path.join(folder, os.path.relpath(inner, self.directory))
        return super().translate_path(path)

    def end_headers(self):
        # A rebuilt game must not meet a cached page of the last one.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass


def make_server(folder, port=0, mounts=None):
    Handler.mounts = dict(mounts or {})
    handler = functools.partial(Handler, directory=folder)
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("folder")
    parser.add_argument("mounts", nargs="*", metavar="NAME=DIR")
    args = parser.parse_args()
    mounts = dict(m.split("=", 1) for m in args.mounts)
    server = make_server(args.folder, args.port, mounts)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
