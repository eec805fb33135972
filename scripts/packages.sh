# Installs the Debian packages that building, testing and running need, skipping what is
# installed already. Sourced by run.sh and test.sh; needs root on a Debian 12 machine.

GLYPHWRIGHT_PACKAGES=(
  # build (the X11 window manager hints are written through xcb; the editor's tests read window
  # captions as the platform formats them, from Qt's private platform header)
  g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-private-dev qt6-qpa-plugins libxcb1-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # fonts metric-compatible with the faces the windows name
  fonts-liberation2 fonts-dejavu-core
  # decoders we did not write, to check the files we write
  python3 python3-pil giflib-tools libgif-dev icoutils imagemagick poppler-utils
  # real printing in tests
  cups printer-driver-cups-pdf
  # screenshots under a private X server (xvfb-run, as the README suggests, needs xauth),
  # with a window manager to look at captions and borders, and a way to drive the programs
  # there as a person would
  xvfb xauth x11-utils openbox xdotool
  # timing whole processes by hand (bench/tool_start.sh)
  hyperfine
  # the desktop entries and AppStream metadata checked; the Debian package made with cpack
  # (dpkg-shlibdeps from dpkg-dev reads the binaries' dependencies, with file to find them)
  # and checked with lintian; man, to read the manual pages
  desktop-file-utils appstream dpkg-dev file lintian man-db
)

install_missing_packages() {
  local missing=()
  local p
  for p in "${GLYPHWRIGHT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
    return 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
