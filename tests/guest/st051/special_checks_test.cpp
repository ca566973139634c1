// The special fighter's checks and steps: the cases it shares with ST05VS.BIN's kind B, then its own
// command-move table, motion modes and reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st051/module.h"
#include "guest/st051/st051.h"
#include "stage/special_shared_cases.h"

namespace {

using namespace special_shared_cases;
using V = std::vector<uint32_t>;

const special_shared K{&st051_module,
                       st051::F_0609CCA0,
                       st051::F_0609C712,
                       st051::F_0609CAF0,
                       0,
                       st051::F_0609C8D2,
                       st051::F_0609CA6A,
                       0,
                       st051::F_0609BED2,
                       st051::F_0609BF04,
                       game::F_0606AFA2,
                       game::F_0606AF3E,
                       26,
                       {8, 0xFFF8u, 0, 24, 8, 8, 32, 0, 0},
                       st051::F_0609CD0E};

TEST(St051SpecialFighter, AirCheck) {
    air_check(K);
}
TEST(St051SpecialFighter, GroundCheck) {
    ground_check(K);
}
TEST(St051SpecialFighter, GroundCheckBox) {
    ground_check_box(K);
}
TEST(St051SpecialFighter, FlagChecks) {
    flag_checks(K);
}
TEST(St051SpecialFighter, MotionRerun) {
    motion_rerun(K);
}

// The ground check's down buttons entered inside its frame: R4 = pressed & 0x04, R5 = pressed & 0x01,
// R6 the held word.
TEST(St051SpecialFighter, GroundCheckDownButtons) {
    struct row {
        const char *name;
        uint32_t r4, r5, r6;
        uint32_t setter;
    };
    const row rows[] = {
        {"0x04: action 168", 4, 1, 0x0000, game::F_0606AFD4},
        {"down held, 0x01", 0, 1, 0x0020, game::F_0606B058},
        {"no down, 0x01 only", 0, 1, 0x0080, 0},
        {"down held, nothing", 0, 0, 0x00A0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K);
        r.stubs({game::F_0606AFD4, game::F_0606B058});
        push_frame(r.f, st051::SAVES_0609C8D2, 4);
        r.f.c.r[14] = A;
        r.f.c.r[4] = w.r4, r.f.c.r[5] = w.r5, r.f.c.r[6] = w.r6;
        EXPECT_EQ(gt_hex(r.f.run_raw(st051::F_0609C9FE)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(r.called(), one(w.setter));
        EXPECT_EQ(r.f.c.r[0], w.setter ? 1u : 0u);
    }
}

// The command-move check: slot 1 first without a finishing bit, then the first completed slot with its
// bit (the 0x01 rows before the 0x04 rows, slot 10 last); the facing of the slot; the flag consumed.
TEST(St051SpecialFighter, CommandMoves) {
    struct row {
        const char *name;
        uint16_t changed;
        std::vector<uint8_t> done;  // slots completed
        uint32_t move;
        uint8_t facing, cleared;  // cleared: the slot whose flag is 0 after
    };
    const row rows[] = {
        {"slot 1 needs no bit", 0x0000, {1, 8}, game::F_0606C55E, 7, 1},
        {"both bits: the 0x01 row of slot 8 wins", 0x0005, {8}, st051::F_0609BF6A, 0, 8},
        {"slot 9, 0x01", 0x0001, {9}, st051::F_0609BF6A, 1, 9},
        {"slots 8 and 9: slot 8 only", 0x0001, {8, 9}, st051::F_0609BF6A, 0, 8},
        {"slot 12, 0x01", 0x0001, {12}, st051::F_0609C034, 0, 12},
        {"slot 13, 0x01", 0x0001, {13}, st051::F_0609C034, 1, 13},
        {"slot 14, 0x04", 0x0004, {14}, st051::F_0609C098, 0, 14},
        {"slot 15, 0x04", 0x0004, {15}, st051::F_0609C098, 1, 15},
        {"slot 14 with 0x01 waits", 0x0001, {14}, 0, 7, 0},
        {"slots 14 and 8, 0x04: slot 14 first", 0x0004, {8, 14}, st051::F_0609C098, 0, 14},
        {"slot 8, 0x04", 0x0004, {8}, st051::F_0609BFB0, 0, 8},
        {"slot 9, 0x04", 0x0004, {9}, st051::F_0609BFB0, 1, 9},
        {"slot 12, 0x04", 0x0004, {12}, st051::F_0609C066, 0, 12},
        {"slot 13, 0x04", 0x0004, {13}, st051::F_0609C066, 1, 13},
        {"slot 10, 0x1000: facing kept", 0x1000, {10}, st051::F_0609C0C4, 7, 10},
        {"slot 10 with 0x01 waits", 0x0001, {10}, 0, 7, 0},
        {"slot 8 with 0x1000 waits", 0x1000, {8, 9, 12, 13, 14, 15}, 0, 7, 0},
        {"nothing completed", 0x1005, {}, 0, 7, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K);
        r.stubs({game::F_0606C55E, st051::F_0609BF6A, st051::F_0609BFB0, st051::F_0609C034, st051::F_0609C066,
                 st051::F_0609C098, st051::F_0609C0C4});
        r.f.put8(A + act::FACING, 7);
        r.f.put16(A + act::CHANGED, w.changed);
        for (uint8_t s : w.done) r.f.put8(A + done_of(s), 1);
        r.f.put8(A + done_of(11), 1);  // a slot the check never reads
        r.run(st051::F_0609CAF0);
        EXPECT_EQ(r.called(), one(w.move));
        if (w.move) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.c.r[0], w.move ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        for (uint8_t s : w.done)
            EXPECT_EQ(r.f.get8(A + done_of(s)), s == w.cleared ? 0u : 1u) << "slot " << +s;
        EXPECT_EQ(r.f.get8(A + done_of(11)), 1u);
    }
}

// The flag is cleared after the move routine ran: a move that sets the flag again leaves it 0.
TEST(St051SpecialFighter, CommandFlagClearedAfterTheMove) {
    rig r(K);
    r.f.stub(st051::F_0609C034, [&r](sh2_ctx &) { r.f.put8(A + done_of(13), 1); });
    r.f.put8(A + done_of(13), 1);
    r.f.put16(A + act::CHANGED, 0x0001);
    r.run(st051::F_0609CAF0);
    EXPECT_EQ(r.f.get8(A + done_of(13)), 0u);
}

// The motion step: the fighter's own modes 26 to 29, GAME.BIN's shared step for 30, 34 and the rest.
TEST(St051SpecialFighter, MotionModes) {
    const std::pair<uint8_t, uint32_t> rows[] = {
        {26, st051::F_0609C0FA}, {27, st051::F_0609C208}, {28, st051::F_0609C2EC}, {29, st051::F_0609C3D4},
        {30, game::F_0606943C},  {34, game::F_0606943C},  {25, game::F_0606943C},  {2, game::F_0606943C},
    };
    for (const auto &[mode, fn] : rows) {
        SCOPED_TRACE(+mode);
        rig r(K);
        r.stubs(
            {st051::F_0609C0FA, st051::F_0609C208, st051::F_0609C2EC, st051::F_0609C3D4, game::F_0606943C});
        r.f.put8(A + act::MOTION, mode);
        r.run(st051::F_0609CD0E);
        EXPECT_EQ(r.called(), V{fn});
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    }
}

// The reaction step: 0x04 cuts actions 96 to 98 short while the X acceleration is negative, and the
// pending reaction is applied in the same call (184 by the fighter's own starter), both with the
// fighter and the caller's return address.
TEST(St051SpecialFighter, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        V calls;
    };
    const row rows[] = {
        {"96, negative, 0x04: 192 then the reactions",
         96,
         0xFFFF0000u,
         0x0004,
         0,
         {game::F_0606B144, game::F_06069540}},
        {"98 and reaction 184", 98, 0x80000000u, 0x0005, 184, {game::F_0606B144, st051::F_0609BF36}},
        {"95 is outside", 95, 0xFFFF0000u, 0x0004, 0, {game::F_06069540}},
        {"99 is outside", 99, 0xFFFF0000u, 0x0004, 184, {st051::F_0609BF36}},
        {"zero acceleration", 97, 0, 0x0004, 0, {game::F_06069540}},
        {"0x01 is not the button", 97, 0xFFFF0000u, 0x0001, 0, {game::F_06069540}},
        {"reaction 183", 16, 0, 0, 183, {game::F_06069540}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K);
        r.stubs({game::F_0606B144, game::F_06069540, st051::F_0609BF36});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(st051::F_0609CD6C);
        EXPECT_EQ(r.called(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
    }
}

}  // namespace
