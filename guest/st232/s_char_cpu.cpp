// The stage character's computer control: a control record's handler that starts the actor standing,
// hunts a random target with GAME.BIN's approach step, and runs the attack decision and the guard
// reaction against the nearest opponent every frame; its frame is pushed by a chain of four entries.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_cpu_hunt.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/st232.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st032_060A53EE(sh2_ctx *c);
void st03vs_0609BB1C(sh2_ctx *c);

namespace {

constexpr sh2_saves FRAME{14, 13, 12, SH2_PR};
constexpr uint32_t TIMER = 24;  // control record field: the target's countdown

enum handler_entry : uint32_t {
    H_START = 0x0609BA38u,
    H_PUSH_13 = 0x0609BA3Cu,
    H_PUSH_12 = 0x0609BA40u,
    H_PUSH_PR = 0x0609BA42u,
};

}  // namespace

// 0609BA38: the control record's handler (R4): R14 pushed, R14 = the record.
// 0609BA3C: R13 pushed, R4 = 48.
// 0609BA40: R12 pushed.
// 0609BA42: PR pushed; R13 = the actor, R12 = 0: the end test, the event hold, the pad words cleared,
// then the state: 0 starts the actor standing, 16 hunts and fights, 48 and 49 free the record.
SH2_INNER(st232_char_cpu, 0x0609BA38u, 0x0609BA3Cu, 0x0609BA40u, 0x0609BA42u)
void st232_char_cpu(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case H_PUSH_13: goto push_13;
    case H_PUSH_12: goto push_12;
    case H_PUSH_PR: goto push_pr;
    default: break;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
push_13:
    push(c, c->r[13]);
    c->r[4] = 48;
push_12:
    push(c, c->r[12]);
push_pr:
    push(c, c->pr);
    c->r[13] = rd32(c->r[14] + 8);
    c->r[12] = 0;
    if (rd16(c->r[14] + tsk::STATE) < c->r[4] &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + tsk::STATE, c->r[4]);
        goto dispatch;
    }
    if (rd8(k0::STORY_EVENT) != 0) goto leave;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
dispatch:
    switch (rd16(c->r[14] + tsk::STATE)) {
    case 0:
        if (rds16(c->r[13] + act::STATE) == 0) goto leave;
        wr16(c->r[14] + TIMER, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, 0x0609BA9Au);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        c->r[4] = 16;
        st032_060A53EE(c);
        return;
    case 16:
        if (!stage_cpu_retarget(c, {0x0609BAF0u, 0x0609BAF8u, 0x0609BB06u})) return;
        if (!stage_cpu_nearest(c, 0x0609BB10u)) return;
        if (c->r[0] == 0) goto leave;
        c->r[4] = c->r[14];
        GCALL(c, st232::F_0609BB70, 0x0609BB1Cu);
        st03vs_0609BB1C(c);
        return;
    case 48: wr16(c->r[14] + tsk::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, FRAME);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
leave:
    pop_saves(c, FRAME);
    RTS(c);
}
