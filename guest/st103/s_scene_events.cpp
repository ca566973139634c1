// The scene routine of the stage's two events, from its entries in this half of the overlay: the end of
// event 2's music fade-out (the walk of the leading actors once the party is idle), the phase that
// hands two actors their target X, the shared tail to phase 2, and event 1's block, which steps the
// event's seven actors with the event-script step and runs its phases: the music faded in and the
// party placed, the walk-in after the screen fade, message 40, and the end of the event.
//
// Frame: R11 to R8 and PR pushed, then 156 bytes: +152 the event record, +148 the slot-8 actor, +140
// the display task of phase 3, +120 to +96 the seven steps' results, +68 the music level last sent.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 156;
constexpr uint32_t F_RECORD = 152, F_SLOT8 = 148, F_TASK = 140, F_RESULTS = 120, F_LEVEL = 68;
constexpr uint32_t F_RESULT_SLOT8 = F_RESULTS - 4 * 6;
constexpr uint32_t PHASE = 11, COMMAND = 12, FADE = 52, BASE_X = 56, WORD_76 = 76;  // event record
constexpr uint32_t PARAM_11 = 80 + 4 * 11, PARAM_12 = 80 + 4 * 12;
constexpr uint32_t SLOT8 = k0::STORY_ACTORS + 4 * 8;
constexpr uint32_t RAMP_COUNT = 12;   // display-effect task: the running screen ramp's count
constexpr uint32_t TASK_FLAGS = 128;  // display task: flag halfword

enum scene_entry : uint32_t {
    E_FADE_OUT_END = 0x0609C624u,  // R3 = the record, R2 = the lowered fade counter, T = it is 0
    E_TARGETS = 0x0609C9FEu,       // R3 = the record, R8 = the base X
    E_PHASE_2 = 0x0609CCB0u,       // phase 2, then the epilogue
    E_EVENT_1_LINK = 0,            // the test for event 1 (no entry of its own): event 1's block
    E_IDLE_CHECK = 1,              // event 2's fade-out run out on arrival: its idle check (no entry)
};

uint32_t record(sh2_ctx *c) {
    return rd32(c->r[15] + F_RECORD);
}
// The command bytes of slots 8, 2, 1 and 0.
void command_four(sh2_ctx *c, uint32_t v) {
    wr8(record(c) + COMMAND + 8, v);
    wr8(record(c) + COMMAND + 2, v);
    wr8(record(c) + COMMAND + 1, v);
    wr8(record(c) + COMMAND + 0, v);
}
void epilogue(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, st103::SAVES_0609C624);
    RTS(c);
}

}  // namespace

// 0609C624: event 2's fade-out with the counter lowered (R2, T = it reached 0): at 0 the music paused
// and, once the party stands idle and the slot-8 actor stands, the four leading actors walk to their
// scene positions, the camera's limits opened and phase 1; then event 1's block.
// 0609C9FE: the slots 11 and 12 given the base X (R8) as their target, slot 8 turned toward it and
// phase 11; then event 1's block.
// 0609CCB0: phase 2, then the epilogue.
SH2_INNER(st103_scene, 0x0609C624u, 0x0609C9FEu, 0x0609CCB0u)
void st103_scene(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_FADE_OUT_END: break;
    case E_TARGETS: goto targets;
    case E_PHASE_2: goto phase_2;
    case E_EVENT_1_LINK: goto event_1;
    case E_IDLE_CHECK: goto idle_check;
    }
    wr32(c->r[3] + FADE, c->r[2]);
    if (!c->t) goto event_1;
    GCALL(c, k0::F_060089BA, 0x0609C62Eu);
idle_check:
    GCALL(c, game::F_060624B0, 0x0609C634u);
    if (c->r[0] == 0) {
        wr32(c->r[15] + F_SLOT8, rd32(SLOT8));
        if (rd8(rd32(c->r[15] + F_SLOT8) + act::ACTION) == 16) {
            command_four(c, 5);
            wr32(game::CAMERA + cam::LIMIT_R, 0x70000000u);
            wr32(game::CAMERA + cam::LIMIT_L, 0);
            wr32(record(c) + WORD_76, 0);
            wr8(record(c) + PHASE, 1);
        }
    }
    goto event_1;

targets:
    wr32(c->r[3] + PARAM_11, c->r[8]);
    wr32(c->r[3] + PARAM_12, c->r[8]);
    wr8(c->r[3] + COMMAND + 8, 2);
    wr8(c->r[3] + PHASE, 11);

event_1:
    if (rd8(k0::STORY_EVENT) != 1) return epilogue(c);
    c->r[4] = 0, c->r[5] = record(c), c->r[6] = 0;
    GCALL(c, st103::F_0609CD60, 0x0609CA34u);
    wr32(c->r[15] + F_RESULTS, c->r[0]);
    for (uint32_t k = 1; k <= 5; ++k) {
        c->r[4] = rd32(game::FIXED_SLOTS + 4 * (k - 1)), c->r[5] = record(c), c->r[6] = k;
        GCALL(c, st103::F_0609CD60, 0x0609CA34u + 0x0E * k);
        wr32(c->r[15] + F_RESULTS - 4 * k, c->r[0]);
    }
    c->r[4] = 8, c->r[5] = record(c), c->r[6] = 255;
    GCALL(c, st103::F_0609CD60, 0x0609CA8Au);
    wr32(c->r[15] + F_RESULT_SLOT8, c->r[0]);

    switch (rds8(record(c) + PHASE)) {
    case 0:
        if ((int32_t)rd32(record(c) + FADE) < 112) {
            wr32(record(c) + FADE, rd32(record(c) + FADE) + 1u);
            c->r[4] = (uint32_t)((int32_t)rd32(record(c) + FADE) >> 4);
            wr32(c->r[15] + F_LEVEL, c->r[4]);
            c->r[5] = c->r[4];
            GCALL(c, k0::F_060086D4, 0x0609CAC0u);
            return epilogue(c);
        }
        wr8(game::SPAWN + 1, 2);
        wr8(game::SPAWN + 5, 24);
        wr8(game::SPAWN + 6, 40);
        wr16(game::SPAWN + 8, 14);
        c->r[4] = 10, c->r[5] = 8, c->r[6] = rd32(record(c) + BASE_X), c->r[7] = 0x00600000u;
        GCALL(c, game::F_060620F6, 0x0609CAF4u);
        command_four(c, 4);
        wr8(record(c) + PHASE, 1);
        return epilogue(c);
    case 1:
        if (rd16(rd32(game::DISPLAY_EFFECT_PTR) + RAMP_COUNT) != 0) return epilogue(c);
        command_four(c, 5);
        goto phase_2;
    case 2:
        if (rd32(c->r[15] + F_RESULT_SLOT8) != 1) return epilogue(c);
        c->r[4] = 40;
        GCALL(c, game::F_06064B84, 0x0609CB5Au);
        wr8(record(c) + PHASE, 3);
        return epilogue(c);
    case 3:
        GCALL(c, game::F_06064C34, 0x0609CB70u);
        if (c->r[0] != 0) return epilogue(c);
        wr8(k0::STORY_EVENT, 0);
        c->r[4] = record(c);
        GCALL(c, game::F_060625CC, 0x0609CB80u);
        wr32(c->r[15] + F_SLOT8, rd32(SLOT8));
        c->r[4] = rd32(c->r[15] + F_SLOT8);
        GCALL(c, game::F_06061B94, 0x0609CB8Cu);
        wr32(c->r[15] + F_TASK, c->r[0]);
        {
            const uint32_t t = rd32(c->r[15] + F_TASK), a = rd32(c->r[15] + F_SLOT8);
            wr16(t + TASK_FLAGS, rd16(t + TASK_FLAGS) & 0xFFFCu);
            wr8(a + act::LIMITS, 0);
            wr8(a + act::CAMERA_MARK, 1);
        }
        wr8(record(c) + PHASE, 4);
        return epilogue(c);
    default: return epilogue(c);
    }

phase_2:
    wr8(record(c) + PHASE, 2);
    return epilogue(c);
}

// The test for event 1 and event 1's block, from the scene chain before it.
void st103_scene_one_link(sh2_ctx *c) {
    st103_scene(c, E_EVENT_1_LINK);
}

// Event 2's fade-out already run out: its idle check, from the scene chain before it.
void st103_scene_two_scan(sh2_ctx *c) {
    st103_scene(c, E_IDLE_CHECK);
}
