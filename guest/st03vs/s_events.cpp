// The stage's events: the extras' level roll, the event director (the stage's frame hook: the opening
// script, the waves of extras and their spawn loop, the closing branch, the banner) and the command step
// that moves one scripted actor a frame further.
//
// The director's frame (R15 after the prologue): +0, +4, +8 this frame's command results of slots 9, 8
// and 10 (in a wave; the spawn loops keep their counters there and at +12), +16 the banner's display
// record (60 bytes), +76 PR, +80 to +104 R8 to R14. Registers: R14 = the event record, R11 = the camera
// record, R13 = 0 (the opening's spawn loop counts its slots in it); from the mode step on R8 = depth
// 96.0, R9 = the absolute value routine, R10 = 0xFFFFFFFD, R12 = the spawn request.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t CAMERA = game::CAMERA;
constexpr uint32_t LOCALS = 76;
// Event record fields.
constexpr uint32_t PHASE = 10, SCRIPT = 11, COMMANDS = 12, BANNER = 26, ARRIVALS = 48, COUNTDOWN = 52,
                   CENTRE = 56, HALF_WIDTH = 76, PARAMS = 80, SAVED_L = 128, SAVED_R = 132, BANNER_TIME = 136;
// Camera record fields: the limits and the view's right edge.
constexpr uint32_t LIMIT_L = 400, LIMIT_R = 404, VIEW_R = 412;
// The banner's display record in the frame.
constexpr uint32_t RECORD = 16;

// Command code `code` to slot `slot` of the event record R14.
void command_to(sh2_ctx *c, uint32_t slot, uint32_t code) {
    wr8(c->r[14] + COMMANDS + slot, code);
}
// A command result that the scripts count as finished: an empty slot (negative) or done (1).
bool finished(uint32_t r) {
    return (int32_t)r < 0 || r == 1;
}

enum director_entry : uint32_t {
    D_START = 0x060994F0u,
    D_BODY = 0x060994FEu,
    D_WAVE_SET = 0x06099594u,
    D_BANNER_9 = 0x06099770u,
    D_WAVE_5 = 0x060997F2u,
    D_WAVE_LOOP = 0x0609996Cu,
    D_WAVE_END = 0x06099A48u,
    D_OPENING = 0x06099AF0u,
    D_OPEN_1 = 0x06099B48u,
    D_OPEN_LOOP = 0x06099BCAu,
};

}  // namespace

// 060994F0: the event director, R4 = the event record: pushes R14, R14 = R4, pushes R13 to R9.
// 060994FE: the director's body: pushes R8 and PR, the locals, the whole frame, the epilogue.
// 06099594: a wave's start past the event record's clearing: the framing, slot 11's byte, the frame.
// 06099770: the end of banner state 9 (R6 = its pattern), the drawing and the rest of the frame.
// 060997F2: the wave's states from 5 on, R0 = the state.
// 0609996C: the wave's spawn loop past an extra's spawn, R0 = the new actor.
// 06099A48: the end of a wave: the actors marked, the event mode 0, the camera limits back.
// 06099AF0: the opening script's states from 1 on, R0 = the state, R4 = slot 10's command result.
// 06099B48: the end of the opening's state 1: message 1, state 2.
// 06099BCA: the opening's spawn loop past the kind roll, R0 = the kind index, R13 = the slot.
SH2_INNER(st03vs_director, 0x060994F0u, 0x060994FEu, 0x06099594u, 0x06099770u, 0x060997F2u, 0x0609996Cu,
          0x06099A48u, 0x06099AF0u, 0x06099B48u, 0x06099BCAu)
void st03vs_director(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case D_START: break;
    case D_BODY: goto body;
    case D_WAVE_SET: goto wave_set;
    case D_BANNER_9: goto banner_9;
    case D_WAVE_5: goto wave_5;
    case D_WAVE_LOOP: goto wave_spawned;
    case D_WAVE_END: goto wave_end;
    case D_OPENING: goto opening;
    case D_OPEN_1: goto opening_1_end;
    case D_OPEN_LOOP: goto opening_kind;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    for (uint32_t n = 13; n >= 9; --n) push(c, c->r[n]);
body:
    push_saves(c, st03vs::SAVES_060994F0, 6);
    c->r[15] -= LOCALS;
    c->r[11] = CAMERA;
    c->r[13] = 0;

    // The phase step: the opening on the first frame, then a wave whenever nothing runs and the extras'
    // slots are empty.
    c->r[0] = rds8(c->r[14] + PHASE);
    if (c->r[0] == 0) {
        wr8(EVENT, 1);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060621BC, 0x0609951Cu);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606261A, 0x06099524u);
        c->r[2] = rd32(c->r[11] + LIMIT_L) + rd32(c->r[11] + LIMIT_R);
        wr32(c->r[14] + CENTRE, (uint32_t)((int32_t)c->r[2] / 2));
        wr32(c->r[14] + HALF_WIDTH, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060626F0, 0x0609954Au);
        wr8(c->r[14] + PHASE, 1);
    } else if (c->r[0] == 1) {
        GCALL(c, game::F_06062568, 0x0609956Eu);
        if (c->r[0] != 0) goto banner;
        GCALL_ARGS(c, game::F_0606352A, 0x0609957Cu, 8u, 10u);
        if (c->r[0] != 0) goto banner;
        wr8(EVENT, 2);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060621BC, 0x06099596u);
    wave_set:
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606261A, 0x0609959Eu);
        wr8(c->r[14] + COMMANDS + 11, 0xFF);
    }

    // The banner: a display record built in the frame, stepped by its state and drawn.
banner:
    if (rds8(c->r[14] + BANNER) == 0) goto modes;
    c->r[4] = c->r[15] + RECORD;
    GCALL(c, k0::F_06005C82, 0x060995B6u);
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
    c->r[4] = 384;
    c->r[5] = 181;
    c->r[6] = 182;
    c->r[7] = 183;
    c->r[3] = rd32(c->r[14] + BANNER_TIME);
    switch (rds8(c->r[14] + BANNER)) {
    case 1:
    case 3:
        wr16(c->r[1] + 8, rds8(c->r[14] + BANNER) == 1 ? 183 : 184);
        wr16(c->r[1] + 16, c->r[4]);
        c->r[3] += 8;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        wr16(c->r[1] + 18, c->r[3]);
        if ((int32_t)c->r[3] >= 384) wr8(c->r[14] + BANNER, rds8(c->r[14] + BANNER) + 1);
        break;
    case 2:
    case 4:
        wr16(c->r[1] + 8, rds8(c->r[14] + BANNER) == 2 ? 183 : 184);
        wr16(c->r[1] + 16, c->r[4]);
        wr16(c->r[1] + 18, c->r[4]);
        break;
    case 5:
        wr16(c->r[1] + 8, c->r[5]);
        wr16(c->r[1] + 16, c->r[4]);
        c->r[3] += 6;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        wr16(c->r[1] + 18, c->r[3]);
        if ((int32_t)c->r[3] >= 384) wr8(c->r[14] + BANNER, 7);
        break;
    case 6:
        wr16(c->r[1] + 8, c->r[5]);
        wr16(c->r[1] + 16, c->r[4]);
        c->r[3] -= 12;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        wr16(c->r[1] + 18, c->r[3]);
        if (c->r[3] == 0) wr8(c->r[14] + BANNER, 8);
        break;
    case 7:
        wr16(c->r[1] + 8, c->r[5]);
        wr16(c->r[1] + 16, c->r[4]);
        wr16(c->r[1] + 18, c->r[4]);
        c->r[3] -= 16;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        if (c->r[3] != 0) break;
        wr8(c->r[14] + BANNER, 8);
        c->r[4] = 176;
        GCALL(c, k0::F_060082B4, 0x06099712u);
        break;
    case 8:
        wr16(c->r[1] + 8, c->r[6]);
        wr16(c->r[1] + 18, c->r[4]);
        c->r[3] += 24;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        wr16(c->r[1] + 16, c->r[3]);
        if ((int32_t)c->r[3] >= 384) wr8(c->r[14] + BANNER, 9);
        break;
    case 9:
        wr16(c->r[1] + 16, c->r[4]);
        wr16(c->r[1] + 18, c->r[4]);
    banner_9:
        c->r[1] = c->r[15] + RECORD;
        wr16(c->r[1] + 8, c->r[6]);
        c->r[3] = rd32(c->r[14] + BANNER_TIME) - 16;
        wr32(c->r[14] + BANNER_TIME, c->r[3]);
        if (c->r[3] == 0) wr8(c->r[14] + BANNER, 0);
        break;
    default: break;
    }
    c->r[4] = c->r[15] + RECORD;
    GCALL(c, k0::F_0600FC9C, 0x06099782u);

    // The mode step: in a wave the five command steps, then the wave's state.
modes:
    c->r[8] = 0x00600000u;
    c->r[9] = k0::F_0601BBBC;
    c->r[12] = game::SPAWN;
    c->r[10] = 0xFFFFFFFDu;
    if (rds8(EVENT) != 2) goto opening_test;
    GCALL_ARGS(c, st03vs::F_06099CF6, 0x060997A2u, 1u, c->r[14], (uint32_t)rds8(k0::STORY_PARTY + 1));
    GCALL_ARGS(c, st03vs::F_06099CF6, 0x060997AEu, 2u, c->r[14], (uint32_t)rds8(k0::STORY_PARTY + 2));
    GCALL_ARGS(c, st03vs::F_06099CF6, 0x060997B8u, 8u, c->r[14], 255u);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, st03vs::F_06099CF6, 0x060997C4u, 9u, c->r[14], 255u);
    wr32(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, st03vs::F_06099CF6, 0x060997D0u, 10u, c->r[14], 255u);
    wr32(c->r[15] + 8, c->r[0]);
    c->r[0] = rds8(c->r[14] + SCRIPT);
    if (c->r[0] == 0) {
        GCALL(c, game::F_060624B0, 0x060997E6u);
        if (c->r[0] != 0) goto opening_test;
        wr32(c->r[14] + SAVED_L, rd32(c->r[11] + LIMIT_L));
        wr32(c->r[14] + SAVED_R, rd32(c->r[11] + LIMIT_R));
        wr32(c->r[11] + LIMIT_L, 0);
        wr32(c->r[11] + LIMIT_R, 0x70000000u);
        wr32(c->r[14] + ARRIVALS, 0);
        wr32(c->r[14] + PARAMS + 8, 0);
        wr32(c->r[14] + PARAMS + 4, 0);
        command_to(c, 2, 7);
        command_to(c, 1, 7);
        wr32(c->r[14] + COUNTDOWN, 48);
        wr32(c->r[14] + 44, 0);
        wr8(c->r[14] + SCRIPT, 1);
        goto opening_test;
    }
    if (c->r[0] == 1) {
        GCALL(c, game::F_060624B0, 0x0609982Au);
        if (c->r[0] != 0) goto opening_test;
        c->r[3] = rd32(c->r[14] + COUNTDOWN) - 1;
        wr32(c->r[14] + COUNTDOWN, c->r[3]);
        if (c->r[3] != 0) goto opening_test;
        wr8(c->r[14] + BANNER, 0);
        command_to(c, 2, 8);
        command_to(c, 1, 8);
        wr32(c->r[14] + COUNTDOWN, 64);
        wr8(c->r[14] + SCRIPT, 2);
        goto opening_test;
    }
    if (c->r[0] == 2) {
        GCALL(c, game::F_06064C34, 0x06099860u);
        if ((c->r[0] & 0xFFFFu) != 0) goto opening_test;
        c->r[3] = rd32(c->r[14] + COUNTDOWN) - 1;
        wr32(c->r[14] + COUNTDOWN, c->r[3]);
        if (c->r[3] != 0) goto opening_test;
        command_to(c, 2, 4);
        command_to(c, 1, 4);
        GCALL_ARGS(c, game::F_06064BD6, 0x0609988Cu, 2u, 28u);
        wr8(c->r[14] + SCRIPT, 3);
        goto opening_test;
    }
    if (c->r[0] == 3) {
        GCALL(c, game::F_06064C3E, 0x060998A0u);
        if ((c->r[0] & 0xFFFFu) != 0) goto opening_test;
        if (rds8(k0::STORY_NEXT) != 0) {
            wr32(c->r[14] + COUNTDOWN, 64);
            command_to(c, 2, 11);
            command_to(c, 1, 11);
            wr8(c->r[14] + SCRIPT, 7);
            goto opening_test;
        }
        // The wave's extras: one to three, from beyond the saved right limit.
        wr8(c->r[12] + 1, 2);
        wr8(c->r[12] + 5, 16);
        wr32(c->r[15] + 8, 0);
        c->r[4] = 3;
        GCALL(c, game::F_06063504, 0x060998E2u);
        c->r[4] = c->r[0];
        GCALL(c, c->r[9], 0x060998E8u);
        wr32(c->r[15] + 12, c->r[0]);
        wr32(c->r[15] + 4, 8);
        do {
            c->r[4] = 5;
            GCALL(c, game::F_06063504, 0x060998FAu);
            c->r[4] = c->r[0];
            GCALL(c, c->r[9], 0x06099900u);
            wr32(c->r[15] + 0, c->r[0]);
            GCALL(c, st03vs::F_060994B0, 0x06099908u);
            wr8(c->r[12] + 6, c->r[0]);
            c->r[1] = rd32(c->r[15] + 0);
            wr16(c->r[12] + 8, rd16(st03vs::EXTRA_WORDS + 2 * c->r[1]));
            c->r[4] = rd32(st03vs::EXTRA_KINDS + 4 * c->r[1]);
            c->r[5] = rd32(c->r[15] + 4);
            c->r[6] = rd32(c->r[14] + SAVED_R) + 0x01000000u;
            c->r[7] = c->r[8];
            GCALL(c, game::F_060620F6, 0x0609996Cu);
        wave_spawned:
            c->r[4] = c->r[0];
            GCALL(c, game::F_06061B94, 0x06099972u);
            wr16(c->r[0] + 128, rd16(c->r[0] + 128) & c->r[10]);
            wr32(c->r[15] + 8, rd32(c->r[15] + 8) + 1);
            wr32(c->r[15] + 4, rd32(c->r[15] + 4) + 1);
        } while ((int32_t)rd32(c->r[15] + 8) <= (int32_t)rd32(c->r[15] + 12));
        command_to(c, 10, 6);
        command_to(c, 9, 6);
        command_to(c, 8, 6);
        command_to(c, 2, 6);
        command_to(c, 1, 6);
        c->r[2] = rd32(c->r[14] + SAVED_R) + rd32(c->r[14] + SAVED_L);
        wr32(c->r[14] + CENTRE, (uint32_t)((int32_t)c->r[2] / 2));
        wr8(c->r[14] + SCRIPT, 4);
        goto opening_test;
    }
    if (c->r[0] == 4) {
        GCALL(c, game::F_060624B0, 0x060999D6u);
        if (c->r[0] != 0) goto opening_test;
        if (!finished(rd32(c->r[15] + 4)) || !finished(rd32(c->r[15] + 0)) || !finished(rd32(c->r[15] + 8)))
            goto opening_test;
        command_to(c, 10, 9);
        command_to(c, 9, 9);
        command_to(c, 8, 9);
        command_to(c, 2, 9);
        command_to(c, 1, 9);
        wr8(c->r[14] + SCRIPT, 5);
        goto opening_test;
    }
wave_5:
    if (c->r[0] == 5) {
        wr32(c->r[14] + BANNER_TIME, 0);
        wr8(c->r[14] + BANNER, 5);
        c->r[4] = 175;
        GCALL(c, k0::F_060082B4, 0x06099A24u);
        wr8(c->r[14] + SCRIPT, 6);
        goto opening_test;
    }
    if (c->r[0] == 6) {
        if (rds8(c->r[14] + BANNER) != 0) goto opening_test;
    wave_end:
        c->r[4] = c->r[14];
        GCALL(c, game::F_060625CC, 0x06099A4Eu);
        wr8(EVENT, 0);
        wr32(c->r[11] + LIMIT_L, rd32(c->r[14] + SAVED_L));
        wr32(c->r[11] + LIMIT_R, rd32(c->r[14] + SAVED_R));
        wr8(c->r[14] + SCRIPT, 8);
        goto opening_test;
    }
    if (c->r[0] == 7) {
        GCALL(c, game::F_06064C34, 0x06099A7Eu);
        if ((c->r[0] & 0xFFFFu) != 0) goto opening_test;
        c->r[3] = rd32(c->r[14] + COUNTDOWN) - 1;
        wr32(c->r[14] + COUNTDOWN, c->r[3]);
        if (c->r[3] != 0) goto opening_test;
        wr8(k0::STORY_NEXT, 6);
        wr8(k0::STORY_END, 0xFF);
        wr8(c->r[14] + SCRIPT, 8);
    }

    // The opening script: the five command steps, then its state.
opening_test:
    if (rds8(EVENT) != 1) goto epilogue;
    GCALL_ARGS(c, st03vs::F_06099CF6, 0x06099AB4u, 1u, c->r[14], (uint32_t)rds8(k0::STORY_PARTY + 1));
    GCALL_ARGS(c, st03vs::F_06099CF6, 0x06099AC0u, 2u, c->r[14], (uint32_t)rds8(k0::STORY_PARTY + 2));
    GCALL_ARGS(c, st03vs::F_06099CF6, 0x06099ACAu, 8u, c->r[14], 255u);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, st03vs::F_06099CF6, 0x06099AD6u, 9u, c->r[14], 255u);
    wr32(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, st03vs::F_06099CF6, 0x06099AE2u, 10u, c->r[14], 255u);
    c->r[4] = c->r[0];
    c->r[0] = rds8(c->r[14] + SCRIPT);
    if (c->r[0] == 0) {
        command_to(c, 2, 5);
        command_to(c, 1, 5);
        wr32(c->r[14] + COUNTDOWN, 64);
        wr8(c->r[14] + SCRIPT, 1);
        goto epilogue;
    }
    c->t = c->r[0] == 1;
opening:
    if (c->r[0] == 1) {
        c->r[3] = rd32(game::DISPLAY_EFFECT_PTR);
        if (rd16(c->r[3] + 12) != 0) goto epilogue;
        c->r[3] = rd32(c->r[14] + COUNTDOWN) - 1;
        wr32(c->r[14] + COUNTDOWN, c->r[3]);
        if (c->r[3] != 0) goto epilogue;
    opening_1_end:
        GCALL_ARGS(c, game::F_06064BD6, 0x06099B52u, 1u, 28u);
        wr8(c->r[14] + SCRIPT, 2);
        goto epilogue;
    }
    if (c->r[0] == 2) {
        GCALL(c, game::F_06064C3E, 0x06099B64u);
        if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
        if (rds8(k0::STORY_NEXT) != 0) {
            wr32(c->r[14] + COUNTDOWN, 64);
            command_to(c, 2, 10);
            command_to(c, 1, 10);
            wr8(c->r[14] + SCRIPT, 6);
            goto epilogue;
        }
        // The opening's extras, from beyond the view's right edge; R13 counts the slots.
        wr8(c->r[12] + 1, 2);
        wr8(c->r[12] + 5, 16);
        wr32(c->r[15] + 4, 0);
        c->r[4] = 3;
        GCALL(c, game::F_06063504, 0x06099BA4u);
        c->r[4] = c->r[0];
        GCALL(c, c->r[9], 0x06099BAAu);
        wr32(c->r[15] + 8, c->r[0]);
        c->r[13] = 8;
        do {
            c->r[4] = 5;
            GCALL(c, game::F_06063504, 0x06099BC2u);
            c->r[4] = c->r[0];
            GCALL(c, c->r[9], 0x06099BCAu);
        opening_kind:
            wr32(c->r[15] + 0, c->r[0]);
            GCALL(c, st03vs::F_060994B0, 0x06099BD2u);
            wr8(c->r[12] + 6, c->r[0]);
            c->r[1] = rd32(c->r[15] + 0);
            wr16(c->r[12] + 8, rd16(st03vs::EXTRA_WORDS + 2 * c->r[1]));
            c->r[4] = rd32(st03vs::EXTRA_KINDS + 4 * c->r[1]);
            c->r[5] = c->r[13];
            c->r[6] = rd32(c->r[11] + VIEW_R) + 0x01000000u;
            c->r[7] = c->r[8];
            GCALL(c, game::F_060620F6, 0x06099C06u);
            c->r[4] = c->r[0];
            GCALL(c, game::F_06061B94, 0x06099C0Cu);
            wr16(c->r[0] + 128, rd16(c->r[0] + 128) & c->r[10]);
            wr32(c->r[15] + 4, rd32(c->r[15] + 4) + 1);
            c->r[13] += 1;
        } while ((int32_t)rd32(c->r[15] + 4) <= (int32_t)rd32(c->r[15] + 8));
        command_to(c, 10, 6);
        command_to(c, 9, 6);
        command_to(c, 8, 6);
        wr8(c->r[14] + SCRIPT, 3);
        goto epilogue;
    }
    if (c->r[0] == 3) {
        if (!finished(rd32(c->r[15] + 4)) || !finished(rd32(c->r[15] + 0)) || !finished(c->r[4]))
            goto epilogue;
        command_to(c, 10, 9);
        command_to(c, 9, 9);
        command_to(c, 8, 9);
        command_to(c, 2, 9);
        command_to(c, 1, 9);
        wr8(c->r[14] + SCRIPT, 4);
        goto epilogue;
    }
    if (c->r[0] == 4) {
        command_to(c, 2, 3);
        command_to(c, 1, 3);
        wr32(c->r[14] + BANNER_TIME, 0);
        wr8(c->r[14] + BANNER, 5);
        c->r[4] = 175;
        GCALL(c, k0::F_060082B4, 0x06099C86u);
        wr8(c->r[14] + SCRIPT, 5);
        goto epilogue;
    }
    if (c->r[0] == 5) {
        if (rds8(c->r[14] + BANNER) != 0) goto epilogue;
        c->r[4] = c->r[14];
        GCALL(c, game::F_060625CC, 0x06099CA2u);
        wr8(EVENT, 0);
        wr8(c->r[14] + SCRIPT, 7);
        goto epilogue;
    }
    if (c->r[0] == 6) {
        GCALL(c, game::F_06064C34, 0x06099CB8u);
        if ((c->r[0] & 0xFFFFu) != 0) goto epilogue;
        c->r[3] = rd32(c->r[14] + COUNTDOWN) - 1;
        wr32(c->r[14] + COUNTDOWN, c->r[3]);
        if (c->r[3] != 0) goto epilogue;
        wr8(k0::STORY_NEXT, 6);
        wr8(k0::STORY_END, 0xFF);
        wr8(c->r[14] + SCRIPT, 7);
    }

epilogue:
    c->r[15] += LOCALS;
    pop_saves(c, st03vs::SAVES_060994F0);
    RTS(c);
}

namespace {

// The command step of slot R12: R13 = the event record, R9 = 4 x slot, R14 = the actor, R10 = 0, R11 = 1,
// R7 = depth 96.0, R8 = -64.0, the frame's local word = the actor's X at the start.
enum command_entry : uint32_t {
    // 06099CF6: the command step, R4 = an actor-table slot, R5 = the event record: one frame of the slot's
    // command; R0 = the slot's command byte after it (sign-extended), -1 for an empty slot.
    K_START = 0x06099CF6u,
    // 06099EC8: the line-up's arrival number of a standing actor, then its place in the line.
    K_ARRIVAL = 0x06099EC8u,
};

// The post of slot R12 around the centre: R5 = its X, R6 = its depth (the other slots' as slot 10's).
void walk_post(sh2_ctx *c) {
    c->r[2] = rd32(c->r[13] + CENTRE);
    switch (c->r[12]) {
    case 1: c->r[5] = c->r[2] + c->r[8], c->r[6] = 0; break;
    case 2: c->r[5] = c->r[2] + c->r[8], c->r[6] = 0x00C00000u; break;
    case 8: c->r[5] = c->r[2] + 0x00400000u, c->r[6] = 0; break;
    case 9: c->r[5] = c->r[2] + 0x00800000u, c->r[6] = c->r[7]; break;
    default: c->r[5] = c->r[2] + 0x00400000u, c->r[6] = 0x00C00000u; break;
    }
}

}  // namespace

SH2_INNER(st03vs_command, 0x06099CF6u, 0x06099EC8u)
void st03vs_command(sh2_ctx *c, uint32_t e) {
    if (e == K_ARRIVAL) goto arrival;
    push_saves(c, st03vs::SAVES_06099CF6);
    c->r[15] -= 4;
    c->r[13] = c->r[5];
    c->r[12] = c->r[4];
    c->r[9] = 4 * c->r[12];
    c->r[14] = rd32(k0::STORY_ACTORS + c->r[9]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto leave;
    }
    wr32(c->r[15], rd32(c->r[14] + act::X));
    c->r[10] = 0;
    c->r[11] = 1;
    c->r[7] = 0x00600000u;
    c->r[8] = 0xFFC00000u;
    c->r[0] = rds8(c->r[13] + COMMANDS + c->r[12]) - 2;
    if (c->r[0] >= 10) goto result;
    c->r[0] = rds16(st03vs::COMMAND_CASES + 2 * c->r[0]);
    switch (c->r[0]) {
    case 0x1C: goto turn;
    case 0x30: goto get_ready;
    case 0x54: goto stand;
    case 0x64: goto place;
    case 0xA8: goto walk;
    case 0x152: goto line_up;
    case 0x1F8: goto pose;
    case 0x230: goto refill;
    case 0x24C: goto speak_3;
    case 0x262: goto speak_4;
    default: GJUMP(c, st03vs::COMMAND_BASE + (uint32_t)(int32_t)(int16_t)c->r[0]);
    }

    // Turn toward the slot parameter once standing.
turn:
    if (rd8(c->r[14] + act::ACTION) != 16) goto result;
    GCALL_ARGS(c, game::F_06062810, 0x06099D94u, c->r[14], rd32(c->r[13] + PARAMS + c->r[9]));
    goto done;
    // Get ready: from action 1, action 3 in motion mode 2.
get_ready:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    if (rd8(c->r[14] + act::ACTION) != 1) goto result;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099DACu);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + act::MOTION, 2);
    goto result;
stand:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099DC6u);
    wr8(c->r[14] + act::ACTION, 16);
    goto result;
    // Place: action 1; the two players at their posts left of the centre, facing right.
place:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099DD2u);
    wr8(c->r[14] + act::ACTION, 1);
    if (c->r[12] == 1 || c->r[12] == 2) {
        wr32(c->r[14] + act::X, rd32(c->r[13] + CENTRE) + c->r[8]);
        wr32(c->r[14] + act::DEPTH, c->r[12] == 1 ? 0u : 0x00C00000u);
        wr8(c->r[14] + act::FACING, 0);
    }
    goto done;
    // Walk to the slot's post, at most 640.0 ahead in one frame; on arrival P = the centre and code 2.
walk:
    walk_post(c);
    c->r[4] = c->r[5] - rd32(c->r[15]);
    GCALL(c, k0::F_0601BBBC, 0x06099E5Au);
    walk_post(c);
    if ((int32_t)c->r[0] > 0x02800000) {
        c->r[3] = rd32(c->r[14] + act::X);
        c->r[5] = (int32_t)c->r[5] >= (int32_t)c->r[3] ? c->r[3] + 0x02800000u : c->r[3] + 0xFD800000u;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062970, 0x06099E9Cu);
    if (c->r[0] != 0) goto result;
    wr32(c->r[13] + PARAMS + c->r[9], rd32(c->r[13] + CENTRE));
    wr8(c->r[13] + COMMANDS + c->r[12], 2);
    goto result;
    // Line up: an arrival number once standing (the first fixes the centre at its X and opens the
    // banner), then the line's place by the number.
line_up:
    if (rd32(c->r[13] + PARAMS + c->r[9]) != 0) goto line_place;
    if (rd8(c->r[14] + act::ACTION) != 16) goto result;
arrival:
    if (rd32(c->r[13] + ARRIVALS) == 0) {
        wr32(c->r[13] + CENTRE, rd32(c->r[15]));
        wr32(c->r[13] + HALF_WIDTH, c->r[10]);
        wr32(c->r[13] + BANNER_TIME, c->r[10]);
        wr8(c->r[13] + BANNER, 3);
    }
    wr32(c->r[13] + ARRIVALS, rd32(c->r[13] + ARRIVALS) + 1);
    wr32(c->r[13] + PARAMS + c->r[9], rd32(c->r[13] + ARRIVALS));
line_place:
    c->r[2] = rd32(c->r[13] + PARAMS + c->r[9]);
    c->r[5] = rd32(c->r[13] + CENTRE);
    if (c->r[2] == 1) {
        c->r[6] = 0;
    } else if (c->r[2] == 2) {
        c->r[5] += c->r[8];
        c->r[6] = 0x00100000u;
    } else {
        c->r[6] = c->r[7];
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062970, 0x06099F3Cu);
    if (c->r[0] != 0) goto result;
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    if (rd32(c->r[13] + PARAMS + c->r[9]) == 1) goto result;
    wr32(c->r[13] + PARAMS + c->r[9], rd32(c->r[13] + CENTRE));
    wr8(c->r[13] + COMMANDS + c->r[12], 2);
    goto result;
    // Pose: action 88 in motion mode 1, and the speaker's first or second line.
pose:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x06099F6Cu);
    wr8(c->r[14] + act::ACTION, 88);
    wr8(c->r[14] + act::MOTION, 1);
    if (rd32(c->r[13] + PARAMS + c->r[9]) != 1) goto result;
    c->r[4] = 4 * (uint32_t)rds8(k0::STORY_PARTY + c->r[12]) - 3 + (rd32(k0::STORY_FRAMES) & 1u);
    GCALL(c, game::F_06064B84, 0x06099F96u);
    goto result;
    // Refill: the points and the gauge at their maxima, the edge flags cleared, framed by the camera.
refill:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    wr16(c->r[14] + act::POINTS, rd16(c->r[14] + act::POINTS_MAX));
    wr16(c->r[14] + act::GAUGE, rd16(c->r[14] + act::GAUGE_MAX));
    wr8(c->r[14] + act::LIMITS, 0);
    wr8(c->r[14] + act::CAMERA_MARK, c->r[11]);
    goto result;
    // Speak line 3 or 4 when the message queue is empty.
speak_3:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    GCALL(c, game::F_06064C34, 0x06099FBEu);
    if ((c->r[0] & 0xFFFFu) != 0) goto result;
    c->r[4] = 4 * (uint32_t)rds8(k0::STORY_PARTY + c->r[12]) - 1;
    GCALL(c, game::F_06064B84, 0x06099FC8u);
    goto result;
speak_4:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
    GCALL(c, game::F_06064C34, 0x06099FD4u);
    if ((c->r[0] & 0xFFFFu) != 0) goto result;
    c->r[4] = 4 * (uint32_t)rds8(k0::STORY_PARTY + c->r[12]);
    GCALL(c, game::F_06064B84, 0x06099FE0u);
    goto result;

done:
    wr8(c->r[13] + COMMANDS + c->r[12], c->r[11]);
result:
    c->r[0] = rds8(c->r[13] + COMMANDS + c->r[12]);
leave:
    c->r[15] += 4;
    pop_saves(c, st03vs::SAVES_06099CF6);
    RTS(c);
}

// The extras' level roll; `inner` enters at player 1's level (R6 = the actor, R0 = the level's offset,
// R4 = the status bytes, R5 = the actor table, R14 = 0).
// 060994B0: the level of an extra: 40 plus the absolute value of a random remainder by the sum of the
// levels of the players in play (the raw random value when none is). R0 = R4 = the level.
// 060994C4: the roll from player 1's level.
SH2_INNER(st03vs_level_roll, 0x060994B0u, 0x060994C4u)
void st03vs_level_roll(sh2_ctx *c, uint32_t entry) {
    const bool inner = entry == 0x060994C4u;
    if (inner) goto first;
    push_saves(c, st03vs::SAVES_060994B0);
    c->r[14] = 0;
    c->r[4] = k0::STORY_PARTY;
    c->r[5] = k0::STORY_ACTORS;
    c->r[0] = act::LEVEL;
    if (rds8(c->r[4] + 1) & 0x80) goto second;
    c->r[6] = rd32(c->r[5] + 4);
first:
    c->r[14] = rd8(c->r[6] + c->r[0]);
second:
    if ((rds8(c->r[4] + 2) & 0x80) == 0) c->r[14] += rd8(rd32(c->r[5] + 8) + act::LEVEL);
    c->r[4] = c->r[14];
    GCALL(c, game::F_06063504, 0x060994DCu);
    c->r[4] = c->r[0];
    GCALL(c, k0::F_0601BBBC, 0x060994E2u);
    c->r[0] += 40;
    c->r[4] = c->r[0];
    pop_saves(c, st03vs::SAVES_060994B0);
    RTS(c);
}
