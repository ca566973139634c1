// The transforming kind: the setter, the motion step, and the transformation's three phases (the light
// lines of the first frames, the flash of frame 4, the kind change at the end) with its partner entry.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

// The four records start 0x1000 bytes apart, so the rig's fills of 440 or 256 bytes can't run into
// a neighbour.
constexpr uint32_t A = 0x060C1000u, PARTNER = 0x060C2000u, BLOCK = 0x060C3000u, SUB = 0x060C4000u;
constexpr uint32_t SLOT = 6, LINES = game::EFFECT_REQUEST;

struct transform_rig {
    guest_fixture f{&st103_module};
    std::vector<uint32_t> draws;
    size_t drawn = 0;
    explicit transform_rig(std::vector<uint32_t> d = {}) : draws(std::move(d)) {
        // Draws are handed out in list order. Once the list is used up the stub answers 1 and
        // leaves `drawn` where it is, so `drawn` counts scripted values only.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = drawn < draws.size() ? draws[drawn++] : 1; });
        // Remainder with the divisor in R0 and the dividend in R1. A zero divisor answers 0, since
        // the host's `%` would be undefined there.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Absolute value of R4, negated in unsigned arithmetic so that 0x80000000 maps to itself
        // without signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a :
             {game::F_0606F9C2, k0::F_060082B4, game::F_06063760, game::F_06063796, k0::F_060093FA,
              game::F_06061C5E, k0::F_06005D28, game::F_0606C5F0, game::F_0606C612, game::F_0606CCFC,
              game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606943C})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, BLOCK);
        // The actor starts at zero, while the partner and block get non-zero patterns so that a
        // field the code must clear can't pass by already being zero.
        f.fill(A, A + 440, 0);
        f.fill(PARTNER, PARTNER + 440, 0x11);
        f.fill(BLOCK, BLOCK + 256, 0x33);
        f.put8(A + act::SLOT, SLOT);
        f.put32(A + act::PART2, PARTNER);
        f.put32(k0::STORY_SUBTASKS + 4 * SLOT, SUB);
        f.put16(0x06094608, 0x1234);
        f.put16(0x0609460C, 0x5678);
        // Positions are 16.16 fixed point: 0x50, 0x30 and 0x40 units. Height and floor differ so
        // that Flash can tell which of them was copied into the block.
        f.put32(A + act::X, 0x00500000);
        f.put32(A + act::HEIGHT, 0x00300000);
        f.put32(A + act::FLOOR, 0x00400000);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::SCALE, 0x80);
        f.put16(A + act::DEPTH_BIAS, 0x10);
        // Non-zero, so the cleared state expected after the kind change has to come from a write.
        f.put16(A + act::STATE, 1);
    }
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        // The three arithmetic and draw helpers are left out, so expected lists hold only the
        // other calls, in order. `f.calls` still holds everything, and tests that index it
        // directly count helpers too.
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336 && c.addr != k0::F_0601B86C && c.addr != k0::F_0601BBBC)
                v.push_back(c.addr);
        return v;
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

TEST(St103TransformKind, SetterAndMotionStep) {
    transform_rig r;
    r.f.put32(A + act::CARRY, 9);
    r.run(0x060A8B14u);
    ASSERT_EQ(r.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(r.f.calls[1].pr), "060A8B24");
    EXPECT_EQ(r.f.get8(A + act::ACTION), 68u);
    EXPECT_EQ(r.f.get8(A + act::MOTION), 26u);
    EXPECT_EQ(r.f.get32(A + act::CARRY), 0u);
    for (const uint8_t mode : {25, 27, 200}) {
        SCOPED_TRACE(mode);
        transform_rig m;
        m.f.put8(A + act::MOTION, mode);
        m.run(0x060A8E30);
        ASSERT_EQ(m.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(m.f.calls[0].addr), gt_hex(game::F_0606943C));
        // The sentinel as return address shows a tail jump: the callee returns straight to the
        // caller of the motion step, not into the step.
        EXPECT_EQ(gt_hex(m.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
    }
    // Mode 26 goes to the transformation (here at a frame that does nothing).
    transform_rig t;
    // The raw call list must stay empty here, so frame 7 may not even take a draw.
    t.f.put8(A + act::MOTION, 26);
    t.f.put8(A + act::FRAME, 7);
    t.run(0x060A8E30);
    EXPECT_TRUE(t.f.calls.empty());
}

TEST(St103TransformKind, LightLines) {
    struct row {
        const char *name;
        uint8_t frame;
        std::vector<uint32_t> draws;
        size_t lines;
        uint16_t colour;
    };
    // Each try takes one draw, and a hit takes one more. In the second row 0x20 hits, 9 goes with
    // that hit and 1 misses, giving two lines. In the third, 0 and 0x30 hit with 2 and 11 as their
    // extra draws, giving four.
    const row rows[] = {
        {"both tries miss", 3, {1, 0x11}, 0, 0xEEEE},
        {"the first hits: two lines", 0, {0x20, 9, 1}, 2, 84},
        {"both hit", 2, {0, 2, 0x30, 11}, 4, 86},
        {"frame 4 past its first tick: nothing", 5, {}, 0, 0xEEEE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        transform_rig r(w.draws);
        // The stubbed effect call leaves the request area alone, so 0xEEEE means it was never
        // filled, and otherwise the last request written remains to be read.
        r.f.fill(LINES, LINES + 28, 0xEE);
        r.f.put8(A + act::FRAME, w.frame);
        r.run(st103::F_060A8B40);
        EXPECT_EQ(r.drawn, w.draws.size());
        size_t lines = 0;
        for (uint32_t a : r.addrs()) lines += a == game::F_0606F9C2;
        EXPECT_EQ(lines, w.lines);
        EXPECT_EQ(r.f.get16(LINES + 24), w.colour);
        if (w.lines) {
            // 0xFFE00000 is -0x20 units in 16.16, while the long at +16 equals the actor's height
            // of 0x30.
            EXPECT_EQ(gt_hex(r.f.get32(LINES + 4)), "FFE00000") << "0x30 - 0x50 units above";
            EXPECT_EQ(gt_hex(r.f.get32(LINES + 16)), "00300000");
            EXPECT_EQ(r.f.get16(LINES + 26), 4u);
        }
    }
}

TEST(St103TransformKind, Flash) {
    for (const uint32_t block : {BLOCK, 0u}) {
        SCOPED_TRACE(block);
        transform_rig r;
        r.f.stub_ret(k0::F_06009478, block);
        r.f.put8(A + act::FRAME, 4);
        r.run(st103::F_060A8B40);
        std::vector<uint32_t> want = {k0::F_060082B4, game::F_06063760, game::F_06063796, k0::F_060094F4,
                                      k0::F_06009478};
        // With no block the search and flash calls still happen, but the four calls that work on
        // the block must be skipped.
        if (block)
            for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
                want.push_back(a);
        EXPECT_EQ(r.addrs(), want);
        EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
        EXPECT_EQ(r.f.calls[1].r[4], 255u);
        EXPECT_EQ(r.f.calls[1].r[6], 255u);
        // Raw indexes match `want` here because no filtered helper runs before these calls.
        EXPECT_EQ(r.f.calls[4].r[7], game::F_06077D06);
        if (block) {
            EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::HEIGHT)), "00400000") << "on the floor";
            EXPECT_EQ(r.f.get16(BLOCK + act::SCALE), 0x200u);
            EXPECT_EQ(r.f.get16(BLOCK + act::DEPTH_BIAS), 0x0Fu);
            EXPECT_EQ(r.f.get16(BLOCK + act::COLOUR), 0x1850u);
            EXPECT_EQ(r.f.get8(BLOCK + act::FACING), 0u);
            EXPECT_EQ(r.f.get16(BLOCK + 180), 0x100u);
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(BLOCK + 120));
        }
    }
}

TEST(St103TransformKind, KindChangeAtTheEnd) {
    struct row {
        const char *name;
        uint32_t sub, partner;
        std::vector<uint32_t> want;
    };
    const uint32_t P1 = game::F_06063760, P2 = game::F_06063796, FREE = k0::F_060093FA,
                   SPAWN = game::F_06061C5E, REL = k0::F_06005D28, R = game::F_0606C5F0, C = game::F_0606C612;
    const row rows[] = {
        {"a sub-task: freed and replaced", SUB, PARTNER, {P1, P2, FREE, SPAWN, REL, REL, R, C}},
        {"no sub-task: neither", 0, PARTNER, {P1, P2, REL, REL, R, C}},
        {"no partner: its slots not released", SUB, 0, {P1, P2, FREE, SPAWN, REL, R, C}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        transform_rig r;
        r.f.put32(k0::STORY_SUBTASKS + 4 * SLOT, w.sub);
        r.f.put32(A + act::PART2, w.partner);
        // Frame 0 would normally try for light lines, so setting the end flag with it proves that
        // the end is handled first and takes no draw.
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put8(A + act::FRAME, 0);
        r.run(st103::F_060A8B40);
        EXPECT_EQ(r.addrs(), w.want);
        EXPECT_EQ(r.drawn, 0u) << "no line on the last frame";
        EXPECT_EQ(r.f.get8(A + act::KIND), 70u);
        EXPECT_EQ(r.f.get16(A + act::COLOUR), 0x1234u);
        EXPECT_EQ(r.f.get16(A + 162), 0x1234u);
        EXPECT_EQ(r.f.get16(A + 244), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + 248), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + act::STATE), 0u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
        if (w.partner) {
            EXPECT_EQ(r.f.get8(PARTNER + act::KIND), 71u);
            EXPECT_EQ(r.f.get16(PARTNER + act::COLOUR), 0x5678u);
            EXPECT_EQ(r.f.get16(PARTNER + act::STATE), 0u);
        }
        // The third call is the free only when a sub-task exists. Without one it is the first
        // release, hence the guard on the argument checks.
        const call_rec &spawn_or_first = r.f.calls[2];
        if (w.sub) {
            EXPECT_EQ(gt_hex(spawn_or_first.r[4]), gt_hex(SUB));
            EXPECT_EQ(r.f.calls[3].r[5], 43u);
        }
    }
    // 060A8BCC: the partner's kind from R3, the frame pushed.
    transform_rig p;
    // The last value pushed lies at the lowest address and is popped first, so 0xA5A50001 becomes
    // the return address. Seven longs make the 28 bytes by which R15 must rise.
    for (uint32_t v :
         {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A5000Bu, 0xA5A5000Au, 0xA5A50009u, 0xA5A50001u})
        p.f.push_arg(v);
    const uint32_t sp = p.f.c.r[15];
    // Entry is in mid-routine, so the registers the earlier code would have loaded are set by
    // hand. 99 differs from the usual 71, proving that the kind is taken from R3.
    p.f.c.r[3] = 99, p.f.c.r[12] = 0, p.f.c.r[13] = PARTNER, p.f.c.r[14] = A;
    p.f.run_raw(0x060A8BCC);
    EXPECT_EQ(p.f.get8(PARTNER + act::KIND), 99u);
    EXPECT_EQ(gt_hex(p.f.c.next), "A5A50001");
    EXPECT_EQ(gt_hex(p.f.c.r[15]), gt_hex(sp + 28));
    // `at` checks the index, so too few calls raise an exception instead of reading past the list.
    EXPECT_EQ(gt_hex(p.f.calls.at(1).pr), "060A8BEE");
}

}  // namespace
