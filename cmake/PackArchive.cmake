# Run with cmake -P: stage data/ and the generated files in one folder,
# then pack that folder's content (names relative to it) into a ZIP.
file(REMOVE_RECURSE ${STAGE_DIR})
file(MAKE_DIRECTORY ${STAGE_DIR})
file(COPY ${DATA_DIR}/ DESTINATION ${STAGE_DIR})
if(GEN_DIR AND EXISTS ${GEN_DIR})
  file(COPY ${GEN_DIR}/ DESTINATION ${STAGE_DIR})
endif()
file(GLOB_RECURSE entries RELATIVE ${STAGE_DIR} ${STAGE_DIR}/*)
file(REMOVE ${OUTPUT})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${OUTPUT} --format=zip -- ${entries}
  WORKING_DIRECTORY ${STAGE_DIR}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "packing ${OUTPUT} failed")
endif()
