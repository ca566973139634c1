// The stage character's motion modes 32 (the slam with its impact object and shake), 33 (the dive with a
// held attack object), 34 (the air shot), 37 (the free flight under the pad) and 38 (the airborne strike).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t HELD_OBJ = 12;                   // u32 the held attack object, 0 for none
constexpr uint32_t DESC_AIR = game::SPAWN_REQUEST;  // the object description record
constexpr sh2_saves SAVES_R14_PR{14, SH2_PR};

int32_t sign_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
// X along the facing by the speed +136, the height speed by the gravity, the height by the speed.
void fly(uint32_t a) {
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + rd32(a + act::VX)
                                               : rd32(a + act::X) - rd32(a + act::VX));
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
}
bool landed(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR);
}

}  // namespace

// 0609DA5C: motion mode 32, the slam of actor R4 (R13): action 18 once the animation ends; on frame 4's
// first tick an impact object 64.0 in front (R14) and the shake as a tail call.
// 0609DAD0: the impact object's last two block clears on. 0609DAF0: its fields (R0 = 186, R2 = 1, R3 =
// 27, R4 = 0) and the shake.
SH2_INNER(st291_slam32, 0x0609DA5Cu, 0x0609DAD0u, 0x0609DAF0u)
void st291_slam32(sh2_ctx *c, uint32_t entry) {
    uint32_t a = 0, o = 0;
    switch (entry) {
    case 0x0609DAD0u: goto clears_120;
    case 0x0609DAF0u: goto fields;
    default: break;
    }
    push_saves(c, st291::SAVES_0609DA5C);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st291::SAVES_0609DA5C);
        GJUMP(c, game::F_0606AA36);
    }
    if (rd8(c->r[13] + act::FRAME) != 4 || rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        pop_saves(c, st291::SAVES_0609DA5C);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, k0::F_060094F4, 0x0609DA8Eu, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609DA9Eu, 0xB0u, 0x210u, c->r[0], game::F_0607C074);
    if (c->r[0] == 0) goto shake;
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609DAAAu, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609DAB4u, c->r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609DABEu, c->r[14] + 100);
clears_120:
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609DAD8u, c->r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609DAE2u, c->r[14] + 196);
    wr16(c->r[14] + 182, 32);
    c->r[0] = act::KIND, c->r[2] = 1, c->r[3] = 27, c->r[4] = 0;
fields:
    a = c->r[13], o = c->r[14];
    wr8(o + c->r[0], c->r[4]);
    wr8(o + act::MOTION, c->r[3]);
    wr8(o + act::BOX_PAT, c->r[2]);
    wr16(o + act::COLOUR, 0x1870);
    wr32(o + act::X, rd32(a + act::X) - ((uint32_t)(sign_of(a) * (int32_t)rds16(a + act::SCALE_X)) << 14));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t f = act::AHEIGHT; f >= act::VX; f -= 4) wr32(o + f, 0);
    wr32(o + act::MOTION_WORD, 64);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::SCALE, rd16(a + act::SCALE));
shake:
    c->r[4] = game::SHAKE, c->r[5] = 16, c->r[6] = 64;
    pop_saves(c, st291::SAVES_0609DA5C);
    GJUMP(c, game::F_0606F06C);
}

// 0609DB6E: motion mode 33, the dive of actor R4 (R14): the flight on its speeds and gravity, from frame
// 3's first tick an attack object held at the body (R13 while it is set up) until its state reaches 2,
// the landing at the floor (the held object told to end).
SH2_ENTRY void st291_0609DB6E(sh2_ctx *c) {
    uint32_t a = 0, o = 0;
    push_saves(c, st291::SAVES_0609DA5C);
    c->r[14] = c->r[4];
    fly(c->r[14]);
    if (rd8(c->r[14] + act::FRAME) == 3 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060094F4, 0x0609DBA8u, 320u);
        GCALL_ARGS(c, k0::F_06009478, 0x0609DBB8u, 0xB0u, 0x210u, c->r[0], game::F_0607E040);
        wr32(c->r[14] + HELD_OBJ, c->r[0]);
        if (c->r[0] != 0) {
            c->r[13] = c->r[0];
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609DBC6u, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609DBD0u, c->r[13] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609DBDAu, c->r[13] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609DBE4u, c->r[13] + 120);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609DBEEu, c->r[13] + 196);
            a = c->r[14], o = c->r[13];
            wr16(o + act::COLOUR, 0x1850);
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 4);
            wr16(o + act::SCALE, rd16(a + act::SCALE));
            wr16(o + act::MODE_TIMER, 64);
            wr16(o + 176, 480);
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(o + 8, a);
            GCALL_ARGS(c, game::F_0606F434, 0x0609DC3Au, c->r[14], c->r[13]);
        }
    }
    a = c->r[14];
    c->r[4] = a;
    if (rd8(a + act::FRAME) == 3 && (o = rd32(a + HELD_OBJ)) != 0) {
        if (rd16(o + act::STATE) >= 2) wr32(a + HELD_OBJ, 0);
        wr32(o + act::X,
             rd32(a + act::X) - ((uint32_t)(sign_of(a) * (int32_t)rds16(a + act::SCALE_X)) << 12));
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - ((uint32_t)(int32_t)rds16(a + act::SCALE_Y) << 10));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        if (landed(a)) wr16(o + act::STATE, 2);
    }
    pop_saves(c, st291::SAVES_0609DA5C);
    if (landed(c->r[4])) GJUMP(c, game::F_0606ACC0);
    RTS(c);
}

// 0609E580: motion mode 37, the free flight of actor R4 (R14): the pad's acceleration on the three axes
// within their limits, friction on the axes not pressed, the move, the height and depth limits, the
// landing; the slow and fast flight by the speed; from the air the two paid specials.
SH2_ENTRY void st291_0609E580(sh2_ctx *c) {
    struct axis {
        uint32_t speed, less, more, both;
        int32_t limit;
    };
    static constexpr axis AXES[3] = {
        {act::VX, 0x40, 0x80, 0xC0, 0x80000},
        {act::VHEIGHT, 0x10, 0x20, 0x30, 0x60000},
        {act::VDEPTH, 0x8000, 0x0800, 0x8800, 0x60000},
    };
    uint32_t a = 0, v = 0;
    push_saves(c, SAVES_R14_PR);
    c->r[14] = c->r[4];
    a = c->r[14];
    if (rd8(k0::STORY_EVENT) != 0) wr16(a + act::HELD, 0x0020);
    for (const axis &x : AXES) {
        if ((rd16(a + act::HELD) & x.less) && (int32_t)rd32(a + x.speed) > -x.limit) {
            wr32(a + x.speed, rd32(a + x.speed) - 0x6000);
            if (x.speed == act::VX) wr8(a + act::FACING, 1);
        }
        if ((rd16(a + act::HELD) & x.more) && (int32_t)rd32(a + x.speed) < x.limit) {
            wr32(a + x.speed, rd32(a + x.speed) + 0x6000);
            if (x.speed == act::VX) wr8(a + act::FACING, 0);
        }
    }
    for (const axis &x : AXES) {
        if (rd16(a + act::HELD) & x.both) continue;
        v = rd32(a + x.speed);
        v = (int32_t)v > 0 ? v - 0x6000 : v + 0x6000;
        if ((v >> 16) == 0) v = 0;
        wr32(a + x.speed, v);
    }
    wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    wr32(a + act::DEPTH, rd32(a + act::DEPTH) + rd32(a + act::VDEPTH));
    if ((int32_t)rd32(a + act::HEIGHT) < -0x1800000) wr32(a + act::HEIGHT, (uint32_t)-0x1800000);
    if ((int32_t)rd32(a + act::DEPTH) < -0x1000000) wr32(a + act::DEPTH, (uint32_t)-0x1000000);
    if ((int32_t)rd32(a + act::DEPTH) > 0x4000000) wr32(a + act::DEPTH, 0x4000000);
    if (landed(a)) {
        c->r[4] = a;
        pop_saves(c, SAVES_R14_PR);
        GJUMP(c, game::F_0606ACC0);
    }
    GABS(c, rd32(c->r[14] + act::VX), 0x0609E77Au);
    if ((int32_t)c->r[0] < 0x40000 && rd8(c->r[14] + act::ACTION) == 54) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609E78Eu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 52);
    } else if ((int32_t)c->r[0] >= 0x40000 && rd8(c->r[14] + act::ACTION) == 52) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609E7A6u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 54);
    }
    c->r[4] = c->r[14];
    const uint32_t pressed = rd16(c->r[4] + act::PRESSED);
    pop_saves(c, SAVES_R14_PR);
    if (pressed & 1) GJUMP(c, st291::F_0609C300);
    if (pressed & 4) GJUMP(c, st291::F_0609C2C0);
    RTS(c);
}

// 0609E806: motion mode 38, the airborne strike of actor R4: on frame 2 pushed 4.0 back and 6.0 up each
// tick; back to the flight once the animation ends.
// 0609E818: the push, R5 = the X, R1 = the facing byte.
SH2_INNER(st291_strike, 0x0609E806u, 0x0609E818u)
void st291_strike(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[4];
    if (entry != 0x0609E818u) {
        if (rd8(a + act::FRAME) != 2) goto end_test;
        c->r[5] = rd32(a + act::X);
        c->r[1] = (uint32_t)rds8(a + act::FACING);
    }
    wr32(a + act::X, c->r[1] != 0 ? c->r[5] + 0x40000 : c->r[5] - 0x40000);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) - 0x60000);
end_test:
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, st291::F_0609C39E);
    RTS(c);
}

// 0609DD3C: motion mode 34, the air shot of actor R4 (R13): the flight on its speeds and gravity, a second
// jump on request while air jumps are left, on frame 1's first tick one projectile forward and down at a
// random angle with its sound and spark (the sine and cosine in halfword locals), the landing at the
// floor.
// 0609DEA8: the projectile's set-up from +182 on (R0 = 182, R4 = 64, R12 = 0, R14 = R5 = the projectile).
SH2_INNER(st291_air_shot, 0x0609DD3Cu, 0x0609DEA8u)
void st291_air_shot(sh2_ctx *c, uint32_t entry) {
    uint32_t a = 0, p = 0;
    if (entry == 0x0609DEA8u) goto from_182;
    push_saves(c, st291::SAVES_0609DD3C);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    fly(c->r[13]);
    if ((rd16(c->r[13] + act::PRESSED) & 0x10) && rd8(c->r[13] + act::AIR_JUMPS) != 0)
        GCALL_ARGS(c, game::F_0606ABD6, 0x0609DD6Eu, c->r[13]);
    a = c->r[13];
    if (rd8(a + act::FRAME) != 1 || rd16(a + act::FRAME_TIMER) != 0) goto land_test;
    GRANDOM(c, 0x0609DD82u);
    c->r[12] = (c->r[0] & 63) | 320;
    GCALL_ARGS(c, k0::F_06009764, 0x0609DD8Cu, c->r[12]);
    wr16(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x0609DD96u, c->r[12]);
    wr16(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_060094F4, 0x0609DD9Eu, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609DDAEu, 176u, 528u, c->r[0], game::F_0607B5EA);
    if (c->r[0] == 0) goto land_test;
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609DDBAu, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609DDC4u, c->r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609DDCEu, c->r[14] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609DDD8u, c->r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609DDE2u, c->r[14] + 196);
    a = c->r[13], p = c->r[14];
    wr8(p + act::KIND, 1);
    wr8(p + act::ACTION, 7);
    wr8(p + act::MOTION, 4);
    wr16(p + act::COLOUR, 64);
    wr32(p + act::X, rd32(a + act::X) - ((uint32_t)(sign_of(a) * (int32_t)rds16(a + act::SCALE_X)) << 13));
    wr32(p + act::HEIGHT, rd32(a + act::HEIGHT) - ((uint32_t)(int32_t)rds16(a + act::SCALE_Y) << 13));
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    wr32(p + act::VX, (uint32_t)((int32_t)rds16(c->r[15] + 4) * 32));
    wr32(p + act::VHEIGHT, 0u - (uint32_t)((int32_t)rds16(c->r[15]) * 32));
    wr32(p + act::VDEPTH, 0);
    wr32(p + act::MOTION_WORD, 0);
    wr32(p + act::AHEIGHT, 0);
    wr32(p + act::AX, 0);
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(p + act::SCALE, rd16(a + act::SCALE));
    c->r[0] = 182, c->r[4] = 64, c->r[12] = 0, c->r[5] = c->r[14];
from_182:
    a = c->r[13], p = c->r[14];
    wr16(p + c->r[0], c->r[4]);
    wr8(p + act::BIT, rd8(a + act::BIT));
    wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(p + 8, a);
    GCALL_ARGS(c, game::F_0606F434, 0x0609DECCu, c->r[13], c->r[14]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609DED4u, 29u);
    p = c->r[14];
    wr32(DESC_AIR + 4, rd32(p + act::X));
    wr32(DESC_AIR + 8, rd32(p + act::HEIGHT));
    wr32(DESC_AIR + 12, rd32(p + act::DEPTH));
    for (uint32_t f = 16; f <= 36; f += 4) wr32(DESC_AIR + f, 0);
    wr16(DESC_AIR + 42, rd16(p + act::SCALE));
    wr8(DESC_AIR + 52, 16);
    wr8(DESC_AIR + 54, 0);
    wr16(DESC_AIR + 50, rd16(p + act::COLOUR) | 0x1800u);
    wr8(DESC_AIR + 55, rd8(p + act::FACING));
    wr16(DESC_AIR + 46, rd16(p + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_06077FFC, 0x0609DF40u, DESC_AIR);
land_test:
    c->r[4] = c->r[13];
    c->r[15] += 8;
    pop_saves(c, st291::SAVES_0609DD3C);
    if (landed(c->r[4])) GJUMP(c, game::F_0606ACC0);
    RTS(c);
}
