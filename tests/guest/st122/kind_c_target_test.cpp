// Kind C2, the anchored target: its input step (the anchor, the destruction's start), its motion step's
// effects and debris by the damage ratio, and the destruction's bursts, last object and removal.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/st122/st122.h"
#include "st122_rig.h"

namespace {

// The records lie 0x800 bytes apart, so the 440 bytes filled at R end well before the 320 filled
// at O.
constexpr uint32_t R = 0x060C5000u, O = 0x060C5800u;
// Both request blocks sit at fixed addresses and are written again for each request, so after a
// run they show only the last one.
constexpr uint32_t FX = game::EFFECT_REQUEST, SPAWN = game::SPAWN_REQUEST;

// Prepares one run of the target: its record at R, the new object at O, the two request blocks and
// the stubbed callees. The stubs capture this and read randoms and object when they are called, so
// a test may set those after construction, but the rig must not be copied or moved.
struct target_rig {
    guest_fixture f{&st122_module};
    std::vector<uint32_t> randoms;
    // Index of the next scripted draw. Past the end of randoms the stub answers 1, so an extra
    // draw does not stop the run; the effects test finds it by counting the calls.
    size_t next_random = 0;
    uint32_t object = O;
    explicit target_rig(int16_t points, int16_t max, uint8_t mode = 0) {
        f.fill(R, R + 440, 0);
        // The patterns 0x5A here and 0x33 below differ from zero, so an expected 0 proves a write
        // and a surviving pattern proves that a field was left alone.
        f.fill(O, O + 320, 0x5A);
        f.fill(FX, FX + 28, 0x33);
        f.fill(SPAWN, SPAWN + 56, 0x33);
        // The cast keeps the sign in two's complement: -5 is stored as 0xFFFB, which the guest
        // code must read back as a signed word.
        f.put16(R + 242, (uint16_t)points);
        f.put16(R + 244, (uint16_t)max);
        f.put8(R + act::MOTION, mode);
        f.put32(R + act::X, 0x00400000);
        f.put32(R + act::HEIGHT, 0x00100000);
        f.put32(R + act::DEPTH, 0x00200000);
        f.put16(R + act::SCALE_X, 0x20);
        f.put16(R + act::SCALE_Y, 0x10);
        f.put16(R + act::SCALE, 0x0180);
        // The expected bias tells the requests apart: a debris piece and the last object get 40 +
        // 1 = 41, a burst keeps 40.
        f.put16(R + act::DEPTH_BIAS, 40);
        f.put8(R + act::FACING, 1);
        f.put8(R + 259, 0x21);
        st122_runtime(f);
        f.stub(k0::F_06012336,
               [this](sh2_ctx &c) { c.r[0] = next_random < randoms.size() ? randoms[next_random++] : 1; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Unsigned remainder with the divisor in R0, the dividend in R1 and the answer in R0. A
        // zero divisor answers 0, which also keeps the host from dividing by zero.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        // Answers the address of the new object; a test sets object to 0 to play a failed
        // allocation.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        for (uint32_t a : {game::F_0606F9C2, game::F_060780CA, game::F_060787A4, game::F_0606943C,
                           game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, st122::F_060A433A})
            f.stub(a);
        f.c.r[4] = R;
    }
    size_t n(uint32_t a) const { return calls_to(f, a).size(); }
    // Collects the sound numbers from R4 in call order, so comparing the whole vector also catches
    // a sound played twice.
    std::vector<uint32_t> sounds() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, k0::F_060082B4)) v.push_back(c.r[4]);
        return v;
    }
};

// The sign of the points chooses the branch: from 0 up the target is put back at its anchor
// whatever the reaction, and below 0 a nonzero reaction is still needed to start the destruction.
TEST(St122KindC2, InputStep) {
    struct row {
        const char *name;
        int16_t points;
        uint8_t reaction;
        bool anchored, starts;
    };
    const row rows[] = {
        {"intact: held at the anchor", 5, 0, true, false},
        {"0 points, a reaction: held, not destroyed", 0, 1, true, false},
        {"negative, no reaction: loose", -1, 0, false, false},
        {"negative with a reaction: the destruction starts", -1, 3, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        target_rig r(w.points, 100);
        // The anchor's X and height differ from the rig's 0x00400000 and 0x00100000, so the final
        // position shows whether the target was held.
        r.f.put32(R + 216, 0x01110000);
        r.f.put32(R + 224, 0x02220000);
        r.f.put8(R + 275, w.reaction);
        // The 2 stored at offset 262 is the value expected at 261 after the step, in all four
        // cases.
        r.f.put8(R + 262, 2);
        r.f.run(st122::F_060A483C);
        EXPECT_EQ(r.f.get16(R + 250), 9999u);
        EXPECT_EQ(r.f.get16(R + 252), 9999u);
        EXPECT_EQ(r.f.get8(R + 261), 2u);
        EXPECT_EQ(gt_hex(r.f.get32(R + act::X)), w.anchored ? "01110000" : "00400000");
        EXPECT_EQ(gt_hex(r.f.get32(R + act::HEIGHT)), w.anchored ? "02220000" : "00100000");
        EXPECT_EQ(r.n(st122::F_060A433A), w.starts ? 1u : 0u);
    }
}

// The rig stubs 060A433A, so the starter itself runs here on a bare fixture. It sets motion 17,
// the mode in which the motion step 060A4618 takes its destruction branch.
TEST(St122KindC2, DestructionStarter) {
    guest_fixture f(&st122_module);
    // The 0x11 fill makes the zeros expected in CROUCH and CARRY count as real writes.
    f.fill(R, R + 440, 0x11);
    f.stub(game::F_0606C5F0);
    f.stub(game::F_0606C612);
    f.c.r[4] = R;
    f.run(st122::F_060A433A);
    EXPECT_EQ(f.get8(R + act::ACTION), 114u);
    EXPECT_EQ(f.get8(R + act::MOTION), 17u);
    EXPECT_EQ(f.get8(R + act::CROUCH), 0u);
    EXPECT_EQ(f.get32(R + act::CARRY), 0u);
}

// The motion step's effects and debris; the random values are scripted in call order.
TEST(St122KindC2, EffectsAndDebris) {
    struct row {
        const char *name;
        int16_t points, max;
        // One list feeds every draw of the step. For {7, 1, 7, 5, 16, 0x25, 50, 3} at q = 1: 7 % 1
        // = 0 hits and 1 picks the effect, 7 hits again and 5 picks, 16 % 8 = 0 starts the debris,
        // then 0x25 and 50 place it and 3 picks its action.
        std::vector<uint32_t> randoms;
        size_t effects;
        bool debris;
        std::function<void(target_rig &)> check;
    };
    const row rows[] = {
        {"full points: nothing", 100, 100, {}, 0, false, nullptr},
        {"more than full: nothing", 120, 100, {}, 0, false, nullptr},
        {"q = 128: one draw of two hits (0 % 128), no debris",
         50,
         100,
         {5, 0, 14, 3},
         1,
         false,
         [](target_rig &r) {
             // Draw 5 misses (5 % 128 = 5) and 0 hits, so 14 picks this effect; the final 3 is the
             // debris draw, which misses.
             EXPECT_EQ(r.f.get16(FX + 24), 81u + 2u);
             // The effect's two heights are scaled by SCALE_Y: 0x10 * 0x6000 = 0x60000 gives
             // 0x000A0000 here, and 0x10 * 0x2000 = 0x20000 gives 0x000E0000 below. X and depth
             // are the target's own in both triples.
             EXPECT_EQ(gt_hex(r.f.get32(FX + 4)), gt_hex(0x00100000u - 0x10u * 0x6000u));
             EXPECT_EQ(gt_hex(r.f.get32(FX + 16)), gt_hex(0x00100000u - 0x10u * 0x2000u));
             EXPECT_EQ(gt_hex(r.f.get32(FX + 0)), "00400000");
             EXPECT_EQ(gt_hex(r.f.get32(FX + 8)), "00200000");
             EXPECT_EQ(gt_hex(r.f.get32(FX + 12)), "00400000");
             EXPECT_EQ(gt_hex(r.f.get32(FX + 20)), "00200000");
             EXPECT_EQ(r.f.get16(FX + 26), 4u);
         }},
        {"q = 1: n = 1, both hit; m = 8, debris on 16 % 8",
         1,
         200,
         {7, 1, 7, 5, 16, 0x25, 50, 3},
         2,
         true,
         [](target_rig &r) {
             // Two effects were requested and the second overwrote the first, so the 5 of the
             // second pick is seen, not the 1 of the first.
             EXPECT_EQ(r.f.get16(FX + 24), 81u + 5u);
             EXPECT_EQ(r.sounds(), std::vector<uint32_t>{0x1E});
             // o = (0x25 & 31) - 16 = -11, d = 48 + 50 % 48 = 50, facing 1 (s = 1), w = 0x20, h = 0x10.
             EXPECT_EQ(gt_hex(r.f.get32(SPAWN + 4)), gt_hex(0x00400000u + 11u * 0x20u * 256u));
             // 50 * 0x10 * 256 = 0x32000, so the piece starts at height 0x000CE000.
             EXPECT_EQ(gt_hex(r.f.get32(SPAWN + 8)), gt_hex(0x00100000u - 50u * 0x10u * 256u));
             EXPECT_EQ(gt_hex(r.f.get32(SPAWN + 12)), "00200000");
             EXPECT_EQ(r.f.get16(SPAWN + 42), 0x0180u);
             EXPECT_EQ(r.f.get16(SPAWN + 46), 41u);
             EXPECT_EQ(r.f.get16(SPAWN + 50), 0x1850u);
             EXPECT_EQ(r.f.get8(SPAWN + 52), 9u) << "bit 0 of the last draw set";
             EXPECT_EQ(r.f.get8(SPAWN + 54), 0u);
             EXPECT_EQ(r.f.get8(SPAWN + 55), 1u);
             EXPECT_EQ(r.f.get32(SPAWN + 16), 0x33333333u) << "the burst's speeds are not the piece's";
             EXPECT_EQ(calls_to(r.f, game::F_060780CA)[0].r[4], SPAWN);
         }},
        {"negative points: n = 1 and m = 8; an even bit gives action 4",
         -5,
         100,
         {0, 0, 0, 0, 8, 0, 0, 2},
         2,
         true,
         [](target_rig &r) {
             EXPECT_EQ(r.f.get8(SPAWN + 52), 4u);
             // A draw of 0 gives the lowest offset, o = (0 & 31) - 16 = -16, and so X =
             // 0x00420000.
             EXPECT_EQ(gt_hex(r.f.get32(SPAWN + 4)), gt_hex(0x00400000u + 16u * 0x20u * 256u));
         }},
        {"maximum 0: the division's 0, n = 1, m = 8, no debris on 3",
         -1,
         0,
         {0, 0, 0, 0, 3},
         2,
         false,
         nullptr},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        target_rig r(w.points, w.max);
        r.randoms = w.randoms;
        r.f.run(st122::F_060A4618);
        EXPECT_EQ(r.n(game::F_0606F9C2), w.effects);
        EXPECT_EQ(r.n(game::F_060780CA), w.debris ? 1u : 0u);
        // The count must match exactly: a skipped or an added draw would shift the meaning of the
        // values after it.
        EXPECT_EQ(r.n(k0::F_06012336), w.randoms.size());
        // Stops the case before back() is used on an empty vector.
        ASSERT_FALSE(r.f.calls.empty());
        EXPECT_EQ(r.f.calls.back().addr, game::F_0606943C) << "then GAME.BIN's common step";
        EXPECT_EQ(r.f.calls.back().r[4], R);
        // An empty function tests false, so rows with nullptr rely on the counts above alone.
        if (w.check) w.check(r);
    }
}

// The end flag is tested before the frame: the first row also has frame 0 and timer 0, whose
// remainder is 0 as in the burst row, yet it makes no call and only sets the task's state to 2.
TEST(St122KindC2, Destruction) {
    struct row {
        const char *name;
        uint8_t end, frame;
        int16_t timer;
        uint32_t object;
        std::function<void(target_rig &)> check;
    };
    const row rows[] = {
        {"the end: removal", 1, 0, 0, O,
         [](target_rig &r) {
             EXPECT_EQ(r.f.get16(R + tsk::STATE), 2u);
             EXPECT_TRUE(r.f.calls.empty());
         }},
        {"frame 0, timer 3: nothing", 0, 0, 3, O,
         [](target_rig &r) {
             EXPECT_EQ(r.n(game::F_060787A4), 0u);
             EXPECT_TRUE(r.sounds().empty());
         }},
        {"frame 0, timer -4 (signed remainder 0): three bursts", 0, 0, -4, O,
         [](target_rig &r) {
             EXPECT_EQ(r.sounds(), std::vector<uint32_t>{0x17});
             EXPECT_EQ(r.n(game::F_060787A4), 3u);
             for (uint32_t off : {16u, 20u, 24u}) EXPECT_EQ(gt_hex(r.f.get32(SPAWN + off)), "0000C000");
             EXPECT_EQ(r.f.get16(SPAWN + 46), 40u);
             EXPECT_EQ(r.f.get16(SPAWN + 50), 0x1840u);
             EXPECT_EQ(r.f.get8(SPAWN + 52), 66u);
             // o = (9 & 31) - 16 = -7, d = 48 + 100 % 48 = 52.
             EXPECT_EQ(gt_hex(r.f.get32(SPAWN + 4)), gt_hex(0x00400000u + 7u * 0x20u * 256u));
             // The first two draws, 9 and 100, still show in the request after the third burst.
             // Later draws would answer 1 and give o = -15, so the bursts share one place.
             EXPECT_EQ(gt_hex(r.f.get32(SPAWN + 8)), gt_hex(0x00100000u - 52u * 0x10u * 256u));
         }},
        {"frame 1, timer 0: the last object, then sound 0x18", 0, 1, 0, O,
         [](target_rig &r) {
             const auto alloc = calls_to(r.f, k0::F_06009478);
             ASSERT_EQ(alloc.size(), 1u);
             EXPECT_EQ(gt_hex(alloc[0].r[7]), "0607B5EA");
             // The size passed is 320, the extent the rig fills at O.
             EXPECT_EQ(calls_to(r.f, k0::F_060094F4)[0].r[4], 320u);
             EXPECT_EQ(calls_to(r.f, game::F_0606CCFC)[0].r[4], O);
             EXPECT_EQ(calls_to(r.f, game::F_0606CD04)[0].r[4], O + 76);
             EXPECT_EQ(calls_to(r.f, game::F_0606CD3A)[0].r[4], O + 100);
             EXPECT_EQ(calls_to(r.f, game::F_0606CD5C)[0].r[4], O + 120);
             EXPECT_EQ(calls_to(r.f, game::F_0606CDB8)[0].r[4], O + 196);
             EXPECT_EQ(r.f.get8(O + act::KIND), 1u);
             EXPECT_EQ(r.f.get8(O + act::ACTION), 11u);
             EXPECT_EQ(r.f.get8(O + act::MOTION), 44u);
             EXPECT_EQ(r.f.get16(O + 160), 0x1840u);
             // 0x10 * 0x4800 = 0x48000, so the object stands at height 0x000B8000.
             EXPECT_EQ(gt_hex(r.f.get32(O + act::HEIGHT)), gt_hex(0x00100000u - 0x10u * 0x4800u));
             // Five longs, at 136, 140, 144, 148 and 152, must be cleared over the 0x5A pattern.
             for (uint32_t off = 136; off <= 152; off += 4) EXPECT_EQ(r.f.get32(O + off), 0u) << off;
             EXPECT_EQ(r.f.get32(O + 156), 0x30u);
             EXPECT_EQ(r.f.get16(O + 182), 64u);
             EXPECT_EQ(r.f.get8(O + act::FACING), 1u);
             EXPECT_EQ(r.f.get16(O + act::DEPTH_BIAS), 41u);
             EXPECT_EQ(r.f.get16(O + act::SCALE), 0x0180u);
             EXPECT_EQ(r.f.get8(O + 259), 0x21u);
             EXPECT_EQ(r.f.get8(O + 261), 254u);
             // The new object keeps the address of the target's record.
             EXPECT_EQ(gt_hex(r.f.get32(O + 8)), gt_hex(R));
             const auto copy = calls_to(r.f, game::F_0606F434);
             ASSERT_EQ(copy.size(), 1u);
             EXPECT_EQ(copy[0].r[5], O);
             EXPECT_EQ(r.sounds(), std::vector<uint32_t>{0x18});
             EXPECT_EQ(r.f.calls.back().addr, k0::F_060082B4);
         }},
        {"frame 1, timer 0, no room: nothing more", 0, 1, 0, 0,
         [](target_rig &r) {
             // With address 0 the step must stop before the first set-up call, or it would write
             // through a null object.
             EXPECT_EQ(r.n(game::F_0606CCFC), 0u);
             EXPECT_TRUE(r.sounds().empty());
         }},
        {"frame 1, timer 2: nothing", 0, 1, 2, O, [](target_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Full points and motion 17 leave only the destruction branch to act.
        target_rig r(100, 100, 17);
        r.object = w.object;
        r.randoms = {9, 100};
        r.f.put8(R + act::ANIM_END, w.end);
        r.f.put8(R + act::FRAME, w.frame);
        r.f.put16(R + act::FRAME_TIMER, (uint16_t)w.timer);
        // Signed remainder with the same registers as the unsigned one: the casts keep a timer of
        // -4 negative, and a zero divisor answers 0.
        r.f.stub(k0::F_0601B7A4,
                 [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        r.f.run(st122::F_060A4618);
        // The destruction branch does not go on to the common step that ends the other modes.
        EXPECT_EQ(r.n(game::F_0606943C), 0u);
        if (w.check) w.check(r);
    }
}

}  // namespace
