// ST052.BIN's computer control main routine and its attack decision, written once against ST052.BIN's
// addresses for the stages that hold them at a shift (ST141.BIN's first control handler, 0x684 lower).
// The routine is a state machine on the control record that starts the actor (engaging at once or
// watching first), engages its opponents (a random target steered toward, the nearest one attacked and
// guarded against), retreats once its vitality is below half, has an actor more than 256.0 beyond a
// screen edge removed and ends the task once the actor has gone. The decision: a success roll, then by
// the distances, the floors and random draws the actor's held and newly pressed pad words, and a turn
// toward the opponent.
//
// Registers from the dispatch on: R13 = the control record, R14 = the actor, R12 = 0, R11 = 1, R9 = 48,
// R8 = GAME.BIN's motion clear, R10 = its nearest-opponent search, R5 = the decision timer, R4 = the
// actor's state. In the decision: R14 = the actor, R13 = the opponent, R12 = dx, R10 = dy, R8 = 1,
// R9 = 4, R11 = the turn routine; [R15] = the direction toward the opponent with 0x20, [R15 + 4] = the
// direction.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st052::SAVES_0609C082;

constexpr uint32_t FAR = 0x01000000u;  // 256.0 beyond a screen edge: the actor is gone
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;

// The engagement step's input step and return points (its two E1 calls, E2, E3, E4).
struct engage_user {
    uint32_t input;
    uint32_t ret[5];
};
constexpr engage_user STATE16{game::F_0606C70E,
                              {0x0609C19Cu, 0x0609C1A2u, 0x0609C1B4u, 0x0609C1B8u, 0x0609C1C8u}};
constexpr engage_user STATE17{game::F_0606C8B4,
                              {0x0609C1EEu, 0x0609C1F4u, 0x0609C206u, 0x0609C20Au, 0x0609C21Au}};
constexpr engage_user STATE19{game::F_0606C70E,
                              {0x0609C3E4u, 0x0609C3EAu, 0x0609C3FCu, 0x0609C400u, 0x0609C410u}};

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

void engage_opponent(sh2_ctx *c, const sh2_reloc *m, const engage_user &u);

// From E2 on: the input step toward a target, the nearest opponent.
void engage_input(sh2_ctx *c, const sh2_reloc *m, const engage_user &u) {
    if (rd32(c->r[13] + ctl::TARGET) != 0) GCALL_ARGS(c, u.input, img(m, u.ret[2]), c->r[13]);
    GCALL_ARGS(c, game::F_0606EA28, img(m, u.ret[3]), c->r[14]);
    engage_opponent(c, m, u);
}

// The engagement step: a random target now and then, the input step toward it, the nearest opponent
// attacked and guarded against.
void engage(sh2_ctx *c, const sh2_reloc *m, const engage_user &u) {
    if ((int32_t)c->r[5] <= 0) {
        GCALL_ARGS(c, game::F_0606ECF2, img(m, u.ret[0]), c->r[14]);
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, img(m, u.ret[1]));
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1);
    }
    engage_input(c, m, u);
}

// E3's store of the nearest opponent R0, E4 and E5 with one.
void engage_opponent(sh2_ctx *c, const sh2_reloc *m, const engage_user &u) {
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    GCALL_ARGS(c, img(m, st052::F_0609C528), img(m, u.ret[4]), c->r[13]);
    c->r[4] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);
}

// The actor's removal state (the actor routine removes it), then the exit.
void removal(sh2_ctx *c) {
    wr16(c->r[14] + act::STATE, 2);
    leave(c);
}
// The actor gone: state 48 and the removal.
void gone(sh2_ctx *c) {
    wr16(c->r[13] + ctl::STATE, 48);
    removal(c);
}

// |a - b| through the kernel's absolute value, returning to ret.
#define ABS_DIFF(c, a, b, ret)                                                                               \
    do {                                                                                                     \
        (c)->r[4] = (a) - (b);                                                                               \
        GCALL((c), k0::F_0601BBBC, (ret));                                                                   \
    } while (0)

// The alert's display object's fields from the last block clear's return (R12 = the object), then the
// exit.
void alert_fields(sh2_ctx *c) {
    stage_notice_fields(c->r[12], c->r[14], 60);
    stage_notice_end(c->r[12]);
    c->r[12] = 0;
    leave(c);
}

// The alert's display object from its allocation on (R0 = its record count).
void alert_object(sh2_ctx *c, const sh2_reloc *m) {
    GCALL_ARGS(c, k0::F_06009478, img(m, 0x0609C2EEu), 0xB0u, 0x210u, c->r[0], game::F_060776F8);
    c->r[12] = c->r[0];
    if (c->r[12] == 0) return leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609C2FAu), c->r[12]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609C302u), c->r[12] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609C30Au), c->r[12] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609C312u), c->r[12] + 120);
    alert_fields(c);
}

// The alert, T = the actor's X greater than the opponent's: facing it, action 3 in motion mode 2, state
// 17, and the display object over the actor.
void alert(sh2_ctx *c, const sh2_reloc *m) {
    wr8(c->r[14] + act::FACING, c->t ? 1 : 0);
    GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609C2C4u), c->r[14]);
    GCALL_ARGS(c, c->r[8], img(m, 0x0609C2C8u), c->r[14]);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + 285, 0);
    c->r[0] = 17;
    wr16(c->r[13] + ctl::STATE, c->r[0]);
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, img(m, 0x0609C2E2u));
    alert_object(c, m);
}

void watch(sh2_ctx *c, const sh2_reloc *m) {
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_L) - FAR)) return gone(c);
    GCALL_ARGS(c, game::F_0606EA28, img(m, 0x0609C264u), c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    c->r[10] = c->r[0];
    ABS_DIFF(c, rd32(c->r[14] + act::X), rd32(c->r[10] + act::X), img(m, 0x0609C280u));
    if ((int32_t)c->r[0] < 0x00A00000) {
        ABS_DIFF(c, rd32(c->r[14] + act::DEPTH), rd32(c->r[10] + act::DEPTH), img(m, 0x0609C294u));
        if ((int32_t)c->r[0] < 0x00300000) goto near;
    }
    if (rd8(c->r[14] + act::ACTION) == 64) return leave(c);
near:
    c->t = (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X);
    alert(c, m);
}

// The retreat from Q2 on: beyond either edge gone; an opponent near in depth and X turns the actor away.
void retreat_bounds(sh2_ctx *c, const sh2_reloc *m) {
    const int32_t x = (int32_t)rd32(c->r[14] + act::X);
    if (x > (int32_t)(rd32(EDGE_R) + FAR) || x < (int32_t)(rd32(EDGE_L) - FAR)) return gone(c);
    GCALL_ARGS(c, game::F_0606EA28, img(m, 0x0609C4A8u), c->r[14]);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return leave(c);
    c->r[10] = c->r[0];
    if (rd8(c->r[14] + act::ACTION) == 65) {
        ABS_DIFF(c, rd32(c->r[14] + act::DEPTH), rd32(c->r[10] + act::DEPTH), img(m, 0x0609C4CAu));
        if ((int32_t)c->r[0] < 0x00300000) {
            ABS_DIFF(c, rd32(c->r[14] + act::X), rd32(c->r[10] + act::X), img(m, 0x0609C4DEu));
            if ((int32_t)c->r[0] < 0x00800000)
                wr8(c->r[14] + act::FACING,
                    (int32_t)rd32(c->r[14] + act::X) > (int32_t)rd32(c->r[10] + act::X) ? 0 : 1);
        }
    }
    leave(c);
}

// Q1 past the resets: running away at 3.0.
void retreat_set(sh2_ctx *c, const sh2_reloc *m) {
    wr8(c->r[14] + act::ACTION, 65);
    wr8(c->r[14] + act::MOTION, 1);
    wr8(c->r[14] + 280, 1);
    wr32(c->r[14] + act::VX, 0x00030000u);
    retreat_bounds(c, m);
}

void retreat_start(sh2_ctx *c, const sh2_reloc *m) {
    GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609C436u), c->r[14]);
    GCALL_ARGS(c, c->r[8], img(m, 0x0609C43Au), c->r[14]);
    retreat_set(c, m);
}

// The dispatch's last states, T = state 32.
void last_states(sh2_ctx *c, const sh2_reloc *m) {
    if (c->t) {
        if (rd8(c->r[14] + act::ACTION) == 16) return retreat_start(c, m);
        return retreat_bounds(c, m);
    }
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 48: wr16(c->r[13] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return leave(c);
    }
}

// States 0 and 1 once the actor's state is non-zero: standing and engaging, or watching first.
void start(sh2_ctx *c, const sh2_reloc *m, bool watch_first) {
    if (c->r[4] == 0) return leave(c);
    wr16(c->r[13] + ctl::RETARGET, 0);
    GCALL_ARGS(c, game::F_0606C5F0, watch_first ? img(m, 0x0609C172u) : img(m, 0x0609C14Eu), c->r[14]);
    GCALL_ARGS(c, c->r[8], watch_first ? img(m, 0x0609C176u) : img(m, 0x0609C152u), c->r[14]);
    if (watch_first) {
        wr8(c->r[14] + act::ACTION, 64);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + 285, 1);
        wr8(c->r[14] + 280, 1);
        wr16(c->r[13] + ctl::STATE, 18);
    } else {
        wr8(c->r[14] + act::ACTION, 16);
        wr8(c->r[14] + act::MOTION, 1);
        wr16(c->r[13] + ctl::STATE, 16);
    }
    leave(c);
}

// State 19: below half the maximum vitality (halved toward zero) the retreat, else the engagement.
void state_19(sh2_ctx *c, const sh2_reloc *m) {
    if (c->r[4] == 1) {
        const int32_t mx = (int32_t)rds16(c->r[14] + act::POINTS_MAX);
        c->t = (int32_t)rds16(c->r[14] + act::POINTS) >= (int32_t)shar((uint32_t)(mx + (mx < 0 ? 1 : 0)), 1);
        if (!c->t) {
            wr16(c->r[13] + ctl::STATE, 32);
            return leave(c);
        }
    }
    engage(c, m, STATE19);
}

// From the liveness test on (R13 = the record, R9 = 48, the frame pushed).
void body(sh2_ctx *c, const sh2_reloc *m) {
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[0] = rd16(c->r[13] + ctl::STATE);
    c->r[12] = 0;
    if (c->r[0] < 48 && (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0)) {
        wr16(c->r[13] + ctl::STATE, 48);
    } else {
        if (rds8(k0::STORY_EVENT) != 0) return leave(c);
        // A gone actor's record may already be another task's (a removal put the task into state 48 and
        // the actor has been freed since): its pad words are left alone.
        if (rd16(c->r[14] + act::STATE) < 2 && rd16(c->r[14] + act::RUN) != 0) {
            wr16(c->r[14] + act::CHANGED, 0);
            wr16(c->r[14] + act::PRESSED, 0);
            wr16(c->r[14] + act::HELD, 0);
        }
    }
    c->r[8] = game::F_0606C612;
    c->r[10] = game::F_0606EA28;
    c->r[4] = rd16(c->r[14] + act::STATE);
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[13] + ctl::RETARGET);
    c->r[11] = 1;
    switch (rd16(c->r[13] + ctl::STATE)) {
    case 0: return start(c, m, false);
    case 1: return start(c, m, true);
    case 16: return engage(c, m, STATE16);
    case 17: return engage(c, m, STATE17);
    case 18: return watch(c, m);
    case 19: return state_19(c, m);
    default: c->t = rd16(c->r[13] + ctl::STATE) == 32; return last_states(c, m);
    }
}

#undef ABS_DIFF

}  // namespace

SH2_BODY(stg_0609C082, st052::F_0609C082, st052::F_0609C096, st052::F_0609C104, st052::F_0609C160,
         st052::F_0609C1A0, st052::F_0609C1DE, st052::F_0609C20E, st052::F_0609C24C, st052::F_0609C26A,
         st052::F_0609C2B0, st052::F_0609C2E0, st052::F_0609C3CC, st052::F_0609C400, st052::F_0609C430,
         st052::F_0609C438, st052::F_0609C46E, st052::F_0609C312, st052::F_0609C344)
void stg_0609C082(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st052::F_0609C082) {
        push_saves(c, S);
        c->r[13] = c->r[4];
        c->r[9] = 48;
        return body(c, m);
    }
    if (entry == st052::F_0609C096) return body(c, m);
    if (entry == st052::F_0609C104) return last_states(c, m);
    if (entry == st052::F_0609C160) return start(c, m, true);
    if (entry == st052::F_0609C1A0) {  // the target R0 stored in the random call's slot, then its value
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
        return engage_input(c, m, STATE16);
    }
    if (entry == st052::F_0609C1DE) return engage(c, m, STATE17);
    if (entry == st052::F_0609C20E) return engage_opponent(c, m, STATE17);
    if (entry == st052::F_0609C24C) return watch(c, m);
    if (entry == st052::F_0609C26A) {  // the opponent R0 stored in a branch's slot on the way out
        wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
        return leave(c);
    }
    if (entry == st052::F_0609C2B0) return alert(c, m);
    if (entry == st052::F_0609C2E0) {  // the state stored in the count call's slot, R0 the count
        wr16(c->r[13] + ctl::STATE, c->r[0]);
        return alert_object(c, m);
    }
    // 0609C312: the display object's fields from the last block clear's return (the clears return 6 and 8
    // bytes apart from the allocation's test). 0609C344: inside those fields, which are stores of
    // constants and of the actor's place: the row runs them from their start and stores the same values
    // again.
    if (entry == st052::F_0609C312 || entry == st052::F_0609C344) return alert_fields(c);
    if (entry == st052::F_0609C3CC) {
        if (!c->t) {
            wr16(c->r[13] + ctl::STATE, 32);
            return leave(c);
        }
        return engage(c, m, STATE19);
    }
    if (entry == st052::F_0609C400) return engage_opponent(c, m, STATE19);
    if (entry == st052::F_0609C430) return retreat_start(c, m);
    if (entry == st052::F_0609C438) return retreat_set(c, m);
    removal(c);  // 0609C46E
}

// The attack decision.
namespace {

const sh2_saves &SD = st052::SAVES_0609C528;

void decision_leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, SD);
    RTS(c);
}

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

// The turn toward the opponent through R11, then the exit.
void turn(sh2_ctx *c, const sh2_reloc *m) {
    GCALL_ARGS(c, c->r[11], img(m, 0x0609C7E8u), c->r[14], c->r[13]);
    decision_leave(c);
}

// The pair written, then the turn.
void write_pair(sh2_ctx *c, const sh2_reloc *m, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    turn(c, m);
}

// The rules by height (step 7).
void by_height(sh2_ctx *c, const sh2_reloc *m) {
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    const uint32_t a = c->r[14], o = c->r[13];
    if (on_floor(a) && in_air(o)) {
        if (dx < 0x200000 && dy < 0x600000) return write_pair(c, m, rd32(c->r[15]), 1);
        if (c->r[12] < 0x400000u && dy < 0x800000) return write_pair(c, m, 0, 4);
        if (dx < 0x600000 && dy > 0x600000) return write_pair(c, m, 0x20, 4);
    }
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(o + act::HEIGHT)) {
        if (dx < 0x300000 && dy < 0x500000) return write_pair(c, m, 0x20, 1);
        if (dx < 0x600000 && dy < 0x600000) return write_pair(c, m, 0x20, 4);
    }
    if (in_air(a) && in_air(o) && (int32_t)rd32(o + act::HEIGHT) < (int32_t)rd32(a + act::HEIGHT)) {
        if (dx < 0x300000 && dy < 0x500000) return write_pair(c, m, 0, 1);
        if (dx < 0x600000 && dy < 0x600000) return write_pair(c, m, 0, 4);
    }
    decision_leave(c);
}

// The ladder of a random bit of 1, T = (dx >= 0x200000).
void ladder_1(sh2_ctx *c, const sh2_reloc *m) {
    if (!c->t) return write_pair(c, m, 0, 1);
    if ((int32_t)c->r[12] < 0x300000) return write_pair(c, m, 0, 4);
    if (c->r[12] < 0x400000u) return write_pair(c, m, rd32(c->r[15] + 4), 1);
    if (c->r[12] < 0x500000u) return write_pair(c, m, rd32(c->r[15] + 4), 4);
    by_height(c, m);
}

}  // namespace

SH2_BODY(stg_0609C528, st052::F_0609C528, st052::F_0609C624, st052::F_0609C678, st052::F_0609C6DC)
void stg_0609C528(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st052::F_0609C624) return ladder_1(c, m);
    if (entry == st052::F_0609C678) return write_pair(c, m, c->r[1], c->r[8]);
    if (entry == st052::F_0609C6DC) {  // the held word written before (R0 = its offset)
        wr16(c->r[14] + act::PRESSED, c->r[9]);
        return turn(c, m);
    }
    push_saves(c, SD);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, img(m, 0x0609C544u), c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return decision_leave(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609C55Au));
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609C566u));
    c->r[10] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609C572u));
    if ((int32_t)c->r[0] > 0x100000) return decision_leave(c);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    c->r[1] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15] + 4, c->r[1]);
    wr32(c->r[15] + 0, c->r[1] | 0x20u);
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) return by_height(c, m);
    if ((int32_t)c->r[12] > 0x800000 && c->r[12] < 0xA00000u) {
        GCALL(c, k0::F_06012336, img(m, 0x0609C5F6u));
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x10u);
            return decision_leave(c);
        }
    }
    GCALL(c, k0::F_06012336, img(m, 0x0609C61Cu));
    if (c->r[0] & 1) {
        c->t = (int32_t)c->r[12] >= 0x200000;
        return ladder_1(c, m);
    }
    if ((int32_t)c->r[12] < 0x200000) return write_pair(c, m, 0x20, 1);
    if (c->r[12] < 0x300000u) return write_pair(c, m, rd32(c->r[15]), 1);
    if (c->r[12] < 0x400000u) return write_pair(c, m, 0x20, 4);
    if (c->r[12] < 0x500000u) return write_pair(c, m, rd32(c->r[15]), 4);
    by_height(c, m);
}
