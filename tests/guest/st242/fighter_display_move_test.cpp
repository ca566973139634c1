// The fighter's motion mode 26: the effect pairs of frames 0 to 2, the display effect and child of frame 3,
// the end; and the entries inside.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

// Four separate guest records: A is the fighter, LINK the object its PART2 field points at, CHILD
// what the allocation stub hands out, SUB the value put in the sub-task list. They lie at least
// 0x800 bytes apart, so the 440-byte fills do not reach into one another.
constexpr uint32_t A = 0x060C1000u, LINK = 0x060C1800u, CHILD = 0x060C2000u, SUB = 0x060C3000u;
constexpr uint32_t FX = game::EFFECT_REQUEST;
// One whole unit in 16.16 fixed point: 200 * M is 0x00C80000, and a lift of 0x4000 is a quarter of
// a unit.
constexpr int32_t M = 0x10000;

// A fresh fixture with the callees stubbed and one fighter ready to run. Some stubs capture this,
// so a rig must stay where it was built; each table row makes its own, which also keeps recorded
// calls and memory from leaking between rows.
struct move_rig {
    guest_fixture f{&st242_module};
    uint32_t child = CHILD;
    std::vector<uint32_t> kinds, heights;  // per emit: the request's kind and first height
    move_rig() {
        for (uint32_t s : {game::F_06063760, game::F_06063796, k0::F_060093FA, game::F_06061C5E,
                           k0::F_06005D28, game::F_0606C5F0, game::F_0606C612, k0::F_060082B4,
                           game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(s);
        f.stub_ret(k0::F_06012336, 1);  // every chance fails unless a test scripts the draws
        // Returns the absolute value of R4. The negation is done unsigned, so 0x80000000 gives
        // itself instead of signed overflow on the host.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Unsigned remainder with the divisor in R0 and the dividend in R1, so R1 = 11 and R0 = 6
        // give 5. R0 must not be zero, since the host would divide by it.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        // Rounds a byte count up to 128-byte blocks: 128 gives 1, 129 gives 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // Reads the member when the call happens, so a test may change child after the rig is
        // built. Zero plays the part of a full pool.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = child; });
        // Copies the two fields during the call, because the request is only certain to hold this
        // effect's values while the callee runs.
        f.stub(game::F_0606F9C2, [this](sh2_ctx &c) {
            kinds.push_back(f.get16(c.r[4] + 24));
            heights.push_back(f.get32(c.r[4] + 4));
        });
        f.fill(A, A + 440, 0);
        f.fill(LINK, LINK + 440, 0);
        f.fill(CHILD, CHILD + 256, 0);
        // The floor is at 240 and the fighter at 200. Heights grow downwards here, so the fighter
        // starts 40 units up in the air unless a test moves it.
        f.put32(A + act::X, 100 * M);
        f.put32(A + act::FLOOR, 240 * M);
        f.put32(A + act::HEIGHT, 200 * M);
        f.put32(A + act::DEPTH, 16 * M);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::SLOT, 3);
        f.put32(A + act::PART2, LINK);
        f.put32(k0::STORY_SUBTASKS + 12, SUB);
        // The end copies these two words into the colours of the fighter and of the linked object.
        // They differ so that swapping the two would show.
        f.put16(0x060945C2u, 0x0444);
        f.put16(0x060945C6u, 0x0555);
        // Starts at 0, so that 0x0063 found later can only have been written by the run.
        f.put16(k0::ZFX2_OFFSET_ENABLE, 0);
        f.c.r[4] = A;
    }
    // R4 of each recorded call to addr, in call order. Its size counts the calls, and comparing
    // the whole vector checks arguments, order and number together.
    std::vector<uint32_t> calls_to(uint32_t addr) const {
        std::vector<uint32_t> r4;
        for (const call_rec &c : f.calls)
            if (c.addr == addr) r4.push_back(c.r[4]);
        return r4;
    }
};

// Runs the routine once per row with a scripted random source and checks that just the work of
// that frame is done, the other frames' work being expected as zero or empty.
TEST(St242FighterDisplayMove, ByFrame) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        // In these rows a draw that is a multiple of 16 lets a pair through, and the next draw
        // then picks its kind, fitting 81 + draw % 6. So {0x10, 5, 0x30, 12} gives 86 and 81,
        // while in {2, 0x40, 0x0B} the 2 fails, 0x40 passes and 11 gives 86.
        std::vector<uint32_t> draws;  // the random script, all of it drawn
        std::vector<uint32_t> kinds;  // the emitted effect kinds (each twice)
        // How far the run raises the fighter, subtracted from its height. Only frame 1 has one.
        int32_t lift;
        bool display;  // sound, ramp up, child
    };
    const row rows[] = {
        {"frame 0, both chances fail", 0, 0, {1, 0x31}, {}, 0, false},
        {"frame 1: the lift and the first pair", 1, 5, {0x20, 3, 7}, {84, 84}, 0x4000, false},
        {"frame 2, both pairs", 2, 0, {0x10, 5, 0x30, 12}, {86, 86, 81, 81}, 0, false},
        {"frame 2, only the second", 2, 0, {2, 0x40, 0x0B}, {86, 86}, 0, false},
        {"frame 3, tick 0: the display effect", 3, 0, {}, {}, 0, true},
        {"frame 3, tick 1: nothing", 3, 1, {}, {}, 0, false},
        {"frame 5: nothing", 5, 0, {}, {}, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig h;
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put16(A + act::FRAME_TIMER, w.timer);
        h.f.random_script({});
        std::vector<uint32_t> script = w.draws;
        size_t drawn = 0;
        // Replaces the rig's constant answer with the row's script.
        h.f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            // A failed ASSERT returns from this lambda only, so an extra draw is reported here and
            // the routine goes on with R0 unchanged.
            ASSERT_LT(drawn, script.size());
            c.r[0] = script[drawn++];
        });
        h.f.run(st242::F_060A1614);
        // Catches the opposite case, a script not used up: a chance was skipped or a kind was not
        // drawn.
        EXPECT_EQ(drawn, script.size());
        EXPECT_EQ(h.kinds, w.kinds);
        // The effects sit 0x600000, or 96 units, above the fighter after its lift. On frame 1 that
        // is 200 - 0.25 - 96 = 103.75 units, so emitting before lifting would fail.
        for (uint32_t y : h.heights) EXPECT_EQ(y, (uint32_t)(200 * M - w.lift - 0x600000));
        EXPECT_EQ(h.f.get32(A + act::HEIGHT), (uint32_t)(200 * M - w.lift));
        EXPECT_EQ(h.calls_to(k0::F_060082B4),
                  w.display ? std::vector<uint32_t>{38} : std::vector<uint32_t>{});
        EXPECT_EQ(h.f.get16(k0::ZFX2_OFFSET_ENABLE), w.display ? 0x0063u : 0u);
        EXPECT_EQ(h.calls_to(game::F_06063760).size(), w.display ? 1u : 0u);
        EXPECT_EQ(h.calls_to(game::F_06063796).size(), w.display ? 1u : 0u);
        EXPECT_EQ(h.f.get16(CHILD + obj::COLOUR), w.display ? 0x1850u : 0u);
        if (w.display) {
            for (const call_rec &c : h.f.calls)
                if (c.addr == game::F_06063760) {
                    EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5], c.r[6]}),
                              (std::vector<uint32_t>{0xFF, 0xFF, 0xFF}));
                }
            EXPECT_EQ(h.f.get32(CHILD + obj::X), (uint32_t)(100 * M));
            // The child is put on the floor at 240, not at the fighter's own height of 200.
            EXPECT_EQ(h.f.get32(CHILD + obj::HEIGHT), (uint32_t)(240 * M));
            EXPECT_EQ(h.f.get32(CHILD + obj::DEPTH), (uint32_t)(16 * M));
            // One less than the fighter's bias of 9.
            EXPECT_EQ(h.f.get16(CHILD + obj::DEPTH_BIAS), 8u);
            EXPECT_EQ(h.f.get16(CHILD + act::MODE_TIMER), 0x0110u);
        }
    }
}

// The child's scale is six times the fighter's, stored in 16 bits: 0x0100 gives 0x0600, and 0x3000
// gives 0x12000, of which 0x2000 stays. With no child the record must keep its zero fill.
TEST(St242FighterDisplayMove, ChildScaleAndRoom) {
    struct row {
        const char *name;
        uint32_t child;
        uint16_t scale, expect;
    };
    const row rows[] = {
        {"scale 0x0100: 0x0600", CHILD, 0x0100, 0x0600},
        {"scale 0x3000: kept to 16 bits", CHILD, 0x3000, 0x2000},
        {"no room: nothing written", 0, 0x0100, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig h;
        h.child = w.child;
        // The frame timer is still 0 from the fill, which is the tick on which frame 3 acts.
        h.f.put8(A + act::FRAME, 3);
        h.f.put16(A + act::SCALE, w.scale);
        h.f.run(st242::F_060A1614);
        EXPECT_EQ(h.f.get16(CHILD + obj::SCALE), w.expect);
        EXPECT_EQ(h.calls_to(game::F_0606CCFC).size(), w.child ? 1u : 0u);
        EXPECT_EQ(h.calls_to(k0::F_060082B4).size(), 1u);  // the sound and ramp come first
    }
}

// With ANIM_END set the routine closes the motion: it releases what was in use, puts both objects
// back to their normal kind and colours, lands the fighter and starts the ramp back.
TEST(St242FighterDisplayMove, End) {
    struct row {
        const char *name;
        uint32_t sub, link;
        bool in_air;
    };
    const row rows[] = {
        {"sub-task listed, linked object", SUB, LINK, false},
        {"no sub-task: neither freed nor spawned", 0, LINK, false},
        {"ended in the air: on the floor", SUB, LINK, true},
        {"no linked object: no release through it", SUB, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig h;
        h.f.put8(A + act::ANIM_END, 1);
        // The fields to be reset start with values other than their final ones, so a missing write
        // cannot pass.
        h.f.put8(A + act::ACTION, 64);
        h.f.put8(A + act::MOTION, 26);
        h.f.put8(A + act::CROUCH, 1);
        h.f.put16(A + act::STATE, 7);
        h.f.put32(k0::STORY_SUBTASKS + 12, w.sub);
        h.f.put32(A + act::PART2, w.link);
        // The rig's height of 200 is already in the air, so only the other rows need moving to the
        // floor.
        if (!w.in_air) h.f.put32(A + act::HEIGHT, 240 * M);
        h.f.stub(game::F_06063760, [](sh2_ctx &c) { c.r[4] = 0x55; });  // a callee may leave R4 changed
        h.f.run(st242::F_060A1614);
        EXPECT_EQ(h.calls_to(k0::F_060093FA), w.sub ? std::vector<uint32_t>{SUB} : std::vector<uint32_t>{});
        EXPECT_EQ(h.calls_to(game::F_06061C5E), w.sub ? std::vector<uint32_t>{A} : std::vector<uint32_t>{});
        // The fighter's own drawing is released first, then the linked object's; the vector
        // comparison holds that order.
        std::vector<uint32_t> released{A + act::DRAW};
        if (w.link) released.push_back(LINK + act::DRAW);
        EXPECT_EQ(h.calls_to(k0::F_06005D28), released);
        EXPECT_EQ(h.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x0063u);
        EXPECT_EQ(h.f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(h.f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(h.f.get8(A + act::KIND), 60u);
        EXPECT_EQ(h.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(h.f.get16(A + act::STATE), 0u);
        EXPECT_EQ(h.f.get16(A + act::COLOUR), 0x0444u);
        EXPECT_EQ(h.f.get16(A + act::BASE_COLOUR), 0x0444u);
        EXPECT_EQ(h.f.get16(A + act::GAUGE_MAX), 0xFFFFu);
        EXPECT_EQ(h.f.get16(A + act::POINTS_MAX), 0xFFFFu);
        EXPECT_EQ(h.f.get32(A + act::HEIGHT), (uint32_t)(240 * M));
        if (w.link) {
            EXPECT_EQ(h.f.get8(LINK + act::KIND), 61u);
            EXPECT_EQ(h.f.get16(LINK + act::COLOUR), 0x0555u);
            EXPECT_EQ(h.f.get16(LINK + act::BASE_COLOUR), 0x0555u);
        }
        // These still receive A although the ramp stub may have changed R4, so the routine has to
        // load R4 again for them.
        EXPECT_EQ(h.calls_to(game::F_0606C5F0), std::vector<uint32_t>{A});
        EXPECT_EQ(h.calls_to(game::F_0606C612), std::vector<uint32_t>{A});
        // The ramp back: offsets 0 published, then 120 frames from them to the base.
        std::vector<std::vector<uint32_t>> ramps;
        for (const call_rec &c : h.f.calls)
            if (c.addr == game::F_06063760 || c.addr == game::F_06063796)
                ramps.push_back({c.addr, c.r[4], c.r[5], c.r[6], c.r[7]});
        // An ASSERT, because the lines below index both entries.
        ASSERT_EQ(ramps.size(), 2u);
        // Leaves out R7, which is not checked for this call; the three zeros are R4 to R6.
        EXPECT_EQ((std::vector<uint32_t>(ramps[0].begin(), ramps[0].begin() + 4)),
                  (std::vector<uint32_t>{game::F_06063760, 0, 0, 0}));
        EXPECT_EQ(ramps[1], (std::vector<uint32_t>{game::F_06063796, 0, 120, k0::COLOUR_OFFSET_A,
                                                   k0::COLOUR_OFFSET_TARGET}));
    }
}

// Entries inside the frame: each goes on from its own point and makes no call before it.
TEST(St242FighterDisplayMove, InnerEntries) {
    // Tells how many words the routine saves on entry, so the loop below can build the same stack
    // frame by hand.
    const sh2_saves &S = st242::SAVES_060A1614;
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r13;
        bool t;
        uint32_t first_call;  // the first callee, 0 = none
        uint16_t kind;        // the first emitted kind, 0 = none
        size_t abs_calls;     // the chances drawn after the entry
    };
    const row rows[] = {
        {"060A169C: the link's types, its release not made", 0x060A169Cu, act::MOTION, LINK, false,
         game::F_0606C5F0, 0, 0},
        {"060A16CC: the last fields only", 0x060A16CCu, act::MOTION, LINK, false, 0, 0, 0},
        {"060A1796: the kind from R0, then only the second chance", 0x060A1796u, 2, FX, false,
         game::F_0606F9C2, 83, 1},
        {"060A180A: on to the frame test", 0x060A180Au, 0, FX, false, 0, 0, 0},
        {"060A18A2 with T: no child", 0x060A18A2u, 0, CHILD, true, 0, 0, 0},
        {"060A18A2 without T: the child's clearers", 0x060A18A2u, 0, CHILD, false, game::F_0606CCFC, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig h;
        // A frame without work of its own, so a path that reaches the frame tests ends there
        // without calls.
        h.f.put8(A + act::FRAME, 4);
        h.f.put8(LINK + act::KIND, 9);
        // The first word pushed comes back as R14 and the last one is the return address; the rest
        // are zero.
        for (int i = 0; i < S.n; ++i) h.f.push_arg(i == 0 ? 0x0A000000u : i == S.n - 1 ? 0x06001230u : 0u);
        h.f.c.r[14] = A, h.f.c.r[12] = 0, h.f.c.r[0] = w.r0, h.f.c.r[13] = w.r13, h.f.c.t = w.t;
        // The skipped head would have loaded these callee addresses into registers, and the code
        // after the entry calls through them.
        h.f.c.r[9] = game::F_0606F9C2, h.f.c.r[10] = k0::F_06012336, h.f.c.r[11] = k0::F_0601BBBC;
        h.f.run_raw(w.entry);
        // The marker back in R14 and the stack pointer at its top show that the exit popped as
        // many words as were pushed.
        EXPECT_EQ(gt_hex(h.f.c.r[14]), "0A000000");
        EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(h.f.calls.empty() ? 0u : h.f.calls.front().addr, w.first_call);
        EXPECT_EQ(h.kinds.empty() ? 0u : h.kinds.front(), w.kind);
        EXPECT_EQ(h.calls_to(k0::F_0601BBBC).size(), w.abs_calls);
        EXPECT_EQ(h.calls_to(k0::F_06005D28).size(), 0u);
        if (w.entry == 0x060A169Cu) {
            EXPECT_EQ(h.f.get8(LINK + act::KIND), 61u);
        }
        // Holds for the two end entries, 060A169C and 060A16CC, which both still put the fighter
        // on the floor.
        if (w.entry <= 0x060A16CCu) {
            EXPECT_EQ(h.f.get32(A + act::HEIGHT), (uint32_t)(240 * M));
        }
    }
}

}  // namespace
