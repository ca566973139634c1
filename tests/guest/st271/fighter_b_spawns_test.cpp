// Fighter B's object pairs (the stage's effect objects on the first tick of frames 4, 6, 8 and 10) and
// its two GAME.BIN objects of frame 1: the ticks that spawn, the points and the record, the stand at the
// animation's end, and each routine's inner entry in its frame.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

// Checks the routines that make fighter B's extra objects: pairs on even frames, a projectile on
// frame 4, and two objects on frame 1. A test sets the frame, tick, facing and scale in the actor
// at A, runs one routine and looks at the spawn record, the allocated object and the calls.
// Successive spawns share the one record at SPAWN, so the rig's stubs copy its fields at each call
// instead of trusting what is left at the end. Tests of inner entries push the saved registers by
// hand and then check that the routine restores them.
constexpr uint32_t A = 0x060C2000u;
constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

struct spawns_rig {
    guest_fixture f{&st271_module};
    std::vector<uint32_t> xs, hs, actions, biases, sizes;  // the record at each spawn
    spawns_rig() {
        // Zero leaves the actor on frame 0, tick 0, facing 0, with no animation end. The record's
        // 0x5A marks fields that the routine leaves alone.
        f.fill(A, A + 448, 0);
        f.fill(SPAWN, SPAWN + 56, 0x5A);
        f.put32(A + act::X, 0x00400000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 7);
        // Given a value of its own so that its share in the record's colour can be seen.
        f.put16(A + act::BASE_COLOUR, 0x0021);
        for (uint32_t a : {st271::F_060A5AB2, game::F_06077FFC, game::F_060780CA})
            f.stub(a, [this](sh2_ctx &c) {
                xs.push_back(f.get32(SPAWN + 4));
                hs.push_back(f.get32(SPAWN + 8));
                actions.push_back(f.get8(SPAWN + 52));
                biases.push_back(f.get16(SPAWN + 46));
                sizes.push_back(f.get16(SPAWN + 44));
                f.put16(SPAWN + 44, 0);  // a spawner may use the record; the next spawn writes it again
                c.r[4] = 0x0BADBAD0u;
            });
        f.stub(game::F_0606AA00);
        f.c.r[4] = A;
    }
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St271FighterBSpawns, PairsOnTheFirstTickOfEvenFrames) {
    struct row {
        const char *name;
        uint32_t entry, frame, tick, facing, anim_end;
        std::vector<uint32_t> xs, hs;
        bool record;  // the record rewritten
    };
    // S is the spawner both routines call; P4 serves frames 4 to 10 and P2 frames 2 to 8.
    const uint32_t S = st271::F_060A5AB2, P4 = st271::F_060A2F16, P2 = st271::F_060A3262;
    // Heights fall as objects go up. From 0x80, the first pair stands 60.0 and 62.0 up (0x44 and
    // 0x42), the second 24.0 up for both (0x68).
    const std::vector<uint32_t> H4 = {0x00440000, 0x00420000}, H2 = {0x00680000, 0x00680000};
    const row rows[] = {
        {"frames 4-10, frame 4, facing 0: 24.0 and 48.0 toward +X",
         P4,
         4,
         0,
         0,
         0,
         {0x00580000, 0x00700000},
         H4,
         true},
        {"frames 4-10, frame 10, facing 1: both toward -X",
         P4,
         10,
         0,
         1,
         0,
         {0x00280000, 0x00100000},
         H4,
         true},
        {"frames 4-10, frame 6, tick 1: none, the record rewritten", P4, 6, 1, 0, 0, {}, {}, true},
        {"frames 4-10, frame 2: none", P4, 2, 0, 0, 0, {}, {}, true},
        {"frames 4-10, frame 12: none", P4, 12, 0, 0, 0, {}, {}, true},
        {"frames 4-10, the end: standing, the record kept", P4, 8, 0, 0, 1, {}, {}, false},
        {"frames 2-8, frame 2, facing 0: 4.0 behind, 24.0 before",
         P2,
         2,
         0,
         0,
         0,
         {0x003C0000, 0x00580000},
         H2,
         true},
        {"frames 2-8, frame 8, facing 1: mirrored", P2, 8, 0, 1, 0, {0x00440000, 0x00280000}, H2, true},
        {"frames 2-8, frame 10: none", P2, 10, 0, 0, 0, {}, {}, true},
        {"frames 2-8, frame 4, tick 2: none", P2, 4, 2, 0, 0, {}, {}, true},
        {"frames 2-8, the end: action 18, the record kept", P2, 2, 0, 0, 1, {}, {}, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spawns_rig g;
        // The rig stubs only the standing setter; the action 18 ending of the other routine needs
        // this one.
        g.f.stub(game::F_0606AA36);
        g.f.put8(A + act::FRAME, w.frame);
        g.f.put16(A + act::FRAME_TIMER, w.tick);
        g.f.put8(A + act::FACING, w.facing);
        g.f.put8(A + act::ANIM_END, w.anim_end);
        g.f.run(w.entry);
        // One spawn is expected for each X in the row, and the animation's end replaces them with
        // a single setter call, even on a frame that would spawn.
        std::vector<uint32_t> want(w.xs.size(), S);
        if (w.anim_end) want = {w.entry == P4 ? game::F_0606AA00 : game::F_0606AA36};
        ASSERT_EQ(g.addrs(), want);
        // The same register carries different things: the record for a spawner, the fighter for a
        // setter.
        for (const call_rec &r : g.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(w.anim_end ? A : SPAWN));
        if (!g.f.calls.empty()) {
            // The last call sees the caller's return address because the routine has already
            // dropped its frame. This holds for the second spawn as well as for the setters.
            EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        EXPECT_EQ(g.xs, w.xs);
        EXPECT_EQ(g.hs, w.hs);
        if (!w.xs.empty()) {
            // The stub had cleared +44 after the first spawn, so the second 255 is a fresh store.
            EXPECT_EQ(g.sizes, (std::vector<uint32_t>{255, 255}));
        }
        // At the animation's end the routine leaves before it touches the record.
        if (!w.record) {
            EXPECT_EQ(g.f.get32(SPAWN + 0), 0x5A5A5A5Au);
            continue;
        }
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 0)), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 12)), "00100000");
        // Six longwords, +16 to +36, are cleared on every tick that does not end the animation,
        // not only on those that spawn.
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(g.f.get32(SPAWN + off), 0u);
        EXPECT_EQ(g.f.get16(SPAWN + 42), 0x100u);
        EXPECT_EQ(g.f.get16(SPAWN + 46), 7u);
        // 0x1810 plus the actor's base colour 0x0021.
        EXPECT_EQ(g.f.get16(SPAWN + 50), 0x1831u);
        EXPECT_EQ(g.f.get8(SPAWN + 52), 0xFEu);
        EXPECT_EQ(g.f.get8(SPAWN + 54), 0x5Au) << "not written";
        EXPECT_EQ(g.f.get8(SPAWN + 55), w.facing);
    }
}

TEST(St271FighterBSpawns, ProjectileOnFrameFour) {
    constexpr uint32_t P = 0x060C3000u;
    struct row {
        const char *name;
        uint32_t frame, tick, facing, scale, anim_end, room;
        uint32_t x;  // 0: no projectile
    };
    // The offset is 56.0 times the scale: 0x100 gives 0x40 + 0x38 = 0x78, and 0x80 with facing 1
    // gives 0x40 - 0x1C = 0x24. Launch and end are separate tests, so one tick can do both.
    const row rows[] = {
        {"facing 0, scale 0x100: 56.0 toward +X", 4, 0, 0, 0x100, 0, P, 0x00780000},
        {"facing 1, scale 0x80: 28.0 toward -X", 4, 0, 1, 0x80, 0, P, 0x00240000},
        {"launched, then action 18", 4, 0, 0, 0x100, 1, P, 0x00780000},
        {"tick 1: nothing", 4, 1, 0, 0x100, 0, P, 0},
        {"frame 3: nothing", 3, 0, 0, 0x100, 0, P, 0},
        {"no room: only the end test", 4, 0, 0, 0x100, 1, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spawns_rig g;
        // The fill tells stored zeros in the new object from bytes never written.
        g.f.fill(P, P + 384, 0x5A);
        g.f.stub(game::F_0606AA36);
        g.f.stub_ret(k0::F_060094F4, 3);
        // A zero result stands for a full object table; the routine must then write nothing
        // through it.
        g.f.stub_ret(k0::F_06009478, w.room);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434})
            g.f.stub(a);
        g.f.put8(A + act::FRAME, w.frame);
        g.f.put16(A + act::FRAME_TIMER, w.tick);
        g.f.put8(A + act::FACING, w.facing);
        g.f.put16(A + act::SCALE, w.scale);
        g.f.put8(A + act::ANIM_END, w.anim_end);
        g.f.put8(A + act::BIT, 3);
        g.f.put8(A + act::SAVED_SIDE, 9);
        g.f.run(st271::F_060A3158);
        std::vector<uint32_t> want;
        // The allocation depends on frame and tick alone, so it is attempted even on the row where
        // it fails.
        const bool tried = w.frame == 4 && w.tick == 0;
        if (tried) want = {k0::F_060094F4, k0::F_06009478};
        if (w.x)
            want.insert(want.end(), {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                     game::F_0606CDB8, game::F_0606F434});
        // Comes last in every case: the end test follows the launch and is reached without a
        // projectile too.
        if (w.anim_end) want.push_back(game::F_0606AA36);
        ASSERT_EQ(g.addrs(), want);
        if (tried) {
            EXPECT_EQ(g.f.calls[0].r[4], 320u);
            EXPECT_EQ(g.f.calls[1].r[4], 0xB0u);
            EXPECT_EQ(g.f.calls[1].r[5], 0x210u);
            EXPECT_EQ(g.f.calls[1].r[6], 3u);
            EXPECT_EQ(gt_hex(g.f.calls[1].r[7]), gt_hex(game::LINE_SHOT_HANDLER));
        }
        if (w.anim_end) {
            EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        if (!w.x) {
            // The object's block is outside the routine's reach on these rows, so one byte of its
            // fill is enough to show that no set-up ran.
            EXPECT_EQ(g.f.get8(P + act::ACTION), 0x5Au);
            continue;
        }
        const uint32_t blocks[] = {0, 76, 100, 120, 196};
        // Five parts of the object, at these offsets from its start, are handed over in this order
        // before the fighter's data is copied.
        for (int k = 0; k < 5; ++k) EXPECT_EQ(gt_hex(g.f.calls[2 + k].r[4]), gt_hex(P + blocks[k]));
        EXPECT_EQ(gt_hex(g.f.calls[7].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls[7].r[5]), gt_hex(P));
        EXPECT_EQ(gt_hex(g.f.get32(P + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(g.f.get32(P + act::HEIGHT)), "00800000");
        EXPECT_EQ(gt_hex(g.f.get32(P + act::DEPTH)), "00100000");
        // The facing is a field of its own in the object, so the speed keeps its sign while X is
        // mirrored.
        EXPECT_EQ(gt_hex(g.f.get32(P + act::VX)), "00080000") << "+8.0 whatever the facing";
        for (uint32_t off : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(g.f.get32(P + off), 0u);
        EXPECT_EQ(g.f.get8(P + act::KIND), 0u);
        EXPECT_EQ(g.f.get8(P + act::ACTION), 66u);
        EXPECT_EQ(g.f.get8(P + act::MOTION), 0u);
        EXPECT_EQ(g.f.get16(P + act::COLOUR), 0x1850u);
        EXPECT_EQ(g.f.get8(P + act::FRAME_LEN), 3u);
        EXPECT_EQ(g.f.get16(P + obj::LIFE), 64u);
        // Twice the fighter's scale: 0x100 gives 0x200 and 0x80 gives 0x100.
        EXPECT_EQ(g.f.get16(P + act::SCALE), 2 * w.scale);
        EXPECT_EQ(g.f.get8(P + act::FACING), w.facing);
        EXPECT_EQ(g.f.get16(P + act::DEPTH_BIAS), 7u);
        EXPECT_EQ(g.f.get8(P + act::BIT), 3u);
        // Copied from the fighter, hence the odd value 9 set above.
        EXPECT_EQ(g.f.get8(P + act::SAVED_SIDE), 9u);
    }
}

// 060A3224: the projectile's set-up from its facing on (R13 the fighter, R14 the projectile, R0 = 187, the
// frame of R14, R13, PR and MACL pushed, as VS.BIN's copy of the routine builds it): the four copied
// fields, the stats' copy, then the end test.
TEST(St271FighterBSpawns, ProjectileSecondHalf) {
    constexpr uint32_t P = 0x060C3000u;
    // Both outcomes of the end test are run, since each leaves the shared frame by a different
    // way: a plain return or a tail jump.
    for (uint32_t end : {0u, 1u}) {
        SCOPED_TRACE(end);
        spawns_rig g;
        g.f.fill(P, P + 384, 0x5A);
        g.f.stub(game::F_0606AA36);
        g.f.stub(game::F_0606F434);
        g.f.put8(A + act::FACING, 1);
        g.f.put8(A + act::ANIM_END, end);
        g.f.put8(A + act::BIT, 3);
        g.f.put8(A + act::SAVED_SIDE, 9);
        // The push order is R14, R13, PR, MACL, so MACL lies on top and is popped first. Each word
        // differs, and a swapped pop would show in the register checks below.
        g.f.push_arg(0x0600E000u);
        g.f.push_arg(0x0600E004u);
        g.f.push_arg(SH2_SENTINEL_PR);
        g.f.push_arg(0x0600E00Cu);
        // R15 as it was before the four pushes of 4 bytes.
        const uint32_t sp = g.f.c.r[15] + 16;
        // R0 holds the field's offset, not the facing itself: the entry's first load is indexed by
        // it.
        g.f.c.r[13] = A, g.f.c.r[14] = P, g.f.c.r[0] = act::FACING;
        EXPECT_EQ(gt_hex(g.f.run_raw(0x060A3224u)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(g.f.c.macl), "0600E00C");
        EXPECT_EQ(gt_hex(g.f.c.r[14]), "0600E000");
        EXPECT_EQ(gt_hex(g.f.c.r[13]), "0600E004");
        std::vector<uint32_t> want = {game::F_0606F434};
        if (end) want.push_back(game::F_0606AA36);
        ASSERT_EQ(g.addrs(), want);
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls[0].r[5]), gt_hex(P));
        EXPECT_EQ(g.f.get8(P + act::FACING), 1u);
        EXPECT_EQ(g.f.get16(P + act::DEPTH_BIAS), 7u);
        EXPECT_EQ(g.f.get8(P + act::BIT), 3u);
        EXPECT_EQ(g.f.get8(P + act::SAVED_SIDE), 9u);
        // ACTION and X are stored before this entry, so the fill has to survive in them.
        EXPECT_EQ(g.f.get8(P + act::ACTION), 0x5Au) << "the first half is not run again";
        EXPECT_EQ(gt_hex(g.f.get32(P + act::X)), "5A5A5A5A");
    }
}

TEST(St271FighterBSpawns, TwoObjectsOnFrameOne) {
    struct row {
        const char *name;
        uint32_t frame, tick, facing, scale, anim_end;
        uint32_t x, h;  // 0: no spawn
    };
    // With scale 0x100 the height is 0x80 - 0x44 = 0x3C and X moves by 0x38 to either side. A zero
    // scale removes both offsets, which leaves the fighter's own position.
    const row rows[] = {
        {"facing 0: 56.0 toward +X, 68.0 up", 1, 0, 0, 0x100, 0, 0x00780000, 0x003C0000},
        {"facing 1: toward -X", 1, 0, 1, 0x100, 0, 0x00080000, 0x003C0000},
        {"scale 0: at the fighter", 1, 0, 0, 0, 0, 0x00400000, 0x00800000},
        {"tick 2: nothing", 1, 2, 0, 0x100, 0, 0, 0},
        {"frame 2: nothing", 2, 0, 0, 0x100, 0, 0, 0},
        {"the animation's end wins", 1, 0, 0, 0x100, 1, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spawns_rig g;
        g.f.put8(A + act::FRAME, w.frame);
        g.f.put16(A + act::FRAME_TIMER, w.tick);
        g.f.put8(A + act::FACING, w.facing);
        g.f.put16(A + act::SCALE, w.scale);
        g.f.put8(A + act::ANIM_END, w.anim_end);
        g.f.run(st271::F_060A3056);
        if (!w.x) {
            // Both quiet outcomes keep the record as it was; only the animation's end makes a
            // call.
            ASSERT_EQ(g.addrs(),
                      w.anim_end ? std::vector<uint32_t>{game::F_0606AA00} : std::vector<uint32_t>{});
            EXPECT_EQ(g.f.get32(SPAWN + 4), 0x5A5A5A5Au);
            continue;
        }
        ASSERT_EQ(g.addrs(), (std::vector<uint32_t>{game::F_06077FFC, game::F_060780CA}));
        EXPECT_EQ(gt_hex(g.f.calls[1].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        // The two objects share one position and differ in action and depth bias.
        EXPECT_EQ(g.xs, (std::vector<uint32_t>{w.x, w.x}));
        EXPECT_EQ(g.hs, (std::vector<uint32_t>{w.h, w.h}));
        EXPECT_EQ(g.actions, (std::vector<uint32_t>{17, 5}));
        // The first takes the fighter's bias of 7 less one, the second the bias itself, so +46
        // must be written again between the calls.
        EXPECT_EQ(g.biases, (std::vector<uint32_t>{6, 7}));
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(g.f.get32(SPAWN + off), 0u);
        EXPECT_EQ(g.f.get16(SPAWN + 42), w.scale);
        EXPECT_EQ(g.f.get16(SPAWN + 50), 0x1850u);
        EXPECT_EQ(g.f.get8(SPAWN + 54), 0u);
        EXPECT_EQ(g.f.get8(SPAWN + 55), w.facing);
        // This routine leaves +0 alone, unlike the pairs, which store the fighter there.
        EXPECT_EQ(g.f.get32(SPAWN + 0), 0x5A5A5A5Au);
    }
}

TEST(St271FighterBSpawns, InnerEntriesTakeTheirRegisters) {
    struct row {
        const char *name;
        uint32_t entry, r3, r13, r14;
        std::vector<uint32_t> calls;
        uint32_t h;  // the first spawn's height
        // The defaults suit a row that does not care: frame 3 is one on which no pair spawns, and
        // 0x77 in R2 would show up if it were stored by mistake.
        uint32_t frame = 3, r0 = act::SCALE, r2 = 0x77;
        bool macl = false;  // MACL pushed below PR (the routines held from VS.BIN)
    };
    // Roles of R13 and R14 differ: the pair routines keep the record in R13 and the fighter in
    // R14, the frame 1 routine the other way round. At 060A3318 the frame comes in a register, and
    // only 8 of the two frames tried spawns, as the test for 4 lies before that entry.
    const row rows[] = {
        {"060A2FBA: R3 = 0 spawns whatever the frame",
         st271::F_060A2FBA,
         0,
         SPAWN,
         A,
         {st271::F_060A5AB2, st271::F_060A5AB2},
         0x00440000,
         3,
         act::SCALE,
         0x77,
         true},
        {"060A2FBA: R3 = 1, nothing", st271::F_060A2FBA, 1, SPAWN, A, {}, 0, 3, act::SCALE, 0x77, true},
        {"060A32D4: +20 and +16 from R2, then frame 4's pair",
         0x060A32D4u,
         0,
         SPAWN,
         A,
         {st271::F_060A5AB2, st271::F_060A5AB2},
         0x00680000,
         4,
         act::SCALE,
         0},
        {"060A32D4: frame 3, nothing spawned", 0x060A32D4u, 0, SPAWN, A, {}, 0, 3, act::SCALE, 0},
        {"060A3318: frame 8 from R0",
         0x060A3318u,
         0,
         SPAWN,
         A,
         {st271::F_060A5AB2, st271::F_060A5AB2},
         0x00680000,
         8,
         8,
         0},
        {"060A3318: frame 4 is not tested there", 0x060A3318u, 0, SPAWN, A, {}, 0, 4, 4, 0},
        {"060A30C8: the height from the scale R3",
         st271::F_060A30C8,
         0x200,
         A,
         SPAWN,
         {game::F_06077FFC, game::F_060780CA},
         0,
         3,
         act::SCALE,
         0x77,
         true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spawns_rig g;
        g.f.put8(A + act::FRAME, (uint8_t)w.frame);
        // Taken before the pushes, so the same value must be back after the routine's own pops.
        const uint32_t sp = g.f.c.r[15];
        g.f.push_arg(0x1111EEEEu);
        g.f.push_arg(0x2222DDDDu);
        g.f.push_arg(SH2_SENTINEL_PR);
        // The frame's depth depends on the routine. A missing or extra word here would shift every
        // pop and send the return to a wrong address.
        if (w.macl) g.f.push_arg(0x3333CCCCu);
        g.f.c.r[3] = w.r3;
        g.f.c.r[13] = w.r13;
        g.f.c.r[14] = w.r14;
        // This entry gets the frame in R4 as well as in R0.
        g.f.c.r[4] = w.entry == 0x060A3318u ? w.frame : 0;
        g.f.c.r[0] = w.r0;
        g.f.c.r[2] = w.r2;
        // A junk PR proves that the return address is taken from the stack, where the sentinel is.
        g.f.c.pr = 0x0F0F0F0Fu;
        EXPECT_EQ(gt_hex(g.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[14]), "1111EEEE");
        EXPECT_EQ(gt_hex(g.f.c.r[13]), "2222DDDD");
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        if (w.macl) {
            EXPECT_EQ(gt_hex(g.f.c.macl), "3333CCCC");
        }
        ASSERT_EQ(g.addrs(), w.calls);
        if (w.entry == st271::F_060A30C8) {
            // The height from the scale register, not the record's 0x100: 0x200 * 0x4400 = 136.0 up; +42
            // is the record's scale, read again.
            EXPECT_EQ(gt_hex(g.hs[0]), "FFF80000");
            EXPECT_EQ(g.f.get16(SPAWN + 42), 0x100u);
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 4)), "5A5A5A5A") << "+4 is written before the entry";
        } else if (!w.calls.empty()) {
            EXPECT_EQ(gt_hex(g.hs[0]), gt_hex(w.h));
        }
        if (w.entry == 0x060A32D4u) {
            // R2 was zero on these rows, and these two longwords are the ones still to be stored
            // at this entry.
            EXPECT_EQ(g.f.get32(SPAWN + 20), 0u);
            EXPECT_EQ(g.f.get32(SPAWN + 16), 0u);
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 24)), "5A5A5A5A") << "+36 to +24 are written before the entry";
            EXPECT_EQ(g.f.get16(SPAWN + 42), 0x100u);
        }
    }
}

}  // namespace
