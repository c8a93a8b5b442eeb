# Run by `cmake --install` after the desktop files are in place: refreshes
# the prefix's file-type database and its table of which program opens which
# type. Package builds stage with DESTDIR and leave this to the package
# manager's triggers, which refresh the system's tables after installing.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(share "${CMAKE_INSTALL_PREFIX}/${orvane_datadir}")
foreach(step "update-mime-database;mime" "update-desktop-database;applications")
  list(GET step 0 tool)
  list(GET step 1 folder)
  unset(tool_path)
  find_program(tool_path ${tool} NO_CACHE)
  if(NOT tool_path)
    message(STATUS "Not refreshing ${share}/${folder}: ${tool} is not installed")
    continue()
  endif()
  message(STATUS "Refreshing: ${share}/${folder}")
  execute_process(COMMAND ${tool_path} ${share}/${folder} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(WARNING "${tool} ${share}/${folder} failed (${status})")
  endif()
endforeach()
