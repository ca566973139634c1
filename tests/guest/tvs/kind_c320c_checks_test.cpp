// Kind 060C320C's check routines at TVS.BIN's addresses: ground movement (bit 0), dashes and plain
// attacks (bit 1), command moves of the completed sequences (bit 2) and attacks in the air (bit 3): which
// starter runs, which done flag is consumed, the facing, the attack box and R0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t BIT0 = 0x060C2438, BIT1 = 0x060C25E6, BIT2 = 0x060C281A, BIT3 = 0x060C276A;
constexpr uint32_t BOX = 0x0606F5B0, REQUEST = 0x060E2390;

// Every routine a check may start, stubbed; the first call (0: none) is the outcome.
const std::vector<uint32_t> TARGETS = {0x0606D72C, 0x0606C2F0, 0x0606C34C, 0x0606C294, 0x0606C01E, 0x0606BF7C,
                                       0x0606BFC4, 0x0606BF2C, 0x0606BF54, 0x0606BFEC, 0x0606BED0, 0x0606C440,
                                       0x0606C3DC, 0x0606C472, 0x0606C528, 0x0606C4A4, 0x0606DA2E, 0x0606C3A8,
                                       0x0606C5D0, 0x0606C5AE, 0x0606C58C, 0x060C0EB2, 0x060C0EE4, 0x060C0F1E,
                                       0x060C0F66, 0x060C104E, 0x060C1094, 0x060C10DA, 0x060C1122, 0x060C1198,
                                       0x060C11CC, 0x060C1206, 0x060C1240, 0x060C127C, BOX};

struct check_fixture {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> calls;
    check_fixture() {
        for (uint32_t a : TARGETS)
            f.stub(a, [this, a](sh2_ctx &c) {
                calls.push_back(a);
                EXPECT_EQ(c.r[4], F);
                if (a == BOX) {
                    EXPECT_EQ(c.r[5], REQUEST);
                }
                c.r[0] = 0x1234;
            });
        f.c.r[4] = F;
    }
};

// Bit 0: the depth change wins, the guard stances, the jump, the turns upright and low, going low and
// getting up, walking toward the facing, stopping; otherwise R0 = the action byte.
TEST(TvsKindC320cChecks, GroundMovement) {
    struct {
        const char *name;
        uint16_t held;
        uint8_t action, facing, posture;
        uint32_t to;  // 0: nothing
        int facing_after;
    } rows[] = {
        {"0x0800 beats 0x0002", 0x0802, 16, 0, 0, 0x0606D72C, 0},
        {"0x8000: depth change", 0x8000, 16, 0, 0, 0x0606D72C, 0},
        {"guard with jump: 42", 0x0012, 16, 0, 0, 0x0606C2F0, 0},
        {"guard low: 44", 0x0022, 16, 0, 0, 0x0606C34C, 0},
        {"guard: 40", 0x0002, 16, 0, 0, 0x0606C294, 0},
        {"jump", 0x0010, 16, 0, 0, 0x0606C01E, 0},
        {"already jumping: the turn instead", 0x0050, 25, 0, 0, 0x0606BF7C, 1},
        {"turn upright to facing 0", 0x0080, 16, 1, 0, 0x0606BF7C, 0},
        {"no turn during action 17", 0x0040, 17, 0, 0, 0, 0},
        {"turn low to facing 1", 0x0060, 16, 0, 1, 0x0606BFC4, 1},
        {"facing 2 turns nothing, walks nothing", 0x0080, 16, 2, 0, 0, 2},
        {"going low", 0x0020, 16, 0, 0, 0x0606BF2C, 0},
        {"action 20: getting up", 0x0000, 20, 0, 1, 0x0606BF54, 0},
        {"action 21 low: no getting up", 0x0000, 21, 0, 1, 0, 0},
        {"walking facing 0", 0x0080, 1, 0, 0, 0x0606BFEC, 0},
        {"facing 1 with 0xC0: the turn", 0x00C0, 16, 1, 0, 0x0606BF7C, 0},
        {"stopping", 0x0000, 22, 0, 0, 0x0606BED0, 0},
        {"action 22 still walking: nothing", 0x0080, 22, 2, 0, 0, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        check_fixture s;
        s.f.put16(F + 418, r.held);
        s.f.put8(F + 86, r.action);
        s.f.put8(F + 187, r.facing);
        s.f.put8(F + 272, r.posture);
        s.f.run(BIT0);
        EXPECT_EQ(s.calls, r.to ? std::vector<uint32_t>{r.to} : std::vector<uint32_t>{});
        EXPECT_EQ(s.f.get8(F + 187), (uint32_t)r.facing_after);
        if (!r.to) {
            EXPECT_EQ(s.f.c.r[0], r.action);
        }
    }
}

// Bit 1: slots 2 and 3 (not in action 23) dash with facing 0 / 1; slot 4 (not in action 24) hops back;
// the attacks by D and P, the rising attack with its box; a held 0x20 with another D the low attacks.
TEST(TvsKindC320cChecks, DashesAndAttacks) {
    struct {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        uint8_t s2_after, s3_after, s4_after;
        int facing;  // -1: kept (5)
    } rows[] = {
        {"slots 2 and 3: only 2, facing 0", 16, 1, 1, 0, 0, 0, {0x060C0EB2}, 1, 0, 1, 0, 0},
        {"slot 3: facing 1", 16, 0, 1, 0, 0, 0, {0x060C0EB2}, 1, 0, 0, 0, 1},
        {"action 23 keeps slot 2, takes slot 4", 23, 1, 0, 1, 0, 0, {0x060C0EE4}, 1, 1, 0, 0, -1},
        {"action 24: slot 4 left", 24, 0, 0, 1, 0, 1, {0x0606C440}, 1, 0, 0, 1, -1},
        {"D 0, P 0x0004", 16, 0, 0, 0, 0x0000, 4, {0x0606C3DC}, 1, 0, 0, 0, -1},
        {"D 0x40, P 0x0001", 16, 0, 0, 0, 0x0040, 1, {0x0606C472}, 1, 0, 0, 0, -1},
        {"D 0x80, P 0x0004: rise and box", 16, 0, 0, 0, 0x0080, 4, {0x060C0F1E, BOX}, 1, 0, 0, 0, -1},
        {"D 0x20, P 0x0004", 16, 0, 0, 0, 0x0020, 4, {0x0606C4A4}, 1, 0, 0, 0, -1},
        {"D 0x60, P 0x0004: the low rush", 16, 0, 0, 0, 0x0060, 4, {0x060C0F66}, 1, 0, 0, 0, -1},
        {"D 0x60, P 0x0001", 16, 0, 0, 0, 0x0060, 1, {0x0606C528}, 1, 0, 0, 0, -1},
        {"D 0xC0 without 0x20: nothing", 16, 0, 0, 0, 0x00C0, 5, {}, 0, 0, 0, 0, -1},
        {"D 0 without a press", 16, 0, 0, 0, 0x0000, 2, {}, 0, 0, 0, 0, -1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        check_fixture s;
        s.f.put8(F + 86, r.action);
        s.f.put8(F + 298, r.s2);
        s.f.put8(F + 302, r.s3);
        s.f.put8(F + 306, r.s4);
        s.f.put16(F + 418, r.held);
        s.f.put16(F + 420, r.pressed);
        s.f.put8(F + 187, 5);
        s.f.run(BIT1);
        EXPECT_EQ(s.calls, r.calls);
        EXPECT_EQ(s.f.c.r[0], r.r0);
        EXPECT_EQ(s.f.get8(F + 298), r.s2_after);
        EXPECT_EQ(s.f.get8(F + 302), r.s3_after);
        EXPECT_EQ(s.f.get8(F + 306), r.s4_after);
        EXPECT_EQ(s.f.get8(F + 187), r.facing < 0 ? 5u : (uint32_t)r.facing);
        if (r.calls.size() == 2) {
            EXPECT_EQ(s.f.get8(REQUEST + 4), 184u);
            EXPECT_EQ(s.f.get8(REQUEST + 5), 26u);
            const int16_t w[9] = {8, -60, 0, 48, 4, 8, 32, 0, 0};
            for (int i = 0; i < 9; ++i) EXPECT_EQ((int16_t)s.f.get16(REQUEST + 6 + 2 * i), w[i]) << i;
        }
    }
}

// Bit 2: slot 1 first; slot 10 turns toward a held 0x80 / 0x40 with its box or starts 227; then by the
// changed word, the first done slot of 8, 12, 13, 9 (9 not with 0x1000), its flag cleared.
TEST(TvsKindC320cChecks, CommandMoves) {
    struct {
        const char *name;
        std::vector<uint32_t> done;  // the done bytes set to 1
        uint16_t held, changed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        std::vector<uint32_t> cleared;  // done bytes consumed
        int facing;                     // -1: kept (5)
    } rows[] = {
        {"slot 1 before everything", {294, 330}, 0, 1, {0x0606DA2E}, 1, {294}, -1},
        {"slot 10 with 0x80: box only", {330}, 0x80, 0, {BOX}, 1, {330}, 0},
        {"slot 10 with 0x40: box only", {330}, 0x40, 0, {BOX}, 1, {330}, 1},
        {"slot 10 with 0xC0: 227", {330}, 0xC0, 0, {0x060C1198}, 1, {330}, -1},
        {"slots 8 and 12, 0x0001: slot 8", {322, 338}, 0, 1, {0x060C104E}, 1, {322}, -1},
        {"slot 12, 0x0001: facing 0", {338}, 0, 1, {0x060C1122}, 1, {338}, 0},
        {"slot 13, 0x0004: facing 1", {342}, 0, 4, {0x060C10DA}, 1, {342}, 1},
        {"slot 9, 0x0004", {326}, 0, 4, {0x060C1206}, 1, {326}, -1},
        {"slot 9, 0x0001", {326}, 0, 1, {0x060C11CC}, 1, {326}, -1},
        {"slot 8, 0x0004", {322}, 0, 4, {0x060C1094}, 1, {322}, -1},
        {"slot 8, 0x1000", {322}, 0, 0x1000, {0x060C1240}, 1, {322}, -1},
        {"slot 12, 0x1000", {338}, 0, 0x1000, {0x060C127C}, 1, {338}, 0},
        {"slot 9 with 0x1000: nothing", {326}, 0, 0x1000, {}, 0, {}, -1},
        {"0x1005 with slot 12: the 0x0001 row first", {338}, 0, 0x1005, {0x060C1122}, 1, {338}, 0},
        {"done without its bit", {322}, 0, 0x0002, {}, 0, {}, -1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        check_fixture s;
        for (uint32_t b : r.done) s.f.put8(F + b, 1);
        s.f.put16(F + 418, r.held);
        s.f.put16(F + 422, r.changed);
        s.f.put8(F + 187, 5);
        s.f.run(BIT2);
        EXPECT_EQ(s.calls, r.calls);
        EXPECT_EQ(s.f.c.r[0], r.r0);
        for (uint32_t b : r.done) {
            bool gone = false;
            for (uint32_t c : r.cleared) gone |= c == b;
            EXPECT_EQ(s.f.get8(F + b), gone ? 0u : 1u) << b;
        }
        EXPECT_EQ(s.f.get8(F + 187), r.facing < 0 ? 5u : (uint32_t)r.facing);
        if (r.calls == std::vector<uint32_t>{BOX}) {
            EXPECT_EQ(s.f.get8(REQUEST + 4), 186u);
            const int16_t w[9] = {24, -56, 0, 24, 8, 16, 32, 0, 0};
            for (int i = 0; i < 9; ++i) EXPECT_EQ((int16_t)s.f.get16(REQUEST + 6 + 2 * i), w[i]) << i;
        }
    }
}

// A refused gauge start still consumes its flag and returns R0 = 1.
TEST(TvsKindC320cChecks, CommandMoveRefused) {
    check_fixture s;
    s.f.stub_ret(0x060C1240, 1);
    s.f.put8(F + 322, 1);
    s.f.put16(F + 422, 0x1000);
    s.f.run(BIT2);
    EXPECT_EQ(s.f.get8(F + 322), 0u);
    EXPECT_EQ(s.f.c.r[0], 1u);
}

// Bit 3: the guard first, then by a held 0x20 the throws 178/177, else 178/176.
TEST(TvsKindC320cChecks, AirAttacks) {
    struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t to;
    } rows[] = {
        {"0x22 with P 0x0001: the guard", 0x22, 1, 0x0606C3A8},
        {"0x20, P 0x0001", 0x20, 5, 0x0606C5D0},
        {"0x20, P 0x0004", 0x20, 4, 0x0606C5AE},
        {"0x20, no press", 0x20, 2, 0},
        {"P 0x0001", 0x00, 1, 0x0606C5D0},
        {"P 0x0004", 0x40, 4, 0x0606C58C},
        {"no press", 0x80, 0x10, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        check_fixture s;
        s.f.put16(F + 418, r.held);
        s.f.put16(F + 420, r.pressed);
        s.f.run(BIT3);
        EXPECT_EQ(s.calls, r.to ? std::vector<uint32_t>{r.to} : std::vector<uint32_t>{});
        EXPECT_EQ(s.f.c.r[0], r.to ? 1u : 0u);
    }
}

}  // namespace
