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

// Where a phase block is entered.
enum st021_phase7_at : uint32_t {
    // 06099B48: phase 7's load poll, its loop test (frame +12 the file index, frame +8 the pending flag).
    P7_POLL = 0x06099B48u,
    P7_STEPS = 1u,  // no row of its own: reached by a call from another routine
    // 06099BCA: phase 7's step dispatch at the branch on the step-7 test (R0 = the step, T = R0 == 7).
    P7_STEP7 = 0x06099BCAu,
};
enum st021_phase6_at : uint32_t {
    P6_TEST = 0u,  // no row of its own: reached by a call from another routine
    // 06099EC8: phase 6's head at its seventh command step (actor slot 8).
    P6_SLOT8 = 0x06099EC8u,
};
enum st021_phase5_at : uint32_t {
    P5_TEST = 0u,  // no row of its own: reached by a call from another routine
    // 0609A488: phase 5's step 3 after its dispatch, R2 = slot 7's command-step result of this frame.
    P5_COUNTDOWN = 0x0609A488u,
};
enum st021_phase4_at : uint32_t {
    P4_TEST = 0u,  // no row of its own: reached by a call from another routine
    // 0609A860: the end of phase 4's step 2, R0 = 92 (the frame word of the slot-13 actor), R1 = -128.0,
    // R3 = the record.
    P4_STEP2_END = 0x0609A860u,
};
enum st021_phase3_at : uint32_t {
    P3_TEST = 0u,  // no row of its own: reached by a call from another routine
    // 0609AC00: phase 3's last spawn (slot 14): R2 = the spawner, R3 = -96.0, R5 = 14, R6 = the camera
    // goal, R7 = 192.0.
    P3_LAST_SPAWN = 0x0609AC00u,
    // 0609AC66: phase 3's step 1 on its camera test, T = the camera at its goal.
    P3_MESSAGES = 0x0609AC66u,
    // 0609AD0C: phase 3's step 4 once the queue is empty, R1 = R2 = R3 = the record, R8 = slot 14's
    // command byte offset.
    P3_SEND_GROUP = 0x0609AD0Cu,
    // 0609AD60: phase 3's step store, R0 = the next step, R3 = the record.
    P3_STORE_STEP = 0x0609AD60u,
};
enum st021_phase2_at : uint32_t {
    P2_TEST = 0u,  // no row of its own: reached by a call from another routine
    // 0609B03E: phase 2's step 4 (a target of the step dispatch).
    P2_STEP4 = 0x0609B03Eu,
    // 0609B0E4: the tail of phase 2's step 6 (timer 16, step 7), R0 = 96 (the record's frame word).
    P2_STEP6_END = 0x0609B0E4u,
};
enum st021_phase1_at : uint32_t {
    P1_TEST = 0u,  // no row of its own: reached by a call from another routine
    // 0609B480: phase 1 step 5, the delay slot of the slot-7 spawn (R4 = 14) and on, R0 = the actor.
    P1_SPAWN7_SLOT = 0x0609B480u,
    // 0609B48E: phase 1 step 5 after the slot-7 spawn: R0 = the actor, R1 = its frame word, R2 = the
    // spawn request's level byte, R5 = 9, R6 = 0, R7 = 96.0.
    P1_SPAWN7_DONE = 0x0609B48Eu,
    // 0609B4C0: phase 1 step 5's last commands: R3 = the record, R8 = 4, R9 = slot 11's command offset.
    P1_STEP5_END = 0x0609B4C0u,
    // 0609B4F2: phase 1 step 6 after its queue test: the camera goal to slot 9's actor.
    P1_STEP6_GOAL = 0x0609B4F2u,
    // 0609B526: phase 1 step 7 after its camera test: R2 = 15 (the command), R3 = the record.
    P1_STEP7_CMD = 0x0609B526u,
    // 0609B5C0: phase 1 step 10.
    P1_STEP10 = 0x0609B5C0u,
    // 0609B604: phase 1 step 10's party commands: R0 and R2 = the command bytes of party members 5 and 4,
    // R1 = party member 1's slot.
    P1_STEP10_PARTY = 0x0609B604u,
    // 0609B63A: phase 1 step 10's end: the fade counter R0 (112) into the record R3, step 11.
    P1_STEP10_END = 0x0609B63Au,
    // 0609B6A8: phase 1 step 11 on the idle test's result R0, then the four reads.
    P1_LOAD_TEST = 0x0609B6A8u,
    // 0609B704, 0609B744, 0609B782: phase 1 step 11, the open and read of file 2, 3 and 4 (R4 = the address
    // of its name pointer, R8 = its handle's offset in the record).
    P1_OPEN2 = 0x0609B704u,
    P1_OPEN3 = 0x0609B744u,
    P1_OPEN4 = 0x0609B782u,
    // 0609B80E: phase 1 step 12 on the second poll, T = 1 when that read is still running.
    P1_POLL2 = 0x0609B80Eu,
    // 0609B854: phase 1 step 12, the close of file 2 (R4 = the record, R0 = its handle's offset, R3 = the
    // close routine).
    P1_CLOSE2 = 0x0609B854u,
    // 0609B858: phase 1 step 12, the close of file 3.
    P1_CLOSE3 = 0x0609B858u,
    // 0609B866: phase 1 step 12, the close of file 4 (R3 = the close routine), track 5.
    P1_CLOSE4 = 0x0609B866u,
    // 0609B884, 0609B898, 0609B8B6, 0609B8CA: phase 1 step 12, the registration of files 1 to 4 (R3 = the
    // registration routine; the directory slots in R5 to R7 as far as loaded).
    P1_REGISTER1 = 0x0609B884u,
    P1_REGISTER2 = 0x0609B898u,
    P1_REGISTER3 = 0x0609B8B6u,
    P1_REGISTER4 = 0x0609B8CAu,
    // 0609B8E8, 0609B8FE: kind 10's two palettes (R5 = the first colour, R6 = 15; the second with R2 = the
    // palette routine and R4 = its directory entry).
    P1_PALETTE10A = 0x0609B8E8u,
    P1_PALETTE10B = 0x0609B8FEu,
    // 0609B91A: kind 30's palette, R0 = P, R5 = 1024, R6 = 15.
    P1_PALETTE30 = 0x0609B91Au,
    // 0609B998: kind 30's parameters, then kinds 20 and 23.
    P1_KIND30 = 0x0609B998u,
    // 0609B9A4, 0609B9DC: the delay slots of the parameter calls of kinds 30 and 20, then what follows.
    P1_KIND30_SLOT = 0x0609B9A4u,
    P1_KIND20_SLOT = 0x0609B9DCu,
    // 0609BA12: kind 23's parameters, R0 = P, R3 = the parameter routine, R6 = P, R7 = 0.
    P1_KIND23 = 0x0609BA12u,
};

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
