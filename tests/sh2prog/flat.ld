/* One flat image at 0x06004000: code, constants, data, then .bss with the stack at its end. */
ENTRY(_start)
SECTIONS
{
    . = 0x06004000;
    .text : { *(.text.start) *(.text .text.*) }
    .rodata : { *(.rodata .rodata.*) }
    .data : { *(.data .data.*) }
    . = ALIGN(4);
    __bss_start = .;
    .bss : {
        *(.bss .bss.* COMMON)
        . = ALIGN(4);
        . += 0x4000;
        _stack_top = .;
    }
    __bss_end = .;
    /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) }
}
