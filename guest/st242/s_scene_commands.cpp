// One frame of a slot's scene command, run by the frame routine for every actor a scene drives: turn,
// stand, be placed, walk into the formation or in from the left, the opponent's effect bursts, the
// walk off that removes the actor. The command byte and the parameter of the slot live in the event
// record; the routine reads the command's case from the stage's offset table. The return points of its
// calls are chosen inside the routine.
//
// R4 = the slot, R5 = the event record, R6 = the role (0 slot 0, 1..5 the fixed characters, 255 the
// scene's extra actor); R0 = the command byte after the frame, sign-extended, -1 for an empty slot.
// Registers: R14 = the actor, R13 = the record, R12 = the command byte, R11 = the parameter, R10 = the
// effect spawn record, R9 = the slot; the role is the local word under PR and R8-R14.
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {
constexpr uint32_t CMD = 12;     // s8 per slot: its scene command
constexpr uint32_t CENTRE = 56;  // s32 the scene's centre X
constexpr uint32_t PARAM = 80;   // s32 per slot: its command's parameter
constexpr uint32_t SLOT_6 = k0::STORY_ACTORS + 4 * 6;
constexpr uint32_t REG_0EC = k0::ZFX2_SHADOW + 0x0EC, REG_100 = k0::ZFX2_SHADOW + 0x100;
}  // namespace

// 06099FD4: one frame of the command of slot R4 (see above). 0609A488: the walk off's particle past its
// record's first fields, from the facing on (R0 = 187), with the registers above (the body's: no other
// path reaches the point).
SH2_INNER(st242_scene_command, 0x06099FD4u, 0x0609A488u)
void st242_scene_command(sh2_ctx *c, uint32_t e) {
    uint32_t *r = c->r;
    if (e == 0x0609A488u) goto particle_facing;
    push_saves(c, st242::SAVES_06099FD4);
    r[15] -= 4;
    wr32(r[15], r[6]);
    r[9] = r[4];
    r[13] = r[5];
    r[14] = rd32(k0::STORY_ACTORS + 4 * r[9]);
    if (r[14] == 0) {
        r[0] = 0xFFFFFFFFu;
        goto out;
    }
    r[12] = r[13] + CMD + r[9];
    r[11] = r[13] + PARAM + 4 * r[9];
    r[10] = game::SPAWN_REQUEST;
    r[0] = rds8(r[12]) - 2;
    if (r[0] >= 13) goto result;
    r[0] = rds16(st242::COMMAND_CASES + 2 * r[0]);
    switch ((int16_t)r[0]) {
    case 30:  // face the parameter's X once standing
        if (rd8(r[14] + act::ACTION) != 16) goto result;
        GCALL_ARGS(c, game::F_06062810, 0x0609A07Eu, r[14], rd32(r[11]));
        wr8(r[12], 1);
        goto result;
    case 56:  // done; a walking actor (action 1) starts action 3 in motion mode 2
        wr8(r[12], 1);
        if (rd8(r[14] + act::ACTION) != 1) goto result;
        GACTOR_RESET(c, 0x0609A096u);
        wr8(r[14] + act::ACTION, 3);
        wr8(r[14] + act::CPU_PHASE, 0);
        wr8(r[14] + act::MOTION, 2);
        goto result;
    case 94:  // action 4 played out, then stand
        if (rd8(r[14] + act::ACTION) == 4) {
            GCALL_ARGS(c, game::F_0606EFB8, 0x0609A0BAu, r[14]);
            if ((r[0] & 0xFF) == 0) goto result;
            GACTOR_RESET(c, 0x0609A0C4u);
            wr8(r[14] + act::ACTION, 1);
            wr8(r[12], 1);
            goto stand;
        }
        GACTOR_RESET(c, 0x0609A0D2u);
        GACTOR_STOP(c, 0x0609A0DAu);
        wr8(r[14] + act::ACTION, 4);
        goto stand;
    case 150: goto stand;
    case 180:  // placed by the slot
        wr8(r[12], 1);
        GACTOR_RESET(c, 0x0609A10Cu);
        r[3] = rd32(r[13] + CENTRE);
        switch (r[9]) {
        case 0:
            wr32(r[14] + act::X, r[3] - 0x02000000u);
            wr32(r[14] + act::DEPTH, 0);
            wr8(r[12], 8);
            break;
        case 1:
            wr32(r[14] + act::X, r[3] - 0x01C00000u);
            wr32(r[14] + act::DEPTH, 0);
            wr8(r[12], 8);
            break;
        case 2:
            wr32(r[14] + act::X, r[3] - 0x01C00000u);
            wr32(r[14] + act::DEPTH, 0x00600000u);
            wr8(r[12], 8);
            break;
        case 7:
        case 8:
            wr32(r[14] + act::X, r[3] + (r[9] == 7 ? 0x00600000u : 0x00700000u));
            wr32(r[14] + act::DEPTH, r[9] == 7 ? 0u : 0x00600000u);
            wr8(r[14] + act::ACTION, 1);
            wr8(r[14] + act::FACING, 1);
            wr16(r[14] + act::COLOUR, rd16(r[14] + act::COLOUR) | 0x1000u);
            break;
        default: break;
        }
        // The third character carries the actor of slot 6 along.
        if (rd32(r[15]) != 3) goto result;
        r[2] = rd32(SLOT_6);
        if (r[2] == 0) goto result;
        wr32(r[2] + act::X, rd32(r[14] + act::X));
        wr32(r[2] + act::DEPTH, rd32(r[14] + act::DEPTH));
        goto result;
    case 420: {  // the formation around the centre, then face it
        static constexpr int32_t dx[8] = {-0x00800000, -0x00400000, -0x00400000, -0x00400000,
                                          -0x00800000, -0x00800000, 0,           0x00600000};
        static constexpr uint32_t dz[8] = {0, 0, 0x00600000u, 0x00C00000u, 0x00600000u, 0x00C00000u, 0, 0};
        // The scenes give the formation to slots 0 to 5 and 7 only; another slot does not move.
        if (r[9] > 7 || r[9] == 6) goto result;
        GCALL_ARGS(c, game::F_06062970, 0x0609A1F8u, r[14], rd32(r[13] + CENTRE) + (uint32_t)dx[r[9]],
                   dz[r[9]]);
        if (r[0] != 0) goto result;
        wr32(r[11], rd32(r[13] + CENTRE));
        wr8(r[12], 2);
        goto result;
    }
    case 536:  // walk in to the right at 1.25 per frame
        if (rd8(r[14] + act::ACTION) == 2) goto result;
        GACTOR_RESET(c, 0x0609A26Eu);
        GACTOR_STOP(c, 0x0609A276u);
        wr8(r[14] + act::ACTION, 2);
        wr32(r[14] + act::VX, 0x00014000u);
        goto result;
    case 612:  // kind A's action 64 once, done when back in motion mode 1
        if (rd32(r[11]) == 0) {
            GCALL_ARGS(c, st242::F_0609A556, 0x0609A2A2u, r[14]);
            wr32(r[11], 1);
        }
        if (rd8(r[14] + act::MOTION) == 1) wr8(r[12], 1);
        goto result;
    case 654:  // effect bursts while the parameter counts down
        r[6] = rd32(r[11]);
        if ((int32_t)r[6] > 127) {
            r[6] = 3;
        } else {
            if ((int32_t)r[6] < 0) r[6] += 31;
            r[6] = shar(r[6], 5);
        }
        GCALL_ARGS(c, game::F_06062AE8, 0x0609A2E6u, r[14], 16u, r[6]);
        r[0] = rd32(r[11]) - 1;
        wr32(r[11], r[0]);
        if (r[0] == 0) wr8(r[12], 1);
        goto result;
    case 720:  // done; the colour back to the base colour (slot 6's too for the third character)
        wr8(r[12], 1);
        wr16(r[14] + act::COLOUR, rd16(r[14] + act::BASE_COLOUR));
        if (rd32(r[15]) != 3) goto result;
        r[2] = rd32(SLOT_6);
        if (r[2] == 0) goto result;
        wr16(r[2] + act::COLOUR, rd16(r[2] + act::BASE_COLOUR));
        goto result;
    case 754:  // done; the fifth character's second part loses colour bits 10-12
        wr8(r[12], 1);
        if (rd32(r[15]) != 5) goto result;
        r[2] = rd32(r[14] + act::PART2);
        if (r[2] == 0) goto result;
        wr16(r[2] + act::COLOUR, rd16(r[2] + act::COLOUR) & 0xE3FFu);
        goto result;
    case 784: goto walk_off;
    case 1188:  // watch slot 0
        r[2] = rd32(k0::STORY_ACTORS);
        if (r[2] == 0) goto result;
        GCALL_ARGS(c, game::F_06062810, 0x0609A4FEu, r[14], rd32(r[2] + act::X));
        goto result;
    default: GJUMP(c, st242::COMMAND_BASE + (uint32_t)(int32_t)(int16_t)r[0]);
    }

stand:  // stand: action 16 for slot 0's role, else action 1
    GACTOR_RESET(c, 0x0609A0F0u);
    GACTOR_STOP(c, 0x0609A0F8u);
    wr8(r[14] + act::ACTION, rd32(r[15]) == 0 ? 16 : 1);
    wr8(r[12], 1);
    goto result;

    // The walk off: to 16.0 past the centre at 0.75 per frame, then action 88; from its frame 16 on
    // the parameter counts up with a particle every 8 counts and register 0x100 rising, and at 256 the
    // actor is removed.
walk_off:
    if ((int32_t)rd32(r[14] + act::X) < (int32_t)(rd32(r[13] + CENTRE) + 0x00100000u)) {
        if (rd8(r[14] + act::ACTION) == 2) goto result;
        GACTOR_RESET(c, 0x0609A338u);
        GACTOR_STOP(c, 0x0609A340u);
        wr8(r[14] + act::ACTION, 2);
        wr8(r[14] + act::MOTION, 0);
        wr32(r[14] + act::VX, 0x000C0000u);
        goto result;
    }
    if (rd8(r[14] + act::ACTION) != 88) {
        GACTOR_RESET(c, 0x0609A366u);
        GACTOR_STOP(c, 0x0609A36Eu);
        wr8(r[14] + act::ACTION, 88);
        wr16(r[14] + act::COLOUR, rd16(r[14] + act::COLOUR) | 0x1000u);
        wr16(REG_0EC, rd16(REG_0EC) & 0xFEFFu);
        wr16(REG_100, rd16(REG_100) & 0xFF00u);
        goto result;
    }
    if (rd8(r[14] + act::FRAME) != 16) goto result;
    wr16(r[14] + act::FRAME_TIMER, 0);
    if ((rd32(r[11]) & 7) == 0) {
        GCALL_ARGS(c, game::F_06063504, 0x0609A3B4u, 0u);
        r[8] = r[0];
        GCALL_ARGS(c, game::F_06063504, 0x0609A3BCu, 0u);
        r[3] = rd32(rd32(r[14] + act::PARAMS) + 28);
        wr32(r[10] + 4, rd32(r[14] + act::X) + (r[8] & 0x002FFFFFu) - 0x00180000u);
        wr32(r[10] + 8, rd32(r[14] + act::HEIGHT) - r[3] + (r[0] & (r[3] - 1)));
        wr32(r[10] + 12, rd32(r[14] + act::DEPTH));
        wr32(r[10] + 16, 0);
        wr32(r[10] + 20, 0);
        wr32(r[10] + 24, 0);
        wr32(r[10] + 28, 0);
        wr32(r[10] + 32, 0xFFFFE000u);
        wr32(r[10] + 36, 0);
        wr16(r[10] + 42, rd16(r[14] + act::SCALE));
        wr8(r[10] + 52, 22);
        wr8(r[10] + 54, 1);
        wr16(r[10] + 50, 80);
        r[0] = act::FACING;
    particle_facing:
        wr8(r[10] + 55, rd8(r[14] + r[0]));
        wr16(r[10] + 46, rd16(r[14] + act::DEPTH_BIAS) + 1);
        r[4] = r[10];
        GCALL(c, game::F_06077FFC, 0x0609A49Cu);
    }
    r[0] = rd32(r[11]) + 1;
    wr32(r[11], r[0]);
    if ((int32_t)r[0] < 256) {
        if ((int32_t)r[0] < 0) r[0] += 7;
        wr16(REG_100, (rd16(REG_100) & 0xFF00u) | shar(r[0], 3));
        goto result;
    }
    wr16(r[14] + act::STATE, 2);
    wr8(r[12], 15);

result:
    r[0] = rds8(r[12]);
out:
    r[15] += 4;
    pop_saves(c, st242::SAVES_06099FD4);
    RTS(c);
}
