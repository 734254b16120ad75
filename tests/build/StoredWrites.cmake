# Runs the check of writes that name their schema (cmake/VantorStoredWrites.cmake)
# on a small tree: writes to main."Table" and reads pass, an unqualified
# write fails, named with its line. Run with cmake -P.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/Expect.cmake)

file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/good/area/Good.cpp"
  "    aStore.Run(QStringLiteral(\"UPDATE main.\\\"Member\\\" SET \\\"Phone\\\" = ? WHERE \\\"Id\\\" = ?\"), {p, id});\n"
  "    aStore.Run(QStringLiteral(\"SELECT \\\"Id\\\" FROM \\\"Member\\\" WHERE \\\"Id\\\" = ?\"), {id});\n"
  "    aStore.Run(QStringLiteral(\"INSERT OR IGNORE INTO main.\\\"Tag\\\" VALUES (?)\"), {id});\n")
expect_passes("${WORK}/good" "writes to the stored tables")

file(WRITE "${WORK}/bad/area/Bad.cpp"
  "// a read\n"
  "    aStore.Run(QStringLiteral(\"UPDATE \\\"Member\\\" SET \\\"Phone\\\" = ?\"), {p});\n"
  "    aStore.Run(QStringLiteral(\"DELETE FROM \\\"Ident\\\" WHERE \\\"Id\\\" = ?\"), {id});\n"
  "    aStore.Run(QStringLiteral(\"INSERT OR REPLACE INTO \\\"PerPay\\\" VALUES (?)\"), {id});\n")
expect_named("${WORK}/bad" "the writes that name no schema" "Bad\\.cpp" 2 3 4)
