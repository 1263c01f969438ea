#!/usr/bin/env bash
# The layer check refuses a wrong include in every spelling. A tiny tree of three layers (low,
# low:ui, high -> low) passes the check; then each case adds one include line to a scratch copy
# and the check must fail (or pass, for the spellings that stay inside the rules).
# Usage: check_layers_test.sh <check_layers.sh>
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The clean tree.
clean=$work/clean
mkdir -p "$clean/src/low/ui" "$clean/src/high" "$clean/qt/QtWidgets" "$clean/qt/QtGui" "$clean/qt/QtCore"
touch "$clean/qt/QtWidgets/QWidget" "$clean/qt/QtWidgets/QAction" "$clean/qt/QtGui/QAction"
printf '#pragma once\nint low();\n' > "$clean/src/low/Low.h"
printf '#include "low/Low.h"\nint low() { return 1; }\n' > "$clean/src/low/Low.cpp"
printf '#pragma once\n#include <QWidget>\n' > "$clean/src/low/ui/Panel.h"
printf '#include "low/ui/Panel.h"\n#include "low/Low.h"\n' > "$clean/src/low/ui/Panel.cpp"
printf '#pragma once\nint high();\n' > "$clean/src/high/High.h"
printf '#include "high/High.h"\n#include "low/Low.h"\nint high() { return low(); }\n' > "$clean/src/high/High.cpp"
printf 'high -> low\n' > "$clean/edges.txt"
printf 'low low/Low.cpp\nlow:ui low/ui/Panel.cpp\nhigh high/High.cpp\n' > "$clean/sources.txt"

passed=0
failed=0
run_check() { # <tree>
  bash "$check" "$1/src" "$1/edges.txt" "$1/sources.txt" "$1/qt/QtWidgets" > "$1/out.txt" 2>&1
}
expect() { # <pass|fail> <what> <tree> [<text the failure names>]
  local want=$1 what=$2 tree=$3 names=${4:-}
  run_check "$tree"
  local rc=$?
  if { [ "$want" = pass ] && [ $rc = 0 ]; } \
    || { [ "$want" = fail ] && [ $rc = 1 ] && grep -qF -- "$names" "$tree/out.txt"; }; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what (expected the check to $want, exit $rc):"
    sed 's/^/  /' "$tree/out.txt"
  fi
}
# case_with <pass|fail> <file> <include line> [<text the failure names>]
case_with() {
  local tree=$work/case
  rm -rf "$tree"
  cp -r "$clean" "$tree"
  printf '%s\n' "$3" >> "$tree/src/$2"
  expect "$1" "$2: $3" "$tree" "${4:-}"
}

expect pass "the clean tree" "$clean"

# Upward, in every spelling the compiler reads.
case_with fail low/Low.cpp '#include "high/High.h"' 'low/Low.cpp includes high/High.h'
case_with fail low/Low.cpp '#include <high/High.h>' 'low/Low.cpp includes high/High.h'
case_with fail low/Low.h '#  include   "high/High.h"' 'low/Low.h includes high/High.h'
case_with fail low/Low.cpp $'  #\tinclude<high/High.h>' 'low/Low.cpp includes high/High.h'
case_with fail low/Low.cpp '#include"high/High.h" // trailing words' 'low/Low.cpp includes high/High.h'
# Relative spellings that leave the file's folder, upward or even downward.
case_with fail low/Low.cpp '#include "../high/High.h"' 'a relative include leaves the folder low'
case_with fail low/Low.cpp '#include "./../high/High.h"' 'a relative include leaves the folder low'
case_with fail high/High.cpp '#include "../low/Low.h"' 'a relative include leaves the folder high'
case_with fail low/ui/Panel.cpp '#include "../Low.h"' 'a relative include leaves the folder low/ui'
case_with fail low/Low.cpp '#include "../../../etc/passwd"' 'a relative include leaves the folder low'
# A core file and widgets: its folder's widget header (beside it or from the top), Qt Widgets.
case_with fail low/Low.cpp '#include "ui/Panel.h"' 'includes the widget header low/ui/Panel.h'
case_with fail low/Low.cpp '#include <low/ui/Panel.h>' 'includes the widget header low/ui/Panel.h'
case_with fail low/Low.cpp '#include <QWidget>' 'includes the Qt Widgets header QWidget'
case_with fail low/Low.cpp '#include <QtWidgets/QWidget>' 'includes the Qt Widgets header QtWidgets/QWidget'
case_with fail low/Low.cpp '#include <QtWidgets>' 'includes the Qt Widgets header QtWidgets'
# Spellings inside the rules.
case_with pass low/Low.cpp '#include "./Low.h"'
case_with pass high/High.cpp '#include <low/Low.h>'
case_with pass low/ui/Panel.cpp '#include "./Panel.h"'
case_with pass low/Low.cpp '#include <QAction>'
case_with pass low/Low.cpp '// #include "high/High.h"'

# The table itself: a cycle, an unreadable line, a pending or plain edge nothing crosses, and a
# link edge, which no include needs to cross.
tree=$work/table
rm -rf "$tree" && cp -r "$clean" "$tree" && printf 'low -> high\n' >> "$tree/edges.txt"
expect fail "a cycle in the table" "$tree" 'form a cycle'
rm -rf "$tree" && cp -r "$clean" "$tree" && printf 'low high\n' >> "$tree/edges.txt"
expect fail "an unreadable table line" "$tree" 'unreadable line'
rm -rf "$tree" && cp -r "$clean" "$tree" && printf 'low:ui -> high pending\n' >> "$tree/edges.txt"
expect fail "a pending edge that nothing crosses" "$tree" 'low:ui -> high is marked pending'
rm -rf "$tree" && cp -r "$clean" "$tree" && printf 'low:ui -> high\n' >> "$tree/edges.txt"
expect fail "an edge that nothing crosses" "$tree" 'low:ui -> high in'
rm -rf "$tree" && cp -r "$clean" "$tree" && printf 'low:ui -> high link\n' >> "$tree/edges.txt"
expect pass "a link edge that nothing crosses" "$tree"

echo "$passed passed, $failed failed"
[ $failed = 0 ]
