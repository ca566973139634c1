// Jump transitions and the landing of the actor engine: the end of the take-off into the airborne
// mode, the jump in the air (or directional jump), and the landing with its dust, sound and shake.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void vs_0606BCC8(sh2_ctx *c);  // PR and R14 popped, return (leaf.cpp)

namespace {

// Action +86 of actor R14 by the sign of its X speed: 27 at rest, 28 forward, 29 backward.
void airborne_action(sh2_ctx *c) {
    c->r[3] = rd32(c->r[14] + act::VX);
    if (c->r[3] == 0) wr8(c->r[14] + act::ACTION, 27);
    if ((int32_t)rd32(c->r[14] + act::VX) > 0) wr8(c->r[14] + act::ACTION, 28);
    if ((int32_t)rd32(c->r[14] + act::VX) < 0) wr8(c->r[14] + act::ACTION, 29);
}

}  // namespace

// 0606BC82 (canonical): end of the take-off of actor R4: the action reset only (the take-off speeds
// carry it), the airborne action by the X speed, mode 5, crouch 0, one air jump; its tail 0606BCC8 pops
// the frame and returns (the leaf vs_0606BCC8).
// 0606BCA0: the airborne action from the X speed's sign test (T = 1 when it is above 0).
SH2_BODY(eng_0606BC82, vs::F_0606BC82, vs::F_0606BCA0)
void eng_0606BC82(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606BCA0) {
        if (c->t) wr8(c->r[14] + act::ACTION, 28);
        if ((int32_t)rd32(c->r[14] + act::VX) < 0) wr8(c->r[14] + act::ACTION, 29);
        goto mode;
    }
    push_saves(c, vs::SAVES_0606BC82);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0606BC8Cu));
    airborne_action(c);
mode:
    c->r[0] = 263;
    wr8(c->r[14] + c->r[0], 5);
    wr8(c->r[14] + c->r[0] + 9, 0);
    wr8(c->r[14] + act::AIR_JUMPS, 1);
    vs_0606BCC8(c);
}

// 0606BCCE (canonical): a jump in the air of actor R4: reset and clear; height speed 7 x (take-off
// speed / 8, toward zero), gravity; X speed from the held pad (0x80 then 0x40, each choosing the
// toward or away speed by the facing); the airborne action by it, mode 5, crouch 0; one air jump
// fewer unless none is left. 0606BD60 (inside the frame, R14 = the actor) is the branch of button 0x40
// with the facing set: X speed = the away speed, then the action and the rest.
// 0606BD86: the forward action R1 stored at R14 + R0, then the mode and the air jumps.
SH2_BODY(eng_0606BCCE, vs::F_0606BCCE, vs::F_0606BD60, vs::F_0606BD86)
void eng_0606BCCE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606BD86) {
        wr8(c->r[14] + c->r[0], c->r[1]);
        goto mode;
    }
    if (entry == vs::F_0606BD60) {
        c->r[1] = rd32(c->r[14] + act::PARAMS);
        wr32(c->r[14] + act::VX, rd32(c->r[1] + 8));
        goto action;
    }
    push_saves(c, vs::SAVES_0606BC82);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0606BCD8u));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, 0x0606BCDEu));
    c->r[1] = rd32(c->r[14] + act::PARAMS);
    c->r[2] = (uint32_t)((int32_t)rd32(c->r[1] + 16) / 8);
    wr32(c->r[14] + act::VHEIGHT, 7u * c->r[2]);
    wr32(c->r[14] + act::AHEIGHT, rd32(c->r[1] + 20));
    c->r[0] = rd16(c->r[14] + act::HELD);
    if (c->r[0] & 0x80u) wr32(c->r[14] + act::VX, rd32(c->r[1] + (rd8(c->r[14] + act::FACING) ? 12 : 8)));
    if (c->r[0] & 0x40u) wr32(c->r[14] + act::VX, rd32(c->r[1] + (rd8(c->r[14] + act::FACING) ? 8 : 12)));
action:
    airborne_action(c);
mode:
    c->r[0] = 263;
    wr8(c->r[14] + c->r[0], 5);
    wr8(c->r[14] + c->r[0] + 9, 0);
    c->r[3] = rd8(c->r[14] + act::AIR_JUMPS);
    if (c->r[3] != 0) wr8(c->r[14] + act::AIR_JUMPS, c->r[3] - 1);
    pop_saves(c, vs::SAVES_0606BC82);
    RTS(c);
}

// 0606BDB8 (canonical): landing of actor R4 on its floor. R13 = the weight: above 10 the landing
// effects from the shared spawn request filled from the actor, and sound 28; above 150 a shake of
// weight / 64 for 16 frames; then reset, clear, the landing action 26 in mode 2. 0606BE0A (inside the
// frame, R13 = the weight) is the delay slot of the sound's call: R4 = 28, then the shake test.
SH2_BODY(eng_0606BDB8, vs::F_0606BDB8, vs::F_0606BE0A)
void eng_0606BDB8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606BE0A) {
        c->r[4] = 28;
        goto shake;
    }
    push_saves(c, vs::SAVES_0606BDB8);
    c->r[14] = c->r[4];
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    c->r[13] = rd32(rd32(c->r[14] + act::PARAMS) + 32);
    if ((int32_t)c->r[13] > 10) {
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
        wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
        wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
        wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
        wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
        GCALL(c, img(m, vs::F_06079724), img(m, 0x0606BE04u));
        c->r[4] = 28;
        GCALL(c, k0::F_060082B4, img(m, 0x0606BE0Cu));
    }
shake:
    if ((int32_t)c->r[13] > 150) {
        c->r[4] = bss(m, vs::SHAKE);
        c->r[5] = (uint32_t)((int32_t)c->r[13] / 64);
        c->r[6] = 16;
        GCALL(c, img(m, vs::F_06070164), img(m, 0x0606BE2Au));
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0606BE32u));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, 0x0606BE38u));
    wr8(c->r[14] + act::ACTION, 26);
    c->r[0] = 263;
    wr8(c->r[14] + c->r[0], 2);
    wr8(c->r[14] + c->r[0] + 9, 0);
    pop_saves(c, vs::SAVES_0606BDB8);
    RTS(c);
}
