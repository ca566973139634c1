// The per-frame stage routine and its two scripted events (the newcomer's arrival, the party's final
// run), and the slot scripts that move the event's actors: formation, turns, the effect countdown with
// its companion object, the colour fade, the messages and the final run.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t SLOT8 = k0::STORY_ACTORS + 4 * 8;  // the actor-table entry of slot 8

// event_record fields.
constexpr uint32_t EV_PHASE = 10;   // s8 0 before the first event, 1 before the second, 2 both started
constexpr uint32_t EV_STEP = 11;    // s8 step of the running event
constexpr uint32_t EV_STATE = 12;   // s8 per actor-table slot: its script state
constexpr uint32_t EV_COUNT = 52;   // s32 the flow's frame counter
constexpr uint32_t EV_CENTRE = 56;  // s32 16.16 the event centre's X
constexpr uint32_t EV_RUN = 60;     // s32 written at the final run's start
constexpr uint32_t EV_PARAM = 80;   // s32 per actor-table slot: its script parameter

// The spawn request's fields the first event presets.
constexpr uint32_t SPAWN_1 = 1, SPAWN_6 = 6, SPAWN_8 = 8;

// Actor fields of the scripts.
constexpr uint32_t ACT_COMPANION = 12;  // u32 the companion object
constexpr uint32_t ACT_DEPTH = 132;     // s32 depth
constexpr uint32_t ACT_COLOUR_BASE = 162;
constexpr uint32_t ACT_MODE = 263;  // u8 motion mode
constexpr uint32_t ACT_285 = 285;
constexpr uint32_t ACT_260 = 260, ACT_279 = 279;

enum event_entry : uint32_t {
    E_HOOK = 0x060994F8u,
    E_HOOK_SAVES = 0x060994FEu,
    E_SECOND_START = 0x0609956Cu,
    E_SECOND_FRAME = 0x06099594u,
    E_FIRST_FRAME = 0x06099670u,
};

}  // namespace

// 060994F8: R4 = the event record: pushes R14 to R12; 060994FE: pushes R11 to R8 and PR, R14 = the
// record, and the routine's constants (R13 = 1, R12 = the event-mode byte, R11 = 0, R10 = 2, R9 = 4,
// R8 = the camera). The phase test, then the second or the first event's frame.
// 0609956C: the second event's start from its camera framing (the record reset already made).
// 06099594: the second event's frame; 06099670: the first event's frame.
SH2_INNER(st281_events, 0x060994F8u, 0x060994FEu, 0x0609956Cu, 0x06099594u, 0x06099670u)
void st281_events(sh2_ctx *c, uint32_t e) {
    int32_t r8 = 0;
    uint32_t t = 0, i = 0;
    switch (e) {
    case E_HOOK: break;
    case E_HOOK_SAVES: goto saves;
    case E_SECOND_START: goto second_start;
    case E_SECOND_FRAME: goto second_frame;
    case E_FIRST_FRAME: goto first_frame;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
    push(c, c->r[12]);
saves:
    push_saves(c, st281::SAVES_060994F8, 3);
    c->r[14] = c->r[4];
    c->r[13] = 1;
    c->r[12] = EVENT;
    c->r[11] = 0;
    c->r[10] = 2;
    c->r[9] = 4;
    c->r[8] = game::CAMERA;

    // The phase test: the first event once the waves reached 4 and slots 8 to 31 are empty, the second
    // once slot 8 stayed empty for 96 unsuppressed frames after it.
    switch ((int8_t)rd8(c->r[14] + EV_PHASE)) {
    case 0:
        if ((int32_t)rds8(k0::STORY_WAVES) < (int32_t)c->r[9]) break;
        c->r[4] = 8;
        c->r[5] = 31;
        GCALL(c, game::F_0606352A, 0x0609951Eu);
        if (c->r[0] != 0) break;
        wr8(c->r[12], c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060621BC, 0x06099528u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606261A, 0x06099530u);
        wr8(c->r[14] + EV_PHASE, c->r[13]);
        break;
    case 1:
        GCALL(c, game::F_06062568, 0x0609953Cu);
        if (c->r[0] != 0 || rd32(SLOT8) != 0) break;
        wr32(c->r[14] + EV_COUNT, rd32(c->r[14] + EV_COUNT) + 1);
        if ((int32_t)rd32(c->r[14] + EV_COUNT) < 96) break;
        wr8(c->r[12], c->r[10]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060621BC, 0x0609956Au);
    second_start:
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606261A, 0x06099570u);
        wr8(c->r[14] + EV_PHASE, c->r[10]);
        break;
    default: break;
    }
    if ((int8_t)rd8(c->r[12]) != (int8_t)c->r[10]) goto first_test;

    // The second event: the party runs off to the right; 192 frames later the stage's end.
second_frame:
    // The slot scripts: slot 0 with script index 0, then the five fixed-slot actors' slots with
    // indexes 1 to 5 (a fixed slot holding 0 runs slot 0 again).
    c->r[4] = 0;
    c->r[5] = c->r[14];
    c->r[6] = 0;
    GCALL(c, st281::F_060997F0, 0x060995A2u);
    for (i = 1; i <= 5; ++i) {
        c->r[4] = rd32(game::FIXED_SLOTS + 4 * (i - 1));
        c->r[5] = c->r[14];
        c->r[6] = i;
        GCALL(c, st281::F_060997F0, 0x060995C0u);
    }
    switch ((int8_t)rd8(c->r[14] + EV_STEP)) {
    case 0:
        GCALL(c, game::F_060624B0, 0x060995D4u);
        if (c->r[0] != 0) break;
        wr32(c->r[8] + 400, c->r[11]);
        wr32(c->r[8] + 404, 0x70000000u);
        wr8(c->r[14] + EV_STATE + 2, 10);
        wr8(c->r[14] + EV_STATE + 1, 10);
        wr8(c->r[14] + EV_STATE + 0, 10);
        wr32(c->r[14] + EV_CENTRE, rd32(c->r[14] + EV_CENTRE) + 0x01000000u);
        wr32(c->r[14] + EV_RUN, 0x20000u);
        wr32(c->r[14] + EV_COUNT, 192);
        wr8(c->r[14] + EV_STEP, c->r[13]);
        break;
    case 1:
        wr32(c->r[14] + EV_COUNT, rd32(c->r[14] + EV_COUNT) - 1);
        if (rd32(c->r[14] + EV_COUNT) != 0) break;
        if (rd8(k0::DIFFICULTY) != 0) {
            wr8(k0::STORY_MARK_800, c->r[13]);
            wr8(k0::AVAILABLE + 26, c->r[13]);
            wr8(k0::AVAILABLE + 51, c->r[13]);
            wr8(k0::AVAILABLE + 31, c->r[13]);
        }
        wr8(k0::STORY_END, 0xFFu);
        wr8(c->r[14] + EV_STEP, c->r[10]);
        break;
    default: break;
    }
first_test:
    if ((int8_t)rd8(c->r[12]) != (int8_t)c->r[13]) goto done;

    // The first event: the newcomer arrives in slot 8 under effect bursts and a fade, the party in
    // formation; the event ends once the newcomer stood in action 16 for 48 frames.
first_frame:
    // The slot scripts: slot 0 with script index 0, then the five fixed-slot actors' slots with
    // indexes 1 to 5 (a fixed slot holding 0 runs slot 0 again).
    c->r[4] = 0;
    c->r[5] = c->r[14];
    c->r[6] = 0;
    GCALL(c, st281::F_060997F0, 0x0609967Eu);
    for (i = 1; i <= 5; ++i) {
        c->r[4] = rd32(game::FIXED_SLOTS + 4 * (i - 1));
        c->r[5] = c->r[14];
        c->r[6] = i;
        GCALL(c, st281::F_060997F0, 0x0609969Cu);
    }
    c->r[4] = 8;
    c->r[5] = c->r[14];
    c->r[6] = 255;
    GCALL(c, st281::F_060997F0, 0x060996AAu);
    r8 = (int32_t)c->r[0];
    switch ((int8_t)rd8(c->r[14] + EV_STEP)) {
    case 0:
        GCALL(c, game::F_060624B0, 0x060996B6u);
        if (c->r[0] != 0) break;
        wr8(game::SPAWN + SPAWN_1, c->r[11]);
        wr8(game::SPAWN + SPAWN_6, 70);
        wr16(game::SPAWN + SPAWN_8, 41);
        c->r[4] = 51;
        c->r[5] = 8;
        c->r[6] = rd32(c->r[8] + 412) + 0x01000000u;
        c->r[7] = c->r[11];
        GCALL(c, game::F_060620F6, 0x060996D8u);
        wr8(c->r[14] + EV_STATE + 8, c->r[9]);
        wr8(c->r[14] + EV_STATE + 2, 5);
        wr8(c->r[14] + EV_STATE + 1, 5);
        wr8(c->r[14] + EV_STATE + 0, 5);
        wr8(c->r[14] + EV_STEP, c->r[13]);
        break;
    case 1:
        GCALL(c, game::F_060624B0, 0x060996F4u);
        if (c->r[0] != 0) break;
        wr32(c->r[14] + EV_PARAM + 4 * 8, 192);
        wr8(c->r[14] + EV_STATE + 8, 6);
        wr32(c->r[14] + EV_COUNT, 64);
        wr8(c->r[14] + EV_STEP, c->r[10]);
        break;
    case 2:
        if (r8 != 1) break;
        wr32(c->r[14] + EV_COUNT, rd32(c->r[14] + EV_COUNT) - 1);
        if (rd32(c->r[14] + EV_COUNT) != 0) break;
        wr16(k0::SCREEN_BITS, rd16(k0::SCREEN_BITS) | 0x0100u);
        wr8(c->r[14] + EV_STATE + 2, 9);
        wr8(c->r[14] + EV_STATE + 1, 9);
        wr8(c->r[14] + EV_STEP, 3);
        break;
    case 3:
        GCALL(c, game::F_06064C34, 0x06099788u);
        if (c->r[0] != 0) break;
        wr8(c->r[14] + EV_STATE + 8, 3);
        wr32(c->r[14] + EV_COUNT, 48);
        wr8(c->r[14] + EV_STEP, c->r[9]);
        break;
    case 4:
        c->r[8] = rd32(SLOT8);
        if (rd8(c->r[8] + act::ACTION) != 16) break;
        wr32(c->r[14] + EV_COUNT, rd32(c->r[14] + EV_COUNT) - 1);
        if (rd32(c->r[14] + EV_COUNT) != 0) break;
        wr8(c->r[12], c->r[11]);
        wr32(c->r[14] + EV_COUNT, c->r[11]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060625CC, 0x060997BEu);
        wr8(c->r[8] + ACT_260, c->r[13]);
        wr8(c->r[8] + ACT_279, c->r[11]);
        c->r[4] = c->r[8];
        GCALL(c, game::F_06061B94, 0x060997CAu);
        t = c->r[0];
        wr16(t + 128, rd16(t + 128) & 0xFFFCu);
        wr8(c->r[14] + EV_STEP, 5);
        break;
    default: break;
    }
done:
    pop_saves(c, st281::SAVES_060994F8);
    RTS(c);
}

namespace {

enum script_entry : uint32_t {
    S_HEAD = 0x060997F0u,
    S_SAVES = 0x060997F2u,
    S_OTHER = 0x06099866u,
    S_ARRIVED = 0x0609996Cu,
    S_FADE_START = 0x06099A48u,
    S_FADE = 0x06099AF0u,
    S_MESSAGES_5 = 0x06099B48u,
    S_RUN_SPEED = 0x06099BCAu,
};

// What the step pops once the saved R6 is dropped.
constexpr sh2_saves KEPT{14, 13, 12, 11, 10, 9, 8, SH2_PR};

// The script index the caller passed, on the stack under the routine's saves.
uint32_t script_index(const sh2_ctx *c) {
    return rd32(c->r[15]);
}

}  // namespace

// 060997F0: R4 = the actor-table slot s, R5 = the event record, R6 = the script index: pushes R14;
// 060997F2: pushes R13 to R8, PR and R6, R12 = s, R11 = 4s, R14 = the slot's actor, R13 = the record.
// R0 = the slot's state after the step (-1 for an empty slot).
// 06099866: states 4 to 10 (T = state 4); 0609996C: the formation reached; 06099A48: the companion
// object ended: the fade's start; 06099AF0: a fade step; 06099B48: the messages past the first, for
// script index 5 and any other. 06099BCA: the final run's speed, among the stores past the stop (action
// 23, facing 0, the speed 4.0): it makes the three from the first, each a constant, so any the guest
// made before the point is made again with its value.
SH2_INNER(st281_slot_script, 0x060997F0u, 0x060997F2u, 0x06099866u, 0x0609996Cu, 0x06099A48u, 0x06099AF0u,
          0x06099B48u, 0x06099BCAu)
void st281_slot_script(sh2_ctx *c, uint32_t e) {
    uint32_t o = 0, p = 0, x = 0, r = 0;
    switch (e) {
    case S_HEAD: break;
    case S_SAVES: goto saves;
    case S_OTHER: goto other;
    case S_ARRIVED: goto arrived;
    case S_FADE_START: goto fade_start;
    case S_FADE: goto fade;
    case S_MESSAGES_5: goto messages_5;
    case S_RUN_SPEED: goto run_stores;
    }
    push(c, c->r[14]);
saves:
    push_saves(c, st281::SAVES_060997F0, 1);
    c->r[12] = c->r[4];
    c->r[11] = 4 * c->r[4];
    c->r[14] = rd32(k0::STORY_ACTORS + c->r[11]);
    c->r[13] = c->r[5];
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto leave;
    }
    c->r[8] = k0::ZFX2_SHADOW;
    c->r[9] = 0;
    c->r[10] = 1;
    c->r[0] = rds8(c->r[13] + EV_STATE + c->r[12]);
    c->r[5] = rd32(c->r[13] + EV_CENTRE);
    if (c->r[0] == 2) {
        // A turn toward the parameter's X once the actor stands.
        if (rd8(c->r[14] + act::ACTION) == 16) {
            c->r[4] = c->r[14];
            c->r[5] = rd32(c->r[13] + EV_PARAM + c->r[11]);
            GCALL(c, game::F_06062810, 0x06099842u);
            wr8(c->r[13] + EV_STATE + c->r[12], c->r[10]);
        }
        goto result;
    }
    if (c->r[0] == 3) {
        // Action 3 from action 1; the task is done either way.
        wr8(c->r[13] + EV_STATE + c->r[12], c->r[10]);
        if (rd8(c->r[14] + act::ACTION) == 1) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C5F0, 0x0609985Au);
            wr8(c->r[14] + act::ACTION, 3);
            wr8(c->r[14] + ACT_285, c->r[9]);
            wr8(c->r[14] + ACT_MODE, 2);
        }
        goto result;
    }
    c->t = c->r[0] == 4;
other:
    if (c->t) {
        // The newcomer placed 64.0 right of the centre, at depth 0, in action 0.
        if (c->r[12] == 8) {
            wr32(c->r[14] + act::X, c->r[5] + 0x400000u);
            wr32(c->r[14] + ACT_DEPTH, c->r[9]);
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606C5F0, 0x06099884u);
            wr8(c->r[14] + act::ACTION, c->r[9]);
            wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::COLOUR) | 0x1000u);
        }
        wr8(c->r[13] + EV_STATE + c->r[12], c->r[10]);
        goto result;
    }
    switch ((int8_t)rd8(c->r[13] + EV_STATE + c->r[12])) {
    case 5: {
        // The formation: slot 0 128.0 left of the centre, slots 1 and 2 64.0 left, slot 2 at depth 96.0.
        c->r[4] = c->r[14];
        c->r[6] = c->r[12] == 2 ? 0x600000u : 0u;
        c->r[5] = c->r[5] - (c->r[12] == 0 ? 0x800000u : 0x400000u);
        GCALL(c, game::F_06062970, 0x06099966u);
        if (c->r[0] != 0) goto result;
    arrived:
        wr32(c->r[13] + EV_PARAM + c->r[11], rd32(c->r[13] + EV_CENTRE));
        wr8(c->r[13] + EV_STATE + c->r[12], 2);
        goto result;
    }
    case 6:
        // Four effects each frame while the countdown runs, then the companion object.
        c->r[4] = c->r[14];
        c->r[5] = 16;
        c->r[6] = 3;
        GCALL(c, game::F_06062AE8, 0x0609998Au);
        p = rd32(c->r[13] + EV_PARAM + c->r[11]);
        if ((int32_t)p > 0) {
            wr32(c->r[13] + EV_PARAM + c->r[11], p - 1);
            goto result;
        }
        c->r[4] = 212;
        GCALL(c, k0::F_060094F4, 0x0609999Eu);
        c->r[6] = c->r[0];
        c->r[4] = 0xB0;
        c->r[5] = 0x210;
        c->r[7] = game::F_0607794C;
        GCALL(c, k0::F_06009478, 0x060999AEu);
        o = c->r[0];
        if (o == 0) goto result;
        wr32(c->r[14] + ACT_COMPANION, o);
        c->r[4] = o;
        GCALL(c, game::F_0606CCFC, 0x060999BEu);
        c->r[4] = o + 76;
        GCALL(c, game::F_0606CD04, 0x060999C8u);
        c->r[4] = o + 100;
        GCALL(c, game::F_0606CD3A, 0x060999D2u);
        c->r[4] = o + 120;
        GCALL(c, game::F_0606CD5C, 0x060999DCu);
        wr32(o + act::X, rd32(c->r[14] + act::X));
        wr32(o + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        wr32(o + ACT_DEPTH, rd32(c->r[14] + ACT_DEPTH));
        wr16(o + act::COLOUR, 5200);
        wr16(o + act::SCALE, 512);
        wr8(o + act::FACING, c->r[9]);
        wr16(o + act::DEPTH_BIAS, 0xFFFCu);
        wr8(c->r[13] + EV_STATE + c->r[12], 7);
        goto result;
    case 7:
        // Effects until the companion object has ended (state 2 on, or freed), then the fade's start.
        c->r[4] = c->r[14];
        c->r[5] = 16;
        c->r[6] = 3;
        GCALL(c, game::F_06062AE8, 0x06099A22u);
        o = rd32(c->r[14] + ACT_COMPANION);
        if (rd16(o + 2) < 2 && rd16(o) != 0) goto result;
    fade_start:
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x06099A4Cu);
        wr8(c->r[14] + act::ACTION, c->r[10]);
        wr8(c->r[14] + act::FACING, c->r[10]);
        wr16(k0::SCREEN_BITS, rd16(k0::SCREEN_BITS) & 0xFEFFu);
        wr16(k0::ZFX2_BLEND, (rd16(k0::ZFX2_BLEND) & 0xFF00u) | 31u);
        wr32(c->r[13] + EV_PARAM + c->r[11], 127);
        wr8(c->r[13] + EV_STATE + c->r[12], 8);
        goto result;
    case 8:
    fade:
        // P / 32 effects and the fade level P / 4, P counting down to 0.
        p = rd32(c->r[13] + EV_PARAM + c->r[11]);
        c->r[4] = c->r[14];
        c->r[5] = 16;
        c->r[6] = (uint32_t)((int32_t)p / 32) - 1;
        GCALL(c, game::F_06062AE8, 0x06099B06u);
        p = rd32(c->r[13] + EV_PARAM + c->r[11]);
        wr16(k0::ZFX2_BLEND, (rd16(k0::ZFX2_BLEND) & 0xFF00u) | (((uint32_t)((int32_t)p / 4)) & 0xFFu));
        wr32(c->r[13] + EV_PARAM + c->r[11], p - 1);
        if (p - 1 == 0) {
            wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + ACT_COLOUR_BASE));
            wr8(c->r[13] + EV_STATE + c->r[12], c->r[10]);
        }
        goto result;
    case 9:
        // The slot's messages, only into an empty queue: 1, the script index's own, 7.
        wr8(c->r[13] + EV_STATE + c->r[12], c->r[10]);
        GCALL(c, game::F_06064C34, 0x06099B20u);
        if (c->r[0] != 0) goto result;
        c->r[4] = 1;
        GCALL(c, game::F_06064B84, 0x06099B2Au);
        x = script_index(c);
        if (x >= 1 && x <= 4) {
            c->r[4] = x + 1;
            GCALL(c, game::F_06064B84, 0x06099B46u);
            goto message_7;
        }
    messages_5:
        if (script_index(c) == 5) {
            c->r[4] = 6;
            GCALL(c, game::F_06064B84, 0x06099B56u);
        }
    message_7:
        c->r[4] = 7;
        GCALL(c, game::F_06064B84, 0x06099B60u);
        goto result;
    case 10:
        // The final run: index 0 waits for the slot-1 actor to be 128.0 ahead (its entry is read as it
        // is), then each runs right at 4.0 in action 23.
        if (script_index(c) == 0) {
            r = rd32(k0::STORY_ACTORS + 4);
            c->r[4] = c->r[14];
            c->r[5] = rd32(r + act::X);
            GCALL(c, game::F_06062810, 0x06099B7Eu);
            if ((int32_t)(rd32(r + act::X) - rd32(c->r[14] + act::X)) < 0x800000) goto result;
        }
        if (rd8(c->r[14] + act::ACTION) == 23) goto result;
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x06099BAAu);
        c->r[4] = c->r[14];
        GCALL(c, game::F_060627F0, 0x06099BB2u);
    run_stores:
        wr8(c->r[14] + act::ACTION, 23);
        wr8(c->r[14] + act::FACING, c->r[9]);
        wr32(c->r[14] + act::VX, 0x40000u);
        goto result;
    default: goto result;
    }
result:
    c->r[0] = rds8(c->r[13] + EV_STATE + c->r[12]);
leave:
    c->r[15] += 4;  // the saved R6 dropped
    pop_saves(c, KEPT);
    RTS(c);
}
