// The flyer kind's motion modes 37 (the free flight on the pad in all three axes, its bounds, the
// landing and the actions the pad starts in the air) and 32 (the line attack: the colour cycle of frame
// 0, then a straight line from the muzzle beside the flyer to an aim point that moves 24.0 toward the
// front each call, with the muzzle flash and the impact children).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// ---- Mode 37. Frame R14, R13, R12, PR; R14 = the actor, R5 = the speed step, R7 = its negative,
// R12 = the mask of a speed's whole part, R13 = 0, R6 = the directions held at the start.

constexpr uint32_t SLOT8_DONE = act::COMMANDS + 4 * 8 + 2, SLOT9_DONE = act::COMMANDS + 4 * 9 + 2;
constexpr int32_t LIMIT = 0x00040000;
constexpr uint32_t STEP = 0x2000u;
constexpr uint32_t TOP = 0xFE800000u, NEAR = 0xFF000000u, FAR = 0x04000000u;

void flight_return(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_0609FB78);
    RTS(c);
}

// A speed not steered this call, one step toward 0, and 0 once its whole part is 0 (0 to 0xFFFF).
void decay(sh2_ctx *c, uint32_t off) {
    const uint32_t v = rd32(c->r[14] + off);
    uint32_t w = (int32_t)v > 0 ? v - c->r[5] : v + c->r[5];
    if ((w & c->r[12]) == 0) w = c->r[13];
    wr32(c->r[14] + off, w);
}

void steer(uint32_t a, uint32_t held, uint32_t bit, uint32_t off, bool down, uint32_t step) {
    if ((held & bit) == 0) return;
    const int32_t v = (int32_t)rd32(a + off);
    if (down ? v > -LIMIT : v < LIMIT) wr32(a + off, (uint32_t)v + step);
}

// ---- Mode 32. Frame R14, R13, R12, PR, MACL; R14 = the actor, R12 = 0 from frame 1's sound on.

enum line_entry : uint32_t {
    // 0609FE1C: mode 32, the line attack of actor R4: standing or flight once the animation has ended;
    // the colour cycle in frame 0; in frame 1 the sound every sixth timer value, the muzzle flash at timer
    // 0, the line to the aim point, an impact child at the aim point on even timer values, the aim step.
    L_START = 0x0609FE1Cu,
    // 0609FE90: frame 0's colour block (R0 = 4 x the remainder, R4 = the colour-data record, R5 = the
    // first colour entry, R6 = 15; the frame pushed).
    L_COLOURS = 0x0609FE90u,
    // 0609FED0: the muzzle flash's records (R0 = the record count, R12 = 0; the frame pushed).
    L_FLASH = 0x0609FED0u,
    // 0609FF02: the muzzle flash's last clear and its fields (R4 = 196, R13 = the flash, R12 = 0).
    L_FLASH_LAST = 0x0609FF02u,
    // 060A0104: the impact child's kin bytes and stats, its +152, then the aim step (R0 = 259, R2 = the
    // actor's +259, R5 = R13 = the child).
    L_IMPACT_KIN = 0x060A0104u,
};

void line_return(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_0609FE1C);
    RTS(c);
}

// The muzzle point beside the actor into the three longwords at p.
void muzzle(uint32_t a, uint32_t p) {
    const uint32_t s = 2u * rds8(a + act::FACING) - 1u;
    wr32(p + 0, rd32(a + act::X) - s * (uint32_t)rds16(a + act::SCALE_X) * 0x1C00u);
    wr32(p + 4, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x6200u);
    wr32(p + 8, rd32(a + act::DEPTH) - 0x00040000u);
}

}  // namespace

SH2_INNER(st072_line_attack, 0x0609FE1Cu, 0x0609FE90u, 0x0609FED0u, 0x0609FF02u, 0x060A0104u)
void st072_line_attack(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case L_START: break;
    case L_COLOURS: goto colours;
    case L_FLASH: goto flash;
    case L_FLASH_LAST: goto flash_last;
    case L_IMPACT_KIN: goto impact_kin;
    }
    push_saves(c, st072::SAVES_0609FE1C);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        const bool landed = (int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR);
        pop_saves(c, st072::SAVES_0609FE1C);
        GJUMP(c, landed ? game::F_0606AA00 : st072::F_0609F412);
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 15u, 0x0609FE7Au);
        c->r[5] = (rd16(c->r[14] + act::COLOUR) & 0x3FFu) + 0x410u;
        c->r[4] = game::COLOUR_DATA;
        c->r[6] = 15;
        c->r[0] <<= 2;
    colours:
        c->r[4] = rd32(c->r[4] + 12) + (c->r[0] << 3);
        GCALL(c, game::F_06063B00, 0x0609FEA2u);
    }
    if (rd8(c->r[14] + act::FRAME) != 1) return line_return(c);
    GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 6u, 0x0609FEB4u);
    if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609FEBEu, 0x21u);
    c->r[12] = 0;
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) goto line;
    GCALL_ARGS(c, k0::F_060094F4, 0x0609FED0u, 0x140u);
flash:
    GCALL_ARGS(c, k0::F_06009478, 0x0609FEE0u, 0xB0u, 0x210u, c->r[0], game::F_0607C074);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto line;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609FEE8u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609FEF0u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609FEF8u, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609FF00u, c->r[13] + act::POS);
    c->r[4] = 196;
flash_last:
    c->r[4] += c->r[13];
    GCALL(c, game::F_0606CDB8, 0x0609FF0Au);
    wr16(c->r[13] + obj::LIFE, 16);
    wr8(c->r[13] + obj::KIND, c->r[12]);
    wr8(c->r[13] + obj::STEP, 28);
    wr8(c->r[13] + obj::BOX_PATTERN, 4);
    wr16(c->r[13] + obj::COLOUR, 0x1850);
    muzzle(c->r[14], c->r[13] + obj::X);
    for (uint32_t o : {obj::AHEIGHT, obj::AX, obj::VDEPTH, obj::VHEIGHT, obj::VX})
        wr32(c->r[13] + o, c->r[12]);
    wr32(c->r[13] + obj::ADEPTH, 16);
    wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + obj::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 8));
line:
    muzzle(c->r[14], game::EFFECT_REQUEST);
    wr32(game::EFFECT_REQUEST + 12, rd32(c->r[14] + act::VX));
    wr32(game::EFFECT_REQUEST + 16, rd32(c->r[14] + act::VHEIGHT));
    wr32(game::EFFECT_REQUEST + 20, rd32(c->r[14] + act::VDEPTH));
    wr16(game::EFFECT_REQUEST + 24, 0x1858);
    GCALL_ARGS(c, game::F_0606FDA0, 0x0609FFB0u, game::EFFECT_REQUEST);
    GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x0609FFBCu);
    if (c->r[0] != 0) goto aim;
    GNEW_TASK(c, 0x140u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609FFC8u, 0x0609FFD4u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto aim;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609FFDEu, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609FFE6u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609FFEEu, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609FFF6u, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609FFFEu, c->r[13] + obj::STATE_BLOCK);
    wr8(c->r[13] + obj::KIND, c->r[12]);
    wr8(c->r[13] + obj::ANIMATION, 0x47);
    wr8(c->r[13] + obj::STEP, 6);
    wr16(c->r[13] + obj::COUNTER, 32);
    wr16(c->r[13] + obj::COLOUR, 0x1840);
    wr32(c->r[13] + obj::X, rd32(c->r[14] + act::VX));
    wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::VHEIGHT));
    wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::VDEPTH));
    for (uint32_t o : {obj::ADEPTH, obj::AHEIGHT, obj::AX, obj::VDEPTH, obj::VHEIGHT, obj::VX})
        wr32(c->r[13] + o, c->r[12]);
    wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
    wr16(c->r[13] + obj::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 4) * 3);
    c->r[0] = act::BIT;
    c->r[2] = rd8(c->r[14] + c->r[0]);
    c->r[5] = c->r[13];
impact_kin:
    wr8(c->r[13] + c->r[0], c->r[2]);
    wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    GCALL_ARGS(c, game::F_0606F434, 0x060A0110u, c->r[14], c->r[5]);
    wr32(c->r[13] + obj::AHEIGHT, 23);
aim:
    wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) + 0xFFE80000u);
    line_return(c);
}

// 0609FB78: mode 37, the flight of actor R4: the held word steers the three speeds (step 0.125, limit
// 4.0; held 0x0020 only while a scripted event runs), the speeds not steered run down to rest, the
// actor moves and stays inside the height and depth bounds; on the floor it stands; in the air the
// command slots 8 and 9 (with the changed bit 0x1000) start action 217, button 0x0001 action 162 and
// button 0x0004 action 176.
SH2_ENTRY void st072_0609FB78(sh2_ctx *c) {
    push_saves(c, st072::SAVES_0609FB78);
    c->r[14] = c->r[4];
    c->r[6] = rd16(c->r[14] + act::HELD) & 0x00F0u;
    c->r[5] = STEP;
    c->r[7] = 0u - STEP;
    c->r[12] = 0xFFFF0000u;
    c->r[13] = 0;
    if (rds8(k0::STORY_EVENT) != 0) wr16(c->r[14] + act::HELD, 0x0020);
    const uint32_t a = c->r[14];
    const uint32_t held = rd16(a + act::HELD);
    if ((held & 0x0040u) && (int32_t)rd32(a + act::VX) > -LIMIT) {
        wr32(a + act::VX, rd32(a + act::VX) + c->r[7]);
        wr8(a + act::FACING, 1);
    }
    if ((held & 0x0080u) && (int32_t)rd32(a + act::VX) < LIMIT) {
        wr32(a + act::VX, rd32(a + act::VX) + c->r[5]);
        wr8(a + act::FACING, 0);
    }
    steer(a, rd16(a + act::HELD), 0x0010u, act::VHEIGHT, true, c->r[7]);
    steer(a, rd16(a + act::HELD), 0x0020u, act::VHEIGHT, false, c->r[5]);
    steer(a, rd16(a + act::HELD), 0x8000u, act::VDEPTH, true, c->r[7]);
    steer(a, rd16(a + act::HELD), 0x0800u, act::VDEPTH, false, c->r[5]);
    if ((rd16(a + act::HELD) & 0x00C0u) == 0) decay(c, act::VX);
    if ((rd16(a + act::HELD) & 0x0030u) == 0) decay(c, act::VHEIGHT);
    if ((rd16(a + act::HELD) & 0x8800u) == 0) decay(c, act::VDEPTH);
    wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    wr32(a + act::DEPTH, rd32(a + act::DEPTH) + rd32(a + act::VDEPTH));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)TOP) wr32(a + act::HEIGHT, TOP);
    if ((int32_t)rd32(a + act::DEPTH) < (int32_t)NEAR) wr32(a + act::DEPTH, NEAR);
    if ((int32_t)rd32(a + act::DEPTH) > (int32_t)FAR) wr32(a + act::DEPTH, FAR);
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        pop_saves(c, st072::SAVES_0609FB78);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd16(a + act::CHANGED) & 0x1000u) {
        for (const uint32_t done : {SLOT8_DONE, SLOT9_DONE}) {
            if (rd8(c->r[14] + done) != 1) continue;
            wr8(c->r[14] + act::FACING, done == SLOT8_DONE ? 0 : 1);
            GCALL_ARGS(c, st072::F_0609F62C, done == SLOT8_DONE ? 0x0609FD76u : 0x0609FD96u, c->r[14]);
            wr8(c->r[14] + done, c->r[13]);
            return flight_return(c);
        }
    }
    uint32_t to = 0;
    if (rd16(c->r[14] + act::PRESSED) & 0x0001u)
        to = c->r[6] == 0x80 || c->r[6] == 0x40 ? st072::F_0609F580 : st072::F_0609F530;
    else if (rd16(c->r[14] + act::PRESSED) & 0x0004u)
        to = st072::F_0609F5D0;
    if (to == 0) return flight_return(c);
    pop_saves(c, st072::SAVES_0609FB78);
    GJUMP(c, to);
}
