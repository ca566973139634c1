// Character 3's motion routine and its rush modes: the screen shakes of two attacks at their animation
// tick, the character's own motion modes 26 to 30 or GAME.BIN's motion step, and the re-run of the check
// routine; modes 26 and 29 move the actor by its speed, which falls to two thirds at each new animation
// frame from frame 2 on, with a trail object every few frames while faster than 2.0.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st151/st151.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st151::SAVES_0609CAC4;
constexpr uint32_t CONTACTS = 284;  // u8: the contact bits

// Steps 3 to 6 of a rush (R0 = 148, R2 = the new counter, R14 = the actor, the frame pushed): the counter
// stored, the speed decay at the first tick of frame 2 on, the move along the facing.
void rush_move(sh2_ctx *c, uint32_t ret) {
    wr32(c->r[14] + c->r[0], c->r[2]);
    if (rd8(c->r[14] + act::FRAME) >= 2 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GDIVIDE(c, rd32(c->r[14] + act::VX), 3u, ret);
        wr32(c->r[14] + act::VX, c->r[0] * 2u);
    }
    {
        const uint32_t a = c->r[14], x = rd32(a + act::X), v = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) != 0 ? x - v : x + v);
    }
    pop_saves(c, S);
    RTS(c);
}

// The trail every `every` counts while faster than 2.0, then the counter's next value into R2 (R0 = 148).
void rush_trail(sh2_ctx *c, uint32_t every, uint32_t ret_mod, uint32_t ret_trail, uint32_t ret_div) {
    GREMAINDER(c, rd32(c->r[14] + act::AX), every, ret_mod);
    if (c->r[0] == 0 && (int32_t)rd32(c->r[14] + act::VX) > 0x20000) {
        const uint32_t q = game::SPAWN_REQUEST, a = c->r[14];
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        wr16(q + 42, rd16(a + act::SCALE));
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        GCALL_ARGS(c, game::F_06078568, ret_trail, q);
    }
    c->r[0] = act::AX;
    c->r[2] = rd32(c->r[14] + c->r[0]) + 1u;
    rush_move(c, ret_div);
}

}  // namespace

// 0609BF62: motion mode 26, the rush of action 168: the trail every 6 counts.
SH2_ENTRY void st151_0609BF62(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA36);
    }
    rush_trail(c, 6, 0x0609BF80u, 0x0609BFE2u, 0x0609C012u);
}
// 0609BFF4: mode 26 from its counter's store (R0 = 148, R2 = the new counter, R14 = the actor).
SH2_ENTRY void st151_0609BFF4(sh2_ctx *c) {
    rush_move(c, 0x0609C012u);
}

// 0609C292: motion mode 29, the rush of actions 218 to 221: still in frame 0, frame 1 cut short by a
// contact, the trail every 4 counts.
SH2_ENTRY void st151_0609C292(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rds8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(a + act::FRAME) == 0) {
        pop_saves(c, S);
        RTS(c);
    }
    if (rd8(a + act::FRAME) == 1 && (rd8(a + CONTACTS) & 0x08u)) {
        wr8(a + act::FRAME, 2);
        wr16(a + act::FRAME_TIMER, 0);
    }
    rush_trail(c, 4, 0x0609C2CCu, 0x0609C32Eu, 0x0609C35Eu);
}

// 0609CAC4: the motion routine: the shakes of actions 161 and 168 at their tick, the mode's routine or
// GAME.BIN's motion step, then the check routine again when the re-run flag is 1.
SH2_ENTRY void st151_0609CAC4(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14], action = rd8(a + act::ACTION), frame = rd8(a + act::FRAME);
        const uint32_t timer = rd16(a + act::FRAME_TIMER);
        if (action == 161 && frame == 4 && timer == 3)
            GCALL_ARGS(c, game::F_0606F06C, 0x0609CAE8u, game::SHAKE, 8u, 16u);
    }
    {
        const uint32_t a = c->r[14];
        if (rd8(a + act::ACTION) == 168 && rd8(a + act::FRAME) == 3 && rd16(a + act::FRAME_TIMER) == 7)
            GCALL_ARGS(c, game::F_0606F06C, 0x0609CB0Au, game::SHAKE, 8u, 16u);
    }
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: c->r[3] = st151::F_0609BF62; break;
    case 27: c->r[3] = st151::F_0609C044; break;
    case 28: c->r[3] = st151::F_0609C160; break;
    case 29: c->r[3] = st151::F_0609C292; break;
    case 30: c->r[3] = st151::F_0609C3A8; break;
    default: c->r[3] = game::F_0606943C; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609CB46u);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st151::F_0609CA60, 0x0609CB58u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}
