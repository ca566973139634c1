// The programmed control task's close-range input choice: the pad words by distance, floor state,
// random draws and difficulty, and the turn toward the opponent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "st183_rig.h"

namespace {

constexpr uint32_t R = 0x060C5000u, A = 0x060C6000u, O = 0x060C7000u;

struct choice_row {
    const char *name;
    int32_t dx;     // O's X - A's X
    int32_t a_air;  // A above its floor by this much
    int32_t dy;     // O's height - A's (heights grow downward)
    int32_t o_air;  // O above its floor by this much
    int32_t dz;     // O's depth - A's
    int difficulty;
    std::vector<uint32_t> draws;
    int held, pressed;  // -1: untouched
    bool turn;
};

TEST(St183CloseChoice, Rules) {
    constexpr int32_t M = 0x10000;  // 1.0
    // clang-format off
    const choice_row rows[] = {
        {"too deep", 0, 0, 0, 0, 16 * M + 1, 2, {}, -1, -1, false},
        {"16.0 deep is close", 0, 0, 0, 0, -16 * M, 0, {1}, 0, 1, true},
        {"mid band jump right", 144 * M, 0, 0, 0, 0, 0, {0}, 0x90, -1, false},
        {"mid band jump left", -144 * M, 0, 0, 0, 0, 0, {0}, 0x50, -1, false},
        {"mid band miss, odd, far", 144 * M, 0, 0, 0, 0, 2, {1, 1}, -1, -1, false},
        {"128.0 is no mid band", 128 * M, 0, 0, 0, 0, 2, {1}, -1, -1, false},
        {"odd close", 32 * M - 1, 0, 0, 0, 0, 0, {1}, 0, 1, true},
        {"odd 32.0", 32 * M, 0, 0, 0, 0, 0, {1}, 0, 4, true},
        {"odd 48.0 right", 48 * M, 0, 0, 0, 0, 0, {1}, 0x80, 1, true},
        {"odd 79.99 left", -(80 * M - 1), 0, 0, 0, 0, 0, {1}, 0x40, 4, true},
        {"odd 80.0", 80 * M, 0, 0, 0, 0, 2, {1}, -1, -1, false},
        {"even close", 32 * M - 1, 0, 0, 0, 0, 0, {0}, 0x20, 1, true},
        {"even 32.0 difficulty 2", 32 * M, 0, 0, 0, 0, 2, {0}, 0xA0, 1, true},
        {"even 32.0 difficulty 2 left", -32 * M, 0, 0, 0, 0, 2, {0}, 0x60, 1, true},
        {"even 32.0 difficulty 0", 32 * M, 0, 0, 0, 0, 0, {0}, -1, -1, false},
        {"even 79.99 difficulty 0", 80 * M - 1, 0, 0, 0, 0, 0, {0}, -1, -1, false},
        {"even 32.0 difficulty 1, three misses", 32 * M, 0, 0, 0, 0, 1, {0, 1, 1, 1}, -1, -1, false},
        {"even 32.0 difficulty 1, second draw", 32 * M, 0, 0, 0, 0, 1, {0, 3, 0}, 0x20, 4, true},
        {"even 64.0 difficulty 1, one draw", 64 * M, 0, 0, 0, 0, 1, {0, 0x10}, 0xA0, 4, true},
        // A on its floor, O above its own.
        {"rising, equal X", 0, 0, -(96 * M - 1), 32 * M, 0, 0, {}, 0x60, 1, true},
        {"rising, dh 96.0", 0, 0, -96 * M, 32 * M, 0, 0, {}, 0, 4, true},
        {"rising, far up", 96 * M - 1, 0, -(96 * M + 1), 32 * M, 0, 0, {}, 0x20, 4, true},
        {"rising, dh exactly 96.0", 64 * M, 0, -96 * M, 32 * M, 0, 0, {}, -1, -1, false},
        // A higher up than O.
        {"higher, close", 48 * M - 1, 32 * M, 80 * M - 1 - 32 * M, 0, 0, 0, {}, 0x20, 1, true},
        {"higher, farther", 96 * M - 1, 8 * M, 96 * M - 1, 0, 0, 0, {}, 0x20, 4, true},
        // Both in the air, O higher up.
        {"both up, close", 48 * M - 1, 8 * M, -(80 * M - 1), 16 * M, 0, 0, {}, 0, 1, true},
        {"both up, farther", -(96 * M - 1), 8 * M, -80 * M, 16 * M, 0, 0, {}, 0, 4, true},
        {"both up, too far", 96 * M, 8 * M, -8 * M, 16 * M, 0, 0, {}, -1, -1, false},
        {"A up, O on its floor", 16 * M, 8 * M, -8 * M, 0, 0, 0, {}, -1, -1, false},
    };
    // clang-format on
    for (const choice_row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st183_module};
        f.stub(game::F_0606EEFE);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(game::F_0606EF58, 1);
        f.fill(R, R + 32, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, O);
        f.put8(k0::DIFFICULTY, (uint8_t)w.difficulty);
        const uint32_t floor_a = 0x00800000u;
        const uint32_t ha = floor_a - (uint32_t)w.a_air, ho = ha + (uint32_t)w.dy;
        f.put32(A + act::FLOOR, floor_a);
        f.put32(A + act::HEIGHT, ha);
        f.put32(O + act::FLOOR, ho + (uint32_t)w.o_air);
        f.put32(O + act::HEIGHT, ho);
        f.put32(A + act::X, 0x01000000u);
        f.put32(O + act::X, 0x01000000u + (uint32_t)w.dx);
        f.put32(A + act::DEPTH, 0x00400000u);
        f.put32(O + act::DEPTH, 0x00400000u + (uint32_t)w.dz);
        f.put16(A + act::HELD, 0x7777);
        f.put16(A + act::PRESSED, 0x7777);
        size_t drawn = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            ASSERT_LT(drawn, w.draws.size()) << "an extra draw";
            c.r[0] = w.draws[drawn++];
        });
        f.c.r[4] = R;
        f.run(st183::F_060A0480);
        EXPECT_EQ(drawn, w.draws.size()) << "draws";
        auto roll = calls_to(f, game::F_0606EF58);
        ASSERT_EQ(roll.size(), 1u);
        EXPECT_EQ(gt_hex(roll[0].r[4]), gt_hex(A));
        EXPECT_EQ(f.get16(A + act::HELD), w.held < 0 ? 0x7777u : (uint32_t)w.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed < 0 ? 0x7777u : (uint32_t)w.pressed);
        auto turn = calls_to(f, game::F_0606EEFE);
        ASSERT_EQ(turn.size(), w.turn ? 1u : 0u);
        if (w.turn) {  // the registers the routine keeps
            EXPECT_EQ(gt_hex(turn[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turn[0].r[5]), gt_hex(O));
            EXPECT_EQ(turn[0].r[8], 1u);
            EXPECT_EQ(turn[0].r[9], 4u);
            EXPECT_EQ(gt_hex(turn[0].r[10]), gt_hex((uint32_t)std::abs(w.dy)));
            EXPECT_EQ(gt_hex(turn[0].r[11]), gt_hex(game::F_0606EEFE));
            EXPECT_EQ(gt_hex(turn[0].r[12]), gt_hex((uint32_t)std::abs(w.dx)));
        }
    }
    // The success roll fails: nothing more called, nothing written.
    guest_fixture f{&st183_module};
    f.stub_ret(game::F_0606EF58, 0x100);
    f.fill(R, R + 32, 0);
    f.fill(A, A + 440, 0);
    f.put32(R + ctl::ACTOR, A);
    f.put16(A + act::HELD, 0x7777);
    f.c.r[4] = R;
    f.run(st183::F_060A0480);
    EXPECT_EQ(f.get16(A + act::HELD), 0x7777u);
    EXPECT_EQ(f.calls.size(), 1u);
}

// The last height group entered at its own address, on the routine's frame (R8-R14 and PR pushed, the
// two locals), R14 = A, R13 = O, R12 = dx, R10 = dh, R8 = 1, R9 = 4, R11 = the turn routine, R4 =
// 96.0, and T = (O higher than A) as the branch leaves it: T alone decides the height order (the heights
// are level in the rows with T set), then both must be above their floors.
TEST(St183CloseChoice, BothUpGroupEntry) {
    constexpr int32_t M = 0x10000;
    constexpr uint32_t K7 = 0x7777;
    struct row {
        const char *name;
        bool t;
        int32_t a_air, o_air, dx, dh;
        uint32_t held, pressed;
    };
    const row rows[] = {
        {"close: held 0, pressed 1", true, M, M, 48 * M - 1, 80 * M - 1, 0, 1},
        {"48.0 away: pressed 4", true, M, M, 48 * M, 8 * M, 0, 4},
        {"dh 80.0: pressed 4", true, M, M, 8 * M, 80 * M, 0, 4},
        {"96.0 away: nothing", true, M, M, 96 * M, 8 * M, K7, K7},
        {"dh 96.0: nothing", true, M, M, 8 * M, 96 * M, K7, K7},
        {"T clear: nothing", false, M, M, 0, 0, K7, K7},
        {"A on its floor: nothing", true, 0, M, 0, 0, K7, K7},
        {"O on its floor: nothing", true, M, 0, 0, 0, K7, K7},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st183_module};
        f.stub(game::F_0606EEFE);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(A + act::FLOOR, 0x00800000u);
        f.put32(A + act::HEIGHT, 0x00800000u - (uint32_t)w.a_air);
        f.put32(O + act::FLOOR, 0x00800000u);
        f.put32(O + act::HEIGHT, 0x00800000u - (uint32_t)w.o_air);
        f.put16(A + act::HELD, K7);
        f.put16(A + act::PRESSED, K7);
        const uint32_t top = f.c.r[15];
        for (uint32_t r : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0xA5A50001u}) f.push_arg(r);
        f.c.r[15] -= 8;
        f.c.r[14] = A, f.c.r[13] = O, f.c.r[12] = (uint32_t)w.dx, f.c.r[10] = (uint32_t)w.dh;
        f.c.r[8] = 1, f.c.r[9] = 4, f.c.r[11] = game::F_0606EEFE, f.c.r[4] = 0x00600000u;
        f.c.t = w.t;
        f.run_raw(0x060A075Cu);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.c.r[14], 14u);
        EXPECT_EQ(f.c.r[8], 8u);
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        auto turn = calls_to(f, game::F_0606EEFE);
        ASSERT_EQ(turn.size(), w.held == K7 ? 0u : 1u);
        if (!turn.empty()) {
            EXPECT_EQ(gt_hex(turn[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turn[0].r[5]), gt_hex(O));
        }
        EXPECT_EQ(f.draws(), 0);
    }
}

}  // namespace
