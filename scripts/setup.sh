# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by scripts/run, scripts/test and scripts/package: installs the Debian
# packages the program and its tests need and builds it. Sourced, not run.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

# Debian package -> a file it installs, to tell cheaply whether it is there.
# What building and running the program needs:
REQUIRED_PACKAGES=(
  "g++:/usr/bin/g++"
  "make:/usr/bin/make"
  "cmake:/usr/bin/cmake"
  "qt6-base-dev:/usr/lib/x86_64-linux-gnu/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake"
  "qt6-tools-dev:/usr/lib/x86_64-linux-gnu/cmake/Qt6LinguistTools/Qt6LinguistToolsConfig.cmake"
  "qt6-l10n-tools:/usr/lib/qt6/bin/lrelease"
  "fonts-liberation2:/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"
  # Qt's own dialogs in Russian (the file dialog, the buttons of message boxes).
  "qt6-translations-l10n:/usr/share/qt6/translations/qtbase_ru.qm"
  # The plot of the code properties window (QCustomPlot, built for Qt 6).
  "libqcustomplot-dev:/usr/lib/x86_64-linux-gnu/cmake/QCustomPlotQt6/QCustomPlotQt6Config.cmake"
)
# CMake takes its generator from CMAKE_GENERATOR; Ninja is Debian's ninja-build.
if [ "${CMAKE_GENERATOR:-}" = Ninja ]; then
  REQUIRED_PACKAGES+=("ninja-build:/usr/bin/ninja")
fi
# What only the tests need on top (the checks of the desktop entry and metainfo,
# reading back the saved lab record, every file's licence, and the pictures).
TEST_PACKAGES=(
  "desktop-file-utils:/usr/bin/desktop-file-validate"
  "appstream:/usr/bin/appstreamcli"
  "poppler-utils:/usr/bin/pdftotext"
  "reuse:/usr/bin/reuse"
  # The font the pictures of docs/screenshots fall back on for monospace text
  # and for signs the window font lacks; they are compared byte for byte.
  "fonts-dejavu-core:/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
  # The random walk on a desktop's platform as well (xcb): an X server without
  # a screen, a window manager, and the clicks a student gives a window the
  # window manager left without the activation.
  "xvfb:/usr/bin/Xvfb"
  "openbox:/usr/bin/openbox"
  "xdotool:/usr/bin/xdotool"
  "x11-utils:/usr/bin/xprop"
)

missing_packages() {
  local entry package file
  for entry in "${REQUIRED_PACKAGES[@]}"; do
    package="${entry%%:*}"
    file="${entry#*:}"
    if [ ! -e "$file" ] && ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
      echo "$package"
    fi
  done
}

# Runs a command as root, through sudo when not root already; fails when
# neither is at hand.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    env DEBIAN_FRONTEND=noninteractive "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo env DEBIAN_FRONTEND=noninteractive "$@"
  else
    return 1
  fi
}

# The process holding one of apt's lock files, as "name (process N)"; nothing
# when none does. /proc/locks names the holder of each lock by the file's
# inode, which any user may read.
lock_holder() {
  local inode pid
  inode="$(stat -c %i "$1" 2>/dev/null)" || return 0
  pid="$(awk -v inode="$inode" '{ for (i = 2; i <= NF; i++) if ($i ~ (":" inode "$")) { print $(i - 1); exit } }' /proc/locks)"
  [ -n "$pid" ] || return 0
  echo "$(cat "/proc/$pid/comm" 2>/dev/null || echo '?') (process $pid)"
}

# apt-get as root. Another apt-get, or a lab machine's automatic updates, may
# hold apt's locks for minutes: the lock of the package lists, which
# apt-get update gives up on at once, is waited for here, and dpkg's by apt-get
# itself (DPkg::Lock::Timeout); either for up to ten minutes, saying so.
APT_LOCK_WAIT=600
apt_get() {
  local lock holder waited=0
  for lock in /var/lib/apt/lists/lock /var/lib/dpkg/lock-frontend; do
    holder="$(lock_holder "$lock")"
    [ -n "$holder" ] || continue
    echo "Waiting for $holder, which holds $lock, to finish (for up to ten minutes)" >&2
    while [ -n "$holder" ] && [ "$waited" -lt "$APT_LOCK_WAIT" ]; do
      sleep 2
      waited=$((waited + 2))
      holder="$(lock_holder "$lock")"
    done
  done
  as_root apt-get -o DPkg::Lock::Timeout="$APT_LOCK_WAIT" "$@"
}

ensure_packages() {
  local missing
  missing="$(missing_packages | tr '\n' ' ')"
  missing="${missing% }"
  [ -z "$missing" ] && return 0

  if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
    echo "Missing Debian packages: $missing. Install them as root: apt-get install $missing" >&2
    exit 1
  fi
  echo "Installing Debian packages: $missing"
  if ! apt_get update -qq ||
     ! apt_get install -y -qq --no-install-recommends $missing >/dev/null; then
    echo "Could not install the Debian packages: $missing. Install them by hand: sudo apt-get install $missing" >&2
    exit 1
  fi
  local still
  still="$(missing_packages | tr '\n' ' ')"
  if [ -n "${still% }" ]; then
    echo "Still missing after installing: ${still% }. Install them by hand: sudo apt-get install ${still% }" >&2
    exit 1
  fi
}

build_program() {
  local type="${1:-Release}"
  if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="$type" >/dev/null || exit 1
  fi
  build_targets
}

# Builds the named targets in $BUILD_DIR (all of them when none is named),
# quietly: the compiler's words are shown only when something failed.
build_targets() {
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  cmake --build "$BUILD_DIR" "${targets[@]}" -j"$(nproc)" >/dev/null || {
    cmake --build "$BUILD_DIR" "${targets[@]}" -j1 2>&1 | tail -n 40 >&2
    exit 1
  }
}

# Starts an X server without a screen (Xvfb) and openbox on it, as on a lab's
# desktop, and writes into the folder $1 its display (display, as ":N"), the
# two processes (pids) and their logs. Returns once openbox manages windows:
# it takes the screen (_NET_SUPPORTING_WM_CHECK on the root) before it has
# finished starting, and a window mapped in between is never managed, so no
# click gives it the activation. A small window is shown, and another every
# second, until openbox frames one; then they are closed.
# -noreset: an X server that resets once its last client leaves (xprop here)
# turns away whoever connects during the reset.
start_desktop() {
  local dir="$1" display tries managed=0 probes=()
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$dir/xvfb-display" >"$dir/xvfb.log" 2>&1 &
  echo $! >"$dir/pids"
  for ((tries = 0; tries < 300; ++tries)); do
    [ -s "$dir/xvfb-display" ] && break
    sleep 0.1
  done
  [ -s "$dir/xvfb-display" ] || {
    echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2
    return 1
  }
  display=":$(head -n 1 "$dir/xvfb-display")"
  DISPLAY="$display" openbox --sm-disable >"$dir/openbox.log" 2>&1 &
  echo $! >>"$dir/pids"
  for ((tries = 0; tries < 600; ++tries)); do
    if DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      if DISPLAY="$display" xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '0x'; then
        managed=1
        break
      fi
      if [ $((tries % 10)) = 0 ]; then
        DISPLAY="$display" xmessage -geometry 1x1+0+0 probe >/dev/null 2>&1 &
        probes+=($!)
      fi
    fi
    sleep 0.1
  done
  [ ${#probes[@]} -gt 0 ] && kill "${probes[@]}" 2>/dev/null
  [ ${#probes[@]} -gt 0 ] && wait "${probes[@]}" 2>/dev/null
  [ "$managed" = 1 ] || {
    echo "openbox did not start on $display: $(cat "$dir/openbox.log")" >&2
    return 1
  }
  for ((tries = 0; tries < 300; ++tries)); do
    DISPLAY="$display" xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '0x' || break
    sleep 0.1
  done
  echo "$display" >"$dir/display"
}
