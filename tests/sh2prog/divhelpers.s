! Division helpers called by gcc's -mdiv=call-div1 code: r4 / r5 -> r0.
! __udivsi3 may change r1, r4, T and PR; __sdivsi3 r1, r2, r3, T and PR. Everything else is kept.
! Both run DIV0U and 32 rounds of ROTCL + DIV1 over a zero high word.

        .text
        .align  2
        .global __udivsi3
__udivsi3:
        mov     #0, r1
        div0u
        .rept   32
        rotcl   r4
        div1    r5, r1
        .endr
        rotcl   r4
        rts
        mov     r4, r0

        .align  2
        .global __sdivsi3
__sdivsi3:
        mov     r4, r1
        xor     r5, r1
        mov.l   r1, @-r15               ! the quotient's sign
        mov     r4, r2
        cmp/pz  r2
        bt      1f
        neg     r2, r2
1:      mov     r5, r3
        cmp/pz  r3
        bt      2f
        neg     r3, r3
2:      mov     #0, r1
        div0u
        .rept   32
        rotcl   r2
        div1    r3, r1
        .endr
        rotcl   r2
        mov.l   @r15+, r1
        cmp/pz  r1
        bt      3f
        neg     r2, r2
3:      rts
        mov     r2, r0

        .section .note.GNU-stack,"",@progbits
