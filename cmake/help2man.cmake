# cmake -DHELP2MAN=<help2man> -DPROGRAM=<built program> -DINCLUDE=<.h2m file>
#       -DPACKAGE=<package name> -DOUTPUT=<page> -P help2man.cmake
#
# Writes the manual page of PROGRAM with help2man: the sections that its
# --help prints (synopsis, description, options), then the text of INCLUDE,
# which also gives the NAME line's description (help2man's -n). The caller
# sets SOURCE_DATE_EPOCH for the page's date.
#
# The program's --version says "QUORDA 1.0", and help2man would take the
# first word as the page's name: the page would be QUORDA, not the command
# quorda that whatis and man look for. So --version is read here and
# help2man is given only the version, taking the name from the program's
# file name instead.
foreach(variable HELP2MAN PROGRAM INCLUDE PACKAGE OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "help2man.cmake: ${variable} not given")
  endif()
endforeach()

execute_process(COMMAND ${PROGRAM} --version
  OUTPUT_VARIABLE version_text
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --version ended with ${status}")
endif()
string(REGEX MATCH "^[^\n]*" line "${version_text}")
# "<name> <version>", or the version alone.
string(REGEX REPLACE "^[^ ]+ +" "" version "${line}")
string(STRIP "${version}" version)
if(version STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --version printed no version")
endif()

# C.UTF-8 rather than help2man's default C, so that any character beyond
# ASCII in --help reaches the page as it is.
execute_process(COMMAND ${HELP2MAN} --no-info --locale=C.UTF-8
    --include=${INCLUDE}
    --version-string=${version}
    "--source=${PACKAGE} ${version}"
    --output=${OUTPUT}
    ${PROGRAM}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "help2man ended with ${status}")
endif()
