// The own motion modes of the character type of parameter block 0x0609364C: the slides 26 and 29 with
// their trail, and the modes 27, 28 and 30 with the objects they create.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/game.h"
#include "type_364c_rig.h"

namespace {

constexpr uint32_t A = TC_A, O = TC_O;
constexpr uint32_t MODE26 = 0x0609D56A, MODE27 = 0x0609D64C, MODE28 = 0x0609D768, MODE29 = 0x0609D89A,
                   MODE30 = 0x0609D9B0;
constexpr uint32_t TRAIL = 0x060978D0, SHAKE = 0x060978B0;

// The kernel's division and remainder, signed, as the run-time routines give them.
void arithmetic(tc_rig &g) {
    g.f.stub(k0::F_0601B6A0,
             [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    g.f.stub(k0::F_0601B7A4,
             [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
}

struct slide_row {
    const char *name;
    uint32_t mode;
    uint8_t step;
    uint16_t timer;
    uint8_t contacts;
    uint32_t counter, vx;
    uint8_t facing;
    bool trail;
    uint32_t vx_after;
    int32_t moved;  // X change
    uint8_t step_after;
    bool counted;
};

TEST(St03vsType364cModes, Slides) {
    const slide_row rows[] = {
        {"26: first call, trail", MODE26, 0, 5, 0, 0, 0x00040000, 0, true, 0x00040000, 0x40000, 0, true},
        {"26: counter 5, no trail", MODE26, 0, 5, 0, 5, 0x00040000, 0, false, 0x00040000, 0x40000, 0, true},
        {"26: counter 12, trail", MODE26, 1, 5, 0, 12, 0x00030000, 1, true, 0x00030000, -0x30000, 1, true},
        {"26: exactly 2.0, no trail", MODE26, 0, 5, 0, 0, 0x00020000, 0, false, 0x00020000, 0x20000, 0, true},
        {"26: negative speed", MODE26, 0, 5, 0, 0, 0xFFFF0000, 0, false, 0xFFFF0000, -0x10000, 0, true},
        {"26: step 2 at timer 0 slows 4.0", MODE26, 2, 0, 0, 1, 0x00040000, 0, false, 0x0002AAAA, 0x2AAAA, 2,
         true},
        {"26: step 5 at timer 0 slows", MODE26, 5, 0, 0, 1, 0x00030000, 0, false, 0x00020000, 0x20000, 5,
         true},
        {"26: step 2 at timer 1 keeps", MODE26, 2, 1, 0, 1, 0x00040000, 0, false, 0x00040000, 0x40000, 2,
         true},
        {"26: step 1 at timer 0 keeps", MODE26, 1, 0, 0, 1, 0x00040000, 0, false, 0x00040000, 0x40000, 1,
         true},
        {"26: a negative speed slows toward 0", MODE26, 2, 0, 0, 1, 0xFFFB0000, 0, false, 0xFFFCAAAC,
         -0x35554, 2, true},
        {"29: step 0 stands still", MODE29, 0, 0, 0x08, 0, 0x00080000, 0, false, 0x00080000, 0, 0, false},
        {"29: step 1, first trail", MODE29, 1, 3, 0, 0, 0x00080000, 0, true, 0x00080000, 0x80000, 1, true},
        {"29: counter 2, no trail", MODE29, 1, 3, 0, 2, 0x00080000, 1, false, 0x00080000, -0x80000, 1, true},
        {"29: counter 8, trail", MODE29, 3, 3, 0, 8, 0x00080000, 0, true, 0x00080000, 0x80000, 3, true},
        {"29: step 2 at timer 0 slows 8.0", MODE29, 2, 0, 0, 1, 0x00080000, 0, false, 0x00055554, 0x55554, 2,
         true},
        {"29: a contact at step 1 slows at once", MODE29, 1, 3, 0x08, 1, 0x00080000, 0, false, 0x00055554,
         0x55554, 2, true},
        {"29: another contact bit", MODE29, 1, 3, 0xF7, 1, 0x00080000, 0, false, 0x00080000, 0x80000, 1,
         true},
        {"29: a contact at step 3 does not skip", MODE29, 3, 3, 0x08, 1, 0x00080000, 0, false, 0x00080000,
         0x80000, 3, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        tc_rig g;
        g.f.fill(TRAIL, TRAIL + 64, 0xEE);
        arithmetic(g);
        g.f.stub(game::F_06078568);
        g.f.put8(A + 88, 0), g.f.put8(A + 87, r.step), g.f.put16(A + 84, r.timer);
        g.f.put8(A + 284, r.contacts);
        g.f.put32(A + 148, r.counter), g.f.put32(A + 136, r.vx), g.f.put8(A + 187, r.facing);
        g.f.put32(A + 124, 0x01000000), g.f.put32(A + 128, 0x00500000), g.f.put32(A + 132, 0x00300000);
        g.f.put16(A + 164, 0x0180), g.f.put16(A + 174, 0x0012);
        g.run(r.mode);
        int trails = 0;
        for (auto &k : g.f.calls)
            if (k.addr == game::F_06078568) {
                ++trails;
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(TRAIL));
            }
        EXPECT_EQ(trails, r.trail ? 1 : 0);
        EXPECT_EQ(gt_hex(g.f.get32(A + 136)), gt_hex(r.vx_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(0x01000000u + (uint32_t)r.moved));
        EXPECT_EQ(g.f.get8(A + 87), r.step_after);
        EXPECT_EQ(g.f.get32(A + 148), r.counter + (r.counted ? 1 : 0));
        std::vector<ram_range> w{
            {A + 84, A + 88}, {A + 124, A + 128}, {A + 136, A + 140}, {A + 148, A + 152}};
        if (r.trail) {
            EXPECT_EQ(gt_hex(g.f.get32(TRAIL + 4)), "01000000");
            EXPECT_EQ(gt_hex(g.f.get32(TRAIL + 8)), "00500000");
            EXPECT_EQ(gt_hex(g.f.get32(TRAIL + 12)), "00300000");
            EXPECT_EQ(g.f.get16(TRAIL + 42), 0x0180u);
            EXPECT_EQ(g.f.get16(TRAIL + 46), 0x0012u);
            EXPECT_EQ(g.f.get8(TRAIL + 55), r.facing);
            w.insert(w.end(), {{TRAIL + 4, TRAIL + 16},
                               {TRAIL + 42, TRAIL + 44},
                               {TRAIL + 46, TRAIL + 48},
                               {TRAIL + 55, TRAIL + 56}});
        }
        g.f.expect_ram_only(w);
    }
}

TEST(St03vsType364cModes, AnimationEndHandsOver) {
    struct {
        uint32_t mode, starter;
    } rows[] = {{MODE26, game::F_0606AA36},
                {MODE29, game::F_0606AA00},
                {MODE27, game::F_0606AA36},
                {MODE28, game::F_0606AA00},
                {MODE30, game::F_0606AA00}};
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.mode));
        tc_rig g;
        g.f.put8(A + 88, 1);
        g.f.put8(A + 87, 2), g.f.put16(A + 84, 0);
        g.stubs({game::F_0606AA36, game::F_0606AA00});
        g.run(r.mode);
        EXPECT_EQ(g.called(), std::vector<uint32_t>{r.starter});
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(g.f.entry.pr));
        g.f.expect_ram_only({});
    }
}

TEST(St03vsType364cModes, Mode26FromItsTrailTest) {
    // R1 = the speed and R2 = 2.0 decide the trail; the rest of the call follows.
    for (uint32_t r1 : {0x00020001u, 0x00020000u}) {
        SCOPED_TRACE(gt_hex(r1));
        tc_rig g;
        arithmetic(g);
        g.f.stub(game::F_06078568);
        g.f.put8(A + 87, 0), g.f.put32(A + 148, 3), g.f.put32(A + 136, 0x10000), g.f.put8(A + 187, 0);
        g.f.put32(A + 124, 0);
        const sh2_ctx caller = g.f.c;
        g.f.push_arg(caller.r[14]);
        g.f.push_arg(caller.pr);
        g.f.c.r[14] = A, g.f.c.r[1] = r1, g.f.c.r[2] = 0x00020000;
        EXPECT_EQ(gt_hex(g.f.run_raw(0x0609D5C0)), gt_hex(caller.pr));
        EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(caller.r[14]));
        EXPECT_EQ(g.f.calls.size(), r1 > 0x20000 ? 1u : 0u);
        EXPECT_EQ(g.f.get32(A + 148), 4u);
        EXPECT_EQ(gt_hex(g.f.get32(A + 124)), "00010000");
    }
}

struct placed_row {
    const char *name;
    uint32_t mode;
    uint8_t step;
    uint16_t timer;
    bool created, object, shake;
};

TEST(St03vsType364cModes, PlacedObjectsOfModes27And28) {
    const placed_row rows[] = {
        {"27 at step 4, timer 0", MODE27, 4, 0, true, true, true},
        {"27, no free record", MODE27, 4, 0, true, false, true},
        {"27 at timer 1", MODE27, 4, 1, false, false, false},
        {"27 at step 3", MODE27, 3, 0, false, false, false},
        {"28 at step 3, timer 0", MODE28, 3, 0, true, true, true},
        {"28, no free record", MODE28, 3, 0, true, false, true},
        {"28 at step 4", MODE28, 4, 0, false, false, false},
        {"28 at timer -1", MODE28, 3, 0xFFFF, false, false, false},
    };
    for (uint8_t facing : {0, 1}) {
        for (auto &r : rows) {
            SCOPED_TRACE(std::string(r.name) + (facing ? ", facing -X" : ", facing +X"));
            tc_rig g;
            g.f.fill(O, O + 384, 0xEE);
            g.f.put8(A + 88, 0), g.f.put8(A + 87, r.step), g.f.put16(A + 84, r.timer);
            g.f.put8(A + 187, facing);
            g.f.put32(A + 124, 0x01000000), g.f.put32(A + 128, 0x00500000), g.f.put32(A + 132, 0x00300000);
            g.f.put16(A + 164, 0x0180), g.f.put16(A + 166, 0x0030);
            g.f.stub(k0::F_060094F4, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], 320u);
                c.r[0] = 3;
            });
            const bool object = r.object;
            g.f.stub(k0::F_06009478, [object](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[6], 3u);
                EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_0607C074));
                c.r[0] = object ? O : 0;
            });
            g.stubs({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                     game::F_0606F06C});
            g.run(r.mode);
            std::vector<uint32_t> want;
            if (r.created) want.insert(want.end(), {k0::F_060094F4, k0::F_06009478});
            if (r.object)
                want.insert(want.end(), {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                         game::F_0606CD5C, game::F_0606CDB8});
            if (r.shake) want.push_back(game::F_0606F06C);
            EXPECT_EQ(g.called(), want);
            if (r.object) {
                EXPECT_EQ(gt_hex(g.f.calls[2].r[4]), gt_hex(O));
                EXPECT_EQ(gt_hex(g.f.calls[3].r[4]), gt_hex(O + 76));
                EXPECT_EQ(gt_hex(g.f.calls[4].r[4]), gt_hex(O + 100));
                EXPECT_EQ(gt_hex(g.f.calls[5].r[4]), gt_hex(O + 120));
                EXPECT_EQ(gt_hex(g.f.calls[6].r[4]), gt_hex(O + 196));
                EXPECT_EQ(g.f.get16(O + 182), 32u);
                EXPECT_EQ(g.f.get8(O + 186), 0u);
                EXPECT_EQ(g.f.get8(O + 263), 27u);
                EXPECT_EQ(g.f.get8(O + 108), 1u);
                EXPECT_EQ(g.f.get16(O + 160), 0x1870u);
                // 0x30 * 4096 = 0x30000 ahead of the actor along its facing.
                EXPECT_EQ(gt_hex(g.f.get32(O + 124)), gt_hex(facing ? 0x00FD0000u : 0x01030000u));
                EXPECT_EQ(gt_hex(g.f.get32(O + 128)), "00500000");
                EXPECT_EQ(gt_hex(g.f.get32(O + 132)), "00300000");
                for (uint32_t off : {136, 140, 144, 148, 152}) EXPECT_EQ(g.f.get32(O + off), 0u) << off;
                EXPECT_EQ(g.f.get32(O + 156), r.mode == MODE27 ? 64u : 32u);
                EXPECT_EQ(g.f.get8(O + 187), facing);
                EXPECT_EQ(g.f.get16(O + 164), 0x0180u);
            }
            if (r.shake) {
                const call_rec &k = g.f.calls.back();
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(SHAKE));
                EXPECT_EQ(k.r[5], r.mode == MODE27 ? 16u : 8u);
                EXPECT_EQ(k.r[6], 64u);
                EXPECT_EQ(gt_hex(k.pr), gt_hex(g.f.entry.pr));  // a tail call
            }
            std::vector<ram_range> w;
            if (r.object) w.push_back({O + 108, O + 264});
            g.f.expect_ram_only(w);
        }
    }
}

TEST(St03vsType364cModes, PlacedObjectFromInside) {
    // 0609D6D2: the last two clears and the X; 0609D718: the fields from the X on (R3 = the X, R4 = 0).
    for (uint32_t entry : {0x0609D6D2u, 0x0609D718u}) {
        SCOPED_TRACE(gt_hex(entry));
        tc_rig g;
        g.f.fill(O, O + 384, 0xEE);
        g.f.put8(A + 187, 1), g.f.put16(A + 166, 0xFFF0);
        g.f.put32(A + 124, 0x01000000), g.f.put32(A + 128, 0x00500000), g.f.put32(A + 132, 0x00300000);
        g.f.put16(A + 164, 0x0100);
        g.stubs({game::F_0606CD5C, game::F_0606CDB8, game::F_0606F06C});
        const sh2_ctx caller = g.f.c;
        for (uint32_t v : {caller.r[14], caller.r[13], caller.pr, caller.macl}) g.f.push_arg(v);
        g.f.c.r[13] = A, g.f.c.r[14] = O;
        if (entry == 0x0609D6D2) {
            g.f.c.r[2] = game::F_0606CD5C, g.f.c.r[4] = O;
        } else {
            g.f.c.r[0] = 124, g.f.c.r[3] = 0x01230000, g.f.c.r[4] = 0;
        }
        EXPECT_EQ(gt_hex(g.f.run_raw(entry)), gt_hex(caller.pr));
        for (int n = 13; n <= 15; ++n) EXPECT_EQ(gt_hex(g.f.c.r[n]), gt_hex(caller.r[n])) << "R" << n;
        std::vector<uint32_t> want;
        if (entry == 0x0609D6D2) want = {game::F_0606CD5C, game::F_0606CDB8};
        want.push_back(game::F_0606F06C);
        EXPECT_EQ(g.called(), want);
        // Facing 1 with the half width -16: (2 - 1) * -16 * 4096 subtracted.
        EXPECT_EQ(gt_hex(g.f.get32(O + 124)), gt_hex(entry == 0x0609D6D2 ? 0x01010000u : 0x01230000u));
        EXPECT_EQ(g.f.get32(O + 156), 64u);
        EXPECT_EQ(g.f.get16(O + 164), 0x0100u);
        EXPECT_EQ(g.f.get32(O + 136), 0u);
    }
}

// Mode 30's actor at step 2 with the kept object O (state `ostate`); the frame timer `timer`.
struct kept_row {
    const char *name;
    uint8_t step;
    uint16_t timer;
    uint32_t kept;     // +12 before
    bool create;       // a creation is tried
    uint32_t created;  // R0 of the allocation
    uint16_t ostate;
    uint32_t kept_after;
    bool follows;
    uint16_t heading_after;
};

TEST(St03vsType364cModes, Mode30KeepsItsObject) {
    constexpr uint32_t P = 0x060C4000;  // an older kept object
    const kept_row rows[] = {
        {"created at step 2, timer 0", 2, 0, 0, true, O, 0, O, true, 0x0180},
        {"no free record", 2, 0, P, true, 0, 0, 0, false, 0},
        {"followed at timer 5", 2, 5, O, false, 0, 1, O, true, 0x0100},
        {"timer 7 keeps the heading", 2, 7, O, false, 0, 1, O, true, 0x0100},
        {"timer 8 lowers it by 2", 2, 8, O, false, 0, 1, O, true, 0x00FE},
        {"state 2: placed once more, then forgotten", 2, 9, O, false, 0, 2, 0, true, 0x00FE},
        {"state 3", 2, 1, O, false, 0, 3, 0, true, 0x0100},
        {"step 3 leaves the link", 3, 0, O, false, 0, 1, O, false, 0x0100},
        {"step 1", 1, 0, 0, false, 0, 0, 0, false, 0},
    };
    for (uint8_t facing : {0, 1}) {
        for (auto &r : rows) {
            SCOPED_TRACE(std::string(r.name) + (facing ? ", facing -X" : ", facing +X"));
            tc_rig g;
            g.f.fill(O, O + 384, 0xEE);
            g.f.put8(A + 88, 0), g.f.put8(A + 87, r.step), g.f.put16(A + 84, r.timer);
            g.f.put8(A + 187, facing);
            g.f.put32(A + 12, r.kept);
            g.f.put32(A + 124, 0x01000000), g.f.put32(A + 128, 0x00500000), g.f.put32(A + 132, 0x00300000);
            g.f.put16(A + 164, 0xFF7F), g.f.put16(A + 166, 0x0030), g.f.put16(A + 168, 0x0010);
            g.f.put16(A + 174, 0x0002), g.f.put8(A + 259, 5), g.f.put8(A + 261, 1);
            g.f.put16(O + 2, r.ostate);
            g.f.put16(O + 176, 0x0100);
            g.f.stub_ret(k0::F_060094F4, 3);
            const uint32_t created = r.created;
            g.f.stub(k0::F_06009478, [created](sh2_ctx &c) {
                EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_0607E040));
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
                c.r[0] = created;
            });
            g.f.stub(game::F_0606F434, [](sh2_ctx &c) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(c.r[5]), gt_hex(O));
            });
            g.stubs(
                {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8});
            g.run(MODE30);
            std::vector<uint32_t> want;
            if (r.create) want.insert(want.end(), {k0::F_060094F4, k0::F_06009478});
            if (r.create && r.created)
                want.insert(want.end(), {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                         game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434});
            EXPECT_EQ(g.called(), want);
            EXPECT_EQ(gt_hex(g.f.get32(A + 12)), gt_hex(r.kept_after));
            if (r.create && r.created) {
                EXPECT_EQ(g.f.get16(O + 160), 0x1870u);
                EXPECT_EQ(g.f.get8(O + 187), facing);
                EXPECT_EQ(g.f.get16(O + 174), 0xFFFEu);  // +174 - 4
                EXPECT_EQ(g.f.get16(O + 164), 0xFFC0u);  // -129 / 2 toward zero
                EXPECT_EQ(g.f.get16(O + 180), 64u);
                EXPECT_EQ(g.f.get8(O + 259), 5u);
                EXPECT_EQ(g.f.get8(O + 261), 1u);
                EXPECT_EQ(gt_hex(g.f.get32(O + 8)), gt_hex(A));
            }
            if (r.follows) {
                // 0x30 * 2048 = 0x18000 ahead; 5 * 0x10 * 4096 = 0x50000 higher up.
                EXPECT_EQ(gt_hex(g.f.get32(O + 124)), gt_hex(facing ? 0x00FE8000u : 0x01018000u));
                EXPECT_EQ(gt_hex(g.f.get32(O + 128)), "004B0000");
                EXPECT_EQ(gt_hex(g.f.get32(O + 132)), "00300000");
                EXPECT_EQ(gt_hex(g.f.get16(O + 176)), gt_hex(r.heading_after));
            } else {
                EXPECT_EQ(gt_hex(g.f.get32(O + 124)), gt_hex(TC_BG));
            }
        }
    }
}

TEST(St03vsType364cModes, Mode30FromInside) {
    // 0609DAD0: the height from R1 and R2 = R3 = the half height, the depth, the heading by the timer;
    // 0609DAF0: the heading's drop through R0 = 176.
    for (uint32_t entry : {0x0609DAD0u, 0x0609DAF0u}) {
        for (uint16_t timer : {7, 8}) {
            SCOPED_TRACE(gt_hex(entry) + " timer " + std::to_string(timer));
            tc_rig g;
            g.f.fill(O, O + 384, 0xEE);
            g.f.put16(A + 84, timer), g.f.put32(A + 132, 0x00300000);
            g.f.put16(O + 176, 0x0100);
            const sh2_ctx caller = g.f.c;
            for (uint32_t v : {caller.r[14], caller.r[13], caller.pr, caller.macl}) g.f.push_arg(v);
            g.f.c.r[14] = A, g.f.c.r[4] = O;
            if (entry == 0x0609DAD0)
                g.f.c.r[0] = 128, g.f.c.r[1] = 0x00500000, g.f.c.r[2] = g.f.c.r[3] = 0x10;
            else
                g.f.c.r[0] = 176;
            EXPECT_EQ(gt_hex(g.f.run_raw(entry)), gt_hex(caller.pr));
            for (int n = 13; n <= 15; ++n) EXPECT_EQ(gt_hex(g.f.c.r[n]), gt_hex(caller.r[n])) << "R" << n;
            const bool drop = entry == 0x0609DAF0 || timer > 7;
            EXPECT_EQ(g.f.get16(O + 176), drop ? 0x00FEu : 0x0100u);
            if (entry == 0x0609DAD0) {
                EXPECT_EQ(gt_hex(g.f.get32(O + 128)), "004B0000");
                EXPECT_EQ(gt_hex(g.f.get32(O + 132)), "00300000");
                g.f.expect_ram_only({{O + 128, O + 136}, {O + 176, O + 178}});
            } else {
                g.f.expect_ram_only({{O + 176, O + 178}});
            }
        }
    }
}

}  // namespace
