// The number popup and the level-up popup: set-up, the rise, the owner's hold on the number, the
// placement through the perspective, the digits and the end of life.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the two popup routines, F_060773EE for numbers and F_060776F8 for level-ups, on a popup
// record at N whose owner is at O. Stubs replace the arithmetic, projection, drawing and freeing
// routines and note what was drawn and in what order. One run is one frame, and the state at N + 2
// carries the popup from set-up (0) through showing (1) to its end (2, then 3), so a test can run
// one object several times. px and py must be set before run, because the projection stub returns
// them during it.
constexpr uint32_t N = 0x060C1000, O = 0x060C2000;

struct popup {
    guest_fixture f{&game_module};
    uint32_t entry;
    int16_t px = 0, py = 0;                  // the projections' answers for X and Y
    std::vector<std::pair<int, int>> drawn;  // (pattern, screen X) per sprite drawn
    std::vector<uint32_t> order;
    // Defaults to a popup past set-up, with its counter at 10 and a live owner that names it at O
    // + 200. The stubs capture this, so the object must not be copied or moved.
    popup(uint32_t e, uint16_t state = 1) : entry(e) {
        f.put16(N, 2);
        f.put16(N + 2, state);
        f.put32(N + 8, O);
        f.put16(N + 164, 0x100);
        f.put16(N + 180, 10);
        f.put16(O, 2);
        f.put16(O + 2, 1);
        f.put32(O + 200, N);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) {
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0;
            c.r[1] = 0xDEAD0000u;  // the run-time routines may change their inputs
        });
        f.stub(game::F_06091C34, [this](sh2_ctx &c) {
            // The current call is already in the list, so n is 1 for X and 2 for Y, and the third
            // call, for the depth term, gets 7. run clears the list, which restarts the count each
            // frame.
            int n = 0;
            for (const call_rec &r : f.calls) n += r.addr == game::F_06091C34;
            c.r[0] = n == 1 ? (uint32_t)(int32_t)px : n == 2 ? (uint32_t)(int32_t)py : 7u;
            c.r[4] = c.r[5] = 0xDEAD0000u;
        });
        f.stub(k0::F_0600FC9C, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], N + 16);
            drawn.push_back({(int)f.get16(N + 24), (int)(int16_t)f.get16(N + 28)});
            order.push_back(k0::F_0600FC9C);
        });
        f.stub(k0::F_06005C82, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], N + 16);
            order.push_back(k0::F_06005C82);
        });
        f.stub(k0::F_060093FA, [this](sh2_ctx &) { order.push_back(k0::F_060093FA); });
    }
    void run() {
        drawn.clear();
        order.clear();
        f.calls.clear();
        f.c.r[4] = N;
        f.run(entry);
    }
};

// A digit's pattern is 50 plus its value. Digits are drawn from the units leftward, 8 pixels
// apart, after symbol 49, which stands 16 pixels to the right; both distances follow the scale.
// Remainders keep the number's sign, so -12 gives -2 and -1, hence patterns 48 and 49.
TEST(NumberPopup, DigitsRunLeftwardWithTheSymbolOnTheRight) {
    struct row {
        const char *name;
        int16_t number, scale;
        std::vector<std::pair<int, int>> want;
    } rows[] = {
        {"0: one digit", 0, 0x100, {{49, 176}, {50, 160}}},
        {"32767: five digits",
         32767,
         0x100,
         {{49, 176}, {57, 160}, {56, 152}, {57, 144}, {52, 136}, {53, 128}}},
        {"-12: negative remainders", -12, 0x100, {{49, 176}, {48, 160}, {49, 152}}},
        {"half scale", 45, 0x80, {{49, 168}, {55, 160}, {54, 156}}},
        {"scale 0: all at one place", 7, 0, {{49, 160}, {57, 160}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        popup p(game::F_060773EE);
        p.f.put16(N + 182, (uint16_t)r.number);
        p.f.put16(N + 164, (uint16_t)r.scale);
        p.run();
        EXPECT_EQ(p.drawn, r.want);
        EXPECT_EQ(p.f.get16(N + 2), 1u);
    }
    {
        SCOPED_TRACE("sprites off the screen are skipped, the rest still drawn");
        popup p(game::F_060773EE);
        p.f.put16(N + 182, 123);
        sh2_wide_x = 53;
        p.px = 436 - 160 - 8;  // the symbol at 436 + 16 is off, the digits at 436 - 8k on
        p.run();
        // The units digit is at 160 + 268 = 428 and the others step left by 8. The symbol would be
        // at 444, past the limit of 436.
        EXPECT_EQ(p.drawn, (std::vector<std::pair<int, int>>{{53, 428}, {52, 420}, {51, 412}}));
    }
}

TEST(NumberPopup, SetUpRiseAndPriority) {
    popup p(game::F_060773EE, 0);
    p.f.put32(game::EFFECT_SET_0, 0x06111110);
    p.f.put32(game::EFFECT_SET_0 + 4, 0x06111114);
    p.f.fill(N + 16, N + 124, 0xEE);
    p.f.put16(N + 160, 0x1234);
    p.f.put8(N + 187, 1);
    // The frame's motion in 16.16: velocity plus acceleration is 2 + 1 = 3 for X, -1 + 0.5 = -0.5
    // for Y and 1 + 1 = 2 for Z.
    p.f.put32(N + 124, 0x100000);
    p.f.put32(N + 136, 0x20000);
    p.f.put32(N + 148, 0x10000);
    p.f.put32(N + 140, 0xFFFF0000u);
    p.f.put32(N + 152, 0x8000);
    p.f.put16(N + 174, 0xFF01);  // -255: the depth term is added
    p.f.put32(game::CAMERA + 396, 0x00640000);
    p.f.put32(game::CAMERA + 388, 0x00010000);
    p.f.put32(game::CAMERA + 392, 0x00020000);
    p.f.put32(N + 128, 0x00500000);
    p.f.put32(N + 132, 0x00020000);
    p.f.put32(N + 144, 0x00010000);
    p.f.put32(N + 156, 0x00010000);
    p.run();
    EXPECT_EQ(p.order.front(), k0::F_06005C82);
    EXPECT_EQ(p.f.get16(N + 2), 1u);
    EXPECT_EQ(gt_hex(p.f.get32(N + 128)), gt_hex(0x00500000u - 0x8000u));
    EXPECT_EQ(gt_hex(p.f.get32(N + 132)), gt_hex(0x00040000u));
    std::vector<const call_rec *> proj;
    for (const call_rec &r : p.f.calls)
        if (r.addr == game::F_06091C34) proj.push_back(&r);
    ASSERT_EQ(proj.size(), 3u);
    // The projection gets the position after the move, less the camera: X is 16 - 3 - 1 = 12, Y is
    // 80 - 0.5 - 2 = 77.5, and the depth is 100 + 4 = 104.
    EXPECT_EQ(gt_hex(proj[0]->r[4]), gt_hex(0x100000u - 0x30000u - 0x10000u));
    EXPECT_EQ(gt_hex(proj[1]->r[4]), gt_hex(0x00500000u - 0x8000u - 0x20000u));
    for (int k = 0; k < 2; ++k) EXPECT_EQ(proj[k]->r[5], 104u) << "depth";
    EXPECT_EQ(gt_hex(p.f.get32(N + 56)), gt_hex(0x06111110));
    EXPECT_EQ(gt_hex(p.f.get32(N + 52)), gt_hex(0x48000));
    EXPECT_EQ(gt_hex(p.f.get32(N + 76)), gt_hex(0x06111114));
    EXPECT_EQ(p.f.get16(N + 18), 1u);
    EXPECT_EQ(p.f.get16(N + 36), 0x10u);
    EXPECT_EQ(p.f.get16(N + 50), 0x1234u);
    EXPECT_EQ(p.f.get16(N + 32), 0x100u);
    EXPECT_EQ(p.f.get16(N + 34), 0x100u);
    EXPECT_EQ(p.f.get32(N + 120), 0u);
    EXPECT_EQ(gt_hex(p.f.get32(N + 136)), gt_hex(0x30000)) << "velocity += acceleration first";
    EXPECT_EQ(gt_hex(p.f.get32(N + 124)), gt_hex(0x100000 - 0x30000)) << "facing 1 mirrors X";
    EXPECT_EQ(gt_hex(p.f.get32(N + 140)), gt_hex(0xFFFF8000u));
    EXPECT_EQ(p.f.get16(N + 180), 9u);
    const call_rec *prio = nullptr;
    // The depth term is a third projection, of 512.0 at 400 beyond the popup's depth. The stub's 7
    // is added to the base of -255, giving -248.
    for (const call_rec &r : p.f.calls)
        if (r.addr == game::F_06091C34 && r.r[4] == 0x2000000) prio = &r;
    ASSERT_NE(prio, nullptr);
    EXPECT_EQ(prio->r[5], 104u + 400u);
    EXPECT_EQ((int16_t)p.f.get16(N + 44), -255 + 7);
    for (uint16_t base : {256, 0xFF00}) {
        SCOPED_TRACE(base);
        popup q(game::F_060773EE);
        q.f.put16(N + 174, base);
        q.run();
        EXPECT_EQ(q.f.get16(N + 44), base) << "no depth term from 256 in size";
    }
    {
        SCOPED_TRACE("facing 0 moves X forward");
        popup q(game::F_060773EE);
        q.f.put32(N + 124, 0x100000);
        q.f.put32(N + 136, 0x20000);
        q.run();
        EXPECT_EQ(gt_hex(q.f.get32(N + 124)), gt_hex(0x120000u));
    }
}

TEST(Popups, Lifecycle) {
    for (uint32_t entry : {game::F_060773EE, game::F_060776F8}) {
        SCOPED_TRACE(gt_hex(entry));
        {
            SCOPED_TRACE("counter 0: drawn once, then ends, 3, freed");
            popup p(entry, 0);
            // At 0 the popup still gets this frame, which leaves the counter at -1. The next frame
            // finds it negative and goes to state 2 without drawing; state 3 and the freeing take
            // one frame each.
            p.f.put16(N + 180, 0);
            p.run();
            EXPECT_FALSE(p.drawn.empty());
            EXPECT_EQ(p.f.get16(N + 180), 0xFFFFu);
            p.run();
            EXPECT_EQ(p.f.get16(N + 2), 2u);
            EXPECT_TRUE(p.drawn.empty());
            p.run();
            EXPECT_EQ(p.f.get16(N + 2), 3u);
            p.run();
            EXPECT_EQ(p.order, std::vector<uint32_t>{k0::F_060093FA});
            EXPECT_EQ(p.f.calls.back().r[4], N);
        }
        {
            SCOPED_TRACE("hold: set-up waits");
            popup p(entry, 0);
            p.f.put8(k0::STORY_PAUSE, 1);
            p.run();
            EXPECT_TRUE(p.order.empty());
            p.f.expect_ram_only({});
        }
        {
            SCOPED_TRACE("hold: drawn in place, the counter stands");
            popup p(entry);
            // With a velocity of 1.0, X would leave 0 if the hold let the motion through.
            p.f.put32(N + 136, 0x10000);
            p.f.put8(k0::STORY_PAUSE, 1);
            p.run();
            EXPECT_FALSE(p.drawn.empty());
            EXPECT_EQ(p.f.get32(N + 124), 0u);
            EXPECT_EQ(p.f.get16(N + 180), 10u);
        }
    }
    // Each row breaks one condition for staying: the owner must have a nonzero first word, not be
    // in state 2, and still name this popup at O + 200. The popup then goes to state 2 in a frame
    // with no calls and no other write.
    struct row {
        const char *name;
        uint32_t names;
        uint16_t len, state;
    } rows[] = {
        {"replaced by a newer number", N + 0x400, 2, 1},
        {"owner ending", N, 2, 2},
        {"owner freed", N, 0, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        popup p(game::F_060773EE);
        p.f.put32(O + 200, r.names);
        p.f.put16(O, r.len);
        p.f.put16(O + 2, r.state);
        p.run();
        EXPECT_EQ(p.f.get16(N + 2), 2u);
        EXPECT_TRUE(p.f.calls.empty());
        p.f.expect_ram_only({{N + 2, N + 4}});
    }
}

// The kind at N + 186 picks the effect set. Kind 2 matches neither, so the three fields keep their
// 0xEE fill while the rest of set-up and the drawing go ahead.
TEST(LevelUpPopup, SetUpBySetAndOneSprite) {
    struct row {
        uint8_t kind;
        uint32_t table, base, anim;
    } rows[] = {
        {0, 0x06111110, 0x48000, 0x06111114},
        {1, 0x06222220, 0x68000, 0x06222224},
        {2, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.kind);
        popup p(game::F_060776F8, 0);
        p.f.fill(N + 16, N + 120, 0xEE);
        p.f.put32(game::EFFECT_SET_0, 0x06111110);
        p.f.put32(game::EFFECT_SET_0 + 4, 0x06111114);
        p.f.put32(game::EFFECT_SET_1, 0x06222220);
        p.f.put32(game::EFFECT_SET_1 + 4, 0x06222224);
        p.f.put8(N + 186, r.kind);
        // Must come after the fill, which covers N + 91: the drawn pattern 48 comes from this
        // byte.
        p.f.put8(N + 91, 48);
        p.f.put8(N + 187, 2);
        p.f.put16(N + 160, 0x4321);
        p.f.put16(N + 164, 0x180);
        p.f.fill(N + 120, N + 124, 0xEE);
        p.run();
        EXPECT_EQ(p.order.front(), k0::F_06005C82);
        EXPECT_EQ(p.f.get16(N + 2), 1u);
        EXPECT_EQ(p.f.get16(N + 18), 1u);
        EXPECT_EQ(p.f.get32(N + 120), 0u);
        // The facing byte times 16: 2 gives 0x20 here, as 1 gives 0x10 for the number popup.
        EXPECT_EQ(p.f.get16(N + 36), 0x20u);
        EXPECT_EQ(p.f.get16(N + 50), 0x4321u);
        EXPECT_EQ(p.f.get16(N + 32), 0x180u);
        EXPECT_EQ(p.f.get16(N + 34), 0x180u);
        EXPECT_EQ(gt_hex(p.f.get32(N + 56)), gt_hex(r.table));
        EXPECT_EQ(gt_hex(p.f.get32(N + 52)), gt_hex(r.base));
        EXPECT_EQ(gt_hex(p.f.get32(N + 76)), gt_hex(r.anim));
        EXPECT_EQ(p.drawn, (std::vector<std::pair<int, int>>{{48, 160}}));
    }
    // The limits with sh2_wide_x at 53, both ends included, are -116 to 436 for X and -116 to 479
    // for Y. Each pair lies on either side of one limit, with the other axis at 0.
    struct edge {
        int16_t x, y;
        bool drawn;
    } edges[] = {{-116, 0, true}, {-117, 0, false}, {0, -116, true}, {0, -117, false},
                 {436, 0, true},  {437, 0, false},  {0, 479, true},  {0, 480, false}};
    for (const edge &e : edges) {
        SCOPED_TRACE(testing::Message() << e.x << ", " << e.y);
        popup p(game::F_060776F8);
        sh2_wide_x = 53;
        // The popup adds the screen centre (160, 112) to the projected values, so taking it off
        // here puts the sprite exactly at e.x, e.y.
        p.px = (int16_t)(e.x - 160);
        p.py = (int16_t)(e.y - 112);
        p.run();
        EXPECT_EQ(p.drawn.size(), e.drawn ? 1u : 0u);
    }
}

}  // namespace
