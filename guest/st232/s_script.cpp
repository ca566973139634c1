// The stage's per-frame script (called by GAME.BIN's event task with R4 = its record): fifteen colours
// reloaded every frame while the colour refresh runs; on the first frame the record's reset, the camera
// framed on the anchor and the scripted-scene byte set; while that byte is 1 one command step of each of
// the seven scene actors, then one step of the ten-state script (the scripted actor's spawn and the
// placing commands, the player's walk to the anchor, the bursts, the fade of the ratio register, the
// messages and the answer, the colour ramps and the story flag, the last colour fill).
//
// Frame: R14, R13, R12, R11 and PR pushed, then a scratch word. R14 = the record, R12 = 1; R13 = the
// colour loader while the colours are reloaded; after the actor steps R4 = 0, R6 = 0x100, R7 = 4, R11 =
// the message queuer, R13 = the zfx2 register copies, R5 = the display effect's running ramp count. The
// return points of the calls are the guest's.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/st232.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the event task's record.
constexpr uint32_t READY = 10;     // u8 0 until the first frame's set-up has run
constexpr uint32_t STATE = 11;     // u8 script state 0..9, 10 finished
constexpr uint32_t COMMANDS = 12;  // u8 x 24: the command of each actor slot
constexpr uint32_t COUNT = 52;     // s32 the state's frame counter
constexpr uint32_t ANCHOR = 56;    // s32 16.16 the anchor's X
constexpr uint32_t HALF = 76;      // s32 16.16 the camera window's half-width
constexpr uint32_t PARAMS = 80;    // s32 x 24: the parameter of each actor slot's command

constexpr uint32_t HOLD = k0::STORY_EVENT;  // u8 1 while the script runs
constexpr uint32_t REG_EC = 0x0EC, REG_RATIO = 0x100, REG_110 = 0x110;
constexpr uint32_t ANCHOR_X = 0x030C0000u;  // 780.0
constexpr uint32_t NEAR = 0x00800000u, FAR = 0x01400000u;

enum entry_point : uint32_t {
    E_START = 0x06099404u,
    E_COLOURS_OFF_2 = 0x0609944Cu,
    E_SET_UP = 0x0609948Eu,
    E_READY = 0x060994C4u,
    E_COMMAND_5 = 0x060994FEu,
    E_STATE3_TEST = 0x06099670u,
    E_STATE7_FLAG = 0x06099770u,
    E_STATE9_FILL = 0x060997F2u,
};

// The states' cases by their offset in the state table.
enum state_case : int16_t {
    S0 = 0x0609959C - st232::SCRIPT_BASE,
    S1 = 0x060995FC - st232::SCRIPT_BASE,
    S2 = 0x06099640 - st232::SCRIPT_BASE,
    S3 = 0x0609966A - st232::SCRIPT_BASE,
    S4 = 0x060996A8 - st232::SCRIPT_BASE,
    S5 = 0x060996F0 - st232::SCRIPT_BASE,
    S6 = 0x0609970C - st232::SCRIPT_BASE,
    S7 = 0x0609973A - st232::SCRIPT_BASE,
    S8 = 0x06099778 - st232::SCRIPT_BASE,
    S9 = 0x060997D0 - st232::SCRIPT_BASE,
};

// The counter's step: true once it has run down to 0.
bool count_down(uint32_t rec) {
    const uint32_t t = rd32(rec + COUNT) - 1u;
    wr32(rec + COUNT, t);
    return t == 0;
}

// The command c to the slots 2 and 1, in that order.
void command_21(uint32_t rec, uint32_t c) {
    wr8(rec + COMMANDS + 2, c);
    wr8(rec + COMMANDS + 1, c);
}

}  // namespace

// 06099404: R4 = the record. 0609944C: the second colour load of the clear set (R5 = 0x2CA, R13 = the
// loader), then the third. 0609948E: the first frame's set-up from the scene byte's store (R3 = its
// address, R12 = 1). 060994C4: the ready byte stored from R0. 060994FE: the fifth actor step (R3 = the
// word of its slot, R5 = the record, R6 = 4) and the last two. 06099670: state 3 past its test (T = the
// counter is 128 or more; R4 = 128, R7 = 4). 06099770: state 7's story flag through R2 (R4 = the flag).
// 060997F2: state 9's fill (R3 = R4 = the colour table, R6 = its 2048 entries, R7 = the colour), then
// its end.
SH2_INNER(st232_script, 0x06099404u, 0x0609944Cu, 0x0609948Eu, 0x060994C4u, 0x060994FEu, 0x06099670u,
          0x06099770u, 0x060997F2u)
void st232_script(sh2_ctx *c, uint32_t e) {
    int16_t d = 0;
    uint32_t player = 0;
    int32_t dx = 0;
    switch (e) {
    case E_START: break;
    case E_COLOURS_OFF_2: goto colours_off_2;
    case E_SET_UP: goto set_up;
    case E_READY: goto ready;
    case E_COMMAND_5: goto command_5;
    case E_STATE3_TEST: goto state3_test;
    case E_STATE7_FLAG: goto state7_flag;
    case E_STATE9_FILL: goto state9_fill;
    }
    push_saves(c, st232::SAVES_06099404);
    c->r[15] -= 4;
    c->r[12] = 1;
    c->r[14] = c->r[4];

    // The colours, while the refresh runs: three pieces of five by the frame counter's bit 0.
    if (rd8(k0::STORY_END) == 0) {
        c->r[13] = game::F_06063B00;
        if (rd32(k0::STORY_FRAMES) & 1) {
            GCALL_ARGS(c, c->r[13], 0x06099430u, st232::PIECE_ON_1, 0xD0u, 4u);
            GCALL_ARGS(c, c->r[13], 0x06099438u, st232::PIECE_ON_2, 0x2CAu, 4u);
            c->r[4] = st232::PIECE_ON_3;
        } else {
            GCALL_ARGS(c, c->r[13], 0x0609944Au, st232::PIECE_OFF_1, 0xD0u, 4u);
            c->r[5] = 0x2CA;
        colours_off_2:
            c->r[4] = st232::PIECE_OFF_2;
            c->r[6] = 4;
            GCALL(c, c->r[13], 0x06099452u);
            c->r[4] = st232::PIECE_OFF_3;
        }
        c->r[5] = 0x3CA;
        c->r[6] = 4;
        GCALL(c, c->r[13], 0x0609945Cu);
    }

    // The first frame's set-up: the scene byte, the record's reset, the camera on the anchor.
    if (rd8(c->r[14] + READY) != 0) goto held;
    c->r[3] = HOLD;
set_up:
    wr8(c->r[3], c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060621BC, 0x06099496u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606261A, 0x0609949Cu);
    wr32(c->r[14] + ANCHOR, ANCHOR_X);
    wr32(c->r[14] + HALF, FAR);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060626F0, 0x060994ACu);
    wr32(game::CAMERA + cam::HEIGHT, 0xFF600000u);
    wr32(game::CAMERA + cam::DEPTH, (uint32_t)rd16(game::CAMERA + 418) << 16);
    wr32(c->r[14] + COUNT, 16);
    c->r[0] = 1;
ready:
    wr8(c->r[14] + READY, c->r[0]);

    // The actor steps, only while the script holds the actors.
held:
    if (rds8(HOLD) != 1) goto exit;
    GCALL_ARGS(c, st232::F_0609982A, 0x060994DAu, 0u, c->r[14], 0u);
    GCALL_ARGS(c, st232::F_0609982A, 0x060994E4u, rd32(game::FIXED_SLOTS + 0), c->r[14], 1u);
    GCALL_ARGS(c, st232::F_0609982A, 0x060994EEu, rd32(game::FIXED_SLOTS + 4), c->r[14], 2u);
    GCALL_ARGS(c, st232::F_0609982A, 0x060994F8u, rd32(game::FIXED_SLOTS + 8), c->r[14], 3u);
    c->r[3] = game::FIXED_SLOTS + 12;
    c->r[5] = c->r[14];
    c->r[6] = 4;
command_5:
    c->r[4] = rd32(c->r[3]);
    GCALL(c, st232::F_0609982A, 0x06099502u);
    GCALL_ARGS(c, st232::F_0609982A, 0x0609950Cu, rd32(game::FIXED_SLOTS + 16), c->r[14], 5u);
    GCALL_ARGS(c, st232::F_0609982A, 0x06099514u, 7u, c->r[14], 255u);

    // The state's case from the state table.
    c->r[4] = 0;
    c->r[6] = 0x100;
    c->r[7] = 4;
    c->r[11] = game::F_06064B84;
    c->r[12] = 1;
    c->r[13] = k0::ZFX2_SHADOW;
    c->r[5] = (uint32_t)(int32_t)rds16(rd32(game::DISPLAY_EFFECT_PTR) + 12);
    if (rd8(c->r[14] + STATE) >= 10) goto exit;
    d = (int16_t)rds16(st232::SCRIPT_CASES + 2 * rd8(c->r[14] + STATE));
    switch (d) {
    case S0: goto s0;
    case S1: goto s1;
    case S2: goto s2;
    case S3: goto s3;
    case S4: goto s4;
    case S5: goto s5;
    case S6: goto s6;
    case S7: goto s7;
    case S8: goto s8;
    case S9: goto s9;
    default: GJUMP(c, st232::SCRIPT_BASE + (uint32_t)(int32_t)d);
    }

    // 0: after the ramp and 16 frames the scripted actor in slot 7 at the anchor, the placing commands,
    // the layer bit off, the ratio 31.
s0:
    if (c->r[5] != 0) goto exit;
    if (!count_down(c->r[14])) goto exit;
    wr8(game::SPAWN + 1, 0);
    wr8(game::SPAWN + 6, 1);
    wr16(game::SPAWN + 8, 0);
    GCALL_ARGS(c, game::F_060620F6, 0x060995CEu, 0x34u, 7u, ANCHOR_X, 0u);
    wr8(c->r[14] + COMMANDS + 7, 5);
    command_21(c->r[14], 5);
    wr8(c->r[14] + COMMANDS + 0, 5);
    wr16(k0::ZFX2_SHADOW + REG_EC, rd16(k0::ZFX2_SHADOW + REG_EC) & 0xFEFFu);
    wr16(k0::ZFX2_SHADOW + REG_RATIO, rd16(k0::ZFX2_SHADOW + REG_RATIO) & 0xFF00u);
    wr16(k0::ZFX2_SHADOW + REG_RATIO, rd16(k0::ZFX2_SHADOW + REG_RATIO) | 0x1Fu);
    wr8(c->r[14] + STATE, 1);
    goto exit;

    // 1: the window follows the player's walk to the anchor; within 128.0 the stop commands and the
    // bursts' counter. No player in slot 0: wait.
s1:
    player = rd32(k0::STORY_ACTORS);
    if (player == 0) goto exit;
    dx = (int32_t)(rd32(c->r[14] + ANCHOR) - rd32(player + act::X));
    if (dx > (int32_t)FAR) goto exit;
    if (dx > (int32_t)NEAR) {
        wr32(c->r[14] + HALF, (uint32_t)dx);
        goto exit;
    }
    wr32(c->r[14] + HALF, 0);
    command_21(c->r[14], 4);
    wr8(c->r[14] + COMMANDS + 0, 4);
    wr32(c->r[14] + PARAMS + 4 * 7, 256);
    wr32(c->r[14] + COUNT, 64);
    wr8(c->r[14] + STATE, 2);
    goto exit;

    // 2: the bursts for 64 frames, then commands 3 to the slots 2 and 1.
s2:
    wr8(c->r[14] + COMMANDS + 7, 6);
    if (!count_down(c->r[14])) goto exit;
    command_21(c->r[14], 3);
    wr32(c->r[14] + COUNT, 256);
    wr32(c->r[14] + PARAMS + 4 * 7, 256);
    wr8(c->r[14] + STATE, 3);
    goto exit;

    // 3: 256 frames, the ratio register falling over the last 127; then slot 7's command 7.
s3:
    c->r[4] = 128;
    c->t = (int32_t)rd32(c->r[14] + COUNT) >= (int32_t)c->r[4];
state3_test:
    if (!c->t) {
        wr16(c->r[13] + c->r[6], rd16(c->r[13] + c->r[6]) & 0xFF00u);
        c->r[1] = rd32(c->r[14] + COUNT);
        c->r[0] = c->r[7];
        c->r[3] = k0::F_0601B6A0;
        GCALL(c, c->r[3], 0x06099688u);
        wr16(c->r[13] + c->r[6], rd16(c->r[13] + c->r[6]) | c->r[0]);
    }
    if (!count_down(c->r[14])) goto exit;
    wr8(c->r[14] + COMMANDS + 7, 7);
    wr32(c->r[14] + COUNT, 128);
    wr8(c->r[14] + STATE, 4);
    goto exit;

    // 4: 128 frames, then the layer bit on and message 1.
s4:
    if (!count_down(c->r[14])) goto exit;
    wr16(c->r[13] + REG_EC, rd16(c->r[13] + REG_EC) | 0x100u);
    GCALL_ARGS(c, c->r[11], 0x060996C2u, 1u);
    wr8(c->r[14] + STATE, 5);
    goto exit;

    // 5: once the queue is empty the current message 0x12 with its companion.
s5:
    GCALL(c, game::F_06064C34, 0x060996F6u);
    if (c->r[0] != 0) goto exit;
    GCALL_ARGS(c, game::F_06064BD6, 0x06099708u, 0x12u, 0x1Cu);
    wr8(c->r[14] + STATE, 6);
    goto exit;

    // 6: once the message is down, message 2 or 3 by the answer (none for another).
s6:
    GCALL(c, game::F_06064C3E, 0x06099712u);
    if (c->r[0] != 0) goto exit;
    if (rd8(k0::STORY_NEXT) == 0x39) {
        GCALL_ARGS(c, c->r[11], 0x06099736u, 2u);
    } else if (rd8(k0::STORY_NEXT) == 0x3B) {
        GCALL_ARGS(c, c->r[11], 0x06099736u, 3u);
    }
    wr8(c->r[14] + STATE, 7);
    goto exit;

    // 7: once the queue is empty the colour ramps over 60 frames and story flag 3.0.
s7:
    GCALL(c, game::F_06064C34, 0x06099740u);
    if (c->r[0] != 0) goto exit;
    wr16(c->r[13] + REG_110, 0x0063);
    GCALL_ARGS(c, game::F_06063760, 0x06099756u, 110u, 110u, 130u);
    GCALL_ARGS(c, game::F_06063796, 0x06099762u, 0u, 60u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
    GCALL_ARGS(c, game::F_060635E0, 0x0609976Cu, 0u, k0::COLOUR_OFFSET_BASE, k0::COLOUR_OFFSET_BASE);
    c->r[2] = game::F_06062452;
    c->r[4] = 0x30000;
state7_flag:
    GCALL(c, c->r[2], 0x06099774u);
    wr8(c->r[14] + STATE, 8);
    goto exit;

    // 8: after the ramp the second ramp over 15 frames.
s8:
    if (c->r[5] != 0) goto exit;
    GCALL_ARGS(c, game::F_06063760, 0x0609978Au, 230u, 230u, 250u);
    GCALL_ARGS(c, game::F_06063796, 0x06099796u, 0u, 15u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
    wr8(c->r[14] + STATE, 9);
    goto exit;

    // 9: after the ramp commands 8 to the slots 2 and 1, the colour table filled, the refresh ended.
s9:
    if (c->r[5] != 0) goto exit;
    command_21(c->r[14], 8);
    c->r[4] = k0::COLOURS;
    c->r[2] = c->r[5] = 1;
    c->r[3] = c->r[4];
    c->r[6] = 2048;
    c->r[7] = 0x5210;
state9_fill:
    for (uint32_t k = 0; k < c->r[6]; k += 4)
        for (uint32_t n = 4; n-- > 0;) wr16(c->r[3] + 2 * (k + n), c->r[7]);
    wr8(k0::STORY_END, 0xFE);
    wr8(c->r[14] + STATE, 10);

exit:
    c->r[15] += 4;
    pop_saves(c, st232::SAVES_06099404);
    RTS(c);
}
