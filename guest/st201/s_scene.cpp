// The stage's per-frame routine (called by GAME.BIN's system task with R4 = its record): the record's
// reset, the opening camera and the scripted-control flag on the first frame; while the flag is 1 one
// command step of each of the seven scene actors, then one step of the fourteen-phase script (the
// framing, the window's shrink with the colour ratio's fade, the spawned actor and its commands, the
// messages and the choice, the colour ramps, the last colour fill and the end request).
//
// Frame: R14 to R8 and PR pushed. R14 = the record, R11 = the camera, R10 = 1; after the actor steps
// R6 = 4, R8 = 0, R9 = the queue's head reader, R12 = the message queuer, R13 = the zfx2 register copies,
// R7 = the display-effect record, R4 = its running ramp's count, R5 = actor 7's command. The return
// points of the calls are chosen inside the routine where the guest's are not known (the third actor
// step's is the instruction past its delay slot).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st201/st201.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the system task's record.
constexpr uint32_t READY = 10;     // u8 0 until the first frame's set-up has run
constexpr uint32_t PHASE = 11;     // u8 script phase 0..13, 14 finished
constexpr uint32_t COMMANDS = 12;  // u8 x 24: the command of each actor slot
constexpr uint32_t COUNT = 52;     // s32 the phase's frame counter
constexpr uint32_t CENTRE = 56;    // s32 16.16 the camera window's centre X
constexpr uint32_t HALF = 76;      // s32 16.16 the camera window's half-width
constexpr uint32_t PARAMS = 80;    // s32 x 24: the parameter of each actor slot's command

constexpr uint32_t HOLD = k0::STORY_EVENT;  // u8 1 while the script runs
constexpr uint32_t REG_EC = 0x0EC, REG_RATIO = 0x100, REG_110 = 0x110;
constexpr uint32_t ACTOR_7 = k0::STORY_ACTORS + 4 * 7;

enum entry_point : uint32_t {
    E_START = 0x06099400u,
    E_SET_UP_END = 0x0609944Cu,
    E_STEP_3 = 0x06099482u,
    E_STEP_4_DONE = 0x0609948Eu,
    E_DISPATCH = 0x060994C4u,
    E_PHASE0_TAIL = 0x0609956Cu,
    E_PHASE1_TAIL = 0x06099594u,
    E_PHASE13_TAIL = 0x060997F2u,
};

// The phase handlers by their displacement in the phase table.
enum phase_case : int16_t {
    P0 = 98,
    P1 = 170,
    P2 = 214,
    P3 = 298,
    P4 = 332,
    P5 = 430,
    P6 = 474,
    P7 = 500,
    P8 = 570,
    P9 = 598,
    P10 = 638,
    P11 = 686,
    P12 = 746,
    P13 = 780,
};

// Commands c to actors 2, 1 and 0, in that order.
void command_012(uint32_t rec, uint32_t c) {
    wr8(rec + COMMANDS + 2, c);
    wr8(rec + COMMANDS + 1, c);
    wr8(rec + COMMANDS + 0, c);
}

// The counter's step: it acts when it read 1 before the decrement.
bool count_down(uint32_t rec) {
    const uint32_t t = rd32(rec + COUNT);
    wr32(rec + COUNT, t - 1u);
    return t == 1;
}

}  // namespace

// 06099400: R4 = the record. 0609944C: the set-up's end past its calls (R0 = 418, the camera's depth
// word). 06099482: the third actor step's delay slot (R4 = M32[R3], no call), then the fourth.
// 0609948E: past the fourth actor step. 060994C4: the phase dispatch, T = the phase is 14 or more.
// 0609956C: phase 0's tail (R0 = 0x100, R1 = that register's copy, R2 = 0xFF00). 06099594: phase 1's
// tail (R4 = the record, R0 = 7, R3 = 320). 060997F2: phase 13's tail (R4 = the record, R0 = 10, R5 = the
// colour table, R6 = 0x800, R7 = 0x5210, R8 = 0).
SH2_INNER(st201_scene, 0x06099400u, 0x0609944Cu, 0x06099482u, 0x0609948Eu, 0x060994C4u, 0x0609956Cu,
          0x06099594u, 0x060997F2u)
void st201_scene(sh2_ctx *c, uint32_t e) {
    int16_t d = 0;
    switch (e) {
    case E_START: break;
    case E_SET_UP_END: goto set_up_end;
    case E_STEP_3: c->r[4] = rd32(c->r[3]); goto step_4;
    case E_STEP_4_DONE: goto step_5;
    case E_DISPATCH: goto dispatch;
    case E_PHASE0_TAIL: goto phase0_tail;
    case E_PHASE1_TAIL: goto phase1_tail;
    case E_PHASE13_TAIL: goto phase13_tail;
    }
    push_saves(c, st201::SAVES_06099400);
    c->r[14] = c->r[4];
    c->r[11] = game::CAMERA;
    c->r[10] = 1;
    if (rd8(c->r[14] + READY) == 0) {
        wr8(HOLD, c->r[10]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060621BC, 0x0609941Au);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606261A, 0x06099420u);
        wr32(c->r[14] + CENTRE, 0x01F00000u);
        wr32(c->r[14] + HALF, 0x01400000u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060626F0, 0x06099438u);
        c->r[0] = 418;
        goto set_up_end;
    }
    goto held;

set_up_end:
    wr32(c->r[11] + cam::HEIGHT, 0xFF600000u);
    wr32(c->r[11] + cam::DEPTH, rd16(c->r[11] + c->r[0]) << 16);
    wr32(c->r[14] + COUNT, 16);
    wr8(c->r[14] + READY, c->r[10]);

    // The actor steps, only while the script holds the actors.
held:
    if (rds8(HOLD) != 1) goto exit;
    GCALL_ARGS(c, st201::F_06099840, 0x06099470u, 0u, c->r[14], 0u);
    GCALL_ARGS(c, st201::F_06099840, 0x0609947Au, rd32(game::FIXED_SLOTS + 0), c->r[14], 1u);
    c->r[3] = game::FIXED_SLOTS + 4;
    GCALL_ARGS(c, st201::F_06099840, 0x06099484u, rd32(c->r[3]), c->r[14], 2u);
step_4:
    GCALL_ARGS(c, st201::F_06099840, 0x0609948Eu, rd32(game::FIXED_SLOTS + 8), c->r[14], 3u);
step_5:
    GCALL_ARGS(c, st201::F_06099840, 0x06099498u, rd32(game::FIXED_SLOTS + 12), c->r[14], 4u);
    GCALL_ARGS(c, st201::F_06099840, 0x060994A2u, rd32(game::FIXED_SLOTS + 16), c->r[14], 5u);
    GCALL_ARGS(c, st201::F_06099840, 0x060994ACu, 7u, c->r[14], 255u);
    c->r[5] = c->r[0];
    c->r[6] = 4;
    c->r[8] = 0;
    c->r[9] = game::F_06064C34;
    c->r[12] = game::F_06064B84;
    c->r[13] = k0::ZFX2_SHADOW;
    c->r[7] = rd32(game::DISPLAY_EFFECT_PTR);
    c->r[4] = (uint32_t)(int32_t)rds16(c->r[7] + 12);
    c->t = (uint32_t)rds8(c->r[14] + PHASE) >= 14;

    // The phase's handler from the phase table.
dispatch:
    if (c->t) goto exit;
    d = (int16_t)rds16(st201::PHASES + 2 * rd8(c->r[14] + PHASE));
    switch (d) {
    case P0: goto p0;
    case P1: goto p1;
    case P2: goto p2;
    case P3: goto p3;
    case P4: goto p4;
    case P5: goto p5;
    case P6: goto p6;
    case P7: goto p7;
    case P8: goto p8;
    case P9: goto p9;
    case P10: goto p10;
    case P11: goto p11;
    case P12: goto p12;
    case P13: goto p13;
    default: GJUMP(c, st201::PHASE_BASE + (uint32_t)(int32_t)d);
    }

    // 0: after the ramp and 16 frames the framing commands, the layer bit off, the ratio 31.
p0:
    if ((c->r[4] & 0xFFFFu) != 0) goto exit;
    if (!count_down(c->r[14])) goto exit;
    command_012(c->r[14], 6);
    wr16(c->r[13] + REG_EC, rd16(c->r[13] + REG_EC) & 0xFEFFu);
    c->r[0] = REG_RATIO;
    c->r[1] = rd16(c->r[13] + c->r[0]);
    c->r[2] = 0xFF00;
phase0_tail:
    wr16(c->r[13] + c->r[0], c->r[1] & c->r[2]);
    wr16(c->r[13] + c->r[0], rd16(c->r[13] + c->r[0]) | 0x1Fu);
    wr32(c->r[14] + COUNT, 16);
    wr8(c->r[14] + PHASE, c->r[10]);
    goto exit;

    // 1: after 16 frames the three actors' bursts of 320 frames.
p1:
    if (!count_down(c->r[14])) goto exit;
    c->r[4] = c->r[14];
    c->r[0] = 7;
    c->r[3] = 320;
phase1_tail:
    wr8(c->r[4] + COMMANDS + 2, c->r[0]);
    wr8(c->r[4] + COMMANDS + 1, c->r[0]);
    wr8(c->r[4] + COMMANDS + 0, c->r[0]);
    wr32(c->r[14] + COUNT, c->r[3]);
    wr32(c->r[14] + PARAMS + 8, c->r[3]);
    wr32(c->r[14] + PARAMS + 4, c->r[3]);
    wr32(c->r[14] + PARAMS + 0, c->r[3]);
    wr8(c->r[14] + PHASE, 2);
    goto exit;

    // 2: the window shrinks by 1.0 a frame, the ratio fades over the last 128; then the restore
    // commands and phase 4.
p2:
    if ((int32_t)rd32(c->r[14] + COUNT) < 128) {
        wr16(c->r[13] + REG_RATIO, rd16(c->r[13] + REG_RATIO) & 0xFF00u);
        c->r[1] = rd32(c->r[14] + COUNT);
        c->r[0] = c->r[6];
        GCALL(c, k0::F_0601B6A0, 0x060995C8u);
        wr16(c->r[13] + REG_RATIO, rd16(c->r[13] + REG_RATIO) | c->r[0]);
    }
    wr32(c->r[14] + HALF, rd32(c->r[14] + HALF) - 0x10000u);
    if (!count_down(c->r[14])) goto exit;
    wr32(c->r[14] + HALF, c->r[8]);
    command_012(c->r[14], 9);
    wr32(c->r[14] + COUNT, 64);
    wr8(c->r[14] + PHASE, c->r[6]);
    goto exit;

    // 3 (no phase leads here): the layer bit on and message 1.
p3:
    if (!count_down(c->r[14])) goto exit;
    wr16(c->r[13] + REG_EC, rd16(c->r[13] + REG_EC) | 0x100u);
    GCALL_ARGS(c, c->r[12], 0x06099618u, 1u);
    wr8(c->r[14] + PHASE, 3);
    goto exit;

    // 4: once the queue is empty the actor of kind 10 in slot 7, 512.0 right of the screen's right edge.
p4:
    GCALL(c, c->r[9], 0x06099626u);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    wr8(game::SPAWN + 1, c->r[8]);
    wr8(game::SPAWN + 6, 50);
    wr16(game::SPAWN + 8, c->r[8]);
    GCALL_ARGS(c, game::F_060620F6, 0x0609966Cu, 10u, 7u, rd32(c->r[11] + cam::EDGE_R) + 0x02000000u, 0u);
    wr8(c->r[14] + COMMANDS + 7, 11);
    wr32(c->r[14] + COUNT, 64);
    wr8(c->r[14] + PHASE, 5);
    goto exit;

    // 5: once actor 7's command is 15 and 64 frames on, the layer bit on and message 2.
p5:
    if (c->r[5] != 15) goto exit;
    if (!count_down(c->r[14])) goto exit;
    wr16(c->r[13] + REG_EC, rd16(c->r[13] + REG_EC) | 0x100u);
    GCALL_ARGS(c, c->r[12], 0x060996A8u, 2u);
    wr8(c->r[14] + PHASE, 6);
    goto exit;

    // 6: once the queue is empty message 15 as the current one.
p6:
    GCALL(c, c->r[9], 0x060996B4u);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    GCALL_ARGS(c, game::F_06064BD6, 0x060996C2u, 15u, 24u);
    wr8(c->r[14] + PHASE, 7);
    goto exit;

    // 7: once the message is down, by the answer: commands 8 to actors 2 and 1, or message 4, or message
    // 5 and the branch through phases 8 to 10.
p7:
    GCALL(c, game::F_06064C3E, 0x060996CEu);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    wr8(c->r[14] + PHASE, 11);
    switch (rd8(k0::STORY_NEXT)) {
    case 0x33:
        wr8(c->r[14] + COMMANDS + 2, 8);
        wr8(c->r[14] + COMMANDS + 1, 8);
        break;
    case 0x35: GCALL_ARGS(c, c->r[12], 0x060996F4u, 4u); break;
    case 0x37:
        GCALL_ARGS(c, c->r[12], 0x06099702u, 5u);
        wr8(c->r[14] + PHASE, 8);
        break;
    default: break;
    }
    goto exit;

    // 8: once the queue is empty actor 7's command 16.
p8:
    GCALL(c, c->r[9], 0x06099714u);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    wr8(c->r[14] + COMMANDS + 7, 16);
    wr32(c->r[14] + COUNT, 64);
    wr8(c->r[14] + PHASE, 9);
    goto exit;

    // 9: once actor 7 is in action 16 and 64 frames on, its command 4.
p9:
    if (rd8(rd32(ACTOR_7) + act::ACTION) != 16) goto exit;
    if (!count_down(c->r[14])) goto exit;
    wr8(c->r[14] + COMMANDS + 7, c->r[6]);
    wr32(c->r[14] + COUNT, 128);
    wr8(c->r[14] + PHASE, 10);
    goto exit;

    // 10: once actor 7's command is done and 128 frames on, messages 6 and 7.
p10:
    if (c->r[5] != 1) goto exit;
    if (!count_down(c->r[14])) goto exit;
    GCALL_ARGS(c, c->r[12], 0x06099772u, 6u);
    GCALL_ARGS(c, c->r[12], 0x06099778u, 7u);
    wr8(c->r[14] + PHASE, 11);
    goto exit;

    // 11: once the queue is empty the colour ramps over 60 frames and story flag 3.0.
p11:
    GCALL(c, c->r[9], 0x06099788u);
    if ((c->r[0] & 0xFFFFu) != 0) goto exit;
    wr16(c->r[13] + REG_110, 0x0063);
    GCALL_ARGS(c, game::F_06063760, 0x0609979Au, 110u, 110u, 130u);
    GCALL_ARGS(c, game::F_06063796, 0x060997A6u, 0u, 60u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
    GCALL_ARGS(c, game::F_060635E0, 0x060997B0u, 0u, k0::COLOUR_OFFSET_BASE, k0::COLOUR_OFFSET_BASE);
    GCALL_ARGS(c, game::F_06062452, 0x060997B8u, 0x30000u);
    wr8(c->r[14] + PHASE, 12);
    goto exit;

    // 12: after the ramp the ramp to white over 15 frames.
p12:
    if ((c->r[4] & 0xFFFFu) != 0) goto exit;
    GCALL_ARGS(c, game::F_06063760, 0x060997D0u, 255u, 255u, 230u);
    GCALL_ARGS(c, game::F_06063796, 0x060997DCu, 0u, 15u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
    wr8(c->r[14] + PHASE, 13);
    goto exit;

    // 13: after the ramp commands 10 to actors 2 and 1, the colour table filled, the end request.
p13:
    if ((c->r[4] & 0xFFFFu) != 0) goto exit;
    c->r[4] = c->r[14];
    c->r[0] = 10;
    c->r[5] = k0::COLOURS;
    c->r[6] = 0x800;
    c->r[7] = 0x5210;
    c->r[8] = 0;
phase13_tail:
    wr8(c->r[4] + COMMANDS + 2, c->r[0]);
    wr8(c->r[4] + COMMANDS + 1, c->r[0]);
    for (; (int32_t)c->r[8] < (int32_t)c->r[6]; c->r[8] += 4)
        for (uint32_t n = 0; n < 4; ++n) wr16(c->r[5] + 2 * (c->r[8] + n), c->r[7]);
    wr8(k0::STORY_END, 0xFE);
    wr8(c->r[14] + PHASE, 14);

exit:
    pop_saves(c, st201::SAVES_06099400);
    RTS(c);
}
