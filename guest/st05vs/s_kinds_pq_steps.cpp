// Fighter kinds P and Q: their set-ups, their reaction steps (action 192 out of the knock-back actions;
// kind P marks its stun points, kind Q takes reaction 184 itself), their command recognisers (slots 8
// and 9), their check dispatchers (the rare idle move while walking, else the checks the flag byte
// selects) and their motion steps (the kind's modes 26 to 29, else GAME.BIN's; then the asked-for
// second dispatch).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609A034, st05vs_0609A034)  // kind P's set-up: parameter block 0609390C, scale 1.0

namespace {

const sh2_saves &S = st05vs::SAVES_0609A042;

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// What differs between the two kinds' steps: their routines and return points.
struct kind {
    bool q;                  // kind Q: reaction 184 is its own; kind P: the stun points marked
    uint32_t idle_mask;      // the chance of the idle move: a draw with these bits clear
    uint32_t idle;           // action 32
    uint32_t checks[4];      // flag bits 0, 2, 1 and 3: movement, command special, ground, airborne
    uint32_t modes[4];       // motion modes 26 to 29
    uint32_t dispatcher;     // the check dispatcher (the motion step's re-run)
    uint32_t reaction_184;   // kind Q's action-184 setter
    uint32_t ret_recognise;  // the first recogniser call's return; the second's is 0x0A later
    uint32_t ret_draw;       // the dispatcher's draw; the checks' returns follow
    uint32_t ret_checks[4];
    uint32_t ret_mode;  // the motion routine's return; the re-run's is 0x0E later
    uint32_t ret_192;
};

const kind P{false,
             0x1FFu,
             st05vs::F_0609A0B2,
             {st05vs::F_0609A36C, st05vs::F_0609A64E, st05vs::F_0609A4E4, st05vs::F_0609A5DC},
             {st05vs::F_0609A204, st05vs::F_0609A242, st05vs::F_0609A278, st05vs::F_0609A30C},
             st05vs::F_0609A6B4,
             0,
             0x0609A354u,
             0x0609A6D8u,
             {0x0609A6E8u, 0x0609A6FCu, 0x0609A710u, 0x0609A724u},
             0x0609A776u,
             0x0609A7DEu};
const kind Q{true,
             0x7FFu,
             st05vs::F_0609C2F2,
             {st05vs::F_0609C5DE, st05vs::F_0609C96A, st05vs::F_0609C774, st05vs::F_0609C8F8},
             {st05vs::F_0609C474, st05vs::F_0609C4B2, st05vs::F_0609C51C, st05vs::F_0609C57E},
             st05vs::F_0609C9B4,
             st05vs::F_0609C324,
             0x0609C5C6u,
             0x0609C9D8u,
             {0x0609C9E8u, 0x0609CA30u, 0x0609CA48u, 0x0609CA5Cu},
             0x0609CA9Eu,
             0x0609CAF8u};

// The reaction step of actor R4: then GAME.BIN's reactions (kind Q: its own action 184 for that one).
void reaction(sh2_ctx *c, const kind &k) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (!k.q) {
        wr16(c->r[14] + act::STUN_MAX, 9999);
        wr16(c->r[14] + act::STUN, 9999);
    }
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, k.ret_192);
    }
    c->r[4] = c->r[14];
    const uint32_t target = k.q && rd8(c->r[14] + act::REACTION) == 184 ? k.reaction_184 : game::F_06069540;
    pop_saves(c, S);
    GJUMP(c, target);
}

// GAME.BIN's standard recognisers, then the kind's slots 8 and 9 (the last a tail call).
void recognise(sh2_ctx *c, const kind &k) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, k.ret_recognise);
    GCALL_ARGS(c, game::F_0606925C, k.ret_recognise + 0x0Au, c->r[14], game::ST061_B_SLOT8, 8);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT9;
    c->r[6] = 9;
    pop_saves(c, S);
    GJUMP(c, game::F_0606925C);
}

// Nothing while a reaction is pending; a walking or running fighter outside scripted scenes takes the
// idle move when a draw has the kind's mask bits clear (no check in that call); otherwise the checks
// of the flag byte, read afresh before each test: bit 0 (its result not looked at), bit 2 and bit 1 (a
// non-zero low byte of R0 ends the dispatch), bit 3.
void dispatch(sh2_ctx *c, const kind &k) {
    static const uint8_t BITS[4] = {0x01, 0x04, 0x02, 0x08};
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) return leave(c);
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if ((action == 22 || action == 23) && rd8(k0::STORY_EVENT) == 0) {
            GCALL(c, k0::F_06012336, k.ret_draw);
            if ((c->r[0] & k.idle_mask) == 0) {
                c->r[4] = c->r[14];
                pop_saves(c, S);
                GJUMP(c, k.idle);
                return;
            }
        }
    }
    for (int i = 0; i < 4; ++i) {
        if ((rd8(c->r[14] + act::CHECKS) & BITS[i]) == 0) continue;
        c->r[4] = c->r[14];
        GCALL(c, k.checks[i], k.ret_checks[i]);
        if ((i == 1 || i == 2) && (c->r[0] & 0xFFu) != 0) break;
    }
    leave(c);
}

// The motion routine of the mode (the kind's 26 to 29, GAME.BIN's for the others), then the asked-for
// second dispatch (a re-run flag of exactly 1, cleared after it).
void motion(sh2_ctx *c, const kind &k) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    c->r[3] = mode >= 26 && mode <= 29 ? k.modes[mode - 26] : game::F_0606943C;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], k.ret_mode);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, k.dispatcher, k.ret_mode + 0x0Eu);
        wr8(c->r[14] + act::RERUN, 0);
    }
    leave(c);
}

}  // namespace

// 0609A7AA: kind P's reaction step of actor R4: the stun points and their maximum set to 9999, action
// 192 out of a knock-back (96 to 98, braking, 0x04 newly pressed), then GAME.BIN's reactions.
SH2_ENTRY void st05vs_0609A7AA(sh2_ctx *c) {
    reaction(c, P);
}
// 0609A34A: kind P's command recognisers.
SH2_ENTRY void st05vs_0609A34A(sh2_ctx *c) {
    recognise(c, P);
}
// 0609A6B4: kind P's check dispatcher (the idle move one time in 512).
SH2_ENTRY void st05vs_0609A6B4(sh2_ctx *c) {
    dispatch(c, P);
}
// 0609A73C: kind P's motion step.
SH2_ENTRY void st05vs_0609A73C(sh2_ctx *c) {
    motion(c, P);
}

// 0609CACC: kind Q's reaction step: action 192 as kind P's, then reaction 184 to the kind's own setter
// and any other to GAME.BIN's reactions.
SH2_ENTRY void st05vs_0609CACC(sh2_ctx *c) {
    reaction(c, Q);
}
// 0609C5BC: kind Q's command recognisers.
SH2_ENTRY void st05vs_0609C5BC(sh2_ctx *c) {
    recognise(c, Q);
}
// 0609C9B4: kind Q's check dispatcher (the idle move one time in 2,048).
SH2_ENTRY void st05vs_0609C9B4(sh2_ctx *c) {
    dispatch(c, Q);
}
// 0609CA64: kind Q's motion step.
SH2_ENTRY void st05vs_0609CA64(sh2_ctx *c) {
    motion(c, Q);
}
