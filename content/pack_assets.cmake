# Packs the asset folder ASSETS into the zip file ARCHIVE, as a phone keeps its assets in its
# package. The cooker rewrites only what has changed, so an archive newer than every file stands.
file(GLOB_RECURSE files LIST_DIRECTORIES false ${ASSETS}/*)
foreach(file IN LISTS files)
  if(NOT EXISTS ${ARCHIVE} OR ${file} IS_NEWER_THAN ${ARCHIVE})
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ARCHIVE}.part --format=zip .
                    WORKING_DIRECTORY ${ASSETS} COMMAND_ERROR_IS_FATAL ANY)
    file(RENAME ${ARCHIVE}.part ${ARCHIVE})
    return()
  endif()
endforeach()
