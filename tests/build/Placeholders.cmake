# Runs the check of hand-made placeholders (cmake/VantorPlaceholders.cmake)
# on a small tree: a screen that asks the framework passes, one that lays
# out a label of its own fails, named with its line. Run with cmake -P.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/Expect.cmake)

file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/good/area/Frame.Good.cpp"
  "// A tab whose frame is not built yet.\n"
  "    page->layout()->addWidget(TUnbuilt::MakePlaceholder(page, Place(), QStringLiteral(\"As notas.\")));\n")
expect_passes("${WORK}/good" "a screen that asks the framework")

file(WRITE "${WORK}/bad/area/Frame.Good.cpp" "    page->layout()->addWidget(TUnbuilt::MakePlaceholder(page, Place()));\n")
file(WRITE "${WORK}/bad/area/Frame.Bad.cpp"
  "#include \"Frame.Bad.h\"\n"
  "    auto* notes = new QLabel(QStringLiteral(\"As notas estarão disponíveis numa próxima versão.\"), page);\n"
  "    label->setObjectName(QStringLiteral(\"lblNotesPlaceholder\"));\n"
  "    auto* product = new QLabel(ProductTab::PlaceholderName);\n")
expect_named("${WORK}/bad" "the hand-made placeholder" "area/Frame\\.Bad\\.cpp" 2 3 4)
if(CHECK_OUTPUT MATCHES "Frame\\.Good\\.cpp")
  message(FATAL_ERROR "the framework's placeholder was named:\n${CHECK_OUTPUT}")
endif()
