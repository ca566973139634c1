// Kind A's computer control: the control task (the actor's pad words cleared every frame, a random
// target kept for a random time and approached through GAME.BIN's input step, the attack decision
// against the nearest opponent, then GAME.BIN's guard reaction) and the attack decision, which from the
// distances and random draws writes simulated pad words or a completed command slot for the kind's own
// checks.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st081_0609DD10(sh2_ctx *c);  // slot 14's request, the decision's frame popped (stage_st081.cpp)

namespace {

// The completed flags of the command slots the decision sets.
constexpr uint32_t SLOT8 = 322, SLOT10 = 330, SLOT14 = 346, SLOT15 = 350;

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

}  // namespace

// 0609F040: the control task is held through the module's map
// (guest/common/stage_held_kind_a_cpu_task.cpp).

namespace {

enum decision_entry : uint32_t {
    E_DECISION = 0x0609F14Cu,
    E_RANDOM_BRANCH = 0x0609F282u,
};

}  // namespace

// 0609F14C: the attack decision of record R4 (R14 = the actor, R13 = the nearest opponent, R12 = dx, R8 =
// dy, R9 = 4, R10 = the turn toward the opponent, R11 = 1, the direction toward it in the local word):
// nothing on a failed chance roll or beyond 16.0 in depth; the ground duel when both stand on their
// floors, else the air decision.
// 0609F282: the random branch, R0 = a draw of 0 to 63.
SH2_INNER(st122_kind_a_decision, 0x0609F14Cu, 0x0609F282u)
void st122_kind_a_decision(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st122::SAVES_0609F14C;
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;
    int32_t dx = 0, dy = 0;
    switch (e) {
    case E_RANDOM_BRANCH: goto random_branch;
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609F166u);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609F176u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609F184u);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609F192u);
    if ((int32_t)c->r[0] > 0x100000) goto leave;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x40u : 0x80u);
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) goto air;
    // The ground duel.
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
        GRANDOM(c, 0x0609F1DEu);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD,
                 (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x50u : 0x90u);
            goto leave;
        }
    }
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if ((int32_t)c->r[12] < 0x800000) wr16(c->r[14] + act::PRESSED, 0x1000);
        goto leave;
    }
    GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609F272u, 0x0609F27Au);
random_branch:
    if (c->r[0] == 0) {
        slot = rd8(c->r[14] + act::FACING) == 0 ? SLOT14 : SLOT15, changed = 0x1000;
        goto flag;
    }
    GRANDOM(c, 0x0609F2A8u);
    dx = (int32_t)c->r[12];
    if (c->r[0] & 1u) {
        struct row {
            int32_t below;
            bool toward;
            uint32_t pressed;
        };
        static const row ODD[] = {{0x300000, true, 4},
                                  {0x400000, false, 1},
                                  {0x500000, false, 4},
                                  {0x600000, true, 1},
                                  {0x800000, true, 4}};
        for (const row &r : ODD)
            if (dx < r.below) {
                held = r.toward ? rd32(c->r[15]) : 0, pressed = r.pressed;
                goto pad;
            }
        if (dx < 0x1000000) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609F33Eu, 0x0609F346u);
            if (c->r[0] == 0) {
                slot = rd8(c->r[14] + act::FACING) == 0 ? SLOT14 : SLOT15, changed = 1;
                goto flag;
            }
        }
        if ((int32_t)c->r[12] >= 0x2000000) goto air;
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609F378u, 0x0609F380u);
        if (c->r[0] != 0) goto air;
        if (rd8(c->r[14] + act::FACING) != 0) {
            slot = SLOT15, changed = 4;
            goto flag;
        }
        return st081_0609DD10(c);  // 0609F392: +346 = R11, +422 = R9, the frame popped
    }
    if (dx < 0x300000) {
        held = 0x20, pressed = 1;
        goto pad;
    }
    if (dx < 0x500000) {
        held = 0x20, pressed = 4;
        goto pad;
    }
    if (dx < 0x800000) {
        slot = SLOT10, changed = 1;
        goto flag;
    }
    if (dx < 0x1000000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609F40Eu, 0x0609F416u);
        if (c->r[0] == 0) {
            slot = SLOT10, changed = 4;
            goto flag;
        }
    }
air:
    dx = (int32_t)c->r[12], dy = (int32_t)c->r[8];
    if (on_floor(c->r[14]) && airborne(c->r[13])) {
        // Anti-air: slot 8.
        if (dx < 0x600000 && dy < 0x600000) {
            slot = SLOT8, changed = 1;
            goto flag;
        }
        if (dx < 0x800000 && dy < 0x800000) {
            slot = SLOT8, changed = 4;
            goto flag;
        }
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        // From above.
        if (dx < 0x400000 && dy < 0x500000) {
            held = 0x20, pressed = 1;
            goto pad;
        }
        if (dx < 0x800000 && dy < 0x600000) {
            held = 0x20, pressed = 4;
            goto pad;
        }
    }
    // From below: both airborne, the actor lower down.
    if (!airborne(c->r[14]) || !airborne(c->r[13]) ||
        (int32_t)rd32(c->r[14] + act::HEIGHT) <= (int32_t)rd32(c->r[13] + act::HEIGHT))
        goto leave;
    if (dx < 0x400000 && dy < 0x500000) {
        held = 0, pressed = 1;
        goto pad;
    }
    if (dx < 0x600000 && dy < 0x600000) {
        held = 0, pressed = 4;
        goto pad;
    }
    goto leave;
pad:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], 0x0609F4F8u, c->r[14], c->r[13]);
    goto leave;
flag:
    wr8(c->r[14] + slot, c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
// 0609F392: slot 14's request with button 0x0004 (+346 = R11, +422 = R9), then the epilogue.
SH2_SAME(0x0609F392, st081_0609DD10)
