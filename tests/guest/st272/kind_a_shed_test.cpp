// The first own kind's shedding and release: the removal mark at the animation's end, the frame-0 draws
// in their order (two effect chances, the debris chance, then r, v and the action), the debris' place,
// the frame-1 child with sound 24 by a tail call, and nothing when no run is free.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

// Runs the routine at 0609A572 on a rig that feeds it a fixed list of draws and records what it
// asks for. Frame 0 spends the draws on effects and debris, while the first tick of frame 1
// allocates a child and ends in a sound. The animation's end overrides both and leaves only a mark
// in the actor's state. The requests are shared guest memory, so the effect kinds are copied out
// during the calls and the other fields are read after the run.
constexpr uint32_t A = 0x060C1000u, CHILD = 0x060C2000u;
constexpr uint32_t REQ = game::SPAWN_REQUEST, EFFECT = game::EFFECT_REQUEST;

// The stubs capture this, so a rig must not be copied or moved once it is built.
struct rig {
    guest_fixture f{&st272_module};
    std::vector<uint32_t> draws;
    // Both the index of the next draw and the number taken so far; it stops at the end of the
    // list.
    size_t next = 0;
    // Kept in call order, because a second effect overwrites the kind of the first in the same
    // request.
    std::vector<uint16_t> kinds;
    rig(uint8_t frame, uint16_t timer, uint8_t ended, std::vector<uint32_t> d) : draws(std::move(d)) {
        f.fill(A, A + 440, 0);
        f.fill(REQ, REQ + 56, 0xEE);
        f.fill(CHILD, CHILD + 320, 0xEE);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put8(A + act::ANIM_END, ended);
        f.put8(A + act::FACING, 1);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::BIT, 4);
        // Once the list is used up, each further draw gives 1, a value that hits none of the
        // chances.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next++] : 1; });
        // Acts as the absolute value of R4. The negation is unsigned, so 0x80000000 gives itself
        // without a signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Acts as a remainder, with the dividend in R1 and the divisor in R0; a zero divisor gives
        // 0 and avoids a division by zero in the host.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(game::F_0606F9C2, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], EFFECT);
            kinds.push_back((uint16_t)f.get16(EFFECT + 24));
        });
        for (uint32_t a :
             {k0::F_060082B4, game::F_060780CA, k0::F_060094F4, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
        f.stub(k0::F_06009478, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(gt_hex(c.r[7]), "0607B5EA");
            c.r[0] = CHILD;
        });
    }
    size_t n(uint32_t a) const { return calls_to(f, a).size(); }
};

TEST(St272KindAShed, FrameZeroDrawsInOrder) {
    struct row {
        const char *name;
        // A chance that hits takes its further draws at once, so the length varies: three draws
        // when nothing hits, one more for each effect's kind, three more for debris.
        std::vector<uint32_t> draws;
        // 97 + 8 % 6 = 99 and 97 + 5 % 6 = 102.
        std::vector<uint16_t> kinds;
        bool debris;
        uint8_t action;
    };
    const row rows[] = {
        {"no chance hits", {1, 1, 1}, {}, false, 0},
        {"both effects: kinds 97 + draw mod 6", {0x10, 8, 0x20, 5, 1}, {99, 102}, false, 0},
        {"debris with action 4", {1, 1, 8, 0x1068, 25, 2}, {}, true, 4},
        {"debris with action 9", {1, 1, 0, 40, 25, 3}, {}, true, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Tick 3 shows that the draws of frame 0 are not tied to the frame's first tick.
        rig r(0, 3, 0, w.draws);
        r.f.c.r[4] = A;
        r.f.run(0x0609A572);
        EXPECT_EQ(r.next, w.draws.size()) << "the draws taken";
        EXPECT_EQ(r.kinds, w.kinds);
        EXPECT_EQ(r.n(game::F_060780CA), w.debris ? 1u : 0u);
        EXPECT_EQ(r.n(k0::F_060082B4), w.debris ? 1u : 0u);
        // The effect request's two corners are expected in every row, including those where no
        // effect is made.
        EXPECT_EQ(gt_hex(r.f.get32(EFFECT + 0)), "01000000");
        EXPECT_EQ(gt_hex(r.f.get32(EFFECT + 12)), "01000000");
        EXPECT_EQ(gt_hex(r.f.get32(EFFECT + 8)), "00300000");
        EXPECT_EQ(gt_hex(r.f.get32(EFFECT + 20)), "00300000");
        // 0x00800000 - 0x00200000: a smaller height value lies higher up.
        EXPECT_EQ(gt_hex(r.f.get32(EFFECT + 4)), "00600000") << "32.0 above";
        EXPECT_EQ(gt_hex(r.f.get32(EFFECT + 16)), "00A00000") << "32.0 below";
        EXPECT_EQ(r.f.get16(EFFECT + 26), 4u);
        if (w.debris) {
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 30u);
            // r = (draw & 63) - 32 = 8, v = 25 % 24 = 1; facing 1: X - 8.0, height - 1.0.
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 4)), "00F80000");
            // The draw 0x1068 counts only through its low six bits, 0x28 = 40, and 40 - 32 = 8;
            // the other debris row draws 40 itself and gets the same place.
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 8)), "007F0000");
            EXPECT_EQ(r.f.get8(REQ + 52), w.action);
            EXPECT_EQ(r.f.get8(REQ + 54), 0u);
            EXPECT_EQ(r.f.get16(REQ + 50), 0x1850u);
            // One more than the actor's 9, as for the child in the next test.
            EXPECT_EQ(r.f.get16(REQ + 46), 10u);
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 16)), "EEEEEEEE") << "the speeds are not written";
        }
        EXPECT_EQ(r.n(k0::F_06009478), 0u);
    }
}

TEST(St272KindAShed, ReleaseOnFrameOneAndRemovalAtTheEnd) {
    rig r(1, 0, 0, {});
    r.f.c.r[4] = A;
    r.f.run(0x0609A572);
    ASSERT_EQ(r.n(game::F_0606F434), 1u);
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606F434)[0].r[5]), gt_hex(CHILD));
    const call_rec &last = r.f.calls.back();
    EXPECT_EQ(gt_hex(last.addr), gt_hex(k0::F_060082B4));
    EXPECT_EQ(last.r[4], 24u);
    EXPECT_EQ(gt_hex(last.pr), gt_hex(SH2_SENTINEL_PR)) << "the sound by a tail call";
    EXPECT_EQ(r.f.get8(CHILD + act::KIND), 1u);
    EXPECT_EQ(r.f.get8(CHILD + act::ACTION), 12u);
    EXPECT_EQ(r.f.get8(CHILD + act::MOTION), 44u);
    EXPECT_EQ(r.f.get16(CHILD + act::COLOUR), 0x1840u);
    EXPECT_EQ(gt_hex(r.f.get32(CHILD + act::X)), "01000000");
    for (uint32_t o : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(r.f.get32(CHILD + o), 0u) << o;
    // 0x100 x 32 / 256 = 32.
    EXPECT_EQ(r.f.get32(CHILD + 156), 32u) << "scale x 32 / 256";
    EXPECT_EQ(r.f.get16(CHILD + 182), 0x40u);
    EXPECT_EQ(r.f.get16(CHILD + act::DEPTH_BIAS), 10u);
    EXPECT_EQ(r.f.get8(CHILD + act::BIT), 4u);
    // Neither the 0xEE fill nor the actor's own 0, so this is a stored value and not a plain copy.
    EXPECT_EQ(r.f.get8(CHILD + act::SAVED_SIDE), 0xFEu);
    EXPECT_EQ(gt_hex(r.f.get32(CHILD + 8)), gt_hex(A));

    struct row {
        const char *name;
        uint8_t frame, ended;
        uint16_t timer;
        bool full;
        // 2 is the removal mark; 0 is what the setup left there.
        uint16_t state;
    };
    const row rows[] = {
        {"ended in frame 0: only the removal mark", 0, 1, 0, false, 2},
        {"ended in frame 1 at tick 0: only the removal mark", 1, 1, 0, false, 2},
        {"frame 1 past tick 0: nothing", 1, 0, 2, false, 0},
        {"no free run: no child, no sound", 1, 0, 0, true, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig q(w.frame, w.timer, w.ended, {});
        // Takes the place of the rig's allocation stub, which would hand out CHILD.
        if (w.full) q.f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = 0; });
        q.f.c.r[4] = A;
        q.f.run(0x0609A572);
        EXPECT_EQ(q.f.get16(A + act::STATE), w.state);
        // No row may make a sound: the mark cuts the frame's work short, the release needs tick 0,
        // and the sound needs a child.
        EXPECT_EQ(q.n(k0::F_060082B4), 0u);
        EXPECT_EQ(q.n(game::F_060780CA) + q.n(game::F_0606F9C2) + q.n(game::F_0606F434), 0u);
    }
}

}  // namespace
