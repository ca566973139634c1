// The four-mode kind's per-frame routines and choosers: the reaction step, the command recognisers, the
// check runner (the idle draw, the choosers by the check flags), the motion step, the movement rules, the
// command and ground-attack rules with the attack box, the slot-8/9 commands and the airborne attacks.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

// Runs guest SH-2 routines of the st103 module on one zeroed actor record, with callees replaced
// by stubs, and compares the calls they make with a table. A case builds a kind_rig, sets the
// actor's fields, runs an entry address and gets back pairs of callee and return address; it then
// checks R0 and the fields the routine itself wrote. The return address tells two call sites of
// one callee apart, and SH2_SENTINEL_PR there marks a tail jump. Entries in the middle of a
// routine use run_raw instead, after the test has pushed the saved registers the code will pop.
constexpr uint32_t A = 0x060C1000u;  // the actor record
constexpr uint32_t NONE = 0;
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

// Each row builds a fresh rig, so fields and recorded calls do not carry over to the next. The
// stubs listed here share one r0; a test that needs different results adds stub_ret after
// construction, as the check runner's does.
struct kind_rig {
    guest_fixture f{&st103_module};
    explicit kind_rig(std::vector<uint32_t> stubs = {}, uint32_t r0 = 0) {
        for (uint32_t a : stubs) f.stub(a, [r0](sh2_ctx &c) { c.r[0] = r0; });
        // A field that a row leaves alone therefore reads 0: no pending reaction, no held button,
        // facing 0.
        f.fill(A, A + 440, 0);
        f.put8(k0::STORY_EVENT, 0);
    }
    // Fields and extra stubs must be in place first, since this runs the guest code at once. The
    // pairs come back in call order, so comparing the whole vector also fails on an extra or a
    // swapped call.
    calls run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        calls v;
        for (const call_rec &c : f.calls) {
            v.push_back({c.addr, c.pr});
            // The random draw is exempt, as it is not one of the routines that work on the actor.
            if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << "R4 = the actor";
            }
        }
        return v;
    }
};

// Action 192 needs a fitting action, a negative AX and the 0x0004 button in PRESSED together.
// Actions 96 and 97 pass, 95 and 99 fail although AX is negative, and the 98 row fails with AX at
// 0. A row where one condition fails still reaches the common reaction routine.
TEST(St103FourMode, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        calls want;
    };
    // T stands for a tail jump. The action 192 setter is a real call returning to 060A8350, after
    // which the routine goes on to the common one and does not come back.
    const uint32_t T = SH2_SENTINEL_PR, R192 = game::F_0606B144, COMMON = game::F_06069540;
    // clang-format off
    const row rows[] = {
        {"action 97, slowing, new 0x04: action 192", 97, 0, 0x80000000, 0x0004, {{R192, 0x060A8350}, {COMMON, T}}},
        {"then the pending reaction too", 96, 9, 0xFFFFFFFF, 0x0004, {{R192, 0x060A8350}, {COMMON, T}}},
        {"action 98 not slowing", 98, 0, 0, 0x0004, {{COMMON, T}}},
        {"action 99", 99, 0, 0xFFFF0000, 0x0004, {{COMMON, T}}},
        {"action 95", 95, 0, 0xFFFF0000, 0x0004, {{COMMON, T}}},
        {"button held only", 97, 0, 0xFFFF0000, 0x0001, {{COMMON, T}}},
        {"reaction 184: the kind's own", 16, 184, 0, 0, {{st103::F_060A7B78, T}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r({R192, COMMON, st103::F_060A7B78});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        EXPECT_EQ(r.run(0x060A8320), w.want);
    }
}

// The order matters to the checks below: calls[0] is the common routine, and the two recogniser
// calls follow with R6 8 and then 9, the numbers of the slots that the slot-command test sets by
// hand.
TEST(St103FourMode, CommandRecognisers) {
    kind_rig r({game::F_0606CE6E, game::F_0606925C});
    EXPECT_EQ(r.run(0x060A7E10), (calls{{game::F_0606CE6E, 0x060A7E1A},
                                        {game::F_0606925C, 0x060A7E24},
                                        {game::F_0606925C, SH2_SENTINEL_PR}}));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), "06092E1E");
    EXPECT_EQ(r.f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(r.f.calls[2].r[5]), "06092E42");
    EXPECT_EQ(r.f.calls[2].r[6], 9u);
}

// CHECKS is a bit set: 0x01 runs MOVE, 0x06 runs SLOTS and CMDS, 0x08 runs AIR, and the high four
// bits run nothing. A pending reaction stops the runner before all of it. Only the low byte of R0
// from SLOTS or CMDS counts as taken, so 1 ends the chain but 0x100 does not.
TEST(St103FourMode, CheckRunner) {
    const uint32_t MOVE = st103::F_060A7E32, SLOTS = st103::F_060A81BE, CMDS = st103::F_060A7FC8,
                   AIR = st103::F_060A814C, RND = k0::F_06012336, IDLE = st103::F_060A7B46;
    struct row {
        const char *name;
        uint8_t action, reaction, checks, event;
        uint32_t draw, taken;
        calls want;
    };
    // clang-format off
    const row rows[] = {
        {"a pending reaction: nothing", 22, 1, 0x0F, 0, 0, 0, {}},
        {"every chooser in order", 16, 0, 0x0F, 0, 0, 0, {{MOVE, 0x060A8278}, {SLOTS, 0x060A8284}, {CMDS, 0x060A829C}, {AIR, 0x060A82AE}}},
        {"a slot command taken ends it", 16, 0, 0x0F, 0, 0, 1, {{MOVE, 0x060A8278}, {SLOTS, 0x060A8284}}},
        {"0x100 is not taken", 16, 0, 0x06, 0, 0, 0x100, {{SLOTS, 0x060A8284}, {CMDS, 0x060A829C}}},
        {"walking: the draw, then the choosers", 22, 0, 0x08, 0, 0x801, 0, {{RND, 0x060A8236}, {AIR, 0x060A82AE}}},
        {"running, the low 11 bits 0: the idle action", 23, 0, 0x0F, 0, 0xF800, 0, {{RND, 0x060A8236}, {IDLE, SH2_SENTINEL_PR}}},
        {"during an event: no draw", 22, 0, 0x01, 1, 0, 0, {{MOVE, 0x060A8278}}},
        {"other bits: nothing", 16, 0, 0xF0, 0, 0, 0, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r({MOVE, AIR, IDLE});
        r.f.stub_ret(SLOTS, w.taken);
        r.f.stub_ret(CMDS, w.taken);
        // In actions 22 and 23 the low 11 bits of the draw decide: 0x801 & 0x7FF is 1 and the
        // choosers go on, while 0xF800 & 0x7FF is 0 and the idle action replaces them. In the
        // event row the draw would be 0, so reaching MOVE shows that it was skipped.
        r.f.stub_ret(RND, w.draw);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(k0::STORY_EVENT, w.event);
        EXPECT_EQ(r.run(0x060A8208), w.want);
    }
}

// Modes 26 to 29 have routines of their own; 25 and 30, just outside that range, and 2 fall to the
// common one. The differing return addresses show which branch was taken.
TEST(St103FourMode, MotionStep) {
    const std::vector<uint32_t> modes = {st103::F_060A7CC8, st103::F_060A7D06, st103::F_060A7D70,
                                         st103::F_060A7DD2, game::F_0606943C,  st103::F_060A8208};
    for (const auto &[mode, routine, ret] :
         {std::tuple{26, st103::F_060A7CC8, 0x060A82DCu}, std::tuple{27, st103::F_060A7D06, 0x060A82E4u},
          std::tuple{28, st103::F_060A7D70, 0x060A82ECu}, std::tuple{29, st103::F_060A7DD2, 0x060A82F4u},
          std::tuple{2, game::F_0606943C, 0x060A82FEu}, std::tuple{30, game::F_0606943C, 0x060A82FEu},
          std::tuple{25, game::F_0606943C, 0x060A82FEu}}) {
        // Only the exact value 1 asks for a rerun of the check runner; 2 must be neither acted on
        // nor cleared.
        for (const int rerun : {0, 1, 2}) {
            // The trace number joins both loops: 261 is mode 26 with rerun 1.
            SCOPED_TRACE(mode * 10 + rerun);
            kind_rig r(modes);
            r.f.put8(A + act::MOTION, (uint8_t)mode);
            r.f.put8(A + act::RERUN, (uint8_t)rerun);
            calls want = {{routine, ret}};
            if (rerun == 1) want.push_back({st103::F_060A8208, 0x060A830A});
            EXPECT_EQ(r.run(0x060A82B8), want);
            // The request is used up by the step itself, as the check runner is a stub here and
            // cannot clear it.
            EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0u : (uint32_t)rerun);
        }
    }
}

// The rows follow the priority of the rules. In HELD, 0x10 is up, 0x20 down, 0x40 the side away
// from facing 0 and 0x80 the side away from facing 1. For example, action 16 with facing 0 and
// held 0x40 is a turn: facing becomes 1 and F_0606AAAC is entered, whereas held 0x80 is the walk
// and facing stays 0.
TEST(St103FourMode, MovementRules) {
    struct row {
        const char *name;
        uint8_t action, crouch, facing;
        uint16_t held;
        uint32_t target;
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"a depth bit wins", 25, 0, 0, 0x2012, game::F_0606C25C, 0},
        {"0x02 with up", 16, 0, 0, 0x0012, game::F_0606AE20, 0},
        {"0x02 with down", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"0x02 with up and down: up", 16, 0, 0, 0x0032, game::F_0606AE20, 0},
        {"0x02 alone", 16, 0, 0, 0x00C2, game::F_0606ADC4, 0},
        {"up: the jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"facing 0 away: the turn", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"facing 1 away: the turn", 22, 0, 1, 0x0080, game::F_0606AAAC, 0},
        {"turning: no turn, no walk", 17, 0, 1, 0x0080, NONE, 1},
        {"low, facing 0 away: the low turn", 20, 1, 0, 0x0060, game::F_0606AAF4, 1},
        {"low, facing 1 away: the low turn", 18, 1, 1, 0x00A0, game::F_0606AAF4, 0},
        {"low turning, down let go: rising", 19, 1, 0, 0x0040, game::F_0606AA84, 0},
        {"down: going low", 16, 0, 1, 0x0020, game::F_0606AA5C, 1},
        {"in action 20, high, down: nothing", 20, 0, 0, 0x0020, NONE, 0},
        {"high in action 21: the stop test only", 21, 0, 0, 0x0000, NONE, 0},
        {"toward facing 0: the walk", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"toward facing 1: the walk", 16, 0, 1, 0x0040, game::F_0606AB1C, 1},
        {"action 1 does not walk here", 1, 0, 0, 0x0080, NONE, 0},
        {"walking, nothing held: the stop", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"facing 2: nothing", 16, 0, 2, 0x00C0, NONE, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Each possible target is stubbed, so a wrong choice shows up as a different address and
        // does not run a real action setter.
        kind_rig r({game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4, game::F_0606AB4E,
                    game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C,
                    game::F_0606AA00});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::CROUCH, w.crouch);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::HELD, w.held);
        const calls got = r.run(0x060A7E32);
        // At most one rule fires per run; a NONE target means that the routine returns without a
        // call.
        EXPECT_EQ(got.size(), w.target ? 1u : 0u);
        if (!got.empty()) {
            EXPECT_EQ(gt_hex(got[0].first), gt_hex(w.target));
            EXPECT_EQ(gt_hex(got[0].second), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        // The targets are stubs, so a changed facing was written by the movement rules before they
        // jumped.
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
    // 060A7EE6 with R14 pushed, R5 the held word, R6 the action, R7 the facing 1.
    for (const auto &[held, target] :
         {std::pair{0x0080u, game::F_0606AAAC}, std::pair{0x0020u, game::F_0606AA5C}}) {
        SCOPED_TRACE(held);
        kind_rig r({game::F_0606AAAC, game::F_0606AA5C});
        r.f.put8(A + act::FACING, 1);
        // This entry lies after the routine has saved R14, so the word it will pop must already be
        // on the stack. The marker value makes the restore visible.
        r.f.push_arg(0xA5A5000Eu);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[4] = A, r.f.c.r[5] = held, r.f.c.r[6] = 16, r.f.c.r[7] = 1, r.f.c.r[0] = 1, r.f.c.r[2] = 0;
        // R14 carries the down bit at this point: 0 for held 0x80, which gives the turn, and 0x20
        // for held 0x20, which gives going low.
        r.f.c.r[14] = held & 0x20;
        r.f.run_raw(0x060A7EE6);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(target));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
        // One popped word moves R15 up by 4; the tail jump must leave with the caller's stack
        // level.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 4));
    }
}

// Slots lie four bytes apart, slot n at A + 290 + 4n: slot 2 is 290 + 8 = 298 and slot 9 is 290 +
// 36 = 326.
constexpr uint32_t SLOT2 = A + 298, SLOT3 = A + 302, SLOT4 = A + 306, SLOT8 = A + 322, SLOT9 = A + 326;

// Slot commands come before buttons. Slots 2 and 3 share DASH and differ in the facing they set, 0
// or 1; in action 23 slot 4 is taken even with both of them set. Then the direction picks a group
// of attacks, and within it 0x0001 beats 0x0004. In the tables a facing of -1 means that the byte
// must stay as it was.
TEST(St103FourMode, CommandAndGroundAttacks) {
    const uint32_t DASH = st103::F_060A7AD6, HOP = st103::F_060A7B0C;
    struct row {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        calls want;
        uint32_t r0;
        int facing;
    };
    // clang-format off
    const row rows[] = {
        {"slot 2 wins over slot 3", 16, 1, 1, 0, 0, 0, {{DASH, 0x060A7FFC}}, 1, 0},
        {"slot 3: facing 1", 16, 0, 1, 0, 0, 0, {{DASH, 0x060A8014}}, 1, 1},
        {"in action 23: slot 4", 23, 1, 1, 1, 0, 0, {{HOP, 0x060A802E}}, 1, -1},
        {"in action 24: slot 4 waits, the buttons", 24, 0, 0, 1, 0, 0x0001, {{game::F_0606AF70, 0x060A8054}}, 1, -1},
        {"no direction, b4", 16, 0, 0, 0, 0, 0x0004, {{game::F_0606AF0C, 0x060A8082}}, 1, -1},
        {"both buttons: b1 only", 16, 0, 0, 0, 0x0080, 0x0005, {{game::F_0606AFA2, 0x060A809C}}, 1, -1},
        {"toward -X, b1", 16, 0, 0, 0, 0x0040, 0x0001, {{game::F_0606AFA2, 0x060A809C}}, 1, -1},
        {"down, b1", 16, 0, 0, 0, 0x0020, 0x0001, {{game::F_0606B058, 0x060A80F2}}, 1, -1},
        {"down, b4", 16, 0, 0, 0, 0x0020, 0x0004, {{st103::F_060A7BAC, 0x060A80FE}}, 1, -1},
        {"down and a side, b1", 16, 0, 0, 0, 0x00A0, 0x0001, {{st103::F_060A7C1C, 0x060A8110}}, 1, -1},
        {"down and a side, b4", 16, 0, 0, 0, 0x0060, 0x0004, {{st103::F_060A7C54, 0x060A811C}}, 1, -1},
        {"up and a side: nothing", 16, 0, 0, 0, 0x0090, 0x0005, {}, 0, -1},
        {"no direction, no button", 16, 0, 0, 0, 0, 0x0002, {}, 0, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The stubs return 0x55, so an R0 of 1 after an attack must come from the chooser and not
        // be left over from the callee.
        kind_rig r({DASH, HOP, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606AF3E,
                    game::F_0606B058, st103::F_060A7BAC, st103::F_060A7C1C, st103::F_060A7C54,
                    game::F_0606E0E0},
                   0x55);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(SLOT2, w.s2);
        r.f.put8(SLOT3, w.s3);
        r.f.put8(SLOT4, w.s4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        // 0x77 is no valid facing, so it shows whether the chooser wrote the byte at all.
        r.f.put8(A + act::FACING, 0x77);
        EXPECT_EQ(r.run(st103::F_060A7FC8), w.want);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing < 0 ? 0x77u : (uint32_t)w.facing);
        const bool took = !w.want.empty();
        // Only the slot that was taken is cleared; the others keep their command. DASH has two
        // call sites, so slots 2 and 3 are told apart by return address, while HOP is known by its
        // own.
        EXPECT_EQ(r.f.get8(SLOT2), took && w.want[0].second == 0x060A7FFC ? 0u : w.s2);
        EXPECT_EQ(r.f.get8(SLOT3), took && w.want[0].second == 0x060A8014 ? 0u : w.s3);
        EXPECT_EQ(r.f.get8(SLOT4), took && w.want[0].first == HOP ? 0u : w.s4);
    }
    // Action 161 and exactly one attack box, toward either side.
    for (const uint16_t held : {0x0080, 0x0040}) {
        SCOPED_TRACE(held);
        kind_rig r({game::F_0606AF3E, game::F_0606E0E0});
        const uint32_t q = game::BOX_REQUEST;
        // The 0xEE filler exposes bytes the chooser does not write: 0 to 3 and 24 to 25 must still
        // hold it.
        r.f.fill(q, q + 28, 0xEE);
        r.f.put16(A + act::HELD, held);
        r.f.put16(A + act::PRESSED, 0x0004);
        EXPECT_EQ(r.run(st103::F_060A7FC8),
                  (calls{{game::F_0606AF3E, 0x060A80AA}, {game::F_0606E0E0, 0x060A80DE}}));
        EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(q));
        EXPECT_EQ(r.f.c.r[0], 1u);
        // The request is big-endian, so 0xFF, 0xE2 at bytes 8 and 9 is the halfword -30, and 0, 32
        // at 12 and 13 is 32. The same bytes are expected for both sides, so the request is not
        // mirrored.
        const std::vector<uint8_t> want = {0xEE, 0xEE, 0xEE, 0xEE, 184, 26, 0, 8, 0xFF, 0xE2, 0, 0,    0,
                                           32,   0,    4,    0,    8,   0,  0, 0, 0,    0,    0, 0xEE, 0xEE};
        for (size_t k = 0; k < want.size(); ++k) EXPECT_EQ(r.f.get8(q + (uint32_t)k), want[k]) << k;
    }
}

// The chooser's inner entries with its frame (R14 to R11, PR) pushed.
TEST(St103FourMode, CommandChooserEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        // These are raw register values at the entry, so R4 is not the actor here; the actor goes
        // in R14. In the first two rows R0 is the offset of the word whose buttons are tested.
        uint32_t r0, r4, r5, r7, r12;
        uint16_t pressed;
        calls want;
        uint32_t result;
    };
    const row rows[] = {
        {"the button rules, no direction, b1",
         0x060A803C,
         act::PRESSED,
         4,
         0,
         0,
         0,
         0x0001,
         {{game::F_0606AF70, 0x060A8054}},
         1},
        {"the button rules reading R0's word",
         0x060A803C,
         act::HELD,
         4,
         0,
         0,
         0,
         0x0001,
         {{game::F_0606AF0C, 0x060A8082}},
         1},
        {"the other directions, b4 down",
         0x060A808C,
         0,
         1,
         0,
         0x20,
         0x20,
         0,
         {{st103::F_060A7BAC, 0x060A80FE}},
         1},
        {"the empty case", 0x060A808C, 0, 0, 0, 0, 0, 0, {}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r({game::F_0606AF70, game::F_0606AF0C, st103::F_060A7BAC});
        r.f.put16(A + act::PRESSED, w.pressed);
        // PRESSED holds 0x0001 in that row, so getting the 0x0004 attack proves that the entry
        // reads the word at R0 and not always PRESSED.
        r.f.put16(A + act::HELD, 0x0004);  // read by the second row through R0 = 418
        // The push order mirrors the frame: R14 first, PR last and so popped first.
        for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A5000Bu, 0xA5A50001u}) r.f.push_arg(v);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[11] = 1, r.f.c.r[12] = w.r12, r.f.c.r[7] = w.r7;
        r.f.c.r[0] = w.r0, r.f.c.r[4] = w.r4, r.f.c.r[5] = w.r5, r.f.c.r[2] = 0x80, r.f.c.t = 0;
        r.f.run_raw(w.entry);
        calls got;
        // The pairs are gathered by hand because run() would overwrite R4 and start without the
        // pushed frame.
        for (const call_rec &c : r.f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, w.want);
        EXPECT_EQ(r.f.c.r[0], w.result);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
        // Five popped words are 20 bytes. Together with next holding the pushed PR, this shows
        // that the epilogue took the whole frame and returned through it.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 20));
        EXPECT_EQ(gt_hex(r.f.c.r[11]), "A5A5000B");
    }
}

// Both choosers answer in R0, 1 for taken and 0 for nothing, which the check runner relies on for
// the slot commands.
TEST(St103FourMode, SlotCommandsAndAirborneAttacks) {
    struct slot_row {
        const char *name;
        uint8_t s8, s9;
        uint32_t ret, r0;
        uint8_t facing, s8_after, s9_after;
    };
    // A slot must hold exactly 1: the last row's 2 is neither taken nor cleared, and facing keeps
    // its marker. With both set, slot 8 is used up and slot 9 stays for later.
    const slot_row slots[] = {
        {"slot 8 wins: facing 0", 1, 1, 0x060A81D8, 1, 0, 0, 1},
        {"slot 9: facing 1", 0, 1, 0x060A81F2, 1, 1, 0, 0},
        {"neither", 2, 0, 0, 0, 0x77, 2, 0},
    };
    for (const slot_row &w : slots) {
        SCOPED_TRACE(w.name);
        kind_rig r({st103::F_060A7C92}, 0x55);
        r.f.put8(SLOT8, w.s8);
        r.f.put8(SLOT9, w.s9);
        r.f.put8(A + act::FACING, 0x77);
        const calls got = r.run(st103::F_060A81BE);
        EXPECT_EQ(got, (w.ret ? calls{{st103::F_060A7C92, w.ret}} : calls{}));
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(SLOT8), w.s8_after);
        EXPECT_EQ(r.f.get8(SLOT9), w.s9_after);
    }
    struct air_row {
        uint16_t held, pressed;
        uint32_t target, ret;
    };
    // Down selects the first pair of attacks, with or without a side, and its absence the second
    // pair. In the first row both buttons are pressed and 0x0001 wins; 0x0002 alone is no attack.
    const air_row air[] = {
        {0x0020, 0x0005, game::F_0606B122, 0x060A8176},
        {0x00A0, 0x0004, game::F_0606B0DE, 0x060A8188},
        {0x0010, 0x0001, game::F_0606B100, 0x060A819A},
        {0x0000, 0x0004, game::F_0606B0BC, 0x060A81AC},
        {0x0020, 0x0002, 0, 0},
    };
    for (const air_row &w : air) {
        // Held goes in the upper half and pressed in the lower, so 0x00A0 with 0x0004 reads as
        // 0x00A00004, printed in decimal as 10485764.
        SCOPED_TRACE(w.held * 0x10000 + w.pressed);
        kind_rig r({game::F_0606B122, game::F_0606B0DE, game::F_0606B100, game::F_0606B0BC});
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        const calls got = r.run(st103::F_060A814C);
        EXPECT_EQ(got, (w.target ? calls{{w.target, w.ret}} : calls{}));
        EXPECT_EQ(r.f.c.r[0], w.target ? 1u : 0u);
    }
}

}  // namespace
