// The stage's effect object: the spawner's copies and its failure, and the handler's states (the set-up
// held and done, the drift and mirroring by the facing, the widened screen test, the end and the free).
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"

namespace {

constexpr uint32_t OWNER = 0x060C1000u, OBJ = 0x060C2000u, REQ = game::SPAWN_REQUEST;

// Runs the spawner once with an object and once with 0 from the allocator, and checks the
// arguments of the allocation, the blocks cleared and where each request field lands.
TEST(St301Effect, SpawnCopiesTheRequest) {
    for (uint32_t got : {OBJ, 0u}) {
        SCOPED_TRACE(got ? "allocated" : "no free run");
        guest_fixture f{&st301_module};
        // 0x33 is no byte of the request, so a field the spawner skips stays recognisable.
        f.fill(OBJ, OBJ + 256, 0x33);
        // Every byte differs, 0x40 to 0x77, so a copy from the wrong offset gives a wrong value.
        for (uint32_t i = 0; i < 56; ++i) f.put8(REQ + i, 0x40 + i);
        // This 2 must come back as R6 of the allocation that follows.
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, got);
        for (uint32_t s : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub_ret(s, 0);
        f.c.r[4] = REQ;
        f.run(st301::F_0609D7CA);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(got));
        EXPECT_EQ(f.calls[0].r[4], 212u);
        const call_rec &a = f.calls[1];
        // The allocation asks for 176 and 528 and passes the handler's address in R7, which ties
        // the new object to the routine the other tests run.
        EXPECT_EQ(a.r[4], 176u);
        EXPECT_EQ(a.r[5], 528u);
        EXPECT_EQ(a.r[6], 2u);
        EXPECT_EQ(gt_hex(a.r[7]), gt_hex(st301::F_0609D5E0));
        // Without an object the spawner has to stop after its two calls and write nothing, since
        // its pointer is 0.
        if (!got) {
            EXPECT_EQ(f.calls.size(), 2u);
            f.expect_ram_only({});
            continue;
        }
        std::vector<uint32_t> clears;
        for (size_t i = 2; i < f.calls.size(); ++i) clears.push_back(f.calls[i].r[4]);
        // The object itself and three blocks inside it are cleared, in this order.
        EXPECT_EQ(clears, (std::vector<uint32_t>{OBJ, OBJ + 76, OBJ + 100, OBJ + 120}));
        EXPECT_EQ(f.get16(OBJ + 160), f.get16(REQ + 50));
        EXPECT_EQ(f.get16(OBJ + 164), f.get16(REQ + 42));
        // Three position words go to +124, and the six words behind them in the request to +136
        // onward, the first three being the drift per step.
        for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(f.get32(OBJ + 124 + 4 * i), f.get32(REQ + 4 + 4 * i));
        for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(f.get32(OBJ + 136 + 4 * i), f.get32(REQ + 16 + 4 * i));
        EXPECT_EQ(f.get8(OBJ + 86), 0x40u + 52);
        EXPECT_EQ(f.get8(OBJ + 196), 0x40u + 54);
        EXPECT_EQ(f.get8(OBJ + 187), 0x40u + 55);
        EXPECT_EQ(f.get16(OBJ + 176), f.get16(REQ + 44));
        EXPECT_EQ(f.get16(OBJ + 174), f.get16(REQ + 46));
        EXPECT_EQ(f.get32(OBJ + 8), f.get32(REQ + 0));
        EXPECT_EQ(f.get16(OBJ + 182), 0x3333u) << "+40 and +48 are not read";
        EXPECT_EQ(f.get16(OBJ + 178), 0x3333u);
    }
}

// An object with its owner, prepared for one run of the handler in a chosen state. Stubs append
// their address to order, so a test sees which stages ran and in what sequence, and they write the
// fields the handler reads next.
struct effect_run {
    guest_fixture f{&st301_module};
    std::vector<uint32_t> order;
    // What the step stub stores at OBJ + 88; a value other than 0 tells the handler that the
    // effect has ended.
    uint8_t end_after_step = 0;
    // The screen position that the placing stub reports, signed so that points left of or above
    // the screen can be tested.
    int16_t sx = 100, sy = 100;
    effect_run(uint16_t state, uint8_t facing) {
        f.fill(OBJ, OBJ + 256, 0);
        f.fill(OWNER, OWNER + 256, 0);
        // Three distinct values, so the set-up's copies to the object's +56, +76 and +100 cannot
        // be swapped unnoticed.
        f.put32(OWNER + 56, 0x06111111);
        f.put32(OWNER + 76, 0x06122222);
        f.put32(OWNER + 100, 0x06133333);
        f.put16(OBJ + 2, state);
        f.put32(OBJ + 8, OWNER);
        f.put8(OBJ + 187, facing);
        // Base size and its two scales, where 256 is 1: 0x180 * 0x100 / 256 = 0x180 and 0x180 *
        // 0x80 / 256 = 0xC0.
        f.put16(OBJ + 164, 0x180);
        f.put16(OBJ + 170, 0x100);
        f.put16(OBJ + 172, 0x80);
        f.put32(OBJ + 124, 0x00500000);
        f.put32(OBJ + 136, 0x00020000);
        f.put32(OBJ + 128, 0x00300000);
        f.put32(OBJ + 140, 0x00010000);
        f.put32(OBJ + 144, 0xFFFF0000);
        f.put16(OBJ + 176, 100);
        f.put16(OBJ + 160, 0x1850);
        st301_runtime(f);
        f.stub(k0::F_06005C04, [this](sh2_ctx &) { order.push_back(k0::F_06005C04); });
        f.stub(game::F_0606D66E, [this](sh2_ctx &) {
            order.push_back(game::F_0606D66E);
            f.put8(OBJ + 88, end_after_step);
        });
        // Delivers pattern 7, flip bits 2 and an offset of 12, which the handler then mirrors for
        // the facing.
        f.stub(game::F_0606D6DE, [this](sh2_ctx &) {
            order.push_back(game::F_0606D6DE);
            f.put8(OBJ + 91, 7);
            f.put8(OBJ + 93, 2);
            f.put16(OBJ + 80, 12);
        });
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            order.push_back(game::F_0606D2BC);
            EXPECT_EQ(c.r[5], OBJ + 120);
            f.put16(OBJ + 28, (uint16_t)sx);
            f.put16(OBJ + 30, (uint16_t)sy);
        });
        f.stub(k0::F_0600F0A8, [this](sh2_ctx &c) {
            order.push_back(k0::F_0600F0A8);
            EXPECT_EQ(c.r[4], OBJ + 16);
        });
        f.stub(k0::F_060093FA, [this](sh2_ctx &c) {
            order.push_back(k0::F_060093FA);
            EXPECT_EQ(c.r[4], OBJ);
        });
    }
    void run() {
        f.c.r[4] = OBJ;
        f.run(st301::F_0609D5E0);
    }
};

// State 0 does not wait for the next run: after the set-up the same call steps, drifts, places and
// draws, so the checks cover both the copied fields and the first frame.
TEST(St301Effect, SetUpAndPlayByFacing) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        effect_run e(0, facing);
        e.run();
        const std::vector<uint32_t> want = {k0::F_06005C04, game::F_0606D66E, game::F_0606D6DE,
                                            game::F_0606D2BC, k0::F_0600F0A8};
        EXPECT_EQ(e.order, want);
        EXPECT_EQ(e.f.get16(OBJ + 2), 1u);
        EXPECT_EQ(e.f.get16(OBJ + 18), 1u);
        EXPECT_EQ(gt_hex(e.f.get32(OBJ + 56)), "06111111");
        EXPECT_EQ(gt_hex(e.f.get32(OBJ + 76)), "06122222");
        EXPECT_EQ(gt_hex(e.f.get32(OBJ + 100)), "06133333");
        EXPECT_EQ(e.f.get16(OBJ + 84), 0xFFFFu);
        EXPECT_EQ(e.f.get8(OBJ + 92), 8u);
        EXPECT_EQ(e.f.get16(OBJ + 166), 0x180u);
        EXPECT_EQ(e.f.get16(OBJ + 168), 0x180u) << "+172 reset to 256 at set-up";
        // The facing turns the drift in X only: 0x00500000 plus or minus 0x00020000, while the
        // other two axes add their speed as it is.
        EXPECT_EQ(gt_hex(e.f.get32(OBJ + 124)), facing ? "004E0000" : "00520000");
        EXPECT_EQ(gt_hex(e.f.get32(OBJ + 128)), "00310000");
        EXPECT_EQ(gt_hex(e.f.get32(OBJ + 132)), "FFFF0000");
        EXPECT_EQ((int16_t)e.f.get16(OBJ + 80), facing ? -12 : 12);
        // Facing 1 toggles the lowest flip bit: 2 * 16 = 32 becomes 3 * 16 = 48.
        EXPECT_EQ(e.f.get16(OBJ + 36), ((facing ^ 2u) & 0xFFu) * 16);
        EXPECT_EQ(e.f.get16(OBJ + 24), 7u);
        // The angle 100 is mirrored within a turn of 1024: 1024 - 100 = 924.
        EXPECT_EQ(e.f.get16(OBJ + 38), facing ? 924u : 100u);
        EXPECT_EQ(e.f.get16(OBJ + 50), 0x1850u);
    }
}

// One handler run per row, for the states and the edges of the screen test. The X rows fit limits
// of -64 - w and 384 + w, both excluded: with w 53 these are -117 and 437. At the bottom 479 is
// drawn and 480 is not, even with w 53.
TEST(St301Effect, StatesAndScreenTest) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t hold, end;
        int16_t sx, sy;
        int32_t wide;
        std::vector<uint32_t> calls;
        uint16_t state_after;
    };
    const uint32_t STEP = game::F_0606D66E, LOAD = game::F_0606D6DE, PLACE = game::F_0606D2BC,
                   DRAW = k0::F_0600F0A8, FREE = k0::F_060093FA;
    // clang-format off
    const std::vector<row> rows = {
        {"set-up waits while held", 0, 1, 0, 100, 100, 0, {}, 0},
        {"held: no step, still drawn", 1, 1, 0, 100, 100, 0, {LOAD, PLACE, DRAW}, 1},
        {"the end ends before the draw", 1, 0, 1, 100, 100, 0, {STEP}, 3},
        {"x -100 drawn with w 53", 1, 0, 0, -100, 100, 53, {STEP, LOAD, PLACE, DRAW}, 1},
        {"x -117 not drawn with w 53", 1, 0, 0, -117, 100, 53, {STEP, LOAD, PLACE}, 1},
        {"x 436 drawn with w 53", 1, 0, 0, 436, 100, 53, {STEP, LOAD, PLACE, DRAW}, 1},
        {"x 437 not drawn with w 53", 1, 0, 0, 437, 100, 53, {STEP, LOAD, PLACE}, 1},
        {"y -100 drawn with w 53", 1, 0, 0, 100, -100, 53, {STEP, LOAD, PLACE, DRAW}, 1},
        {"y -64 not drawn with w 0", 1, 0, 0, 100, -64, 0, {STEP, LOAD, PLACE}, 1},
        {"y 479 drawn", 1, 0, 0, 100, 479, 53, {STEP, LOAD, PLACE, DRAW}, 1},
        {"y 480 never drawn", 1, 0, 0, 100, 480, 53, {STEP, LOAD, PLACE}, 1},
        {"state 2 becomes 3", 2, 0, 0, 100, 100, 0, {}, 3},
        {"state 3 draws pattern 0 and frees", 3, 0, 0, 100, 100, 0, {DRAW, FREE}, 3},
        {"state 4 does nothing", 4, 0, 0, 100, 100, 0, {}, 4},
    };
    // clang-format on
    const int32_t saved = sh2_wide_x;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        effect_run e(w.state, 0);
        // A global shared with other tests, so it is set per row and put back after the loop.
        sh2_wide_x = w.wide;
        e.f.put8(k0::STORY_PAUSE, w.hold);
        // A nonzero pattern, so that the 0 drawn before the free in state 3 is seen to be written.
        e.f.put16(OBJ + 24, 9);
        e.end_after_step = w.end;
        e.sx = w.sx, e.sy = w.sy;
        e.run();
        EXPECT_EQ(e.order, w.calls);
        EXPECT_EQ(e.f.get16(OBJ + 2), w.state_after);
        // The sizes are worked out in state 1 even when the game is held or the effect ends in
        // this step. Here +172 keeps its 0x80, so the second size is 0xC0, not the 0x180 of the
        // set-up.
        if (w.state == 1) {
            EXPECT_EQ(e.f.get16(OBJ + 166), 0x180u);
            EXPECT_EQ(e.f.get16(OBJ + 168), 0xC0u);
        }
        if (w.state == 3) {
            EXPECT_EQ(e.f.get16(OBJ + 24), 0u);
        }
        if (w.hold) {
            EXPECT_EQ(gt_hex(e.f.get32(OBJ + 124)), "00500000") << "no drift while held";
        }
    }
    // Not reached if a row throws; the checks above are EXPECTs, which carry on after a failure.
    sh2_wide_x = saved;
}

}  // namespace
