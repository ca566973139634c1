! Hand-assembled SH-2 reference versions of the compiler run-time's division and remainder routines,
! written from the same register contracts as the translated ones. Linked at 0x0601B6A0; each entry
! sits at its kernel address (.org from the link base). Interpreted, they give the differential tests.
        .text
        .global _start
_start:
! ---- 0x0601B6A0: R0 = R1 / R0, signed ----
sdiv:
        tst     r0,r0
        bt/s    .Lsdiv_zero
        mov.l   r2,@-r15
        mov.l   r3,@-r15
        mov     #0,r2
        mov     r1,r3
        rotcl   r3
        subc    r3,r3
        subc    r2,r1
        div0s   r0,r3
        .rept   32
        rotcl   r1
        div1    r0,r3
        .endr
        rotcl   r1
        addc    r2,r1
        mov     r1,r0
        mov.l   @r15+,r3
        rts
        mov.l   @r15+,r2
.Lsdiv_zero:
        mov.l   .Lerr_a,r1
        mov.w   .Lcode_a,r2
        mov.l   r2,@r1
        mov     #0,r0
        rts
        mov.l   @r15+,r2
.Lcode_a:
        .word   1102
        .align  2
.Lerr_a:
        .long   0x06047550

! ---- 0x0601B754: R0 = (s16)R1 / (s16)R0 ----
        .org    0x0601B754 - 0x0601B6A0
sdiv16:
        exts.w  r0,r0
        tst     r0,r0
        bt/s    sdiv16_zero
        mov.l   r2,@-r15
        exts.w  r1,r1
        mov     #0,r2
        div0s   r2,r1
        subc    r2,r1
        shll16  r0
        div0s   r0,r1
        .rept   16
        div1    r0,r1
        .endr
        exts.w  r1,r0
        rotcl   r0
        addc    r2,r0
        rts
        mov.l   @r15+,r2

! ---- 0x0601B792: zero-divisor tail of the 16-bit division (R2 pushed) ----
        .org    0x0601B792 - 0x0601B6A0
sdiv16_zero:
        mov.l   .Lerr_b,r2
        mov.w   .Lcode_b,r1
        mov.l   r1,@r2
        mov     #0,r0
        rts
        mov.l   @r15+,r2
.Lcode_b:
        .word   1102
        .align  2
.Lerr_b:
        .long   0x06047550

! ---- 0x0601B7A4: R0 = R1 % R0, signed ----
        .org    0x0601B7A4 - 0x0601B6A0
srem:
        tst     r0,r0
        bt/s    .Lsrem_zero
        mov.l   r2,@-r15
        mov.l   r3,@-r15
        mov     #0,r2
        mov.l   r4,@-r15
        mov     r1,r4
        rotcl   r4
        movt    r4
        mov     r2,r3
        sub     r4,r3
        sub     r4,r1
        div0s   r0,r3
        .rept   32
        rotcl   r1
        div1    r0,r3
        .endr
        div0s   r2,r3
        movt    r2
        xor     r4,r2
        cmp/pl  r2
        bf      .Lsrem_done
        div0s   r0,r3
        shar    r3
        div1    r0,r3
.Lsrem_done:
        add     r4,r3
        mov     r3,r0
        mov.l   @r15+,r4
        mov.l   @r15+,r3
        rts
        mov.l   @r15+,r2
.Lsrem_zero:
        mov.l   .Lerr_c,r1
        mov.w   .Lcode_c,r2
        mov.l   r2,@r1
        mov     #0,r0
        rts
        mov.l   @r15+,r2
.Lcode_c:
        .word   1102
        .align  2
.Lerr_c:
        .long   0x06047550

! ---- 0x0601B86C: R0 = R1 % R0, unsigned ----
        .org    0x0601B86C - 0x0601B6A0
urem:
        tst     r0,r0
        bt      .Lurem_zero
        mov.l   r3,@-r15
        mov     #0,r3
        mov.l   r4,@-r15
        mov     r0,r4
        div0u
        .rept   32
        rotcl   r1
        div1    r4,r3
        .endr
        bt      .Lurem_pos
        add     r3,r0
        bra     .Lurem_out
        nop
.Lurem_pos:
        mov     r3,r0
.Lurem_out:
        mov.l   @r15+,r4
        rts
        mov.l   @r15+,r3
.Lurem_zero:
        mov.l   r2,@-r15
        mov.l   .Lerr_d,r1
        mov.w   .Lcode_d,r2
        mov.l   r2,@r1
        mov     #0,r0
        rts
        mov.l   @r15+,r2
.Lcode_d:
        .word   1102
        .align  2
.Lerr_d:
        .long   0x06047550

! ---- 0x0601BBE0: R0 = R1 / R0, unsigned ----
        .org    0x0601BBE0 - 0x0601B6A0
udiv:
        tst     r0,r0
        bt/s    .Ludiv_zero
        mov.l   r2,@-r15
        mov     #0,r2
        div0u
        .rept   32
        rotcl   r1
        div1    r0,r2
        .endr
        rotcl   r1
        mov     r1,r0
        rts
        mov.l   @r15+,r2
.Ludiv_zero:
        mov.l   .Lerr_e,r2
        mov.w   .Lcode_e,r1
        mov.l   r1,@r2
        mov     #0,r0
        rts
        mov.l   @r15+,r2
.Lcode_e:
        .word   1102
        .align  2
.Lerr_e:
        .long   0x06047550
