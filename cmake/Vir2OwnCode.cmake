# How the project's own code is compiled: every target of it is made known with vir2_own_code(),
# and vir2_own_code_finish(), at the end of the configuration, adds what the options ask for.
#
# - Warnings: -Wall -Wextra everywhere; they stop the build only with VIR2_WARNINGS_AS_ERRORS (the
#   project's own test road), so that another or a newer compiler never stops a user's build.
# - VIR2_OUTSIDE_HEADERS_PRECOMPILED (clang): the outside libraries' headers (Qt, GoogleTest, the
#   standard library) are parsed once, into a precompiled header with their templates already
#   instantiated, which every compile of the project's own code loads first: QtCore's for the core,
#   QtWidgets' and QtTest's for what shows windows. (A header read ahead of a file can change what
#   it means: qApp names the application object of the last Qt header read, so the core, which
#   may run under a QCoreApplication, never reads the widgets' headers ahead.)
# - VIR2_EACH_FILE: each file that a unity build compiles beside others is compiled on its own as
#   well (syntax only, with the precompiled outside headers under clang), as a plain build compiles
#   it: a file that compiles only because a unity neighbour included one of the project's headers
#   for it stops the build. Files a unity build compiles on their own anyway are left out, and so
#   is the first of each batch, which sees nothing of its neighbours.

option(VIR2_WARNINGS_AS_ERRORS "Stop the build on a warning in the project's own code" OFF)
option(VIR2_OUTSIDE_HEADERS_PRECOMPILED "Load the outside libraries' headers precompiled (clang)" OFF)
option(VIR2_EACH_FILE "Compile every file of a unity build on its own as well (syntax only)" OFF)

function(vir2_own_code target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers
                         $<$<BOOL:${VIR2_WARNINGS_AS_ERRORS}>:-Werror>)
  set_property(GLOBAL APPEND PROPERTY VIR2_OWN_CODE_TARGETS ${target})
endfunction()

# -<flag><item> for each item of a list (a generator expression), nothing for an empty one.
function(vir2_flag_each flag list out)
  set(${out} "$<$<BOOL:${list}>:${flag}$<JOIN:${list},$<SEMICOLON>${flag}>>" PARENT_SCOPE)
endfunction()

# The flags CMake gives every compile beside a target's own: the build type's, the language
# standard, and the position-independent code Qt asks for.
function(vir2_base_flags out)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  list(APPEND flags -std=c++${CMAKE_CXX_STANDARD} -fPIC)
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

# The files of `target` that its unity build compiles after another file of the same batch, in
# the order CMake puts them in its batches.
function(vir2_batched_files target out)
  set(files "")
  get_target_property(unity ${target} UNITY_BUILD)
  if(NOT unity)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(batch ${target} UNITY_BUILD_BATCH_SIZE)
  if(NOT batch AND NOT batch STREQUAL "0")
    set(batch 8) # CMake's own
  endif()
  set(index 0)
  foreach(f IN LISTS sources)
    if(NOT f MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${f}")
      set(f ${dir}/${f})
    endif()
    # CMake compiles a file on its own where it is kept out of the batches or has flags of its own.
    set(alone FALSE)
    foreach(p SKIP_UNITY_BUILD_INCLUSION COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
      get_source_file_property(v ${f} TARGET_DIRECTORY ${target} ${p})
      if(v)
        set(alone TRUE)
      endif()
    endforeach()
    if(alone)
      continue()
    endif()
    if(batch EQUAL 0) # one batch for all
      set(place ${index})
    else()
      math(EXPR place "${index} % ${batch}")
    endif()
    math(EXPR index "${index} + 1")
    if(place GREATER 0 AND f MATCHES "^${PROJECT_SOURCE_DIR}/(src|tests|bench)/")
      list(APPEND files ${f}) # (a generated file, moc's or the resources', is the tool's)
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The precompiled outside headers of one kind (core or widgets), and the flags that a compile
# loading them shares with them: the base flags, threads, the project's own options, and the outside libraries' definitions
# (their module macros decide what their headers declare) and options. A test program's own
# folders, which QtTest takes as definitions, stay the program's. Sets `outside_flags` in the
# caller; the file is ${work}/outside_<kind>.pch, made by the target vir2_outside_headers_<kind>.
function(vir2_outside_headers work kind)
  vir2_base_flags(flags)
  get_directory_property(options DIRECTORY ${PROJECT_SOURCE_DIR} COMPILE_OPTIONS)
  list(APPEND flags -pthread ${options})
  if(kind STREQUAL "widgets")
    set(libraries Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Test GTest::gtest GTest::gmock)
    set(content "#include <QtWidgets>\n#include <QtTest>\n")
  else()
    set(libraries Qt6::Core GTest::gtest GTest::gmock)
    set(content "#include <QtCore>\n")
  endif()
  string(APPEND content "#include <gtest/gtest.h>\n#include <gmock/gmock.h>\n")
  set(includes "")
  set(definitions "")
  foreach(lib IN LISTS libraries)
    if(TARGET ${lib})
      vir2_flag_each(-D "$<FILTER:$<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_DEFINITIONS>,EXCLUDE,^QT_TESTCASE_>" d)
      vir2_flag_each(-isystem "$<FILTER:$<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>,EXCLUDE,^/usr/include/?$>" i)
      list(APPEND definitions "${d}" "$<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_OPTIONS>")
      list(APPEND includes "${i}")
    endif()
  endforeach()
  set(header ${work}/outside_${kind}.h)
  set(precompiled ${work}/outside_${kind}.pch)
  file(CONFIGURE OUTPUT ${header} CONTENT "${content}")
  # Without the time stamp in the file, compiles that load it can come from the compiler cache.
  add_custom_command(OUTPUT ${precompiled}
    COMMAND ${CMAKE_CXX_COMPILER} ${flags} ${definitions} ${includes} -fpch-instantiate-templates
            -Xclang -fno-pch-timestamp -x c++-header ${header} -o ${precompiled}
    DEPENDS ${header}
    COMMENT "Precompiling the outside libraries' headers (${kind})"
    COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(vir2_outside_headers_${kind} DEPENDS ${precompiled})
  set(outside_flags ${flags} ${definitions} PARENT_SCOPE)
endfunction()

# Whether `target` links what a window needs (widgets) or only the core.
function(vir2_code_kind target out)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  set(kind core)
  foreach(l IN LISTS libraries)
    if(l MATCHES "^(Qt6::Widgets|vir2ui|vir2testsupport_ui|vir2_.*_ui)$")
      set(kind widgets)
    endif()
  endforeach()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

# One syntax-only compile of `file` with the include folders, definitions and options of `target`.
function(vir2_compile_alone target file work flags load precompiled)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${file})
  set(stamp ${work}/${rel}.checked)
  get_filename_component(stamp_dir ${stamp} DIRECTORY)
  file(MAKE_DIRECTORY ${stamp_dir})
  # The project's own folders as the target has them; the outside libraries' as system folders
  # (their warnings are not ours), the compiler's own left to the compiler. The target's options
  # but for its own precompiled header: this compile loads the widgets' one, whatever the target.
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" source_dir "${PROJECT_SOURCE_DIR}")
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" binary_dir "${PROJECT_BINARY_DIR}")
  set(own_dirs "^(${source_dir}|${binary_dir})(/|$)")
  set(dirs "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
  vir2_flag_each(-I "$<FILTER:${dirs},INCLUDE,${own_dirs}>" own)
  vir2_flag_each(-isystem "$<FILTER:$<FILTER:${dirs},EXCLUDE,${own_dirs}>,EXCLUDE,^/usr/include/?$>" outside)
  vir2_flag_each(-D "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>" definitions)
  set(generated "")
  get_target_property(automoc ${target} AUTOMOC)
  if(automoc) # a test's own meta-object class: its .moc comes from the target's moc step
    get_target_property(bin ${target} BINARY_DIR)
    set(generated -I${bin}/${target}_autogen/include)
  endif()
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_CXX_COMPILER} ${flags} "${own}" ${generated} "${outside}" "${definitions}"
            "$<FILTER:$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>,EXCLUDE,^-include-pch$|/outside_[a-z]+\\.pch$>" ${load}
            -fsyntax-only -MD -MT ${stamp} -MF ${stamp}.d ${file}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${file} ${precompiled}
    DEPFILE ${stamp}.d
    COMMENT "Compiling ${rel} on its own"
    COMMAND_EXPAND_LISTS VERBATIM)
  set_property(GLOBAL APPEND PROPERTY VIR2_ALONE_STAMPS ${stamp})
endfunction()

function(vir2_own_code_finish)
  set(clang FALSE)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(clang TRUE)
  endif()
  if(NOT (VIR2_EACH_FILE OR (VIR2_OUTSIDE_HEADERS_PRECOMPILED AND clang)))
    return()
  endif()
  set(work ${PROJECT_BINARY_DIR}/own_code)
  foreach(kind core widgets)
    set(load_${kind} "")
    set(precompiled_${kind} "")
    if(clang)
      vir2_outside_headers(${work} ${kind})
      set(flags_${kind} ${outside_flags})
      set(precompiled_${kind} ${work}/outside_${kind}.pch)
      set(load_${kind} -include-pch ${precompiled_${kind}})
    else()
      vir2_base_flags(flags_${kind})
    endif()
  endforeach()

  get_property(targets GLOBAL PROPERTY VIR2_OWN_CODE_TARGETS)
  set(seen "")
  set(automoc_targets "")
  foreach(t IN LISTS targets)
    vir2_code_kind(${t} kind)
    if(VIR2_OUTSIDE_HEADERS_PRECOMPILED AND clang)
      target_compile_options(${t} PRIVATE -pthread ${load_${kind}})
      add_dependencies(${t} vir2_outside_headers_${kind})
    endif()
    if(NOT VIR2_EACH_FILE)
      continue()
    endif()
    # The single-file compiles check only what the file's own code and the project's headers
    # declare: each loads every outside header the project uses.
    vir2_batched_files(${t} files)
    foreach(f IN LISTS files)
      if(NOT f IN_LIST seen)
        list(APPEND seen ${f})
        vir2_compile_alone(${t} ${f} ${work} "${flags_widgets}" "${load_widgets}" "${precompiled_widgets}")
      endif()
    endforeach()
    get_target_property(automoc ${t} AUTOMOC)
    if(files AND automoc)
      list(APPEND automoc_targets ${t}_autogen)
    endif()
  endforeach()
  if(NOT VIR2_EACH_FILE)
    return()
  endif()
  get_property(stamps GLOBAL PROPERTY VIR2_ALONE_STAMPS)
  add_custom_target(vir2_each_file ALL DEPENDS ${stamps})
  if(automoc_targets)
    add_dependencies(vir2_each_file ${automoc_targets})
  endif()
endfunction()
