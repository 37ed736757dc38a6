# Shared by the scripts that make a Debian system of their own and work inside it with chroot;
# sourced after common.sh, not run. They need root, and the Debian mirror of this machine's apt
# sources. Each release's base system is kept in build/minimal-debian/RELEASE, so that a second run
# only installs.

# The mirror that this machine installs its own release from, which has the other releases too.
mirror() {
  apt-get indextargets --format '$(REPO_URI)' "Codename: $(host_release)" 'Identifier: Packages' |
    head -n 1
}

# Where a release's systems are kept.
system_cache() {
  echo "$root/build/minimal-debian/$1"
}

# Runs the calling script again in a mount namespace of its own, with --in-namespace before its
# arguments, so that its mounts go with it however it ends. Without root it says so and passes.
enter_namespace() {
  if ((EUID != 0)); then
    echo "$(basename "$0") skipped: making a system and entering it with chroot needs root"
    exit 0
  fi
  exec unshare --mount --propagation private "$0" --in-namespace "$@"
}

# Runs a command with its output in a log, which is shown only if it fails.
logged() {
  local log=$1
  shift
  "$@" >>"$log" 2>&1 || { tail -n 20 "$log" >&2; exit 1; }
}

# make_base RELEASE: the minimal variant, which has apt and little else: no compiler, no X
# libraries, no Mesa, no sound.
make_base() {
  local release=$1 cache site
  cache=$(system_cache "$release")
  [[ -d $cache/base ]] && return
  site=$(mirror)
  [[ -n $site ]] || { echo "no Debian mirror in this machine's apt sources" >&2; exit 1; }
  mkdir -p "$cache"
  rm -rf "$cache/base.part" "$cache/debootstrap.log"
  logged "$cache/debootstrap.log" \
    debootstrap --variant=minbase "$release" "$cache/base.part" "$site"
  mv "$cache/base.part" "$cache/base"
}

# enter_system RELEASE SYSTEM: a fresh copy of the base in the folder SYSTEM, with the packages that
# apt fetched kept beside it, and what a program inside needs of this machine's devices and X
# server. Nothing is mounted in SYSTEM before, as the namespace is new.
enter_system() {
  local cache system=$2
  cache=$(system_cache "$1")
  rm -rf --one-file-system "$system"
  cp -a "$cache/base" "$system"
  cp /etc/resolv.conf "$system/etc/resolv.conf"
  mkdir -p "$cache/archives" "$system/tmp/.X11-unix"
  mount --bind "$cache/archives" "$system/var/cache/apt/archives"
  mount --rbind /dev "$system/dev"
  mount -t proc proc "$system/proc"
  mount -t sysfs -o ro sysfs "$system/sys"
  mount --bind /tmp/.X11-unix "$system/tmp/.X11-unix"
}

# in_system SYSTEM LOG COMMAND...: runs a command as root inside, in a clean environment.
in_system() {
  local system=$1 log=$2
  shift 2
  logged "$log" chroot "$system" \
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
