// Character D's own attack (motion mode 29) and command recognisers, beside the special fighter's cases
// they share (char_d_held_test.cpp): the attack's frame, which keeps the kernel's arguments in R9, R10 and
// R12 and the added scale in a stack word, its entry at the frame-5 allocation, and the recognisers'
// entry at slot 14.
#include <gtest/gtest.h>

#include "guest/st152/module.h"
#include "guest/st152/st152.h"
#include "stage/special_fighter_cases.h"
#include "stage/special_shared_cases.h"

namespace {

using special_fighter_cases::A;
using special_fighter_cases::O3;
using special_fighter_cases::rig;

const special_holder ST152{&st152_module, 0x19F0};
constexpr uint32_t ATTACK = 0x0609DDC4u, FRAME5_ALLOC = 0x0609DF96u, LATE_SLOTS = 0x0609E0E8u;
constexpr uint32_t FRAME_BYTES = 8 * 4 + 4;  // R8..R14, PR and the scale word

// The allocations see the kernel's arguments held in the frame's registers and the added scale (8 per
// point of the stat byte) in the word at the stack's top; the frame is gone at the tail call.
TEST(St152CharDOwn, AttackKeepsItsArgumentsInTheFrame) {
    rig r(ST152);
    special_fighter_cases::attack_actor(r, 5, 0, 0, 3);
    r.objects = {O3};
    r.run(ST152, 0x0609C3D4);
    ASSERT_EQ(r.names(), "0094F4 009478 06CCFC 06CD04 06CD3A 06CD5C 06CDB8 06F434");
    const call_rec &alloc = r.f.calls[1];
    EXPECT_EQ(alloc.r[9], 176u);
    EXPECT_EQ(gt_hex(alloc.r[10]), gt_hex(k0::F_06009478));
    EXPECT_EQ(alloc.r[12], 528u);
    EXPECT_EQ(alloc.r[14], A);
    EXPECT_EQ(gt_hex(alloc.r[15]), gt_hex(GT_STACK_TOP - FRAME_BYTES));
    EXPECT_EQ(r.f.get16(alloc.r[15]), 24u);
    EXPECT_EQ(gt_hex(r.f.get16(O3 + 164)), gt_hex(0x0100u + 24u));
    EXPECT_EQ(gt_hex(r.f.calls.back().r[15]), gt_hex(GT_STACK_TOP));
}

// Entered at the frame-5 allocation with the frame in place: the scale word on the stack (not the stat
// byte) sets the object's scale; with no free record the frame is popped and nothing else is called.
TEST(St152CharDOwn, Frame5AllocationEntry) {
    struct row {
        const char *name;
        std::deque<uint32_t> objects;
        std::string calls;
    };
    const row rows[] = {
        {"an object", {O3}, "009478 06CCFC 06CD04 06CD3A 06CD5C 06CDB8 06F434"},
        {"no free record", {}, "009478"},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(ST152);
        special_fighter_cases::attack_actor(r, 5, 0, 1, 200);
        r.objects = w.objects;
        for (uint32_t k = 8; k <= 14; ++k) r.f.c.r[k] = 0x1000u + k;
        special_shared_cases::push_frame(r.f, st152::SAVES_0609DDC4, 4);
        r.f.put16(r.f.c.r[15], 40);
        r.f.c.r[6] = 3, r.f.c.r[7] = game::F_0607D306, r.f.c.r[9] = 176, r.f.c.r[10] = k0::F_06009478;
        r.f.c.r[12] = 528, r.f.c.r[14] = A;
        EXPECT_EQ(gt_hex(r.f.run_raw(FRAME5_ALLOC)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.names(), w.calls);
        ASSERT_FALSE(r.f.calls.empty());
        EXPECT_EQ(r.f.calls[0].r[4], 176u);
        EXPECT_EQ(r.f.calls[0].r[5], 528u);
        EXPECT_EQ(r.f.calls[0].r[6], 3u);
        EXPECT_EQ(gt_hex(r.f.calls[0].r[7]), gt_hex(game::F_0607D306));
        if (!w.objects.empty()) {
            special_fighter_cases::expect_effect(r, O3, 0x00640000u - 0x00240000u, 0x00C80000u - 0x00400000u,
                                                 256, 0x0100 + 40);
            EXPECT_EQ(gt_hex(r.f.calls.back().r[15]), gt_hex(GT_STACK_TOP));
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        } else {
            EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
            EXPECT_EQ(gt_hex(r.f.c.pr), gt_hex(SH2_SENTINEL_PR));
            for (uint32_t k = 8; k <= 14; ++k) EXPECT_EQ(gt_hex(r.f.c.r[k]), gt_hex(0x1000u + k)) << k;
        }
    }
}

// Entered at the frame-2 object's colour word (R0 = 160, R2 = the word, R4 = 0, R13 = the object, the
// frame and the head's registers in place): that object's fields, its stats and sound, then the
// companion's allocation (no record free) and the frame popped.
TEST(St152CharDOwn, FirstObjectColourEntry) {
    rig r(ST152);
    special_fighter_cases::attack_actor(r, 2, 0, 0, 200);
    r.objects = {};
    r.f.fill(O3, O3 + 320, 0);
    for (uint32_t k = 8; k <= 14; ++k) r.f.c.r[k] = 0x1000u + k;
    special_shared_cases::push_frame(r.f, st152::SAVES_0609DDC4, 4);
    r.f.put16(r.f.c.r[15], 40);
    r.f.c.r[0] = 160, r.f.c.r[2] = 0x1850, r.f.c.r[4] = 0;
    r.f.c.r[8] = 320, r.f.c.r[9] = 176, r.f.c.r[10] = k0::F_06009478, r.f.c.r[11] = k0::F_060094F4;
    r.f.c.r[12] = 528, r.f.c.r[13] = O3, r.f.c.r[14] = A;
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609DEA8)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(r.names(), "06F434 0082B4 0094F4 009478");
    special_fighter_cases::expect_effect(r, O3, 0x00640000u, 0x00C80000u - 0x006A0000u, 0, 0x0100 + 40);
    EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(O3));
    EXPECT_EQ(r.f.calls[1].r[4], 32u);
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    for (uint32_t k = 8; k <= 14; ++k) EXPECT_EQ(gt_hex(r.f.c.r[k]), gt_hex(0x1000u + k)) << k;
}

// Entered at slot 14 (R13 = GAME.BIN's recogniser, the frame pushed): slots 14 and 15, the last as the
// tail call with the frame popped.
TEST(St152CharDOwn, RecognisersFromSlot14) {
    rig r(ST152);
    r.f.c.r[13] = 0x5555u, r.f.c.r[14] = 0x6666u;
    special_shared_cases::push_frame(r.f, st152::SAVES_0609E0B4);
    r.f.c.r[4] = A, r.f.c.r[14] = A, r.f.c.r[13] = game::F_0606925C;
    EXPECT_EQ(gt_hex(r.f.run_raw(LATE_SLOTS)), gt_hex(SH2_SENTINEL_PR));
    ASSERT_EQ(r.names(), "06925C 06925C");
    EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(0x06092D3Au));
    EXPECT_EQ(r.f.calls[0].r[6], 14u);
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(0x06092D2Eu));
    EXPECT_EQ(r.f.calls[1].r[6], 15u);
    for (const call_rec &x : r.f.calls) EXPECT_EQ(gt_hex(x.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.calls[1].pr), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[13]), gt_hex(0x5555u));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[14]), gt_hex(0x6666u));
}

}  // namespace
