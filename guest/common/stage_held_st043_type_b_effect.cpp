// The charge effect of ST043.BIN's type B character, written once against ST043.BIN's addresses for the
// stages that hold the character at a shift (ST103.BIN's type B, 0x42C higher): a 212-byte object made from
// the spawn request that plays one animation of GAME.BIN's effect sprites (resource entry 45) where it was
// spawned, scaled and mirrored, drawn while it lies in the (widened) screen window, and freed the frame
// after the animation ends.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SS = st043::SAVES_060A45B2;

constexpr uint32_t GRAPHICS = game::RES_DIR + 16 * 45;  // pattern table, animation table, third word
static_assert(GRAPHICS == 0x06095634u);

void leave(sh2_ctx *c, const sh2_reloc *) {
    pop_saves(c, SS);
    RTS(c);
}

// The running frame: the scales, the animation advanced unless updates are held (the object ends,
// undrawn, once it has played out), the frame loaded and mirrored, the placement and the draw.
void running(sh2_ctx *c, const sh2_reloc *m) {
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)rds16(c->r[14] + obj::STRETCH_X));
    GDIVIDE(c, c->macl, c->r[12], img(m, 0x060A464Au));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)rds16(c->r[14] + obj::STRETCH_Y));
    GDIVIDE(c, c->macl, c->r[12], img(m, 0x060A465Eu));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, img(m, 0x060A466Eu), c->r[14] + obj::ANIM);
        if (rds8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            return leave(c, m);
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, img(m, 0x060A4680u), c->r[14] + obj::ANIM);
    stage_effect_frame(c->r[14]);
    GCALL_ARGS(c, game::F_0606D2BC, img(m, 0x060A46B0u), c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    if (!stage_effect_placed(c->r[14])) return leave(c, m);
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, SS);
    GJUMP(c, k0::F_0600F0A8);
}

// The set-up from the frame length's store on (R2 = the length, R12 = 0x100, R13 = 0), then state 1.
void start_rest(sh2_ctx *c, const sh2_reloc *m) {
    wr8(c->r[14] + obj::FRAME_LEN, c->r[2]);
    for (uint32_t f : {obj::FRAME, obj::ANIM_END, obj::LAST_FRAME, obj::NUDGE_X, obj::NUDGE_Y})
        wr8(c->r[14] + f, c->r[13]);
    stage_effect_start_end(c->r[14]);
    wr16(c->r[14] + obj::STATE, 1);
    running(c, m);
}
// New (R1 = the update-hold byte): waits while updates are held; else the draw record, the sprites and
// the animation, and state 1's work.
void start(sh2_ctx *c, const sh2_reloc *m) {
    if (c->r[1] != 0) return leave(c, m);
    GCALL_ARGS(c, k0::F_06005C04, img(m, 0x060A45DAu), c->r[14] + obj::DRAW);
    const uint32_t o = c->r[14];
    wr16(o + obj::DRAW_JOB, 1);
    wr32(o + obj::PATTERN_TABLE, rd32(GRAPHICS));
    wr16(o + obj::PATTERN, c->r[13]);
    wr32(o + obj::ANIM, rd32(GRAPHICS + 4));
    wr32(o + obj::BOXES, rd32(GRAPHICS + 8));
    wr16(o + obj::FRAME_TIMER, 0xFFFF);
    c->r[2] = 8;
    start_rest(c, m);
}

void handler(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, SS);
    c->r[14] = c->r[4];
    c->r[12] = 0x100;
    c->r[13] = 0;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0: c->r[1] = (uint32_t)rds8(k0::STORY_PAUSE); return start(c, m);
    case 1: return running(c, m);
    case 2: wr16(c->r[14] + obj::STATE, 3); return leave(c, m);
    case 3:
        // The last draw with pattern 0, then the object frees its records.
        wr16(c->r[14] + obj::PATTERN, c->r[13]);
        GCALL_ARGS(c, k0::F_0600F0A8, img(m, 0x060A462Au), c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, SS);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return leave(c, m);
    }
}

}  // namespace

// 060A45B2: the handler of the charge-effect object R4.
SH2_BODY(stg_060A45B2, st043::F_060A45B2)
void stg_060A45B2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    handler(c, m);
}

// 060A461C: state 0 with the frame pushed (R1 = the update-hold byte, R12 = 0x100, R13 = 0, R14 the
// object). 060A464E: the set-up from the frame length's store on (R2 = 8), then state 1's work.
SH2_BODY(stg_060A461C, st043::F_060A461C)
void stg_060A461C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, m);
}
SH2_BODY(stg_060A464E, st043::F_060A464E)
void stg_060A464E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start_rest(c, m);
}
// 060A467A: the running frame with the frame pushed (R12 = 0x100, R13 = 0, R14 the object).
SH2_BODY(stg_060A467A, st043::F_060A467A)
void stg_060A467A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    running(c, m);
}

// 060A47B8: the charge-effect object from the spawn request R4: R0 = the object, or 0 when no task
// records were free.
SH2_BODY(stg_060A47B8, st043::F_060A47B8)
void stg_060A47B8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st043::SAVES_060A47B8);
    c->r[13] = c->r[4];
    GNEW_TASK(c, 212, 176, 528, img(m, st043::F_060A45B2), img(m, 0x060A47C6u), img(m, 0x060A47D4u));
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x060A47E2u), c->r[14]);
        GCALL_ARGS(c, game::F_0606CD04, img(m, 0x060A47EAu), c->r[14] + obj::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x060A47F2u), c->r[14] + obj::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x060A47FAu), c->r[14] + obj::POS);
        stage_effect_copy(c->r[14], c->r[13]);
        stage_effect_copy_rest(c->r[14], c->r[13]);
    }
    c->r[0] = c->r[14];
    pop_saves(c, st043::SAVES_060A47B8);
    RTS(c);
}
// 060A481C: the effect object's copies from its scale's store on (R0 = 164, R3 = the request's scale,
// R13 the request, R14 the object), then R0 = the object.
SH2_BODY(stg_060A481C, st043::F_060A481C)
void stg_060A481C(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    wr16(c->r[14] + c->r[0], c->r[3]);
    stage_effect_copy_motion(c->r[14], c->r[13]);
    stage_effect_copy_rest(c->r[14], c->r[13]);
    c->r[0] = c->r[14];
    pop_saves(c, st043::SAVES_060A47B8);
    RTS(c);
}
// 060A4842: the effect object's copies from its animation on (R13 the request, R14 the object), then
// R0 = the object.
SH2_BODY(stg_060A4842, st043::F_060A4842)
void stg_060A4842(sh2_ctx *c, const sh2_reloc *, uint32_t) {
    wr8(c->r[14] + obj::ANIMATION, rd8(c->r[13] + 52));
    stage_effect_copy_rest(c->r[14], c->r[13]);
    c->r[0] = c->r[14];
    pop_saves(c, st043::SAVES_060A47B8);
    RTS(c);
}
