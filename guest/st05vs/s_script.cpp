// The stage script of the versus stage (the frame hook): the intro that walks the players in and brings
// the first wave, the wave-end sequence that brings each further wave or the final messages, and the
// message sprite drawn at the centre of the screen.
//
// The frame (R15 after the prologue): +0, +4, +8 the statuses of slots 10, 9 and 8 in the wave end (the
// intro keeps slot 8's at +4 and slot 9's at +0, slot 10's in R4; the spawn loops keep their counters
// at +0 to +12), +16 the message sprite's draw record (60 bytes), then PR and R8 to R14. Registers:
// R14 = the script record, R11 = the camera record, R13 = 0 (the intro's spawn loop counts its slots
// in it); from the sequence step on R8 = the absolute value routine, R10 = the random remainder
// routine, R12 = the spawn request, R9 = 0xFFFFFFFD.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PHASE = k0::STORY_EVENT;  // 1 intro, 0 fight, 2 wave end
constexpr uint32_t LOCALS = 76;
// Script record fields.
constexpr uint32_t STATE = 10, STEP = 11, COMMANDS = 12, BANNER = 26, WAVE_CLEAR = 44, ARRIVALS = 48,
                   COUNTDOWN = 52, CENTRE = 56, HALF_WIDTH = 76, PARAMS = 80, SAVED_L = 128, SAVED_R = 132,
                   BANNER_TIME = 136;
// Camera record fields: the limits and the current right screen edge.
constexpr uint32_t LIMIT_L = 400, LIMIT_R = 404, VIEW_R = 412;
// The draw record in the frame.
constexpr uint32_t RECORD = 16;
constexpr uint32_t FULL = 384;

// Command `code` to slot `slot` of the script record R14.
void command_to(sh2_ctx *c, uint32_t slot, uint32_t code) {
    wr8(c->r[14] + COMMANDS + slot, code);
}
// A status the sequences count as settled: an empty slot (negative) or a finished command (1).
bool settled(uint32_t r) {
    return (int32_t)r < 0 || r == 1;
}

enum script_entry : uint32_t {
    S_START = 0x0609950Cu,
    S_RUNNING = 0x06099594u,
    S_DRAW = 0x06099670u,
    S_BANNER_8 = 0x06099770u,
    S_WAVE = 0x060997F2u,
    S_WAVE_0 = 0x06099866u,
    S_WAVE_LOOP = 0x0609996Cu,
    S_WAVE_5 = 0x06099A48u,
    S_INTRO = 0x06099AF0u,
    S_INTRO_LOOP = 0x06099BCAu
};

}  // namespace

// 06099B48: the intro's step 1, which ST12VS.BIN holds at the same address
// (guest/common/stage_st05vs_script.cpp).
SH2_SAME(0x06099B48, st05vs_06099B48)

// 0609950C: the stage script, R4 = the script record (GAME.BIN's event task, once per frame).
// 06099594: the running state past the update-suppression test, R0 = its result.
// 06099670: the message sprite's pattern R0 stored, the drawing and the sequences.
// 06099770: the end of message-sprite state 8 (R3 = the counter, R4 = the full size), the drawing and
// the sequences.
// 060997F2: the wave end past slot 10's command, R0 = its status.
// 06099866: the end of the wave end's step 0, R0 = the players' command, R3 = the countdown.
// 0609996C: the wave end's spawn loop at the enemy's spawn-request word, R0 = 2 x the kind index,
// R1 = the table of the words.
// 06099A48: the wave end's step 5, R3 = the message-sprite sequence (5).
// 06099AF0: the intro past slot 8's command, R0 = its status.
// 06099BCA: the intro's spawn loop, R13 = the slot, the counters in the frame.
SH2_INNER(st05vs_script, 0x0609950Cu, 0x06099594u, 0x06099670u, 0x06099770u, 0x060997F2u, 0x06099866u,
          0x0609996Cu, 0x06099A48u, 0x06099AF0u, 0x06099BCAu)
void st05vs_script(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case S_START: break;
    case S_RUNNING: goto running;
    case S_DRAW: goto store_pattern;
    case S_BANNER_8: goto banner_8;
    case S_WAVE: goto wave;
    case S_WAVE_0: goto wave_0_end;
    case S_WAVE_LOOP: goto wave_word;
    case S_WAVE_5: goto wave_5;
    case S_INTRO: goto intro;
    case S_INTRO_LOOP: goto intro_kind;
    }
    push_saves(c, st05vs::SAVES_0609950C);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    c->r[11] = game::CAMERA;
    c->r[13] = 0;

    // The script state: the stage's first frame opens the intro; while running, a wave end begins when
    // nothing suppresses play and slots 8 to 10 are empty.
    c->r[0] = (uint32_t)(int32_t)(int8_t)rd8(c->r[14] + STATE);
    if (c->r[0] == 0) {
        wr8(PHASE, 1);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060621BC, 0x06099530u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606261A, 0x06099538u);
        c->r[2] = rd32(c->r[11] + LIMIT_L) + rd32(c->r[11] + LIMIT_R);
        wr32(c->r[14] + CENTRE, (uint32_t)((int32_t)c->r[2] / 2));
        wr32(c->r[14] + HALF_WIDTH, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060626F0, 0x0609955Eu);
        wr8(c->r[14] + STATE, 1);
        goto banner;
    }
    if (c->r[0] != 1) goto banner;
    GCALL(c, game::F_06062568, 0x06099594u);
running:
    if (c->r[0] != 0) goto banner;
    GCALL_ARGS(c, game::F_0606352A, 0x060995A2u, 8u, 10u);
    if (c->r[0] != 0) goto banner;
    wr8(PHASE, 2);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060621BC, 0x060995B6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606261A, 0x060995BEu);
    wr8(c->r[14] + COMMANDS + 11, 0xFF);

    // The message sprite: a draw record built in the frame, stepped by its state and drawn. The counter
    // moves first, the sizes come from it, then the next state is chosen; the frame is drawn as the old
    // state gives it.
banner:
    if (rd8(c->r[14] + BANNER) == 0) goto sequences;
    c->r[4] = c->r[15] + RECORD;
    GCALL(c, k0::F_06005C82, 0x060995D6u);
    c->r[1] = c->r[15] + RECORD;
    wr16(c->r[1] + 2, 0);
    wr16(c->r[1] + 12, 160);
    wr16(c->r[1] + 14, 112);
    wr16(c->r[1] + 20, 0);
    wr16(c->r[1] + 22, 0);
    wr16(c->r[1] + 28, 0x01FF);
    wr16(c->r[1] + 34, 0);
    wr32(c->r[1] + 36, 0x00068000u);
    wr32(c->r[1] + 40, rd32(game::DIR_87));
    c->r[4] = FULL;
    c->r[5] = 181;
    c->r[6] = 184;
    c->r[7] = 183;
    c->r[3] = rd32(c->r[14] + BANNER_TIME);
    switch (rd8(c->r[14] + BANNER)) {
    case 1:
    case 3:
        c->r[3] += 8;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        wr16(c->r[1] + 16, c->r[4]);
        wr16(c->r[1] + 18, c->r[3]);
        c->r[0] = rd8(c->r[14] + BANNER) == 1 ? c->r[7] : c->r[6];
        if ((int32_t)c->r[3] >= (int32_t)c->r[4]) wr8(c->r[14] + BANNER, rd8(c->r[14] + BANNER) + 1);
        goto store_pattern;
    case 2:
    case 4:
        wr16(c->r[1] + 16, c->r[4]);
        wr16(c->r[1] + 18, c->r[4]);
        c->r[0] = rd8(c->r[14] + BANNER) == 2 ? c->r[7] : c->r[6];
        goto store_pattern;
    case 5:
        c->r[3] += 6;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        wr16(c->r[1] + 16, c->r[4]);
        wr16(c->r[1] + 18, c->r[3]);
        if ((int32_t)c->r[3] >= (int32_t)c->r[4]) wr8(c->r[14] + BANNER, 7);
        c->r[0] = c->r[5];
        goto store_pattern;
    case 6:
        c->r[3] -= 12;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        wr16(c->r[1] + 16, c->r[4]);
        wr16(c->r[1] + 18, c->r[3]);
        if (c->r[3] == 0) wr8(c->r[14] + BANNER, 8);
        c->r[0] = c->r[5];
        goto store_pattern;
    case 7:
        wr16(c->r[1] + 8, c->r[5]);
        wr16(c->r[1] + 16, c->r[4]);
        wr16(c->r[1] + 18, c->r[4]);
        c->r[3] -= 16;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        if (c->r[3] != 0) goto draw;
        wr8(c->r[14] + BANNER, 8);
        c->r[4] = 176;
        GCALL(c, k0::F_060082B4, 0x06099748u);
        goto draw;
    case 8:
        wr16(c->r[1] + 8, c->r[6] - 2);
        c->r[3] += 24;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        wr16(c->r[1] + 16, c->r[3]);
        wr16(c->r[1] + 18, c->r[4]);
    banner_8:
        if ((int32_t)c->r[3] >= (int32_t)c->r[4]) wr8(c->r[14] + BANNER, 9);
        goto draw;
    case 9:
        c->r[3] -= 16;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        wr16(c->r[1] + 16, c->r[4]);
        wr16(c->r[1] + 18, c->r[4]);
        if (c->r[3] == 0) wr8(c->r[14] + BANNER, 0);
        c->r[0] = c->r[6] - 2;
        goto store_pattern;
    default: goto draw;
    }
store_pattern:
    wr16(c->r[15] + RECORD + 8, c->r[0]);
draw:
    c->r[4] = c->r[15] + RECORD;
    GCALL(c, k0::F_0600FC9C, 0x0609977Eu);

    // The sequences: the wave end while the phase is 2, then the intro while it is 1.
sequences:
    c->r[8] = k0::F_0601BBBC;
    c->r[10] = game::F_06063504;
    c->r[12] = game::SPAWN;
    c->r[9] = 0xFFFFFFFDu;
    if (rd8(PHASE) != 2) goto intro_test;
    GCALL_ARGS(c, st05vs::F_06099D0E, 0x060997C6u, 1u, c->r[14],
               (uint32_t)(int32_t)(int8_t)rd8(k0::STORY_PARTY + 1));
    GCALL_ARGS(c, st05vs::F_06099D0E, 0x060997D2u, 2u, c->r[14],
               (uint32_t)(int32_t)(int8_t)rd8(k0::STORY_PARTY + 2));
    GCALL_ARGS(c, st05vs::F_06099D0E, 0x060997DCu, 8u, c->r[14], 255u);
    wr32(c->r[15] + 8, c->r[0]);
    GCALL_ARGS(c, st05vs::F_06099D0E, 0x060997E8u, 9u, c->r[14], 255u);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, st05vs::F_06099D0E, 0x060997F2u, 10u, c->r[14], 255u);
wave:
    wr32(c->r[15] + 0, c->r[0]);
    switch (rd8(c->r[14] + STEP)) {
    case 0:
        // The players leave to the right: the limits saved and opened.
        GCALL(c, game::F_060624B0, 0x06099806u);
        if (c->r[0] != 0) goto intro_test;
        wr32(c->r[14] + SAVED_L, rd32(c->r[11] + LIMIT_L));
        wr32(c->r[14] + SAVED_R, rd32(c->r[11] + LIMIT_R));
        wr32(c->r[11] + LIMIT_L, 0);
        wr32(c->r[11] + LIMIT_R, 0x70000000u);
        wr32(c->r[14] + ARRIVALS, 0);
        wr32(c->r[14] + PARAMS + 8, 0);
        wr32(c->r[14] + PARAMS + 4, 0);
        c->r[0] = 7;
        c->r[3] = 48;
    wave_0_end:
        command_to(c, 2, c->r[0]);
        command_to(c, 1, c->r[0]);
        wr32(c->r[14] + COUNTDOWN, c->r[3]);
        wr32(c->r[14] + WAVE_CLEAR, 0);
        wr8(c->r[14] + STEP, 1);
        goto intro_test;
    case 1:
        GCALL(c, game::F_060624B0, 0x06099878u);
        if (c->r[0] != 0) goto intro_test;
        c->r[3] = rd32(c->r[14] + COUNTDOWN) - 1;
        wr32(c->r[14] + COUNTDOWN, c->r[3]);
        if (c->r[3] != 0) goto intro_test;
        wr8(c->r[14] + BANNER, 0);
        command_to(c, 2, 8);
        command_to(c, 1, 8);
        wr32(c->r[14] + COUNTDOWN, 64);
        wr8(c->r[14] + STEP, 2);
        goto intro_test;
    case 2:
        GCALL(c, game::F_06064C34, 0x060998A6u);
        if ((c->r[0] & 0xFFFFu) != 0) goto intro_test;
        c->r[3] = rd32(c->r[14] + COUNTDOWN) - 1;
        wr32(c->r[14] + COUNTDOWN, c->r[3]);
        if (c->r[3] != 0) goto intro_test;
        command_to(c, 2, 4);
        command_to(c, 1, 4);
        GCALL_ARGS(c, game::F_06064BD6, 0x060998D2u, 2u, 28u);
        wr8(c->r[14] + STEP, 3);
        goto intro_test;
    case 3:
        GCALL(c, game::F_06064C3E, 0x060998E6u);
        if ((c->r[0] & 0xFFFFu) != 0) goto intro_test;
        if (rd8(k0::STORY_NEXT) != 0) {
            wr32(c->r[14] + COUNTDOWN, 64);
            command_to(c, 2, 11);
            command_to(c, 1, 11);
            wr8(c->r[14] + STEP, 7);
            goto intro_test;
        }
        // The next wave: one to three enemies from 256.0 beyond the saved right limit.
        wr8(c->r[12] + 1, 2);
        wr8(c->r[12] + 5, 16);
        wr32(c->r[15] + 0, 0);
        wr32(c->r[15] + 4, 8);
        c->r[4] = 3;
        GCALL(c, c->r[10], 0x0609991Cu);
        c->r[4] = c->r[0];
        GCALL(c, c->r[8], 0x06099922u);
        wr32(c->r[15] + 12, c->r[0]);
        do {
            c->r[4] = 5;
            GCALL(c, c->r[10], 0x06099934u);
            c->r[4] = c->r[0];
            GCALL(c, c->r[8], 0x0609993Au);
            wr32(c->r[15] + 8, c->r[0]);
            GCALL(c, st05vs::F_060994CC, 0x06099942u);
            wr8(c->r[12] + 6, c->r[0]);
            c->r[0] = 2 * rd32(c->r[15] + 8);
            c->r[1] = st05vs::WAVE_WORDS;
        wave_word:
            wr16(c->r[12] + 8, rd16(c->r[1] + c->r[0]));
            c->r[4] = rd32(st05vs::WAVE_KINDS + 4 * rd32(c->r[15] + 8));
            c->r[5] = rd32(c->r[15] + 4);
            c->r[6] = rd32(c->r[14] + SAVED_R) + 0x01000000u;
            c->r[7] = 0x00600000u;
            GCALL(c, game::F_060620F6, 0x0609998Au);
            // No free work blocks: no actor, so no display task either (and nothing written through a
            // null task).
            if (c->r[0] != 0) {
                c->r[4] = c->r[0];
                GCALL(c, game::F_06061B94, 0x06099990u);
                if (c->r[0] != 0) wr16(c->r[0] + 128, rd16(c->r[0] + 128) & c->r[9]);
            }
            wr32(c->r[15] + 0, rd32(c->r[15] + 0) + 1);
            wr32(c->r[15] + 4, rd32(c->r[15] + 4) + 1);
        } while ((int32_t)rd32(c->r[15] + 12) >= (int32_t)rd32(c->r[15] + 0));
        command_to(c, 10, 6);
        command_to(c, 9, 6);
        command_to(c, 8, 6);
        command_to(c, 2, 6);
        command_to(c, 1, 6);
        c->r[2] = rd32(c->r[14] + SAVED_R) + rd32(c->r[14] + SAVED_L);
        wr32(c->r[14] + CENTRE, (uint32_t)((int32_t)c->r[2] / 2));
        wr8(c->r[14] + STEP, 4);
        goto intro_test;
    case 4:
        GCALL(c, game::F_060624B0, 0x060999F6u);
        if (c->r[0] != 0) goto intro_test;
        if (!settled(rd32(c->r[15] + 8)) || !settled(rd32(c->r[15] + 4)) || !settled(rd32(c->r[15] + 0)))
            goto intro_test;
        command_to(c, 10, 9);
        command_to(c, 9, 9);
        command_to(c, 8, 9);
        command_to(c, 2, 9);
        command_to(c, 1, 9);
        wr8(c->r[14] + STEP, 5);
        goto intro_test;
    case 5:
        c->r[3] = 5;
    wave_5:
        wr32(c->r[14] + BANNER_TIME, 0);
        wr8(c->r[14] + BANNER, c->r[3]);
        c->r[4] = 175;
        GCALL(c, k0::F_060082B4, 0x06099A5Cu);
        wr8(c->r[14] + STEP, 6);
        goto intro_test;
    case 6:
        if (rd8(c->r[14] + BANNER) != 0) goto intro_test;
        c->r[4] = c->r[14];
        GCALL(c, game::F_060625CC, 0x06099A74u);
        wr8(PHASE, 0);
        wr32(c->r[11] + LIMIT_L, rd32(c->r[14] + SAVED_L));
        wr32(c->r[11] + LIMIT_R, rd32(c->r[14] + SAVED_R));
        wr8(c->r[14] + STEP, 8);
        goto intro_test;
    case 7:
        GCALL(c, game::F_06064C34, 0x06099AA2u);
        if ((c->r[0] & 0xFFFFu) != 0) goto intro_test;
        c->r[3] = rd32(c->r[14] + COUNTDOWN) - 1;
        wr32(c->r[14] + COUNTDOWN, c->r[3]);
        if (c->r[3] != 0) goto intro_test;
        wr8(k0::STORY_NEXT, 12);
        wr8(k0::STORY_END, 0xFF);
        wr8(c->r[14] + STEP, 8);
        goto intro_test;
    default: goto intro_test;
    }

    // The intro: the five status polls, then its step.
intro_test:
    if (rd8(PHASE) != 1) goto epilogue;
    GCALL_ARGS(c, st05vs::F_06099D0E, 0x06099AD8u, 1u, c->r[14],
               (uint32_t)(int32_t)(int8_t)rd8(k0::STORY_PARTY + 1));
    GCALL_ARGS(c, st05vs::F_06099D0E, 0x06099AE4u, 2u, c->r[14],
               (uint32_t)(int32_t)(int8_t)rd8(k0::STORY_PARTY + 2));
    GCALL_ARGS(c, st05vs::F_06099D0E, 0x06099AF0u, 8u, c->r[14], 255u);
intro:
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, st05vs::F_06099D0E, 0x06099AFCu, 9u, c->r[14], 255u);
    wr32(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, st05vs::F_06099D0E, 0x06099B08u, 10u, c->r[14], 255u);
    c->r[4] = c->r[0];
    switch (rd8(c->r[14] + STEP)) {
    case 0:
        command_to(c, 2, 5);
        command_to(c, 1, 5);
        wr32(c->r[14] + COUNTDOWN, 64);
        wr8(c->r[14] + STEP, 1);
        goto epilogue;
    case 1:
        // Message 1 once the display effect has finished and the countdown has run out (ST12VS.BIN holds
        // the step at the same address), the frame released there.
        st05vs_06099B48(c);
        return;
    case 2:
        GCALL(c, game::F_06064C3E, 0x06099B7Eu);
        if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
        if (rd8(k0::STORY_NEXT) != 0) {
            wr32(c->r[14] + COUNTDOWN, 64);
            command_to(c, 2, 10);
            command_to(c, 1, 10);
            wr8(c->r[14] + STEP, 6);
            goto epilogue;
        }
        // The first wave: one to three enemies from 256.0 beyond the right screen edge; R13 counts the
        // slots from 8.
        wr8(c->r[12] + 1, 2);
        wr8(c->r[12] + 5, 16);
        wr32(c->r[15] + 4, 0);
        c->r[4] = 3;
        GCALL(c, c->r[10], 0x06099BB8u);
        c->r[4] = c->r[0];
        GCALL(c, c->r[8], 0x06099BBEu);
        wr32(c->r[15] + 8, c->r[0]);
        c->r[13] = 8;
        do {
        intro_kind:
            c->r[4] = 5;
            GCALL(c, c->r[10], 0x06099BD0u);
            c->r[4] = c->r[0];
            GCALL(c, c->r[8], 0x06099BD6u);
            wr32(c->r[15] + 0, c->r[0]);
            GCALL(c, st05vs::F_060994CC, 0x06099BDEu);
            wr8(c->r[12] + 6, c->r[0]);
            c->r[1] = rd32(c->r[15] + 0);
            wr16(c->r[12] + 8, rd16(st05vs::WAVE_WORDS + 2 * c->r[1]));
            c->r[4] = rd32(st05vs::WAVE_KINDS + 4 * c->r[1]);
            c->r[5] = c->r[13];
            c->r[6] = rd32(c->r[11] + VIEW_R) + 0x01000000u;
            c->r[7] = 0x00600000u;
            GCALL(c, game::F_060620F6, 0x06099C10u);
            if (c->r[0] != 0) {
                c->r[4] = c->r[0];
                GCALL(c, game::F_06061B94, 0x06099C16u);
                if (c->r[0] != 0) wr16(c->r[0] + 128, rd16(c->r[0] + 128) & c->r[9]);
            }
            wr32(c->r[15] + 4, rd32(c->r[15] + 4) + 1);
            c->r[13] += 1;
        } while ((int32_t)rd32(c->r[15] + 8) >= (int32_t)rd32(c->r[15] + 4));
        command_to(c, 10, 6);
        command_to(c, 9, 6);
        command_to(c, 8, 6);
        wr8(c->r[14] + STEP, 3);
        goto epilogue;
    case 3:
        if (!settled(rd32(c->r[15] + 4)) || !settled(rd32(c->r[15] + 0)) || !settled(c->r[4])) goto epilogue;
        command_to(c, 10, 9);
        command_to(c, 9, 9);
        command_to(c, 8, 9);
        command_to(c, 2, 9);
        command_to(c, 1, 9);
        wr8(c->r[14] + STEP, 4);
        goto epilogue;
    case 4:
        command_to(c, 2, 3);
        command_to(c, 1, 3);
        wr32(c->r[14] + BANNER_TIME, 0);
        wr8(c->r[14] + BANNER, 5);
        c->r[4] = 175;
        GCALL(c, k0::F_060082B4, 0x06099C8Au);
        wr8(c->r[14] + STEP, 5);
        goto epilogue;
    case 5:
        if (rd8(c->r[14] + BANNER) != 0) goto epilogue;
        c->r[4] = c->r[14];
        GCALL(c, game::F_060625CC, 0x06099CA6u);
        wr8(PHASE, 0);
        wr8(c->r[14] + STEP, 7);
        goto epilogue;
    case 6:
        GCALL(c, game::F_06064C34, 0x06099CBCu);
        if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
        c->r[3] = rd32(c->r[14] + COUNTDOWN) - 1;
        wr32(c->r[14] + COUNTDOWN, c->r[3]);
        if (c->r[3] != 0) goto epilogue;
        wr8(k0::STORY_NEXT, 12);
        wr8(k0::STORY_END, 0xFF);
        wr8(c->r[14] + STEP, 7);
        goto epilogue;
    default: goto epilogue;
    }

epilogue:
    c->r[15] += LOCALS;
    pop_saves(c, st05vs::SAVES_0609950C);
    RTS(c);
}
