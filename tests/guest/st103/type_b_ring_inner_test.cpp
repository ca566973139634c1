// The type B character's ring move (mode 47) entered inside its unrolled loops: each entry finishes the
// iteration it lies in from the registers it is handed, runs the iterations left (the counter local says
// how many) and removes the whole frame.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "harness/guest_fixture.h"
#include "inner_rig.h"

namespace {

using namespace st103_inner;

// Starts a guest routine at addresses in the middle of its loop bodies and checks what the rest of
// the run does. A row names the entry, the loop counter and the registers to hand over. From it
// run_row builds the actor at A, the child at P and the request at DESC, stubs the callees, lays a
// 14-word frame with its locals and jumps in. Ring rows are judged by the requests caught at the
// spawn calls, launch rows by the child's fields and the allocation calls. Both must leave the
// stack pointer just above the frame.
constexpr uint32_t A = 0x060C1000u, P = 0x060C2000u, DESC = game::SPAWN_REQUEST;
constexpr uint32_t SINE = k0::F_06009764, COSINE = k0::F_06009772, DIV = k0::F_0601B6A0, REM = k0::F_0601B7A4,
                   RANDOM = k0::F_06012336, ABS = k0::F_0601BBBC, COUNT = k0::F_060094F4,
                   ALLOC = k0::F_06009478, RING = game::F_060780CA, SCATTER = game::F_06077FFC;
// Works out as 0x00800000 - 0x00300000 = 0x00500000. It depends on the actor height and scale that
// run_row stores, so a change there has to be made here too.
constexpr uint32_t BASE = 0x00800000u - 0x0100u * 12288u;  // the ring's centre height at scale 0x0100
// This is 0xC000, so a copy computed wholly from the stubbed cosine is expected at 0x00500000 -
// 0xC000 = 0x004F4000.
constexpr uint32_t Q384 = 0x80u * 384u;                    // the cosine 0x80 at scale 0x0100, times 384

struct row {
    const char *name;
    uint32_t entry;
    uint16_t counter;  // the iteration the entry lies in
    uint8_t step;      // the animation step: 2 the ring, 3 the launch
    // Register number and value, applied after run_row's defaults, so a pair given here wins over
    // them.
    std::vector<std::pair<int, uint32_t>> regs;
    int rings;  // ring objects spawned, or (in the launch) allocations made
    std::vector<field> after;
    // Compared with the start of the call list only; calls after these are not checked, and an
    // empty list checks no order at all.
    std::vector<uint32_t> first_calls = {};
};

// The spawns share the one request block, so the stub copies these values out at the moment of
// each call; after the run DESC could show the last request only.
struct spawned {
    uint32_t x, height, size;
};

void run_row(const row &w) {
    SCOPED_TRACE(w.name);
    guest_fixture f(&st103_module);
    f.fill(A, A + 440, 0);
    // Bytes of 0x66 in the child and 0x44 in the request mark what was not written: a row
    // expecting 0x66666666 says that its entry lies past that store.
    f.fill(P, P + 320, 0x66);
    f.fill(DESC, DESC + 64, 0x44);
    // The 30C8 row enters past the store of X, so its first ring has to carry this value.
    f.put32(DESC + 4, 0x12345678u);
    f.put32(A + act::X, 0x01000000u);
    f.put32(A + act::HEIGHT, 0x00800000u);
    f.put32(A + act::DEPTH, 0x00300000u);
    f.put32(A + act::MOTION_WORD, 0x00300000u);
    for (uint32_t o : {act::SCALE, act::SCALE_X, act::SCALE_Y}) f.put16(A + o, 0x0100);
    f.put16(A + act::DEPTH_BIAS, 40);
    f.put8(A + act::FRAME, w.step);
    f.put16(A + act::FRAME_TIMER, w.step == 2 ? 1 : 0);  // no scatter on timer 1
    std::vector<spawned> rings;
    f.stub(SINE, [](sh2_ctx &c) { c.r[0] = 0x40; });
    f.stub(COSINE, [](sh2_ctx &c) { c.r[0] = 0x80; });
    // The dividend comes in R1 and the divisor in R0, and the signed quotient goes back in R0; a
    // zero divisor gives 0 to keep the host from dividing by zero.
    f.stub(DIV, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(REM, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
    f.stub(COUNT, [](sh2_ctx &c) { c.r[0] = 3; });
    // With no record handed out, an iteration begun after the entry fills no child, yet the loop
    // goes on trying, and the launch rows count those tries.
    f.stub(ALLOC, [](sh2_ctx &c) { c.r[0] = 0; });
    f.stub(RING, [&f, &rings](sh2_ctx &) {
        rings.push_back({f.get32(DESC + 4), f.get32(DESC + 8), f.get16(DESC + 42)});
    });
    for (uint32_t a : {RANDOM, SCATTER, k0::F_060082B4, game::F_0606D428, game::F_0606F434, game::F_0606CCFC,
                       game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
        f.stub(a);
    for (uint32_t k = 0; k < 14; ++k) f.push_arg(0x06001000u + k);
    // Fourteen words are 56 bytes, so this is where R15 must stand once the frame is gone. It is
    // taken before the run moves R15.
    const uint32_t sp = f.c.r[15] + 56;
    // The locals replace some of the pushed words: 170 times the counter here (510 for counter 3)
    // and the counter itself at +4, from which the loop knows how many iterations are left.
    f.put16(f.c.r[15] + 0, 170u * w.counter);
    f.put16(f.c.r[15] + 4, w.counter);
    f.put16(f.c.r[15] + 12, 0x40);
    f.put32(f.c.r[15] + 16, w.step == 2 ? 0x1000u : 0x00800000u);
    // The 11 in R8 and the 64 in R10 are the action and colour that the 3318 row expects in its
    // child.
    f.c.r[8] = 11, f.c.r[9] = 170, f.c.r[10] = 64, f.c.r[11] = 256, f.c.r[12] = 0, f.c.r[13] = A;
    f.c.r[14] = w.step == 2 ? DESC : P;
    set_regs(f, w.regs);
    f.run_raw(w.entry);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    int allocs = 0;
    for (const call_rec &c : f.calls) allocs += c.addr == ALLOC;
    EXPECT_EQ(w.step == 2 ? (int)rings.size() : allocs, w.rings);
    for (size_t k = 0; k < w.first_calls.size() && k < f.calls.size(); ++k)
        EXPECT_EQ(gt_hex(f.calls[k].addr), gt_hex(w.first_calls[k])) << k;
    for (const field &d : w.after) {
        uint32_t got;
        // Values 0 to 3 pick a caught request instead of guest memory. A ring that was not spawned
        // reads as 0, and the count check above tells that apart from a real 0.
        if (d.addr == 0) {
            got = rings.empty() ? 0 : rings[0].height;
        } else if (d.addr == 1) {
            got = rings.empty() ? 0 : rings[0].size;
        } else if (d.addr == 2) {
            got = rings.empty() ? 0 : rings[0].x;
        } else if (d.addr == 3) {
            got = rings.size() < 2 ? 0 : rings[1].height;
        } else {
            got = get_field(f, d);
        }
        EXPECT_EQ(gt_hex(got), gt_hex(d.value)) << gt_hex(d.addr);
    }
}

// Pseudo-addresses of a row's checks: the first ring object's height, size and X, the second's height.
constexpr uint32_t FIRST_HEIGHT = 0, FIRST_SIZE = 1, FIRST_X = 2, SECOND_HEIGHT = 3;

// Six copies make a full ring, so a row expects 6 less its counter, and one less again when it
// enters past its own copy's spawn: 2FBA with counter 3 gives 6 - 3 - 1 = 2. The 2D66 row doubles
// the scale for one copy only, giving 0x00200000 - 0x18000 = 0x001E8000, and the next copy is back
// at 0x004F4000.
TEST(St103TypeBRingInner, RingCopies) {
    const row rows[] = {
        {"2A36 the first copy's height from R2 less R0 x 128, the size from the long at R1",
         0x060A2A36u,
         0,
         2,
         {{0, 3}, {1, 160}, {2, 0x00500000u}},
         6,
         {{FIRST_HEIGHT, 4, 0x00500000u - 3u * 128u}, {FIRST_SIZE, 2, 0}, {SECOND_HEIGHT, 4, BASE - Q384}}},
        {"2B88 the second iteration from its cosine in R0",
         0x060A2B88u,
         1,
         2,
         {{0, 0x100}},
         5,
         {{FIRST_HEIGHT, 4, BASE - 0x100u * 384u}, {FIRST_SIZE, 2, 48}}},
        {"2BE2 the second copy's height store",
         0x060A2BE2u,
         1,
         2,
         {{0, 6}, {1, 156}, {2, 0x00500000u}},
         5,
         {{FIRST_HEIGHT, 4, 0x00500000u - 6u * 128u}, {FIRST_SIZE, 2, 48}}},
        {"2D66 the third copy inside its height: R3 = R5 the scale",
         0x060A2D66u,
         2,
         2,
         {{0, 168}, {3, 0x200}, {5, 0x200}, {4, 0x80}},
         4,
         {{FIRST_HEIGHT, 4, 0x00800000u - 0x200u * 12288u - 0x100u * 384u}, {SECOND_HEIGHT, 4, BASE - Q384}}},
        {"2F40 the fourth copy's height from R2 less R0 x 8",
         0x060A2F40u,
         3,
         2,
         {{0, 2}, {1, 156}, {2, 0x00500000u}},
         3,
         {{FIRST_HEIGHT, 4, 0x00500000u - 16u}}},
        {"2FBA the fourth copy's scatter X from R0 + R2 at R3",
         0x060A2FBAu,
         3,
         2,
         {{0, 0x1000}, {2, 0xFFE00000u}, {3, act::X}},
         2,
         {{DESC + 28, 4, 0x44444444u}},
         {RANDOM, ABS, SCATTER}},
        {"30C8 the further copy from its height: the X as stored",
         0x060A30C8u,
         4,
         2,
         {{4, 0x80}},
         2,
         {{FIRST_X, 4, 0x12345678u}, {FIRST_HEIGHT, 4, BASE - Q384}}},
    };
    for (const row &w : rows) run_row(w);
}

// Allocations follow the same count: 3904 with counter 4 enters past its own allocation and leaves
// 6 - 4 - 1 = 1. In the 3696 row the height drops by (4 + 2) x 128 = 0x300 to 0x004FFD00, while X
// keeps its fill because that store lies before the entry.
TEST(St103TypeBRingInner, StepThreeAndLaunchCopies) {
    const row rows[] = {
        {"298E step 3, timer 0: six allocations", 0x060A298Eu, 0, 3, {}, 6, {}},
        {"32D4 the first body's record count with R4 as found",
         0x060A32D4u,
         0,
         3,
         {{4, 0x1234}},
         6,
         {},
         {COUNT, ALLOC, SINE}},
        {"3318 the child from its type byte (R2)",
         0x060A3318u,
         0,
         3,
         {{2, 5}},
         5,
         {{P + act::KIND, 1, 5},
          {P + act::ACTION, 1, 11},
          {P + act::MOTION, 1, 7},
          {P + act::COLOUR, 2, 64},
          {P + act::FACING, 1, 0},
          {P + act::SCALE, 2, 48}},
         {DIV}},
        {"33CE the child from its scale word (R0)",
         0x060A33CEu,
         0,
         3,
         {{0, 0x77}},
         5,
         {{P + act::SCALE, 2, 0x77}, {P + 182, 2, 64}, {P + act::KIND, 1, 0x66}, {P + 8, 4, A}}},
        {"3696 body C's height store from R2, R0 and R3",
         0x060A3696u,
         2,
         3,
         {{0, 4}, {3, 2}, {2, 0x00500000u}},
         3,
         {{P + act::HEIGHT, 4, 0x00500000u - 6u * 128u},
          {P + act::DEPTH, 4, 0x00300000u},
          {P + act::X, 4, 0x66666666u},
          {P + 144, 4, 0}}},
        {"36AC body C from the speeds",
         0x060A36ACu,
         2,
         3,
         {{0, 132}},
         3,
         {{P + 144, 4, 0}, {P + 148, 4, 0}, {P + act::FACING, 1, 0}, {P + act::HEIGHT, 4, 0x66666666u}}},
        {"3904 body E's last two block services",
         0x060A3904u,
         4,
         3,
         {{4, P}},
         1,
         {{P + act::KIND, 1, 1}},
         {game::F_0606CD5C, game::F_0606CDB8}},
    };
    for (const row &w : rows) run_row(w);
}

}  // namespace
