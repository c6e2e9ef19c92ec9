#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Validates the desktop entry and the AppStream metainfo in the given assets
# folder. Exits 77 (skipped) when a validator is not installed.
set -u
assets="$1"

for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (Debian packages desktop-file-utils, appstream)"
    exit 77
  fi
done

status=0
desktop-file-validate "$assets/tarvelin.desktop" || status=1
appstreamcli validate --no-net "$assets"/*.metainfo.xml || status=1
exit $status
