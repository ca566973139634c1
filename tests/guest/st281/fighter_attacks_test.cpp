// The fighter kind's attack selectors: the dashes and the back-step by the completed flags and the action,
// the buttons by the held direction (the first button first), action 161's box, the crouch bit's last
// chance, and the air attacks by the crouch bit, with the air selector's entry from its registers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"

namespace {

// Checks which action routine the ground and air selectors pick for a given actor record. A case
// builds a fresh rig, writes the record at A, passes that address in R4, runs the selector at its
// guest address, then reads R0 and the recorded calls. The action starters are stubbed, so a case
// proves the choice and the arguments, not what the action goes on to do. The last air cases enter
// the selector part way, with registers and stack laid out by hand.
constexpr uint32_t A = 0x060C1000u;
// Holds each routine the tests below expect as a target, so a wrong pick among them still lands in
// a stub and shows as a wrong address in the call list.
const std::vector<uint32_t> STARTERS = {st281::F_060A0836, st281::F_060A0868, st281::F_060A08CA,
                                        game::F_0606AF0C,  game::F_0606AF3E,  game::F_0606AF70,
                                        game::F_0606AFA2,  game::F_0606B058,  game::F_0606B0BC,
                                        game::F_0606B100,  game::F_0606B122,  game::F_0606E0E0};

struct attack_rig {
    guest_fixture f{&st281_module};
    attack_rig() {
        // The stub leaves 0x55 in R0 while the tests expect 1 after a start, so the selector must
        // set its own result once the call returns and not pass the starter's R0 on.
        for (uint32_t a : STARTERS) f.stub(a, [](sh2_ctx &c) { c.r[0] = 0x55; });  // the tail 060A1464 runs
        f.fill(A, A + 440, 0);
    }
};

TEST(St281FighterAttacks, GroundSelector) {
    struct row {
        const char *name;
        uint8_t action, facing, s2, s3, s4;
        uint16_t held, pressed;
        uint32_t to;  // 0: none
        uint8_t facing_after, s2_after, s3_after, s4_after;
    };
    // Rows with several flags set fix the order of the checks. In the first, +298 and +302 are
    // both 1: the dash turns the facing to 0 and clears +298 alone, so +302 is still 1 afterwards.
    // In action 23 the same two flags are passed over and kept, and +306 is the one used up.
    const uint32_t DASH = st281::F_060A0836, BACK = st281::F_060A0868;
    // clang-format off
    const row rows[] = {
        {"slot 2 wins over 3: dash facing 0", 16, 1, 1, 1, 0, 0, 0, DASH, 0, 0, 1, 0},
        {"slot 3: dash facing 1", 16, 0, 0, 1, 0, 0, 0, DASH, 1, 0, 0, 0},
        {"in 23 the dashes wait, slot 4 backs off", 23, 0, 1, 1, 1, 0, 0, BACK, 0, 1, 1, 0},
        {"in 24 the back-step waits", 24, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1},
        {"in 24 a dash is honoured", 24, 1, 1, 0, 1, 0, 0, DASH, 0, 0, 0, 1},
        {"no direction, first button: 162", 16, 0, 0, 0, 0, 0, 5, game::F_0606AF70, 0, 0, 0, 0},
        {"no direction, second button: 160", 16, 0, 0, 0, 0, 0, 4, game::F_0606AF0C, 0, 0, 0, 0},
        {"a horizontal direction, first: 163", 16, 0, 0, 0, 0, 0x80, 1, game::F_0606AFA2, 0, 0, 0, 0},
        {"0x20 alone, first: 170", 16, 0, 0, 0, 0, 0x20, 1, game::F_0606B058, 0, 0, 0, 0},
        {"0x20 alone, second: 168", 16, 0, 0, 0, 0, 0x20, 4, st281::F_060A08CA, 0, 0, 0, 0},
        {"0xA0, first: 170 by the crouch bit", 16, 0, 0, 0, 0, 0xA0, 1, game::F_0606B058, 0, 0, 0, 0},
        {"0x60, second: 168 by the crouch bit", 16, 0, 0, 0, 0, 0x60, 4, st281::F_060A08CA, 0, 0, 0, 0},
        {"0x10 alone: nothing", 16, 0, 0, 0, 0, 0x10, 5, 0, 0, 0, 0, 0},
        {"no button: nothing", 16, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        attack_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + 298, w.s2);
        r.f.put8(A + 302, w.s3);
        r.f.put8(A + 306, w.s4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.c.r[4] = A;
        r.f.run(0x060A126Cu);
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        ASSERT_EQ(r.f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        // Compared in the rows that start nothing too: in action 24 a held-off back-step must
        // leave +306 at 1, so the request is not used up.
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(r.f.get8(A + 298), w.s2_after);
        EXPECT_EQ(r.f.get8(A + 302), w.s3_after);
        EXPECT_EQ(r.f.get8(A + 306), w.s4_after);
    }
}

// 0x0040 with the second button: action 161, then one box of kind 184 with its geometry.
TEST(St281FighterAttacks, Action161AndItsBox) {
    attack_rig r;
    r.f.put16(A + act::HELD, 0x40);
    r.f.put16(A + act::PRESSED, 4);
    r.f.c.r[4] = A;
    r.f.run(0x060A126Cu);
    EXPECT_EQ(r.f.c.r[0], 1u);
    ASSERT_EQ(r.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606AF3E));
    EXPECT_EQ(gt_hex(r.f.calls[1].addr), gt_hex(game::F_0606E0E0));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    const uint32_t q = game::BOX_REQUEST;
    EXPECT_EQ(r.f.get8(q + 4), 184u);
    EXPECT_EQ(r.f.get8(q + 5), 28u);
    // Nine signed 16-bit words, from +6 to +22 in steps of 2. Without the cast below, a stored -24
    // would read back as 65512 and fail the comparison. The streamed number is the offset of the
    // word that differs.
    const int16_t want[] = {16, -24, 0, 16, 24, 8, 48, -16, 0};
    for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ((int16_t)r.f.get16(q + 6 + 2 * i), want[i]) << 6 + 2 * i;
}

TEST(St281FighterAttacks, AirSelector) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t to;
    };
    const row rows[] = {
        {"crouch bit, first: 179", 0x20, 1, game::F_0606B122},
        {"crouch bit, second: 176", 0x20, 4, game::F_0606B0BC},
        {"crouch bit, both: the first", 0x20, 5, game::F_0606B122},
        {"no crouch bit, first: 178", 0x80, 1, game::F_0606B100},
        {"no crouch bit, second: 176", 0, 4, game::F_0606B0BC},
        {"no button", 0x20, 2, 0},
        {"no button, no crouch bit", 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        attack_rig r;
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.c.r[4] = A;
        r.f.run(0x060A13DEu);
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        std::vector<uint32_t> want;
        if (w.to) want = {w.to};
        // Comparing whole lists also catches an extra call, and a row without a target needs both
        // lists empty.
        std::vector<uint32_t> seen;
        for (const call_rec &k : r.f.calls) seen.push_back(k.addr);
        EXPECT_EQ(seen, want);
    }
    // 060A1424: from T and R6, PR and the local pushed.
    struct entry_row {
        const char *name;
        bool t;
        uint32_t r6, to;
    };
    const entry_row entries[] = {
        {"T clear: 178", false, 0, game::F_0606B100},
        {"T set, R6: 176", true, 4, game::F_0606B0BC},
        {"T set, no R6: none", true, 0, 0},
    };
    for (const entry_row &w : entries) {
        SCOPED_TRACE(w.name);
        attack_rig r;
        // Both buttons are down in the record, yet the row with T set and R6 = 0 expects no call;
        // reading the word again would find a button there.
        r.f.put16(A + act::PRESSED, 5);  // not read from here on
        r.f.push_arg(SH2_SENTINEL_PR);
        r.f.push_arg(0);
        // Taken after both pushes, so the exit must leave R15 8 higher: 4 bytes for the local and
        // 4 for PR.
        const uint32_t sp = r.f.c.r[15];
        r.f.c.t = w.t, r.f.c.r[6] = w.r6, r.f.c.r[4] = A;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x060A1424u)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.c.r[15], sp + 8);
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        ASSERT_EQ(r.f.calls.empty(), w.to == 0);
        if (w.to) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
        }
    }
}

}  // namespace
