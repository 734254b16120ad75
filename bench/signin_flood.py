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
import argparse, json, multiprocessing, os, sqlite3, statistics, sys, threading, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from server_bench import Client  # noqa: E402

LOCKED_KIND = 10  # ulmTooManyFailedAttempts


def path_login(login):
    return login.replace("@", "%40")


def signed_in(a, login, password):
    """A connection signed in as the login; a refusal stops the bench."""
    c = Client(a)
    status, fields, _ = c.exchange("POST", *c.sign_in_request(path_login(login), password))
    pragma = fields.get(b"pragma", b"").decode().split(",")[0]
    if status != 200 or "dssession=" not in pragma:
        raise SystemExit(f"the sign-in of {login} was refused")
    c.headers += "Pragma: " + pragma + "\r\n"
    return c


def result_of(body):
    """The one value inside {"result":[...]}, as the server wrote it."""
    prefix, suffix = b'{"result":[', b"]}"
    if not body.startswith(prefix) or not body.endswith(suffix):
        raise SystemExit(f"not a result: {body[:200]!r}")
    return body[len(prefix):-len(suffix)]


def lock(a):
    """Ten wrong passwords side by side from an address of their own."""
    def wrong(i):
        c = Client(a, source="127.0.0.250")
        c.exchange("POST", *c.sign_in_request(path_login(a.locked), f"errada{i}"))
    threads = [threading.Thread(target=wrong, args=(i,)) for i in range(10)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    c = Client(a, source="127.0.0.251")
    _, _, body = c.exchange("POST", *c.sign_in_request(path_login(a.locked), a.password))
    if json.loads(result_of(body)).get("FMessageKind") != LOCKED_KIND:
        raise SystemExit(f"{a.locked} is not locked: {body[:200]!r}")


def flooder(args):
    a, index, stop, counts = args
    c = Client(a, source=f"127.0.0.{20 + index}")
    path, body = c.sign_in_request(path_login(a.locked), a.password)
    answered = others = 0
    while not stop.is_set():
        status, _, data = c.exchange("POST", path, body)
        if status == 200 and json.loads(result_of(data)).get("FMessageKind") == LOCKED_KIND:
            answered += 1
        else:
            others += 1
    counts.put((answered, others))


def saves(c, member, n):
    """The times (ms) of n saves of the member, each of it read just before."""
    times = []
    for _ in range(n):
        status, _, body = c.exchange("GET", f"TSMMember/Get/{member}/True/")
        if status != 200:
            raise SystemExit(f"the member's read: {status} {body[:200]!r}")
        record = result_of(body)
        start = time.perf_counter()
        # The record and "aUpdatePhoto" (false: the photo stays).
        status, _, answer = c.exchange("POST", "TSMMember/%22SaveUpdate%22/", b'{"_parameters":[' + record + b",false]}")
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

    saver = signed_in(a, a.login, a.password)
    status, _, body = saver.exchange("POST", "TSMMember/%22GetAllByGenericFilter%22/%20/0/0/False/1/0/", "[]")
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
