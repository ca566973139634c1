! Hand-assembled SH-2 reference versions of kernel routines, written from the same contracts as the
! translated ones: the task allocator and the LZ stream decoder with an end code, a literal-run
! code and a 16-byte back-reference. Interpreted, they give the differential tests and the native-against-interpreted benchmarks.
! Linked at 0x06009478; each routine sits at its kernel address.
        .text
        .global _start
_start:
! ---- 0x06009478: R4 first index, R5 end index, R6 count, R7 handler -> R0 record or 0 ----
alloc:
        mov.l   r14,@-r15
        mov.l   r12,@-r15
        mov.l   r11,@-r15
        mov.l   r10,@-r15
        mov.l   r9,@-r15
        extu.w  r4,r9
        extu.w  r5,r10
        extu.w  r6,r11
        mov.l   .Ltasks,r14
        mov     #0,r0
.Lcand:
        mov     r9,r4
        shll2   r4
        shll2   r4
        shll2   r4
        shll    r4
        add     r14,r4
        cmp/hs  r10,r9
        bt      .Lout
        mov     r9,r1
        add     r11,r1
        cmp/hi  r10,r1
        bt      .Lout
        mov     #0,r12
.Lscan:
        cmp/hs  r11,r12
        bt      .Lfound
        mov     r9,r1
        add     r12,r1
        mov     r1,r3
        shll2   r3
        shll2   r3
        shll2   r3
        shll    r3
        add     r14,r3
        mov.w   @r3,r2
        extu.w  r2,r2
        tst     r2,r2
        bf      .Lused
        bra     .Lscan
        add     #1,r12
.Lused:
        mov     r1,r9
        bra     .Lcand
        add     r2,r9
.Lfound:
        mov.w   r11,@r4
        mov     #0,r0
        mov.w   r0,@(2,r4)
        mov.l   r7,@(4,r4)
        mov     r4,r0
.Lout:
        mov.l   @r15+,r9
        mov.l   @r15+,r10
        mov.l   @r15+,r11
        mov.l   @r15+,r12
        rts
        mov.l   @r15+,r14
        .align  2
.Ltasks:
        .long   0x06032B6C

! ---- 0x0600ABCC: R4 destination, R5 stream ----
        .org    0x0600ABCC - 0x06009478
lz_stream:
        mov.l   r8,@-r15
        mov.l   r9,@-r15
        mov.l   r10,@-r15
        mov.l   r11,@-r15
        mov.l   r12,@-r15
        mov.l   r13,@-r15
        sts.l   pr,@-r15
        mov     r4,r7
        mov     r5,r6
        mov.l   .Lloop,r0
        lds     r0,pr
        mov.l   .Lcentre,r8
        mov.l   .Lmore1,r9
        mov.l   .Lmore2,r10
        mov.l   .Lmore3,r11
        mov     #4,r12
        mov     #8,r13
        bra     lz_loop
        clrt
        .align  2
.Lloop:   .long 0x0600AC54
.Lcentre: .long 0x0600AEA4
.Lmore1:  .long 0x0600B712
.Lmore2:  .long 0x0600BAC6
.Lmore3:  .long 0x0600C05E

! ---- 0x0600AC10: end code of the stream table ----
        .org    0x0600AC10 - 0x06009478
lz_end:
        lds.l   @r15+,pr
        mov.l   @r15+,r13
        mov.l   @r15+,r12
        mov.l   @r15+,r11
        mov.l   @r15+,r10
        mov.l   @r15+,r9
        rts
        mov.l   @r15+,r8

! ---- 0x0600AC54: dispatch loop head ----
        .org    0x0600AC54 - 0x06009478
lz_loop:
        mov.b   @r6+,r0
        shll2   r0
        mov.l   @(r0,r8),r1
        jmp     @r1
        mov     r7,r1

! ---- 0x0600B70C: a back-reference of 16: the distance byte d, then 16 bytes from R7 - d (R1 = R7
! on entry), each stored before the next is read; only R0, R1, R6 and R7 change ----
        .org    0x0600B70C - 0x06009478
lz_backref16:
        mov.b   @r6+,r0
        extu.b  r0,r0
        sub     r0,r1
        .rept   16
        mov.b   @r1+,r0
        mov.b   r0,@r7
        add     #1,r7
        .endr
        rts
        nop

! ---- 0x0600B866: a literal run of (code) bytes ----
        .org    0x0600B866 - 0x06009478
lz_literal:
        shlr2   r0
.Llit:
        mov.b   @r6+,r1
        mov.b   r1,@r7
        dt      r0
        bf/s    .Llit
        add     #1,r7
        rts
        nop
