// The stage's frame hook: the first call's opening set-up, the closing scene's trigger, then each
// running scene's frame: the event steps of its actors and one step of its script (a step per state
// byte). One guest routine with several entries: one body, entered at a label.
//
// Registers: R14 = the system task record, R8 = the event-mode byte's address, R9 = 2, R10 = 1,
// R11 = GAME.BIN's queue test, R12 = the zfx2 register copies, R13 = GAME.BIN's message queuing; in the
// closing scene R4 = slot 8's event state, in the opening scene R4 = 0xFF00 and R5 = 16.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st131/st131.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the system task record.
constexpr uint32_t PHASE = 10;       // u8: 0 before the first call, 1 opening set up, 2 closing set up
constexpr uint32_t STATE = 11;       // s8: the scene's state
constexpr uint32_t SLOT_STATE = 12;  // u8 x 24: the actors' event states by slot
constexpr uint32_t SLOT_COUNT = 80;  // s32 x 24: their counters
constexpr uint32_t COUNTER = 52;     // s32: the scene's frame counter
constexpr uint32_t CENTRE_X = 56;    // s32: the camera window's centre
constexpr uint32_t HALF_WIDTH = 76;  // s32: its half-width

constexpr uint32_t SECTION = k0::STORY_WAVES;  // s8: GAME.BIN's section byte
constexpr uint32_t ENDING = 0x0601D7ECu;       // u8: set when the closing scene starts above difficulty 0
constexpr uint32_t REG_EC = 0xEC, REG_100 = 0x100, REG_110 = 0x110;  // zfx2 register copies used
constexpr uint32_t SLOT8_ACTOR = k0::STORY_ACTORS + 4 * 8;

// The event states of slots 2, 1 and 0 (or 2 and 1), in that order.
void slots_210(uint32_t rec, uint8_t v) {
    for (uint32_t s : {2u, 1u, 0u}) wr8(rec + SLOT_STATE + s, v);
}
void slots_21(uint32_t rec, uint8_t v) {
    for (uint32_t s : {2u, 1u}) wr8(rec + SLOT_STATE + s, v);
}

// The display effect's first ramp has ended.
bool ramp_done() {
    return rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) == 0;
}

// The counter counted down and stored; true once it reaches 0.
bool count_down(uint32_t rec) {
    const uint32_t n = rd32(rec + COUNTER) - 1;
    wr32(rec + COUNTER, n);
    return n == 0;
}

enum entry_point : uint32_t {
    E_START = 0x06099494u,
    E_OPEN_SETUP = 0x060994C4u,
    E_ROLES_1 = 0x0609956Cu,
    E_ROLE_5 = 0x06099594u,
    E_CLOSE_2 = 0x06099670u,
    E_CLOSE_6 = 0x06099770u,
    E_CLOSE_9 = 0x060997F2u,
    E_CLOSE_10 = 0x06099866u,
    E_OPEN_2 = 0x0609996Cu,
    E_OPEN_6 = 0x06099A48u,
};

}  // namespace

// 06099494: the frame hook, R4 = the system task record: pushes R14 to R8 and PR, the registers, then
// the phase step, the closing block and the opening block.
// 060994C4: the first call's set-up at its call of GAME.BIN's event reset (in R3).
// 0609956C: the closing block's event steps from role 1's; 06099594: from role 5's.
// 06099670: closing state 2's count-down, R2 = the counter.
// 06099770: closing state 6's last stores: the counter R3, state 7.
// 060997F2: closing state 9's last stores: R4 = 0, state 10.
// 06099866: closing state 10's colour fill, inside its loop (R4 the table, R5 the index, R6 its end,
// R7 the colour).
// 0609996C: opening state 2's counter stored from R2, then the return.
// 06099A48: opening state 6's tests for scenes 41 and 44 (R0 = the scene).
SH2_INNER(st131_event, 0x06099494u, 0x060994C4u, 0x0609956Cu, 0x06099594u, 0x06099670u, 0x06099770u,
          0x060997F2u, 0x06099866u, 0x0609996Cu, 0x06099A48u)
void st131_event(sh2_ctx *c, uint32_t e) {
    int16_t d = 0;
    uint32_t k = 0;
    switch ((entry_point)e) {
    case E_START: break;
    case E_OPEN_SETUP: goto open_setup;
    case E_ROLES_1: k = 1; goto closing_roles;
    case E_ROLE_5: k = 5; goto closing_roles;
    case E_CLOSE_2: goto close_2_count;
    case E_CLOSE_6: goto close_6_end;
    case E_CLOSE_9: goto close_9_end;
    case E_CLOSE_10: goto close_10_fill;
    case E_OPEN_2: goto open_2_store;
    case E_OPEN_6: goto open_6_tests;
    }
    push_saves(c, st131::SAVES_06099494);
    c->r[14] = c->r[4];
    c->r[8] = k0::STORY_EVENT;
    c->r[9] = 2;
    c->r[10] = 1;
    c->r[11] = game::F_06064C34;
    c->r[12] = k0::ZFX2_SHADOW;
    c->r[13] = game::F_06064B84;

    // The phase step: the opening's set-up on the first call; then the closing scene's trigger.
    if (rd8(c->r[14] + PHASE) == 0) {
        wr8(c->r[8], c->r[10]);
        c->r[3] = game::F_060621BC;
    open_setup:
        c->r[4] = c->r[14];
        GCALL(c, c->r[3], 0x060994C8u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606261A, 0x060994CEu);
        wr32(c->r[14] + CENTRE_X, 0x01F00000u);
        wr32(c->r[14] + HALF_WIDTH, 0x01400000u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060626F0, 0x060994E0u);
        wr32(game::CAMERA + cam::HEIGHT, 0xFF600000u);
        wr32(game::CAMERA + cam::DEPTH, (uint32_t)rd16(game::CAMERA + 418) << 16);
        wr8(c->r[14] + PHASE, c->r[10]);
    } else if (rd8(c->r[14] + PHASE) == c->r[10]) {
        if ((int32_t)rds8(SECTION) >= (int32_t)c->r[9]) {
            c->r[4] = 8;
            c->r[5] = 31;
            GCALL(c, game::F_0606352A, 0x06099510u);
            if (c->r[0] == 0) {
                if (rd8(k0::DIFFICULTY) != 0) wr8(ENDING, c->r[10]);
                wr8(c->r[8], c->r[9]);
                c->r[4] = c->r[14];
                GCALL(c, game::F_060621BC, 0x0609952Au);
                c->r[4] = c->r[14];
                GCALL(c, game::F_0606261A, 0x06099530u);
                wr8(c->r[14] + PHASE, c->r[9]);
            }
        }
    }

    // The closing block: the event steps of slot 0, the five roles and slot 8, then the state's step.
    if (rd8(c->r[8]) != c->r[9]) goto opening;
    c->r[4] = 0;
    c->r[5] = c->r[14];
    c->r[6] = 0;
    GCALL(c, st131::F_06099ACC, 0x0609956Cu);
    k = 1;
closing_roles:
    for (; k <= 5; ++k) {
        c->r[4] = rd32(game::FIXED_SLOTS + 4 * (k - 1));
        c->r[5] = c->r[14];
        c->r[6] = k;
        GCALL(c, st131::F_06099ACC, k == 5 ? 0x06099598u : 0x06099572u + 6 * k);
    }
    c->r[4] = 8;
    c->r[5] = c->r[14];
    c->r[6] = 255;
    GCALL(c, st131::F_06099ACC, 0x060995A0u);
    c->r[4] = c->r[0];
    c->r[0] = rds8(c->r[14] + STATE);
    if (c->r[0] >= 11) goto opening;
    d = (int16_t)rds16(st131::CLOSING_CASES + 2 * c->r[0]);
    switch (d) {
    case 70:  // state 0: GAME.BIN's actors settled, the three slots' walk, message 5
        GCALL(c, game::F_060624B0, 0x0609960Cu);
        if (c->r[0] != 0) break;
        slots_210(c->r[14], 9);
        c->r[4] = 5;
        GCALL(c, c->r[13], 0x0609961Eu);
        wr8(c->r[14] + STATE, 1);
        break;
    case 104:  // state 1: the queue, then the kind-10 actor in slot 8 beyond the right edge
        GCALL(c, c->r[11], 0x0609962Eu);
        if (sx16(c->r[0]) != 0) break;
        wr8(game::SPAWN + 1, 0);
        wr8(game::SPAWN + 6, 50);
        wr16(game::SPAWN + 8, 0);
        c->r[4] = 10;
        c->r[5] = 8;
        c->r[6] = rd32(game::CAMERA + cam::EDGE_R) + 0x02000000u;
        c->r[7] = 0;
        GCALL(c, game::F_060620F6, 0x0609964Cu);
        wr8(c->r[14] + SLOT_STATE + 8, 10);
        wr32(c->r[14] + COUNTER, 64);
        wr8(c->r[14] + STATE, 2);
        break;
    case 164:  // state 2: slot 8 in its state 14, the count-down, then the layer on and message 6
        if (c->r[4] != 14) break;
        c->r[2] = rd32(c->r[14] + COUNTER);
    close_2_count:
        c->r[2] -= 1;
        wr32(c->r[14] + COUNTER, c->r[2]);
        if (c->r[2] != 0) break;
        wr16(c->r[12] + REG_EC, rd16(c->r[12] + REG_EC) | 0x0100u);
        c->r[4] = 6;
        GCALL(c, c->r[13], 0x06099688u);
        wr8(c->r[14] + STATE, 3);
        break;
    case 208:  // state 3: the queue, then message 15 current
        GCALL(c, c->r[11], 0x06099694u);
        if (sx16(c->r[0]) != 0) break;
        c->r[4] = 15;
        c->r[5] = 24;
        GCALL(c, game::F_06064BD6, 0x060996A2u);
        wr8(c->r[14] + STATE, 4);
        break;
    case 234:  // state 4: the message, then by the scene
        GCALL(c, game::F_06064C3E, 0x060996AEu);
        if (sx16(c->r[0]) != 0) break;
        wr8(c->r[14] + STATE, 8);
        c->r[0] = rds8(k0::STORY_NEXT);
        if (c->r[0] == 51) {
            slots_21(c->r[14], 17);
        } else if (c->r[0] == 53) {
            c->r[4] = 8;
            GCALL(c, c->r[13], 0x060996D6u);
        } else if (c->r[0] == 55) {
            c->r[4] = 9;
            GCALL(c, c->r[13], 0x060996E4u);
            wr32(c->r[14] + SLOT_COUNT + 4 * 8, 0xFFFFFFFFu);
            wr8(c->r[14] + STATE, 5);
        }
        wr32(c->r[14] + COUNTER, 64);
        break;
    case 314:  // state 5: the queue, the count-down, then slot 8's state 15
        GCALL(c, c->r[11], 0x060996FEu);
        if (sx16(c->r[0]) != 0) break;
        if (!count_down(c->r[14])) break;
        wr8(c->r[14] + SLOT_STATE + 8, 15);
        wr32(c->r[14] + COUNTER, 64);
        wr8(c->r[14] + STATE, 6);
        break;
    case 392:  // state 6: slot 8's actor in action 16, the count-down, then its state 4
        if (rd8(rd32(SLOT8_ACTOR) + act::ACTION) != 16) break;
        if (!count_down(c->r[14])) break;
        wr8(c->r[14] + SLOT_STATE + 8, 4);
        c->r[3] = 128;
    close_6_end:
        wr32(c->r[14] + COUNTER, c->r[3]);
        wr8(c->r[14] + STATE, 7);
        break;
    case 438:  // state 7: slot 8 in its state 1, the count-down, then messages 10 and 11
        if (c->r[4] != 1) break;
        if (!count_down(c->r[14])) break;
        c->r[4] = 10;
        GCALL(c, c->r[13], 0x0609978Cu);
        c->r[4] = 11;
        GCALL(c, c->r[13], 0x06099792u);
        wr8(c->r[14] + STATE, 8);
        break;
    case 470:  // state 8: the queue, then the colour ramps and flag word 3's bit 0
        GCALL(c, c->r[11], 0x0609979Au);
        if (sx16(c->r[0]) != 0) break;
        wr16(c->r[12] + REG_110, 0x0063);
        c->r[4] = 110;
        c->r[5] = 110;
        c->r[6] = 130;
        GCALL(c, game::F_06063760, 0x060997AAu);
        c->r[5] = 60;
        c->r[6] = k0::COLOUR_OFFSET_A;
        c->r[7] = k0::COLOUR_OFFSET_TARGET;
        GCALL(c, game::F_06063796, 0x060997B4u);
        c->r[4] = 0;
        c->r[5] = c->r[6] = k0::COLOUR_OFFSET_BASE;
        GCALL(c, game::F_060635E0, 0x060997BEu);
        c->r[4] = 0x00030000u;
        GCALL(c, game::F_06062452, 0x060997C8u);
        wr8(c->r[14] + STATE, 9);
        break;
    case 530:  // state 9: the ramp's end, then the second ramp
        if (!ramp_done()) break;
        c->r[4] = 240;
        c->r[5] = 240;
        c->r[6] = 255;
        GCALL(c, game::F_06063760, 0x060997E2u);
        c->r[5] = 15;
        c->r[6] = k0::COLOUR_OFFSET_A;
        c->r[7] = k0::COLOUR_OFFSET_TARGET;
        GCALL(c, game::F_06063796, 0x060997EEu);
    close_9_end:
        c->r[4] = 0;
        wr8(c->r[14] + STATE, 10);
        break;
    case 616:  // state 10: the ramp's end, then the colour table filled and the stage's end
        if (!ramp_done()) break;
        slots_21(c->r[14], 8);
        c->r[4] = k0::COLOURS;
        c->r[5] = 0;
        c->r[6] = 0x800;
        c->r[7] = 0x5210;
    close_10_fill:
        do {
            for (uint32_t i = 0; i < 4; ++i) wr16(c->r[4] + 2 * c->r[5] + 2 * i, c->r[7]);
            c->r[5] += 4;
        } while ((int32_t)c->r[5] < (int32_t)c->r[6]);
        wr8(k0::STORY_END, 0xFE);
        wr8(c->r[14] + STATE, 11);
        break;
    default: GJUMP(c, st131::CLOSING_BASE + (uint32_t)(int32_t)d);
    }

    // The opening block: the event steps of slot 0 and the five roles, then the state's step.
opening:
    if (rd8(c->r[8]) != c->r[10]) goto done;
    c->r[4] = 0;
    c->r[5] = c->r[14];
    c->r[6] = 0;
    GCALL(c, st131::F_06099ACC, 0x06099890u);
    for (k = 1; k <= 5; ++k) {
        c->r[4] = rd32(game::FIXED_SLOTS + 4 * (k - 1));
        c->r[5] = c->r[14];
        c->r[6] = k;
        GCALL(c, st131::F_06099ACC, 0x06099890u + 8 * k);
    }
    c->r[4] = 0xFF00;
    c->r[5] = 16;
    c->r[0] = rds8(c->r[14] + STATE);
    if (c->r[0] >= 10) goto done;
    d = (int16_t)rds16(st131::OPENING_CASES + 2 * c->r[0]);
    switch (d) {
    case 60:  // state 0: the two register copies, 16 frames
        wr16(c->r[12] + REG_EC, rd16(c->r[12] + REG_EC) & 0xFEFFu);
        wr16(c->r[12] + REG_100, (rd16(c->r[12] + REG_100) & c->r[4]) | 0x1Fu);
        wr32(c->r[14] + COUNTER, c->r[5]);
        c->r[0] = 1;
        goto tail;
    case 92:  // state 1: the ramp's end, the count-down, then the three slots' state 6
        if (!ramp_done()) goto done;
        if (!count_down(c->r[14])) goto done;
        slots_210(c->r[14], 6);
        wr32(c->r[14] + COUNTER, 16);
        c->r[0] = 2;
        goto tail;
    case 140:  // state 2: the count-down, then the three slots' state 16 for 320 frames
        c->r[2] = rd32(c->r[14] + COUNTER) - 1;
        if (c->r[2] != 0) {
        open_2_store:
            wr32(c->r[14] + COUNTER, c->r[2]);
            goto done;
        }
        wr32(c->r[14] + COUNTER, c->r[2]);
        slots_210(c->r[14], 16);
        wr32(c->r[14] + COUNTER, 320);
        for (uint32_t s : {2u, 1u, 0u}) wr32(c->r[14] + SLOT_COUNT + 4 * s, 320);
        c->r[0] = 3;
        goto tail;
    case 184:  // state 3: the layer fades and the window narrows, then the three slots' state 7
        if ((int32_t)rd32(c->r[14] + COUNTER) < 128)
            wr16(c->r[12] + REG_100,
                 (rd16(c->r[12] + REG_100) & c->r[4]) | (uint32_t)((int32_t)rd32(c->r[14] + COUNTER) / 4));
        wr32(c->r[14] + HALF_WIDTH, rd32(c->r[14] + HALF_WIDTH) - 0x10000u);
        if (!count_down(c->r[14])) goto done;
        wr32(c->r[14] + HALF_WIDTH, 0);
        slots_210(c->r[14], 7);
        wr32(c->r[14] + COUNTER, 64);
        c->r[0] = 4;
        goto tail;
    case 268:  // state 4: the count-down, then the layer on and message 1
        if (!count_down(c->r[14])) goto done;
        wr16(c->r[12] + REG_EC, rd16(c->r[12] + REG_EC) | 0x0100u);
        c->r[4] = 1;
        GCALL(c, c->r[13], 0x060999FCu);
        c->r[0] = 5;
        goto tail;
    case 298:  // state 5: the queue, then message 8 current
        GCALL(c, c->r[11], 0x06099A06u);
        if (sx16(c->r[0]) != 0) goto done;
        c->r[4] = 8;
        c->r[5] = 24;
        GCALL(c, game::F_06064BD6, 0x06099A14u);
        c->r[0] = 6;
        goto tail;
    case 344:  // state 6: the message, then by the scene
        GCALL(c, game::F_06064C3E, 0x06099A34u);
        if (sx16(c->r[0]) != 0) goto done;
        wr8(c->r[14] + STATE, 8);
        c->r[0] = rds8(k0::STORY_NEXT);
        if (c->r[0] == 38) {
            c->r[4] = 2;
            GCALL(c, c->r[13], 0x06099A46u);
            goto done;
        }
    open_6_tests:
        if (c->r[0] == 41) {
            c->r[4] = 3;
            GCALL(c, c->r[13], 0x06099A52u);
        } else if (c->r[0] == 44) {
            c->r[4] = 4;
            GCALL(c, c->r[13], 0x06099A5Eu);
            wr8(c->r[14] + STATE, 7);
        }
        goto done;
    case 404:  // state 7: the queue, then the stage's end
        GCALL(c, c->r[11], 0x06099A70u);
        if (sx16(c->r[0]) != 0) goto done;
        wr8(k0::STORY_END, 0xFF);
        c->r[0] = 10;
        goto tail;
    case 424:  // state 8: the queue, then slots 2 and 1 in state 5 for 32 frames
        GCALL(c, c->r[11], 0x06099A84u);
        if (sx16(c->r[0]) != 0) goto done;
        slots_21(c->r[14], 5);
        wr32(c->r[14] + COUNTER, 32);
        c->r[0] = 9;
        goto tail;
    case 452:  // state 9: the count-down, then the scene's end
        if (!count_down(c->r[14])) goto done;
        c->r[4] = c->r[14];
        GCALL(c, game::F_060625CC, 0x06099AA6u);
        wr8(c->r[8], 0);
        wr8(SECTION, 0xFF);
        c->r[0] = 10;
        goto tail;
    default: GJUMP(c, st131::OPENING_BASE + (uint32_t)(int32_t)d);
    }
tail:
    wr8(c->r[14] + STATE, c->r[0]);
done:
    pop_saves(c, st131::SAVES_06099494);
    RTS(c);
}
