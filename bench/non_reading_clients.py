#!/usr/bin/env python3
"""Clients that pipeline requests and never read, beside one that reads.

--pipeliners clients, each on a loopback address of its own, send
TSMMember "GetAllByGenericFilter" pages of 500 rows (signed in) or, with
--unsigned, calls without a session, as fast as the server's socket takes
them, and read nothing. Meanwhile one client that reads calls TSMMember
"Get" in a loop. The server's resident memory is read every half second.

Goals (a miss exits non-zero): the memory at the end within --goal-mb of
what it was halfway through the run (it stays flat once every connection is
held back, a half into the run), its growth over the whole run within the bound of each
connection (plus one answer) and --goal-mb, and every call of the reading
client answered 200, at least --min-calls of them.

Not run by CI. Start the server first (see non-reading-clients-bench.sh).
"""
import argparse, os, socket, sys, threading, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from server_bench import Client  # noqa: E402

BOUND_MB = 4  # kMaxUnsentAnswerBytes of Server.Http.h
ALL_BOUND_MB = 64  # MaxUnsentBytes of Server.Options.h


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    raise SystemExit("no VmRSS for the server")


def pipeliner(a, index, stop, sent):
    c = Client(a, source=f"127.0.0.{30 + index}", rcvbuf=a.rcvbuf_kb * 1024)
    if a.unsigned:
        path, body = "TSMMember/Get/1/True/", b""
        verb = "GET"
    elif a.documents:
        c.sign_in()
        path, body = "TSMDocumen/GetAll/", b""
        verb = "GET"
    else:
        c.sign_in()
        path, body = "TSMMember/%22GetAllByGenericFilter%22/%20/0/-9999999/True/500/0/", b"[]"
        verb = "POST"
    request = f"{verb} /datasnap/rest/{path} HTTP/1.1\r\n{c.headers}Content-Length: {len(body)}\r\n\r\n".encode() + body
    burst = request * 64
    c.sock.setblocking(False)
    pending = b""
    while not stop.is_set():
        if not pending:
            pending = burst
        try:
            n = c.sock.send(pending)
            pending = pending[n:]
            sent[index] += n
        except BlockingIOError:
            time.sleep(0.01)
        except OSError:
            break  # closed by the server (its idle time)
    c.sock.close()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, default=8431)
    p.add_argument("--account", default="bench")
    p.add_argument("--deployment", required=True)
    p.add_argument("--login", default="gestor@demo.vantor")
    p.add_argument("--password", default="demo")
    p.add_argument("--server-pid", type=int, required=True)
    p.add_argument("--pipeliners", type=int, default=16)
    p.add_argument("--unsigned", action="store_true", help="calls without a session (answered 401)")
    p.add_argument("--documents", action="store_true", help="the whole documents' list instead of member pages")
    p.add_argument("--rcvbuf-kb", type=int, default=0, help="the non-reading clients' receive window (0: the system's)")
    p.add_argument("--seconds", type=float, default=20)
    p.add_argument("--goal-mb", type=float, default=48, help="growth allowed beside the connections' bounds")
    p.add_argument("--min-calls", type=int, default=20)
    a = p.parse_args()

    reader = Client(a).sign_in()
    reader.sock.settimeout(30)
    member = "TSMMember/Get/1/True/"
    reader.call("GET", member)
    before = rss_mb(a.server_pid)
    stop = threading.Event()
    sent = [0] * a.pipeliners
    threads = [threading.Thread(target=pipeliner, args=(a, i, stop, sent)) for i in range(a.pipeliners)]
    for t in threads:
        t.start()
    samples, calls, refused = [], 0, 0
    start = time.time()
    next_sample = start
    while time.time() - start < a.seconds:
        status, _, _ = reader.exchange("GET", member)
        calls += 1
        refused += status != 200
        if time.time() >= next_sample:
            samples.append((time.time() - start, rss_mb(a.server_pid)))
            next_sample += 0.5
    samples.append((time.time() - start, rss_mb(a.server_pid)))
    stop.set()
    for t in threads:
        t.join()
    after_close = rss_mb(a.server_pid)

    half = next(m for t, m in samples if t >= a.seconds / 2)
    peak = max(m for _, m in samples)
    end = samples[-1][1]
    kind = "unsigned calls" if a.unsigned else "documents' lists" if a.documents else "500-row pages"
    print(f"{a.pipeliners} clients pipelining {kind} for {a.seconds:.0f} s, reading nothing: "
          f"{sum(sent) / 1e6:.1f} MB of requests sent")
    print(f"server memory: {before:.0f} MB before, {half:.0f} MB halfway, peak {peak:.0f} MB, "
          f"{end:.0f} MB at the end, {after_close:.0f} MB once they closed")
    print(f"reading client: {calls} calls, {refused} not answered 200")
    failed = []
    if end - half > a.goal_mb:
        failed.append(f"memory grew {end - half:.0f} MB in the second half (goal {a.goal_mb:.0f})")
    # Each connection's bound and answer, and never past the bound of all and an answer each.
    allowed = min(a.pipeliners * BOUND_MB * 2, ALL_BOUND_MB + a.pipeliners * BOUND_MB) + a.goal_mb
    if peak - before > allowed:
        failed.append(f"memory grew {peak - before:.0f} MB (goal {allowed:.0f})")
    if refused or calls < a.min_calls:
        failed.append(f"the reading client: {calls} calls, {refused} refused (goal {a.min_calls} calls, none refused)")
    for f in failed:
        print("MISSED:", f)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
