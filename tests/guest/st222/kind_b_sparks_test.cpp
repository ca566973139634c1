// Kind B's motion mode 17: the end flag alone, the sparks' kinds 81 to 86 and the draws they take, the
// debris placed along the facing, the child's +156 at the scale / 16 and a full task table, and the
// entry at the request's third longword with the frame's local below the saves.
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

constexpr uint32_t ACTOR = 0x060C1000u, CHILD = 0x060C2000u, D = game::SPAWN_REQUEST,
                   REQ = game::EFFECT_REQUEST, HEAD = 0x0609C1D4u, THIRD = 0x0609C24Cu,
                   CHILD_FIELDS = 0x0609C430u;
// The full call order when a child is created: two calls to allocate it, five services, the call
// that takes actor and child, then the sound. A failed allocation stops after the first two.
const std::vector<uint32_t> RELEASE = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                       game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                       game::F_0606CDB8, game::F_0606F434, k0::F_060082B4};

// A row scripts the random draws and the allocator's result, then checks the calls, the number of
// draws, the sounds and the effect kinds separately. A path that takes one draw too many fails
// even when its output is right.
struct mode17_case {
    const char *name;
    uint32_t entry;
    std::vector<uint32_t> draws;  // the random numbers in order; 1 after them
    uint32_t child;               // the allocator's result
    std::function<void(guest_fixture &)> setup;
    std::vector<uint32_t> want;     // the calls but the random, remainder and absolute-value helpers
    size_t n_draws;                 // random numbers taken
    std::vector<uint32_t> sounds;   // R4 of each sound request
    std::vector<uint32_t> effects;  // the request's kind at each emission
    std::function<void(guest_fixture &)> check;
};

// The position and scales have distinct values, so a field copied from the wrong place shows up.
// The frame, timer, facing and end flag stay 0 from the fill.
void actor(guest_fixture &f) {
    f.put32(ACTOR + act::X, 0x00100000u);
    f.put32(ACTOR + act::HEIGHT, 0x00200000u);
    f.put32(ACTOR + act::DEPTH, 0x00030000u);
    f.put16(ACTOR + act::SCALE_X, 16);
    f.put16(ACTOR + act::SCALE_Y, 0x20);
    f.put16(ACTOR + act::SCALE, 0x100);
    f.put16(ACTOR + act::DEPTH_BIAS, 5);
}
// The frame timer stays 0, which makes this the first tick of frame 1.
void frame1(guest_fixture &f) {
    actor(f);
    f.put8(ACTOR + act::FRAME, 1);
}

TEST(St222KindBSparks, Frames) {
    using namespace game;
    const mode17_case cases[] = {
        {"the end flag on frame 0: the state only, no draw",
         HEAD,
         {0, 0, 0, 0},
         CHILD,
         [](guest_fixture &f) {
             // Zeros are queued as draws and a child is available, so a spark, debris or child
             // made despite the end flag would be noticed.
             actor(f);
             f.put8(ACTOR + act::ANIM_END, 1);
         },
         {},
         0,
         {},
         {},
         [](guest_fixture &f) {
             EXPECT_EQ(f.get16(ACTOR + tsk::STATE), 2u);
             EXPECT_EQ(f.get16(REQ + 26), 0xEEEEu);
         }},
        {"frame 0, no test passing: the two points and three draws",
         HEAD,
         {},
         0,
         actor,
         {},
         3,
         {},
         {},
         [](guest_fixture &f) {
             // The two points lie 4.0 either side of the actor's height of 32.0, giving 28.0 and
             // 36.0 in 16.16 fixed point.
             EXPECT_EQ(gt_hex(f.get32(REQ + 4)), "001C0000");
             EXPECT_EQ(gt_hex(f.get32(REQ + 16)), "00240000");
             EXPECT_EQ(f.get32(REQ + 8), 0x00030000u);
             EXPECT_EQ(f.get32(REQ + 20), 0x00030000u);
             EXPECT_EQ(f.get16(REQ + 26), 4u);
         }},
        {"both sparks (kinds 86 and 81), debris facing 1: W 16 and S1 -32 put it 2.0 up X",
         HEAD,
         {0x10, 5, 0x20, 6, 8, 0x40, 23, 3},
         0,
         [](guest_fixture &f) {
             // The draws are used in order. 0x10 and 0x20 pass the spark tests, and each is
             // followed by a kind draw: 81 + 5 % 6 is 86 and 81 + 6 % 6 is 81. Then 8 passes the
             // debris test, 0x40 gives S1 as 0x40 % 64 - 32 = -32, 23 is S2 and the last draw
             // picks the action.
             actor(f);
             f.put8(ACTOR + act::FACING, 1);
         },
         {F_0606F9C2, F_0606F9C2, k0::F_060082B4, F_060780CA},
         8,
         {30},
         {86, 81},
         [](guest_fixture &f) {
             // 32 x 16 x 256 is 0x20000, added to the X of 0x00100000 because facing 1 turns the
             // negative S1 around.
             EXPECT_EQ(gt_hex(f.get32(D + 4)), "00120000");
             // 23 x 32 x 256 is 0x2E000, taken from the height of 0x00200000.
             EXPECT_EQ(gt_hex(f.get32(D + 8)), "001D2000") << "S2 = 23";
             EXPECT_EQ(f.get32(D + 12), 0x00030000u);
             EXPECT_EQ(f.get16(D + 42), 0x100u);
             EXPECT_EQ(f.get8(D + 52), 9u);
             EXPECT_EQ(f.get8(D + 54), 0u);
             EXPECT_EQ(f.get16(D + 50), 0x1850u);
             EXPECT_EQ(f.get8(D + 55), 1u);
             // The debris gets the actor's depth bias of 5 plus 1.
             EXPECT_EQ(f.get16(D + 46), 6u);
             EXPECT_EQ(f.get32(D + 0), 0xEEEEEEEEu) << "the owner is not written";
         }},
        {"debris facing 0 with S1 31: 31 x 16 up X, action 4",
         HEAD,
         {1, 1, 0, 63, 0, 2},
         0,
         actor,
         {k0::F_060082B4, F_060780CA},
         6,
         {30},
         {},
         [](guest_fixture &f) {
             // The first two draws of 1 fail the spark tests and 0 passes the debris test. 63 then
             // gives S1 = 63 - 32 = 31, and 31 x 16 x 256 is 0x1F000. S2 is 0, so the height is
             // unchanged.
             EXPECT_EQ(gt_hex(f.get32(D + 4)), "0011F000");
             EXPECT_EQ(f.get32(D + 8), 0x00200000u);
             EXPECT_EQ(f.get8(D + 52), 4u);
         }},
        {"frame 1's first tick: the child at the scale / 16, then sound 24",
         HEAD,
         {},
         CHILD,
         [](guest_fixture &f) {
             // Facing and the bit number are set away from 0, so their copies in the zero-filled
             // child can be told from bytes left unwritten.
             frame1(f);
             f.put8(ACTOR + act::FACING, 1);
             f.put8(ACTOR + act::BIT, 3);
         },
         RELEASE,
         0,
         {24},
         {},
         [](guest_fixture &f) {
             EXPECT_EQ(f.get8(CHILD + 186), 1u);
             EXPECT_EQ(f.get8(CHILD + act::ACTION), 12u);
             EXPECT_EQ(f.get8(CHILD + act::MOTION), 44u);
             EXPECT_EQ(f.get16(CHILD + act::COLOUR), 0x1840u);
             EXPECT_EQ(f.get32(CHILD + act::X), 0x00100000u);
             // The scale of 0x100 divided by 16.
             EXPECT_EQ(f.get32(CHILD + 156), 16u);
             EXPECT_EQ(f.get16(CHILD + 182), 64u);
             EXPECT_EQ(f.get16(CHILD + act::SCALE), 0x100u);
             EXPECT_EQ(f.get16(CHILD + act::DEPTH_BIAS), 6u);
             EXPECT_EQ(f.get8(CHILD + act::FACING), 1u);
             EXPECT_EQ(f.get8(CHILD + act::BIT), 3u);
             EXPECT_EQ(f.get8(CHILD + 261), 254u);
             EXPECT_EQ(f.get32(CHILD + 8), ACTOR);
         }},
        {"a negative scale divides toward zero",
         HEAD,
         {},
         CHILD,
         [](guest_fixture &f) {
             // 0xFFE8 is -24, and -24 / 16 is -1.5, which must become -1. A plain arithmetic shift
             // right by 4 would give -2.
             frame1(f);
             f.put16(ACTOR + act::SCALE, 0xFFE8);
         },
         RELEASE,
         0,
         {24},
         {},
         [](guest_fixture &f) { EXPECT_EQ(gt_hex(f.get32(CHILD + 156)), "FFFFFFFF"); }},
        {"inside the child's fields: every field, its stat bytes, sound 24",
         CHILD_FIELDS,
         {},
         CHILD,
         [](guest_fixture &f) {
             // This entry lies past the allocation and the five services, so only the last two
             // calls remain, and the child comes in through R13 instead of the allocator.
             frame1(f);
             f.put8(ACTOR + act::FACING, 1);
             f.put8(ACTOR + act::BIT, 3);
         },
         {game::F_0606F434, k0::F_060082B4},
         0,
         {24},
         {},
         [](guest_fixture &f) {
             EXPECT_EQ(f.get8(CHILD + 186), 1u);
             EXPECT_EQ(f.get8(CHILD + act::ACTION), 12u);
             EXPECT_EQ(f.get8(CHILD + act::MOTION), 44u);
             EXPECT_EQ(f.get32(CHILD + act::X), 0x00100000u);
             EXPECT_EQ(f.get32(CHILD + 156), 16u);
             EXPECT_EQ(f.get8(CHILD + act::FACING), 1u);
             EXPECT_EQ(f.get8(CHILD + 261), 254u);
             EXPECT_EQ(f.get32(CHILD + 8), ACTOR);
         }},
        {"frame 1 with the task table full: no child, no sound",
         HEAD,
         {},
         0,
         frame1,
         {k0::F_060094F4, k0::F_06009478},
         0,
         {},
         {},
         nullptr},
        {"frame 1 with the timer running: nothing",
         HEAD,
         {},
         CHILD,
         [](guest_fixture &f) {
             frame1(f);
             // A timer of 1 means the first tick has passed. Without this test the child would be
             // created again on later ticks of the frame.
             f.put16(ACTOR + act::FRAME_TIMER, 1);
         },
         {},
         0,
         {},
         {},
         nullptr},
        {"the third longword's entry: the points from +8 on, then the sparks",
         THIRD,
         {0, 2},
         0,
         actor,
         {F_0606F9C2},
         4,
         {},
         {83},
         [](guest_fixture &f) {
             // The entry comes after the store to +4, which keeps its fill pattern, while the
             // stores from +8 on still happen. The draws 0 and 2 then give one spark of kind 81 +
             // 2 = 83.
             EXPECT_EQ(f.get32(REQ + 8), 0x00030000u);
             EXPECT_EQ(f.get32(REQ + 12), 0x00100000u);
             EXPECT_EQ(gt_hex(f.get32(REQ + 16)), "00240000");
             EXPECT_EQ(f.get32(REQ + 4), 0xEEEEEEEEu) << "the points before it are not written";
         }},
    };
    for (const mode17_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.fill(CHILD, CHILD + 320, 0);
        // Both requests start as 0xEE bytes, so a check for that pattern proves that a field was
        // left alone.
        f.fill(D, D + 56, 0xEE);
        f.fill(REQ, REQ + 28, 0xEE);
        size_t next = 0;
        // Once the script runs out, each draw is 1, a value that passes none of the tests. The
        // counter still advances, so these draws are part of n_draws.
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            c.r[0] = next < k.draws.size() ? k.draws[next] : 1;
            ++next;
        });
        // The divisor is in R0 and the dividend in R1. A zero divisor gives 0, since the host's %
        // by zero is undefined.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Negating as unsigned keeps 0x80000000 from being a signed overflow on the host.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        std::vector<uint32_t> sounds, effects;
        f.stub(k0::F_060082B4, [&](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        // The kind is read during the call because both sparks share one request, and the second
        // overwrites the first's kind.
        f.stub(F_0606F9C2, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            effects.push_back(f.get16(REQ + 24));
        });
        f.stub(F_060780CA, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], D); });
        // The 3 returned here has to arrive as R6 of the allocation call below, which ties the two
        // calls together.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 320u);
            c.r[0] = 3;
        });
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5], c.r[6], c.r[7]}),
                      (std::vector<uint32_t>{176, 528, 3, F_0607B5EA}));
            c.r[0] = k.child;
        });
        f.stub(F_0606F434, [](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5]}), (std::vector<uint32_t>{ACTOR, CHILD}));
        });
        for (uint32_t a : {F_0606CCFC, F_0606CD04, F_0606CD3A, F_0606CD5C, F_0606CDB8}) f.stub(a);
        k.setup(f);
        f.c.r[4] = ACTOR;
        if (k.entry == HEAD) {
            f.run(k.entry);
        } else {
            // An entry inside the routine needs the stack its start would have built: five saved
            // registers, the return address, one more longword and the local on top. The local's
            // pattern would end up in a register or in PR if it were not dropped.
            for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 0x06001234u, 0u, 0x5A5A5A5Au}) f.push_arg(v);
            f.c.r[14] = ACTOR;
            // R13 is the child at the field entry and the effect request at the other one, so the
            // right base depends on where the run begins.
            f.c.r[13] = k.entry == CHILD_FIELDS ? CHILD : REQ;
            f.c.r[10] = 0;
            f.c.pr = 0;
            f.run_raw(k.entry);
            EXPECT_EQ(f.c.pr, 0x06001234u) << "the local is dropped before the pops";
        }
        std::vector<uint32_t> calls;
        // The helpers are left out because how often they run depends on the draws. The draw count
        // is checked on its own below.
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_06012336 && r.addr != k0::F_0601B86C && r.addr != k0::F_0601BBBC)
                calls.push_back(r.addr);
        EXPECT_EQ(calls, k.want);
        EXPECT_EQ(next, k.n_draws);
        EXPECT_EQ(sounds, k.sounds);
        EXPECT_EQ(effects, k.effects);
        if (k.check) k.check(f);
    }
}

}  // namespace
