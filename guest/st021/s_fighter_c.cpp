// The third fighter kind's framework: its set-up, its own action setters, the command recognisers of
// its slots 8 to 13, the dispatcher of its flag checks, its motion step (with the screen shakes of
// actions 161 and 168) and its reaction step.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

// 060A1B64: R0 = 0.
SH2_SAME(0x060A1B64, m_0krnl_06016810)

// 060A0DE4: the kind's set-up: its parameter block and a scale of 1.5 (written once with the overlays
// that hold the same code).
SH2_SAME(0x060A0DE4, st021_060A0DE4)

namespace {

// One setter's table row: the action, its motion mode, the X speed it starts with (written when `vx`),
// whether it carries the speed first and whether it ends in the facing routine.
struct fc_setter {
    uint32_t at;  // guest address, for the return points
    uint8_t action, motion;
    bool carry, vx, facing;
    uint32_t speed;
};

// The setters' common body: GAME.BIN's resets, then the action, motion mode, stance and X speed.
void fc_set(sh2_ctx *c, const fc_setter &s) {
    push_saves(c, st021::SAVES_060A0DF2);
    c->r[14] = c->r[4];
    uint32_t ret = s.at + 8;
    if (s.carry) {
        GCALL(c, game::F_0606C62E, ret);
        c->r[4] = c->r[14];
        ret += 8;
    }
    GCALL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, ret + 8);
    wr8(c->r[14] + act::ACTION, s.action);
    wr8(c->r[14] + act::MOTION, s.motion);
    wr8(c->r[14] + act::CROUCH, 0);
    if (s.vx) wr32(c->r[14] + act::VX, s.speed);
    if (s.facing) {
        c->r[4] = c->r[14];
        pop_saves(c, st021::SAVES_060A0DF2);
        GJUMP(c, game::F_0606C66E);
    }
    pop_saves(c, st021::SAVES_060A0DF2);
    RTS(c);
}

constexpr fc_setter SET_168{0x060A0E86u, 168, 26, true, true, true, 0x00040000u};
constexpr fc_setter SET_217{0x060A0EBEu, 217, 27, true, false, true, 0};
constexpr fc_setter SET_216{0x060A0EF0u, 216, 28, true, false, true, 0};
constexpr fc_setter SET_219{0x060A0F50u, 219, 29, true, true, true, 0x00080000u};
constexpr fc_setter SET_218{0x060A0F88u, 218, 29, true, true, true, 0x00080000u};
constexpr fc_setter SET_220{0x060A0FF8u, 220, 29, true, true, true, 0x00080000u};

}  // namespace

// 060A0DF2: action 23 in GAME.BIN's motion mode 19, dashing at 4.0, no carried speed.
SH2_ENTRY void st021_060A0DF2(sh2_ctx *c) {
    push_saves(c, st021::SAVES_060A0DF2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x060A0DFCu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A0E04u);
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00040000u);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st021::SAVES_060A0DF2);
    RTS(c);
}

// 060A0E24: action 24 in GAME.BIN's motion mode 19, backing off at 2.0.
SH2_ENTRY void st021_060A0E24(sh2_ctx *c) {
    push_saves(c, st021::SAVES_060A0DF2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x060A0E2Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A0E36u);
    wr8(c->r[14] + act::ACTION, 24);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0xFFFE0000u);
    pop_saves(c, st021::SAVES_060A0DF2);
    RTS(c);
}

// 060A0E52: the kind's own reaction, action 184 in motion mode 2, dropped to the floor level.
SH2_ENTRY void st021_060A0E52(sh2_ctx *c) {
    push_saves(c, st021::SAVES_060A0DF2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x060A0E5Cu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A0E64u);
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st021::SAVES_060A0DF2);
    RTS(c);
}

// 060A0E86, 060A0EBE, 060A0EF0, 060A0F50, 060A0F88, 060A0FF8: the kind's moves with the X speed
// carried over, each ending in the facing routine.
SH2_ENTRY void st021_060A0E86(sh2_ctx *c) {
    fc_set(c, SET_168);
}
SH2_ENTRY void st021_060A0EBE(sh2_ctx *c) {
    fc_set(c, SET_217);
}
SH2_ENTRY void st021_060A0EF0(sh2_ctx *c) {
    fc_set(c, SET_216);
}
SH2_ENTRY void st021_060A0F50(sh2_ctx *c) {
    fc_set(c, SET_219);
}
SH2_ENTRY void st021_060A0F88(sh2_ctx *c) {
    fc_set(c, SET_218);
}
SH2_ENTRY void st021_060A0FF8(sh2_ctx *c) {
    fc_set(c, SET_220);
}

// 060A0FC0: action 221 in motion mode 29 at 8.0, ending through the shared tail.
SH2_ENTRY void st021_060A0FC0(sh2_ctx *c) {
    push_saves(c, st021::SAVES_060A0DF2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x060A0FCAu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A0FD2u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A0FDAu);
    wr8(c->r[14] + act::ACTION, 221);
    wr8(c->r[14] + act::MOTION, 29);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x00080000u);
    c->r[4] = c->r[14];
    GJUMP(c, st021::F_060A0FF0);
}

// 060A0FF0: the shared tail: pops PR and R14 and goes on in the facing routine.
SH2_SAME(0x060A0FF0, st021_060A0FF0)

// 060A1030: action 222 in motion mode 30 when 64 points are spent; nothing changes otherwise.
SH2_ENTRY void st021_060A1030(sh2_ctx *c) {
    push_saves(c, st021::SAVES_060A0DF2);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, 0x060A103Cu);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, st021::SAVES_060A0DF2);
        RTS(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A1046u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A104Eu);
    wr8(c->r[14] + act::ACTION, 222);
    c->r[2] = 30;
    GJUMP(c, st021::F_060A1056);
}

// 060A1056: the end of the action-222 setter: motion mode R2, stance 0, no carried speed.
SH2_ENTRY void st021_060A1056(sh2_ctx *c) {
    wr8(c->r[14] + act::MOTION, c->r[2]);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st021::SAVES_060A0DF2);
    RTS(c);
}

namespace {

// The kind's recognisers from slot 8 on (R4 = R14 the actor, R5 = slot 8's table, R6 = 8).
void fc_recognisers(sh2_ctx *c) {
    GCALL_ARGS(c, game::F_0606925C, 0x060A164Eu, c->r[14], c->r[5], c->r[6]);
    GCALL_ARGS(c, game::F_0606925C, 0x060A1658u, c->r[14], game::CMD_A_SLOT11, 9);
    GCALL_ARGS(c, game::F_0606925C, 0x060A1662u, c->r[14], game::KIND_A_SLOT12, 10);
    GCALL_ARGS(c, game::F_0606925C, 0x060A166Au, c->r[14], game::KIND_A_SLOT13, 11);
    GCALL_ARGS(c, game::F_0606925C, 0x060A1672u, c->r[14], game::CMD_F_SLOT12, 12);
    GCALL_ARGS(c, game::F_0606925C, 0x060A1678u, c->r[14], game::CMD_F_SLOT13, 13);
    pop_saves(c, st021::SAVES_060A1634);
    RTS(c);
}

}  // namespace

// 060A1634: the command recognisers of actor R4: GAME.BIN's standard ones, then slots 8 to 13.
SH2_ENTRY void st021_060A1634(sh2_ctx *c) {
    push_saves(c, st021::SAVES_060A1634);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060A163Eu);
    c->r[13] = game::F_0606925C;
    c->r[5] = game::KIND_A_SLOT8;
    c->r[6] = 8;
    fc_recognisers(c);
}

// 060A1646: the recognisers from slot 8 on, frame built.
SH2_ENTRY void st021_060A1646(sh2_ctx *c) {
    fc_recognisers(c);
}

namespace {

// The dispatcher's second half: bits 1 and 3 of the check flags, then the frame popped.
void fc_checks_late(sh2_ctx *c) {
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st021::F_060A1828, 0x060A1BA4u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
        c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    }
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st021::F_060A199A, 0x060A1BB8u);
    }
done:
    pop_saves(c, st021::SAVES_060A1B68);
    RTS(c);
}

// From the test of the pending reaction: none pending, bits 0 and 2.
void fc_checks(sh2_ctx *c) {
    push_saves(c, st021::SAVES_060A1B68, 1);
    c->r[0] = (uint32_t)rds8(c->r[14] + act::REACTION);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, st021::SAVES_060A1B68);
        RTS(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st021::F_060A167A, 0x060A1B84u);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st021::F_060A1A30, 0x060A1B92u);
        if ((c->r[0] & 0xFFu) != 0) {
            pop_saves(c, st021::SAVES_060A1B68);
            RTS(c);
        }
    }
    fc_checks_late(c);
}

}  // namespace

// 060A1B68: the flag checks of actor R4 by its check flags (bits 0, 2, 1, 3), none while a reaction is
// pending; bits 2 and 1 end the run when they took an action.
SH2_ENTRY void st021_060A1B68(sh2_ctx *c) {
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    c->r[0] = act::REACTION;
    fc_checks(c);
}

// 060A1B6E: the dispatcher with R14 pushed (R14 = the actor, R0 = 275).
SH2_ENTRY void st021_060A1B6E(sh2_ctx *c) {
    fc_checks(c);
}

// 060A1B98: the dispatcher from bit 1 on, frame built.
SH2_ENTRY void st021_060A1B98(sh2_ctx *c) {
    fc_checks_late(c);
}

namespace {

// The motion step from the motion-mode choice: the kind's modes 26 to 30, GAME.BIN's for the others;
// then the asked-for second run of the flag checks.
void fc_motion_tail(sh2_ctx *c) {
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st021::F_060A1B68, 0x060A1C58u);
        c->r[4] = c->r[14];
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st021::SAVES_060A1B68);
    RTS(c);
}

void fc_motion(sh2_ctx *c) {
    c->r[4] = c->r[14];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st021::F_060A106A, 0x060A1C2Au); break;
    case 27: GCALL(c, st021::F_060A114C, 0x060A1C32u); break;
    case 28: GCALL(c, st021::F_060A1268, 0x060A1C3Au); break;
    case 29: GCALL(c, st021::F_060A139A, 0x060A1C42u); break;
    case 30: GCALL(c, st021::F_060A14B0, 0x060A1C4Au); break;
    default: GCALL(c, game::F_0606943C, 0x060A1C4Cu); break;
    }
    fc_motion_tail(c);
}

// The shake of the kind's heavy actions: strength 8 for 16 frames.
bool fc_shake(sh2_ctx *c, uint32_t ret) {
    GCALL_BOOL(c, game::F_0606F06C, ret);
    return true;
}

// The shake test of action 168 (R14 = the actor), then the motion mode.
void fc_motion_168(sh2_ctx *c) {
    if (rd8(c->r[14] + act::FRAME) == 3 && rds16(c->r[14] + act::FRAME_TIMER) == 7) {
        c->r[4] = game::SHAKE;
        c->r[5] = 8;
        c->r[6] = 16;
        if (!fc_shake(c, 0x060A1C1Cu)) return;
    }
    fc_motion(c);
}

}  // namespace

// 060A1BCC: the motion step of actor R4: the screen shakes of actions 161 (step 4, timer 3) and 168
// (step 3, timer 7), then the motion mode.
SH2_ENTRY void st021_060A1BCC(sh2_ctx *c) {
    push_saves(c, st021::SAVES_060A1B68);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action == 161) {
        if (rd8(c->r[14] + act::FRAME) == 4 && rds16(c->r[14] + act::FRAME_TIMER) == 3) {
            c->r[4] = game::SHAKE;
            c->r[5] = 8;
            c->r[6] = 16;
            if (!fc_shake(c, 0x060A1BF6u)) return;
        }
        fc_motion(c);
        return;
    }
    if (action == 168) {
        c->r[0] = act::FRAME;
        fc_motion_168(c);
        return;
    }
    fc_motion(c);
}

// 060A1C08: the motion step of action 168, frame built (R14 = the actor, R0 = 87).
SH2_ENTRY void st021_060A1C08(sh2_ctx *c) {
    fc_motion_168(c);
}

// 060A1C4C: the motion step after the motion routine, frame built.
SH2_ENTRY void st021_060A1C4C(sh2_ctx *c) {
    fc_motion_tail(c);
}

// 060A1C78: the end of a second run: R4 = R14, re-run flag cleared, frame popped.
SH2_ENTRY void st021_060A1C78(sh2_ctx *c) {
    c->r[4] = c->r[14];
    wr8(c->r[14] + act::RERUN, 0);
    pop_saves(c, st021::SAVES_060A1B68);
    RTS(c);
}

namespace {

// The reaction step with R14 pushed (R4 = the actor): action 192 from a falling hit on the newly
// pressed 0x04, then the kind's own reaction 184 or GAME.BIN's for the others.
void fc_reaction(sh2_ctx *c) {
    push(c, c->pr);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x04u)) {
        GCALL(c, game::F_0606B144, 0x060A1CC0u);
    }
    c->r[4] = c->r[14];
    c->r[0] = (uint32_t)rds8(c->r[14] + act::REACTION);
    c->pr = pop(c);
    if ((c->r[0] & 0xFFu) == 184) GJUMP(c, st021::F_060A1CE0);
    c->r[14] = pop(c);
    GJUMP(c, game::F_06069540);
}

}  // namespace

// 060A1C9C: the reaction step of actor R4.
SH2_ENTRY void st021_060A1C9C(sh2_ctx *c) {
    push(c, c->r[14]);
    c->r[0] = act::ACTION;
    fc_reaction(c);
}

// 060A1CA0: the reaction step with R14 pushed (R0 = 86).
SH2_ENTRY void st021_060A1CA0(sh2_ctx *c) {
    fc_reaction(c);
}

// 060A1CE0: the kind's own reaction 184, R14 popped.
SH2_ENTRY void st021_060A1CE0(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, st021::F_060A0E52);
}
