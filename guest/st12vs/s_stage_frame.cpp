// The stage's per-frame routine (GAME.BIN's system task calls it through the frame hook): the set-up of
// the first frame, the wave-end test, the banner drawn at the centre of the screen, the actor commands of
// the scripted slots, and the two scripts: the opening that places the players and brings the first
// wave, and the next wave that gathers the players and brings each further wave or the final lines.
//
// The frame (R15 after the prologue): +0, +4, +8 the command results of the opponent slots (and the
// spawn counters), +16 the banner's draw record (60 bytes), then PR and R8 to R14. Registers: R14 = the
// task record, R11 = the camera record, R13 = 0; from the dispatch on R8 = 96.0, R9 = 256.0, R10 = -3
// and R12 = the spawn request.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PHASE = k0::STORY_EVENT;  // 1 opening, 0 free play, 2 next wave
constexpr uint32_t LOCALS = 76;
// Task record fields.
constexpr uint32_t STATE = 10, STEP = 11, COMMANDS = 12, BANNER = 26, WAVE_CLEAR = 44, ARRIVALS = 48,
                   TIMER = 52, CENTRE = 56, HALF_WIDTH = 76, VALUES = 80, SAVED_L = 128, SAVED_R = 132,
                   BANNER_TIME = 136;
// Camera record fields: the limits and the current right screen edge.
constexpr uint32_t LIMIT_L = 400, LIMIT_R = 404, VIEW_R = 412;
// The banner's draw record in the frame.
constexpr uint32_t RECORD = 16;
constexpr uint32_t FULL = 384;

// Command `code` to slot `slot` of the task record R14.
void command_to(sh2_ctx *c, uint32_t slot, uint32_t code) {
    wr8(c->r[14] + COMMANDS + slot, code);
}
// A result the scripts count as idle: an empty slot (negative) or a completed command (1).
bool idle(uint32_t r) {
    return (int32_t)r < 0 || r == 1;
}

enum frame_entry : uint32_t {
    F_START = 0x06099508u,
    F_RUNNING = 0x06099594u,
    F_BANNER_8 = 0x06099770u,
    F_WAVE = 0x060997F2u,
    F_WAVE_0 = 0x06099866u,
    F_WAVE_LOOP = 0x0609996Cu,
    F_WAVE_5 = 0x06099A48u,
    F_OPENING = 0x06099AF0u,
    F_SPAWNER = 0x06099BCAu,
};

}  // namespace

// 06099B48: the opening's step 1, ST05VS.BIN's code at the same address
// (guest/common/stage_st05vs_script.cpp).
SH2_SAME(0x06099B48, st05vs_06099B48)

// 06099508: the per-frame routine, R4 = the task record (GAME.BIN's system task, once per frame).
// 06099594: the wave-end test past the update-suppression test, T set when it gave 0.
// 06099770: the end of banner sub-state 8 (sub-state 9), then the drawing and the dispatch.
// 060997F2: the next-wave script past the five commands (the results of slots 8, 9, 10 at +8, +0, +4).
// 06099866: the end of its step 0, R4 = the command bytes, R0 = the players' command, R3 = the timer.
// 0609996C: its spawn loop at the spawn request's selector, R7 = depth 96.0, the first pick at +0.
// 06099A48: its step 5, R3 = the banner sub-state (5).
// 06099AF0: the opening script past slot 8's command, R0 = its result, R5 = the record.
// 06099BCA: the opening's spawner, R3 = the random routine.
SH2_INNER(st12vs_stage_frame, 0x06099508u, 0x06099594u, 0x06099770u, 0x060997F2u, 0x06099866u, 0x0609996Cu,
          0x06099A48u, 0x06099AF0u, 0x06099BCAu)
void st12vs_stage_frame(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case F_START: break;
    case F_RUNNING: goto running;
    case F_BANNER_8: goto banner_8;
    case F_WAVE: goto wave;
    case F_WAVE_0: goto wave_0_end;
    case F_WAVE_LOOP: goto wave_loop;
    case F_WAVE_5: goto wave_5;
    case F_OPENING: goto opening;
    case F_SPAWNER: goto spawner;
    }
    push_saves(c, st12vs::SAVES_06099508);
    c->r[15] -= LOCALS;
    c->r[14] = c->r[4];
    c->r[11] = game::CAMERA;
    c->r[13] = 0;

    // The first frame opens the opening sequence; while running, a next wave begins when nothing
    // suppresses the update and the opponent slots 8 to 10 are empty.
    c->r[0] = rd8(c->r[14] + STATE);
    if (c->r[0] == 0) {
        wr8(PHASE, 1);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060621BC, 0x0609952Cu);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606261A, 0x06099534u);
        c->r[2] = rd32(c->r[11] + LIMIT_L) + rd32(c->r[11] + LIMIT_R);
        wr32(c->r[14] + CENTRE, (uint32_t)((int32_t)c->r[2] / 2));
        wr32(c->r[14] + HALF_WIDTH, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060626F0, 0x0609955Au);
        wr8(c->r[14] + STATE, 1);
        goto banner;
    }
    if (c->r[0] != 1) goto banner;
    GCALL(c, game::F_06062568, 0x06099590u);
    c->t = c->r[0] == 0;
running:
    if (!c->t) goto banner;
    GCALL_ARGS(c, game::F_0606352A, 0x060995A2u, 8u, 10u);
    if (c->r[0] != 0) goto banner;
    wr8(PHASE, 2);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060621BC, 0x060995B6u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606261A, 0x060995BEu);
    wr8(c->r[14] + COMMANDS + 11, 0xFF);

    // The banner: a draw record built in the frame, stepped by its sub-state and drawn.
banner:
    if (rd8(c->r[14] + BANNER) == 0) goto dispatch;
    c->r[4] = c->r[15] + RECORD;
    GCALL(c, k0::F_06005C82, 0x060995D6u);
    c->r[1] = c->r[15] + RECORD;
    wr32(c->r[1] + 40, rd32(game::DIR_87));
    wr32(c->r[1] + 36, 0x00068000u);
    wr16(c->r[1] + 2, 0);
    wr16(c->r[1] + 34, 0);
    wr16(c->r[1] + 28, 0x01FF);
    wr16(c->r[1] + 20, 0);
    wr16(c->r[1] + 22, 0);
    wr16(c->r[1] + 12, 160);
    wr16(c->r[1] + 14, 112);
    c->r[4] = FULL;
    c->r[3] = rd32(c->r[14] + BANNER_TIME);
    switch (rd8(c->r[14] + BANNER)) {
    case 1:
    case 3:
        c->r[3] += 8;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        wr16(c->r[1] + 8, rd8(c->r[14] + BANNER) == 1 ? 183 : 184);
        wr16(c->r[1] + 16, c->r[4]);
        wr16(c->r[1] + 18, rd16(c->r[14] + BANNER_TIME + 2));
        if ((int32_t)c->r[3] >= (int32_t)c->r[4]) wr8(c->r[14] + BANNER, rd8(c->r[14] + BANNER) + 1);
        goto draw;
    case 2:
    case 4:
        wr16(c->r[1] + 8, rd8(c->r[14] + BANNER) == 2 ? 183 : 184);
        wr16(c->r[1] + 16, c->r[4]);
        wr16(c->r[1] + 18, c->r[4]);
        goto draw;
    case 5:
        c->r[3] += 6;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        wr16(c->r[1] + 8, 181);
        wr16(c->r[1] + 16, c->r[4]);
        wr16(c->r[1] + 18, rd16(c->r[14] + BANNER_TIME + 2));
        if ((int32_t)c->r[3] >= (int32_t)c->r[4]) wr8(c->r[14] + BANNER, 7);
        goto draw;
    case 6:
        c->r[3] -= 12;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        wr16(c->r[1] + 8, 181);
        wr16(c->r[1] + 16, c->r[4]);
        wr16(c->r[1] + 18, rd16(c->r[14] + BANNER_TIME + 2));
        if (c->r[3] == 0) wr8(c->r[14] + BANNER, 8);
        goto draw;
    case 7:
        c->r[3] -= 16;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        wr16(c->r[1] + 8, 181);
        wr16(c->r[1] + 16, c->r[4]);
        wr16(c->r[1] + 18, c->r[4]);
        if (c->r[3] != 0) goto draw;
        wr8(c->r[14] + BANNER, 8);
        c->r[4] = 176;
        GCALL(c, k0::F_060082B4, 0x06099748u);
        goto draw;
    case 8:
        c->r[3] += 24;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        wr16(c->r[1] + 8, 182);
        wr16(c->r[1] + 16, rd16(c->r[14] + BANNER_TIME + 2));
        wr16(c->r[1] + 18, c->r[4]);
        if ((int32_t)c->r[3] < (int32_t)c->r[4]) goto draw;
    banner_8:
        wr8(c->r[14] + BANNER, 9);
        goto draw;
    case 9:
        c->r[3] -= 16;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        wr16(c->r[1] + 8, 182);
        wr16(c->r[1] + 16, c->r[4]);
        wr16(c->r[1] + 18, c->r[4]);
        if (c->r[3] == 0) wr8(c->r[14] + BANNER, 0);
        goto draw;
    default: goto draw;
    }
draw:
    c->r[4] = c->r[15] + RECORD;
    GCALL(c, k0::F_0600FC9C, 0x0609977Eu);

    // The dispatch: the next wave while the flag is 2, the opening while it is 1.
dispatch:
    c->r[8] = 0x00600000u;
    c->r[9] = 0x01000000u;
    c->r[10] = 0xFFFFFFFDu;
    c->r[12] = game::SPAWN;
    if (rd8(PHASE) != 2) goto opening_test;
    GCALL_ARGS(c, st12vs::F_06099D12, 0x060997A6u, 1u, c->r[14],
               (uint32_t)(int32_t)(int8_t)rd8(k0::STORY_PARTY + 1));
    GCALL_ARGS(c, st12vs::F_06099D12, 0x060997B2u, 2u, c->r[14],
               (uint32_t)(int32_t)(int8_t)rd8(k0::STORY_PARTY + 2));
    GCALL_ARGS(c, st12vs::F_06099D12, 0x060997BCu, 8u, c->r[14], 255u);
    wr32(c->r[15] + 8, c->r[0]);
    GCALL_ARGS(c, st12vs::F_06099D12, 0x060997C8u, 9u, c->r[14], 255u);
    wr32(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, st12vs::F_06099D12, 0x060997D4u, 10u, c->r[14], 255u);
    wr32(c->r[15] + 4, c->r[0]);

    // The next-wave script by its step.
wave:
    switch (rd8(c->r[14] + STEP)) {
    case 0:
        // The camera limits saved and opened, the players gathered.
        GCALL(c, game::F_060624B0, 0x06099806u);
        if (c->r[0] != 0) goto opening_test;
        wr32(c->r[14] + SAVED_L, rd32(c->r[11] + LIMIT_L));
        wr32(c->r[14] + SAVED_R, rd32(c->r[11] + LIMIT_R));
        wr32(c->r[11] + LIMIT_L, 0);
        wr32(c->r[11] + LIMIT_R, 0x70000000u);
        wr32(c->r[14] + ARRIVALS, 0);
        wr32(c->r[14] + VALUES + 8, 0);
        wr32(c->r[14] + VALUES + 4, 0);
        c->r[4] = c->r[14] + COMMANDS;
        c->r[0] = 7;
        c->r[3] = 48;
    wave_0_end:
        wr8(c->r[4] + 2, c->r[0]);
        wr8(c->r[4] + 1, c->r[0]);
        wr32(c->r[14] + TIMER, c->r[3]);
        wr32(c->r[14] + WAVE_CLEAR, 0);
        wr8(c->r[14] + STEP, 1);
        goto opening_test;
    case 1:
        GCALL(c, game::F_060624B0, 0x06099878u);
        if (c->r[0] != 0) goto opening_test;
        c->r[3] = rd32(c->r[14] + TIMER) - 1;
        wr32(c->r[14] + TIMER, c->r[3]);
        if (c->r[3] != 0) goto opening_test;
        wr8(c->r[14] + BANNER, 0);
        command_to(c, 2, 8);
        command_to(c, 1, 8);
        wr32(c->r[14] + TIMER, 64);
        wr8(c->r[14] + STEP, 2);
        goto opening_test;
    case 2:
        GCALL(c, game::F_06064C34, 0x060998A6u);
        if ((c->r[0] & 0xFFFFu) != 0) goto opening_test;
        c->r[3] = rd32(c->r[14] + TIMER) - 1;
        wr32(c->r[14] + TIMER, c->r[3]);
        if (c->r[3] != 0) goto opening_test;
        command_to(c, 2, 4);
        command_to(c, 1, 4);
        GCALL_ARGS(c, game::F_06064BD6, 0x060998D2u, 2u, 28u);
        wr8(c->r[14] + STEP, 3);
        goto opening_test;
    case 3:
        GCALL(c, game::F_06064C3E, 0x060998E6u);
        if ((c->r[0] & 0xFFFFu) != 0) goto opening_test;
        if (rd8(k0::STORY_NEXT) != 0) {
            wr32(c->r[14] + TIMER, 64);
            command_to(c, 2, 11);
            command_to(c, 1, 11);
            wr8(c->r[14] + STEP, 7);
            goto opening_test;
        }
        // The next one to three opponents from 256.0 beyond the saved right limit.
        wr8(c->r[12] + 1, 2);
        wr8(c->r[12] + 5, 16);
        wr32(c->r[15] + 8, 0);
        c->r[4] = 3;
        GCALL(c, game::F_06063504, 0x06099916u);
        c->r[4] = c->r[0];
        GCALL(c, k0::F_0601BBBC, 0x0609991Cu);
        wr32(c->r[15] + 12, c->r[0]);
        wr32(c->r[15] + 4, 8);
        if ((int32_t)c->r[0] < 0) goto wave_spawned;
        c->r[4] = 5;
        GCALL(c, game::F_06063504, 0x06099934u);
        c->r[4] = c->r[0];
        GCALL(c, k0::F_0601BBBC, 0x0609993Au);
        wr32(c->r[15] + 0, c->r[0]);
        GCALL(c, st12vs::F_060994C8, 0x06099942u);
        wr8(c->r[12] + 6, c->r[0]);
        c->r[7] = c->r[8];
    wave_loop:
        wr16(c->r[12] + 8, rd16(st12vs::WAVE_WORDS + 2 * rd32(c->r[15] + 0)));
        c->r[4] = rd32(st12vs::WAVE_KINDS + 4 * rd32(c->r[15] + 0));
        c->r[5] = rd32(c->r[15] + 4);
        c->r[6] = rd32(c->r[14] + SAVED_R) + c->r[9];
        GCALL(c, game::F_060620F6, 0x0609998Au);
        // No free actor record: no actor, so no display task either (and nothing written through a null
        // task).
        if (c->r[0] != 0) {
            c->r[4] = c->r[0];
            GCALL(c, game::F_06061B94, 0x06099990u);
            if (c->r[0] != 0) wr16(c->r[0] + 128, rd16(c->r[0] + 128) & c->r[10]);
        }
        wr32(c->r[15] + 8, rd32(c->r[15] + 8) + 1);
        wr32(c->r[15] + 4, rd32(c->r[15] + 4) + 1);
        if ((int32_t)rd32(c->r[15] + 8) <= (int32_t)rd32(c->r[15] + 12)) {
            c->r[4] = 5;
            GCALL(c, game::F_06063504, 0x060999B4u);
            c->r[4] = c->r[0];
            GCALL(c, k0::F_0601BBBC, 0x060999BAu);
            wr32(c->r[15] + 0, c->r[0]);
            GCALL(c, st12vs::F_060994C8, 0x060999C2u);
            wr8(c->r[12] + 6, c->r[0]);
            c->r[7] = c->r[8];
            goto wave_loop;
        }
    wave_spawned:
        command_to(c, 10, 6);
        command_to(c, 9, 6);
        command_to(c, 8, 6);
        command_to(c, 2, 6);
        command_to(c, 1, 6);
        c->r[2] = rd32(c->r[14] + SAVED_R) + rd32(c->r[14] + SAVED_L);
        wr32(c->r[14] + CENTRE, (uint32_t)((int32_t)c->r[2] / 2));
        wr8(c->r[14] + STEP, 4);
        goto opening_test;
    case 4:
        GCALL(c, game::F_060624B0, 0x060999F6u);
        if (c->r[0] != 0) goto opening_test;
        if (!idle(rd32(c->r[15] + 8)) || !idle(rd32(c->r[15] + 0)) || !idle(rd32(c->r[15] + 4)))
            goto opening_test;
        command_to(c, 10, 9);
        command_to(c, 9, 9);
        command_to(c, 8, 9);
        command_to(c, 2, 9);
        command_to(c, 1, 9);
        wr8(c->r[14] + STEP, 5);
        goto opening_test;
    case 5:
        c->r[3] = 5;
    wave_5:
        wr32(c->r[14] + BANNER_TIME, 0);
        wr8(c->r[14] + BANNER, c->r[3]);
        c->r[4] = 175;
        GCALL(c, k0::F_060082B4, 0x06099A5Cu);
        wr8(c->r[14] + STEP, 6);
        goto opening_test;
    case 6:
        if (rd8(c->r[14] + BANNER) != 0) goto opening_test;
        c->r[4] = c->r[14];
        GCALL(c, game::F_060625CC, 0x06099A74u);
        wr8(PHASE, 0);
        wr32(c->r[11] + LIMIT_L, rd32(c->r[14] + SAVED_L));
        wr32(c->r[11] + LIMIT_R, rd32(c->r[14] + SAVED_R));
        wr8(c->r[14] + STEP, 8);
        goto opening_test;
    case 7:
        GCALL(c, game::F_06064C34, 0x06099AA2u);
        if ((c->r[0] & 0xFFFFu) != 0) goto opening_test;
        c->r[3] = rd32(c->r[14] + TIMER) - 1;
        wr32(c->r[14] + TIMER, c->r[3]);
        if (c->r[3] != 0) goto opening_test;
        wr8(k0::STORY_NEXT, 29);
        wr8(k0::STORY_END, 0xFF);
        wr8(c->r[14] + STEP, 8);
        goto opening_test;
    default: goto opening_test;
    }

    // The opening: the commands of slots 1, 2 and 8, then the script.
opening_test:
    if (rd8(PHASE) != 1) goto epilogue;
    GCALL_ARGS(c, st12vs::F_06099D12, 0x06099AD4u, 1u, c->r[14],
               (uint32_t)(int32_t)(int8_t)rd8(k0::STORY_PARTY + 1));
    GCALL_ARGS(c, st12vs::F_06099D12, 0x06099AE0u, 2u, c->r[14],
               (uint32_t)(int32_t)(int8_t)rd8(k0::STORY_PARTY + 2));
    GCALL_ARGS(c, st12vs::F_06099D12, 0x06099AEAu, 8u, c->r[14], 255u);
    c->r[5] = c->r[14];

    // The opening script by its step, after the commands of slots 9 and 10.
opening:
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, st12vs::F_06099D12, 0x06099AFCu, 9u, c->r[5], 255u);
    wr32(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, st12vs::F_06099D12, 0x06099B08u, 10u, c->r[14], 255u);
    c->r[4] = c->r[0];
    switch (rd8(c->r[14] + STEP)) {
    case 0:
        command_to(c, 2, 5);
        command_to(c, 1, 5);
        wr32(c->r[14] + TIMER, 64);
        wr8(c->r[14] + STEP, 1);
        goto epilogue;
    case 1:
        // Message 1 once the display effect's first ramp has ended and the timer has run out: ST05VS.BIN's
        // step at the same address, the frame released there.
        st05vs_06099B48(c);
        return;
    case 2:
        GCALL(c, game::F_06064C3E, 0x06099B7Eu);
        if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
        if (rd8(k0::STORY_NEXT) != 0) {
            wr32(c->r[14] + TIMER, 64);
            command_to(c, 2, 10);
            command_to(c, 1, 10);
            wr8(c->r[14] + STEP, 6);
            goto epilogue;
        }
        wr8(c->r[12] + 1, 2);
        wr8(c->r[12] + 5, 16);
        c->r[3] = game::F_06063504;

        // The first one to three opponents from 256.0 beyond the right screen edge; R13 counts the
        // slots from 8.
    spawner:
        wr32(c->r[15] + 4, 0);
        c->r[4] = 3;
        GCALL(c, c->r[3], 0x06099BB8u);
        c->r[4] = c->r[0];
        GCALL(c, k0::F_0601BBBC, 0x06099BBEu);
        wr32(c->r[15] + 8, c->r[0]);
        c->r[13] = 8;
        if ((int32_t)c->r[0] >= 0) {
            do {
                c->r[4] = 5;
                c->r[3] = game::F_06063504;
                GCALL(c, c->r[3], 0x06099BD0u);
                c->r[4] = c->r[0];
                GCALL(c, k0::F_0601BBBC, 0x06099BD6u);
                wr32(c->r[15] + 0, c->r[0]);
                GCALL(c, st12vs::F_060994C8, 0x06099BDEu);
                wr8(c->r[12] + 6, c->r[0]);
                c->r[1] = rd32(c->r[15] + 0);
                wr16(c->r[12] + 8, rd16(st12vs::WAVE_WORDS + 2 * c->r[1]));
                c->r[4] = rd32(st12vs::WAVE_KINDS + 4 * c->r[1]);
                c->r[5] = c->r[13];
                c->r[6] = rd32(c->r[11] + VIEW_R) + c->r[9];
                c->r[7] = c->r[8];
                GCALL(c, game::F_060620F6, 0x06099C10u);
                // No free actor record: no actor, so no display task either.
                if (c->r[0] != 0) {
                    c->r[4] = c->r[0];
                    GCALL(c, game::F_06061B94, 0x06099C16u);
                    if (c->r[0] != 0) wr16(c->r[0] + 128, rd16(c->r[0] + 128) & c->r[10]);
                }
                wr32(c->r[15] + 4, rd32(c->r[15] + 4) + 1);
                c->r[13] += 1;
            } while ((int32_t)rd32(c->r[15] + 4) <= (int32_t)rd32(c->r[15] + 8));
        }
        command_to(c, 10, 6);
        command_to(c, 9, 6);
        command_to(c, 8, 6);
        wr8(c->r[14] + STEP, 3);
        goto epilogue;
    case 3:
        if (!idle(rd32(c->r[15] + 4)) || !idle(rd32(c->r[15] + 0)) || !idle(c->r[4])) goto epilogue;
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
        c->r[3] = rd32(c->r[14] + TIMER) - 1;
        wr32(c->r[14] + TIMER, c->r[3]);
        if (c->r[3] != 0) goto epilogue;
        wr8(k0::STORY_NEXT, 29);
        wr8(k0::STORY_END, 0xFF);
        wr8(c->r[14] + STEP, 7);
        goto epilogue;
    default: goto epilogue;
    }

epilogue:
    c->r[15] += LOCALS;
    pop_saves(c, st12vs::SAVES_06099508);
    RTS(c);
}
