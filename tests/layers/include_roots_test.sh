#!/usr/bin/env bash
# The libraries' include roots refuse a higher layer: a probe file compiled with one library's
# include path fails on a header of a layer above it, in the quoted and the angle spelling, and
# compiles with a header of its own layers (so the failure is the missing header, nothing else).
# Usage: include_roots_test.sh <c++ compiler> <work dir> <library>=<include path file>...
# An include path file holds one include folder a line (the library's, as the build has it).
set -uo pipefail
cxx=$1
work=$2
shift 2
declare -A paths
for arg in "$@"; do paths[${arg%%=*}]=${arg#*=}; done

passed=0
failed=0
# probe <library> <compiles|refused> <include line>
probe() {
  local lib=$1 want=$2 line=$3
  local dir=$work/$lib
  mkdir -p "$dir"
  printf '%s\nint probe();\n' "$line" > "$dir/LayerProbe.cpp"
  local flags=()
  while IFS= read -r d; do [ -n "$d" ] && flags+=("-I$d"); done < "${paths[$lib]}"
  "$cxx" -std=c++20 -fPIC -fsyntax-only "${flags[@]}" "$dir/LayerProbe.cpp" > "$dir/out.txt" 2>&1
  local rc=$?
  if { [ "$want" = compiles ] && [ $rc = 0 ]; } \
    || { [ "$want" = refused ] && [ $rc != 0 ] && grep -qE 'No such file or directory|file not found' "$dir/out.txt"; }; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $lib: $line (expected: $want, exit $rc):"
    sed 's/^/  /' "$dir/out.txt" | head -20
  fi
}

probe vir2_model compiles '#include "model/Program.h"'
probe vir2_model refused '#include "banks/BankBrowser.h"'
probe vir2_model refused '#include <banks/BankBrowser.h>'
probe vir2_model refused '#  include   <app/App.h>'
probe vir2_controls refused '#include "controls/ui/ProgramGrid.h"'
probe vir2_controls_ui compiles '#include "controls/ui/ProgramGrid.h"'
probe vir2_controls_ui refused '#include "banks/BankBrowser.h"'
probe vir2_controls_ui refused '#include <app/App.h>'

echo "$passed passed, $failed failed"
[ $failed = 0 ]
