// Fighter D's computer control: the shared cases of the control task and of its attack decision, then
// the entries this stage names inside both.
#include <gtest/gtest.h>

#include <functional>

#include "guest/st092/st092.h"
#include "runtime.h"
#include "stage/special_choice_cases.h"
#include "stage/special_ctl_cases.h"

namespace {

// The choice address 060A1608 serves twice. Through D_CTL it is a call the control task makes,
// checked by its place in the call list and its return address. Through C it is the routine under
// test, whose stores and draws are checked. Both must keep the same address, or the task would be
// tested against a decision that C does not cover.
const special_ctl D_CTL{&st092_module, st092::F_060A14F4, st092::F_060A1608};
const special_choice C{&st092_module, st092::F_060A1608, false};

TEST(St092FighterDControl, Ending) {
    special_ctl_cases::ending(D_CTL);
}
TEST(St092FighterDControl, IdleStates) {
    special_ctl_cases::idle_states(D_CTL);
}
TEST(St092FighterDControl, TakeOver) {
    special_ctl_cases::take_over(D_CTL);
}
TEST(St092FighterDControl, Running) {
    special_ctl_cases::running(D_CTL);
}

// 060A14F6 past the push of R14 runs the whole task (here the take-over); 060A1522 is entered past the
// end test, so a leaving fighter is not noticed there (its calls return where the guest's do);
// 060A1570 makes the take-over's last stores.
TEST(St092FighterDControl, EntriesInsideTheTask) {
    using namespace special_ctl_cases;
    {
        SCOPED_TRACE("060A14F6: R14 pushed by the head");
        rig r(D_CTL, 0);
        // Only the push of R14 has been skipped, so the test makes that push itself and leaves the
        // return address in PR, which the routine still has to save. R4 keeps the task, as at the
        // head. The odd value 5EED0014 must come back in R14 at the end, which shows that the
        // routine popped this word and no other.
        r.f.push_arg(0x5EED0014u);
        r.f.c.r[4] = T;
        EXPECT_EQ(gt_hex(r.f.run_raw(st092::F_060A14F6)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "5EED0014");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(r.called(), V{game::F_0606C5F0});
        // The recorded PR is the guest's own return address, so this pins which call site made the
        // call and not just the callee.
        EXPECT_EQ(gt_hex(r.call(game::F_0606C5F0).pr), "060A1560");
        EXPECT_EQ(r.f.get16(T + ctl::STATE), 16u);
        EXPECT_TRUE(r.pads_cleared());
    }
    const sh2_saves &S = st092::SAVES_060A14F4;
    // Builds the frame that the skipped head would have left. The words go down in the order of
    // the save list, since the routine pops them in reverse. Each saved register gets GT_CANARY
    // plus its number, so a swapped restore shows, and the PR slot gets the sentinel that ends the
    // run. R14 then holds the task, R13 the fighter and R12 zero.
    auto inside = [&](rig &r) {
        for (int k = 0; k < S.n; ++k)
            r.f.push_arg(S.code[k] == SH2_PR ? SH2_SENTINEL_PR : GT_CANARY + S.code[k]);
        r.f.c.r[14] = T, r.f.c.r[13] = A, r.f.c.r[12] = 0;
    };
    {
        SCOPED_TRACE("060A1522: a leaving fighter, past the end test");
        rig r(D_CTL, 16);
        // State 2 marks the fighter as leaving. Entered at the head, the task would act on it;
        // from here it must carry on as if the fighter were staying, so the task state remains 16
        // and the normal calls follow.
        r.f.put16(A + act::STATE, 2);
        r.f.put16(T + ctl::RETARGET, 5);
        inside(r);
        EXPECT_EQ(gt_hex(r.f.run_raw(st092::F_060A1522)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_TRUE(r.pads_cleared());
        EXPECT_EQ(r.f.get16(T + ctl::STATE), 16u);
        // The list is compared in order: the search for an opponent comes first, then the
        // decision, then 0606CBF8. A decision made before the search would fail here even with the
        // same three calls.
        EXPECT_EQ(r.called(), (V{game::F_0606EA28, D_CTL.choice, game::F_0606CBF8}));
        EXPECT_EQ(gt_hex(r.call(game::F_0606EA28).pr), "060A15A8") << "the nearest opponent's return point";
        EXPECT_EQ(gt_hex(r.call(D_CTL.choice).pr), "060A15B8");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(GT_CANARY + 14));
    }
    {
        SCOPED_TRACE("060A1570: the vertical speed and the running state from the registers");
        rig r(D_CTL, 0);
        inside(r);
        // The speed starts nonzero so that the 0 found afterwards must have been stored by this
        // piece. R0 carries the field's offset and R4 the 16 that ends in the task's state, which
        // the rig started at 0.
        r.f.put32(A + act::VHEIGHT, 0x12345678u);
        r.f.c.r[0] = act::VHEIGHT, r.f.c.r[4] = 16;
        EXPECT_EQ(gt_hex(r.f.run_raw(st092::F_060A1570)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.f.get32(A + act::VHEIGHT), 0u);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), 16u);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

TEST(St092FighterDChoice, FailedSuccessRoll) {
    special_choice_cases::failed_success_roll(C);
}
TEST(St092FighterDChoice, OtherLane) {
    special_choice_cases::other_lane(C);
}
TEST(St092FighterDChoice, BothStanding) {
    special_choice_cases::both_standing(C);
}
TEST(St092FighterDChoice, Heights) {
    special_choice_cases::heights(C);
}

// The entries inside the decision, each with its frame and registers (the opponent in R12, dx in R11,
// dy in R9) and the values each is entered with; the result: the pad words, the command and the turn.
TEST(St092FighterDChoice, InnerEntries) {
    using namespace special_choice_cases;
    // The done bytes are compared over slots 0 to 31, so -1 matches none of them and the row then
    // demands that all 32 stay 0.
    constexpr int NONE = -1;
    // A row gives the entry, the distances, extra register values and the random draws, then the
    // wanted result. K in held, pressed or changed means the word must not be written, which
    // differs from a wanted 0. For example, at 060A175C a draw of 0x30 in R0 has its low bits
    // clear and gives held 0x90 with no further draw, while 0x31 misses, takes draws 2 and 0, and
    // ends in changed 1 and command 14.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t dx, dy;
        std::function<void(rig &)> set;
        std::vector<uint32_t> randoms;
        int held, pressed, changed, slot;
        bool turn;
    };
    // Returns a setter that runs after the frame is in place, so a row can also replace a register
    // the frame has filled, as the rows that put 0x77 in R13 do.
    auto regs = [](std::vector<std::pair<int, uint32_t>> v) {
        return [v](rig &r) {
            for (auto [n, x] : v) r.f.c.r[n] = x;
        };
    };
    // T stands for the outcome of a compare or roll made just before the entry. It is set first,
    // then any further registers are loaded.
    auto with_t = [](bool t, std::function<void(rig &)> more = {}) {
        return [t, more](rig &r) {
            r.f.c.t = t;
            if (more) more(r);
        };
    };
    auto nothing = [](rig &) {};
    // clang-format off
    const row rows[] = {
        {"060A172C: both standing, an odd draw close in", 0x060A172C, 0x00300000, 0, nothing, {1}, 0x80, 4, K, NONE, true},
        {"060A175C: the dash draw's low bits 0", 0x060A175C, 0x00900000, 0, regs({{0, 0x30}}), {}, 0x90, K, K, NONE, false},
        {"060A175C: the dash draw missed, then an even draw", 0x060A175C, 0x00900000, 0, regs({{0, 0x31}}), {2, 0}, K, K, 1, 14, false},
        {"060A1796: the pair R1, R2", 0x060A1796, 0, 0, regs({{1, 0x60}, {2, 1}}), {}, 0x60, 1, K, NONE, true},
        {"060A17EC: R3 pressed", 0x060A17EC, 0, 0, regs({{0, act::HELD}, {3, 4}}), {}, K, 4, K, NONE, true},
        {"060A1830: facing 1 gives command 15", 0x060A1830, 0, 0, regs({{1, 1}}), {}, K, K, 4, 15, false},
        {"060A1830: facing 0 gives command 14", 0x060A1830, 0, 0, regs({{1, 0}}), {}, K, K, 4, 14, false},
        {"060A183C: the done byte at R0", 0x060A183C, 0, 0, regs({{0, done_of(8)}}), {}, K, K, 4, 8, false},
        {"060A186E: the roll made", 0x060A186E, 0x01C00000, 0, with_t(true), {}, K, K, 0x1000, 16, false},
        {"060A186E: the roll missed, on to the heights", 0x060A186E, 0x01C00000, 0, with_t(false), {}, K, K, K, NONE, false},
        {"060A18A2: command 20", 0x060A18A2, 0, 0, nothing, {}, K, K, 4, 20, false},
        {"060A18C8: down and 0x04", 0x060A18C8, 0, 0, nothing, {}, 0x20, 4, K, NONE, true},
        {"060A18CE: the pair at R0", 0x060A18CE, 0, 0, regs({{0, act::HELD}, {1, 0x20}, {2, 1}}), {}, 0x20, 1, K, NONE, true},
        {"060A193E: the turn alone", 0x060A193E, 0, 0, nothing, {}, K, K, K, NONE, true},
        {"060A1948: the even draw's far roll made", 0x060A1948, 0x00C00000, 0, nothing, {0}, K, K, 1, 14, false},
        {"060A1948: past 0x1000000 to the paid commands", 0x060A1948, 0x01400000, 0, nothing, {0}, K, K, 0x1000, 8, true},
        {"060A1974: the paid command 8", 0x060A1974, 0x01400000, 0, regs({{3, 0x01800000}}), {0}, K, K, 0x1000, 8, true},
        {"060A1A1E: points above 64, the roll made", 0x060A1A1E, 0x00100000, 0, with_t(true), {0}, K, K, 0x1000, 10, true},
        {"060A1A1E: points not above 64, command 8", 0x060A1A1E, 0x00100000, 0x00100000, with_t(false), {}, K, K, 1, 8, true},
        {"060A1A30: the roll made", 0x060A1A30, 0x00100000, 0, with_t(true), {}, K, K, 0x1000, 10, true},
        {"060A1A30: the roll missed, command 10 by dy", 0x060A1A30, 0x00100000, 0x00700000, with_t(false), {}, K, K, 4, 10, true},
        {"060A1A62: the done byte at R0, the turn", 0x060A1A62, 0, 0, regs({{0, done_of(10)}}), {}, K, K, 4, 10, true},
        {"060A1A74: higher up, close", 0x060A1A74, 0x00100000, 0x00100000, nothing, {0}, 0, K, K, 12, false},
        {"060A1B04: the first command-4 roll", 0x060A1B04, 0x00700000, 0x00700000, nothing, {0}, K, K, 1, 4, false},
        {"060A1B34: the second command-4 roll's draw", 0x060A1B34, 0x00900000, 0x00900000, regs({{0, 0x10}}), {}, K, K, 4, 4, false},
        {"060A1B34: its low bits not 0", 0x060A1B34, 0x00900000, 0x00900000, regs({{0, 0x11}}), {}, K, K, K, NONE, false},
        {"060A1646: dy from R0, then dz, both standing, an odd draw close in", 0x060A1646, 0x00300000, 0, regs({{0, 0}}), {1}, 0x80, 4, K, NONE, true},
        {"060A169C: T set (dx 0x1000000 or more): nothing", 0x060A169C, 0x01000000, 0, with_t(true), {}, K, K, K, NONE, false},
        {"060A169C: T clear, points above 128: the roll made", 0x060A169C, 0x00900000, 0, with_t(false), {0}, K, K, 0x1000, 18, false},
        {"060A169C: T clear, the roll missed", 0x060A169C, 0x00900000, 0, with_t(false), {1}, K, K, K, NONE, false},
        {"060A16CC: T set (facing 0): command 18", 0x060A16CC, 0, 0, with_t(true), {}, K, K, 0x1000, 18, false},
        {"060A16CC: T clear: command 19", 0x060A16CC, 0, 0, with_t(false), {}, K, K, 0x1000, 19, false},
        {"060A16CC: R13 not yet 1 there, the byte still 1", 0x060A16CC, 0, 0, with_t(true, regs({{13, 0x77}})), {}, K, K, 0x1000, 18, false},
        {"060A169C: R13 not yet 1 there, the byte still 1", 0x060A169C, 0x00900000, 0, with_t(false, regs({{13, 0x77}})), {0}, K, K, 0x1000, 18, false},
        {"060A19AA: the paid command 10", 0x060A19AA, 0x01C00000, 0, regs({{0, act::GAUGE}}), {0}, K, K, 0x1000, 10, true},
        {"060A19AA: its roll missed, nothing by the heights", 0x060A19AA, 0x01C00000, 0, nothing, {1}, K, K, K, NONE, false},
        {"060A19AA: dx 0x2000000: no roll", 0x060A19AA, 0x02000000, 0, nothing, {}, K, K, K, NONE, false},
        {"060A1AA4: the pair 0x20, 0x01", 0x060A1AA4, 0x00100000, 0x00100000, regs({{2, 0x00300000}}), {}, 0x20, 1, K, NONE, true},
        {"060A1AA4: the pair 0x20, 0x04", 0x060A1AA4, 0x00400000, 0x00500000, regs({{2, 0x00300000}}), {}, 0x20, 4, K, NONE, true},
        {"060A1AA4: neither pair, the first command-4 roll", 0x060A1AA4, 0x00700000, 0x00700000, regs({{2, 0x00300000}}), {0}, K, K, 1, 4, false},
        {"060A1B6E: the slot-12 roll made", 0x060A1B6E, 0x00100000, 0x00100000, regs({{1, 0x00300000}}), {0}, 0, K, K, 12, false},
        {"060A1B6E: the roll missed: the pair 0, 0x01", 0x060A1B6E, 0x00100000, 0x00100000, regs({{1, 0x00300000}}), {1}, 0, 1, K, NONE, true},
        {"060A1B98: the pair 0, 0x04", 0x060A1B98, 0x00400000, 0x00500000, regs({{2, 0x00300000}}), {}, 0, 4, K, NONE, true},
        {"060A1B98: dx 0x600000: nothing", 0x060A1B98, 0x00600000, 0, regs({{2, 0x00300000}}), {}, K, K, K, NONE, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(C);
        r.randoms = w.randoms;
        // 200 points pass both limits that the rows name, above 64 and above 128, so the paid
        // commands are open unless a row lowers the points.
        r.f.put16(A + act::GAUGE, 200);
        // Both on their floors unless the row is about heights or the air: the fighter higher up there.
        const bool air = w.entry >= 0x060A1A1E;
        // Entries from 060A1A1E up to 060A1A74 have the fighter at 0 and the opponent at
        // -0x00200000. From 060A1A74 on the fighter is at -0x00400000. These stored heights are
        // separate from the row's dy, which is handed over in a register.
        if (air) {
            r.f.put32(A + act::HEIGHT, w.entry >= 0x060A1A74 ? (uint32_t)-0x00400000 : 0);
            r.f.put32(N + act::HEIGHT, (uint32_t)-0x00200000);
        }
        // The opponent's stored X follows the row's dx, so record and register tell the same
        // story: dx 0x00300000 puts it at 0x01300000.
        r.f.put32(N + act::X, 0x01000000u + w.dx);
        // Of the two rows at 060A1A1E, the one without draws is the case of too few points.
        // Exactly 64 tests the edge: it must count as not above 64 and lead to the unpaid command
        // 8.
        if (w.entry == 0x060A1A1E && !w.randoms.size()) r.f.put16(A + act::GAUGE, 64);
        // The order matters: the frame and common registers first, the row's own values over them,
        // then the run. With the first two swapped, a row's R13 could be lost.
        enter_inside(r, st092::SAVES_060A1608, 12, 11, w.dx, w.dy);
        w.set(r);
        run_inside(r, w.entry);
        // The draws must be used up exactly. An extra roll, or one skipped, fails here even when
        // the pad words come out right.
        EXPECT_EQ(r.drawn, w.randoms.size());
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held == K ? UNTOUCHED : (uint32_t)w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed == K ? UNTOUCHED : (uint32_t)w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed == K ? UNTOUCHED : (uint32_t)w.changed);
        // Checking all 32 slots catches a second command started beside the wanted one, as well as
        // a wrong one.
        for (uint32_t s = 0; s < 32; ++s)
            EXPECT_EQ(r.f.get8(A + done_of(s)), (int)s == w.slot ? 1u : 0u) << "done byte of slot " << s;
        // A turn is wanted once and towards the opponent N; a repeated call would make the list
        // longer and fail.
        EXPECT_EQ(r.turns(), w.turn ? std::vector<uint32_t>{N} : std::vector<uint32_t>{});
    }
}

}  // namespace
