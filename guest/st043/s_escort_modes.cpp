// The escort's mode entries (its two recoil reactions are held bodies: guest/common/
// stage_held_st043_escort_recoil.cpp) and the recoil flight, the hover mode over the
// parent (which picks the kind's attack at random) and the first attack: shots and a child launched in
// a rotating direction every fourth frame.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/escort.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// A mode entry: speeds and accelerations cleared, the attack timer and the carried speed 0, the mode,
// its acceleration on all three axes, the stance 0 and, for an attack, the attack phase 0.
void enter(sh2_ctx *c, uint32_t mode, uint32_t accel, uint32_t ret) {
    push_saves(c, st043::SAVES_0609E502);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C612, ret, c->r[14]);
    const uint32_t e = c->r[14];
    wr16(e + act::MODE_TIMER, 0);
    wr32(e + act::CARRY, 0);
    wr8(e + act::MOTION, mode);
    wr32(e + act::MOTION_WORD, accel);
    wr32(e + act::AHEIGHT, accel);
    wr32(e + act::AX, accel);
    wr8(e + act::CROUCH, 0);
    if (mode != 0) wr8(e + act::PHASE, 0);
    pop_saves(c, st043::SAVES_0609E502);
    RTS(c);
}

}  // namespace

// 0609E502, 0609E532, 0609E568, 0609E59E: enter the hover mode and the attack modes 1 to 3, R4 = the
// escort.
SH2_ENTRY void st043_0609E502(sh2_ctx *c) {
    enter(c, 0, 0x2000, 0x0609E50Cu);
}
SH2_ENTRY void st043_0609E532(sh2_ctx *c) {
    enter(c, 1, 0x2000, 0x0609E53Cu);
}
SH2_ENTRY void st043_0609E568(sh2_ctx *c) {
    enter(c, 2, 0x2000, 0x0609E572u);
}
SH2_ENTRY void st043_0609E59E(sh2_ctx *c) {
    enter(c, 3, 0x2000, 0x0609E5A8u);
}

// 0609F7A4: the recoil flight, R4 = the escort: the X speed slows to below 1.0 and then keeps going,
// the height falls back to the floor, where the hover mode takes over.
SH2_ENTRY void st043_0609F7A4(sh2_ctx *c) {
    push_saves(c, st043::SAVES_0609F7A4);
    c->r[14] = c->r[4];
    GABS(c, rd32(c->r[14] + act::VX), 0x0609F7B2u);
    const uint32_t e = c->r[14];
    if ((int32_t)c->r[0] < 0x10000) wr32(e + act::AX, 0);
    wr32(e + act::X, rd32(e + act::X) + rd32(e + act::VX));
    if ((int32_t)rd32(e + act::VHEIGHT) > (int32_t)0xFFFF0000u) wr32(e + act::AHEIGHT, 0x3000);
    wr32(e + act::VX, rd32(e + act::VX) + rd32(e + act::AX));
    const uint32_t vh = rd32(e + act::VHEIGHT) + rd32(e + act::AHEIGHT);
    wr32(e + act::VHEIGHT, vh);
    wr32(e + act::HEIGHT, rd32(e + act::HEIGHT) + vh);
    pop_saves(c, st043::SAVES_0609F7A4);
    if ((int32_t)rd32(e + act::HEIGHT) >= (int32_t)rd32(e + act::FLOOR)) {
        wr32(e + act::HEIGHT, rd32(e + act::FLOOR));
        c->r[4] = e;
        GJUMP(c, st043::F_0609E502);
    }
    RTS(c);
}

namespace {

// The hover mode: 64.0 over the parent, the scratch words on the stack.
constexpr escort_home HOVER{0xFFC00000u, ESCORT_CAP, true, false, 0x0609E79Au};
constexpr uint32_t HOVER_LOCALS = 12;

}  // namespace

// 0609E77C: the hover mode, R4 = the escort.
// 0609E818: the hover mode after the X step (R13 = the parent, R14 = the escort, the frame pushed and
// the three stack words: the target X, the target height, |dx|).
SH2_INNER(st043_hover, 0x0609E77Cu, 0x0609E818u)
void st043_hover(sh2_ctx *c, uint32_t entry) {
    const bool inside = entry == 0x0609E818u;
    if (!inside) {
        push_saves(c, st043::SAVES_0609E77C);
        c->r[15] -= HOVER_LOCALS;
        c->r[14] = c->r[4];
        wr8(c->r[14] + act::FACING, 0);
        c->r[13] = rd32(c->r[14] + obj::PARENT);
        if (!home_measure(c, HOVER)) return;
    }
    home_move_hd(c);
    home_speed_x(c, HOVER);
    home_speed_hd(c, HOVER);
    if (rds8(k0::STORY_EVENT) != 0) {
        escort_return(c, st043::SAVES_0609E77C, HOVER_LOCALS);
        return;
    }
    // One chance in 768 of the kind's attack while the parent has points.
    GRANDOM(c, 0x0609E8C8u);
    GBINARY(c, k0::F_0601B86C, c->r[0], 768u, 0x0609E8D2u);
    GABS(c, c->r[0], 0x0609E8DAu);
    if (c->r[0] != 0 || (int32_t)rds16(rd32(c->r[14] + obj::PARENT) + act::GAUGE) <= 0) {
        escort_return(c, st043::SAVES_0609E77C, HOVER_LOCALS);
        return;
    }
    switch (rd8(c->r[14] + act::ACTION)) {
    case 252: GCALL_ARGS(c, st043::F_0609E532, 0x0609E8F8u, c->r[14]); break;
    case 253: GCALL_ARGS(c, st043::F_0609E568, 0x0609E908u, c->r[14]); break;
    case 254: GCALL_ARGS(c, st043::F_0609E59E, 0x0609E918u, c->r[14]); break;
    case 255:
        // The charge-and-dash attack's entry, which has no entry of its own: a tail branch.
        c->r[4] = c->r[14];
        c->r[15] += HOVER_LOCALS;
        pop_saves(c, st043::SAVES_0609E77C);
        enter(c, 4, 0x8000, 0x0609E5FEu);
        return;
    default: break;
    }
    escort_return(c, st043::SAVES_0609E77C, HOVER_LOCALS);
}

namespace {

// The first attack: straight at the nearest opponent.
constexpr escort_home RUSH{0, ESCORT_CAP, false, false, 0x0609E97Au};
constexpr uint32_t RUSH_LOCALS = 4;  // the launch angle's sine and cosine, as halfwords
const sh2_saves &RUSH_SAVES = st043::SAVES_0609E94A;

}  // namespace

// 0609E94A: the first attack, R4 = the escort.
// 0609EBF0: the child's set-up after its allocation, sound and first block (R13 = the child, R14 = the
// escort, the frame pushed, the sine and cosine of the launch angle as halfwords on the stack).
SH2_INNER(st043_rush, 0x0609E94Au, 0x0609EBF0u)
void st043_rush(sh2_ctx *c, uint32_t entry) {
    const bool inside = entry == 0x0609EBF0u;
    int32_t t;
    if (inside) goto launched;
    push_saves(c, RUSH_SAVES);
    c->r[15] -= RUSH_LOCALS;
    c->r[14] = c->r[4];
    wr8(c->r[14] + act::FACING, 0);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609E95Cu, c->r[14]);
    if (c->r[0] == 0) {
        to_hover(c, RUSH_SAVES, RUSH_LOCALS);
        return;
    }
    c->r[13] = c->r[0];
    if (!home(c, RUSH)) return;
    if (rds8(c->r[14] + act::PHASE) == 0) {
        // The approach: close in to 128.0 on all three axes.
        GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609EA9Eu);
        if ((int32_t)c->r[0] < 0x800000) {
            GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609EAB2u);
            if ((int32_t)c->r[0] < 0x800000) {
                GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609EAC6u);
                if ((int32_t)c->r[0] < 0x800000) {
                    wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1u);
                    wr16(c->r[14] + act::MODE_TIMER, 0);
                }
            }
        }
        escort_return(c, RUSH_SAVES, RUSH_LOCALS);
        return;
    }
    if (rd8(c->r[14] + act::PHASE) != 1) {
        escort_return(c, RUSH_SAVES, RUSH_LOCALS);
        return;
    }
    // Firing: a shot every second frame, a child every fourth frame past frame 32.
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::MODE_TIMER), 2u, 0x0609EAF0u);
    if (c->r[0] == 0 && !shot(c, 0x1840, 0x0609EB2Au)) return;
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::MODE_TIMER), 4u, 0x0609EB36u);
    if (c->r[0] != 0 || (int32_t)rds16(c->r[14] + act::MODE_TIMER) <= 32) goto tail;
    GCALL_ARGS(c, k0::F_06009764, 0x0609EB4Eu, ((uint32_t)rds16(c->r[14] + act::MODE_TIMER) << 4) & 1023u);
    wr16(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x0609EB5Eu, ((uint32_t)rds16(c->r[14] + act::MODE_TIMER) << 4) & 1023u);
    wr16(c->r[15] + 2, c->r[0]);
    GNEW_TASK(c, 320, 0xB0, 0x210, game::F_0607B5EA, 0x0609EB6Eu, 0x0609EB7Cu);
    if (c->r[0] == 0) goto tail;
    c->r[13] = c->r[0];
    GCALL_ARGS(c, k0::F_060082B4, 0x0609EB8Cu, 0x36u);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609EBF0u, c->r[13]);

launched:
    // R13 = the child: its blocks and fields, moving off along the launch angle.
    if (!child_blocks(c, 0x0609EBFAu)) return;
    {
        const uint32_t p = c->r[13], e = c->r[14];
        wr8(p + act::KIND, 1);
        wr8(p + act::ACTION, 1);
        wr8(p + act::MOTION, 10);
        wr16(p + act::COLOUR, 0x1840);
        wr32(p + act::X, rd32(e + act::X));
        wr32(p + act::HEIGHT, rd32(e + act::HEIGHT));
        wr32(p + act::DEPTH, rd32(e + act::DEPTH));
    }
    {
        const uint32_t v = ((uint32_t)rds16(c->r[15]) * 3u) << 11;
        GDIVIDE(c, rd8(c->r[14] + act::FACING) == 0 ? v : 0u - v, 256u, 0x0609EC4Au);
        wr32(c->r[13] + act::VX, c->r[0]);
    }
    GDIVIDE(c, 0u - (((uint32_t)rds16(c->r[15] + 2) * 3u) << 11), 256u, 0x0609EC62u);
    {
        const uint32_t p = c->r[13], e = c->r[14];
        wr32(p + act::VHEIGHT, c->r[0]);
        for (uint32_t off : {act::VDEPTH, act::MOTION_WORD, act::AHEIGHT, act::AX}) wr32(p + off, 0);
        wr8(p + act::FACING, rd8(e + act::FACING));
        wr16(p + act::DEPTH_BIAS, rd16(e + act::DEPTH_BIAS));
        wr16(p + act::SCALE, (uint32_t)((int32_t)rds16(e + act::SCALE) * 384 / 256));
        wr8(p + act::BIT, rd8(e + act::BIT));
        wr8(p + act::SAVED_SIDE, rd8(e + act::SAVED_SIDE));
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609ECB4u, c->r[14], c->r[13]);

tail:
    t = 288;
    attack_tail(c, t, RUSH_SAVES, RUSH_LOCALS);
}
