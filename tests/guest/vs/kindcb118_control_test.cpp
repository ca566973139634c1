// VS.BIN's character kind 060CB118: the set-up, the action starters, the move-input check, the reaction
// checks and the movement, attack and special checks.
#include "guest/vs/vs.h"
#include "kindcb118_rig.h"

namespace {

// Runs one entry of the kind's guest code at a time on a fresh rig and checks what it leaves
// behind: the calls in order, their registers, the object's bytes and R0. Callees are mostly
// stubbed, so a case proves which service was chosen, not what that service does. The tests follow
// a chain of control: the reaction check decides which of the movement, special and attack checks
// run, and those pick a starter, which writes the action. Done flags link the input steps to the
// dash and the specials, which use them up. The object stands at A throughout.
const uint32_t RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A, KEEP = vs::F_0606D726, FACE = vs::F_0606D766;

TEST(VsKindCB118Control, SetUp) {
    kindcb118_rig g;
    g.f.run(vs::F_060CB118);
    EXPECT_EQ(gt_hex(g.f.get32(A + act::PARAMS)), gt_hex(0x060D81A0u));
    EXPECT_EQ(g.f.get16(A + act::SCALE), 0x200u);
    // The ranges end before their second address, so only the four bytes of PARAMS and the two of
    // SCALE may change. A stray write fails here even when both values above are right.
    g.f.expect_ram_only({{A + act::PARAMS, A + act::PARAMS + 4}, {A + act::SCALE, A + act::SCALE + 2}});
}

// One expected write: the offset from the object, the width in bytes (1, 2 or 4) and the value.
// The width also sets how many bytes the write may touch.
struct field {
    uint32_t off, width, value;
};

// The call list and the field list are both exact. A starter that makes one more call, or writes a
// byte no field covers, fails its row, so a changed starter needs both lists updated.
TEST(VsKindCB118Control, Starters) {
    const uint32_t ACT = act::ACTION, MOT = act::MOTION, CR = act::CROUCH;
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;  // FACE last: the end's jump
        std::vector<field> fields;    // every byte written
    } rows[] = {
        {"23/19 dash, speeds and accelerations kept",
         vs::F_060CB126,
         {RESET},
         {{ACT, 1, 23}, {MOT, 1, 19}, {CR, 1, 0}, {act::VX, 4, 0x40000}, {act::VHEIGHT, 4, 0}}},
        {"160/26", vs::F_060CB152, {KEEP, RESET, CLEAR, FACE}, {{ACT, 1, 160}, {MOT, 1, 26}, {CR, 1, 0}}},
        {"161/27", vs::F_060CB184, {KEEP, RESET, CLEAR, FACE}, {{ACT, 1, 161}, {MOT, 1, 27}, {CR, 1, 0}}},
        {"216/28 countdown 64",
         vs::F_060CB1B6,
         {RESET, CLEAR},
         {{ACT, 1, 216}, {MOT, 1, 28}, {CR, 1, 0}, {act::CARRY, 4, 0}, {act::MODE_TIMER, 2, 64}}},
        {"216/28 countdown 192",
         vs::F_060CB1E8,
         {RESET, CLEAR},
         {{ACT, 1, 216}, {MOT, 1, 28}, {CR, 1, 0}, {act::CARRY, 4, 0}, {act::MODE_TIMER, 2, 192}}},
        {"220/29 countdown 192",
         vs::F_060CB21A,
         {RESET, CLEAR},
         {{ACT, 1, 220}, {MOT, 1, 29}, {CR, 1, 0}, {act::CARRY, 4, 0}, {act::MODE_TIMER, 2, 192}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kindcb118_rig g;
        // the services spend R4: each call's own R4 is checked
        for (uint32_t a : {RESET, CLEAR, KEEP}) g.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0x0600DE00u; });
        g.f.stub(FACE);
        // The fill is nonzero so that a field expected to be 0, such as CROUCH, must really be
        // written. Without it a starter that forgot the store could still pass on memory that was
        // zero already.
        g.f.fill(A, A + 0x200, 0x5A);
        g.f.run(r.entry);
        EXPECT_EQ(addrs(g.f), r.calls);
        // Return addresses must rise from call to call, starting above the entry itself. This ties
        // each call to a later place in the starter's straight run of code.
        uint32_t last = r.entry;
        for (const call_rec &c : g.f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
            // FACE is reached by a jump: PR already holds the outer caller's return address and
            // R15 is back at the top of the stack, so the starter must restore both before
            // leaving.
            if (c.addr == FACE) {
                EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
                EXPECT_EQ(c.r[15], GT_STACK_TOP);
            } else {
                EXPECT_GT(c.pr, last);
                last = c.pr;
            }
        }
        std::vector<ram_range> ok;
        for (const field &w : r.fields) {
            const uint32_t got = w.width == 1   ? g.f.get8(A + w.off)
                                 : w.width == 2 ? g.f.get16(A + w.off)
                                                : g.f.get32(A + w.off);
            EXPECT_EQ(gt_hex(got), gt_hex(w.value)) << "+" << w.off;
            // The permitted ranges come from the same fields that were just compared, so leaving a
            // field out of a row turns a correct write into a failure.
            ok.push_back({A + w.off, A + w.off + w.width});
        }
        g.f.expect_ram_only(ok);
    }
}

TEST(VsKindCB118Control, MoveInputSteps) {
    kindcb118_rig g({vs::F_0606DF66, vs::F_06069058});
    g.f.run(vs::F_060CBF82);
    // This must stop the test on a mismatch, because the loop below indexes calls 1 to 3 without
    // checking the count.
    ASSERT_EQ(addrs(g.f),
              (std::vector<uint32_t>{vs::F_0606DF66, vs::F_06069058, vs::F_06069058, vs::F_06069058}));
    // Each of the three later calls pairs a table in R5 with a slot number in R6. The slot numbers
    // 8, 10 and 11 match the done flags used up in the specials test, so a swapped pair would
    // start the wrong special.
    const uint32_t tables[3] = {0x060D7880u, 0x060D7A2Au, 0x060D7A42u}, slots[3] = {8, 10, 11};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.f.calls[1 + i].r[4], A);
        EXPECT_EQ(gt_hex(g.f.calls[1 + i].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(g.f.calls[1 + i].r[6], slots[i]);
    }
}

// The checks of +273 read afresh; a check's R0 counts by its low byte only.
TEST(VsKindCB118Control, ReactionChecks) {
    // Bit 0x01 selects the movement check, 0x04 the special and 0x02 the attack, run in that order
    // and not in bit order. A special that starts ends the pass: with flags 7 and R0 = 1 the
    // attack check is not called.
    const uint32_t MOVE = vs::F_060CBFB0, SPECIAL = vs::F_060CC1E4, ATTACK = vs::F_060CC138;
    struct row {
        const char *name;
        uint8_t flags;
        uint32_t special_r0, attack_r0;
        bool move_clears;  // the movement check clears +273
        std::vector<uint32_t> calls;
    } rows[] = {
        {"no flags, no check", 0, 0, 0, false, {}},
        {"0x10 and 0x08 select nothing", 0x18, 0, 0, false, {}},
        {"movement only", 0x01, 0, 0, false, {MOVE}},
        {"all three, none started (0x100)", 0x07, 0x100, 0x100, false, {MOVE, SPECIAL, ATTACK}},
        {"the special started", 0x07, 0x01, 0, false, {MOVE, SPECIAL}},
        {"attack only", 0x02, 0, 1, false, {ATTACK}},
        {"flags read afresh after the movement", 0x07, 0, 0, true, {MOVE}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kindcb118_rig g;
        // The stub clears the flags through R4, so the row also depends on the object being passed
        // there. With flags 7 at the start, a value cached before the movement check would still
        // call the special and attack checks.
        g.f.stub(MOVE, [&](sh2_ctx &c) {
            if (r.move_clears) sh2_bus_wr8(c.r[4] + act::CHECKS, 0);
        });
        g.f.stub_ret(SPECIAL, r.special_r0);
        g.f.stub_ret(ATTACK, r.attack_r0);
        g.f.put8(A + act::CHECKS, r.flags);
        g.f.put8(A + act::REACTION, 5);  // not looked at
        g.f.run(vs::F_060CC2C8);
        EXPECT_EQ(addrs(g.f), r.calls);
    }
}

// The movement check: the call or jump it makes, and the facing and dash flags after it.
TEST(VsKindCB118Control, Movement) {
    // Rows follow the order of precedence: depth line, dash, jump, turn, walk, stand. For example,
    // held 0x2010 with d2 set meets the first three conditions, yet only DEPTH is called and d2
    // stays 1.
    const uint32_t DASH = vs::F_060CB126, DEPTH = vs::F_0606D354, JUMP = vs::F_0606BC46,
                   TURN = vs::F_0606BBA4, WALK = vs::F_0606BC14, STAND = vs::F_0606BAF8;
    // Facing 0 looks toward +x and 1 toward -x; held 0x80 and 0x40 are the matching directions. A
    // direction against the facing turns and flips it, one along it walks: facing 0 with 0x40 ends
    // at 1 through TURN, facing 1 with 0x40 calls WALK.
    struct row {
        const char *name;
        uint8_t action, crouch, facing, d2, d3;
        uint16_t held;
        uint32_t target;  // 0: nothing
        uint8_t facing_after, d2_after, d3_after;
    } rows[] = {
        {"depth line first", 16, 0, 0, 1, 0, 0x2010, DEPTH, 0, 1, 0},
        {"dash +x, +302 kept for later", 16, 0, 1, 1, 1, 0x10, DASH, 0, 0, 1},
        {"dash -x", 16, 0, 0, 0, 1, 0, DASH, 1, 0, 0},
        {"dashing: flags kept, jump honoured", 23, 0, 0, 1, 1, 0x10, JUMP, 0, 1, 1},
        {"crouched: no dash, the jump", 16, 1, 0, 1, 0, 0x10, JUMP, 0, 1, 0},
        {"jumping: no jump, the turn", 25, 0, 1, 0, 0, 0x90, TURN, 0, 0, 0},
        {"turn toward -x", 16, 0, 0, 0, 0, 0x40, TURN, 1, 0, 0},
        {"turning: no turn again", 17, 0, 0, 0, 0, 0x40, 0, 0, 0, 0},
        {"walk +x", 16, 0, 0, 0, 0, 0x80, WALK, 0, 0, 0},
        {"walk -x from action 1", 1, 0, 1, 0, 0, 0x40, WALK, 1, 0, 0},
        {"walk needs the one direction", 16, 0, 0, 0, 0, 0xA0, 0, 0, 0, 0},
        {"crouched: no turn, no walk", 16, 1, 0, 0, 0, 0x40, 0, 0, 0, 0},
        {"walking, no direction: stand", 22, 0, 0, 0, 0, 0x01, STAND, 0, 0, 0},
        {"walking on", 22, 0, 0, 0, 0, 0x80, 0, 0, 0, 0},
        {"facing 2 matches neither", 16, 0, 2, 0, 0, 0x80, 0, 2, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kindcb118_rig g({DASH, DEPTH, JUMP, TURN, WALK, STAND});
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::CROUCH, r.crouch);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put8(A + DONE_2, r.d2);
        g.f.put8(A + DONE_3, r.d3);
        g.f.put16(A + act::HELD, r.held);
        g.f.run(vs::F_060CBFB0);
        if (r.target == 0) {
            EXPECT_TRUE(g.f.calls.empty());
        } else {
            ASSERT_EQ(addrs(g.f), std::vector<uint32_t>{r.target});
            EXPECT_EQ(g.f.calls[0].r[4], A);
            // a jump returns to the caller with the frame popped; the dash returns into the check
            EXPECT_EQ(g.f.calls[0].pr == SH2_SENTINEL_PR, r.target != DASH);
        }
        // The facing and both flags are checked in every row, also when nothing is called. A dash
        // uses up just the flag it acted on: with d2 and d3 both set, d2 drops to 0 and d3 stays
        // 1.
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing_after);
        EXPECT_EQ(g.f.get8(A + DONE_2), r.d2_after);
        EXPECT_EQ(g.f.get8(A + DONE_3), r.d3_after);
    }
}

TEST(VsKindCB118Control, Attacks) {
    const uint32_t A160 = vs::F_060CB152, A161 = vs::F_060CB184, NORMAL = vs::F_0606C068;
    // Button 0x04 is tested before 0x01, so pressed 0x05 gives A160 or A161 and not NORMAL. Held
    // 0x0100 still counts as no direction, while 0x20 or both of 0x80 and 0x40 block the attack.
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t target;
    } rows[] = {
        {"no direction, 0x04", 0x0100, 0x05, A160},
        {"no direction, 0x01", 0, 0x01, NORMAL},
        {"toward +x, 0x04", 0x80, 0x04, A161},
        {"toward -x, 0x04 and 0x01", 0x40, 0x05, A161},
        {"toward +x, 0x01", 0x80, 0x01, NORMAL},
        {"both directions", 0xC0, 0x05, 0},
        {"down held", 0x20, 0x05, 0},
        {"nothing pressed", 0, 0x02, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kindcb118_rig g({A160, A161, NORMAL});
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.run(vs::F_060CC138);
        EXPECT_EQ(addrs(g.f), r.target ? std::vector<uint32_t>{r.target} : std::vector<uint32_t>{});
        // The starters' stubs need not return anything useful: the check itself must report 1 or 0
        // in R0, which the reaction check reads to decide whether to go on.
        EXPECT_EQ(g.f.c.r[0], r.target ? 1u : 0u);
    }
}

TEST(VsKindCB118Control, Specials) {
    const uint32_t S64 = vs::F_060CB1B6, S192 = vs::F_060CB1E8, PULL = vs::F_060CB21A;
    // Button 0x01 looks at slot 10, then 11; button 0x04 looks at 8, then 10, then 11. With
    // changed 0x05 and only slot 8 done, 0x01 finds nothing and control falls on to 0x04, which
    // starts the pull.
    struct row {
        const char *name;
        uint16_t changed;
        uint8_t s8, s10, s11;
        uint32_t target;
        uint8_t facing, s8_after, s10_after, s11_after;
    } rows[] = {
        {"0x01 after slot 10", 0x01, 0, 1, 1, S64, 0, 0, 0, 1},
        {"0x01 after slot 11", 0x01, 0, 0, 1, S64, 1, 0, 0, 0},
        {"0x04 after slot 10", 0x04, 0, 1, 0, S192, 0, 0, 0, 0},
        {"0x04 after slots 8 and 10: the pull", 0x04, 1, 1, 0, PULL, 7, 0, 1, 0},
        {"0x05 with slot 8 only: on to 0x04", 0x05, 1, 0, 0, PULL, 7, 0, 0, 0},
        {"0x04 after slot 11", 0x04, 0, 0, 1, S192, 1, 0, 0, 0},
        {"0x01 with slot 8 only", 0x01, 1, 0, 0, 0, 7, 1, 0, 0},
        {"no button", 0x02, 1, 1, 1, 0, 7, 1, 1, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kindcb118_rig g({S64, S192, PULL});
        g.f.put16(A + act::CHANGED, r.changed);
        // 7 is neither facing, so a write shows. Slot 10 sets 0 and slot 11 sets 1, while the pull
        // and the rows that start nothing must leave 7 alone.
        g.f.put8(A + act::FACING, 7);
        g.f.put8(A + DONE_8, r.s8);
        g.f.put8(A + DONE_10, r.s10);
        g.f.put8(A + DONE_11, r.s11);
        g.f.run(vs::F_060CC1E4);
        EXPECT_EQ(addrs(g.f), r.target ? std::vector<uint32_t>{r.target} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.c.r[0], r.target ? 1u : 0u);
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing);
        // Only the slot that started the move is cleared. In the pull row slots 8 and 10 are both
        // done, and 10 must survive for a later button.
        EXPECT_EQ(g.f.get8(A + DONE_8), r.s8_after);
        EXPECT_EQ(g.f.get8(A + DONE_10), r.s10_after);
        EXPECT_EQ(g.f.get8(A + DONE_11), r.s11_after);
    }
}

}  // namespace
