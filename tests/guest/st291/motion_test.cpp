// The stage character's motion dispatcher (the aura spark, the mode table, the action choice on request)
// and its landing slam.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// Checks one tick of the motion dispatcher and of the landing slam it can reach. The dispatcher
// may first throw a spark, then picks a routine through a table of offsets indexed by the mode,
// and finally runs the action choice if the actor asks for it. The slam moves the character until
// it meets the floor, where it snaps to the floor, steps its frame and starts a shake and, if an
// object is free, a wave. Random draws, trigonometry and allocation are scripted, so positions
// come out exact.
constexpr uint32_t A = 0x060C1000u, OBJ = 0x060C2000u;
constexpr uint32_t DESC = game::SPAWN_REQUEST;
// Entry 0 is mode 17 and entry 25 mode 42. Offset 284 is the default case, so mode 18 (entry 1)
// takes the same path as modes 16 and 43, which lie outside the table. Mode 29 is entry 12, offset
// 146.
const int16_t TABLE[26] = {106, 284, 116, 126, 136, 116, 284, 284, 284, 284, 284, 284, 146,
                           156, 166, 176, 186, 196, 206, 216, 226, 236, 246, 256, 266, 276};

struct motion_rig {
    guest_fixture f{&st291_module};
    motion_rig() {
        st291_runtime(f);
        // The dispatcher reads its offsets from guest memory, so they are written there as
        // halfwords before any run.
        for (uint32_t k = 0; k < 26; ++k) f.put16(st291::MODE_CASES + 2 * k, (uint16_t)TABLE[k]);
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 256 ? 0x1000 : 0; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 256 ? 0 : 0x1000; });
        for (uint32_t s :
             {game::F_06077FFC, game::F_0606943C, st291::F_0609FA74, game::F_0606F06C, game::F_0606AA00,
              game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [](sh2_ctx &c) { c.r[0] = OBJ; });
        f.fill(A, A + 440, 0);
        // A non-zero pattern, unlike the actor's zeroes: a field expected to be 0 in the new
        // object must really have been written.
        f.fill(OBJ, OBJ + 384, 0xEE);
        f.put16(A + act::SCALE, 0x100);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    // Filters the log to the given addresses but keeps call order, so unrelated calls such as
    // arithmetic helpers do not disturb the comparison.
    std::vector<uint32_t> routines(std::vector<uint32_t> of) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            for (uint32_t a : of)
                if (r.addr == a) v.push_back(a);
        return v;
    }
};

TEST(St291CharMotion, ModeTableAndTheChoiceRequest) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        uint32_t routine;
        bool choice;
        uint8_t rerun_after;
    };
    // The request byte matters by value: 1 runs the choice after the mode routine and is cleared,
    // while 2 runs nothing and is kept.
    const row rows[] = {
        {"mode 16: GAME.BIN's step", 16, 0, game::F_0606943C, false, 0},
        {"mode 17: offset 106", 17, 0, st291::F_0609C5D2, false, 0},
        {"mode 18: offset 284, GAME.BIN's step", 18, 0, game::F_0606943C, false, 0},
        {"mode 29: the column attack, then the choice", 29, 1, st291::F_0609D0A4, true, 0},
        {"mode 42: the slam, request 2 kept", 42, 2, st291::F_0609F198, false, 2},
        {"mode 43: GAME.BIN's step", 43, 0, game::F_0606943C, false, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_rig r;
        // The mode's own routine is replaced too, so the row tests the dispatch and not the
        // motion.
        r.f.stub(w.routine, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        // 0xFFFF is -1 as a signed halfword.
        r.f.put16(A + act::POINTS, 0xFFFF);  // no spark
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.run(st291::F_0609FADE);
        std::vector<uint32_t> want = {w.routine};
        if (w.choice) want.push_back(st291::F_0609FA74);
        // The order counts: the choice comes after the motion step, so it sees the actor as that
        // step left it.
        EXPECT_EQ(r.routines({w.routine, st291::F_0609FA74}), want);
        EXPECT_EQ(gt_hex(calls_to(r.f, w.routine).at(0).r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun_after);
        EXPECT_TRUE(calls_to(r.f, game::F_06077FFC).empty()) << "no spark below 0 points";
    }
}

TEST(St291CharMotion, AuraSpark) {
    struct row {
        const char *name;
        uint16_t ticks;
        std::vector<uint32_t> draws;  // the angle, the height, the radius
        bool spark;
        uint32_t x, height, depth;
    };
    // The spark starts 32 above the character and the height draw adds to that: 8 gives 40, 0
    // gives 32. At angle 256 the radius acts sideways only, and a radius of 16 comes out as 4.0,
    // since 0x1000 / 0x400 is 4. The depth is copied unchanged.
    const row rows[] = {
        {"tick 3: none", 3, {}, false, 0, 0, 0},
        {"tick 8, the angle of the sine, radius 16",
         8,
         {256, 8, 16},
         true,
         0x01000000u + (0x1000 / 0x400) * 256 * 256,
         0x01000000u - 40 * 256 * 256,
         0x00200000},
        {"radius 0: straight above",
         16,
         {256, 0, 0},
         true,
         0x01000000,
         0x01000000u - 32 * 256 * 256,
         0x00200000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_rig r;
        // The draws are handed out in this order, so a change in the order of the random calls
        // would move the spark.
        if (w.draws.size() == 3) r.f.random_script({w.draws[0], w.draws[1], w.draws[2]});
        r.f.put16(A + act::TICKS, w.ticks);
        // Mode 2 is below the table, so the tick ends in the stubbed common step and the spark is
        // left as the result.
        r.f.put8(A + act::MOTION, 2);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(A + act::HEIGHT, 0x01000000);
        r.f.put32(A + act::DEPTH, 0x00200000);
        r.f.put8(A + act::FACING, 1);
        r.run(st291::F_0609FADE);
        EXPECT_EQ(calls_to(r.f, game::F_06077FFC).size(), w.spark ? 1u : 0u);
        if (!w.spark) continue;
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 12)), gt_hex(w.depth));
        EXPECT_EQ(r.f.get16(DESC + 42), 32u);
        EXPECT_EQ(r.f.get32(DESC + 32), 2048u);
        EXPECT_EQ(r.f.get16(DESC + 40), 64u);
        EXPECT_EQ(r.f.get8(DESC + 52), 17u);
        EXPECT_EQ(r.f.get8(DESC + 54), 2u);
        EXPECT_EQ(r.f.get16(DESC + 50), 6288u);
        EXPECT_EQ(r.f.get8(DESC + 55), 1u);
    }
}

TEST(St291CharMotion, LandingSlam) {
    struct row {
        const char *name;
        uint8_t frame, len, end, facing;
        uint32_t height, vh;
        bool room;
        uint32_t x_after, height_after;
        uint8_t frame_after;
        bool wave, shake, stand;
    };
    // clang-format off
    const row rows[] = {
        {"frame 2, not held: nothing moves", 2, 8, 0, 0, 0, 0x10000, true, 0x01000000, 0, 2, false, false, false},
        {"frame 3 in the air: flies", 3, 8, 0, 0, 0xFFF00000, 0x10000, true, 0x01040000, 0xFFF10000, 3, false, false, false},
        {"a held frame, facing 1: flies back", 5, 255, 0, 1, 0xFFF00000, 0x10000, true, 0x00FC0000, 0xFFF10000, 5, false, false, false},
        {"reaching the floor: landed, the wave and the shake", 3, 8, 0, 0, 0xFFFF8000, 0x10000, true, 0x01040000, 0, 4, true, true, false},
        {"landing without room: the shake only", 3, 8, 0, 0, 0xFFFF8000, 0x10000, false, 0x01040000, 0, 4, false, true, false},
        {"landing with the end flag: standing too", 3, 8, 1, 0, 0xFFFF8000, 0x10000, true, 0x01040000, 0, 4, true, true, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_rig r;
        // Overrides the rig's allocator; the shake must not depend on the wave's object.
        if (!w.room) r.f.stub_ret(k0::F_06009478, 0);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FRAME_LEN, w.len);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(A + act::VX, 0x00040000);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::VHEIGHT, w.vh);
        r.f.put16(A + act::SCALE_X, 0x40);
        // Starts at 5 so that the 0 expected after landing shows a restart of the new frame.
        r.f.put16(A + act::FRAME_TIMER, 5);
        r.run(st291::F_0609F198);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        if (w.frame != 2) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        }
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(calls_to(r.f, game::F_0606CDB8).size(), w.wave ? 1u : 0u);
        EXPECT_EQ(calls_to(r.f, game::F_0606F06C).size(), w.shake ? 1u : 0u);
        EXPECT_EQ(calls_to(r.f, game::F_0606AA00).size(), w.stand ? 1u : 0u);
        // The allocation is checked here and not under the wave, because it is attempted even when
        // it fails.
        if (w.shake) {
            const call_rec &s = calls_to(r.f, game::F_0606F06C)[0];
            EXPECT_EQ(gt_hex(s.r[4]), gt_hex(game::SHAKE));
            EXPECT_EQ(s.r[5], 16u);
            EXPECT_EQ(s.r[6], 64u);
            EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0u);
            EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478)[0].r[7]), gt_hex(game::F_0607C074));
        }
        if (w.wave) {
            // The wave is placed from the position after this tick's move: 0x01040000 plus 0x40 <<
            // 12, which is 4.0, gives 0x01080000.
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(0x01040000u + (0x40u << 12)))
                << "+166 / 16 ahead";
            EXPECT_EQ(r.f.get32(OBJ + act::HEIGHT), 0u);
            EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 27u);
            EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 6256u);
            EXPECT_EQ(r.f.get16(OBJ + 182), 32u);
            EXPECT_EQ(r.f.get8(OBJ + act::KIND), 0u);
            EXPECT_EQ(r.f.get8(OBJ + act::BOX_PAT), 1u);
            EXPECT_EQ(r.f.get32(OBJ + act::MOTION_WORD), 64u);
            EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 0x100u);
            // The wave does not inherit the character's speed of 4.0.
            EXPECT_EQ(r.f.get32(OBJ + act::VX), 0u);
        }
    }
}

}  // namespace
