// The glider's computer-control task (the handler of a control_record): it ends itself once the glider's
// own task has ended; otherwise, unless the story event runs, it clears the glider's pad words and, by
// its state, waits for the glider and stands it up, or fights (random targets, GAME.BIN's input step,
// the glider's attack decision, the guard reaction). The return points of the calls are chosen inside
// the routine.
//
// Frame: R14 and R13 (pushed at the head), then R12 and PR. Registers: R14 = the record, R13 = the
// glider, R12 = 0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FIGHT = 16, ENDING = 48, FREEING = 49;

void leave(sh2_ctx *c) {
    pop_saves(c, st121::SAVES_0609D6CE);
    RTS(c);
}

}  // namespace

// 0609D6CE the handler of record R4; 0609D6D2 past its pushes of R14 and R13 (the end test and the
// dispatch); 0609D718 the story-event test, the pad clear and the dispatch (R1 = the story-event byte,
// R12 = 0, R13 = the glider, R14 = the record, the frame pushed).
SH2_INNER(st121_glider_control, st121::F_0609D6CE, 0x0609D6D2u, 0x0609D718u)
void st121_glider_control(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st121::SAVES_0609D6CE;
    switch (entry) {
    case 0x0609D6D2u: goto pushed;
    case 0x0609D718u: goto event_test;
    default: break;
    }
    push_saves(c, st121::SAVES_0609D6CE_FIRST);
pushed:
    push_saves(c, S, 2);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < ENDING &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, ENDING);
        goto dispatch;
    }
    c->r[1] = (uint32_t)rds8(k0::STORY_EVENT);
event_test:
    if (c->r[1] != 0) return leave(c);
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
dispatch:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return leave(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609D738u, c->r[13]);
        wr8(c->r[13] + act::ACTION, FIGHT);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, FIGHT);
        return leave(c);
    case FIGHT:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, 0x0609D772u, c->r[13]);
            wr32(c->r[14] + ctl::TARGET, c->r[0]);
            GRANDOM(c, 0x0609D77Au);
            wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        }
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609D78Cu, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609D794u, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return leave(c);
        GCALL_ARGS(c, st121::F_0609D7F8, 0x0609D7A2u, c->r[14]);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606CBF8);
        return;
    case ENDING: wr16(c->r[14] + ctl::STATE, FREEING); [[fallthrough]];
    case FREEING:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return leave(c);
    }
}
