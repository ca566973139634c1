// Kind B's motion modes 17 (lines and sparks in frame 0, the child and sound 24 at frame 1's first step,
// the ending states) and 28 (two children at frame 1's first step, standing at the end).
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// The tests run one animation step of either mode and check what it left in the shared request
// blocks, in the child records and in the call log. Frame 0 of mode 17 is driven by chance, so its
// numbers are scripted and must be used up exactly. The child records start filled with a pattern,
// which lets a test tell a field written as 0 from one never touched. Allocations come from a
// queue that a test can shorten or start with 0 to see how each mode copes with a missing child.
constexpr uint32_t A = 0x060C1000u, C1 = 0x060C2000u, C2 = 0x060C2400u;
// Single blocks filled before each request, so after a run they show the last request alone.
constexpr uint32_t REQ = game::EFFECT_REQUEST, DESC = game::SPAWN_REQUEST;

// Collects one callee's records in call order.
std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// Its stubs hold a pointer to the rig, so it must not be copied or moved.
struct rig {
    guest_fixture f{&st251_module};
    std::deque<uint32_t> randoms;
    std::deque<uint32_t> runs{C1, C2};
    rig() {
        f.fill(A, A + 440, 0);
        // 0xEE in every byte: a field the set-up skips reads back as 0xEE or 0xEEEEEEEE.
        f.fill(C1, C1 + 320, 0xEE);
        f.fill(C2, C2 + 320, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00200000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::BIT, 3);
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, game::F_0606F9C2, game::F_060780CA, k0::F_060082B4, game::F_0606AA00})
            f.stub(a);
        // Answers 3 for a size of 320, that of a child record, and 0 for anything else.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 320 ? 3 : 0; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = runs.empty() ? 0 : runs.front();
            if (!runs.empty()) runs.pop_front();
        });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Unsigned remainder, divisor in R0 and dividend in R1, guarded against a zero divisor.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Scripted draws: running short is reported here, and numbers left over are reported at
        // the end of run().
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            EXPECT_FALSE(randoms.empty()) << "a random number not scripted";
            c.r[0] = randoms.empty() ? 0 : randoms.front();
            if (!randoms.empty()) randoms.pop_front();
        });
    }
    void run(uint32_t e, uint8_t frame, uint16_t timer, uint8_t ended = 0) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put8(A + act::ANIM_END, ended);
        f.c.r[4] = A;
        f.run(e);
        EXPECT_TRUE(randoms.empty()) << "every scripted random number drawn";
    }
};

TEST(St251KindBEnding, ModeSeventeenFrameZero) {
    struct row {
        const char *name;
        uint8_t facing;
        // Each of the three effects takes one draw to decide, so "nothing" uses three. A drawn
        // line takes one more, hence five for both lines; the spark takes three more, for dx, dy
        // and the look.
        std::deque<uint32_t> randoms;
        std::vector<uint16_t> lines;  // the kinds drawn
        bool spark;
        // Spark offset in whole units. The fourth number gives dx less 48: 50 becomes 2 and 0
        // becomes -48. The fifth is dy unchanged.
        int32_t dx, dy;
        uint8_t look;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"nothing", 0, {1, 3, 5}, {}, false, 0, 0, 0},
        {"both lines", 0, {0, 2, 16, 11, 9}, {83, 86}, false, 0, 0, 0},
        {"the spark, facing +X", 0, {1, 2, 0, 50, 10, 1}, {}, true, 2, 10, 9},
        {"the spark, facing -X, dx -48", 1, {1, 2, 8, 0, 79, 6}, {}, true, -48, 79, 4},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.randoms = w.randoms;
        r.f.put8(A + act::FACING, w.facing);
        r.run(st251::F_0609E13C, 0, 5);
        const auto lines = calls_to(r.f, game::F_0606F9C2);
        ASSERT_EQ(lines.size(), w.lines.size());
        // 128.0 - 80.0 = 48.0, or 0x30 in the high half. The block is filled before the draws are
        // decided, so this holds in rows without a line too.
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 4)), "00300000") << "80.0 above the origin";
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 16)), "00800000");
        EXPECT_EQ(r.f.get16(REQ + 26), 8u);
        // With both lines drawn the block keeps the second kind, 86.
        if (!w.lines.empty()) {
            EXPECT_EQ(r.f.get16(REQ + 24), w.lines.back());
        }
        const auto sparks = calls_to(r.f, game::F_060780CA);
        ASSERT_EQ(sparks.size(), w.spark ? 1u : 0u);
        EXPECT_EQ(calls_to(r.f, k0::F_060082B4).size(), w.spark ? 1u : 0u);
        // Without a spark the description was not filled, so its fields have nothing to check.
        if (!w.spark) continue;
        const int32_t s = 2 * w.facing - 1;
        // s is -1 facing +X, so a positive dx is ahead of the actor. Facing -X with dx -48, X is
        // 256.0 + 48.0 = 304.0, or 01300000.
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(0x01000000u - (uint32_t)(s * w.dx * 0x100 * 256)));
        // dy counts upward: 79 gives 128.0 - 79.0 = 49.0, or 00310000.
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), gt_hex(0x00800000u - (uint32_t)(w.dy * 0x100 * 256)));
        EXPECT_EQ(r.f.get8(DESC + 52), w.look);
        EXPECT_EQ(r.f.get16(DESC + 50), 0x1850u);
        EXPECT_EQ(r.f.get16(DESC + 46), 8u);
        EXPECT_EQ(r.f.get8(DESC + 55), w.facing);
    }
}

TEST(St251KindBEnding, ModeSeventeenChildAndEnd) {
    rig r;
    r.f.put16(A + act::SCALE, 0xFF00);  // -1.0: the child's +156 truncated toward zero
    r.run(st251::F_0609E13C, 1, 0);
    const auto alloc = calls_to(r.f, k0::F_06009478);
    ASSERT_EQ(alloc.size(), 1u);
    // R7 holds the routine address passed for the child; mode 28 passes a different one.
    EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607B5EA));
    EXPECT_EQ(r.f.get8(C1 + 186), 1u);
    EXPECT_EQ(r.f.get8(C1 + 86), 12u);
    EXPECT_EQ(r.f.get8(C1 + 263), 44u);
    EXPECT_EQ(r.f.get16(C1 + 160), 0x1840u);
    EXPECT_EQ(gt_hex(r.f.get32(C1 + 124)), "01000000");
    // These five words held the pattern, so 0 shows that each was really cleared.
    for (uint32_t k : {136u, 140u, 144u, 148u, 152u}) {
        EXPECT_EQ(r.f.get32(C1 + k), 0u) << k;
    }
    // One eighth of the actor's scale: -256 / 8 = -32.
    EXPECT_EQ((int32_t)r.f.get32(C1 + 156), -32);
    EXPECT_EQ(r.f.get16(C1 + 182), 64u);
    EXPECT_EQ(r.f.get16(C1 + 174), 8u);
    // Twice the actor's scale: 2 * -256 = -512, which is 0xFE00 in 16 bits.
    EXPECT_EQ(r.f.get16(C1 + 164), 0xFE00u);
    EXPECT_EQ(r.f.get8(C1 + 259), 3u);
    EXPECT_EQ(r.f.get8(C1 + 261), 0xFEu);
    // The child keeps its actor at +8; the children of mode 28 leave this field alone.
    EXPECT_EQ(gt_hex(r.f.get32(C1 + 8)), gt_hex(A));
    const auto stats = calls_to(r.f, game::F_0606F434);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(C1));
    const auto sound = calls_to(r.f, k0::F_060082B4);
    ASSERT_EQ(sound.size(), 1u);
    EXPECT_EQ(sound[0].r[4], 24u);
    // The sound is the last thing the routine does, so it gets the caller's return address and not
    // one inside the routine.
    EXPECT_EQ(gt_hex(sound[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";

    rig none;
    // The sound belongs to the child's set-up, so a failed allocation must drop both.
    none.runs.clear();
    none.run(st251::F_0609E13C, 1, 0);
    EXPECT_TRUE(calls_to(none.f, k0::F_060082B4).empty()) << "no run free: no child, no sound";

    rig later;
    later.run(st251::F_0609E13C, 1, 2);
    EXPECT_TRUE(later.f.calls.empty());

    rig ended;
    // State 1 before and 2 after shows the ending written by this step. No random number is
    // scripted, so a draw in frame 0 would fail the test as well.
    ended.f.put16(A + act::STATE, 1);
    ended.run(st251::F_0609E13C, 0, 0, 1);
    EXPECT_EQ(ended.f.get16(A + act::STATE), 2u);
    EXPECT_TRUE(ended.f.calls.empty()) << "the frame tests do not run";

    // 0609E36E and 0609E3AE: the child's set-up from +152 and from +174 with the routine's frame.
    for (const uint32_t e : {0x0609E36Eu, 0x0609E3AEu}) {
        SCOPED_TRACE(gt_hex(e));
        rig q;
        // Seven marked saves, and below them one more word for the frame's local slot. PR sits
        // under the topmost save, so the return goes to A5A50005.
        for (int k = 0; k < 7; ++k) q.f.push_arg(0xA5A50000u + k);
        q.f.c.r[15] -= 4;
        q.f.c.r[14] = A, q.f.c.r[13] = C1, q.f.c.r[10] = 0;
        // R0 carries the field offset on entry and R2 a value. At 0609E3AE the 0x4444 in R2 is
        // stored at +174 as it stands, while the path from 0609E36E works out its own value, 8.
        q.f.c.r[0] = e == 0x0609E36Eu ? 136 : 174, q.f.c.r[2] = 0x4444;
        q.f.run_raw(e);
        EXPECT_EQ(gt_hex(q.f.c.next), "A5A50005") << "the sound's tail jump returns through the frame's PR";
        EXPECT_EQ(q.f.get16(C1 + 174), e == 0x0609E36Eu ? 8u : 0x4444u);
        // The second entry lies past the clearing of +152, so the fill pattern must survive there.
        EXPECT_EQ(q.f.get32(C1 + 152), e == 0x0609E36Eu ? 0u : 0xEEEEEEEEu);
        EXPECT_EQ(gt_hex(q.f.get32(C1 + 8)), gt_hex(A));
    }
}

TEST(St251KindBEnding, ModeTwentyEight) {
    struct row {
        const char *name;
        uint8_t facing;
        std::deque<uint32_t> runs;
    };
    const std::vector<row> rows = {
        {"facing +X", 0, {C1, C2}}, {"facing -X", 1, {C1, C2}}, {"the first fails", 0, {0, C2}}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.runs = w.runs;
        r.f.put8(A + act::FACING, w.facing);
        r.run(0x0609E440, 1, 0);
        // 48.0 in the facing direction. The first child gets this offset and the second its
        // negative.
        const int32_t ahead = w.facing ? -0x300000 : 0x300000;
        for (int k = 0; k < 2; ++k) {
            const uint32_t ch = k == 0 ? C1 : C2;
            // A failed first allocation must neither write to C1 nor stop the second child from
            // being made.
            if (w.runs[k] == 0) {
                EXPECT_EQ(r.f.get32(C1 + 124), 0xEEEEEEEEu) << "untouched";
                continue;
            }
            SCOPED_TRACE(k);
            // Facing +X the children stand at 304.0 and 208.0; facing -X the two places are
            // exchanged.
            EXPECT_EQ(gt_hex(r.f.get32(ch + 124)), gt_hex(0x01000000u + (uint32_t)(k == 0 ? ahead : -ahead)));
            EXPECT_EQ(gt_hex(r.f.get32(ch + 128)), "00400000") << "64.0 up";
            // Plus and minus 4.0, set by which child it is: the sign does not turn with the
            // facing.
            EXPECT_EQ(gt_hex(r.f.get32(ch + 136)), k == 0 ? "00040000" : "FFFC0000");
            EXPECT_EQ(r.f.get32(ch + 156), 32u);
            EXPECT_EQ(r.f.get16(ch + 182), 32u);
            EXPECT_EQ(r.f.get8(ch + 263), 28u);
            EXPECT_EQ(r.f.get8(ch + 108), 4u);
            EXPECT_EQ(r.f.get8(ch + 186), 0u);
            // The pattern is still there, unlike in mode 17, whose child gets 12 at this offset.
            EXPECT_EQ(r.f.get8(ch + 86), 0xEEu) << "the action not written";
            EXPECT_EQ(r.f.get32(ch + 8), 0xEEEEEEEEu) << "no owner";
        }
        for (const call_rec &a : calls_to(r.f, k0::F_06009478)) {
            EXPECT_EQ(gt_hex(a.r[7]), gt_hex(game::F_0607C074));
        }
    }
    rig later;
    // The children belong to timer 0, so one step later the routine calls nothing.
    later.run(0x0609E440, 1, 1);
    EXPECT_TRUE(later.f.calls.empty()) << "frame 1 past its first step";
    rig ended;
    // Frame 1 at timer 0 would make both children; the end byte takes precedence and leaves the
    // one call with the actor in R4.
    ended.run(0x0609E440, 1, 0, 1);
    const auto stand = calls_to(ended.f, game::F_0606AA00);
    ASSERT_EQ(stand.size(), 1u);
    EXPECT_EQ(gt_hex(stand[0].r[4]), gt_hex(A));
    EXPECT_EQ(ended.f.calls.size(), 1u);
}

}  // namespace
