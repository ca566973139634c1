// The moving one-shot effect: the spawner's copy of the request, the handler's states, the held
// objects, the motion by facing, the mirrored angle and the widened screen bounds.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

constexpr uint32_t D = game::SPAWN_REQUEST, O = 0x060C1000u, OWNER = 0x060C2000u;

TEST(St272MovingEffect, SpawnCopiesTheRequest) {
    for (uint32_t run : {O, 0u}) {
        guest_fixture f(&st272_module);
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 2; });
        f.stub(k0::F_06009478, [run](sh2_ctx &c) {
            EXPECT_EQ(c.r[7], st272::F_0609D958);
            EXPECT_EQ(c.r[6], 2u);
            c.r[0] = run;
        });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}) f.stub(a);
        f.fill(O, O + 212, 0x77);
        for (uint32_t i = 0; i < 56; ++i) f.put8(D + i, 0x10 + i);
        f.c.r[4] = D;
        f.run(st272::F_0609DB42);
        EXPECT_EQ(f.c.r[0], run);
        if (!run) {
            EXPECT_EQ(f.calls.size(), 2u) << "nothing else when no run is free";
            EXPECT_EQ(f.get8(O + 8), 0x77u);
            continue;
        }
        EXPECT_EQ(gt_hex(f.get32(O + 8)), gt_hex(f.get32(D + 0)));
        EXPECT_EQ(gt_hex(f.get32(O + act::X)), gt_hex(f.get32(D + 4)));
        EXPECT_EQ(gt_hex(f.get32(O + act::DEPTH)), gt_hex(f.get32(D + 12)));
        EXPECT_EQ(gt_hex(f.get32(O + 136)), gt_hex(f.get32(D + 16)));
        EXPECT_EQ(gt_hex(f.get32(O + 156)), gt_hex(f.get32(D + 36)));
        EXPECT_EQ(f.get16(O + act::COLOUR), f.get16(D + 50));
        EXPECT_EQ(f.get16(O + act::SCALE), f.get16(D + 42));
        EXPECT_EQ(f.get16(O + 176), f.get16(D + 44));
        EXPECT_EQ(f.get16(O + act::DEPTH_BIAS), f.get16(D + 46));
        EXPECT_EQ(f.get8(O + act::ACTION), f.get8(D + 52));
        EXPECT_EQ(f.get8(O + 196), f.get8(D + 54));
        EXPECT_EQ(f.get8(O + act::FACING), f.get8(D + 55));
        EXPECT_EQ(f.get8(O + 197), 0x77u) << "the block at +196 is not cleared";
    }
}

TEST(St272MovingEffect, HandlerStates) {
    struct row {
        const char *name;
        uint16_t state;
        uint8_t held, facing, end_after;
        int16_t sx, sy;
        uint16_t state_after;
        std::vector<uint32_t> calls;
        uint32_t x_after, angle;
    } rows[] = {
        {"new, held: waits", 0, 1, 0, 0, 0, 0, 0, {}, 0x01000000, 0},
        {"new: set up and drawn",
         0,
         0,
         0,
         0,
         100,
         100,
         1,
         {k0::F_06005C04, game::F_0606D66E, game::F_0606D6DE, game::F_0606D2BC, k0::F_0600F0A8},
         0x01020000,
         0x10},
        {"running, facing 1",
         1,
         0,
         1,
         0,
         100,
         100,
         1,
         {game::F_0606D66E, game::F_0606D6DE, game::F_0606D2BC, k0::F_0600F0A8},
         0x00FE0000,
         1024 - 0x10},
        {"running, held: drawn, not moved",
         1,
         1,
         0,
         0,
         100,
         100,
         1,
         {game::F_0606D6DE, game::F_0606D2BC, k0::F_0600F0A8},
         0x01000000,
         0x10},
        {"the end: no draw", 1, 0, 0, 1, 100, 100, 3, {game::F_0606D66E}, 0x01000000, 0},
        {"x at the lower bound",
         1,
         0,
         0,
         0,
         -64,
         100,
         1,
         {game::F_0606D66E, game::F_0606D6DE, game::F_0606D2BC},
         0x01020000,
         0x10},
        {"x inside",
         1,
         0,
         0,
         0,
         -63,
         479,
         1,
         {game::F_0606D66E, game::F_0606D6DE, game::F_0606D2BC, k0::F_0600F0A8},
         0x01020000,
         0x10},
        {"x at 384",
         1,
         0,
         0,
         0,
         384,
         100,
         1,
         {game::F_0606D66E, game::F_0606D6DE, game::F_0606D2BC},
         0x01020000,
         0x10},
        {"y at 480",
         1,
         0,
         0,
         0,
         100,
         480,
         1,
         {game::F_0606D66E, game::F_0606D6DE, game::F_0606D2BC},
         0x01020000,
         0x10},
        {"y at the lower bound",
         1,
         0,
         0,
         0,
         100,
         -64,
         1,
         {game::F_0606D66E, game::F_0606D6DE, game::F_0606D2BC},
         0x01020000,
         0x10},
        {"finishing", 2, 0, 0, 0, 0, 0, 3, {}, 0x01000000, 0},
        {"freeing", 3, 0, 0, 0, 0, 0, 3, {k0::F_0600F0A8, k0::F_060093FA}, 0x01000000, 0},
        {"another state", 4, 0, 0, 0, 0, 0, 4, {}, 0x01000000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st272_module);
        st272_runtime(f);
        f.stub(game::F_0606D66E, [&f, &w](sh2_ctx &c) { f.put8(c.r[4] - 76 + 88, w.end_after); });
        f.stub(game::F_0606D2BC, [&f, &w](sh2_ctx &c) {
            f.put16(c.r[4] + 12, (uint16_t)w.sx);
            f.put16(c.r[4] + 14, (uint16_t)w.sy);
        });
        for (uint32_t a : {k0::F_06005C04, game::F_0606D6DE, k0::F_0600F0A8, k0::F_060093FA}) f.stub(a);
        f.fill(O, O + 212, 0);
        f.fill(OWNER, OWNER + 212, 0);
        f.put32(OWNER + 56, 0x0A000056);
        f.put32(OWNER + 76, 0x0A000076);
        f.put32(OWNER + 100, 0x0A000100);
        f.put32(O + 8, OWNER);
        f.put16(O + 2, w.state);
        f.put8(k0::STORY_PAUSE, w.held);
        f.put8(O + act::FACING, w.facing);
        f.put32(O + act::X, 0x01000000);
        f.put32(O + act::VX, 0x00020000);
        f.put16(O + act::SCALE, 0x0200);
        f.put16(O + 170, 0x100);
        f.put16(O + 172, 0x80);
        f.put16(O + 176, 0x10);
        f.c.r[4] = O;
        f.run_raw(st272::F_0609D958);
        std::vector<uint32_t> called;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601B6A0) called.push_back(c.addr);
        EXPECT_EQ(called, w.calls);
        EXPECT_EQ(f.get16(O + 2), w.state_after);
        EXPECT_EQ(gt_hex(f.get32(O + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(f.get16(O + 38), w.angle);
        if (w.state == 0 && !w.held) {
            EXPECT_EQ(gt_hex(f.get32(O + 56)), "0A000056");
            EXPECT_EQ(gt_hex(f.get32(O + 76)), "0A000076");
            EXPECT_EQ(f.get16(O + 18), 1u);
            EXPECT_EQ(f.get16(O + 166), 0x200u) << "base 1.0 x scale 2.0";
        }
        if (w.state == 1 && w.state_after == 1) {
            EXPECT_EQ(f.get16(O + 166), 0x200u);
            EXPECT_EQ(f.get16(O + 168), 0x100u);
        }
    }
}

}  // namespace
