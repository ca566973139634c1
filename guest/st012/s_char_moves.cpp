// The area's stage character: its command moves and attack inputs (the input steps the check flags
// select) and the starters of its own actions, with their shared tails.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st012/st012.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Completed flags of the command recogniser slots (+288 + 4n + 2).
constexpr uint32_t SLOT2_DONE = 298, SLOT3_DONE = 302, SLOT4_DONE = 306, SLOT8_DONE = 322, SLOT9_DONE = 326;
constexpr uint32_t BOX = 0x0609793Cu;  // GAME.BIN's box parameter block, read from +4 by the box service

}  // namespace

// The starters from their entries. Each pushes R14 and PR, resets the action fields and clears the
// motion longs (those that keep the carried speed call 0606C62E first), writes its action, and either
// returns or, facing by the held direction, ends in GAME.BIN's facing service. Tails: 0609B63A (R2 = the
// mode), 0609B782 (R3 = 0606C62E), 0609B7B2 (the delay slot of 0609B782's last jump: R14 popped, then
// into 0609B7B4), 0609B7E2 (R0 = 136, R3 = the speed), 0609B80E (R3 = the mode), 0609B854 (R0 = 272,
// R3 = 0, R2 = the speed), 0609B858 (R2 = the speed).
SH2_INNER(st012_starter, st012::F_0609B622, st012::F_0609B63A, st012::F_0609B658, st012::F_0609B77C,
          st012::F_0609B782, st012::F_0609B7B2, st012::F_0609B7B4, st012::F_0609B7E2, st012::F_0609B7EC,
          st012::F_0609B80E, st012::F_0609B82A, st012::F_0609B854, st012::F_0609B858)
void st012_starter(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st012::SAVES_0609B622;
    switch (entry) {
    case st012::F_0609B63A: goto dash_tail;
    case st012::F_0609B782: goto a168_body;
    case st012::F_0609B7B2: c->r[14] = pop(c); goto a171;
    case st012::F_0609B7E2: goto a171_tail;
    case st012::F_0609B80E: goto a169_tail;
    case st012::F_0609B854: goto a216_tail;
    case st012::F_0609B858: goto speed_tail;
    case st012::F_0609B7B4: goto a171;
    case st012::F_0609B7EC: goto a169;
    case st012::F_0609B82A: goto a216;
    case st012::F_0609B658: goto a24;
    case st012::F_0609B77C: goto a168;
    default: break;
    }
    // 0609B622: action 23, the dash (mode 19, 4.0 along the facing the caller set).
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609B62Cu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B634u);
    c->r[2] = 19;
dash_tail:
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::MOTION, c->r[2]);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x40000u);
    wr32(c->r[14] + act::VHEIGHT, 0);
    wr32(c->r[14] + act::CARRY, 0);
    goto done;

a24:  // action 24, the leap back (mode 21, -4.0, rising at 3.0 and falling back by 0.25 per frame)
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609B662u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B66Au);
    wr8(c->r[14] + act::ACTION, 24);
    wr8(c->r[14] + act::MOTION, 21);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0xFFFC0000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFD0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x4000u);
    goto done;

a168:  // action 168 (mode 27, 3.5, the stance flag 1)
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[3] = game::F_0606C62E;
a168_body:
    GCALL(c, c->r[3], 0x0609B786u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B78Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B796u);
    wr8(c->r[14] + act::ACTION, 168);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 1);
    wr32(c->r[14] + act::VX, 0x38000u);
    goto face;

a171:  // action 171 (mode 27, 3.0, the stance flag 1)
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x0609B7BEu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B7C6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B7CEu);
    wr8(c->r[14] + act::ACTION, 171);
    wr8(c->r[14] + act::MOTION, 27);
    wr8(c->r[14] + act::CROUCH, 1);
    c->r[0] = act::VX;
    c->r[3] = 0x30000u;
a171_tail:
    wr32(c->r[14] + c->r[0], c->r[3]);
    goto face;

a169:  // action 169 (mode 28, 4.0 slowing by 0.25 per frame)
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x0609B7F6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609B7FEu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B806u);
    wr8(c->r[14] + act::ACTION, 169);
    c->r[3] = 28;
a169_tail:
    wr8(c->r[14] + act::MOTION, c->r[3]);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x40000u);
    wr32(c->r[14] + act::AX, 0xFFFFC000u);
    goto face;

a216:  // action 216, the slot-8/slot-9 move (mode 29, 8.0 along the facing the caller set)
    push_saves(c, S);
    c->r[14] = c->r[4];
    wr32(c->r[14] + act::CARRY, 0);
    GCALL(c, game::F_0606C5F0, 0x0609B838u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B840u);
    wr8(c->r[14] + act::ACTION, 216);
    wr8(c->r[14] + act::MOTION, 29);
    c->r[0] = act::CROUCH;
    c->r[3] = 0;
    c->r[2] = 0x80000u;
a216_tail:
    wr8(c->r[14] + c->r[0], c->r[3]);
speed_tail:
    wr32(c->r[14] + act::VX, c->r[2]);
done:
    pop_saves(c, S);
    RTS(c);
    return;
face:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}

// The command-move and attack step from its entries: 0609BB58 pushes R14, 0609BB5A the rest (R13 = 0,
// R11 = 1, R7 = the held word signed, R6 = its direction bits, R4 = the action); 0609BB8A is the delay
// slot of the slot-2 dash call (R4 = R14, then the flag cleared); 0609BBE6 the attack inputs; 0609BC2C and
// 0609BC8E return 1; 0609BC5C finishes the box block (R4 = the block, R5 = 8, R3 = 0606E0E0) and calls the
// box service; 0609BCC0 the held-0x20 attacks (T = pressed bit 0x01 clear, R4 = pressed bit 0x04).
SH2_INNER(st012_moves, st012::F_0609BB58, st012::F_0609BB5A, st012::F_0609BB8A, st012::F_0609BBE6,
          st012::F_0609BC2C, st012::F_0609BC5C, st012::F_0609BC8E, st012::F_0609BCC0)
void st012_moves(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st012::SAVES_0609BB58;
    switch (entry) {
    case st012::F_0609BB5A: goto body;
    case st012::F_0609BB8A: goto slot2_delay;
    case st012::F_0609BBE6: goto attacks;
    case st012::F_0609BC2C:
    case st012::F_0609BC8E: goto started;
    case st012::F_0609BC5C: goto box_words;
    case st012::F_0609BCC0: goto stance_attacks;
    default: break;
    }
    push(c, c->r[14]);
body:
    c->r[14] = c->r[4];
    push_saves(c, S, 1);
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[7] = (uint32_t)(int32_t)rds16(c->r[14] + act::HELD);
    c->r[6] = c->r[7] & 0xF0u;
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] != 23) {
        if (rd8(c->r[14] + SLOT2_DONE) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st012::F_0609B622, 0x0609BB8Cu);
            goto slot2_done;
        }
        if (rd8(c->r[14] + SLOT3_DONE) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, st012::F_0609B622, 0x0609BBA6u);
            wr8(c->r[14] + SLOT3_DONE, c->r[13]);
            goto started;
        }
        if (c->r[4] == 24) goto attacks;
    }
    if (rd8(c->r[14] + SLOT4_DONE) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st012::F_0609B658, 0x0609BBD6u);
        wr8(c->r[14] + SLOT4_DONE, c->r[13]);
        goto started;
    }
    goto attacks;
slot2_delay:
    c->r[4] = c->r[14];
slot2_done:
    wr8(c->r[14] + SLOT2_DONE, c->r[13]);
started:
    c->r[0] = 1;
    pop_saves(c, S);
    RTS(c);
    return;

attacks : {
    const uint32_t p = rd16(c->r[14] + act::PRESSED);
    uint32_t fn = 0;
    if (c->r[6] == 0) {
        fn = (p & 0x01u) ? game::F_0606AF70 : (p & 0x04u) ? game::F_0606AF0C : 0;
    } else if (c->r[6] == 0x80 || c->r[6] == 0x40) {
        if ((p & 0x01u) != 0) {
            fn = game::F_0606AFA2;
        } else if ((p & 0x04u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606AF3E, 0x0609BC46u);
            wr8(BOX + 4, 0xB8);
            wr8(BOX + 5, 26);
            c->r[4] = BOX;
            c->r[5] = 8;
            c->r[3] = game::F_0606E0E0;
            goto box_words;
        }
    } else if (c->r[6] == 0x20) {
        fn = (p & 0x01u) ? game::F_0606B058 : (p & 0x04u) ? st012::F_0609B77C : 0;
    }
    if (fn != 0) {
        c->r[4] = c->r[14];
        GCALL(c, fn, 0x0609BC2Au);
        goto started;
    }
    if ((c->r[7] & 0x20u) == 0) goto none;
    c->t = (p & 0x01u) == 0;
    c->r[4] = p & 0x04u;
}
stance_attacks:
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, st012::F_0609B7B4, 0x0609BCCCu);
        goto started;
    }
    if (c->r[4] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st012::F_0609B7EC, 0x0609BCD8u);
        goto started;
    }
none:
    c->r[0] = 0;
    pop_saves(c, S);
    RTS(c);
    return;

box_words:
    wr16(c->r[4] + 6, c->r[5]);
    wr16(c->r[4] + 8, 0xFFE2u);
    wr16(c->r[4] + 10, 0);
    wr16(c->r[4] + 12, 32);
    wr16(c->r[4] + 14, 4);
    wr16(c->r[4] + 16, 8);
    wr16(c->r[4] + 18, 0);
    wr16(c->r[4] + 20, 0);
    wr16(c->r[4] + 22, 0);
    c->r[5] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609BC8Eu);
    goto started;
}

// 0609BD24: R0 = 1, return; 0609BD9C: R0 = 0, return (the shared exits of the two steps below).
SH2_ENTRY void st012_0609BD24(sh2_ctx *c) {
    c->r[0] = 1;
    RTS(c);
}
SH2_ENTRY void st012_0609BD9C(sh2_ctx *c) {
    c->r[0] = 0;
    RTS(c);
}

// The attacks that keep the velocities, by the held stance bit and the pressed buttons; the held word
// kept in a stack word. 0609BCF2: R3 = the held word, R0 = 420, R6 = 4, R7 = 1.
SH2_INNER(st012_keep_attacks, 0x0609BCE4u, 0x0609BCF2u)
void st012_keep_attacks(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st012::SAVES_0609BCE4;
    if (entry != st012::F_0609BCF2) {
        push_saves(c, S);
        c->r[15] -= 4;
        wr32(c->r[15], (uint32_t)(int32_t)rds16(c->r[4] + act::HELD));
        c->r[3] = rd32(c->r[15]);
        c->r[0] = act::PRESSED;
        c->r[6] = 4;
        c->r[7] = 1;
    }
    {
        const uint32_t p = rd16(c->r[4] + c->r[0]);
        uint32_t fn;
        if ((c->r[3] & 0x20u) != 0)
            fn = (p & c->r[7]) ? game::F_0606B122 : (p & c->r[6]) ? game::F_0606B0DE : 0;
        else
            fn = (p & c->r[7]) ? game::F_0606B100 : (p & c->r[6]) ? game::F_0606B0BC : 0;
        if (fn == 0) {
            c->r[0] = 0;
            goto leave;
        }
        GCALL(c, fn, 0x0609BD16u);
    }
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, st012::F_0609BD24);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// The slot-8/slot-9 command: action 216 toward facing 0 (slot 8) or 1 (slot 9); 0609BD7C: the slot-9
// test with R0 = its flag.
SH2_INNER(st012_slots_8_9, st012::F_0609BD56, st012::F_0609BD7C)
void st012_slots_8_9(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st012::SAVES_0609BD56;
    if (entry == st012::F_0609BD7C) goto slot9;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + SLOT8_DONE) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, st012::F_0609B82A, 0x0609BD6Cu);
        wr8(c->r[14] + SLOT8_DONE, c->r[13]);
        goto started;
    }
    c->r[0] = rd8(c->r[14] + SLOT9_DONE);
slot9:
    if (c->r[0] == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, st012::F_0609B82A, 0x0609BD8Au);
        wr8(c->r[14] + SLOT9_DONE, c->r[13]);
        goto started;
    }
    pop_saves(c, S);
    GJUMP(c, st012::F_0609BD9C);
started:
    c->r[0] = 1;
    pop_saves(c, S);
    RTS(c);
}
