// The anchored kind: the hold at the anchor and the start of the break-up, the smoke and sparks by the
// points left, and the break-up's debris, falling object and end.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "st282_rig.h"

namespace {

// Runs the anchored kind's guest routines against a small fake world and checks the memory and
// calls they leave behind. A test builds an anchored_rig, whose constructor fills guest memory and
// installs stubs, then overrides the actor's fields or registers, runs the code, and compares.
// Random numbers come from a list given by the test, so a row of draws decides which effects
// appear and where. The stubs copy the shared request records at the moment of the call, because a
// later request overwrites them. Two tests start part-way through a routine and so must first lay
// out its stack frame and registers by hand.
constexpr uint32_t A = 0x060C1000, OBJ = 0x060C5000;
constexpr uint32_t SPAWN = game::SPAWN_REQUEST, EMIT = game::EFFECT_REQUEST;
// As 16.16 fixed point these are 256.0, 128.0 and 32.0; being different, they show up a coordinate
// stored in the wrong field.
constexpr uint32_t X0 = 0x01000000, H0 = 0x00800000, D0 = 0x00200000;

// One spawn request as it stood when a spawn routine was called, with that routine's address in
// fn. The member order must match the braced list pushed by the stub below.
struct spawn_seen {
    uint32_t fn, x, height, depth, speed;
    uint16_t scale, word, colour;
    uint8_t action, byte54, facing;
};

// The stubs capture this rig's address, so it must stay where it was built while the fixture can
// still run; a copy's stubs would go on filling the first rig.
struct anchored_rig {
    guest_fixture f{&st282_module};
    std::vector<uint32_t> draws;
    // Counts calls, not values handed out, so it passes draws.size() when the code draws more
    // often than the script expects.
    size_t drawn = 0;
    std::vector<uint16_t> smoke;  // the kinds emitted
    std::vector<spawn_seen> spawns;
    // The obj argument is what the allocation stub returns; 0 plays the part of an allocation that
    // fails.
    explicit anchored_rig(std::vector<uint32_t> script, uint32_t obj = OBJ) : draws(std::move(script)) {
        st282_runtime(f);
        f.fill(A, A + 440, 0);
        // The object and the spawn record start as 0xEE bytes, so a field that nobody wrote is
        // told apart from one written as zero.
        f.fill(OBJ, OBJ + 320, 0xEE);
        f.fill(SPAWN, SPAWN + 56, 0xEE);
        for (uint32_t s :
             {game::F_0606C5F0, game::F_0606C612, game::F_0606943C, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
            f.stub(s);
        // The falling object's allocation entry is given 5 in R0, so this 3 can't be mistaken for
        // the count it passes on.
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, obj);
        // Past the end of the script a draw returns 0x5A5A rather than failing; the tests notice
        // through the count or the resulting position.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            c.r[0] = drawn < draws.size() ? draws[drawn] : 0x5A5A;
            ++drawn;
        });
        // Remainder of R1 by R0, left in R0. A zero divisor yields 0, which keeps the host from
        // dividing by zero.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Absolute value of R4, negated as unsigned so that 0x80000000 doesn't overflow a signed
        // integer.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606F9C2, [this](sh2_ctx &) { smoke.push_back((uint16_t)f.get16(EMIT + 24)); });
        // The routine's address is captured by value, since the loop variable is gone by the time
        // the stub runs.
        for (uint32_t fn : {game::F_060780CA, game::F_060787A4})
            f.stub(fn, [this, fn](sh2_ctx &) {
                spawns.push_back({fn, f.get32(SPAWN + 4), f.get32(SPAWN + 8), f.get32(SPAWN + 12),
                                  f.get32(SPAWN + 16), (uint16_t)f.get16(SPAWN + 42),
                                  (uint16_t)f.get16(SPAWN + 46), (uint16_t)f.get16(SPAWN + 50),
                                  (uint8_t)f.get8(SPAWN + 52), (uint8_t)f.get8(SPAWN + 54),
                                  (uint8_t)f.get8(SPAWN + 55)});
            });
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, D0);
        f.put16(A + act::SCALE, 0x100);
        // The X and Y factors differ so that offsets scaled by the wrong one fail: 15 across
        // becomes 30, 95 up becomes 285.
        f.put16(A + act::SCALE_X, 2);
        f.put16(A + act::SCALE_Y, 3);
        f.put16(A + act::DEPTH_BIAS, 5);
        f.put8(A + act::BIT, 4);
        // Full points mean no damage effects and no draws, so a test must lower them to see smoke
        // or sparks.
        f.put16(A + act::POINTS, 100);
        f.put16(A + act::POINTS_MAX, 100);
    }
    void step() {
        f.c.r[4] = A;
        f.run(st282::F_0609C180);
    }
};

// Runs the hold routine alone. Zero points still count as points left, so even with a reaction
// pending the actor is held; it takes a negative value and a nonzero reaction together to start
// the break-up.
TEST(St282Anchored, HeldOrBreakingUp) {
    struct row {
        const char *name;
        int16_t points;
        uint8_t reaction;
        bool held, breaks;
    };
    const row rows[] = {
        {"points left: held at the anchor", 0, 3, true, false},
        {"out, no reaction: left where it is", -1, 0, false, false},
        {"out with a reaction: the break-up", -1, 3, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        anchored_rig r{{}};
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::SIDE, 2);
        // The anchor's X and height live at offsets 216 and 224. They differ from X0 and H0, so a
        // held actor visibly moves.
        r.f.put32(A + 216, 0x00400000);
        r.f.put32(A + 224, 0x00600000);
        // A marker: the break-up clears this word, and the other two outcomes must leave the 7
        // alone.
        r.f.put32(A + 212, 7);
        r.f.c.r[4] = A;
        r.f.run(st282::F_0609C3A4);
        EXPECT_EQ(r.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(r.f.get16(A + act::STUN_MAX), 9999u);
        EXPECT_EQ(r.f.get8(A + act::SAVED_SIDE), 2u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), w.held ? "00400000" : gt_hex(X0));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.held ? "00600000" : gt_hex(H0));
        EXPECT_EQ(calls_to(r.f, game::F_0606C5F0).size(), w.breaks ? 1u : 0u);
        // Motion 17 is the break-up that the later tests set up directly.
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.breaks ? 114u : 0u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.breaks ? 17u : 0u);
        EXPECT_EQ(r.f.get32(A + 212), w.breaks ? 0u : 7u);
    }
}

// A roll hits when the draw leaves no remainder. The smoke divisor is points * 256 / maximum, at
// least 1: 99 of 100 gives 253, so 253 hits and 1 misses. The kinds fit 81 plus the draw's
// remainder by 6: 5 gives 86, 6 gives 81. With no points left sparks use 8, so draws of 8, 16 and
// 24 hit.
TEST(St282Anchored, SmokeAndSparksByThePointsLeft) {
    struct row {
        const char *name;
        int16_t points;
        uint8_t facing;
        std::vector<uint32_t> draws;
        std::vector<uint16_t> smoke;
        bool spark;
        // The expected offsets fit (draw % 32) - 16 across and 48 + draw % 48 up: draws 31 and 47
        // give 15 and 95, draws 0 and 48 give -16 and 48. An odd last draw gives action 9, an even
        // one 4.
        int32_t lx, ly;
        uint8_t spark_action;
    };
    const row rows[] = {
        {"at the maximum: nothing", 100, 0, {}, {}, false, 0, 0, 0},
        {"99 of 100: 1 in 253", 99, 0, {253, 5, 1, 252}, {86}, false, 0, 0, 0},
        {"none left: every smoke draw and 1 in 8 sparks",
         0,
         0,
         {7, 6, 9, 1, 8, 31, 47, 1},
         {81, 82},
         true,
         15,
         95,
         9},
        {"facing 1 mirrors the spark", 0, 1, {7, 6, 9, 1, 16, 0, 48, 2}, {81, 82}, true, -16, 48, 4},
        {"below zero: the ratio stays 1 and 8", -30, 0, {3, 2, 5, 0, 24, 16, 0, 0}, {83, 81}, true, 0, 48, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        anchored_rig r{w.draws};
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::DEPTH_BIAS, 5);
        r.step();
        // Matching the script's length proves that a missed roll skips the draws behind it, and
        // that full points make no roll at all.
        EXPECT_EQ(r.drawn, w.draws.size());
        EXPECT_EQ(r.smoke, w.smoke);
        if (!w.smoke.empty()) {
            // The record holds just the last smoke emitted, so these values are checked once even
            // when two kinds were seen.
            EXPECT_EQ(gt_hex(r.f.get32(EMIT + 4)), gt_hex(H0 - 3u * 0x6000u));
            EXPECT_EQ(gt_hex(r.f.get32(EMIT + 16)), gt_hex(H0 - 3u * 0x2000u));
            // One below the actor's depth bias of 5; the spark's word further down is one above
            // it.
            EXPECT_EQ(r.f.get16(EMIT + 26), 4u);
        }
        const auto sound = calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(r.spawns.size(), w.spark ? 1u : 0u);
        ASSERT_EQ(sound.size(), w.spark ? 1u : 0u);
        EXPECT_EQ(calls_to(r.f, game::F_0606943C).size(), 1u) << "GAME.BIN's motion step after them";
        if (!w.spark) continue;
        EXPECT_EQ(sound[0].r[4], 30u);
        const spawn_seen &s = r.spawns[0];
        EXPECT_EQ(gt_hex(s.fn), gt_hex(game::F_060780CA));
        // Facing 0 gives -1 and facing 1 gives +1.
        const int32_t sign = 2 * w.facing - 1;
        // The product is made unsigned before the shift because it may be negative. Facing 1 with
        // -16 gives -32, which shifts to 0xFFFFE000; subtracting that adds 0x2000, so X is
        // 0x01002000.
        EXPECT_EQ(gt_hex(s.x), gt_hex(X0 - ((uint32_t)(sign * w.lx * 2) << 8)));
        EXPECT_EQ(gt_hex(s.height), gt_hex(H0 - ((uint32_t)(w.ly * 3) << 8)));
        EXPECT_EQ(gt_hex(s.depth), gt_hex(D0));
        EXPECT_EQ(s.scale, 0x100u);
        EXPECT_EQ(s.word, 6u);
        EXPECT_EQ(s.colour, 0x1850u);
        EXPECT_EQ(s.action, w.spark_action);
        EXPECT_EQ(s.byte54, 0u);
        EXPECT_EQ(s.facing, w.facing);
    }
}

// Entered at the second smoke roll's kind draw (R0 = the draw): that smoke's kind, then the spark roll
// only.
TEST(St282Anchored, EnteredAtTheSecondSmokesKind) {
    anchored_rig r{{5}};
    r.f.put16(A + act::POINTS, 50);
    // Pushes the saved R14 down to R9, then the return address, the MACL word and a local word,
    // the order in which the routine's exit expects to pop them.
    for (uint32_t k = 14; k >= 9; --k) r.f.push_arg(k == 14 ? A : 0x0A000000u + k);
    r.f.push_arg(SH2_SENTINEL_PR);
    r.f.push_arg(0x80);
    r.f.push_arg(0);
    r.f.c.r[14] = A;
    // A draw of 7 leaves 1 by 6, hence smoke kind 82.
    r.f.c.r[0] = 7;
    // The smoke divisor already worked out by the skipped part: 50 * 256 / 100 = 128. The one
    // scripted draw, 5, is no multiple of 128 or of 8, so no spark follows.
    r.f.c.r[9] = 128;
    r.f.c.r[13] = EMIT;
    EXPECT_EQ(r.f.run_raw(0x0609C24Cu), SH2_SENTINEL_PR);
    EXPECT_EQ(r.smoke, std::vector<uint16_t>{82});
    EXPECT_EQ(r.drawn, 1u) << "the spark's roll only";
    EXPECT_EQ(calls_to(r.f, game::F_0606943C).size(), 1u);
}

// Entered inside frame 1's falling object, in the break-up's frame (R14 the actor, R12 = 0): at the
// allocation, with its count and bounds as the registers hold them (no count call); at the height
// store, with its terms in R1 to R3 and the object in R13 (no allocation, no record set-up). Both go
// on to the object's fields, the stat copy and the sound 24, the frame popped.
TEST(St282Anchored, FallingObjectEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        bool allocates;
        // Both entries take off the same amount: scale 3 makes 3 * 8 + 3 = 27, and 27 << 11 is
        // 0xD800, which equals 3 * 0x4800. The second starts 0x100 higher to prove that R1 is used
        // and not the actor's own height.
        uint32_t height;
    } rows[] = {
        {"at the allocation", 0x0609BFF4u, true, H0 - 3u * 0x4800u},
        {"at the height store", 0x0609C058u, false, (H0 + 0x100u) - ((24u + 3u) << 11)},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        anchored_rig r{{}};
        r.f.put8(A + act::MOTION, 17);
        r.f.put8(A + act::FRAME, 1);
        // The saved R14, R13, R12 and return address, four words in all; hence the stack pointer
        // must end 16 bytes higher.
        for (uint32_t v : {0x0A00000Eu, 0x0A00000Du, 0x0A00000Cu, SH2_SENTINEL_PR}) r.f.push_arg(v);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[14] = A, r.f.c.r[12] = 0;
        if (w.allocates) {
            r.f.c.r[0] = 5, r.f.c.r[4] = 176, r.f.c.r[5] = 528;
        } else {
            r.f.fill(OBJ, OBJ + 320, 0xEE);
            r.f.c.r[0] = 128, r.f.c.r[1] = H0 + 0x100u, r.f.c.r[2] = 3, r.f.c.r[3] = 24, r.f.c.r[13] = OBJ;
        }
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A00000E");
        EXPECT_EQ(gt_hex(r.f.c.r[13]), "0A00000D");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 16));
        EXPECT_EQ(calls_to(r.f, k0::F_060094F4).size(), 0u) << "the count is R0's";
        const auto alloc = calls_to(r.f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), w.allocates ? 1u : 0u);
        EXPECT_EQ(calls_to(r.f, game::F_0606CCFC).size(), w.allocates ? 1u : 0u);
        if (w.allocates) {
            EXPECT_EQ(alloc[0].r[6], 5u);
            EXPECT_EQ(alloc[0].r[4], 176u);
            EXPECT_EQ(alloc[0].r[5], 528u);
            EXPECT_EQ(gt_hex(alloc[0].r[7]), "0607B5EA");
            EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 44u);
        } else {
            EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 0xEEu) << "written before the entry";
        }
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::DEPTH)), gt_hex(D0));
        for (uint32_t off : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(r.f.get32(OBJ + off), 0u) << off;
        EXPECT_EQ(r.f.get32(OBJ + act::MOTION_WORD), 32u);
        EXPECT_EQ(r.f.get8(OBJ + act::SAVED_SIDE), 254u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + 8)), gt_hex(A));
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606F434)[0].r[5]), gt_hex(OBJ));
        const auto sound = calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].r[4], 24u);
        // The frame is popped before the jump, so the sound routine already sees the outer
        // caller's return address.
        EXPECT_EQ(gt_hex(sound[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
    }
}

// Runs the whole step with motion 17 set. The first row matches the debris row except for the
// ended animation, which shows that the end is tested first and stops the debris.
TEST(St282Anchored, BreakUp) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t tick;
        uint32_t obj;
        int debris;
        bool falls;
    };
    const row rows[] = {
        {"animation ended: the task ends", 0, 1, 8, OBJ, 0, false},
        {"frame 0, tick 8: debris", 0, 0, 8, OBJ, 3, false},
        {"frame 0, tick 6: none", 0, 0, 6, OBJ, 0, false},
        {"frame 1, first tick: the falling object", 1, 0, 0, OBJ, 0, true},
        {"frame 1 without a free run: nothing", 1, 0, 0, 0, 0, false},
        {"frame 1, later tick: nothing", 1, 0, 1, OBJ, 0, false},
        {"frame 2: nothing", 2, 0, 0, OBJ, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The two draws serve all three pieces of debris. A third draw would be 0x5A5A, whose
        // remainder by 32 is 26, giving an offset of 10 instead of 15.
        anchored_rig r{{31, 47}, w.obj};
        r.f.put8(A + act::MOTION, 17);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, w.tick);
        r.f.put16(A + act::STATE, 1);
        r.step();
        EXPECT_EQ(calls_to(r.f, game::F_0606943C).size(), 0u);
        EXPECT_EQ(r.f.get16(A + act::STATE), w.end ? 2u : 1u);
        ASSERT_EQ((int)r.spawns.size(), w.debris);
        for (const spawn_seen &s : r.spawns) {
            EXPECT_EQ(gt_hex(s.fn), gt_hex(game::F_060787A4));
            EXPECT_EQ(gt_hex(s.x), gt_hex(X0 + ((15u * 2u) << 8)));
            EXPECT_EQ(gt_hex(s.height), gt_hex(H0 - ((95u * 3u) << 8)));
            EXPECT_EQ(s.speed, 0xC000u);
            EXPECT_EQ(s.word, 5u);
            EXPECT_EQ(s.colour, 0x1840u);
            EXPECT_EQ(s.action, 66u);
            EXPECT_EQ(s.byte54, 0u);
            EXPECT_EQ(s.facing, 0u);
        }
        const auto sound = calls_to(r.f, k0::F_060082B4);
        const auto alloc = calls_to(r.f, k0::F_06009478);
        // The allocation is attempted on frame 1's first tick even in the row where it fails, so
        // the call count depends on frame and tick alone.
        EXPECT_EQ(alloc.size(), w.frame == 1 && w.tick == 0 ? 1u : 0u);
        if (w.debris) {
            ASSERT_EQ(sound.size(), 1u);
            EXPECT_EQ(sound[0].r[4], 23u);
            EXPECT_EQ(gt_hex(r.f.get32(SPAWN + 20)), "0000C000");
        }
        if (!w.falls) {
            if (!w.debris) {
                EXPECT_EQ(sound.size(), 0u);
            }
            // Still the fill byte: with no object returned, nothing may be written and no sound is
            // played.
            EXPECT_EQ(r.f.get8(OBJ + act::KIND), 0xEEu);
            continue;
        }
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), "0607B5EA");
        EXPECT_EQ(calls_to(r.f, k0::F_060094F4)[0].r[4], 320u);
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].r[4], 24u);
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CDB8)[0].r[4]), gt_hex(OBJ + 196));
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606F434)[0].r[5]), gt_hex(OBJ));
        EXPECT_EQ(r.f.get8(OBJ + act::KIND), 1u);
        EXPECT_EQ(r.f.get8(OBJ + act::ACTION), 11u);
        EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 44u);
        EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(X0));
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), gt_hex(H0 - 3u * 0x4800u));
        for (uint32_t off : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(r.f.get32(OBJ + off), 0u) << off;
        EXPECT_EQ(r.f.get32(OBJ + act::MOTION_WORD), 32u);
        EXPECT_EQ(r.f.get16(OBJ + 182), 64u);
        // One above the actor's depth bias of 5, while the scale and BIT below equal the actor's.
        EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 6u);
        EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 0x100u);
        EXPECT_EQ(r.f.get8(OBJ + act::BIT), 4u);
        EXPECT_EQ(r.f.get8(OBJ + act::SAVED_SIDE), 254u);
        EXPECT_EQ(r.f.get8(OBJ + act::FACING), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + 8)), gt_hex(A));
    }
}

}  // namespace
