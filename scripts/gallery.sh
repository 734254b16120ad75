#!/usr/bin/env bash
# Renders every built screen in its main states into PNG pictures, offscreen
# at 1366x768, against a fresh stand-in server with the demo company.
#   scripts/gallery.sh [build-dir] [--only TEXT] [--fit [--texts] [--escape]]
# Pictures: <build-dir>/gallery/*.png (build-dir defaults to ./build).
# --fit makes no pictures: it checks that every screen fits 1366x768 (inside
# the main window's workspace) and that every number has the settings'
# decimal separator, and fails on those that do not; with --texts as well
# that every text shows whole, that no screen scrolls sideways (side menu open
# or closed) and that every list exports what it shows; the places that
# elide on purpose are in scripts/gallery-texts.allow; with --escape that
# every panel shown over a screen is one Escape closes.
# VANTOR_GALLERY_NO_BUILD=1 uses the programs as built (the tests);
# VANTOR_GALLERY_OUT names another folder for the run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build"
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  build="$(cd "$1" && pwd)"
  shift
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  "$here/scripts/install-deps.sh"
  VANTOR_BUILD_JOBS="${VANTOR_BUILD_JOBS:-3}" "$here/scripts/build.sh" "$build" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_SANITIZE=OFF -DVANTOR_BUILD_TESTS=OFF
fi
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
if [ "${VANTOR_GALLERY_NO_BUILD:-}" != 1 ]; then
  cmake --build "$build" --target vantor-server vantor-gallery vantor-fake-cloudstorage vantor-sms-standin --parallel "${VANTOR_BUILD_JOBS:-3}"
fi
bin="$build/bin"

fit=0
for a in "$@"; do [ "$a" = "--fit" ] && fit=1; done
out="${VANTOR_GALLERY_OUT:-$build/gallery}"
work="$out/.run"
rm -rf "$work"
mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/update" "$work/files" "$work/outbox"
# The SMS price list the credits screen reads from the update server.
printf '100;0.06;6.00\r\n500;0.05;25.00\r\n1000;0.045;45.00\r\n5000;0.04;200.00\r\n' >"$work/update/smspricelist2.txt"
[ "$fit" = 1 ] || rm -f "$out"/*.png
# The gallery's own settings and caches, never the user's.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export QT_QPA_PLATFORM=offscreen
deploy="$work/deployment.ini"
"$here/scripts/make-deployment.sh" "$deploy"
export VANTOR_DEPLOYMENT_FILE="$deploy"
# Sanitizer builds report the leaks of a killed server; they are not the gallery's concern.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

# The cloud-storage stand-in (and its OAuth relay) on loopback: it accepts the
# demo club's refresh token and writes its addresses into the deployment file.
cloudlog="$work/cloudstorage.log"
: >"$cloudlog"
"$bin/vantor-fake-cloudstorage" --refresh-token demo-cloud-refresh-0000 --deployment "$deploy" >"$cloudlog" 2>&1 &
cloud=$!
trap 'kill $cloud 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  grep -q 'cloud storage on' "$cloudlog" && break
  sleep 0.1
done

# The SMS gateway stand-in on loopback (the demo account's credits, in
# memory): the SMS shots show its balance and its count of a text, and the
# stand-in server hands it what it sends.
smslog="$work/sms-standin.log"
: >"$smslog"
"$bin/vantor-sms-standin" --port 0 >"$smslog" 2>&1 &
sms=$!
trap 'kill $cloud $sms 2>/dev/null || true' EXIT
sms_url=""
for _ in $(seq 1 100); do
  sms_url="$(sed -n 's|^vantor-sms-standin: gateway \(http://[^ ]*\).*|\1|p' "$smslog" | head -n1)"
  [ -n "$sms_url" ] && break
  sleep 0.1
done
if [ -z "$sms_url" ]; then
  echo "The SMS gateway stand-in did not start:" >&2
  cat "$smslog" >&2
  exit 1
fi
echo "SmsGatewayUrl=$sms_url" >>"$deploy"

# Waits until the server of that process has said its port and the demo
# logins; prints the port. A server that stopped or never says so ends the script.
wait_for_server() {
  local pid="$1" log="$2" port=""
  for _ in $(seq 1 600); do
    port="$(sed -n 's|.*application server on http://[^:]*:\([0-9]*\)/.*|\1|p' "$log" | head -n1)"
    [ -n "$port" ] && grep -q 'Demo logins' "$log" && break
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "The stand-in server did not start:" >&2
      cat "$log" >&2
      exit 1
    fi
    sleep 0.1
  done
  if [ -z "$port" ]; then
    echo "The stand-in server did not say its port in time:" >&2
    cat "$log" >&2
    exit 1
  fi
  echo "$port"
}

# The checks (--fit with the programs as built, as the suites run them) start
# from one demo company per build and day, seeded by the first shard and
# copied by the others (its database, signing key and files folder): each
# shard seeding its own took a third of its time. Pictures seed afresh.
if [ "$fit" = 1 ] && [ "${VANTOR_GALLERY_NO_BUILD:-}" = 1 ]; then
  cache="$build/test-cache"
  mkdir -p "$cache"
  # Made again when the server or a project library it loads changes, and each day.
  stamp="$({ echo "$bin/vantor-server"; ldd "$bin/vantor-server" | awk -v b="$build/" 'index($3, b) == 1 { print $3 }'; } |
    xargs stat -c %Y | sort -n | tail -n1)"
  seed="$cache/gallery-demo-$stamp-$(date +%Y%m%d)"
  (
    flock 9
    if [ ! -f "$seed/demo.db" ]; then
      rm -rf "$cache"/gallery-demo-*/ "$seed.new"
      mkdir -p "$seed.new/files" "$seed.new/update" "$seed.new/outbox"
      : >"$seed.new/server.log"
      "$bin/vantor-server" --demo --port 0 --account demo --database "$seed.new/demo.db" --deployment "$deploy" \
        --update-folder "$seed.new/update" --files-folder "$seed.new/files" --outbox "$seed.new/outbox" \
        >"$seed.new/server.log" 2>&1 &
      seeding=$!
      trap 'kill $seeding 2>/dev/null || true' EXIT
      wait_for_server "$seeding" "$seed.new/server.log" >/dev/null
      kill -TERM "$seeding"
      wait "$seeding" || true
      mv "$seed.new" "$seed"
    fi
    for f in "$seed"/demo.db*; do cp "$f" "$work/${f##*/}"; done
    chmod 600 "$work"/demo.db*
    cp -R "$seed/files/." "$work/files/"
  ) 9>"$cache/gallery-demo.lock"
fi

log="$work/server.log"
# Made here, not by the background job's redirection: the loop below may read
# it before that job has run (sed fails on a missing file, and the script with it).
: >"$log"
"$bin/vantor-server" --demo --port 0 --account demo --database "$work/demo.db" --deployment "$deploy" \
  --update-folder "$work/update" --files-folder "$work/files" --outbox "$work/outbox" --sms-delivery "$sms_url/v2/sms/send" \
  --request-log "$work/requests.log" >"$log" 2>&1 &
server=$!
trap 'kill $server $cloud $sms 2>/dev/null || true; wait $server $cloud $sms 2>/dev/null || true' EXIT

port="$(wait_for_server "$server" "$log")"
password="$(sed -n 's|^Demo logins (password "\(.*\)"):$|\1|p' "$log" | head -n1)"
echo "Stand-in server on port $port."
# The stand-in serves the update files (the SMS price list) on its own port.
grep -q '^UpdateServerUrl=' "$deploy" || echo "UpdateServerUrl=http://127.0.0.1:$port" >>"$deploy"

allow=()
[ "$fit" = 1 ] && allow=(--text-allow "$here/scripts/gallery-texts.allow")
status=0
VANTOR_GALLERY_PASSWORD="$password" "$bin/vantor-gallery" --out "$out" --host 127.0.0.1 --port "$port" \
  --account demo --login gestor@demo.vantor "${allow[@]}" "$@" || status=$?
# The requests the screens made that the server refused (one line each in
# the log: status, verb, path, the refusal's text).
if [ -f "$work/requests.log" ]; then
  refused="$(awk -F'\t' '$1 >= 400' "$work/requests.log" | wc -l)"
  echo "Requests refused by the stand-in: $refused (see $work/requests.log)."
fi
exit "$status"
