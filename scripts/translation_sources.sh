# SPDX-FileCopyrightText: 2026 Tarvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shared by scripts/update-translations and the translation test: the source
# files whose texts the program shows, and how lupdate reads them. Sourced, not
# run.

# Lists the program's C++ sources under the repository root $1: everything but
# the tests, the benchmarks, the tools and build folders, which show nothing to
# a student.
translation_sources() {
  local root="$1"
  find "$root" \( -path "$root/tests" -o -path "$root/bench" -o -path "$root/tools" \
      -o -path "$root/build*" -o -path "$root/.*" \) -prune \
    -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort
}

# How lupdate reads the sources under the root $1: the includes from the root,
# as the compiler has them, so that it knows each class a tr() belongs to. No
# line numbers in the .ts files: they would change with every edit of a source
# and make every merge of a translation a conflict.
lupdate_options() {
  echo -I "$1" -locations none -source-language ru
}
