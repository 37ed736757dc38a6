# Shared by the scripts in this folder; sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those packages of a list file that the machine lacks.
install_packages() {
  local package missing=() as_root=()
  for package in $(sed 's/#.*//' "${1:-$root/scripts/packages.txt}"); do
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

# The Debian package that scripts/package makes from the release build.
package_file() {
  local name
  name=$(sed -n 's/^set(CPACK_DEBIAN_FILE_NAME "\(.*\)")$/\1/p' "$root/build/release/CPackConfig.cmake")
  echo "$root/build/release/$name"
}
