#!/usr/bin/env python3
"""Small HTTP(S) file server for the update client's tests, loopback only.

Serves files from --root with Range support, logs every request, counts concurrent connections
and has fault modes chosen by the query string of the request:
  ignore_range=1     answer 200 with the whole file even when a range was asked
  status=N           answer N (with fail_first=K only the first K requests of that URL)
  delay_ms=N         wait before answering
  chunk_delay_ms=N   wait before every 256 KiB of the body (with slow_first=K only for the first K)
  drip=B:MS          send the body B bytes at a time, waiting MS milliseconds before each piece
  corrupt_first=K    flip the first body byte of the first K requests of that URL
  redirect=URL       answer 302 to URL
  redirect_self=1    answer 302 to the same (relative) address
  bad_total=1        report a Content-Range total one byte too large
  range_start=K      answer a range from byte K instead (same length, Content-Range saying so)
  no_content_range=1 answer a range with 206 but no Content-Range
  content_range=TEXT answer a range with 206 and this Content-Range
  extra_bytes=N      answer a range with N bytes more than asked (zeros past the file's end)
  no_length=1        answer 200 without Content-Length (the connection is closed after the body)
GET /_stats gives counters as JSON, GET /_reset clears them; neither is logged.
The server stops by itself when its parent goes away or after --lifetime seconds.
"""
import argparse
import http.server
import json
import os
import ssl
import sys
import threading
import time
import urllib.parse

lock = threading.Lock()
counts = {}
stats = {"conn": 0, "max_conn": 0, "active": 0, "max_active": 0, "requests": 0}


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def setup(self):
        super().setup()
        with lock:
            stats["conn"] += 1
            stats["max_conn"] = max(stats["max_conn"], stats["conn"])

    def finish(self):
        try:
            super().finish()
        finally:
            with lock:
                stats["conn"] -= 1

    def log_message(self, fmt, *args):
        pass

    def send_plain(self, code, body=b"", headers=()):
        self.send_response(code)
        for k, v in headers:
            self.send_header(k, v)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        with lock:
            stats["active"] += 1
            stats["max_active"] = max(stats["max_active"], stats["active"])
        try:
            self.answer()
        finally:
            with lock:
                stats["active"] -= 1

    def answer(self):
        url = urllib.parse.urlsplit(self.path)
        q = dict(urllib.parse.parse_qsl(url.query))
        if url.path == "/_stats":
            with lock:
                body = json.dumps(stats).encode()
            return self.send_plain(200, body)
        if url.path == "/_reset":
            with lock:
                stats["max_conn"] = stats["conn"]
                stats["max_active"] = stats["active"]
                stats["requests"] = 0
                counts.clear()
            return self.send_plain(200, b"ok")
        rng = self.headers.get("Range", "-")
        with lock:
            stats["requests"] += 1
            n = counts.get(self.path, 0)
            counts[self.path] = n + 1
            with open(args.log, "a") as log:
                log.write("GET %s %s\n" % (self.path, rng))
        if "delay_ms" in q:
            time.sleep(int(q["delay_ms"]) / 1000.0)
        if "redirect_self" in q:
            return self.send_plain(302, b"again", [("Location", self.path)])
        if "redirect" in q:
            return self.send_plain(302, b"moved", [("Location", q["redirect"])])
        if "status" in q and n < int(q.get("fail_first", "1000000000")):
            return self.send_plain(int(q["status"]), b"fault")
        path = os.path.join(args.root, url.path.lstrip("/"))
        if not os.path.isfile(path):
            return self.send_plain(404, b"not found")
        size = os.path.getsize(path)
        start, end = 0, size - 1
        code = 200
        if rng != "-" and "ignore_range" not in q:
            spec = rng.split("=", 1)[1]
            a, b = spec.split("-", 1)
            start = int(a)
            end = int(b) if b else size - 1
            end = min(end, size - 1)
            if start > end:
                return self.send_plain(416, b"range")
            code = 206
            if "range_start" in q:
                count = end - start
                start = int(q["range_start"])
                end = min(start + count, size - 1)
        self.send_response(code)
        length = end - start + 1
        extra = int(q.get("extra_bytes", "0")) if code == 206 else 0
        if code == 206 and "content_range" in q:
            self.send_header("Content-Range", q["content_range"])
        elif code == 206 and "no_content_range" not in q:
            total = size + 1 if "bad_total" in q else size
            self.send_header("Content-Range", "bytes %d-%d/%d" % (start, end + extra, total))
        length += extra
        if "no_length" in q:
            self.send_header("Connection", "close")
            self.close_connection = True
        else:
            self.send_header("Content-Length", str(length))
        self.end_headers()
        corrupt = n < int(q.get("corrupt_first", "0"))
        chunk_delay = int(q.get("chunk_delay_ms", "0")) / 1000.0
        if n >= int(q.get("slow_first", "1000000000")):
            chunk_delay = 0
        piece = 262144
        if "drip" in q:
            b, ms = q["drip"].split(":", 1)
            piece = max(1, int(b))
            chunk_delay = int(ms) / 1000.0
        with open(path, "rb") as f:
            f.seek(start)
            left = length
            first = True
            while left > 0:
                if chunk_delay:
                    time.sleep(chunk_delay)
                data = f.read(min(left, piece))
                if not data and left <= extra:
                    data = bytes(min(left, piece))
                if not data:
                    break
                if first and corrupt:
                    data = bytes([data[0] ^ 0xFF]) + data[1:]
                first = False
                try:
                    self.wfile.write(data)
                except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
                    self.close_connection = True
                    return
                left -= len(data)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True
    request_queue_size = 64


def watchdog(server, parent):
    deadline = time.time() + args.lifetime
    while time.time() < deadline and os.getppid() == parent:
        time.sleep(0.2)
    os._exit(0)


if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--bind", required=True)
    ap.add_argument("--root", required=True)
    ap.add_argument("--log", required=True)
    ap.add_argument("--portfile", required=True)
    ap.add_argument("--cert")
    ap.add_argument("--key")
    ap.add_argument("--lifetime", type=float, default=600)
    args = ap.parse_args()
    if not args.bind.startswith("127."):
        sys.exit("loopback addresses only")
    server = Server((args.bind, 0), Handler)
    if args.cert:
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(args.cert, args.key)
        server.socket = ctx.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=watchdog, args=(server, os.getppid()), daemon=True).start()
    tmp = args.portfile + ".tmp"
    with open(tmp, "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(tmp, args.portfile)
    server.serve_forever()
