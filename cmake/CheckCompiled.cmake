# Fails when an object of the library TARGET was compiled with a header below one of FORBIDDEN,
# a list of FOLDER or FOLDER@SOURCE joined by "|". It reads what the compiler said that it read
# during the last build of BUILD, as NINJA keeps it, so that no way of writing an include gets by.
set(listing ${BUILD}/${TARGET}-compiled-from.txt)
execute_process(COMMAND ${NINJA} -C ${BUILD} -t deps OUTPUT_FILE ${listing} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NINJA} cannot list what ${BUILD} was compiled from")
endif()
string(REPLACE "|" ";" forbidden "${FORBIDDEN}")
execute_process(COMMAND ${TOOL} --compiled ${listing} ${TARGET} ${forbidden} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TARGET} was compiled with headers that it may not read")
endif()
