// Fighter A's hooks and action starters: the motion step's mode choice and re-run request, the check
// routine's flags and its shared tail, the reaction step's range test and tail jump, the command
// recogniser's three calls, and the starters held from VS.BIN's kind under the module's map.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

constexpr uint32_t A = 0x060C2000u;
constexpr uint32_t SCRAMBLED = 0x0BADBAD0u;

// A callee may overwrite R4, so these stubs do. Code that goes on using R4 after a call, without
// taking the actor from R14 again, then fails the checks on R4.
void scramble(sh2_ctx &c) {
    c.r[4] = SCRAMBLED;
}

// A fighter A actor over a non-zero background, R4 = the actor; the callees of the hooks stubbed.
struct hooks_rig {
    guest_fixture f{&st271_module};
    // `starters`: the action starters run as they are (the entries under test).
    explicit hooks_rig(bool starters = false) {
        f.fill(A, A + 448, 0x5A);
        // With the mode routines and GAME.BIN's steps stubbed, a hook shows its choice through the
        // call list. 0609FC46 is both a starter and a callee of the reaction step, so it is
        // stubbed below unless the starters themselves are under test.
        for (uint32_t a :
             {0x0609FEC8u, 0x060A01CCu, 0x060A067Cu, 0x060A098Eu, 0x060A0AFCu, 0x060A03D8u, 0x060A0DFCu,
              game::F_0606943C, st271::F_060A135A, game::F_06069540, game::F_0606CE6E, game::F_0606925C})
            f.stub(a, scramble);
        if (!starters) f.stub(st271::F_0609FC46, scramble);
        f.c.r[4] = A;
    }
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
    // Enters inside a hook whose frame (R14, PR) its caller side built.
    void enter_framed(uint32_t entry) {
        f.push_arg(0x1111EEEEu);
        f.push_arg(SH2_SENTINEL_PR);
        // Two pushes of 4 bytes: this is R15 from before them, and the hook has to bring it back
        // there.
        const uint32_t sp = f.c.r[15] + 8;
        f.c.r[14] = A;
        f.c.r[4] = 0x0BADBAD0u;  // from here the actor is R14's
        f.c.pr = 0x0F0F0F0Fu;
        EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[14]), "1111EEEE");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    }
};

// The step picks a routine by mode, or GAME.BIN's step when no mode matches, and joins at
// 060A169C. There a re-run request of 1 is cleared and runs the checks again, while a 2 is kept.
// The rows enter at the top, with the mode already in R0, and at the join.
TEST(St271FighterAHooks, MotionStep) {
    struct row {
        const char *name;
        uint32_t entry, mode, rerun;
        uint32_t routine;
        bool checks_again;
        uint32_t rerun_after;
    };
    // 0x111 ends in 0x11, which is 17. Cut to a byte it would pick mode 17's routine, so the row
    // going to GAME.BIN's step shows that the whole of R0 is compared.
    const row rows[] = {
        {"mode 17", 0x060A163C, 17, 0, 0x0609FEC8, false, 0},
        {"mode 28", 0x060A163C, 28, 0, 0x060A01CC, false, 0},
        {"mode 32", 0x060A163C, 32, 0, 0x060A067C, false, 0},
        {"mode 34", 0x060A163C, 34, 0, 0x060A098E, false, 0},
        {"mode 35", 0x060A163C, 35, 0, 0x060A0AFC, false, 0},
        {"mode 37", 0x060A163C, 37, 0, 0x060A03D8, false, 0},
        {"mode 40", 0x060A163C, 40, 1, 0x060A0DFC, true, 0},
        {"run mode 19: GAME.BIN's step", 0x060A163C, 19, 0, game::F_0606943C, false, 0},
        {"mode 0xA8 (the byte read unsigned)", 0x060A163C, 0xA8, 0, game::F_0606943C, false, 0},
        {"re-run request 1: the checks again", 0x060A163C, 19, 1, game::F_0606943C, true, 0},
        {"re-run request 2 stays", 0x060A163C, 28, 2, 0x060A01CC, false, 2},
        {"060A1646 by R0, not the byte", 0x060A1646, 37, 0, 0x060A03D8, false, 0},
        {"060A1646 with R0 0x111 is no mode", 0x060A1646, 0x111, 0, game::F_0606943C, false, 0},
        {"060A169C: only the re-run", 0x060A169C, 17, 1, 0, true, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hooks_rig g;
        g.f.stub(st271::F_060A15C8, scramble);
        // For 060A1646 the byte is 40, a mode with a routine of its own, so reading it again in
        // place of R0 would put 060A0DFC in the call list.
        g.f.put8(A + act::MOTION, w.entry == 0x060A1646 ? 40 : w.mode);
        g.f.put8(A + act::RERUN, w.rerun);
        g.f.c.r[0] = w.mode;
        if (w.entry == 0x060A163C)
            g.f.run(w.entry);
        else
            g.enter_framed(w.entry);
        std::vector<uint32_t> want;
        if (w.routine) want.push_back(w.routine);
        if (w.checks_again) want.push_back(st271::F_060A15C8);
        ASSERT_EQ(g.addrs(), want);
        // This covers the second call too: the first stub spoiled R4, so the actor has to be
        // loaded again before the checks.
        for (const call_rec &r : g.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        if (w.routine) {
            EXPECT_EQ(gt_hex(g.f.calls[0].pr), "060A169C");
        }
        EXPECT_EQ(g.f.get8(A + act::RERUN), w.rerun_after);
    }
}

// Flag 0x01 calls the movement check, then 0x02 the attack check. A pending reaction stops both,
// and an attack check that answers with a low byte other than 0 ends the routine there. Otherwise
// control reaches the shared tail, which leaves the flags in R0 and, with flag 0x08, the actor in
// R4.
TEST(St271FighterAHooks, CheckRoutine) {
    struct row {
        const char *name;
        uint32_t reaction, flags, attack_r0;
        std::vector<uint32_t> calls;
        bool tail;    // ended through the shared tail (R0 = the flags)
        uint32_t r4;  // R4 at the end
    };
    const uint32_t MOVE = st271::F_060A135A, ATTACK = st271::F_060A1468;
    const row rows[] = {
        {"a pending reaction: nothing", 5, 0x03, 0, {}, false, A},
        {"movement only", 0, 0x01, 0, {MOVE}, true, SCRAMBLED},
        {"movement then attack, nothing started", 0, 0x03, 0, {MOVE, ATTACK}, true, SCRAMBLED},
        {"the attack started an action", 0, 0x03, 1, {MOVE, ATTACK}, false, SCRAMBLED},
        {"only the low byte tells a start", 0, 0x02, 0x100, {ATTACK}, true, SCRAMBLED},
        {"flags 0x1C start nothing", 0, 0x1C, 0, {}, true, A},
        {"the tail's flag 0x08 gives R4 = the actor", 0, 0x09, 0, {MOVE}, true, A},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hooks_rig g;
        // The row outlives the rig, so capturing it by reference holds for the whole run.
        g.f.stub(ATTACK, [&w](sh2_ctx &c) {
            c.r[0] = w.attack_r0;
            c.r[4] = SCRAMBLED;
        });
        g.f.put8(A + act::REACTION, w.reaction);
        g.f.put8(A + act::CHECKS, w.flags);
        g.f.run(st271::F_060A15C8);
        EXPECT_EQ(g.addrs(), w.calls);
        for (const call_rec &r : g.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        if (w.tail) {
            // In the row with answer 0x100 this shows R0 loaded again: the attack check left 0x100
            // and the tail ends with 0x02.
            EXPECT_EQ(gt_hex(g.f.c.r[0]), gt_hex(w.flags));
        }
        EXPECT_EQ(gt_hex(g.f.c.r[4]), gt_hex(w.r4));
        g.f.expect_ram_only({});
    }
}

// The starter needs three things together: an action from 96 to 98, a negative acceleration and
// 0x04 among the new presses. GAME.BIN's step follows whether or not it ran, by a jump made after
// the frame is taken down.
TEST(St271FighterAHooks, ReactionStep) {
    struct row {
        const char *name;
        uint32_t entry, r3, action, ax, pressed;
        bool starts;
    };
    // 0x00FB is the low byte without 0x04, so no other bit of that byte can start the action. At
    // 060A16CC R3 is the lower bound: action 96 starts with R3 = 96 but not with 97. At 060A16FC
    // R3 is the address to call, past the tests, so action 16 does not matter.
    const row rows[] = {
        {"action 96", 0x060A16C6, 0, 96, 0xFFFF0000, 0x0004, true},
        {"action 98", 0x060A16C6, 0, 98, 0x80000000, 0x0005, true},
        {"action 95", 0x060A16C6, 0, 95, 0xFFFF0000, 0x0004, false},
        {"action 99", 0x060A16C6, 0, 99, 0xFFFF0000, 0x0004, false},
        {"acceleration 0", 0x060A16C6, 0, 97, 0, 0x0004, false},
        {"acceleration positive", 0x060A16C6, 0, 97, 0x00010000, 0x0004, false},
        {"no new 0x04", 0x060A16C6, 0, 97, 0xFFFF0000, 0x00FB, false},
        {"060A16CC with R3 = 96", 0x060A16CC, 96, 96, 0xFFFF0000, 0x0004, true},
        {"060A16CC: R3 is the lowest action", 0x060A16CC, 97, 96, 0xFFFF0000, 0x0004, false},
        {"060A16FC calls R3", 0x060A16FC, st271::F_0609FC46, 16, 0, 0, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hooks_rig g;
        g.f.put8(A + act::ACTION, w.action);
        g.f.put32(A + act::AX, w.ax);
        g.f.put16(A + act::PRESSED, w.pressed);
        g.f.c.r[3] = w.r3;
        uint32_t sp = g.f.c.r[15];
        // The frame grows in steps. At 060A16CC R14 alone is stacked and PR is still live in its
        // register; at 060A16FC both are stacked, so the register gets junk. From the top the
        // routine saves R14 itself, so the marker goes into the register.
        if (w.entry == 0x060A16CC) {
            g.f.push_arg(0x1111EEEEu);
            g.f.c.r[14] = A;
        } else if (w.entry == 0x060A16FC) {
            g.f.push_arg(0x1111EEEEu);
            g.f.push_arg(SH2_SENTINEL_PR);
            g.f.c.r[14] = A;
            g.f.c.pr = 0x0F0F0F0Fu;
        } else {
            g.f.c.r[14] = 0x1111EEEEu;
        }
        g.f.run_raw(w.entry);
        std::vector<uint32_t> want;
        if (w.starts) want.push_back(st271::F_0609FC46);
        want.push_back(game::F_06069540);
        ASSERT_EQ(g.addrs(), want);
        if (w.starts) {
            // The SH-2's JSR leaves PR at its own address plus 4, past the delay slot: 060A16FC +
            // 4.
            EXPECT_EQ(gt_hex(g.f.calls[0].pr), "060A1700");
        }
        const call_rec &tail = g.f.calls.back();
        EXPECT_EQ(gt_hex(tail.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        EXPECT_EQ(gt_hex(tail.r[14]), "1111EEEE");
        EXPECT_EQ(gt_hex(tail.r[15]), gt_hex(sp));
        // Both fields are set even where no action starts. The row at 060A16FC enters further on
        // and is left out.
        if (w.entry != 0x060A16FC) {
            EXPECT_EQ(g.f.get16(A + act::STUN), 9999u);
            EXPECT_EQ(g.f.get16(A + act::STUN_MAX), 9999u);
        }
    }
}

// The last two calls go to the same routine and differ in R5 and R6, an address and a slot number.
// R4 must be the actor for all three although the stubs spoil it in between. The empty list at the
// end allows no change to RAM.
TEST(St271FighterAHooks, CommandRecogniser) {
    hooks_rig g;
    g.f.run(st271::F_060A1338);
    ASSERT_EQ(g.addrs(), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    for (const call_rec &r : g.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(g.f.calls[1].r[5]), "06092F4A");
    EXPECT_EQ(g.f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(g.f.calls[2].r[5]), "06092F68");
    EXPECT_EQ(g.f.calls[2].r[6], 9u);
    EXPECT_EQ(gt_hex(g.f.calls[2].pr), gt_hex(SH2_SENTINEL_PR)) << "slot 9 by a tail jump";
    g.f.expect_ram_only({});
}

// The starters: GAME.BIN's reset (and speed clear where the row says), then the stores; +272 always 0.
TEST(St271FighterAStarters, ActionsModesAndTargets) {
    // X0 is 256.0, Z0 48.0 and FLOOR0 112.0. The three speeds are patterns that no row expects as
    // a new value, so finding one afterwards means the field was left alone.
    constexpr uint32_t X0 = 0x01000000u, Z0 = 0x00300000u, FLOOR0 = 0x00700000u;
    constexpr uint32_t V0 = 0x11111111u, V1 = 0x22222222u, V2 = 0x33333333u;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t facing;
        bool clear;
        uint8_t action, mode;
        uint32_t vx, vy, vz;
        bool carry_cleared;
    };
    // The speed clear is a stub, so V0 to V2 survive it, and a new speed or a cleared carry is the
    // starter's own store. The 162 rows put a target in the speed fields: X plus or minus a
    // distance, the floor, and depth 48.0 + 192.0. Facing 0 adds, 1 and 2 subtract: 256.0 - 160.0
    // = 96.0 at facing 2.
    const row rows[] = {
        {"run 23", 0x0609FBE2, 0, true, 23, 19, 0x00080000u, V1, V2, true},
        {"run 24", 0x0609FC14, 0, true, 24, 19, 0xFFF80000u, V1, V2, true},
        {"192/28", 0x0609FC46, 0, true, 192, 28, V0, V1, V2, true},
        {"52/37", 0x0609FC72, 0, true, 52, 37, V0, V1, V2, true},
        {"170/34 keeps the speeds", 0x0609FC9E, 0, false, 170, 34, V0, V1, V2, false},
        {"162 at 128.0", 0x0609FCC0, 0, false, 162, 32, X0 + 0x00800000u, FLOOR0, Z0 + 0x00C00000u, false},
        {"162 at 256.0 facing 1", 0x0609FD40, 1, false, 162, 32, X0 - 0x01000000u, FLOOR0, Z0 + 0x00C00000u,
         false},
        {"162 at 160.0 facing 2 aims behind", 0x0609FD90, 2, false, 162, 32, X0 - 0x00A00000u, FLOOR0,
         Z0 + 0x00C00000u, false},
        {"162 at 384.0", 0x0609FDE0, 0, false, 162, 32, X0 + 0x01800000u, FLOOR0, Z0 + 0x00C00000u, false},
        {"176/35", 0x0609FE30, 0, true, 176, 35, V0, V1, V2, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hooks_rig g(true);
        g.f.stub(game::F_0606C5F0, scramble);
        g.f.stub(game::F_0606C612, scramble);
        g.f.put8(A + act::FACING, w.facing);
        g.f.put32(A + act::X, X0);
        g.f.put32(A + act::DEPTH, Z0);
        g.f.put32(A + act::FLOOR, FLOOR0);
        g.f.put32(A + act::CARRY, 0x44);
        g.f.put32(A + act::VX, V0);
        g.f.put32(A + act::VHEIGHT, V1);
        g.f.put32(A + act::VDEPTH, V2);
        g.f.put32(A + act::AX, 0x55);
        g.f.run(w.entry);
        std::vector<uint32_t> want{game::F_0606C5F0};
        if (w.clear) want.push_back(game::F_0606C612);
        ASSERT_EQ(g.addrs(), want);
        // The starters make their calls at the same offsets: the reset returns to entry + 0x0A and
        // the clear, where there is one, to entry + 0x12.
        EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(w.entry + 0x0A));
        if (w.clear) {
            EXPECT_EQ(gt_hex(g.f.calls[1].pr), gt_hex(w.entry + 0x12));
        }
        for (const call_rec &r : g.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(g.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(g.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VHEIGHT)), gt_hex(w.vy));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::VDEPTH)), gt_hex(w.vz));
        EXPECT_EQ(g.f.get32(A + act::AX), 0x55u) << "the accelerations stay";
        EXPECT_EQ(g.f.get32(A + act::CARRY), w.carry_cleared ? 0u : 0x44u);
    }
}

// 0609FE8C pays 64 points first; only a low byte 0 of the answer lets it run. 0609FE90 is the same with
// R14 pushed and R14 the actor already.
TEST(St271FighterAStarters, GaugeStarter) {
    struct row {
        const char *name;
        uint32_t entry, answer;
        bool runs;
    };
    const row rows[] = {
        {"paid", 0x0609FE8C, 0, true},
        {"refused", 0x0609FE8C, 1, false},
        {"high bits only are a payment", 0x0609FE8C, 0x100, true},
        {"paid, from 0609FE90", 0x0609FE90, 0, true},
        {"refused, from 0609FE90", 0x0609FE90, 1, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hooks_rig g(true);
        g.f.stub_ret(game::F_0606D428, w.answer);
        g.f.stub(game::F_0606C5F0, scramble);
        g.f.stub(game::F_0606C612, scramble);
        g.f.put8(A + act::ACTION, 16);
        g.f.put8(A + act::CROUCH, 1);
        g.f.put32(A + act::MOTION_WORD, 5);
        const uint32_t sp = g.f.c.r[15];
        // At 0609FE90 R14 is stacked and PR is still in its register, so one push is enough and PR
        // is left alone.
        if (w.entry == 0x0609FE90) {
            g.f.push_arg(0x1111EEEEu);
            g.f.c.r[14] = A;
            g.f.c.r[4] = 0x22222222u;  // from here the actor is R14's
        } else {
            g.f.c.r[14] = 0x1111EEEEu;
        }
        EXPECT_EQ(gt_hex(g.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[14]), "1111EEEE");
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        ASSERT_GE(g.f.calls.size(), 1u);
        EXPECT_EQ(g.f.calls[0].addr, game::F_0606D428);
        EXPECT_EQ(g.f.calls[0].r[5], 64u);
        // Refused, the starter returns 1 and calls nothing more. Action and crouch keep the 16 and
        // 1 set above, so nothing may be stored before the answer is known.
        if (!w.runs) {
            EXPECT_EQ(g.addrs().size(), 1u);
            EXPECT_EQ(g.f.c.r[0], 1u);
            EXPECT_EQ(g.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(g.f.get8(A + act::CROUCH), 1u);
            continue;
        }
        EXPECT_EQ(g.addrs(), (std::vector<uint32_t>{game::F_0606D428, game::F_0606C5F0, game::F_0606C612}));
        for (size_t i = 1; i < g.f.calls.size(); ++i) EXPECT_EQ(gt_hex(g.f.calls[i].r[4]), gt_hex(A));
        EXPECT_EQ(g.f.get8(A + act::ACTION), 217u);
        EXPECT_EQ(g.f.get8(A + act::MOTION), 40u);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::MOTION_WORD)), "00800000");
        EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
    }
}

}  // namespace
