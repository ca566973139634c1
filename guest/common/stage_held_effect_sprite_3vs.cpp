// ST03VS.BIN's sprite effect object that stages hold at a shift (ST03VS.BIN's own addresses, ST261.BIN's
// 0x1F90 lower): a 212-byte task that plays one animation of GAME.BIN's effect sprite set where it was
// spawned, and frees itself once the animation has run through. The spawner builds it from an effect
// description; the handler sets it up on its first frame that is not frozen, then per frame scales,
// animates, places and draws it while it lies on the (widened) screen.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The spawner's copies of the description (R13) into the new object (R14), then R0 = the object.
void spawn_copy(sh2_ctx *c) {
    stage_effect_copy(c->r[14], c->r[13]);
    stage_effect_copy_rest(c->r[14], c->r[13]);
    c->r[0] = c->r[14];
    pop_saves(c, st03vs::SAVES_0609D1E2);
    RTS(c);
}

// The spawner from its push of PR on: the run of records, its blocks cleared, the copies.
void spawn(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st03vs::SAVES_0609D1E2, 2);
    GNEW_TASK(c, 212u, 0xB0u, 0x210u, img(m, st03vs::F_0609D020), img(m, 0x0609D1F2u), img(m, 0x0609D202u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        c->r[0] = 0;
        pop_saves(c, st03vs::SAVES_0609D1E2);
        RTS(c);
    }
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609D214u), c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609D21Eu), c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609D228u), c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609D232u), c->r[14] + obj::POS);
    spawn_copy(c);
}

}  // namespace

// 0609D1E2 (canonical): the sprite effect spawner, R4 = the effect description; R0 = the new object or 0.
// R13 = the description, R14 = the object. 0609D1E8: past the pushes of R14 and R13 (R13 set);
// 0609D24C: the copies, the object in R14, the frame pushed.
SH2_BODY(stg_0609D1E2, st03vs::F_0609D1E2, st03vs::F_0609D1E8, st03vs::F_0609D24C)
void stg_0609D1E2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609D24C) return spawn_copy(c);
    if (entry == st03vs::F_0609D1E2) {
        push(c, c->r[14]);
        push(c, c->r[13]);
        c->r[13] = c->r[4];
    }
    spawn(c, m);
}

namespace {

void handler_leave(sh2_ctx *c) {
    pop_saves(c, st03vs::SAVES_0609D020);
    RTS(c);
}

// The running step past the X size (R14 = the object, R12 = 256): the height size, the animation (held
// while frozen), the frame, the placement, the screen test and the draw as a tail call.
void running_rest(sh2_ctx *c, const sh2_reloc *m) {
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    GDIVIDE(c, c->macl, 256u, img(m, 0x0609D0D8u));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, img(m, 0x0609D0E4u), c->r[14] + obj::ANIM);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            return handler_leave(c);
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, img(m, 0x0609D0F2u), c->r[14] + obj::ANIM);
    stage_effect_frame(c->r[14]);
    GCALL_ARGS(c, game::F_0606D2BC, img(m, 0x0609D12Au), c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    if (!stage_effect_placed(c->r[14])) return handler_leave(c);
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, st03vs::SAVES_0609D020);
    GJUMP(c, k0::F_0600F0A8);
}

// The running step: the X size, then the rest.
void running(sh2_ctx *c, const sh2_reloc *m) {
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_X) * (int32_t)rds16(c->r[14] + obj::SCALE));
    GDIVIDE(c, c->macl, 256u, img(m, 0x0609D0A6u));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    running_rest(c, m);
}

// The start step from its last writes on: the base scales, the part record's first word, the state
// raised to 1, then the running step in the same frame.
void start_end(sh2_ctx *c, const sh2_reloc *m) {
    stage_effect_start_end(c->r[14]);
    wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1);
    running(c, m);
}

// The start step from the animation table on (R0 = 76, R4 = the sprite set): the animation and third
// tables, the animation restarted, then the last writes.
void start_tables(sh2_ctx *c, const sh2_reloc *m) {
    wr32(c->r[14] + c->r[0], rd32(c->r[4] + 4));
    wr32(c->r[14] + obj::BOXES, rd32(c->r[4] + 8));
    stage_effect_anim_restart(c->r[14]);
    start_end(c, m);
}

}  // namespace

// 0609D020 (canonical): the sprite effect's handler, R4 = the object; R14 = the object, R12 = 256, R13 = 0.
// 0609D074: the start step at its animation table, R0 = 76 (its offset), R4 = the sprite set;
// 0609D088: the start step's last writes; 0609D0C8: the running step past the X size. Each in the frame,
// with R14 = the object, R12 = 256, R13 = 0.
SH2_BODY(stg_0609D020, st03vs::F_0609D020, st03vs::F_0609D074, st03vs::F_0609D088, st03vs::F_0609D0C8)
void stg_0609D020(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st03vs::F_0609D074) return start_tables(c, m);
    if (entry == st03vs::F_0609D088) return start_end(c, m);
    if (entry == st03vs::F_0609D0C8) return running_rest(c, m);
    push_saves(c, st03vs::SAVES_0609D020);
    c->r[14] = c->r[4];
    c->r[12] = 256;
    c->r[13] = 0;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) return handler_leave(c);
        GCALL_ARGS(c, k0::F_06005C04, img(m, 0x0609D04Cu), c->r[14] + obj::DRAW);
        wr16(c->r[14] + obj::DRAW_JOB, 1);
        c->r[4] = game::EFFECT_LOOK;
        wr32(c->r[14] + obj::PATTERN_TABLE, rd32(c->r[4]));
        wr16(c->r[14] + obj::PATTERN, c->r[13]);
        c->r[0] = obj::ANIM;
        return start_tables(c, m);
    case 1: return running(c, m);
    case 2: wr16(c->r[14] + obj::STATE, 3); return handler_leave(c);
    case 3:
        wr16(c->r[14] + obj::PATTERN, 0);
        GCALL_ARGS(c, k0::F_0600F0A8, img(m, 0x0609D1BAu), c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, st03vs::SAVES_0609D020);
        GJUMP(c, k0::F_060093FA);
    default: return handler_leave(c);
    }
}
