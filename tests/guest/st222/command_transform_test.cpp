// The command fighter's transformation: the sparkles of steps 0 to 2 (step 1 lifting the actor), the
// flash and the ground object of step 3, and the change of kind at the animation's end; the inner
// entries with the frame and the held registers in place.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the transformation routine on a hand-built actor, its second part, a spare object and one
// shared effect request, with stubs recording the calls it makes. world() lays out the memory and
// the stubs, then one test enters at the routine's start and the other at addresses inside it.
// called() reduces the recorded calls to those compared, in order. Each region is pre-filled with
// its own byte, so a field still holding its filler was not written. world() must come before the
// run, since it also puts the actor in R4.
constexpr uint32_t A = 0x060C1000u, PART = 0x060C1400u, CH = 0x060C2000u, SUB = 0x060C3000u;
constexpr uint32_t Q = game::EFFECT_REQUEST;
using namespace game;

// child is what the allocation stub returns and sub is the sub-task word of the actor's slot. A
// zero in either one selects the path without an object or without a sub-task.
void world(guest_fixture &f, uint8_t step, uint16_t timer, uint8_t end, uint32_t child, uint32_t sub) {
    f.fill(A, A + 440, 0x11);
    f.fill(PART, PART + 440, 0x22);
    f.fill(CH, CH + 212, 0x33);
    f.fill(Q, Q + 28, 0xEE);
    f.put8(A + act::FRAME, step);
    f.put16(A + act::FRAME_TIMER, timer);
    f.put8(A + act::ANIM_END, end);
    f.put32(A + act::X, 0x00100000u);
    f.put32(A + act::HEIGHT, 0x00200000u);
    f.put32(A + act::DEPTH, 0x00300000u);
    // The floor differs from the height so that the checks can tell which was copied: 0x00500000
    // is expected after the end and in the new object, while the actor otherwise stays near
    // 0x00200000.
    f.put32(A + act::FLOOR, 0x00500000u);
    f.put16(A + act::SCALE_Y, 0x100);
    f.put16(A + act::SCALE, 0xFFFE);
    f.put16(A + act::DEPTH_BIAS, 0x40);
    f.put8(A + act::SLOT, 3);
    f.put32(A + act::PART2, PART);
    // The sub-task table is indexed by slot in four-byte entries, so offset 12 belongs to slot 3
    // and has to change together with SLOT above.
    f.put32(k0::STORY_SUBTASKS + 12, sub);
    f.put16(0x06094616u, 0x1234);
    f.put16(0x0609461Au, 0x5678);
    f.put16(k0::ZFX2_OFFSET_ENABLE, 0);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Unsigned remainder with the dividend in R1 and the divisor in R0, the result replacing the
    // divisor.
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
    // This 2 has to come back as R6 of the allocation call, which Frames checks.
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, child);
    f.stub(F_0606F9C2, [&f](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], Q);
        // Tested inside the stub because the request is shared and a later sparkle overwrites it.
        // The subtraction wraps in 32 bits: 0x00200000 - 0x00600000 is 0xFFA00000, and step 1
        // gives 0xFF9FC000 after its lift of 0x4000.
        EXPECT_EQ(f.get32(Q + 4), 0x00200000u - 0x00600000u - (f.get8(A + act::FRAME) == 1 ? 0x4000u : 0u));
    });
    for (uint32_t a : {k0::F_060082B4, k0::F_060093FA, k0::F_06005D28, F_06063760, F_06063796, F_06061C5E,
                       F_0606C5F0, F_0606C612, F_0606CCFC, F_0606CD04, F_0606CD3A, F_0606CD5C})
        f.stub(a, nullptr);
    f.c.r[4] = A;
}

// Leaves out the draw routine and the two arithmetic helpers, so the expected lists hold only
// calls with an outside effect and do not depend on how many draws or divisions were made.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls)
        if (k.addr != k0::F_06012336 && k.addr != k0::F_0601BBBC && k.addr != k0::F_0601B86C)
            v.push_back(k.addr);
    return v;
}

TEST(St222CommandTransform, Frames) {
    const uint32_t FX = F_0606F9C2;
    // The third and fourth calls depend on the sub-task: the row whose sub is 0 skips both and
    // keeps the other six in the same order.
    const std::vector<uint32_t> END = {F_06063760,     F_06063796,     k0::F_060093FA, F_06061C5E,
                                       k0::F_06005D28, k0::F_06005D28, F_0606C5F0,     F_0606C612};
    // The first five calls run up to and including the allocation, so the row without room stops
    // there. The last four set up the object and need a non-zero result.
    const std::vector<uint32_t> FLASH = {k0::F_060082B4, F_06063760,     F_06063796,
                                         k0::F_060094F4, k0::F_06009478, F_0606CCFC,
                                         F_0606CD04,     F_0606CD3A,     F_0606CD5C};
    struct row {
        const char *name;
        uint8_t step, end;
        uint16_t timer;
        uint32_t child, sub;
        // The scripted draws in order. In these rows 0, 0x10, 0x20 and 0x30 emit while 1, 2, 3 and
        // 5 do not, and an emitting draw is followed by one that picks the kind. The kinds fit 81
        // + draw % 6: 7 gives 82, 11 gives 86 and 6 gives 81. Each emission makes two FX calls.
        std::vector<uint32_t> randoms, calls;
        uint32_t height;
        uint16_t kind;  // the effect kind of the last sparkle
    } rows[] = {
        {"end with step 3: the end only", 3, 1, 0, CH, SUB, {}, END, 0x00500000u, 0xEEEE},
        {"end without a sub-task",
         0,
         1,
         0,
         CH,
         0,
         {},
         {END[0], END[1], END[4], END[5], END[6], END[7]},
         0x00500000u,
         0xEEEE},
        {"step 1: lifted, the first draw emits", 1, 0, 5, CH, SUB, {0x10, 7, 3}, {FX, FX}, 0x001FC000u, 82},
        {"step 2: the second draw emits", 2, 0, 5, CH, SUB, {5, 0x20, 11}, {FX, FX}, 0x00200000u, 86},
        {"step 0: both emit", 0, 0, 0, CH, SUB, {0, 0, 0x30, 6}, {FX, FX, FX, FX}, 0x00200000u, 81},
        {"step 0: none", 0, 0, 0, CH, SUB, {1, 2}, {}, 0x00200000u, 0xEEEE},
        {"step 3, timer 0: the flash and the object", 3, 0, 0, CH, SUB, {}, FLASH, 0x00200000u, 0xEEEE},
        {"step 3, no room for the object",
         3,
         0,
         0,
         0,
         SUB,
         {},
         {FLASH.begin(), FLASH.begin() + 5},
         0x00200000u,
         0xEEEE},
        {"step 3, timer 1: nothing", 3, 0, 1, CH, SUB, {}, {}, 0x00200000u, 0xEEEE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        world(f, w.step, w.timer, w.end, w.child, w.sub);
        f.random_script({});
        if (w.randoms.size() == 2) f.random_script({w.randoms[0], w.randoms[1]});
        if (w.randoms.size() == 3) f.random_script({w.randoms[0], w.randoms[1], w.randoms[2]});
        if (w.randoms.size() == 4) f.random_script({w.randoms[0], w.randoms[1], w.randoms[2], w.randoms[3]});
        f.run(st222::F_060A3678);
        EXPECT_EQ(called(f), w.calls);
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
        // 0xEEEE is the filler of the request, so in rows without a sparkle this proves that the
        // kind was never stored.
        EXPECT_EQ(f.get16(Q + 24), w.kind);
        if (w.end) {
            EXPECT_EQ(f.get8(A + act::KIND), 72u);
            EXPECT_EQ(f.get8(PART + act::KIND), 73u);
            EXPECT_EQ(f.get16(A + act::COLOUR), 0x1234u);
            EXPECT_EQ(f.get16(A + act::BASE_COLOUR), 0x1234u);
            EXPECT_EQ(f.get16(PART + act::COLOUR), 0x5678u);
            EXPECT_EQ(f.get16(PART + act::BASE_COLOUR), 0x5678u);
            EXPECT_EQ(f.get16(A + act::POINTS_MAX), 0xFFFFu);
            EXPECT_EQ(f.get16(A + act::GAUGE_MAX), 0xFFFFu);
            // The filler made this 0x1111 and the part's state 0x2222, so both zeros must have
            // been written.
            EXPECT_EQ(f.get16(A + act::STATE), 0u);
            EXPECT_EQ(f.get16(PART + act::STATE), 0u);
            EXPECT_EQ(f.get8(A + act::ACTION), 1u);
            EXPECT_EQ(f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
            EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 99u);
            for (const call_rec &k : f.calls) {
                if (k.addr == F_06063760) {
                    // The OR is zero only if all three arguments are zero.
                    EXPECT_EQ(k.r[4] | k.r[5] | k.r[6], 0u);
                }
                if (k.addr == F_06063796) {
                    EXPECT_EQ(k.r[4], 0u);
                }
                if (k.addr == k0::F_060093FA) {
                    EXPECT_EQ(k.r[4], SUB);
                }
                if (k.addr == F_06061C5E) {
                    EXPECT_EQ(k.r[5], 44u);
                }
            }
            std::vector<uint32_t> released;
            for (const call_rec &k : f.calls) {
                if (k.addr == k0::F_06005D28) released.push_back(k.r[4]);
                if (k.addr == F_0606C5F0 || k.addr == F_0606C612) {
                    EXPECT_EQ(k.r[4], A);
                }
            }
            // The release gets the address of each DRAW field, not its content, first for the
            // actor and then for its second part.
            EXPECT_EQ(released, (std::vector<uint32_t>{A + act::DRAW, PART + act::DRAW}));
        }
        if (w.kind != 0xEEEE) {
            EXPECT_EQ(f.get32(Q + 0), 0x00100000u);
            EXPECT_EQ(f.get32(Q + 8), 0x00300000u);
            EXPECT_EQ(f.get32(Q + 12), 0x00100000u);
            // This is the height after the step's own change, so step 1 expects 0x001FC000 here,
            // whereas Q + 4 holds the raised position checked in the stub.
            EXPECT_EQ(f.get32(Q + 16), w.height);
            EXPECT_EQ(f.get32(Q + 20), 0x00300000u);
            EXPECT_EQ(f.get16(Q + 26), 4u);
        }
        if (!w.end && w.step == 3 && w.timer == 0) {
            EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 99u);
            for (const call_rec &k : f.calls) {
                if (k.addr == k0::F_060082B4) {
                    EXPECT_EQ(k.r[4], 38u);
                }
                if (k.addr == F_06063760) {
                    // The AND equals 255 only if each of the three arguments has its low eight
                    // bits set.
                    EXPECT_EQ(k.r[4] & k.r[5] & k.r[6], 255u);
                }
                if (k.addr == F_06063796) {
                    EXPECT_EQ(k.r[4], 0u);
                    EXPECT_EQ(k.r[5], 120u);
                    EXPECT_EQ(k.r[6], k0::COLOUR_OFFSET_A);
                    EXPECT_EQ(k.r[7], k0::COLOUR_OFFSET_TARGET);
                }
                if (k.addr == k0::F_06009478) {
                    EXPECT_EQ(k.r[4], 176u);
                    EXPECT_EQ(k.r[5], 528u);
                    EXPECT_EQ(k.r[6], 2u);
                    EXPECT_EQ(k.r[7], F_06077D06);
                }
            }
            if (w.child) {
                EXPECT_EQ(f.get32(CH + act::X), 0x00100000u);
                EXPECT_EQ(f.get32(CH + act::HEIGHT), 0x00500000u) << "the floor";
                EXPECT_EQ(f.get32(CH + act::DEPTH), 0x00300000u);
                EXPECT_EQ(f.get16(CH + act::COLOUR), 0x1850u);
                EXPECT_EQ(f.get16(CH + act::SCALE), 0xFFF4u);
                // The actor's own facing is the filler 0x11, so the zero is set for the object and
                // not copied from the actor.
                EXPECT_EQ(f.get8(CH + act::FACING), 0u);
                // One less than the actor's bias of 0x40.
                EXPECT_EQ(f.get16(CH + act::DEPTH_BIAS), 0x3Fu);
                EXPECT_EQ(f.get16(CH + act::MODE_TIMER), 272u);
            }
        }
    }
}

// Each row starts in the middle of the routine, so the registers and the stack frame that the
// skipped part would have prepared are supplied by hand. The expected calls are the tail of a full
// run from that address on.
TEST(St222CommandTransform, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry, r0, r2, r3, r13;
        uint8_t step, end;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"060A3696: the end from R2 and R3",
         0x060A3696u,
         0,
         77,
         k0::ZFX2_OFFSET_ENABLE,
         0,
         0,
         1,
         {F_06063760, F_06063796, k0::F_060093FA, F_06061C5E, k0::F_06005D28, k0::F_06005D28, F_0606C5F0,
          F_0606C612}},
        {"060A36AC: the end's ramp call",
         0x060A36ACu,
         0,
         0,
         0,
         0,
         0,
         1,
         {F_06063796, k0::F_060093FA, F_06061C5E, k0::F_06005D28, k0::F_06005D28, F_0606C5F0, F_0606C612}},
        {"060A37A6: the first draw's value in R0",
         0x060A37A6u,
         0x20,
         0,
         0,
         Q,
         2,
         0,
         {F_0606F9C2, F_0606F9C2}},
        {"060A3904: the object in R13",
         0x060A3904u,
         0,
         0,
         0,
         CH,
         3,
         0,
         {F_0606CCFC, F_0606CD04, F_0606CD3A, F_0606CD5C}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        world(f, w.step, 0, w.end, CH, SUB);
        // Only the 060A37A6 row draws: 0x20 in R0 already emits, 3 then picks the kind, and 5
        // fails the second test, which leaves one pair of FX calls.
        f.random_script({3, 5});
        // Taken before the frame is pushed, so that equality at the end shows all seven words were
        // popped.
        const uint32_t top = f.c.r[15];
        // The order is that of the routine's own frame: R14 first, down to R9, and the return
        // address last. Each value names its register, so a wrong pop order shows up in the R14
        // and R9 checks.
        for (uint32_t v : {0x0E0Eu, 0x0D0Du, 0x0C0Cu, 0x0B0Bu, 0x0A0Au, 0x0909u, 0x06001234u}) f.push_arg(v);
        // R14 is the actor throughout. R0, R2, R3 and R13 vary by row because each entry takes
        // over different values that were already computed.
        f.c.r[14] = A, f.c.r[12] = 0, f.c.r[0] = w.r0, f.c.r[2] = w.r2, f.c.r[3] = w.r3, f.c.r[13] = w.r13;
        f.c.r[9] = F_0606F9C2, f.c.r[10] = k0::F_06012336, f.c.r[11] = k0::F_0601BBBC;
        // The arguments of the ramp call, needed by the entry at 060A36AC, which begins at that
        // call.
        f.c.r[5] = 120, f.c.r[6] = k0::COLOUR_OFFSET_A, f.c.r[7] = k0::COLOUR_OFFSET_TARGET;
        // With PR cleared, the return to 06001234 can only come from the word in the frame.
        f.c.pr = 0;
        f.run_raw(w.entry);
        EXPECT_EQ(called(f), w.calls);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(gt_hex(f.c.next), "06001234");
        EXPECT_EQ(f.c.r[14], 0x0E0Eu);
        EXPECT_EQ(f.c.r[9], 0x0909u);
        if (w.entry == 0x060A3696u) {
            // 77 instead of the usual 99 shows that this entry stores what R2 holds and does not
            // load the value again.
            EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 77u);
        }
        if (w.end) {
            EXPECT_EQ(f.get8(A + act::KIND), 72u);
        }
        if (w.entry == 0x060A3904u) {
            EXPECT_EQ(f.get16(CH + act::MODE_TIMER), 272u);
        }
    }
}

}  // namespace
