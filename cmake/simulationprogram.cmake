# add_simulation_program: one of the two programs, with everything it brings
# to an install.
#
#   add_simulation_program(NAME <program> APP_ID <id> SOURCES <files...>
#                          LIBRARIES <targets...>)
#
# NAME is the executable's name and the stem of its data files under data/:
# data/<program>.desktop.in, data/<program>.metainfo.xml.in,
# data/icons/<program>.svg and data/icons/<program>-<size>.png, and the
# manual page's text beyond --help, data/man/<program>.h2m (help2man's
# include file; the page is made from the built program, see
# add_manual_page). APP_ID names the installed desktop file,
# icon and metainfo file, and reaches the code as APP_ID, as the project's
# version reaches it as APP_VERSION (both string literals).
set(SIMULATION_ICON_SIZES 48 64 128 256)

function(add_simulation_program)
  cmake_parse_arguments(ARG "" "NAME;APP_ID" "SOURCES;LIBRARIES" ${ARGN})
  set(program ${ARG_NAME})
  set(app_id ${ARG_APP_ID})
  set(data ${PROJECT_SOURCE_DIR}/data)

  add_executable(${program} ${ARG_SOURCES})
  if(POPBIOSIM_PIE)
    set_target_properties(${program} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  target_compile_definitions(${program} PRIVATE
    "APP_ID=\"${app_id}\""
    "APP_VERSION=\"${PROJECT_VERSION}\"")
  target_link_libraries(${program} PRIVATE ${ARG_LIBRARIES})

  # The window icon, from the same PNGs as the installed icons.
  set(pngs "")
  foreach(size ${SIMULATION_ICON_SIZES})
    list(APPEND pngs ${data}/icons/${program}-${size}.png)
  endforeach()
  qt_add_resources(${program} icons PREFIX /icons BASE ${data}/icons FILES ${pngs})

  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  # Menu entry and AppStream data; configure_file sees app_id and the
  # project's variables.
  set(bin ${CMAKE_CURRENT_BINARY_DIR})
  configure_file(${data}/${program}.desktop.in ${bin}/${app_id}.desktop @ONLY)
  configure_file(${data}/${program}.metainfo.xml.in ${bin}/${app_id}.metainfo.xml @ONLY)
  install(FILES ${bin}/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${bin}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${data}/icons/${program}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${app_id}.svg)
  foreach(size ${SIMULATION_ICON_SIZES})
    install(FILES ${data}/icons/${program}-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
      RENAME ${app_id}.png)
  endforeach()

  # The manual page, compressed as Debian installs them.
  add_manual_page(${program} ${data}/man/${program}.h2m ${bin}/${program}.1)
  add_gzipped_file(${program}_manpage ${bin}/${program}.1 ${bin}/${program}.1.gz)
  install(FILES ${bin}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# days_since_epoch(<variable> <YYYY-MM-DD>): the days from 1970-01-01 to a
# date of the Gregorian calendar, counted in years that start on 1 March so
# that a leap day ends its year.
function(days_since_epoch variable date)
  if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "not a date YYYY-MM-DD: ${date}")
  endif()
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${day_of_year} - 719468")
  set(${variable} ${days} PARENT_SCOPE)
endfunction()

# add_manual_page(<program> <include> <output>): <output> is the manual page
# that help2man makes from the built <program>'s --help and --version and the
# include file (cmake/help2man.cmake), remade when either changes. The page
# is dated RELEASE_DATE, so that the same source gives the same page. The
# program prints its help without a display; the offscreen platform keeps it
# from looking for one all the same.
function(add_manual_page program include output)
  find_program(HELP2MAN_PROGRAM help2man REQUIRED)
  days_since_epoch(days ${RELEASE_DATE})
  math(EXPR epoch "${days} * 86400")
  set(script ${PROJECT_SOURCE_DIR}/cmake/help2man.cmake)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen SOURCE_DATE_EPOCH=${epoch}
      ${CMAKE_COMMAND} -DHELP2MAN=${HELP2MAN_PROGRAM} -DPROGRAM=$<TARGET_FILE:${program}>
        -DINCLUDE=${include} -DPACKAGE=${PACKAGE_NAME} -DOUTPUT=${output} -P ${script}
    DEPENDS ${program} ${include} ${script}
    COMMENT "Generating the manual page ${program}.1"
    VERBATIM)
endfunction()

# add_gzipped_file(<target> <source> <output>): <output> is <source> through
# gzip -9n, remade when <source> changes and built by default. -n leaves out
# the name and time stamp, so the same source gives the same bytes.
function(add_gzipped_file target source output)
  find_program(GZIP_PROGRAM gzip REQUIRED)
  add_custom_command(OUTPUT ${output}
    COMMAND ${GZIP_PROGRAM} -9n -c ${source} > ${output}
    DEPENDS ${source}
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
