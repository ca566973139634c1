! Hand-assembled SH-2 reference versions of the versus start module's selection rules and point
! distribution, written from the same contracts as the translated ones: the choice test, the file
! total, the selection check, the record reset, the cap, the even and the random distribution.
! Interpreted, they give the native-against-interpreted benchmark. Linked at 0x06068000; the routines
! call each other inside the image and the kernel's services at their kernel addresses.
        .text
        .global _start
_start:
! ---- +0x000 selection check: R0 = 0, 1, 2 or 3 ----
check:
        mov.l   r14,@-r15
        mov.l   r13,@-r15
        mov.l   r12,@-r15
        mov.l   r11,@-r15
        mov.l   r9,@-r15
        sts.l   pr,@-r15
        mov     #0,r7
        mov     #0,r5
        mov.l   .Lk_sel,r4
.Lk_cnt:
        mov.w   @r4,r0
        tst     r0,r0
        bt      1f
        add     #1,r7
1:      add     #12,r4
        add     #1,r5
        mov     #6,r0
        cmp/ge  r0,r5
        bf      .Lk_cnt
        mov     #2,r0
        cmp/ge  r0,r7
        bt      .Lk_two
        bra     .Lk_out
        mov     #1,r0
.Lk_two:
        mov.l   .Lk_sel,r4
.Lk_first:
        mov.w   @r4,r0
        tst     r0,r0
        bf      .Lk_found
        bra     .Lk_first
        add     #12,r4
.Lk_found:
        mov.w   @(6,r4),r0
        mov     r0,r14
        cmp/eq  #6,r0
        bt      .Lk_mixed
        mov.l   .Lk_end,r12
        add     #12,r4
.Lk_later:
        cmp/hs  r12,r4
        bt      .Lk_same
        mov.w   @r4,r0
        tst     r0,r0
        bt      2f
        mov.w   @(6,r4),r0
        cmp/eq  r14,r0
        bf      .Lk_mixed
2:      bra     .Lk_later
        add     #12,r4
.Lk_same:
        bra     .Lk_out
        mov     #2,r0
.Lk_mixed:
        mov.l   .Lk_total,r1
        jsr     @r1
        nop
        mov.l   .Lk_budget,r1
        cmp/ge  r1,r0
        bt      3f
        bra     .Lk_out
        mov     #0,r0
3:      mov     #3,r0
.Lk_out:
        lds.l   @r15+,pr
        mov.l   @r15+,r9
        mov.l   @r15+,r11
        mov.l   @r15+,r12
        mov.l   @r15+,r13
        rts
        mov.l   @r15+,r14
        .align  2
.Lk_sel:    .long 0x0601DB5C
.Lk_end:    .long 0x0601DB5C + 72
.Lk_total:  .long total
.Lk_budget: .long 0x00100000

! ---- file total: R0 = the sizes of the distinct characters of the rows in use ----
total:
        mov.l   r14,@-r15
        mov.l   r13,@-r15
        mov.l   r12,@-r15
        mov.l   r11,@-r15
        mov.l   r10,@-r15
        mov.l   r9,@-r15
        mov.l   r8,@-r15
        sts.l   pr,@-r15
        add     #-4,r15
        mov     #0,r13
        mov     #0,r12
.Lt_row:
        mov     r12,r0
        shll2   r0
        mov     r0,r1
        add     r0,r0
        add     r1,r0
        mov.l   .Lt_sel,r14
        add     r0,r14
        mov.w   @r14,r0
        tst     r0,r0
        bt      .Lt_next
        mov.w   @(2,r14),r0
        mov     r0,r4
        mov.l   .Lt_choice,r1
        jsr     @r1
        nop
        extu.b  r0,r0
        tst     r0,r0
        bt      .Lt_next
        mov.w   @(2,r14),r0
        cmp/eq  #47,r0
        bt      .Lt_next
        add     r0,r0
        mov.l   .Lt_ids,r8
        mov.w   @(r0,r8),r11
        mov.l   r11,@r15
        mov     #0,r10
.Lt_dup:
        cmp/ge  r12,r10
        bt      .Lt_count
        mov     r10,r0
        shll2   r0
        mov     r0,r1
        add     r0,r0
        add     r1,r0
        mov.l   .Lt_sel,r9
        add     r0,r9
        mov.w   @r9,r0
        tst     r0,r0
        bt      .Lt_dnext
        mov.w   @(2,r9),r0
        add     r0,r0
        mov.w   @(r0,r8),r0
        cmp/eq  r11,r0
        bt      .Lt_next
.Lt_dnext:
        bra     .Lt_dup
        add     #1,r10
.Lt_count:
        mov.l   .Lt_names,r1
        mov     r11,r0
        shll2   r0
        mov.l   @(r0,r1),r4
        mov.l   .Lt_size,r1
        jsr     @r1
        nop
        add     r0,r13
.Lt_next:
        add     #1,r12
        mov     #6,r0
        cmp/ge  r0,r12
        bf      .Lt_row
        mov     r13,r0
        add     #4,r15
        lds.l   @r15+,pr
        mov.l   @r15+,r8
        mov.l   @r15+,r9
        mov.l   @r15+,r10
        mov.l   @r15+,r11
        mov.l   @r15+,r12
        mov.l   @r15+,r13
        rts
        mov.l   @r15+,r14
        .align  2
.Lt_sel:    .long 0x0601DB5C
.Lt_choice: .long choice
.Lt_ids:    .long 0x0601C182
.Lt_names:  .long 0x06072664
.Lt_size:   .long 0x060090D2

! ---- choice test: R4 = cell; R0 = 1 when it may be chosen ----
choice:
        exts.w  r4,r4
        mov     #47,r0
        cmp/eq  r0,r4
        bt      .Lc_yes
        mov     #44,r0
        cmp/gt  r0,r4
        bt      .Lc_no
        mov.l   .Lc_all,r1
        mov.b   @r1,r0
        tst     r0,r0
        bf      .Lc_yes
        mov.l   .Lc_ids,r1
        mov     r4,r0
        add     r0,r0
        mov.w   @(r0,r1),r0
        mov.l   .Lc_avail,r1
        mov.b   @(r0,r1),r0
        tst     r0,r0
        bt      .Lc_no
.Lc_yes:
        rts
        mov     #1,r0
.Lc_no:
        rts
        mov     #0,r0
        .align  2
.Lc_all:    .long 0x0601D6C0
.Lc_ids:    .long 0x0601C182
.Lc_avail:  .long 0x0601D7D2

! ---- reset of slot R4's working record (leaf) ----
reset:
        exts.b  r4,r4
        mov     r4,r0
        shll2   r0
        mov     r0,r1
        shll2   r1
        shll    r1
        add     r1,r0
        mov.l   .Lr_work,r5
        add     r0,r5
        mov.l   .Lr_comm,r6
        add     r0,r6
        mov     #0,r0
        mov.l   r0,@r5
        mov.w   r0,@(4,r5)
        mov.w   r0,@(6,r5)
        mov.w   r0,@(8,r5)
        mov.w   r0,@(10,r5)
        mov.b   @(14,r6),r0
        mov.b   r0,@(14,r5)
        mov.l   .Lr_match,r1
        mov     r4,r0
        mov.b   @(r0,r1),r0
        shll2   r0
        mov.l   .Lr_params,r1
        mov.l   @(r0,r1),r7
        add     #36,r7
        mov     r5,r2
        add     #15,r2
        mov     #6,r3
.Lr_base:
        mov.l   @r7+,r0
        mov.b   r0,@r2
        mov     #0,r0
        mov.b   r0,@(6,r2)
        mov.b   r0,@(12,r2)
        dt      r3
        bf/s    .Lr_base
        add     #1,r2
        rts
        nop
        .align  2
.Lr_work:   .long 0x0601D6E4
.Lr_comm:   .long 0x0601DC48
.Lr_match:  .long 0x0601DD94
.Lr_params: .long 0x06072748

! ---- cap of the record R4: no attribute above 32 (leaf) ----
cap:
        mov     #0,r1
.Lp_attr:
        mov     r4,r2
        add     r1,r2
        mov     r2,r3
        add     #27,r3
        mov.b   @r3,r0
        extu.b  r0,r5
        mov     r2,r3
        add     #15,r3
        mov.b   @r3,r0
        extu.b  r0,r0
        add     r0,r5
        mov     r2,r3
        add     #21,r3
        mov.b   @r3,r0
        extu.b  r0,r6
        add     r6,r5
        extu.b  r5,r5
        mov     #32,r0
        cmp/hi  r0,r5
        bf      .Lp_next
        add     #32,r6
        sub     r5,r6
        mov.b   r6,@r3
.Lp_next:
        add     #1,r1
        mov     #6,r0
        cmp/ge  r0,r1
        bf      .Lp_attr
        rts
        nop

! ---- even distribution of slot R4 ----
even:
        mov.l   r14,@-r15
        mov.l   r13,@-r15
        sts.l   pr,@-r15
        exts.b  r4,r14
        mov.l   .Le_match,r1
        mov     r14,r0
        mov.b   @(r0,r1),r0
        cmp/eq  #-1,r0
        bt      .Le_out
        mov     r14,r4
        mov.l   .Le_reset,r1
        jsr     @r1
        nop
        mov     r14,r0
        shll2   r0
        mov     r0,r1
        shll2   r1
        shll    r1
        add     r1,r0
        mov.l   .Le_work,r13
        add     r0,r13
        mov.b   @(14,r13),r0
        extu.b  r0,r1
        mov.l   .Le_div,r2
        jsr     @r2
        mov     #6,r0
        mov     r13,r2
        add     #21,r2
        mov.b   r0,@r2
        mov.b   r0,@(1,r2)
        mov.b   r0,@(2,r2)
        mov.b   r0,@(3,r2)
        mov.b   r0,@(4,r2)
        mov     r0,r3
        shll2   r3
        add     r0,r3
        mov.b   @(14,r13),r0
        extu.b  r0,r0
        sub     r3,r0
        mov.b   r0,@(5,r2)
        mov.l   .Le_cap,r1
        jsr     @r1
        mov     r13,r4
.Le_out:
        lds.l   @r15+,pr
        mov.l   @r15+,r13
        rts
        mov.l   @r15+,r14
        .align  2
.Le_match:  .long 0x0601DD94
.Le_reset:  .long reset
.Le_work:   .long 0x0601D6E4
.Le_div:    .long 0x0601B6A0
.Le_cap:    .long cap

! ---- random distribution of slot R4 ----
random:
        mov.l   r14,@-r15
        mov.l   r13,@-r15
        mov.l   r12,@-r15
        mov.l   r11,@-r15
        mov.l   r10,@-r15
        sts.l   pr,@-r15
        exts.b  r4,r14
        mov.l   .Ld_match,r1
        mov     r14,r0
        mov.b   @(r0,r1),r0
        cmp/eq  #-1,r0
        bt      .Ld_out
        mov     r14,r4
        mov.l   .Ld_reset,r1
        jsr     @r1
        nop
        mov     r14,r0
        shll2   r0
        mov     r0,r1
        shll2   r1
        shll    r1
        add     r1,r0
        mov.l   .Ld_work,r13
        add     r0,r13
        mov.b   @(14,r13),r0
        extu.b  r0,r1
        mov.l   .Ld_div,r2
        jsr     @r2
        mov     #6,r0
        add     r0,r0
        add     #1,r0
        mov     r0,r12
        mov.b   @(14,r13),r0
        extu.b  r0,r11
        mov     #0,r10
.Ld_attr:
        mov.l   .Ld_rand,r1
        jsr     @r1
        nop
        mov     r0,r1
        mov.l   .Ld_urem,r2
        jsr     @r2
        mov     r12,r0
        exts.w  r11,r1
        exts.w  r0,r2
        cmp/gt  r1,r2
        bf      1f
        mov     r11,r0
1:      sub     r0,r11
        mov     r13,r1
        add     #21,r1
        add     r10,r1
        mov.b   r0,@r1
        add     #1,r10
        mov     #5,r0
        cmp/ge  r0,r10
        bf      .Ld_attr
        mov     r13,r1
        add     #26,r1
        mov.b   r11,@r1
        mov.l   .Ld_cap,r1
        jsr     @r1
        mov     r13,r4
.Ld_out:
        lds.l   @r15+,pr
        mov.l   @r15+,r10
        mov.l   @r15+,r11
        mov.l   @r15+,r12
        mov.l   @r15+,r13
        rts
        mov.l   @r15+,r14
        .align  2
.Ld_match:  .long 0x0601DD94
.Ld_reset:  .long reset
.Ld_work:   .long 0x0601D6E4
.Ld_div:    .long 0x0601B6A0
.Ld_rand:   .long 0x06012336
.Ld_urem:   .long 0x0601B86C
.Ld_cap:    .long cap

! The entry points, for the benchmark: check, total, even, random.
        .align  2
entries:
        .long   check
        .long   total
        .long   even
        .long   random
