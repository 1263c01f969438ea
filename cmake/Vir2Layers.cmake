# The layers as libraries. tests/layers/allowed_edges.txt is the one table of the layering: each
# node of it becomes a static library (node "folder" -> vir2_<folder>, node "folder:ui" ->
# vir2_<folder>_ui) that links the libraries of its edges, and a widget library also its folder's
# core library. Each library compiles against an include root of its own in the build tree that
# holds only the headers it may see (its own and those of every library below it), so an include
# of a higher layer fails to compile in any spelling but a relative one, which the layer check
# refuses. The check runs as part of the build, before any library compiles.
#
# A folder's CMakeLists.txt adds its files with vir2_layer_sources(CORE|UI <files...>); widget
# files are recorded for the check even in a build without widgets.

set(VIR2_LAYER_TABLE ${PROJECT_SOURCE_DIR}/tests/layers/allowed_edges.txt)
set(VIR2_LAYER_CHECK ${PROJECT_SOURCE_DIR}/tests/layers/check_layers.sh)
set(VIR2_LAYER_DIR ${PROJECT_BINARY_DIR}/layers)
# Core layers that use Qt Core alone (no pictures, no fonts).
set(VIR2_LAYER_CORE_ONLY protocol)
# Files (below src/) whose file-local names clash with another file of the same library: compiled
# on their own in a unity build of the libraries.
set(VIR2_UNITY_LIBS_ALONE
    banks/ui/PhantomBankWindow.cpp        # GridTop, GridBottomMargin (CategoryBankBrowser.cpp, SnapshotWindow.cpp)
    banks/ui/SnapshotWindow.cpp           # GridTop (CategoryBankBrowser.cpp)
    editor/panels/EnvelopeEditor.cpp            # pictures (GroupPanel_pads.cpp, GroupPanel_paint.cpp,
    editor/panels/GroupPanel_paint.cpp   # GroupPanel_shapes.cpp)
    editor/panels/GroupPanel_shapes.cpp
    generator/ui/PadControl.cpp   # Style, LabelColour (GenerationFilters.cpp, MorpherPane.cpp)
    generator/ui/GeneticsPane.cpp   # LabelColour (MorpherPane.cpp)
    sequencer/ui/SequencerTrackLabel.cpp  # Ground (SequencerEditor.cpp)
    transfer/ui/BankTransmitWindow.cpp         # knownType (BankReceiveWindow.cpp)
)

# The library of a node: "model" -> vir2_model, "model:ui" -> vir2_model_ui.
function(vir2_layer_library node out)
  string(REPLACE ":ui" "_ui" name "${node}")
  set(${out} vir2_${name} PARENT_SCOPE)
endfunction()

# Reads the table into VIR2_LAYER_NODES and, per node, VIR2_LAYER_EDGES_<node> (pending edges
# included: they are includes the table still allows; link edges too: libraries linked without
# an include).
macro(vir2_layers_read_table)
  file(STRINGS ${VIR2_LAYER_TABLE} _lines)
  set(VIR2_LAYER_NODES "")
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^[ \t]*([a-z0-9_]+(:ui)?)[ \t]+->[ \t]+([a-z0-9_]+(:ui)?)([ \t]+(pending|link))?[ \t]*$")
      set(_from ${CMAKE_MATCH_1})
      set(_to ${CMAKE_MATCH_3})
      list(APPEND VIR2_LAYER_NODES ${_from} ${_to})
      list(APPEND VIR2_LAYER_EDGES_${_from} ${_to})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES VIR2_LAYER_NODES)
  # The nodes whose libraries this configuration builds (widget libraries need VIR2_WITH_UI).
  set(VIR2_LAYER_BUILT_NODES ${VIR2_LAYER_NODES})
  if(NOT VIR2_WITH_UI)
    list(FILTER VIR2_LAYER_BUILT_NODES EXCLUDE REGEX ":ui$")
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VIR2_LAYER_TABLE})
endmacro()

# The nodes a node sees: itself and every node below it.
function(vir2_layer_closure node out)
  set(seen ${node})
  set(todo ${node})
  while(todo)
    list(POP_FRONT todo n)
    set(next ${VIR2_LAYER_EDGES_${n}})
    if(n MATCHES "^(.*):ui$" AND CMAKE_MATCH_1 IN_LIST VIR2_LAYER_NODES)
      list(APPEND next ${CMAKE_MATCH_1})
    endif()
    foreach(m IN LISTS next)
      if(NOT m IN_LIST seen)
        list(APPEND seen ${m})
        list(APPEND todo ${m})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Creates one library per node of the table, linked along the table's edges.
function(vir2_layers_create)
  vir2_layers_read_table()
  foreach(node IN LISTS VIR2_LAYER_BUILT_NODES)
    vir2_layer_library(${node} lib)
    add_library(${lib} STATIC)
    vir2_own_code(${lib})
    if(VIR2_UNITY_LIBS)
      # A class of a file's anonymous namespace is fine where each file is a unit of its own.
      set_target_properties(${lib} PROPERTIES UNITY_BUILD ON)
      target_compile_options(${lib} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
    if(node MATCHES "^(.*):ui$")
      target_link_libraries(${lib} PUBLIC Qt6::Widgets)
      if(CMAKE_MATCH_1 IN_LIST VIR2_LAYER_NODES)
        vir2_layer_library(${CMAKE_MATCH_1} core)
        target_link_libraries(${lib} PUBLIC ${core})
      endif()
    elseif(node IN_LIST VIR2_LAYER_CORE_ONLY)
      target_link_libraries(${lib} PUBLIC Qt6::Core)
    else()
      target_link_libraries(${lib} PUBLIC Qt6::Core Qt6::Gui)
    endif()
    foreach(to IN LISTS VIR2_LAYER_EDGES_${node})
      if(to IN_LIST VIR2_LAYER_BUILT_NODES)
        vir2_layer_library(${to} to_lib)
        target_link_libraries(${lib} PUBLIC ${to_lib})
      endif()
    endforeach()
  endforeach()
endfunction()

# The node of the folder being configured: its first folder below src/, with ":ui" for UI.
function(vir2_layer_node kind out)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" folder "${rel}")
  if(kind STREQUAL "UI")
    set(${out} ${folder}:ui PARENT_SCOPE)
  elseif(kind STREQUAL "CORE")
    set(${out} ${folder} PARENT_SCOPE)
  else()
    message(FATAL_ERROR "vir2_layer_sources: CORE or UI, not ${kind}")
  endif()
endfunction()

# Records files (relative to the current folder) as files of this folder's core or widget node,
# for the include roots and the check, without adding them to a library (an executable's files).
function(vir2_layer_record kind)
  vir2_layer_node(${kind} node)
  foreach(f IN LISTS ARGN)
    get_filename_component(path ${f} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY VIR2_LAYER_FILES "${node} ${path}")
  endforeach()
endfunction()

# Adds files to this folder's core (CORE) or widget (UI) library and records them.
function(vir2_layer_sources kind)
  vir2_layer_record(${kind} ${ARGN})
  vir2_layer_node(${kind} node)
  vir2_layer_library(${node} lib)
  if(TARGET ${lib})
    target_sources(${lib} PRIVATE ${ARGN})
  elseif(VIR2_WITH_UI OR NOT kind STREQUAL "UI")
    message(FATAL_ERROR "${node} is not a node of ${VIR2_LAYER_TABLE}")
  endif()
endfunction()

# The include root of a node's library, for an executable of that node.
function(vir2_layer_include_root node out)
  vir2_layer_library(${node} lib)
  set(${out} ${VIR2_LAYER_DIR}/include/${lib} PARENT_SCOPE)
endfunction()

# After every folder added its files: the include roots, the check and the aggregates.
function(vir2_layers_finish)
  vir2_layers_read_table()
  set(src ${PROJECT_SOURCE_DIR}/src)

  # The node of each recorded source; a header takes its own .cpp's node, else it is a widget
  # header inside a ui/ folder and a core header elsewhere (the check classifies alike).
  get_property(records GLOBAL PROPERTY VIR2_LAYER_FILES)
  set(listing "")
  foreach(r IN LISTS records)
    string(REPLACE " " ";" pair "${r}")
    list(GET pair 0 node)
    list(GET pair 1 path)
    file(RELATIVE_PATH rel ${src} ${path})
    string(REGEX REPLACE "\\.cpp$" "" stem "${rel}")
    set(node_of_${stem} ${node})
    string(APPEND listing "${node} ${rel}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${VIR2_LAYER_DIR}/sources.txt CONTENT "${listing}")
  if(VIR2_UNITY_LIBS)
    list(TRANSFORM VIR2_UNITY_LIBS_ALONE PREPEND ${src}/ OUTPUT_VARIABLE alone)
    set_source_files_properties(${alone} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()

  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${src} ${src}/*.h)
  foreach(h IN LISTS headers)
    string(REGEX REPLACE "\\.h$" "" stem "${h}")
    string(REGEX REPLACE "/.*" "" folder "${h}")
    if(DEFINED node_of_${stem})
      set(node ${node_of_${stem}})
    elseif(EXISTS ${src}/${stem}.cpp)
      continue() # its .cpp is not built in this configuration (widget files without widgets)
    elseif(h MATCHES "/ui/")
      set(node ${folder}:ui)
    else()
      set(node ${folder})
    endif()
    list(APPEND headers_of_${node} ${h})
  endforeach()

  # The aggregates for tests, benchmarks and tools: every core library (vir2core), every widget
  # library (vir2ui), with src/ on the include path.
  add_library(vir2core INTERFACE)
  target_include_directories(vir2core INTERFACE ${src})
  if(VIR2_WITH_UI)
    add_library(vir2ui INTERFACE)
    target_link_libraries(vir2ui INTERFACE vir2core)
  endif()

  # One include root per library: links to the headers it may see, as <root>/<folder>/<header>.
  # Made anew at each configure so that a header moved or removed leaves no link behind.
  file(REMOVE_RECURSE ${VIR2_LAYER_DIR}/include)
  foreach(node IN LISTS VIR2_LAYER_BUILT_NODES)
    vir2_layer_library(${node} lib)
    vir2_layer_include_root(${node} root)
    vir2_layer_closure(${node} seen)
    foreach(n IN LISTS seen)
      foreach(h IN LISTS headers_of_${n})
        get_filename_component(dir ${root}/${h} DIRECTORY)
        file(MAKE_DIRECTORY ${dir})
        file(CREATE_LINK ${src}/${h} ${root}/${h} SYMBOLIC)
      endforeach()
    endforeach()
    file(MAKE_DIRECTORY ${root})
    target_include_directories(${lib} PRIVATE ${root})
    vir2_moc(${lib})
    if(node MATCHES ":ui$")
      target_link_libraries(vir2ui INTERFACE ${lib})
    else()
      target_link_libraries(vir2core INTERFACE ${lib})
    endif()
  endforeach()

  # The check, as a step of the build that every library waits for: re-run when a source, the
  # table or the check changes. Only a build with widgets knows every widget file, so a core-only
  # build (the sanitizer pass) leaves the check to the full build.
  if(NOT VIR2_WITH_UI)
    return()
  endif()
  set(widgets_dir "")
  get_target_property(dirs Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
  foreach(d IN LISTS dirs)
    if(d MATCHES "/QtWidgets$" AND IS_DIRECTORY "${d}")
      set(widgets_dir "${d}")
    endif()
  endforeach()
  set(check_command bash ${VIR2_LAYER_CHECK} ${src} ${VIR2_LAYER_TABLE} ${VIR2_LAYER_DIR}/sources.txt "${widgets_dir}")
  set_property(GLOBAL PROPERTY VIR2_LAYER_CHECK_COMMAND "${check_command}")
  file(GLOB_RECURSE all_files CONFIGURE_DEPENDS ${src}/*.h ${src}/*.cpp)
  set(stamp ${VIR2_LAYER_DIR}/check.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${check_command}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${VIR2_LAYER_CHECK} ${VIR2_LAYER_TABLE} ${VIR2_LAYER_DIR}/sources.txt ${all_files}
    COMMENT "Checking the layer rules"
    VERBATIM)
  add_custom_target(vir2_layer_check DEPENDS ${stamp})

  foreach(node IN LISTS VIR2_LAYER_BUILT_NODES)
    vir2_layer_library(${node} lib)
    add_dependencies(${lib} vir2_layer_check)
  endforeach()
endfunction()
