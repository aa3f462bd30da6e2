# Hardening: position-independent executables, stack protection and stack
# clash protection, control-flow protection, fortified C library calls and a
# read-only relocation table bound at start. It covers every target, since
# the static libraries' code ends up in the programs. Each flag is taken only
# where the compiler (or linker) accepts it, checked together with the flags
# taken before it: -fcf-protection exists only on x86, so that an arm64 build
# goes without it. On x86_64 with GCC every flag is taken.
option(POPBIOSIM_HARDENING "Build with the hardening flags" ON)
if(NOT POPBIOSIM_HARDENING)
  return()
endif()

# The programs are position-independent executables (add_simulation_program
# sets that on each; CMake links them with -pie where check_pie_supported
# found the linker to take it). The static libraries are left to the
# compiler's own position-independent default, or to the -fPIC that Qt asks
# of code using it: forcing -fPIC on every library makes the models' calls go
# through the procedure linkage table and costs a run about 5%.
include(CheckPIESupported)
check_pie_supported()
set(POPBIOSIM_PIE ON)

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
set(taken "")
foreach(flag
    -fstack-protector-strong
    -fstack-clash-protection
    -fcf-protection
    -Wformat
    -Werror=format-security)
  string(MAKE_C_IDENTIFIER "POPBIOSIM_CXX_ACCEPTS${flag}" accepted)
  set(CMAKE_REQUIRED_FLAGS "${taken}")
  check_cxx_compiler_flag(${flag} ${accepted})
  if(${accepted})
    add_compile_options(${flag})
    string(APPEND taken " ${flag}")
  endif()
endforeach()
unset(CMAKE_REQUIRED_FLAGS)

foreach(flag -z,relro -z,now)
  string(MAKE_C_IDENTIFIER "POPBIOSIM_LINKER_ACCEPTS${flag}" accepted)
  check_linker_flag(CXX LINKER:${flag} ${accepted})
  if(${accepted})
    add_link_options(LINKER:${flag})
  endif()
endforeach()
unset(taken)
unset(accepted)

# _FORTIFY_SOURCE only works with optimisation and warns without it.
add_compile_definitions(
  $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
