// The fixed target's damage step: the effects' and the debris' chances by the points lost, the effect
// kinds, the debris' place, action and fields, and GAME.BIN's motion step by a jump at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, FX = game::EFFECT_REQUEST, DEBRIS = game::SPAWN_REQUEST;
constexpr uint32_t X = 0x00500000u, Y = 0x00800000u, Z = 0x00120000u;

// The draws, divides and GAME.BIN's services are stubbed, so a row can script its chances and read
// the requests at the moment the routine hands them over. The rows run from above the maximum down
// to a negative count with a maximum of 0.
TEST(St222TargetDamage, ChancesAndDebris) {
    struct row {
        const char *name;
        // The divisors in the row names agree with points * 256 / max, cut to a whole number: 99
        // of 100 gives 25344 / 100 = 253 and 2 of 100 gives 5. The effects' divisor does not go
        // below 1 and the debris' not below 8.
        int16_t points, max;
        uint8_t facing;
        // Values in the order the routine asks for them: a chance for the first effect and its
        // kind if it hits, the same for the second, then the debris' chance and, on a hit, its X,
        // Y and action draws. A chance hits when the divisor divides the draw: for 2 of 100, 5 % 5
        // hits, 7 picks the kind, then 6 % 5 and 10 % 8 miss.
        std::vector<uint32_t> draws;
        // The kinds fit 81 + draw % 6: draw 7 gives 82, 5 gives 86 and 0 gives 81.
        std::vector<uint32_t> kinds;  // the effect kinds emitted
        bool debris;
        // At facing 0 the X draw 31 gives 31 - 16 = 15 steps of 32 * 256, or 0x1E000; at facing 1
        // the draw 0 gives +16 steps. The Y draw 47 gives 47 + 48 = 95 steps of 64 * 256, or
        // 0x17C000, subtracted from Y.
        uint32_t debris_x, debris_y;
        uint8_t action;
    } rows[] = {
        {"full points: no draw, only the motion", 100, 100, 0, {}, {}, false, 0, 0, 0},
        {"over the maximum", 101, 100, 0, {}, {}, false, 0, 0, 0},
        {"99 of 100: divisors 253, everything fires",
         99,
         100,
         0,
         {253, 2, 1, 506, 31, 47, 1},
         {83},
         true,
         X + 0x1E000u,
         Y - 0x17C000u,
         9},
        {"2 of 100: effect 1 in 5, debris 1 in 8", 2, 100, 0, {5, 7, 6, 10}, {82}, false, 0, 0, 0},
        {"0 of 100: both effects, debris at facing 1",
         0,
         100,
         1,
         {7, 5, 3, 0, 16, 0, 0, 0},
         {86, 81},
         true,
         X + 16u * 32u * 256u,
         Y - 48u * 64u * 256u,
         4},
        {"-5 of 0: the divide gives 0, divisors 1 and 8",
         -5,
         0,
         0,
         {1, 0, 2, 0, 1},
         {81, 81},
         false,
         0,
         0,
         0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        f.fill(A, A + 440, 0);
        // A pattern other than 0, so that a field the routine leaves alone can be told from one it
        // clears.
        f.fill(DEBRIS, DEBRIS + 56, 0x77);
        f.put32(A + 124, X);
        f.put32(A + 128, Y);
        f.put32(A + 132, Z);
        f.put16(A + 164, 0x0123);
        // The two words scale the offsets: 32 for X and 64 for Y, unequal so that a swap would
        // show.
        f.put16(A + 166, 32);
        f.put16(A + 168, 64);
        f.put16(A + 174, 0x0200);
        f.put8(A + 187, w.facing);
        f.put16(A + 242, (uint16_t)w.points);
        f.put16(A + 244, (uint16_t)w.max);
        unsigned next = 0;
        std::vector<uint32_t> kinds;
        bool spawned = false, sound = false;
        // A draw past the script fails the row but still returns 1, so the routine runs on to its
        // end; the count is compared afterwards to catch draws left over.
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            EXPECT_LT(next, w.draws.size());
            c.r[0] = next < w.draws.size() ? w.draws[next] : 1;
            ++next;
        });
        // The divisor comes in R0 and the dividend in R1. A divisor of 0 gives 0 here, which keeps
        // the host from dividing by zero.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        // Signed, unlike the remainder above; the row with maximum 0 depends on the 0 returned for
        // a zero divisor.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        // The request is one shared block that the next effect overwrites, so its fields must be
        // checked inside the stub and not after the run.
        f.stub(game::F_0606F9C2, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(FX));
            kinds.push_back(f.get16(FX + 24));
            EXPECT_EQ(gt_hex(f.get32(FX + 4)), gt_hex(Y - 64u * 0x6000u));
            EXPECT_EQ(gt_hex(f.get32(FX + 16)), gt_hex(Y - 64u * 0x2000u));
            EXPECT_EQ(f.get32(FX + 0), X);
            EXPECT_EQ(f.get32(FX + 20), Z);
            EXPECT_EQ(f.get16(FX + 26), 4u);
        });
        f.stub(k0::F_060082B4, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0x1Eu);
            sound = true;
        });
        f.stub(game::F_060780CA, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(DEBRIS));
            spawned = true;
            EXPECT_EQ(gt_hex(f.get32(DEBRIS + 4)), gt_hex(w.debris_x));
            EXPECT_EQ(gt_hex(f.get32(DEBRIS + 8)), gt_hex(w.debris_y));
            EXPECT_EQ(f.get32(DEBRIS + 12), Z);
            EXPECT_EQ(f.get16(DEBRIS + 42), 0x0123u);
            EXPECT_EQ(f.get16(DEBRIS + 46), 0x0201u);
            EXPECT_EQ(f.get16(DEBRIS + 50), 0x1850u);
            EXPECT_EQ(f.get8(DEBRIS + 52), w.action);
            EXPECT_EQ(f.get8(DEBRIS + 54), 0u);
            EXPECT_EQ(f.get8(DEBRIS + 55), w.facing);
            EXPECT_EQ(f.get32(DEBRIS + 0), 0x77777777u) << "left as it was";
            EXPECT_EQ(f.get32(DEBRIS + 16), 0x77777777u);
        });
        f.stub(game::F_0606943C, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        // Marker values in two registers the routine must hand back unchanged.
        f.c.r[14] = 0x0E0Eu, f.c.r[9] = 0x0909u, f.c.r[4] = A;
        const uint32_t top = f.c.r[15];
        f.run(0x060A5FA4u);
        EXPECT_EQ(next, w.draws.size()) << "draws made";
        EXPECT_EQ(kinds, w.kinds);
        EXPECT_EQ(spawned, w.debris);
        EXPECT_EQ(sound, w.debris);
        // Stops the test here if nothing was called, since back() on an empty vector is undefined.
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls.back().addr, game::F_0606943C);
        // A call would have put an address inside the routine in PR. The caller's own PR, with R15
        // back at its entry value, shows that the frame was released before control passed on.
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
        EXPECT_EQ(f.calls.back().r[15], top);
        EXPECT_EQ(f.c.r[14], 0x0E0Eu);
        EXPECT_EQ(f.c.r[9], 0x0909u);
    }
}

}  // namespace

namespace {

// Motion mode 17 runs the destroyed state's routine in place of GAME.BIN's motion step, with the frame
// already popped.
TEST(St222TargetDamage, DestroyedMotion) {
    guest_fixture f(&st222_module);
    f.fill(A, A + 440, 0);
    f.put8(A + 263, 17);
    f.put8(A + 86, 114);
    // The destroyed state's routine runs for real here, so the addresses it calls without a stub
    // are let through.
    f.allow_any_miss();
    f.c.r[14] = 0x0E0Eu, f.c.r[4] = A;
    const uint32_t top = f.c.r[15];
    f.run(0x060A5FA4u);
    // This loop passes on an empty list, which is why the next line also asks for at least one
    // call.
    for (const call_rec &k : f.calls) EXPECT_NE(k.addr, game::F_0606943C);
    ASSERT_FALSE(f.calls.empty()) << "the destroyed state's routine ran";
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(f.c.r[14], 0x0E0Eu);
}

}  // namespace
