// Kind C's motion mode 28 at TVS.BIN's addresses: the two effects of the first tick, the two children
// of frame 3 and the inner entries of the children. Spawners, the set-up sequence and the attribute
// copy are recorders; the allocator hands out the runs of the fixture in turn.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"

namespace {

// The blocks do not overlap: the fighter takes 440 bytes from A, the children 320 bytes each from
// +0x400 and +0x600. REQ is one request block that both effects of the first tick are handed in
// turn.
constexpr uint32_t A = GT_SCRATCH, C1 = GT_SCRATCH + 0x400, C2 = GT_SCRATCH + 0x600, REQ = 0x060E2324;
constexpr uint32_t MODE28 = 0x0609334A, RAY1_OWNER = 0x0609354C, RAY2_STATE = 0x0609358C,
                   RAY2_FIELDS = 0x060935CC;
constexpr uint32_t STAND = 0x0606BED0, EFFECT1 = 0x060794CC, EFFECT2 = 0x0607959A, STATS = 0x06070904,
                   H_RAY = 0x0607E7D6;
// SETUP[4] is used by index in InnerEntries, where its calls are counted as state-block resets, so
// the order of this list matters.
const uint32_t SETUP[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

// The allocator stub captures this, so a fixture has to stay where it was built; a copy or a move
// would leave the callback reading the runs and next of the old object.
struct fixture {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> runs;
    size_t next = 0;
    explicit fixture(std::vector<uint32_t> r = {C1, C2}) : runs(std::move(r)) {
        tvs_stub_arith(f);
        for (uint32_t a : {STAND, EFFECT1, EFFECT2, STATS, k0::F_060082B4}) f.stub(a);
        for (uint32_t a : SETUP) f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        // A 0 inside the list refuses one request and the following entry is still served, while a
        // spent list refuses every later request.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = next < runs.size() ? runs[next++] : 0; });
        f.fill(A, A + 440, 0);
        // 0xEE marks the bytes of a child that the routine has not written. The zeros of the
        // fighter mean frame 0, timer 0, facing 0 and no end flag, the state that FirstTickEffects
        // starts from.
        f.fill(C1, C1 + 320, 0xEE);
        f.fill(C2, C2 + 320, 0xEE);
        f.put32(A + 124, 0x00640000);  // x = 100.0
        // Positions are 16.16 fixed point and a smaller value is higher up: 160.0 here, 48.0 for
        // the depth below.
        f.put32(A + 128, 0x00A00000);
        f.put32(A + 132, 0x00300000);
        f.put16(A + 164, 0x0100);
        f.put16(A + 166, 0x0100);
        f.put16(A + 168, 0x0100);
        // Kept apart from its neighbours on purpose of the checks: the effects are expected with
        // 19 and 20, the children with 21.
        f.put16(A + 174, 20);
        f.put8(A + 259, 9);
        f.put8(A + 261, 11);
        f.c.r[4] = A;
    }
    // Returns R5, the second argument, which is the child when STATS is called. For the other
    // addresses the tests use only how many entries come back.
    std::vector<uint32_t> calls_to(uint32_t a) const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls)
            if (k.addr == a) v.push_back(k.r[5]);
        return v;
    }
    // Pushed in the order R14, R13, R12, PR, MACL, so MACL ends up lowest on the stack and is
    // popped first. The odd values let a test see which register each word went back to.
    void push_frame() {
        for (uint32_t w : {0xE14u, 0xE13u, 0xE12u, (uint32_t)SH2_SENTINEL_PR, 0x77u}) f.push_arg(w);
    }
};

// Only the place differs between the two children, so x and y are arguments and the rest is fixed:
// depth, facing, +259 and +261 equal the fighter's, +174 is one more than its 20, and +8 points
// back to A.
void expect_child(const guest_fixture &f, uint32_t o, uint32_t x, uint32_t y) {
    EXPECT_EQ(f.get16(o + 160), 0x1850u);
    EXPECT_EQ(f.get32(o + 124), x);
    EXPECT_EQ(f.get32(o + 128), y);
    EXPECT_EQ(f.get32(o + 132), 0x00300000u);
    EXPECT_EQ(f.get8(o + 187), f.get8(A + 187));
    EXPECT_EQ(f.get16(o + 174), 21u);
    EXPECT_EQ(f.get16(o + 164), 0x0100u);
    EXPECT_EQ(f.get16(o + 180), 16u);
    EXPECT_EQ(f.get16(o + 176), 0x0100u);
    EXPECT_EQ(f.get8(o + 259), 9u);
    EXPECT_EQ(f.get8(o + 261), 11u);
    EXPECT_EQ(f.get32(o + 8), A);
}

// The first tick of frame 0: two effects 26.0 behind and 88.0 above the fighter (scale 0x100), with
// 1.5 x the scale (the half truncated toward zero), then sound 38; no children.
TEST(TvsKindCMode28, FirstTickEffects) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t scale, effect_scale;
        uint32_t x, y;
    };
    // The offsets are the scale times 0x1A00 and 0x5800; at 0x0100 that is 0x001A0000 (26.0) and
    // 0x00580000 (88.0). Scale 0x101 gives 257 + 128 = 0x181. Scale -3 gives -3 + -1 = -4
    // (0xFFFC), where rounding the half down would give -5; its negative offsets also put the
    // effect on the opposite side and below.
    const row rows[] = {
        {"facing 0 at 100.0", 0, 0x0100, 0x0180, 0x004A0000u, 0x00A00000u - 0x00580000u},
        {"facing 1 at 100.0", 1, 0x0100, 0x0180, 0x007E0000u, 0x00A00000u - 0x00580000u},
        {"scale 0x101", 0, 0x0101, 0x0181, 0x00640000u - 0x0101u * 0x1A00u, 0x00A00000u - 0x0101u * 0x5800u},
        {"scale -3", 0, 0xFFFD, 0xFFFC, 0x00640000u + 3u * 0x1A00u, 0x00A00000u + 3u * 0x5800u},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.f.put8(A + 187, r.facing);
        x.f.put16(A + 164, r.scale);
        // Filled with nonzero words so that the 0 in the last column, the OR of +16 and +36, can
        // only come from the routine clearing them.
        for (uint32_t k = 16; k < 40; k += 4) x.f.put32(REQ + k, 0x1111);
        std::vector<std::vector<uint32_t>> seen;
        for (uint32_t e : {EFFECT1, EFFECT2})
            x.f.stub(e, [&](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], REQ);
                seen.push_back({x.f.get32(REQ + 4), x.f.get32(REQ + 8), x.f.get32(REQ + 12),
                                x.f.get16(REQ + 42), x.f.get8(REQ + 52), x.f.get8(REQ + 54),
                                x.f.get16(REQ + 50), x.f.get8(REQ + 55), x.f.get16(REQ + 46),
                                x.f.get32(REQ + 16) | x.f.get32(REQ + 36)});
            });
        x.f.run(MODE28);
        // Both effects share place, scale and facing and differ only in +52 (17, then 5) and +46
        // (19, then 20), so these columns also fix their order.
        const std::vector<std::vector<uint32_t>> want = {
            {r.x, r.y, 0x00300000u, r.effect_scale, 17, 0, 0x1850, r.facing, 19, 0},
            {r.x, r.y, 0x00300000u, r.effect_scale, 5, 0, 0x1850, r.facing, 20, 0}};
        EXPECT_EQ(seen, want);
        ASSERT_EQ(x.f.calls.back().addr, k0::F_060082B4);
        EXPECT_EQ(x.f.calls.back().r[4], 0x26u);
        EXPECT_TRUE(x.calls_to(k0::F_06009478).empty());
    }
}

// Frame 3's first tick: the children 40.0 and 32.0 in front, 70.0 and 60.0 above; a child that finds
// no run is left out and the other still tried; the end flag stands the fighter with no children.
TEST(TvsKindCMode28, Children) {
    struct row {
        const char *name;
        std::vector<uint32_t> runs;
        uint8_t end;
        int16_t timer;
        std::vector<uint32_t> stats;  // the children handed to the attribute copy
        bool stand;
    };
    // An empty list refuses both requests, {0, C2} only the first. The last row has runs
    // available, so its empty result shows that the end flag is what keeps the children from being
    // made.
    const row rows[] = {
        {"both", {C1, C2}, 0, 0, {C1, C2}, false},
        {"one run: the first child only", {C1}, 0, 0, {C1}, false},
        {"first refused, second made", {0, C2}, 0, 0, {C2}, false},
        {"none", {}, 0, 0, {}, false},
        {"a later tick of frame 3", {C1, C2}, 0, 1, {}, false},
        {"end flag on the first tick of frame 3", {C1, C2}, 1, 0, {}, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(r.runs);
        x.f.put8(A + 87, 3);
        x.f.put16(A + 84, (uint16_t)r.timer);
        x.f.put8(A + 88, r.end);
        x.f.run(MODE28);
        EXPECT_EQ(x.calls_to(STATS), r.stats);
        EXPECT_EQ(x.calls_to(STAND).size(), r.stand ? 1u : 0u);
        for (auto &k : x.f.calls)
            if (k.addr == k0::F_06009478) {
                EXPECT_EQ(k.r[4], 176u);
                EXPECT_EQ(k.r[5], 528u);
                EXPECT_EQ(k.r[7], H_RAY);
            }
        for (uint32_t o : r.stats) {
            SCOPED_TRACE(o == C1 ? "first child" : "second child");
            // With facing 0, in front means a larger x: 100.0 + 40.0 = 140.0 (0x8C) and 100.0 +
            // 32.0 = 132.0 (0x84). The heights are 160.0 - 70.0 and 160.0 - 60.0.
            if (o == C1) expect_child(x.f, C1, 0x008C0000u, 0x00A00000u - 0x00460000u);
            if (o == C2) expect_child(x.f, C2, 0x00840000u, 0x00A00000u - 0x003C0000u);
        }
        // Holds only when the second child is made. Seeing the caller's PR in the record means
        // that the routine had already restored its own frame before it jumped to the copy.
        if (!r.stats.empty() && r.stats.back() == C2) {
            EXPECT_EQ(x.f.calls.back().addr, STATS);
            EXPECT_EQ(x.f.calls.back().r[4], A);
            EXPECT_EQ(x.f.calls.back().pr, (uint32_t)SH2_SENTINEL_PR) << "the last copy is a tail call";
        }
        if (r.stats.size() == 2) {
            EXPECT_EQ(x.f.calls.back().r[5], C2);
        }
    }
}

// The inner entries with the routine's frame pushed: from the first child's +261 (then the second
// child), at the second child's state-block reset, and from the second child's depth on.
TEST(TvsKindCMode28, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry, r13;
        std::vector<uint32_t> stats;
        int state_resets;
    };
    // Entering in the first child's fields leaves its state reset behind, so one reset remains,
    // that of C2. The last entry is past the second child's reset as well, hence 0.
    const row rows[] = {
        {"first child from +261", RAY1_OWNER, C1, {C1, C2}, 1},
        {"second child at its state block", RAY2_STATE, C2, {C2}, 1},
        {"second child from its depth", RAY2_FIELDS, C2, {C2}, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // One run is enough: the first child is given in R13 and only the entry at RAY1_OWNER
        // still has to allocate the second.
        fixture x({C2});
        x.f.put8(A + 187, 1);
        const uint32_t top = x.f.c.r[15];
        x.push_frame();
        // R0 carries the field offset that the code before the entry would have loaded, and R12
        // the 0x1850 that children hold at +160.
        x.f.c.r[0] = r.entry == RAY1_OWNER ? 261 : 128;
        x.f.c.r[12] = 0x1850;
        x.f.c.r[13] = r.r13;
        x.f.c.r[14] = A;
        EXPECT_EQ(x.f.run_raw(r.entry), (uint32_t)SH2_SENTINEL_PR);
        EXPECT_EQ(x.calls_to(STATS), r.stats);
        int resets = 0;
        for (auto &k : x.f.calls)
            if (k.addr == SETUP[4]) {
                ++resets;
                EXPECT_EQ(k.r[4], C2 + 196);
            }
        EXPECT_EQ(resets, r.state_resets);
        EXPECT_EQ(x.f.get8(r.r13 + 261), 11u);
        EXPECT_EQ(x.f.get32(r.r13 + 8), A);
        EXPECT_EQ(x.f.get32(C2 + 132), 0x00300000u);
        // Facing 1 puts the child at 100.0 - 32.0 = 68.0 (0x44). The last entry comes after the
        // store of x, so the fill pattern has to survive there.
        EXPECT_EQ(x.f.get32(C2 + 124), r.entry == RAY2_FIELDS ? 0xEEEEEEEEu : 0x00440000u);
        EXPECT_EQ(x.f.get8(C2 + 259), 9u);
        // The stack pointer must be back at its value from before push_frame, with the marker
        // words popped into their own registers.
        EXPECT_EQ(x.f.c.r[15], top);
        EXPECT_EQ(x.f.c.r[14], 0xE14u);
        EXPECT_EQ(x.f.c.r[12], 0xE12u);
        EXPECT_EQ(x.f.c.macl, 0x77u);
    }
}

}  // namespace
