// The first stage character's computer-control task (a control record, R4 = it): each frame its actor's
// pad words are cleared; from the standing start it steers toward a random target through GAME.BIN's
// input step and answers the nearest opponent with the stage's control step and GAME.BIN's guard
// reaction; the task ends once its actor is gone. Frame R14, R13, R12, PR: R14 = the record, R13 = its
// actor, R12 = 0. The state store and the target pick with the frame's steps follow (0609BB8A, 0609BBBA);
// the ending is the stage's routine before them (run where it lies). The return points of the calls are
// chosen inside the routines.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DRIVING = 16, ENDING = 48;

void task_done(sh2_ctx *c) {
    pop_saves(c, st211::SAVES_0609BB0A);
    RTS(c);
}

}  // namespace

// 0609BB0A: the task, R4 = the record. 0609BB1C: past the frame, R0 = the state, R4 = 48, R13 = the
// actor, R14 = the record.
SH2_INNER(st211_char_a_control, 0x0609BB0Au, 0x0609BB1Cu)
void st211_char_a_control(sh2_ctx *c, uint32_t e) {
    if (e != 0x0609BB1Cu) {
        push_saves(c, st211::SAVES_0609BB0A);
        c->r[14] = c->r[4];
        c->r[13] = rd32(c->r[14] + ctl::ACTOR);
        c->r[4] = ENDING;
        c->r[0] = rd16(c->r[14] + ctl::STATE);
    }
    c->r[12] = 0;
    if ((c->r[0] & 0xFFFFu) < c->r[4] &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, ENDING);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return task_done(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        // Once the actor has started: standing in motion mode 2, still; then state 16 through the store.
        if (rd16(c->r[13] + act::STATE) == 0) return task_done(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609BB4Eu, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        c->r[0] = DRIVING;
        GJUMP(c, st211::F_0609BB8A);
    case DRIVING:
        // The countdown run out: the pick of a new target, which goes on as below.
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) <= 0) {
            c->r[2] = game::F_0606ECF2;
            GJUMP(c, st211::F_0609BBBA);
        }
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1);
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609BB74u, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609BB7Cu, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return task_done(c);
        GCALL_ARGS(c, st211::F_0609BC14, 0x0609BB86u, c->r[14]);
        c->r[4] = c->r[14];
        pop_saves(c, st211::SAVES_0609BB0A);
        GJUMP(c, game::F_0606CBF8);
    default:
        // The ending: 48 becomes 49 and the record run is freed; 49 freed; other states return.
        c->r[0] = rd16(c->r[14] + ctl::STATE);
        c->t = c->r[0] == ENDING;
        GJUMP(c, st211::F_0609BB5A);
    }
}

// 0609BB5A: a control task's ending (R14 = the record, its frame pushed, R0 = the state, T = it is 48):
// 48 becomes 49 and the run is freed, 49 is freed, R4 = the record for the free; any other state returns.
SH2_ENTRY void st211_0609BB5A(sh2_ctx *c) {
    if (c->t) {
        wr16(c->r[14] + ctl::STATE, 49);
    } else if (c->r[0] != 49) {
        return task_done(c);
    }
    c->r[4] = c->r[14];
    pop_saves(c, st211::SAVES_0609BB0A);
    GJUMP(c, k0::F_060093FA);
}

// 0609BB8A: the state store (R0 = the new state, R14 = the record, the frame pushed), then the return.
SH2_ENTRY void st211_0609BB8A(sh2_ctx *c) {
    wr16(c->r[14] + ctl::STATE, c->r[0]);
    task_done(c);
}

// 0609BBBA: the pick of a new target through R2 (R13 = the actor, R14 = the record, the frame pushed) and a
// new countdown of 0 to 1279 frames, then the frame's steps: the movement toward the target, the nearest
// opponent, the attack decision and GAME.BIN's guard reaction by a jump. 0609BBE6: the decision call's
// delay slot (R4 = the record), then the guard reaction.
SH2_INNER(st211_char_a_control_step, st211::F_0609BBBA, 0x0609BBE6u)
void st211_char_a_control_step(sh2_ctx *c, uint32_t e) {
    if (e != 0x0609BBE6u) {
        GCALL_ARGS(c, c->r[2], 0x0609BBC2u, c->r[13]);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609BBCAu);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x04FFu);
        if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609BBD6u, c->r[14]);
        GCALL_ARGS(c, game::F_0606EA28, 0x0609BBDEu, c->r[13]);
        wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) return task_done(c);
        GCALL_ARGS(c, st211::F_0609BC14, 0x0609BBE8u, c->r[14]);
    }
    c->r[4] = c->r[14];
    pop_saves(c, st211::SAVES_0609BB0A);
    GJUMP(c, game::F_0606CBF8);
}

// ---- The attack decision of record R4: frame R14 to R8, PR and two longwords (dz at R15, the direction
// toward O at R15 + 4); R14 = S, R13 = O, R12 = dx, R11 = dy.

namespace {

constexpr sh2_saves DS = st211::SAVES_0609A5C6;
constexpr uint32_t slot_done(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

void decide_done(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, DS);
    RTS(c);
}
bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
// Facing O: GAME.BIN's turn fix (R4 = S, R5 = O), then the return.
void face(sh2_ctx *c, uint32_t ret) {
    GCALL_ARGS(c, game::F_0606EEFE, ret, c->r[14], c->r[13]);
    decide_done(c);
}
void press(sh2_ctx *c, uint32_t held, uint32_t pressed, uint32_t ret) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    face(c, ret);
}
// A completed slot: `slot` when the facing byte is 0, else `slot` + 1; C = `changed`; no facing.
void complete(sh2_ctx *c, uint32_t slot, uint32_t changed) {
    wr8(c->r[14] + slot_done(rd8(c->r[14] + act::FACING) == 0 ? slot : slot + 1), 1);
    wr16(c->r[14] + act::CHANGED, changed);
    decide_done(c);
}
// A one-in-64 draw into T.
bool one_in_64(sh2_ctx *c, uint32_t ret) {
    GCALL_BOOL(c, k0::F_06012336, ret);
    c->r[4] = c->r[0] & 63u;
    GCALL_BOOL(c, k0::F_0601BBBC, ret + 8);
    c->t = c->r[0] == 0;
    return true;
}

// Steps 7 to 9.
void other_rules(sh2_ctx *c) {
    const uint32_t s = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[11];
    const int32_t sh = (int32_t)rd32(s + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    if (grounded(s) && airborne(o) && dx < 0x300000 && dy < 0x600000) return press(c, 0, 4, 0x0609BF4Eu);
    if (sh < oh) {
        if (dx < 0x300000 && dy < 0x600000) return press(c, 0, 1, 0x0609BF7Cu);
        if (dx < 0x700000 && dy < 0x800000) return press(c, 0x20, 4, 0x0609BF9Cu);
    }
    if (airborne(s) && airborne(o) && sh > oh && dx < 0x300000 && dy < 0x500000) {
        wr16(s + act::HELD, 0x20);
        c->r[0] = 1;
        goto last;
    }
    return decide_done(c);
last:
    wr16(c->r[14] + act::PRESSED, c->r[0]);
    face(c, 0x0609BFFCu);
}

// The odd ladder's first and fourth rows: the direction word H, N = 4, the facing.
void ladder_a_near(sh2_ctx *c) {
    press(c, rd32(c->r[15] + 4), 4, 0x0609BD8Au);
}
void ladder_a_fourth(sh2_ctx *c) {
    press(c, rd32(c->r[15] + 4), 4, 0x0609BDC2u);
}

// Step 6's ladders (both on their floors).
void ladders(sh2_ctx *c) {
    GRANDOM(c, 0x0609BD32u);
    const int32_t dx = (int32_t)c->r[12];
    const uint32_t d = rd32(c->r[15] + 4);
    if (c->r[0] & 1) {
        if (dx < 0x300000) return ladder_a_near(c);
        if (dx < 0x400000) return press(c, 0, 1, 0x0609BD9Au);
        if (dx < 0x500000) return press(c, d, 1, 0x0609BDAAu);
        if (dx < 0x600000) return ladder_a_fourth(c);
        if (dx < 0x800000) return complete(c, 10, 1);
        if (dx < 0xA00000) {
            if (!one_in_64(c, 0x0609BE04u)) return;
            if (c->t) return complete(c, 10, 1);
        }
        if (dx < 0x1400000) {
            if (!one_in_64(c, 0x0609BE2Au)) return;
            if (c->t) return complete(c, 10, 4);
        }
        if (!one_in_64(c, 0x0609BE50u)) return;
        if (c->t) {
            wr8(c->r[14] + slot_done(9), 1);
            return face(c, 0x0609BE68u);
        }
        return other_rules(c);
    }
    if (dx < 0x300000) return press(c, 0x20, 1, 0x0609BE86u);
    if (dx < 0x400000) return press(c, 0x20, 4, 0x0609BE96u);
    if (dx < 0xA00000) {
        if (!one_in_64(c, 0x0609BEAEu)) return;
        if (c->t) return complete(c, 12, 1);
    }
    if (dx < 0x1400000) {
        if (!one_in_64(c, 0x0609BED4u)) return;
        if (c->t) return complete(c, 12, 4);
    }
    other_rules(c);
}

// Step 6: the ladders when O is on its floor too, else steps 7 to 9.
void both_grounded(sh2_ctx *c) {
    if (!grounded(c->r[13])) return other_rules(c);
    ladders(c);
}
// Steps 4 and 5: the depth limit (dz in the frame's first word), the direction word toward O in its
// second, then step 6 while S is on its floor.
void depth_limit(sh2_ctx *c) {
    const uint32_t s = c->r[14], o = c->r[13];
    if ((int32_t)rd32(c->r[15]) > 0x100000) return decide_done(c);
    wr32(c->r[15] + 4, (int32_t)rd32(s + act::X) >= (int32_t)rd32(o + act::X) ? 0x0040u : 0x0080u);
    if (grounded(s)) return both_grounded(c);
    other_rules(c);
}
// Step 3's draw won (dx in R12): slot 8 with C = 1 or 4 by dx and the facing, else step 4.
void floor_draw_won(sh2_ctx *c) {
    const uint32_t s = c->r[14];
    const int32_t dx = (int32_t)c->r[12];
    if (dx < 0x1000000) {
        wr8(s + slot_done(8), 1);
        wr16(s + act::CHANGED, 1);
        return face(c, 0x0609BCAAu);
    }
    if (dx < 0x2000000) {
        wr8(s + slot_done(8), 1);
        wr16(s + act::CHANGED, 4);
        return face(c, 0x0609BCCEu);
    }
    depth_limit(c);
}

// From the depth distance's store on (R0 = dz).
void from_depth(sh2_ctx *c) {
    wr32(c->r[15], c->r[0]);
    const uint32_t s = c->r[14], o = c->r[13];
    if (grounded(s) && grounded(o)) {
        if (!one_in_64(c, 0x0609BC78u)) return;
        if (c->t) return floor_draw_won(c);
    }
    depth_limit(c);
}

// From the skill roll on (R3 = the roll, R14 = S, R13 = O).
void from_roll(sh2_ctx *c) {
    GCALL_ARGS(c, c->r[3], 0x0609BC30u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return decide_done(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609BC40u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609BC4Eu);
    c->r[11] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH);
    c->r[3] = rd32(c->r[13] + act::DEPTH);
    c->r[4] -= c->r[3];
    GCALL(c, k0::F_0601BBBC, 0x0609BC5Eu);
    from_depth(c);
}

}  // namespace

// 0609BC14: the attack decision, R4 = the record. 0609BC2C: past the frame (R3 = the skill roll, R13 = O,
// R14 = S). 0609BC5C: the depth call's delay slot (R4 = S's depth, R3 = O's), then the store of its
// result. 0609BDEA: slot 10 or 11 completed with C = 1 (R14 = S). 0609BFF4: the last rule's N = 1 (R0) and
// the facing. Inside the frame past the distances (R14 = S, R13 = O, R12 = dx, R11 = dy, dz in the frame's
// first word and, from step 4 on, the direction word in its second), at the steps their rules name:
// 0609BC8E, step 3's draw won; 0609BCF2, step 4's depth limit; 0609BD24, step 6's test of O's floor;
// 0609BD7C and 0609BDB4, the odd ladder's first and fourth rows. Nothing enters them from elsewhere, so
// they take the decision's own registers and frame words.
SH2_INNER(st211_char_a_decide, st211::F_0609BC14, 0x0609BC2Cu, 0x0609BC5Cu, 0x0609BC8Eu, 0x0609BCF2u,
          0x0609BD24u, 0x0609BD7Cu, 0x0609BDB4u, 0x0609BDEAu, 0x0609BFF4u)
void st211_char_a_decide(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609BC2Cu: return from_roll(c);
    case 0x0609BC5Cu: c->r[4] -= c->r[3]; return from_depth(c);
    case 0x0609BC8Eu: return floor_draw_won(c);
    case 0x0609BCF2u: return depth_limit(c);
    case 0x0609BD24u: return both_grounded(c);
    case 0x0609BD7Cu: return ladder_a_near(c);
    case 0x0609BDB4u: return ladder_a_fourth(c);
    case 0x0609BDEAu: return complete(c, 10, 1);
    case 0x0609BFF4u: wr16(c->r[14] + act::PRESSED, c->r[0]); return face(c, 0x0609BFFCu);
    default: break;
    }
    push_saves(c, DS);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[3] = game::F_0606EF58;
    from_roll(c);
}
