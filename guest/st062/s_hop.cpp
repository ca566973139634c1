// The hop-away task of an actor: no pad input while it runs; inside the right screen edge the actor
// jumps far to the right, and on each landing it turns to the camera's centre. The task frees itself
// once its actor is gone or ending.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st062/st062.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t HOPPING = 24;  // u16 of the task record: a hop is under way
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R, CAMERA_X = game::CAMERA + cam::X;

}  // namespace

// 0609A2CC: R4 = the task record (state 0 until its actor has run its set-up, then 1; +8 the actor).
SH2_ENTRY void st062_0609A2CC(sh2_ctx *c) {
    push_saves(c, st062::SAVES_0609A2CC);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + tsk::DATA);
    if (rd16(c->r[14] + act::RUN) == 0 || rd16(c->r[14] + act::STATE) >= 2) {
        c->r[4] = c->r[13];
        pop_saves(c, st062::SAVES_0609A2CC);
        GJUMP(c, k0::F_060093FA);
    }
    wr16(c->r[14] + act::CHANGED, 0);
    wr16(c->r[14] + act::PRESSED, 0);
    wr16(c->r[14] + act::HELD, 0);
    if (rd8(k0::STORY_PAUSE) != 0) goto exit;
    switch (rd16(c->r[13] + tsk::STATE)) {
    case 0:
        if (rd16(c->r[14] + act::STATE) == 0) goto exit;
        wr16(c->r[13] + HOPPING, 0);
        wr16(c->r[13] + tsk::STATE, 1);
        break;
    case 1: break;
    default: goto exit;
    }
    if (rd16(c->r[13] + HOPPING) == 0 && (int32_t)rd32(c->r[14] + act::X) <= (int32_t)rd32(EDGE_R)) {
        GCALL_ARGS(c, game::F_06062876, 0x0609A366u, c->r[14], rd32(c->r[14] + act::X) + 0x01000000u,
                   0x00600000u, 0u);
        wr16(c->r[13] + HOPPING, 1);
    }
    if (rd16(c->r[13] + HOPPING) != 0 && rd8(c->r[14] + act::ACTION) == 16) {
        wr16(c->r[13] + HOPPING, 0);
        c->r[4] = c->r[14];
        c->r[5] = rd32(CAMERA_X);
        pop_saves(c, st062::SAVES_0609A2CC);
        GJUMP(c, game::F_06062810);
    }
exit:
    pop_saves(c, st062::SAVES_0609A2CC);
    RTS(c);
}
