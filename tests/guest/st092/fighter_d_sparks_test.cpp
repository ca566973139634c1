// Fighter D's spark spray (motion mode 29): the end, the pacing by the counter and the frame, and the
// spark's fields from its four draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/st092/st092.h"
#include "runtime.h"

namespace {

// Feeds the spray chosen draws in place of random ones, so that a spark's place and speed can be
// worked out by hand. The first test runs the whole routine from its head, covering both the steps
// that make no spark and those that do; the second enters near the end, with registers and stack
// set up as the earlier part would have left them. A is the fighter and O the spark returned by
// the stubbed allocator.
constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u;

TEST(St092FighterDSparks, SpraysOnEvenCountsOfTheFirstSixteenFrames) {
    struct row {
        const char *name;
        uint16_t counter, gauge;
        uint8_t frame, end, facing;
        uint32_t room;
        // Taken in this order, one for each 012336 call. The two rows that spray use the ends of
        // each range: 0x20, 0x40, 0x80000 and 0x40000 wrap to 0, while 0x1F, 0x3F, 0x7FFFF and
        // 0x3FFFF are the largest results.
        std::vector<uint32_t> draws;  // j's, h's, the X speed's and the height speed's
        std::string calls;
        uint16_t want_counter;
        uint32_t want_x, want_height, want_vx, want_vh;
    };
    // Each of the four draws is followed by a call for its absolute value, hence the four repeated
    // pairs. The stat copy, 06F434, comes last, once the spark is filled in.
    const std::string SPARK =
        "01B7A4 0094F4 009478 06CCFC 06CD04 06CD3A 06CD5C 06CDB8 012336 01BBBC 012336 01BBBC 012336 01BBBC "
        "012336 01BBBC 06F434";
    // clang-format off
    const row rows[] = {
        {"end, points -1: exhausted, no count", 0, 0xFFFF, 0, 1, 0, O, {}, "06C4EC", 0, 0, 0, 0, 0},
        {"end, points 0: standing", 0, 0, 0, 1, 0, O, {}, "06AA00", 0, 0, 0, 0, 0},
        {"odd count: none", 1, 0, 0, 0, 0, O, {}, "01B7A4", 2, 0, 0, 0, 0},
        {"frame 16: none", 2, 0, 16, 0, 0, O, {}, "01B7A4", 3, 0, 0, 0, 0},
        {"no room: counted", 0, 0, 0, 0, 0, 0, {}, "01B7A4 0094F4 009478", 1, 0, 0, 0, 0},
        // j = 0 - 16 = -16, facing 1: X + 16.0; h = 0 + 16: 16.0 above; X speed 0 - 4.0; height speed 0.
        {"j -16, facing 1", 4, 0, 15, 0, 1, O, {0x20, 0x40, 0x80000, 0x40000}, SPARK, 5,
         0x01100000, 0x00700000, 0xFFFC0000, 0},
        // j = 31 - 16 = 15, facing 0: X + 15.0; h = 63 + 16 = 79; X speed 0x7FFFF - 0x40000; height -0x3FFFF.
        {"j 15, facing 0", 0, 0, 0, 0, 0, O, {0x1F, 0x3F, 0x7FFFF, 0x3FFFF}, SPARK, 1,
         0x010F0000, 0x00310000, 0x0003FFFF, 0xFFFC0001},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st092_module);
        st092_runtime(f);
        // The stub below holds this index by reference and advances it, so it must stay alive
        // until the run is over. Draws past the end of the list give 0.
        size_t next = 0;
        std::vector<uint32_t> draws = w.draws;
        f.stub(k0::F_06012336,
               [&next, draws](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next++] : 0; });
        // Registers are unsigned, so the sign is tested through a cast; 0u - value then negates
        // without signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        const uint32_t room = w.room;
        f.stub(k0::F_06009478, [room](sh2_ctx &c) { c.r[0] = room; });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, game::F_0606AA00, game::F_0606C4EC})
            f.stub(a);
        f.fill(A, A + 440, 0);
        // The 0xEE fill tells a field written as 0 from one never written, and shows that the rows
        // without a spark leave the object alone.
        f.fill(O, O + 320, 0xEE);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::MODE_TIMER, w.counter);
        f.put16(A + act::GAUGE, w.gauge);
        f.put32(A + act::X, 0x01000000u);
        f.put32(A + act::HEIGHT, 0x00800000u);
        f.put32(A + act::DEPTH, 0x00330000u);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::SCALE, 0x90);
        // Distinct values for the bias, the bit and the side, so a field copied from the wrong
        // place would show up below.
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 9);
        f.c.r[4] = A;
        f.run(0x060A09AAu);
        std::string names;
        for (const call_rec &c : f.calls) {
            if (!names.empty()) names.push_back(' ');
            names.append(gt_hex(c.addr).substr(2, 6));
            if (c.addr == game::F_0606AA00 || c.addr == game::F_0606C4EC) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_0607B5EA));
            }
            if (c.addr == game::F_0606F434) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(c.r[5]), gt_hex(O));
            }
        }
        EXPECT_EQ(names, w.calls);
        // The counter goes up on odd counts, past the frame limit and when the allocator fails.
        // Only the end of the animation leaves it as it was, because that path exits before
        // counting.
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), w.end ? w.counter : w.want_counter);
        if (w.calls != SPARK) {
            EXPECT_EQ(f.get32(O + obj::X), 0xEEEEEEEEu);
            continue;
        }
        // With facing 1 and j = -16 the offset is mirrored: 256.0 + 16.0 = 272.0, or 0x01100000.
        // With facing 0 and j = 15 it is added as it stands, giving 0x010F0000.
        EXPECT_EQ(gt_hex(f.get32(O + obj::X)), gt_hex(w.want_x));
        EXPECT_EQ(gt_hex(f.get32(O + obj::HEIGHT)), gt_hex(w.want_height));
        EXPECT_EQ(gt_hex(f.get32(O + obj::DEPTH)), "00330000");
        EXPECT_EQ(gt_hex(f.get32(O + obj::VX)), gt_hex(w.want_vx));
        // The height speed is the negated draw, so a spark starts level or moving up: 0x3FFFF
        // gives 0xFFFC0001.
        EXPECT_EQ(gt_hex(f.get32(O + obj::VHEIGHT)), gt_hex(w.want_vh));
        for (uint32_t off : {obj::VDEPTH, obj::AX, obj::ADEPTH}) EXPECT_EQ(f.get32(O + off), 0u);
        // A positive 0.25 per step, against the upward start, since a larger height is lower down.
        EXPECT_EQ(f.get32(O + obj::AHEIGHT), 0x4000u);
        EXPECT_EQ(f.get8(O + obj::KIND), 0u);
        EXPECT_EQ(f.get8(O + obj::ANIMATION), 75u);
        EXPECT_EQ(f.get8(O + obj::STEP), 51u);
        EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1850u);
        EXPECT_EQ(f.get8(O + obj::FACING), w.facing);
        // One more than the fighter's 7.
        EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 8u);
        // Twice the fighter's 0x90.
        EXPECT_EQ(f.get16(O + obj::SCALE), 0x120u);
        EXPECT_EQ(f.get16(O + obj::LIFE), 64u);
        EXPECT_EQ(f.get8(O + obj::BIT), 3u);
        EXPECT_EQ(f.get8(O + obj::SAVED_SIDE), 9u);
        EXPECT_EQ(gt_hex(f.get32(O + obj::PARENT)), gt_hex(A));
    }
}

// 060A0B34: inside the spray's frame at the spark's last bytes (R13 = the actor, R14 = the spark): the
// bytes +259 and +261, the owner, the stat copy, the counter, the frame popped.
TEST(St092FighterDSparks, EntryAtTheSparksLastBytes) {
    guest_fixture f(&st092_module);
    f.stub(game::F_0606F434);
    f.fill(A, A + 440, 0);
    f.fill(O, O + 320, 0xEE);
    f.put8(A + act::BIT, 3);
    f.put8(A + act::SAVED_SIDE, 9);
    f.put16(A + act::MODE_TIMER, 6);
    // The saved words in push order, R14 down to R10, then PR and one more. The low byte of each
    // register's value is its number, so the checks on R14 and R13 below show that each came back
    // from its own slot.
    for (uint32_t w : {0x5EED000Eu, 0x5EED000Du, 0x5EED000Cu, 0x5EED000Bu, 0x5EED000Au, SH2_SENTINEL_PR, 0u})
        f.push_arg(w);
    f.push_arg(0xFFFFFFF0u);  // the local: the spread's X offset
    f.c.r[13] = A, f.c.r[14] = O, f.c.r[0] = 182;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A0B34u)), gt_hex(SH2_SENTINEL_PR));
    // Seven saved words and the local make 32 bytes, and the exit must drop them all to bring the
    // stack back to its top.
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(gt_hex(f.c.r[14]), "5EED000E");
    EXPECT_EQ(gt_hex(f.c.r[13]), "5EED000D");
    EXPECT_EQ(f.get8(O + obj::BIT), 3u);
    EXPECT_EQ(f.get8(O + obj::SAVED_SIDE), 9u);
    EXPECT_EQ(gt_hex(f.get32(O + obj::PARENT)), gt_hex(A));
    EXPECT_EQ(f.get16(O + obj::LIFE), 0xEEEEu) << "written before the entry";
    // The count still happens after this entry, 6 to 7, so the increment belongs to the routine's
    // tail.
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), 7u);
    // Stops the test here if the call is missing, as the next two lines index the first record.
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(O));
}

}  // namespace
