! A small story-mode stage overlay, linked at 0x06098000 where GAME.BIN loads stage overlays: its entry
! names the stage's actor routine, spawns one actor of kind 9 in slot 10 and creates the system tasks
! with a one-group wave script; the actor routine ends the stage in the tenth frame of the slot-10
! actor (it counts its own calls in the overlay's data).
        .text
        .global _start
_start:
! ---- 0x06098000: R4 = the stage's load buffer, R5 = the first free colour number ----
entry:
        sts.l   pr,@-r15
        mov.l   r14,@-r15
        mov.l   .Lactor_var,r0
        mov.l   .Lactor,r1
        mov.l   r1,@r0
        mov.l   .Lsubtasks_var,r0
        mov.l   .Lsubtasks,r1
        mov.l   r1,@r0
        mov.l   .Lhook_var,r0
        mov     #0,r1
        mov.l   r1,@r0
        mov     #9,r4
        mov     #10,r5
        mov.l   .Lx,r6
        mov.l   .Ldepth,r7
        mov.l   .Lspawn,r0
        jsr     @r0
        nop
        mov.l   .Lwaves,r4
        mov.l   .Lplacement,r5
        mov.l   .Lmessages,r6
        mov.l   .Lsystem,r0
        jsr     @r0
        nop
        mov.l   @r15+,r14
        lds.l   @r15+,pr
        rts
        nop
! ---- the stage's actor routine: R4 = the actor ----
actor:
        mov.w   .Lslot_off,r0
        mov.b   @(r0,r4),r1
        mov     #10,r0
        cmp/eq  r0,r1
        bf      .Lrest
        mov.l   .Lcount,r1
        mov.l   @r1,r0
        add     #1,r0
        mov.l   r0,@r1
        cmp/eq  #10,r0
        bf      .Lrest
        mov.l   .Lend,r1
        mov     #-1,r0
        mov.b   r0,@r1
.Lrest:
        rts
        nop
        .align 2
.Lslot_off:  .word 258
        .align 2
.Lactor_var:    .long 0x06095B64
.Lsubtasks_var: .long 0x06095B68
.Lhook_var:     .long 0x06095B84
.Lactor:        .long actor
.Lsubtasks:     .long subtasks
.Lx:            .long 0x00800000
.Ldepth:        .long 0x00400000
.Lspawn:        .long 0x060620F6
.Lwaves:        .long waves
.Lplacement:    .long placement
.Lmessages:     .long messages
.Lsystem:       .long 0x06061778
.Lcount:        .long count
.Lend:          .long 0x0601DD70
! ---- data ----
        .align 2
count:      .long 0
subtasks:   .long 0, 0, 0, 0, 0, 0, 0, 0
waves:      .long 0, 0, 0xFFFFFF00
placement:  .long 0
messages:   .long 0
