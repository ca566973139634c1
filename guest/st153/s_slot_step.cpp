// The events' slot step, called by the stage hook for each event actor (R4 = the actor slot s, R5 = the
// system task's record, R6 = the character number): one frame of the slot's command (the turns, the
// stand, the walk-in, the jumps into and out of place, the visitors placed, the lines, the vanish
// effect, the transformation and its colour fade, the leave), then R0 = the slot's command byte
// (sign-extended), or -1 for an empty slot.
//
// Registers throughout: R14 = the actor, R13 = the record, R12 = the message queuer, R11 = s, R10 = 1,
// R9 = 4s, R8 = 0, R7 = the actor table, R4 = the command byte's address, R5 = the slot's parameter, R6 =
// the actor's action; the frame R14 to R8 and PR, then six longwords: the anchor (the camera target X
// read at entry), the character number and the colour blend's block. The return points of the calls are
// chosen inside the routine, in its order.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/st153.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t COMMANDS = 12;        // u8 x 24 of the record: the command of each slot
constexpr uint32_t TARGET_X = 56;        // s32 of the record: the camera target X
constexpr uint32_t PARAMS = 80;          // s32 x 24 of the record: the parameter of each slot
constexpr uint32_t TABLE = 0x06099FB8u;  // s16 per command from 2: its step, from BASE
constexpr uint32_t BASE = 0x06099FB4u;
constexpr uint32_t COMMAND_COUNT = 21;
constexpr uint32_t OBJECT = 12;                        // u32 of the actor: the object its transformation made
constexpr uint32_t L_ANCHOR = 0;                       // frame: the anchor
constexpr uint32_t L_CHAR = 4;                         // frame: the character number
constexpr uint32_t L_BLEND = 8;                        // frame: the colour blend's block
constexpr uint32_t BLEND_TARGET = 0x0602A51Cu;         // the 16 colours the fade moves toward
constexpr uint32_t COLOURS_OWN = 0x06029C3Cu + 0x800;  // the second colour table from entry 1024
constexpr uint32_t COLOURS_SHOWN = 0x06028C3Cu + 0x800;  // the first colour table from entry 1024

enum entry_point : uint32_t {
    E_START = 0x06099F38u,
    E_STRUCK = 0x0609A488u,
};

enum step : uint32_t {
    C2 = BASE + 46,
    C3 = BASE + 66,
    C4 = BASE + 84,
    C5 = BASE + 94,
    C6 = BASE + 130,
    C7 = BASE + 280,
    C8 = BASE + 416,
    C9 = BASE + 556,
    C10 = BASE + 624,
    C11 = BASE + 692,
    C12 = BASE + 760,
    C13 = BASE + 834,
    C14 = BASE + 888,
    C15 = BASE + 942,
    C16 = BASE + 1000,
    C17 = BASE + 1122,
    C18 = BASE + 1206,
    C19 = BASE + 1226,
    C20 = BASE + 1304,
    C21 = BASE + 1480,
    C22 = BASE + 1704,
};

uint32_t command_at(const sh2_ctx *c) {
    return c->r[13] + COMMANDS + c->r[11];
}
uint32_t param_at(const sh2_ctx *c) {
    return c->r[13] + PARAMS + c->r[9];
}
uint32_t anchor(const sh2_ctx *c) {
    return rd32(c->r[15] + L_ANCHOR);
}
void set_command(const sh2_ctx *c, uint32_t v) {
    wr8(command_at(c), v);
}

// Queues the line of the character number (first for character 1, up to character 5; others none), the
// call returning at ret. False when the callee did not come back (the routine returns at once).
bool queue_line(sh2_ctx *c, uint32_t first, uint32_t ret) {
    const uint32_t k = rd32(c->r[15] + L_CHAR);
    if (k < 1 || k > 5) return true;
    c->r[4] = first + k - 1;
    GCALL_BOOL(c, c->r[12], ret);
    return true;
}

// The jump places of command 7 by slot: X from the anchor, depth.
struct place {
    uint32_t slot, dx, depth;
};
constexpr place JUMPS[] = {
    {0, 0xFF800000u, 0},           {1, 0xFFC00000u, 0},
    {2, 0xFFC00000u, 0x00600000u}, {11, 0x00900000u, 0x00600000u},
    {12, 0x00900000u, 0},          {13, 0x00600000u, 0x00C00000u},
};

}  // namespace

// 06099F38: the step, R4 = the slot, R5 = the record, R6 = the character number. 0609A488: command 19
// once the actor has been struck (byte +275 set): its points cleared, action 67 in motion mode 1.
SH2_INNER(st153_slot_step, 0x06099F38u, 0x0609A488u)
void st153_slot_step(sh2_ctx *c, uint32_t e) {
    uint32_t h = 0;
    switch (e) {
    case E_START: break;
    case E_STRUCK: goto struck;
    }
    push_saves(c, st153::SAVES_06099F38);
    c->r[15] -= 24;
    c->r[11] = c->r[4];
    wr32(c->r[15] + L_CHAR, c->r[6]);
    c->r[9] = 4 * c->r[11];
    c->r[7] = k0::STORY_ACTORS;
    c->r[14] = rd32(c->r[7] + c->r[9]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto epilogue;
    }
    c->r[13] = c->r[5];
    c->r[8] = 0;
    c->r[10] = 1;
    c->r[12] = game::F_06064B84;
    wr32(c->r[15] + L_ANCHOR, rd32(c->r[13] + TARGET_X));
    c->r[4] = command_at(c);
    c->r[5] = rd32(param_at(c));
    c->r[6] = rd8(c->r[14] + act::ACTION);
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[4]) - 2;
    if (c->r[0] >= COMMAND_COUNT) goto ret;
    h = BASE + (uint32_t)(int32_t)rds16(TABLE + 2 * c->r[0]);
    switch (h) {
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
    case C19: goto c19;
    case C20: goto c20;
    case C21: goto c21;
    case C22: goto c22;
    default: GJUMP(c, h);
    }

    // Command 2: once standing, turn toward the parameter; done.
c2:
    if (c->r[6] != 16) goto ret;
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062810, 0x06099FEEu);
    set_command(c, c->r[10]);
    goto ret;

    // Command 3: input command 4 completed; done.
c3:
    c->r[4] = c->r[14];
    c->r[5] = 4;
    GCALL(c, game::F_0606285C, 0x0609A000u);
    set_command(c, c->r[10]);
    goto ret;

    // Command 4: standing; done.
c4:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AA00, 0x0609A00Cu);
    set_command(c, c->r[10]);
    goto ret;

    // Command 5: done at once; from action 1, action 3 in motion mode 2.
c5:
    wr8(c->r[4], c->r[10]);
    if (c->r[6] != 1) goto ret;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609A020u);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    goto ret;

    // Command 6: the walk-in, once the actor is set up: slots 0 to 2 placed by the anchor, then walking
    // at 5.0 facing growing X; done once it walks.
c6:
    if (rd16(c->r[14] + act::STATE) == 0) goto ret;
    if (c->r[6] == 23) {
        wr8(c->r[4], c->r[10]);
        goto ret;
    }
    if (c->r[11] == 0) {
        wr32(c->r[14] + act::X, anchor(c) + 0xFFA00000u);
        wr32(c->r[14] + act::DEPTH, c->r[8]);
    } else if (c->r[11] == 1) {
        wr32(c->r[14] + act::X, anchor(c));
        wr32(c->r[14] + act::DEPTH, c->r[8]);
    } else if (c->r[11] == 2) {
        wr32(c->r[14] + act::X, anchor(c));
        wr32(c->r[14] + act::DEPTH, 0x00600000u);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609A08Cu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060627F0, 0x0609A092u);
    wr8(c->r[14] + act::MOTION, c->r[8]);
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::FACING, c->r[8]);
    wr32(c->r[14] + act::VX, 0x00050000u);
    set_command(c, c->r[10]);
    goto ret;

    // Command 7: the jump into the slot's place by the anchor, then a turn toward the camera target.
c7:
    for (const place &p : JUMPS) {
        if (p.slot != c->r[11]) continue;
        c->r[4] = c->r[14];
        c->r[5] = anchor(c) + p.dx;
        c->r[6] = p.depth;
        c->r[7] = c->r[8];
        GCALL(c, game::F_06062876, 0x0609A130u);
        if (p.slot == 11) wr8(c->r[14] + act::BOX_MASK, 0xFF);
        break;
    }
    wr32(param_at(c), rd32(c->r[13] + TARGET_X));
    set_command(c, 2);
    goto ret;

    // Command 8: the visitors placed by the camera target: slot 7 and slot 8.
c8:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609A15Au);
    if (c->r[11] == 7) {
        wr32(c->r[14] + act::X, rd32(c->r[13] + TARGET_X) + 0x00200000u);
        wr32(c->r[14] + act::DEPTH, 0x00600000u);
        wr8(c->r[14] + act::ACTION, c->r[10]);
        wr16(c->r[14] + act::DEPTH_BIAS, 0xFFF0u);
    } else if (c->r[11] == 8) {
        wr32(c->r[14] + act::X, rd32(c->r[13] + TARGET_X) + 0x00700000u);
        wr32(c->r[14] + act::DEPTH, 0x00600000u);
        c->r[4] = c->r[14];
        c->r[5] = c->r[8];
        c->r[6] = c->r[8];
        GCALL(c, game::F_06061CC6, 0x0609A1B8u);
        wr8(c->r[14] + act::FACING, c->r[10]);
        wr8(c->r[14] + act::ACTION, c->r[10]);
        wr8(c->r[14] + act::BOX_MASK, 0xFF);
    }
    set_command(c, c->r[10]);
    goto ret;

    // Commands 9 to 12: done first; with the queue empty the character's line (and for 11 and 12 a
    // line for every character after it).
c9:
    wr8(c->r[4], c->r[10]);
    GCALL(c, game::F_06064C34, 0x0609A1E6u);
    if (c->r[0] != 0) goto ret;
    if (!queue_line(c, 4, 0x0609A20Au)) return;
    goto ret;
c10:
    wr8(c->r[4], c->r[10]);
    GCALL(c, game::F_06064C34, 0x0609A22Au);
    if (c->r[0] != 0) goto ret;
    if (!queue_line(c, 10, 0x0609A24Eu)) return;
    goto ret;
c11:
    wr8(c->r[4], c->r[10]);
    GCALL(c, game::F_06064C34, 0x0609A26Eu);
    if (c->r[0] != 0) goto ret;
    if (!queue_line(c, 17, 0x0609A292u)) return;
    c->r[4] = 22;
    GCALL(c, c->r[12], 0x0609A29Cu);
    goto ret;
c12:
    wr8(c->r[4], c->r[10]);
    GCALL(c, game::F_06064C34, 0x0609A2B2u);
    if (c->r[0] != 0) goto ret;
    if (!queue_line(c, 23, 0x0609A2D6u)) return;
    c->r[4] = 28;
    GCALL(c, c->r[12], 0x0609A2E0u);
    goto ret;

    // Commands 13 and 14: the jump off the screen's near or far side, then the countdown of command 15
    // from the jump's frames less 8.
c13:
    c->r[5] = anchor(c) - 0x01800000u;
    c->r[4] = c->r[14];
    c->r[6] = 0x00600000u;
    c->r[7] = c->r[8];
    GCALL(c, game::F_06062876, 0x0609A318u);
    goto off_set;
c14:
    c->r[5] = anchor(c) + 0x01800000u;
    c->r[4] = c->r[14];
    c->r[6] = 0x00600000u;
    c->r[7] = c->r[8];
    GCALL(c, game::F_06062876, 0x0609A34Eu);
off_set:
    wr32(param_at(c), c->r[0] - 8);
    set_command(c, 15);
    goto ret;

    // Command 15: the countdown; at 0 the actor leaves.
c15:
    c->r[5] -= 1;
    wr32(param_at(c), c->r[5]);
    if (c->r[5] != 0) goto ret;
    wr16(c->r[14] + act::STATE, 2);
    set_command(c, 23);
    goto ret;

    // Command 16: the vanish effect at the actor's middle; the countdown of 16 once it is made.
c16:
    c->r[4] = game::SPAWN_REQUEST;
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[4] + 8,
         rd32(c->r[14] + act::HEIGHT) - (uint32_t)((int32_t)rd32(rd32(c->r[14] + act::PARAMS) + 28) / 2));
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
    for (uint32_t o = 16; o <= 36; o += 4) wr32(c->r[4] + o, c->r[8]);
    wr16(c->r[4] + 42, 0x0200);
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    wr8(c->r[4] + 54, c->r[10]);
    wr8(c->r[4] + 52, 16);
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[4] + 50, 0x1440);
    GCALL(c, game::F_06077FFC, 0x0609A3FEu);
    if (c->r[0] == 0) goto ret;
    wr32(param_at(c), 16);
    set_command(c, 15);
    goto ret;

    // Command 17: command 3 with a parameter, else done; with the queue empty the character's line and
    // the camera target on the actor.
c17:
    wr8(c->r[4], c->r[5] != 0 ? 3 : c->r[10]);
    GCALL(c, game::F_06064C34, 0x0609A424u);
    if (c->r[0] != 0) goto ret;
    if (!queue_line(c, 32, 0x0609A44Au)) return;
    wr32(c->r[13] + TARGET_X, rd32(c->r[14] + act::X));
    goto ret;

    // Command 18: turned toward the actor of slot 7 every frame.
c18:
    c->r[4] = c->r[14];
    c->r[5] = rd32(rd32(c->r[7] + 28) + act::X);
    GCALL(c, game::F_06062810, 0x0609A476u);
    goto ret;

    // Command 19: once struck, action 67 in motion mode 1; done for good.
c19:
    if (rd8(c->r[14] + act::REACTION) == 0) goto ret;
struck:
    wr16(c->r[14] + act::POINTS, c->r[8]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x0609A490u);
    wr8(c->r[14] + act::ACTION, 67);
    wr8(c->r[14] + act::MOTION, c->r[10]);
    set_command(c, 23);
    goto ret;

    // Command 20: the transformation: an object of 212 bytes beside the actor, the actor rising in
    // action 100, the line, then the fade from 256.
c20:
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, 0x0609A4D2u);
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = game::F_06077D06;
    GCALL(c, k0::F_06009478, 0x0609A4DEu);
    if (c->r[0] == 0) goto ret;
    {
        const uint32_t b = c->r[0];
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609A4E8u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060627F0, 0x0609A4EEu);
        wr8(c->r[14] + act::ACTION, 100);
        wr8(c->r[14] + act::MOTION, c->r[8]);
        wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::COLOUR) | 0x1400);
        wr32(c->r[14] + act::VHEIGHT, 0xFFFE4000u);
        wr32(c->r[14] + OBJECT, b);
        c->r[4] = b;
        GCALL(c, game::F_0606CCFC, 0x0609A508u);
        c->r[4] = b + 76;
        GCALL(c, game::F_0606CD04, 0x0609A510u);
        c->r[4] = b + 100;
        GCALL(c, game::F_0606CD3A, 0x0609A518u);
        c->r[4] = b + 120;
        GCALL(c, game::F_0606CD5C, 0x0609A520u);
        wr32(b + act::X, rd32(c->r[14] + act::X));
        wr32(b + act::HEIGHT, rd32(c->r[14] + act::HEIGHT));
        wr32(b + act::DEPTH, rd32(c->r[14] + act::DEPTH));
        wr16(b + act::COLOUR, 0x1450);
        wr16(b + act::SCALE, 0x0200);
        wr8(b + act::FACING, c->r[8]);
        wr16(b + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 4);
        wr16(b + 180, 192);
    }
    c->r[4] = 40;
    GCALL(c, c->r[12], 0x0609A562u);
    wr32(param_at(c), 256);
    set_command(c, 21);
    goto ret;

    // Command 21: the fade, 2 a frame: the queue emptied half way, the actor back to action 0 at the
    // end; every frame the actor's 16 colours blended by the parameter toward the fade's colours.
c21:
    c->r[5] -= 2;
    wr32(param_at(c), c->r[5]);
    if (c->r[5] == 128) {
        c->r[4] = c->r[8];
        GCALL(c, game::F_06064BAA, 0x0609A590u);
    }
    if ((int32_t)rd32(param_at(c)) <= 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609A5A0u);
        wr8(c->r[14] + act::ACTION, c->r[8]);
        wr32(param_at(c), c->r[8]);
        set_command(c, 22);
    }
    {
        const uint32_t blk = c->r[15] + L_BLEND;
        const uint32_t colour = 2 * rd16(c->r[14] + act::BASE_COLOUR);
        wr16(blk, rd32(param_at(c)));
        wr16(blk + 2, 16);
        wr32(blk + 4, BLEND_TARGET);
        wr32(blk + 8, COLOURS_OWN + colour);
        wr32(blk + 12, COLOURS_SHOWN + colour);
        c->r[4] = blk;
    }
    GCALL(c, k0::F_0600D600, 0x0609A64Au);
    goto ret;

    // Command 22: once the transformation's object has ended, the actor leaves.
c22:
    c->r[2] = rd32(c->r[14] + OBJECT);
    if (c->r[2] != 0) {
        if (rd16(c->r[2]) != 0 || rd16(c->r[2] + 2) < 2) goto ret;
        wr32(c->r[14] + OBJECT, c->r[8]);
    }
    wr16(c->r[14] + act::STATE, 2);
    set_command(c, 23);

ret:
    c->r[0] = (uint32_t)(int32_t)rds8(command_at(c));
epilogue:
    c->r[15] += 24;
    pop_saves(c, st153::SAVES_06099F38);
    RTS(c);
}
