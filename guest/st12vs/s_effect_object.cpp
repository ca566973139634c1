// The stage's effect object: a 212-byte task that plays one animation of GAME.BIN's effect sprite set
// where it was spawned, and frees itself once the animation has run through. The spawner builds it from
// an object description; the handler sets it up on its first frame that is not frozen, then per frame
// scales, animates, places and draws it while it lies on the (widened) screen.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st12vs::SAVES_060A1460;

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The playing step from the frame's flip bits on (R14 = the object, the frame pushed): the flip and the
// pattern, the placement, then the draw by a tail jump while the sprite lies on screen.
void placed(sh2_ctx *c) {
    stage_effect_look(c->r[14]);
    GCALL_ARGS(c, game::F_0606D2BC, 0x060A15A6u, c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    if (!stage_effect_placed(c->r[14])) return leave(c);
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, S);
    GJUMP(c, k0::F_0600F0A8);
}

// The playing step (R14 = the object, R12 = 256, R13 = 0): the scales, the animation (held while the
// story pauses; its end is state 3 with no drawing), the frame with its X offset mirrored by bit 0 of the
// facing, then the rest.
void play_from_x_scale(sh2_ctx *c);
void play(sh2_ctx *c) {
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_X) * (int32_t)rds16(c->r[14] + obj::SCALE));
    GDIVIDE(c, c->macl, c->r[12], 0x060A1522u);
    play_from_x_scale(c);
}

// The playing step from the first division's return on (R0 = the X scale): its store, then the rest.
void play_from_x_scale(sh2_ctx *c) {
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    GDIVIDE(c, c->macl, c->r[12], 0x060A153Au);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, 0x060A154Au, c->r[14] + obj::ANIM);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            return leave(c);
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, 0x060A1560u, c->r[14] + obj::ANIM);
    if (rd8(c->r[14] + obj::FACING) & 1) wr16(c->r[14] + obj::FRAME_X, 0u - rd16(c->r[14] + obj::FRAME_X));
    placed(c);
}

// The set-up from its last field on: the part record's first word 0, state 1, then the playing step in
// the same frame.
void started(sh2_ctx *c) {
    wr32(c->r[14] + obj::FLOOR, 0);
    wr16(c->r[14] + obj::STATE, 1);
    play(c);
}

// The set-up from the animation's restart on: the frame timer, the frame and its flags, the one-frame
// offsets and the base scales, then the rest.
void restarted(sh2_ctx *c) {
    stage_effect_anim_restart(c->r[14]);
    wr16(c->r[14] + obj::STRETCH_X, c->r[12]);
    wr16(c->r[14] + obj::STRETCH_Y, c->r[12]);
    started(c);
}

// The end: pattern 0 handed to the drawer once more (it lets go of the sprite's slots), then the free
// by a tail jump.
void ending(sh2_ctx *c) {
    wr16(c->r[14] + obj::PATTERN, c->r[13]);
    GCALL_ARGS(c, k0::F_0600F0A8, 0x060A1624u, c->r[14] + obj::DRAW);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);
}

// The handler past its push of R14 (R14 = the object): the rest of the frame, then by the state.
void handle(sh2_ctx *c) {
    push_saves(c, S, 1);
    c->r[12] = 0x0100;
    c->r[13] = 0;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) return leave(c);
        GCALL_ARGS(c, k0::F_06005C04, 0x060A1490u, c->r[14] + obj::DRAW);
        wr16(c->r[14] + obj::DRAW_JOB, 1);
        wr32(c->r[14] + obj::PATTERN_TABLE, rd32(game::SPRITES));
        wr16(c->r[14] + obj::PATTERN, c->r[13]);
        wr32(c->r[14] + obj::ANIM, rd32(game::SPRITES + 4));
        wr32(c->r[14] + obj::BOXES, rd32(game::SPRITES + 8));
        return restarted(c);
    case 1: return play(c);
    case 2: wr16(c->r[14] + obj::STATE, 3); return leave(c);
    case 3: return ending(c);
    default: return leave(c);
    }
}

// The spawner's last step, from the last block clear's return: the description's fields copied into the
// object (R13 = the description, R14 = the object), then R0 = the object and the frame popped.
void spawn_copies(sh2_ctx *c) {
    stage_effect_copy(c->r[14], c->r[13]);
    stage_effect_copy_rest(c->r[14], c->r[13]);
    c->r[0] = c->r[14];
    pop_saves(c, st12vs::SAVES_060A1640);
    RTS(c);
}

// The spawner past its pushes (R4 = the description): R13 = it, the run of records, its blocks cleared,
// the copies; R0 = the object or 0.
void spawn(sh2_ctx *c) {
    const sh2_saves &T = st12vs::SAVES_060A1640;
    c->r[13] = c->r[4];
    GNEW_TASK(c, 212u, 0xB0u, 0x210u, st12vs::F_060A1460, 0x060A1650u, 0x060A1660u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        c->r[0] = 0;
        pop_saves(c, T);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A1672u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A167Cu, c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A1686u, c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A1690u, c->r[14] + obj::POS);
    spawn_copies(c);
}

}  // namespace

// 060A1460: the handler, R4 = the object; R14 = the object. State 0 sets the sprite and the animation up
// (waiting while the story pauses) and plays in the same frame; state 1 plays; state 2 is state 3 next
// frame; state 3 hands pattern 0 to the drawer once more and frees the object.
SH2_ENTRY void st12vs_060A1460(sh2_ctx *c) {
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    handle(c);
}
// 060A1464: past the push of R14 (R14 = the object).
SH2_ENTRY void st12vs_060A1464(sh2_ctx *c) {
    handle(c);
}
// 060A14CA: the set-up from the animation's restart (the frame pushed, R12 = 256, R13 = 0).
SH2_ENTRY void st12vs_060A14CA(sh2_ctx *c) {
    restarted(c);
}
// 060A14F6: the set-up's last field, state 1 and the playing step.
SH2_ENTRY void st12vs_060A14F6(sh2_ctx *c) {
    started(c);
}
// 060A1522: the playing step at the return of its first division (R0 = the X scale, the frame pushed,
// R12 = 256, R14 = the object).
SH2_ENTRY void st12vs_060A1522(sh2_ctx *c) {
    play_from_x_scale(c);
}
// 060A1570: the playing step from the frame's flip bits on.
SH2_ENTRY void st12vs_060A1570(sh2_ctx *c) {
    placed(c);
}
// 060A1616: the state word from R0, then the end.
SH2_ENTRY void st12vs_060A1616(sh2_ctx *c) {
    wr16(c->r[14] + obj::STATE, c->r[0]);
    ending(c);
}
// 060A1640: the spawner, R4 = the object description; R0 = the new object or 0.
SH2_ENTRY void st12vs_060A1640(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_060A1640);
    spawn(c);
}
// 060A1646: past its pushes.
SH2_ENTRY void st12vs_060A1646(sh2_ctx *c) {
    spawn(c);
}
// 060A169C and 060A16CC: two of the spawner's three tails, which lie in its last step (the copies, then
// R0 and the return), each at least 0x30 bytes before the third, 060A16FC, and so ahead of the return's
// pops (its last ten bytes): before them in the step lie only copies of the description's fields into
// the object, which the spawner leaves unchanged, and no call. These rows run the step from its start
// and copy the same values again.
SH2_ENTRY void st12vs_060A169C(sh2_ctx *c) {
    spawn_copies(c);
}
SH2_ENTRY void st12vs_060A16CC(sh2_ctx *c) {
    spawn_copies(c);
}
