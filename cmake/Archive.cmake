# DATEN.ZIP: everything under data/ plus what the generators in tools/ make
# (TV_GENERATED_DATA_DIR, TV_GENERATED_DATA_FILES), packed into one ZIP that
# src/platform/stream links into the executable with .incbin.
file(GLOB_RECURSE tv_data_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set(TV_ARCHIVE ${CMAKE_BINARY_DIR}/DATEN.ZIP)
add_custom_command(
  OUTPUT ${TV_ARCHIVE}
  COMMAND ${CMAKE_COMMAND}
          -DDATA_DIR=${CMAKE_SOURCE_DIR}/data
          -DGEN_DIR=${TV_GENERATED_DATA_DIR}
          -DSTAGE_DIR=${CMAKE_BINARY_DIR}/archive-stage
          -DOUTPUT=${TV_ARCHIVE}
          -P ${CMAKE_SOURCE_DIR}/cmake/PackArchive.cmake
  DEPENDS ${tv_data_files} ${TV_GENERATED_DATA_FILES} ${CMAKE_SOURCE_DIR}/cmake/PackArchive.cmake
  COMMENT "Packing DATEN.ZIP"
  VERBATIM)
add_custom_target(tv_archive_zip DEPENDS ${TV_ARCHIVE})
