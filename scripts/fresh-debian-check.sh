#!/usr/bin/env bash
# Runs the README's two commands, ./test.sh and then ./run.sh, on a fresh Debian 12 (bookworm):
# a minimal chroot made from Debian's mirror (the minbase variant, like a container image) with
# a clean copy of the committed HEAD in it, run as root with a clean environment and no display.
# Nothing is installed in it beyond the base and what scripts/install-deps.sh installs itself.
#
#   scripts/fresh-debian-check.sh [--worktree] [--configure-only] [--remove] [DIR]
#
#   --worktree        copy the work tree as it is (uncommitted changes and new files that git
#                     does not ignore) instead of HEAD: to try a change before committing it
#   --configure-only  stop after install-deps.sh, a cmake configure and scripts/check-packages.py
#   --remove          delete the chroot at the end (it is kept by default, for looking into)
#   DIR               where the chroot (DIR/root) and the log (DIR/fresh-check.log) go;
#                     default /var/tmp/talvero-fresh. A chroot left there is replaced.
#
# Needs root (debootstrap, chroot, mounts) and http access to deb.debian.org (no
# ca-certificates needed: apt checks the signatures); $TALVERO_FRESH_MIRROR picks another
# mirror. Installs mmdebstrap on this machine when neither it nor debootstrap is here.
# A developer tool, not part of CI.
#
# How long, on 2 cores near the mirror: making the chroot 20-60 seconds; install-deps.sh
# inside 1-3 minutes (some 390 packages, 560 MB downloaded, 3 GB installed);
# --configure-only ends there, 1.5-4 minutes in all. The full run goes on with ./test.sh,
# which builds everything with warnings as errors, runs every test, then builds and tests again
# under the sanitizers and for Windows under wine, and ./run.sh, then builds the .deb,
# installs it with apt and runs the installed talvero-cli from another folder: count 50-70
# minutes in all, and some 8 GB under DIR.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
worktree=0 configure_only=0 remove=0 dir=/var/tmp/talvero-fresh
while [ $# -gt 0 ]; do
  case $1 in
    --worktree) worktree=1 ;;
    --configure-only) configure_only=1 ;;
    --remove) remove=1 ;;
    -h | --help) sed -n '2,26p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) dir=$1 ;;
  esac
  shift
done
[ "$(id -u)" -eq 0 ] || { echo "needs root (chroot and mounts): sudo $0 $*" >&2; exit 2; }
dir=$(realpath -m "$dir")
case $dir/ in
  "$root"/*) echo "$dir is inside the repository: choose a folder outside it" >&2; exit 2 ;;
  / | /var/ | /var/tmp/ | /tmp/) echo "refusing to use $dir itself: give a folder of its own" >&2; exit 2 ;;
esac
mkdir -p "$dir"
chroot_dir=$dir/root
log=$dir/fresh-check.log
mirror=${TALVERO_FRESH_MIRROR:-http://deb.debian.org/debian}
security=${TALVERO_FRESH_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
: >"$log"

start=$SECONDS
phase_start=$SECONDS
phase() {
  printf '[%s] %s\n' "$(date +%H:%M:%S)" "$*" | tee -a "$log"
  phase_start=$SECONDS
}
took() { printf '    done in %d min %02d s\n' $(((SECONDS - phase_start) / 60)) $(((SECONDS - phase_start) % 60)) | tee -a "$log"; }

# shellcheck disable=SC2016  # ${Package} is dpkg-query's, not the shell's
packages_inside() { chroot "$chroot_dir" dpkg-query -W -f='${Package}\n' | wc -l; }

mounted_under() { awk -v d="$1" '$5 == d || index($5, d "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r; }

# Everything still running inside (an Xvfb, a stuck test) would keep the mounts busy.
stop_processes_inside() {
  local p pids=()
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$chroot_dir" ] && pids+=("${p#/proc/}")
  done
  [ ${#pids[@]} -eq 0 ] || kill -9 "${pids[@]}" 2>/dev/null || true
}

unmount_all() {
  local m
  [ -d "$chroot_dir" ] || return 0
  stop_processes_inside
  for m in $(mounted_under "$chroot_dir"); do
    umount "$m" 2>/dev/null || umount -l "$m"
  done
}

verdict=""
finish() {
  local status=$?
  unmount_all
  if [ $remove = 1 ] && [ -z "$(mounted_under "$chroot_dir")" ]; then
    rm -rf --one-file-system "$chroot_dir"
  fi
  local total
  total=$(printf '%d min %02d s' $(((SECONDS - start) / 60)) $(((SECONDS - start) % 60)))
  if [ $status -eq 0 ]; then
    echo "PASS: $verdict (${total}; log $log)" | tee -a "$log"
  else
    echo "---- last lines of $log:"
    tail -n 40 "$log"
    echo "FAIL: $phase_name did not succeed on a fresh Debian 12 (exit $status after ${total}; log $log)" | tee -a "$log"
  fi
  [ $remove = 1 ] || echo "The chroot stays in $chroot_dir (chroot $chroot_dir bash to look into it)."
}
trap finish EXIT
trap 'exit 130' INT TERM

phase_name="removing the previous chroot"
if [ -e "$chroot_dir" ]; then
  phase "Removing the previous chroot $chroot_dir"
  unmount_all
  if [ -n "$(mounted_under "$chroot_dir")" ]; then
    echo "still mounted under $chroot_dir: $(mounted_under "$chroot_dir")" >&2
    exit 1
  fi
  rm -rf --one-file-system "$chroot_dir"
fi

phase_name="making the chroot"
if command -v mmdebstrap >/dev/null; then
  tool=mmdebstrap
elif command -v debootstrap >/dev/null; then
  tool=debootstrap
else
  phase "Installing mmdebstrap on this machine"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap >>"$log" 2>&1 ||
    { apt-get update -qq >>"$log" 2>&1 &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap >>"$log" 2>&1; }
  tool=mmdebstrap
fi
phase "Making a minimal Debian 12 chroot in $chroot_dir with $tool from $mirror"
sources=("deb $mirror bookworm main" "deb $mirror bookworm-updates main"
         "deb $security bookworm-security main")
if [ $tool = mmdebstrap ]; then
  mmdebstrap --mode=root --variant=minbase bookworm "$chroot_dir" "${sources[@]}" >>"$log" 2>&1
else
  debootstrap --variant=minbase bookworm "$chroot_dir" "$mirror" >>"$log" 2>&1
  printf '%s\n' "${sources[@]}" >"$chroot_dir/etc/apt/sources.list"
fi
# A real machine gets these from its installer or container runtime, not from a package.
cp -L /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
[ -s "$chroot_dir/etc/hosts" ] || printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' >"$chroot_dir/etc/hosts"
echo "base: $(packages_inside) packages" | tee -a "$log"
took

phase_name="copying the sources"
src=/root/talvero-analyse
mkdir -p "$chroot_dir$src"
git=(git -c safe.directory="$root" -C "$root")
if [ $worktree = 1 ]; then
  phase "Copying the work tree (committed, changed and new files git does not ignore)"
  "${git[@]}" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do
      if [ -e "$root/$f" ] || [ -L "$root/$f" ]; then printf '%s\0' "$f"; fi
    done |
    tar -C "$root" --null -T - -cf - | tar -C "$chroot_dir$src" -xf -
else
  phase "Copying HEAD ($("${git[@]}" log -1 --format='%h %s'))"
  "${git[@]}" archive --format=tar HEAD | tar -C "$chroot_dir$src" -xf -
fi
took

# WebEngine wants /dev/shm and /proc; the tests' servers and Xvfb want /dev/pts and /sys.
phase_name="mounting /proc, /sys and /dev"
mount -t proc proc "$chroot_dir/proc"
mount --bind /sys "$chroot_dir/sys"
mount --bind /dev "$chroot_dir/dev"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$chroot_dir/dev/pts"
mount -t tmpfs -o mode=1777 shm "$chroot_dir/dev/shm"

# As a new user would: a login shell's environment, no display, no locale chosen.
inside() {
  chroot "$chroot_dir" /usr/bin/env -i HOME=/root USER=root LOGNAME=root SHELL=/bin/bash \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb \
    /bin/bash -c "cd $src && $1" >>"$log" 2>&1
}

if [ $configure_only = 1 ]; then
  phase_name="scripts/install-deps.sh"
  phase "Running scripts/install-deps.sh inside"
  inside "set -x; ./scripts/install-deps.sh"
  echo "after install-deps.sh: $(packages_inside) packages" | tee -a "$log"
  took
  phase_name="configuring with cmake"
  phase "Configuring as scripts/build.sh does (cmake -G Ninja -DTALVERO_WERROR=ON)"
  inside "set -x; cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVERO_WERROR=ON"
  took
  if [ -f "$chroot_dir$src/scripts/check-packages.py" ]; then
    phase_name="scripts/check-packages.py"
    phase "Checking that configure used only packages from install-deps.sh"
    inside "set -x; python3 scripts/check-packages.py build --allow-incomplete"
    took
  fi
  verdict="install-deps.sh and the cmake configure work on a fresh Debian 12"
  exit 0
fi

phase_name="./test.sh"
phase "Running ./test.sh inside (the long part: two builds and every test)"
inside "set -x; ./test.sh"
took
phase_name="./run.sh"
phase "Running ./run.sh inside (no display: the command-line analysis)"
inside "set -x; ./run.sh"
took
# The package as a user installs it, then the installed program from a folder of the user's.
phase_name="the .deb"
phase "Building the .deb, installing it with apt and running the installed talvero-cli"
inside "set -x; cd build && cpack -G DEB && apt-get install -y -q ./talvero-analyse_*.deb"
inside "set -ex; d=\$(mktemp -d); cp samples/truck_2days.fgr \$d/camion.fgr; cd \$d
  TALVERO_HOME=\$d/home talvero-cli analyse camion.fgr | grep -q .
  grep -qx 'Name=Talvero Analyse' /usr/share/applications/talvero-analyse.desktop
  grep -q '^MimeType=application/x-talvero-fgr;' /usr/share/applications/talvero-analyse.desktop
  grep -q 'application/x-talvero-fgr:\\*.fgr' /usr/share/mime/globs2
  test -s /usr/share/icons/hicolor/48x48/apps/talvero-analyse.png
  ! grep -rl $src \$d/home"
took
verdict="./test.sh, ./run.sh and the .deb work on a fresh Debian 12"
