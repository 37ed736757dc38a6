# Shared by the scripts in this folder; sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The release that this machine runs, such as bookworm.
host_release() {
  (source /etc/os-release && echo "$VERSION_CODENAME")
}

# The names of a list file for this machine's release. A name with releases in brackets after it,
# `name [bookworm]`, is for those alone.
package_names() {
  sed 's/#.*//; s/[][]/ /g' "$1" | awk -v release="$(host_release)" '
    NF == 1 { print $1 }
    NF > 1 { for (i = 2; i <= NF; ++i) if ($i == release) print $1 }'
}

# Installs those packages of a list file that the machine lacks.
install_packages() {
  local package missing=() as_root=()
  for package in $(package_names "${1:-$root/scripts/packages.txt}"); do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  ((EUID == 0)) || as_root=(sudo)
  echo "Installing with ${as_root[*]:+sudo }apt-get: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  echo "Building into build/$preset"
  (cd "$root" && cmake --preset "$preset" --log-level=WARNING >/dev/null)
  cmake --build "$root/build/$preset" ${1:+--target "$@"}
}

# The Debian package that scripts/package makes from the release build, of this checkout or of
# the one given.
package_file() {
  local name build=${1:-$root}/build/release
  name=$(sed -n 's/^set(CPACK_DEBIAN_FILE_NAME "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
  echo "$build/$name"
}
