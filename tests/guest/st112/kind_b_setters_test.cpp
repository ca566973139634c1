// Kind B's action setters: their calls, the fields they write, the facing tail, and the two points
// setters' spending (declining leaves the actor untouched) and the entry past the reset.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "harness/guest_fixture.h"

namespace {

// The one actor record these tests use. The setters take this address in R4, and the 440 bytes
// from here are cleared before each run is seeded.
constexpr uint32_t A = 0x060C1004u;

// The actor starts with values that a setter's write would visibly change: a low stance, a carried
// speed, a height that differs from the floor and a timer of 7. A field the setter leaves alone
// therefore reads back as its seed, not as zero. The stub handlers capture this, so the object
// must stay where it was built: the handlers in a copy would still use the first one's fixture.
struct setter_world {
    guest_fixture f{&st112_module};
    explicit setter_world(int16_t points) {
        f.fill(A, A + 440, 0);
        f.put8(A + act::CROUCH, 1);
        f.put32(A + act::CARRY, 0x1234);
        f.put32(A + act::FLOOR, 0x00A00000);
        f.put32(A + act::HEIGHT, 0x00400000);
        f.put16(A + act::MODE_TIMER, 7);
        f.put16(A + act::GAUGE, (uint16_t)points);
        // The 0x55 pattern makes the speeds read 55555555 until the reset stub clears them. The
        // declined cases rely on it to show that the reset was not reached.
        f.fill(A + 136, A + 160, 0x55);
        // The reset clears the speeds as GAME.BIN's does; the spending as GAME.BIN's.
        f.stub(game::F_0606C612, [this](sh2_ctx &c) { f.fill(c.r[4] + 136, c.r[4] + 160, 0); });
        // R5 carries the cost, but the points are compared with half of it, so they may go
        // negative. With a cost of 32, 17 points pass (17 > 16), become -15 and give R0 = 0, while
        // 16 points fail, stay 16 and give R0 = 1.
        f.stub(game::F_0606D428, [this](sh2_ctx &c) {
            const int32_t have = (int16_t)f.get16(c.r[4] + act::GAUGE), cost = (int32_t)c.r[5];
            c.r[0] = have > cost / 2 ? 0 : 1;
            if (c.r[0] == 0) f.put16(c.r[4] + act::GAUGE, (uint16_t)(have - cost));
        });
        for (uint32_t a : {game::F_0606C62E, game::F_0606C5F0, game::F_0606C66E}) f.stub(a);
    }
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St112KindBSetters, RowsByTable) {
    constexpr uint32_t C62E = game::F_0606C62E, C5F0 = game::F_0606C5F0, C612 = game::F_0606C612,
                       FACE = game::F_0606C66E, PAY = game::F_0606D428;
    // A carry of 0x1234, a height of 0x00400000 or a timer of 7 is the seed, so such a value in a
    // row means that the field must come through unchanged. Row 060A52EE, for example, clears the
    // carry and moves the height to the floor's 0x00A00000.
    struct row {
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, motion;
        uint32_t vx, vh, ah, carry, height;
        uint16_t timer;
    } rows[] = {
        {0x060A5282, {C5F0, C612}, 23, 19, 0x00050000, 0, 0, 0, 0x00400000, 7},
        {0x060A52B4, {C5F0, C612}, 24, 21, 0xFFFC0000, 0xFFFD0000, 0x00004000, 0x1234, 0x00400000, 7},
        {0x060A52EE, {C5F0, C612}, 184, 2, 0, 0, 0, 0, 0x00A00000, 7},
        {0x060A5322, {C62E, C5F0, C612, FACE}, 161, 27, 0, 0, 0, 0x1234, 0x00400000, 7},
        {0x060A5354, {C62E, C5F0, C612, FACE}, 163, 26, 0x00030000, 0, 0, 0x1234, 0x00400000, 7},
        {0x060A538C, {C62E, C5F0, C612}, 216, 2, 0, 0, 0, 0x1234, 0x00400000, 7},
        {0x060A53F4, {C62E, C5F0, C612}, 217, 2, 0, 0, 0, 0x1234, 0x00400000, 7},
        {0x060A5422, {C5F0, C612}, 218, 28, 0, 0, 0, 0, 0x00400000, 7},
        {0x060A544E, {PAY, C5F0, C612}, 219, 29, 0, 0, 0, 0, 0x00400000, 0},
        {0x060A548C, {C5F0, C612}, 220, 30, 0x00040000, 0x00040000, 0, 0, 0x00400000, 7},
        {0x060A54C2, {C5F0, C612}, 220, 30, 0x00060000, 0x00030000, 0, 0, 0x00400000, 7},
        {0x060A54FA, {PAY, C5F0, C612}, 222, 34, 0, 0, 0, 0, 0x00400000, 7},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        // 100 points exceed half of either cost (16 and 32), so both points setters go through in
        // this table.
        setter_world s{100};
        s.f.c.r[4] = A;
        s.f.run(w.entry);
        EXPECT_EQ(s.calls(), w.calls);
        for (const call_rec &r : s.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        // Taking back() is valid because no row has an empty call list. PR still holding the
        // harness's return address shows that the setter jumped to the facing routine, which then
        // returns straight to the setter's caller.
        if (w.calls.back() == FACE) {
            EXPECT_EQ(gt_hex(s.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the facing is a tail call";
        }
        EXPECT_EQ(s.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(s.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(s.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(s.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(s.f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(s.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(s.f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(s.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(s.f.get16(A + act::MODE_TIMER), w.timer);
    }
}

TEST(St112KindBSetters, PointsSetters) {
    struct row {
        const char *name;
        uint32_t entry;
        int16_t points;
        bool starts;
        int16_t points_after;
    } rows[] = {
        {"32 points with 17: spent to -15", 0x060A544E, 17, true, -15},
        {"32 points with 16: declined", 0x060A544E, 16, false, 16},
        {"64 points with 33: spent to -31", 0x060A54FA, 33, true, -31},
        {"64 points with 32: declined", 0x060A54FA, 32, false, 32},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        setter_world s{w.points};
        // Action 16 is no setter's result, so finding it afterwards shows that declining stored no
        // action.
        s.f.put8(A + act::ACTION, 16);
        s.f.c.r[4] = A;
        s.f.run(w.entry);
        EXPECT_EQ((int16_t)s.f.get16(A + act::GAUGE), w.points_after);
        ASSERT_FALSE(s.f.calls.empty());
        EXPECT_EQ(s.f.calls[0].r[5], w.entry == 0x060A544E ? 32u : 64u);
        // A setter that starts makes the spending call and the two calls after it; one that
        // declines stops at the spending call.
        EXPECT_EQ(s.f.calls.size(), w.starts ? 3u : 1u);
        EXPECT_EQ(s.f.get8(A + act::ACTION), w.starts ? (w.entry == 0x060A544E ? 219u : 222u) : 16u);
        if (!w.starts) {
            EXPECT_EQ(s.f.c.r[0], 1u) << "R0 as the spending left it";
            EXPECT_EQ(gt_hex(s.f.get32(A + act::VX)), "55555555");
            EXPECT_EQ(s.f.get32(A + act::CARRY), 0x1234u);
        }
    }
    // 060A5466: past the reset (R14 = the actor, the frame pushed): the speeds, then action 219.
    setter_world s{0};
    // Taken before the two pushes, because the routine pops both and R15 must come back to this
    // value.
    const uint32_t top = s.f.c.r[15];
    // R14 is pushed first and PR last, so PR is on top and is popped first. The two distinct
    // values show which register got which word.
    s.f.push_arg(0x0A00000Eu);
    s.f.push_arg(0x06001230u);
    s.f.c.r[14] = A;
    EXPECT_EQ(gt_hex(s.f.run_raw(0x060A5466)), "06001230");
    EXPECT_EQ(s.calls(), (std::vector<uint32_t>{game::F_0606C612}));
    EXPECT_EQ(s.f.get8(A + act::ACTION), 219u);
    EXPECT_EQ(s.f.get16(A + act::MODE_TIMER), 0u);
    EXPECT_EQ(gt_hex(s.f.c.r[14]), "0A00000E");
    EXPECT_EQ(gt_hex(s.f.c.r[15]), gt_hex(top));
}

}  // namespace
