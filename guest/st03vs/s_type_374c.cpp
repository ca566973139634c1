// The character type of parameter block 0x0609374C: the routines that tie its starters, motion modes
// and interpreters together: the reaction step, the per-sub-step checks (with the rare random start of
// action 32 while walking or running) and the motion step, which also spawns the effect object of
// action 12.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EFFECT_BYTES = 212;
constexpr uint32_t EFFECT_FIRST = 176, EFFECT_END = 528;  // the effect objects' records

// The rest of the motion step from the motion mode on: R14 = the actor, its frame pushed.
void motion_rest(sh2_ctx *c) {
    const sh2_saves &S = st03vs::SAVES_0609A7DC;
    uint32_t mode = rd8(c->r[14] + act::MOTION);
    c->r[4] = c->r[14];
    if (mode == 26)
        GCALL(c, st03vs::F_0609A21C, 0x0609A87Cu);
    else if (mode == 27)
        GCALL(c, st03vs::F_0609A25A, 0x0609A886u);
    else if (mode == 28)
        GCALL(c, st03vs::F_0609A2C4, 0x0609A890u);
    else if (mode == 29)
        GCALL(c, st03vs::F_0609A326, 0x0609A89Au);
    else
        GCALL(c, game::F_0606943C, 0x0609A8A2u);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609A72E, 0x0609A8B0u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// From the effect object's position copy: R13 = the object, R3 = the actor's depth bias, R2 = 64.
void effect_end(sh2_ctx *c) {
    wr16(c->r[13] + 174, c->r[3] - 1);
    wr16(c->r[13] + 180, c->r[2]);
    motion_rest(c);
}

}  // namespace

// 0609A8EC: the reaction step of actor R4: both last points 9999, action 192 from actions 96 to 98 on a
// new 0x04 press while the X acceleration is negative, then the own reaction 184 or GAME.BIN's dispatch.
SH2_ENTRY void st03vs_0609A8EC(sh2_ctx *c) {
    const sh2_saves &S = st03vs::SAVES_0609A8EC;
    push_saves(c, S);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] >= 96 && c->r[0] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x04u)) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609A922u);
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, c->r[0] == 184 ? st03vs::F_0609A0CC : game::F_06069540);
}

// 0609A72E: the per-sub-step checks of actor R4: nothing while a reaction is pending; while walking or
// running outside scenes one draw in 1,024 starts action 32 instead; else the interpreters by the check
// flags (bit 2's and bit 1's end the checks when they started one).
SH2_ENTRY void st03vs_0609A72E(sh2_ctx *c) {
    const sh2_saves &S = st03vs::SAVES_0609A72E;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::REACTION) != 0) goto done;
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if ((c->r[0] == 22 || c->r[0] == 23) && rds8(k0::STORY_EVENT) == 0) {
        GRANDOM(c, 0x0609A75Au);
        if ((c->r[0] & 0x3FFu) == 0) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, st03vs::F_0609A09A);
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609A386, 0x0609A778u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609A6E4, 0x0609A788u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609A4F2, 0x0609A7A0u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st03vs::F_0609A672, 0x0609A7B2u);
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609A7DC: the motion step of actor R4: the effect object when action 12 starts its first frame's
// second tick, then the motion mode's routine and the re-run of the checks.
SH2_ENTRY void st03vs_0609A7DC(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609A7DC);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::ACTION) != 12 || rd8(a + act::FRAME) != 0 || rds16(a + act::FRAME_TIMER) != 1)
        return motion_rest(c);
    GNEW_TASK(c, EFFECT_BYTES, EFFECT_FIRST, EFFECT_END, game::F_06077D06, 0x0609A800u, 0x0609A80Eu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return motion_rest(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609A818u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609A822u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609A82Cu, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609A836u, c->r[13] + 120);
    const uint32_t o = c->r[13];
    wr32(o + act::X, rd32(a + act::X));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr16(o + 160, 0x1850);
    wr16(o + 164, 0x200);
    wr8(o + 187, 0);
    c->r[0] = 174;
    c->r[3] = rds16(a + act::DEPTH_BIAS);
    c->r[2] = 64;
    effect_end(c);
}
// 0609A860: the motion step from the effect object's last two fields (R13 = the object, R3 = the
// actor's depth bias, R2 = 64), R14 = the actor, its frame pushed.
SH2_ENTRY void st03vs_0609A860(sh2_ctx *c) {
    effect_end(c);
}
