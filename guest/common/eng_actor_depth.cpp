// Depth-plane change: the hop of an actor from its depth to another of the three planes (0, 0x600000,
// 0xC00000), chosen by the depth bits of its held pad word, flown by motion mode 18 over 48 frames.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PLANE = 0x600000u, TOP = 0xC00000u;
constexpr uint16_t LOWER = 0x8000u, HIGHER = 0x0800u;

bool on_plane(uint32_t d) {
    return d == 0 || d == PLANE || d == TOP;
}

// A rule that applies: the action, the target depth and the current X as the target X (R13).
void target(sh2_ctx *c, uint8_t action, uint32_t depth) {
    wr8(c->r[14] + act::ACTION, action);
    wr32(c->r[14] + act::MOTION_WORD, depth);
    c->r[13] = rd32(c->r[14] + act::X);
}

}  // namespace

// 0606D354 (canonical): depth-plane change of actor R4. R14 = the actor, R13 = the target X. The plane
// floor of an off-plane depth comes from the kernel divide (before the rule that needs it). 0606D428
// is entered inside the frame where the middle plane's rule stores its target and goes on from there;
// 0606D3AA (inside the frame, R14 = the actor): the direction bit R3 ORed into the held word, then the
// hop.
SH2_BODY(eng_0606D354, vs::F_0606D354, vs::F_0606D3AA, vs::F_0606D428)
void eng_0606D354(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0606D428) {
        target(c, 50, TOP);
        goto middle_stored;
    }
    if (entry == vs::F_0606D3AA) {
        c->r[3] |= rd16(c->r[14] + act::HELD);
        goto held;
    }
    push_saves(c, vs::SAVES_0606D354);
    c->r[14] = c->r[4];
    c->r[2] = rd32(c->r[14] + act::DEPTH);
    c->r[3] = rd16(c->r[14] + act::HELD);
    if ((c->r[2] == 0 && (c->r[3] & LOWER)) || (c->r[2] == TOP && (c->r[3] & HIGHER))) {
        pop_saves(c, vs::SAVES_0606D354);
        RTS(c);
    }
    if ((c->r[3] & 0x2000u) && (c->r[3] & 0x0020u))
        c->r[3] |= LOWER;
    else
        c->r[3] |= HIGHER;
held:
    wr16(c->r[14] + act::HELD, c->r[3]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0606D37Eu));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, 0x0606D384u));
    c->r[0] = 263;
    wr8(c->r[14] + c->r[0], 18);
    wr8(c->r[14] + c->r[0] + 9, 0);
    wr32(c->r[14] + act::AHEIGHT, 0x1400);
    c->r[2] = rd32(c->r[14] + act::DEPTH);
    if (c->r[2] == 0) target(c, 50, PLANE);
    if (rd32(c->r[14] + act::DEPTH) == PLANE) target(c, 50, TOP);
middle_stored:
    if (rd32(c->r[14] + act::DEPTH) == TOP) target(c, 51, 0);
    if (!on_plane(rd32(c->r[14] + act::DEPTH)) && (rd16(c->r[14] + act::HELD) & HIGHER)) {
        c->r[1] = rd32(c->r[14] + act::DEPTH);
        c->r[0] = PLANE;
        GCALL(c, k0::F_0601B6A0, img(m, 0x0606D3F0u));
        c->r[0] *= PLANE;
        if ((int32_t)rd32(c->r[14] + act::DEPTH) > (int32_t)TOP)
            target(c, 51, c->r[0] - PLANE);
        else
            target(c, 50, c->r[0] + PLANE);
    }
    if (rd32(c->r[14] + act::DEPTH) == TOP && (rd16(c->r[14] + act::HELD) & LOWER)) target(c, 51, PLANE);
    if (rd32(c->r[14] + act::DEPTH) == PLANE && (rd16(c->r[14] + act::HELD) & LOWER)) target(c, 51, 0);
    if (rd32(c->r[14] + act::DEPTH) == 0 && (rd16(c->r[14] + act::HELD) & LOWER)) target(c, 50, TOP);
    if (!on_plane(rd32(c->r[14] + act::DEPTH)) && (rd16(c->r[14] + act::HELD) & LOWER)) {
        c->r[1] = rd32(c->r[14] + act::DEPTH);
        c->r[0] = PLANE;
        GCALL(c, k0::F_0601B6A0, img(m, 0x0606D45Au));
        c->r[0] *= PLANE;
        if ((int32_t)rd32(c->r[14] + act::DEPTH) < 0)
            target(c, 50, c->r[0] + PLANE);
        else
            target(c, 51, c->r[0] - PLANE);
    }
    if (rd16(c->r[14] + act::HELD) & 0x0040u) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[13] -= 0x800000u;
    }
    if (rd16(c->r[14] + act::HELD) & 0x0080u) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[13] += 0x800000u;
    }
    c->r[4] = c->r[14] + act::POS;
    c->r[5] = c->r[13];
    c->r[6] = rd32(c->r[14] + act::MOTION_WORD);
    c->r[7] = 48;
    GCALL(c, img(m, vs::F_06070F98), img(m, 0x0606D4B6u));
    c->r[4] = rd32(c->r[14] + act::VX);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0606D4C0u));
    wr32(c->r[14] + act::VX, c->r[0]);
    pop_saves(c, vs::SAVES_0606D354);
    RTS(c);
}
