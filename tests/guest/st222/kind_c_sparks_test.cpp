// Kind C's spark and debris motion: the removal request, the sparks and debris of frame 0 by scripted
// random draws, the child object of frame 1's first tick with the tail-called sound, and the entry at
// the request's last point.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// Two request blocks: D takes the debris, REQ the sparks and their points. HEAD is the routine's
// start, and the other two entries in the table lie inside it.
constexpr uint32_t ACTOR = 0x060C1000u, CHILD = 0x060C2000u, D = game::SPAWN_REQUEST,
                   REQ = game::EFFECT_REQUEST, HEAD = 0x0609E2EEu;

// One call with its random draws scripted, so the table decides which of the sparks and debris
// appear.
struct sparks_case {
    const char *name;
    uint32_t entry;
    std::vector<uint32_t> draws;  // the random numbers in order; 1 after them
    uint32_t child;               // the allocator's result
    std::function<void(guest_fixture &)> setup;
    std::vector<uint32_t> want;     // the calls but the random, remainder and absolute-value helpers
    std::vector<uint32_t> sounds;   // R4 of each sound request
    // Read while the emission runs, because a later spark may write its own kind over it.
    std::vector<uint32_t> effects;  // the request's kind at each emission
    std::function<void(guest_fixture &)> check;
};

// At X 16.0, height 32.0 and depth 3.0 in 16.16 fixed point. With these scales one unit of debris
// offset is 0x1000 across and 0x2000 in height.
void frame0_actor(guest_fixture &f) {
    f.put32(ACTOR + act::X, 0x00100000u);
    f.put32(ACTOR + act::HEIGHT, 0x00200000u);
    f.put32(ACTOR + act::DEPTH, 0x00030000u);
    f.put16(ACTOR + act::SCALE_X, 0x10);
    f.put16(ACTOR + act::SCALE_Y, 0x20);
    f.put16(ACTOR + act::SCALE, 0x100);
    f.put16(ACTOR + act::DEPTH_BIAS, 5);
}

TEST(St222KindCSparks, Frames) {
    using namespace game;
    const sparks_case cases[] = {
        {"the end flag: removal only, even on frame 0",
         HEAD,
         {0x10, 0, 0x10, 0, 8},
         0,
         [](guest_fixture &f) { f.put8(ACTOR + act::ANIM_END, 1); },
         {},
         {},
         {},
         [](guest_fixture &f) {
             // The first draw, 0x10, would have passed the first spark's test, as the case at kind
             // 102 shows, so the empty lists mean the flag is acted on before the sparks.
             EXPECT_EQ(f.get16(ACTOR + tsk::STATE), 2u);
             // Still the fill, so the request's points were not reached either.
             EXPECT_EQ(f.get16(REQ + 26), 0xEEEEu);
         }},
        {"frame 0, every draw missing: the two points only",
         HEAD,
         {},
         0,
         frame0_actor,
         {},
         {},
         {},
         [](guest_fixture &f) {
             // 4.0 above and 4.0 below the height of 32.0, at the same X and depth.
             EXPECT_EQ(gt_hex(f.get32(REQ + 4)), "001C0000");
             EXPECT_EQ(gt_hex(f.get32(REQ + 16)), "00240000");
             EXPECT_EQ(f.get32(REQ + 0), 0x00100000u);
             EXPECT_EQ(f.get32(REQ + 8), 0x00030000u);
             EXPECT_EQ(f.get32(REQ + 12), 0x00100000u);
             EXPECT_EQ(f.get32(REQ + 20), 0x00030000u);
             // One less than the actor's DEPTH_BIAS of 5; the debris request takes one more, 6.
             EXPECT_EQ(f.get16(REQ + 26), 4u);
             EXPECT_EQ(f.get16(ACTOR + tsk::STATE), 0u);
         }},
        {"frame 0: the first spark at kind 102, the debris facing 0 at the far corner, action 4",
         HEAD,
         {0x10, 5, 1, 8, 0x40, 47, 2},
         0,
         frame0_actor,
         {F_0606F9C2, k0::F_060082B4, F_060780CA},
         {30},
         {102},
         [](guest_fixture &f) {
             // The draws in order: 0x10 passes the first spark, 5 makes its kind 97 + 5 = 102, 1
             // fails the second spark, 8 passes the debris, 0x40 wraps to 0 for a = 0 - 32, 47 %
             // 24 = 23 is b, and 2 picks action 4. X is 0x100000 - s x a x 0x1000 = 0x100000 -
             // 0x20000.
             EXPECT_EQ(gt_hex(f.get32(D + 4)), "000E0000") << "a = -32, s = -1";
             // 0x200000 - 23 x 0x2000 = 0x1D2000.
             EXPECT_EQ(gt_hex(f.get32(D + 8)), "001D2000") << "b = 23, above the centre";
             EXPECT_EQ(f.get32(D + 12), 0x00030000u);
             EXPECT_EQ(f.get16(D + 42), 0x100u);
             EXPECT_EQ(f.get8(D + 52), 4u);
             EXPECT_EQ(f.get8(D + 54), 0u);
             EXPECT_EQ(f.get16(D + 50), 0x1850u);
             EXPECT_EQ(f.get16(D + 46), 6u);
             EXPECT_EQ(f.get32(D + 16), 0xEEEEEEEEu) << "an unwritten field keeps its value";
         }},
        {"frame 0: the second spark at kind 97, the debris facing 1, action 9",
         HEAD,
         {1, 0x20, 6, 0, 31 + 32, 0, 3},
         0,
         [](guest_fixture &f) {
             frame0_actor(f);
             f.put8(ACTOR + act::FACING, 1);
         },
         {F_0606F9C2, k0::F_060082B4, F_060780CA},
         {30},
         {97},
         [](guest_fixture &f) {
             // Here 1 fails the first spark and 0x20 passes the second, whose kind is 97 + 6 % 6 =
             // 97. Then 0 passes the debris, 63 - 32 = 31 gives a, and X is 0x100000 - 31 x
             // 0x1000; facing 1 has made s positive.
             EXPECT_EQ(gt_hex(f.get32(D + 4)), "000E1000") << "a = 31, s = 1";
             EXPECT_EQ(f.get32(D + 8), 0x00200000u) << "b = 0";
             EXPECT_EQ(f.get8(D + 52), 9u);
             EXPECT_EQ(f.get8(D + 55), 1u);
         }},
        {"frame 1's first tick: the child and sound 24",
         HEAD,
         {},
         CHILD,
         [](guest_fixture &f) {
             frame0_actor(f);
             f.put8(ACTOR + act::FRAME, 1);
             f.put8(ACTOR + act::FACING, 1);
             f.put8(ACTOR + act::BIT, 3);
         },
         {k0::F_060094F4, k0::F_06009478, F_0606CCFC, F_0606CD04, F_0606CD3A, F_0606CD5C, F_0606CDB8,
          F_0606F434, k0::F_060082B4},
         {24},
         {},
         [](guest_fixture &f) {
             EXPECT_EQ(f.get8(CHILD + 186), 1u);
             EXPECT_EQ(f.get8(CHILD + act::ACTION), 12u);
             EXPECT_EQ(f.get8(CHILD + act::MOTION), 44u);
             EXPECT_EQ(f.get16(CHILD + act::COLOUR), 0x1840u);
             EXPECT_EQ(f.get32(CHILD + act::HEIGHT), 0x00200000u);
             EXPECT_EQ(f.get32(CHILD + 144), 0u);
             EXPECT_EQ(f.get32(CHILD + 156), 0x20u) << "the scale / 8";
             EXPECT_EQ(f.get16(CHILD + act::SCALE), 0x100u);
             EXPECT_EQ(f.get16(CHILD + 182), 64u);
             EXPECT_EQ(f.get8(CHILD + act::FACING), 1u);
             EXPECT_EQ(f.get16(CHILD + act::DEPTH_BIAS), 6u);
             EXPECT_EQ(f.get8(CHILD + act::BIT), 3u);
             EXPECT_EQ(f.get8(CHILD + 261), 254u);
             EXPECT_EQ(f.get32(CHILD + 8), ACTOR);
         }},
        {"a negative scale divides toward zero",
         HEAD,
         {},
         CHILD,
         [](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 1);
             // -7 / 8 is 0 when divided toward zero; an arithmetic shift right by 3 would give -1.
             f.put16(ACTOR + act::SCALE, 0xFFF9);
         },
         {k0::F_060094F4, k0::F_06009478, F_0606CCFC, F_0606CD04, F_0606CD3A, F_0606CD5C, F_0606CDB8,
          F_0606F434, k0::F_060082B4},
         {24},
         {},
         [](guest_fixture &f) { EXPECT_EQ(f.get32(CHILD + 156), 0u); }},
        {"frame 1, the allocation failing: no child, no sound",
         HEAD,
         {},
         0,
         [](guest_fixture &f) { f.put8(ACTOR + act::FRAME, 1); },
         {k0::F_060094F4, k0::F_06009478},
         {},
         {},
         nullptr},
        {"frame 1 with the timer running, and frame 2: nothing",
         HEAD,
         {},
         CHILD,
         [](guest_fixture &f) {
             f.put8(ACTOR + act::FRAME, 1);
             // No longer the first tick. An allocation would succeed here, so the empty call list
             // comes from the timer.
             f.put16(ACTOR + act::FRAME_TIMER, 3);
         },
         {},
         {},
         {},
         nullptr},
        {"the request's last point entry",
         0x0609E36Eu,
         {0},
         0,
         frame0_actor,
         {F_0606F9C2},
         {},
         {98},
         [](guest_fixture &f) {
             // The entry stores R3, set to 0x00055555 below, as the last point's depth and goes on
             // to the spark draws: 0 passes the first spark and the default 1 gives kind 98.
             EXPECT_EQ(f.get32(REQ + 20), 0x00055555u);
             EXPECT_EQ(f.get32(REQ + 16), 0xEEEEEEEEu) << "the points before it are not written";
         }},
        {"the second spark's entry: its draw in R0 (0), one spark, no first one",
         0x0609E3AEu,
         {1},
         0,
         [](guest_fixture &f) {
             frame0_actor(f);
             // R0 stands for the draw this entry tests, and 0 passes. The register setup in the
             // loop leaves R0 alone.
             f.c.r[0] = 0;
         },
         {F_0606F9C2},
         {},
         {98},
         [](guest_fixture &f) {
             EXPECT_EQ(f.get32(REQ + 20), 0xEEEEEEEEu) << "the request's points are not written";
         }},
    };
    for (const sparks_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.fill(CHILD, CHILD + 320, 0);
        f.fill(D, D + 56, 0xEE);
        // Both requests start as 0xEE, so a field the code skips can be told from one set to 0.
        f.fill(REQ, REQ + 28, 0xEE);
        size_t next = 0;
        // Once the script runs out each draw is 1, which fails the spark and debris tests, so a
        // short script produces nothing extra.
        f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = next < k.draws.size() ? k.draws[next++] : 1; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        std::vector<uint32_t> sounds, effects;
        f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        f.stub(F_0606F9C2, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            effects.push_back(f.get16(REQ + 24));
        });
        // The 3 returned here has to arrive as R6 of the allocator call.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5], c.r[6], c.r[7]}),
                      (std::vector<uint32_t>{176, 528, 3, F_0607B5EA}));
            // Either the child block or 0, which makes the allocation fail.
            c.r[0] = k.child;
        });
        f.stub(F_0606F434, [](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5]}), (std::vector<uint32_t>{ACTOR, CHILD}));
        });
        for (uint32_t a : {F_060780CA, F_0606CCFC, F_0606CD04, F_0606CD3A, F_0606CD5C, F_0606CDB8}) f.stub(a);
        k.setup(f);
        f.c.r[4] = ACTOR;
        if (k.entry == HEAD) {
            f.run(k.entry);
        } else {
            // The frame for entries inside the routine: saved R14 to R10, the return address, and
            // one work word on top. The count must match what the routine's end removes, or it
            // returns to the wrong address.
            for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 0x06001234u, 0u}) f.push_arg(v);
            f.c.r[14] = ACTOR;
            f.c.r[13] = REQ;
            f.c.r[10] = 0;
            // Read by the last point's entry as the depth to store; the other inner entry leaves
            // that field at its fill.
            f.c.r[3] = 0x00055555u;
            f.c.pr = 0;
            f.run_raw(k.entry);
        }
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_06012336 && r.addr != k0::F_0601B86C && r.addr != k0::F_0601BBBC)
                calls.push_back(r.addr);
        EXPECT_EQ(calls, k.want);
        EXPECT_EQ(sounds, k.sounds);
        EXPECT_EQ(effects, k.effects);
        if (k.check) k.check(f);
    }
}

}  // namespace
