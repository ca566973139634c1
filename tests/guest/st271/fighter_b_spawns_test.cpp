// Fighter B's object pairs (the stage's effect objects on the first tick of frames 4, 6, 8 and 10) and
// its two GAME.BIN objects of frame 1: the ticks that spawn, the points and the record, the stand at the
// animation's end, and each routine's inner entry in its frame.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

constexpr uint32_t A = 0x060C2000u;
constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

struct spawns_rig {
    guest_fixture f{&st271_module};
    std::vector<uint32_t> xs, hs, actions, biases;  // the record at each spawn
    spawns_rig() {
        f.fill(A, A + 448, 0);
        f.fill(SPAWN, SPAWN + 56, 0x5A);
        f.put32(A + act::X, 0x00400000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put16(A + act::BASE_COLOUR, 0x0021);
        for (uint32_t a : {st271::F_060A5AB2, game::F_06077FFC, game::F_060780CA})
            f.stub(a, [this](sh2_ctx &) {
                xs.push_back(f.get32(SPAWN + 4));
                hs.push_back(f.get32(SPAWN + 8));
                actions.push_back(f.get8(SPAWN + 52));
                biases.push_back(f.get16(SPAWN + 46));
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
        uint32_t frame, tick, facing, anim_end;
        std::vector<uint32_t> xs;
        bool record;  // the record rewritten
    };
    const uint32_t S = st271::F_060A5AB2;
    const row rows[] = {
        {"frame 4, facing 0: 24.0 and 48.0 toward +X", 4, 0, 0, 0, {0x00580000, 0x00700000}, true},
        {"frame 10, facing 1: both toward -X", 10, 0, 1, 0, {0x00280000, 0x00100000}, true},
        {"frame 6, tick 1: none, the record rewritten", 6, 1, 0, 0, {}, true},
        {"frame 5: none", 5, 0, 0, 0, {}, true},
        {"frame 12: none", 12, 0, 0, 0, {}, true},
        {"the animation's end: standing, the record kept", 8, 0, 0, 1, {}, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spawns_rig g;
        g.f.put8(A + act::FRAME, w.frame);
        g.f.put16(A + act::FRAME_TIMER, w.tick);
        g.f.put8(A + act::FACING, w.facing);
        g.f.put8(A + act::ANIM_END, w.anim_end);
        g.f.run(st271::F_060A2F16);
        std::vector<uint32_t> want(w.xs.size(), S);
        if (w.anim_end) want = {game::F_0606AA00};
        ASSERT_EQ(g.addrs(), want);
        for (const call_rec &r : g.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(w.anim_end ? A : SPAWN));
        if (!g.f.calls.empty()) {
            EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        EXPECT_EQ(g.xs, w.xs);
        if (!w.xs.empty()) {
            EXPECT_EQ(g.hs, (std::vector<uint32_t>{0x00440000, 0x00420000}));
            EXPECT_EQ(g.f.get16(SPAWN + 44), 255u);
        }
        if (!w.record) {
            EXPECT_EQ(g.f.get32(SPAWN + 0), 0x5A5A5A5Au);
            continue;
        }
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 0)), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 12)), "00100000");
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(g.f.get32(SPAWN + off), 0u);
        EXPECT_EQ(g.f.get16(SPAWN + 42), 0x100u);
        EXPECT_EQ(g.f.get16(SPAWN + 46), 7u);
        EXPECT_EQ(g.f.get16(SPAWN + 50), 0x1831u);
        EXPECT_EQ(g.f.get8(SPAWN + 52), 0xFEu);
        EXPECT_EQ(g.f.get8(SPAWN + 54), 0x5Au) << "not written";
        EXPECT_EQ(g.f.get8(SPAWN + 55), w.facing);
    }
}

TEST(St271FighterBSpawns, TwoObjectsOnFrameOne) {
    struct row {
        const char *name;
        uint32_t frame, tick, facing, scale, anim_end;
        uint32_t x, h;  // 0: no spawn
    };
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
            ASSERT_EQ(g.addrs(),
                      w.anim_end ? std::vector<uint32_t>{game::F_0606AA00} : std::vector<uint32_t>{});
            EXPECT_EQ(g.f.get32(SPAWN + 4), 0x5A5A5A5Au);
            continue;
        }
        ASSERT_EQ(g.addrs(), (std::vector<uint32_t>{game::F_06077FFC, game::F_060780CA}));
        EXPECT_EQ(gt_hex(g.f.calls[1].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        EXPECT_EQ(g.xs, (std::vector<uint32_t>{w.x, w.x}));
        EXPECT_EQ(g.hs, (std::vector<uint32_t>{w.h, w.h}));
        EXPECT_EQ(g.actions, (std::vector<uint32_t>{17, 5}));
        EXPECT_EQ(g.biases, (std::vector<uint32_t>{6, 7}));
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(g.f.get32(SPAWN + off), 0u);
        EXPECT_EQ(g.f.get16(SPAWN + 42), w.scale);
        EXPECT_EQ(g.f.get16(SPAWN + 50), 0x1850u);
        EXPECT_EQ(g.f.get8(SPAWN + 54), 0u);
        EXPECT_EQ(g.f.get8(SPAWN + 55), w.facing);
        EXPECT_EQ(g.f.get32(SPAWN + 0), 0x5A5A5A5Au);
    }
}

TEST(St271FighterBSpawns, InnerEntriesTakeTheirRegisters) {
    struct row {
        const char *name;
        uint32_t entry, r3, r13, r14;
        std::vector<uint32_t> calls;
        uint32_t h;  // the first spawn's height
    };
    const row rows[] = {
        {"060A2FBA: R3 = 0 spawns whatever the frame",
         st271::F_060A2FBA,
         0,
         SPAWN,
         A,
         {st271::F_060A5AB2, st271::F_060A5AB2},
         0x00440000},
        {"060A2FBA: R3 = 1, nothing", st271::F_060A2FBA, 1, SPAWN, A, {}, 0},
        {"060A30C8: the height from the scale R3",
         st271::F_060A30C8,
         0x200,
         A,
         SPAWN,
         {game::F_06077FFC, game::F_060780CA},
         0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spawns_rig g;
        g.f.put8(A + act::FRAME, 3);
        const uint32_t sp = g.f.c.r[15];
        g.f.push_arg(0x1111EEEEu);
        g.f.push_arg(0x2222DDDDu);
        g.f.push_arg(SH2_SENTINEL_PR);
        g.f.c.r[3] = w.r3;
        g.f.c.r[13] = w.r13;
        g.f.c.r[14] = w.r14;
        g.f.c.r[4] = 0;
        g.f.c.r[0] = act::SCALE;
        g.f.c.pr = 0x0F0F0F0Fu;
        EXPECT_EQ(gt_hex(g.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[14]), "1111EEEE");
        EXPECT_EQ(gt_hex(g.f.c.r[13]), "2222DDDD");
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        ASSERT_EQ(g.addrs(), w.calls);
        if (w.entry == st271::F_060A30C8) {
            // The scale register, not the record's 0x100: 0x200 * 0x4400 = 136.0 up, and the scale written.
            EXPECT_EQ(gt_hex(g.hs[0]), "FFF80000");
            EXPECT_EQ(g.f.get16(SPAWN + 42), 0x200u);
            EXPECT_EQ(gt_hex(g.f.get32(SPAWN + 4)), "5A5A5A5A") << "+4 is written before the entry";
        } else if (!w.calls.empty()) {
            EXPECT_EQ(gt_hex(g.hs[0]), gt_hex(w.h));
        }
    }
}

}  // namespace
