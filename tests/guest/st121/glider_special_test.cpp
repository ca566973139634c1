// The glider's special: the three attack objects on their frames' first ticks (their fields, the sound
// after the first, the second kept at +196), a failed allocation skipping only its own object, and the
// end by the points.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Drives one routine on a prepared glider at A, with its allocator and helpers stubbed, then reads
// the objects it made back from memory. The rig's constructor lays out the glider, hands out the
// addresses in its list one per allocation and records the handler passed with each. Frame 2 makes
// two objects and frame 5 makes one, while an ended animation leaves for one of two routines by
// the sign of a 16-bit value. Tests that need another start build the rig with frame 0xFF, which
// allocates nothing, or without running it, and then change memory and run the routine themselves.
constexpr uint32_t A = 0x060C1000u, O1 = 0x060C2000u, O2 = 0x060C2200u, O3 = 0x060C2400u;

struct rig {
    guest_fixture f{&st121_module};
    std::vector<uint32_t> objects;  // what the allocations hand out, in turn (0: none)
    std::vector<uint32_t> handlers;
    // With run false the memory, stubs and R4 are ready but nothing has executed, which lets a
    // test push a frame and enter midway.
    rig(uint8_t frame, std::vector<uint32_t> objs, bool run = true) : objects(std::move(objs)) {
        f.fill(A, A + 440, 0);
        // A field the routine leaves alone keeps reading 0x11 bytes, which the frame 2 test uses
        // to show that the second object gets no position.
        for (uint32_t o : {O1, O2, O3}) f.fill(o, o + 320, 0x11);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0xFFF00000);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put16(A + act::SCALE, 0x0120);
        f.put16(A + act::SCALE_X, 0x0110);
        // As a signed 16-bit number this is -256, so a product with it is negative and the
        // expected heights below show it being subtracted.
        f.put16(A + act::SCALE_Y, 0xFF00);
        f.put16(A + act::DEPTH_BIAS, 0x1F4);
        f.put8(A + act::FACING, 1);
        f.put8(A + 259, 0x59);
        f.put8(A + 261, 0x61);
        f.put8(A + 268, 0x21);
        f.put8(A + act::FRAME, frame);
        // The count is 3 for a size of 320 and 99 for other sizes. The next stub expects 3 in R6,
        // so a wrong size shows up there.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 320 ? 3 : 99; });
        // The stub captures this, so the rig must not be copied or moved once built. It reads the
        // list at call time, so a test may replace the list after construction.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), "000000B0");
            EXPECT_EQ(gt_hex(c.r[5]), "00000210");
            EXPECT_EQ(c.r[6], 3u);
            handlers.push_back(c.r[7]);
            // The handler was pushed just above, so the first allocation reads index 0. One
            // allocation more than the list holds makes at() throw and fails the test.
            c.r[0] = objects.at(handlers.size() - 1);
        });
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_0606AA00, game::F_0606C4EC})
            f.stub(a);
        f.c.r[4] = A;
        if (run) f.run(0x0609CCE4u);
    }
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

TEST(St121GliderSpecial, FrameTwoMakesTwoObjects) {
    rig r(2, {O1, O2});
    EXPECT_EQ(r.handlers, (std::vector<uint32_t>{game::F_0607D306, game::F_0607CBDA}));
    const auto prep = st121_calls_to(r.f, game::F_0606CDB8);
    ASSERT_EQ(prep.size(), 2u);
    EXPECT_EQ(gt_hex(prep[0].r[4]), gt_hex(O1 + 196));
    // The second call of this clear belongs to the second object, since both objects are cleared
    // by the same helpers in turn.
    EXPECT_EQ(gt_hex(st121_calls_to(r.f, game::F_0606CD04).at(1).r[4]), gt_hex(O2 + 76));
    // The first object: at the glider's X, raised by +168 x 0x6A00, the scale grown by 8 x +268.
    EXPECT_EQ(gt_hex(r.f.get32(O1 + 8)), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.get32(O1 + act::X)), "01000000");
    // 0x100 x 0x6A00 is 0x006A0000, which carries 0xFFF00000 past zero to 0x005A0000. Reading the
    // scale as unsigned would give a different height.
    EXPECT_EQ(gt_hex(r.f.get32(O1 + act::HEIGHT)), gt_hex(0xFFF00000u + 0x100u * 0x6A00u));
    EXPECT_EQ(gt_hex(r.f.get32(O1 + act::DEPTH)), "00600000");
    EXPECT_EQ(r.f.get16(O1 + act::COLOUR), 0x1850u);
    // 0x0120 + 8 x 0x21 = 0x0120 + 0x0108 = 0x0228.
    EXPECT_EQ(r.f.get16(O1 + act::SCALE), 0x0120u + 8 * 0x21);
    // One more than the glider's own bias; the second object below takes the bias unchanged.
    EXPECT_EQ(r.f.get16(O1 + act::DEPTH_BIAS), 0x1F5u);
    EXPECT_EQ(r.f.get16(O1 + 176), 0u);
    EXPECT_EQ(r.f.get16(O1 + act::MODE_TIMER), 16u);
    EXPECT_EQ(r.f.get8(O1 + act::FACING), 1u);
    EXPECT_EQ(r.f.get8(O1 + 259), 0x59u);
    EXPECT_EQ(r.f.get8(O1 + 261), 0x61u);
    EXPECT_EQ(r.f.get16(O1 + act::FRAME_TIMER), 0x1111u) << "left as prepared";
    // The second: the glider's scale and bias, +84 = 56, kept at +196.
    EXPECT_EQ(gt_hex(r.f.get32(O2 + 8)), gt_hex(A));
    EXPECT_EQ(r.f.get16(O2 + act::FRAME_TIMER), 56u);
    EXPECT_EQ(r.f.get16(O2 + act::SCALE), 0x0120u);
    EXPECT_EQ(r.f.get16(O2 + act::DEPTH_BIAS), 0x1F4u);
    EXPECT_EQ(r.f.get8(O2 + act::FACING), 1u);
    EXPECT_EQ(r.f.get8(O2 + 261), 0x61u);
    EXPECT_EQ(gt_hex(r.f.get32(O2 + act::X)), "11111111") << "no position";
    EXPECT_EQ(gt_hex(r.f.get32(A + 196)), gt_hex(O2));
    const auto stats = st121_calls_to(r.f, game::F_0606F434);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(O1));
    EXPECT_EQ(gt_hex(stats[1].r[5]), gt_hex(O2));
    EXPECT_EQ(gt_hex(stats[1].r[4]), gt_hex(A));
    const auto s = st121_calls_to(r.f, k0::F_060082B4);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].r[4], 32u);
    const auto order = r.calls();
    // Compares the first occurrence of each call. A missing stats call would give the end position
    // and fail too.
    EXPECT_LT(std::find(order.begin(), order.end(), game::F_0606F434) - order.begin(),
              std::find(order.begin(), order.end(), k0::F_060082B4) - order.begin())
        << "the stats, then the sound";
    // The routine makes calls that replace PR, so getting the sentinel back shows that it saved
    // and restored its return address.
    EXPECT_EQ(gt_hex(r.f.c.pr), gt_hex(SH2_SENTINEL_PR));
}

TEST(St121GliderSpecial, FailedAllocationsSkipOnlyTheirObject) {
    {
        SCOPED_TRACE("no first object: no sound, the second still made");
        rig r(2, {0, O2});
        // Two recorded handlers mean that the second allocation was still tried after the first
        // gave zero.
        EXPECT_EQ(r.handlers.size(), 2u);
        EXPECT_TRUE(st121_calls_to(r.f, k0::F_060082B4).empty());
        EXPECT_EQ(st121_calls_to(r.f, game::F_0606F434).size(), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(A + 196)), gt_hex(O2));
    }
    {
        SCOPED_TRACE("no second object: +196 kept");
        rig r(2, {O1, 0});
        EXPECT_EQ(gt_hex(r.f.get32(A + 196)), "00000000");
        EXPECT_EQ(st121_calls_to(r.f, game::F_0606F434).size(), 1u);
        EXPECT_EQ(st121_calls_to(r.f, k0::F_060082B4).size(), 1u);
    }
    {
        SCOPED_TRACE("no third object: a plain return");
        rig r(5, {0});
        // The exact list shows that a null result leads to no clears, no stats copy and no sound.
        EXPECT_EQ(r.calls(), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
    }
}

// Entered at the objects' fields with the routine's frame in place (R14 to R8, PR, MACL, then the word
// holding 8 x +268) and its allocation registers: every field of the object is written (those written
// before the entry again, to the same values), then the rest of the frame-2 tick, and the frame popped.
TEST(St121GliderSpecial, EnteredAtTheObjectsFields) {
    struct row {
        const char *name;
        uint32_t entry, object;
        std::vector<uint32_t> next_objects;  // the later allocations
        std::vector<uint32_t> stats;         // the objects whose stats are copied
        size_t sounds;
    } rows[] = {
        {"0609CDD6: the first object, then the second", 0x0609CDD6, O1, {O2}, {O1, O2}, 1},
        {"0609CE74: the second object", 0x0609CE74, O2, {}, {O2}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(2, w.next_objects, false);
        // Entering after the position has been started means that a rewrite must give the same
        // value, so X is set to what the glider holds.
        r.f.put32(w.object + act::X, 0x01000000);  // a field the guest may have written already
        // The low byte of each value is its register's number: 0xC0DE000E for R14 down to
        // 0xC0DE0008 for R8. A pop in the wrong order therefore shows up in the loop after the
        // run.
        for (uint32_t i = 0; i < 7; ++i) r.f.push_arg(0xC0DE000Eu - i);
        r.f.push_arg(0x0C0FFEE0u);
        r.f.push_arg(0x00003AC1u);
        // 0x108 sits in the upper half because the machine is big-endian: a 16-bit read at the
        // stack pointer gets the upper half of the longword.
        r.f.push_arg(8u * 0x21 << 16);
        sh2_ctx &c = r.f.c;
        c.r[14] = A, c.r[13] = w.object, c.r[5] = w.object;
        // These are the arguments for the allocations still to come. The rig's stubs check them,
        // so the first row's second object depends on these registers surviving the calls in
        // between.
        c.r[8] = k0::F_060094F4, c.r[9] = 0xB0, c.r[10] = k0::F_06009478, c.r[11] = 320, c.r[12] = 0x210;
        // Both entries land in the middle of a step. R0 holds a field offset, 168 or 261, and the
        // first entry also has the height's multiplier in R3.
        if (w.entry == 0x0609CDD6)
            c.r[0] = 168, c.r[3] = 0x6A00, c.r[4] = 0;
        else
            c.r[0] = 261;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), "0C0FFEE0");
        // Ten longwords were pushed, so a stack pointer back at the top means that the whole frame
        // was popped, the scale word included.
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        for (uint32_t i = 0; i < 7; ++i) EXPECT_EQ(gt_hex(c.r[14 - i]), gt_hex(0xC0DE000Eu - i));
        EXPECT_EQ(gt_hex(c.macl), "00003AC1");
        std::vector<uint32_t> stats;
        for (const call_rec &k : st121_calls_to(r.f, game::F_0606F434)) stats.push_back(k.r[5]);
        EXPECT_EQ(stats, w.stats);
        EXPECT_EQ(st121_calls_to(r.f, k0::F_060082B4).size(), w.sounds);
        // Both entries reach the second object's store, whether it was allocated during the run or
        // given in R13.
        EXPECT_EQ(gt_hex(r.f.get32(A + 196)), gt_hex(O2));
        if (w.object == O1) {
            EXPECT_EQ(gt_hex(r.f.get32(O1 + 8)), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.get32(O1 + act::HEIGHT)), gt_hex(0xFFF00000u + 0x100u * 0x6A00u));
            EXPECT_EQ(gt_hex(r.f.get32(O1 + act::DEPTH)), "00600000");
            EXPECT_EQ(r.f.get16(O1 + act::COLOUR), 0x1850u);
            EXPECT_EQ(r.f.get16(O1 + act::SCALE), 0x0120u + 8 * 0x21);
            EXPECT_EQ(r.f.get16(O1 + act::MODE_TIMER), 16u);
            EXPECT_EQ(r.f.get8(O1 + 261), 0x61u);
        }
        EXPECT_EQ(gt_hex(r.f.get32(O2 + 8)), gt_hex(A));
        EXPECT_EQ(r.f.get16(O2 + act::FRAME_TIMER), 56u);
        EXPECT_EQ(r.f.get8(O2 + 259), 0x59u);
        EXPECT_EQ(r.f.get8(O2 + 261), 0x61u);
    }
}

TEST(St121GliderSpecial, FrameFiveMakesTheThirdAhead) {
    struct row {
        uint8_t facing;
        uint32_t x;
    } rows[] = {{1, 0x01000000u - 0x0110u * 0x2400u}, {0, 0x01000000u + 0x0110u * 0x2400u}};
    // 0x0110 x 0x2400 is 0x00264000, so facing 1 puts the object at 0x00D9C000 and facing 0 at
    // 0x01264000.
    for (const row &w : rows) {
        SCOPED_TRACE(w.facing);
        // Frame 0xFF with an empty list gets through the constructor's run without an allocation.
        // The facing, frame and object list are set afterwards, and the recorded calls are dropped
        // before the real run.
        rig r(0xFF, {});
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::FRAME, 5);
        r.objects = {O3};
        r.f.calls.clear();
        r.f.c.r[4] = A;
        r.f.run(0x0609CCE4u);
        EXPECT_EQ(r.handlers, (std::vector<uint32_t>{game::F_0607D306}));
        EXPECT_EQ(gt_hex(r.f.get32(O3 + act::X)), gt_hex(w.x));
        // 0x100 << 14 is 0x00400000, which takes 0xFFF00000 to 0x00300000, against 0x005A0000 for
        // the first object.
        EXPECT_EQ(gt_hex(r.f.get32(O3 + act::HEIGHT)), gt_hex(0xFFF00000u + (0x100u << 14)));
        EXPECT_EQ(r.f.get16(O3 + 176), 256u);
        EXPECT_EQ(r.f.get16(O3 + act::MODE_TIMER), 16u);
        EXPECT_EQ(r.f.get16(O3 + act::SCALE), 0x0120u + 8 * 0x21);
        const auto t = st121_calls_to(r.f, game::F_0606F434);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(gt_hex(t[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(t[0].r[5]), gt_hex(O3));
        EXPECT_EQ(gt_hex(t[0].pr), gt_hex(SH2_SENTINEL_PR)) << "the stats copy as a tail call";
        EXPECT_TRUE(st121_calls_to(r.f, k0::F_060082B4).empty());
    }
}

TEST(St121GliderSpecial, EndsByThePoints) {
    // The value is tested as signed 16 bits: 0 and 0x7FFF go to the first routine, 0xFFFF is -1
    // and goes to the other.
    struct row {
        uint16_t points;
        uint32_t to;
    } rows[] = {{0, game::F_0606AA00}, {0x7FFF, game::F_0606AA00}, {0xFFFF, game::F_0606C4EC}};
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.points));
        rig r(0xFF, {});
        r.f.put8(A + act::ANIM_END, 1);
        // The frame timer is zero, so this would be the tick that makes two objects. The single
        // expected call shows that the end is handled instead of the frame.
        r.f.put8(A + act::FRAME, 2);
        r.f.put16(A + act::GAUGE, w.points);
        r.f.calls.clear();
        r.f.c.r[4] = A;
        r.f.run(0x0609CCE4u);
        EXPECT_EQ(r.calls(), std::vector<uint32_t>{w.to});
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    }
}

}  // namespace
