// The event-8 scene of the stage's frame hook: its script runs in the hook's frame (R10, R9, R8 and PR
// pushed, then 152 bytes of locals) after the scene state step. Each frame the cast's commands are
// stepped (twelve results kept in the frame), then the step (record byte +11) picked through the image's
// offset table waits for its condition or acts and stores the next step; every frame ends in the picture
// tail, which draws the overlay picture while the record's flag +44 is set and goes on to the next
// event's test.
//
// The frame, from R15: +0 the tail's draw record (60 bytes), +60 the copy loops' counter, +64 the
// picture being unpacked, +68 the last CD-DA level, +72 to +116 the command steps' results, +120 the
// colour-shift block (s16 red, green, blue, count, u32 source, destination), +136 a display task, +140
// and +144 actor pointers, +148 the event record.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

namespace st082_ev8 {

// Event record fields.
constexpr uint32_t STATE = 10;          // s8 scene state
constexpr uint32_t STEP = 11;           // s8 script step
constexpr uint32_t CMD = 12;            // u8 x 24: script command of each actor slot
constexpr uint32_t PICTURE = 44;        // s32 non-zero: the tail draws the overlay picture
constexpr uint32_t FADE = 48;           // s32 music fade counter
constexpr uint32_t TIMER = 52;          // s32 step timer: waits and fade levels
constexpr uint32_t TARGET = 56;         // s32 16.16 camera target centre X
constexpr uint32_t CAM_STEP = 60;       // s32 16.16 centre step per frame
constexpr uint32_t WIDTH_STEP = 64;     // s32 16.16 half-width step per frame
constexpr uint32_t CENTRE = 68;         // s32 16.16 current camera centre X
constexpr uint32_t WIDTH_GOAL = 76;     // s32 16.16 target camera half-width
constexpr uint32_t PARAM = 80;          // s32 x 24: command parameter of each actor slot
constexpr uint32_t SAVED_TARGET = 132;  // s32 16.16 the camera target kept while the scene moves it

// Frame words.
constexpr uint32_t F_DRAW = 0, F_LOOP = 60, F_PICTURE = 64, F_LEVEL = 68, F_SHIFT = 120, F_TASK = 136,
                   F_ACTOR = 144, F_RECORD = 148;
// The command steps' results: slot 0, roles 1 to 5, then slots 7, 8, 12, 11, 10, 9.
constexpr uint32_t R_SLOT0 = 116, R_ROLE3 = 104, R_ROLE5 = 96, R_SLOT7 = 92, R_SLOT8 = 88, R_SLOT12 = 84,
                   R_SLOT11 = 80, R_SLOT10 = 76, R_SLOT9 = 72;

constexpr uint32_t ROUTE = k0::STORY_NEXT;  // s8 the route byte: picks the closing messages
constexpr uint32_t STANDING = 16;           // action of an actor that stands
constexpr uint32_t ROLE_OTHER = 0xFF;       // the role number of a slot that is not a cast member

// Colour tables: the working and reference tables' entries 1792.., the third table's entries 1536..
// (the extra file's colours) and 1792.. (the sprite characters' colours).
constexpr uint32_t WORK_HIGH = k0::COLOURS + 2 * 1792;
constexpr uint32_t REF_HIGH = k0::COLOURS_BASE + 2 * 1792;
constexpr uint32_t THIRD_EXTRA = k0::COLOURS_THIRD + 2 * 1536;
constexpr uint32_t THIRD_SPRITES = k0::COLOURS_THIRD + 2 * 1792;

// The picture block of the extra file: its longwords +4, +8, +12 are the offsets of three packed
// pictures, unpacked to PICTURE_VRAM; the tail draws from that offset of the sprite VRAM.
constexpr uint32_t PICTURES = st082::EXTRA_FILE;
constexpr uint32_t PICTURE_VRAM = 0x25C1B800u;
constexpr uint32_t BLANK_VRAM = 0x25C1A780u;  // 32 longwords filled with 0xFFFFFFFF by the fade-out end

inline uint32_t record(const sh2_ctx *c) {
    return rd32(c->r[15] + F_RECORD);
}
inline uint32_t frame(const sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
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
inline void set_param(const sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(record(c) + PARAM + 4 * slot, v);
}
inline void set_step(const sh2_ctx *c, uint32_t step) {
    wr8(record(c) + STEP, step);
}
// The actor-table slot of cast role 1.
inline uint32_t c1() {
    return rd32(game::FIXED_SLOTS);
}
inline uint32_t actor_in(uint32_t slot) {
    return rd32(k0::STORY_ACTORS + 4 * slot);
}
inline uint32_t x_of(uint32_t slot) {
    return rd32(actor_in(slot) + act::X);
}
// The kept result of the command step at frame word `off` is `v`.
inline bool result_is(const sh2_ctx *c, uint32_t off, uint32_t v) {
    return frame(c, off) == v;
}
// The two pictured actors' steps (slots 12 and 11) are both done.
inline bool pair_done(const sh2_ctx *c) {
    return result_is(c, R_SLOT12, 1) && result_is(c, R_SLOT11, 1);
}
// The camera has reached its target centre.
inline bool camera_there(const sh2_ctx *c) {
    return field(c, TARGET) == field(c, CENTRE);
}
// The step timer less one; true when it has reached 0.
inline bool count_down(const sh2_ctx *c) {
    set_field(c, TIMER, field(c, TIMER) - 1);
    return field(c, TIMER) == 0;
}
inline int32_t timer(const sh2_ctx *c) {
    return (int32_t)field(c, TIMER);
}
// Copies 256 colours from `src` to `dst` one at a time, the counter in its frame word.
inline void copy_colours(const sh2_ctx *c, uint32_t src, uint32_t dst) {
    wr32(c->r[15] + F_LOOP, 0);
    while ((int32_t)frame(c, F_LOOP) < 256) {
        const uint32_t k = frame(c, F_LOOP);
        wr16(dst + 2 * k, rd16(src + 2 * k));
        wr32(c->r[15] + F_LOOP, k + 1);
    }
}
// The colour-shift block: every component by d / 8, n colours from src to dst; R4 = the block.
inline void shift_block(sh2_ctx *c, uint32_t d, uint32_t n, uint32_t src, uint32_t dst) {
    const uint32_t b = c->r[15] + F_SHIFT;
    wr16(b, d);
    wr16(b + 2, d);
    wr16(b + 4, d);
    wr16(b + 6, n);
    wr32(b + 8, src);
    wr32(b + 12, dst);
    c->r[4] = b;
}
// The block of the darkening by the step timer.
inline uint32_t darkening(const sh2_ctx *c) {
    return 0u - field(c, TIMER);
}

// Where the second half of the script is entered: a case by its offset in the step table, or one of
// these.
enum end_at : uint32_t {
    E8_TAIL = 0,            // 0609AE5C
    E8_STORE = 1,           // 0609ADA6
    E8_CAST37 = 2,          // 0609A860
    E8_TO_ACTOR = 3,        // 0609AC00
    E8_HALFWAY = 4,         // 0609AD0C
    E8_FOLLOW_UP = 5,       // 0609AD60
    E8_FIRST_LATE = 0xA68,  // the first case of the second half
};

}  // namespace st082_ev8

// The second half of the script, the step store and the tail (s_event8_end.cpp).
void st082_ev8_end(sh2_ctx *c, uint32_t at);

// The working colours of `n` entries from `src` darkened by the step timer into `dst`, returning to ret.
#define EV8_SHIFT(c, n, src, dst, ret)                                                                       \
    do {                                                                                                     \
        st082_ev8::shift_block((c), st082_ev8::darkening(c), (n), (src), (dst));                             \
        GCALL((c), k0::F_0600D692, (ret));                                                                   \
    } while (0)
// The colours of reference entries 0..1023 and 1792..2047 into the working table, darkened.
#define EV8_FADE_BOTH(c, ret1, ret2)                                                                         \
    do {                                                                                                     \
        EV8_SHIFT((c), 1024u, k0::COLOURS_BASE, k0::COLOURS, (ret1));                                        \
        EV8_SHIFT((c), 256u, st082_ev8::REF_HIGH, st082_ev8::WORK_HIGH, (ret2));                             \
    } while (0)
// The extra file's colours (third-table entries 1536..1791) into working entries 1792..2047, darkened.
#define EV8_FADE_ALT(c, ret) EV8_SHIFT((c), 256u, st082_ev8::THIRD_EXTRA, st082_ev8::WORK_HIGH, (ret))
// The CD-DA output level v on both sides, kept in its frame word.
#define EV8_LEVEL(c, v, ret)                                                                                 \
    do {                                                                                                     \
        wr32((c)->r[15] + st082_ev8::F_LEVEL, (v));                                                          \
        (c)->r[4] = st082_ev8::frame((c), st082_ev8::F_LEVEL);                                               \
        (c)->r[5] = (c)->r[4];                                                                               \
        GCALL((c), k0::F_060086D4, (ret));                                                                   \
    } while (0)
// Unpack the extra file's picture whose offset is the block's longword `word` into the picture VRAM.
#define EV8_UNPACK(c, word, ret)                                                                             \
    do {                                                                                                     \
        wr32((c)->r[15] + st082_ev8::F_PICTURE, st082_ev8::PICTURES + rd32(st082_ev8::PICTURES + (word)));   \
        GCALL_ARGS((c), k0::F_06009976, (ret), st082_ev8::PICTURE_VRAM,                                      \
                   st082_ev8::frame((c), st082_ev8::F_PICTURE));                                             \
    } while (0)
