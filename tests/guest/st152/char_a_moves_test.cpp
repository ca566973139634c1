// Character A's action setters and its motion modes 26 to 29 (with their inner entries).
#include <gtest/gtest.h>

#include <vector>

#include "char_a_rig.h"

namespace {

using namespace char_a;

// Checks character A's action setters and the motion modes those setters select. The setter tests
// start from an actor whose speeds hold a marker value, so a field that is cleared, written or
// left alone can be told apart, and they compare the order and return addresses of the reset
// calls. The mode test starts from a zeroed record instead and checks how far one run moves X and
// which closing routine it jumps to. Entries inside a routine are run with the registers and stack
// words that the skipped part would have prepared.
TEST(St152CharASetters, EachSetterResetsThenWritesItsAction) {
    struct row {
        const char *name;
        uint32_t entry;
        bool carry_call, face;
        uint32_t action, mode, stance, vx, vh, ax, ah, carry, height;
    };
    // The stubbed speed reset clears VX, VHEIGHT, AX and AHEIGHT but leaves CARRY alone. A carry
    // of 0 in a row therefore means the setter clears it itself, and K means it must leave it as
    // it was. Speeds are 16.16 fixed point: 0x00028000 is 2.5 and 0xFFFFC000 is -0.25.
    const uint32_t K = KEPT;
    // clang-format off
    const row rows[] = {
        {"23 dash", st152::F_0609951A, false, false, 23, 19, 0, 0x00040000u, 0, 0, 0, 0, 0x00200000u},
        {"24 back hop keeps the carried speed", st152::F_06099550, false, false, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0, 0x00004000u, K, 0x00200000u},
        {"32 idle step", st152::F_0609958A, false, false, 32, 26, 0, 0x00028000u, 0, 0, 0, 0, 0x00200000u},
        {"11 idle", st152::F_060995BC, false, false, 11, 2, 0, 0, 0, 0, 0, 0, 0x00200000u},
        {"64 idle", st152::F_060995E8, false, false, 64, 2, 0, 0, 0, 0, 0, 0, 0x00200000u},
        {"184 own reaction: on the floor", st152::F_06099614, false, false, 184, 2, 0, 0, 0, 0, 0, 0, 0x00500000u},
        {"168 moving attack", st152::F_06099674, true, true, 168, 27, 1, 0x00038000u, 0, 0, 0, K, 0x00200000u},
        {"171 moving attack", st152::F_060996AC, true, true, 171, 27, 1, 0x00030000u, 0, 0, 0, K, 0x00200000u},
        {"169 slide", st152::F_060996E4, true, true, 169, 28, 0, 0x00040000u, 0, 0xFFFFC000u, 0, K, 0x00200000u},
        {"216 rush", st152::F_06099722, false, false, 216, 29, 0, 0x00080000u, 0, 0, 0, 0, 0x00200000u},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st152_module);
        actor(f);
        // A facing of 1 differs from the zero fill, so a setter that cleared the direction would
        // be caught below.
        f.put8(A + act::FACING, 1);
        f.run(w.entry);
        std::vector<uint32_t> want;
        if (w.carry_call) want.push_back(game::F_0606C62E);
        // The two resets come in this order in each row; the carry call goes before them and the
        // facing call after them.
        want.insert(want.end(), {game::F_0606C5F0, game::F_0606C612});
        if (w.face) want.push_back(game::F_0606C66E);
        EXPECT_EQ(order(f), want);
        for (size_t i = 0; i < f.calls.size(); ++i) {
            // The stubs for the carry call and the resets leave 0x5A5A0004 in R4, so the setter
            // must pass the actor afresh from its saved copy at each call.
            EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A));
            // Calls lie 8 bytes apart and the first returns to entry + 0x0A. For the idle step at
            // 0609958A that gives 06099594 and then 0609959C. A final facing call is a tail call,
            // so it sees the caller's PR instead.
            const uint32_t ret = i + 1 == f.calls.size() && w.face ? SH2_SENTINEL_PR : w.entry + 0x0A + 8 * i;
            EXPECT_EQ(gt_hex(f.calls[i].pr), gt_hex(ret)) << "call " << i;
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        // The rig puts 7 in this byte, so both 0 and 1 show that the setter wrote it.
        EXPECT_EQ(f.get8(A + act::CROUCH), w.stance);
        EXPECT_EQ(f.get8(A + act::FACING), 1u) << "the direction stays the caller's";
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        // The height stays at the rig's 0x00200000 except for action 184, which takes the floor
        // value 0x00500000.
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
    }
}

// The rush clears the carried speed before its resets: the first reset sees it cleared.
TEST(St152CharASetters, RushClearsTheCarriedSpeedFirst) {
    guest_fixture f(&st152_module);
    actor(f);
    // Starts nonzero so that the test also fails if the first reset is not called at all.
    uint32_t seen = 1;
    // Replaces the rig's stub for the first reset and samples the carry at the moment of the call,
    // which a check after the run could not do.
    f.stub(game::F_0606C5F0, [&](sh2_ctx &x) { seen = f.get32(x.r[4] + act::CARRY); });
    f.run(st152::F_06099722);
    EXPECT_EQ(seen, 0u);
}

// The setters' inner entries, with the frame built (R14 = the actor; the PR and R14 words on the stack).
TEST(St152CharASetters, InnerEntries) {
    guest_fixture f(&st152_module);
    actor(f);
    for (uint32_t v : {0x0600E000u, 0x06004440u}) f.push_arg(v);
    // The values the skipped instructions would have loaded: R0 is the offset of the motion byte
    // and R2 the mode that must end up in it.
    f.c.r[14] = A, f.c.r[0] = act::MOTION, f.c.r[2] = 21, f.c.r[3] = 0;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609956C)), "06004440") << "the back hop past its action";
    // The entry lies past both resets, so the speeds checked below are the setter's own writes
    // over the marker values.
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.get8(A + act::MOTION), 21u);
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "FFFD0000");
    EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), "00004000");
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");

    // A second fixture, because the back hop has already changed the first one's record.
    guest_fixture g(&st152_module);
    actor(g);
    for (uint32_t v : {0x0600E000u, 0x06004440u}) g.push_arg(v);
    g.c.r[14] = A;
    EXPECT_EQ(gt_hex(g.run_raw(0x06099594)), "06004440") << "the idle step past its first reset";
    EXPECT_EQ(order(g), std::vector<uint32_t>{game::F_0606C612});
    EXPECT_EQ(gt_hex(g.calls[0].pr), "0609959C");
    EXPECT_EQ(g.get8(A + act::ACTION), 32u);
    EXPECT_EQ(gt_hex(g.get32(A + act::VX)), "00028000");
    // The carry held the marker, so its clear must come after this entry point.
    EXPECT_EQ(g.get32(A + act::CARRY), 0u);
}

// One run of a mode. An inner entry takes R0 as a field offset and, where it moves, R6 as the
// position; rows that run a whole routine pass 0 for both.
struct mode_row {
    const char *name;
    uint32_t entry, r0, r6;  // the entry and the registers an inner entry takes
    uint32_t frame, facing, end, vx;
    uint32_t x_after, to;
};
// 16.0 in 16.16, larger than the speeds below, so a step back stays positive: 0x00100000 -
// 0x00028000 is 0x000D8000.
constexpr uint32_t X0 = 0x00100000u;

TEST(St152CharAModes, MovesAndEnds) {
    const uint32_t STAND = game::F_0606AA00, LOW = game::F_0606AA36;
    // The speeds that the setters of actions 32, 168 and 216 write for modes 26, 27 and 29.
    const uint32_t S = 0x00028000u, M = 0x00038000u, R = 0x00080000u;
    // clang-format off
    const mode_row rows[] = {
        {"26 frame 3: still", st152::F_06099758, 0, 0, 3, 0, 0, S, X0, 0},
        {"26 frame 4 forward", st152::F_06099758, 0, 0, 4, 0, 0, S, X0 + S, 0},
        {"26 frame 7 back (facing 2 counts as back)", st152::F_06099758, 0, 0, 7, 2, 0, S, X0 - S, 0},
        {"26 frame 8: still, stands at the end", st152::F_06099758, 0, 0, 8, 0, 1, S, X0, STAND},
        {"26's move from R6, then the end test", 0x06099770, act::VX, 0x00300000u, 0, 0, 1, S, 0x00300000u + S, STAND},
        {"27 frame 1 forward", st152::F_060997CC, 0, 0, 1, 0, 0, M, X0 + M, 0},
        {"27 frame 2: still, crouches at the end", st152::F_060997CC, 0, 0, 2, 1, 1, M, X0, LOW},
        {"27's end test from R0", 0x060997F2, act::ANIM_END, 0, 1, 0, 1, M, X0, LOW},
        {"27's end test: an end flag of 2 is not the end", 0x060997F2, act::ANIM_END, 0, 1, 0, 2, M, X0, 0},
        {"29 frame 0: still", st152::F_06099864, 0, 0, 0, 0, 0, R, X0, 0},
        {"29 frame 2 back", st152::F_06099864, 0, 0, 2, 1, 0, R, X0 - R, 0},
        {"29 frame 3: still, stands at the end", st152::F_06099864, 0, 0, 3, 0, 1, R, X0, STAND},
        {"29 from its frame test", 0x06099866, act::FRAME, 0, 1, 0, 1, R, X0 + R, STAND},
        {"29 from its frame test, a frame the offset R0 names", 0x06099866, act::CROUCH, 0, 1, 0, 0, R, X0, 0},
    };
    // clang-format on
    for (const mode_row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st152_module);
        f.fill(A, A + 440, 0);
        f.stub(STAND);
        f.stub(LOW);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ANIM_END, w.end);
        // The last row passes this byte's offset in R0, so the frame test reads 3 and X stays put.
        // Had the routine used the real frame of 1, X would have moved.
        f.put8(A + act::CROUCH, 3);
        f.put32(A + act::X, X0);
        f.put32(A + act::VX, w.vx);
        f.c.r[4] = A, f.c.r[0] = w.r0, f.c.r[6] = w.r6;
        f.run(w.entry);
        EXPECT_EQ(order(f), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        // Moving and ending can happen in the same run: the row starting at 06099770 adds the
        // speed to the position in R6, ignores the record's X, and still jumps to the stand.
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
    }
}

// The per-frame motion routine: the mode's routine (GAME.BIN's step for the others), then the action
// selection again only for a re-run flag of 1.

}  // namespace
