# Sourced by the scripts: installs the Debian packages the build, the tests and the tools need, and says so.
# Set PLEXWORK_NO_INSTALL=1 to only check.

PLEXWORK_PACKAGES=(
  cmake ninja-build g++ ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-wayland libgl-dev
  poppler-utils
  libsqlcipher-dev sqlcipher
  breeze-icon-theme
  libgtest-dev
  clang-format clang-tidy-16
  universal-ctags
  mingw-w64-tools
  xvfb xauth
)

plexwork_missing_packages() {
  local missing=()
  for package in "${PLEXWORK_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  echo "${missing[@]}"
}

plexwork_install_packages() {
  local missing
  missing=$(plexwork_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "${PLEXWORK_NO_INSTALL:-0}" = 1 ]; then
    echo "Missing packages: $missing" >&2
    return 1
  fi
  local sudo=""
  if [ "$(id -u)" != 0 ]; then
    if command -v sudo >/dev/null; then sudo="sudo"; else
      echo "These packages are missing and cannot be installed without root: $missing" >&2
      return 1
    fi
  fi
  echo "Installing: $missing"
  # shellcheck disable=SC2086
  if ! { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing >/dev/null; }; then
    echo "Could not install these packages; please install them by hand: $missing" >&2
    return 1
  fi
}
