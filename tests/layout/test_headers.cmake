# Fails when a source outside tests/ includes a header of tests/: the product, the bench and the
# book builder are built without the test framework. Run with -DSOURCE_DIR=<the source folder>
# -DBINARY_DIR=<the build folder>.
file(GLOB tops RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(found "")
foreach(top ${tops})
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${top} OR top MATCHES "^(tests|build|\\..*)$"
     OR "${SOURCE_DIR}/${top}" STREQUAL "${BINARY_DIR}")
    continue()
  endif()
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${top}/*.cpp ${SOURCE_DIR}/${top}/*.h ${SOURCE_DIR}/${top}/*.S)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]tests/")
    foreach(line ${includes})
      string(APPEND found "\n  ${source}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "sources outside tests/ include test headers:${found}")
endif()
