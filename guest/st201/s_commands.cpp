// The actor command runner, called once a frame per scene actor by the per-frame routine: R4 = the
// actor's slot i, R5 = the system task's record, R6 = the channel (0..5 the fixed actors, 255 actor 7).
// It carries out the command byte the script left at record +12 + i with its parameter at +80 + 4i (the
// turns, stances, placements, bursts, messages, flag restores, the dive with its spawned objects and the
// sway) and leaves R0 = the command byte after the step, -1 for an empty slot. A finished command reads
// 1; a chained one hands on to the next.
//
// Frame: R14 to R8 and PR pushed, 20 bytes below them, the channel at the top. R14 = the actor, R13 = the
// record, R12 = i, R10 = 4i, R11 = 1, R9 = 0, R8 = the action-field reset. The return points of the
// calls are chosen inside the routine where the guest's are not known.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st201/st201.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t COMMANDS = 12;  // record: u8 x 24, the command of each slot
constexpr uint32_t PARAMS = 80;    // record: s32 x 24, its parameter
constexpr uint32_t CENTRE = 56;    // record: s32 16.16, the camera window's centre X
constexpr uint32_t LINKED = 12;    // actor: u32 the linked object
constexpr uint32_t SAVED_COLOUR = 162;
constexpr uint32_t PART = 432;  // actor: u32 the linked part
constexpr uint32_t SLOT_6 = k0::STORY_ACTORS + 4 * 6;
constexpr uint32_t REG_EC = 0x0EC, REG_RATIO = 0x100;

enum entry_point : uint32_t {
    E_START = 0x06099840u,
    E_COMPLETE_4 = 0x0609996Cu,
    E_BURST_END = 0x06099A48u,
    E_TO_12 = 0x06099B48u,
    E_SPAWNED = 0x06099BCAu,
};

// The command handlers by their displacement in the command table.
enum command_case : int16_t {
    C2 = 38,
    C3 = 58,
    C4 = 96,
    C5 = 152,
    C6 = 164,
    C7 = 336,
    C8 = 402,
    C9 = 476,
    C10 = 510,
    C11 = 568,
    C12 = 640,
    C13 = 856,
    C14 = 1000,
    C15 = 1088,
    C16 = 1192,
    C17 = 1252,
    C18 = 1360,
};

uint32_t command_at(const sh2_ctx *c) {
    return c->r[13] + COMMANDS + c->r[12];
}
uint32_t param_at(const sh2_ctx *c) {
    return c->r[13] + PARAMS + c->r[10];
}

}  // namespace

// 06099840: the runner's head. 0609996C: command 5: command slot 4 completed. 06099A48: command 7 past
// its burst. 06099B48: command 11's tail (R3 = the record): the command 12. 06099BCA: command 12's tail
// past the new object's position (R11 = the object, R0 = 132, R3 = 0x1450, R9 = 0).
SH2_INNER(st201_commands, 0x06099840u, 0x0609996Cu, 0x06099A48u, 0x06099B48u, 0x06099BCAu)
void st201_commands(sh2_ctx *c, uint32_t e) {
    int16_t d = 0;
    switch (e) {
    case E_START: break;
    case E_COMPLETE_4: goto c5;
    case E_BURST_END: goto burst_end;
    case E_TO_12: goto to_12;
    case E_SPAWNED: goto spawned;
    }
    push_saves(c, st201::SAVES_06099840);
    c->r[15] -= 20;
    wr32(c->r[15], c->r[6]);
    c->r[12] = c->r[4];
    c->r[10] = c->r[4] << 2;
    c->r[14] = rd32(k0::STORY_ACTORS + c->r[10]);
    c->r[13] = c->r[5];
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto leave;
    }
    c->r[8] = game::F_0606C5F0;
    c->r[9] = 0;
    c->r[11] = 1;
    c->r[4] = command_at(c);
    c->r[6] = rd8(c->r[14] + act::ACTION);
    c->r[5] = rd32(param_at(c));
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[4]) - 2;
    if (c->r[0] >= 17) goto exit;
    d = (int16_t)rds16(st201::COMMAND_CASES + 2 * c->r[0]);
    switch (d) {
    case C2: goto c2;
    case C3: goto c3;
    case C4: goto c4;
    case C5: goto c5;
    case C6: goto c6;
    case C7: goto c7;
    case C8: goto c8;
    case C9: goto c9;
    case C10: goto c10;
    case C11: goto c11;
    case C12: goto c12;
    case C13: goto c13;
    case C14: goto c14;
    case C15: goto c15;
    case C16: goto c16;
    case C17: goto c17;
    case C18: goto c18;
    default: GJUMP(c, st201::COMMAND_BASE + (uint32_t)(int32_t)d);
    }

    // 2: in action 16 the turn toward X = the parameter, then done.
c2:
    if (c->r[6] != 16) goto exit;
    GCALL_ARGS(c, game::F_06062810, 0x06099904u, c->r[14], c->r[5]);
    wr8(command_at(c), c->r[11]);
    goto exit;

    // 3: done; from action 1 the stance of action 3.
c3:
    wr8(c->r[4], c->r[11]);
    if ((int32_t)rds8(c->r[14] + act::ACTION) != 1) goto exit;
    GCALL_ARGS(c, c->r[8], 0x0609991Au, c->r[14]);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + 285, c->r[9]);
    wr8(c->r[14] + act::MOTION, 2);
    goto exit;

    // 4: into action 4; done when its animation has ended, back in action 1.
c4:
    if (c->r[6] != 4) {
        GCALL_ARGS(c, c->r[8], 0x06099940u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 4);
        goto exit;
    }
    GCALL_ARGS(c, game::F_0606EFB8, 0x0609994Au, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto exit;
    GCALL_ARGS(c, c->r[8], 0x06099954u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 1);
    wr8(c->r[14] + act::MOTION, 1);
    wr8(command_at(c), c->r[11]);
    goto exit;

    // 5: command slot 4 completed, done.
c5:
    GCALL_ARGS(c, game::F_0606285C, 0x06099974u, c->r[14], 4u);
    wr8(command_at(c), c->r[11]);
    goto exit;

    // 6: done; the first three actors placed about the window's centre and shown; on channel 3 slot 6
    // placed with this actor.
c6:
    wr8(c->r[4], c->r[11]);
    GCALL_ARGS(c, c->r[8], 0x06099980u, c->r[14]);
    {
        const uint32_t centre = rd32(c->r[13] + CENTRE);
        switch (c->r[12]) {
        case 0:
            wr32(c->r[14] + act::X, centre - 0x700000u);
            wr32(c->r[14] + act::DEPTH, 0);
            break;
        case 1:
            wr32(c->r[14] + act::X, centre - 0x300000u);
            wr32(c->r[14] + act::DEPTH, 0);
            wr8(c->r[14] + act::ACTION, 1);
            break;
        case 2:
            wr32(c->r[14] + act::X, centre - 0x300000u);
            wr32(c->r[14] + act::DEPTH, 0x600000u);
            wr8(c->r[14] + act::ACTION, 1);
            break;
        default: break;
        }
        if (c->r[12] <= 2) wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::COLOUR) | 0x1000u);
    }
    if (rd32(c->r[15]) == 3) {
        c->r[3] = rd32(SLOT_6);  // an empty slot: the stores land in the ROM and change nothing
        wr32(c->r[3] + act::X, rd32(c->r[14] + act::X));
        wr32(c->r[3] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[3] + act::COLOUR, rd16(c->r[3] + act::COLOUR) | 0x1000u);
    }
    goto exit;

    // 7: a burst of 4 (or of parameter / 32 + 1 from 127 down) a frame; done when the parameter runs out.
c7:
    c->r[6] = (int32_t)c->r[5] <= 127 ? (uint32_t)((int32_t)c->r[5] / 32) : 3u;
    GCALL_ARGS(c, game::F_06062AE8, 0x06099A48u, c->r[14], 16u, c->r[6]);
burst_end:
    c->r[5] = rd32(param_at(c)) - 1;
    wr32(param_at(c), c->r[5]);
    if (c->r[5] == 0) wr8(command_at(c), c->r[11]);
    goto exit;

    // 8: done; with the queue empty message 3 and the channel's own message.
c8:
    wr8(c->r[4], c->r[11]);
    GCALL(c, game::F_06064C34, 0x06099A6Cu);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    GCALL_ARGS(c, game::F_06064B84, 0x06099A76u, 3u);
    c->r[0] = rd32(c->r[15]);
    if (c->r[0] >= 1 && c->r[0] <= 5) GCALL_ARGS(c, game::F_06064B84, 0x06099AA8u, 7u + c->r[0]);
    goto exit;

    // 9: done; the colour word restored (and slot 6's on channel 3).
c9:
    wr8(c->r[4], c->r[11]);
    wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + SAVED_COLOUR));
    if (rd32(c->r[15]) == 3) {
        c->r[3] = rd32(SLOT_6);
        wr16(c->r[3] + act::COLOUR, rd16(c->r[3] + SAVED_COLOUR));
    }
    goto exit;

    // 10: done; on channel 5 the linked part's colour word loses bits 10 to 12 (a zero link reads and
    // writes the ROM, as the guest does).
c10:
    wr8(c->r[4], c->r[11]);
    if (rd32(c->r[15]) == 5) {
        c->r[3] = rd32(c->r[14] + PART);
        wr16(c->r[3] + act::COLOUR, rd16(c->r[3] + act::COLOUR) & 0xE3FFu);
    }
    goto exit;

    // 11: stopped in action 0, shown, high above the window's centre; 192 frames; command 12.
c11:
    GCALL_ARGS(c, c->r[8], 0x06099B12u, c->r[14]);
    GCALL_ARGS(c, game::F_060627F0, 0x06099B18u, c->r[14]);
    wr8(c->r[14] + act::ACTION, c->r[9]);
    wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::COLOUR) | 0x1000u);
    wr32(c->r[14] + act::X, rd32(c->r[13] + CENTRE) + 0x400000u);
    wr32(c->r[14] + act::HEIGHT, 0xFFA00000u);
    wr32(c->r[14] + act::DEPTH, c->r[9]);
    wr8(c->r[14] + act::MOTION, c->r[9]);
    wr32(param_at(c), 192);
    c->r[3] = c->r[13];
to_12:
    wr8(c->r[3] + COMMANDS + c->r[12], 12);
    goto exit;

    // 12: a burst of 3 a frame; once the parameter has run out the linked object of 212 bytes at the
    // actor's floor (tried again next frame while there is no room); command 13.
c12:
    GCALL_ARGS(c, game::F_06062AE8, 0x06099B60u, c->r[14], 16u, 3u);
    c->r[5] = rd32(param_at(c));
    if ((int32_t)c->r[5] > 0) {
        wr32(param_at(c), c->r[5] - 1);
        goto exit;
    }
    GNEW_TASK(c, 212u, 0xB0u, 0x210u, 0x0607794Cu, 0x06099B7Cu, 0x06099B8Au);
    c->r[11] = c->r[0];
    if (c->r[11] == 0) goto exit;
    GCALL_ARGS(c, game::F_0606CCFC, 0x06099B94u, c->r[11]);
    GCALL_ARGS(c, game::F_0606CD04, 0x06099B9Cu, c->r[11] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x06099BA4u, c->r[11] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x06099BACu, c->r[11] + act::POS);
    wr32(c->r[11] + act::X, rd32(c->r[14] + act::X));
    wr32(c->r[11] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    c->r[0] = act::DEPTH;
    wr32(c->r[11] + c->r[0], rd32(c->r[14] + act::DEPTH));
    c->r[3] = 0x1450;
    c->r[9] = 0;
spawned:
    wr16(c->r[11] + act::COLOUR, c->r[3]);
    wr16(c->r[11] + act::SCALE, 0x0200);
    wr8(c->r[11] + act::FACING, c->r[9]);
    wr16(c->r[11] + act::DEPTH_BIAS, 0xFFFCu);
    wr32(c->r[14] + LINKED, c->r[11]);
    wr8(command_at(c), 13);
    goto exit;

    // 13: a burst of 2 a frame until the linked object is ending (or free); then the dive: stopped in
    // action 100, rising, facing 1, the layer bit off, ratio 31; 127 frames; command 14.
c13:
    GCALL_ARGS(c, game::F_06062AE8, 0x06099C38u, c->r[14], 16u, 2u);
    c->r[3] = rd32(c->r[14] + LINKED);
    if (rd16(c->r[3] + tsk::STATE) < 2 && rd16(c->r[3] + tsk::RUN) != 0) goto exit;
    GCALL_ARGS(c, c->r[8], 0x06099C50u, c->r[14]);
    GCALL_ARGS(c, game::F_060627F0, 0x06099C56u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 100);
    wr8(c->r[14] + act::MOTION, c->r[9]);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFFC000u);
    wr32(c->r[14] + act::AHEIGHT, 0x100);
    wr8(c->r[14] + act::FACING, c->r[11]);
    wr16(k0::ZFX2_SHADOW + REG_EC, rd16(k0::ZFX2_SHADOW + REG_EC) & 0xFEFFu);
    wr16(k0::ZFX2_SHADOW + REG_RATIO, rd16(k0::ZFX2_SHADOW + REG_RATIO) & 0xFF00u);
    wr16(k0::ZFX2_SHADOW + REG_RATIO, rd16(k0::ZFX2_SHADOW + REG_RATIO) | 0x1Fu);
    wr32(param_at(c), 127);
    wr8(command_at(c), 14);
    goto exit;

    // 14: the ratio a quarter of the parameter (toward zero), counted down; the colour word restored at
    // 1, command 15 at 0; then the sway below in the same frame.
c14:
    wr16(k0::ZFX2_SHADOW + REG_RATIO, rd16(k0::ZFX2_SHADOW + REG_RATIO) & 0xFF00u);
    wr16(k0::ZFX2_SHADOW + REG_RATIO,
         rd16(k0::ZFX2_SHADOW + REG_RATIO) | (uint32_t)((int32_t)rd32(param_at(c)) / 4));
    c->r[5] = rd32(param_at(c)) - 1;
    wr32(param_at(c), c->r[5]);
    if (c->r[5] == 1) wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + SAVED_COLOUR));
    if (c->r[5] == 0) wr8(command_at(c), 15);

    // 15: the sway: the vertical speed by its acceleration, the height by the speed, the acceleration
    // turned at 0x4000 either way; a burst of 1 (0 once the parameter has run out) while the parameter is
    // not negative or on 16 frames of every 32.
c15:
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    GABS(c, rd32(c->r[14] + act::VHEIGHT), 0x06099D2Eu);
    if ((int32_t)c->r[0] >= 0x4000) wr32(c->r[14] + act::AHEIGHT, 0u - rd32(c->r[14] + act::AHEIGHT));
    c->r[5] = rd32(param_at(c));
    c->r[6] = (int32_t)c->r[5] > 0 ? 1u : 0u;
    if ((int32_t)c->r[5] >= 0 || (rd32(k0::STORY_FRAMES) & 0x18u) != 0)
        GCALL_ARGS(c, game::F_06062AE8, 0x06099D70u, c->r[14], 16u, c->r[6]);
    goto exit;

    // 16: motion mode 9 with the kind's fall acceleration, done.
c16:
    GCALL_ARGS(c, c->r[8], 0x06099D82u, c->r[14]);
    wr8(c->r[14] + act::MOTION, 9);
    wr32(c->r[14] + act::AHEIGHT, rd32(rd32(c->r[14] + act::PARAMS) + 20));
    wr8(command_at(c), c->r[11]);
    goto exit;

    // 17: the effect object of action 65 at the actor, twice its scale; done once it is made.
c17:
    c->r[4] = game::SPAWN_REQUEST;
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
    for (uint32_t off = 16; off <= 36; off += 4) wr32(c->r[4] + off, c->r[9]);
    wr16(c->r[4] + 46, 0xFF9Cu);
    wr8(c->r[4] + 52, 65);
    wr16(c->r[4] + 50, 64);
    wr8(c->r[4] + 54, 33);
    wr8(c->r[4] + 55, c->r[9]);
    wr16(c->r[4] + 42, (uint32_t)rds16(c->r[14] + act::SCALE) * 2);
    wr32(c->r[4] + 0, c->r[14]);
    wr32(param_at(c), c->r[12] + 16);
    GCALL(c, game::F_06077FFC, 0x06099E0Au);
    wr32(c->r[14] + LINKED, c->r[0]);
    if (c->r[0] != 0) wr8(command_at(c), c->r[11]);
    goto exit;

    // 18: a new linked object of 320 bytes in place of the old one (tried again next frame while there
    // is no room): above the actor, facing as it does, its scale; command 5.
c18:
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, 0x0607E040u, 0x06099E2Cu, 0x06099E3Au);
    c->r[11] = c->r[0];
    if (c->r[11] == 0) goto exit;
    // The old object freed; with none linked (0) there is nothing to free and the call is not made.
    c->r[4] = rd32(c->r[14] + LINKED);
    if (c->r[4] != 0) GCALL(c, k0::F_060093FA, 0x06099E44u);
    wr32(c->r[14] + LINKED, c->r[11]);
    wr32(c->r[11] + act::X, rd32(c->r[14] + act::X));
    wr32(c->r[11] + act::HEIGHT, 0xFE800000u);
    wr32(c->r[11] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[11] + act::COLOUR, 0x1870);
    wr8(c->r[11] + act::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[11] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 4);
    wr16(c->r[11] + act::SCALE, rd16(c->r[14] + act::SCALE));
    wr16(c->r[11] + 176, 0x0200);
    wr8(c->r[11] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[11] + 261, rd8(c->r[14] + 261));
    wr16(c->r[11] + 180, 30);
    wr32(c->r[11] + obj::PARENT, c->r[14]);
    wr8(command_at(c), 5);
    goto exit;

exit:
    c->r[0] = (uint32_t)(int32_t)rds8(command_at(c));
leave:
    c->r[15] += 20;
    pop_saves(c, st201::SAVES_06099840);
    RTS(c);
}
