// The conjurer's controls: the basic movement rules, the button check (the slots, the held charge and
// the variants it leaves), the special command check, the check routine's order and the motion routine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Checks which setter the conjurer's control routines choose for a given action, input and set of
// recognised commands. The setters are stubs that only leave a call record, so a test compares the
// list of called addresses with the expected one and then looks at what the routine itself wrote
// to the actor. The check routines run for real, except where stub_checks() replaces them to test
// the order in which their caller runs them. Two of the tests also enter in the middle of a
// routine and supply the registers and stack words it would hold there.
constexpr uint32_t A = 0x060C1000u;
// A marker for the longwords at AX and AHEIGHT: finding it afterwards means that the routine did
// not write them.
constexpr uint32_t OLD = 0x11111111u;

// Zeroes the actor, so a test sets just the fields that matter to it, and stubs the setters and
// motion routines. The three check routines are left real. A call to an address outside this list
// runs the actual guest code, so a new setter has to be added here before its call can be tested
// on its own.
struct rig {
    guest_fixture f{&st121_module};
    std::vector<uint32_t> results;
    size_t result_at = 0;
    rig() {
        f.fill(A, A + 440, 0);
        f.put32(A + act::AX, OLD);
        f.put32(A + act::AHEIGHT, OLD);
        for (uint32_t a :
             {game::F_0606AB4E,  game::F_0606AAAC,  game::F_0606AAF4,  game::F_0606AA5C,  game::F_0606AA84,
              game::F_0606AB1C,  game::F_0606AA00,  game::F_0606AF70,  game::F_0606B058,  game::F_0606CE6E,
              game::F_0606925C,  game::F_0606943C,  game::F_06069540,  st121::F_0609DE26, st121::F_0609DE54,
              st121::F_0609DE82, st121::F_0609DF54, st121::F_0609DFC0, st121::F_0609DFE8, st121::F_0609E01E,
              st121::F_0609E058, st121::F_0609E0AC, st121::F_0609E0E8, st121::F_0609E27E, st121::F_0609E440,
              st121::F_0609E6CE, st121::F_0609E962, st121::F_0609EC38, st121::F_0609EF58, st121::F_0609F0DE,
              st121::F_0609F328})
            f.stub(a);
    }
    // Call it before run(). The three stubs share one list of results, used up in call order
    // whichever check is called, and return 0 once the list is empty.
    void stub_checks() {
        for (uint32_t a : {st121::F_0609F4E2, st121::F_0609F7C2, st121::F_0609F636})
            f.stub(a, [this](sh2_ctx &c) { c.r[0] = result_at < results.size() ? results[result_at++] : 0; });
    }
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
};

// The button check entered at its action-23 test: T decides over the action byte whether slots 2 and 3
// are looked at; the step back of slot 4 still follows the byte. The stack words below the frame give
// the nibble and the held word.
TEST(St121ConjurerChecks, ButtonCheckAtTheActionTest) {
    // T is set independently of the action byte to show which of the two decides: with action 9 in
    // both rows, T clear takes slot 2 and T set goes on to slot 4.
    struct row {
        const char *name;
        uint32_t t;
        uint8_t action;
        uint32_t held;
        std::vector<uint32_t> calls;
        uint32_t result;
    } rows[] = {
        {"T clear: slot 2's step", 0, 9, 0, {st121::F_0609DE26}, 1},
        {"T set: slot 2 passed over, slot 4's step back", 1, 9, 0, {st121::F_0609DE54}, 1},
        {"T set in action 24: the charge from the stack's held word", 1, 24, 0x04, {st121::F_0609DF54}, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::ACTION, w.action);
        // Slots 2 and 4 are both waiting, so the setter called tells which one the check reached.
        // In action 24 neither is taken and the charge is chosen.
        r.f.put8(A + 298, 1), r.f.put8(A + 306, 1);
        // The routine's frame is built by hand: the direction nibble at the stack pointer, the
        // whole held word 4 bytes above. HELD in the actor stays 0, so the charge in the last row
        // can come only from the stack.
        r.f.c.r[15] -= 24;
        r.f.put32(r.f.c.r[15], w.held & 0xF0u);
        r.f.put32(r.f.c.r[15] + 4, w.held);
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 1;
        r.f.c.r[4] = w.action, r.f.c.r[0] = w.action, r.f.c.t = w.t;
        r.f.run_raw(0x0609F65A);
        EXPECT_EQ(r.f.c.r[0], w.result);
        EXPECT_EQ(r.calls(), w.calls);
    }
}

TEST(St121ConjurerChecks, BasicMovementRules) {
    // The rows depend on the order of the rules. Held 0x0810 has a depth button and the jump
    // button, and the plane jump wins. Direction 0x40 belongs to facing 1 and 0x80 to facing 0, so
    // a crouched turn happens when the held side differs from the facing, and the check itself
    // writes the new facing.
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, stance;
        uint32_t setter;
        uint8_t facing_after;
    } rows[] = {
        {"a depth button: the plane jump", 0x0800 | 0x10, 16, 0, 0, st121::F_0609DE82, 0},
        {"jump", 0x10, 16, 0, 0, game::F_0606AB4E, 0},
        {"the jump held in the jump: a turn", 0x10 | 0x80, 25, 1, 0, game::F_0606AAAC, 0},
        {"a crouched turn", 0x40, 18, 0, 1, game::F_0606AAF4, 1},
        {"a crouched turn from facing 1", 0x80, 18, 1, 1, game::F_0606AAF4, 0},
        {"action 20 crouched, nothing held: stand up", 0, 20, 0, 1, game::F_0606AA84, 0},
        {"crouch", 0x20, 16, 0, 0, game::F_0606AA5C, 0},
        {"action 21 skips to the stand test", 0x80, 21, 0, 0, 0, 0},
        {"walk from action 1", 0x80, 1, 0, 0, game::F_0606AB1C, 0},
        {"no direction: stand", 0, 22, 0, 0, game::F_0606AA00, 0},
        {"nothing", 0, 16, 0, 0, 0, 0},
    };
    // From the head, and from 0609F5FC inside the rules (R14 pushed, R5 = the held word, R6 = the facing,
    // R14 = the action), which runs the rules again from the first.
    for (const row &w : rows) {
        // Both entries must give the same setter and facing, since the inner one starts the rules
        // over from the first.
        for (bool inside : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (inside ? ", from 0609F5FC" : ""));
            rig r;
            r.f.put16(A + act::HELD, w.held);
            r.f.put8(A + act::ACTION, w.action);
            r.f.put8(A + act::FACING, w.facing);
            r.f.put8(A + act::CROUCH, w.stance);
            if (inside) {
                // Stands for the R14 saved by the routine's head. Entering past that push without
                // it would make the final pop take a wrong word; the value must be back in R14
                // afterwards.
                r.f.push_arg(0x0600120Eu);
                r.f.c.r[4] = A, r.f.c.r[5] = w.held, r.f.c.r[6] = w.facing, r.f.c.r[14] = w.action;
                const uint32_t next = r.f.run_raw(0x0609F5FCu);
                EXPECT_EQ(gt_hex(r.f.c.r[14]), "0600120E");
                // Without a setter the rules end in a plain return, so execution must continue at
                // the address in PR.
                if (!w.setter) {
                    EXPECT_EQ(gt_hex(next), gt_hex(r.f.c.pr));
                }
            } else {
                r.run(st121::F_0609F4E2);
            }
            EXPECT_EQ(r.calls(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
            EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        }
    }
}

TEST(St121ConjurerChecks, ButtonsAndCommands) {
    // A flag pair in done is an offset and its value; slot n lies at 290 + 4n, so slot 2 is +298
    // and slot 9 is +326. In cleared, 0 means that no flag is used up. Several rows set more than
    // the routine needs to fix the priority: pressed 0x05 while crouching picks the 0x01 move,
    // changed 0x03 picks 0x01 over 0x02, and changed 0x05 with a direction picks variant 2.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        std::vector<std::pair<uint32_t, uint8_t>> done;
        uint16_t held, pressed, changed;
        std::vector<uint32_t> calls;
        uint32_t result, cleared, ax, ah;
        uint8_t facing_after;
    } rows[] = {
        {"slot 2: the step in toward +X",
         st121::F_0609F636,
         16,
         {{298, 1}, {302, 1}},
         0,
         0,
         0,
         {st121::F_0609DE26},
         1,
         298,
         OLD,
         OLD,
         0},
        {"slot 3: the step in toward -X",
         st121::F_0609F636,
         16,
         {{302, 1}},
         0,
         0,
         0,
         {st121::F_0609DE26},
         1,
         302,
         OLD,
         OLD,
         1},
        {"running: slot 4's step out",
         st121::F_0609F636,
         23,
         {{298, 1}, {306, 1}},
         0,
         0,
         0,
         {st121::F_0609DE54},
         1,
         306,
         OLD,
         OLD,
         9},
        {"stepping out: slot 4 ignored",
         st121::F_0609F636,
         24,
         {{306, 1}},
         0,
         0x01,
         0,
         {game::F_0606AF70},
         1,
         0,
         OLD,
         OLD,
         9},
        {"0x04 held without a direction: the charge, +152 = 0",
         st121::F_0609F636,
         16,
         {},
         0x04,
         0,
         0,
         {st121::F_0609DF54},
         1,
         0,
         OLD,
         0,
         9},
        {"0x04 held forward: the charge, +152 = 1",
         st121::F_0609F636,
         16,
         {},
         0x44,
         0,
         0,
         {st121::F_0609DF54},
         1,
         0,
         OLD,
         1,
         9},
        {"crouch with 0x04 new: 168, +148 = 0",
         st121::F_0609F636,
         16,
         {},
         0x24,
         0x04,
         0,
         {st121::F_0609DFC0},
         1,
         0,
         0,
         OLD,
         9},
        {"a low diagonal with 0x04 new: 168, +148 = 1",
         st121::F_0609F636,
         16,
         {},
         0xA0,
         0x04,
         0,
         {st121::F_0609DFC0},
         1,
         0,
         1,
         OLD,
         9},
        {"crouch with 0x04 held only: nothing", st121::F_0609F636, 16, {}, 0x24, 0, 0, {}, 0, 0, OLD, OLD, 9},
        {"crouch with 0x01: 170",
         st121::F_0609F636,
         16,
         {},
         0x20,
         0x05,
         0,
         {game::F_0606B058},
         1,
         0,
         OLD,
         OLD,
         9},
        {"a low diagonal with 0x01: 170",
         st121::F_0609F636,
         16,
         {},
         0x60,
         0x05,
         0,
         {game::F_0606B058},
         1,
         0,
         OLD,
         OLD,
         9},
        {"slot 8 without a direction: the volley",
         st121::F_0609F7C2,
         16,
         {{322, 1}, {326, 1}},
         0,
         0,
         0x04,
         {st121::F_0609DFE8},
         1,
         322,
         OLD,
         OLD,
         9},
        {"slot 8 with a direction: slot 9's variant 2",
         st121::F_0609F7C2,
         16,
         {{322, 1}, {326, 1}},
         0x80,
         0,
         0x05,
         {st121::F_0609E0AC},
         1,
         326,
         OLD,
         OLD,
         9},
        {"slot 9 with 0x01: variant 1",
         st121::F_0609F7C2,
         16,
         {{326, 1}},
         0,
         0,
         0x03,
         {st121::F_0609E058},
         1,
         326,
         OLD,
         OLD,
         9},
        {"slot 9 with 0x02: variant 0",
         st121::F_0609F7C2,
         16,
         {{326, 1}},
         0,
         0,
         0x02,
         {st121::F_0609E01E},
         1,
         326,
         OLD,
         OLD,
         9},
        {"slot 9 without a button: stays",
         st121::F_0609F7C2,
         16,
         {{326, 1}},
         0,
         0,
         0x08,
         {},
         0,
         0,
         OLD,
         OLD,
         9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put8(A + act::ACTION, w.action);
        // 9 is neither facing, so a row that expects 9 shows that the check left the facing alone,
        // while slots 2 and 3 must write 0 and 1.
        r.f.put8(A + act::FACING, 9);
        for (auto [off, v] : w.done) r.f.put8(A + off, v);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::CHANGED, w.changed);
        EXPECT_EQ(r.run(w.entry), w.result);
        EXPECT_EQ(r.calls(), w.calls);
        // Exactly one waiting flag may be used up. With slots 8 and 9 both set and no direction,
        // +322 drops to 0 and +326 has to stay 1 for a later frame.
        for (auto [off, v] : w.done) EXPECT_EQ(r.f.get8(A + off), off == w.cleared ? 0u : v) << "+" << off;
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax));
        // AX and AHEIGHT carry a variant to the chosen move. Held 0x04 alone stores 0 in AHEIGHT
        // and 0x44 stores 1; the crouching move uses AX in the same way. The remaining rows expect
        // the marker.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

TEST(St121ConjurerChecks, CheckAndMotionRoutines) {
    const uint32_t MOVES = st121::F_0609F4E2, SPECIAL = st121::F_0609F7C2, BUTTONS = st121::F_0609F636;
    // The second row scripts a result of 1 for the movement rules and still expects the other two
    // checks, so only the special command's result cuts the sequence short. A pending reaction
    // stops it before the first check, even with the three selecting bits set.
    struct crow {
        const char *name;
        uint8_t reaction, flags;
        std::vector<uint32_t> results, calls;
    } crows[] = {
        {"a reaction pending", 1, 0x07, {}, {}},
        {"all three in order; 0x08 and 0x10 select nothing", 0, 0x1F, {1}, {MOVES, SPECIAL, BUTTONS}},
        {"a special command ends it", 0, 0x06, {1}, {SPECIAL}},
    };
    for (const crow &w : crows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.stub_checks();
        r.results = w.results;
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.flags);
        r.run(st121::F_0609F86C);
        EXPECT_EQ(r.calls(), w.calls);
    }
    const std::pair<uint8_t, uint32_t> modes[] = {
        {16, st121::F_0609E440}, {26, st121::F_0609E0E8}, {27, st121::F_0609E27E}, {28, st121::F_0609E6CE},
        {29, st121::F_0609E962}, {30, st121::F_0609EC38}, {31, st121::F_0609EF58}, {32, st121::F_0609F0DE},
        {33, st121::F_0609F328}, {34, game::F_0606943C}};
    for (auto [mode, routine] : modes) {
        SCOPED_TRACE("motion mode " + std::to_string(mode));
        rig r;
        // The check routine is stubbed here, so the call list shows just the motion routine for
        // the mode and then the checks. That order lets the checks see the state that the motion
        // has left.
        r.f.stub(st121::F_0609F86C);
        r.f.put8(A + act::MOTION, mode);
        // Set to 1 beforehand so that the 0 expected below proves that the routine clears it.
        r.f.put8(A + act::RERUN, 1);
        r.run(st121::F_0609F8C4);
        EXPECT_EQ(r.calls(), (std::vector<uint32_t>{routine, st121::F_0609F86C}));
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
    }
    {
        SCOPED_TRACE("the recognisers: slot 8, then slot 9 as a tail call");
        rig r;
        r.run(st121::F_0609F4C0);
        EXPECT_EQ(r.calls(), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
        EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), "06092D9A");
        EXPECT_EQ(r.f.calls[1].r[6], 8u);
        EXPECT_EQ(gt_hex(r.f.calls[2].r[5]), "06092CEC");
        EXPECT_EQ(r.f.calls[2].r[6], 9u);
        // The second recogniser call still has the outermost return address in PR, so it returns
        // straight to the caller of this routine.
        EXPECT_EQ(gt_hex(r.f.calls[2].pr), gt_hex(SH2_SENTINEL_PR));
    }
    {
        SCOPED_TRACE("the reaction step: GAME.BIN's reactions with R0 = the code");
        rig r;
        r.f.put8(A + act::REACTION, 7);
        r.run(st121::F_0609F97E);
        EXPECT_EQ(r.calls(), std::vector<uint32_t>{game::F_06069540});
        EXPECT_EQ(r.f.calls[0].r[0], 7u);
    }
}

}  // namespace
