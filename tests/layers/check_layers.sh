#!/usr/bin/env bash
# The layer rules, checked file by file, for what the build's include roots cannot see:
#  1. no file of a core library includes a header of Qt Widgets or of a widget library, in any
#     include form (Qt's own folder is on every library's include path);
#  2. a relative include ("./x.h", "../banks/x.h") stays inside the including file's folder;
#  3. every include that crosses layers, in any form (quoted, angle, relative, any spacing),
#     reaches a layer below the including one along the edges of the written table
#     (allowed_edges.txt); a widget layer "folder:ui" also stands on its folder's core layer;
#  4. the table's layering edges form no cycle, and an edge marked pending is still crossed;
#  5. every edge of the table is crossed by an include, but one marked link (a library the upper
#     layer links without including a header of it).
# A folder's core files and widget files are two layers: "model" and "model:ui". A header takes
# the layer of its own .cpp; a header without one is a widget header inside a ui/ folder and a
# core header elsewhere (the build's include roots are made by the same rule).
# Usage: check_layers.sh <src dir> <edge table> <sources list> [<QtWidgets include dir>]
# The sources list has one line "<layer> <path relative to src>" per source of the build.
set -uo pipefail
src=$(cd "$1" && pwd)
table=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
sources=$3
widgets_dir=${4:-}
failures=0
fail() { echo "LAYER RULE: $*"; failures=$((failures + 1)); }

declare -A node # path relative to src -> layer ("model", "model:ui")
while read -r n f; do [ -n "${f:-}" ] && node[$f]=$n; done < "$sources"

# Names that only Qt Widgets provides (a name Qt Core or Qt Gui also has is not counted).
declare -A widget_header
if [ -n "$widgets_dir" ] && [ -d "$widgets_dir" ]; then
  qt_root=$(dirname "$widgets_dir")
  for h in "$widgets_dir"/*; do
    n=${h##*/}
    [ -e "$qt_root/QtGui/$n" ] || [ -e "$qt_root/QtCore/$n" ] || widget_header[$n]=1
  done
fi
is_widget_include() { # <name>
  case "$1" in QtWidgets | QtWidgets/* | qtwidgets*) return 0 ;; esac
  [ -n "${widget_header[${1##*/}]:-}" ]
}

cd "$src"
mapfile -t files < <(find . \( -name '*.cpp' -o -name '*.h' \) | sed 's#^\./##' | sort)

for f in "${files[@]}"; do
  [ -n "${node[$f]:-}" ] && continue
  case "$f" in *.cpp) continue ;; esac
  own=${f%.h}.cpp
  if [ -n "${node[$own]:-}" ]; then node[$f]=${node[$own]}; continue; fi
  [ -e "$own" ] && continue # its .cpp is in no library: not part of the build
  folder=${f%%/*}
  case "/$f" in */ui/*) node[$f]=$folder:ui ;; *) node[$f]=$folder ;; esac
done

# Every include of every file, read once, in every form: "<form> <name>" with form < or ".
declare -A incs
include_re='^([^:]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'
while IFS= read -r line; do
  [[ $line =~ $include_re ]] && incs[${BASH_REMATCH[1]}]+="${BASH_REMATCH[2]} ${BASH_REMATCH[3]}"$'\n'
done < <(grep -HE '^[[:space:]]*#[[:space:]]*include' "${files[@]}")

# normalize <path>: sets `normal` to the path without "." and ".." parts; fails when it climbs
# above its first part.
normalize() {
  local IFS=/ part
  local -a out=()
  for part in $1; do
    case "$part" in
      '' | .) ;;
      ..) [ ${#out[@]} -gt 0 ] || return 1; unset 'out[${#out[@]}-1]' ;;
      *) out+=("$part") ;;
    esac
  done
  normal="${out[*]}"
}

declare -A edges pending link
while read -r from arrow to kind rest; do
  case "$from" in '' | '#'*) continue ;; esac
  [ "$arrow" = "->" ] && [ -n "${to:-}" ] || { fail "$table: unreadable line: $from $arrow $to $kind $rest"; continue; }
  case "${kind:-}" in pending) pending["$from $to"]=1 ;; link) link["$from $to"]=1 ;; '') ;; *) fail "$table: unreadable line: $from $arrow $to $kind $rest"; continue ;; esac
  edges[$from]+=" $to"
done < "$table"

# below <layer>: sets `seen` to " <layer> <every layer below it> " (cached).
declare -A below_of
below() {
  if [ -z "${below_of[$1]:-}" ]; then
    local todo=("$1") n m
    local s=" $1 "
    while [ ${#todo[@]} -gt 0 ]; do
      n=${todo[0]}
      todo=("${todo[@]:1}")
      local next=${edges[$n]:-}
      [ "${n%:ui}" != "$n" ] && next+=" ${n%:ui}"
      for m in $next; do
        case "$s" in *" $m "*) ;; *) s+="$m "; todo+=("$m") ;; esac
      done
    done
    below_of[$1]=$s
  fi
  seen=${below_of[$1]}
}

declare -A crossed
for f in "${files[@]}"; do
  from=${node[$f]:-}
  [ -n "$from" ] || continue
  dir=${f%/*}
  while read -r form name; do
    [ -n "${name:-}" ] || continue
    if [ "${from%:ui}" = "$from" ] && is_widget_include "$name"; then
      fail "$f (core layer $from) includes the Qt Widgets header $name"
      continue
    fi
    # Where the compiler finds it: a quoted name beside the file first, then below src/.
    target=
    case "/$name/" in
      */./* | */../*)
        if ! normalize "$dir/$name" || [ "${normal#"$dir"/}" = "$normal" ]; then
          fail "$f includes $name: a relative include leaves the folder $dir"
          continue
        fi
        [ -f "$normal" ] && target=$normal
        ;;
      *)
        if [ "$form" = '"' ] && [ -f "$dir/$name" ]; then
          target=$dir/$name
        elif [ -f "$name" ]; then
          target=$name
        fi
        ;;
    esac
    [ -n "$target" ] || continue
    to=${node[$target]:-}
    [ -n "$to" ] || continue
    [ "$from" = "$to" ] && continue
    if [ "${from%:ui}" = "$from" ] && [ "${to%:ui}" != "$to" ]; then
      fail "$f (core layer $from) includes the widget header $target"
      continue
    fi
    crossed["$from $to"]=1
    below "$from"
    case "$seen" in
      *" $to "*) ;;
      *) fail "$f includes $name: $to is not below $from in $table" ;;
    esac
  done <<< "${incs[$f]:-}"
done

# An edge against the layering that nothing crosses any more leaves the table.
for e in "${!pending[@]}"; do
  [ -n "${crossed[$e]:-}" ] || fail "${e/ / -> } is marked pending in $table but no include crosses it: remove the line"
done
# So does any other edge that no include crosses, but a link edge.
for from in "${!edges[@]}"; do
  for to in ${edges[$from]}; do
    e="$from $to"
    [ -n "${crossed[$e]:-}" ] || [ -n "${pending[$e]:-}" ] || [ -n "${link[$e]:-}" ] \
      || fail "$from -> $to in $table: no include crosses it: remove the line (or mark it link)"
  done
done

# The table's layering: no cycle.
list=$(mktemp)
trap 'rm -f "$list" "$list.err"' EXIT
for from in "${!edges[@]}"; do
  for to in ${edges[$from]}; do
    [ -n "${pending["$from $to"]:-}" ] || echo "$from $to"
  done
done > "$list"
if ! tsort "$list" > /dev/null 2> "$list.err"; then
  fail "the edges of $table form a cycle: $(tr '\n' ' ' < "$list.err")"
fi

if [ $failures -gt 0 ]; then
  echo "$failures layer rule(s) broken"
  exit 1
fi
echo "layer rules hold for ${#files[@]} files"
