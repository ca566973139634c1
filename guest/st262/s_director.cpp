// The stage director, the frame hook (called by GAME.BIN's event task with R4 = its record): the
// stage's three small palettes while the stage runs, the camera's framing at the stage's start, the
// opening event (a new actor in slot 7, the characters' scripted states, message 1, the music's fade and
// track 21) and, once slot 7 is empty, the closing event (the music's fade and track 6, message 2, two
// colour-offset ramps, the colour table flooded, the hand-over to the next stage).
//
// Frame: R14 to R8 and PR pushed, then one local longword (the closing fade's level). R14 = the record,
// R13 = the camera record (the opening fade's level in its step 5), R12 = 1, R11 = the zfx2 register
// copy, R10 = 0, R9 = the event byte's address, R8 = 2. The listing gives no return points of the calls
// outside the scripted steps' case table: the ones below are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st262/st262.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the event record.
constexpr uint32_t PHASE = 10;     // s8 0 the stage's start, 1 opening set up, 2 closing started
constexpr uint32_t STEP = 11;      // s8 the running event's step
constexpr uint32_t STATES = 12;    // s8 x 24: the scripted state of each actor slot
constexpr uint32_t TIMER = 52;     // s32 the director's countdown
constexpr uint32_t TARGET = 56;    // s32 the window centre's target X
constexpr uint32_t CENTRE = 68;    // s32 the window centre's X
constexpr uint32_t HALF = 76;      // s32 the window's target half-width
constexpr uint32_t PARAM_7 = 108;  // s32 the slot-7 actor's parameter

constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t ZFX2 = 0x06028808u;          // the zfx2 registers' work-RAM copy
constexpr uint32_t REG_EC = ZFX2 + 236;         // register 0xEC's copy
constexpr uint32_t REG_100 = ZFX2 + 256;        // register 0x100's copy (its low byte a ratio)
constexpr uint32_t REG_110 = ZFX2 + 272;        // register 0x110's copy
constexpr uint32_t COLOUR_TABLE = 0x06028C3Cu;  // u16 x 2048: a work-RAM colour table
constexpr uint32_t SLOT_0 = k0::STORY_ACTORS, SLOT_7 = k0::STORY_ACTORS + 4 * 7;
constexpr uint32_t RAMP_NOW = 0x0601DE34u, RAMP_TO = 0x0601DE3Au, RAMP_BASE = 0x0601DE40u;
constexpr uint32_t HANDOVER_FLAG = 0x0601D806u;  // u8 set to 1 at the hand-over when the difficulty is not 0

// The scripted steps' calls: slot 0, then the five fixed characters' slots.
constexpr uint32_t RET_CLOSE_STEPS[6] = {0x0609956Cu, 0x06099576u, 0x06099580u,
                                         0x0609958Au, 0x06099594u, 0x0609959Eu};
constexpr uint32_t RET_OPEN_STEPS[7] = {0x06099804u, 0x0609980Eu, 0x06099818u, 0x06099822u,
                                        0x0609982Cu, 0x06099836u, 0x06099840u};

enum entry_point : uint32_t {
    // 06099440: the hook, R4 = the event record: R14 to R11 pushed, R14 = the record, R2 = the exit byte's
    // address, then the rest.
    E_START = 0x06099440u,
    // 0609944C: the rest of the frame past its first four pushes.
    E_FRAME = 0x0609944Cu,
    // 06099482: the palettes' variant B (R13 = the palette installer, R12 = 1), then the phase.
    E_COLOURS_B = 0x06099482u,
    // 0609948E: variant B's second palette at R5 = its colour entry, the third, then the phase.
    E_COLOURS_B2 = 0x0609948Eu,
    // 060994C4: the stage start's framing: the target X R3 and the half-width at R14 + R0, the camera.
    E_FRAMING = 0x060994C4u,
    // 0609956C: the closing event from its first scripted step's delay slot: R4 = R6, the other five steps.
    E_CLOSE_STEPS_1 = 0x0609956Cu,
    // 06099594: the closing event from its fifth scripted step's delay slot: R4 = the slot at R3, the sixth.
    E_CLOSE_STEPS_5 = 0x06099594u,
    // 06099670: closing step 1 with the window centred: the count-down, then message 2.
    E_CENTRED = 0x06099670u,
    // 06099770: the colour fill's loop head: the two entries at R2 and R3, then the groups from R5 while T is
    // clear, then the hand-over.
    E_FILL = 0x06099770u,
    // 060997F2: opening step 3, the ratio byte's count-down.
    E_OPEN_FADE = 0x060997F2u,
    // 06099866: opening step 0's spawn through R3 with the request at R4 (R0 = its byte +6), then the rest.
    E_SPAWN = 0x06099866u,
};

void set_states(uint32_t rec, uint32_t v, int first) {
    for (int s = 2; s >= first; --s) wr8(rec + STATES + s, v);
}

// The count-down of the director's timer: written back, then the step goes on only when it reached 0.
#define COUNTDOWN(c)                                                                                         \
    do {                                                                                                     \
        wr32((c)->r[14] + TIMER, rd32((c)->r[14] + TIMER) - 1u);                                             \
        if (rd32((c)->r[14] + TIMER) != 0) goto done;                                                        \
    } while (0)

}  // namespace

SH2_INNER(st262_director, 0x06099440u, 0x0609944Cu, 0x06099482u, 0x0609948Eu, 0x060994C4u, 0x0609956Cu,
          0x06099594u, 0x06099670u, 0x06099770u, 0x060997F2u, 0x06099866u)
void st262_director(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0;
    int i = 0;
    switch (e) {
    case E_START: break;
    case E_FRAME: goto frame;
    case E_COLOURS_B: goto colours_b;
    case E_COLOURS_B2: goto colours_b2;
    case E_FRAMING: goto framing;
    case E_CLOSE_STEPS_1: c->r[4] = c->r[6], i = 1; goto close_steps;
    case E_CLOSE_STEPS_5: c->r[4] = rd32(c->r[3]), i = 5; goto close_steps;
    case E_CENTRED: goto centred;
    case E_FILL: goto fill;
    case E_OPEN_FADE: goto open_fade;
    case E_SPAWN: goto spawn;
    }
    for (int r = 14; r >= 11; --r) push(c, c->r[r]);
    c->r[14] = c->r[4];
    c->r[2] = k0::STORY_END;
frame:
    push_saves(c, st262::SAVES_06099440, 4);
    c->r[15] -= 4;
    c->r[12] = 1;

    // The stage's palettes, while the stage has no exit pending: variant A or B by the frame count.
    if (rds8(c->r[2]) == 0) {
        c->r[13] = game::F_06063B00;
        c->r[11] = st262::PALETTES;
        if ((rd32(k0::STORY_FRAMES) & 1) == 0) goto colours_b;
        GCALL_ARGS(c, c->r[13], 0x06099472u, st262::PALETTES, 0xD0u, 4u);
        GCALL_ARGS(c, c->r[13], 0x06099478u, st262::PALETTES + 20, 0x2CAu, 4u);
        GCALL_ARGS(c, c->r[13], 0x0609947Eu, st262::PALETTES + 40, 0x3CAu, 4u);
        goto phase;
    colours_b:
        GCALL_ARGS(c, c->r[13], 0x0609948Au, st262::PALETTES + 10, 0xD0u, 4u);
        c->r[5] = 0x2CA;
    colours_b2:
        c->r[4] = st262::PALETTES + 30;
        c->r[6] = 4;
        GCALL(c, c->r[13], 0x06099494u);
        GCALL_ARGS(c, c->r[13], 0x0609949Au, st262::PALETTES + 50, 0x3CAu, 4u);
    }

    // The phase: the stage's start, or the closing event once the opening is over and slot 7 is empty.
phase:
    c->r[9] = EVENT;
    c->r[13] = game::CAMERA;
    c->r[8] = 2;
    if (rds8(c->r[14] + PHASE) == 0) {
        wr8(c->r[9], c->r[12]);
        GCALL_ARGS(c, game::F_060621BC, 0x060994B6u, c->r[14]);
        GCALL_ARGS(c, game::F_0606261A, 0x060994BCu, c->r[14]);
        c->r[3] = 0x030C0000u;
        c->r[0] = HALF;
    framing:
        wr32(c->r[14] + TARGET, c->r[3]);
        wr32(c->r[14] + c->r[0], 0x01400000u);
        GCALL_ARGS(c, game::F_060626F0, 0x060994CEu, c->r[14]);
        wr32(c->r[13] + cam::HEIGHT, 0xFF600000u);
        wr32(c->r[13] + cam::DEPTH, rd16(c->r[13] + 418) << 16);
        wr8(c->r[14] + PHASE, c->r[12]);
    } else if (rds8(c->r[14] + PHASE) == 1) {
        GCALL(c, game::F_06062568, 0x060994E8u);
        if (c->r[0] == 0 && rd32(SLOT_7) == 0) {
            wr8(c->r[9], c->r[8]);
            GCALL_ARGS(c, game::F_060621BC, 0x060994F8u, c->r[14]);
            GCALL_ARGS(c, game::F_0606261A, 0x060994FEu, c->r[14]);
            wr32(c->r[14] + TIMER, 112);
            wr8(c->r[14] + PHASE, c->r[8]);
        }
    }
    c->r[11] = ZFX2;
    c->r[10] = 0;
    if (rds8(c->r[9]) != 2) goto opening;

    // The closing event: the scripted steps of slot 0 and the five characters, then its step.
    i = 0;
close_steps:
    for (; i < 6; ++i) {
        c->r[4] = i == 0 ? 0u : rd32(game::FIXED_SLOTS + 4 * (i - 1));
        c->r[5] = c->r[14];
        c->r[6] = (uint32_t)i;
        GCALL(c, st262::F_06099A42, RET_CLOSE_STEPS[i]);
    }
    switch (rds8(c->r[14] + STEP)) {
    case 0:  // the music's fade, the pause, then track 6 once GAME.BIN allows it
        if ((int32_t)rd32(c->r[14] + TIMER) > 0) {
            c->r[4] = shar(rd32(c->r[14] + TIMER), 4);
            wr32(c->r[15], c->r[4]);
            c->r[5] = c->r[4];
            GCALL(c, k0::F_060086D4, 0x060995C2u);
            COUNTDOWN(c);
            GCALL(c, k0::F_060089BA, 0x060995D0u);
        }
        GCALL(c, game::F_060624B0, 0x060995D6u);
        if (c->r[0] != 0) goto done;
        GCALL_ARGS(c, k0::F_06008714, 0x060995E0u, 6u, 15u);
        wr32(c->r[13] + cam::LIMIT_L, c->r[10]);
        wr32(c->r[13] + cam::LIMIT_R, 0x7FFF0000u);
        set_states(c->r[14], 7, 0);
        wr32(c->r[14] + TIMER, 96);
        wr8(c->r[14] + STEP, 1);
        goto done;
    case 1:  // the window centred on its target, then message 2
        if (rd32(c->r[14] + TARGET) != rd32(c->r[14] + CENTRE)) goto done;
    centred:
        COUNTDOWN(c);
        GCALL_ARGS(c, game::F_06064B84, 0x06099680u, 2u);
        wr32(c->r[14] + TIMER, 64);
        wr8(c->r[14] + STEP, 2);
        goto done;
    case 2:  // the message read, then the first fade
        GCALL(c, game::F_06064C34, 0x0609968Cu);
        if ((c->r[0] & 0xFFFFu) != 0) goto done;
        COUNTDOWN(c);
        wr16(REG_110, 0x0063);
        GCALL_ARGS(c, game::F_06063760, 0x060996A4u, 0x6Eu, 0x6Eu, 0x82u);
        GCALL_ARGS(c, game::F_06063796, 0x060996B2u, 0u, 60u, RAMP_NOW, RAMP_TO);
        GCALL_ARGS(c, game::F_060635E0, 0x060996BCu, 0u, RAMP_BASE, RAMP_BASE);
        GCALL_ARGS(c, game::F_06062452, 0x060996C4u, 0x30000u);
        wr8(c->r[14] + STEP, 3);
        goto done;
    case 3:  // the first ramp over, then the second fade
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto done;
        GCALL_ARGS(c, game::F_06063760, 0x060996E0u, 0xFFu, 0xFFu, 0xE6u);
        GCALL_ARGS(c, game::F_06063796, 0x060996EEu, 0u, 15u, RAMP_NOW, RAMP_TO);
        wr8(c->r[14] + STEP, 4);
        goto done;
    case 4:  // that ramp over: the colour table flooded, the hand-over
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto done;
        wr8(c->r[14] + STATES + 2, 11);
        wr8(c->r[14] + STATES + 1, 11);
        c->r[4] = COLOUR_TABLE;
        c->r[5] = 0;
        c->r[6] = 0x800;
        c->r[7] = 0x5210;
        c->t = 0;
        c->r[2] = c->r[3] = 0;
        for (;;) {
            wr16(c->r[4] + 2 * c->r[5], c->r[7]);
            wr16(c->r[4] + 2 * c->r[5] + 2, c->r[7]);
            c->r[2] = c->r[4] + 2 * c->r[5] + 4;
            c->r[3] = c->r[4] + 2 * c->r[5] + 6;
            c->t = c->r[5] + 4 >= c->r[6];
            c->r[5] += 4;
        fill:
            wr16(c->r[2], c->r[7]);
            wr16(c->r[3], c->r[7]);
            if (c->t) break;
        }
        wr8(k0::STORY_NEXT, 61);
        if (rd8(k0::DIFFICULTY) != 0) wr8(HANDOVER_FLAG, c->r[12]);
        wr8(k0::STORY_END, 0xFE);
        wr8(c->r[14] + STEP, 5);
        goto done;
    default: goto done;
    }

    // The opening event: the scripted steps of slot 0, the five characters and slot 7, then its step.
opening:
    if (rds8(c->r[9]) != 1) goto done;
    for (i = 0; i < 7; ++i) {
        c->r[4] = i == 0 ? 0u : i < 6 ? rd32(game::FIXED_SLOTS + 4 * (i - 1)) : 7u;
        c->r[5] = c->r[14];
        c->r[6] = i < 6 ? (uint32_t)i : 255u;
        GCALL(c, st262::F_06099A42, RET_OPEN_STEPS[i]);
    }
    c->r[4] = 256;
    switch (rds8(c->r[14] + STEP)) {
    case 0:  // the first ramp over: the new actor of kind 52 in slot 7
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto done;
        wr8(game::SPAWN + 1, c->r[10]);
        c->r[3] = game::F_060620F6;
        c->r[4] = game::SPAWN;
        c->r[5] = 7;
        c->r[6] = c->r[7] = 0;
        c->r[0] = 70;
    spawn:
        wr8(c->r[4] + 6, c->r[0]);
        wr16(c->r[4] + 8, 43);
        c->r[4] = 52;
        GCALL(c, c->r[3], 0x06099874u);
        set_states(c->r[14], 6, 0);
        wr16(REG_EC, rd16(REG_EC) & 0xFEFFu);
        wr16(REG_100, (rd16(REG_100) & 0xFF00u) | 0x1Fu);
        wr8(c->r[14] + STEP, 1);
        goto done;
    case 1: {  // slot 0's actor near the window's target
        const uint32_t d = rd32(c->r[14] + TARGET) - rd32(rd32(SLOT_0) + act::X);
        if ((int32_t)d > 0x01400000) goto done;
        wr32(c->r[14] + HALF, d);
        if ((int32_t)d > 0x800000) goto done;
        wr32(c->r[14] + HALF, 0);
        set_states(c->r[14], 5, 0);
        wr8(c->r[14] + STATES + 7, 6);
        wr32(c->r[14] + PARAM_7, c->r[4]);
        wr32(c->r[14] + TIMER, 64);
        wr8(c->r[14] + STEP, 2);
        goto done;
    }
    case 2:  // slot 7 in state 9 for 64 frames
        wr8(c->r[14] + STATES + 7, 9);
        COUNTDOWN(c);
        set_states(c->r[14], 3, 1);
        wr32(c->r[14] + TIMER, 256);
        wr32(c->r[14] + PARAM_7, 256);
        wr8(c->r[14] + STEP, 3);
        goto done;
    case 3:  // 256 frames, the ratio byte counted down on the last 127
    open_fade:
        if ((int32_t)rd32(c->r[14] + TIMER) < 128) {
            int32_t t = (int32_t)rd32(c->r[14] + TIMER);
            if (t < 0) t += 3;
            wr16(REG_100, (rd16(REG_100) & 0xFF00u) | (uint32_t)shar((uint32_t)t, 2));
        }
        COUNTDOWN(c);
        wr8(c->r[14] + STATES + 7, 10);
        wr32(c->r[14] + TIMER, 64);
        wr8(c->r[14] + STEP, 4);
        goto done;
    case 4:  // 64 frames, then message 1
        COUNTDOWN(c);
        wr16(REG_EC, (uint32_t)rds16(REG_EC) | c->r[4]);
        GCALL_ARGS(c, game::F_06064B84, 0x060998F6u, 1u);
        wr32(c->r[14] + TIMER, 112);
        wr8(c->r[14] + STEP, 5);
        goto done;
    case 5:  // the message read, then the music's fade and the pause
        GCALL(c, game::F_06064C34, 0x06099902u);
        if ((c->r[0] & 0xFFFFu) != 0) goto done;
        c->r[13] = shar(rd32(c->r[14] + TIMER), 4);
        c->r[4] = c->r[5] = c->r[13];
        GCALL(c, k0::F_060086D4, 0x06099912u);
        COUNTDOWN(c);
        GCALL(c, k0::F_060089BA, 0x06099920u);
        wr8(c->r[14] + STATES + 7, 3);
        wr32(c->r[14] + TIMER, 32);
        wr8(c->r[14] + STEP, 6);
        goto done;
    case 6:  // slot 7's actor standing for 32 frames: the event's end, track 21
        a = rd32(SLOT_7);
        if (rd8(a + act::ACTION) != 16) goto done;
        COUNTDOWN(c);
        wr8(c->r[9], c->r[10]);
        GCALL_ARGS(c, game::F_060625CC, 0x06099946u, c->r[14]);
        wr8(a + 260, 1);
        wr8(a + 279, 0);
        GCALL_ARGS(c, game::F_06061B94, 0x06099954u, a);
        wr16(c->r[0] + 128, rd16(c->r[0] + 128) & 0xFFFCu);
        wr32(c->r[13] + cam::LIMIT_L, rd32(c->r[13] + cam::X) - 0x01400000u);
        wr32(c->r[13] + cam::LIMIT_R, rd32(c->r[13] + cam::X) + 0x01400000u);
        GCALL_ARGS(c, k0::F_06008714, 0x06099976u, 21u, 15u);
        wr8(c->r[14] + STEP, 7);
        goto done;
    default: goto done;
    }

done:
    c->r[15] += 4;
    pop_saves(c, st262::SAVES_06099440);
    RTS(c);
}

namespace {

#undef COUNTDOWN

}  // namespace
