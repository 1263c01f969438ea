#!/usr/bin/env bash
# The layer rules, checked file by file:
#  1. no file of vir2core includes a header of vir2ui or of Qt Widgets, in any include form;
#  2. every include that crosses folders follows an edge of the written table (allowed_edges.txt),
#     and the table's layering edges form no cycle.
# A folder's core files and widget files are two nodes: "model" and "model:ui". Widget files may
# use the core of any folder; the table says which core folders may use which.
# Usage: check_layers.sh <src dir> <edge table> <core sources list> <ui sources list> [<QtWidgets include dir>]
set -uo pipefail
src=$(cd "$1" && pwd)
table=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
core_list=$3
ui_list=$4
widgets_dir=${5:-}
failures=0
fail() { echo "LAYER RULE: $*"; failures=$((failures + 1)); }

declare -A layer # path relative to src -> core | ui
while read -r f; do [ -n "$f" ] && layer[${f#"$src"/}]=core; done < "$core_list"
while read -r f; do [ -n "$f" ] && layer[${f#"$src"/}]=ui; done < "$ui_list"

# Names that only Qt Widgets provides (a name Qt Core or Qt Gui also has is not counted).
declare -A widget_header
if [ -n "$widgets_dir" ] && [ -d "$widgets_dir" ]; then
  qt_root=$(dirname "$widgets_dir")
  for h in "$widgets_dir"/*; do
    n=${h##*/}
    [ -e "$qt_root/QtGui/$n" ] || [ -e "$qt_root/QtCore/$n" ] || widget_header[$n]=1
  done
fi

cd "$src"
mapfile -t files < <(find . \( -name '*.cpp' -o -name '*.h' \) | sed 's#^\./##' | sort)

# Every include of every file, read once: "<file> <form> <name>" with form < or ".
declare -A incs
include_re='^([^:]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'
while IFS= read -r line; do
  [[ $line =~ $include_re ]] && incs[${BASH_REMATCH[1]}]+="${BASH_REMATCH[2]} ${BASH_REMATCH[3]}"$'\n'
done < <(grep -HE '^[[:space:]]*#[[:space:]]*include' "${files[@]}")

# A header takes the layer of its own .cpp; a header without one is a widget header when it lives
# in a ui/ folder or includes Qt Widgets or a widget header, else a core header.
is_widget_include() { # <form> <name>
  local name=$2
  [ -n "$name" ] || return 1
  case "$name" in QtWidgets | QtWidgets/* | qtwidgets* ) return 0 ;; esac
  [ -n "${widget_header[${name##*/}]:-}" ]
}
for f in "${files[@]}"; do
  [ -n "${layer[$f]:-}" ] && continue
  case "$f" in *.cpp) continue ;; esac
  own=${f%.h}.cpp
  if [ -n "${layer[$own]:-}" ]; then layer[$f]=${layer[$own]}; continue; fi
  case "/$f" in */ui/*) layer[$f]=ui; continue ;; esac
  layer[$f]=core
done
# Header-only headers that include a widget header are widget headers too (to a fixed point).
changed=1
while [ $changed = 1 ]; do
  changed=0
  for f in "${files[@]}"; do
    [ "${layer[$f]:-}" = core ] && [ "${f%.h}" != "$f" ] && [ -z "${layer[${f%.h}.cpp]:-}" ] || continue
    while read -r form name; do
      if is_widget_include "$form" "$name" || { [ "$form" = '"' ] && [ "${layer[$name]:-}" = ui ]; }; then
        layer[$f]=ui; changed=1; break
      fi
    done <<< "${incs[$f]:-}"
  done
done

node_of() { # sets `node`: the folder node of a file, its first folder with ":ui" for widget files
  node=${1%%/*}
  [ "${layer[$1]:-}" = ui ] && node+=":ui"
  return 0
}

declare -A allowed pending
while read -r from arrow to kind rest; do
  case "$from" in '' | '#'*) continue ;; esac
  [ "$arrow" = "->" ] || { fail "$table: unreadable line: $from $arrow $to $kind $rest"; continue; }
  if [ "${kind:-}" = pending ]; then pending["$from $to"]=1; else allowed["$from $to"]=1; fi
done < "$table"

declare -A crossed
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT
for f in "${files[@]}"; do
  [ -n "${layer[$f]:-}" ] || continue
  node_of "$f"
  from=$node
  while read -r form name; do
    if [ "${layer[$f]}" = core ] && is_widget_include "$form" "$name"; then
      fail "$f (vir2core) includes the Qt Widgets header $name"
      continue
    fi
    [ "$form" = '"' ] && [ -f "$name" ] || continue
    if [ "${layer[$f]}" = core ] && [ "${layer[$name]:-}" = ui ]; then
      fail "$f (vir2core) includes the widget header $name"
      continue
    fi
    node_of "$name"
    to=$node
    [ "$from" = "$to" ] && continue
    # Widget files may use the core of any folder.
    [ "${from%:ui}" != "$from" ] && [ "${to%:ui}" = "$to" ] && continue
    crossed["$from $to"]=1
    if [ -z "${allowed["$from $to"]:-}" ] && [ -z "${pending["$from $to"]:-}" ]; then
      fail "$f includes $name: $from -> $to is not an edge of $table"
    fi
  done <<< "${incs[$f]:-}"
done

# An edge against the layering that nothing crosses any more leaves the table.
for e in "${!pending[@]}"; do
  [ -n "${crossed[$e]:-}" ] || fail "${e/ / -> } is marked pending in $table but no include crosses it: remove the line"
done

# The table's layering: no cycle.
for e in "${!allowed[@]}"; do echo "$e"; done > "$edges"
if ! tsort "$edges" > /dev/null 2> "$edges.err"; then
  fail "the edges of $table form a cycle: $(tr '\n' ' ' < "$edges.err")"
fi
rm -f "$edges.err"

if [ $failures -gt 0 ]; then
  echo "$failures layer rule(s) broken"
  exit 1
fi
echo "layer rules hold for ${#files[@]} files"
