// The fighter kind of tvs_060A5622 at TVS.BIN's addresses, on VS.BIN's kind 1424 bodies under the map:
// the set-up and its tail, the command routine's slots (whole and from its second push), the basic-move
// chooser's rules, the command-move chooser's sequences, buttons and box request, and a resumed inner
// entry. Starters, matcher and box routine stubbed at their TVS addresses.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t SETUP = 0x060A17FC, SETUP_TAIL = 0x060A1804, COMMAND = 0x060A5046, COMMAND_PR = 0x060A504A,
                   BASIC = 0x060A5094, CHOOSER = 0x060A5242;
constexpr uint32_t MATCHER = 0x06069430, COMMON_CHECK = 0x0606E33E, BOX = 0x0606F5B0,
                   BOX_REQUEST = 0x060E2390;
constexpr uint32_t DEPTH = 0x060A1948, GUARD40 = 0x0606C294, GUARD42 = 0x0606C2F0, GUARD44 = 0x0606C34C,
                   JUMP = 0x0606C01E, TURN = 0x0606BF7C, LOW_TURN = 0x0606BFC4, LOWER = 0x0606BF2C,
                   RAISE = 0x0606BF54, WALK = 0x0606BFEC, STAND = 0x0606BED0;
constexpr uint32_t DASH = 0x060A180A, BACK = 0x060A183C, CHARGE = 0x060A18CE, S160 = 0x060A19EE,
                   S161 = 0x060A1A1E, S162 = 0x060A1A74, S163 = 0x060A1AA4, S168 = 0x060A1AD4,
                   S169 = 0x060A1B04;

constexpr uint32_t done(int slot) {
    return A + act::COMMANDS + 4u * (uint32_t)slot + 2u;
}

struct rig {
    guest_fixture f{&tvs_module};
    std::vector<uint8_t> facings;
    rig() {
        for (uint32_t s : {DEPTH, GUARD40, GUARD42, GUARD44, JUMP, TURN,    LOW_TURN,    LOWER,
                           RAISE, WALK,    STAND,   DASH,    BACK, CHARGE,  S160,        S161,
                           S162,  S163,    S168,    S169,    BOX,  MATCHER, COMMON_CHECK})
            f.stub(s, [this](sh2_ctx &c) {
                facings.push_back(f.get8(A + act::FACING));
                c.r[4] = 0x0600DEADu;  // a callee may spend R4
            });
        f.c.r[4] = A;
    }
    std::vector<uint32_t> started() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// The set-up stores this kind's parameter record and the scale 1.0 and nothing else; its tail alone
// (R0 = 208, R2 the scale) stores the scale at R0 - 44.
TEST(TvsKind5622, SetUp) {
    rig g;
    g.f.fill(A, A + 440, 0x5C);
    g.f.run(SETUP);
    EXPECT_EQ(gt_hex(g.f.get32(A + 208)), gt_hex(0x060D89B8u));
    EXPECT_EQ(g.f.get16(A + 164), 0x0100u);
    g.f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});

    rig t;
    t.f.c.r[0] = 208;
    t.f.c.r[2] = 0x0180;
    t.f.run(SETUP_TAIL);
    EXPECT_EQ(t.f.get16(A + 164), 0x0180u);
    t.f.expect_ram_only({{A + 164, A + 166}});
}

// The command routine: the common check, then slots 8 to 14 with their step tables, every frame; from
// its second push (R14 and R13 already on the stack) the same calls.
TEST(TvsKind5622, CommandRoutineSlots) {
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0x060D7BBC, 8},  {0x060D7C6A, 9},  {0x060D7C28, 10}, {0x060D7C40, 11},
        {0x060D7F2E, 12}, {0x060D7F4C, 13}, {0x060D7C58, 14}};
    for (bool pushed : {false, true}) {
        SCOPED_TRACE(pushed ? "from 060A504A" : "from the head");
        rig g;
        g.f.put8(done(12), 1);  // a done flag stays as the matcher left it
        if (pushed) {
            g.f.push_arg(GT_CANARY + 14);
            g.f.push_arg(GT_CANARY + 13);
            g.f.c.r[14] = 0x0600BEEFu;
            g.f.run_raw(COMMAND_PR);
            EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
            EXPECT_EQ(g.f.c.r[14], GT_CANARY + 14);
            EXPECT_EQ(g.f.c.r[13], GT_CANARY + 13);
        } else {
            g.f.run(COMMAND);
        }
        ASSERT_EQ(g.f.calls.size(), 8u);
        EXPECT_EQ(g.f.calls[0].addr, COMMON_CHECK);
        EXPECT_EQ(g.f.calls[0].r[4], A);
        for (size_t i = 0; i < want.size(); ++i) {
            const call_rec &k = g.f.calls[i + 1];
            EXPECT_EQ(k.addr, MATCHER);
            EXPECT_EQ(k.r[4], A);
            EXPECT_EQ(gt_hex(k.r[5]), gt_hex(want[i].first));
            EXPECT_EQ(k.r[6], want[i].second);
        }
        EXPECT_EQ(g.f.get8(done(12)), 1u);
    }
}

// The basic-move chooser's rules in order (each a jump with R14 popped: one starter at most).
TEST(TvsKind5622, BasicMove) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, stance, facing;
        uint32_t want;  // 0: nothing
        uint8_t facing_after;
    } rows[] = {
        {"0x8000 with 0x0002: the depth step wins", 0x8002, 16, 0, 0, DEPTH, 0},
        {"0x0012: guard 42", 0x0012, 16, 0, 0, GUARD42, 0},
        {"0x0022: guard 44", 0x0022, 16, 0, 0, GUARD44, 0},
        {"0x0002: guard 40", 0x0002, 16, 0, 0, GUARD40, 0},
        {"jump", 0x0010, 16, 0, 0, JUMP, 0},
        {"no jump in action 25, the turn still runs", 0x0050, 25, 0, 0, TURN, 1},
        {"standing turn to 1", 0x0040, 16, 0, 0, TURN, 1},
        {"standing turn to 0", 0x0080, 16, 0, 1, TURN, 0},
        {"no standing turn in action 17", 0x0040, 17, 0, 0, 0, 0},
        {"low turn to 0", 0x00A0, 16, 1, 1, LOW_TURN, 0},
        {"lower", 0x0020, 16, 0, 0, LOWER, 0},
        {"raise", 0x0000, 16, 1, 0, RAISE, 0},
        {"no raise in action 21", 0x0000, 21, 1, 0, 0, 0},
        {"walk", 0x0080, 16, 0, 0, WALK, 0},
        {"walk from action 1 facing left", 0x0040, 1, 0, 1, WALK, 1},
        {"both sides: the turn, never the walk", 0x00C0, 1, 0, 0, TURN, 1},
        {"walking without a direction: stand", 0x0000, 22, 0, 0, STAND, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put16(A + act::HELD, r.held);
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::CROUCH, r.stance);
        g.f.put8(A + act::FACING, r.facing);
        g.f.run(BASIC);
        if (r.want == 0) {
            EXPECT_TRUE(g.f.calls.empty());
        } else {
            ASSERT_EQ(g.started(), std::vector<uint32_t>{r.want});
            EXPECT_EQ(g.f.calls[0].r[4], A);
            EXPECT_EQ(g.f.calls[0].r[14], GT_CANARY + 14);
            EXPECT_EQ(g.facings[0], r.facing_after);  // the facing is written before the jump
        }
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing_after);
    }
}

// The command-move chooser: sequences first (slot 2 facing right, slot 3 facing left, slot 4 back),
// then the buttons by the held direction, then the held-button charge; R0 = 1 whenever a starter ran.
TEST(TvsKind5622, CommandMove) {
    struct row {
        const char *name;
        uint8_t action;
        uint8_t d2, d3, d4;
        uint16_t held, pressed;
        int16_t gauge;
        uint32_t want;  // 0: nothing
        uint8_t facing;
        uint8_t d2_after, d3_after, d4_after;
    } rows[] = {
        {"slots 2 and 3: slot 2 alone", 16, 1, 1, 0, 0, 0, 10, DASH, 0, 0, 1, 0},
        {"slot 3 facing left", 16, 0, 1, 0, 0, 0, 10, DASH, 1, 0, 0, 0},
        {"slot 4", 16, 0, 0, 1, 0, 0, 10, BACK, 5, 0, 0, 0},
        {"action 23 skips slots 2 and 3", 23, 1, 0, 1, 0, 0, 10, BACK, 5, 1, 0, 0},
        {"action 24 skips slot 4", 24, 0, 0, 1, 0, 0, 10, 0, 5, 0, 0, 1},
        {"no direction, 0x0001: 162", 16, 0, 0, 0, 0, 0x0001, 10, S162, 5, 0, 0, 0},
        {"no direction, 0x0004: 160", 16, 0, 0, 0, 0x0004, 0x0004, 10, S160, 5, 0, 0, 0},
        {"one side, 0x0001: 163", 16, 0, 0, 0, 0x0080, 0x0001, 10, S163, 5, 0, 0, 0},
        {"down, 0x0001: 162", 16, 0, 0, 0, 0x0020, 0x0001, 10, S162, 5, 0, 0, 0},
        {"down, 0x0004: 168", 16, 0, 0, 0, 0x0020, 0x0004, 10, S168, 5, 0, 0, 0},
        {"down and left, 0x0004: 169", 16, 0, 0, 0, 0x0060, 0x0004, 10, S169, 5, 0, 0, 0},
        {"down and left, 0x0001: 163", 16, 0, 0, 0, 0x0060, 0x0001, 10, S163, 5, 0, 0, 0},
        {"0x0004 held below the maximum: the charge", 16, 0, 0, 0, 0x0004, 0, 10, CHARGE, 5, 0, 0, 0},
        {"0x0004 held at the maximum: nothing", 16, 0, 0, 0, 0x0004, 0, 100, 0, 5, 0, 0, 0},
        {"up alone: straight to the charge rule", 16, 0, 0, 0, 0x0014, 0x0001, 10, CHARGE, 5, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::FACING, 5);
        g.f.put8(done(2), r.d2);
        g.f.put8(done(3), r.d3);
        g.f.put8(done(4), r.d4);
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        g.f.put16(A + act::GAUGE_MAX, 100);
        g.f.run(CHOOSER);
        EXPECT_EQ(g.f.c.r[0] & 0xFFu, r.want ? 1u : 0u);
        if (r.want) {
            ASSERT_EQ(g.started(), std::vector<uint32_t>{r.want});
            EXPECT_EQ(g.f.calls[0].r[4], A);
            EXPECT_EQ(g.facings[0], r.facing);
        } else {
            EXPECT_TRUE(g.f.calls.empty());
        }
        EXPECT_EQ(g.f.get8(done(2)), r.d2_after);
        EXPECT_EQ(g.f.get8(done(3)), r.d3_after);
        EXPECT_EQ(g.f.get8(done(4)), r.d4_after);
    }
}

// A horizontal side with 0x0004 starts 161 and then asks for the attack box, whatever the starter did
// (the gauge refused here); TVS.BIN's request ends with +22 = 8.
// From 060A5244, past the head's push of R14, the same with that push the caller's.
TEST(TvsKind5622, CommandMoveBoxRequest) {
    for (bool pushed : {false, true}) {
        SCOPED_TRACE(pushed ? "from 060A5244" : "from the head");
        rig g;
        g.f.fill(BOX_REQUEST, BOX_REQUEST + 24, 0x77);
        g.f.put8(A + act::ACTION, 16);
        g.f.put16(A + act::HELD, 0x0040);
        g.f.put16(A + act::PRESSED, 0x0004);
        if (pushed) {
            g.f.push_arg(GT_CANARY + 14);
            g.f.c.r[14] = 0x0600BEEFu;
            EXPECT_EQ(g.f.run_raw(0x060A5244), SH2_SENTINEL_PR);
            EXPECT_EQ(g.f.c.r[14], GT_CANARY + 14);
            EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        } else {
            g.f.run(CHOOSER);
        }
        EXPECT_EQ(g.f.c.r[0] & 0xFFu, 1u);
        ASSERT_EQ(g.started(), (std::vector<uint32_t>{S161, BOX}));
        EXPECT_EQ(g.f.calls[0].r[4], A);
        EXPECT_EQ(g.f.calls[1].r[4], A);
        EXPECT_EQ(gt_hex(g.f.calls[1].r[5]), gt_hex(BOX_REQUEST));
        EXPECT_EQ(g.f.get8(BOX_REQUEST + 4), 184u);
        EXPECT_EQ(g.f.get8(BOX_REQUEST + 5), 26u);
        const uint16_t words[9] = {8, 0xFFC4, 0, 32, 4, 8, 32, 0, 8};
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(g.f.get16(BOX_REQUEST + 6 + 2 * i), words[i]) << "+" << 6 + 2 * i;
        EXPECT_EQ(g.f.get32(BOX_REQUEST), 0x77777777u);
    }
}

// A listed entry between the basic-move chooser's points resumes the step that holds it: 060A51F0 runs
// the walk test (R14 pushed, R5 the held word, R6 the facing, R14 the action, T = action 16).
TEST(TvsKind5622, ResumedInnerEntry) {
    expect_interpreted({0x060A51F0});
}

// 060A523E, the basic-move chooser's shared return: R14 popped, back to the input routine.
TEST(TvsKind5622, BasicMoveSharedReturn) {
    rig g;
    g.f.push_arg(GT_CANARY + 14);
    g.f.c.r[14] = 16;
    EXPECT_EQ(gt_hex(g.f.run_raw(0x060A523E)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    EXPECT_EQ(g.f.c.r[14], GT_CANARY + 14);
    EXPECT_TRUE(g.f.calls.empty());
}

}  // namespace
