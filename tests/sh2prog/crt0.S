! Start-up of the freestanding SH-2 test programs.
!
! run(out) fills a buffer of result words and returns their count in r0. The interpreter build is
! entered like a guest routine: r4 holds the harness's result buffer and PR the host sentinel, and
! it returns with rts. The qemu build writes the words to standard output and exits through the
! Linux system calls (trapa #0x13 write, trapa #0x11 exit; the number in r3).
! With SH2PROG_LOOPS, run() is called _bench_loops times (a symbol the link defines), so that a
! benchmark can time the work apart from the start-up.

        .section .text.start,"ax"
        .global _start
_start:
#ifdef SH2PROG_QEMU
        mov.l   .Lstack, r15
#else
        mov     r4, r13                 ! r13/r14 are kept by run()
        sts     pr, r14
        mov.l   .Lstack, r15
#endif
        mov.l   .Lbss_start, r1
        mov.l   .Lbss_end, r2
        mov     #0, r0
1:      cmp/hs  r2, r1
        bt      2f
        mov.l   r0, @r1
        bra     1b
        add     #4, r1
2:
#ifdef SH2PROG_QEMU
#ifdef SH2PROG_LOOPS
        mov.l   .Lloops, r12            ! r8-r14 are kept by run()
#endif
4:      mov.l   .Lresults, r4
        mov.l   .Lrun, r0
        jsr     @r0
        nop
#ifdef SH2PROG_LOOPS
        dt      r12
        bf      4b
#endif
        mov     r0, r6
        shll2   r6
        mov.l   .Lresults, r5
        mov     #1, r4
        mov     #4, r3
        trapa   #0x13
        mov     #0, r4
        mov     #1, r3
        trapa   #0x11
3:      bra     3b
        nop
#else
#ifdef SH2PROG_LOOPS
        mov.l   .Lloops, r12
#endif
4:      mov     r13, r4
        mov.l   .Lrun, r0
        jsr     @r0
        nop
#ifdef SH2PROG_LOOPS
        dt      r12
        bf      4b
#endif
        lds     r14, pr
        rts
        nop
#endif
        .align  2
.Lstack:        .long   _stack_top
.Lbss_start:    .long   __bss_start
.Lbss_end:      .long   __bss_end
.Lrun:          .long   run
#ifdef SH2PROG_LOOPS
.Lloops:        .long   _bench_loops
#endif
#ifdef SH2PROG_QEMU
.Lresults:      .long   results_buf
        .section .bss
        .align  2
results_buf:    .space  256
#endif

        .section .note.GNU-stack,"",@progbits
