// The scene's slot step: one step a frame of the actor in one actor-table slot, chosen by the slot's
// step byte in the system task's record (place it, walk it, turn it, surround it with bursts, give it
// its normal look, play an action, hand it to a capture object, queue its character's messages,
// dissolve it with afterimages, remove it). R0 = the step byte after the step, -1 for an empty slot.
//
// Frame: R14 to R8 and PR pushed, then the character number R6 in one longword (the dissolve reuses it
// for the burst size). R14 = the actor, R13 = the record, R12 = the slot, R11 = the action byte read at
// entry, R10 = the slot's parameter as read, R9 = the parameter's address, R8 = the step byte's address.
// The listing gives no return points of the calls: the ones below are chosen inside the routine, one
// per call site in the routine's order.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st171/st171.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STEPS = 12;                            // s8 x 24: the step byte of each actor slot
constexpr uint32_t CENTRE = 56;                           // s32 the placements' base X
constexpr uint32_t PARAMS = 80;                           // s32 x 24: the parameter of each actor slot
constexpr uint32_t COMPANION = k0::STORY_ACTORS + 4 * 6;  // character 3's companion: the actor of slot 6
constexpr uint32_t PLACING = 0x1000;                      // the attribute bit of an actor being placed

enum entry_point : uint32_t {
    E_START = 0x06099AE4u,
    E_SAVES = 0x06099AF0u,
    E_SLOT1_PLACED = 0x06099BCAu,
    E_DISSOLVE = 0x06099EC8u,
};

}  // namespace

// 06099AE4: R4 = the slot, R5 = the record, R6 = the character number (0 for slot 0, 1..5 for the
// characters' slots, 255 for slots 7 and 8). 06099AF0: the rest of the saves (R14 to R11 pushed, R12 =
// the slot, R0 = the actor table), the actor, the step.
// Inside the frame, with the registers above: 06099BCA, the end of slot 1's placement: which of its two
// stores (X and depth) it starts at is not known, so both are stored again (the same values) and then
// character 3's companion goes along; 06099EC8, the dissolve's body (step 12), entered by a jump from the
// step's case with the parameter's address (R9) and value (R10): its calls return past the point.
SH2_INNER(st171_slot_step, 0x06099AE4u, 0x06099AF0u, 0x06099BCAu, 0x06099EC8u)
void st171_slot_step(sh2_ctx *c, uint32_t e) {
    int32_t p = 0, n = 0;
    if (e == E_SLOT1_PLACED) goto slot1_placed;
    if (e == E_DISSOLVE) {
        p = (int32_t)c->r[10];
        goto step12;
    }
    if (e != E_SAVES) {
        for (int r = 14; r >= 11; --r) push(c, c->r[r]);
        c->r[12] = c->r[4];
        c->r[0] = k0::STORY_ACTORS;
    }
    push_saves(c, st171::SAVES_06099AE4, 4);
    push(c, c->r[6]);
    c->r[13] = c->r[5];
    c->r[14] = rd32(c->r[0] + 4 * c->r[12]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto exit;
    }
    c->r[11] = rd8(c->r[14] + act::ACTION);
    c->r[8] = c->r[13] + STEPS + c->r[12];
    c->r[9] = c->r[13] + PARAMS + 4 * c->r[12];
    c->r[10] = rd32(c->r[9]);
    p = (int32_t)c->r[10];
    {
        const uint32_t t = (uint32_t)(int32_t)rds8(c->r[8]);
        if (t - 2u >= 12u) goto done;
        const uint32_t to =
            st171::SLOT_STEP_BASE + (uint32_t)(int32_t)rds16(st171::SLOT_STEP_CASES + 2 * (t - 2u));
        if (to < st171::SLOT_STEP_CASES + 24 || to >= st171::F_0609A098) GJUMP(c, to);
        switch (t) {
        case 2: goto step2;
        case 3: goto step3;
        case 4: goto step4;
        case 5: goto step5;
        case 6: goto step6;
        case 7: goto step7;
        case 8: goto step8;
        case 9: goto step9;
        case 10: goto step10;
        case 11: goto step11;
        case 12: goto step12;
        default: goto step13;
        }
    }

    // 2: standing, turn toward X = the parameter.
step2:
    if (c->r[11] != 16) goto done;
    GCALL_ARGS(c, game::F_06062810, 0x06099B6Cu, c->r[14], c->r[10]);
    wr8(c->r[8], 1);
    goto done;

    // 3: the placement by slot.
step3:
    wr8(c->r[8], 5);
    GCALL_ARGS(c, game::F_0606C5F0, 0x06099B7Eu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 1);
    wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::COLOUR) | PLACING);
    switch (c->r[12]) {
    case 0:
        wr32(c->r[14] + act::X, rd32(c->r[13] + CENTRE) - 0x00900000u);
        wr32(c->r[14] + act::DEPTH, 0);
        wr8(c->r[14] + act::ACTION, 16);
        break;
    case 1:
    slot1_placed:
        wr32(c->r[14] + act::X, rd32(c->r[13] + CENTRE) - 0x00500000u);
        wr32(c->r[14] + act::DEPTH, 0);
        break;
    case 2:
        wr32(c->r[14] + act::X, rd32(c->r[13] + CENTRE) - 0x00500000u);
        wr32(c->r[14] + act::DEPTH, 0x00600000u);
        break;
    case 7:
        wr32(c->r[14] + act::X, rd32(c->r[13] + CENTRE) + 0x00800000u);
        wr32(c->r[14] + act::DEPTH, 0);
        wr8(c->r[14] + act::FACING, 1);
        wr8(c->r[8], 1);
        break;
    case 8:
        wr32(c->r[14] + act::X, rd32(c->r[13] + CENTRE) - 0x00400000u);
        wr32(c->r[14] + act::DEPTH, 0);
        wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::BASE_COLOUR));
        GCALL_ARGS(c, game::F_060627F0, 0x06099BF0u, c->r[14]);
        wr8(c->r[14] + act::MOTION, 0);
        wr8(c->r[14] + act::ACTION, 2);
        wr32(c->r[14] + act::VX, 0x00010000u);
        wr8(c->r[8], 4);
        break;
    default: break;
    }
    // Character 3's companion in slot 6 goes along.
    c->r[3] = rd32(COMPANION);
    if (rd32(c->r[15]) == 3 && c->r[3] != 0) {
        wr32(c->r[3] + act::X, rd32(c->r[14] + act::X));
        wr32(c->r[3] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[3] + act::COLOUR, rd16(c->r[3] + act::COLOUR) | PLACING);
    }
    goto done;

    // 4: walking until X reaches base + the parameter, then standing, to turn toward base.
step4:
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(c->r[13] + CENTRE) + c->r[10])) goto done;
    GCALL_ARGS(c, game::F_0606C5F0, 0x06099C1Au, c->r[14]);
    wr8(c->r[14] + act::ACTION, 16);
    wr32(c->r[9], rd32(c->r[13] + CENTRE));
    wr8(c->r[8], 2);
    goto done;

    // 5: a burst of n + 1 pieces, n = 3 above 127, else p / 32; done when p was 1.
step5:
    c->r[6] = p > 127 ? 3u : (uint32_t)(p / 32);
    GCALL_ARGS(c, game::F_06062AE8, 0x06099C3Eu, c->r[14], 0u, c->r[6]);
    wr32(c->r[9], c->r[10] - 1);
    if (c->r[10] == 1) wr8(c->r[8], 1);
    goto done;

    // 6: the normal look back (and the companion's for character 3).
step6:
    wr8(c->r[8], 1);
    wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::BASE_COLOUR));
    c->r[3] = rd32(COMPANION);
    if (rd32(c->r[15]) == 3 && c->r[3] != 0) wr16(c->r[3] + act::COLOUR, rd16(c->r[3] + act::BASE_COLOUR));
    goto done;

    // 7: character 5's extra record loses bits 10..12 of its attribute halfword. A zero link is read
    // and written as the guest does (the ROM at the low addresses).
step7:
    wr8(c->r[8], 1);
    if (rd32(c->r[15]) == 5) {
        c->r[3] = rd32(c->r[14] + act::PART2);
        if (c->r[3] != 0) wr16(c->r[3] + act::COLOUR, rd16(c->r[3] + act::COLOUR) & 0xE3FFu);
    }
    goto done;

    // 8: action 66 (motion mode 2) until its frame 5, which hands slot 8 its parameter 1.
step8:
    if (c->r[11] != 66) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x06099CB2u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 66);
        wr8(c->r[14] + act::MOTION, 2);
    }
    if (rd8(c->r[14] + act::FRAME) == 5) {
        wr32(c->r[13] + PARAMS + 4 * 8, 1);
        wr8(c->r[8], 1);
    }
    goto done;

    // 9: once the parameter is set, the capture object takes the actor (tried again while none is free).
step9:
    if (c->r[10] == 0) goto done;
    GCALL_ARGS(c, k0::F_060094F4, 0x06099CECu, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x06099CFCu, 0xB0u, 0x210u, c->r[0], game::F_0607D306);
    if (c->r[0] == 0) goto done;
    c->r[3] = c->r[0];
    wr8(c->r[14] + act::BOX_MASK, 0xFF);
    wr16(c->r[14] + act::POINTS, 0);
    wr16(c->r[3] + obj::COLOUR, 0x1460);
    wr32(c->r[3] + obj::X, rd32(c->r[14] + act::X));
    wr32(c->r[3] + obj::HEIGHT, 0);
    wr32(c->r[3] + obj::DEPTH, rd32(c->r[14] + act::DEPTH) - 1);
    wr8(c->r[3] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[3] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
    wr16(c->r[3] + obj::SCALE, rd16(c->r[14] + act::SCALE));
    wr16(c->r[3] + obj::HEADING, 0);
    wr8(c->r[3] + 259, rd8(c->r[14] + act::BIT));
    wr8(c->r[3] + 261, 0);
    wr32(c->r[3] + obj::PARENT, c->r[14]);
    wr16(c->r[3] + obj::COUNTER, 64);
    wr8(c->r[3] + act::BOX_MASK, 0xFF);
    GCALL_ARGS(c, game::F_060627D0, 0x06099D6Au, c->r[3] + 196, 5u);
    wr8(c->r[8], 14);
    goto done;

    // 10: action 68 once, done when back in motion mode 1.
step10:
    if (c->r[10] == 0) {
        GCALL_ARGS(c, st171::F_0609EB68, 0x06099D7Eu, c->r[14]);
        wr32(c->r[9], 1);
    }
    if (rd8(c->r[14] + act::MOTION) == 1) wr8(c->r[8], 1);
    goto done;

    // 11: message 6 and the character's own, unless messages are queued.
step11:
    wr8(c->r[8], 1);
    GCALL(c, game::F_06064C34, 0x06099D96u);
    if (c->r[0] != 0) goto done;
    GCALL_ARGS(c, game::F_06064B84, 0x06099DA2u, 6u);
    c->r[3] = rd32(c->r[15]);
    if (c->r[3] >= 1 && c->r[3] <= 5) GCALL_ARGS(c, game::F_06064B84, 0x06099DAEu, 9 + c->r[3]);
    goto done;

    // 12: the dissolve: the counter, the burst of k + 1 pieces, one afterimage a frame.
step12:
    c->r[3] = (uint32_t)(p / 8);
    if ((int32_t)c->r[3] >= 4) c->r[3] = 3;
    wr32(c->r[15], c->r[3]);
    n = p + 1;
    wr32(c->r[9], (uint32_t)n);
    if (n > 384 && rd8(c->r[14] + act::ACTION) != 0) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x06099ED8u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 0);
    }
    n = (int32_t)rd32(c->r[9]);
    if (n > 224) {
        wr32(c->r[9], (uint32_t)(n + (n - 224) / 8));
        wr32(c->r[15], 0);
    }
    if ((int32_t)rd32(c->r[9]) >= 512) {
        wr16(c->r[14] + act::STATE, 2);
        wr8(c->r[8], 14);
    }
    GCALL_ARGS(c, game::F_06062AE8, 0x06099F28u, c->r[14], 32u, rd32(c->r[15]));
    GCALL_ARGS(c, k0::F_060094F4, 0x06099F34u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x06099F44u, 0xB0u, 0x210u, c->r[0], game::F_0607B5EA);
    if (c->r[0] == 0) goto done;
    c->r[10] = c->r[0];  // the afterimage (the parameter is read again below)
    GCALL_ARGS(c, game::F_0606CCFC, 0x06099F52u, c->r[10]);
    GCALL_ARGS(c, game::F_0606CD04, 0x06099F5Cu, c->r[10] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x06099F66u, c->r[10] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x06099F70u, c->r[10] + obj::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x06099F7Au, c->r[10] + 196);
    wr8(c->r[10] + obj::KIND, 1);
    wr8(c->r[10] + obj::ANIMATION, 20);
    wr8(c->r[10] + act::MOTION, 0);
    wr16(c->r[10] + obj::COLOUR, 0x14A0);
    wr32(c->r[10] + obj::X, rd32(c->r[14] + act::X));
    wr32(c->r[10] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[10] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    GCALL_ARGS(c, game::F_0606C612, 0x06099F98u, c->r[10]);
    wr8(c->r[10] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr8(c->r[10] + 259, rd8(c->r[14] + act::BIT));
    wr8(c->r[10] + 261, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[10] + obj::PARENT, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x06099FBAu, c->r[14], c->r[10]);
    wr16(c->r[10] + obj::DEPTH_BIAS,
         rd16(c->r[14] + act::DEPTH_BIAS) + ((rd32(k0::STORY_FRAMES) & 1) ? 2u : 0xFFFEu));
    wr16(c->r[10] + obj::SCALE, 0x200);
    c->r[1] = rd32(c->r[9]);
    wr16(c->r[10] + obj::STRETCH_X, 512 - c->r[1]);
    wr16(c->r[10] + obj::STRETCH_Y, 2 * c->r[1]);
    goto done;

    // 13: the removal after the parameter's frames.
step13:
    wr32(c->r[9], c->r[10] - 1);
    if (c->r[10] == 1) {
        wr16(c->r[14] + act::STATE, 2);
        wr8(c->r[8], 14);
    }

done:
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[13] + STEPS + c->r[12]);
exit:
    c->r[15] += 4;
    pop_saves(c, st171::SAVES_06099AE4);
    RTS(c);
}
