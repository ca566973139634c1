! Hand-assembled SH-2 reference of the kernel's pseudo-random generator, written from the same
! register contracts as the translated routines. Linked at 0x06012330: the seed setter there, the
! next-value routine at 0x06012336. Interpreted, they let a benchmark run a caller's draws as the
! console would.
        .text
        .global _start
_start:
! ---- 0x06012330: seed = R4; R3 = the seed word's address ----
set_seed:
        mov.l   .Lseed_a,r3
        rts
        mov.l   r4,@r3
! ---- 0x06012336: seed = seed x 5 + 0x3573; R0 = R3 = the new seed, R1 = 0x3573, R2 = the old seed ----
next:
        mov.l   .Lseed_b,r4
        mov.w   .Linc,r1
        mov.l   @r4,r2
        mov     r2,r3
        shll2   r3
        add     r2,r3
        add     r1,r3
        mov.l   r3,@r4
        rts
        mov     r3,r0
.Linc:  .word   0x3573
        .align  2
.Lseed_a:
.Lseed_b:
        .long   0x0601D6A0
