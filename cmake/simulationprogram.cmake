# add_simulation_program: one of the two programs, with everything it brings
# to an install.
#
#   add_simulation_program(NAME <program> APP_ID <id> SOURCES <files...>
#                          LIBRARIES <targets...>)
#
# NAME is the executable's name and the stem of its data files under data/:
# data/<program>.desktop.in, data/<program>.metainfo.xml.in,
# data/icons/<program>.svg and data/icons/<program>-<size>.png, and the
# manual page data/man/<program>.1. APP_ID names the installed desktop file,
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
  add_gzipped_file(${program}_manpage ${data}/man/${program}.1 ${bin}/${program}.1.gz)
  install(FILES ${bin}/${program}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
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
