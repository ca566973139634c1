// The event-8 frame around its step: the cast's command steps and their kept results, the step
// dispatch's bounds, and the picture tail.
#include <gtest/gtest.h>

#include <vector>

#include "ev8_rig.h"

namespace {

using namespace ev8;
using steps = std::vector<std::pair<uint32_t, uint32_t>>;

constexpr uint32_t OTHER = 0xFF;

TEST(St082Ev8Pass, CommandStepsInOrderWithTheirResultsKept) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t role4, role5;  // the cast slot words of roles 4 and 5
        steps want;
    };
    const steps rest = {{7, OTHER}, {8, OTHER}, {12, OTHER}, {11, OTHER}, {10, OTHER}, {9, OTHER}};
    steps from_b48 = {{6, 4}, {13, 5}};
    from_b48.insert(from_b48.end(), rest.begin(), rest.end());
    steps absent = {{0, 4}, {0, 5}};
    absent.insert(absent.end(), rest.begin(), rest.end());
    const row rows[] = {
        {"after role 3", st082::F_06099B48, 6, 13, from_b48},
        {"absent roles step slot 0", st082::F_06099B48, 0, 0, absent},
        {"after role 5", st082::F_06099BCA, 6, 13, rest},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put32(game::FIXED_SLOTS + 12, w.role4);
        r.f.put32(game::FIXED_SLOTS + 16, w.role5);
        for (uint32_t s : {6u, 13u, 7u, 8u, 12u, 11u, 10u, 9u}) r.result[s] = 0x100 + s;
        r.result[0] = 0x300;
        r.f.put8(EV + 11, 31);
        r.f.c.r[0] = 0x77;
        if (w.entry == st082::F_06099BCA) {
            r.f.c.r[1] = FRAME + 96;
            r.f.c.r[3] = st082::F_0609C486;
        }
        r.run(w.entry);
        EXPECT_EQ(r.stepped(), w.want);
        if (w.entry == st082::F_06099B48) {
            EXPECT_EQ(r.fw(104), 0x77u) << "role 3's result";
            EXPECT_EQ(r.fw(100), w.role4 ? 0x106u : 0x300u);
            EXPECT_EQ(r.fw(96), w.role5 ? 0x10Du : 0x300u);
        } else {
            EXPECT_EQ(r.fw(96), 0x77u) << "role 5's result, stored at R1";
        }
        const uint32_t kept[][2] = {{92, 7}, {88, 8}, {84, 12}, {80, 11}, {76, 10}, {72, 9}};
        for (const auto &k : kept) EXPECT_EQ(r.fw(k[0]), 0x100 + k[1]) << "slot " << k[1];
        const auto c = calls_to(r.f, st082::F_0609C486);
        EXPECT_EQ(gt_hex(c.back().pr), "06099C1C");
    }
}

// Steps outside the table run no case; the tail runs all the same. An offset outside the case list is
// a computed jump from the table's base.
TEST(St082Ev8Dispatch, StepsOutsideTheTableRunNoCase) {
    for (uint8_t step : {31, 32, 0x7F, 0x80, 0xFF}) {
        SCOPED_TRACE(step);
        rig r;
        r.frame_at(step);
        EXPECT_EQ(r.step(), step);
        EXPECT_EQ(r.order, std::vector<uint32_t>{});
    }
    rig r;
    r.f.put16(st082::EV8_STEPS + 2 * 4, 0x1300);
    r.f.put8(EV + 11, 4);
    r.f.allow_miss(st082::EV8_STEP_BASE + 0x1300);
    r.f.c.r[15] = FRAME;
    r.f.put32(FRAME + 148, EV);
    r.f.run_raw(st082::F_06099B48);
    ASSERT_FALSE(r.f.misses.empty());
    EXPECT_EQ(gt_hex(r.f.misses.back()), gt_hex(st082::EV8_STEP_BASE + 0x1300));
    EXPECT_FALSE(r.ended);
}

// The tail: while the overlay flag is set, the kind-3 record at R15 with its fixed fields (the rest as
// the initialisation left them), drawn on the way to the next event's test; also in frames where no
// step runs.
TEST(St082Ev8Tail, DrawsThePictureWhileTheFlagIsSet) {
    for (uint32_t flag : {0u, 1u, 0x80000000u}) {
        for (uint8_t step : {5, 31}) {
            SCOPED_TRACE(gt_hex(flag) + ", step " + std::to_string(step));
            rig r;
            r.head = 1;  // step 5 waits
            r.set32(44, flag);
            r.f.stub(k0::F_06005CB2, [&r](sh2_ctx &c) {
                r.note(k0::F_06005CB2);
                r.f.fill(c.r[4], c.r[4] + 60, 0xEE);
                rig::clobber(c);
            });
            r.frame_at(step);
            if (flag == 0) {
                EXPECT_EQ(r.count(k0::F_06005CB2), 0u);
                EXPECT_EQ(r.count(k0::F_06010E68), 0u);
                continue;
            }
            const auto init = calls_to(r.f, k0::F_06005CB2), draw = calls_to(r.f, k0::F_06010E68);
            ASSERT_EQ(init.size(), 1u);
            ASSERT_EQ(draw.size(), 1u);
            EXPECT_EQ(gt_hex(init[0].r[4]), gt_hex(FRAME));
            EXPECT_EQ(gt_hex(draw[0].r[4]), gt_hex(FRAME));
            EXPECT_EQ(gt_hex(draw[0].pr), "0609AEA2") << "the draw returns to the next event's test";
            const uint32_t half[][2] = {{28, 500}, {32, 160}, {22, 0},   {20, 0},   {6, 0},    {26, 0x28E0},
                                        {12, 0},   {14, 0},   {34, 768}, {18, 256}, {16, 256}, {36, 0x0001}};
            for (const auto &h : half)
                EXPECT_EQ(gt_hex(r.f.get16(FRAME + h[0])), gt_hex(h[1])) << "+" << h[0];
            EXPECT_EQ(gt_hex(r.f.get32(FRAME + 36)), "0001B800");
            for (uint32_t k : {0u, 2u, 4u, 8u, 10u, 24u, 30u, 40u, 56u})
                EXPECT_EQ(gt_hex(r.f.get16(FRAME + k)), "0000EEEE") << "+" << k;
        }
    }
}

}  // namespace
