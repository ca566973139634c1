# The SH-2 test programs as their users see them: where the images are, which tools are missing.
# Included by the folders that use the programs (interpreter tests, benchmarks); the images
# themselves are built by tests/sh2prog/CMakeLists.txt. Safe to include from several folders.

set(SH2PROG_NAMES arith control memory recursion wide)
set(SH2PROG_OUT ${CMAKE_BINARY_DIR}/tests/sh2prog)
# How many times the benchmark builds call run(), NAME.paged<loops>.*: once, and as often as the
# interpreter's and qemu's timings need (qemu's start-up and translation drop out of the difference
# between its two runs).
set(SH2PROG_BENCH_INTERP_LOOPS 20)
set(SH2PROG_BENCH_QEMU_LOOPS 500)
set(SH2PROG_BENCH_LOOPS 1 ${SH2PROG_BENCH_INTERP_LOOPS} ${SH2PROG_BENCH_QEMU_LOOPS})

find_program(SH2PROG_GCC sh4-linux-gnu-gcc)
find_program(SH2PROG_AS sh-elf-as)
find_program(SH2PROG_LD sh-elf-ld)
find_program(SH2PROG_OBJCOPY sh-elf-objcopy)
find_program(SH2PROG_QEMU qemu-sh4eb-static)

set(SH2PROG_MISSING "")
foreach(tool SH2PROG_GCC SH2PROG_AS SH2PROG_LD SH2PROG_OBJCOPY)
  if(NOT ${tool})
    string(REPLACE "SH2PROG_" "" _what ${tool})
    list(APPEND SH2PROG_MISSING ${_what})
  endif()
endforeach()
get_property(_warned GLOBAL PROPERTY SH2PROG_WARNED)
if(SH2PROG_MISSING AND NOT _warned)
  set_property(GLOBAL PROPERTY SH2PROG_WARNED TRUE)
  message(WARNING "SH-2 test programs cannot be built (missing: ${SH2PROG_MISSING}); run scripts/setup.sh")
endif()

# Gives a target the image folder, the program names and the tool paths, and builds the images first.
function(sh2prog_use target)
  list(JOIN SH2PROG_NAMES "," _names)
  list(JOIN SH2PROG_MISSING " " _missing)
  set(_qemu "${SH2PROG_QEMU}")
  if(NOT SH2PROG_QEMU)
    set(_qemu "")
  endif()
  target_compile_definitions(${target} PRIVATE
    SH2PROG_DIR="${SH2PROG_OUT}" SH2PROG_LIST="${_names}" SH2PROG_MISSING_TOOLS="${_missing}"
    SH2PROG_QEMU_PATH="${_qemu}" SH2PROG_BENCH_INTERP_LOOPS=${SH2PROG_BENCH_INTERP_LOOPS}
    SH2PROG_BENCH_QEMU_LOOPS=${SH2PROG_BENCH_QEMU_LOOPS})
  add_dependencies(${target} sh2prog_images)
endfunction()
