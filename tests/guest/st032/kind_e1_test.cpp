// The fifth kind's first type: the charge of its motion mode 26 (bolts, flash and flare, the change
// of type at the end).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "kind_e_f_stubs.h"

namespace {

// Runs the charge routine at CHARGE on an actor at A with its second part at P, with the routines
// it calls stubbed. The actor's FRAME is the step: 0 to 3 roll for bolts, the first frame of 4
// makes the flash and flare, and a set ANIM_END turns both objects into new types. actor fills the
// records and installs default stubs, which a test may then replace, and order reduces the call
// log to the sequence worth comparing.
constexpr uint32_t A = 0x060C5000u, P = 0x060C5400u, FLARE = 0x06033000u, SUB = 0x06034000u;
constexpr uint32_t CHARGE = 0x060A4654u;
const uint32_t BOLT = game::F_0606F9C2;

// Random draws and two arithmetic helpers are left out of the sequence, so the expected lists hold
// only calls with a visible effect.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != 0x06012336u && c.addr != k0::F_0601B86C && c.addr != k0::F_0601BBBC)
            v.push_back(c.addr);
    return v;
}

// The position, scale and bias are distinct values, so a field copied from the wrong place shows
// up. SLOT 5 later selects the sub-task entry, and PART2 leads to P.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.fill(P, P + 440, 0);
    f.put32(A + act::X, 0x00500000u);
    f.put32(A + act::HEIGHT, 0x00300000u);
    f.put32(A + act::FLOOR, 0x00340000u);
    f.put32(A + act::DEPTH, 0x00120000u);
    f.put16(A + act::SCALE_Y, 2);
    f.put16(A + act::SCALE, 0x0120);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put32(A + act::PART2, P);
    f.put8(A + act::SLOT, 5);
    for (uint32_t s : {BOLT, k0::F_060082B4, game::F_06063760, game::F_06063796, game::F_0606CCFC,
                       game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_06061C5E,
                       game::F_0606C5F0, game::F_0606C612, k0::F_06005D28, k0::F_060093FA})
        f.stub(s);
    kind_ef_math(f);
    // These two return values stand for a successful request: the second one is the address of the
    // record that the flare is written to.
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, FLARE);
    f.c.r[4] = A;
}

// Steps 0 to 3: two tests of one in 16 per sub-step, each two bolts of one attribute (81 to 86).
TEST(St032KindE1Charge, Bolts) {
    struct row {
        const char *name;
        uint32_t frame, timer;
        // The values handed out by the random routine, in the order drawn.
        std::vector<uint32_t> script;
        std::vector<uint32_t> attrs;  // one per bolt
    };
    // A test fires when the draw is a multiple of 16, and one more draw modulo 6 then picks the
    // attribute from 81. In step 0, 0x30 fires and 7 gives 81 + 1 = 82, then 0x10 fires and 0x1D
    // (29) gives 81 + 5 = 86. In step 3, 0x31 misses, 0x20 fires and 6 gives 81.
    const row rows[] = {
        {"step 0, both fire", 0, 0, {0x30, 7, 0x10, 0x1D}, {82, 82, 86, 86}},
        {"step 3, the second fires", 3, 9, {0x31, 0x20, 0x06}, {81, 81}},
        {"step 2, none", 2, 0, {0x0F, 0xFFFFFFF1u}, {}},
        {"step 5: no test", 5, 0, {}, {}},
        {"step 4, later frame: nothing", 4, 1, {}, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        // The 0xEE fill lets the rows without bolts show that the request record was not touched.
        f.fill(game::EFFECT_REQUEST, game::EFFECT_REQUEST + 28, 0xEE);
        size_t drawn = 0;
        f.stub(0x06012336u, [&](sh2_ctx &x) {
            // The assertion leaves the lambda at once, so the script is not read past its end.
            ASSERT_LT(drawn, w.script.size()) << "a draw beyond the script";
            x.r[0] = w.script[drawn++];
        });
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        std::vector<uint32_t> attrs;
        // The attribute is read during the call, because all the bolts share one request record
        // and a later one overwrites it.
        f.stub(BOLT, [&](sh2_ctx &x) {
            EXPECT_EQ(gt_hex(x.r[4]), gt_hex(game::EFFECT_REQUEST));
            attrs.push_back(f.get16(game::EFFECT_REQUEST + 24));
        });
        f.run(CHARGE);
        EXPECT_EQ(attrs, w.attrs);
        // Leftover script values would mean a roll was skipped, so the number drawn must match
        // exactly.
        EXPECT_EQ(drawn, w.script.size());
        EXPECT_EQ(order(f), std::vector<uint32_t>(w.attrs.size(), BOLT));
        if (!w.attrs.empty()) {
            // After the run the record holds the last bolt's request; the position is the actor's,
            // with only the word at +4 moved, by 0xA000.
            EXPECT_EQ(gt_hex(f.get32(game::EFFECT_REQUEST + 0)), "00500000");
            EXPECT_EQ(gt_hex(f.get32(game::EFFECT_REQUEST + 4)), "002F6000");  // 2 x 0x5000 above
            EXPECT_EQ(gt_hex(f.get32(game::EFFECT_REQUEST + 8)), "00120000");
            EXPECT_EQ(gt_hex(f.get32(game::EFFECT_REQUEST + 16)), "00300000");
            EXPECT_EQ(f.get16(game::EFFECT_REQUEST + 26), 4u);
        } else {
            EXPECT_EQ(f.get16(game::EFFECT_REQUEST + 26), 0xEEEEu);
        }
    }
}

// Step 4's first frame: sound 38, the colours ramp toward base + 255, the flare on the floor.
TEST(St032KindE1Charge, FlashAndFlare) {
    guest_fixture f(&st032_module);
    actor(f);
    // An empty script: this step is expected to draw nothing, which the last check of the test
    // confirms.
    f.random_script({});
    // With the record prefilled with 0xEE, the FACING of 0 checked below must have been written by
    // the routine.
    f.fill(FLARE, FLARE + 212, 0xEE);
    f.put8(A + act::FRAME, 4);
    f.run(CHARGE);
    const std::vector<uint32_t> want = {k0::F_060082B4,   game::F_06063760, game::F_06063796,
                                        k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                        game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C};
    // The sequence must match before the calls are indexed by position below.
    ASSERT_EQ(order(f), want);
    EXPECT_EQ(f.calls[0].r[4], 38u);
    EXPECT_EQ(f.calls[1].r[4], 255u);
    EXPECT_EQ(f.calls[1].r[5], 255u);
    EXPECT_EQ(f.calls[1].r[6], 255u);
    EXPECT_EQ(f.calls[2].r[4], 0u);
    EXPECT_EQ(f.calls[2].r[5], 120u);
    EXPECT_EQ(gt_hex(f.calls[2].r[6]), "0601DE34");
    EXPECT_EQ(gt_hex(f.calls[2].r[7]), "0601DE3A");
    EXPECT_EQ(f.calls[3].r[4], 212u);
    EXPECT_EQ(gt_hex(f.calls[4].r[4]), "000000B0");
    EXPECT_EQ(gt_hex(f.calls[4].r[5]), "00000210");
    EXPECT_EQ(f.calls[4].r[6], 2u);
    EXPECT_EQ(gt_hex(f.calls[4].r[7]), gt_hex(game::F_06077D06));
    // These three calls work on places inside the flare's own record, not on the actor.
    EXPECT_EQ(gt_hex(f.calls[6].r[4]), gt_hex(FLARE + 76));
    EXPECT_EQ(gt_hex(f.calls[7].r[4]), gt_hex(FLARE + 100));
    EXPECT_EQ(gt_hex(f.calls[8].r[4]), gt_hex(FLARE + 120));
    EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
    EXPECT_EQ(gt_hex(f.get32(FLARE + obj::X)), "00500000");
    // The height comes from the actor's FLOOR, 0x00340000, and not from its HEIGHT, 0x00300000.
    EXPECT_EQ(gt_hex(f.get32(FLARE + obj::HEIGHT)), "00340000");  // on the floor
    EXPECT_EQ(gt_hex(f.get32(FLARE + obj::DEPTH)), "00120000");
    EXPECT_EQ(gt_hex(f.get16(FLARE + obj::COLOUR)), "00001850");
    // Four times the actor's scale: 4 x 0x120 = 0x480.
    EXPECT_EQ(gt_hex(f.get16(FLARE + obj::SCALE)), "00000480");
    EXPECT_EQ(f.get8(FLARE + obj::FACING), 0u);
    // One less than the actor's bias of 7.
    EXPECT_EQ(f.get16(FLARE + obj::DEPTH_BIAS), 6u);
    EXPECT_EQ(f.get16(FLARE + obj::COUNTER), 0x100u);
    EXPECT_EQ(f.draws(), 0);
}

// No free record: the flash still happens, no flare is filled.
TEST(St032KindE1Charge, FlashWithoutRecord) {
    guest_fixture f(&st032_module);
    actor(f);
    f.random_script({});
    // Replaces the stub set by actor, so the request for a record now returns 0. The expected
    // sequence stops at that request, since the calls that work on the record must not run.
    f.stub_ret(k0::F_06009478, 0);
    f.put8(A + act::FRAME, 4);
    f.run(CHARGE);
    EXPECT_EQ(order(f), (std::vector<uint32_t>{k0::F_060082B4, game::F_06063760, game::F_06063796,
                                               k0::F_060094F4, k0::F_06009478}));
}

// The animation's end (even at step 4's first frame): colours back, the sub-task renewed, both
// objects retyped and restarted through the set-up.
TEST(St032KindE1Charge, EndOfTheCharge) {
    for (const bool with_sub : {true, false}) {
        SCOPED_TRACE(with_sub ? "with a sub-task" : "without one");
        guest_fixture f(&st032_module);
        actor(f);
        f.random_script({});
        f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
        // The table holds one longword per slot, so slot 5 is at +20. Without a sub-task the entry
        // stays 0 and the two calls for it must be skipped.
        if (with_sub) f.put32(k0::STORY_SUBTASKS + 4 * 5, SUB);
        f.put16(game::TYPE70_CHARS, 0x1234);
        f.put16(game::TYPE71_CHARS, 0x5678);
        // The end mark is set in the very frame that would start the flash; the expected list has
        // neither sound 38 nor a flare, so the end takes precedence.
        f.put8(A + act::ANIM_END, 1);
        f.put8(A + act::FRAME, 4);
        // Both states start at 1, so the 0 checked below shows that each object was sent back to
        // its set-up.
        f.put16(A + act::STATE, 1), f.put16(P + act::STATE, 1);
        f.put8(A + act::CROUCH, 1), f.put8(A + act::KIND, 69);
        f.run(CHARGE);
        std::vector<uint32_t> want = {game::F_06063760, game::F_06063796};
        if (with_sub) want.insert(want.end(), {k0::F_060093FA, game::F_06061C5E});
        want.insert(want.end(), {k0::F_06005D28, k0::F_06005D28, game::F_0606C5F0, game::F_0606C612});
        ASSERT_EQ(order(f), want);
        // The OR of the three is 0 only when each of them is 0.
        EXPECT_EQ(f.calls[0].r[4] | f.calls[0].r[5] | f.calls[0].r[6], 0u);
        EXPECT_EQ(f.calls[1].r[5], 120u);
        // Index of the first of the two F_06005D28 calls: 2 without a sub-task, 4 when its two
        // calls come before them.
        size_t i = 2;
        if (with_sub) {
            EXPECT_EQ(gt_hex(f.calls[2].r[4]), gt_hex(SUB));
            EXPECT_EQ(gt_hex(f.calls[3].r[4]), gt_hex(A));
            EXPECT_EQ(f.calls[3].r[5], 43u);
            i = 4;
        }
        // One call per object, each with the address 16 bytes into its record, the actor's first.
        EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(f.calls[i + 1].r[4]), gt_hex(P + 16));
        EXPECT_EQ(f.get8(A + act::KIND), 70u);
        EXPECT_EQ(f.get8(P + act::KIND), 71u);
        // Each object takes its colour word from its new type's own variable, and the base colour
        // gets the same value.
        EXPECT_EQ(f.get16(A + act::COLOUR), 0x1234u);
        EXPECT_EQ(f.get16(A + act::BASE_COLOUR), 0x1234u);
        EXPECT_EQ(f.get16(P + act::COLOUR), 0x5678u);
        EXPECT_EQ(f.get16(P + act::BASE_COLOUR), 0x5678u);
        EXPECT_EQ(f.get16(A + act::GAUGE_MAX), 0xFFFFu);
        EXPECT_EQ(f.get16(A + act::POINTS_MAX), 0xFFFFu);
        EXPECT_EQ(f.get16(A + act::STATE), 0u);
        EXPECT_EQ(f.get16(P + act::STATE), 0u);
        EXPECT_EQ(f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
    }
}

}  // namespace
