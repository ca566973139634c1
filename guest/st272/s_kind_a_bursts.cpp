// The first own kind's airborne jump with paired spawns, and its motions with a paired effect burst: on the
// first frame of the animation's step 1 two effects ahead of and above the actor (action 17 from the GAME
// effect spawner, then action 5 from its type-1 spawner). Two of them stand still and end with the animation
// (standing, or action 18); the third carries the actor through the air, may jump again and ends on landing.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST;

// The burst's condition: the first frame of step 1.
bool burst_due(uint32_t a) {
    return rd8(a + act::FRAME) == 1 && rd16(a + act::FRAME_TIMER) == 0;
}

// The request's height and depth and its six zeroed words (`zero` = the register holding 0).
void burst_height(uint32_t a, uint32_t q, uint32_t h, uint32_t zero) {
    wr32(q + 8, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE) * h);
    wr32(q + 12, rd32(a + act::DEPTH));
    for (uint32_t o = 36; o >= 16; o -= 4) wr32(q + o, zero);
}

// The first effect's fields from the scale on: its action `first` (the register holding 17), the
// colour word, the facing, the depth bias less 1.
void burst_first(uint32_t a, uint32_t q, uint32_t scale_at, uint32_t first, uint32_t zero) {
    wr16(q + 42, rd16(a + scale_at));
    wr8(q + 52, first);
    wr8(q + 54, zero);
    wr16(q + 50, 0x1850);
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1);
}

// The forward sign times the scale.
uint32_t ahead(uint32_t a, uint32_t facing_at) {
    return (2 * (uint32_t)rds8(a + facing_at) - 1) * (uint32_t)rds16(a + act::SCALE);
}

// The flight, R14 = the actor: along the facing by the X speed (unless `vertical`, entered at the vertical
// move with R0 = the vertical acceleration's offset), the height by the vertical speed, which the
// acceleration changes (0.25 once falling); a jump in the air when asked and one is left; on the floor
// the standing action for actions 60 and 117 (the checks run again at once), else the landing by a tail
// call. The calls return to jump_ret and stand_ret. Only as the last statement of an entry.
void fly(sh2_ctx *c, bool vertical, uint32_t jump_ret, uint32_t stand_ret, const sh2_saves &S) {
    if (!vertical) {
        if (rd8(c->r[14] + act::FACING) != 0)
            wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - rd32(c->r[14] + act::VX));
        else
            wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
        c->r[0] = act::AHEIGHT;
    }
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + c->r[0]));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    if ((int32_t)rd32(c->r[14] + act::VHEIGHT) > 0) wr32(c->r[14] + act::AHEIGHT, 0x4000);
    if ((rd16(c->r[14] + act::PRESSED) & 0x10u) != 0 && rd8(c->r[14] + act::AIR_JUMPS) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ABD6, jump_ret);
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        if (rd8(c->r[14] + act::ACTION) != 60 && rd8(c->r[14] + act::ACTION) != 117) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, game::F_0606ACC0);
        }
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AA00, stand_ret);
        wr8(c->r[14] + act::RERUN, 1);
        c->r[0] = act::CHECKS;
        c->r[3] = 7;
        wr8(c->r[14] + c->r[0], c->r[3]);
    }
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609B0E4: R14 popped, then the first routine. 0609B0E6: the first routine, R4 = the actor: the burst
// 56 ahead and 68 up per unit of scale, standing at the animation's end. 0609B138: its burst (R13 = the
// actor, R14 = the request, R4 = 0, R0 = the facing's offset).
SH2_INNER(st272_burst_standing, 0x0609B0E4u, 0x0609B0E6u, 0x0609B138u)
void st272_burst_standing(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609B138u: goto burst;
    case 0x0609B0E4u: c->r[14] = pop(c); break;  // then on into the head
    case 0x0609B0E6u:
    default: break;
    }
    push_saves(c, st272::SAVES_0609B0E6);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st272::SAVES_0609B0E6);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[14] = REQ;
    if (!burst_due(c->r[13])) goto done;
    c->r[4] = 0;
    c->r[0] = act::FACING;
burst:
    wr32(c->r[14] + 4, rd32(c->r[13] + act::X) - ahead(c->r[13], c->r[0]) * 0x3800u);
    burst_height(c->r[13], c->r[14], 0x4400u, c->r[4]);
    burst_first(c->r[13], c->r[14], act::SCALE, 17, c->r[4]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_06077FFC, 0x0609B1AEu);
    wr8(c->r[14] + 52, 5);
    wr16(c->r[14] + 46, rd16(c->r[13] + act::DEPTH_BIAS));
    c->r[4] = c->r[14];
    pop_saves(c, st272::SAVES_0609B0E6);
    GJUMP(c, game::F_060780CA);
done:
    pop_saves(c, st272::SAVES_0609B0E6);
    RTS(c);
}

// 0609B456: the second routine, R4 = the actor: the burst 72 ahead and 48 up per unit of scale, action
// 18 at the animation's end. 0609B48E: its step and timer test (R13 = the actor, R0 = the step's
// offset). 0609B4C0: its position (R14 = the request, R1 = X, R3 = the forward sign x scale x 0x2400,
// R0 = X's offset). 0609B4F2: the rest of the first request from the scale (R0 = its offset, R2 = 17,
// R4 = 0) and the first spawn. 0609B526: the second spawn (R0 = the action's offset in the request,
// R2 = 5).
SH2_INNER(st272_burst_still, 0x0609B456u, 0x0609B48Eu, 0x0609B4C0u, 0x0609B4F2u, 0x0609B526u)
void st272_burst_still(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609B48Eu: goto step_test;
    case 0x0609B4C0u: goto position;
    case 0x0609B4F2u: goto first_rest;
    case 0x0609B526u: goto second;
    default: break;
    }
    push_saves(c, st272::SAVES_0609B0E6);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st272::SAVES_0609B0E6);
        GJUMP(c, game::F_0606AA36);
    }
    c->r[0] = act::FRAME;
step_test:
    if (rd8(c->r[13] + c->r[0]) != 1 || rd16(c->r[13] + act::FRAME_TIMER) != 0) goto done;
    c->r[14] = REQ;
    c->r[3] = ahead(c->r[13], act::FACING) * 0x2400u;
    c->r[0] = act::X;
    c->r[1] = rd32(c->r[13] + c->r[0]);
position:
    wr32(c->r[14] + 4, c->r[1] - 2 * c->r[3]);
    c->r[4] = 0;
    burst_height(c->r[13], c->r[14], 0x3000u, c->r[4]);
    c->r[0] = act::SCALE;
    c->r[2] = 17;
first_rest:
    burst_first(c->r[13], c->r[14], c->r[0], c->r[2], c->r[4]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_06077FFC, 0x0609B522u);
    c->r[0] = 52;
    c->r[2] = 5;
second:
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr16(c->r[14] + 46, rd16(c->r[13] + act::DEPTH_BIAS));
    c->r[4] = c->r[14];
    pop_saves(c, st272::SAVES_0609B0E6);
    GJUMP(c, game::F_060780CA);
done:
    pop_saves(c, st272::SAVES_0609B0E6);
    RTS(c);
}

// 0609B558: the third routine, R4 = the actor: the burst 48 ahead and 60 up per unit of scale, then the
// flight. 0609B5C0: the rest of the first request from the scale (R14 = the actor, R13 = the request,
// R0 = the scale's offset, R1 = 17, R4 = 0) and both spawns. 0609B604: the flight (R14 = the actor).
// 0609B63A: the vertical move (R0 = the vertical acceleration's offset), the jump and the landing.
// 0609B6A8: the byte R3 at the actor + R0, then the return.
SH2_INNER(st272_burst_flight, 0x0609B558u, 0x0609B5C0u, 0x0609B604u, 0x0609B63Au, 0x0609B6A8u)
void st272_burst_flight(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609B5C0u: goto first_rest;
    case 0x0609B604u: goto flight;
    case 0x0609B63Au: goto vertical;
    case 0x0609B6A8u: goto store_byte;
    default: break;
    }
    push_saves(c, st272::SAVES_0609B0E6);
    c->r[14] = c->r[4];
    c->r[13] = REQ;
    if (!burst_due(c->r[14])) goto flight;
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - ahead(c->r[14], act::FACING) * 0x3000u);
    c->r[4] = 0;
    burst_height(c->r[14], c->r[13], 0x3C00u, c->r[4]);
    c->r[0] = act::SCALE;
    c->r[1] = 17;
first_rest:
    burst_first(c->r[14], c->r[13], c->r[0], c->r[1], c->r[4]);
    c->r[4] = c->r[13];
    GCALL(c, game::F_06077FFC, 0x0609B5F0u);
    wr8(c->r[13] + 52, 5);
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    c->r[4] = c->r[13];
    GCALL(c, game::F_060780CA, 0x0609B604u);
flight:
    fly(c, false, 0x0609B676u, 0x0609B69Eu, st272::SAVES_0609B0E6);
    return;
vertical:
    fly(c, true, 0x0609B676u, 0x0609B69Eu, st272::SAVES_0609B0E6);
    return;
store_byte:
    wr8(c->r[14] + c->r[0], c->r[3]);
    pop_saves(c, st272::SAVES_0609B0E6);
    RTS(c);
}

// 0609A874: the jump with paired spawns, R4 = the actor: on frame 0 every fourth tick the common request
// fields, and in the jump actions 27 to 29 a sound and a pair of small objects; then the flight.
SH2_ENTRY void st272_0609A874(sh2_ctx *c) {
    struct pair {
        uint8_t action;
        uint32_t shift, up;  // the side offset's shift of s x H, the height's factor of V
        uint32_t v1, v2;     // the two objects' X speeds (+16)
        bool second_centred;
        uint32_t ret;  // the first spawn's return point (the second 8 bytes on)
    };
    static constexpr pair PAIRS[] = {
        {27, 11, 0x4000u, 0xFFFF0000u, 0x00010000u, false, 0x0609A93Au},
        {28, 11, 0x4400u, 0xFFFE0000u, 0xFFFF0000u, false, 0x0609A9C2u},
        {29, 12, 0x4400u, 0u, 0x00008000u, true, 0x0609AA4Au},
    };
    push_saves(c, st272::SAVES_0609A874);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) != 0) goto move;
    c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, 0x0609A88Cu);
    if (c->r[0] != 0) goto move;
    {
        const uint32_t a = c->r[14], q = game::SPAWN_REQUEST;
        wr32(q + 36, 0);
        wr32(q + 32, 0);
        wr32(q + 28, 0);
        wr16(q + 42, rd16(a + act::SCALE));
        wr8(q + 52, 66);
        wr8(q + 54, 1);
        wr16(q + 50, 0x1840);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1);
    }
    for (const pair &p : PAIRS) {
        if (rd8(c->r[14] + act::ACTION) != p.action) continue;
        c->r[4] = 54;
        GCALL(c, k0::F_060082B4, p.ret - 8);
        {
            const uint32_t a = c->r[14], q = game::SPAWN_REQUEST;
            const uint32_t side =
                ((2 * (uint32_t)rds8(a + act::FACING) - 1) * (uint32_t)rds16(a + act::SCALE_X)) << p.shift;
            wr32(q + 4, rd32(a + act::X) + side);
            wr32(q + 8, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * p.up);
            wr32(q + 12, rd32(a + act::DEPTH));
            wr32(q + 16, p.v1);
            wr32(q + 20, 0x00020000u);
            wr32(q + 24, 0);
        }
        c->r[4] = game::SPAWN_REQUEST;
        GCALL(c, game::F_06077FFC, p.ret);
        {
            const uint32_t a = c->r[14], q = game::SPAWN_REQUEST;
            const uint32_t side =
                ((2 * (uint32_t)rds8(a + act::FACING) - 1) * (uint32_t)rds16(a + act::SCALE_X)) << p.shift;
            wr32(q + 4, p.second_centred ? rd32(a + act::X) : rd32(a + act::X) - side);
            wr32(q + 16, p.v2);
        }
        c->r[4] = game::SPAWN_REQUEST;
        GCALL(c, game::F_06077FFC, p.ret + 8);
        break;
    }
move:
    fly(c, false, 0x0609AAF0u, 0x0609AB18u, st272::SAVES_0609A874);
}
