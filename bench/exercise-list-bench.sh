#!/usr/bin/env bash
# The exercise library's search on the stand-in with 20,000 exercises (tags
# on every one, a photo on every third): the time the server takes to answer
# a page of 20 ("GetAllWktView") and its count ("GetCountAllWktView"), the
# two calls a page of the list makes, at the first, a middle and the last
# page, for the plain list, a name text, a type and two tags, and one club;
# then the page painted after its answer (bench_exercise_list). Every page
# counted exactly; exits non-zero on a short answer or a paint over its goal.
# Not run by CI; build a release tree first:
#   scripts/build.sh build-rel -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
#   bench/exercise-list-bench.sh [build-dir=build-rel] [runs=15]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/bench/standin-server.sh"
build="${1:-$here/build-rel}"
runs="${2:-15}"
[ "$runs" -ge 5 ] || runs=5
bin="$build/bin"
work="${VANTOR_BENCH_DIR:-$build/bench-exercises}"
port="${VANTOR_BENCH_PORT:-8331}"
[ -x "$bin/vantor-server" ] || cmake --build "$build" --target vantor-server >/dev/null
mkdir -p "$work"
deploy="$work/deployment.ini"
standin_deployment "$deploy"
db="$work/exercises.db"

server=""
stop_server() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=""
  fi
}
trap stop_server EXIT
start_server() {
  "$bin/vantor-server" --database "$db" --demo-members 20 --port "$port" --account bench --deployment "$deploy" \
    >"$work/server.log" 2>&1 &
  server=$!
  standin_wait "$server" "$port" "$work/server.log" 600 0.2
}

# The database: the demo company (made by a first start), then exercises up
# to 20,000 written straight into its tables, each third with a photo.
if [ ! -f "$db" ]; then
  start_server
  stop_server
  python3 - "$db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
have = db.execute('SELECT COUNT(*) FROM "Wkt"').fetchone()[0]
start = db.execute('SELECT COALESCE(MAX("Id"), 0) FROM "Wkt"').fetchone()[0] + 1
photo = db.execute('SELECT COALESCE(MAX("Id"), 0) FROM "Photo"').fetchone()[0] + 1
wp = db.execute('SELECT COALESCE(MAX("Id"), 0) FROM "WktPhot"').fetchone()[0] + 1
rec = db.execute('SELECT MAX("RecVersion") FROM "Wkt"').fetchone()[0]
tags = ["#PEITO;", "#COSTAS;", "#PERNAS;", "#OMBROS;", "#BRACOS;", "#PEITO;#BRACOS;", "#PERNAS;#GLUTEOS;"]
words = ["Supino", "Remada", "Agachamento", "Prancha", "Elevação", "Extensão", "Flexão", "Puxada", "Afundo", "Ponte"]
rows, photos, links = [], [], []
for n in range(20000 - have):
    i = start + n
    rows.append((i, f"{words[n % 10]} {n:05d}", f"M{n % 40}", "Execução", 60.0, n % 6, n % 9, None, n % 3, tags[n % 7], rec))
    if n % 3 == 0:
        photos.append((photo, b"\x89PNG bench", rec))
        links.append((wp, photo, i))
        photo += 1
        wp += 1
db.executemany('INSERT INTO "Wkt" ("Id","Description","ShortDesc","Comments","RestBetweenSet","WktTypeId","MuscGrpId",'
               '"LinkVideo","WorkoutBasedOnId","TagNames","RecVersion") VALUES (?,?,?,?,?,?,?,?,?,?,?)', rows)
db.executemany('INSERT INTO "Photo" ("Id","Photo","RecVersion") VALUES (?,?,?)', photos)
db.executemany('INSERT INTO "WktPhot" ("Id","PhotoId","WktId") VALUES (?,?,?)', links)
db.execute('UPDATE "Sequences" SET "Value" = ? WHERE "Name" = \'Id_Wkt\'', (start + len(rows),))
db.execute('UPDATE "Sequences" SET "Value" = ? WHERE "Name" = \'Id_Photo\'', (photo,))
db.execute('UPDATE "Sequences" SET "Value" = ? WHERE "Name" = \'Id_WktPhot\'', (wp,))
db.commit()
PY
fi

start_server
echo "exercise list, 20,000 exercises, $runs runs per figure, load average $(cut -d' ' -f1-3 /proc/loadavg)"
failed=0
python3 - "$here/bench" "$port" "$deploy" "$runs" <<'PY' || failed=1
import json, statistics, sys, time, urllib.parse
sys.path.insert(0, sys.argv[1])
from server_bench import Client

class A:
    pass
a = A()
a.port, a.deployment, a.account, a.login, a.password = int(sys.argv[2]), sys.argv[3], "bench", "gestor@demo.vantor", "demo"
runs = int(sys.argv[4])
c = Client(a).sign_in()
club = json.loads(c.call("GET", "TSMClub/GetAll/True/")[1])["result"][0]
clubs = [x["FId"] for x in (club if isinstance(club, list) else [club])]
club2 = clubs[1] if len(clubs) > 1 else clubs[0]
sort_by_name = '[{"$type":"DB.Schema.ViewAur.TSortBy","$id":1,"FSortTypeFor":1,"FSortTypeDirection":0}]'
q = urllib.parse.quote

def page(text, typ, tags, club_id, index):
    # The path holds the values before the sort list; the body the sort list and the rest.
    body = json.dumps({"_parameters": [json.loads(sort_by_name), tags, 1, club_id]})
    return c.call("POST", f"TSMWkt/%22GetAllWktView%22/{q(text)}/{typ}/-9999999/20/{index}/", body)

def count(text, typ, tags, club_id):
    return json.loads(c.call("GET", f"TSMWkt/GetCountAllWktView/{q(text)}/{typ}/-9999999/{q(tags)}/1/{club_id}/")[1])["result"][0]

def rows_of(answer):
    status, body = answer[0], answer[1]
    if status != 200:
        return -1
    result = json.loads(body)["result"][0]
    return len(result) if isinstance(result, list) else 1

failures = []
for label, text, typ, tags, club_id in [("every exercise", "", -9999999, "", -9999999),
                                        ("name contains \"supino\"", "supino", -9999999, "", -9999999),
                                        ("type 2, tags #PEITO;#BRACOS;", "", 2, "#PEITO;#BRACOS;", -9999999),
                                        ("one club", "", -9999999, "", club2)]:
    total = count(text, typ, tags, club_id)
    if label == "every exercise" and total != 20000:
        failures.append(f"{label}: counted {total}, expected 20000")
    if total <= 0:
        failures.append(f"{label}: counted {total}, expected rows")
    last = max(0, (total - 1) // 20)
    for where, index in [("first", 0), ("middle", last // 2), ("last", last)]:
        expected = min(20, total - index * 20)
        times = []
        for _ in range(runs):
            t = time.perf_counter()
            got = rows_of(page(text, typ, tags, club_id, index))
            again = count(text, typ, tags, club_id)
            times.append((time.perf_counter() - t) * 1000)
            if got != expected or again != total:
                failures.append(f"{label}, {where} page: {got} rows and a count of {again}, expected {expected} and {total}")
        times.sort()
        print(f"  {label} ({total} rows), {where} page ({expected} rows): page + count "
              f"median {statistics.median(times):.1f} ms, worst {times[-1]:.1f} ms ({runs} runs; no goal)")
for f in dict.fromkeys(failures):
    print(f"FAILED: {f}")
sys.exit(1 if failures else 0)
PY
stop_server

# The paint half: a page of the list painted after its answer, photos warm
# (tests/bench/bench_exercise_list.cpp: an in-process stand-in with 20,000
# exercises, the screen offscreen at 1366x768; goal 150 ms).
source "$here/bench/bench-build.sh"
bench_build "$build" bench_exercise_list
bench_run "$build/bin/bench_exercise_list" --gtest_brief=1 || failed=1
exit "$failed"
