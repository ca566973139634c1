// The stage character's motion mode 26: the rise and the sparks, the release on frame 3, and the change
// of the actor and its linked part into types 72 and 73 at the animation's end.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/module.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the routine at 0x06099E6C through one call at a time, with the actor at A, its linked
// part at P and a released object at OBJ. The frame number, frame timer and animation end flag put
// into A choose the path, and scripted random values decide the sparks. The tests then read the
// three records, the effect request and the recorded calls.
constexpr uint32_t A = 0x060C1000, P = 0x060C2000, OBJ = 0x060C4000, TASK = 0x060C6000;

// The stub for F_0606F9C2 captures this, so a run must stay where it was constructed. Passing 0 as
// the object makes F_06009478 return no object.
struct change_run {
    guest_fixture f{&st232_module};
    std::vector<uint16_t> kinds;  // the effect kinds emitted
    explicit change_run(uint32_t object = OBJ) {
        for (uint32_t a : {game::F_06063760, game::F_06063796, k0::F_060093FA, game::F_06061C5E,
                           k0::F_06005D28, game::F_0606C5F0, game::F_0606C612, k0::F_060082B4,
                           game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a);
        // Absolute value of R4. Subtracting from 0u keeps the arithmetic unsigned, so 0x80000000
        // does not overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Remainder with the dividend in R1 and the divisor in R0; a zero divisor gives 0 and not
        // a host crash.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // The kind is read at the moment of the call because successive effects reuse one request
        // block, which afterwards shows just the last of them.
        f.stub(game::F_0606F9C2,
               [this](sh2_ctx &) { kinds.push_back((uint16_t)f.get16(game::EFFECT_REQUEST + 24)); });
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, object);
        f.fill(A, A + 440, 0);
        f.fill(P, P + 440, 0);
        // With this fill, a 0 or any other expected value found in the object must have been
        // written by the routine.
        f.fill(OBJ, OBJ + 212, 0xEE);
        f.put32(A + act::X, 0x01000000);
        // Height, floor and depth all differ, so a copy from the wrong field gives a wrong number.
        f.put32(A + act::HEIGHT, 0x00100000);
        f.put32(A + act::FLOOR, 0x00200000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put32(A + 432, P);
        // Matches the index 3 that ChangeOfType uses in STORY_SUBTASKS; the two have to change
        // together.
        f.put8(A + 258, 3);
        f.c.r[4] = A;
    }
    bool called(uint32_t a) const {
        for (const call_rec &r : f.calls)
            if (r.addr == a) return true;
        return false;
    }
};

TEST(St232CharChange, SparksAndRelease) {
    // Frame 1: the rise, then two draws; the first hits, its kind 81 + 7 % 6 = 82, emitted twice.
    change_run t;
    t.f.put8(A + act::FRAME, 1);
    t.f.put16(A + act::FRAME_TIMER, 2);
    // 0x10 is the draw that hits, 7 picks the kind, and 3 is the second draw, which misses and so
    // needs no kind value.
    t.f.random_script({0x10, 7, 3});
    t.f.run(0x06099E6C);
    EXPECT_EQ(t.f.draws(), 3);
    // 0x00100000 less one step of 0x4000.
    EXPECT_EQ(gt_hex(t.f.get32(A + act::HEIGHT)), "000FC000");
    EXPECT_EQ(t.kinds, (std::vector<uint16_t>{82, 82}));
    // Built from the height after the rise, so the rise has to come before the sparks. The
    // unsigned subtraction wraps to 0xFFAFC000.
    EXPECT_EQ(gt_hex(t.f.get32(game::EFFECT_REQUEST + 4)), gt_hex(0x000FC000u - 0x00600000u));
    EXPECT_EQ(gt_hex(t.f.get32(game::EFFECT_REQUEST + 16)), "000FC000");
    EXPECT_EQ(t.f.get16(game::EFFECT_REQUEST + 26), 4u);
    // Frame 3's first tick: the sound, the flash, the object on the floor.
    change_run u;
    u.f.put8(A + act::FRAME, 3);
    // Two misses, so that no spark mixes with the release.
    u.f.random_script({1, 1});
    u.f.run(0x06099E6C);
    EXPECT_TRUE(u.kinds.empty());
    EXPECT_TRUE(u.called(k0::F_060082B4));
    EXPECT_EQ(u.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x0063u);
    // This is the actor's floor value, not its height of 0x00100000.
    EXPECT_EQ(gt_hex(u.f.get32(OBJ + act::HEIGHT)), "00200000");
    EXPECT_EQ(u.f.get16(OBJ + act::SCALE), 0x0900u);
    EXPECT_EQ(u.f.get16(OBJ + act::COLOUR), 0x1850u);
    EXPECT_EQ(u.f.get16(OBJ + act::DEPTH_BIAS), 8u);
    EXPECT_EQ(u.f.get16(OBJ + act::MODE_TIMER), 0x0110u);
    EXPECT_EQ(u.f.get8(OBJ + act::FACING), 0u);
    // Frame 3 later: nothing; no free run: the sound and the flash all the same.
    change_run v;
    v.f.put8(A + act::FRAME, 3);
    v.f.put16(A + act::FRAME_TIMER, 1);
    // With the frame timer at 1 the release must not repeat.
    v.f.run(0x06099E6C);
    EXPECT_TRUE(v.f.calls.empty());
    change_run w(0);
    w.f.put8(A + act::FRAME, 3);
    w.f.random_script({1, 1});
    w.f.run(0x06099E6C);
    EXPECT_TRUE(w.called(game::F_06063796));
    EXPECT_FALSE(w.called(game::F_0606CCFC));
}

TEST(St232CharChange, ChangeOfType) {
    for (const uint32_t task : {TASK, 0u}) {
        SCOPED_TRACE(task);
        change_run t;
        t.f.put8(A + act::ANIM_END, 1);
        // The end flag selects the change; the two states start at 1 so that the expected 0 proves
        // a reset.
        t.f.put16(A + act::STATE, 1);
        t.f.put16(P + act::STATE, 1);
        t.f.put32(k0::STORY_SUBTASKS + 4 * 3, task);
        // The colours are read from guest memory, so distinct values show that the actor takes the
        // first word and the linked part the second.
        t.f.put16(0x06094616, 0x0222), t.f.put16(0x0609461A, 0x0333);
        t.f.run(0x06099E6C);
        // A zero task entry skips these two calls, while the change of type below goes ahead
        // either way.
        EXPECT_EQ(t.called(game::F_06061C5E), task != 0);
        EXPECT_EQ(t.called(k0::F_060093FA), task != 0);
        EXPECT_EQ(t.f.get8(A + act::KIND), 72u);
        EXPECT_EQ(t.f.get16(A + act::COLOUR), 0x0222u);
        EXPECT_EQ(t.f.get16(A + act::BASE_COLOUR), 0x0222u);
        EXPECT_EQ(t.f.get16(A + 244), 0xFFFFu);
        EXPECT_EQ(t.f.get16(A + 248), 0xFFFFu);
        EXPECT_EQ(t.f.get16(A + act::STATE), 0u);
        EXPECT_EQ(t.f.get8(P + act::KIND), 73u);
        EXPECT_EQ(t.f.get16(P + act::COLOUR), 0x0333u);
        EXPECT_EQ(t.f.get16(P + act::STATE), 0u);
        EXPECT_EQ(t.f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(t.f.get8(A + act::MOTION), 1u);
        // The actor is put on its floor value, and the rise does not show.
        EXPECT_EQ(gt_hex(t.f.get32(A + act::HEIGHT)), "00200000");
        EXPECT_EQ(t.f.draws(), 0);
    }
}

}  // namespace
