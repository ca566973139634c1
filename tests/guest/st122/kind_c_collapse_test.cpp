// Kind C1's collapse: its start, its motion step's choice, the breaking effects of the frames 0 to 3, frame
// 4's sound, ramp and floor object, and the end with the sub-task, the two types and a zero partner link.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/st122/st122.h"
#include "st122_rig.h"

namespace {

// Each test builds a fresh collapse_rig, which lays the records out in guest memory and stubs the
// routines the code calls, then changes a few fields, runs one guest entry and checks both the
// memory and the recorded calls. The first test covers the setter and the choice of motion step
// with the collapse routine stubbed out. The other two run that routine itself, where the
// animation end flag, the frame and the frame timer decide the branch taken. Any change to the
// rig's fields has to come between construction and the run.
constexpr uint32_t R = 0x060C5000u, P = 0x060C5400u, O = 0x060C5800u, SUB = 0x060C5C00u;
// Indexes the table of four-byte sub-task pointers, so slot 9 is the entry 36 bytes in.
constexpr uint32_t SLOT = 9;
constexpr uint32_t FX = game::EFFECT_REQUEST;

// The stubs capture this and read randoms and object only when called, so a row can still change
// both after construction. For the same reason a rig must stay where it was built: a copy's stubs
// would go on using the first one's members.
struct collapse_rig {
    guest_fixture f{&st122_module};
    std::vector<uint32_t> randoms;
    size_t next_random = 0;
    uint32_t object = O;
    collapse_rig() {
        f.fill(R, R + 440, 0);
        f.fill(P, P + 440, 0);
        // O and the effect request start from nonzero patterns, so a field the guest never wrote
        // still reads 0x5A5A5A5A or 0x33333333. The rows for missed draws and for no room rely on
        // this.
        f.fill(O, O + 212, 0x5A);
        f.fill(FX, FX + 28, 0x33);
        f.put8(R + act::SLOT, SLOT);
        f.put32(R + 432, P);
        f.put32(R + act::X, 0x00400000);
        f.put32(R + act::HEIGHT, 0x00100000);
        f.put32(R + act::DEPTH, 0x00200000);
        f.put32(R + act::FLOOR, 0x00300000);
        f.put16(R + act::SCALE_Y, 0x10);
        f.put16(R + act::SCALE, 0x0120);
        f.put16(R + act::DEPTH_BIAS, 40);
        f.put8(R + act::MOTION, 26);
        // Source halfwords for the end of the collapse: the first is expected in the actor's
        // record at 160 and 162, the second in the partner's.
        f.put16(0x06094608u, 0x0701), f.put16(0x0609460Cu, 0x0702);
        f.put32(k0::STORY_SUBTASKS + 4 * SLOT, 0);
        // Hands out the row's draws in order, then 1 for each further call. A first draw of 1 is a
        // miss in the table below.
        f.stub(k0::F_06012336,
               [this](sh2_ctx &c) { c.r[0] = next_random < randoms.size() ? randoms[next_random++] : 1; });
        // Magnitude of R4. Subtracting from unsigned zero avoids signed overflow for 0x80000000,
        // which comes back unchanged.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Unsigned remainder with the dividend in R1 and the divisor in R0, so 11 and 6 give 5.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 2; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        for (uint32_t a :
             {game::F_06063760, game::F_06063796, game::F_06061C5E, game::F_0606C5F0, game::F_0606C612,
              game::F_0606F9C2, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
              k0::F_060082B4, k0::F_060093FA, k0::F_06005D28, game::F_0606943C})
            f.stub(a);
        f.c.r[4] = R;
    }
    size_t n(uint32_t a) const { return calls_to(f, a).size(); }
};

TEST(St122KindC1, StartAndMotionStep) {
    {
        SCOPED_TRACE("the start");
        collapse_rig r;
        r.f.put32(R + act::CARRY, 7);
        r.f.put8(R + act::CROUCH, 1);
        r.f.run(st122::F_060A3FF4);
        EXPECT_EQ(r.f.get8(R + act::ACTION), 68u);
        EXPECT_EQ(r.f.get8(R + act::MOTION), 26u);
        EXPECT_EQ(r.f.get8(R + act::CROUCH), 0u);
        EXPECT_EQ(r.f.get32(R + act::CARRY), 0u);
        EXPECT_EQ(r.n(game::F_0606C5F0), 1u);
        EXPECT_EQ(r.n(game::F_0606C612), 1u);
    }
    // Only mode 26 reaches the collapse step. Its neighbours 25 and 27 go to the common routine,
    // which shows the test is for equality and not for a range.
    for (uint8_t mode : {26, 25, 27, 1}) {
        SCOPED_TRACE("motion mode " + std::to_string(mode));
        collapse_rig r;
        r.f.stub(st122::F_060A4020);
        r.f.put8(R + act::MOTION, mode);
        r.f.run(st122::F_060A4310);
        const uint32_t to = mode == 26 ? st122::F_060A4020 : game::F_0606943C;
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(r.f.calls[0].addr, to);
        EXPECT_EQ(r.f.calls[0].r[4], R);
    }
}

// Each row runs the collapse routine once, for a single tick, so frames do not build on one
// another.
TEST(St122KindC1, Collapse) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        std::function<void(collapse_rig &)> given;
        std::function<void(collapse_rig &)> check;
    };
    const row rows[] = {
        {"frame 0, both draws miss", 0, 5,
         [](collapse_rig &r) {
             r.randoms = {3, 0x21};
         },
         [](collapse_rig &r) {
             EXPECT_EQ(r.n(k0::F_06012336), 2u);
             EXPECT_EQ(r.n(game::F_0606F9C2), 0u);
             EXPECT_EQ(r.f.get32(FX), 0x33333333u);
         }},
        {"frame 3, the second draw hits (low bits 0): two effects of kind 81 + 11 % 6", 3, 0,
         [](collapse_rig &r) {
             // The first draw, 1, misses; 0x30 hits on its zero low bits; 11 then picks the kind,
             // 81 + 11 % 6 = 86. A hit makes two effect calls.
             r.randoms = {1, 0x30, 11};
         },
         [](collapse_rig &r) {
             EXPECT_EQ(r.n(game::F_0606F9C2), 2u);
             EXPECT_EQ(calls_to(r.f, game::F_0606F9C2)[0].r[4], FX);
             EXPECT_EQ(gt_hex(r.f.get32(FX)), "00400000");
             // The first position has its height reduced by the vertical scale times 0x5000:
             // 0x00100000 - 0x50000 = 0x000B0000. The second position, from FX + 12, keeps the
             // actor's own height.
             EXPECT_EQ(gt_hex(r.f.get32(FX + 4)), gt_hex(0x00100000u - 0x10u * 0x5000u));
             EXPECT_EQ(gt_hex(r.f.get32(FX + 8)), "00200000");
             EXPECT_EQ(gt_hex(r.f.get32(FX + 12)), "00400000");
             EXPECT_EQ(gt_hex(r.f.get32(FX + 16)), "00100000");
             EXPECT_EQ(gt_hex(r.f.get32(FX + 20)), "00200000");
             EXPECT_EQ(r.f.get16(FX + 26), 4u);
             EXPECT_EQ(r.f.get16(FX + 24), 81u + 5u);
         }},
        {"frame 1, both hit: kinds from 81 to 86", 1, 0,
         [](collapse_rig &r) {
             // Two hits use four draws and make four calls. They share one request record, so only
             // the last kind can be read afterwards: 0x0FFFFFFF % 6 = 3, giving 84.
             r.randoms = {0, 0, 0, 0x0FFFFFFF};
         },
         [](collapse_rig &r) {
             EXPECT_EQ(r.n(game::F_0606F9C2), 4u);
             EXPECT_EQ(r.f.get16(FX + 24), 81u + 0x0FFFFFFFu % 6u);
         }},
        {"frame 4 after its first tick: nothing", 4, 1, nullptr,
         [](collapse_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"frame 5: nothing", 5, 0, nullptr, [](collapse_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"frame 4's first tick: sound, the ramp up, the floor object", 4, 0, nullptr,
         [](collapse_rig &r) {
             EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 0x26u);
             EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
             const auto up = calls_to(r.f, game::F_06063760);
             ASSERT_EQ(up.size(), 1u);
             EXPECT_EQ(up[0].r[4], 255u);
             EXPECT_EQ(up[0].r[6], 255u);
             const auto ramp = calls_to(r.f, game::F_06063796);
             ASSERT_EQ(ramp.size(), 1u);
             EXPECT_EQ(ramp[0].r[5], 120u);
             EXPECT_EQ(ramp[0].r[6], k0::COLOUR_OFFSET_A);
             EXPECT_EQ(ramp[0].r[7], k0::COLOUR_OFFSET_TARGET);
             const auto alloc = calls_to(r.f, k0::F_06009478);
             ASSERT_EQ(alloc.size(), 1u);
             EXPECT_EQ(gt_hex(alloc[0].r[7]), "06077D06");
             // 212 is the object's size in bytes, the same length the rig fills at O.
             EXPECT_EQ(calls_to(r.f, k0::F_060094F4)[0].r[4], 212u);
             EXPECT_EQ(calls_to(r.f, game::F_0606CCFC)[0].r[4], O);
             EXPECT_EQ(calls_to(r.f, game::F_0606CD04)[0].r[4], O + 76);
             EXPECT_EQ(calls_to(r.f, game::F_0606CD3A)[0].r[4], O + 100);
             EXPECT_EQ(calls_to(r.f, game::F_0606CD5C)[0].r[4], O + 120);
             EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), "00400000");
             // The height comes from the actor's floor field, 0x00300000, and not from its current
             // height, 0x00100000.
             EXPECT_EQ(gt_hex(r.f.get32(O + act::HEIGHT)), "00300000") << "on the floor";
             EXPECT_EQ(gt_hex(r.f.get32(O + act::DEPTH)), "00200000");
             EXPECT_EQ(r.f.get16(O + 160), 0x1850u);
             // Four times the actor's scale: 0x0120 * 4 = 0x0480.
             EXPECT_EQ(r.f.get16(O + act::SCALE), 0x0480u);
             EXPECT_EQ(r.f.get8(O + act::FACING), 0u);
             // One less than the actor's bias of 40.
             EXPECT_EQ(r.f.get16(O + act::DEPTH_BIAS), 39u);
             EXPECT_EQ(r.f.get16(O + 180), 0x100u);
         }},
        {"frame 4, no room: the sound and ramp only", 4, 0, [](collapse_rig &r) { r.object = 0; },
         [](collapse_rig &r) {
             // A zero from the allocator skips the object's setup, but the sound and the ramp
             // still happen.
             EXPECT_EQ(r.n(k0::F_060082B4), 1u);
             EXPECT_EQ(r.n(game::F_06063796), 1u);
             EXPECT_EQ(r.n(game::F_0606CCFC), 0u);
             EXPECT_EQ(r.f.get32(O + act::X), 0x5A5A5A5Au);
         }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        collapse_rig r;
        r.f.put8(R + act::FRAME, w.frame);
        r.f.put16(R + act::FRAME_TIMER, w.timer);
        // Rows without preparation hold a null function, and calling an empty std::function would
        // throw.
        if (w.given) w.given(r);
        r.f.run(st122::F_060A4020);
        w.check(r);
    }
}

// The rows switch the sub-task and the partner link off one at a time, so each optional part of
// the end is seen both present and absent.
TEST(St122KindC1, CollapseEnd) {
    struct row {
        const char *name;
        uint32_t subtask, partner;
    };
    for (const row &w :
         {row{"with a sub-task", SUB, P}, row{"no sub-task", 0, P}, row{"zero partner link", SUB, 0}}) {
        SCOPED_TRACE(w.name);
        collapse_rig r;
        // The end flag takes precedence over the frame: frame 2 would otherwise draw for breaking
        // effects, and no draw is expected here.
        r.f.put8(R + act::ANIM_END, 1);
        r.f.put8(R + act::FRAME, 2);
        r.f.put32(k0::STORY_SUBTASKS + 4 * SLOT, w.subtask);
        r.f.put32(R + 432, w.partner);
        // Both states start nonzero so that the clearing to 0 can be seen.
        r.f.put16(R + tsk::STATE, 3);
        r.f.put16(P + tsk::STATE, 3);
        r.f.run(st122::F_060A4020);
        EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
        const auto back = calls_to(r.f, game::F_06063760);
        ASSERT_EQ(back.size(), 1u);
        // The OR is zero only if all three arguments are zero.
        EXPECT_EQ(back[0].r[4] | back[0].r[5] | back[0].r[6], 0u);
        EXPECT_EQ(calls_to(r.f, game::F_06063796)[0].r[5], 120u);
        EXPECT_EQ(r.n(k0::F_06012336), 0u) << "no breaking effects at the end";
        const auto freed = calls_to(r.f, k0::F_060093FA);
        const auto sub = calls_to(r.f, game::F_06061C5E);
        // The counts are asserted first because the indexing below would run past an empty vector.
        ASSERT_EQ(freed.size(), w.subtask ? 1u : 0u);
        ASSERT_EQ(sub.size(), w.subtask ? 1u : 0u);
        if (w.subtask) {
            EXPECT_EQ(freed[0].r[4], SUB);
            EXPECT_EQ(sub[0].r[4], R);
            EXPECT_EQ(sub[0].r[5], 0x2Bu);
        }
        const auto released = calls_to(r.f, k0::F_06005D28);
        ASSERT_EQ(released.size(), w.partner ? 2u : 1u);
        // The release is given the address 16 bytes into the record, for the actor first and then
        // the partner.
        EXPECT_EQ(released[0].r[4], R + 16);
        if (w.partner) {
            EXPECT_EQ(released[1].r[4], P + 16);
        }
        EXPECT_EQ(r.f.get8(R + act::KIND), 70u);
        EXPECT_EQ(r.f.get16(R + 160), 0x0701u);
        EXPECT_EQ(r.f.get16(R + 162), 0x0701u);
        EXPECT_EQ(r.f.get16(R + 244), 0xFFFFu);
        EXPECT_EQ(r.f.get16(R + 248), 0xFFFFu);
        EXPECT_EQ(r.f.get16(R + tsk::STATE), 0u);
        if (w.partner) {
            EXPECT_EQ(r.f.get8(P + act::KIND), 71u);
            EXPECT_EQ(r.f.get16(P + 160), 0x0702u);
            EXPECT_EQ(r.f.get16(P + 162), 0x0702u);
            EXPECT_EQ(r.f.get16(P + tsk::STATE), 0u);
        }
        EXPECT_EQ(r.n(game::F_0606C5F0), 1u);
        EXPECT_EQ(r.n(game::F_0606C612), 1u);
        // The actor leaves in mode 1, which the motion step sends to the common routine, so the
        // collapse is not entered again from there.
        EXPECT_EQ(r.f.get8(R + act::ACTION), 1u);
        EXPECT_EQ(r.f.get8(R + act::MOTION), 1u);
        EXPECT_EQ(r.f.get8(R + act::CROUCH), 0u);
    }
}

}  // namespace
