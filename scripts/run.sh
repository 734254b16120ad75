#!/usr/bin/env bash
# Starts the system on this machine: the stand-in server with its demo company,
# then Vantor pointed at it, ready to sign in with a demo login (printed below).
# Arguments go to Vantor. A first run installs what is missing and builds; later
# runs build only what changed (VANTOR_BUILD_DIR picks the build folder).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${VANTOR_BUILD_DIR:-$here/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  "$here/scripts/install-deps.sh"
  # Line tables only: backtraces keep file and line, and the first build is shorter.
  "$here/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTOR_SANITIZE=OFF -DVANTOR_BUILD_TESTS=OFF \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
fi
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
cmake --build "$build" --target vantor-server vantor-ai-standin vantor-sms-standin Vantor vantor-fake-tallyseal vantor-fake-cloudstorage --parallel "${VANTOR_BUILD_JOBS:-$(nproc)}"
# VANTOR_BUILD_ONLY=1: stop here (scripts/measure-build.sh times the first build).
[ -z "${VANTOR_BUILD_ONLY:-}" ] || exit 0
bin="$build/bin"

# Deployment secrets of this machine: made once, shared by the server and the client.
deploy="$bin/deployment.ini"
"$here/scripts/make-deployment.sh" "$deploy"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting under a virtual X server."
  exec xvfb-run -a -s "-screen 0 1366x768x24" "$0" "$@"
fi

# The demo keeps its database, mail, settings and caches in the run folder:
# the settings of a real installation of Vantor are never touched.
run="${VANTOR_RUN_DIR:-$build/run}"
port="${VANTOR_SERVER_PORT:-8211}"
account="DEMO"
mkdir -p "$run/update" "$run/files" "$run/outbox" "$run/config" "$run/data" "$run/cache"
# The SMS price list the credits screen reads from the update server.
printf '100;0.06;6.00\r\n500;0.05;25.00\r\n1000;0.045;45.00\r\n5000;0.04;200.00\r\n' >"$run/update/smspricelist2.txt"
export XDG_CONFIG_HOME="$run/config" XDG_DATA_HOME="$run/data" XDG_CACHE_HOME="$run/cache"
# The tax-authority series program is our loopback stand-in (series it
# registers get codes of its own making): the client's setting points at it.
ini="$run/config/QEN/R7XVantor/Vantor.ini"
mkdir -p "$(dirname "$ini")"
touch "$ini"
# ini_set SECTION KEY VALUE [keep]: sets the client's setting; with "keep",
# only when it has none (a choice made in the program stays; the program
# writes -9999997, or 0, for "nothing chosen").
ini_set() {
  awk -v section="$1" -v key="$2" -v value="$3" -v keep="${4:-}" '
    BEGIN { done = 0 }
    /^\[/ { if (in_section && !done) { print key "=" value; done = 1 } in_section = ($0 == "[" section "]") }
    in_section && index($0, key "=") == 1 {
      if (!done) {
        current = substr($0, length(key) + 2)
        chosen = keep == "keep" && current != "" && current != "-9999997" && current != "0"
        print (chosen ? $0 : key "=" value); done = 1
      }
      next
    }
    { print }
    END { if (!done) { if (!in_section) print "[" section "]"; print key "=" value } }
  ' "$ini" >"$ini.new" && mv "$ini.new" "$ini"
}
ini_set R7XVantor TallysealProgram "$bin/vantor-fake-tallyseal"
# A key of the deployment file: its value, and setting it (owner only).
deploy_value() { sed -n "s/^$1=//p" "$deploy" | head -n1; }
deploy_set() {
  [ "$(deploy_value "$1")" = "$2" ] && return 0
  ( umask 077; { grep -v "^$1=" "$deploy" || true; echo "$1=$2"; } >"$deploy.new" )
  mv "$deploy.new" "$deploy"
}
# The door's gateway signs in with the demo's gateway login (the only one
# the stand-in lets ask the door's decision), unless another is named.
[ -n "$(deploy_value AccessGatewayLogins)" ] || deploy_set AccessGatewayLogins porta@demo.vantor
# Waits up to a tenth of a second times TRIES for a line of LOG that matches
# PATTERN, while the program PID runs; its log and an exit when it ends first.
wait_for_line() {
  local log="$1" pattern="$2" pid="$3" tries="$4" what="$5"
  for _ in $(seq 1 "$tries"); do
    grep -q "$pattern" "$log" && return 0
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "$what did not start:" >&2
      cat "$log" >&2
      exit 1
    fi
    sleep 0.1
  done
}
server=""
ai=""
sms=""
cloud=""
trap 'kill $server $ai $sms $cloud 2>/dev/null || true; wait $server $ai $sms $cloud 2>/dev/null || true' EXIT

# The cloud storage (the members' and clubs' files): the deployment's
# Dropbox... settings name it. Unless they name another host (the real
# service), the cloud-storage stand-in answers on loopback, accepts the demo
# club's account and writes its addresses into the deployment file; what it
# keeps lives as long as it runs.
cloud_port="${VANTOR_CLOUD_PORT:-$((port + 4))}"
current="$(deploy_value DropboxApiUrl)"
if [ -z "$current" ] || [[ "$current" == http://127.0.0.1:* ]]; then
  cloudlog="$run/cloudstorage.log"
  : >"$cloudlog"
  "$bin/vantor-fake-cloudstorage" --port "$cloud_port" --refresh-token demo-cloud-refresh-0000 --deployment "$deploy" \
    >"$cloudlog" 2>&1 &
  cloud=$!
  wait_for_line "$cloudlog" 'cloud storage on' "$cloud" 100 "The cloud-storage stand-in"
  echo "Cloud storage: the demo's cloud-storage stand-in on http://127.0.0.1:$cloud_port."
else
  echo "Cloud storage: $current."
fi

# The SMS gateway: the deployment's SmsGatewayUrl names it. Unless it names
# another host (the real gateway), the SMS stand-in answers on loopback: it
# keeps the demo account's credits and what it delivered in the run folder,
# the program asks it for the balance and the count of a text, and the
# stand-in server hands it the SMS it sends.
sms_port="${VANTOR_SMS_PORT:-$((port + 3))}"
sms_url="http://127.0.0.1:$sms_port"
sms_delivery=()
current="$(deploy_value SmsGatewayUrl)"
if [ -z "$current" ] || [[ "$current" == http://127.0.0.1:* ]]; then
  "$bin/vantor-sms-standin" --port "$sms_port" --state "$run/sms-standin.json" >"$run/sms-standin.log" 2>&1 &
  sms=$!
  deploy_set SmsGatewayUrl "$sms_url"
  sms_delivery=(--sms-delivery "$sms_url/v2/sms/send")
  echo "SMS: the demo's SMS gateway stand-in on $sms_url (what it delivered: $sms_url/v2/sms/deliveries)."
else
  echo "SMS gateway: $current (the stand-in server files its SMS in $run/outbox)."
fi
# The update files (the SMS price list of the credits screen) come from the
# stand-in server's update folder.
current="$(deploy_value UpdateServerUrl)"
if [ -z "$current" ] || [[ "$current" == http://127.0.0.1:* ]]; then
  deploy_set UpdateServerUrl "http://127.0.0.1:$port"
fi

log="$run/server.log"
"$bin/vantor-server" --demo --demo-day today --database "$run/vantor-demo.db" --port "$port" --account "$account" \
  --deployment "$deploy" --update-folder "$run/update" --files-folder "$run/files" --outbox "$run/outbox" \
  "${sms_delivery[@]}" >"$log" 2>&1 &
server=$!

# The AI plans: the deployment's AIChatCompletionsUrl names the service. Unless
# it names another host (a real service, see the README), the AI stand-in
# answers on loopback and the setting points at it.
ai_port="${VANTOR_AI_PORT:-$((port + 2))}"
ai_url="http://127.0.0.1:$ai_port/v1/chat/completions"
current="$(deploy_value AIChatCompletionsUrl)"
if [ -z "$current" ] || [[ "$current" == http://127.0.0.1:* ]]; then
  "$bin/vantor-ai-standin" --port "$ai_port" >"$run/ai-standin.log" 2>&1 &
  ai=$!
  deploy_set AIChatCompletionsUrl "$ai_url"
  echo "AI plans: the demo's AI stand-in on $ai_url."
else
  echo "AI plans: $current."
fi

# The list of logins ends with its count: wait for the whole of it.
wait_for_line "$log" '^[0-9]* demo logins\.$' "$server" 600 "The stand-in server"
password="$(sed -n 's|^Demo logins (password "\(.*\)"):$|\1|p' "$log" | head -n1)"
# This computer's sale and purchase documents (the local options), per club,
# as the server proposes them: the till and the supplier documents open set.
while read -r club sale_series sale_type purchase_series purchase_type; do
  if [ -n "$sale_series" ]; then
    ini_set "R7XVantor$club" DocumenSector "$sale_series" keep
    ini_set "R7XVantor$club" DocumenSetting "$sale_type" keep
  fi
  if [ -n "$purchase_series" ]; then
    ini_set "R7XVantor$club" DocumenSectorSupplie "$purchase_series" keep
    ini_set "R7XVantor$club" DocumenSettingSupplie "$purchase_type" keep
  fi
done < <(sed -n 's/^Demo documents of club \([0-9]*\): sale \(-\{0,1\}[0-9]*\) \(-\{0,1\}[0-9]*\); purchase \(-\{0,1\}[0-9]*\) \(-\{0,1\}[0-9]*\)$/\1 \2 \3 \4 \5/p' "$log")
echo "Server: http://127.0.0.1:$port (club ID $account)."
echo "Sign in with one of these logins (role: person; what sets it apart), password \"$password\":"
sed -n '/^Demo logins/,/^[0-9]* demo logins\.$/p' "$log" | sed '1d;$d'
echo "Mail the server sends (password-recovery PINs, new credentials): $run/outbox"

"$bin/Vantor" --host 127.0.0.1 --port "$port" --protocol http --account "$account" "$@"
