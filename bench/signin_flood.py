#!/usr/bin/env python3
"""A manager's member save while a flood of locked sign-ins hits the stand-in.

The save (TSMMember "SaveUpdate" of a member read just before, the read not
timed) is measured alone and then while --flooders processes, each on a
loopback address of its own, sign a locked login in on keep-alive
connections as fast as the server answers. The lock is made first: ten wrong
passwords for --locked, side by side (a slowed answer waits on the server's
timers, not here).

Prints the save's median, 90th and 99th percentile alone and under the
flood, the sign-ins answered per second and the sign-in log's rows the flood
wrote. The goal: the median under the flood within --goal times the median
alone. A miss, a save refused or a sign-in not answered as a lock exits
non-zero.

Not run by CI. Start the server first (see signin-flood-bench.sh).
"""
import argparse, base64, configparser, hashlib, json, multiprocessing, socket, sqlite3, statistics, sys, threading, time

LOCKED_KIND = 10  # ulmTooManyFailedAttempts


def md5(text):
    # One byte per character, "?" for anything outside ASCII, as the clients do.
    data = bytes(ord(c) if ord(c) < 128 else 63 for c in text)
    return hashlib.md5(data).hexdigest().upper()


class Client:
    """One keep-alive connection speaking HTTP/1.1 over a plain socket, from a
    loopback address of its own when given."""

    def __init__(self, a, source=None):
        ini = configparser.ConfigParser()
        ini.optionxform = str
        ini.read(a.deployment)
        prefix = ini["Deployment"]["TransportPasswordPrefix"]
        self.salt = ini["Deployment"]["PasswordSalt"]
        self.sock = socket.create_connection(("127.0.0.1", a.port), source_address=(source, 0) if source else None)
        self.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.pending = b""
        auth = "Basic " + base64.b64encode(f"{a.account}:{prefix}{a.account}".encode()).decode()
        self.headers = f"Host: 127.0.0.1\r\nAuthorization: {auth}\r\nContent-Type: text/plain;charset=UTF-8\r\n"

    def call(self, verb, path, body=b""):
        data = body.encode() if isinstance(body, str) else body
        self.sock.sendall(f"{verb} /datasnap/rest/{path} HTTP/1.1\r\n{self.headers}Content-Length: {len(data)}\r\n\r\n".encode() + data)
        buf = self.pending
        while b"\r\n\r\n" not in buf:
            chunk = self.sock.recv(65536)
            if not chunk:
                raise SystemExit(f"{path}: the connection closed")
            buf += chunk
        head, rest = buf.split(b"\r\n\r\n", 1)
        lines = head.split(b"\r\n")
        status = int(lines[0].split()[1])
        fields = {k.strip().lower(): v.strip() for k, v in (l.split(b":", 1) for l in lines[1:])}
        length = int(fields.get(b"content-length", b"0"))
        while len(rest) < length:
            rest += self.sock.recv(max(65536, length - len(rest)))
        self.pending = rest[length:]
        return status, fields, rest[:length]

    def sign_in_request(self, login, password):
        digest = md5(md5(password) + self.salt)
        path = f"TSMAuth/%22Authentication2%22/{login.replace('@', '%40')}/{digest}/True/True/"
        body = json.dumps({"_parameters": [{"$type": "DB.Schema.View.TOSVer", "FId": 0},
                                           {"$type": "DB.Schema.View.TAppVer", "FId": 0, "FModuleId": 16}]})
        return path, body

    def sign_in(self, login, password):
        status, fields, _ = self.call("POST", *self.sign_in_request(login, password))
        pragma = fields.get(b"pragma", b"").decode().split(",")[0]
        if status != 200 or "dssession=" not in pragma:
            raise SystemExit(f"the sign-in of {login} was refused")
        self.headers += "Pragma: " + pragma + "\r\n"
        return self


def result_of(body):
    """The one value inside {"result":[...]}, as the server wrote it."""
    prefix, suffix = b'{"result":[', b"]}"
    if not body.startswith(prefix) or not body.endswith(suffix):
        raise SystemExit(f"not a result: {body[:200]!r}")
    return body[len(prefix):-len(suffix)]


def lock(a):
    """Ten wrong passwords side by side from an address of their own."""
    def wrong(i):
        c = Client(a, "127.0.0.250")
        c.call("POST", *c.sign_in_request(a.locked, f"errada{i}"))
    threads = [threading.Thread(target=wrong, args=(i,)) for i in range(10)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    c = Client(a, "127.0.0.251")
    _, _, body = c.call("POST", *c.sign_in_request(a.locked, a.password))
    if json.loads(result_of(body)).get("FMessageKind") != LOCKED_KIND:
        raise SystemExit(f"{a.locked} is not locked: {body[:200]!r}")


def flooder(args):
    a, index, stop, counts = args
    c = Client(a, f"127.0.0.{20 + index}")
    path, body = c.sign_in_request(a.locked, a.password)
    answered = others = 0
    while not stop.is_set():
        status, _, data = c.call("POST", path, body)
        if status == 200 and json.loads(result_of(data)).get("FMessageKind") == LOCKED_KIND:
            answered += 1
        else:
            others += 1
    counts.put((answered, others))


def saves(c, member, n):
    """The times (ms) of n saves of the member, each of it read just before."""
    times = []
    for _ in range(n):
        status, _, body = c.call("GET", f"TSMMember/Get/{member}/True/")
        if status != 200:
            raise SystemExit(f"the member's read: {status} {body[:200]!r}")
        record = result_of(body)
        start = time.perf_counter()
        # The record and "aUpdatePhoto" (false: the photo stays).
        status, _, answer = c.call("POST", "TSMMember/%22SaveUpdate%22/", b'{"_parameters":[' + record + b",false]}")
        times.append((time.perf_counter() - start) * 1000)
        if status != 200 or b'"FSuccess":true' not in answer:
            raise SystemExit(f"a save was refused: {status} {answer[:300]!r}")
    return times


def figures(times):
    ordered = sorted(times)
    pick = lambda q: ordered[min(len(ordered) - 1, int(q * len(ordered)))]
    return statistics.median(ordered), pick(0.9), pick(0.99)


def log_rows(database, login):
    db = sqlite3.connect(f"file:{database}?mode=ro", uri=True)
    try:
        return db.execute('SELECT COUNT(*) FROM "ULogin" WHERE lower("UserEmail") = ?', (login.lower(),)).fetchone()[0]
    finally:
        db.close()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, default=8411)
    p.add_argument("--account", default="bench")
    p.add_argument("--deployment", required=True)
    p.add_argument("--database", required=True, help="the server's database, read to count the log's rows")
    p.add_argument("--login", default="gestor@demo.vantor")
    p.add_argument("--password", default="demo")
    p.add_argument("--locked", default="treinador@demo.vantor")
    p.add_argument("--flooders", type=int, default=24)
    p.add_argument("--saves", type=int, default=200)
    p.add_argument("--goal", type=float, default=3.0)
    a = p.parse_args()

    saver = Client(a).sign_in(a.login, a.password)
    status, _, body = saver.call("POST", "TSMMember/%22GetAllByGenericFilter%22/%20/0/0/False/1/0/", "[]")
    member = json.loads(result_of(body))[0]["FId"] if status == 200 else None
    if not member:
        raise SystemExit(f"no member to save: {status} {body[:200]!r}")
    saves(saver, member, 20)  # the first calls warm the server's caches
    quiet = saves(saver, member, a.saves)

    lock(a)
    rows_before = log_rows(a.database, a.locked)
    stop = multiprocessing.Event()
    counts = multiprocessing.Queue()
    procs = [multiprocessing.Process(target=flooder, args=((a, i, stop, counts),)) for i in range(a.flooders)]
    for proc in procs:
        proc.start()
    time.sleep(1.0)  # every flooder at full speed
    started = time.perf_counter()
    flooded = saves(saver, member, a.saves)
    seconds = time.perf_counter() - started
    stop.set()
    results = [counts.get() for _ in procs]
    for proc in procs:
        proc.join()
    answered = sum(r[0] for r in results)
    others = sum(r[1] for r in results)
    rows = log_rows(a.database, a.locked) - rows_before

    q, f = figures(quiet), figures(flooded)
    print(f"member save alone ({a.saves} saves): median {q[0]:.2f} ms, p90 {q[1]:.2f} ms, p99 {q[2]:.2f} ms")
    print(f"member save under {a.flooders} clients signing a locked login in: median {f[0]:.2f} ms, p90 {f[1]:.2f} ms, "
          f"p99 {f[2]:.2f} ms")
    print(f"locked sign-ins answered: {answered} (about {answered / (seconds + 1.0):.0f} a second), others {others}; "
          f"sign-in log rows written meanwhile: {rows}")
    ratio = f[0] / q[0] if q[0] > 0 else float("inf")
    ok = ratio <= a.goal and others == 0 and answered > 0
    print(f"median under the flood / alone: {ratio:.2f} (goal: at most {a.goal:g}): {'ok' if ok else 'FAILED'}")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
