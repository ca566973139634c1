// The scene director's frame and record: the hook 060994E4 that GAME.BIN's story system task calls once
// per frame with R4 = its record, the scene states, and the event blocks it runs into (event 8, events
// 13 to 17, events 2 and 1), all on one guest frame: R10, R9, R8 and PR pushed, then 152 bytes of
// locals. The record pointer lies at R15 + 148 for the whole frame and is read from there before every
// use of the record.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

namespace st082_dir {

// Frame words (R15-relative, below the pushed saves).
constexpr uint32_t LOCALS = 152;    // bytes of locals below the saves
constexpr uint32_t F_RECORD = 148;  // u32 the event_script_record
constexpr uint32_t F_ACTOR = 144;   // u32 the actor a state or a step works on
constexpr uint32_t F_TASK = 136;    // u32 a display task just made
constexpr uint32_t F_SLOT0 = 116;   // s32 slot 0's step result; the kept +76 in scene state 2
constexpr uint32_t F_SLOT7 = 92;    // s32 slot 7's step result; the kept +40 in scene state 2
constexpr uint32_t F_SLOT8 = 88;    // s32 slot 8's step result; the kept +36 in scene state 2
constexpr uint32_t F_LEVEL = 68;    // s32 the last CD-DA level sent
// Role n's step result (n = 0 is slot 0): +116 - 4n.
constexpr uint32_t f_role(uint32_t n) {
    return F_SLOT0 - 4 * n;
}

// Fields of the event_script_record.
constexpr uint32_t SCENE = 10;        // s8 scene state 0..6
constexpr uint32_t STEP = 11;         // u8 script step of the running event
constexpr uint32_t CMD = 12;          // s8 x 24: script command of each actor slot
constexpr uint32_t LIST = 36;         // u8 x 8: the framed actors, zero-terminated (two longwords)
constexpr uint32_t OVERLAY = 44;      // s32 picture-overlay flag of the event-8 tail
constexpr uint32_t FADE = 48;         // s32 music fade counter
constexpr uint32_t TIMER = 52;        // s32 script timer, frames
constexpr uint32_t TARGET = 56;       // s32 target camera centre X, the formation reference
constexpr uint32_t CENTRE = 68;       // s32 current camera centre X
constexpr uint32_t HALF = 72;         // s32 current camera half-width
constexpr uint32_t HALF_TARGET = 76;  // s32 target camera half-width
constexpr uint32_t PARAM = 80;        // s32 x 24: command parameter of each actor slot

constexpr uint32_t EVENT = k0::STORY_EVENT;                // s8 the running event, 0 = none
constexpr uint32_t SLOT7 = k0::STORY_ACTORS + 4 * 7;       // u32 the actor of slot 7
constexpr uint32_t SLOT8 = k0::STORY_ACTORS + 4 * 8;       // u32 the actor of slot 8
constexpr uint32_t CAST1 = game::FIXED_SLOTS;              // u32 the actor slot of cast member 1
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L;  // camera_record +400
constexpr uint32_t LIMIT_R = game::CAMERA + cam::LIMIT_R;  // camera_record +404
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;    // camera_record +408
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;    // camera_record +412

inline uint32_t record(const sh2_ctx *c) {
    return rd32(c->r[15] + F_RECORD);
}
inline uint32_t frame(const sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
}
inline void set_frame(const sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[15] + off, v);
}
inline uint32_t field(const sh2_ctx *c, uint32_t off) {
    return rd32(record(c) + off);
}
inline void set_field(const sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(record(c) + off, v);
}
inline void set_cmd(const sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(record(c) + CMD + slot, v);
}
inline void set_step(const sh2_ctx *c, uint32_t v) {
    wr8(record(c) + STEP, v);
}
inline uint32_t actor_in(uint32_t slot) {
    return rd32(k0::STORY_ACTORS + 4 * slot);
}
// The actor slot of cast member n (1..5); member 0 is slot 0.
inline uint32_t cast_slot(uint32_t n) {
    return n == 0 ? 0 : rd32(game::FIXED_SLOTS + 4 * (n - 1));
}

}  // namespace st082_dir

// One actor step of the event scripts through R3: R4 = slot, R5 = the record, R6 = role; returns to
// `ret` with R0 = the slot's command after the step (-1 for an empty slot).
#define DIR_STEP(c, slot, role, ret)                                                                         \
    do {                                                                                                     \
        (c)->r[3] = st082::F_0609C486;                                                                       \
        GCALL_ARGS((c), st082::F_0609C486, (ret), (slot), st082_dir::record(c), (role));                     \
    } while (0)
