! The sample module (tests/guest/sample/module) as SH-2 code: each routine of its function table at
! its address, written from the same contracts as the native functions, so that the differential
! verifier can run both, and two routines the verifier's tests put in a table of their own (they wait on
! what no generated state makes). Linked at 0x06060000; the image is the module's 0x40000 bytes.
        .text
        .global _start
_start:
! ---- 0x06060000: R0 = R4 + R5 ----
        mov     r4,r0
        rts
        add     r5,r0

! ---- 0x06060100: push chain; 0x06060102 is entered with R14 pushed ----
        .org    0x100
        mov.l   r14,@-r15
        mov.l   r13,@-r15               ! 0x06060102
        sts.l   pr,@-r15
        mov     r4,r13
        bsr     _start                  ! R0 = R4 + R5, back at 0x0606010C
        nop
        add     r13,r0
        lds.l   @r15+,pr
        mov.l   @r15+,r13
        rts
        mov.l   @r15+,r14

! ---- 0x06060200: waits until a device register reads 0x5A5A5A5A ----
        .org    0x200
        mov.l   .Ldevice,r1
        mov.l   .Lready,r2
.Lpoll:
        mov.l   @r1,r0
        cmp/eq  r2,r0
        bf      .Lpoll
        rts
        nop
        .balign 4
.Ldevice:
        .long   0x25FE00A0
.Lready:
        .long   0x5A5A5A5A

! ---- 0x06060300: waits for an interrupt that never comes ----
        .org    0x300
.Lspin:
        bra     .Lspin
        nop

! ---- 0x0606EF08: the shared body's copy 0x10F8 lower, its variable 0x8000 lower; 0x0606EF12 is its
! call's return point ----
        .org    0xEF08
        sts.l   pr,@-r15
        mov.l   .Lvar_shifted,r0
        mov.l   @r0,r0
        bsr     .Lcallee_shifted        ! back at 0x0606EF12
        nop
        mov.l   .Limg_shifted,r1
        lds.l   @r15+,pr
        rts
        nop
        .balign 4
.Lvar_shifted:
        .long   0x060D9D58
.Limg_shifted:
        .long   0x0606EF28
        .org    0xF008
.Lcallee_shifted:
        rts
        nop

! ---- 0x06070000: the shared body at its canonical address (the module holds the copy above, not this) ----
        .org    0x10000
        sts.l   pr,@-r15
        mov.l   .Lvar,r0
        mov.l   @r0,r0
        bsr     .Lcallee                ! back at 0x0607000A
        nop
        mov.l   .Limg,r1                ! 0x0607000A
        lds.l   @r15+,pr
        rts
        nop
        .balign 4
.Lvar:
        .long   0x060E1D58
.Limg:
        .long   0x06070020
        .org    0x10100
.Lcallee:
        rts
        nop

! ---- 0x06098000: the kernel's sine routine: R0 = sine entry (R4 & 1023), R1 table, R3 1023, T 0 ----
        .org    0x38000
        mov.l   .Lsine,r1
        mov.w   .Lmask,r3
        mov     r4,r0
        and     r3,r0
        shll    r0                      ! T = 0: bit 31 of a value below 1024
        rts
        mov.w   @(r0,r1),r0
.Lmask:
        .word   1023
        .balign 4
.Lsine:
        .long   0x0601C9F0

        .org    0x3FFFC
        .long   0
