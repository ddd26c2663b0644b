"""HTTPS test server on 127.0.0.1 for the updater's client tests.

Prints "port <n>" once it listens, then serves until its standard input closes. Every request is
recorded in the record file before it is answered, one line each:
method TAB path TAB hex(header lines "Name: value\r\n" in arrival order) TAB hex(body).

Paths:
  /files/<name>  the file <name> of the files folder, or 404 with a short body
  /status/<code>/<name>  status <code> with the file <name> as its body (a short one when there
                 is no such file); a 3xx answer also names /files/<name> as its Location
  /stall/<name>  headers and one byte, then nothing until "release" arrives on standard input
                 (or the client gives up), then the rest of ten bytes
  /drop/<name>   announces 1000 bytes, sends 100 and closes the connection
  /note/<hex>    200 with a header line "X-Note: " followed by the bytes <hex> gives, raw
  /endless/<name> a body without end (no length given), as fast as the client takes it
  /drip/<name>   a body without end, five bytes a second
  anything else  200 with the body "posted" for POST, 404 otherwise
Standard input commands: "release" (answers "released").
"""

import argparse
import os
import socket
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

record_lock = threading.Lock()
released = threading.Event()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return self.rfile.read(length) if length > 0 else b""

    def record(self, body):
        header_block = "".join(f"{k}: {v}\r\n" for k, v in self.headers.items()).encode("latin-1")
        line = "\t".join([self.command, self.path, header_block.hex(), body.hex()]) + "\n"
        with record_lock:
            with open(self.server.record_file, "a", encoding="ascii") as out:
                out.write(line)

    def answer(self, status, body, length=None, location=None, note=None):
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        if location:
            self.send_header("Location", location)
        if note is not None:  # raw bytes, whatever they hold
            self._headers_buffer.append(b"X-Note: " + note + b"\r\n")
        self.send_header("Content-Length", str(len(body) if length is None else length))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)
        self.wfile.flush()

    def serve(self):
        body = self.read_body()
        self.record(body)
        path = self.path.split("?", 1)[0]
        if path.startswith("/files/"):
            name = os.path.basename(path[len("/files/"):])
            target = os.path.join(self.server.files, name)
            if name and os.path.isfile(target):
                with open(target, "rb") as f:
                    self.answer(200, f.read())
            else:
                self.answer(404, b"not found: " + name.encode())
        elif path.startswith("/status/"):
            code, _, name = path[len("/status/"):].partition("/")
            name = os.path.basename(name)
            target = os.path.join(self.server.files, name)
            body = b"status " + code.encode()
            if name and os.path.isfile(target):
                with open(target, "rb") as f:
                    body = f.read()
            status = int(code)
            self.answer(status, body, location="/files/" + name if 300 <= status < 400 else None)
        elif path.startswith("/note/"):
            self.answer(200, b"noted", note=bytes.fromhex(path[len("/note/"):]))
        elif path.startswith("/stall/"):
            self.answer(200, b"s", length=10)
            while not released.wait(0.05):
                try:  # a client that gave up shows as a readable, closed connection
                    self.connection.setblocking(False)
                    if self.connection.recv(1) == b"":
                        return
                except (BlockingIOError, ssl.SSLWantReadError):
                    pass
                except OSError:
                    return
                finally:
                    try:
                        self.connection.setblocking(True)
                    except OSError:
                        return
            self.wfile.write(b"123456789")
        elif path.startswith("/endless/") or path.startswith("/drip/"):
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Connection", "close")
            self.end_headers()
            endless = path.startswith("/endless/")
            chunk = b"e" * 65536 if endless else b"d"
            try:
                while True:
                    self.wfile.write(chunk)
                    self.wfile.flush()
                    if not endless:
                        time.sleep(0.2)
            except (OSError, ssl.SSLError):
                pass  # the client has gone
        elif path.startswith("/drop/"):
            self.answer(200, b"d" * 100, length=1000)
            self.connection.shutdown(socket.SHUT_RDWR)
        elif self.command == "POST":
            self.answer(200, b"posted")
        else:
            self.answer(404, b"no such path")
        self.close_connection = True

    do_GET = do_POST = do_PUT = serve


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def finish_request(self, request, client_address):
        try:
            tls = self.context.wrap_socket(request, server_side=True)
        except (ssl.SSLError, OSError):
            return  # the client refused our certificate, or went away
        try:
            self.RequestHandlerClass(tls, client_address, self)
        except (ssl.SSLError, OSError):
            pass

    def handle_error(self, request, client_address):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--files", required=True)
    parser.add_argument("--record", required=True)
    args = parser.parse_args()

    server = Server(("127.0.0.1", 0), Handler)
    server.context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    server.context.load_cert_chain(args.cert, args.key)
    server.files = args.files
    server.record_file = args.record
    open(args.record, "a").close()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(f"port {server.server_address[1]}", flush=True)

    for line in sys.stdin:
        if line.strip() == "release":
            released.set()
            print("released", flush=True)
    os._exit(0)


if __name__ == "__main__":
    main()
