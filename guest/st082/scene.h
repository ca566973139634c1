// The frame hook's closing scenes (events 13 to 17): the event record's fields, the hook's frame
// words, the data the scripts touch, and the steps the scripts share (the cast's command steps, the
// idle and queue waits, the camera on slot 8's actor, the two flashes, the colour fill).
//
// Frame (built by the hook's head, released after event 1): R10, R9, R8 and PR pushed, 152 bytes of
// locals below them. [R15 + 148] = the event record. The command steps' results: +116 slot 0, +112 to
// +96 the cast's roles 1 to 5, +88 slot 8, +84, +80, +76 slots 12, 11, 10. Scratch: +144 the framed
// actor, +92 the colour-fill counter, +68 the music level, halfword +62 the colour base.
#pragma once
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

// Internal to each unit that includes it (the helpers use the unit's private accessors).
namespace st082_scene {
namespace {

constexpr uint32_t STEP = 11, CMD = 12, TIMER = 52, TARGET = 56, CENTRE = 68, WIDTH_TARGET = 76, VALUE = 80,
                   HANDLE = 176, LOADED = 208;  // fields of the event record
// Frame words.
constexpr uint32_t W_RECORD = 148, W_ACTOR = 144, W_FILL = 92, W_LEVEL = 68, W_BASE = 62;
constexpr uint32_t W_SLOT0 = 116, W_ROLE1 = 112, W_ROLE2 = 108, W_ROLE3 = 104, W_ROLE4 = 100, W_ROLE5 = 96,
                   W_SLOT8 = 88, W_SLOT12 = 84, W_SLOT11 = 80, W_SLOT10 = 76;

constexpr uint32_t SLOT8 = k0::STORY_ACTORS + 4 * 8;
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t MARK_DA = 0x0601D7DAu, MARK_E5 = 0x0601D7E5u;  // kernel bytes: the scenes seen
constexpr uint32_t SET_A = 0x060955D0u, SET_B = 0x060955E0u;      // GAME.BIN: directory entries 38, 39 (+12)
constexpr uint32_t FILL = 0x5210u;  // the colour the closing fills the table with
constexpr uint32_t RAMP = 0x0601DE34u, RAMP_TARGET = 0x0601DE3Au, RAMP_BASE = 0x0601DE40u;

inline uint32_t record(const sh2_ctx *c) {
    return rd32(c->r[15] + W_RECORD);
}
inline uint32_t frame(const sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
}
inline void set_frame(const sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[15] + off, v);
}
inline void cmd(const sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(record(c) + CMD + slot, v);
}
inline void value(const sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(record(c) + VALUE + 4 * slot, v);
}
inline uint32_t field(const sh2_ctx *c, uint32_t off) {
    return rd32(record(c) + off);
}
inline void set_field(const sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(record(c) + off, v);
}
inline void next_step(const sh2_ctx *c, uint32_t step) {
    wr8(record(c) + STEP, step);
}
inline uint32_t cast1() {
    return rd32(game::FIXED_SLOTS);
}
// The script timer's count-down: true in the frame in which it reaches 0.
inline bool count_down(const sh2_ctx *c) {
    set_field(c, TIMER, field(c, TIMER) - 1);
    return field(c, TIMER) == 0;
}
inline bool ramp_done() {
    return rd16(rd32(game::DISPLAY_EFFECT_PTR) + 12) == 0;
}
// The camera on slot 8's actor, the whole stage open to the right, the view at its narrowest.
inline void frame_slot8(const sh2_ctx *c) {
    set_frame(c, W_ACTOR, rd32(SLOT8));
    wr32(LIMIT_L, 0);
    wr32(LIMIT_R, 0x70000000u);
    set_field(c, TARGET, rd32(frame(c, W_ACTOR) + act::X));
    set_field(c, WIDTH_TARGET, 0);
}
// The stage-exit request, after the scenes-seen mark above difficulty 0.
inline void closing_marks(uint32_t exit_code) {
    if (rds8(k0::DIFFICULTY) != 0) wr8(MARK_DA, 1);
    wr8(k0::STORY_END, exit_code);
}
// The colour fill of events 13 and 14 (event 17 has its own, with entries inside): all 2048 colours.
inline void fill_colours(sh2_ctx *c) {
    c->r[8] = c->r[15] + W_FILL;
    c->r[9] = k0::COLOURS;
    for (wr32(c->r[8], 0); (int32_t)rd32(c->r[8]) < 0x800; wr32(c->r[8], rd32(c->r[8]) + 4))
        for (uint32_t k = 0; k < 4; ++k) wr16(c->r[9] + 2 * (rd32(c->r[8]) + k), FILL);
}
}  // namespace
}  // namespace st082_scene

// The command step of slot `slot` with role `role`, returning to `ret`; R0 = its command or -1.
#define STEP_SLOT(c, slot, role, ret)                                                                        \
    GCALL_ARGS(c, st082::F_0609C486, ret, slot, st082_scene::record(c), role)
#define STEP_ROLE(c, n, ret) STEP_SLOT(c, rd32(game::FIXED_SLOTS + 4 * ((n)-1)), (uint32_t)(n), ret)
// The first flash: the colour offset to base + (0x6E, 0x6E, 0x82) over 60 frames, the second ramp at
// its base at once, story flag 3 bit 0. The second: to base + (0xF0, 0xF0, 0xFF) over 15 frames.
#define FLASH1_HEAD(c, ret)                                                                                  \
    do {                                                                                                     \
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063u);                                                               \
        GCALL_ARGS(c, game::F_06063760, ret, 0x6Eu, 0x6Eu, 0x82u);                                           \
    } while (0)
#define FLASH1_TAIL(c, r1, r2, r3)                                                                           \
    do {                                                                                                     \
        GCALL_ARGS(c, game::F_06063796, r1, 0u, 60u, st082_scene::RAMP, st082_scene::RAMP_TARGET);           \
        GCALL_ARGS(c, game::F_060635E0, r2, 0u, st082_scene::RAMP_BASE, st082_scene::RAMP_BASE);             \
        GCALL_ARGS(c, game::F_06062452, r3, 0x00030000u);                                                    \
    } while (0)
#define FLASH2(c, r1, r2)                                                                                    \
    do {                                                                                                     \
        GCALL_ARGS(c, game::F_06063760, r1, 0xF0u, 0xF0u, 0xFFu);                                            \
        GCALL_ARGS(c, game::F_06063796, r2, 0u, 15u, st082_scene::RAMP, st082_scene::RAMP_TARGET);           \
    } while (0)
