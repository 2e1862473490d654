#!/usr/bin/env bash
# Signs an update control file with an Ed25519 private key that is kept outside the repository
# (docs/releasing.md). The program accepts a control file only when its last line is
#
#   signature=<base64 of the Ed25519 signature of every byte before that line>
#
# and the signature is of the key it was built with (TALVERO_UPDATE_PUBLIC_KEY).
#
#   scripts/sign-update-control.sh KEY.pem CONTROL_FILE   signs in place; a signature line
#                                                         already there is replaced
#   scripts/sign-update-control.sh --public-key KEY.pem   prints the key's public half (base64)
#
# KEY.pem is an OpenSSL private key file: `openssl genpkey -algorithm ed25519 -out KEY.pem`.
# Nothing secret is printed or written anywhere but into openssl.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

usage() {
  sed -n '9,11p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}
fail() {
  echo "sign-update-control: $*" >&2
  exit 1
}
command -v openssl >/dev/null || fail "openssl is missing; run scripts/install-deps.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The public half of the private key in $1, into $work/public.pem (openssl asks for a
# passphrase here if the key has one), and printed as the raw 32-byte key in base64: the last
# 32 bytes of its DER form, after the fixed 12-byte header that says "Ed25519".
public_key() {
  openssl pkey -in "$1" -pubout -out "$work/public.pem" 2>/dev/null ||
    fail "$1 is not a private key that openssl can read"
  openssl pkey -pubin -in "$work/public.pem" -outform DER -out "$work/public.der"
  local der
  der=$(od -An -v -tx1 "$work/public.der" | tr -d ' \n')
  [ "${der:0:24}" = 302a300506032b6570032100 ] && [ ${#der} -eq 88 ] ||
    fail "$1 is not an Ed25519 private key"
  tail -c 32 "$work/public.der" | base64 -w0
}

[ $# -eq 2 ] || usage
if [ "$1" = --public-key ]; then
  [ -r "$2" ] || fail "cannot read $2"
  public_key "$2"
  echo
  exit 0
fi
key=$1 control=$2
[ -r "$key" ] || fail "cannot read the key $key"
[ -f "$control" ] && [ -r "$control" ] && [ -w "$control" ] || fail "cannot read and write $control"
public=$(public_key "$key")

# The signed part: everything before the last signature line, as the program cuts it.
last=$(grep -n -b -i -E '^[[:blank:]]*signature[[:blank:]]*=' "$control" | tail -n 1 || true)
if [ -n "$last" ]; then
  line=${last%%:*}
  rest=${last#*:}
  offset=${rest%%:*}
  if [ -n "$(tail -n +"$((line + 1))" "$control" | tr -d ' \t\r\n')" ]; then
    fail "$control has text after its signature line (line $line): remove the one or the other"
  fi
  head -c "$offset" "$control" >"$work/body"
else
  cp "$control" "$work/body"
  # The signature goes on a line of its own.
  if [ -s "$work/body" ] && [ -n "$(tail -c 1 "$work/body")" ]; then echo >>"$work/body"; fi
fi
grep -q -i -E '^[[:blank:]]*\[update\]' "$work/body" || fail "$control has no section [update]"

openssl pkeyutl -sign -inkey "$key" -rawin -in "$work/body" -out "$work/signature" ||
  fail "openssl could not sign with $key"
openssl pkeyutl -verify -pubin -inkey "$work/public.pem" -rawin -in "$work/body" \
  -sigfile "$work/signature" >/dev/null || fail "the new signature does not verify"

{
  cat "$work/body"
  printf 'signature=%s\n' "$(base64 -w0 "$work/signature")"
} >"$work/signed"
cat "$work/signed" >"$control"

echo "sign-update-control: signed $control with the public key $public" >&2
release=$(sed -n 's/^set(TALVERO_RELEASE_PUBLIC_KEY "\(.*\)")$/\1/p' "$root/src/core/CMakeLists.txt")
if [ "$public" != "$release" ]; then
  echo "sign-update-control: note: that is not the project's release key ($release);" \
       "only a build with -DTALVERO_UPDATE_PUBLIC_KEY=$public accepts this file" >&2
fi
