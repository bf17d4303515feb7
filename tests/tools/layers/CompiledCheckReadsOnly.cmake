# Runs CHECK, the compiled-headers check, with the layer tool TOOL on a scratch Ninja project of its
# own whose logs are due for compaction, and fails unless the check passes and leaves both logs
# byte for byte as they were. A Ninja that opened them for writing would compact them.
execute_process(COMMAND mktemp -d -t velmor-ninja-XXXXXX OUTPUT_VARIABLE build
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(TOUCH ${build}/a.cpp)

# Leaves nothing behind, whatever fails.
function(fail why)
  file(REMOVE_RECURSE ${build})
  message(FATAL_ERROR "${why}")
endfunction()

# Ninja compacts its deps log once it holds over a thousand records and more than three for each
# output, and its build log sooner. Each of four builds of 300 objects reads another header, so that
# it adds 300 records to each log.
foreach(round RANGE 1 4)
  set(manifest "rule compile\n  command = echo $out: $in ${round}.h > $out.d\n")
  string(APPEND manifest "  depfile = $out.d\n  deps = gcc\n")
  foreach(object RANGE 1 300)
    string(APPEND manifest "build CMakeFiles/velmor_scratch.dir/a${object}.cpp.o: compile a.cpp\n")
  endforeach()
  file(WRITE ${build}/build.ninja "${manifest}")
  execute_process(COMMAND ${NINJA} -C ${build} OUTPUT_QUIET RESULT_VARIABLE built)
  if(NOT built EQUAL 0)
    fail("Ninja cannot build the scratch project in round ${round}: ${built}")
  endif()
endforeach()

set(logs .ninja_deps .ninja_log)
foreach(log IN LISTS logs)
  file(READ ${build}/${log} before${log} HEX)
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -DNINJA=${NINJA} -DBUILD=${build} -DTOOL=${TOOL}
                        -DTARGET=velmor_scratch -DFORBIDDEN=${build}/forbidden -P ${CHECK}
                RESULT_VARIABLE status)
set(faults "")
if(NOT status EQUAL 0)
  list(APPEND faults "failed")
endif()
foreach(log IN LISTS logs)
  set(after "")
  if(EXISTS ${build}/${log})
    file(READ ${build}/${log} after HEX)
  endif()
  if(NOT "${after}" STREQUAL "${before${log}}")
    list(APPEND faults "changed ${log}")
  endif()
endforeach()
if(faults)
  list(JOIN faults " and " faults)
  fail("The check ${faults}")
endif()
file(REMOVE_RECURSE ${build})
