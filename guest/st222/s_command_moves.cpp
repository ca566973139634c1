// The command fighter's motion modes 27, 28, 30, 31 and 32: the leap of actions 216 and 217 with its landing
// dust, the rush of actions 218 and 219 steered up and down by the held word, the rush of action 221 that
// fires a shot every third frame, and the summon of action 222 with its three objects; each ends its
// action by a jump to GAME.BIN's stand, landing, fall or exhausted action.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;  // the object description record
constexpr uint32_t LANDINGS = 282, LAST_STEP = 156, COUNT = 180;

void move_x(uint32_t a) {
    wr32(a + act::X, rd8(a + act::FACING) != 0 ? rd32(a + act::X) - rd32(a + act::VX)
                                               : rd32(a + act::X) + rd32(a + act::VX));
}
bool at_floor(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR);
}

}  // namespace

void st222_060A3B30(sh2_ctx *c);

// 060A3A6E: mode 27's end: standing by a jump, R4 = the actor as the mode had it, PR kept (the stand
// returns to the mode's caller).
SH2_ENTRY void st222_060A3A6E(sh2_ctx *c) {
    GJUMP(c, game::F_0606AA00);
}

// 060A3972: mode 27, the leap, R4 = the actor: from step 5 until the first landing, rising with the
// horizontal speed run down by its acceleration, falling at 0.1875 without it; the landing (a waiting
// frame at the floor) steps on and raises the dust by a jump; at the animation's end the stand.
SH2_ENTRY void st222_060A3972(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + LANDINGS) == 0 && rd8(a + act::FRAME) >= 5) {
        if ((int32_t)rd32(a + act::VHEIGHT) >= 0) {
            wr32(a + act::AHEIGHT, 0x3000);
        } else {
            wr32(a + act::VX, (int32_t)rd32(a + act::VX) > 0 ? rd32(a + act::VX) + rd32(a + act::AX) : 0);
            move_x(a);
        }
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if (at_floor(a) && rd8(a + act::FRAME_LEN) == 255) {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
            wr16(a + act::FRAME_TIMER, 0);
            wr8(a + LANDINGS, rd8(a + LANDINGS) + 1);
            wr32(DESC + 4, rd32(a + act::X));
            wr32(DESC + 8, rd32(a + act::HEIGHT));
            wr32(DESC + 12, rd32(a + act::DEPTH));
            wr16(DESC + 42, rd16(a + act::SCALE));
            wr8(DESC + 55, rd8(a + act::FACING));
            wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
            c->r[4] = DESC;
            c->r[5] = DESC;
            GJUMP(c, game::F_0607862C);
        }
    }
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, st222::F_060A3A6E);
    RTS(c);
}

// 060A3A78: mode 28, the steered rush, R4 = the actor: during steps 2 to the last moving step +156 the
// height speed by 0.5 toward the held 0x10 (up) or 0x20 (down) inside +-4.0, the move; held at the floor;
// at the animation's end 060A3B30: the landing on the floor or the fall, by a jump.
SH2_ENTRY void st222_060A3A78(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const int32_t step = (int32_t)rds8(a + act::FRAME);
    if (step >= 2 && step <= (int32_t)rd32(a + LAST_STEP)) {
        if ((rd16(a + act::HELD) & 0x10u) && (int32_t)rd32(a + act::VHEIGHT) > -0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) - 0x8000);
        if ((rd16(a + act::HELD) & 0x20u) && (int32_t)rd32(a + act::VHEIGHT) < 0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + 0x8000);
        move_x(a);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    }
    if (at_floor(a)) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (rd8(a + act::ANIM_END) != 1) {
        RTS(c);
        return;
    }
    st222_060A3B30(c);
}
SH2_ENTRY void st222_060A3B30(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (at_floor(a)) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        GJUMP(c, game::F_0606ACC0);
    }
    GJUMP(c, game::F_0606AD8C);
}

// 060A3B54: mode 30, the firing rush, R4 = the actor (R14): at the animation's end the stand or the fall
// by a jump (the height not clamped); else a shot on every third frame, the count, the move.
SH2_ENTRY void st222_060A3B54(sh2_ctx *c) {
    push_saves(c, st222::SAVES_060A3B54);
    c->r[14] = c->r[4];
    uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        const uint32_t next = at_floor(a) ? game::F_0606AA00 : game::F_0606AD8C;
        c->r[4] = a;
        pop_saves(c, st222::SAVES_060A3B54);
        GJUMP(c, next);
    }
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + COUNT), 3u, 0x060A3B72u);
    a = c->r[14];
    if (c->r[0] == 0) {
        wr32(DESC + 4, rd32(a + act::X));
        wr32(DESC + 8, rd32(a + act::HEIGHT));
        wr32(DESC + 12, rd32(a + act::DEPTH));
        for (uint32_t o = 36; o >= 16; o -= 4) wr32(DESC + o, 0);
        wr16(DESC + 42, rd16(a + act::SCALE));
        wr16(DESC + 48, 8);
        wr8(DESC + 52, rd8(a + act::ACTION));
        wr8(DESC + 53, rd8(a + act::FRAME));
        wr8(DESC + 54, 59);
        wr16(DESC + 50, rd16(a + act::COLOUR) | 0x1800u);
        wr8(DESC + 55, rd8(a + act::FACING));
        wr16(DESC + 46, rd16(a + act::DEPTH_BIAS) - 1);
        wr32(DESC + 0, a);
        GCALL_ARGS(c, game::F_060782CC, 0x060A3BE6u, DESC);
        a = c->r[14];
    }
    wr16(a + COUNT, rd16(a + COUNT) + 1);
    move_x(a);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    pop_saves(c, st222::SAVES_060A3B54);
    RTS(c);
}

namespace {

const sh2_saves &T = st222::SAVES_060A3CD6;

void summon_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, T);
    RTS(c);
}
int32_t side_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
// The fields an object shares: the actor's position offsets by its scales, facing, set, scale + L,
// the words +180 and +176, the side bytes, the owner.
void summoned(sh2_ctx *c, uint32_t o, int32_t ahead, int32_t up, uint32_t count, uint32_t angle) {
    const uint32_t a = c->r[14];
    wr16(o + act::COLOUR, 0x1850);
    wr32(o + act::X, rd32(a + act::X) + (uint32_t)(side_of(a) * (int32_t)rds16(a + act::SCALE_X) * ahead));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * up));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(o + act::SCALE, rd16(a + act::SCALE) + rd16(c->r[15]));
    wr16(o + COUNT, count);
    wr16(o + 176, angle);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
}

}  // namespace

// 060A3C54: mode 31, R4 = the actor: at the animation's end the stand (a jump); until step 8 X by the
// speed along the facing and the height under its speed and gravity, -1.0 in X after a contact (+284's
// low three bits), and once falling onto the floor step 8 from its first tick, on the floor.
SH2_ENTRY void st222_060A3C54(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    if (rd8(a + act::FRAME) != 8) {
        move_x(a);
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if (rd8(a + 284) & 7) wr32(a + act::VX, 0xFFFF0000u);
        if ((int32_t)rd32(a + act::VHEIGHT) > 0 &&
            (int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
            wr8(a + act::FRAME, 8);
            wr16(a + act::FRAME_TIMER, 0xFFFF);
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        }
    }
    RTS(c);
}

// 060A3CD6: mode 32, the summon, R4 = the actor (R14): R14 and R13 pushed, then (060A3CDC) R12 to R8, PR,
// MACL and a longword (L = the stat byte +268 x 16, added to the two missiles' scale). At the animation's
// end the stand, or action 9 with the points below 0; at step 1's first tick a missile 8.0 behind and
// 106.0 up with sound 32 and the kept object (+196); at step 4's first tick a missile 32.0 ahead and 76.0
// up, set up from 060A3F08 (R13 = it) and ended by the stat copy as the tail. R8 = 176, R9 = the record
// count, R10 = 320, R11 = the allocation, R12 = 528.
void st222_summon(sh2_ctx *c, uint32_t e);
SH2_ENTRY void st222_060A3CD6(sh2_ctx *c) {
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[14] = c->r[4];
    st222_summon(c, 0x060A3CDCu);
}
SH2_INNER(st222_summon, 0x060A3CDCu, 0x060A3F08u)
void st222_summon(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0;
    if (e == 0x060A3F08u) goto third_set_up;
    c->r[14] = c->r[4];
    push_saves(c, T, 2);
    c->r[15] -= 4;
    wr16(c->r[15], rd8(c->r[14] + 268) << 4);
    a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        const uint32_t next = (int32_t)rds16(a + act::GAUGE) >= 0 ? game::F_0606AA00 : game::F_0606C4EC;
        c->r[4] = a;
        c->r[15] += 4;
        pop_saves(c, T);
        GJUMP(c, next);
    }
    c->r[8] = 176;
    c->r[9] = k0::F_060094F4;
    c->r[10] = 320;
    c->r[11] = k0::F_06009478;
    c->r[12] = 528;
    if (rd16(a + act::FRAME_TIMER) == 0 && rd8(a + act::FRAME) == 1) {
        GCALL_ARGS(c, c->r[9], 0x060A3D10u, c->r[10]);
        GCALL_ARGS(c, c->r[11], 0x060A3D1Cu, c->r[8], c->r[12], c->r[0], game::F_0607D306);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, 0x060A3D28u, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x060A3D32u, c->r[13] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, 0x060A3D3Cu, c->r[13] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, 0x060A3D46u, c->r[13] + 120);
            GCALL_ARGS(c, game::F_0606CDB8, 0x060A3D50u, c->r[13] + 196);
            summoned(c, c->r[13], 0x800, 0x6A00, 16, 0);
            GCALL_ARGS(c, game::F_0606F434, 0x060A3DBCu, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x060A3DC4u, 32u);
        }
        GCALL_ARGS(c, c->r[9], 0x060A3DCCu, c->r[10]);
        GCALL_ARGS(c, c->r[11], 0x060A3DD8u, c->r[8], c->r[12], c->r[0], game::F_0607CBDA);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, 0x060A3DE4u, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x060A3DEEu, c->r[13] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, 0x060A3DF8u, c->r[13] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, 0x060A3E02u, c->r[13] + 120);
            GCALL_ARGS(c, game::F_0606CDB8, 0x060A3E0Cu, c->r[13] + 196);
            a = c->r[14];
            const uint32_t o = c->r[13];
            wr32(o + 8, a);
            wr16(o + act::FRAME_TIMER, 54);
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr16(o + act::SCALE, rd16(a + act::SCALE));
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr32(a + 196, o);
            GCALL_ARGS(c, game::F_0606F434, 0x060A3E4Au, c->r[14], c->r[13]);
        }
    }
    a = c->r[14];
    if (rd16(a + act::FRAME_TIMER) != 0 || rd8(a + act::FRAME) != 4) return summon_leave(c);
    GCALL_ARGS(c, c->r[9], 0x060A3EF4u, c->r[10]);
    GCALL_ARGS(c, c->r[11], 0x060A3F00u, c->r[8], c->r[12], c->r[0], game::F_0607D306);
    c->r[13] = c->r[0];
third_set_up:
    if (c->r[13] == 0) return summon_leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A3F12u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A3F1Cu, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A3F26u, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A3F30u, c->r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A3F3Au, c->r[13] + 196);
    summoned(c, c->r[13], -0x2000, 0x4C00, 32, 256);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, T);
    GJUMP(c, game::F_0606F434);
}

// 060A3FD4: mode 33, the charged burst, R4 = the actor (R14); locals: the ring's angle, the growth (its
// first halfword later the ring's count), the sine and the cosine. At the animation's end the stand or
// action 9; during step 2 the charge (sound 46 on its first tick, a spark on even ticks, a point, the
// charge grown, the next step by a button past the second tick or with the points below 0); in steps 2
// and 3 the charge object in front; on step 4's first tick sound 24 and a ring of sixteen objects spaced
// by the charge. R12 = 0, R10 = 0x1840, R11 = the description; R8, R9 and R13 the spark's draw, then R8 =
// 72 and R9 = 528 for the ring.
SH2_ENTRY void st222_060A3FD4(sh2_ctx *c) {
    const sh2_saves &B = st222::SAVES_060A3FD4;
    uint32_t a = 0;
    push_saves(c, B);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    wr16(c->r[15], 0);
    wr32(c->r[15] + 4, (rd8(c->r[14] + 268) + 1) * 0x2000u);
    c->r[12] = 0;
    a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        const uint32_t next = (int32_t)rds16(a + act::GAUGE) >= 0 ? game::F_0606AA00 : game::F_0606C4EC;
        c->r[4] = a;
        c->r[15] += 16;
        pop_saves(c, B);
        GJUMP(c, next);
    }
    c->r[10] = 0x1840;
    c->r[11] = DESC;
    if (rd8(a + act::FRAME) == 2) {
        if (rd16(a + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x060A4012u, 46u);
        GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x060A401Eu);
        if (c->r[0] == 0) {
            c->r[8] = 0xC00000;
            c->r[9] = 0xFFA00000u;
            c->r[13] = k0::F_06012336;
            for (uint32_t k = 0; k < 3; ++k) {
                GCALL(c, c->r[13], 0x060A4030u + 0x18 * k);
                GBINARY(c, k0::F_0601B86C, c->r[0], c->r[8], 0x060A4038u + 0x18 * k);
                GABS(c, c->r[0], 0x060A4040u + 0x18 * k);
                a = c->r[14];
                const uint32_t d = c->r[0] + c->r[9];
                const uint32_t cx =
                    rd32(a + act::X) - (uint32_t)(side_of(a) * (int32_t)rds16(a + act::SCALE_X) * 0x800);
                if (k == 0) wr32(DESC + 4, cx + d);
                if (k == 1)
                    wr32(DESC + 8,
                         rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE) * 0x5800) + d);
                if (k == 2) wr32(DESC + 12, rd32(a + act::DEPTH) + d);
            }
            a = c->r[14];
            wr32(DESC + 24, c->r[12]);
            wr32(DESC + 20, c->r[12]);
            wr32(DESC + 16, c->r[12]);
            wr32(DESC + 28,
                 rd32(a + act::X) - (uint32_t)(side_of(a) * (int32_t)rds16(a + act::SCALE_X) * 0x800));
            wr32(DESC + 32, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x5800));
            wr32(DESC + 36, rd32(a + act::DEPTH));
            wr16(DESC + 42, 64);
            wr8(DESC + 52, 17);
            wr8(DESC + 54, 19);
            wr16(DESC + 50, c->r[10]);
            wr8(DESC + 55, rd8(a + act::FACING));
            wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
            wr32(DESC + 0, a);
            GCALL_ARGS(c, game::F_06077FFC, 0x060A40D6u, c->r[11]);
        }
        GCALL_ARGS(c, game::F_0606D428, 0x060A40E0u, c->r[14], 1u);
        a = c->r[14];
        wr32(a + LAST_STEP, rd32(a + LAST_STEP) + rd32(c->r[15] + 4));
        if (((int32_t)rds16(a + act::FRAME_TIMER) > 1 && (rd16(a + act::PRESSED) & 0x1005u)) ||
            (int32_t)rds16(a + act::GAUGE) < 0) {
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
            wr16(a + act::FRAME_TIMER, 0xFFFF);
        }
    }
    a = c->r[14];
    if (rd8(a + act::FRAME) == 2 || rd8(a + act::FRAME) == 3) {
        const bool two = rd8(a + act::FRAME) == 2;
        wr32(DESC + 4, rd32(a + act::X) - (uint32_t)(side_of(a) * (int32_t)rds16(a + act::SCALE_X) *
                                                     (two ? 0x800 : 0x2000)));
        wr32(DESC + 8,
             rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * (two ? 0x5800 : 0x2400)));
        wr32(DESC + 12, rd32(a + act::DEPTH));
        GDIVIDE(c, rd32(a + LAST_STEP), (uint32_t)(int32_t)rds16(a + act::SCALE), 0x060A4152u);
        GDIVIDE(c, c->r[0], 256u, 0x060A415Cu);
        a = c->r[14];
        wr16(DESC + 42, c->r[0]);
        wr8(DESC + 52, 11);
        wr8(DESC + 54, 0);
        wr16(DESC + 50, c->r[10]);
        wr8(DESC + 55, rd8(a + act::FACING));
        wr16(DESC + 46, rd16(a + act::DEPTH_BIAS) - 1);
        GCALL_ARGS(c, game::F_060780CA, 0x060A417Eu, c->r[11]);
    }
    a = c->r[14];
    if (rd16(a + act::FRAME_TIMER) == 0 && rd8(a + act::FRAME) == 4) {
        GCALL_ARGS(c, k0::F_060082B4, 0x060A4194u, 24u);
        wr16(c->r[15] + 4, 0);
        c->r[8] = 72;
        c->r[9] = 528;
        while ((int32_t)rds16(c->r[15] + 4) < 16) {
            GCALL_ARGS(c, k0::F_06009764, 0x060A41A8u, rd16(c->r[15]));
            wr16(c->r[15] + 8, c->r[0]);
            GCALL_ARGS(c, k0::F_06009772, 0x060A41B2u, rd16(c->r[15]));
            wr16(c->r[15] + 12, c->r[0]);
            GCALL_ARGS(c, k0::F_060094F4, 0x060A41BCu, 320u);
            GCALL_ARGS(c, k0::F_06009478, 0x060A41CAu, 176u, c->r[9], c->r[0], game::F_0607B5EA);
            c->r[13] = c->r[0];
            if (c->r[13] != 0) {
                GCALL_ARGS(c, game::F_0606CCFC, 0x060A41D6u, c->r[13]);
                GCALL_ARGS(c, game::F_0606CD04, 0x060A41E0u, c->r[13] + 76);
                GCALL_ARGS(c, game::F_0606CD3A, 0x060A41EAu, c->r[13] + 100);
                GCALL_ARGS(c, game::F_0606CD5C, 0x060A41F4u, c->r[13] + 120);
                GCALL_ARGS(c, game::F_0606CDB8, 0x060A41FEu, c->r[13] + 196);
                a = c->r[14];
                uint32_t o = c->r[13];
                wr8(o + act::KIND, 0);
                wr8(o + act::ACTION, c->r[8]);
                wr8(o + act::MOTION, 6);
                wr16(o + act::COLOUR, c->r[10]);
                const int32_t r = (int32_t)(((shar(rd32(a + LAST_STEP), 8) * 2) & 0xFFFFFE00u)) / 256;
                const int32_t rr = (int16_t)r;
                GDIVIDE(c, (uint32_t)((int32_t)rds16(c->r[15] + 8) * (int32_t)rds16(c->r[14] + act::SCALE_X)),
                        256u, 0x060A4244u);
                a = c->r[14], o = c->r[13];
                wr32(o + act::X, rd32(a + act::X) -
                                     (uint32_t)(side_of(a) * (int32_t)rds16(a + act::SCALE_X) * 0x1C00) +
                                     (uint32_t)(rr * (int32_t)c->r[0]));
                wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
                GDIVIDE(c,
                        (uint32_t)((int32_t)rds16(c->r[15] + 12) * (int32_t)rds16(c->r[14] + act::SCALE_Y)),
                        256u, 0x060A4264u);
                a = c->r[14], o = c->r[13];
                {
                    const int32_t r2 =
                        (int16_t)((int32_t)(((shar(rd32(a + LAST_STEP), 8) * 2) & 0xFFFFFE00u)) / 256);
                    wr32(o + act::DEPTH, rd32(a + act::DEPTH) - (uint32_t)(r2 * (int32_t)c->r[0]));
                }
                wr32(o + act::VDEPTH, c->r[12]);
                wr32(o + act::VHEIGHT, c->r[12]);
                wr32(o + act::VX, c->r[12]);
                wr32(o + LAST_STEP, c->r[12]);
                wr32(o + act::AHEIGHT, c->r[12]);
                wr32(o + act::AX, c->r[12]);
                wr8(o + act::FACING, rd8(a + act::FACING));
                wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
                GDIVIDE(c, rd32(c->r[14] + LAST_STEP), (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE),
                        0x060A42A8u);
                GDIVIDE(c, c->r[0], 256u, 0x060A42B2u);
                a = c->r[14], o = c->r[13];
                wr16(o + act::SCALE, c->r[0]);
                wr8(o + act::BIT, rd8(a + act::BIT));
                wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
                GCALL_ARGS(c, game::F_0606F434, 0x060A42CEu, c->r[14], c->r[13]);
            }
            wr16(c->r[15], (rd16(c->r[15]) + 64) & 1023u);
            wr16(c->r[15] + 4, rd16(c->r[15] + 4) + 1);
        }
    }
    c->r[15] += 16;
    pop_saves(c, B);
    RTS(c);
}
