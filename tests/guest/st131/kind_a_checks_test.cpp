// Kind A's command recognisers, input checks and motion router: which setter each pad state starts, the
// completed bytes consumed, the check flags' order and the router's modes.
#include <gtest/gtest.h>

#include <functional>

#include "guest/st131/st131.h"
#include "runtime_stubs.h"

namespace {

// Feeds pad states and completed command bytes to kind A's checks and looks at which setter each
// one calls. check_rig stubs the setters, motion steps and recognisers, so a choice is seen as a
// recorded call while none of the callee's effects happen. run_pads drives a table of pad_row
// through one entry, with a new rig for each row, and compares the setter, the facing, the stack
// level and, where the check reports one, the result in R0. The last test goes a level up, to the
// routine that runs the checks by flags, the motion router and the recognisers.
constexpr uint32_t A = 0x060C1000u;

struct check_rig {
    guest_fixture f{&st131_module};
    check_rig() {
        st131_runtime(f);
        // Each stub spoils R0, R4 and R5, as a real callee may. A check must therefore load its
        // own result into R0 after a setter returns, and put the fighter back in R4 before a
        // second call.
        for (uint32_t a :
             {game::F_0606C25C,  game::F_0606AE20,  game::F_0606AE7C,  game::F_0606ADC4,  game::F_0606AB4E,
              game::F_0606AAAC,  game::F_0606AAF4,  game::F_0606AA5C,  game::F_0606AA84,  game::F_0606AB1C,
              game::F_0606AA00,  game::F_0606AF70,  game::F_0606AF0C,  game::F_0606AFA2,  game::F_0606B058,
              game::F_0606AFD4,  game::F_0606E0E0,  game::F_0606C55E,  game::F_0606AED8,  game::F_0606B100,
              game::F_0606B0DE,  game::F_0606B0BC,  game::F_0606943C,  game::F_0606CE6E,  game::F_0606925C,
              st131::F_0609A36C, st131::F_0609A072, st131::F_0609A0A4, st131::F_0609A0DE, st131::F_0609A15A,
              st131::F_0609A1EC, st131::F_0609A236, st131::F_0609A26A, st131::F_0609A29E, st131::F_0609A2CC,
              st131::F_0609A330, st131::F_0609A484, st131::F_0609A4E8, st131::F_0609A770})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[4] = c.r[5] = 0xDEAD; });
        f.fill(A, A + 440, 0);
    }
    // The entries take the fighter in R4. The R0 handed back has a meaning only for checks that
    // report whether they acted.
    uint32_t run(uint32_t at) {
        f.c.r[4] = A;
        f.run(at);
        return f.c.r[0];
    }
    // 0 stands for no call, and so matches a row whose expected setter is 0.
    uint32_t first() const { return f.calls.empty() ? 0 : f.calls[0].addr; }
};

// One pad state and its expected outcome. form goes into CROUCH, while held, pressed and changed
// fill three separate words, so a row also shows which of them a check reads. A null prep or check
// is skipped.
struct pad_row {
    const char *name;
    uint8_t action, form, facing;
    uint16_t held, pressed, changed;
    std::function<void(check_rig &)> prep;
    uint32_t to;  // the setter started (0: none)
    uint8_t facing_after;
    std::function<void(check_rig &)> check;
};

// result says whether R0 is compared: 1 when a setter was started, 0 when none was. The ground
// check's test passes false, because that check ends in a jump to the setter and R0 is then
// whatever the setter left.
void run_pads(uint32_t at, bool result, const std::vector<pad_row> &rows) {
    for (const pad_row &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::CROUCH, w.form);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::CHANGED, w.changed);
        // Runs after the pad words are written, so it can add to them or replace them.
        if (w.prep) w.prep(r);
        const uint32_t r0 = r.run(at);
        EXPECT_EQ(gt_hex(r.first()), gt_hex(w.to));
        // Goes over each call and not just the first: the forward 0x04 row makes a second one,
        // after the first stub has spoiled R4.
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        if (result) {
            EXPECT_EQ(r0, w.to ? 1u : 0u);
        }
        // R15 must be back at its entry value; a check that leaves by jumping to a setter has to
        // pop its saved registers first.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(r.f.entry.r[15]));
        if (w.check) w.check(r);
    }
}

// Several rows hold more than one condition to fix the priority: 0x0812 also contains guard 0x02
// and jump 0x10, yet the depth change starts, and 0x12 gives a guard rather than a jump. Facing 0
// looks to +X and 1 to -X, so 0x40 at facing 0 is a turn that leaves 1, while at facing 1 it is a
// walk. The action counts too: with the pad released, 22 goes to the stand but 16 starts nothing.
TEST(St131KindA, GroundCheck) {
    // clang-format off
    const std::vector<pad_row> rows = {
        {"depth change wins", 16, 0, 0, 0x0812, 0, 0, nullptr, game::F_0606C25C, 0, nullptr},
        {"guard up", 16, 0, 0, 0x12, 0, 0, nullptr, game::F_0606AE20, 0, nullptr},
        {"guard down: action 44", 16, 0, 0, 0x22, 0, 0, nullptr, game::F_0606AE7C, 0, nullptr},
        {"guard", 16, 0, 0, 0x02, 0, 0, nullptr, game::F_0606ADC4, 0, nullptr},
        {"jump", 16, 0, 0, 0x10, 0, 0, nullptr, game::F_0606AB4E, 0, nullptr},
        {"no jump in 25", 25, 0, 0, 0x10, 0, 0, nullptr, 0, 0, nullptr},
        {"turn to -X", 16, 0, 0, 0x40, 0, 0, nullptr, game::F_0606AAAC, 1, nullptr},
        {"turn to +X", 16, 0, 1, 0x80, 0, 0, nullptr, game::F_0606AAAC, 0, nullptr},
        {"crouched turn", 16, 1, 1, 0x80, 0, 0, nullptr, game::F_0606AAF4, 0, nullptr},
        {"crouch", 16, 0, 0, 0x20, 0, 0, nullptr, game::F_0606AA5C, 0, nullptr},
        {"stand up", 20, 1, 0, 0, 0, 0, nullptr, game::F_0606AA84, 0, nullptr},
        {"walk", 16, 0, 0, 0x80, 0, 0, nullptr, game::F_0606AB1C, 0, nullptr},
        {"walk from action 1, facing -X", 1, 0, 1, 0x40, 0, 0, nullptr, game::F_0606AB1C, 1, nullptr},
        {"stand from 22", 22, 0, 0, 0, 0, 0, nullptr, game::F_0606AA00, 0, nullptr},
        {"nothing", 16, 0, 0, 0, 0, 0, nullptr, 0, 0, nullptr},
    };
    // clang-format on
    run_pads(st131::F_0609AC36, false, rows);
}

// Marks a command as completed. Slot n has its byte at 290 + 4n in the fighter, so slot 2 is at
// 298 and slot 15 at 350. off is captured by value because the closure outlives this call.
auto completed(uint32_t off) {
    return [off](check_rig &r) { r.f.put8(A + off, 1); };
}
// Expects the byte to be consumed, so that one completed command does not start its move again on
// the next check.
auto cleared(uint32_t off) {
    return [off](check_rig &r) { EXPECT_EQ(r.f.get8(A + off), 0u); };
}
// Expects the byte to be left alone, so that a command that could not act yet is still there for a
// later check.
auto kept(uint32_t off) {
    return [off](check_rig &r) { EXPECT_EQ(r.f.get8(A + off), 1u); };
}

// The dashes set the facing, slot 2 to 0 and slot 3 to 1, while the hop of slot 4 keeps it. In
// action 23 slot 2 starts nothing and in action 24 slot 4 starts nothing, and the byte stays set.
// For the attacks the button comes from pressed and the direction from held: 0x80 with 0x04 starts
// F_0609A0DE, but 0xA0, which adds down, starts F_0606AFD4.
TEST(St131KindA, MoveAndAttackCheck) {
    // clang-format off
    const std::vector<pad_row> rows = {
        {"slot 2: dash toward +X", 16, 0, 1, 0, 0, 0, completed(298), st131::F_0609A072, 0, cleared(298)},
        {"slot 3: dash toward -X", 16, 0, 0, 0, 0, 0, completed(302), st131::F_0609A072, 1, cleared(302)},
        {"slot 4: the hop back", 16, 0, 1, 0, 0, 0, completed(306), st131::F_0609A0A4, 1, cleared(306)},
        {"in action 23 slot 2 waits", 23, 0, 0, 0, 0, 0, completed(298), 0, 0, kept(298)},
        {"in action 24 slot 4 waits", 24, 0, 0, 0, 0, 0, completed(306), 0, 0, kept(306)},
        {"no direction, 0x01", 16, 0, 0, 0, 0x01, 0, nullptr, game::F_0606AF70, 0, nullptr},
        {"no direction, 0x04", 16, 0, 0, 0, 0x04, 0, nullptr, game::F_0606AF0C, 0, nullptr},
        {"forward, 0x01", 16, 0, 0, 0x80, 0x01, 0, nullptr, game::F_0606AFA2, 0, nullptr},
        {"forward, 0x04: action 161 and its box", 16, 0, 0, 0x80, 0x04, 0, nullptr, st131::F_0609A0DE, 0,
         [](check_rig &r) {
             // The setter is a stub here, so the box request must come from the check itself,
             // after the setter's call. A failed ASSERT leaves only this lambda, and run_pads goes
             // on to the next row.
             const auto box = st131_calls_to(r.f, game::F_0606E0E0);
             ASSERT_EQ(box.size(), 1u);
             EXPECT_EQ(gt_hex(box[0].r[5]), "0609793C");
             EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 184u);
             // -48 as a signed 16-bit value.
             EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 8), 0xFFD0u);
             EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 18), 32u);
         }},
        {"down, 0x01", 16, 0, 0, 0x20, 0x01, 0, nullptr, game::F_0606B058, 0, nullptr},
        {"down-forward 0xA0, 0x01", 16, 0, 0, 0xA0, 0x01, 0, nullptr, game::F_0606B058, 0, nullptr},
        {"down-forward 0xA0, 0x04", 16, 0, 0, 0xA0, 0x04, 0, nullptr, game::F_0606AFD4, 0, nullptr},
        {"up-forward: nothing", 16, 0, 0, 0x90, 0x01, 0, nullptr, 0, 0, nullptr},
    };
    // clang-format on
    run_pads(st131::F_0609ADE6, true, rows);
}

// Slot 1 acts on its own, while slots 8 and 14 wait for a button in changed and keep their byte
// until it comes. 0x0001 is tried first: 0x0005 takes slot 8's 0x0001 move, and 0x1001 takes slot
// 14's rather than the charged shot. 0x1000 counts for slots 14 and 15 but not for slot 8. The
// facing, 0 for slot 14 and 1 for slot 15, is set only when a move starts, so the last row keeps
// 1.
TEST(St131KindA, SpecialMoveCheck) {
    // clang-format off
    const std::vector<pad_row> rows = {
        {"slot 1: action 46", 16, 0, 0, 0, 0, 0, completed(294), game::F_0606C55E, 0, cleared(294)},
        {"slot 8 with 0x0001", 16, 0, 0, 0, 0, 0x0005, completed(322), st131::F_0609A15A, 0, cleared(322)},
        {"slot 8 with 0x0004", 16, 0, 0, 0, 0, 0x0004, completed(322), st131::F_0609A1EC, 0, cleared(322)},
        {"slot 8 without either waits", 16, 0, 0, 0, 0, 0x1000, completed(322), 0, 0, kept(322)},
        {"slot 10 with 0x0004", 16, 0, 0, 0, 0, 0x0004, completed(330), st131::F_0609A26A, 0, cleared(330)},
        {"slot 14 with 0x0001: facing +X, speed 3.0", 16, 0, 1, 0, 0, 0x1001, completed(346), st131::F_0609A29E, 0, cleared(346)},
        {"slot 15 with 0x0004: facing -X, speed 6.0", 16, 0, 0, 0, 0, 0x0004, completed(350), st131::F_0609A2CC, 1, cleared(350)},
        {"slot 14 with 0x1000: the charged shot", 16, 0, 1, 0, 0, 0x1000, completed(346), st131::F_0609A330, 0, cleared(346)},
        {"slot 15 with 0x1000", 16, 0, 0, 0, 0, 0x1000, completed(350), st131::F_0609A330, 1, cleared(350)},
        {"slot 14 without buttons: kept, facing kept", 16, 0, 1, 0, 0, 0, completed(346), 0, 1, kept(346)},
    };
    // clang-format on
    run_pads(st131::F_0609B006, true, rows);
}

// Guard is taken before the attacks, even with 0x01 pressed. Of the buttons 0x01 goes first: 0x05
// starts F_0606B100, the same setter as with down held. 0x04 depends on down: F_0606B0DE with it,
// F_0606B0BC without.
TEST(St131KindA, AirCheck) {
    // clang-format off
    const std::vector<pad_row> rows = {
        {"guard", 40, 0, 0, 0x02, 0x01, 0, nullptr, game::F_0606AED8, 0, nullptr},
        {"down, 0x01", 40, 0, 0, 0x20, 0x01, 0, nullptr, game::F_0606B100, 0, nullptr},
        {"down, 0x04", 40, 0, 0, 0x20, 0x04, 0, nullptr, game::F_0606B0DE, 0, nullptr},
        {"0x01", 40, 0, 0, 0, 0x05, 0, nullptr, game::F_0606B100, 0, nullptr},
        {"0x04", 40, 0, 0, 0, 0x04, 0, nullptr, game::F_0606B0BC, 0, nullptr},
        {"nothing", 40, 0, 0, 0x20, 0x1000, 0, nullptr, 0, 0, nullptr},
    };
    // clang-format on
    run_pads(st131::F_0609AF5C, true, rows);
}

// The checks by the flags, in the order ground, special, move and attack, air; none while a reaction is
// pending; an acting special-move or move check ends them.
TEST(St131KindA, InputChecksAndRouter) {
    // Unlike pad_row, a row here lists the whole sequence of calls, because the point is which
    // checks still run after one has acted.
    struct row {
        const char *name;
        uint8_t checks, reaction;
        uint16_t held, changed;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"all four, none acting", 0x0F, 0, 0, 0, {}},
        {"pending reaction", 0x0F, 3, 0x10, 0, {}},
        {"the ground check's jump, then the others run", 0x09, 0, 0x10, 0, {game::F_0606AB4E}},
        {"slot 1 ends the checks", 0x0F, 0, 0x10, 0, {game::F_0606AB4E, game::F_0606C55E}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig r;
        r.f.put8(A + act::CHECKS, w.checks);
        // The pending row also holds 0x10, which starts a jump in the rows after it, so its empty
        // list shows that the reaction stopped the checks.
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ACTION, 16);
        // Two expected calls mark the slot 1 row, and 294 is that slot's completed byte; a new row
        // with two calls would get the same set-up. The pressed 0x01 gives the later checks a
        // button to act on, so a list that ends at slot 1's setter shows that they were not
        // reached.
        if (w.calls.size() == 2) r.f.put8(A + 294, 1);
        r.f.put16(A + act::PRESSED, w.calls.size() == 2 ? 0x01 : 0);
        r.run(st131::F_0609B168);
        std::vector<uint32_t> got;
        for (const call_rec &c : r.f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.calls);
    }
    // Modes 26 to 29 have motion steps in the stage module; 19 and 30, outside that range, go to
    // the game's own F_0606943C.
    const std::pair<uint8_t, uint32_t> modes[] = {{26, st131::F_0609A36C}, {27, st131::F_0609A484},
                                                  {28, st131::F_0609A4E8}, {29, st131::F_0609A770},
                                                  {19, game::F_0606943C},  {30, game::F_0606943C}};
    for (const auto &[mode, to] : modes) {
        SCOPED_TRACE(mode);
        check_rig r;
        r.f.put8(A + act::MOTION, mode);
        // Set beforehand so that the zero expected at the end shows the router clearing it. Flag
        // 0x01 enables the ground check, and the held 0x10 makes that check jump, which gives the
        // second call.
        r.f.put8(A + 274, 1);
        r.f.put8(A + act::CHECKS, 0x01);
        r.f.put16(A + act::HELD, 0x10);
        r.run(st131::F_0609B1C2);
        ASSERT_EQ(r.f.calls.size(), 2u) << "the motion step, then the checks again";
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(to));
        // The motion stub has spoiled R4 by now, so the jump shows that the router passed the
        // fighter to the checks afresh.
        EXPECT_EQ(gt_hex(r.f.calls[1].addr), gt_hex(game::F_0606AB4E));
        EXPECT_EQ(r.f.get8(A + 274), 0u);
    }
    // The recognisers: the standard ones, then slots 8 and 10 to 15 with their tables; from slot 10's.
    for (uint32_t entry : {0x0609ABE8u, 0x0609AC00u}) {
        check_rig r;
        if (entry == 0x0609AC00u) {
            // This entry lies past the prologue: three pushed words take the place of what it
            // would have saved, R13 holds the address of the slot recogniser that the routine
            // calls repeatedly, and R14 the fighter.
            r.f.push_arg(0xA5A50000u), r.f.push_arg(0xA5A50001u), r.f.push_arg(0xA5A50002u);
            r.f.c.r[13] = game::F_0606925C, r.f.c.r[14] = A;
            r.f.run_raw(entry);
        } else {
            r.run(entry);
        }
        const auto rec = st131_calls_to(r.f, game::F_0606925C);
        // Slots 8 and 10 to 15 make seven calls, and six from slot 10's point on. The count must
        // hold before back() and front() are read.
        ASSERT_EQ(rec.size(), entry == 0x0609AC00u ? 6u : 7u);
        // R6 carries the slot number and R5 the slot's table.
        EXPECT_EQ(rec.back().r[6], 15u);
        EXPECT_EQ(gt_hex(rec.back().r[5]), "06092EAE");
        EXPECT_EQ(rec.front().r[6], entry == 0x0609AC00u ? 10u : 8u);
        // The standard recognisers are run by one call ahead of slot 10's point, so the later
        // entry does not make it.
        EXPECT_EQ(st131_calls_to(r.f, game::F_0606CE6E).size(), entry == 0x0609AC00u ? 0u : 1u);
    }
}

}  // namespace
