// ST021.BIN's kind A's motion mode 28, written once against ST021.BIN's addresses for the stages that hold
// the kind at a shift (ST212.BIN's second kind, 0x38C lower; ST122.BIN's kind A, 0x14D4 higher): on the
// first tick of animation frames 4 and 6 a thrown child (a 320-byte object of GAME.BIN's large-object
// handler, 48.0 and then 64.0 x scale ahead, its stats copied, sound 34; none when no run is free);
// standing once the animation has ended. The two launches are one piece of code twice, differing in the
// distance ahead and the heading +176.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

// A launch's fields past its X (R13 = the child, R14 = the actor, R12 = 0): the height, depth and speeds
// up to +144, then R0 = 140 and R1 = the heading.
void throw_speeds(sh2_ctx *c, uint32_t turn) {
    c->macl = rds16(c->r[14] + act::SCALE) * 0x3800u;
    wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT) - c->macl);
    wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + obj::VX, rd32(c->r[14] + act::VX));
    wr32(c->r[13] + obj::VDEPTH, c->r[12]);
    c->r[0] = obj::VHEIGHT;
    c->r[1] = turn;
}
// From +140 (R0) to +259, with the heading R1; then R0 = 259, R3 = GAME.BIN's stat copy, R5 = the child.
void throw_tail(sh2_ctx *c) {
    wr32(c->r[13] + c->r[0], c->r[12]);
    stage_throw_tail(c->r[14], c->r[13], c->r[12], c->r[1] & 0xFFFFu);
    c->r[0] = obj::BIT;
    c->r[3] = game::F_0606F434;
    c->r[5] = c->r[13];
}
// +261 and the owner; R4 = the actor for the stat copy (R5 = the child already).
void throw_owner(sh2_ctx *c) {
    wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + obj::PARENT, c->r[14]);
    c->r[4] = c->r[14];
}

}  // namespace

// 0609CDD4 (canonical): mode 28 of actor R4 (frame R14, R13, R12, PR, MACL; R14 = the actor, R12 = 0, R13
// = the child). 0609CDD6: the same with R14 already pushed. Inside the frame-4 launch: 0609CE74 past its
// X (R0 = 124), 0609CE9A from +140 (R0 = 140, R1 = the heading 128), 0609CEDA from +261 (R0 = 259, R3 =
// the stat copy, R5 = the child).
SH2_BODY(stg_0609CDD4, st021::F_0609CDD4, st021::F_0609CDD6, st021::F_0609CE74, st021::F_0609CE9A,
         st021::F_0609CEDA)
void stg_0609CDD4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st021::SAVES_0609CDD4;
    if (entry == st021::F_0609CE74) goto first_rest;
    if (entry == st021::F_0609CE9A) goto first_tail;
    if (entry == st021::F_0609CEDA) goto first_owner;
    push_saves(c, S, entry == st021::F_0609CDD6 ? 1 : 0);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, img(m, 0x0609CDF4u), img(m, 0x0609CDFEu));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609CE08u), c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609CE10u), c->r[13] + act::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609CE18u), c->r[13] + act::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609CE20u), c->r[13] + act::POS);
            GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609CE28u), c->r[13] + act::STATUS_OBJ);
            stage_throw_head(c, c->r[14], c->r[13], 0x3000u);
            c->r[0] = obj::X;
        first_rest:
            throw_speeds(c, 0x0080);
        first_tail:
            throw_tail(c);
        first_owner:
            throw_owner(c);
            GCALL(c, c->r[3], img(m, 0x0609CEECu));
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609CEF4u), 34u);
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 6 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, img(m, 0x0609CF16u), img(m, 0x0609CF20u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609CF2Au), c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609CF32u), c->r[13] + act::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609CF3Au), c->r[13] + act::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609CF42u), c->r[13] + act::POS);
            GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609CF4Au), c->r[13] + act::STATUS_OBJ);
            stage_throw_head(c, c->r[14], c->r[13], 0x4000u);
            c->r[0] = obj::X;
            throw_speeds(c, 0x0380);
            throw_tail(c);
            throw_owner(c);
            GCALL(c, c->r[3], img(m, 0x0609D02Cu));
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609D034u), 34u);
        }
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::ANIM_END);
    pop_saves(c, S);
    if (c->r[0] == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
