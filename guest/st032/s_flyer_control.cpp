// The flying character's computer control: the task that clears the actor's pads each frame and then
// fights (walks toward a random opponent, then the fight decisions against the nearest one) or
// follows a leader (toward it, then copies its pads when close or fights when farther), and frees
// itself once the actor is gone.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A61C0, vs_060A3678)

namespace {

constexpr uint32_t LEADER = 20;  // u32 the leader of the follower states; 0 = none
constexpr uint32_t CLOSE = 0x300000;

enum : uint32_t {
    // 060A5FF8: the control task, R4 = its record; returns to the task runner.
    C_START = 0x060A5FF8u,
    // 060A603C: the states other than 0 and 16 (R0 = the state).
    C_OTHER = 0x060A603Cu,
    // 060A606E: state 0 after the first two pads are cleared (R0 = 420).
    C_WAIT_CLEARED = 0x060A606Eu,
    // 060A60A0: state 16 (R4 = the suppression flag).
    C_FIGHT = 0x060A60A0u,
    // 060A60D2: state 16 after the retarget timer.
    C_FIGHT_TIMED = 0x060A60D2u,
    // 060A6136: state 17 with the flag set: state 18.
    C_TO_18 = 0x060A6136u,
    // 060A6178: state 18 after the leader tests (T = the leader's run length is 0).
    C_18_TESTED = 0x060A6178u,
    // 060A61B4: state 48 (R0 = the state).
    C_48 = 0x060A61B4u,
};

void clear_pads(uint32_t a) {
    wr16(a + act::HELD, 0);
    wr16(a + act::PRESSED, 0);
    wr16(a + act::CHANGED, 0);
}

}  // namespace

// R14 = the control record, R13 = the actor, R12 = 0, R11 = 2, R10 = the leader, R4 = the
// suppression flag during the dispatch.
SH2_INNER(st032_control, 0x060A5FF8u, 0x060A603Cu, 0x060A606Eu, 0x060A60A0u, 0x060A60D2u, 0x060A6136u,
          0x060A6178u, 0x060A61B4u)
void st032_control(sh2_ctx *c, uint32_t from) {
    switch (from) {
    case C_OTHER: goto other;
    case C_WAIT_CLEARED: goto wait_cleared;
    case C_FIGHT: goto fight;
    case C_FIGHT_TIMED: goto fight_timed;
    case C_TO_18: goto to_18;
    case C_18_TESTED: goto tested_18;
    case C_48: goto state_48;
    default: break;
    }
    push_saves(c, st032::SAVES_060A5FF8);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0))
        wr16(c->r[14] + ctl::STATE, 48);
    c->r[11] = 2;
    c->r[12] = 0;
    c->r[10] = rd32(c->r[14] + LEADER);
    c->r[4] = (uint32_t)(int32_t)rds8(k0::STORY_EVENT);
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    if (c->r[0] == 16) goto fight;
    if (c->r[0] != 0) goto other;
    if (c->r[4] != 0) goto leave;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    c->r[0] = act::PRESSED;
wait_cleared:
    wr16(c->r[13] + act::CHANGED, 0);
    if (rd16(c->r[13] + act::STATE) == 0) goto leave;
    wr16(c->r[14] + ctl::RETARGET, 0);
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A6084u, c->r[13]);
    wr8(c->r[13] + act::ACTION, 16);
    wr8(c->r[13] + act::MOTION, 2);
    wr32(c->r[13] + act::VX, 0);
    wr32(c->r[13] + act::VHEIGHT, 0);
    wr16(c->r[14] + ctl::STATE, 16);
    goto leave;
fight:
    if (c->r[4] != 0) goto leave;
    clear_pads(c->r[13]);
    if ((int16_t)rd16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, 0x060A60BEu, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, 0x060A60C8u);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
    }
fight_timed:
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x060A60E0u, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x060A60EAu, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto leave;
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_060A5FF8);
    GJUMP(c, st032::F_060A61E0);
other:
    if (c->r[0] == 17) {
        if (rd16(c->r[10] + act::STATE) >= 2 || rds16(c->r[10] + act::RUN) == 0) goto remove;
        if (c->r[4] != 0) {
        to_18:
            wr16(c->r[14] + ctl::STATE, 18);
            goto leave;
        }
        clear_pads(c->r[13]);
        wr32(c->r[14] + ctl::TARGET, rd32(c->r[14] + LEADER));
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, st032::F_060A64A8, 0x060A6128u, c->r[14]);
        if (rd32(c->r[14] + LEADER) == 0) goto leave;
        // The imitation step: everything but R14's saved copy popped.
        c->r[4] = c->r[14];
        c->pr = pop(c);
        for (int r = 10; r <= 13; ++r) c->r[r] = pop(c);
        c->r[14] = rd32(c->r[15]);
        c->r[0] = act::X;
        GJUMP(c, st032::F_060A65F6);
    }
    if (c->r[0] == 18) {
        if (rd16(c->r[10] + act::STATE) >= 2) goto remove;
        c->t = rds16(c->r[10] + act::RUN) == 0;
    tested_18:
        if (c->t) goto remove;
        if (c->r[4] == 0) {
            wr16(c->r[14] + ctl::STATE, 17);
            goto leave;
        }
        clear_pads(c->r[13]);
        wr32(c->r[14] + ctl::TARGET, rd32(c->r[14] + LEADER));
        if (rd32(c->r[14] + ctl::TARGET) == 0) goto leave;
        c->r[4] = c->r[14];
        pop_saves(c, st032::SAVES_060A5FF8);
        GJUMP(c, st032::F_060A64A8);
    }
    if (c->r[0] == 48) {
    state_48:
        wr16(c->r[14] + ctl::STATE, 49);
        goto release;
    }
    if (c->r[0] == 49) goto release;
    goto leave;
remove:
    wr16(c->r[13] + act::STATE, c->r[11]);
    goto leave;
release:
    c->pr = pop(c);
    c->r[10] = pop(c);
    c->r[4] = c->r[14];
    c->r[3] = k0::F_060093FA;
    GJUMP(c, st032::F_060A61C0);
leave:
    pop_saves(c, st032::SAVES_060A5FF8);
    RTS(c);
}

// The imitation step: R12 = the record, R14 = the actor, R13 = the leader, R11 = the absolute value,
// [R15] = dX; from 060A6630 R4 = dZ and R5 = 0x300000.
// 060A65F6: the imitation step of state 17 (R4 = the record, the task's R14 still on the stack).
// 060A6630: the imitation step with dX below 0x300000 (R4 = dZ, R5 = 0x300000).
SH2_INNER(st032_imitate, 0x060A65F6u, 0x060A6630u)
void st032_imitate(sh2_ctx *c, uint32_t entry) {
    const bool at_depth = entry == 0x060A6630u;
    if (at_depth) goto depth;
    push_saves(c, st032::SAVES_060A65F6, 1);
    c->r[15] -= 4;
    c->r[12] = c->r[4];
    c->r[14] = rd32(c->r[12] + ctl::ACTOR);
    c->r[13] = rd32(c->r[12] + LEADER);
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], 0x060A660Cu, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, c->r[11], 0x060A661Cu, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    c->r[4] = c->r[0];
    c->r[5] = CLOSE;
    if ((int32_t)rd32(c->r[15]) >= (int32_t)c->r[5]) goto fight;
depth:
    if ((int32_t)c->r[4] >= (int32_t)c->r[5]) goto fight;
    wr16(c->r[14] + act::PRESSED, rd16(c->r[13] + act::PRESSED));
    wr16(c->r[14] + act::HELD, rd16(c->r[13] + act::HELD));
    wr16(c->r[14] + act::CHANGED, rd16(c->r[13] + act::CHANGED));
    goto leave;
fight:
    GCALL_ARGS(c, game::F_0606EA28, 0x060A6648u, c->r[14]);
    wr32(c->r[12] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto leave;
    c->r[4] = c->r[12];
    c->r[15] += 4;
    c->pr = pop(c);
    for (int r = 11; r <= 13; ++r) c->r[r] = pop(c);
    GJUMP(c, st032::F_060A6662);
leave:
    c->r[15] += 4;
    pop_saves(c, st032::SAVES_060A65F6);
    RTS(c);
}

// 060A6662: pops R14 and enters the fight decisions with R4 = the record.
SH2_ENTRY void st032_060A6662(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, st032::F_060A61E0);
}
