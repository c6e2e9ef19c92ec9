#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the built program into a scratch folder, as the Debian package does
# (prefix /usr), and checks that exactly the expected files land there and that
# the menu entry, the metainfo and the icon refer to one another.
set -u
cmake="$1"
build="$2"

root="$(mktemp -d)"
log="$(mktemp)"
trap 'rm -rf "$root" "$log"' EXIT
if ! DESTDIR="$root" "$cmake" --install "$build" --prefix /usr >"$log" 2>&1; then
  cat "$log"
  echo "FAIL: cmake --install did not succeed (is the program built?)"
  exit 1
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

sizes=(16 22 24 32 48 64 128 256)
expected=(
  usr/bin/tarvelin
  "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)/tarvelin/libtarvelin_later.so"
  "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)/tarvelin/libtarvelin_base.so"
  usr/share/applications/tarvelin.desktop
  usr/share/metainfo/org.example.tarvelin.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/tarvelin.svg
  usr/share/man/man1/tarvelin.1.gz
  usr/share/man/ru/man1/tarvelin.1.gz
  usr/share/doc/tarvelin/copyright
  usr/share/doc/tarvelin/changelog.Debian.gz
  usr/share/lintian/overrides/tarvelin
)
for size in "${sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/tarvelin.png")
done

actual="$(cd "$root" && find . -type f | sed 's|^\./||' | sort)"
wanted="$(printf '%s\n' "${expected[@]}" | sort)"
if [ "$actual" != "$wanted" ]; then
  fail "installed files differ from the expected ones (< expected, > installed):"
  diff <(echo "$wanted") <(echo "$actual")
fi

[ -x "$root/usr/bin/tarvelin" ] || fail "usr/bin/tarvelin is not executable"

# A PNG's IHDR chunk holds width and height as big-endian 32-bit numbers at
# bytes 16 and 20.
for size in "${sizes[@]}"; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/tarvelin.png"
  [ -f "$png" ] || continue
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))
  height=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
  [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] ||
    fail "the ${size}x${size} icon is ${width}x${height}"
done

desktop="$root/usr/share/applications/tarvelin.desktop"
metainfo="$root/usr/share/metainfo/org.example.tarvelin.metainfo.xml"
if [ -f "$desktop" ] && [ -f "$metainfo" ]; then
  grep -qx 'Exec=tarvelin' "$desktop" || fail "the menu entry does not start tarvelin"
  icon="$(sed -n 's/^Icon=//p' "$desktop")"
  [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
    fail "the menu entry's icon \"$icon\" is not in the hicolor theme"
  grep -q '<launchable type="desktop-id">tarvelin.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch tarvelin.desktop"
  grep -q '<id>org.example.tarvelin</id>' "$metainfo" ||
    fail "the metainfo file is not named after its component id"
fi

[ "$failures" -eq 0 ] && echo "PASS: ${#expected[@]} files installed as expected"
[ "$failures" -eq 0 ]
