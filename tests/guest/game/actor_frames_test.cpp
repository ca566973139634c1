// Animation frames: the frame load and the frame advance, run from GAME.BIN's table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the two guest routines that play an actor's animation, each on a 24-byte block whose
// address goes in R4. ADVANCE steps the timer at +8 and moves the frame number at +11; LOAD then
// uses that number to copy a 12-byte table entry into the block. The copied length (+16) and
// last-frame flag (+13) are what the next advance reads, so the two routines meet only in the
// block.
constexpr uint32_t B = GT_SCRATCH;           // the animation block
constexpr uint32_t T = GT_SCRATCH + 0x1000;  // its table
constexpr uint32_t LOAD = 0x0606D6DE, ADVANCE = 0x0606D66E, SOUND = 0x060082B4;

void frame_entry(guest_fixture &f, uint32_t at, std::vector<uint8_t> bytes) {
    f.put_bytes(at, bytes);
}

// The halfword at twice the animation number is the offset of its entries from the table start.
// Flags split by bits: 0x93 gives 0x80 to +13, 0x10 to +14 and the low two bits, 3, to +17. Offset
// 0x8004 would point before the table if it were sign-extended.
TEST(FrameLoad, CopiesTheEntryOfAnimationAndFrame) {
    struct {
        const char *name;
        uint16_t offset;  // of animation 3 in the table
        uint8_t frame, flags;
        uint8_t want13, want14, want17;
    } rows[] = {
        {"flags 0x93", 0x0020, 2, 0x93, 0x80, 0x10, 3},
        {"flags 0x6C: none of the three", 0x0020, 0, 0x6C, 0, 0, 0},
        {"offset 0x8004 runs forward", 0x8004, 1, 0x01, 0, 0, 1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.stub(SOUND);
        // The fill also puts 0xEE in the sound id at +18, so the entry's id 5 counts as a change
        // and is requested.
        f.fill(B, B + 24, 0xEE);
        f.put32(B, T);
        f.put8(B + 10, 3);
        f.put8(B + 11, r.frame);
        f.put16(T + 6, r.offset);
        uint32_t e = T + r.offset + 12u * r.frame;
        frame_entry(f, e, {r.flags, 0x21, 0x22, 0x23, 0x05, 0xF6, 0x26, 0x27, 0xFF, 0xF0, 0x00, 0x40});
        f.c.r[4] = B;
        f.run(LOAD);
        EXPECT_EQ(f.get8(B + 13), r.want13);
        EXPECT_EQ(f.get8(B + 14), r.want14);
        EXPECT_EQ(f.get8(B + 17), r.want17);
        EXPECT_EQ(f.get8(B + 22), 0x21u);
        EXPECT_EQ(f.get8(B + 15), 0x22u);
        EXPECT_EQ(f.get8(B + 16), 0x23u);
        EXPECT_EQ(f.get8(B + 18), 0x05u);
        EXPECT_EQ(f.get8(B + 19), 0xF6u);
        EXPECT_EQ(f.get8(B + 20), 0x26u);
        EXPECT_EQ(f.get8(B + 21), 0x27u);
        EXPECT_EQ(f.get16(B + 4), 0xFFF0u);
        EXPECT_EQ(f.get16(B + 6), 0x0040u);
        EXPECT_EQ(f.get16(B + 8), 0xEEEEu) << "the timer is the advance's";
        EXPECT_EQ(f.get8(B + 23), 0xEEu);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].r[4], 5u);
        f.expect_ram_only({{B + 4, B + 8}, {B + 13, B + 23}});
    }
}

TEST(FrameLoad, TheFramesSoundOncePerChange) {
    // Frames of animation 0: ids 5, 5, 0, 5, 0x80 (zero-extended); each load after a frame change.
    guest_fixture f(&game_module);
    std::vector<uint32_t> sounds;
    f.stub(SOUND, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
    f.put32(B, T);
    // With offset 2 the entries start right behind the table's one halfword, and each sound id is
    // byte 4 of its entry.
    f.put16(T, 2);
    const uint8_t ids[] = {5, 5, 0, 5, 0x80};
    for (uint32_t k = 0; k < 5; ++k) f.put8(T + 2 + 12 * k + 4, ids[k]);
    // The load compares the new id with the one kept here. From 0, the first 5 is a change, the
    // second is not, and going to 0 is itself requested.
    f.put8(B + 18, 0);
    for (uint32_t k = 0; k < 5; ++k) {
        f.put8(B + 11, k);
        f.c.r[4] = B;
        f.run(LOAD);
        f.c.r[4] = B;
        f.run(LOAD);  // the same frame again: no second request
    }
    EXPECT_EQ(sounds, (std::vector<uint32_t>{5, 0, 5, 0x80}));
    EXPECT_EQ(f.get8(B + 18), 0x80u);
}

// The timer is raised first and then compared, signed, with the length: 2 becomes 3, reaches
// length 3 and moves on with timer 0. Length 255 holds the frame even at 701.
TEST(FrameAdvance, TimerFrameAndEnd) {
    struct {
        const char *name;
        uint16_t timer;
        uint8_t length, frame, last;
        uint16_t want_timer;
        uint8_t want_frame, want_end;
    } rows[] = {
        {"after the reset: length 0 leaves at once", 0xFFFF, 0, 4, 0, 0, 5, 0xEE},
        {"length 3, third step", 1, 3, 4, 0, 2, 4, 0xEE},
        {"length 3, fourth step", 2, 3, 4, 0, 0, 5, 0xEE},
        {"last frame ends: back to 0, end flag", 2, 3, 4, 0x80, 0, 0, 1},
        {"length 255 holds", 700, 255, 4, 0x80, 701, 4, 0xEE},
        {"timer 0x7FFF: negative after the step", 0x7FFF, 3, 4, 0, 0x8000, 4, 0xEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.fill(B, B + 24, 0xEE);
        f.put16(B + 8, r.timer);
        f.put8(B + 16, r.length);
        f.put8(B + 11, r.frame);
        f.put8(B + 13, r.last);
        f.c.r[4] = B;
        f.run(ADVANCE);
        EXPECT_EQ(f.get16(B + 8), r.want_timer);
        EXPECT_EQ(f.get8(B + 11), r.want_frame);
        EXPECT_EQ(f.get8(B + 12), r.want_end);
        f.expect_ram_only({{B + 8, B + 10}, {B + 11, B + 13}});
    }
}

}  // namespace
