// The blaster fighter's action setters: each resets the action fields and the speeds, writes the action,
// the motion mode and the stance byte (0) and the move's speeds; three carry the X speed into the
// sliding momentum first and end by taking the facing from the held directions, one pays 64 gauge
// points first (a refusal leaves the actor untouched).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_unit.h"

namespace {

// One setter: its action, motion mode and speeds (0 = not written), whether it carries the speed and
// ends on the facing, and the return points of its calls.
struct setter {
    uint8_t action, mode;
    bool carry, facing;
    uint32_t vx, vh, ax, ah;
    uint32_t head;
};
constexpr uint32_t RUN = 0x0609D0AEu, BACK_HOP = 0x0609D0E0u, LIFT = 0x0609D11Au, OWN_REACTION = 0x0609D162u,
                   HOP = 0x0609D196u, HIGH_HOP = 0x0609D228u, RUSH = 0x0609D272u, RUSH_B = 0x0609D2A6u,
                   SHOTS = 0x0609D2DAu, SHOTS_FAST = 0x0609D308u;
constexpr setter SETTERS[] = {
    {23, 19, false, false, 0x00060000u, 0, 0, 0, RUN},
    {24, 21, false, false, 0xFFFA0000u, 0xFFFB8000u, 0, 0x00006000u, BACK_HOP},
    {161, 21, true, true, 0x00030000u, 0xFFFE0000u, 0, 0x00001400u, LIFT},
    {184, 2, false, false, 0, 0, 0, 0, OWN_REACTION},
    {216, 26, true, true, 0x00040000u, 0xFFFB0000u, 0xFFFFC000u, 0x00004000u, HOP},
    {217, 26, true, true, 0x00080000u, 0xFFF80000u, 0xFFFFC000u, 0x00003800u, HIGH_HOP},
    {218, 27, false, false, 0x000C0000u, 0, 0xFFFFC000u, 0, RUSH},
    {219, 27, false, false, 0x000C0000u, 0, 0xFFFFC000u, 0, RUSH_B},
    {222, 28, false, false, 0x00030000u, 0, 0, 0, SHOTS},
    {222, 28, false, false, 0x00060000u, 0, 0, 0, SHOTS_FAST},
};

void speeds(uint32_t a, const setter &s) {
    if (s.vx) wr32(a + act::VX, s.vx);
    if (s.vh) wr32(a + act::VHEIGHT, s.vh);
    if (s.ax) wr32(a + act::AX, s.ax);
    if (s.ah) wr32(a + act::AHEIGHT, s.ah);
}
void end(sh2_ctx *c, const setter &s) {
    if (s.facing) {
        c->r[4] = c->r[14];
        pop_saves(c, st093::SAVES_0609D0AE);
        GJUMP(c, game::F_0606C66E);  // the facing from the held directions, back to the caller
    }
    pop_saves(c, st093::SAVES_0609D0AE);
    RTS(c);
}

// The high hop's rest (R14 and PR pushed, R4 the actor): the motion mode R3, the stance R2, its speeds,
// then the facing.
void high_hop_rest(sh2_ctx *c) {
    wr8(c->r[4] + act::MOTION, c->r[3]);
    wr8(c->r[4] + act::CROUCH, c->r[2]);
    speeds(c->r[4], SETTERS[5]);
    c->r[14] = c->r[4];
    end(c, SETTERS[5]);
}
// The setters' tail (R14 the actor, R14 and PR pushed): the stance R3 and the X speed R2, the return.
void tail(sh2_ctx *c) {
    wr8(c->r[14] + act::CROUCH, c->r[3]);
    wr32(c->r[14] + act::VX, c->r[2]);
    pop_saves(c, st093::SAVES_0609D0AE);
    RTS(c);
}

void run_setter(sh2_ctx *c, const setter &s) {
    push_saves(c, st093::SAVES_0609D0AE);
    c->r[14] = c->r[4];
    if (s.carry) GCALL_ARGS(c, game::F_0606C62E, s.head + 8, c->r[14]);
    GCALL_ARGS(c, game::F_0606C5F0, s.head + 14, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, s.head + 20, c->r[14]);
    wr8(c->r[14] + act::ACTION, s.action);
    if (s.head == HIGH_HOP) {
        c->r[0] = act::MOTION, c->r[2] = 0, c->r[3] = s.mode, c->r[4] = c->r[14];
        return high_hop_rest(c);  // on at 0609D24C
    }
    if (s.head == SHOTS) {
        wr8(c->r[14] + act::MOTION, s.mode);
        c->r[0] = act::MOTION, c->r[2] = s.vx, c->r[3] = 0;
        return tail(c);  // on at 0609D2FA
    }
    wr8(c->r[14] + act::MOTION, s.mode);
    wr8(c->r[14] + act::CROUCH, 0);
    if (s.head == OWN_REACTION) {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        wr32(c->r[14] + act::CARRY, 0);
    }
    speeds(c->r[14], s);
    if (s.head == RUN) wr32(c->r[14] + act::CARRY, 0);
    if (s.head == LIFT) wr8(c->r[14] + act::AIR_JUMPS, 0);
    end(c, s);
}

}  // namespace

// The setters, R4 = the actor: 0609D0AE action 23, the run; 0609D0E0 action 24, the back hop; 0609D11A
// action 161; 0609D162 action 184, its own reaction (on its floor at once); 0609D196 action 216, the hop
// attack; 0609D228 action 217, the high hop attack; 0609D272 and 0609D2A6 actions 218 and 219, the
// rush; 0609D2DA and 0609D308 action 222, the twin shots at 3.0 and 6.0.
SH2_ENTRY void st093_0609D0AE(sh2_ctx *c) {
    run_setter(c, SETTERS[0]);
}
SH2_ENTRY void st093_0609D0E0(sh2_ctx *c) {
    run_setter(c, SETTERS[1]);
}
SH2_ENTRY void st093_0609D11A(sh2_ctx *c) {
    run_setter(c, SETTERS[2]);
}
SH2_ENTRY void st093_0609D162(sh2_ctx *c) {
    run_setter(c, SETTERS[3]);
}
SH2_ENTRY void st093_0609D196(sh2_ctx *c) {
    run_setter(c, SETTERS[4]);
}
SH2_ENTRY void st093_0609D228(sh2_ctx *c) {
    run_setter(c, SETTERS[5]);
}
// 0609D24C: the high hop's rest (R14 and PR pushed, R4 the actor): the motion mode R3, the stance R2, its
// speeds, then the facing.
SH2_ENTRY void st093_0609D24C(sh2_ctx *c) {
    high_hop_rest(c);
}
SH2_ENTRY void st093_0609D272(sh2_ctx *c) {
    run_setter(c, SETTERS[6]);
}
SH2_ENTRY void st093_0609D2A6(sh2_ctx *c) {
    run_setter(c, SETTERS[7]);
}
SH2_ENTRY void st093_0609D2DA(sh2_ctx *c) {
    run_setter(c, SETTERS[8]);
}
// 0609D2FA: the setters' tail (R14 the actor, R14 and PR pushed): the stance R3 and the X speed R2, then
// the return.
SH2_ENTRY void st093_0609D2FA(sh2_ctx *c) {
    tail(c);
}
SH2_ENTRY void st093_0609D308(sh2_ctx *c) {
    run_setter(c, SETTERS[9]);
}
// 0609D36C: action 221, the charged blast, for 64 gauge points (refused: the actor untouched).
SH2_ENTRY void st093_0609D36C(sh2_ctx *c) {
    push_saves(c, st093::SAVES_0609D0AE);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, 0x0609D378u, c->r[14], 64u);
    if ((c->r[0] & 0xFFu) != 0) {
        pop_saves(c, st093::SAVES_0609D0AE);
        RTS(c);
    }
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609D386u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609D38Cu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 221);
    wr8(c->r[14] + act::MOTION, 29);
    wr32(c->r[14] + act::MOTION_WORD, 64);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, st093::SAVES_0609D0AE);
    RTS(c);
}
