#!/usr/bin/env python3
"""Figures of the stand-in server on loopback, with N keep-alive clients
(one process each, so that the clients are not what is measured):

  get        TSMMember "Get" of random members, per second
  page       50-row pages of TSMMember "GetAllByGenericFilter", per second:
             each client starts at a random page and walks on in order;
             empty filter, a name text, a club
  latency    the time of a "Get" alone, and while the report server lays
             out a document of a megabyte of text

Each rate is measured --runs times (five at least) of --seconds each and
printed as its median and worst, with the server's CPU time per call. With
--members the list must count that many members and its pages hold 50 rows;
with --goal-pages the pages' median server CPU per page must be within one
core's share of that many pages a second. A miss exits non-zero.

Not run by CI. Start the server first (see server-bench.sh), then e.g.:
  server_bench.py --port 8211 --account bench --deployment deployment.ini get page
"""
import argparse, base64, configparser, hashlib, json, multiprocessing, os, random, socket, statistics, threading, time


def md5(text):
    # One byte per character, "?" for anything outside ASCII, as the clients do.
    data = bytes(ord(c) if ord(c) < 128 else 63 for c in text)
    return hashlib.md5(data).hexdigest().upper()


class Client:
    """One keep-alive connection speaking HTTP/1.1 over a plain socket (the
    standard library's client costs more than the server does per call), from
    a loopback address of its own when given. The other benches use it too."""

    def __init__(self, a, port=None, source=None, rcvbuf=0):
        ini = configparser.ConfigParser()
        ini.optionxform = str
        ini.read(a.deployment)
        prefix = ini["Deployment"]["TransportPasswordPrefix"]
        self.salt = ini["Deployment"]["PasswordSalt"]
        self.a = a
        if rcvbuf:
            # A receive window of that size (set before connecting): what
            # the system takes for a client that reads nothing stays small.
            self.sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, rcvbuf)
            if source:
                self.sock.bind((source, 0))
            self.sock.connect(("127.0.0.1", port or a.port))
        else:
            self.sock = socket.create_connection(("127.0.0.1", port or a.port), source_address=(source, 0) if source else None)
        self.sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.pending = b""
        auth = "Basic " + base64.b64encode(f"{a.account}:{prefix}{a.account}".encode()).decode()
        self.headers = f"Host: 127.0.0.1\r\nAuthorization: {auth}\r\nContent-Type: text/plain;charset=UTF-8\r\n"

    def exchange(self, verb, path, body=None):
        """The status, the header fields (lower-case names) and the body of one call."""
        data = body.encode() if isinstance(body, str) else (body or b"")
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

    def call(self, verb, path, body=None):
        """The header fields and the body of a call answered 200; any other status stops the bench."""
        status, fields, data = self.exchange(verb, path, body)
        if status != 200:
            raise SystemExit(f"{path}: {status} {data[:200]!r}")
        return fields, data

    def sign_in_request(self, login, password):
        """The path and body of a sign-in, the login as it stands in the path."""
        digest = md5(md5(password) + self.salt)
        body = json.dumps({"_parameters": [{"$type": "DB.Schema.View.TOSVer", "FId": 0},
                                           {"$type": "DB.Schema.View.TAppVer", "FId": 0, "FModuleId": 16}]})
        return f"TSMAuth/%22Authentication2%22/{login}/{digest}/True/True/", body

    def sign_in(self):
        fields, _ = self.call("POST", *self.sign_in_request(self.a.login.replace(".", "%2E"), self.a.password))
        self.headers += "Pragma: " + fields.get(b"pragma", b"").decode().split(",")[0] + "\r\n"
        return self


def page_path(text, club, index):
    return f"TSMMember/%22GetAllByGenericFilter%22/{text}/0/{club}/False/50/{index}/"


def worker(args):
    a, kind, param, seed, signed_in, ready, results = args
    c = Client(a).sign_in()
    signed_in.wait()
    rnd = random.Random(seed)
    pages = max(1, param.get("count", 0) // 50)
    index = rnd.randrange(pages)

    def one():
        nonlocal index
        if kind == "get":
            c.call("GET", f"TSMMember/Get/{rnd.randint(param['first'], param['last'])}/True/")
        else:
            c.call("POST", page_path(param["text"], param["club"], index), "[]")
            index = (index + 1) % pages

    # Each client first reaches its place in the list (a page deep in a big
    # list is found once from the top; then each next page from the last).
    one()
    ready.wait()
    n, end = 0, time.time() + a.seconds
    while time.time() < end:
        one()
        n += 1
    results.put(n)


def server_cpu(a):
    """CPU seconds the server has used (user and system), when its pid is known."""
    if not a.server_pid:
        return None
    with open(f"/proc/{a.server_pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def rate_once(a, kind, param):
    """Calls per second, and the server's CPU milliseconds per call (None
    without its pid): on a busy machine the second says more."""
    results = multiprocessing.Queue()
    signed_in = multiprocessing.Barrier(a.clients)
    ready = multiprocessing.Barrier(a.clients + 1)
    procs = [multiprocessing.Process(target=worker, args=((a, kind, param, i, signed_in, ready, results),))
             for i in range(a.clients)]
    for p in procs:
        p.start()
    ready.wait()
    cpu = server_cpu(a)
    total = sum(results.get() for _ in procs)
    cpu_ms = (server_cpu(a) - cpu) * 1000 / max(1, total) if cpu is not None else None
    for p in procs:
        p.join()
    return total / a.seconds, cpu_ms


def rate(a, kind, param):
    """rate_once over the runs: the rates and the CPU times per call."""
    rates, cpus = [], []
    for _ in range(max(5, a.runs)):
        r, cpu_ms = rate_once(a, kind, param)
        rates.append(r)
        if cpu_ms is not None:
            cpus.append(cpu_ms)
    return rates, cpus


def figures_text(rates, cpus):
    # The worst of a rate is its lowest; of a CPU time, its highest.
    text = f"median {statistics.median(rates):.0f} per second, worst {min(rates):.0f} ({len(rates)} runs)"
    if cpus:
        median = statistics.median(cpus)
        text += f", server CPU median {median:.3f} ms per call, worst {max(cpus):.3f} (= {1000 / median:.0f} per second of one core)"
    return text


FAILURES = []


def rows_of(data):
    result = json.loads(data)["result"][0]
    return len(result) if isinstance(result, list) else -1


def count_of(c, text, club):
    _, data = c.call("GET", f"TSMMember/GetCountAllByGenericFilter/{text}/0/{club}/False/")
    return int(json.loads(data)["result"][0])


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, default=8211)
    p.add_argument("--account", default="bench")
    p.add_argument("--deployment", required=True)
    p.add_argument("--login", default="gestor@demo.vantor")
    p.add_argument("--password", default="demo")
    p.add_argument("--seconds", type=float, default=10)
    p.add_argument("--clients", type=int, default=8)
    p.add_argument("--label", default="")
    p.add_argument("--server-pid", type=int, default=0, help="the server's process, to read the CPU time it uses")
    p.add_argument("--runs", type=int, default=5, help="measures of each rate (five at least)")
    p.add_argument("--members", type=int, default=0, help="the members the list must count")
    p.add_argument("--goal-pages", type=float, default=0, help="pages a second of one core the pages must reach")
    p.add_argument("figures", nargs="*", default=["get", "page"])
    a = p.parse_args()
    c = Client(a).sign_in()
    members = count_of(c, "%20", 0)
    label = f"{a.label}: " if a.label else ""
    if a.members and members != a.members:
        FAILURES.append(f"{label}the list counts {members} members, expected {a.members}")
    if "get" in a.figures:
        # The members' keys run on from the smallest (the page sorted by key, ordinal 2).
        by_key = json.dumps([{"$type": "DB.Schema.ViewAur.TSortBy", "FSortTypeFor": 2, "FSortTypeDirection": 0}])
        first = json.loads(c.call("POST", page_path("%20", 0, 0).replace("/50/0/", "/1/0/"), by_key)[1])["result"][0][0]["FId"]
        rates, cpus = rate(a, 'get', {'first': first, 'last': first + members - 1})
        print(f"{label}Get ({a.clients} clients, {members} members): {figures_text(rates, cpus)}", flush=True)
    if "page" in a.figures:
        for name, text, club in (("empty filter", "%20", 0), ("name text \"silva\"", "silva", 0), ("club 1", "%20", 1)):
            n = count_of(c, text, club)
            # A first and a middle page hold their 50 rows (the walk stays on full pages).
            for index in (0, max(0, n // 50 // 2 - 1)):
                got = rows_of(c.call("POST", page_path(text, club, index), "[]")[1])
                if got != min(50, n):
                    FAILURES.append(f"{label}{name}: page {index + 1} holds {got} rows, expected {min(50, n)}")
            rates, cpus = rate(a, 'page', {'text': text, 'club': club, 'count': n})
            print(f"{label}50-row pages, {name} ({n} rows): {figures_text(rates, cpus)}", flush=True)
            if a.goal_pages:
                ok = cpus and 1000 / statistics.median(cpus) >= a.goal_pages
                print(f"{label}50-row pages, {name}: goal {a.goal_pages:.0f} per second of one core on the median: "
                      f"{'ok' if ok else 'OVER'}", flush=True)
                if not ok:
                    FAILURES.append(f"{label}50-row pages, {name}: under {a.goal_pages:.0f} pages a second of one core")
    if "latency" in a.figures:
        latency(a, c, members)
    for f in dict.fromkeys(FAILURES):
        print(f"FAILED: {f}", flush=True)
    raise SystemExit(1 if FAILURES else 0)


def latency(a, c, members):
    """A Get alone, and while the report server lays out a megabyte of text."""
    def gets(n):
        times = []
        for i in range(n):
            t = time.perf_counter()
            c.call("GET", f"TSMMember/Get/{20 + i % max(1, members - 20)}/True/")
            times.append((time.perf_counter() - t) * 1000)
        return times

    alone = gets(200)
    stop = threading.Event()
    reports = []

    def report_loop():
        r = Client(a, a.port + 1)
        text = "x" * (1024 * 1024)
        body = json.dumps({"_parameters": [{"FId": 1, "FName": text}, {"FId": 1, "FName": text}, True]})
        while not stop.is_set():
            t = time.perf_counter()
            r.call("POST", "TSMReportFAsst/%22GetFAsst%22/", body)
            reports.append(time.perf_counter() - t)

    th = threading.Thread(target=report_loop)
    th.start()
    time.sleep(0.5)
    busy = gets(200)
    stop.set()
    th.join()
    print(f"Get alone: median {statistics.median(alone):.1f} ms, 95th {sorted(alone)[189]:.1f} ms; "
          f"while 1 MB reports are laid out ({len(reports)} done, {statistics.median(reports) * 1000:.0f} ms each): "
          f"median {statistics.median(busy):.1f} ms, 95th {sorted(busy)[189]:.1f} ms, max {max(busy):.1f} ms", flush=True)


if __name__ == "__main__":
    main()
