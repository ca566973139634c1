// The one-shot sprite effect: the spawner's copies and its refusal, the handler's set-up held while
// frozen, the frames drawn inside the widened screen only, the mirrored angle, the end and the removal,
// and the handler's inner entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/game/game.h"
#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

// The effect, 212 bytes long, the 56-byte description it is made from, and the byte that freezes
// the effects.
constexpr uint32_t O = 0x060C3000u, Q = 0x060978D0u, FREEZE = 0x0601DD6Du;

// The addresses called, in order, for checks where the sequence itself matters.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}

// Whether the drawing routine was called at all during the run.
bool drew(const guest_fixture &f) {
    return std::any_of(f.calls.begin(), f.calls.end(),
                       [](const call_rec &k) { return k.addr == k0::F_0600F0A8; });
}

TEST(St272SpriteEffect, Spawner) {
    // The allocator's reply: an effect, or 0 for a refusal.
    for (uint32_t got : {O, 0u}) {
        SCOPED_TRACE(got);
        guest_fixture f{&st272_module};
        // The answer to the size question for 212 bytes. The 2 must reappear in R6 of the
        // allocation below.
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, got);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}) f.stub(a);
        f.fill(O, O + 212, 0);
        // Each byte holds its offset plus 1, so a copy from the wrong place shows. The halfword at
        // 50, for example, reads 0x3334.
        for (uint32_t k = 0; k < 56; ++k) f.put8(Q + k, (uint8_t)(k + 1));
        f.c.r[4] = Q;
        f.run(0x060A283Cu);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(got));
        // On a refusal the spawner stops after the allocation, returns 0 and writes nothing where
        // the effect would have been.
        if (got == 0) {
            EXPECT_EQ(called(f), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
            for (uint32_t k = 0; k < 212; ++k) ASSERT_EQ(f.get8(O + k), 0u) << k;
            continue;
        }
        EXPECT_EQ(f.calls[0].r[4], 212u);
        const call_rec &alloc = f.calls[1];
        EXPECT_EQ(alloc.r[4], 0xB0u);
        EXPECT_EQ(alloc.r[5], 0x210u);
        EXPECT_EQ(alloc.r[6], 2u);
        // The handler's own address, the one the Handler test runs, is given to the allocation.
        EXPECT_EQ(gt_hex(alloc.r[7]), "060A265C");
        // Three of the routines called next receive blocks inside the effect, at 76, 100 and 120.
        EXPECT_EQ(f.calls[3].r[4], O + 76);
        EXPECT_EQ(f.calls[4].r[4], O + 100);
        EXPECT_EQ(f.calls[5].r[4], O + 120);
        // Where each field goes, where it comes from and its size. The order of the fields is not
        // kept, so each pair has to be checked by itself.
        struct copy {
            uint32_t to, from, bytes;
        } copies[] = {{160, 50, 2}, {124, 4, 4},  {128, 8, 4}, {132, 12, 4}, {164, 42, 2},
                      {136, 16, 4}, {156, 36, 4}, {86, 52, 1}, {196, 54, 1}, {187, 55, 1},
                      {176, 44, 2}, {174, 46, 2}, {8, 0, 4}};
        const auto get = [&f](uint32_t a, uint32_t n) {
            return n == 4 ? f.get32(a) : n == 2 ? f.get16(a) : f.get8(a);
        };
        for (const copy &k : copies)
            EXPECT_EQ(gt_hex(get(O + k.to, k.bytes)), gt_hex(get(Q + k.from, k.bytes))) << k.to;
    }
}

// 060A28DE, the spawner's tail among its copies (R13 = the description, R14 = the effect; R14, R13 and PR
// pushed): the effect as the spawner leaves it, whether none or part of the copies were made, no call,
// R0 = the effect, the frame popped.
TEST(St272SpriteEffect, SpawnerTail) {
    // A full run of the spawner gives the 212 bytes that the tail alone has to reproduce.
    guest_fixture h{&st272_module};
    h.stub_ret(k0::F_060094F4, 2);
    h.stub_ret(k0::F_06009478, O);
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}) h.stub(a);
    h.fill(O, O + 212, 0);
    for (uint32_t k = 0; k < 56; ++k) h.put8(Q + k, (uint8_t)(k + 1));
    h.c.r[4] = Q;
    h.run(0x060A283Cu);
    const std::vector<uint8_t> made = h.get_bytes(O, 212);
    // With 150 bytes already in place, the copies to offsets below 150 are done and those from 156
    // up are still missing. Both starts must give the same effect.
    for (const uint32_t done : {0u, 150u}) {
        SCOPED_TRACE(done);
        guest_fixture f{&st272_module};
        f.fill(O, O + 212, 0);
        for (uint32_t k = 0; k < done; ++k) f.put8(O + k, made[k]);
        for (uint32_t k = 0; k < 56; ++k) f.put8(Q + k, (uint8_t)(k + 1));
        // R14, R13 and the return address, in the order they are pushed; the tail pops all three.
        f.push_arg(0x0E0E0E0Eu);
        f.push_arg(0x0D0D0D0Du);
        f.push_arg(0x06001234u);
        f.c.r[13] = Q, f.c.r[14] = O;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A28DEu)), "06001234");
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get_bytes(O, 212), made);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(O));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0E0E0E0E");
        EXPECT_EQ(gt_hex(f.c.r[13]), "0D0D0D0D");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

// The handler by task state: the set-up waits while the effects are frozen; a playing frame is drawn
// only strictly inside the widened screen; the angle mirrored for any facing; the frame the animation
// ends is not drawn; a finishing effect becomes state 3; state 3 is drawn once more and freed.
TEST(St272SpriteEffect, Handler) {
    // ends is what the animation step reports, wide is the extra screen width, and an angle of 0
    // means that angle and scales are not checked for the row.
    struct row {
        const char *name;
        uint16_t state;
        uint8_t freeze, facing, ends;
        int16_t sx, sy;
        int wide;
        bool drawn, freed;
        uint16_t state_after, angle;
    };
    // With a widening of 32, X must lie strictly between -96 and 416, so -95 and 415 are drawn and
    // the bounds are not. Y is widened at its lower bound only: -95 is drawn, 480 is not. The
    // mirrored angle is 0x400 - 0x30 = 0x3D0.
    const row rows[] = {
        {"set-up waits while frozen", 0, 1, 0, 0, 100, 100, 0, false, false, 0, 0},
        {"set-up then the first frame", 0, 0, 0, 0, 100, 100, 0, true, false, 1, 0x30},
        {"facing 1 mirrors the angle", 1, 0, 1, 0, 100, 100, 0, true, false, 1, 0x3D0},
        {"facing 2 mirrors it too", 1, 0, 2, 0, 100, 100, 0, true, false, 1, 0x3D0},
        {"X at the lower bound: not drawn", 1, 0, 0, 0, -64 - 32, 100, 32, false, false, 1, 0x30},
        {"X just inside the lower bound", 1, 0, 0, 0, -63 - 32, 100, 32, true, false, 1, 0x30},
        {"X at 384 + the widening: not drawn", 1, 0, 0, 0, 384 + 32, 100, 32, false, false, 1, 0x30},
        {"X at 383 + the widening", 1, 0, 0, 0, 383 + 32, 100, 32, true, false, 1, 0x30},
        {"Y at the widened lower bound: not drawn", 1, 0, 0, 0, 100, -64 - 32, 32, false, false, 1, 0x30},
        {"Y just inside the widened lower bound", 1, 0, 0, 0, 100, -63 - 32, 32, true, false, 1, 0x30},
        {"Y at 480: not drawn", 1, 0, 0, 0, 100, 480, 32, false, false, 1, 0x30},
        {"Y at 479", 1, 0, 0, 0, 100, 479, 0, true, false, 1, 0x30},
        {"the animation ends: state 3, no draw", 1, 0, 0, 1, 100, 100, 0, false, false, 3, 0},
        {"frozen: not advanced, still drawn", 1, 1, 0, 1, 100, 100, 0, true, false, 1, 0x30},
        {"state 2 becomes 3", 2, 0, 0, 0, 100, 100, 0, false, false, 3, 0},
        {"state 3: drawn once more, freed", 3, 0, 0, 0, 100, 100, 0, true, true, 3, 0},
        {"state 4: nothing", 4, 0, 0, 0, 100, 100, 0, false, false, 4, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st272_module};
        // This is a global of the runtime, not part of the fixture, so it is put back to 0 after
        // the run; otherwise the next test would inherit the widening.
        sh2_wide_x = w.wide;
        st272_runtime(f);
        for (uint32_t a : {k0::F_06005C04, game::F_0606D6DE, k0::F_0600F0A8, k0::F_060093FA}) f.stub(a);
        f.stub(game::F_0606D66E, [&](sh2_ctx &c) { f.put8(c.r[4] + 12, w.ends); });
        // Stands in for the projection: it leaves the screen X and Y at 12 and 14 of the block it
        // is given, where the bounds test reads them.
        f.stub(game::F_0606D2BC, [&](sh2_ctx &c) {
            f.put16(c.r[4] + 12, (uint16_t)w.sx);
            f.put16(c.r[4] + 14, (uint16_t)w.sy);
        });
        f.fill(O, O + 212, 0);
        // Twelve different bytes, so the three longwords copied by the set-up can be told apart.
        for (uint32_t k = 0; k < 12; ++k) f.put8(game::SPRITES + k, (uint8_t)(0xA0 + k));
        f.put16(O + 2, w.state);
        f.put8(O + 187, w.facing);
        f.put16(O + 176, 0x30);
        // The scale 1.5 that multiplies the two base scales below: 0x100 becomes 0x180 and 0x200
        // becomes 0x300. The set-up first resets the second base to 1.0, so a new effect shows
        // 0x180 in both.
        f.put16(O + 164, 0x180);
        f.put16(O + 170, 0x100);
        f.put16(O + 172, 0x200);
        f.put16(O + 160, 0x1234);
        f.put8(FREEZE, w.freeze);
        f.c.r[4] = O;
        f.run(0x060A265Cu);
        sh2_wide_x = 0;
        EXPECT_EQ(f.get16(O + 2), w.state_after);
        EXPECT_EQ(drew(f), w.drawn);
        // Freeing has to be the last call of the run, since the effect's memory is no longer its
        // own afterwards.
        EXPECT_EQ(!f.calls.empty() && f.calls.back().addr == k0::F_060093FA, w.freed);
        if (w.freed) {
            EXPECT_EQ(f.calls.back().r[4], O);  // the run freed is the effect's
        }
        if (w.angle) {
            EXPECT_EQ(gt_hex(f.get16(O + 38)), gt_hex(w.angle));
            EXPECT_EQ(f.get16(O + 166), 0x180u);                          // 0x100 x 1.5
            EXPECT_EQ(f.get16(O + 168), w.state == 0 ? 0x180u : 0x300u);  // the base 1.0 once set up
            EXPECT_EQ(f.get16(O + 50), 0x1234u);
        }
        if (w.state == 0 && w.state_after == 1) {
            EXPECT_EQ(gt_hex(f.get32(O + 56)), "A0A1A2A3");
            EXPECT_EQ(gt_hex(f.get32(O + 76)), "A4A5A6A7");
            EXPECT_EQ(gt_hex(f.get32(O + 100)), "A8A9AAAB");
            EXPECT_EQ(f.get16(O + 18), 1u);
            EXPECT_EQ(f.get8(O + 92), 8u);
        }
        if (w.freeze && w.state == 0) {
            // No call at all and state still 0, so the whole set-up is left for a later frame and
            // is not half done.
            EXPECT_TRUE(f.calls.empty());
        }
    }
}

// The inner entries with the handler's frame pushed (R14, R13, R12, PR, MACL): 060A265E after the push of
// R14; 060A2798 with R4 = the requested angle; 060A27B0 with R4 = the screen X and R5 = the lower bound.
TEST(St272SpriteEffect, InnerEntries) {
    // pre is how many words of the handler's frame are already on the stack at that entry: one
    // just after the first push, five once the frame is complete.
    struct row {
        const char *name;
        uint32_t entry, pre;
        uint32_t r4, r5;
        uint8_t facing;
        bool drawn;
        uint16_t angle;
    } rows[] = {
        {"body: state 2 to 3", 0x060A265E, 1, O, 0, 0, false, 0x77},
        {"angle, facing 0", 0x060A2798, 5, 0x40, 0, 0, true, 0x40},
        {"angle, facing 1", 0x060A2798, 5, 0x40, 0, 1, true, 0x3C0},
        {"screen: X past R5", 0x060A27B0, 5, 10, 9, 0, true, 0x77},
        {"screen: X at R5", 0x060A27B0, 5, 10, 10, 0, false, 0x77},
        {"screen: Y at R5", 0x060A27B0, 5, 200, 100, 0, false, 0x77},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st272_module};
        f.stub(k0::F_0600F0A8);
        f.fill(O, O + 212, 0);
        // State 2 is the one the body entry turns into 3 without drawing.
        f.put16(O + 2, 2);
        // A marker for the angle: the entries past the angle's store, and the body in state 2,
        // must leave 0x77 here.
        f.put16(O + 38, 0x77);
        f.put8(O + 187, w.facing);
        // The screen position read from this entry on. Y is 100, so with R5 = 100 the effect is
        // not drawn even though X 200 passes: the same bound serves both.
        f.put16(O + 28, 100);
        f.put16(O + 30, 100);
        std::vector<uint32_t> words = {0x0E0E0E0Eu, 0x0D0D0D0Du, 0x0C0C0C0Cu, 0x06001234u, 0x4D4D4D4Du};
        for (uint32_t k = 0; k < w.pre; ++k) f.push_arg(words[k]);
        // The stack as it was before the pushes, which each exit must restore.
        const uint32_t top = f.c.r[15] + 4 * w.pre;
        f.c.r[14] = O;
        f.c.r[4] = w.r4;
        f.c.r[5] = w.r5;
        f.c.r[0] = 176;
        const uint32_t next = f.run_raw(w.entry);
        EXPECT_EQ(f.c.r[15], top);
        // Only a complete frame holds a return address and MACL, so only these rows check them;
        // the body row checks its new state instead.
        if (w.pre == 5) {
            EXPECT_EQ(gt_hex(next), "06001234");
            EXPECT_EQ(gt_hex(f.c.r[14]), "0E0E0E0E");
            EXPECT_EQ(gt_hex(f.c.macl), "4D4D4D4D");
        } else {
            EXPECT_EQ(f.get16(O + 2), 3u);
            EXPECT_EQ(gt_hex(f.c.r[14]), "0E0E0E0E");
        }
        EXPECT_EQ(drew(f), w.drawn);
        if (w.drawn) {
            // The drawing routine receives the block at 16, which contains the position at 28 and
            // 30 and the angle at 38.
            EXPECT_EQ(f.calls[0].r[4], O + 16);
        }
        EXPECT_EQ(gt_hex(f.get16(O + 38)), gt_hex(w.angle));
    }
}

}  // namespace
