// The second stage character's choices and computer control: its ground button table and box, the air
// choice, the two special-command choices' slot order, buttons and facings; the control task's states
// and the decisions by distance, height and draws.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"

namespace {

// Drives one actor's choices and the control task that plays it, with setters stubbed so that a
// choice shows as a recorded call. The choices read pad bits or completed command flags, call at
// most one setter and return 1 or 0 in R0. The control task keeps its own record, moves through
// numbered states and reaches the decisions only when an opponent is found. The decisions write
// pad bits or arm a command flag instead of calling a setter, and those are fields that the
// choices read.
constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u, CTL = 0x060C0000u;

// Zeroes the record so that a test need only set the fields it depends on, and passes the actor in
// R4, where the choices take it.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

// Leaves two k0 routines out so that the expected lists name only the calls a test is about;
// F_0601BBBC is the magnitude helper stubbed in the decisions test. Checks on registers use
// f.calls, which still holds everything.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> got;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_06012336 && c.addr != k0::F_0601BBBC) got.push_back(c.addr);
    return got;
}

TEST(St211CharBChoices, GroundButtons) {
    // A command slot takes 4 bytes and its completed flag is byte 2, so slot 2 is at COMMANDS + 10
    // and slot 4 at COMMANDS + 18.
    const uint32_t AWAY = act::COMMANDS + 4 * 2 + 2, HOP = act::COMMANDS + 4 * 4 + 2;
    struct row {
        const char *name;
        // With away and hop both set, the side step wins. Action 24 with hop set takes nothing and
        // returns 0.
        uint8_t action, away, hop;
        uint16_t held, pressed;
        uint32_t setter;  // 0: none
    };
    // clang-format off
    const row rows[] = {
        {"side step: its own setter", 16, 1, 1, 0, 0, st211::F_060996CE},
        {"backward step: its own setter", 16, 0, 1, 0, 0, st211::F_06099700},
        {"in the backward step no step back", 24, 0, 1, 0, 0, 0},
        {"a direction, button 4: its own 161", 16, 0, 0, 0x0040, 0x0004, st211::F_06099760},
        {"0x20, button 4: GAME.BIN's 168", 16, 0, 0, 0x0020, 0x0004, game::F_0606AFD4},
        {"0x20 with a direction, both: 170", 16, 0, 0, 0x0060, 0x0005, game::F_0606B058},
        {"still, button 1", 16, 0, 0, 0x0000, 0x0001, game::F_0606AF70},
        {"the jump bit alone", 16, 0, 0, 0x0010, 0x0004, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        actor(f);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + AWAY, w.away);
        f.put8(A + HOP, w.hop);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        if (w.setter) f.stub(w.setter);
        // Stubbed in every row, though only 161 may reach it, so a stray call is recorded and
        // breaks the comparison.
        f.stub(game::F_0606E0E0);
        // 0x5A marks bytes that were not written; even for 161 the first four must keep it.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x5A);
        f.run(st211::F_06099E6C);
        EXPECT_EQ(f.c.r[0], w.setter ? 1u : 0u);
        std::vector<uint32_t> want;
        if (w.setter) want.push_back(w.setter);
        // Order counts: the box call comes after the setter.
        if (w.setter == st211::F_06099760) want.push_back(game::F_0606E0E0);
        EXPECT_EQ(addrs(f), want);
        if (w.setter == st211::F_06099760) {
            // The SH-2 stores the high byte first, so FF E0 read as one halfword is -32 and 0, 16
            // is 16.
            EXPECT_EQ(f.get_bytes(game::BOX_REQUEST, 24),
                      (std::vector<uint8_t>{0x5A, 0x5A, 0x5A, 0x5A, 184, 26, 0, 8,  0xFF, 0xE0, 0, 0,
                                            0,    16,   0,    16,   0,   8,  0, 32, 0,    0,    0, 0}));
        } else {
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 0x5Au) << "the box only for 161";
        }
    }
}

TEST(St211CharBChoices, AirButtons) {
    // Button 1 is tried first, so 0x0005 gives the drop even with 0x20 held. In action 178 button
    // 1 is passed over and the same 0x0005 falls through to button 4, where 0x20 decides between
    // the high jump and the long one.
    struct row {
        const char *name;
        uint8_t action;
        uint16_t held, pressed;
        uint32_t setter;
    };
    // clang-format off
    const row rows[] = {
        {"button 1: the drop", 176, 0x0000, 0x0001, st211::F_06099840},
        {"button 1 and 4: the drop", 176, 0x0020, 0x0005, st211::F_06099840},
        {"dropping: button 1 nothing", 178, 0x0000, 0x0001, 0},
        {"dropping: button 4 still the long jump", 178, 0x0000, 0x0005, st211::F_060997A4},
        {"button 4 with 0x20: the high jump", 176, 0x0020, 0x0004, st211::F_060997DA},
        {"no button", 176, 0x0020, 0x0002, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        actor(f);
        f.put8(A + act::ACTION, w.action);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        if (w.setter) f.stub(w.setter);
        f.run(st211::F_0609A002);
        EXPECT_EQ(f.c.r[0], w.setter ? 1u : 0u);
        EXPECT_EQ(addrs(f), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        // The choice itself writes nothing; any change to the actor is left to the setter, which
        // is a stub here.
        f.expect_ram_only({});
    }
}

TEST(St211CharBChoices, SpecialCommands) {
    struct row {
        const char *name;
        uint32_t at;
        // For 0x14, bits 2 and 4 complete slots 10 and 12. Slot 10 is served first and loses its
        // flag, which leaves 0x10 for a later call.
        uint8_t completed;  // bit 0: slot 1, bit 1: slot 8, bits 2 to 5: slots 10 to 13
        // These choices read CHANGED, where the button tables above read PRESSED. A completed
        // command whose button is not there keeps its flag and is not lost.
        uint16_t changed;
        uint32_t setter;
        // Slots 10 and 12 set the facing to 0, slots 11 and 13 to 1. The starting 0x11 is neither,
        // so it shows that slots 1 and 8 leave the facing alone.
        int facing;  // -1: left as it was (0x11)
        uint8_t completed_after;
    };
    // The short form passes over slots 10 and 11 even when both are complete and both buttons are
    // down: 0x0C comes back as 0x0C.
    const uint32_t FULL = st211::F_0609A058, SHORT = st211::F_0609A1F4;
    // clang-format off
    const row rows[] = {
        {"slot 1 whatever the buttons", FULL, 0x3F, 0x0000, game::F_0606C55E, -1, 0x3E},
        {"slot 8, button 1: at the camera", FULL, 0x02, 0x0001, st211::F_06099A44, -1, 0x00},
        {"slot 8, buttons 1 and 4: left of it", FULL, 0x02, 0x0005, st211::F_06099A08, -1, 0x00},
        {"slot 8, button 2: right of it", FULL, 0x02, 0x0002, st211::F_06099A7C, -1, 0x00},
        {"slot 8 waits, slot 10 served", FULL, 0x06, 0x0000, 0, -1, 0x06},
        {"slot 10, button 1: the slow leap", FULL, 0x04, 0x0001, st211::F_0609988A, 0, 0x00},
        {"slot 11, button 4: the fast leap", FULL, 0x08, 0x0004, st211::F_060998D0, 1, 0x00},
        {"slots 10 and 12, both buttons: slot 10's button 1", FULL, 0x14, 0x0005, st211::F_0609988A, 0, 0x10},
        {"slot 12, button 4: the long rush", FULL, 0x10, 0x0004, st211::F_06099948, 0, 0x00},
        {"slot 13, button 1: the rush", FULL, 0x20, 0x0001, st211::F_06099916, 1, 0x00},
        {"button 2 alone serves none of 10 to 13", FULL, 0x3C, 0x0002, 0, -1, 0x3C},
        {"short: slot 12, button 1", SHORT, 0x10, 0x0001, st211::F_06099916, 0, 0x00},
        {"short: slot 13, button 4", SHORT, 0x20, 0x0004, st211::F_06099948, 1, 0x00},
        {"short: slots 10 and 11 are not its own", SHORT, 0x0C, 0x0005, 0, -1, 0x0C},
        {"short: both, slot 12 first", SHORT, 0x30, 0x0005, st211::F_06099916, 0, 0x20},
    };
    // clang-format on
    const unsigned slots[] = {1, 8, 10, 11, 12, 13};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        actor(f);
        f.put8(A + act::FACING, 0x11);
        for (unsigned k = 0; k < 6; ++k) f.put8(A + act::COMMANDS + 4 * slots[k] + 2, (w.completed >> k) & 1);
        f.put16(A + act::CHANGED, w.changed);
        if (w.setter) f.stub(w.setter);
        f.run(w.at);
        EXPECT_EQ(f.c.r[0], w.setter ? 1u : 0u);
        EXPECT_EQ(addrs(f), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            EXPECT_EQ(c.r[13], 0u);
            EXPECT_EQ(c.r[12], 1u);
        }
        EXPECT_EQ((int)f.get8(A + act::FACING), w.facing < 0 ? 0x11 : w.facing);
        uint8_t after = 0;
        // Packs the flags back in the order of slots[], so the comparison catches a flag cleared
        // by mistake as well as one left behind.
        for (unsigned k = 0; k < 6; ++k) after |= f.get8(A + act::COMMANDS + 4 * slots[k] + 2) << k;
        EXPECT_EQ(after, w.completed_after);
    }
}

TEST(St211CharBControl, States) {
    const uint32_t RESET = game::F_0606C5F0, PICK = game::F_0606ECF2, STEER = game::F_0606C70E,
                   NEAR = game::F_0606EA28, DECIDE = st211::F_0609A5C6, FREE = k0::F_060093FA;
    struct row {
        const char *name;
        // The actor is looked at before the hold: run 0 or actor state 2 frees the task even while
        // held. The hold comes next and the pads are cleared after that, so all these rows keep
        // their pads.
        uint16_t state, actor_state, run;
        uint8_t hold;
        int16_t countdown;
        // nearest is what the search returns; 0 means no opponent, and DECIDE is then not called.
        uint32_t target, nearest;
        uint32_t x;             // the actor's X (the left edge is at 0x01800000)
        // In state 18, 10 of 10 points keeps the state and 9 of 10 goes back to 16, unless the
        // actor is too far left and ends instead.
        int16_t points, limit;  // +242, +244
        std::vector<uint32_t> calls;
        uint16_t state_after;
        bool pads_cleared;
    };
    // The edge is at 384.0 in 16.16. NEAR_X is 144.0, or 240.0 to its left; FAR_X is one unit
    // under 128.0, so just over 256.0 away, and that ends the actor.
    constexpr uint32_t NEAR_X = 0x00900000u, FAR_X = 0x007FFFFFu;
    // clang-format off
    const row rows[] = {
        {"0 waits for the actor", 0, 0, 4, 0, 5, 0, 0, NEAR_X, 0, 0, {}, 0, true},
        {"0: set up, then 16", 0, 1, 4, 0, 5, 0, 0, NEAR_X, 0, 0, {RESET}, 16, true},
        {"1: set up, then 17", 1, 1, 4, 0, 5, 0, 0, NEAR_X, 0, 0, {RESET}, 17, true},
        {"2: set up, then 18", 2, 1, 4, 0, 5, 0, 0, NEAR_X, 0, 0, {RESET}, 18, true},
        {"16 run out: a new target", 16, 1, 4, 0, 0, 0, 0, NEAR_X, 0, 0, {PICK, STEER, NEAR}, 16, true},
        {"16 counting, steering, deciding", 16, 1, 4, 0, 3, 0x060C3000, O, NEAR_X, 0, 0, {STEER, NEAR, DECIDE}, 16, true},
        {"17 only decides", 17, 1, 4, 0, 0, 0x060C3000, O, NEAR_X, 0, 0, {NEAR, DECIDE}, 17, true},
        {"17 without an opponent", 17, 1, 4, 0, 0, 0, 0, NEAR_X, 0, 0, {NEAR}, 17, true},
        {"18 decides, then waits at full points", 18, 1, 4, 0, 0, 0, O, NEAR_X, 10, 10, {NEAR, DECIDE}, 18, true},
        {"18 hurt: back to 16", 18, 1, 4, 0, 0, 0, 0, NEAR_X, 9, 10, {NEAR}, 16, true},
        {"18 far left: the actor ends", 18, 1, 4, 0, 0, 0, 0, FAR_X, 9, 10, {NEAR}, 48, true},
        {"held: nothing", 16, 1, 4, 1, 3, 0, 0, NEAR_X, 0, 0, {}, 16, false},
        {"the actor ending, even held", 16, 2, 4, 1, 3, 0, 0, NEAR_X, 0, 0, {FREE}, 49, false},
        {"the actor freed", 17, 1, 0, 0, 3, 0, 0, NEAR_X, 0, 0, {FREE}, 49, false},
        {"49 frees the record", 49, 1, 4, 0, 3, 0, 0, NEAR_X, 0, 0, {FREE}, 49, true},
        {"another state returns", 20, 1, 4, 0, 3, 0, 0, NEAR_X, 0, 0, {}, 20, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        f.fill(CTL, CTL + 36, 0);
        // With 0x11 in each byte, an untouched pad halfword reads 0x1111 and an untouched flag
        // byte 0x11.
        f.fill(A, A + 440, 0x11);
        f.put16(CTL + ctl::STATE, w.state);
        f.put32(CTL + ctl::ACTOR, A);
        f.put32(CTL + ctl::TARGET, w.target);
        f.put16(CTL + ctl::RETARGET, (uint16_t)w.countdown);
        f.put16(A + act::STATE, w.actor_state);
        f.put16(A + act::RUN, w.run);
        f.put32(A + act::X, w.x);
        f.put16(A + act::POINTS, (uint16_t)w.points);
        f.put16(A + act::POINTS_MAX, (uint16_t)w.limit);
        f.put32(game::CAMERA + cam::EDGE_L, 0x01800000);
        f.put8(k0::STORY_EVENT, w.hold);
        f.stub_ret(NEAR, w.nearest);
        f.stub_ret(PICK, 0x060C3000u);
        f.random_script({0x1234});
        for (uint32_t a : {RESET, STEER, DECIDE, FREE}) f.stub(a);
        f.c.r[4] = CTL;
        f.run_raw(0x0609A3E8);
        EXPECT_EQ(addrs(f), w.calls);
        EXPECT_EQ(f.get16(CTL + ctl::STATE), w.state_after);
        for (uint32_t pad : {act::HELD, act::PRESSED, act::CHANGED}) {
            EXPECT_EQ(f.get16(A + pad), w.pads_cleared ? 0u : 0x1111u) << pad;
        }
        // The stack pointer must be back at the top on each path, including those that leave by a
        // jump.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        for (const call_rec &c : f.calls) {
            // DECIDE, FREE and STEER take the control record, the others the actor; mixing them up
            // would read one record with the other's offsets.
            if (c.addr == DECIDE || c.addr == FREE || c.addr == STEER) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(CTL));
            } else {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
            // State 18 has to call DECIDE and come back, since its points and distance tests
            // follow. In 16 and 17 nothing follows, so DECIDE is a jump.
            const bool jump = c.addr == FREE || (c.addr == DECIDE && w.state != 18);
            if (jump) {
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a jump, the frame popped";
            }
        }
        // Set-up adds 16 to the state, so 0, 1 and 2 become 16, 17 and 18, and puts the actor at
        // rest in action 16. Only the start from 2 sets BOUNDS_OFF; the other two leave the fill's
        // 0x11.
        if (w.state <= 2 && w.actor_state == 1) {
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(f.get32(A + act::VX), 0u);
            EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
            EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), w.state == 2 ? 1u : 0x11u);
        }
        if (w.state == 16 && w.countdown == 0) {
            // 0x1234 & 0x4FF is 0x34, or 52. The mask holds bit 10 and the low eight bits, so a
            // countdown is 0 to 255 or 1024 to 1279, not an even spread.
            EXPECT_EQ(f.get16(CTL + ctl::RETARGET), 0x1234u & 0x4FF);
            EXPECT_EQ(gt_hex(f.get32(CTL + ctl::TARGET)), "060C3000");
        }
        // The held and ending rows also start at 3 but leave before the countdown, so they are
        // kept out.
        if (w.state == 16 && w.countdown == 3 && !w.hold && w.actor_state < 2) {
            EXPECT_EQ(f.get16(CTL + ctl::RETARGET), 2u);
        }
        // 2 in the actor's state is also the value that makes the task free its record when it
        // next runs.
        if (w.state_after == 48) {
            EXPECT_EQ(f.get16(A + act::STATE), 2u);
        }
        if (w.state == 18 && w.state_after == 16) {
            // Going back to 16 undoes the BOUNDS_OFF that the start from 2 had set, and turns
            // PANEL on.
            EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), 0u);
            EXPECT_EQ(f.get8(A + act::PANEL), 1u);
        }
    }
}

TEST(St211CharBControl, SetUpEntry) {
    // 0609A488: the set-up with the registers the task has there (R11 = 16, R12 = 0).
    guest_fixture f{&st211_module};
    f.fill(CTL, CTL + 36, 0);
    f.fill(A, A + 440, 0x11);
    f.put16(CTL + ctl::STATE, 2);
    // A leftover 7 must be cleared: state 16 picks a target when the countdown is 0, so a new
    // start does not wait for one.
    f.put16(CTL + ctl::RETARGET, 7);
    f.stub(game::F_0606C5F0);
    // Pushed from R14 down to R9 with PR last, so R14 is the last one popped. Checking R9 and R14,
    // the two ends, catches a frame of the wrong length.
    for (uint32_t v :
         {0x0600E00Eu, 0x0600E00Du, 0x0600E00Cu, 0x0600E00Bu, 0x0600E00Au, 0x0600E009u, 0x06001230u})
        f.push_arg(v);
    f.c.r[14] = CTL, f.c.r[13] = A, f.c.r[12] = 0, f.c.r[11] = 16;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609A488)), "06001230");
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E00E");
    EXPECT_EQ(gt_hex(f.c.r[9]), "0600E009");
    EXPECT_EQ(f.get16(CTL + ctl::STATE), 18u);
    EXPECT_EQ(f.get16(CTL + ctl::RETARGET), 0u);
    EXPECT_EQ(f.get8(A + act::BOUNDS_OFF), 1u);
    EXPECT_EQ(f.get8(A + act::ACTION), 16u);
}

TEST(St211CharBControl, Decisions) {
    // PRESS writes held and pressed bits and then calls F_0606EEFE, HOLD writes held bits alone,
    // ARM sets one completed flag and a button in CHANGED.
    enum kind : uint8_t { NONE, PRESS, HOLD, ARM };
    struct row {
        const char *name;
        uint8_t action, facing;
        uint32_t ax, ah, af;  // A's X, height, floor
        uint32_t ox, oh, of;  // O's X, height, floor
        // A depth gap of exactly 16.0 (0x100000) is still accepted; one unit more ends the
        // decision.
        uint32_t dz;
        bool roll;
        // Draws follow the path taken. On the ground beyond 128.0 one draw settles the jump: 0x10
        // jumps, 0x11 does not. At 128.0 or nearer the draw is a coin, odd or even, between two
        // sets of distance rules, and the odd side takes a second draw at 112.0.
        std::vector<uint32_t> draws;
        kind what;
        uint16_t held, pressed;  // PRESS and HOLD
        // The slot follows the facing: 10 and 12 go with 0, 11 and 13 with 1. Facing 1 at 112.0
        // arms slot 13 with button 4, which the short choice above turns into the long rush.
        uint32_t slot;           // ARM: the completed byte armed
        uint16_t changed;
    };
    // A smaller height is higher up: UP is 96.0 and the floor 112.0. O at 0x00100000 is exactly
    // 96.0 above the floor and arms nothing, while O at 0 is 112.0 above and does.
    constexpr uint32_t F = 0x00700000u, UP = 0x00600000u;  // floor, a height above it
    // Each offset is 4 times the slot plus 2: 34 is slot 8 and 54 is slot 13.
    constexpr uint32_t S8 = act::COMMANDS + 34, S10 = act::COMMANDS + 42, S11 = act::COMMANDS + 46,
                       S12 = act::COMMANDS + 50, S13 = act::COMMANDS + 54;
    // clang-format off
    const row rows[] = {
        {"the roll fails", 16, 0, 0x100000, F, F, 0x200000, F, F, 0, false, {}, NONE, 0, 0, 0, 0},
        {"too far in depth", 16, 0, 0x100000, F, F, 0x200000, F, F, 0x100001, true, {}, NONE, 0, 0, 0, 0},
        {"rushing, lower: up", 223, 0, 0x100000, F, F, 0x200000, UP, F, 0x100000, true, {}, HOLD, 0x0010, 0, 0, 0},
        {"rushing, not lower: down", 224, 0, 0x100000, F, F, 0x200000, F, F, 0, true, {}, HOLD, 0x0020, 0, 0, 0},
        {"ground, dx 136: a jump toward O", 16, 0, 0x100000, F, F, 0x980000, F, F, 0, true, {0x10}, HOLD, 0x0090, 0, 0, 0},
        {"ground, dx 136, no draw: nothing", 16, 0, 0x100000, F, F, 0x980000, F, F, 0, true, {0x11}, NONE, 0, 0, 0, 0},
        {"ground, dx exactly 128: the coin", 16, 0, 0x100000, F, F, 0x900000, F, F, 0, true, {0}, NONE, 0, 0, 0, 0},
        {"odd, dx 16: strike toward O", 16, 0, 0x300000, F, F, 0x200000, F, F, 0, true, {1}, PRESS, 0x40, 4, 0, 0},
        {"odd, dx 40: button 1 still", 16, 0, 0x100000, F, F, 0x380000, F, F, 0, true, {1}, PRESS, 0, 1, 0, 0},
        {"odd, dx 56: button 1 toward O", 16, 0, 0x100000, F, F, 0x480000, F, F, 0, true, {1}, PRESS, 0x80, 1, 0, 0},
        {"odd, dx 80: strike toward O", 16, 0, 0x100000, F, F, 0x600000, F, F, 0, true, {1}, PRESS, 0x80, 4, 0, 0},
        {"odd, dx 112: the long rush armed", 16, 1, 0x100000, F, F, 0x800000, F, F, 0, true, {1, 0x20}, ARM, 0, 0, S13, 4},
        {"even, dx 32: low button 1", 16, 0, 0x100000, F, F, 0x300000, F, F, 0, true, {0}, PRESS, 0x20, 1, 0, 0},
        {"even, dx 56: button 4 still", 16, 0, 0x100000, F, F, 0x480000, F, F, 0, true, {2}, PRESS, 0, 4, 0, 0},
        {"even, dx 80: low button 4", 16, 0, 0x100000, F, F, 0x600000, F, F, 0, true, {2}, PRESS, 0x20, 4, 0, 0},
        {"O in the air, near, even: appear right", 16, 0, 0x100000, F, F, 0x200000, UP, F, 0, true, {0}, ARM, 0, 0, S8, 2},
        {"O in the air, near, even, facing 1: appear left", 16, 1, 0x100000, F, F, 0x200000, UP, F, 0, true, {0}, ARM, 0, 0, S8, 4},
        {"O in the air, near, odd: slow leap", 16, 0, 0x100000, F, F, 0x200000, UP, F, 0, true, {1}, ARM, 0, 0, S10, 1},
        {"O high above: fast leap", 16, 1, 0x100000, F, F, 0x500000, 0x00000000, F, 0, true, {}, ARM, 0, 0, S11, 4},
        {"O exactly 96 above: no arming", 16, 0, 0x100000, F, F, 0x300000, 0x00100000, F, 0, true, {}, NONE, 0, 0, 0, 0},
        {"A above, close: low button 4", 16, 0, 0x100000, UP, F, 0x280000, F, F, 0, true, {}, PRESS, 0x20, 4, 0, 0},
        {"A above: button 4", 16, 0, 0x100000, UP, F, 0x480000, F, F, 0, true, {}, PRESS, 0, 4, 0, 0},
        {"both up, A lower, near: rush armed", 16, 0, 0x100000, UP, F, 0x400000, 0x00500000, F, 0, true, {}, ARM, 0, 0, S12, 1},
        {"both up, A lower, further: long rush", 16, 0, 0x100000, UP, F, 0x700000, 0x00500000, F, 0, true, {}, ARM, 0, 0, S12, 4},
        {"both up, far: nothing", 16, 0, 0x100000, UP, F, 0x980000, 0x00500000, F, 0, true, {}, NONE, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        f.fill(CTL, CTL + 36, 0);
        f.put32(CTL + ctl::ACTOR, A);
        f.put32(CTL + ctl::OPPONENT, O);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put32(A + act::X, w.ax);
        f.put32(A + act::HEIGHT, w.ah);
        f.put32(A + act::FLOOR, w.af);
        f.put32(O + act::X, w.ox);
        f.put32(O + act::HEIGHT, w.oh);
        f.put32(O + act::FLOOR, w.of);
        f.put32(O + act::DEPTH, w.dz);
        // Marks that tell a field left alone from one set to 0. HOLD, for one, must leave both of
        // them.
        f.put16(A + act::PRESSED, 0x7777);
        f.put16(A + act::CHANGED, 0x6666);
        // The results differ only in bit 0, so 0x200 has to count as a failed roll although the
        // register is not zero.
        f.stub_ret(game::F_0606EF58, w.roll ? 0x201 : 0x200);
        // Gives the magnitude of a signed value: A at 48.0 and O at 32.0 are 16.0 apart whichever
        // is subtracted. The sign is lost here, so the direction bit, 0x80 for O at the greater X
        // and 0x40 for the smaller, cannot come from this result.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        ASSERT_LE(w.draws.size(), 2u);
        if (w.draws.size() == 1) f.random_script({w.draws[0]});
        if (w.draws.size() == 2) f.random_script({w.draws[0], w.draws[1]});
        f.stub(game::F_0606EEFE);
        f.c.r[4] = CTL;
        f.run(st211::F_0609A5C6);
        // The count also exposes a decision that reached the right result by a path with more or
        // fewer draws.
        EXPECT_EQ(f.draws(), (int)w.draws.size());
        std::vector<uint32_t> want = {game::F_0606EF58};
        if (w.what == PRESS) want.push_back(game::F_0606EEFE);
        EXPECT_EQ(addrs(f), want);
        EXPECT_EQ(f.get16(A + act::HELD), w.what == PRESS || w.what == HOLD ? w.held : 0u);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.what == PRESS ? w.pressed : 0x7777u);
        EXPECT_EQ(f.get16(A + act::CHANGED), w.what == ARM ? w.changed : 0x6666u);
        // All five flags are read, so arming one slot must leave the other four clear.
        for (uint32_t b : {S8, S10, S11, S12, S13})
            EXPECT_EQ(f.get8(A + b), w.what == ARM && b == w.slot ? 1u : 0u);
        if (w.what == PRESS) {
            // The facing call comes last in a press, so back() is its record; it takes the actor
            // in R4 and the opponent in R5.
            const call_rec &face = f.calls.back();
            EXPECT_EQ(gt_hex(face.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(face.r[5]), gt_hex(O));
        }
    }
}

// 0609A860: the last store of an arming with 4 (the halfword R10 at R14 + R0), then the ground rules
// from the coin on with the registers the decisions keep (R12 = dx, R8 = dy, dir in the local).
TEST(St211CharBControl, DecisionsFromTheArmingStore) {
    guest_fixture f{&st211_module};
    f.fill(A, A + 440, 0);
    f.fill(O, O + 440, 0);
    f.put16(A + act::PRESSED, 0x7777);
    f.random_script({1});
    f.stub(game::F_0606EEFE);
    // R14 down to R8, then PR, then the local on top. The 0x80 in it is the direction bit, and it
    // must be dropped before PR is popped.
    for (uint32_t v : {0x0600E00Eu, 0x0600E00Du, 0x0600E00Cu, 0x0600E00Bu, 0x0600E00Au, 0x0600E009u,
                       0x0600E008u, 0x06001230u, 0x80u})
        f.push_arg(v);
    f.c.r[14] = A, f.c.r[13] = O, f.c.r[0] = act::CHANGED, f.c.r[10] = 4, f.c.r[11] = 1;
    // 0x180000 is 24.0, so the odd draw leads to the strike. Both records have X = 0, so the
    // distance and direction can only come from R12 and the local, not from a new subtraction.
    f.c.r[12] = 0x180000, f.c.r[8] = 0, f.c.r[9] = game::F_0606EEFE;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609A860)), "06001230");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E00E");
    EXPECT_EQ(gt_hex(f.c.r[8]), "0600E008");
    EXPECT_EQ(f.get16(A + act::CHANGED), 4u);
    EXPECT_EQ(f.draws(), 1);
    // An odd coin under 32.0: the strike toward O (dir from the local).
    EXPECT_EQ(f.get16(A + act::HELD), 0x80u);
    EXPECT_EQ(f.get16(A + act::PRESSED), 4u);
    EXPECT_EQ(addrs(f), std::vector<uint32_t>{game::F_0606EEFE});
}

}  // namespace
