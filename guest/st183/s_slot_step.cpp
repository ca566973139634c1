// The scene's slot command step: one frame of the command in one actor slot's command byte of the
// system task's record (turns, walks in and out, jumps into formation, placements, the linked object,
// the walk up to slot 7's actor, the hold at slot 10's actor, the special action, the hop back, the
// ending with effects, the removals). R0 = the command byte after the step, -1 for an empty slot.
//
// Frame: R14 to R8 and PR pushed, then one longword (the camera target T read at entry; command 11
// keeps slot 7's actor there, command 16 the burst count). Inside: R4 = the action byte, R5 = the
// slot's parameter, R6 = the command byte's address, R7 = the actor table, R8 = the action reset, R9 =
// 4 x the slot, R10 = 1, R11 = the slot, R12 = 0, R13 = the record, R14 = the actor.
// Return points the code does not give are chosen inside each command, one per call site.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t COMMANDS = 12;  // s8 per slot: the slot's command byte
constexpr uint32_t TARGET = 56;    // s32 the camera target the placements start from
constexpr uint32_t PARAMS = 80;    // s32 per slot: the slot's parameter
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;

enum entry_point : uint32_t {
    E_HEAD = 0x06099946u,
    E_ACTION1 = 0x06099A48u,  // command 5 past its done: R0 = the action byte
    E_JUMP = 0x06099B48u,     // command 7's jump: R3 = X offset, R5 = T, R6 = depth
    E_EXCESS = 0x06099EC8u,   // command 16, a negative excess: R1 = L - 224, R4 = the parameter's address
};

}  // namespace

SH2_INNER(st183_slot_step, 0x06099946u, 0x06099A48u, 0x06099B48u, 0x06099EC8u)
void st183_slot_step(sh2_ctx *c, uint32_t e) {
    uint32_t p = 0;
    switch (e) {
    case E_ACTION1: goto action1;
    case E_JUMP: goto jump;
    case E_EXCESS: goto excess;
    default: break;
    }
    push_saves(c, st183::SAVES_06099946);
    c->r[15] -= 4;
    c->r[11] = c->r[4];
    c->r[7] = k0::STORY_ACTORS;
    c->r[9] = 4 * c->r[4];
    c->r[14] = rd32(c->r[7] + c->r[9]);
    c->r[13] = c->r[5];
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto restore;
    }
    c->r[4] = rd8(c->r[14] + act::ACTION);
    c->r[5] = rd32(c->r[13] + PARAMS + c->r[9]);
    c->r[6] = c->r[13] + COMMANDS + c->r[11];
    c->r[8] = game::F_0606C5F0;
    c->r[10] = 1;
    c->r[12] = 0;
    wr32(c->r[15], rd32(c->r[13] + TARGET));
    {
        const uint32_t k = (uint32_t)(int32_t)rds8(c->r[6]) - 2u;
        if (k >= 18u) goto done;
        const uint32_t to = st183::SLOT_BASE + (uint32_t)(int32_t)rds16(st183::SLOT_CASES + 2 * k);
        switch (to) {
        case 0x060999FCu: goto cmd2;
        case 0x06099A10u: goto cmd3;
        case 0x06099A38u: goto cmd4;
        case 0x06099A42u: goto cmd5;
        case 0x06099A68u: goto cmd6;
        case 0x06099AF4u: goto cmd7;
        case 0x06099B76u: goto cmd8;
        case 0x06099BE4u: goto cmd9;
        case 0x06099C66u: goto cmd10;
        case 0x06099C88u: goto cmd11;
        case 0x06099D20u: goto cmd12;
        case 0x06099D58u: goto cmd13;
        case 0x06099DB0u: goto cmd14;
        case 0x06099DDAu: goto cmd15;
        case 0x06099E64u: goto cmd16;
        case 0x0609A016u: goto cmd17;
        case 0x0609A038u: goto cmd18;
        case 0x0609A072u: goto cmd19;
        default: GJUMP(c, to);
        }
    }

    // 2: standing, turn toward X = the parameter.
cmd2:
    if (c->r[4] != 16) goto done;
    GCALL_ARGS(c, game::F_06062810, 0x06099A0Au, c->r[14], c->r[5]);
    goto finished;

    // 3: done at once; from action 1 a turn toward the parameter, then action 1 afresh.
cmd3:
    wr8(c->r[6], (uint8_t)c->r[10]);
    if (c->r[4] != 1) goto done;
    GCALL_ARGS(c, game::F_06062810, 0x06099A24u, c->r[14], c->r[5]);
    GCALL_ARGS(c, c->r[8], 0x06099A2Cu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 1);
    goto done;

    // 4: standing.
cmd4:
    GCALL_ARGS(c, game::F_0606AA00, 0x06099A40u, c->r[14]);
    goto finished;

    // 5: done at once; from action 1, action 3 in motion mode 2.
cmd5:
    wr8(c->r[6], (uint8_t)c->r[10]);
    c->r[0] = c->r[4];
action1:
    c->r[0] &= 0xFFu;
    if (c->r[0] != 1) goto done;
    GCALL_ARGS(c, c->r[8], 0x06099A56u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::CPU_PHASE, 0);
    wr8(c->r[14] + act::MOTION, 2);
    goto done;

    // 6: the walk in (action 23, speed 5.0, facing +X), slots 0 to 2 placed first.
cmd6:
    if (rd16(c->r[14] + act::STATE) == 0) goto done;
    if (c->r[4] == 23) goto finished;
    switch (c->r[11]) {
    case 0:
        wr32(c->r[14] + act::X, rd32(c->r[15]) - 0x00600000u);
        wr32(c->r[14] + act::DEPTH, 0);
        break;
    case 1:
        wr32(c->r[14] + act::X, rd32(c->r[15]));
        wr32(c->r[14] + act::DEPTH, 0);
        break;
    case 2:
        wr32(c->r[14] + act::X, rd32(c->r[15]));
        wr32(c->r[14] + act::DEPTH, 0x00600000u);
        break;
    default: break;
    }
    GCALL_ARGS(c, c->r[8], 0x06099AC0u, c->r[14]);
    GCALL_ARGS(c, game::F_060627F0, 0x06099AC6u, c->r[14]);
    wr8(c->r[14] + act::MOTION, 0);
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::FACING, 0);
    wr32(c->r[14] + act::VX, 0x00050000u);
    goto finished;

    // 7: the jump into formation by slot, then face the camera target.
cmd7:
    switch (c->r[11]) {
    case 0: c->r[3] = 0xFF800000u, c->r[6] = 0; break;
    case 1: c->r[3] = 0xFFC00000u, c->r[6] = 0; break;
    case 2: c->r[3] = 0xFF900000u, c->r[6] = 0x00600000u; break;
    case 9: c->r[3] = 0x00300000u, c->r[6] = 0x00C00000u; break;
    case 10: c->r[3] = 0x00800000u, c->r[6] = 0x00600000u; break;
    case 11: c->r[3] = 0x00400000u, c->r[6] = 0x00600000u; break;
    default: goto face_target;
    }
    c->r[5] = rd32(c->r[15]);
jump:
    c->r[5] += c->r[3];
    c->r[7] = 0;
    GCALL_ARGS(c, game::F_06062876, 0x06099B52u, c->r[14]);
face_target:
    wr32(c->r[13] + PARAMS + 4 * c->r[11], rd32(c->r[13] + TARGET));
    wr8(c->r[13] + COMMANDS + c->r[11], 2);
    goto done;

    // 8: reset; slots 7 and 8 placed beside the camera target, facing -X, in action 1.
cmd8:
    GCALL_ARGS(c, c->r[8], 0x06099B7Cu, c->r[14]);
    if (c->r[11] == 7 || c->r[11] == 8) {
        wr32(c->r[14] + act::X, rd32(c->r[15]) + (c->r[11] == 7 ? 0x00200000u : 0x00700000u));
        wr32(c->r[14] + act::DEPTH, 0x00600000u);
        wr8(c->r[14] + act::FACING, 1);
        wr8(c->r[14] + act::ACTION, 1);
    }
    goto finished;

    // 9: the linked object on slot 7's actor (tried again next frame while no run is free).
cmd9:
    c->r[9] = rd32(c->r[7] + 28);
    GCALL_ARGS(c, k0::F_060094F4, 0x06099BF0u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x06099C00u, 0xB0u, 0x210u, c->r[0], game::F_0607D306);
    if (c->r[0] == 0) goto done;
    c->r[3] = c->r[0];
    wr8(c->r[14] + act::BOX_MASK, 0xFF);
    wr16(c->r[14] + act::POINTS, 0);
    wr8(c->r[9] + act::BOX_MASK, 0xFF);
    wr16(c->r[9] + act::POINTS, 0);
    wr16(c->r[3] + obj::COLOUR, 0x1460);
    wr32(c->r[3] + obj::X, rd32(c->r[9] + act::X));
    wr32(c->r[3] + obj::HEIGHT, 0);
    wr32(c->r[3] + obj::DEPTH, rd32(c->r[9] + act::DEPTH) - 1);
    wr8(c->r[3] + obj::FACING, rd8(c->r[9] + act::FACING));
    wr16(c->r[3] + obj::DEPTH_BIAS, rd16(c->r[9] + act::DEPTH_BIAS));
    wr16(c->r[3] + obj::SCALE, rd16(c->r[9] + act::SCALE));
    wr16(c->r[3] + obj::HEADING, 0);
    wr8(c->r[3] + 259, rd8(c->r[14] + act::BIT));
    wr8(c->r[3] + 261, 0);
    wr32(c->r[3] + obj::PARENT, c->r[14]);
    wr16(c->r[3] + obj::COUNTER, 0x0040);
    wr8(c->r[3] + act::BOX_MASK, 0xFF);
    GCALL_ARGS(c, game::F_060627D0, 0x06099C5Cu, c->r[3] + 196, 5u);
    goto finished;

    // 10: action 114 becomes action 101 in motion mode 0.
cmd10:
    if (c->r[4] != 114) goto done;
    GCALL_ARGS(c, c->r[8], 0x06099C72u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 101);
    wr8(c->r[14] + act::MOTION, 0);
    wr16(c->r[14] + act::POINTS, 0);
    wr8(c->r[14] + act::BOX_MASK, 0);
    goto finished;

    // 11: the walk (action 22, speed 1.0, button 0x40 held) up to slot 7's actor's X + the parameter.
cmd11:
    c->r[3] = rd32(c->r[7] + 28);
    wr32(c->r[15], c->r[3]);
    if (c->r[4] != 22) {
        GCALL_ARGS(c, c->r[8], 0x06099C9Au, c->r[14]);
        GCALL_ARGS(c, game::F_060627F0, 0x06099CA0u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 22);
        wr8(c->r[14] + act::MOTION, 0);
        wr32(c->r[14] + act::VX, 0x00010000u);
    }
    wr16(c->r[14] + act::HELD, 0x0040);
    c->r[3] = rd32(c->r[15]);
    if ((int32_t)rd32(c->r[14] + act::X) > (int32_t)(rd32(c->r[3] + act::X) + c->r[5])) goto done;
    GCALL_ARGS(c, c->r[8], 0x06099CE2u, c->r[14]);
    GCALL_ARGS(c, game::F_060627F0, 0x06099CE8u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 16);
    wr32(c->r[13] + PARAMS + 4 * c->r[11], rd32(EDGE_R));
    wr8(c->r[13] + COMMANDS + c->r[11], 2);
    goto done;

    // 12: the walk out (action 65, speed 1.0) until 96.0 past the right screen edge.
cmd12:
    if (c->r[4] != 65) {
        GCALL_ARGS(c, c->r[8], 0x06099D2Cu, c->r[14]);
        GCALL_ARGS(c, game::F_060627F0, 0x06099D32u, c->r[14]);
        wr8(c->r[14] + act::MOTION, 0);
        wr8(c->r[14] + act::ACTION, 65);
        wr32(c->r[14] + act::VX, 0x00010000u);
    }
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_R) + 0x00600000u)) goto done;
    goto finished;

    // 13: held 32.0 left of slot 10's actor, above its height, bobbing by 20 x the sine of the
    // parameter, which steps 32 a frame.
cmd13:
    c->r[3] = rd32(c->r[7] + 40);
    wr16(c->r[14] + act::DEPTH_BIAS, 0xFFF8);
    wr32(c->r[14] + act::X, rd32(c->r[3] + act::X) + 0xFFE00000u);
    wr32(c->r[14] + act::HEIGHT, 0u - rd32(rd32(c->r[3] + act::PARAMS) + 28));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - 0x00040000u);
    push(c, c->r[14] + act::HEIGHT);
    GCALL_ARGS(c, k0::F_06009764, 0x06099D8Eu, rd32(c->r[13] + PARAMS + 4 * c->r[11]));
    c->r[0] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[3] = pop(c);
    wr32(c->r[3], rd32(c->r[3]) + 20 * c->r[0]);
    c->r[3] = c->r[13] + PARAMS + 4 * c->r[11];
    wr32(c->r[3], rd32(c->r[3]) + 32);
    goto done;

    // 14: the special action once; done when back in motion mode 1.
cmd14:
    if (c->r[5] == 0) {
        GCALL_ARGS(c, st183::F_0609B80C, 0x06099DBAu, c->r[14]);
        wr32(c->r[13] + PARAMS + 4 * c->r[11], c->r[10]);
    }
    if (rd8(c->r[14] + act::MOTION) != 1) goto done;
    goto finished;

    // 15: a turn toward the right screen edge, then, standing, the hop back 64.0.
cmd15:
    if (c->r[5] == 0) {
        GCALL_ARGS(c, game::F_06062810, 0x06099DE8u, c->r[14], rd32(EDGE_R));
        wr32(c->r[13] + PARAMS + 4 * c->r[11], 1);
        goto done;
    }
    if (c->r[4] != 16) goto done;
    GCALL_ARGS(c, game::F_06062876, 0x06099E10u, c->r[14], rd32(c->r[14] + act::X) + 0xFFC00000u,
               rd32(c->r[14] + act::DEPTH), 0u);
    wr8(c->r[14] + act::ACTION, 29);
    wr8(c->r[14] + act::FACING, rd8(c->r[14] + act::FACING) ^ 1u);
    wr32(c->r[14] + act::VX, 0u - rd32(c->r[14] + act::VX));
    goto finished;

    // 16: the ending: a burst and one afterimage object a frame while the parameter L counts up,
    // by one to 225, then by an eighth of its excess over 224; the actor ends at 512.
cmd16:
    p = c->r[5];
    c->r[3] = (uint32_t)((int32_t)p / 16);
    if ((int32_t)c->r[3] >= 4) c->r[3] = 3;
    wr32(c->r[15], c->r[3]);
    c->r[4] = c->r[13] + PARAMS + 4 * c->r[11];
    wr32(c->r[4], p + 1);
    if ((int32_t)(p + 1) > 384 && rd8(c->r[14] + act::ACTION) != 0) {
        GCALL_ARGS(c, c->r[8], 0x06099E9Au, c->r[14]);
        wr8(c->r[14] + act::ACTION, 0);
    }
    c->r[4] = c->r[13] + PARAMS + 4 * c->r[11];
    if ((int32_t)rd32(c->r[4]) <= 224) goto ending;
    c->r[1] = rd32(c->r[4]) - 224;
    if ((int32_t)c->r[1] < 0) goto excess;
    c->r[1] = shar(c->r[1], 3);
    goto add_excess;
excess:
    c->r[1] = shar(c->r[1] + 7, 3);
add_excess:
    wr32(c->r[4], rd32(c->r[4]) + c->r[1]);
    wr32(c->r[15], 0);
ending:
    if ((int32_t)rd32(c->r[13] + PARAMS + 4 * c->r[11]) >= 512) {
        wr16(c->r[14] + act::STATE, 2);
        wr8(c->r[13] + COMMANDS + c->r[11], 20);
    }
    GCALL_ARGS(c, game::F_06062AE8, 0x06099EFEu, c->r[14], 32u, rd32(c->r[15]));
    GCALL_ARGS(c, k0::F_060094F4, 0x06099F0Au, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x06099F1Au, 0xB0u, 0x210u, c->r[0], game::F_0607B5EA);
    if (c->r[0] == 0) goto done;
    c->r[9] = c->r[0];  // the object
    GCALL_ARGS(c, game::F_0606CCFC, 0x06099F26u, c->r[9]);
    GCALL_ARGS(c, game::F_0606CD04, 0x06099F30u, c->r[9] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x06099F3Au, c->r[9] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x06099F44u, c->r[9] + obj::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x06099F4Eu, c->r[9] + 196);
    wr8(c->r[9] + obj::KIND, 1);
    wr8(c->r[9] + obj::ANIMATION, 20);
    wr8(c->r[9] + act::MOTION, 0);
    wr16(c->r[9] + obj::COLOUR, 0x14A0);
    wr32(c->r[9] + obj::X, rd32(c->r[14] + act::X));
    wr32(c->r[9] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[9] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    GCALL_ARGS(c, game::F_0606C612, 0x06099F70u, c->r[9]);
    wr8(c->r[9] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr8(c->r[9] + 259, rd8(c->r[14] + act::BIT));
    wr8(c->r[9] + 261, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[9] + obj::PARENT, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x06099F90u, c->r[14], c->r[9]);
    wr16(c->r[9] + obj::DEPTH_BIAS,
         rd16(c->r[14] + act::DEPTH_BIAS) + ((rd32(k0::STORY_FRAMES) & 1) ? 2u : 0xFFFEu));
    wr16(c->r[9] + obj::SCALE, 0x0200);
    c->r[1] = rd32(c->r[13] + PARAMS + 4 * c->r[11]);
    wr16(c->r[9] + obj::STRETCH_X, 0x0200 - c->r[1]);
    wr16(c->r[9] + obj::STRETCH_Y, 2 * c->r[1]);
    goto done;

    // 17: the removal when the parameter counts down from 1.
cmd17:
    wr32(c->r[13] + PARAMS + 4 * c->r[11], c->r[5] - 1);
    if (c->r[5] != 1) goto done;
    wr16(c->r[14] + act::STATE, 2);
    wr8(c->r[6], 20);
    goto done;

    // 18: the parameter's frames, then the walk out (action 23, speed 4.0, facing +X).
cmd18:
    if (c->r[5] != 0) {
        wr32(c->r[13] + PARAMS + 4 * c->r[11], c->r[5] - 1);
        goto done;
    }
    if (c->r[4] == 23) goto done;
    GCALL_ARGS(c, c->r[8], 0x0609A052u, c->r[14]);
    GCALL_ARGS(c, game::F_060627F0, 0x0609A058u, c->r[14]);
    wr8(c->r[14] + act::MOTION, 0);
    wr8(c->r[14] + act::ACTION, 23);
    wr32(c->r[14] + act::VX, 0x00040000u);
    wr8(c->r[14] + act::FACING, 0);
    goto done;

    // 19: the walk out (action 2, speed 1.0, facing +X); 128.0 past the right screen edge, the
    // removal 8 frames later.
cmd19:
    if (c->r[4] != 2) {
        GCALL_ARGS(c, c->r[8], 0x0609A080u, c->r[14]);
        GCALL_ARGS(c, game::F_060627F0, 0x0609A086u, c->r[14]);
        wr8(c->r[14] + act::MOTION, 0);
        wr8(c->r[14] + act::ACTION, 2);
        wr32(c->r[14] + act::VX, 0x00010000u);
        wr8(c->r[14] + act::FACING, 0);
    }
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(EDGE_R) + 0x00800000u)) goto done;
    wr32(c->r[13] + PARAMS + 4 * c->r[11], 8);
    wr8(c->r[13] + COMMANDS + c->r[11], 17);
    goto done;

finished:
    wr8(c->r[13] + COMMANDS + c->r[11], 1);
done:
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[13] + COMMANDS + c->r[11]);
restore:
    c->r[15] += 4;
    pop_saves(c, st183::SAVES_06099946);
    RTS(c);
}
