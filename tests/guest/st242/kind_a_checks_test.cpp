// Kind A's input checks: the move check's starters by the held word, the action and the stance; the
// ground and air attack checks by the commands, the held direction and the buttons; the special-move
// checks' rows in order; and the entries inside the checks.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

// The actor record the checks work on. Each case writes its fields at A plus an offset, passes A
// in R4 unless the entry takes it from another register, and reads the same record back
// afterwards. The done flags are bytes in it as well: in the rows below slot n sits at 290 + 4n,
// so slot 2 is 298 and slot 21 is 374.
constexpr uint32_t A = 0x060C1000u;

// Every starter and setter a check may reach, stubbed; the calls they got.
struct check_rig {
    guest_fixture f{&st242_module};
    check_rig() {
        // A stub records the call and its registers in place of the real starter. The list holds
        // each routine a table row below can name, so the choice a check makes shows up as a
        // recorded call.
        for (uint32_t s :
             {game::F_0606C25C,  game::F_0606AE20,  game::F_0606AE7C,  game::F_0606ADC4,  game::F_0606AB4E,
              game::F_0606AAAC,  game::F_0606AAF4,  game::F_0606AA5C,  game::F_0606AA84,  game::F_0606AB1C,
              game::F_0606AA00,  game::F_0606AFA2,  game::F_0606B058,  game::F_0606AFD4,  game::F_0606AF70,
              game::F_0606AF0C,  game::F_0606E0E0,  game::F_0606AED8,  game::F_0606B100,  game::F_0606B0DE,
              game::F_0606B0BC,  game::F_0606C55E,  st242::F_0609A582, st242::F_0609A5B4, st242::F_0609A622,
              st242::F_0609A6A4, st242::F_0609A6EE, st242::F_0609A738, st242::F_0609A770, st242::F_0609A7A8,
              st242::F_0609A804, st242::F_0609A83A, st242::F_0609A87C, st242::F_0609A8B6})
            f.stub(s);
        // Zeroed fields mean no direction held, no done flag set and facing 0, so a row has to
        // write just what it is about.
        f.fill(A, A + 440, 0);
    }
    // The addresses in call order. Comparing the whole list also fails a check that calls a second
    // routine after the right one.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St242KindAChecks, MoveCheck) {
    struct row {
        const char *name;
        // Bits as the rows use them: 0x0002 guard, 0x0010 jump, 0x0020 down, 0x0040 the side of
        // facing 1, 0x0080 the side of facing 0, 0x0800 a depth-plane bit.
        uint16_t held;
        uint8_t action, stance, facing;
        uint32_t starter;  // 0: the check returns
        uint8_t facing_after;
    };
    // Several rows hold more than one bit to pin down which test comes first. 0x0032 is guard,
    // jump and down together, and the jump wins with action 42. 0x00A0 in the low stance turns
    // although down is held. 0x00C0 at facing 1 turns to facing 0 instead of walking.
    const row rows[] = {
        {"a depth-plane bit wins over the guard", 0x0802, 16, 0, 0, game::F_0606C25C, 0},
        {"guard with jump: action 42", 0x0032, 16, 0, 0, game::F_0606AE20, 0},
        {"guard with down: action 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard alone: action 40", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"the jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"no new jump in action 25", 0x0010, 25, 0, 0, 0, 0},
        {"turn to facing 1 standing", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"turn to facing 0 standing", 0x0080, 16, 0, 1, game::F_0606AAAC, 0},
        {"no turn in action 17", 0x0040, 17, 0, 0, 0, 0},
        {"turn to facing 1 in the low stance", 0x0040, 18, 1, 0, game::F_0606AAF4, 1},
        {"turn to facing 0 in the low stance", 0x00A0, 18, 1, 1, game::F_0606AAF4, 0},
        {"crouch", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"no new crouch in action 20", 0x0020, 20, 0, 0, 0, 0},
        {"stand up once down is released", 0x0000, 20, 1, 0, game::F_0606AA84, 0},
        {"down still held in the low stance", 0x0020, 18, 1, 0, 0, 0},
        {"walk toward facing 0's side", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk from action 1", 0x0040, 1, 0, 1, game::F_0606AB1C, 1},
        {"two directions: no walk", 0x00C0, 16, 0, 1, game::F_0606AAAC, 0},
        {"the stop", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"still walking", 0x0080, 22, 0, 0, 0, 0},
        {"facing 2 neither turns nor walks", 0x0040, 16, 0, 2, 0, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig h;
        h.f.put16(A + act::HELD, w.held);
        h.f.put8(A + act::ACTION, w.action);
        h.f.put8(A + act::CROUCH, w.stance);
        h.f.put8(A + act::FACING, w.facing);
        h.f.c.r[4] = A;
        h.f.run(st242::F_0609BC7E);
        // Starter 0 stands for an empty call list, so those rows prove that the check leaves the
        // actor's action alone.
        EXPECT_EQ(h.called(), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        if (w.starter) {
            EXPECT_EQ(h.f.calls[0].r[4], A);
        }
        // The starters are stubs, so a changed facing was written by the check itself: 0x0040 at
        // facing 0 must leave 1 along with the call to the turn.
        EXPECT_EQ(h.f.get8(A + act::FACING), w.facing_after);
    }
}

TEST(St242KindAChecks, GroundAttackCheck) {
    struct row {
        const char *name;
        uint8_t action;
        // The flag is given as its offset in the actor record, which is why 0 can stand for none.
        uint16_t flag;  // a done flag set (0: none)
        uint16_t held, pressed;
        uint32_t setter;  // 0: none, R0 = 0
        int facing;       // the facing written (-1: left at 0xEE)
    };
    // The first five rows are commands and need no button; slots 2 to 4 are skipped when the
    // action they would start is already running. The rest choose by direction, then button:
    // 0x0005 holds both buttons and 0x0001 is taken first, and 0x00A0 counts as down, not toward.
    // Both side bits lead to action 163 with the facing at 0xEE.
    const row rows[] = {
        {"slot 2: action 23 toward facing 0", 16, 298, 0, 0, st242::F_0609A582, 0},
        {"slot 3: action 23 toward facing 1", 16, 302, 0, 0, st242::F_0609A582, 1},
        {"slot 2 ignored in action 23", 23, 298, 0, 0, 0, -1},
        {"slot 4: action 24", 16, 306, 0, 0, st242::F_0609A5B4, -1},
        {"slot 4 ignored in action 24", 24, 306, 0, 0, 0, -1},
        {"toward, 0x0001: action 163", 16, 0, 0x0080, 0x0001, game::F_0606AFA2, -1},
        {"toward, both: 0x0001 first", 16, 0, 0x0040, 0x0005, game::F_0606AFA2, -1},
        {"down, 0x0001: action 170", 16, 0, 0x0020, 0x0001, game::F_0606B058, -1},
        {"down, 0x0004: action 168", 16, 0, 0x0020, 0x0004, game::F_0606AFD4, -1},
        {"no direction, 0x0001: action 162", 16, 0, 0, 0x0001, game::F_0606AF70, -1},
        {"no direction, 0x0004: action 160", 16, 0, 0, 0x0004, game::F_0606AF0C, -1},
        {"down and toward, 0x0001: action 170", 16, 0, 0x00A0, 0x0001, game::F_0606B058, -1},
        {"up and toward: nothing", 16, 0, 0x0090, 0x0001, 0, -1},
        {"no button", 16, 0, 0x0080, 0, 0, -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig h;
        h.f.put8(A + act::ACTION, w.action);
        // 0xEE is neither facing, so a written 0 can be told from a byte that was left alone. A
        // zeroed record would hide the facing 0 written for slot 2.
        h.f.put8(A + act::FACING, 0xEE);
        if (w.flag) h.f.put8(A + w.flag, 1);
        h.f.put16(A + act::HELD, w.held);
        h.f.put16(A + act::PRESSED, w.pressed);
        h.f.c.r[4] = A;
        h.f.run(st242::F_0609BE3A);
        // R0 is the check's answer to its caller: 1 when it started an attack, 0 when it found
        // nothing.
        EXPECT_EQ(h.f.c.r[0], w.setter ? 1u : 0u);
        EXPECT_EQ(h.called(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        // The flag is cleared together with the start of its action. A command ignored because its
        // action is running stays set: slot 2 in action 23 still reads 1.
        if (w.flag) {
            EXPECT_EQ(h.f.get8(A + w.flag), w.setter ? 0u : 1u) << "the command used up";
        }
        EXPECT_EQ(h.f.get8(A + act::FACING), w.facing < 0 ? 0xEEu : (uint32_t)w.facing);
    }
    // Action 161 then places its attack box.
    check_rig h;
    // Toward with 0x0004 is kept out of the table because it makes two calls, where a row expects
    // one at most.
    h.f.put16(A + act::HELD, 0x0080);
    h.f.put16(A + act::PRESSED, 0x0004);
    h.f.c.r[4] = A;
    h.f.run(st242::F_0609BE3A);
    // The order matters: the action's setter comes first, then the box routine with the actor in
    // R4 and the request record in R5.
    EXPECT_EQ(h.called(), (std::vector<uint32_t>{st242::F_0609A622, game::F_0606E0E0}));
    EXPECT_EQ(h.f.calls[1].r[4], A);
    EXPECT_EQ(gt_hex(h.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    const uint32_t b = game::BOX_REQUEST;
    EXPECT_EQ(h.f.get8(b + 4), 184u);
    EXPECT_EQ(h.f.get8(b + 5), 28u);
    // Nine halfwords follow the two bytes, from offset 6 to 22 in steps of 2. Read as signed,
    // 0xFFD0 is -48 and 0xFFC0 is -64.
    const uint16_t box[9] = {8, 0xFFD0, 0, 32, 16, 8, 2, 0xFFC0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(h.f.get16(b + 6 + 2 * i), box[i]) << i;
    EXPECT_EQ(h.f.c.r[0], 1u);
}

TEST(St242KindAChecks, AirAttackCheck) {
    // Guard is tested before the buttons, so 0x0002 with both buttons gives action 60. Without
    // guard, 0x0005 takes the 0x0001 attack. Down picks between the two 0x0004 attacks, and a side
    // bit without a button starts nothing.
    const struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t setter;
    } rows[] = {
        {"guard held: action 60", 0x0002, 0x0005, game::F_0606AED8},
        {"0x0001: action 178", 0, 0x0005, game::F_0606B100},
        {"down, 0x0004: action 177", 0x0020, 0x0004, game::F_0606B0DE},
        {"0x0004: action 176", 0, 0x0004, game::F_0606B0BC},
        {"nothing", 0x0080, 0, 0},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig h;
        h.f.put16(A + act::HELD, w.held);
        h.f.put16(A + act::PRESSED, w.pressed);
        h.f.c.r[4] = A;
        h.f.run(st242::F_0609BFE2);
        EXPECT_EQ(h.f.c.r[0], w.setter ? 1u : 0u);
        EXPECT_EQ(h.called(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
    }
}

TEST(St242KindAChecks, SpecialMoveChecks) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint16_t> flags;  // done flags set
        // These checks look at the changed word, where the ground and air checks above are fed the
        // pressed word.
        uint16_t changed;
        uint32_t setter;  // 0: none
        // Where no setter is expected this names a flag that must survive, since the test below
        // clears it only in rows with a setter.
        uint16_t used;    // the flag cleared
        int facing;
    };
    // Two entries share one table: the full check and a reduced one that accepts fewer commands.
    const uint32_t full = st242::F_0609C068, reduced = st242::F_0609C27A;
    // Rows with two flags show the order of the tests: slot 1 before slot 10, slot 14 before slot
    // 8 on 0x0005, slot 21 before slot 15 on 0x0004, slot 9 before slot 8 on 0x1000. The same
    // input can end differently in the reduced check: 0x0004 with slot 8 gives action 217 in the
    // full one and nothing here.
    const row rows[] = {
        {"slot 1: action 46", full, {294, 330}, 0, game::F_0606C55E, 294, -1},
        {"slot 10: the afterimage dash, facing 0", full, {330}, 0, st242::F_0609A804, 330, 0},
        {"slot 11: facing 1", full, {334}, 0, st242::F_0609A804, 334, 1},
        {"0x0005 with slots 8 and 14: action 218", full, {322, 346}, 0x0005, st242::F_0609A738, 346, 0},
        {"0x0001 with slot 8: action 216", full, {322}, 0x0001, st242::F_0609A6A4, 322, -1},
        {"0x0004 with slot 21: action 225, facing 1", full, {374, 350}, 0x0004, st242::F_0609A83A, 374, 1},
        {"0x0004 with slot 15: action 219", full, {350}, 0x0004, st242::F_0609A770, 350, 1},
        {"0x0004 with slot 12: action 220", full, {338}, 0x0004, st242::F_0609A7A8, 338, 0},
        {"0x0004 with slot 8: action 217", full, {322}, 0x0004, st242::F_0609A6EE, 322, -1},
        {"0x1000 with slot 9: the blast", full, {326, 322}, 0x1000, st242::F_0609A87C, 326, -1},
        {"0x1000 with slot 8: the charged burst", full, {322}, 0x1000, st242::F_0609A8B6, 322, -1},
        {"a done flag without its bit stays", full, {346}, 0x1000, 0, 346, -1},
        {"reduced: slot 1 is not its", reduced, {294}, 0, 0, 294, -1},
        {"reduced: slot 11", reduced, {334}, 0, st242::F_0609A804, 334, 1},
        {"reduced: 0x0004 with slot 14: action 219", reduced, {346}, 0x0004, st242::F_0609A770, 346, 0},
        {"reduced: 0x0004 with slot 8 is not its", reduced, {322}, 0x0004, 0, 322, -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        check_rig h;
        h.f.put8(A + act::FACING, 0xEE);
        for (uint16_t o : w.flags) h.f.put8(A + o, 1);
        h.f.put16(A + act::CHANGED, w.changed);
        h.f.c.r[4] = A;
        h.f.run(w.entry);
        EXPECT_EQ(h.f.c.r[0], w.setter ? 1u : 0u);
        EXPECT_EQ(h.called(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        // Each flag that was set is looked at, not just the used one. With slots 1 and 10 both
        // done, 294 must read 0 and 330 must still read 1, so the second command is left for a
        // later check.
        for (uint16_t o : w.flags) EXPECT_EQ(h.f.get8(A + o), w.setter && o == w.used ? 0u : 1u) << o;
        EXPECT_EQ(h.f.get8(A + act::FACING), w.facing < 0 ? 0xEEu : (uint32_t)w.facing);
    }
}

// The entries inside the checks, with the registers and frame each finds.
TEST(St242KindAChecks, EntriesInsideTheChecks) {
    {
        SCOPED_TRACE("0609BD24: the rest of the move check");
        check_rig h;
        h.f.put8(A + act::FACING, 1);
        // The one word on the stack is the saved R14. This entry's return address is still in PR,
        // so it is set there and not pushed.
        h.f.push_arg(0x14141414u);
        // The held word in the record stays 0; the 0x0040 comes in through R5. With facing 1 it
        // starts the walk, as in the move check's own row for that pair.
        h.f.c.r[4] = A, h.f.c.r[5] = 0x0040, h.f.c.r[7] = 0, h.f.c.r[14] = 16, h.f.c.r[0] = act::FACING;
        h.f.c.pr = 0x06001230u;
        // The raw run hands back the address the guest code went on to, so a made-up return
        // address shows that the exit went through the right PR.
        EXPECT_EQ(gt_hex(h.f.run_raw(0x0609BD24)), "06001230");
        EXPECT_EQ(h.called(), std::vector<uint32_t>{game::F_0606AB1C}) << "the walk";
        EXPECT_EQ(gt_hex(h.f.c.r[14]), "14141414");
    }
    {
        SCOPED_TRACE("0609BFF4: the air check's setter from R2");
        check_rig h;
        // Here the pushed word is the return address. The stack pointer must end at the top, which
        // shows that exactly this one word was popped.
        h.f.push_arg(0x06001240u);
        h.f.c.r[2] = game::F_0606B100, h.f.c.r[4] = A;
        EXPECT_EQ(gt_hex(h.f.run_raw(0x0609BFF4)), "06001240");
        EXPECT_EQ(h.called(), std::vector<uint32_t>{game::F_0606B100});
        EXPECT_EQ(h.f.calls[0].r[4], A);
        EXPECT_EQ(h.f.c.r[0], 1u);
        EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

// 0609C24C: the special-move check's blast row end, on the check's frame (R14, PR): the routine in R1
// with R4 = the actor, slot 9's flag cleared, R0 = 1.
TEST(St242KindAChecks, BlastRowEnd) {
    check_rig t;
    t.f.put8(A + 326, 1);
    // R14 is pushed before PR, so PR lies on top and is popped first. Swapping the two would send
    // the return to 0x0600E00E.
    t.f.push_arg(0x0600E00Eu);
    t.f.push_arg(0x06001230u);
    // R4 starts at 0 on purpose: the setter can get the actor there only if the code copies it
    // from R14 before the call.
    t.f.c.r[14] = A, t.f.c.r[1] = st242::F_0609A87C, t.f.c.r[4] = 0;
    EXPECT_EQ(gt_hex(t.f.run_raw(0x0609C24Cu)), "06001230");
    EXPECT_EQ(gt_hex(t.f.c.r[14]), "0600E00E");
    EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
    ASSERT_EQ(t.f.calls.size(), 1u);
    EXPECT_EQ(t.f.calls[0].addr, st242::F_0609A87C);
    EXPECT_EQ(t.f.calls[0].r[4], A);
    EXPECT_EQ(t.f.get8(A + 326), 0u);
    EXPECT_EQ(t.f.c.r[0], 1u);
}

// The module's shared exits, each on the frame it pops: the beam's landing exit (MACL, PR, R13, R14;
// R4 = the actor, a jump to R3), the attack choice's exit (the held word, 8 bytes and R8-R14, PR), the
// epilogues of PR and R14 and of R13 and R14.
TEST(St242KindAChecks, SharedExits) {
    {
        SCOPED_TRACE("0609EBF0");
        check_rig t;
        uint32_t r4 = 0, macl = 0;
        // The stub's callback takes R4 and MACL at the moment of the jump, after the exit has
        // restored its registers.
        t.f.stub(game::F_0606ACC0, [&](sh2_ctx &c) { r4 = c.r[4], macl = c.macl; });
        // Pushed in the reverse order of the pops: MACL comes off first, then PR, R13 and R14. The
        // actor must be copied from R14 to R4 before the last pop overwrites it.
        for (uint32_t v : {0x0600E00Eu, 0x0600E00Du, 0x06001230u, 0x00005555u}) t.f.push_arg(v);
        t.f.c.r[14] = A, t.f.c.r[3] = game::F_0606ACC0;
        EXPECT_EQ(gt_hex(t.f.run_raw(0x0609EBF0u)), "06001230");
        EXPECT_EQ(r4, A);
        EXPECT_EQ(macl, 0x5555u);
        EXPECT_EQ(gt_hex(t.f.c.r[13]), "0600E00D");
        EXPECT_EQ(gt_hex(t.f.c.r[14]), "0600E00E");
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
    {
        SCOPED_TRACE("060A0C18");
        check_rig t;
        // R14 down to R8, then PR, then two filler words for the 8 bytes that the exit drops.
        // Distinct values make a register restored from the wrong place visible.
        for (uint32_t v : {0x0600E00Eu, 0x0600E00Du, 0x0600E00Cu, 0x0600E00Bu, 0x0600E00Au, 0x0600E009u,
                           0x0600E008u, 0x06001230u, 1u, 2u})
            t.f.push_arg(v);
        // The exit stores R1 at R14 + R0, so it has to write the held word while R14 is still the
        // actor, before the pops.
        t.f.c.r[14] = A, t.f.c.r[0] = act::HELD, t.f.c.r[1] = 0x20;
        EXPECT_EQ(gt_hex(t.f.run_raw(0x060A0C18u)), "06001230");
        EXPECT_EQ(t.f.get16(A + act::HELD), 0x20u);
        EXPECT_EQ(gt_hex(t.f.c.r[8]), "0600E008");
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
    for (const auto &[entry, top] :
         std::vector<std::pair<uint32_t, uint32_t>>{{0x0609CCB0u, 0x06001230u}, {0x060A1908u, 0x0600E00Du}}) {
        SCOPED_TRACE(gt_hex(entry));
        check_rig t;
        t.f.push_arg(0x0600E00Eu);
        t.f.push_arg(top);
        // PR gets a value of its own to show where the return address comes from: 0609CCB0 pops
        // 0x06001230 over it, while 060A1908 pops R13 instead and returns through 0x06004444.
        t.f.c.pr = 0x06004444u;
        const uint32_t next = t.f.run_raw(entry);
        EXPECT_EQ(gt_hex(next), entry == 0x0609CCB0u ? "06001230" : "06004444");
        EXPECT_EQ(gt_hex(t.f.c.r[14]), "0600E00E");
        if (entry == 0x060A1908u) {
            EXPECT_EQ(gt_hex(t.f.c.r[13]), "0600E00D");
        }
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
