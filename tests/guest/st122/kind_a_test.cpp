// Kind A: its set-up and setter tails, its per-frame steps under the stage's map and its ground button
// check, each a table of cases with the callees stubbed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/module.h"
#include "guest/st122/st122.h"
#include "harness/guest_fixture.h"

namespace {

// Guest address of the actor under test. The rig clears the bytes from here up to A + 440, and the
// tests then write only the fields a case depends on, so a field that is not set reads 0.
constexpr uint32_t A = 0x060C1000u;
// Byte offsets from A of the completed-command flags, four bytes apart. Slot n lies at 290 + 4n,
// so slot 2 is at 298 and slot 4 at 306.
constexpr uint32_t SLOT2 = 298, SLOT3 = 302, SLOT4 = 306;

// Kind A's actor zeroed, the given callees stubbed (R0 = the answer the map gives, else 0).
struct kind_a_rig {
    guest_fixture f{&st122_module};
    std::map<uint32_t, uint32_t> answers;
    explicit kind_a_rig(const std::vector<uint32_t> &stubs, std::map<uint32_t, uint32_t> r0 = {})
        : answers(std::move(r0)) {
        // The stub looks its answer up when it is called, through the captured this pointer. A rig
        // must therefore stay where it was built: copying or moving one would leave the stubs
        // reading the old object's map. An address with no answer returns 0 in R0.
        for (uint32_t a : stubs)
            f.stub(a, [this, a](sh2_ctx &c) { c.r[0] = answers.count(a) ? answers[a] : 0; });
        f.fill(A, A + 440, 0);
    }
    // Keeps the order of the calls and any repeats, so comparing it with a row checks sequence as
    // well as presence. Arguments and return addresses are left out and are read from f.calls
    // where a case needs them.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    // Enters a routine from its start, with the actor in R4 as the first argument. Entries in the
    // middle of a routine go through run_raw instead, after the test has built the stack frame and
    // registers by hand.
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

// The table ends at an entry whose address and function are both zero. An entry with just one of
// them zero does not stop the search.
bool st122_has_row(uint32_t addr) {
    for (const sh2_func_entry *e = st122_module.table; e->addr || e->fn; ++e)
        if (e->addr == addr) return true;
    return false;
}

TEST(St122KindAStarters, SetUpAndTheTails) {
    kind_a_rig r({game::F_0606C5F0, game::F_0606C612, game::F_0606C66E});
    r.run(0x0609DE24);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), "0609370C");
    EXPECT_EQ(r.f.get16(A + act::SCALE), 0x100u);
    // 0609DFD6 (the leap's tail, R2 = 1 here) and 0609DEA8 (the back step after the carried speed, a label
    // of the held setter) under the setter's frame.
    EXPECT_TRUE(st122_has_row(0x0609DEA8u));
    for (uint32_t entry : {0x0609DFD6u, 0x0609DEA8u}) {
        SCOPED_TRACE(gt_hex(entry));
        kind_a_rig t({game::F_0606C5F0, game::F_0606C612, game::F_0606C66E});
        // Builds the frame that the setter's prologue would have left: the saved R14 first, then
        // the saved PR on top. The low byte of the marker names the register, 0x0E for R14 and
        // 0x10 for PR, so a return to A5A50010 shows that the epilogue popped the words in the
        // right order.
        t.f.push_arg(0xA5A5000Eu);
        t.f.push_arg(0xA5A50010u);
        // The leap's tail uses these registers as they stand: R2 goes to the offset in R0, giving
        // CROUCH 1, and R3 becomes the speed 7.0. The back step must ignore them and write CROUCH
        // 0 and speed 3.0, which is why the values given here differ from its own.
        t.f.c.r[14] = A, t.f.c.r[0] = act::CROUCH, t.f.c.r[2] = 1, t.f.c.r[3] = 0x00070000u;
        EXPECT_EQ(gt_hex(t.f.run_raw(entry)), "A5A50010");
        const bool back = entry == 0x0609DEA8u;
        // The back step runs the whole reset sequence, while the leap's tail makes just the last
        // of those calls, as its entry lies beyond the first two.
        const std::vector<uint32_t> reset = {game::F_0606C5F0, game::F_0606C612, game::F_0606C66E},
                                    face = {game::F_0606C66E};
        EXPECT_EQ(t.called(), back ? reset : face);
        EXPECT_EQ(t.f.get8(A + act::CROUCH), back ? 0 : 1);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VX)), back ? "00030000" : "00070000");
    }
}

TEST(St122KindASteps, CheckStep) {
    const uint32_t WALK = st122::F_0609E9F6, CMD = st122::F_0609EDC6, GROUND = st122::F_0609EBA6,
                   AIR = st122::F_0609ED1C;
    // The bits of checks choose which checks run. Comparing the rows gives 0x02 for the ground
    // buttons and 0x08 for the air check, with 0x01 and 0x04 left for the walk and command checks.
    // A pending reaction overrides them all.
    struct row {
        const char *name;
        uint8_t checks, reaction;
        uint32_t cmd_r0, ground_r0;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"a reaction pending: nothing", 0x0F, 1, 0, 0, {}},
        {"all four, none starts", 0x0F, 0, 0, 0, {WALK, CMD, GROUND, AIR}},
        {"the command check ends it", 0x0F, 0, 1, 0, {WALK, CMD}},
        {"a result tested by its low byte", 0x0F, 0, 0x100, 0x200, {WALK, CMD, GROUND, AIR}},
        {"the ground button check ends it", 0x0A, 0, 0, 1, {GROUND}},
        {"the air check alone", 0x08, 0, 0, 0, {AIR}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The walk check answers 1 in all rows, yet the checks after it still run, so its result
        // must not end the step. The command and ground results do end it, but by their low byte:
        // 0x100 and 0x200 count as zero.
        kind_a_rig r({WALK, CMD, GROUND, AIR}, {{WALK, 1}, {CMD, w.cmd_r0}, {GROUND, w.ground_r0}});
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(st122::F_0609EF28);
        EXPECT_EQ(r.called(), w.calls);
    }
    // 0609EF50: the command check's return point, R0 = its result.
    for (uint32_t r0 : {1u, 0u}) {
        kind_a_rig r({GROUND, AIR});
        // Ground and air stay enabled, so a zero command result must show both calls and a nonzero
        // one must show none.
        r.f.put8(A + act::CHECKS, 0x0A);
        r.f.push_arg(0xA5A5000Eu);
        r.f.push_arg(0xA5A50010u);
        r.f.c.r[14] = A, r.f.c.r[0] = r0;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609EF50u)), "A5A50010");
        const std::vector<uint32_t> none, both = {GROUND, AIR};
        EXPECT_EQ(r.called(), r0 ? none : both);
    }
}

// Covers two dispatchers that run after the checks have set the actor up. The motion step picks a
// routine by mode and may run the check step again in the same pass; the reaction step may start
// action 192 before it jumps to a reaction routine.
TEST(St122KindASteps, MotionAndReactionSteps) {
    const uint32_t M26 = st122::F_0609E12C, M27 = st122::F_0609E244, M28 = st122::F_0609E2A8,
                   M29 = st122::F_0609E530, GAME = game::F_0606943C, CHECKS = st122::F_0609EF28;
    struct row {
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
    };
    // Modes 26 to 29 have routines of their own, and the rest go to the game's. Modes 25 and 30
    // sit just outside that range on either side, and 255 is the largest value the byte can hold.
    for (const row &w : {row{26, 0, {M26}}, row{27, 1, {M27, CHECKS}}, row{28, 2, {M28}}, row{29, 0, {M29}},
                         row{25, 0, {GAME}}, row{30, 1, {GAME, CHECKS}}, row{255, 0, {GAME}}}) {
        SCOPED_TRACE("mode " + std::to_string(w.mode) + " rerun " + std::to_string(w.rerun));
        kind_a_rig r({M26, M27, M28, M29, GAME, CHECKS});
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.run(st122::F_0609EF82);
        EXPECT_EQ(r.called(), w.calls);
        // The re-run request is honoured and cleared when it is exactly 1. The value 2 neither
        // calls the check step nor gets cleared, so the byte cannot be treated as a plain nonzero
        // flag.
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun == 1 ? 0 : w.rerun);
    }
    // 0609EFBA, mode 29's case inside the held step (R14 = the actor, R14 and PR pushed): the mode-29
    // routine whatever the mode byte, then the re-run test.
    for (uint8_t rerun : {0, 1}) {
        SCOPED_TRACE("mode-29 case, rerun " + std::to_string(rerun));
        kind_a_rig r({M29, GAME, CHECKS});
        // Mode 26 is planted on purpose: if this entry read the mode byte again, it would choose
        // the routine for 26 and the expected call to mode 29's would be missing.
        r.f.put8(A + act::MOTION, 26);
        r.f.put8(A + act::RERUN, rerun);
        r.f.push_arg(0xA5A5000Eu);
        r.f.push_arg(0xA5A50010u);
        r.f.c.r[14] = A;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609EFBAu)), "A5A50010");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
        const std::vector<uint32_t> want =
            rerun ? std::vector<uint32_t>{M29, CHECKS} : std::vector<uint32_t>{M29};
        EXPECT_EQ(r.called(), want);
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    }
    // Action 192 needs three things together: an action from 96 to 98, a negative AX and the
    // 0x0004 bit in PRESSED. The last jump is chosen separately, by whether the pending reaction
    // is 184, so the final row still has the action 192 call in front of the own starter.
    const uint32_t A192 = game::F_0606B144, OWN = st122::F_0609DEE6, REACT = game::F_06069540;
    struct reaction {
        const char *name;
        uint8_t action, pending;
        uint32_t ax;
        // Tested as a bit, not as a whole value: 0x0404 passes because 0x0004 is among its bits,
        // while 0x0003 fails.
        uint16_t pressed;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const reaction reactions[] = {
        {"action 96 slowing, 0x0004: action 192, then the reaction", 96, 0, 0xFFFF0000u, 4, {A192, REACT}},
        {"action 98", 98, 0, 0x80000000u, 0x0404, {A192, REACT}},
        {"not slowing", 97, 0, 0, 4, {REACT}},
        {"action 95", 95, 0, 0xFFFF0000u, 4, {REACT}},
        {"action 99", 99, 0, 0xFFFF0000u, 4, {REACT}},
        {"0x0004 not pressed", 97, 0, 0xFFFF0000u, 0x0003, {REACT}},
        {"reaction 184: the own starter", 97, 184, 0xFFFF0000u, 4, {A192, OWN}},
    };
    // clang-format on
    for (const reaction &w : reactions) {
        SCOPED_TRACE(w.name);
        kind_a_rig r({A192, OWN, REACT});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.pending);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st122::F_0609EFEC);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        // A jump leaves PR as the step's caller set it, here the sentinel, so the target returns
        // straight to that caller. An ordinary call would have put an address inside the step in
        // PR.
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
    }
}

TEST(St122KindAChecks, GroundButtons) {
    const uint32_t DASH = st122::F_0609DE32, BACK = st122::F_0609DE64, STEP = st122::F_0609DE9E,
                   BOX = game::F_0606E0E0;
    // The rows follow the order of the decision. Completed slots come first, 2 before 3 before 4,
    // then the button with the held direction. In HELD 0x10 is up, 0x20 down, and 0x40 and 0x80
    // the two sides. Up blocks the buttons, down outranks a side, 0x0001 outranks 0x0004, and bits
    // such as 0x0F00 do not count as a direction.
    struct row {
        const char *name;
        uint8_t action;
        std::vector<uint32_t> slots;  // completed flags set
        uint16_t held, pressed;
        uint32_t r0;
        std::vector<uint32_t> calls;
        int facing;  // -1 kept
        // Just the slot that was acted on is used up. With slots 2, 3 and 4 all set, the dash
        // clears slot 2 and the other two remain for a later pass.
        std::vector<uint32_t> cleared;
    };
    // clang-format off
    const row rows[] = {
        {"slot 2: the dash toward larger X", 16, {SLOT2, SLOT3, SLOT4}, 0, 1, 1, {DASH}, 0, {SLOT2}},
        {"slot 3: the dash toward smaller X", 16, {SLOT3, SLOT4}, 0, 1, 1, {DASH}, 1, {SLOT3}},
        {"slot 4: the back jump", 16, {SLOT4}, 0, 1, 1, {BACK}, -1, {SLOT4}},
        {"in action 23 slots 2 and 3 wait", 23, {SLOT2, SLOT3, SLOT4}, 0, 0, 1, {BACK}, -1, {SLOT4}},
        {"in action 24 slot 4 waits", 24, {SLOT4}, 0, 1, 1, {game::F_0606AF70}, -1, {}},
        {"no direction, 0x0001", 16, {}, 0, 5, 1, {game::F_0606AF70}, -1, {}},
        {"no direction, 0x0004", 16, {}, 0x0F00, 4, 1, {game::F_0606AF0C}, -1, {}},
        {"a side, 0x0001", 16, {}, 0x80, 1, 1, {game::F_0606AFA2}, -1, {}},
        {"a side, 0x0004: the back step and its box", 16, {}, 0x40, 4, 1, {STEP, BOX}, -1, {}},
        {"down, 0x0001", 16, {}, 0x20, 1, 1, {game::F_0606B058}, -1, {}},
        {"down, 0x0004", 16, {}, 0x20, 4, 1, {game::F_0606AFD4}, -1, {}},
        {"down and a side: the low actions", 16, {}, 0xA0, 4, 1, {game::F_0606AFD4}, -1, {}},
        {"down and a side, 0x0001", 16, {}, 0x60, 1, 1, {game::F_0606B058}, -1, {}},
        {"up: nothing", 16, {}, 0x10, 5, 0, {}, -1, {}},
        {"up and a side: nothing", 16, {}, 0x90, 5, 0, {}, -1, {}},
        {"no button", 16, {}, 0x20, 2, 0, {}, -1, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_a_rig r({DASH, BACK, STEP, BOX, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2,
                      game::F_0606B058, game::F_0606AFD4});
        // A filler that the back step does not write at +4, so the rows without a box can show
        // that the request was left alone.
        r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        r.f.put8(A + act::ACTION, w.action);
        // 7 is neither of the two facings the dashes write, 0 and 1, so a facing that was kept can
        // be told from one that was written.
        r.f.put8(A + act::FACING, 7);
        for (uint32_t s : w.slots) r.f.put8(A + s, 1);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st122::F_0609EBA6);
        // R0 is 1 when a row starts something and 0 when it does not. The check step relies on
        // this result to decide whether the air check still runs.
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing < 0 ? 7 : w.facing);
        for (uint32_t s : {SLOT2, SLOT3, SLOT4}) {
            const bool set = std::count(w.slots.begin(), w.slots.end(), s) != 0;
            const bool cleared = std::count(w.cleared.begin(), w.cleared.end(), s) != 0;
            EXPECT_EQ(r.f.get8(A + s), set && !cleared ? 1 : 0) << "slot flag +" << s;
        }
        // The back step is the one row with two calls, so the count serves to pick it out. A new
        // row with two calls would also be held to this box.
        if (w.calls.size() == 2) {
            EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 184);
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 5), 26);
            // Nine 16-bit words from +6 to +22, which end exactly at the 24 bytes filled above.
            // 0xFFD0 is -48 when read as signed.
            const uint16_t geometry[] = {8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0};
            for (int i = 0; i < 9; ++i) EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 6 + 2 * i), geometry[i]) << i;
        } else {
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 0xEE) << "no box";
        }
    }
    // 0609EBF0: slot 3's dash under the frame (R13 = 0, R11 = 1, the local word on top).
    kind_a_rig r({DASH});
    r.f.put8(A + SLOT3, 1);
    // The frame from the bottom up is R14, R13, R11, PR and one local word. The local lies on top,
    // so it must be dropped before PR is popped.
    for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Bu, 0xA5A50010u, 0u}) r.f.push_arg(v);
    r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[11] = 1;
    // One bit for each register that the epilogue loads from the markers: 11, 13 and 14.
    r.f.may_change = (1u << 11) | (1u << 13) | (1u << 14);
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609EBF0u)), "A5A50010");
    EXPECT_EQ(r.called(), std::vector<uint32_t>{DASH});
    EXPECT_EQ(r.f.get8(A + act::FACING), 1);
    EXPECT_EQ(r.f.get8(A + SLOT3), 0);
    EXPECT_EQ(r.f.c.r[0], 1u);
}

// Follows mode 29 through its frames: charging in frame 1, release and slide in frame 2, nothing
// in frame 3. The animation's end is tested ahead of these and leaves by a jump, to one routine
// for a negative gauge and to another for zero.
TEST(St122KindAModes, ChargedBurst) {
    const uint32_t SPAWN = game::F_060780CA, RND = k0::F_06012336, ABS = k0::F_0601BBBC, SIN = k0::F_06009764,
                   COS = k0::F_06009772, FX = game::F_0606F9C2, PAY = game::F_0606D428,
                   COUNT = k0::F_060094F4, NEW = k0::F_06009478, STATS = game::F_0606F434,
                   SOUND = k0::F_060082B4;
    // Where the stubbed allocator places the projectile. Returning 0 instead stands for no free
    // run, and the slide must then go on without it.
    const uint32_t O = 0x060C3800u;
    struct row {
        const char *name;
        uint8_t frame, end;
        int16_t gauge;
        uint16_t timer, pressed;
        uint32_t counter, vx, free_run;
        uint32_t tail;  // the end's jump, 0: a return
        uint8_t frame_after;
        // Speeds are 16.16 fixed point. Charging adds 4 to the counter, and the rows without an
        // accepted press end at -2.0 for 64 and -3.0 for 104. The slide adds 0.25 a step: -2.0
        // becomes -1.75, and -0.25 becomes 0, which moves the actor to frame 3.
        uint32_t counter_after, vx_after;
    };
    // clang-format off
    const row rows[] = {
        {"the end, gauge negative: action 9", 1, 1, -1, 0, 0, 64, 0, O, game::F_0606C4EC, 1, 64, 0},
        {"the end: standing", 2, 1, 0, 0, 0, 64, 0, O, game::F_0606AA00, 2, 64, 0},
        {"charging from 60: the push-back -2.0", 1, 0, 5, 1, 0x1005, 60, 0, O, 0, 1, 64, 0xFFFE0000u},
        {"charging, a press once the timer passed 1: frame 3 early", 1, 0, 5, 2, 0x1000, 24, 0, O, 0, 2, 28, 0},
        {"charging, no press", 1, 0, 5, 9, 0x0002, 100, 0, O, 0, 1, 104, 0xFFFD0000u},
        {"the release: the projectile, the slide", 2, 0, 5, 0, 0, 96, 0xFFFE0000u, O, 0, 2, 96, 0xFFFE4000u},
        {"the release, no free run: the slide alone", 2, 0, 5, 0, 0, 96, 0xFFFE0000u, 0, 0, 2, 96, 0xFFFE4000u},
        {"the slide's last step: frame 3", 2, 0, 5, 3, 0, 96, 0xFFFFC000u, O, 0, 3, 96, 0},
        {"frame 3: nothing", 3, 0, 5, 0, 0, 96, 0x11110000u, O, 0, 3, 96, 0x11110000u},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_a_rig r({SPAWN, SIN, COS, FX, PAY, STATS, SOUND, game::F_0606CCFC, game::F_0606CD04,
                      game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606C4EC,
                      game::F_0606AA00},
                     {{SIN, 0x0100}, {COS, 0xFF00}});
        r.f.stub_ret(RND, 0x12345);
        r.f.stub(ABS, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        r.f.stub_ret(COUNT, 3);
        r.f.stub_ret(NEW, w.free_run);
        // This helper takes the dividend in R1 and the divisor in R0, not in the usual argument
        // registers, and answers in R0. The division is signed.
        r.f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        r.f.fill(O, O + 320, 0x55);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put32(A + act::MOTION_WORD, w.counter);
        r.f.put32(A + act::VX, w.vx);
        // X is 256.0 and the height below is 80.0. With facing 1 a point 60.0 ahead and 44.0 up is
        // therefore 196.0 and 36.0, the 00C40000 and 00240000 expected further down.
        r.f.put32(A + act::X, 0x01000000u);
        r.f.put32(A + act::HEIGHT, 0x00500000u);
        r.f.put16(A + act::SCALE, 0x100);
        r.f.put8(A + act::FACING, 1);
        r.f.put16(A + act::DEPTH_BIAS, 0x20);
        r.run(st122::F_0609E530);
        if (w.tail) {
            EXPECT_EQ(r.called(), std::vector<uint32_t>{w.tail});
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            // The end's jump skips the frame's work, so the field checks below do not apply to it.
            continue;
        }
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), w.counter_after);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx_after));
        const auto calls = r.called();
        const size_t effects = std::count(calls.begin(), calls.end(), FX);
        EXPECT_EQ(effects, w.frame == 1 ? 4u : 0u);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), SPAWN), w.frame == 1 ? 2 : 0);
        const bool released = w.frame == 2 && w.timer == 0;
        // The allocator is asked once on the release even when it has nothing to give. It depends
        // on the timer being 0, so later slide steps in frame 2 make no second projectile.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), NEW), released ? 1 : 0);
        // In the sum below the division truncates first: 0xFF00 / 512 is 127. For counter 60 that
        // gives 127 x 60 x 256 = 0x001DC400, and 0x00240000 less this is 0x00063C00. The counter
        // is the value before this step adds 4. For counter 100 the product is larger than the
        // height, and the result wraps to a negative coordinate.
        if (w.frame == 1) {
            EXPECT_EQ(r.f.calls[std::find(calls.begin(), calls.end(), PAY) - calls.begin()].r[5], 1u);
            // The point 60.0 ahead (facing 1: smaller X) and 44.0 up; r = counter x scale / 256.
            EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 8)),
                      gt_hex(0x00240000u - (0xFF00u / 512u) * w.counter * 256u));
        }
        if (released && w.free_run) {
            EXPECT_EQ(r.f.get8(O + 86), 15u);
            EXPECT_EQ(r.f.get8(O + 263), 43u);
            EXPECT_EQ(gt_hex(r.f.get32(O + 124)), "00C40000") << "60.0 toward smaller X";
            EXPECT_EQ(gt_hex(r.f.get32(O + 128)), "00240000");
            EXPECT_EQ(gt_hex(r.f.get32(O + 148)), "00001000");
            EXPECT_EQ(r.f.get16(O + 164), 96u) << "the scale r";
            EXPECT_EQ(r.f.get16(O + 174), 0x21u);
            EXPECT_EQ(gt_hex(r.f.get32(O + 8)), gt_hex(A));
            EXPECT_EQ(r.f.calls.back().r[4], 29u) << "sound 29";
        }
        // The move uses the speed from before the 0.25 is added. For -2.0 with facing 1, X goes
        // from 256.0 to 258.0.
        if (w.frame == 2) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x01000000u - w.vx))
                << "the slide away from the facing";
        }
    }
}

TEST(St122KindAModes, InnerEntries) {
    const uint32_t O = 0x060C3800u;
    // 0609E36E and 0609E3AE: the first projectile's fields from their points on, then frame 4's end. The
    // registers rule from there: the heading is R1's (0x222, not 128) and the stat copy is called through
    // R3 (set by 0609E36E's path, taken as given at 0609E3AE).
    constexpr uint32_t COPY = 0x06061234u;
    for (uint32_t entry : {0x0609E36Eu, 0x0609E3AEu}) {
        SCOPED_TRACE(gt_hex(entry));
        kind_a_rig r({game::F_0606F434, k0::F_060082B4, game::F_0606AA00, COPY});
        // The filler shows which fields an entry wrote. The later entry skips the writes to +140,
        // +164 and +176, which must still read as 0x55 bytes.
        r.f.fill(O, O + 320, 0x55);
        r.f.put8(A + act::FRAME, 4);
        r.f.put8(A + act::FACING, 1);
        r.f.put16(A + act::SCALE, 0x80);
        r.f.put8(A + act::SAVED_SIDE, 7);
        // Saved R14, R13, R12 and PR, with one more word on top that has to come off before PR.
        for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A50010u, 0xA5A50011u}) r.f.push_arg(v);
        // R13 and R5 both point at the projectile, and R12 supplies the zero. R0 holds the field
        // offset each entry expects at its point: 140 for the earlier one, act::BIT for the later.
        r.f.c.r[14] = A, r.f.c.r[13] = O, r.f.c.r[12] = 0, r.f.c.r[0] = entry == 0x0609E36Eu ? 140 : act::BIT;
        r.f.c.r[1] = 0x222, r.f.c.r[3] = COPY, r.f.c.r[5] = O;
        const bool rest = entry == 0x0609E36Eu;
        EXPECT_EQ(gt_hex(r.f.run_raw(entry)), "A5A50010");
        // From the earlier entry R3 is loaded with the game's stat routine, so the planted COPY is
        // not called. From the later one R3 is used as given, and COPY is called in its place.
        const std::vector<uint32_t> want = {rest ? game::F_0606F434 : COPY, k0::F_060082B4};
        EXPECT_EQ(r.called(), want);
        EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(O));
        EXPECT_EQ(r.f.get8(O + 261), 7u);
        EXPECT_EQ(gt_hex(r.f.get32(O + 8)), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get32(O + 140), rest ? 0u : 0x55555555u);
        EXPECT_EQ(r.f.get16(O + 176), rest ? 0x222u : 0x5555u);
        EXPECT_EQ(r.f.get16(O + 164), rest ? 0xC0u : 0x5555u) << "1.5 times the scale";
    }
    // 0609E818: the release frame with T = 0 slides only.
    kind_a_rig r({});
    // Saved R14 down to R8, then PR, a further word and a local. The local's value is of no
    // account, but its room on the stack is.
    for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0x10u, 0x11u, 0u}) r.f.push_arg(0xA5A50000u + v);
    r.f.put8(A + act::FRAME, 2);
    // The rig's cleared actor has facing 0 and X 0, so -1.0 is added as it stands and X becomes
    // FFFF0000. The speed then eases by 0.25 to -0.75, which is FFFF4000.
    r.f.put32(A + act::VX, 0xFFFF0000u);
    r.f.c.r[14] = A, r.f.c.r[8] = 0, r.f.c.r[9] = 256, r.f.c.t = 0;
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609E818u)), "A5A50010");
    EXPECT_TRUE(r.f.calls.empty());
    EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "FFFF0000") << "facing 0: X + the speed";
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFF4000");
}

}  // namespace
