// The third kind's movement, attack, airborne and command-move input routines.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"
#include "stage/kind_c_steps_cases.h"

namespace {

// Runs the guest's input routines on a hand-built actor record and checks which starter they
// reach. A row sets the action, held and pressed bits, facing and crouch, passes the record in R4
// and runs one entry, while the starters are stubs whose calls land in f.calls. The outcome is
// read from that list, from R0 and from guest memory. The Continuations test enters the routines
// part-way, so it must supply the stack words and registers that the skipped code would have left.
constexpr uint32_t A = 0x060C3400u;
constexpr uint32_t MOVE = 0x060A2130u, ATTACK = 0x060A22BCu, AIR = 0x060A2448u, COMMAND = 0x060A24BAu;
constexpr uint32_t BOX = game::BOX_REQUEST;

// Stubbed by actor() so that a test sees the choice of routine and not a starter's own writes.
// game::F_0606E0E0 starts no action: AttackBox sees it called second, with the box request in R5.
const std::vector<uint32_t> STARTERS = {
    game::F_0606C25C,  game::F_0606ADC4,  game::F_0606AE20,  game::F_0606AE7C,  game::F_0606AB4E,
    game::F_0606AAAC,  game::F_0606AAF4,  game::F_0606AA5C,  game::F_0606AA84,  game::F_0606AB1C,
    game::F_0606AA00,  game::F_0606AF0C,  game::F_0606AF3E,  game::F_0606AF70,  game::F_0606AFA2,
    game::F_0606B058,  game::F_0606B0BC,  game::F_0606B0DE,  game::F_0606B100,  game::F_0606B122,
    game::F_0606E0E0,  st032::F_060A1D86, st032::F_060A1DBC, st032::F_060A1EE0, st032::F_060A1F18,
    st032::F_060A1F50, st032::F_060A1F8E};

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The fill clears the whole record before the arguments go in, so fields not passed here, such as
// the slot bytes at +298, +302 and +306, read 0 unless a test sets them afterwards.
void actor(guest_fixture &f, uint32_t action, uint32_t held, uint32_t pressed, int facing, int crouch) {
    for (uint32_t s : STARTERS) f.stub(s);
    f.fill(A, A + 440, 0);
    f.put8(A + act::ACTION, action);
    f.put16(A + act::HELD, held);
    f.put16(A + act::PRESSED, pressed);
    f.put8(A + act::FACING, (uint32_t)facing);
    f.put8(A + act::CROUCH, (uint32_t)crouch);
    f.c.r[4] = A;
}

TEST(St032KindCInput, Movement) {
    // Several bits set at once fix the order of the tests. Held 0x0812 contains 0x0800, 0x0010 and
    // 0x0002 and gives F_0606C25C; without 0x0800 the same bits give F_0606AE20; 0x0090 gives the
    // jump and not the walk.
    struct row {
        const char *name;
        uint32_t action, held;
        int facing, crouch;
        uint32_t starter;  // 0: none
        int new_facing;    // -1: unchanged
    };
    const uint32_t NONE = 0;
    // clang-format off
    const row rows[] = {
        {"depth bit wins over the dash and jump bits", 16, 0x0812, 0, 0, game::F_0606C25C, -1},
        {"dash with the jump bit", 16, 0x0012, 0, 0, game::F_0606AE20, -1},
        {"dash with down", 16, 0x0022, 0, 0, game::F_0606AE7C, -1},
        {"dash", 16, 0x0002, 0, 0, game::F_0606ADC4, -1},
        {"no jump while jumping", 25, 0x0010, 0, 0, NONE, -1},
        {"jump wins over the walk", 16, 0x0090, 0, 0, game::F_0606AB4E, -1},
        {"turn to facing 1", 16, 0x0040, 0, 0, game::F_0606AAAC, 1},
        {"turn to facing 0", 22, 0x0080, 1, 0, game::F_0606AAAC, 0},
        {"no second turn standing in a turn", 17, 0x0040, 0, 0, NONE, -1},
        {"a turn crouched in a turn", 17, 0x0040, 0, 1, game::F_0606AAF4, 1},
        {"crouched turn to facing 0", 20, 0x00A0, 1, 1, game::F_0606AAF4, 0},
        {"facing 2 turns nowhere", 16, 0x00C0, 2, 0, NONE, -1},
        {"lower", 16, 0x0020, 0, 0, game::F_0606AA5C, -1},
        {"action 19 skips the crouched turn", 19, 0x0060, 0, 1, NONE, -1},
        {"raise", 20, 0x0000, 0, 1, game::F_0606AA84, -1},
        {"action 21 does not lower again", 21, 0x0000, 0, 0, NONE, -1},
        {"walk from standing", 16, 0x0080, 0, 0, game::F_0606AB1C, -1},
        {"walk toward facing 1", 16, 0x0040, 1, 0, game::F_0606AB1C, -1},
        {"no walk from action 1", 1, 0x0080, 0, 0, NONE, -1},
        {"walking stops", 22, 0x0000, 0, 0, game::F_0606AA00, -1},
        {"walking goes on", 22, 0x0040, 1, 0, NONE, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f, w.action, w.held, 0, w.facing, w.crouch);
        f.run(MOVE);
        if (w.starter == NONE) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            ASSERT_EQ(order(f), std::vector<uint32_t>{w.starter});
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));  // a tail call
            // R14 must hold the caller's value again before the jump, because the starter returns
            // straight to the caller and the routine gets no later chance to restore it.
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), gt_hex(GT_CANARY + 14));
        }
        EXPECT_EQ((int)f.get8(A + act::FACING), w.new_facing < 0 ? w.facing : w.new_facing);
        // The facing byte is the one place this routine may write; changing the action or the
        // crouch flag is left to the starters.
        f.expect_ram_only({{A + act::FACING, A + act::FACING + 1}});
    }
}

TEST(St032KindCInput, Attack) {
    // The done fields are the bytes at +298, +302 and +306 before and after the run. A set byte is
    // used up by the starter it selects: 1, 1, 1 with action 16 clears just +298 and runs
    // F_060A1D86, while action 24 leaves +306 at 1 and starts nothing.
    struct row {
        const char *name;
        uint32_t action, held, pressed;
        uint32_t done2, done3, done4;
        std::vector<uint32_t> calls;
        // Tells the caller whether something was started: 1 in the rows with a call, 0 in those
        // without.
        uint32_t r0;
        int facing;  // -1: unchanged
        uint32_t done2_after, done3_after, done4_after;
    };
    const uint32_t D23 = st032::F_060A1D86, D24 = st032::F_060A1DBC;
    // clang-format off
    const row rows[] = {
        {"slot 2 first, facing 0", 16, 0, 0, 1, 1, 1, {D23}, 1, 0, 0, 1, 1},
        {"slot 3, facing 1", 16, 0, 0, 0, 1, 0, {D23}, 1, 1, 0, 0, 0},
        {"action 23 skips slots 2 and 3", 23, 0, 0, 1, 1, 1, {D24}, 1, -1, 1, 1, 0},
        {"action 24 skips slot 4", 24, 0, 0, 0, 0, 1, {}, 0, -1, 0, 0, 1},
        {"no direction, button 1 first", 16, 0, 0x0005, 0, 0, 0, {game::F_0606AF70}, 1, -1, 0, 0, 0},
        {"no direction, button 4", 16, 0, 0x0004, 0, 0, 0, {game::F_0606AF0C}, 1, -1, 0, 0, 0},
        {"no direction, no button", 16, 0, 0x0002, 0, 0, 0, {}, 0, -1, 0, 0, 0},
        {"a direction, button 1", 16, 0x0080, 0x0001, 0, 0, 0, {game::F_0606AFA2}, 1, -1, 0, 0, 0},
        {"down, button 1", 16, 0x0020, 0x0001, 0, 0, 0, {game::F_0606B058}, 1, -1, 0, 0, 0},
        {"down, button 4", 16, 0x0020, 0x0004, 0, 0, 0, {st032::F_060A1EE0}, 1, -1, 0, 0, 0},
        {"down and toward, button 1 first", 16, 0x0060, 0x0005, 0, 0, 0, {st032::F_060A1F18}, 1, -1, 0, 0, 0},
        {"down and toward, button 4", 16, 0x00A0, 0x0004, 0, 0, 0, {st032::F_060A1F50}, 1, -1, 0, 0, 0},
        {"up and toward, no down bit", 16, 0x0090, 0x0005, 0, 0, 0, {}, 0, -1, 0, 0, 0},
        {"down and toward, no button", 16, 0x00A0, 0x0002, 0, 0, 0, {}, 0, -1, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        // Facing starts at 2, which neither slot branch writes, so the 0 stored for slot 2 and the
        // 1 stored for slot 3 both show up.
        actor(f, w.action, w.held, w.pressed, 2, 0);
        f.put8(A + 298, w.done2), f.put8(A + 302, w.done3), f.put8(A + 306, w.done4);
        f.run(ATTACK);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(f.c.r[0], w.r0);
        EXPECT_EQ((int)f.get8(A + act::FACING), w.facing < 0 ? 2 : w.facing);
        EXPECT_EQ(f.get8(A + 298), w.done2_after);
        EXPECT_EQ(f.get8(A + 302), w.done3_after);
        EXPECT_EQ(f.get8(A + 306), w.done4_after);
    }
}

// Action 161 with button 4 and one direction: the box request filled after the starter, then
// registered; bytes +0 to +3 of the request stay as they were.
TEST(St032KindCInput, AttackBox) {
    for (uint32_t held : {0x0040u, 0x0080u}) {
        SCOPED_TRACE(held);
        guest_fixture f(&st032_module);
        actor(f, 16, held, 0x0004, 0, 0);
        f.fill(BOX, BOX + 24, 0xEE);
        uint32_t at_starter = 0;
        // Replaces the silent stub from actor() and samples +4 while the starter runs. Reading the
        // 0xEE background there proves that the fill comes later; at_starter begins at 0, so a
        // starter that never ran fails too.
        f.stub(game::F_0606AF3E, [&](sh2_ctx &) { at_starter = f.get8(BOX + 4); });
        f.run(ATTACK);
        EXPECT_EQ(order(f), (std::vector<uint32_t>{game::F_0606AF3E, game::F_0606E0E0}));
        EXPECT_EQ(at_starter, 0xEEu);
        EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(BOX));
        EXPECT_EQ(f.c.r[0], 1u);
        // Guest memory is big-endian, so halfwords appear high byte first: 0xFF, 0xE2 at +8, read
        // as signed, is -30, and 0, 32 at +12 is 32.
        EXPECT_EQ(f.get_bytes(BOX, 24),
                  (std::vector<uint8_t>{0xEE, 0xEE, 0xEE, 0xEE, 184, 26, 0, 8, 0xFF, 0xE2, 0, 0,
                                        0,    32,   0,    4,    0,   8,  0, 0, 0,    0,    0, 0}));
    }
}

TEST(St032KindCInput, Airborne) {
    // The down bit picks a pair of starters and the button picks within the pair. Button 1 is
    // tested first, as pressed 0x0005 shows, and other held bits such as 0x0002 or 0x0080 do not
    // change the choice.
    struct row {
        const char *name;
        uint32_t held, pressed, starter, r0;
    };
    const row rows[] = {
        {"down, button 1 first", 0x0020, 0x0005, game::F_0606B122, 1},
        {"down, button 4", 0x0022, 0x0004, game::F_0606B0DE, 1},
        {"no down, button 1", 0x0002, 0x0001, game::F_0606B100, 1},
        {"no down, button 4", 0x0080, 0x0004, game::F_0606B0BC, 1},
        {"no button", 0x0020, 0x0002, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f, 25, w.held, w.pressed, 0, 0);
        f.run(AIR);
        EXPECT_EQ(order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], w.r0);
        // No range is allowed, so unlike the movement and attack routines this one may not even
        // store a facing.
        f.expect_ram_only({});
    }
}

// The command-move input is a held body: its cases run at both holders' shifts.
TEST(St032KindCInput, CommandMove) {
    stage_kind_c_cases::command_specials(stage_kind_c{&st032_module, 0});
}

// The entries inside the routines: the guard choice, the turn to facing 0, the lowering, the plain
// buttons and the box's second half, each with the frame its routine built.
TEST(St032KindCInput, Continuations) {
    // T and R14 carry the results of the tests before this entry. T clear takes F_0606AE20
    // whatever R14 holds; with T set, a non-zero R14 takes F_0606AE7C and zero takes F_0606ADC4,
    // the same three dash starters as in the Movement rows.
    for (int t = 0; t < 2; ++t)
        for (uint32_t r14 : {0u, 0x20u}) {
            guest_fixture f(&st032_module);
            actor(f, 16, 0, 0, 0, 0);
            f.push_arg(0x0600E000u);
            f.c.t = t, f.c.r[14] = r14;
            f.run_raw(0x060A217C);
            const uint32_t want = !t ? game::F_0606AE20 : r14 ? game::F_0606AE7C : game::F_0606ADC4;
            EXPECT_EQ(order(f), std::vector<uint32_t>{want});
            EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        }
    {
        guest_fixture f(&st032_module);
        actor(f, 16, 0, 0, 1, 0);
        f.push_arg(0x0600E000u);
        // R0 holds the offset of the facing byte, as the code before this entry would leave it, so
        // that the store of 0 reaches the right field.
        f.c.r[0] = act::FACING;
        f.run_raw(0x060A21DE);
        EXPECT_EQ(order(f), std::vector<uint32_t>{game::F_0606AAAC});
        EXPECT_EQ(f.get8(A + act::FACING), 0u);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    }
    {
        guest_fixture f(&st032_module);
        actor(f, 16, 0, 0, 1, 0);
        f.push_arg(0x0600E000u);
        f.run_raw(0x060A2252);
        EXPECT_EQ(order(f), std::vector<uint32_t>{game::F_0606AA5C});
    }
    for (int t = 0; t < 2; ++t) {
        guest_fixture f(&st032_module);
        actor(f, 16, 0, 0, 0, 0);
        // Pushed last, 0x06004440 is popped first and becomes the return address; 0x0600E000,
        // pushed first, comes back last into R14. The three words between them fill the remaining
        // slots of the frame.
        for (uint32_t v : {0x0600E000u, 0x0600D000u, 0x0600C000u, 0x0600B000u, 0x06004440u}) f.push_arg(v);
        // T alone differs between the two passes: clear starts the button 1 attack F_0606AF70, set
        // the button 4 attack F_0606AF0C. The record's pressed field is 0, so the choice cannot
        // come from there.
        f.c.t = t, f.c.r[4] = 4, f.c.r[14] = A, f.c.r[13] = 0, f.c.r[11] = 1;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A2360)), "06004440");
        EXPECT_EQ(order(f), std::vector<uint32_t>{t ? game::F_0606AF0C : game::F_0606AF70});
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    }
    {
        guest_fixture f(&st032_module);
        actor(f, 16, 0, 0, 0, 0);
        for (uint32_t v : {0x0600E000u, 0x0600D000u, 0x0600C000u, 0x0600B000u, 0x06004440u}) f.push_arg(v);
        f.fill(BOX, BOX + 24, 0xEE);
        // These stand for what the first half would have left: the routine to call in R3, the
        // request in R4, the 8 expected at +16 in R5 and the zero for the other fields in R13.
        f.c.r[3] = game::F_0606E0E0, f.c.r[4] = BOX, f.c.r[5] = 8, f.c.r[13] = 0, f.c.r[14] = A,
        f.c.r[11] = 1;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A23C0)), "06004440");
        EXPECT_EQ(order(f), std::vector<uint32_t>{game::F_0606E0E0});
        EXPECT_EQ(f.get_bytes(BOX + 16, 8), (std::vector<uint8_t>{0, 8, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(f.get8(BOX + 14), 0xEEu);
        EXPECT_EQ(f.c.r[0], 1u);
    }
}

}  // namespace
