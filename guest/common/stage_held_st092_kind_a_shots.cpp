// Motion mode 28 of ST092.BIN's kind A (action 222), written once against ST092.BIN's addresses for the
// stages that hold the kind at a shift (ST162.BIN's kind A, 0xB68 lower): the twin shots, the first on
// the first tick of animation frame 4 (48.0 x scale in front), the second on that of frame 6 (64.0 x
// scale in front), each a 320-byte object of GAME.BIN's object handler with the actor's X speed, and
// sound 34; standing once the animation has ended. The shots' fields are the fighter's throw as the
// other stages that hold it state it (guest/common/stage_leaper.h).
//
// Frame: R14, R13, R12, PR and MACL pushed; R14 = the actor, R13 = the shot, R12 = 0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "guest/st071/st071.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

namespace {

// The shot's blocks cleared, returning `ret` and on.
#define SHOT_BLOCKS(c, ret)                                                                                  \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (ret), (c)->r[13]);                                                \
        GCALL_ARGS((c), game::F_0606CD04, (ret) + 8u, (c)->r[13] + act::ANIM);                               \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 16u, (c)->r[13] + act::BOXES);                             \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 24u, (c)->r[13] + act::POS);                               \
        GCALL_ARGS((c), game::F_0606CDB8, (ret) + 32u, (c)->r[13] + act::STATUS_OBJ);                        \
    } while (0)
// The shot's last fields, the stat copy and sound 34, returning `ret` and on.
#define SHOT_END(c, turn, ret)                                                                               \
    do {                                                                                                     \
        stage_throw_tail((c)->r[14], (c)->r[13], (c)->r[12], (turn));                                        \
        wr8((c)->r[13] + obj::SAVED_SIDE, rd8((c)->r[14] + act::SAVED_SIDE));                                \
        wr32((c)->r[13] + obj::PARENT, (c)->r[14]);                                                          \
        GCALL_ARGS((c), game::F_0606F434, (ret), (c)->r[14], (c)->r[13]);                                    \
        GCALL_ARGS((c), k0::F_060082B4, (ret) + 8u, 34u);                                                    \
    } while (0)

}  // namespace

// 0609ABBC: motion mode 28, R4 = the actor. 0609AC00: the first shot's set-up (R13 = the shot, R12 = 0).
// 0609AC66: the first shot from its height on (R0 = the height's offset, MACL = scale x 56.0).
// 0609ACE8: frame 6's test of the timer, T = (the timer is 0); 0609AD0C: the second shot's creation
// past its allocation (R13 = the shot or 0, R12 = 0).
SH2_BODY(stg_0609ABBC, st092::F_0609ABBC, st092::F_0609AC00, st071::F_0609AC66, st092::F_0609ACE8,
         st031::F_0609AD0C)
void stg_0609ABBC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The entry is compared unmapped.
    if (entry == st092::F_0609AC00) goto first;
    if (entry == st071::F_0609AC66) goto first_rest;
    if (entry == st092::F_0609ACE8) goto six_timer;
    if (entry == st031::F_0609AD0C) goto second;
    push_saves(c, st092::SAVES_0609ABBC);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, img(m, 0x0609ABE2u), img(m, 0x0609ABF2u));
        c->r[13] = c->r[0];
        if (c->r[13] == 0) goto six;
    first:
        SHOT_BLOCKS(c, img(m, 0x0609AC0Au));
        stage_throw_head(c, c->r[14], c->r[13], 0x3000u);
        c->macl = rds16(c->r[14] + act::SCALE) * 0x3800u;
        c->r[0] = act::HEIGHT;
    first_rest:
        wr32(c->r[13] + c->r[0], rd32(c->r[14] + act::HEIGHT) - c->macl);
        wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
        wr32(c->r[13] + obj::VX, rd32(c->r[14] + act::VX));
        wr32(c->r[13] + obj::VDEPTH, c->r[12]);
        wr32(c->r[13] + obj::VHEIGHT, c->r[12]);
        SHOT_END(c, 0x0080u, img(m, 0x0609ACD2u));
    }
six:
    if (rd8(c->r[14] + act::FRAME) != 6) goto end;
    c->t = rd16(c->r[14] + act::FRAME_TIMER) == 0;
six_timer:
    if (c->t) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, img(m, 0x0609ACF6u), img(m, 0x0609AD06u));
        c->r[13] = c->r[0];
    second:
        if (c->r[13] != 0) {
            SHOT_BLOCKS(c, img(m, 0x0609AD16u));
            stage_throw_head(c, c->r[14], c->r[13], 0x4000u);
            stage_throw_body(c, c->r[14], c->r[13], c->r[12]);
            SHOT_END(c, 0x0380u, img(m, 0x0609AD84u));
        }
    }
end:
    c->r[4] = c->r[14];
    c->r[0] = rds8(c->r[14] + act::ANIM_END);
    pop_saves(c, st092::SAVES_0609ABBC);
    if (c->r[0] == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

#undef SHOT_BLOCKS
#undef SHOT_END
