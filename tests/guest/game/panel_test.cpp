// The status panel task and its gauges.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the guest's status panel routines on hand-made records in scratch memory and checks the
// fields they write and the calls they make. The panel record at P points to the actor record at
// A, which in turn points to its sizes at PARAMS and to its linked parts. Each test builds a fresh
// panel, changes the fields it is about, then calls run, which clears the recorded calls and
// rectangles before entering the guest. The first three tests stub out the gauge routine; the last
// one enters it directly and checks the rectangles it draws.
constexpr uint32_t P = GT_SCRATCH, A = GT_SCRATCH + 0x400, L1 = GT_SCRATCH + 0x600, L2 = GT_SCRATCH + 0x800,
                   PARAMS = GT_SCRATCH + 0xA00;

struct quad {
    uint32_t routine, colour;
    int x0, y0, x1, y1;
    bool operator==(const quad &) const = default;
};
// gtest finds this by argument type, so it must stay in quad's namespace for a failed list
// comparison to print readable rectangles.
std::ostream &operator<<(std::ostream &o, const quad &q) {
    return o << "{" << gt_hex(q.routine) << " " << gt_hex(q.colour) << " (" << q.x0 << ", " << q.y0 << ")-("
             << q.x1 << ", " << q.y1 << ")}";
}

struct panel {
    guest_fixture f{&game_module};
    std::vector<quad> quads;
    // Starts from a running panel and a live actor at scale 1.0, centred on (100, 50), so a test
    // sets only what differs. Pass false to run the real gauge routine. The stubs capture this, so
    // a panel must not be copied or moved.
    explicit panel(bool gauges_stubbed = true) {
        f.put32(P + 168, A);
        f.put16(P + 2, 1);
        f.put16(A, 4);
        f.put16(A + 2, 1);
        f.put32(P + 140, 0x10000);
        f.put32(P + 148, 100 << 16);
        f.put32(P + 152, 50 << 16);
        f.put32(A + 208, PARAMS);
        f.stub(game::F_06091CFA,
               [](sh2_ctx &c) { c.r[0] = (uint32_t)(((int64_t)(int32_t)c.r[4] * (int32_t)c.r[5]) >> 32); });
        f.stub(game::F_06091CF0,
               [](sh2_ctx &c) { c.r[0] = (uint32_t)(((int64_t)(int32_t)c.r[4] * (int32_t)c.r[5]) >> 16); });
        f.stub(game::F_06091D06, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[4] / (int32_t)c.r[5]); });
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[1] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        for (uint32_t r : {k0::F_0600AB18, k0::F_0600AA64})
            f.stub(r, [this, r](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], 495u);
                EXPECT_EQ(c.r[5], 0xC0u);
                EXPECT_EQ(f.get32(c.r[15]), 0xFFFFu);
                // Each corner is one word with X in the upper half and Y in the lower: 0x00540027
                // is (84, 39). The int16_t cast keeps negative coordinates negative.
                auto at = [&](int k, bool y) {
                    return (int)(int16_t)(f.get32(c.r[7] + 4 * k) >> (y ? 0 : 16));
                };
                // The corners must run round an upright rectangle; only then do corners 0 and 2,
                // the two that are stored, describe all of it.
                EXPECT_EQ(at(0, true), at(1, true));
                EXPECT_EQ(at(1, false), at(2, false));
                EXPECT_EQ(at(2, true), at(3, true));
                EXPECT_EQ(at(3, false), at(0, false));
                quads.push_back({r, c.r[6], at(0, false), at(0, true), at(2, false), at(2, true)});
            });
        for (uint32_t a : {k0::F_06005D28, k0::F_060093FA, k0::F_0600F0A8, game::F_060646FA, game::F_060647BC,
                           game::F_06064868})
            f.stub(a);
        if (gauges_stubbed) f.stub(game::F_06064274);
    }
    // The panel's shown values are 2 bytes apart but the actor's value and maximum pairs are 4
    // apart, so gauge 1 uses P + 136, A + 246 and A + 248.
    void gauge(int g, uint32_t shown, uint32_t value, uint32_t max) {
        f.put16(P + 134 + 2 * g, shown);
        f.put16(A + 242 + 4 * g, value);
        f.put16(A + 244 + 4 * g, max);
    }
    void run(uint32_t entry) {
        f.calls.clear();
        quads.clear();
        f.c.r[4] = P;
        f.run(entry);
    }
    std::vector<call_rec> calls_to(uint32_t a) const {
        std::vector<call_rec> out;
        for (const call_rec &c : f.calls)
            if (c.addr == a) out.push_back(c);
        return out;
    }
};

// One condition is enough to end the panel: the actor's first word at 0, the actor in state 2, or
// the panel itself in state 2. The panel's state then goes up by one and the two calls follow in
// this order.
TEST(StatusPanel, EndsWithItsActor) {
    struct {
        const char *name;
        uint16_t run, actor_state, state;
    } rows[] = {
        {"the actor's record freed", 0, 1, 1}, {"the actor ending", 4, 2, 1}, {"the panel ended", 4, 1, 2}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        panel t;
        t.f.put16(A, r.run);
        t.f.put16(A + 2, r.actor_state);
        t.f.put16(P + 2, r.state);
        t.run(game::F_06063E60);
        EXPECT_EQ(t.f.get16(P + 2), r.state + 1u);
        ASSERT_EQ(t.f.calls.size(), 2u);
        EXPECT_EQ(t.f.calls[0].addr, k0::F_06005D28);
        EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(P + 8));
        EXPECT_EQ(t.f.calls[1].addr, k0::F_060093FA);
        EXPECT_EQ(gt_hex(t.f.calls[1].r[4]), gt_hex(P));
        EXPECT_EQ(gt_hex(t.f.calls[1].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
    }
    panel w;
    // State 0 in the actor means wait, not end. The gauge has 5 still to go, so an unwanted update
    // would show as a change from 10.
    w.f.put16(A + 2, 0);
    w.f.put16(P + 2, 0);
    w.gauge(0, 10, 5, 100);
    w.run(game::F_06063E60);
    EXPECT_TRUE(w.f.calls.empty()) << "an actor not yet started: nothing";
    EXPECT_EQ(w.f.get16(P + 2), 0u);
    EXPECT_EQ(w.f.get16(P + 134), 10u);
}

// The expected steps fit maximum / 128 rounded down, but at least 1: 1000 gives 7, while 100 gives
// 0 and so 1. A step that would pass the goal lands on it, as from 12 to 10, and a negative goal
// counts as 0. The gauges already move on the set-up frame.
TEST(StatusPanel, FirstFrameAndFollowing) {
    struct {
        const char *name;
        uint16_t shown, value, max, after;
    } rows[] = {
        {"equal: unchanged", 700, 700, 1000, 700},
        {"a hit of 50 on 1000: 7 a frame", 1000, 950, 1000, 993},
        {"a maximum below 128: 1 a frame", 50, 40, 100, 49},
        {"the last bit of the way", 12, 10, 1000, 10},
        {"rising", 10, 30, 1000, 17},
        {"negative points stop at 0", 3, 0xFFFB, 100, 2},
        {"and from 0 stay 0", 0, 0xFFFB, 100, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        panel t;
        t.f.put16(P + 2, 0);
        t.f.put32(P + 140, 0);
        t.f.put32(A + 56, 0x060D0000);
        t.f.put16(A + 162, 0x55);
        t.f.put16(P + 16, 9);
        t.gauge(0, r.shown, r.value, r.max);
        t.gauge(1, r.shown, r.value, r.max);
        t.run(game::F_06063E60);
        EXPECT_EQ(t.f.get16(P + 2), 1u);
        EXPECT_EQ(gt_hex(t.f.get32(P + 48)), gt_hex(0x060D0000));
        EXPECT_EQ(t.f.get16(P + 42), 0x55u);
        EXPECT_EQ(t.f.get16(P + 16), 0u);
        EXPECT_EQ(t.f.get16(P + 134), r.after);
        EXPECT_EQ(t.f.get16(P + 136), r.after);
        EXPECT_TRUE(t.f.calls.empty()) << "scale 0: nothing drawn";
    }
}

TEST(StatusPanel, EmblemAndMiniature) {
    {
        SCOPED_TRACE("emblem");
        panel t;
        t.f.put16(P + 128, 4);
        t.run(game::F_06063E60);
        // The drawn record starts at P + 8, so X and Y are at +12 and +14, the same places as in
        // the actor's record at A + 16. The emblem sits at the centre plus (-32, 16).
        EXPECT_EQ(t.f.get16(P + 20), 68u);
        EXPECT_EQ(t.f.get16(P + 22), 66u);
        EXPECT_EQ(t.f.get16(P + 24), 256u);
        EXPECT_EQ(t.f.get16(P + 26), 256u);
        EXPECT_EQ(t.f.get16(P + 16), 225u);
        auto pic = t.calls_to(k0::F_0600F0A8);
        ASSERT_EQ(pic.size(), 1u);
        EXPECT_EQ(gt_hex(pic[0].r[4]), gt_hex(P + 8));
        EXPECT_EQ(t.f.calls.back().addr, game::F_06064274);
        EXPECT_EQ(gt_hex(t.f.calls.back().r[4]), gt_hex(P));
        EXPECT_EQ(gt_hex(t.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the gauges as a tail call";
    }
    struct {
        const char *name;
        uint16_t flags;
        uint32_t scale;
        uint8_t type;
        int x, y;
        uint32_t sprite_scale;
        std::vector<uint32_t> drawn;
    } rows[] = {
        {"large panel: the larger side 32 pixels", 0, 0x10000, 1, 64, 54, 0x100, {A + 16}},
        {"small panel: 20 pixels, offset 10", 1, 0x10000, 1, 67, 50, 0xA0, {A + 16}},
        {"half scale", 0, 0x8000, 1, 82, 52, 0x80, {A + 16}},
        {"type 62: one linked part", 0, 0x10000, 62, 64, 54, 0x100, {A + 16, L1 + 16}},
        {"type 11: two linked parts", 0, 0x10000, 11, 64, 54, 0x100, {A + 16, L1 + 16, L2 + 16}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        panel t;
        t.f.put16(P + 128, r.flags);
        t.f.put32(P + 140, r.scale);
        // Sides of 16.0 and 32.0 in 16.16. The larger one sets the sprite scale: 32 / 32 gives
        // 0x100, and 20 / 32 of 256 gives 160, the small panel's 0xA0.
        t.f.put32(PARAMS + 24, 0x100000);
        t.f.put32(PARAMS + 28, 0x200000);
        t.f.put8(A + 186, r.type);
        // An offset of (-8, -16) that shrinks with the sprite. The large panel's base point (72,
        // 70) gives (64, 54). The small panel's is (72, 60), and at 0xA0 the offset becomes (-5,
        // -10), giving (67, 50).
        t.f.put16(A + 80, 0xFFF8);
        t.f.put16(A + 82, 0xFFF0);
        t.f.put16(A + 160, 0x11);
        t.f.put16(A + 162, 0x22);
        t.f.put32(A + 432, L1);
        t.f.put32(A + 436, L2);
        t.f.put16(L1 + 80, 8);
        t.f.put16(L1 + 162, 0x33);
        t.f.put16(L2 + 162, 0x44);
        t.run(game::F_06063E60);
        std::vector<uint32_t> drawn;
        for (const call_rec &c : t.calls_to(k0::F_0600F0A8)) drawn.push_back(c.r[4]);
        EXPECT_EQ(drawn, r.drawn);
        EXPECT_EQ((int16_t)t.f.get16(A + 28), r.x);
        EXPECT_EQ((int16_t)t.f.get16(A + 30), r.y);
        EXPECT_EQ(gt_hex(t.f.get16(A + 32)), gt_hex(r.sprite_scale));
        EXPECT_EQ(gt_hex(t.f.get16(A + 34)), gt_hex(r.sprite_scale));
        EXPECT_EQ(t.f.get16(A + 44), 495u);
        EXPECT_EQ(t.f.get16(A + 50), 0x11u) << "the actor's bank from +160";
        if (r.drawn.size() > 1) {
            EXPECT_EQ(t.f.get16(L1 + 28), 80u) << "the part's own offset";
            EXPECT_EQ(t.f.get16(L1 + 50), 0x33u) << "a part's bank from +162";
        }
        if (r.drawn.size() > 2) {
            EXPECT_EQ(t.f.get16(L2 + 50), 0x44u);
        }
        EXPECT_EQ(t.f.calls.back().addr, game::F_06064274);
    }
}

// A gauge is drawn as strips from left to right, the value, the part between value and shown, and
// the rest, then the 0x41F rectangle over its full width. At full size it starts at 84 and is 48
// wide: 500 of 1000 ends at 108, and 550 at 110, since 26.4 is rounded down.
TEST(StatusPanel, Gauges) {
    const uint32_t AB = k0::F_0600AB18, AA = k0::F_0600AA64;
    struct {
        const char *name;
        uint16_t flags, mode;
        uint16_t shown1, value1;
        std::vector<quad> want;
        std::vector<uint32_t> numbers;  // routine of each number, then the value box
        uint32_t scale = 0x10000;
    } rows[] = {
        {"two gauges, a hit shown",
         0,
         0,
         550,
         500,
         {{AB, 0x41B, 84, 39, 108, 50},
          {AB, 0x41A, 108, 39, 110, 50},
          {AB, 0x419, 110, 39, 132, 50},
          {AA, 0x41F, 84, 39, 132, 50},
          {AB, 0x41E, 84, 52, 108, 63},
          {AB, 0x41C, 108, 52, 132, 63},
          {AA, 0x41F, 84, 52, 132, 63}},
         {game::F_060646FA, game::F_060646FA}},
        {"one gauge with the value box",
         2,
         33,
         500,
         500,
         {{AB, 0x41B, 84, 42, 108, 53}, {AB, 0x419, 108, 42, 132, 53}, {AA, 0x41F, 84, 42, 132, 53}},
         {game::F_060646FA, game::F_06064868}},
        {"small, negative points",
         1,
         0,
         0,
         0xFFF6,
         {{AB, 0x41B, 84, 41, 84, 49},
          {AB, 0x419, 84, 41, 116, 49},
          {AA, 0x41F, 84, 41, 116, 49},
          {AB, 0x41E, 84, 51, 100, 59},
          {AB, 0x41C, 100, 51, 116, 59},
          {AA, 0x41F, 84, 51, 116, 59}},
         {game::F_060647BC, game::F_060647BC}},
        {"half size: every length halved and floored",
         0,
         0,
         550,
         500,
         {{AB, 0x41B, 92, 44, 104, 50},
          {AB, 0x41A, 104, 44, 105, 50},
          {AB, 0x419, 105, 44, 116, 50},
          {AA, 0x41F, 92, 44, 116, 50},
          {AB, 0x41E, 92, 51, 104, 56},
          {AB, 0x41C, 104, 51, 116, 56},
          {AA, 0x41F, 92, 51, 116, 56}},
         {game::F_060646FA, game::F_060646FA},
         0x8000},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        panel t(false);
        // The distance from the centre is scaled and rounded down, not the coordinate itself: at
        // 0x8000 the top edge 39, which is 11 above 50, becomes -5.5, then -6, and lands on 44.
        t.f.put32(P + 140, r.scale);
        t.f.put16(P + 128, r.flags);
        t.f.put16(P + 130, r.mode);
        t.gauge(0, r.shown1, r.value1, 1000);
        // Shown equals value here, so gauge 1 has no middle strip and gives three rectangles. A
        // value of 0, as in the small row's gauge 0, still gives its strip, with no width.
        t.gauge(1, 30, 30, 60);
        t.run(game::F_06064274);
        EXPECT_EQ(t.quads, r.want);
        std::vector<call_rec> nums;
        for (const call_rec &c : t.f.calls)
            if (c.addr == game::F_060646FA || c.addr == game::F_060647BC || c.addr == game::F_06064868)
                nums.push_back(c);
        ASSERT_EQ(nums.size(), r.numbers.size());
        for (size_t i = 0; i < nums.size(); ++i) {
            EXPECT_EQ(nums[i].addr, r.numbers[i]);
            EXPECT_EQ(gt_hex(nums[i].r[4]), gt_hex(P));
        }
        const int x1 = r.scale != 0x10000 ? 116 : r.flags & 1 ? 116 : 132;
        // The number printed is the shown value, 550 in the first row, not the actor's 500.
        EXPECT_EQ((int)nums[0].r[5], (int16_t)r.shown1);
        EXPECT_EQ((int)nums[0].r[6], x1);
        EXPECT_EQ((int)nums[0].r[7], r.want[0].y0);
        if (r.mode) {
            EXPECT_EQ((int)nums[1].r[5], x1);
            EXPECT_EQ((int)nums[1].r[6], r.want[0].y0 - 8);
        } else {
            EXPECT_EQ((int)nums[1].r[5], 30);
            // Finds gauge 1's first rectangle: gauge 0 has four with a middle strip and three
            // without. In the small row the raw values 0 and 0xFFF6 differ, yet -10 counts as 0
            // and no middle strip is drawn, so flag 1 takes off one as well.
            EXPECT_EQ((int)nums[1].r[7],
                      r.want[4 - (r.shown1 == r.value1 ? 1 : 0) - (r.flags & 1 ? 1 : 0)].y0);
        }
    }
}

}  // namespace
