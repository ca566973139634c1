// Kind A's computer control: the per-frame task (the end of the actor, the pause, the pad words cleared,
// the start-up, a target now and then for GAME.BIN's approach input, the nearest opponent, the attack
// decisions, the guard reaction, the record freed at the end), which the aura fighter's and the command
// fighter's control tasks share, and kind A's attack decisions that press the pad words or complete a command
// slot by the distances, the floors and random draws.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT8 = 322, SLOT10 = 330, SLOT14 = 346, SLOT15 = 350;  // completed flags

const sh2_saves &S = st222::SAVES_0609BC18;
const sh2_saves &T = st222::SAVES_0609BD24;

void task_done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}
void decided(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, T);
    RTS(c);
}

bool below(uint32_t v, uint32_t bound) {
    return (int32_t)v < (int32_t)bound;
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above_floor(uint32_t a) {
    return below(rd32(a + act::HEIGHT), rd32(a + act::FLOOR));
}
// A command: the slot's completed flag and the changed word, no turn.
void command(sh2_ctx *c, uint32_t flag, uint32_t changed) {
    wr8(c->r[14] + flag, 1);
    wr16(c->r[14] + act::CHANGED, changed);
}
uint32_t slot_14_15(sh2_ctx *c) {
    return rd8(c->r[14] + act::FACING) == 0 ? SLOT14 : SLOT15;
}

// The control task of kinds A and the aura fighter, R4 = the control record (R14), R13 = the actor A,
// R12 = 0. The actor's end (task state 2 or more, or freed) sets state 48 and skips the pause and the pad
// words; otherwise nothing while a scene runs, then the pad words cleared and the state's step: 0 starts
// the actor standing once it runs, 16 plays it (a target now and then, the approach, the nearest
// opponent, the kind's attack decisions `decide`, the guard reaction by a jump), 48 and 49 free the
// record. Kind A tests the state for the end signed, the aura fighter unsigned; the return points lie
// `base` on. `pushed_two`: entered with R14 = the record and R14, R13 pushed (R4 = 48), so only R12 and PR
// are pushed.
// `from`: kind A's inner entries (R14 = the record, R13 = the actor, R12 = 0, the frame pushed): the end
// test on, the dispatch on the state (R0 = it), the end of state 0's start-up from its reset's return, the
// store of the nearest opponent (R0 = it).
enum task_from { T_HEAD, T_END_TEST, T_DISPATCH, T_STARTED, T_NEAREST };
void control_task(sh2_ctx *c, uint32_t decide, bool signed_state, uint32_t base, bool pushed_two = false,
                  task_from from = T_HEAD) {
    uint32_t state;
    bool running;
    if (from == T_END_TEST) goto end_test;
    if (from == T_DISPATCH) goto dispatch;
    if (from == T_STARTED) goto started;
    if (from == T_NEAREST) goto nearest;
    if (pushed_two) {
        push(c, c->r[12]);
        push(c, c->pr);
    } else {
        push_saves(c, S);
        c->r[14] = c->r[4];
    }
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
end_test:
    state = rd16(c->r[14] + ctl::STATE);
    running = signed_state ? (int32_t)(int16_t)state < 48 : state < 48;
    if (running && (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return task_done(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    c->r[0] = rd16(c->r[14] + ctl::STATE);
dispatch:
    switch (c->r[0]) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return task_done(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, base + 0x62u, c->r[13]);
    started:
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        return task_done(c);
    case 16: break;
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
    default: return task_done(c);
    }

    // A new target when the countdown has run out (the next in 1 to 1280 frames).
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    } else {
        GCALL_ARGS(c, game::F_0606ECF2, base + 0xA2u, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, base + 0xAAu);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, base + 0xCAu, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, base + 0xD2u, c->r[13]);
nearest:
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return task_done(c);
    GCALL_ARGS(c, decide, base + 0xE8u, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
}

}  // namespace

// 0609BC18: kind A's control task. 0609BC2C: from the end test; 0609BC5C: the dispatch on the state (R0
// = it); 0609BCF2: the store of the nearest opponent (R0 = it), then the decisions and the guard. Each in
// the task's frame with R14 = the record, R13 = the actor, R12 = 0, the registers the body holds there
// (no other path reaches them). 060A1136: the aura fighter's task (its decisions at 060A1248).
SH2_INNER(st222_kind_a_task, st222::F_0609BC18, 0x0609BC2Cu, 0x0609BC5Cu, 0x0609BCF2u)
void st222_kind_a_task(sh2_ctx *c, uint32_t e) {
    const task_from from = e == 0x0609BC2Cu   ? T_END_TEST
                           : e == 0x0609BC5Cu ? T_DISPATCH
                           : e == 0x0609BCF2u ? T_NEAREST
                                              : T_HEAD;
    control_task(c, st222::F_0609BD24, true, st222::F_0609BC18, false, from);
}
// 0609BC8E: the end of state 0's start-up, past its call of the action reset (which returns 0x14 bytes
// before it): after that call the start-up only stores constants and R12 = 0 (the action, the motion
// mode, the two speeds, the state 16) and returns, so the row runs those stores from the call's return
// and stores the same values again.
SH2_ENTRY void st222_0609BC8E(sh2_ctx *c) {
    control_task(c, st222::F_0609BD24, true, st222::F_0609BC18, false, T_STARTED);
}
SH2_ENTRY void st222_060A1136(sh2_ctx *c) {
    control_task(c, st222::F_060A1248, false, 0x060A1136u);
}
// 060A5244: the command fighter's (its decisions at 060A537C). 060A524A: R14 = the record, R14 and R13
// pushed, R4 = 48.
SH2_ENTRY void st222_060A5244(sh2_ctx *c) {
    control_task(c, st222::F_060A537C, false, 0x060A5244u);
}
SH2_ENTRY void st222_060A524A(sh2_ctx *c) {
    control_task(c, st222::F_060A537C, false, 0x060A5244u, true);
}

// 0609BD24: R4 = the control record; A = +8 (R14), O = +16 (R13), R12 = dx, R11 = dy, the local the
// direction toward O. A success roll, the depth gate, then the floor rules (a jump toward O now and then
// from afar, the shot's release in action 221, the specials and the two columns of attacks by dx) and the
// air rules by the heights; a press ends with GAME.BIN's turn toward O, a command without it.
// 0609BD7C: from the depth gate (R0 = dz); 0609BDB4: the floor rules (both on their floors); 0609C058: the
// press's two words (R0 = the first's offset, R1 its value, R11 the second's) and the turn. Each in the
// frame with the registers the body holds there (R14 = A, R13 = O, R12 = dx, R11 = dy, the local the
// direction toward O; no other path reaches them).
SH2_INNER(st222_kind_a_decisions, st222::F_0609BD24, 0x0609BD7Cu, 0x0609BDB4u, 0x0609C058u)
void st222_kind_a_decisions(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609BD7Cu) goto depth_gate;
    if (e == 0x0609BDB4u) goto floor_rules;
    if (e == 0x0609C058u) goto two_words;
    push_saves(c, T);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609BD3Au, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return decided(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609BD4Cu);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609BD5Cu);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609BD6Cu);
depth_gate:
    if ((int32_t)c->r[0] > 0x100000) return decided(c);
    wr32(c->r[15], below(rd32(c->r[14] + act::X), rd32(c->r[13] + act::X)) ? 0x80u : 0x40u);
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) goto air;

    // Both on their floors.
floor_rules:
    if ((int32_t)c->r[12] > 0x800000 && below(c->r[12], 0xA00000)) {
        GRANDOM(c, 0x0609BDC8u);
        if ((c->r[0] & 15u) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            return decided(c);
        }
    }
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if (below(c->r[12], 0x800000)) wr16(c->r[14] + act::PRESSED, 0x1000);
        return decided(c);
    }
    GRANDOM(c, 0x0609BDF6u);
    if ((c->r[0] & 63u) == 0) {
        command(c, slot_14_15(c), 0x1000);
        return decided(c);
    }
    GRANDOM(c, 0x0609BE12u);
    if (c->r[0] & 1u) {
        if (below(c->r[12], 0x300000)) {
            c->r[4] = rd32(c->r[15]), c->r[5] = 4;
            goto press;
        }
        if (below(c->r[12], 0x400000)) {
            c->r[4] = 0, c->r[5] = 1;
            goto press;
        }
        if (below(c->r[12], 0x500000)) {
            c->r[4] = 0, c->r[5] = 4;
            goto press;
        }
        if (below(c->r[12], 0x600000)) {
            c->r[4] = rd32(c->r[15]), c->r[5] = 1;
            goto press;
        }
        if (below(c->r[12], 0x800000)) {
            c->r[4] = rd32(c->r[15]), c->r[5] = 4;
            goto press;
        }
        if (below(c->r[12], 0x1000000)) {
            GRANDOM(c, 0x0609BEAEu);
            if ((c->r[0] & 15u) == 0) {
                command(c, slot_14_15(c), 1);
                return decided(c);
            }
        }
        if (below(c->r[12], 0x2000000)) {
            GRANDOM(c, 0x0609BEDEu);
            if ((c->r[0] & 15u) == 0) {
                command(c, slot_14_15(c), 4);
                return decided(c);
            }
        }
        goto air;
    }
    if (below(c->r[12], 0x300000)) {
        c->r[4] = 0x20, c->r[5] = 1;
        goto press;
    }
    if (below(c->r[12], 0x500000)) {
        c->r[4] = 0x20, c->r[5] = 4;
        goto press;
    }
    if (below(c->r[12], 0x800000)) {
        command(c, SLOT10, 1);
        return decided(c);
    }
    if (below(c->r[12], 0x1000000)) {
        GRANDOM(c, 0x0609BF42u);
        if ((c->r[0] & 15u) == 0) {
            command(c, SLOT10, 4);
            return decided(c);
        }
    }

    // The heights: A on its floor and O in the air, A above O, both in the air with O above A.
air:
    if (on_floor(c->r[14]) && above_floor(c->r[13])) {
        if (below(c->r[12], 0x600000) && below(c->r[11], 0x600000)) {
            command(c, SLOT8, 1);
            return decided(c);
        }
        if (below(c->r[12], 0x800000) && below(c->r[11], 0x800000)) {
            command(c, SLOT8, 4);
            return decided(c);
        }
    }
    if (below(rd32(c->r[14] + act::HEIGHT), rd32(c->r[13] + act::HEIGHT))) {
        if (below(c->r[12], 0x400000) && below(c->r[11], 0x500000)) {
            c->r[4] = 0x20, c->r[5] = 1;
            goto press;
        }
        if (below(c->r[12], 0x800000) && below(c->r[11], 0x600000)) {
            c->r[4] = 0x20, c->r[5] = 4;
            goto press;
        }
    }
    if (above_floor(c->r[14]) && above_floor(c->r[13]) &&
        (int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (below(c->r[12], 0x400000) && below(c->r[11], 0x500000)) {
            c->r[4] = 0, c->r[5] = 1;
            goto press;
        }
        if (below(c->r[12], 0x600000) && below(c->r[11], 0x600000)) {
            c->r[4] = 0, c->r[5] = 4;
            goto press;
        }
    }
    return decided(c);

    // A press: held R4, newly pressed R5, written by the common tail as R1 at R14 + R0 (the held word) and
    // R11 past it, then the turn toward O.
press:
    c->r[0] = act::HELD;
    c->r[1] = c->r[4];
    c->r[11] = c->r[5];
two_words:
    wr16(c->r[14] + c->r[0], c->r[1]);
    wr16(c->r[14] + c->r[0] + 2, c->r[11]);
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609C066u, c->r[14], c->r[13]);
    decided(c);
}
