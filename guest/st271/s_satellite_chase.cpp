// The satellite's motion mode 1 (the attack of kind 252): it chases the nearest opponent (steered per
// axis within -2.0..2.0 toward its middle, an eighth of the distance higher); once within 128.0 of it on
// all three axes it attacks while still chasing: a trail image every second frame, from count 36 a shot
// every fourth frame in a direction turning by a sixteenth of a circle per shot, one point of the owner's
// gauge each frame, and motion mode 0 again after 290 frames or at once when no opponent is left. One
// guest routine: one body, entered at a label.
//
// R14 = the satellite, R13 = the opponent (then the shot's angle, then the shot), R12 = the kernel's
// absolute value, R11 = 0; R14 to R10 and PR pushed, then three words: the goal X and the goal height
// (later the shot's sine and cosine), and the distance.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/satellite_steer.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 12;
constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr int32_t LIMIT = 0x00020000;   // 2.0
constexpr uint32_t NEAR = 0x00800000u;  // 128.0
constexpr uint32_t RATE_DEPTH = 156;    // s32 the depth's steering rate

enum entry_point : uint32_t {
    E_HEAD = 0x060A5FE6u,
    E_LENGTH_SLOT = 0x060A606Eu,
    E_GOAL = 0x060A60A0u,
    E_DEPTH_MOVE = 0x060A60D2u,
    E_STEER_HEIGHT = 0x060A6104u,
    E_STEER_DEPTH = 0x060A6136u,
    E_APPROACH = 0x060A6178u,
    E_PHASE = 0x060A61C0u,
    E_TRAIL = 0x060A61E0u,
    E_TRAIL_HEIGHT = 0x060A621Eu,
    E_SINE = 0x060A6258u,
    E_CLEAR_SLOT = 0x060A628Au,
    E_SHOT_KIND = 0x060A62B0u,
    E_SPEED_DIVIDEND = 0x060A62E0u,
    E_SPEED_MIRRORED = 0x060A62F0u,
    E_SPEED = 0x060A6352u,
    E_HEIGHT_SPEED = 0x060A6376u,
    E_RATES = 0x060A6384u,
    E_SCALE = 0x060A63AAu,
    E_SIDES = 0x060A63BEu,
};

}  // namespace

// 060A5FE6: R4 = the satellite. 060A606E: the first length call's delay slot, R0 taken as the length.
// 060A60A0: the goal height from R1 (the opponent's height less half its body) and R4 (the distance), the
// goal X in the first word. 060A60D2: the depth's move (R0 = 144), then the steering (R4 = -2.0, R5 = 2.0, R7
// = the goal depth). 060A6104: the height's steering. 060A6136: the depth's (R0 = 132, R6 = its speed, R10 =
// its rate). 060A6178: the approach test (R0 = 124). 060A61C0: the phase test (R0 = the phase). 060A61E0: the
// trail (R0 = 164, R3 = the depth, R4 = the request). 060A621E: its height (R3) and the spawn. 060A6258:
// after the sine (R0 = it, R13 = the angle). 060A628A: the first clear's delay slot (R13 the shot), the other
// clears on. 060A62B0: the shot's kind (R0 = 186, R3 = 10, R13 = the shot). 060A62E0: the X speed from half
// its dividend (R0 = the sine * 3072, doubled; R4 = 1), by the facing. 060A62F0 and 060A6352: the X speed,
// mirrored (R1 = its dividend) or not (R5), R4 = 256. 060A6376: the height speed's store (R0 = it, R1 = 140).
// 060A6384: the rates (R0 = 152). 060A63AA: the scale (R1 = its dividend, R4 = 256). 060A63BE: the side bytes
// and the stats' copy (R0 = 259, R3 = the copy routine, R5 = the shot).
SH2_INNER(st271_satellite_chase, 0x060A5FE6u, 0x060A606Eu, 0x060A60A0u, 0x060A60D2u, 0x060A6104u, 0x060A6136u,
          0x060A6178u, 0x060A61C0u, 0x060A61E0u, 0x060A621Eu, 0x060A6258u, 0x060A628Au, 0x060A62B0u,
          0x060A62E0u, 0x060A62F0u, 0x060A6352u, 0x060A6376u, 0x060A6384u, 0x060A63AAu, 0x060A63BEu)
void st271_satellite_chase(sh2_ctx *c, uint32_t e) {
    uint32_t s = 0, t = 0, p = 0;
    switch ((entry_point)e) {
    case E_HEAD: break;
    case E_LENGTH_SLOT: goto length_slot;
    case E_GOAL: goto goal;
    case E_DEPTH_MOVE: goto depth_move;
    case E_STEER_HEIGHT: goto steer_height;
    case E_STEER_DEPTH: goto steer_depth;
    case E_APPROACH: goto approach;
    case E_PHASE: goto phase;
    case E_TRAIL: goto trail;
    case E_TRAIL_HEIGHT: goto trail_height;
    case E_SINE: goto sine;
    case E_CLEAR_SLOT: goto clear_slot;
    case E_SHOT_KIND: goto shot_kind;
    case E_SPEED_DIVIDEND: goto speed_dividend;
    case E_SPEED_MIRRORED: goto speed_mirrored;
    case E_SPEED: goto speed;
    case E_HEIGHT_SPEED: goto height_speed;
    case E_RATES: goto rates;
    case E_SCALE: goto scale;
    case E_SIDES: goto sides;
    }
    push_saves(c, st271::SAVES_060A5FE6);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    c->r[11] = 0;
    wr8(c->r[14] + act::FACING, c->r[11]);
    GCALL_ARGS(c, game::F_0606EA28, 0x060A5FFAu, c->r[14]);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto end_mode;
    c->r[12] = k0::F_0601BBBC;

    // The distance to the opponent, from the positions before the move; the goal X.
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A6018u);
    wr32(c->r[15], c->r[0]);
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060A6028u);
    wr32(c->r[15] + 4, c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A6038u);
    wr32(c->r[15] + 8, c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A6070u, rd32(c->r[15]), rd32(c->r[15] + 4));
    goto length;
length_slot:
    // Entered at the length call's delay slot: its second argument's load, no call; R0 is taken as the
    // length. (Which of the two loads fills the slot is not stated: the second, R5, is taken; R4 and R5
    // are both set again before any callee reads them.)
    c->r[5] = rd32(c->r[15] + 4);
length:
    GABS(c, c->r[0], 0x060A6078u);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A6082u, c->r[0], rd32(c->r[15] + 8));
    GABS(c, c->r[0], 0x060A608Au);
    t = c->r[13];
    wr32(c->r[15], rd32(t + act::X));
    c->r[4] = c->r[0];
    c->r[1] = rd32(t + act::HEIGHT) - (uint32_t)((int32_t)rd32(rd32(t + act::PARAMS) + 28) / 2);

    // The goal height an eighth of the distance above the opponent's middle; the move; the steering.
goal:
    wr32(c->r[15] + 4, c->r[1] - (uint32_t)((int32_t)c->r[4] / 8));
    wr32(c->r[15] + 8, c->r[4]);
    c->r[7] = rd32(c->r[13] + act::DEPTH);
    s = c->r[14];
    wr32(s + act::X, rd32(s + act::X) + rd32(s + act::VX));
    wr32(s + act::HEIGHT, rd32(s + act::HEIGHT) + rd32(s + act::VHEIGHT));
    c->r[0] = act::VDEPTH;
    c->r[4] = (uint32_t)-LIMIT;
    c->r[5] = (uint32_t)LIMIT;
depth_move:
    s = c->r[14];
    wr32(s + act::DEPTH, rd32(s + act::DEPTH) + rd32(s + c->r[0]));
    st271_steer(s + act::VX, s + act::AX, rd32(s + act::X), rd32(c->r[15]), LIMIT);
steer_height:
    s = c->r[14];
    st271_steer(s + act::VHEIGHT, s + act::AHEIGHT, rd32(s + act::HEIGHT), rd32(c->r[15] + 4), LIMIT);
    c->r[0] = act::DEPTH;
    c->r[6] = rd32(s + act::VDEPTH);
    c->r[10] = rd32(s + RATE_DEPTH);
steer_depth:
    if ((int32_t)rd32(c->r[14] + c->r[0]) < (int32_t)c->r[7]) {
        if ((int32_t)c->r[6] < (int32_t)c->r[5]) c->r[6] += c->r[10];
    } else if ((int32_t)c->r[6] > (int32_t)c->r[4]) {
        c->r[6] -= c->r[10];
    }
    wr32(c->r[14] + act::VDEPTH, c->r[6]);
    if (rd8(c->r[14] + act::PHASE) != 0) goto phase_read;
    c->r[0] = act::X;

    // Within 128.0 on all three axes while approaching: the attack from the next frame on.
approach:
    GABS(c, rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + act::X), 0x060A6184u);
    if (c->r[0] < NEAR) {
        GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060A6196u);
        if (c->r[0] < NEAR) {
            GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A61A8u);
            if (c->r[0] < NEAR) {
                wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1);
                wr16(c->r[14] + act::MODE_TIMER, c->r[11]);
                goto leave;
            }
        }
    }
phase_read:
    c->r[0] = rd8(c->r[14] + act::PHASE);
phase:
    if (c->r[0] != 1) goto leave;

    // The attack: the trail on even counts.
    GREMAINDER(c, rds16(c->r[14] + act::MODE_TIMER), 2u, 0x060A61CEu);
    if (c->r[0] != 0) goto fire_test;
    c->r[0] = act::SCALE;
    c->r[3] = rd32(c->r[14] + act::DEPTH);
    c->r[4] = Q;
trail:
    s = c->r[14];
    wr32(c->r[4] + 12, c->r[3]);
    wr16(c->r[4] + 42, (uint32_t)((int32_t)rds16(s + c->r[0]) / 2));
    wr16(c->r[4] + 46, rd16(s + act::DEPTH_BIAS) + 1);
    wr16(c->r[4] + 50, 0x1840);
    wr8(c->r[4] + 52, 11);
    wr8(c->r[4] + 54, 0);
    wr8(c->r[4] + 55, rd8(s + act::FACING));
    wr32(c->r[4] + 4, rd32(s + act::X));
    c->r[3] = rd32(s + act::HEIGHT);
trail_height:
    wr32(Q + 8, c->r[3]);
    GCALL_ARGS(c, game::F_060780CA, 0x060A6228u, Q);

    // From count 36, every fourth frame: a shot at the angle count x 16.
fire_test:
    GREMAINDER(c, rds16(c->r[14] + act::MODE_TIMER), 4u, 0x060A6236u);
    if (c->r[0] != 0 || (int32_t)rds16(c->r[14] + act::MODE_TIMER) <= 32) goto gauge;
    c->r[13] = (rd16(c->r[14] + act::MODE_TIMER) << 4) & 1023u;
    GCALL_ARGS(c, k0::F_06009764, 0x060A6258u, c->r[13]);
sine:
    wr16(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x060A6262u, c->r[13]);
    wr16(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_060094F4, 0x060A626Cu, 320);
    GCALL_ARGS(c, k0::F_06009478, 0x060A627Au, 176, 528, c->r[0], game::F_0607B5EA);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto gauge;
    GCALL_ARGS(c, k0::F_060082B4, 0x060A6286u, 54);
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A628Cu, c->r[13]);
    goto cleared;
clear_slot:
    // Entered at the first clear's delay slot: its argument (R4 = the shot), no call.
    c->r[4] = c->r[13];
cleared:
    GCALL_ARGS(c, game::F_0606CD04, 0x060A6296u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A62A0u, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A62A6u, c->r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A62ACu, c->r[13] + 196);
    c->r[0] = act::KIND;
    c->r[3] = 10;
shot_kind:
    s = c->r[14];
    p = c->r[13];
    wr8(p + c->r[0], 1);
    wr8(p + act::ACTION, 1);
    wr8(p + act::MOTION, c->r[3]);
    wr16(p + act::COLOUR, 0x1840);
    wr32(p + act::X, rd32(s + act::X));
    wr32(p + act::HEIGHT, rd32(s + act::HEIGHT));
    wr32(p + act::DEPTH, rd32(s + act::DEPTH));
    c->r[0] = (uint32_t)((int32_t)rds16(c->r[15]) * 3072);
    c->r[4] = 1;
speed_dividend:
    c->r[0] <<= 1;
    c->r[4] = 256;
    if (rd8(c->r[14] + act::FACING) == 0) {
        c->r[5] = c->r[0];
        goto speed;
    }
    c->r[1] = 0u - c->r[0];
speed_mirrored:
    GDIVIDE(c, c->r[1], c->r[4], 0x060A62FCu);
    goto speed_store;
speed:
    GDIVIDE(c, c->r[5], c->r[4], 0x060A635Eu);
speed_store:
    wr32(c->r[13] + act::VX, c->r[0]);
    GDIVIDE(c, 0u - (uint32_t)((int32_t)rds16(c->r[15] + 4) * 6144), 256u, 0x060A6372u);
    c->r[1] = act::VHEIGHT;
height_speed:
    p = c->r[13];
    wr32(p + c->r[1], c->r[0]);
    wr32(p + act::VDEPTH, 0);
    wr32(p + RATE_DEPTH, 0);
    c->r[0] = act::AHEIGHT;
rates:
    p = c->r[13];
    s = c->r[14];
    wr32(p + c->r[0], 0);
    wr32(p + act::AX, 0);
    wr8(p + act::FACING, rd8(s + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(s + act::DEPTH_BIAS));
    c->r[1] = (uint32_t)((int32_t)rds16(s + act::SCALE) * 384);
    c->r[4] = 256;
scale:
    GDIVIDE(c, c->r[1], c->r[4], 0x060A63B4u);
    wr16(c->r[13] + act::SCALE, c->r[0]);
    c->r[0] = 259;
    c->r[3] = game::F_0606F434;
    c->r[5] = c->r[13];
sides:
    s = c->r[14];
    wr8(c->r[5] + c->r[0], rd8(s + c->r[0]));
    wr8(c->r[5] + act::SAVED_SIDE, rd8(s + act::SAVED_SIDE));
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060A63D2u);

    // The owner's gauge, then the count.
gauge:
    t = rd32(c->r[14] + 8);
    if ((int32_t)rds16(t + act::GAUGE) > 0) wr16(t + act::GAUGE, rd16(t + act::GAUGE) - 1);
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) > 288) goto end_mode;
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1);
leave:
    c->r[15] += LOCALS;
    pop_saves(c, st271::SAVES_060A5FE6);
    RTS(c);

    // Motion mode 0 again, by a jump with the frame popped.
end_mode:
    c->r[4] = c->r[14];
    c->r[15] += LOCALS;
    pop_saves(c, st271::SAVES_060A5FE6);
    GJUMP(c, st271::F_060A5B9E);
}
