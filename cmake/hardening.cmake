# The hardening that Debian gives a package built with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all: position-independent executables,
# stack protection and stack clash protection, control-flow protection,
# fortified C library calls and a read-only relocation table bound at start.
# It covers every target, since the static libraries' code ends up in the
# programs.
option(POPBIOSIM_HARDENING "Build with Debian's hardening flags" ON)
if(NOT POPBIOSIM_HARDENING)
  return()
endif()

# The programs are position-independent executables (add_simulation_program
# sets that on each). The static libraries are left to the compiler's own
# position-independent default, or to the -fPIC that Qt asks of code using
# it: forcing -fPIC on every library makes the models' calls go through the
# procedure linkage table and costs a run about 5%.
include(CheckPIESupported)
check_pie_supported()
set(POPBIOSIM_PIE ON)

add_compile_options(
  -fstack-protector-strong
  -fstack-clash-protection
  -fcf-protection
  -Wformat -Werror=format-security)
# _FORTIFY_SOURCE only works with optimisation and warns without it.
add_compile_definitions(
  $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
