# Precompiled headers for a build from scratch (CI, the sanitizer pass): the standard library, Qt
# and GoogleTest headers most files include, parsed once per family of compile flags instead of
# once per file. Each family's header is compiled by a small target of its own, and the libraries
# and test programs of that family reuse it (REUSE_FROM), so the whole build compiles four
# headers. Off by default: with the compiler cache an edit recompiles a file or two, and a
# precompiled header would only slow the cache down.
option(VIR2_PCH "Compile the common system headers once per flag family (a build from scratch)" OFF)

set(VIR2_PCH_STD <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <set>
    <string> <utility> <vector>)
set(VIR2_PCH_QT_CORE <QByteArray> <QColor> <QDir> <QFile> <QFileInfo> <QImage> <QList> <QObject>
    <QPointer> <QString> <QStringList> <QTimer> <QUrl>)
set(VIR2_PCH_QT_WIDGETS <QAction> <QApplication> <QCheckBox> <QCloseEvent> <QDialog>
    <QFontMetrics> <QHeaderView> <QKeyEvent> <QLabel> <QLinearGradient> <QMenu> <QMenuBar>
    <QMouseEvent> <QPainter> <QPainterPath> <QPushButton> <QWheelEvent> <QWidget>)
# Only headers that do not look at a macro differing between the targets of a family (QtTest's
# headers look at the test's folder, so they stay out).
set(VIR2_PCH_HEADERS_core ${VIR2_PCH_STD} ${VIR2_PCH_QT_CORE})
set(VIR2_PCH_HEADERS_ui ${VIR2_PCH_HEADERS_core} ${VIR2_PCH_QT_WIDGETS})
set(VIR2_PCH_HEADERS_test_core ${VIR2_PCH_HEADERS_core} <gtest/gtest.h>)
set(VIR2_PCH_HEADERS_test_ui ${VIR2_PCH_HEADERS_ui} <gtest/gtest.h>)

# The target that compiles a family's header: one empty file with the family's flags.
function(vir2_pch_family family)
  set(donor vir2_pch_${family})
  set(file ${PROJECT_BINARY_DIR}/pch/${family}.cpp)
  file(CONFIGURE OUTPUT ${file} CONTENT "// Compiles the precompiled header of the ${family} family.\n")
  add_library(${donor} OBJECT ${file})
  set_target_properties(${donor} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  target_link_libraries(${donor} PRIVATE ${ARGN})
  vir2_warnings(${donor})
  target_precompile_headers(${donor} PRIVATE ${VIR2_PCH_HEADERS_${family}})
endfunction()

# A library or test program compiles with its family's header (core, ui, test_core, test_ui).
function(vir2_use_pch target family)
  if(NOT VIR2_PCH)
    return()
  endif()
  if(NOT TARGET vir2_pch_${family})
    if(family STREQUAL "core")
      vir2_pch_family(core Qt6::Core Qt6::Gui)
    elseif(family STREQUAL "ui")
      vir2_pch_family(ui Qt6::Widgets)
    elseif(family STREQUAL "test_core")
      vir2_pch_family(test_core Qt6::Core Qt6::Gui GTest::gtest)
    elseif(family STREQUAL "test_ui")
      vir2_pch_family(test_ui Qt6::Widgets GTest::gtest)
    else()
      message(FATAL_ERROR "vir2_use_pch: no family ${family}")
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM vir2_pch_${family})
endfunction()
