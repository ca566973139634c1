// The per-frame stage routine: the first frame's set-up, the watch for the last opponent's defeat, and
// the two scenes it dispatches by the scene mode: the opening (the opponent brought in, the messages, the
// music faded out and track 19 started, the hand-over to the players) and the closing (the formation,
// the newcomer in slot 8, the messages, the colour ramps and fill, the ending and the exit code).
//
// Registers throughout: R14 = the event record, R13 = 0, R12 = the camera, R11 = 1, R10 = the actor
// table, R9 = GAME.BIN's spawn request (from the scene dispatch on), R8 = 2. Frame: R14 to R8 and PR
// pushed, then two local words: +0 slot 0's script result (the opening: slot 7's), +4 slot 7's.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st282/st282.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 8;
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t SLOT0 = k0::STORY_ACTORS, SLOT7 = k0::STORY_ACTORS + 4 * 7;

// event_record fields.
constexpr uint32_t EV_PHASE = 10;    // u8 0 first frame, 1 set up, 4 closing scene started
constexpr uint32_t EV_STATE = 11;    // s8 the running scene's state
constexpr uint32_t EV_COMMAND = 12;  // s8 per actor-table slot: its script command
constexpr uint32_t EV_COUNT = 48;    // s32 the opening's counter
constexpr uint32_t EV_TIMER = 52;    // s32 the scene states' frame timer
constexpr uint32_t EV_CENTRE = 56;   // s32 16.16 the scene's centre X
constexpr uint32_t EV_HALF = 76;     // s32 16.16 the camera window's half width
constexpr uint32_t EV_WORD = 80;     // s32 per actor-table slot: its script word

// Words outside the image.
constexpr uint32_t ZFX2_EC = 0x060288F4u;                  // u16 work copy of zfx2 register 0xEC
constexpr uint32_t MARK_DC = 0x0601D7DCu;                  // u8 set when the closing ran above difficulty 0
constexpr uint32_t SPAWN_1 = 1, SPAWN_6 = 6, SPAWN_8 = 8;  // the spawn request's preset fields

enum entry_point : uint32_t {
    E_HOOK = 0x06099490u,
    E_FIRST_FRAME = 0x060994C4u,
    E_CLOSING_PASS = 0x0609956Cu,
    E_CLOSING_PASS_2 = 0x06099594u,
    E_CLOSING_1_END = 0x06099670u,
    E_CLOSING_8 = 0x060997F2u,
    E_OPENING = 0x0609996Cu,
    E_OPENING_2 = 0x06099A48u,
    E_OPENING_5 = 0x06099AF0u,
    E_OPENING_6 = 0x06099B48u,
};

void command(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(c->r[14] + EV_COMMAND + slot, v);
}
void word(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(c->r[14] + EV_WORD + 4 * slot, v);
}
void state(sh2_ctx *c, uint32_t v) {
    wr8(c->r[14] + EV_STATE, v);
}
void timer(sh2_ctx *c, uint32_t v) {
    wr32(c->r[14] + EV_TIMER, v);
}
// The timer counted down; true when it reached 0.
bool expires(sh2_ctx *c) {
    timer(c, rd32(c->r[14] + EV_TIMER) - 1);
    return rd32(c->r[14] + EV_TIMER) == 0;
}
// The actor of slot 7 when it stands in action a.
bool slot7_in(uint32_t a) {
    const uint32_t p = rd32(SLOT7);
    return p != 0 && rd8(p + act::ACTION) == a;
}
uint32_t camera(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[12] + off);
}

}  // namespace

// 06099490: R4 = the event record: the frame above, the phase step, then the scene by the scene mode.
// 060994C4: the first frame's set-up from the record's reset. 0609956C: the closing pass from slot 0;
// 06099594: the closing pass from the fourth fixed character, then the closing scene's state.
// 06099670: the closing scene's state 1 past its test, before its call (R3 = 15, R5 = its depth
// 0x00C00000): the state's stores from the first (slot 7's word and command, each a constant), the call
// and the rest.
// 060997F2: the closing scene's state 8 past its tests (R2 = the zfx2 0x110 work copy's address).
// 0609996C: the opening scene's state R0. 06099A48: its state 2, R0 = the message queue's head.
// 06099AF0: its state 5, T = the queue is empty. 06099B48: its state 6's right camera limit, R3 = 400.0.
SH2_INNER(st282_scenes, 0x06099490u, 0x060994C4u, 0x0609956Cu, 0x06099594u, 0x06099670u, 0x060997F2u,
          0x0609996Cu, 0x06099A48u, 0x06099AF0u, 0x06099B48u)
void st282_scenes(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0;
    int32_t d = 0, ramp = 0;
    switch (e) {
    case E_HOOK: break;
    case E_FIRST_FRAME: goto first_frame;
    case E_CLOSING_PASS: goto closing_pass;
    case E_CLOSING_PASS_2: goto closing_pass_2;
    case E_CLOSING_1_END: goto closing_1_end;
    case E_CLOSING_8: goto closing_8;
    case E_OPENING: goto opening;
    case E_OPENING_2: goto opening_2;
    case E_OPENING_5: goto opening_5;
    case E_OPENING_6: goto opening_6;
    }
    push_saves(c, st282::SAVES_06099490);
    c->r[15] -= LOCALS;
    c->r[8] = 2;
    c->r[10] = k0::STORY_ACTORS;
    c->r[11] = 1;
    c->r[12] = game::CAMERA;
    c->r[13] = 0;
    c->r[14] = c->r[4];

    // The phase step: the first frame's set-up, or in play the watch for slot 7's action 114.
    switch (rd8(c->r[14] + EV_PHASE)) {
    case 0:
        wr8(k0::ENDING, c->r[13]);
        wr8(EVENT, c->r[11]);
    first_frame:
        GCALL_ARGS(c, game::F_060621BC, 0x060994CAu, c->r[14]);
        GCALL_ARGS(c, game::F_0606261A, 0x060994D2u, c->r[14]);
        wr32(c->r[14] + EV_CENTRE, 0x01F00000u);
        wr32(c->r[14] + EV_HALF, 0x01400000u);
        GCALL_ARGS(c, game::F_060626F0, 0x060994E2u, c->r[14]);
        wr32(c->r[12] + cam::HEIGHT, 0xFF600000u);
        wr32(c->r[12] + cam::DEPTH, (uint32_t)rds16(c->r[12] + 418) << 16);
        wr8(c->r[14] + EV_PHASE, c->r[11]);
        break;
    case 1:
        GCALL(c, game::F_06062568, 0x06099504u);
        if (c->r[0] != 0) break;
        a = rd32(c->r[10] + 4 * 7);
        if (a == 0 || rd8(a + act::ACTION) != 114) break;
        GCALL_ARGS(c, game::F_0606C5F0, 0x06099518u, a);
        wr8(a + act::ACTION, 101);
        wr8(a + act::MOTION, 1);
        wr8(EVENT, c->r[8]);
        GCALL_ARGS(c, game::F_060621BC, 0x0609952Cu, c->r[14]);
        GCALL_ARGS(c, game::F_0606261A, 0x06099534u, c->r[14]);
        wr8(c->r[14] + EV_PHASE, 4);
        break;
    default: break;
    }

    // The scene by the scene mode.
    c->r[9] = game::SPAWN;
    if ((int32_t)rds8(EVENT) != (int32_t)c->r[8]) goto mode_1;

    // The closing pass: slot 0, the five fixed characters, slots 7 and 8.
closing_pass:
    GCALL_ARGS(c, st282::F_06099B9C, 0x06099576u, 0u, c->r[14], 0u);
    wr32(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, st282::F_06099B9C, 0x06099580u, rd32(game::FIXED_SLOTS + 0), c->r[14], 1u);
    GCALL_ARGS(c, st282::F_06099B9C, 0x0609958Au, rd32(game::FIXED_SLOTS + 4), c->r[14], 2u);
    GCALL_ARGS(c, st282::F_06099B9C, 0x06099594u, rd32(game::FIXED_SLOTS + 8), c->r[14], 3u);
closing_pass_2:
    GCALL_ARGS(c, st282::F_06099B9C, 0x0609959Eu, rd32(game::FIXED_SLOTS + 12), c->r[14], 4u);
    GCALL_ARGS(c, st282::F_06099B9C, 0x060995A8u, rd32(game::FIXED_SLOTS + 16), c->r[14], 5u);
    GCALL_ARGS(c, st282::F_06099B9C, 0x060995B2u, 7u, c->r[14], 255u);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, st282::F_06099B9C, 0x060995BCu, 8u, c->r[14], 255u);
    c->r[5] = c->r[0];
    ramp = (int32_t)rds16(rd32(game::DISPLAY_EFFECT_PTR) + 12);

    // The closing scene's state (states 11 and up do nothing).
    switch ((int8_t)rd8(c->r[14] + EV_STATE)) {
    case 0:
        GCALL(c, game::F_060624B0, 0x0609961Au);
        if (c->r[0] != 0) break;
        wr32(c->r[12] + cam::LIMIT_L, c->r[13]);
        wr32(c->r[12] + cam::LIMIT_R, 0x70000000u);
        for (uint32_t s = 0; s <= 5; ++s) command(c, s, 7);
        wr32(c->r[14] + EV_HALF, c->r[13]);
        state(c, 1);
        break;
    case 1:
        GCALL(c, game::F_060624B0, 0x06099656u);
        if (c->r[0] != 0) break;
    closing_1_end:
        word(c, 7, c->r[13]);
        command(c, 7, 15);
        GCALL_ARGS(c, game::F_06062BC4, 0x06099680u, camera(c, cam::EDGE_L) - 0x01400000u, 0x00C00000u);
        timer(c, 64);
        state(c, 2);
        break;
    case 2:
        GCALL(c, game::F_060624B0, 0x06099690u);
        if (c->r[0] != 0 || rd32(c->r[15] + 4) != 1 || !expires(c)) break;
        command(c, 7, 3);
        for (uint32_t s = 1; s <= 5; ++s) command(c, s, 3);
        GCALL_ARGS(c, game::F_06064B84, 0x060996BAu, 7u);
        timer(c, 64);
        state(c, 3);
        break;
    case 3:
        GCALL(c, game::F_06064C34, 0x060996CAu);
        if (c->r[0] != 0) break;
        wr8(c->r[9] + SPAWN_1, c->r[13]);
        wr8(c->r[9] + SPAWN_6, 50);
        wr16(c->r[9] + SPAWN_8, c->r[13]);
        GCALL_ARGS(c, game::F_060620F6, 0x060996EEu, 55u, 8u, camera(c, cam::EDGE_R) + 0x01000000u, 0u);
        word(c, 8, c->r[13]);
        command(c, 8, 16);
        timer(c, 64);
        state(c, 4);
        break;
    case 4:
        if (c->r[5] != 17 || !expires(c)) break;
        GCALL_ARGS(c, game::F_06064B84, 0x06099722u, 8u);
        GCALL_ARGS(c, game::F_06064B84, 0x0609972Au, 9u);
        state(c, 5);
        break;
    case 5:
        GCALL(c, game::F_06064C34, 0x06099738u);
        if (c->r[0] != 0) break;
        command(c, 7, 5);
        state(c, 6);
        break;
    case 6:
        if (!slot7_in(16)) break;
        command(c, 1, 14);
        command(c, 2, 14);
        state(c, 7);
        break;
    case 7:
        GCALL(c, game::F_06064C34, 0x06099778u);
        if (c->r[0] != 0) break;
        for (uint32_t s = 1; s <= 5; ++s) command(c, s, 5);
        word(c, 0, 128);
        command(c, 0, 19);
        word(c, 7, 32);
        command(c, 7, 18);
        timer(c, 128);
        state(c, 8);
        break;
    case 8:
        if (rd32(c->r[15] + 0) != 21 || !expires(c)) break;
        c->r[2] = k0::ZFX2_OFFSET_ENABLE;
    closing_8:
        wr16(c->r[2], 0x6300);
        GCALL_ARGS(c, game::F_06063760, 0x060997FEu, 0x6Eu, 0x6Eu, 0x82u);
        GCALL_ARGS(c, game::F_06063796, 0x0609980Eu, 0u, 60u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        GCALL_ARGS(c, game::F_060635E0, 0x0609981Au, 0u, k0::COLOUR_OFFSET_BASE, k0::COLOUR_OFFSET_BASE);
        GCALL_ARGS(c, game::F_06062452, 0x06099822u, 0x00030000u);
        a = rd32(c->r[14] + EV_WORD + 4 * 7);
        if (a != 0) wr16(a + act::STATE, c->r[8]);
        state(c, 9);
        break;
    case 9:
        if (ramp != 0) break;
        GCALL_ARGS(c, game::F_06063760, 0x06099848u, 0xF0u, 0xF0u, 0xFFu);
        GCALL_ARGS(c, game::F_06063796, 0x06099856u, 0u, 15u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        state(c, 10);
        break;
    case 10:
        if (ramp != 0) break;
        for (uint32_t s = 1; s <= 5; ++s) command(c, s, 22);
        a = rd32(c->r[14] + EV_WORD + 4 * 8);
        if (a != 0) wr16(a + act::STATE, c->r[8]);
        for (uint32_t i = 0; i < 2048; i += 4)
            for (uint32_t j = 0; j < 4; ++j) wr16(k0::COLOURS + 2 * (i + j), 0x5210);
        d = 0;
        for (uint32_t s = 1; s <= 2; ++s) {
            a = rd32(c->r[10] + 4 * s);
            if (a != 0) d += (int32_t)rds16(a + 254);
        }
        wr8(k0::ENDING, d < 0 ? 1u : 0u);
        if (rd8(k0::DIFFICULTY) != 0) wr8(MARK_DC, c->r[11]);
        wr8(k0::STORY_END, 0xFE);
        state(c, 11);
        break;
    default: break;
    }

    // The opening pass: slot 0, the five fixed characters, slot 7; then the opening scene's state.
mode_1:
    if ((int32_t)rds8(EVENT) != (int32_t)c->r[11]) goto exit;
    GCALL_ARGS(c, st282::F_06099B9C, 0x0609992Au, 0u, c->r[14], 0u);
    for (uint32_t i = 1; i <= 5; ++i)
        GCALL_ARGS(c, st282::F_06099B9C, 0x0609993Cu, rd32(game::FIXED_SLOTS + 4 * (i - 1)), c->r[14], i);
    GCALL_ARGS(c, st282::F_06099B9C, 0x06099962u, 7u, c->r[14], 255u);
    wr32(c->r[15] + 0, c->r[0]);
    c->r[0] = rds8(c->r[14] + EV_STATE);

opening:
    switch ((int32_t)c->r[0]) {
    case 0:
        wr8(c->r[9] + SPAWN_1, c->r[13]);
        wr8(c->r[9] + SPAWN_6, 80);
        wr16(c->r[9] + SPAWN_8, 14);
        GCALL_ARGS(c, game::F_060620F6, 0x060999A2u, 10u, 7u, 0x01F00000u, 0u);
        for (uint32_t s : {7u, 2u, 1u, 0u}) command(c, s, 6);
        state(c, 1);
        break;
    case 1:
        a = rd32(SLOT0);
        if (a == 0) break;
        d = (int32_t)(rd32(c->r[14] + EV_CENTRE) - rd32(a + act::X));
        if (d > 0x01400000) break;
        wr32(c->r[14] + EV_HALF, (uint32_t)d);
        if (d > 0x00800000) break;
        wr32(c->r[14] + EV_HALF, c->r[13]);
        for (uint32_t s : {2u, 1u, 0u}) command(c, s, 4);
        GCALL_ARGS(c, game::F_06064B84, 0x06099A2Eu, 1u);
        state(c, 2);
        break;
    case 2:
        GCALL(c, game::F_06064C34, 0x06099A48u);
    opening_2:
        if (c->r[0] != 0) break;
        command(c, 2, 9);
        command(c, 1, 9);
        word(c, 7, 192);
        command(c, 7, 10);
        wr32(c->r[14] + EV_COUNT, 32);
        timer(c, 112);
        state(c, 3);
        break;
    case 3:
        d = (int32_t)rd32(c->r[14] + EV_TIMER);
        if (d > 0) {
            GCALL_ARGS(c, k0::F_060086D4, 0x06099A8Au, (uint32_t)(d >> 4), (uint32_t)(d >> 4));
            timer(c, (uint32_t)d - 1);
            if (rd32(c->r[14] + EV_TIMER) == 0) GCALL(c, k0::F_060089BA, 0x06099A9Au);
        }
        if (rd32(c->r[15] + 0) != 1) break;
        wr32(c->r[14] + EV_COUNT, rd32(c->r[14] + EV_COUNT) - 1);
        if (rd32(c->r[14] + EV_COUNT) != 0) break;
        GCALL_ARGS(c, k0::F_06008714, 0x06099ABEu, 19u, 0x0Fu);
        wr16(ZFX2_EC, rd16(ZFX2_EC) | 0x0100u);
        command(c, 2, 1);
        command(c, 1, 1);
        timer(c, 64);
        state(c, 4);
        break;
    case 4:
        if (!expires(c)) break;
        command(c, 2, 13);
        command(c, 1, 13);
        state(c, 5);
        break;
    case 5:
        GCALL(c, game::F_06064C34, 0x06099AEAu);
        c->t = c->r[0] == 0;
    opening_5:
        if (!c->t) break;
        command(c, 7, 5);
        timer(c, 32);
        state(c, 6);
        break;
    case 6:
        if (!slot7_in(16) || !expires(c)) break;
        wr8(EVENT, c->r[13]);
        GCALL_ARGS(c, game::F_060625CC, 0x06099B1Au, c->r[14]);
        a = rd32(SLOT7);
        wr8(a + 260, c->r[11]);
        wr8(a + 279, c->r[13]);
        GCALL_ARGS(c, game::F_06061B94, 0x06099B2Cu, a);
        wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFCu);
        wr32(c->r[12] + cam::LIMIT_L, camera(c, cam::X) - 0x01900000u);
        c->r[3] = 0x01900000u;
    opening_6:
        wr32(c->r[12] + cam::LIMIT_R, camera(c, cam::X) + c->r[3]);
        state(c, 7);
        break;
    default: break;
    }

exit:
    c->r[15] += LOCALS;
    pop_saves(c, st282::SAVES_06099490);
    RTS(c);
}
