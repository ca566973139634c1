/* The benchmark layout of a test program: code and constants first, then the data and the stack from
   the next 4 KiB page, so that no store lands on a page that holds code. */
ENTRY(_start)
SECTIONS
{
    . = 0x06004000;
    .text : { *(.text.start) *(.text .text.*) }
    .rodata : { *(.rodata .rodata.*) }
    . = ALIGN(0x1000);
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
