// The scene's slot step, called by the stage hook for each scene actor (R4 = the actor slot s, R5 = the
// system task's record, R6 = the actor's index): one frame of the slot's order (the walk-in and
// walk-off, the jumps into and out of place, the effect action, the special action, the power-up, the
// lines), then R0 = the slot's order byte (sign-extended), or -1 for an empty slot.
//
// Registers throughout: R14 = the actor, R13 = the record, R12 = 1, R11 = s, R10 = 4s, R9 = 0, R8 = the
// anchor (the camera goal X), R4 = the order byte's address, R5 = the slot's word, R6 = the actor's
// action; the frame R14 to R8 and PR, then 20 bytes with the index at the top. The return points of the
// calls are not known: the ones below are chosen inside the routine, in its order.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STEPS = 12;           // u8 x 24 of the record: the order of each slot
constexpr uint32_t GOAL_X = 56;          // s32 of the record: the camera goal X, the anchor
constexpr uint32_t WORDS = 80;           // s32 x 24 of the record: the word of each slot
constexpr uint32_t TABLE = 0x06099B00u;  // s16 per order from 2: its handler, from TABLE
constexpr uint32_t ORDERS = 18;
constexpr uint32_t LINK = 8;  // u32 of a new object: its owner

enum entry_point : uint32_t {
    E_START = 0x06099A88u,
    E_RETURN = 0x06099AF0u,
    E_TURN_3 = 0x06099B48u,
    E_WALK_SLOT1 = 0x06099BCAu,
    E_RETURN_15 = 0x06099EC8u,
};

enum handler : uint32_t {
    H2 = 0x06099B24u,
    H3 = 0x06099B38u,
    H4 = 0x06099B62u,
    H5 = 0x06099B6Cu,
    H6 = 0x06099B94u,
    H7 = 0x06099BFEu,
    H8 = 0x06099C6Eu,
    H9 = 0x06099CAEu,
    H10 = 0x06099CE4u,
    H11 = 0x06099DC0u,
    H12 = 0x06099DDCu,
    H13 = 0x06099DEEu,
    H14 = 0x06099E22u,
    H15 = 0x06099EACu,
    H16 = 0x06099EDCu,
    H17 = 0x0609A08Eu,
    H18 = 0x0609A0D0u,
    H19 = 0x0609A120u,
};

uint32_t order_at(const sh2_ctx *c) {
    return c->r[13] + STEPS + c->r[11];
}
uint32_t word_at(const sh2_ctx *c) {
    return c->r[13] + WORDS + c->r[10];
}

}  // namespace

// 06099A88: the step, R4 = the slot, R5 = the record, R6 = the index. 06099AF0 and 06099EC8: R0 = the
// order byte, then the epilogue. 06099B48: order 3 with the action 1: the turn toward the word, the
// reset, action 1. 06099BCA: the walk-in of slot 1 past its X: depth 0, then the walk.
SH2_INNER(st193_slot_step, 0x06099A88u, 0x06099AF0u, 0x06099B48u, 0x06099BCAu, 0x06099EC8u)
void st193_slot_step(sh2_ctx *c, uint32_t e) {
    uint32_t h = 0;
    int32_t u = 0, b = 0, w = 0;
    switch (e) {
    case E_START: break;
    case E_RETURN:
    case E_RETURN_15: goto ret;
    case E_TURN_3: goto turn_3;
    case E_WALK_SLOT1: goto walk_slot1;
    }
    push_saves(c, st193::SAVES_06099A88);
    c->r[15] -= 16;
    push(c, c->r[6]);
    c->r[11] = c->r[4];
    c->r[10] = 4 * c->r[11];
    c->r[13] = c->r[5];
    c->r[14] = rd32(k0::STORY_ACTORS + c->r[10]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto epilogue;
    }
    c->r[12] = 1;
    c->r[9] = 0;
    c->r[8] = rd32(c->r[13] + GOAL_X);
    c->r[4] = order_at(c);
    c->r[5] = rd32(word_at(c));
    c->r[6] = rd8(c->r[14] + act::ACTION);
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[4]) - 2;
    if (c->r[0] >= ORDERS) goto ret;
    h = TABLE + (uint32_t)(int32_t)rds16(TABLE + 2 * c->r[0]);
    switch (h) {
    case H2: goto h2;
    case H3: goto h3;
    case H4: goto h4;
    case H5: goto h5;
    case H6: goto h6;
    case H7: goto h7;
    case H8: goto h8;
    case H9: goto h9;
    case H10: goto h10;
    case H11: goto h11;
    case H12: goto h12;
    case H13: goto h13;
    case H14: goto h14;
    case H15: goto h15;
    case H16: goto h16;
    case H17: goto h17;
    case H18: goto h18;
    case H19: goto h19;
    default: GJUMP(c, h);
    }

    // Order 2: once standing, turn toward the word; done.
h2:
    if (c->r[6] != 16) goto ret;
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062810, 0x06099B30u);
    wr8(order_at(c), c->r[12]);
    goto ret;

    // Order 3: done at once; with the action 1, turn toward the word and start action 1 afresh.
h3:
    wr8(c->r[4], c->r[12]);
    if (c->r[6] != 1) goto ret;
turn_3:
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062810, 0x06099B4Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099B56u);
    wr8(c->r[14] + act::ACTION, c->r[12]);
    goto ret;

    // Order 4: standing; done.
h4:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AA00, 0x06099B68u);
    wr8(order_at(c), c->r[12]);
    goto ret;

    // Order 5: done at once; with the action 1, action 3 in motion mode 2.
h5:
    wr8(c->r[4], c->r[12]);
    if (c->r[6] != 1) goto ret;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099B7Au);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::CPU_PHASE, c->r[9]);
    wr8(c->r[14] + act::MOTION, 2);
    goto ret;

    // Order 6: the walk-in, once the actor is set up: placed by its slot, walking at 5.0.
h6:
    if (rd16(c->r[14] + act::STATE) == 0) goto ret;
    if (c->r[6] == 23) {
        wr8(c->r[4], c->r[12]);
        goto ret;
    }
    if (c->r[11] == 0) {
        wr32(c->r[14] + act::X, c->r[8] - 0x600000u);
        wr32(c->r[14] + act::DEPTH, c->r[9]);
    } else if (c->r[11] == 1) {
        wr32(c->r[14] + act::X, c->r[8]);
    walk_slot1:
        wr32(c->r[14] + act::DEPTH, c->r[9]);
    } else if (c->r[11] == 2) {
        wr32(c->r[14] + act::X, c->r[8]);
        wr32(c->r[14] + act::DEPTH, 0x600000u);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099BD6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060627F0, 0x06099BDEu);
    wr8(c->r[14] + act::MOTION, c->r[9]);
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::FACING, c->r[9]);
    wr32(c->r[14] + act::VX, 0x50000u);
    wr8(order_at(c), c->r[12]);
    goto ret;

    // Order 7: slots 0 to 2 jump into place around the anchor; the word = the anchor; order 2.
h7:
    c->r[7] = 0;
    c->r[4] = c->r[14];
    if (c->r[11] == 0) {
        c->r[5] = c->r[8] - 0x800000u, c->r[6] = 0;
        GCALL(c, game::F_06062876, 0x06099C1Au);
    } else if (c->r[11] == 1) {
        c->r[5] = c->r[8] - 0x400000u, c->r[6] = 0;
        GCALL(c, game::F_06062876, 0x06099C36u);
    } else if (c->r[11] == 2) {
        c->r[5] = c->r[8] - 0x400000u, c->r[6] = 0x600000u;
        GCALL(c, game::F_06062876, 0x06099C52u);
    }
    wr32(word_at(c), c->r[8]);
    wr8(order_at(c), 2);
    goto ret;

    // Order 8: slot 7 and slot 8 placed facing left; done.
h8:
    if (c->r[11] == 7) {
        wr32(c->r[14] + act::X, c->r[8] + 0x400000u);
        wr8(c->r[14] + act::FACING, c->r[12]);
        wr32(c->r[14] + act::DEPTH, 0x600000u);
        wr8(c->r[14] + act::ACTION, c->r[12]);
    } else if (c->r[11] == 8) {
        wr32(c->r[14] + act::X, c->r[8] + 0x600000u);
        wr8(c->r[14] + act::FACING, c->r[12]);
        wr32(c->r[14] + act::DEPTH, c->r[9]);
        wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::COLOUR) | 0x1000u);
    }
    wr8(order_at(c), c->r[12]);
    goto ret;

    // Order 9: a jump back by 0x400000, then turned round with its speed, action 29; done.
h9:
    c->r[4] = c->r[14];
    c->r[5] = rd32(c->r[14] + act::X) - 0x400000u;
    c->r[6] = rd32(c->r[14] + act::DEPTH);
    c->r[7] = 0;
    GCALL(c, game::F_06062876, 0x06099CC2u);
    wr8(c->r[14] + act::FACING, rd8(c->r[14] + act::FACING) ^ 1u);
    wr32(c->r[14] + act::VX, 0u - rd32(c->r[14] + act::VX));
    wr8(c->r[14] + act::ACTION, 29);
    wr8(order_at(c), c->r[12]);
    goto ret;

    // Order 10: the effect action; when its countdown has run out, the missile object beside it.
h10:
    c->r[4] = c->r[14], c->r[5] = 16, c->r[6] = 1;
    GCALL(c, game::F_06062AE8, 0x06099CEEu);
    if (rd8(c->r[14] + act::ACTION) != 96) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x06099D00u);
        wr8(c->r[14] + act::ACTION, 96);
        wr8(c->r[14] + act::MOTION, c->r[12]);
    }
    c->r[3] = rd32(word_at(c));
    if (c->r[3] != 0) {
        wr32(word_at(c), c->r[3] - 1);
        goto ret;
    }
    GNEW_TASK(c, 320, 176, 528, game::F_0607D306, 0x06099D22u, 0x06099D2Eu);
    if (c->r[0] == 0) goto ret;
    wr8(c->r[14] + act::BOX_MASK, 0xFFu);
    wr16(c->r[14] + act::POINTS, c->r[9]);
    wr16(c->r[0] + act::COLOUR, 0x146);
    wr32(c->r[0] + act::X, rd32(c->r[14] + act::X));
    wr32(c->r[0] + act::HEIGHT, c->r[9]);
    wr32(c->r[0] + act::DEPTH, rd32(c->r[14] + act::DEPTH) - 1);
    wr8(c->r[0] + act::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[0] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
    wr16(c->r[0] + act::SCALE, rd16(c->r[14] + act::SCALE));
    wr16(c->r[0] + 176, c->r[9]);
    wr8(c->r[0] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[0] + act::SAVED_SIDE, 32);
    wr32(c->r[0] + LINK, c->r[14]);
    wr16(c->r[0] + act::MODE_TIMER, 64);
    wr8(order_at(c), 11);
    goto ret;

    // Order 11: once in action 114, action 101 in motion mode 1; done.
h11:
    if (c->r[6] != 114) goto ret;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099DCAu);
    wr8(c->r[14] + act::ACTION, 101);
    wr8(c->r[14] + act::MOTION, c->r[12]);
    wr8(order_at(c), c->r[12]);
    goto ret;

    // Order 12: the second display word; done.
h12:
    wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::BASE_COLOUR));
    wr8(c->r[4], c->r[12]);
    goto ret;

    // Order 13: the jump away to the right; the word = its frames less 9; order 19.
h13:
    c->r[4] = c->r[14], c->r[5] = c->r[8] + 0x02000000u, c->r[6] = 0x600000u, c->r[7] = 0;
    GCALL(c, game::F_06062876, 0x06099E02u);
    wr32(word_at(c), c->r[0] - 8);
    wr8(order_at(c), 19);
    goto ret;

    // Order 14: the walk-off at 4.0, until past the right screen edge + 0x800000: order 19 with 4.
h14:
    if (c->r[6] != 23) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x06099E30u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060627F0, 0x06099E38u);
        wr8(c->r[14] + act::MOTION, c->r[9]);
        wr8(c->r[14] + act::ACTION, 23);
        wr32(c->r[14] + act::VX, 0x40000u);
        wr8(c->r[14] + act::FACING, c->r[9]);
    }
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_R) + 0x800000u)) goto ret;
    wr32(word_at(c), 4);
    wr8(order_at(c), 19);
    goto ret;

    // Order 15: the special action once; done when back in motion mode 1.
h15:
    if (c->r[5] == 0) {
        c->r[4] = c->r[14];
        GCALL(c, st193::F_0609B874, 0x06099EB6u);
        wr32(word_at(c), c->r[12]);
    }
    if (rd8(c->r[14] + act::MOTION) != 1) goto ret;
    wr8(order_at(c), c->r[12]);
    goto ret;

    // Order 16: the power-up: the meter grows (faster past 224), the burst's size by it, action 0 past
    // 384, the removal at 512; each frame a large object at the actor.
h16:
    u = (int32_t)c->r[5];
    b = u / 8;
    if (b >= 4) b = 3;
    w = u + 1;
    wr32(word_at(c), (uint32_t)w);
    if (w > 384 && c->r[6] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x06099F0Au);
        wr8(c->r[14] + act::ACTION, c->r[9]);
    }
    w = (int32_t)rd32(word_at(c));
    if (w > 224) {
        w += (w - 224) / 8;
        wr32(word_at(c), (uint32_t)w);
        b = 0;
    }
    if (w >= 512) {
        wr16(c->r[14] + act::STATE, 2);
        wr8(order_at(c), 20);
    }
    c->r[4] = c->r[14], c->r[5] = 32, c->r[6] = (uint32_t)b;
    GCALL(c, game::F_06062AE8, 0x06099F4Au);
    GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, 0x06099F54u, 0x06099F60u);
    if (c->r[0] == 0) goto ret;
    c->r[9] = c->r[0];  // the object, kept over the set-up's calls
    c->r[4] = c->r[9];
    GCALL(c, game::F_0606CCFC, 0x06099F6Cu);
    c->r[4] = c->r[9] + 76;
    GCALL(c, game::F_0606CD04, 0x06099F74u);
    c->r[4] = c->r[9] + 100;
    GCALL(c, game::F_0606CD3A, 0x06099F7Cu);
    c->r[4] = c->r[9] + 120;
    GCALL(c, game::F_0606CD5C, 0x06099F84u);
    c->r[4] = c->r[9] + 196;
    GCALL(c, game::F_0606CDB8, 0x06099F8Cu);
    wr8(c->r[9] + act::KIND, 1);
    wr8(c->r[9] + act::ACTION, 20);
    wr8(c->r[9] + act::MOTION, 0);
    wr16(c->r[9] + act::COLOUR, 0x14A0);
    wr32(c->r[9] + act::X, rd32(c->r[14] + act::X));
    wr32(c->r[9] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[9] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    c->r[4] = c->r[9];
    GCALL(c, game::F_0606C612, 0x06099FC0u);
    wr8(c->r[9] + act::FACING, rd8(c->r[14] + act::FACING));
    wr8(c->r[9] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[9] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[9] + LINK, c->r[14]);
    c->r[4] = c->r[14], c->r[5] = c->r[9];
    GCALL(c, game::F_0606F434, 0x06099FDEu);
    if (rd32(k0::STORY_FRAMES) & 1)
        wr16(c->r[9] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 2);
    else
        wr16(c->r[9] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 2);
    wr16(c->r[9] + act::SCALE, 512);
    w = (int32_t)rd32(word_at(c));
    wr16(c->r[9] + act::STRETCH_X, 512u - (uint32_t)w);
    wr16(c->r[9] + act::STRETCH_Y, (uint32_t)w * 2);
    goto ret;

    // Orders 17 and 18: done at once; with the queue empty, the line of the index (messages 6 to 10 or
    // 12 to 16).
h17:
h18:
    wr8(c->r[4], c->r[12]);
    GCALL(c, game::F_06064C34, h == H17 ? 0x0609A09Au : 0x0609A0DCu);
    if ((c->r[0] & 0xFFFFu) != 0) goto ret;
    c->r[3] = rd32(c->r[15]);
    if (c->r[3] < 1 || c->r[3] > 5) goto ret;
    c->r[4] = c->r[3] + (h == H17 ? 5 : 11);
    GCALL(c, game::F_06064B84, h == H17 ? 0x0609A0C0u : 0x0609A102u);
    goto ret;

    // Order 19: the word counts down; at 1 the actor's removal and order 20.
h19:
    c->r[3] = rd32(word_at(c));
    wr32(word_at(c), c->r[3] - 1);
    if (c->r[3] != 1) goto ret;
    wr16(c->r[14] + act::STATE, 2);
    wr8(order_at(c), 20);

ret:
    c->r[0] = (uint32_t)(int32_t)rds8(order_at(c));
epilogue:
    c->r[15] += 20;
    pop_saves(c, st193::SAVES_06099A88);
    RTS(c);
}
