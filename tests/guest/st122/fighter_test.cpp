// The stage fighter: its frame steps, action starters, move-input check, button handlers and special
// commands, each a table of cases with the callees stubbed.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/module.h"
#include "guest/st122/st122.h"
#include "harness/guest_fixture.h"

namespace {

// Checks a stage fighter's guest routines, case by case, on one actor record at A. The rig clears
// that record and replaces the named callees with stubs; a case sets the fields or registers a
// routine reads, runs it, and compares the calls made, their order and the fields left behind.
// Routines are entered from the top with the actor in R4, or at an inner address with the saved
// words already pushed. A last call whose PR is still the caller's marks a tail jump, and the
// address an inner run comes back to shows that its frame was popped correctly.
constexpr uint32_t A = 0x060C1000u;
// The slot bytes lie four apart, slot n at 290 + 4 * n: slot 2 at 298, slot 9 at 326. A value of 1
// is a request that the routines act on and clear; a 2 is left alone.
constexpr uint32_t SLOT2 = 298, SLOT3 = 302, SLOT4 = 306, SLOT8 = 322, SLOT9 = 326;

// The fighter's record zeroed, the given callees stubbed (R0 = the answer the map gives, else 0).
struct fighter_rig {
    guest_fixture f{&st122_module};
    std::map<uint32_t, uint32_t> answers;
    explicit fighter_rig(const std::vector<uint32_t> &stubs, std::map<uint32_t, uint32_t> r0 = {})
        : answers(std::move(r0)) {
        // The answer is looked up through `this` when the stub is called, so a rig must not be
        // copied or moved once built. A callee missing from the map answers 0, which the check
        // step takes as "nothing started".
        for (uint32_t a : stubs)
            f.stub(a, [this, a](sh2_ctx &c) { c.r[0] = answers.count(a) ? answers[a] : 0; });
        f.fill(A, A + 440, 0);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    // An inner entry under `frame` words pushed (the last on top), R14 = the actor.
    uint32_t run_inside(uint32_t entry, std::initializer_list<uint32_t> frame) {
        // The last word lands on top of the stack, so the saved PR has to be given last. The
        // address that run_raw() hands back must then be that marker; another value means the code
        // popped too much or too little.
        for (uint32_t v : frame) f.push_arg(v);
        f.c.r[14] = A;
        return f.run_raw(entry);
    }
};

// The step may start action 192 and then still goes on to the reaction; reaction 184 swaps the
// game's routine for the stage's own starter. In the first row action 97, a negative X
// acceleration and button 0x0004 come together; each of the next three rows breaks one of these
// conditions, and action 192 is not started.
TEST(St122FighterSteps, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    };
    const uint32_t A192 = game::F_0606B144, OWN = st122::F_060A5B14, GAME = game::F_06069540;
    const row rows[] = {
        {"action 97 slowing, 0x0004: action 192, then the reaction", 97, 0, 0xFFFFFFFFu, 4, {A192, GAME}},
        {"not slowing", 97, 0, 0, 4, {GAME}},
        {"action 99", 99, 0, 0xFFFFFFFFu, 4, {GAME}},
        {"0x0004 not pressed", 96, 0, 0xFFFFFFFFu, 0x0001, {GAME}},
        {"reaction 184: the own starter", 16, 184, 0, 0, {OWN}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fighter_rig r({A192, OWN, GAME});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st122::F_060A62BC);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        // PR still holds the sentinel set for the run, so the routine had taken down its own frame
        // and jumped instead of calling.
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
    }
    // 060A62E0 (R0 = the pressed word) and 060A62F0 (R0 = the reaction) under the step's frame.
    struct inner {
        uint32_t entry, r0;
        std::vector<uint32_t> calls;
    };
    // 0x1B8 has 0xB8, which is 184, in its low byte and still picks the own starter: the reaction
    // is compared as a byte.
    for (const inner &w : {inner{0x060A62E0u, 4, {A192, GAME}}, inner{0x060A62E0u, 1, {GAME}},
                           inner{0x060A62F0u, 0x1B8, {OWN}}, inner{0x060A62F0u, 3, {GAME}}}) {
        SCOPED_TRACE(gt_hex(w.entry) + " R0 " + gt_hex(w.r0));
        fighter_rig r({A192, OWN, GAME});
        r.f.c.r[0] = w.r0;
        EXPECT_EQ(gt_hex(r.run_inside(w.entry, {0xA5A5000Eu, 0xA5A50010u})), "A5A50010");
        EXPECT_EQ(r.called(), w.calls);
    }
}

TEST(St122FighterSteps, CommandRecognisers) {
    fighter_rig r({});
    // The stub spoils R4, as a callee may, so the actor seen in R4 at the last call must have been
    // reloaded from a saved copy.
    for (uint32_t a : {game::F_0606CE6E, game::F_0606925C}) r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
    r.run(st122::F_060A5DAC);
    std::vector<call_rec> steps;
    for (const call_rec &c : r.f.calls)
        if (c.addr == game::F_0606925C) steps.push_back(c);
    ASSERT_EQ(r.called().front(), game::F_0606CE6E);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(gt_hex(steps[0].r[5]), "06092E1E");
    EXPECT_EQ(steps[0].r[6], 8u);
    EXPECT_EQ(gt_hex(steps[1].r[5]), "06092E42");
    EXPECT_EQ(steps[1].r[6], 9u);
    EXPECT_EQ(gt_hex(steps[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(steps[1].pr), gt_hex(SH2_SENTINEL_PR)) << "the tail jump";
}

// The check byte is a set of switches: bit 0 runs the move input, bit 2 the special commands, bit
// 1 the buttons and bit 3 the velocity keeping, in that order. 0x0F with nothing started runs the
// four in a row; 0x0A leaves the last two. A special command or a button action that starts ends
// the pass.
TEST(St122FighterSteps, CheckFlagStep) {
    struct row {
        const char *name;
        uint8_t action, event, checks, reaction;
        // Random numbers to hand out. A draw hits when its low 11 bits are zero, hence 1 in 2048:
        // 0x1800 & 0x7FF is 0 and starts action 32, while 0x400 & 0x7FF is 0x400 and lets the
        // handlers run.
        std::vector<uint32_t> draws;
        uint32_t special_r0, buttons_r0;
        std::vector<uint32_t> calls;
    };
    const uint32_t MOVES = st122::F_060A5DCE, SPECIAL = st122::F_060A615A, BUTTONS = st122::F_060A5F64,
                   KEEP = st122::F_060A60E8, RND = k0::F_06012336, A32 = st122::F_060A5AE2;
    // clang-format off
    const row rows[] = {
        {"a reaction pending: nothing", 22, 0, 0x0F, 1, {}, 0, 0, {}},
        {"walking, 1 in 2048: action 32", 22, 0, 0x0F, 0, {0x1800}, 0, 0, {RND, A32}},
        {"action 23, missed: the handlers", 23, 0, 0x0F, 0, {0x400}, 0, 0, {RND, MOVES, SPECIAL, BUTTONS, KEEP}},
        {"in an event: no draw", 22, 1, 0x01, 0, {}, 0, 0, {MOVES}},
        {"standing: no draw; a special command ends it", 16, 0, 0x0F, 0, {}, 0x101, 0, {MOVES, SPECIAL}},
        {"a special command's result tested by its low byte", 16, 0, 0x0F, 0, {}, 0x100, 0, {MOVES, SPECIAL, BUTTONS, KEEP}},
        {"a button action ends it", 16, 0, 0x0A, 0, {}, 0, 1, {BUTTONS}},
        {"bit 3 alone", 16, 0, 0x08, 0, {}, 0, 0, {KEEP}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fighter_rig r({MOVES, KEEP, A32}, {{SPECIAL, w.special_r0}, {BUTTONS, w.buttons_r0}});
        r.f.stub(SPECIAL, [&](sh2_ctx &c) { c.r[0] = w.special_r0; });
        r.f.stub(BUTTONS, [&](sh2_ctx &c) { c.r[0] = w.buttons_r0; });
        size_t at = 0;
        // at() throws if the routine draws more often than the row allows, and the count after the
        // run catches a draw that was not made.
        r.f.stub(RND, [&](sh2_ctx &c) { c.r[0] = w.draws.at(at++); });
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(st122::F_060A61A4);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(at, w.draws.size());
    }
    // The inner entries under the step's frame: 060A61B4 (R0 = 86), 060A61C0 (R0 = the action),
    // 060A621E (R0 = the special commands' result).
    struct inner {
        uint32_t entry, r0;
        std::vector<uint32_t> calls;
    };
    // The record says action 22 throughout. 060A61B4 reads it through the offset in R0 and draws;
    // at 060A61C0 the action is already in R0 and the test for 22 is past, so 23 draws and 22 goes
    // straight to the handlers.
    for (const inner &w : {inner{0x060A61B4u, act::ACTION, {RND, A32}}, inner{0x060A61C0u, 23, {RND, A32}},
                           inner{0x060A61C0u, 22, {BUTTONS, KEEP}}, inner{0x060A621Eu, 1, {}},
                           inner{0x060A621Eu, 0, {BUTTONS, KEEP}}}) {
        SCOPED_TRACE(gt_hex(w.entry) + " R0 " + gt_hex(w.r0));
        fighter_rig r({MOVES, SPECIAL, BUTTONS, KEEP, A32});
        r.f.stub(RND, [](sh2_ctx &c) { c.r[0] = 0; });
        r.f.put8(A + act::ACTION, 22);
        r.f.put8(A + act::CHECKS, 0x0A);
        r.f.c.r[0] = w.r0;
        EXPECT_EQ(gt_hex(r.run_inside(w.entry, {0xA5A5000Eu, 0xA5A50010u})), "A5A50010");
        EXPECT_EQ(r.called(), w.calls);
    }
}

TEST(St122FighterSteps, MotionStep) {
    // Modes 26 to 29 have routines of the stage's own; the other two tried, 3 and 30, go to the
    // game's. The rerun byte is a request at the value 1: it is cleared and the check step runs
    // after the motion. A 2 stays as it is and runs nothing more.
    struct row {
        uint8_t mode, rerun;
        uint32_t routine;
        uint8_t rerun_after;
    };
    const row rows[] = {
        {26, 0, st122::F_060A5C64, 0}, {27, 0, st122::F_060A5CA2, 0}, {28, 1, st122::F_060A5D0C, 0},
        {29, 1, st122::F_060A5D6E, 0}, {30, 2, game::F_0606943C, 2},  {3, 0, game::F_0606943C, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(+w.mode);
        fighter_rig r({st122::F_060A5C64, st122::F_060A5CA2, st122::F_060A5D0C, st122::F_060A5D6E,
                       game::F_0606943C, st122::F_060A61A4});
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.run(st122::F_060A6254);
        std::vector<uint32_t> want{w.routine};
        if (w.rerun == 1) want.push_back(st122::F_060A61A4);
        EXPECT_EQ(r.called(), want);
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun_after);
    }
    // 060A6258 (R14 pushed: PR pushed here) and 060A628A (mode 29's call under the whole frame).
    for (uint32_t entry : {0x060A6258u, 0x060A628Au}) {
        SCOPED_TRACE(gt_hex(entry));
        fighter_rig r({st122::F_060A5D6E, game::F_0606943C, st122::F_060A61A4});
        r.f.put8(A + act::MOTION, 29);
        r.f.put8(A + act::RERUN, 1);
        r.f.c.pr = 0xA5A50010u;
        // At 060A6258 one word has been pushed and PR is still in its register, about to be saved;
        // at 060A628A both words are on the stack. Either way the run must come back to the same
        // address.
        const bool chain = entry == 0x060A6258u;
        EXPECT_EQ(gt_hex(chain ? r.run_inside(entry, {0xA5A5000Eu})
                               : r.run_inside(entry, {0xA5A5000Eu, 0xA5A50010u})),
                  "A5A50010");
        EXPECT_EQ(r.called(), (std::vector<uint32_t>{st122::F_060A5D6E, st122::F_060A61A4}));
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
    }
}

TEST(St122FighterStarters, Fields) {
    // The record expected after a starter has run. Speeds and accelerations are signed 16.16:
    // 0x00038000 is 3.5, 0xFFFC0000 is -4.0 and 0xFFFFC000 is -0.25. `carry_call` marks starters
    // that begin with the carry routine, `face` those that end in the facing routine.
    struct row {
        uint32_t entry;
        uint8_t action, motion, crouch;
        uint32_t vx, vh, ax, ah;
        bool carry_call, face;
    };
    // clang-format off
    const row rows[] = {
        {st122::F_060A5A72, 23, 19, 0, 0x00040000, 0, 0, 0, false, false},
        {st122::F_060A5AA8, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, 0, 0x4000, false, false},
        {st122::F_060A5AE2, 32, 26, 0, 0x00028000, 0, 0, 0, false, false},
        {st122::F_060A5B14, 184, 2, 0, 0, 0, 0, 0, false, false},
        {st122::F_060A5B48, 168, 27, 1, 0x00038000, 0, 0, 0, true, true},
        {st122::F_060A5BB8, 171, 27, 1, 0x00030000, 0, 0, 0, true, true},
        {st122::F_060A5BF0, 169, 28, 0, 0x00040000, 0, 0xFFFFC000, 0, true, true},
        {st122::F_060A5C2E, 216, 29, 0, 0x00080000, 0, 0, 0, false, false},
        // Kind D's starters, the same rules at other addresses, with the idle actions 11 and 64.
        {0x060A48AAu, 23, 19, 0, 0x00040000, 0, 0, 0, false, false},
        {0x060A48E0u, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, 0, 0x4000, false, false},
        {0x060A491Au, 32, 26, 0, 0x00028000, 0, 0, 0, false, false},
        {0x060A494Cu, 11, 2, 0, 0, 0, 0, 0, false, false},
        {0x060A4978u, 64, 2, 0, 0, 0, 0, 0, false, false},
        {0x060A49A4u, 184, 2, 0, 0, 0, 0, 0, false, false},
        {0x060A4A04u, 168, 27, 1, 0x00038000, 0, 0, 0, true, true},
        {0x060A4A3Cu, 171, 27, 1, 0x00030000, 0, 0, 0, true, true},
        {0x060A4A74u, 169, 28, 0, 0x00040000, 0, 0xFFFFC000, 0, true, true},
        {0x060A4AB2u, 216, 29, 0, 0x00080000, 0, 0, 0, false, false},
    };
    // clang-format on
    const uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
                   FACE = game::F_0606C66E;
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        fighter_rig r({CARRY, RESET, FACE});
        // The speeds cleared by GAME.BIN's routine, as it does.
        r.f.stub(CLEAR, [&](sh2_ctx &) {
            // This stub has to clear for real, because the starters set their speeds after the
            // call: one that wrote them earlier would end up with 0. A field the starter does not
            // set shows 0 as well, and not the 0x11111111 put in below.
            for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) r.f.put32(A + o, 0);
        });
        for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) r.f.put32(A + o, 0x11111111u);
        r.f.put32(A + act::CARRY, 0x22222222u);
        // Floor and height differ so that a copy shows: action 184 puts the actor's height at the
        // floor, 0x00700000, and the other starters leave it at 0x00500000.
        r.f.put32(A + act::FLOOR, 0x00700000);
        r.f.put32(A + act::HEIGHT, 0x00500000);
        r.run(w.entry);
        std::vector<uint32_t> want;
        if (w.carry_call) want.push_back(CARRY);
        want.insert(want.end(), {RESET, CLEAR});
        if (w.face) want.push_back(FACE);
        EXPECT_EQ(r.called(), want);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.crouch);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        // These actions zero the carry word themselves. Actions 168, 169 and 171 call the carry
        // routine instead, which is a stub here, and 24 does neither, so for those four the
        // 0x22222222 stays.
        const bool carry_cleared = w.action == 23 || w.action == 32 || w.action == 184 || w.action == 216 ||
                                   w.action == 11 || w.action == 64;
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), carry_cleared ? "00000000" : "22222222");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.action == 184 ? "00700000" : "00500000");
        if (w.face) {
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the facing, a tail jump";
        }
    }
    // 060A5BE2: the stance R2 at R14 + R0, the X speed R3, then the facing routine as the tail jump.
    fighter_rig r({FACE});
    // The address lies inside the starter of action 171, so the values are the ones from that row:
    // stance 1 and an X speed of 3.0.
    r.f.c.r[0] = act::CROUCH, r.f.c.r[2] = 1, r.f.c.r[3] = 0x00030000u;
    EXPECT_EQ(gt_hex(r.run_inside(0x060A5BE2u, {0xA5A5000Eu, 0xA5A50010u})), "A5A50010");
    EXPECT_EQ(r.f.get8(A + act::CROUCH), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00030000");
    EXPECT_EQ(r.called(), std::vector<uint32_t>{FACE});
}

// The rules are tried in a fixed order, and the first one that starts something ends the check
// with a jump to a single setter. 0x0812 holds attack, jump and a depth bit, and the plane change
// wins; 0x00A0 is low and sideways, and the crouch wins over the walk.
TEST(St122FighterMoves, MoveInputCheck) {
    struct row {
        const char *name;
        uint16_t pad;
        uint8_t action, facing, crouch;
        uint32_t setter;  // 0: none
        // The setters are stubs, so a changed facing was written by the check itself before the
        // jump. With facing 0, 0x40 is away and turns it to 1; with facing 1, 0x80 turns it to 0.
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"a depth bit with attack and jump: the plane change", 0x0812, 16, 0, 0, game::F_0606C25C, 0},
        {"attack and jump: 42", 0x0012, 25, 0, 0, game::F_0606AE20, 0},
        {"attack low: 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"attack: 40", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"the jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"no jump in action 25: the rules go on to the stop", 0x0010, 25, 0, 0, 0, 0},
        {"walking, away: the upright turn", 0x0040, 22, 0, 0, game::F_0606AAAC, 1},
        {"facing 1, 0x80: the upright turn", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"facing 2 turns by no rule", 0x0040, 16, 2, 0, 0, 2},
        {"turning already, low: the low turn", 0x0040, 17, 0, 1, game::F_0606AAF4, 1},
        {"action 19, low, nothing held: stand up", 0x0000, 19, 0, 1, game::F_0606AA84, 0},
        {"action 19 skips the low turn", 0x0040, 19, 0, 1, game::F_0606AA84, 0},
        {"action 20, crouch held: nothing", 0x0020, 20, 0, 1, 0, 0},
        {"action 20, released: stand up", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"standing, 0xA0: crouch", 0x00A0, 16, 0, 0, game::F_0606AA5C, 0},
        {"action 21 returns", 0x0000, 21, 0, 1, 0, 0},
        {"standing, 0x80 toward: walk", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"standing facing 1, 0x40 toward: walk", 0x0040, 16, 1, 0, game::F_0606AB1C, 1},
        {"the nibble alone counts: 0x0180 walks", 0x0180, 16, 0, 0, game::F_0606AB1C, 0},
        {"walking, nothing held: stand", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walking on: nothing", 0x0080, 22, 0, 0, 0, 0},
    };
    // clang-format on
    const std::vector<uint32_t> setters = {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C,
                                           game::F_0606ADC4, game::F_0606AB4E, game::F_0606AAAC,
                                           game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84,
                                           game::F_0606AB1C, game::F_0606AA00};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fighter_rig r(setters);
        r.f.put16(A + act::HELD, w.pad);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.crouch);
        r.run(st122::F_060A5DCE);
        EXPECT_EQ(r.called(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        if (w.setter) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
    // The inner entries with the registers they find (R4 = the actor, R14 pushed).
    struct inner {
        const char *name;
        uint32_t entry, r3, r5, r6, r7;
        uint32_t setter;
    };
    const inner inners[] = {
        {"060A5DE8: attack with R7 = 0x10", 0x060A5DE8u, 0, 0x0012, 0, 0x10, game::F_0606AE20},
        {"060A5DE8: R14 = 0x20 replaced by the low bit", 0x060A5DE8u, 0, 0x0002, 0, 0, game::F_0606ADC4},
        {"060A5ED8: crouch", 0x060A5ED8u, 0, 0x0020, 16, 0, game::F_0606AA5C},
        {"060A5ED8: stand up", 0x060A5ED8u, 1, 0, 19, 0, game::F_0606AA84},
        {"060A5F3A: the walk toward smaller X", 0x060A5F3Au, 0, 0x0040, 16, 1, game::F_0606AB1C},
        {"060A5F3A: the stop", 0x060A5F3Au, 0, 0, 22, 0, game::F_0606AA00},
    };
    for (const inner &w : inners) {
        SCOPED_TRACE(w.name);
        fighter_rig r(setters);
        // The later entries find the action already in R6. The record holds a different one, so
        // the setter reached must come from the registers.
        r.f.put8(A + act::ACTION, 99);
        r.f.c.r[4] = A, r.f.c.r[3] = w.r3, r.f.c.r[5] = w.r5, r.f.c.r[6] = w.r6, r.f.c.r[7] = w.r7;
        r.f.push_arg(0xA5A5000Eu);
        // R14 is not the actor here but the low bit 0x20 of the held word. 060A5DE8 works it out
        // again, so it is given 0x20 on purpose: with R5 = 0x0002 the result must be the upright
        // attack, not the low one. PR stays in its register, as this routine has pushed just R14.
        r.f.c.r[14] = w.entry == 0x060A5DE8u ? 0x20 : w.r5 & 0x20, r.f.c.pr = 0xA5A50010u;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), "A5A50010");
        EXPECT_EQ(r.called(), std::vector<uint32_t>{w.setter});
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E") << "the caller's R14 back";
    }
}

// Requests come before buttons: slot 2's dash, slot 3's dash, slot 4's back jump, then the buttons
// by direction. One pass starts one action, so with slots 2 and 3 both at 1 the first is cleared
// and the second keeps its request.
TEST(St122FighterButtons, RequestsAndButtonActions) {
    struct row {
        const char *name;
        uint8_t action, slot2, slot3, slot4;
        // The direction is the nibble 0x00F0, matched whole: 0x20 is low, 0xA0 low and sideways,
        // and 0x90 fits no case although it contains 0x80. Pressed 0x0005 holds both buttons, and
        // 0x01 wins over 0x04, giving 163.
        uint16_t held, pressed;
        uint32_t starter;  // 0: none
        // The facing starts at 9, so the 0 from slot 2 and the 1 from slot 3 both show as writes,
        // and a 9 means it was left alone.
        uint8_t facing;
        uint8_t slot2_after, slot3_after, slot4_after;
    };
    const uint32_t DASH = st122::F_060A5A72, BACK = st122::F_060A5AA8;
    // clang-format off
    const row rows[] = {
        {"both dashes: slot 2 first", 16, 1, 1, 0, 0, 0, DASH, 0, 0, 1, 0},
        {"slot 3's dash", 16, 0, 1, 0, 0, 0, DASH, 1, 0, 0, 0},
        {"slot 2 at 2: no dash", 16, 2, 0, 0, 0, 0, 0, 9, 2, 0, 0},
        {"in action 23 the dashes wait, the back jump runs", 23, 1, 1, 1, 0, 0, BACK, 9, 1, 1, 0},
        {"in action 24 the back jump waits; the buttons", 24, 0, 0, 1, 0, 1, game::F_0606AF70, 9, 0, 0, 1},
        {"no direction, 0x04: 160", 16, 0, 0, 0, 0, 4, game::F_0606AF0C, 9, 0, 0, 0},
        {"0x80, 0x05: 163", 16, 0, 0, 0, 0x80, 5, game::F_0606AFA2, 9, 0, 0, 0},
        {"0x40, 0x04: 161 and its box", 16, 0, 0, 0, 0x40, 4, game::F_0606AF3E, 9, 0, 0, 0},
        {"0x20, 0x01: 170", 16, 0, 0, 0, 0x20, 1, game::F_0606B058, 9, 0, 0, 0},
        {"0x20, 0x04: 168", 16, 0, 0, 0, 0x20, 4, st122::F_060A5B48, 9, 0, 0, 0},
        {"0xA0, 0x01: 171", 16, 0, 0, 0, 0xA0, 1, st122::F_060A5BB8, 9, 0, 0, 0},
        {"0xA0, 0x04: 169", 16, 0, 0, 0, 0xA0, 4, st122::F_060A5BF0, 9, 0, 0, 0},
        {"0x90, 0x01: nothing", 16, 0, 0, 0, 0x90, 1, 0, 9, 0, 0, 0},
        {"nothing pressed", 16, 0, 0, 0, 0x20, 0, 0, 9, 0, 0, 0},
    };
    // clang-format on
    const std::vector<uint32_t> all = {DASH,
                                       BACK,
                                       game::F_0606AF70,
                                       game::F_0606AF0C,
                                       game::F_0606AFA2,
                                       game::F_0606AF3E,
                                       game::F_0606B058,
                                       st122::F_060A5B48,
                                       st122::F_060A5BB8,
                                       st122::F_060A5BF0,
                                       game::F_0606E0E0};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        fighter_rig r(all);
        // The fill makes untouched bytes visible: the routine writes +4 to +23 of the request and
        // leaves the first four at 0x77.
        r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x77);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, 9);
        r.f.put8(A + SLOT2, w.slot2), r.f.put8(A + SLOT3, w.slot3), r.f.put8(A + SLOT4, w.slot4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st122::F_060A5F64);
        // R0 tells the check step whether an action started; a 1 makes it end before the velocity
        // keeping.
        EXPECT_EQ(r.f.c.r[0], w.starter ? 1u : 0u);
        std::vector<uint32_t> want;
        if (w.starter) want.push_back(w.starter);
        if (w.starter == game::F_0606AF3E) want.push_back(game::F_0606E0E0);
        EXPECT_EQ(r.called(), want);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + SLOT2), w.slot2_after);
        EXPECT_EQ(r.f.get8(A + SLOT3), w.slot3_after);
        EXPECT_EQ(r.f.get8(A + SLOT4), w.slot4_after);
        if (w.starter == game::F_0606AF3E) {
            const call_rec &box = r.f.calls.back();
            EXPECT_EQ(gt_hex(box.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(box.r[5]), gt_hex(game::BOX_REQUEST));
            const uint32_t B = game::BOX_REQUEST;
            EXPECT_EQ(r.f.get32(B), 0x77777777u) << "bytes 0 to 3 are not written";
            EXPECT_EQ(r.f.get8(B + 4), 0xB8u);
            EXPECT_EQ(r.f.get8(B + 5), 0x1Au);
            // Nine halfwords from +6 to +22 complete the 24 bytes of the request. 0xFFE2 is -30 as
            // a signed halfword.
            const uint16_t halves[] = {8, 0xFFE2, 0, 0x20, 4, 8, 0, 0, 0};
            for (int k = 0; k < 9; ++k) EXPECT_EQ(r.f.get16(B + 6 + 2 * k), halves[k]) << "+" << 6 + 2 * k;
        }
    }
    // The inner entries under the whole frame (R14 = the actor, R13 = 0, R11 = 1).
    struct inner {
        const char *name;
        uint32_t entry, r0, r4, r5, r6, r7, r12;
        uint32_t starter, result;
    };
    const inner inners[] = {
        {"060A5F9E: slot 3's dash", 0x060A5F9Eu, 0, 16, 0, 0, 0, 0, DASH, 1},
        {"060A5FBA: the back jump", 0x060A5FBAu, 16, 0, 0, 0, 0, 0, BACK, 1},
        {"060A5FBA: in action 24 the buttons", 0x060A5FBAu, 24, 0, 0, 0, 0, 0, game::F_0606AF0C, 1},
        {"060A5FD2: by the nibble R6", 0x060A5FD2u, 0, 0, 0, 0x20, 0x20, 0, st122::F_060A5B48, 1},
        {"060A603C: button 0x04 sideways", 0x060A603Cu, 0, 4, 0, 0, 0x80, 0x80, game::F_0606AF3E, 1},
        {"060A603C: without it the low test", 0x060A603Cu, 0, 0, 1, 0, 0x80, 0x80, 0, 0},
        {"060A606E: the box", 0x060A606Eu, 0, game::BOX_REQUEST, game::BOX_REQUEST, 0, 0, 0, game::F_0606E0E0,
         1},
        {"060A60A0: held low, 0x01", 0x060A60A0u, 0x20, 0, 1, 0, 0, 0, st122::F_060A5BB8, 1},
        {"060A60A0: not low", 0x060A60A0u, 0x80, 4, 1, 0, 0, 0, 0, 0},
    };
    for (const inner &w : inners) {
        SCOPED_TRACE(w.name);
        fighter_rig r(all);
        r.f.put8(A + act::ACTION, 16);
        // Two requests are pending and button 0x04 is down, so the starter reached shows where in
        // the order an entry lies: slot 3's dash at 060A5F9E, the back jump at 060A5FBA, and from
        // there in action 24 the button.
        r.f.put8(A + SLOT3, 1), r.f.put8(A + SLOT4, 1);
        r.f.put16(A + act::PRESSED, 4);
        r.f.c.r[13] = 0, r.f.c.r[11] = 1;
        r.f.c.r[0] = w.r0, r.f.c.r[4] = w.r4, r.f.c.r[5] = w.r5, r.f.c.r[6] = w.r6, r.f.c.r[7] = w.r7;
        r.f.c.r[12] = w.r12, r.f.c.r[3] = game::F_0606E0E0;
        EXPECT_EQ(
            gt_hex(r.run_inside(w.entry, {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A5000Bu, 0xA5A50010u})),
            "A5A50010");
        EXPECT_EQ(r.f.c.r[0], w.result);
        std::vector<uint32_t> want;
        if (w.starter) want.push_back(w.starter);
        if (w.starter == game::F_0606AF3E) want.push_back(game::F_0606E0E0);
        EXPECT_EQ(r.called(), want);
        // R11's saved word lies right under PR, so its marker coming back shows that the restore
        // read the right words.
        EXPECT_EQ(gt_hex(r.f.c.r[11]), "A5A5000B");
    }
}

TEST(St122FighterButtons, VelocityKeepingAndSpecialCommands) {
    // Button 0x01 is looked at before 0x04, as 0x0005 shows by giving the same kind of setter as
    // 0x01 alone, and held bit 0x20 selects the low pair. Pressed 0x0002 matches neither button,
    // so R0 stays 0.
    struct keep_row {
        uint16_t held, pressed;
        uint32_t setter;
    };
    const keep_row keeps[] = {
        {0x0000, 0x0005, game::F_0606B100},
        {0x0000, 0x0004, game::F_0606B0BC},
        {0x0020, 0x0001, game::F_0606B122},
        {0x0020, 0x0004, game::F_0606B0DE},
        {0x0020, 0x0002, 0},
        {0x00A0, 0x0000, 0},
    };
    const std::vector<uint32_t> setters = {game::F_0606B100, game::F_0606B0BC, game::F_0606B122,
                                           game::F_0606B0DE};
    for (const keep_row &w : keeps) {
        SCOPED_TRACE(gt_hex(w.held) + " " + gt_hex(w.pressed));
        fighter_rig r(setters);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st122::F_060A60E8);
        EXPECT_EQ(r.f.c.r[0], w.setter ? 1u : 0u);
        EXPECT_EQ(r.called(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        if (w.setter) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
    }
    // 060A6104: the choice by T (the held word's bit 0x20 clear), R7 = pressed & 0x01, R5 & R6 = 0x04.
    for (const uint32_t t : {0u, 1u}) {
        SCOPED_TRACE(t);
        fighter_rig r(setters);
        // The SH-2 test instruction sets T when the masked bits are zero, so T = 1 means that low
        // is not held and leads to the upright setter, T = 0 to the low one.
        r.f.c.r[4] = A, r.f.c.r[5] = 4, r.f.c.r[6] = 4, r.f.c.r[7] = 0, r.f.c.t = t;
        r.f.push_arg(0xA5A50010u);
        // One more word sits above PR on the stack, which the routine has to drop before it can
        // return.
        r.f.push_arg(0);
        EXPECT_EQ(gt_hex(r.f.run_raw(0x060A6104u)), "A5A50010");
        EXPECT_EQ(r.called(), std::vector<uint32_t>{t ? game::F_0606B0BC : game::F_0606B0DE});
        EXPECT_EQ(r.f.c.r[0], 1u);
    }
    // Slot 8 is tried before slot 9, and a 2 does not count as a request. The slot used is cleared
    // and decides the facing, 0 for slot 8 and 1 for slot 9; with both at 1, slot 9 keeps its
    // request.
    struct special_row {
        uint8_t slot8, slot9;
        bool started;
        uint8_t facing, slot8_after, slot9_after;
    };
    const special_row specials[] = {
        {1, 1, true, 0, 0, 1}, {0, 1, true, 1, 0, 0}, {2, 0, false, 9, 2, 0}, {0, 0, false, 9, 0, 0}};
    for (const special_row &w : specials) {
        SCOPED_TRACE(std::to_string(w.slot8) + " " + std::to_string(w.slot9));
        // Both slots lead to the starter of action 216, so the facing is what tells them apart.
        fighter_rig r({st122::F_060A5C2E});
        r.f.put8(A + act::FACING, 9);
        r.f.put8(A + SLOT8, w.slot8), r.f.put8(A + SLOT9, w.slot9);
        r.run(st122::F_060A615A);
        EXPECT_EQ(r.f.c.r[0], w.started ? 1u : 0u);
        EXPECT_EQ(r.called(), w.started ? std::vector<uint32_t>{st122::F_060A5C2E} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + SLOT8), w.slot8_after);
        EXPECT_EQ(r.f.get8(A + SLOT9), w.slot9_after);
    }
}

}  // namespace
