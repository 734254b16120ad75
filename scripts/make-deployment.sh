#!/usr/bin/env bash
# Makes a deployment settings file with random secrets, once: the server and
# the clients of this machine share it.
#   scripts/make-deployment.sh <file>
set -euo pipefail
deploy="${1:?deployment file}"
[ -f "$deploy" ] && exit 0
rand() { tr -dc "$1" </dev/urandom | head -c "$2"; }
umask 077
{
  echo "[Deployment]"
  echo "TransportPasswordPrefix=$(rand 'A-Za-z_' 6)"
  echo "PasswordSalt=$(rand 'A-Za-z0-9' 32)"
  echo "DefaultApiHost=api.vantor.invalid"
  echo "LegacyHost1=legacy1.vantor.invalid"
  echo "LegacyHost2=legacy2.vantor.invalid"
} >"$deploy"
