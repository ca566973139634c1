// The director's closing scenes 13, 15, 16 and 17, in the director's frame. Each frame runs the
// scene's script pass and one phase; every scene ends the area through the area exit byte: 13 and 17
// after two display-effect ramps and the colour table flooded with one colour (0xFE), 15 after the
// slot-8 actor has left (0xFF), 16 after slot 8's afterimage (0xFF). Scene 14 streams kind 19's file,
// installs its two palettes, brings three kind-19 actors in and ends the area 128 frames after their
// message (0xFF). After a block the routine goes on with the scene tests that follow it (all of them
// fail, no block changes the scene number).
//
// Frame (see the director): +148 the event record, +144 the slot-8 actor at the gathering, +116 .. +76
// the script results (slot 0, characters 1 to 5, slot 8, then scene 14's slots 12, 11, 10), +92 the
// colour fill's index, +68 the last CD-DA level, +62 scene 14's colour base.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F_RECORD = 148, F_ACTOR = 144, F_FILL = 92, F_LEVEL = 68;
constexpr uint32_t R_SLOT0 = 116, R_CHAR1 = 112, R_CHAR2 = 108, R_CHAR3 = 104, R_CHAR4 = 100, R_CHAR5 = 96;
constexpr uint32_t R_SLOT8 = 88, R_SLOT12 = 84, R_SLOT11 = 80, R_SLOT10 = 76;
constexpr uint32_t F_BASE = 62;  // s16 scene 14's colour base
constexpr uint32_t PHASE = 11, COMMAND = 12, COUNTDOWN = 52, TARGET = 56, CENTRE = 68, TARGET_SPREAD = 76;
constexpr uint32_t COUNTER = 80, HANDLE = 176, BUFFER = 208;

constexpr uint32_t FIXED = game::FIXED_SLOTS;
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t FX_CURRENT = 0x0601DE34u, FX_TARGET = 0x0601DE3Au, FX_BASE = 0x0601DE40u;
constexpr uint32_t REG_110 = 0x06028918u;  // the kernel's copy of a display register
constexpr uint32_t MARK_DA = 0x0601D7DAu;  // u8 progress mark of the closing scenes above difficulty 0
constexpr uint32_t MARK_E5 = 0x0601D7E5u;  // u8 the second progress mark (scene 14)
constexpr uint32_t FLOOD = 0x5210;         // the colour the closing scenes flood the table with
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t SPAWN = game::SPAWN;  // the actor spawn request

// Scene 14's data in GAME.BIN's tables: kind 19's file name, its three directory slots, the fourth
// addresses of directory entries 38 and 39 (its two palettes); the load buffer in low work RAM.
constexpr uint32_t KIND = 19;
constexpr uint32_t KIND_NAME = 0x06092B10u;
constexpr uint32_t KIND_SLOTS = 0x06094438u;  // s16 x 3, 4 bytes apart
constexpr uint32_t DIR_38 = 0x060955C4u;      // its +12: the first palette
constexpr uint32_t PALETTE_B = 0x060955E0u;   // directory entry 39's +12
constexpr uint32_t LOAD_BUFFER = 0x002CD000u;
constexpr uint32_t ARRIVAL_X = 0x01800000u;  // 384.0 past the right screen edge

enum entry_point : uint32_t {
    E_S13_TEST = 0x0609AE00u,
    E_S13_MESSAGE = 0x0609AFD8u,
    E_S13_COUNTDOWN = 0x0609B03Eu,
    E_S13_PHASE6 = 0x0609B0E4u,
    E_S14_BASE = 0x0609B480u,
    E_S14_PALETTE = 0x0609B48Eu,
    E_S14_SPAWNS = 0x0609B4C0u,
    E_S14_SLOT10 = 0x0609B4F2u,
    E_S14_PHASE3 = 0x0609B526u,
    E_S14_WALK = 0x0609B552u,
    E_S14_COUNT = 0x0609B5C0u,
    E_S14_LAST = 0x0609B604u,
    E_S15_PASS = 0x0609B6A8u,
    E_S15_SWITCH = 0x0609B704u,
    E_S15_PHASE0 = 0x0609B744u,
    E_S15_COMMANDS = 0x0609B782u,
    E_S15_PHASE1 = 0x0609B7B2u,
    E_S15_QUEUE = 0x0609B7E2u,
    E_S15_PHASE4 = 0x0609B854u,
    E_S15_NEXT = 0x0609B858u,
    E_S16 = 0x0609B866u,
    E_S16_CHAR2 = 0x0609B884u,
    E_S16_CHAR3 = 0x0609B898u,
    E_S16_CHAR4 = 0x0609B8B6u,
    E_S16_SLOT8 = 0x0609B8CAu,
    E_S16_SWITCH = 0x0609B8E8u,
    E_S16_PHASE0 = 0x0609B8FEu,
    E_S16_HAND_OVER = 0x0609B91Au,
    E_S16_COUNT = 0x0609B92Au,
    E_S17 = 0x0609B9A4u,
    E_S17_CHAR3 = 0x0609B9DCu,
    E_S17_SLOT8 = 0x0609BA12u,
    E_S17_GO = 0x0609BA80u,
    E_S17_LEVEL = 0x0609BADCu,
    E_S17_RAMPS = 0x0609BB1Cu,
    E_S17_FLAG = 0x0609BB5Au,
    E_S17_PHASE5 = 0x0609BB8Au,
    E_S17_FILL = 0x0609BBBAu,
    E_S17_FILL_LOOP = 0x0609BC2Cu,
    E_S17_PHASE6 = 0x0609BC5Cu,
};

uint32_t record(sh2_ctx *c) {
    return rd32(c->r[15] + F_RECORD);
}
uint32_t field(sh2_ctx *c, uint32_t off) {
    return rd32(record(c) + off);
}
void set_field(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(record(c) + off, v);
}
void cmd(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(record(c) + COMMAND + slot, v);
}
void next(sh2_ctx *c, uint32_t k) {
    wr8(record(c) + PHASE, k);
}
int32_t step_n(sh2_ctx *c) {
    set_field(c, COUNTDOWN, field(c, COUNTDOWN) - 1);
    return (int32_t)field(c, COUNTDOWN);
}
int32_t result(sh2_ctx *c, uint32_t off) {
    return (int32_t)rd32(c->r[15] + off);
}
// The gathering on the slot-8 actor: the camera's limits opened and its window on that actor, the party
// walking to their spots.
void gather(sh2_ctx *c) {
    wr32(c->r[15] + F_ACTOR, rd32(k0::STORY_ACTORS + 4 * 8));
    wr32(LIMIT_L, 0);
    wr32(LIMIT_R, 0x70000000u);
    set_field(c, TARGET, rd32(rd32(c->r[15] + F_ACTOR) + act::X));
    set_field(c, TARGET_SPREAD, 0);
}
void gather_commands(sh2_ctx *c, uint32_t c1_word) {
    cmd(c, 2, 4), cmd(c, 1, 4), cmd(c, rd32(c1_word), 4), cmd(c, 0, 4);
}
// The colour table flooded, four entries a pass, the index in its frame word.
void flood(sh2_ctx *c) {
    for (; (int32_t)rd32(c->r[15] + F_FILL) < 2048; wr32(c->r[15] + F_FILL, rd32(c->r[15] + F_FILL) + 4))
        for (uint32_t k = 0; k < 4; ++k) wr16(k0::COLOURS + 2 * (rd32(c->r[15] + F_FILL) + k), FLOOD);
}

#define QUEUE_EMPTY_OR(c, ret, label)                                                                        \
    do {                                                                                                     \
        GCALL((c), game::F_06064C34, (ret));                                                                 \
        if (((c)->r[0] & 0xFFFFu) != 0) goto label;                                                          \
    } while (0)
// The first ramp of the display effect toward the base values plus (r, g, b) in n frames.
#define RAMP(c, r, g, b, n, ret1, ret2)                                                                      \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_06063760, (ret1), (uint32_t)(r), (uint32_t)(g), (uint32_t)(b));              \
        GCALL_ARGS((c), game::F_06063796, (ret2), 0u, (uint32_t)(n), FX_CURRENT, FX_TARGET);                 \
    } while (0)

}  // namespace

void st093_director(sh2_ctx *c, uint32_t e);

// 0609AE00: the scene tests from scene 13's on (the frame only).
// Scene 13 (its phases 1, 2 and 5 joined): 0609AFD8 phase 1 after the actor scan (T = the scan gave 0);
// 0609B03E phase 2's countdown and phase (R2 = the record, R3 = 128, R0 = 148); 0609B0E4 phase 5's
// phase 6 (R0 = 148). Scene 14: 0609B480 phase 2's colour base (R0 = 62, R2 = 544, R4 = directory entry
// 38, R5 = 0x400, R6 = 15); 0609B48E the first palette (R4 = that entry, R5 = its first colour, R6 =
// 15); 0609B4C0 the spawn request and the spawns in slots 12 and 11 (R3 = the request's byte +1, R0 = its
// byte +6, R1 = 20, R5 = 12); 0609B4F2 the spawn in slot 10 (R1 = the spawn service, R3 = 384.0, R5 =
// 10), commands 3, phase 3; 0609B526 phase 3; 0609B552 its countdown and phase (R0 = 148, R2 = 32);
// 0609B5C0 phase 4's count (R3 = the record); 0609B604 phase 5's last stores (R0 = 148, R3 = slot 10's
// counter, R8 = the offset of slot 10's command). Scene 15: 0609B6A8 the pass from character 2 on (R3 = its
// slot word, R5 = the record, R6 = 2); 0609B704 the phase switch past phase 0 (R0 = the phase, T = phase 1);
// 0609B744 phase 0; 0609B782 its commands (R3 = character 1's slot word); 0609B7B2 phase 1; 0609B7E2 phase 2
// after the queue's head (R0); 0609B854 phase 3's next phase (R0 = 148); 0609B858 the phase := R0
// (R2 = the record). Scene 16: 0609B866 its pass; 0609B884, 0609B898, 0609B8CA the pass from storing
// character 1's, 2's and 5's result (R0; R1 = R15, R3 = the next slot word); 0609B8B6 the delay slot of
// character 4's call, R0 = its result; 0609B8E8 the phase switch (R0 = the phase, T = phase 0);
// 0609B8FE phase 0 (R3 = the record, R0 = 112, R2 = 0); 0609B91A the hand-over to the last test;
// 0609B92A phase 1's countdown store and its end (R2 = the record, R3 = the countdown). Scene 17:
// 0609B9A4 its pass (R0 = 148, R6 = 0); 0609B9DC from storing character 2's result (R0); 0609BA12 the
// delay slot of slot 8's call (R4 = 8), R0 = its result; 0609BA80 phase 1's end (R3 = 1); 0609BADC the
// delay slot of phase 2's level call (R4 = R2); 0609BB1C phase 3 past the queue test; 0609BB5A the delay
// slot of phase 3's flag call, then phase 4; 0609BB8A phase 4's phase 5; 0609BBBA and 0609BC2C the
// colour fill's head (R1 = 0) and loop; 0609BC5C phase 5's end (R0 = 148).
SH2_INNER(st093_closings, 0x0609AE00u, 0x0609AFD8u, 0x0609B03Eu, 0x0609B0E4u, 0x0609B480u, 0x0609B48Eu,
          0x0609B4C0u, 0x0609B4F2u, 0x0609B526u, 0x0609B552u, 0x0609B5C0u, 0x0609B604u, 0x0609B6A8u,
          0x0609B704u, 0x0609B744u, 0x0609B782u, 0x0609B7B2u, 0x0609B7E2u, 0x0609B854u, 0x0609B858u,
          0x0609B866u, 0x0609B884u, 0x0609B898u, 0x0609B8B6u, 0x0609B8CAu, 0x0609B8E8u, 0x0609B8FEu,
          0x0609B91Au, 0x0609B92Au, 0x0609B9A4u, 0x0609B9DCu, 0x0609BA12u, 0x0609BA80u, 0x0609BADCu,
          0x0609BB1Cu, 0x0609BB5Au, 0x0609BB8Au, 0x0609BBBAu, 0x0609BC2Cu, 0x0609BC5Cu)
void st093_closings(sh2_ctx *c, uint32_t e) {
    int32_t n = 0;
    switch (e) {
    case E_S13_TEST: goto s13_test;
    case E_S13_MESSAGE: goto s13_p1_scanned;
    case E_S13_COUNTDOWN: goto s13_p2_stores;
    case E_S13_PHASE6: goto s13_p5_next;
    case E_S14_BASE: goto s14_p2_base;
    case E_S14_PALETTE: goto s14_p2_palette;
    case E_S14_SPAWNS: goto s14_p2_spawns;
    case E_S14_SLOT10: goto s14_p2_slot10;
    case E_S14_PHASE3: goto s14_p3;
    case E_S14_WALK: goto s14_p3_stores;
    case E_S14_COUNT: goto s14_p4_count;
    case E_S14_LAST: goto s14_p5_stores;
    case E_S15_PASS: goto s15_pass;
    case E_S15_SWITCH: goto s15_switch;
    case E_S15_PHASE0: goto s15_p0;
    case E_S15_COMMANDS: goto s15_p0_commands;
    case E_S15_PHASE1: goto s15_p1;
    case E_S15_QUEUE: goto s15_p2_head;
    case E_S15_PHASE4: goto s15_p3_next;
    case E_S15_NEXT: goto s15_store;
    case E_S16: goto s16;
    case E_S16_CHAR2: goto s16_char2;
    case E_S16_CHAR3: goto s16_char3;
    case E_S16_CHAR4: c->r[4] = rd32(c->r[3]); goto s16_char5;
    case E_S16_SLOT8: goto s16_slot8;
    case E_S16_SWITCH: goto s16_switch;
    case E_S16_PHASE0: goto s16_p0;
    case E_S16_HAND_OVER: goto chain16;
    case E_S16_COUNT: goto s16_p1_store;
    case E_S17: goto s17;
    case E_S17_CHAR3: goto s17_char3;
    case E_S17_SLOT8: goto s17_slot8;
    case E_S17_GO: goto s17_p1_end;
    case E_S17_LEVEL: c->r[4] = c->r[2]; goto s17_p2_after_level;
    case E_S17_RAMPS: goto s17_p3;
    case E_S17_FLAG: c->r[3] = record(c); goto s17_p3_flagged;
    case E_S17_PHASE5: goto s17_p4_next;
    case E_S17_FILL: goto s17_fill;
    case E_S17_FILL_LOOP: goto s17_fill_loop;
    case E_S17_PHASE6: goto s17_p5_next;
    }

    // The scene tests of the closing scenes, from scene 13's.
s13_test:
    switch (rds8(k0::STORY_EVENT)) {
    case 13: goto s13;
    case 14: goto s14;
    case 15: goto s15;
    case 16: goto s16;
    default: goto chain16;
    }

    // ---- Scene 13: the music out, the gathering, message 26, slot 8 sent off, message 27, the ramps ----
s13:
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 0, record(c), 0, R_SLOT0, 0x0609AE14u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED), record(c), 1, R_CHAR1, 0x0609AE24u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 4), record(c), 2, R_CHAR2, 0x0609AE34u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 8), record(c), 3, R_CHAR3, 0x0609AE44u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 12), record(c), 4, R_CHAR4, 0x0609AE54u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 16), record(c), 5, R_CHAR5, 0x0609AE64u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 8, record(c), 255, R_SLOT8, 0x0609AE72u);
    switch ((int32_t)rds8(record(c) + PHASE)) {
    case 0: goto s13_p0;
    case 1:
        GCALL(c, game::F_060624B0, 0x0609AFD4u);
        c->t = c->r[0] == 0;
        goto s13_p1_scanned;
    case 2:
        GCALL(c, game::F_06064C34, 0x0609B02Au);
        if ((c->r[0] & 0xFFFFu) != 0) goto chain13;
        cmd(c, 8, 41);
        c->r[2] = record(c), c->r[3] = 128, c->r[0] = F_RECORD;
        goto s13_p2_stores;
    case 3:
        if (result(c, R_SLOT8) >= 0 || step_n(c) != 0) goto chain13;
        GCALL_ARGS(c, game::F_06064B84, 0x0609B070u, 27u);
        next(c, 4);
        goto chain13;
    case 4:
        GCALL(c, game::F_06064C34, 0x0609B082u);
        if ((c->r[0] & 0xFFFFu) != 0) goto chain13;
        wr16(REG_110, 0x0063);
        RAMP(c, 110, 110, 130, 60, 0x0609B098u, 0x0609B0A8u);
        GCALL_ARGS(c, game::F_060635E0, 0x0609B0B6u, 0u, FX_BASE, FX_BASE);
        GCALL_ARGS(c, game::F_06062452, 0x0609B0C2u, 0x00030000u);
        next(c, 5);
        goto chain13;
    case 5:
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto chain13;
        RAMP(c, 240, 240, 255, 15, 0x0609B0D2u, 0x0609B0E0u);
        c->r[0] = F_RECORD;
        goto s13_p5_next;
    case 6:
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto chain13;
        cmd(c, 2, 7), cmd(c, 1, 7), cmd(c, rd32(FIXED), 7);
        wr32(c->r[15] + F_FILL, 0);
        flood(c);
        if (rd8(k0::DIFFICULTY) != 0) wr8(MARK_DA, 1);
        wr8(k0::STORY_END, 0xFE);
        next(c, 7);
        goto chain13;
    default: goto chain13;
    }
    // Phase 0: the music fade step, then with the actors settled track 6 and the gathering.
s13_p0:
    n = (int32_t)field(c, COUNTDOWN);
    if (n > 0) {
        GLEVEL_KEPT(c, F_LEVEL, (uint32_t)(n >> 4), 0x0609AEA8u);
        if (step_n(c) != 0) goto chain13;
        GCALL(c, k0::F_060089BA, 0x0609AEC0u);
    }
    GCALL(c, game::F_060624B0, 0x0609AEC8u);
    if (c->r[0] != 0) goto chain13;
    GCALL_ARGS(c, k0::F_06008714, 0x0609AED8u, 6u, 15u);
    gather(c);
    gather_commands(c, FIXED);
    next(c, 1);
    goto chain13;
    // Phase 1: message 26 once the actors are settled again.
s13_p1_scanned:
    if (c->t) {
        GCALL_ARGS(c, game::F_06064B84, 0x0609AFE2u, 26u);
        next(c, 2);
    }
    goto chain13;
s13_p2_stores:
    wr32(c->r[2] + COUNTDOWN, c->r[3]);
    wr8(rd32(c->r[15] + c->r[0]) + PHASE, 3);
    goto chain13;
s13_p5_next:
    wr8(rd32(c->r[15] + c->r[0]) + PHASE, 6);
    goto chain13;

    // ---- Scene 14: kind 19's file streamed, its palettes, three arrivals, message 30, the area's end ----
s14:
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 0, record(c), 0, R_SLOT0, 0x0609B104u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED), record(c), 1, R_CHAR1, 0x0609B114u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 4), record(c), 2, R_CHAR2, 0x0609B124u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 8), record(c), 3, R_CHAR3, 0x0609B134u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 12), record(c), 4, R_CHAR4, 0x0609B144u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 16), record(c), 5, R_CHAR5, 0x0609B154u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 8, record(c), 255, R_SLOT8, 0x0609B162u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 12, record(c), 255, R_SLOT12, 0x0609B170u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 11, record(c), 255, R_SLOT11, 0x0609B17Eu);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 10, record(c), 255, R_SLOT10, 0x0609B18Cu);
    switch ((int32_t)rds8(record(c) + PHASE)) {
    case 0: goto s14_p0;
    case 1: goto s14_p1;
    case 2: goto s14_p2;
    case 3: goto s14_p3;
    case 4:
        if (result(c, R_SLOT11) != 1) goto chain14;
        c->r[3] = record(c);
        goto s14_p4_count;
    case 5: goto s14_p5;
    case 6: goto s14_p6;
    default: goto chain14;
    }
    // Phase 0: the music fade step, then with the actors settled the gathering (no track here).
s14_p0:
    n = (int32_t)field(c, COUNTDOWN);
    if (n > 0) {
        GLEVEL_KEPT(c, F_LEVEL, (uint32_t)(n >> 4), 0x0609B1D0u);
        if (step_n(c) != 0) goto chain14;
        GCALL(c, k0::F_060089BA, 0x0609B1E8u);
    }
    GCALL(c, game::F_060624B0, 0x0609B1F0u);
    if (c->r[0] != 0) goto chain14;
    gather(c);
    gather_commands(c, FIXED);
    next(c, 1);
    goto chain14;
    // Phase 1: slot 8 sent off, the whole file read into low work RAM without waiting.
s14_p1:
    GCALL(c, game::F_060624B0, 0x0609B3F0u);
    if (c->r[0] != 0) goto chain14;
    cmd(c, 8, 41);
    set_field(c, BUFFER, LOAD_BUFFER);
    GCALL_ARGS(c, k0::F_0600920C, 0x0609B40Cu, rd32(KIND_NAME));
    set_field(c, HANDLE, c->r[0]);
    GCALL_ARGS(c, k0::F_06009262, 0x0609B41Eu, field(c, HANDLE), field(c, BUFFER), 0u);
    next(c, 2);
    goto chain14;
    // Phase 2: the read done: the file closed, track 9, the file under kind 19's directory slots, its
    // two palettes at the colour base 608 + 0x400, kind 19's colour numbers, three actors past the right
    // edge in slots 12, 11, 10, each placed by its slot (3).
s14_p2:
    GCALL_ARGS(c, k0::F_060092C2, 0x0609B43Au, field(c, HANDLE), 0u);
    if (c->r[0] == 0) goto chain14;
    GCALL_ARGS(c, k0::F_06009362, 0x0609B448u, field(c, HANDLE));
    GCALL_ARGS(c, k0::F_06008714, 0x0609B456u, 9u, 15u);
    GCALL_ARGS(c, game::F_06060CFE, 0x0609B470u, field(c, BUFFER), (uint32_t)(int32_t)rds16(KIND_SLOTS),
               (uint32_t)(int32_t)rds16(KIND_SLOTS + 4), (uint32_t)(int32_t)rds16(KIND_SLOTS + 8));
    c->r[0] = F_BASE, c->r[2] = 544, c->r[4] = DIR_38, c->r[5] = 0x400, c->r[6] = 15;
s14_p2_base:
    wr16(c->r[15] + c->r[0], c->r[2]);
    wr16(c->r[15] + F_BASE, rd16(c->r[15] + F_BASE) + 64);
    c->r[5] += (uint32_t)(int32_t)rds16(c->r[15] + F_BASE);
s14_p2_palette:
    c->r[4] = rd32(c->r[4] + 12);
    GCALL(c, game::F_06063B00, 0x0609B494u);
    GCALL_ARGS(c, game::F_06063B00, 0x0609B4A2u, rd32(PALETTE_B),
               0x410u + (uint32_t)(int32_t)rds16(c->r[15] + F_BASE), 15u);
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[15] + F_BASE);
    GCALL_ARGS(c, game::F_060620D0, 0x0609B4B6u, KIND, c->r[5], c->r[5] + 16u, 0u);
    c->r[3] = SPAWN + 1, c->r[0] = SPAWN + 6, c->r[1] = 20, c->r[5] = 12;
s14_p2_spawns:
    wr8(c->r[3], 0);
    wr8(c->r[0], c->r[1]);
    wr16(SPAWN + 8, 0);
    c->r[4] = KIND, c->r[6] = rd32(EDGE_R) + ARRIVAL_X, c->r[7] = 0;
    GCALL(c, game::F_060620F6, 0x0609B4D6u);
    GCALL_ARGS(c, game::F_060620F6, 0x0609B4E8u, KIND, 11u, rd32(EDGE_R) + ARRIVAL_X, 0u);
    c->r[1] = game::F_060620F6, c->r[3] = ARRIVAL_X, c->r[5] = 10;
s14_p2_slot10:
    c->r[4] = KIND, c->r[6] = rd32(EDGE_R) + c->r[3], c->r[7] = 0;
    GCALL(c, c->r[1], 0x0609B500u);
    cmd(c, 10, 3), cmd(c, 11, 3), cmd(c, 12, 3);
    next(c, 3);
    goto chain14;
    // Phase 3: once slot 8 is empty the three walk to their spots (4); 32 frames.
s14_p3:
    if (result(c, R_SLOT8) >= 0) goto chain14;
    cmd(c, 10, 4), cmd(c, 11, 4), cmd(c, 12, 4);
    c->r[0] = F_RECORD, c->r[2] = 32;
s14_p3_stores:
    wr32(rd32(c->r[15] + c->r[0]) + COUNTDOWN, c->r[2]);
    wr8(rd32(c->r[15] + c->r[0]) + PHASE, 4);
    goto chain14;
    // Phase 4: a count in the frames in which slot 11's command is done; at its end message 30.
s14_p4_count:
    c->r[2] = rd32(c->r[3] + COUNTDOWN) - 1;
    wr32(c->r[3] + COUNTDOWN, c->r[2]);
    if (c->r[2] != 0) goto chain14;
    GCALL_ARGS(c, game::F_06064B84, 0x0609B5D2u, 30u);
    next(c, 5);
    goto chain14;
    // Phase 5: the queue empty, each of the three counts down its own delay and takes action 88 (42);
    // 128 frames.
s14_p5:
    GCALL(c, game::F_06064C34, 0x0609B5E2u);
    if ((c->r[0] & 0xFFFFu) != 0) goto chain14;
    set_field(c, COUNTER + 4 * 12, 1);
    set_field(c, COUNTER + 4 * 11, 32);
    c->r[0] = F_RECORD, c->r[3] = 16, c->r[8] = COMMAND + 10;
s14_p5_stores:
    c->r[2] = rd32(c->r[15] + c->r[0]);
    wr32(c->r[2] + COUNTER + 4 * 10, c->r[3]);
    wr8(c->r[2] + c->r[8], 42);
    wr8(c->r[2] + c->r[8] + 1, 42);
    wr8(c->r[2] + c->r[8] + 2, 42);
    wr32(c->r[2] + COUNTDOWN, 128);
    wr8(c->r[2] + PHASE, 6);
    goto chain14;
    // Phase 6: 128 frames, then the closing marks and the exit byte 0xFF.
s14_p6:
    if (step_n(c) != 0) goto chain14;
    if (rd8(k0::DIFFICULTY) != 0) {
        wr8(MARK_E5, 1);
        wr8(MARK_DA, 1);
    }
    wr8(k0::STORY_END, 0xFF);
    next(c, 7);
    // Scene 14 ends in the scene-15 test, which fails; on at scene 16's.
chain14:
    goto chain15;

    // ---- Scene 15: the gathering, message 33, slot 8 sent off, the area's end 64 frames later ----
s15:
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 0, record(c), 0, R_SLOT0, 0x0609B69Au);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED), record(c), 1, R_CHAR1, 0x0609B6A4u);
    c->r[3] = FIXED + 4, c->r[5] = record(c), c->r[6] = 2;
s15_pass:
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(c->r[3]), record(c), c->r[6], R_CHAR2, 0x0609B6B6u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 8), record(c), 3, R_CHAR3, 0x0609B6C6u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 12), record(c), 4, R_CHAR4, 0x0609B6D6u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 16), record(c), 5, R_CHAR5, 0x0609B6E6u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 8, record(c), 255, R_SLOT8, 0x0609B6F4u);
    c->r[0] = (uint32_t)(int32_t)rds8(record(c) + PHASE);
    if (c->r[0] == 0) goto s15_p0;
    c->t = c->r[0] == 1;
s15_switch:
    if (c->t) goto s15_p1;
    if (c->r[0] == 2) goto s15_p2;
    if (c->r[0] == 3) goto s15_p3;
    goto chain15;
s15_p0:
    GCALL(c, game::F_060624B0, 0x0609B74Au);
    if (c->r[0] != 0) goto chain15;
    gather(c);
    c->r[3] = FIXED;
s15_p0_commands:
    gather_commands(c, c->r[3]);
    next(c, 1);
    goto chain15;
s15_p1:
    GCALL(c, game::F_060624B0, 0x0609B7B8u);
    if (c->r[0] != 0 || field(c, CENTRE) != field(c, TARGET)) goto chain15;
    GCALL_ARGS(c, game::F_06064B84, 0x0609B7CEu, 33u);
    next(c, 2);
    goto chain15;
s15_p2:
    GCALL(c, game::F_06064C34, 0x0609B7E4u);
s15_p2_head:
    if ((c->r[0] & 0xFFFFu) != 0) goto chain15;
    cmd(c, 8, 41);
    set_field(c, COUNTDOWN, 64);
    c->r[2] = record(c);
    c->r[0] = 3;
    goto s15_store;
s15_p3:
    if (result(c, R_SLOT8) >= 0) goto chain15;
    if (step_n(c) != 0) goto chain15;
    if (rd8(k0::DIFFICULTY) != 0) wr8(MARK_DA, 1);
    wr8(k0::STORY_END, 0xFF);
    c->r[0] = F_RECORD;
s15_p3_next:
    c->r[2] = rd32(c->r[15] + c->r[0]);
    c->r[0] = 4;
s15_store:
    wr8(c->r[2] + PHASE, c->r[0]);
chain15:
    if (rds8(k0::STORY_EVENT) != 16) goto chain16;

    // ---- Scene 16: slot 8's bursts and afterimage, the area's end 64 frames after ----
s16:
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 0, record(c), 0, R_SLOT0, 0x0609B874u);
    GSLOT_STEP(c, st093::F_0609C0A6, rd32(FIXED), record(c), 1, 0x0609B884u);
    c->r[1] = c->r[15];
s16_char2:
    wr32(c->r[1] + R_CHAR1, c->r[0]);
    GSLOT_STEP(c, st093::F_0609C0A6, rd32(FIXED + 4), record(c), 2, 0x0609B898u);
    c->r[1] = c->r[15];
    c->r[3] = FIXED + 8;
s16_char3:
    wr32(c->r[1] + R_CHAR2, c->r[0]);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(c->r[3]), record(c), 3, R_CHAR3, 0x0609B8A8u);
    c->r[3] = FIXED + 12;
    GSLOT_STEP(c, st093::F_0609C0A6, rd32(c->r[3]), record(c), 4, 0x0609B8B8u);
s16_char5:
    wr32(c->r[15] + R_CHAR4, c->r[0]);
    GSLOT_STEP(c, st093::F_0609C0A6, rd32(FIXED + 16), record(c), 5, 0x0609B8CAu);
s16_slot8:
    wr32(c->r[15] + R_CHAR5, c->r[0]);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 8, record(c), 255, R_SLOT8, 0x0609B8DCu);
    c->r[0] = (uint32_t)(int32_t)rds8(record(c) + PHASE);
    c->t = c->r[0] == 0;
s16_switch:
    if (c->t) {
        c->r[3] = record(c);
        c->r[0] = COUNTER + 4 * 8;
        c->r[2] = 0;
        goto s16_p0;
    }
    if (c->r[0] == 1) {
        c->r[2] = record(c);
        c->r[3] = rd32(c->r[2] + COUNTDOWN) - 1;
        wr32(c->r[2] + COUNTDOWN, c->r[3]);
        if (c->r[3] != 0) goto chain16;
        goto s16_p1_zero;
    }
    if (c->r[0] == 2 && result(c, R_SLOT8) == 1 && step_n(c) == 0) {
        wr8(k0::STORY_END, 0xFF);
        next(c, 3);
    }
    goto chain16;
s16_p0:
    wr32(c->r[3] + c->r[0], c->r[2]);
    cmd(c, 8, 16);
    set_field(c, COUNTDOWN, 96);
    next(c, 1);
    goto chain16;
s16_p1_store:
    wr32(c->r[2] + COUNTDOWN, c->r[3]);
s16_p1_zero:
    wr32(record(c) + COUNTER + 4 * 8, 1);
    set_field(c, COUNTDOWN, 64);
    next(c, 2);
    // The scene tests after scene 16's: on at the last test.
chain16:
    c->r[0] = (uint32_t)(int32_t)rds8(k0::STORY_EVENT);
    return st093_director(c, st093::F_0609B998);

    // ---- Scene 17: slot 8's afterimage, the music out, message 39, two ramps, the flood ----
s17:
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 0, record(c), c->r[6], R_SLOT0, 0x0609B9B2u);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED), record(c), 1, R_CHAR1, 0x0609B9C4u);
    GSLOT_STEP(c, st093::F_0609C0A6, rd32(FIXED + 4), record(c), 2, 0x0609B9DCu);
s17_char3:
    wr32(c->r[15] + R_CHAR2, c->r[0]);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 8), record(c), 3, R_CHAR3, 0x0609B9ECu);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 12), record(c), 4, R_CHAR4, 0x0609B9FCu);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, rd32(FIXED + 16), record(c), 5, R_CHAR5, 0x0609BA0Cu);
    GSLOT_STEP(c, st093::F_0609C0A6, 8, record(c), 255, 0x0609BA14u);
s17_slot8:
    wr32(c->r[15] + R_SLOT8, c->r[0]);
    switch ((int32_t)rds8(record(c) + PHASE)) {
    case 0:
        wr32(record(c) + COUNTER + 4 * 8, 0);
        cmd(c, 8, 16);
        set_field(c, COUNTDOWN, 96);
        next(c, 1);
        goto scene1_test;
    case 1:
        if (step_n(c) != 0) goto scene1_test;
        c->r[3] = 1;
        goto s17_p1_end;
    case 2: goto s17_p2;
    case 3: goto s17_p3_queue;
    case 4: goto s17_p4;
    case 5: goto s17_p5;
    default: goto scene1_test;
    }
s17_p1_end:
    wr32(record(c) + COUNTER + 4 * 8, c->r[3]);
    set_field(c, COUNTDOWN, 112);
    next(c, 2);
    goto scene1_test;
s17_p2:
    if (result(c, R_SLOT8) != 1) goto scene1_test;
    c->r[2] = (uint32_t)((int32_t)field(c, COUNTDOWN) >> 4);
    wr32(c->r[15] + F_LEVEL, c->r[2]);
    c->r[5] = c->r[2];
    c->r[4] = c->r[2];
    GCALL(c, k0::F_060086D4, 0x0609BADEu);
s17_p2_after_level:
    if (step_n(c) != 0) goto scene1_test;
    GCALL(c, k0::F_060089BA, 0x0609BAF0u);
    GCALL_ARGS(c, game::F_06064B84, 0x0609BAFAu, 39u);
    set_field(c, COUNTDOWN, 64);
    next(c, 3);
    goto scene1_test;
s17_p3_queue:
    QUEUE_EMPTY_OR(c, 0x0609BB0Eu, scene1_test);
s17_p3:
    if (step_n(c) != 0) goto scene1_test;
    wr16(REG_110, 0x0063);
    RAMP(c, 110, 110, 130, 60, 0x0609BB2Eu, 0x0609BB3Eu);
    GCALL_ARGS(c, game::F_060635E0, 0x0609BB4Cu, 0u, FX_BASE, FX_BASE);
    GCALL_ARGS(c, game::F_06062452, 0x0609BB5Cu, 0x00030000u);
    c->r[3] = record(c);
s17_p3_flagged:
    wr8(c->r[3] + PHASE, 4);
    goto scene1_test;
s17_p4:
    if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto scene1_test;
    RAMP(c, 240, 240, 255, 15, 0x0609BB76u, 0x0609BB86u);
s17_p4_next:
    next(c, 5);
    goto scene1_test;
s17_p5:
    if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) != 0) goto scene1_test;
    cmd(c, 2, 7), cmd(c, 1, 7);
    c->r[1] = 0;
s17_fill:
    wr32(c->r[15] + F_FILL, c->r[1]);
s17_fill_loop:
    flood(c);
    wr8(k0::STORY_END, 0xFE);
    c->r[0] = F_RECORD;
s17_p5_next:
    wr8(rd32(c->r[15] + c->r[0]) + PHASE, 6);
scene1_test:
    return st093_director(c, 0x0609B99Au);

    // Scene 13 ends in the tests of scenes 14, 15 and 16, which fail.
chain13:
    c->r[0] = (uint32_t)(int32_t)rds8(k0::STORY_EVENT);
    return st093_director(c, st093::F_0609B998);
}

#undef QUEUE_EMPTY_OR
#undef RAMP
