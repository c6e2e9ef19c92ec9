#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every translation is complete: lupdate, run over the sources into a copy of
# each .ts file, finds no text that is new, unfinished or gone from the
# sources, and lrelease reports no unfinished or untranslated text.
# Usage: check_translations.sh LUPDATE LRELEASE ROOT TS_FILE...
set -u
lupdate="$1"
lrelease="$2"
root="$3"
shift 3
# shellcheck source=../../scripts/translation_sources.sh
source "$root/scripts/translation_sources.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
translation_sources "$root" >"$work/sources.lst"

status=0
for ts in "$@"; do
  name="$(basename "$ts")"
  copy="$work/$name"
  cp "$ts" "$copy"
  # shellcheck disable=SC2046
  if ! "$lupdate" $(lupdate_options "$root") "@$work/sources.lst" -ts "$copy" >"$work/lupdate.log" 2>&1; then
    echo "FAIL: lupdate could not read the sources for $name:"
    cat "$work/lupdate.log"
    status=1
    continue
  fi
  if grep -q 'type="unfinished"' "$copy"; then
    echo "FAIL: $name has texts new or not translated; run scripts/update-translations and translate them:"
    grep -B4 'type="unfinished"' "$copy" | grep '<source>'
    status=1
  fi
  if grep -q 'type="vanished"\|type="obsolete"' "$copy"; then
    echo "FAIL: $name has texts the sources no longer use; run scripts/update-translations:"
    grep -B4 'type="vanished"\|type="obsolete"' "$copy" | grep '<source>'
    status=1
  fi
  "$lrelease" "$ts" -qm "$work/${name%.ts}.qm" >"$work/lrelease.log" 2>&1 || status=1
  cat "$work/lrelease.log"
  if grep -Eq '[1-9][0-9]* unfinished|Ignored|untranslated' "$work/lrelease.log"; then
    echo "FAIL: lrelease reports unfinished or untranslated texts in $name"
    status=1
  fi
done
exit $status
