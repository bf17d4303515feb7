# Fails when an object of the library TARGET was compiled with a header below one of FORBIDDEN,
# a list of FOLDER or FOLDER@SOURCE joined by "|". It reads what the compiler said that it read
# during the last build of BUILD, as NINJA keeps it, so that no way of writing an include gets by.
#
# It writes nothing into BUILD, where other checks run at the same time: only a dry run keeps
# Ninja from opening its logs for writing, and from rewriting one that is due for compaction.
string(REPLACE "|" ";" forbidden "${FORBIDDEN}")
execute_process(COMMAND ${NINJA} -n -C ${BUILD} -t deps
                COMMAND ${TOOL} --compiled /dev/stdin ${TARGET} ${forbidden}
                RESULTS_VARIABLE statuses)
list(GET statuses 0 listed)
list(GET statuses 1 clean)
# Ninja is cut off when the tool stops reading early, and then the tool says why.
if(NOT listed MATCHES "^(0|SIGPIPE)$")
  message(FATAL_ERROR "${NINJA} cannot list what ${BUILD} was compiled from")
endif()
if(NOT clean EQUAL 0)
  message(FATAL_ERROR "${TARGET} was compiled with headers that it may not read")
endif()
