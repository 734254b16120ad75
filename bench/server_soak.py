#!/usr/bin/env python3
"""A soak of the stand-in server: N clients at full speed for M minutes,
mixing member pages and reads, tag saves and reads, sign-outs and sign-ins
and a trickle of malformed requests. Every 30 s it prints requests per
second, p50/p99, 5xx, the server's resident memory, descriptors and
threads, and the database's and its log's sizes; at the end the growth of
each, the idle figures once the clients have left, and whether every save
the server acknowledged reads back. It exits non-zero on a 5xx, a lost
save, a log over its 16 MB limit, or more descriptors or threads once idle
than before the clients came.

Not run by CI; started by server-soak.sh, which also checks the file after
the server has stopped.
"""
import argparse, json, multiprocessing, os, queue, random, statistics, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from server_bench import Client  # noqa: E402

TEXTS = ["%20", "silva", "ana", "costa", "maria", "pe", "zz"]


class SoakClient(Client):
    def request(self, verb, path, body=None):
        """(status, body) instead of stopping at a status other than 200."""
        try:
            return 200, self.call(verb, path, body)[1]
        except SystemExit as e:
            text = str(e)
            try:
                return int(text.split(": ", 1)[1].split()[0]), b""
            except (IndexError, ValueError):
                return 0, b""

    def session(self):
        return self.headers.split("Pragma: ", 1)[1].split("\r\n", 1)[0].split("=", 1)[-1] if "Pragma: " in self.headers else ""

    def sign_out(self):
        sid = self.session()
        self.request("GET", f"TSMSession/%22Delete%22/{sid}/")
        self.headers = "".join(l + "\r\n" for l in self.headers.split("\r\n") if l and not l.startswith("Pragma:"))


def worker(args):
    a, number, stop_at, out = args
    rnd = random.Random(number)
    c = SoakClient(a).sign_in()
    ledger, lat, counts, last = {}, [], {"req": 0, "5xx": 0, "other": 0}, time.time()
    serial = 0
    while time.time() < stop_at:
        roll = rnd.random()
        t0 = time.perf_counter()
        if roll < 0.40:
            text = rnd.choice(TEXTS)
            status, _ = c.request("POST", f"TSMMember/%22GetAllByGenericFilter%22/{text}/0/0/False/50/{rnd.randrange(40)}/", "[]")
        elif roll < 0.65:
            status, _ = c.request("GET", f"TSMMember/%22Get%22/{rnd.randrange(1, 3000)}/True/")
        elif roll < 0.80:
            # New tags up to a few hundred a client, then renames of its own:
            # the table stays the size of a club's while the writes go on.
            serial += 1
            name = f"S{number:02d}{serial:07d}"[:10]
            if len(ledger) < 300:
                tag = {"$type": "DB.Schema.TTag", "FId": 0, "FTagName": name, "FDisplayColor": "#FF0000",
                       "FShowOnAccess": 0, "FRecVersion": "1899-12-30 00:00:00.000"}
            else:
                status, answer = c.request("GET", f"TSMTag/%22Get%22/{rnd.choice(list(ledger))}/")
                tag = json.loads(answer)["result"][0] if status == 200 else None
                if tag:
                    tag["FTagName"] = name
            status = 200
            if tag:
                status, answer = c.request("POST", "TSMTag/%22SaveUpdate%22/", json.dumps(tag))
                if status == 200:
                    reply = json.loads(answer)["result"][0]
                    if reply.get("FSuccess"):
                        ledger[reply["FId"]] = name
        elif roll < 0.95:
            status, _ = c.request("GET", f"TSMTag/%22Get%22/{rnd.randrange(1, 50)}/")
        elif roll < 0.98:
            c.sign_out()
            c.sign_in()
            status = 200
        else:
            # Malformed: a body that is not JSON; the answer must be a 4xx.
            status, _ = c.request("POST", "TSMTag/%22SaveUpdate%22/", "{not json")
            if 400 <= status < 500:
                status = 200
        lat.append(time.perf_counter() - t0)
        counts["req"] += 1
        if status >= 500:
            counts["5xx"] += 1
        elif status != 200:
            counts["other"] += 1
        if time.time() - last >= 5:
            out.put(("tick", counts, lat))
            counts, lat, last = {"req": 0, "5xx": 0, "other": 0}, [], time.time()
    out.put(("tick", counts, lat))
    out.put(("ledger", list(ledger.items())))


def proc_figures(pid):
    """Resident memory (MB), descriptors, threads, and the part of the
    resident memory that is the process's own (not pages of the mapped
    database file, which grow with the file)."""
    rss = anon = threads = 0
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                rss = int(line.split()[1]) // 1024
            elif line.startswith("RssAnon:"):
                anon = int(line.split()[1]) // 1024
            elif line.startswith("Threads:"):
                threads = int(line.split()[1])
    return rss, len(os.listdir(f"/proc/{pid}/fd")), threads, anon


def size_mb(path):
    try:
        return os.path.getsize(path) / 1048576
    except OSError:
        return 0.0


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--account", default="bench")
    p.add_argument("--deployment", required=True)
    p.add_argument("--login", default="gestor@demo.vantor")
    p.add_argument("--password", default="demo")
    p.add_argument("--clients", type=int, default=24)
    p.add_argument("--minutes", type=float, default=30)
    p.add_argument("--server-pid", type=int, required=True)
    p.add_argument("--database", required=True)
    a = p.parse_args()

    idle = proc_figures(a.server_pid)
    print(f"idle before: {idle[0]} MB resident, {idle[1]} descriptors, {idle[2]} threads", flush=True)
    out = multiprocessing.Manager().Queue()
    start = time.time()
    stop_at = start + a.minutes * 60
    pool = multiprocessing.Pool(a.clients)
    jobs = pool.map_async(worker, [(a, i, stop_at, out) for i in range(a.clients)])
    ledger, lat, counts = [], [], {"req": 0, "5xx": 0, "other": 0}
    total = {"req": 0, "5xx": 0, "other": 0}
    rows, wal_max, next_print, finished, printed = [], 0.0, start + 30, 0, start
    while finished < a.clients:
        try:
            item = out.get(timeout=1)
            if item[0] == "tick":
                for k in counts:
                    counts[k] += item[1][k]
                    total[k] += item[1][k]
                lat += item[2]
            else:
                ledger += item[1]
                finished += 1
        except queue.Empty:
            pass
        wal_max = max(wal_max, size_mb(a.database + "-wal"))
        if time.time() >= next_print or finished == a.clients:
            now = time.time()
            span, printed = now - printed, now
            lat.sort()
            p50 = lat[len(lat) // 2] * 1000 if lat else 0
            p99 = lat[int(len(lat) * 0.99)] * 1000 if lat else 0
            rss, fds, threads, anon = proc_figures(a.server_pid)
            row = (time.time() - start, counts["req"] / max(span, 1e-9), p50, p99, counts["5xx"], counts["other"], rss, fds, threads,
                   size_mb(a.database), size_mb(a.database + "-wal"), anon)
            rows.append(row)
            print("%6.0f s  %7.0f req/s  p50 %6.1f ms  p99 %7.1f ms  5xx %d  other %d  RSS %d MB  fd %d  threads %d  db %.1f MB  "
                  "wal %.1f MB  own %d MB" % row, flush=True)
            counts, lat, next_print = {"req": 0, "5xx": 0, "other": 0}, [], next_print + 30
    pool.close()
    pool.join()
    time.sleep(3)

    five = [r for r in rows if r[0] >= 300] or rows
    growth = (rows[-1][6] - five[0][6]) / five[0][6] * 100 if five else 0
    own_growth = (rows[-1][11] - five[0][11]) / max(five[0][11], 1) * 100 if five else 0
    after = proc_figures(a.server_pid)
    print(f"requests {total['req']}, 5xx {total['5xx']}, other failures {total['other']}")
    print(f"resident memory from minute 5 to the end: {five[0][6]} -> {rows[-1][6]} MB ({growth:+.1f} %); "
          f"the process's own: {five[0][11]} -> {rows[-1][11]} MB ({own_growth:+.1f} %)")
    print(f"largest log seen: {wal_max:.1f} MB; database {size_mb(a.database):.1f} MB")
    print(f"idle after: {after[0]} MB resident, {after[1]} descriptors (before {idle[1]}), {after[2]} threads (before {idle[2]})")

    # Every acknowledged save reads back.
    c = SoakClient(a).sign_in()
    status, body = c.request("GET", "TSMTag/%22GetAll%22/")
    stored = {t["FId"]: t["FTagName"] for t in json.loads(body)["result"][0]} if status == 200 else {}
    lost = [(i, n) for i, n in ledger if stored.get(i) != n]
    print(f"acknowledged saves: {len(ledger)}, lost: {len(lost)}")
    failures = []
    if total["5xx"]:
        failures.append(f"{total['5xx']} answers of 5xx")
    if lost:
        failures.append(f"{len(lost)} acknowledged saves lost")
    if not ledger:
        failures.append("no save acknowledged")
    if wal_max > 16:
        failures.append(f"the log reached {wal_max:.1f} MB, over its limit of 16 MB")
    if after[1] > idle[1]:
        failures.append(f"{after[1]} descriptors once idle, {idle[1]} before")
    if after[2] > idle[2]:
        failures.append(f"{after[2]} threads once idle, {idle[2]} before")
    for f in failures:
        print(f"FAILED: {f}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
