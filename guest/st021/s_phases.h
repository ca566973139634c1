// The scene part of the stage's event routine 0609949C: one block per event phase (the kernel's phase
// byte, 7 down to 1), each tested in turn, and the routine's common exit. Every block runs in the
// routine's 120-byte frame (R15 as its prologue leaves it) and ends by going on to the next phase's
// test, as its last statement; the phase-1 block ends in the exit, which pops the frame and returns.
//
// The frame: +96 the event record, +92 and +88 actor pointers of the current step, +76 and +72 task
// pointers, +68 - 4i the command-step result of party member i, +16 to +44 the results of other slots
// (by phase), +12 a loop counter or music level, +8 the load poll's pending flag, the halfword +2 a
// palette offset.
#pragma once
#include <stdint.h>

#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace st021_ev {

// Event record fields.
constexpr uint32_t LOAD = 8;          // s8 phase 7's load step: 0, 1 (reads running), negative = done
constexpr uint32_t FILES = 9;         // s8 files being read; phase 1's music fade counter
constexpr uint32_t STEP = 11;         // s8 step of the running phase
constexpr uint32_t CMD = 12;          // u8 x 24: command byte of each actor slot
constexpr uint32_t MASK = 44;         // u32 character selection bits of phase 7's load
constexpr uint32_t TIMER = 52;        // s32 step timer, frames
constexpr uint32_t GOAL = 56;         // s32 camera goal X
constexpr uint32_t CAM = 68;          // s32 scripted camera X, moved toward GOAL by GAME.BIN
constexpr uint32_t HALF_GOAL = 76;    // s32 goal half-width of the camera window
constexpr uint32_t PARAM = 80;        // s32 x 24: parameter of each actor slot
constexpr uint32_t SAVED_GOAL = 156;  // s32 the camera goal kept while a scene moves it (slot 19's parameter)
constexpr uint32_t HANDLES = 176;     // u32 file handles of a streamed load
constexpr uint32_t LOAD_AT = 208;     // u32 x 4: load addresses of phase 1's files

// Frame words.
constexpr uint32_t F_PENDING = 8, F_WORK = 12, F_PALETTE = 2, F_ACTOR2 = 88, F_ACTOR = 92, F_RECORD = 96;
constexpr uint32_t F_TASK = 76, F_DISPLAY = 72;
constexpr uint32_t F_EXIT_PR = 100;

constexpr uint32_t STANDING = 16;
constexpr uint32_t ACTORS = k0::STORY_ACTORS;
constexpr uint32_t PHASE = k0::STORY_EVENT;
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L;
constexpr uint32_t LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
// The spawn request's bytes the callers set before each spawn: flags (+1), level (+6), sub-task (+8).
constexpr uint32_t REQ_FLAGS = game::SPAWN + 1, REQ_LEVEL = game::SPAWN + 6, REQ_SUBTASK = game::SPAWN + 8;

inline uint32_t record(const sh2_ctx *c) {
    return rd32(c->r[15] + F_RECORD);
}
inline uint32_t frame(const sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
}
inline void set_frame(const sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[15] + off, v);
}
inline uint32_t actor_in(uint32_t slot) {
    return rd32(ACTORS + 4 * slot);
}
// The actor slot of party member i: member 0 is slot 0, members 1 to 5 are held in GAME.BIN's words.
inline uint32_t party_slot(uint32_t i) {
    return i == 0 ? 0 : rd32(game::FIXED_SLOTS + 4 * (i - 1));
}
inline void set_cmd(uint32_t ev, uint32_t slot, uint32_t v) {
    wr8(ev + CMD + slot, v);
}
inline void set_param(uint32_t ev, uint32_t slot, uint32_t v) {
    wr32(ev + PARAM + 4 * slot, v);
}
inline void set_step(uint32_t ev, uint32_t v) {
    wr8(ev + STEP, v);
}
inline bool at_goal(uint32_t ev) {
    return rd32(ev + GOAL) == rd32(ev + CAM);
}
// Subtracts one from the step timer; true when it has reached 0.
inline bool timer_done(uint32_t ev) {
    wr32(ev + TIMER, rd32(ev + TIMER) - 1);
    return rd32(ev + TIMER) == 0;
}
inline void spawn_request(uint32_t level, uint32_t subtask) {
    wr8(REQ_FLAGS, 0);
    wr8(REQ_LEVEL, level);
    wr16(REQ_SUBTASK, subtask);
}

}  // namespace st021_ev

// The command step of actor slot `slot` for party index `idx` (255 for other slots), returning to
// `ret`; its result goes to the frame word `off`.
#define EV_SLOT_STEP(c, slot, idx, ret, off)                                                                 \
    do {                                                                                                     \
        GCALL_ARGS((c), st021::F_0609BA5E, (ret), (slot), st021_ev::record(c), (idx));                       \
        st021_ev::set_frame((c), (off), (c)->r[0]);                                                          \
    } while (0)
// The same without keeping the result.
#define EV_SLOT_STEP_DROP(c, slot, idx, ret)                                                                 \
    GCALL_ARGS((c), st021::F_0609BA5E, (ret), (slot), st021_ev::record(c), (idx))
// The command steps of party members 0 to 5 (results at +68 down to +48), returning to the six
// addresses of `rets`.
#define EV_PARTY_STEPS(c, rets)                                                                              \
    do {                                                                                                     \
        EV_SLOT_STEP((c), 0u, 0u, (rets)[0], 68u);                                                           \
        EV_SLOT_STEP((c), rd32(game::FIXED_SLOTS), 1u, (rets)[1], 64u);                                      \
        EV_SLOT_STEP((c), rd32(game::FIXED_SLOTS + 4), 2u, (rets)[2], 60u);                                  \
        EV_SLOT_STEP((c), rd32(game::FIXED_SLOTS + 8), 3u, (rets)[3], 56u);                                  \
        EV_SLOT_STEP((c), rd32(game::FIXED_SLOTS + 12), 4u, (rets)[4], 52u);                                 \
        EV_SLOT_STEP((c), rd32(game::FIXED_SLOTS + 16), 5u, (rets)[5], 48u);                                 \
    } while (0)

// Where a phase block is entered from the block before it or the routine's head (no row of its own).
constexpr uint32_t P7_STEPS = 1u;
constexpr uint32_t P6_TEST = 0u;
constexpr uint32_t P5_TEST = 0u;
constexpr uint32_t P4_TEST = 0u;
constexpr uint32_t P3_TEST = 0u;
constexpr uint32_t P2_TEST = 0u;
constexpr uint32_t P1_TEST = 0u;

// Phase 7 from its load poll's loop test (R3 = the record), from its step dispatch (0x06099BA2, where the
// head of the routine goes on), or from the branch on the step-7 test (R0 = the step, T = R0 == 7); then the
// lower phases.
void st021_phase7(sh2_ctx *c, uint32_t at);
void st021_phase6(sh2_ctx *c, uint32_t at);
void st021_phase5(sh2_ctx *c, uint32_t at);
void st021_phase4(sh2_ctx *c, uint32_t at);
void st021_phase3(sh2_ctx *c, uint32_t at);
void st021_phase2(sh2_ctx *c, uint32_t at);
void st021_phase1(sh2_ctx *c, uint32_t at);
// The routine's common exit: pops the frame and returns to GAME.BIN's system task.
void st021_event_exit(sh2_ctx *c);
