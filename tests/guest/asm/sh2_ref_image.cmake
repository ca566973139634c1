# SH-2 images the tests and benchmarks build from assembly beside this file, with the cross tools that
# scripts/setup.sh installs.
# sh2_ref_image(NAME BASE VAR COMMENT): NAME.s assembled and linked at BASE into tests/guest/NAME.bin,
# built by the target NAME_image; VAR_PATH (cached) names the image, empty without the tools.
# sh2_ref_use(TARGET NAME VAR): TARGET gets VAR_BIN (the path) and builds the image first.
include_guard(GLOBAL)
find_program(SH2_REF_AS sh-elf-as)
find_program(SH2_REF_LD sh-elf-ld)
find_program(SH2_REF_OBJCOPY sh-elf-objcopy)

function(sh2_ref_image name base var comment)
  set(bin ${CMAKE_BINARY_DIR}/tests/guest/${name}.bin)
  if(SH2_REF_AS AND SH2_REF_LD AND SH2_REF_OBJCOPY)
    set(src ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name}.s)
    set(obj ${CMAKE_BINARY_DIR}/tests/guest/${name}.o)
    set(elf ${CMAKE_BINARY_DIR}/tests/guest/${name}.elf)
    add_custom_command(
      OUTPUT ${bin}
      COMMAND ${SH2_REF_AS} --big --isa=sh2 -o ${obj} ${src}
      COMMAND ${SH2_REF_LD} -EB -Ttext=${base} -e _start --no-warn-rwx-segments -o ${elf} ${obj}
      COMMAND ${SH2_REF_OBJCOPY} -O binary -j .text ${elf} ${bin}
      DEPENDS ${src}
      COMMENT "${comment}"
      VERBATIM)
    add_custom_target(${name}_image DEPENDS ${bin})
    set(${var}_PATH ${bin} CACHE INTERNAL "${comment}")
  else()
    message(WARNING "SH-2 cross tools missing: ${comment} is not built (run scripts/setup.sh)")
    set(${var}_PATH "" CACHE INTERNAL "${comment}")
  endif()
endfunction()

function(sh2_ref_use target name var)
  target_compile_definitions(${target} PRIVATE ${var}_BIN="${${var}_PATH}")
  if(TARGET ${name}_image)
    add_dependencies(${target} ${name}_image)
  endif()
endfunction()
