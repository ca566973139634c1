// The beamer's sprite effect: the spawner's copies and its full table, the handler's set-up from
// GAME.BIN's effect sprites, the scales, the mirrored frame, the screen window, updates held, the
// animation's end and the free.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Runs the effect's handler on an object at O and its spawner on a 56-byte description at D, with
// the kernel and GAME.BIN routines stubbed to count calls and leave the results the code reads
// next. The rig prepares an object in a chosen state; the tests then vary the screen position, the
// hold byte or the animation's end and look at the fields and the calls. A new object goes from
// state 0 to 1 at set-up, from 1 to 3 when its animation ends, and is freed in state 3. The last
// test enters both routines midway, on a stack frame it builds itself.
constexpr uint32_t O = 0x060C6000u;  // the effect object
constexpr uint32_t D = 0x060C5000u;  // the spawn description
// Set-up copies three consecutive pointers from here, to +56, +76 and +100 of the object.
constexpr uint32_t SPRITES = 0x06095694u;

struct effect_rig {
    guest_fixture f{&st121_module};
    // What the placement stub writes as the object's screen position. The stub reads these when
    // called, so a test can change them after building the rig.
    int32_t screen_x = 100, screen_y = 100;
    uint8_t end_after = 0;  // the animation-end byte the advance leaves
    // The stubs capture this, so a rig has to stay where it was built.
    explicit effect_rig(uint16_t state) {
        f.fill(O, O + 256, 0);
        f.put16(O + obj::RUN, 2);
        f.put16(O + obj::STATE, state);
        f.put16(O + obj::SCALE, 0xFF80);  // -0.5: the division rounds toward zero
        // Stretches are in 1/256 units: the vertical one, 0x80, is a half and turns the scale of
        // -128 into -64, read back as 0xFFC0.
        f.put16(O + obj::STRETCH_X, 0x201);
        f.put16(O + obj::STRETCH_Y, 0x80);
        f.put32(SPRITES, 0x06100000u);
        f.put32(SPRITES + 4, 0x06100400u);
        f.put32(SPRITES + 8, 0x06100800u);
        f.put8(k0::STORY_PAUSE, 0);
        st121_runtime(f);
        for (uint32_t a : {k0::F_0600F0A8, k0::F_060093FA, game::F_0606D6DE, k0::F_06005C04}) f.stub(a);
        // Stands in for the animation's advance. The end byte changes only if the handler really
        // calls it, which the held row of the life cycle test relies on.
        f.stub(game::F_0606D66E, [this](sh2_ctx &) { f.put8(O + obj::ANIM_END, end_after); });
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            // A handler that went on using R4 as the object after this call would read from
            // address 0.
            c.r[4] = 0;  // R4 is not kept across the placement
            f.put16(O + obj::SCREEN_X, (uint16_t)screen_x);
            f.put16(O + obj::SCREEN_Y, (uint16_t)screen_y);
        });
        f.c.r[4] = O;
    }
    size_t n(uint32_t a) const { return st121_calls_to(f, a).size(); }
};

TEST(St121SpriteEffect, Spawner) {
    // The zero round gives the spawner a failed allocation, which must return 0 and leave the
    // object's memory as it was filled.
    for (const uint32_t got : {O, 0u}) {
        SCOPED_TRACE(got ? "allocated" : "no run free");
        guest_fixture f{&st121_module};
        f.fill(O, O + 212, 0x5A);
        // Each byte is its own offset plus one, so a copy from the wrong place or of the wrong
        // width shows: the halfword at +42 reads 0x2B2C.
        for (uint32_t k = 0; k < 56; ++k) f.put8(D + k, (uint8_t)(k + 1));
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 212 ? 2 : 9; });
        f.stub(k0::F_06009478, [got](sh2_ctx &c) {
            // The prepared address comes back only when the size class, the count and the handler
            // are all right. A wrong argument gives 1, which fails the check on R0 in both rounds.
            c.r[0] =
                c.r[4] == 0xB0 && c.r[5] == 0x210 && c.r[6] == 2 && c.r[7] == st121::F_0609B33C ? got : 1;
        });
        // The junk in R0 makes the spawner reload the object's address for its return value
        // instead of trusting what the last clear left.
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0x0BADF00Du; });  // the clears leave R0 undefined
        f.c.r[4] = D;
        f.run(st121::F_0609B51C);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(got));
        if (!got) {
            EXPECT_EQ(f.get32(O + obj::PARENT), 0x5A5A5A5Au) << "nothing written";
            EXPECT_TRUE(st121_calls_to(f, game::F_0606CCFC).empty());
            continue;
        }
        // The object itself and three blocks inside it, at +76, +100 and +120, are cleared by one
        // routine apiece.
        const std::pair<uint32_t, uint32_t> clears[] = {{game::F_0606CCFC, O},
                                                        {game::F_0606CD04, O + 76},
                                                        {game::F_0606CD3A, O + 100},
                                                        {game::F_0606CD5C, O + 120}};
        for (const auto &[fn, arg] : clears) {
            const auto v = st121_calls_to(f, fn);
            ASSERT_EQ(v.size(), 1u);
            EXPECT_EQ(gt_hex(v[0].r[4]), gt_hex(arg));
        }
        // Destination, source and width in bytes. The description's first longword goes to +8, so
        // the object keeps the value that the spawner was given there.
        const struct {
            uint32_t at, from, width;
        } copies[] = {{160, 50, 2}, {124, 4, 4},  {128, 8, 4}, {132, 12, 4}, {164, 42, 2},
                      {136, 16, 4}, {156, 36, 4}, {86, 52, 1}, {196, 54, 1}, {187, 55, 1},
                      {176, 44, 2}, {174, 46, 2}, {8, 0, 4}};
        for (const auto &k : copies) {
            // The wanted value is read from the description with the copy's own width, so one loop
            // serves bytes, halfwords and longwords.
            const uint32_t want = k.width == 4   ? f.get32(D + k.from)
                                  : k.width == 2 ? f.get16(D + k.from)
                                                 : f.get8(D + k.from);
            const uint32_t have = k.width == 4   ? f.get32(O + k.at)
                                  : k.width == 2 ? f.get16(O + k.at)
                                                 : f.get8(O + k.at);
            EXPECT_EQ(gt_hex(have), gt_hex(want)) << "+" << k.at;
        }
    }
}

// The first call sets the object up from GAME.BIN's sprites and plays the first frame at once.
TEST(St121SpriteEffect, SetUp) {
    effect_rig r(0);
    guest_fixture &f = r.f;
    // The 0x77 fill makes the zeros and defaults expected below count as writes. The scale, facing
    // and heading follow it so that the fill cannot overwrite them.
    f.fill(O + 80, O + 200, 0x77);
    f.put16(O + obj::SCALE, 0x180);
    f.put8(O + obj::FACING, 0);
    f.put16(O + obj::HEADING, 0x40);
    f.run(st121::F_0609B33C);
    EXPECT_EQ(gt_hex(st121_calls_to(f, k0::F_06005C04)[0].r[4]), gt_hex(O + 16));
    EXPECT_EQ(f.get16(O + 18), 1u);
    EXPECT_EQ(gt_hex(f.get32(O + 56)), "06100000");
    EXPECT_EQ(gt_hex(f.get32(O + 76)), "06100400");
    EXPECT_EQ(gt_hex(f.get32(O + 100)), "06100800");
    EXPECT_EQ(f.get16(O + 84), 0xFFFFu);
    EXPECT_EQ(f.get8(O + 92), 8u);
    for (uint32_t b : {87u, 88u, 89u, 188u, 189u}) EXPECT_EQ(f.get8(O + b), 0u) << b;
    // Set-up replaces the filled stretch with 0x100, a factor of one, which is why the scale of
    // 0x180 reaches +166 unchanged.
    EXPECT_EQ(f.get16(O + 170), 0x100u);
    EXPECT_EQ(f.get16(O + 172), 0x100u);
    EXPECT_EQ(f.get32(O + 120), 0u);
    EXPECT_EQ(f.get16(O + obj::STATE), 1u);
    EXPECT_EQ(f.get16(O + 166), 0x180u);
    // State 0 does not wait for the next update: the same call goes on through the running code,
    // so it advances and draws once.
    EXPECT_EQ(r.n(game::F_0606D66E), 1u);
    EXPECT_EQ(f.get16(O + 38), 0x40u);
    EXPECT_EQ(gt_hex(st121_calls_to(f, k0::F_0600F0A8)[0].r[4]), gt_hex(O + 16));
}

// The running frame: scales, the frame loaded, the placement, the angle, the screen window.
TEST(St121SpriteEffect, Running) {
    struct row {
        const char *name;
        int32_t wide, x, y;
        uint8_t facing;
        bool drawn;
    };
    // The bounds are exclusive: X must lie between -64 and 384 and Y between -64 and 480. A
    // widening of 53 moves the X bounds to -117 and 437 and Y's lower bound to -117 as well, but
    // leaves Y's upper bound at 480.
    const row rows[] = {
        {"inside", 0, 100, 100, 0, true},         {"X -63", 0, -63, 100, 0, true},
        {"X -64", 0, -64, 100, 0, false},         {"X 383, facing 1", 0, 383, 100, 1, true},
        {"X 384", 0, 384, 100, 0, false},         {"Y -64", 0, 100, -64, 0, false},
        {"Y -63", 0, 100, -63, 0, true},          {"Y 479", 0, 100, 479, 0, true},
        {"Y 480", 0, 100, 480, 0, false},         {"facing 2: only the angle mirrored", 0, 100, 100, 2, true},
        {"wide: X -116", 53, -116, 100, 0, true}, {"wide: X -117", 53, -117, 100, 0, false},
        {"wide: X 436", 53, 436, 100, 0, true},   {"wide: X 437", 53, 437, 100, 0, false},
        {"wide: Y -116", 53, 100, -116, 0, true}, {"wide: Y 480 not widened", 53, 100, 480, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        effect_rig r(1);
        // This is a global that the handler reads during the run. It is set back to 0 straight
        // afterwards, before an ASSERT can leave the test, or later tests would run with the wide
        // bounds.
        sh2_wide_x = w.wide;
        r.screen_x = w.x;
        r.screen_y = w.y;
        guest_fixture &f = r.f;
        f.put8(O + obj::FACING, w.facing);
        f.put16(O + 176, 0x30);
        f.put16(O + 80, 5);
        f.put8(O + 93, 3);
        // The top bit is set on purpose: +24 must read 0x009A, where a sign-extended copy would
        // read 0xFF9A.
        f.put8(O + 91, 0x9A);
        f.put16(O + 160, 0x1234);
        f.run(st121::F_0609B33C);
        sh2_wide_x = 0;
        EXPECT_EQ(f.get16(O + 166), 0xFF00u) << "-128 x 0x201 / 256 = -256.5: -256, toward zero";
        EXPECT_EQ(f.get16(O + 168), 0xFFC0u);
        // Only bit 0 of the facing negates this offset, so 5 becomes -5 for facing 1 and stays 5
        // for facing 2.
        EXPECT_EQ(f.get16(O + 80), w.facing & 1 ? 0xFFFBu : 5u);
        // The facing is XORed with the 3 at +93 and shifted up by four: facing 0 gives 0x30,
        // facing 1 gives 0x20 and facing 2 gives 0x10.
        EXPECT_EQ(f.get16(O + 36), (uint32_t)(((w.facing ^ 3) & 0xFF) << 4));
        EXPECT_EQ(f.get16(O + 24), 0x9Au);
        EXPECT_EQ(f.get16(O + 50), 0x1234u);
        // A full turn is 1024, so mirroring 0x30 gives 976. Any facing other than 0 does this,
        // unlike the offset above.
        EXPECT_EQ(f.get16(O + 38), w.facing ? 1024u - 0x30 : 0x30u);
        const auto place = st121_calls_to(f, game::F_0606D2BC);
        ASSERT_EQ(place.size(), 1u);
        EXPECT_EQ(place[0].r[4], O + 16);
        EXPECT_EQ(place[0].r[5], O + 120);
        EXPECT_EQ(place[0].r[6], O + 76);
        const auto draws = st121_calls_to(f, k0::F_0600F0A8);
        ASSERT_EQ(draws.size(), w.drawn ? 1u : 0u);
        if (w.drawn) {
            EXPECT_EQ(gt_hex(draws[0].r[4]), gt_hex(O + 16));
        }
        // Being off the screen skips the draw but does not end the effect; it stays in the running
        // state.
        EXPECT_EQ(f.get16(O + obj::STATE), 1u);
    }
}

// Updates held, the animation's end, and the states after.
TEST(St121SpriteEffect, Lifecycle) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t hold, end_after;
        uint16_t state_after;
        size_t advances, loads, draws, frees;
    };
    // When the animation ends, that call neither loads nor draws and moves to state 3; the next
    // call makes the last draw and frees the object. While held, the frame is loaded and drawn
    // again without an advance, so the end byte that the stub would leave is never set.
    const row rows[] = {
        {"new, held: waits", 0, 1, 0, 0, 0, 0, 0, 0},
        {"held: the same frame drawn, no end", 1, 1, 1, 1, 0, 1, 1, 0},
        {"the animation ends: not drawn", 1, 0, 1, 3, 1, 0, 0, 0},
        {"state 2", 2, 0, 0, 3, 0, 0, 0, 0},
        {"state 3: last draw, freed", 3, 0, 0, 3, 0, 0, 1, 1},
        {"state 4: nothing", 4, 0, 0, 4, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        effect_rig r(w.state);
        r.end_after = w.end_after;
        r.f.put8(k0::STORY_PAUSE, w.hold);
        // A nonzero pattern to start from, so that the zero expected with the free is seen to be
        // written.
        r.f.put16(O + 24, 0x55);
        r.f.run(st121::F_0609B33C);
        EXPECT_EQ(r.f.get16(O + obj::STATE), w.state_after);
        EXPECT_EQ(r.n(game::F_0606D66E), w.advances);
        EXPECT_EQ(r.n(game::F_0606D6DE), w.loads);
        EXPECT_EQ(r.n(k0::F_0600F0A8), w.draws);
        EXPECT_EQ(r.n(k0::F_060093FA), w.frees);
        if (w.frees) {
            EXPECT_EQ(r.f.get16(O + 24), 0u);
            EXPECT_EQ(st121_calls_to(r.f, k0::F_060093FA)[0].r[4], O);
        }
    }
}

// The entries inside the handler and the spawner, each on its frame (the handler's R14, R13, R12, PR and
// MACL, the spawner's R14, R13 and PR pushed) with the registers the guest has there.
TEST(St121SpriteEffect, EntriesInside) {
    // regs runs after the frame has been pushed and R14 set, so a row can override either; check
    // runs once the routine has returned.
    struct row {
        const char *name;
        uint32_t entry;
        bool spawner;
        std::function<void(effect_rig &, sh2_ctx &)> regs;
        std::function<void(effect_rig &)> check;
    };
    const row rows[] = {
        {"the mirrored turn from R4, then the screen test", 0x0609B480u, false,
         [](effect_rig &, sh2_ctx &c) { c.r[4] = 0x30; },
         [](effect_rig &r) {
             EXPECT_EQ(r.f.get16(O + 38), 1024u - 0x30);
             EXPECT_EQ(r.n(k0::F_0600F0A8), 1u);
             // The entry lies past the placement, so the position already in the object is the one
             // tested.
             EXPECT_EQ(r.n(game::F_0606D2BC), 0u);
         }},
        {"the screen test from R0 and R5: inside", 0x0609B48Eu, false,
         [](effect_rig &, sh2_ctx &c) { c.r[0] = 100, c.r[5] = (uint32_t)-64; },
         [](effect_rig &r) { EXPECT_EQ(r.n(k0::F_0600F0A8), 1u); }},
        {"the screen test: X at the bound in R5", 0x0609B48Eu, false,
         [](effect_rig &, sh2_ctx &c) { c.r[0] = (uint32_t)-64, c.r[5] = (uint32_t)-64; },
         [](effect_rig &r) { EXPECT_EQ(r.n(k0::F_0600F0A8), 0u); }},
        {"the screen test: R5 bounds Y too", 0x0609B48Eu, false,
         [](effect_rig &r, sh2_ctx &c) {
             // A Y of -100 fails the usual bound of -64 but passes the -200 in R5. One register
             // serves as the lower bound for both axes, which is why the widened run above still
             // draws at Y -116.
             r.f.put16(O + obj::SCREEN_Y, (uint16_t)-100);
             c.r[0] = 100, c.r[5] = (uint32_t)-200;
         },
         [](effect_rig &r) { EXPECT_EQ(r.n(k0::F_0600F0A8), 1u); }},
        {"the ending: the state from R0, pattern R13, drawn once, freed", 0x0609B4F2u, false,
         [](effect_rig &, sh2_ctx &c) { c.r[0] = 3, c.r[13] = 0; },
         [](effect_rig &r) {
             // The entry stores what R0 and R13 hold, so the 3 and the 0 given there turn up as
             // the state and the pattern.
             EXPECT_EQ(r.f.get16(O + obj::STATE), 3u);
             EXPECT_EQ(r.f.get16(O + 24), 0u);
             EXPECT_EQ(r.n(k0::F_0600F0A8), 1u);
             EXPECT_EQ(st121_calls_to(r.f, k0::F_060093FA)[0].r[4], O);
         }},
        {"the spawner's count through R3", 0x0609B526u, true,
         [](effect_rig &, sh2_ctx &c) { c.r[3] = k0::F_060094F4, c.r[13] = D; },
         [](effect_rig &r) {
             EXPECT_EQ(st121_calls_to(r.f, k0::F_060094F4)[0].r[4], 212u);
             EXPECT_EQ(st121_calls_to(r.f, k0::F_06009478)[0].r[7], st121::F_0609B33C);
             EXPECT_EQ(r.n(game::F_0606CD5C), 1u);
             EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(O));
             EXPECT_EQ(gt_hex(r.f.get32(O + 8)), gt_hex(r.f.get32(D)));
         }},
        {"the spawner's third clear through R3", 0x0609B552u, true,
         [](effect_rig &, sh2_ctx &c) { c.r[3] = game::F_0606CD3A, c.r[13] = D, c.r[14] = O; },
         [](effect_rig &r) {
             // Entering at the third clear skips the allocation and the first two clears, while
             // the last clear and the copies still run.
             EXPECT_EQ(r.n(k0::F_06009478), 0u);
             EXPECT_EQ(r.n(game::F_0606CD04), 0u);
             EXPECT_EQ(st121_calls_to(r.f, game::F_0606CD3A)[0].r[4], O + 100);
             EXPECT_EQ(st121_calls_to(r.f, game::F_0606CD5C)[0].r[4], O + 120);
             EXPECT_EQ(r.f.get16(O + 160), r.f.get16(D + 50));
             EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(O));
         }},
        {"the spawner's last copies, the turn at R13 + R0", 0x0609B5C0u, true,
         [](effect_rig &, sh2_ctx &c) { c.r[0] = 44, c.r[13] = D, c.r[14] = O; },
         [](effect_rig &r) {
             // All the calls lie before this entry; what remains is plain copying and the return.
             EXPECT_TRUE(r.f.calls.empty());
             EXPECT_EQ(r.f.get16(O + 176), r.f.get16(D + 44));
             EXPECT_EQ(r.f.get16(O + 174), r.f.get16(D + 46));
             EXPECT_EQ(gt_hex(r.f.get32(O + 8)), gt_hex(r.f.get32(D)));
             EXPECT_EQ(r.f.get16(O + 160), 0u) << "the earlier copies are not made again";
             EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(O));
         }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        effect_rig r(1);
        guest_fixture &f = r.f;
        for (uint32_t k = 0; k < 56; ++k) f.put8(D + k, (uint8_t)(k + 1));
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 2; });
        f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = O; });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}) f.stub(a);
        // Entries past the placement never get a Y from its stub, so one inside the window is put
        // in here. Without it the X cases would not be tested alone.
        f.put16(O + obj::SCREEN_Y, 100);
        const uint32_t sp = f.c.r[15];
        // Listed in push order, so the last word is the first popped. The handler's frame has two
        // more words than the spawner's, for R12 and MACL.
        const std::vector<uint32_t> frame =
            w.spawner
                ? std::vector<uint32_t>{0xC0DE0E14u, 0xC0DE0E13u, 0xC0DE0001u}
                : std::vector<uint32_t>{0xC0DE0E14u, 0xC0DE0E13u, 0xC0DE0E12u, 0xC0DE0001u, 0xC0DE0AC1u};
        for (uint32_t v : frame) f.push_arg(v);
        // The rows that start before the spawner's allocation leave this value in place, and the
        // allocation's result takes over.
        f.c.r[14] = O;
        w.regs(r, f.c);
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.next), "C0DE0001");
        // The stack pointer was noted before the frame went on, so equality means that the routine
        // popped exactly what was pushed.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "C0DE0E14");
        EXPECT_EQ(gt_hex(f.c.r[13]), "C0DE0E13");
        w.check(r);
    }
}

}  // namespace
