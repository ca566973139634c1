// Character kind E's checks and their dispatcher.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "b_rig.h"

namespace {

// Runs the check dispatcher of kind E and four of its checks, each against stubs of what it calls.
// The dispatcher at 0x060A14BC picks checks by the bits at A+273 and stops when one other than the
// movement choice reports a started action. The checks read recognised commands from the flags at
// A+290 plus 4 times the slot, and buttons from the words at A+418, A+420 and A+422. A check that
// starts an action calls its setter, clears the command flag if it used one, and returns 1.
constexpr uint32_t A = B_ACTOR;
constexpr uint32_t MOVE = st061::F_060A0F46, SPECIAL = st061::F_060A1316, DIVE = st061::F_060A1462,
                   ATTACK = st061::F_060A10FE, BUTTON = st061::F_060A1290;

// The checks run in the order 0x01, 0x04, 0x10, 0x02, 0x08, not in the order of the bits. So 0x1F
// with a successful SPECIAL stops after two calls, and 0x0A with a successful ATTACK does not
// reach BUTTON. A non-zero byte at A+275 blocks them all.
TEST(St061KindE, CheckDispatcher) {
    struct {
        const char *name;
        uint8_t flags, reaction;
        std::map<uint32_t, uint32_t> results;  // R0 of the checks that start an action
        std::vector<uint32_t> calls;
    } rows[] = {
        {"a pending reaction runs nothing", 0x1F, 5, {}, {}},
        {"the movement choice alone", 0x01, 0, {}, {MOVE}},
        {"all, none starts", 0x1F, 0, {}, {MOVE, SPECIAL, DIVE, ATTACK, BUTTON}},
        {"a special move ends the rest", 0x1F, 0, {{SPECIAL, 1}}, {MOVE, SPECIAL}},
        {"a dive ends the rest", 0x1E, 0, {{DIVE, 1}}, {SPECIAL, DIVE}},
        {"an attack ends the rest", 0x0A, 0, {{ATTACK, 1}}, {ATTACK}},
        {"the movement choice never ends them", 0x03, 0, {{MOVE, 1}, {ATTACK, 1}}, {MOVE, ATTACK}},
        {"only the low byte counts", 0x0C, 0, {{SPECIAL, 0x100}}, {SPECIAL, BUTTON}},
        {"bits above 0x1F select nothing", 0xE0, 0, {}, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        for (uint32_t s : {MOVE, SPECIAL, DIVE, ATTACK, BUTTON}) {
            const uint32_t v = r.results.count(s) ? r.results.at(s) : 0;
            g.f.stub(s, [v](sh2_ctx &x) { x.r[0] = v; });
        }
        g.f.put8(A + 273, r.flags);
        g.f.put8(A + 275, r.reaction);
        g.run(0x060A14BC);
        EXPECT_EQ(g.called(), r.calls);
        for (auto &k : g.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    }
}

// The flags are read again before each test: a check that changes them changes what follows.
TEST(St061KindE, CheckFlagsReadAfresh) {
    // 0x17 selects four checks, but MOVE runs first and replaces it with 0x08. With a copy of the
    // old flags SPECIAL would be next; read afresh, only BUTTON is left.
    b_rig g;
    g.f.stub(MOVE, [&g](sh2_ctx &x) {
        g.f.put8(A + 273, 0x08);
        x.r[0] = 0;
    });
    g.f.stub(BUTTON, [](sh2_ctx &x) { x.r[0] = 0; });
    g.f.put8(A + 273, 0x17);
    g.f.put8(A + 275, 0);
    g.run(0x060A14BC);
    EXPECT_EQ(g.called(), (std::vector<uint32_t>{MOVE, BUTTON}));
}

constexpr uint32_t S08BE = st061::F_060A08BE, S08EA = st061::F_060A08EA, S0996 = st061::F_060A0996,
                   S0828 = st061::F_060A0828, S0890 = st061::F_060A0890, C55E = game::F_0606C55E;

// Slot 1 is tried first. After it come the bits 0x0001, 0x0004 and 0x1000 in that order, and
// within a bit the slots 14, 15 and 8. With 0x1001 and slot 15, for example, S08BE runs and not
// S0996.
TEST(St061KindE, SpecialMoves) {
    struct {
        const char *name;
        uint16_t changed;
        std::vector<uint32_t> slots;  // recognised
        uint32_t setter;              // 0 = none
        uint32_t cleared;             // the slot whose flag goes back to 0
        // Slot 14 sets the facing to 0 and slot 15 to 1; slots 1 and 8 leave the byte as it was.
        uint8_t facing;               // 0xEE = kept
    } rows[] = {
        {"command 1 first", 0x1005, {1, 14}, C55E, 1, 0xEE},
        {"0x0001: 14 before 15", 0x0001, {14, 15, 8}, S08BE, 14, 0},
        {"0x0001: 15", 0x0001, {15, 8}, S08BE, 15, 1},
        {"0x0001: 8", 0x0001, {8}, S0828, 8, 0xEE},
        {"0x0005 with 8 alone: 216", 0x0005, {8}, S0828, 8, 0xEE},
        {"0x0004: 14", 0x0004, {14}, S08EA, 14, 0},
        {"0x0004: 15", 0x0004, {15}, S08EA, 15, 1},
        {"0x0004: 8", 0x0004, {8}, S0890, 8, 0xEE},
        {"0x1000: 14", 0x1000, {14}, S0996, 14, 0},
        {"0x1000: 15", 0x1000, {15}, S0996, 15, 1},
        {"0x1000 has no command-8 move", 0x1000, {8}, 0, 0, 0xEE},
        {"0x1001: the 0x0001 group first", 0x1001, {15}, S08BE, 15, 1},
        {"no changed bit", 0x0000, {14, 15, 8}, 0, 0, 0xEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        for (uint32_t s : {S08BE, S08EA, S0996, S0828, S0890, C55E}) g.f.stub(s);
        for (uint32_t s : {1u, 8u, 14u, 15u}) g.f.put8(A + 290 + 4 * s, 0);
        for (uint32_t s : r.slots) g.f.put8(A + 290 + 4 * s, 1);
        g.f.put16(A + 422, r.changed);
        g.run(0x060A1316);
        EXPECT_EQ(g.f.c.r[0], r.setter ? 1u : 0u);
        EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.get8(A + 187), r.facing);
        for (uint32_t s : {1u, 8u, 14u, 15u}) {
            bool set = false;
            for (uint32_t k : r.slots) set = set || k == s;
            // Just the flag that was used is cleared: with 14, 15 and 8 set and 14 chosen, 15 and
            // 8 stay at 1.
            EXPECT_EQ(g.f.get8(A + 290 + 4 * s), set && s != r.cleared ? 1u : 0u) << "slot " << s;
        }
    }
}

// The flag at A+322 is slot 8, as 290 + 4 * 8. It must be exactly 1, so 2 is ignored and kept, and
// a valid flag is also kept when neither 0x0001 nor 0x0004 changed.
TEST(St061KindE, DiveCheck) {
    struct {
        const char *name;
        uint16_t changed;
        uint8_t slot8;
        uint32_t setter;
    } rows[] = {
        {"0x0001: the short dive", 0x0001, 1, st061::F_060A0928},
        {"0x0005: the short dive first", 0x0005, 1, st061::F_060A0928},
        {"0x0004: the long dive", 0x0004, 1, st061::F_060A095E},
        {"not recognised", 0x0005, 0, 0},
        {"a flag of 2 is not recognised", 0x0001, 2, 0},
        {"no changed bit", 0x1000, 1, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        g.f.stub(st061::F_060A0928);
        g.f.stub(st061::F_060A095E);
        g.f.put8(A + 322, r.slot8);
        g.f.put16(A + 422, r.changed);
        g.run(0x060A1462);
        EXPECT_EQ(g.f.c.r[0], r.setter ? 1u : 0u);
        EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.get8(A + 322), r.setter ? 0u : r.slot8);
    }
}

constexpr uint32_t S071E = st061::F_060A071E, S0750 = st061::F_060A0750, S07BE = st061::F_060A07BE,
                   S07F0 = st061::F_060A07F0;

// Commands are tried before buttons, in the order 2, 3, 4. Action 23 holds back 2 and 3, and
// action 24 holds back 4, in which case the button tests still run and 0x0001 starts F_0606AF70.
TEST(St061KindE, AttackCheck) {
    struct {
        const char *name;
        uint8_t action;
        std::vector<uint32_t> slots;
        // In the held word 0x20 is down and takes precedence: 0xA0 still gives the down attack,
        // while 0x40 and 0x80 together start nothing. Of the pressed bits 0x0001 is tried before
        // 0x0004, so 5 with a direction gives S07F0.
        uint16_t held, pressed;
        uint32_t setter;
        uint8_t facing;
    } rows[] = {
        {"command 2 slides facing 0", 16, {2, 3, 4}, 0, 0, S071E, 0},
        {"command 3 slides facing 1", 16, {3}, 0, 0, S071E, 1},
        {"in 23 commands 2 and 3 wait, 4 hops", 23, {2, 3, 4}, 0, 0, S0750, 0xEE},
        {"in 24 command 4 waits", 24, {4}, 0, 1, game::F_0606AF70, 0xEE},
        {"no direction, 0x0001", 16, {}, 0, 1, game::F_0606AF70, 0xEE},
        {"no direction, 0x0004", 16, {}, 0, 4, game::F_0606AF0C, 0xEE},
        {"a direction, 0x0001", 16, {}, 0x80, 5, S07F0, 0xEE},
        {"a direction, 0x0004", 16, {}, 0x40, 4, S07BE, 0xEE},
        {"down, 0x0001", 16, {}, 0x20, 1, game::F_0606B058, 0xEE},
        {"down, 0x0004", 16, {}, 0x20, 4, game::F_0606AFD4, 0xEE},
        {"down with a direction, 0x0004", 16, {}, 0xA0, 4, game::F_0606AFD4, 0xEE},
        {"two directions", 16, {}, 0xC0, 1, 0, 0xEE},
        {"nothing pressed", 16, {}, 0, 0, 0, 0xEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        for (uint32_t s : {S071E, S0750, S07BE, S07F0, game::F_0606AF70, game::F_0606AF0C, game::F_0606B058,
                           game::F_0606AFD4, game::F_0606E0E0})
            g.f.stub(s);
        g.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xDD);
        g.f.put8(A + 86, r.action);
        for (uint32_t s : {2u, 3u, 4u}) g.f.put8(A + 290 + 4 * s, 0);
        for (uint32_t s : r.slots) g.f.put8(A + 290 + 4 * s, 1);
        g.f.put16(A + 418, r.held);
        g.f.put16(A + 420, r.pressed);
        g.run(0x060A10FE);
        std::vector<uint32_t> want;
        if (r.setter) want.push_back(r.setter);
        if (r.setter == S07BE) want.push_back(game::F_0606E0E0);
        EXPECT_EQ(g.called(), want);
        EXPECT_EQ(g.f.c.r[0], r.setter ? 1u : 0u);
        EXPECT_EQ(g.f.get8(A + 187), r.facing);
        if (r.setter == S071E || r.setter == S0750) {
            EXPECT_EQ(g.f.get8(A + 290 + 4 * (r.setter == S0750 ? 4 : r.facing == 0 ? 2 : 3)), 0u);
        }
        if (r.setter == S07BE) {
            EXPECT_EQ(gt_hex(g.f.calls[1].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(g.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            // The first four bytes must keep the 0xDD fill, so the request is written from +4 on.
            // None of the other 20 expected bytes equals 0xDD, so all of them must have been
            // written.
            EXPECT_EQ(g.f.get_bytes(game::BOX_REQUEST, 24),
                      (std::vector<uint8_t>{0xDD, 0xDD, 0xDD, 0xDD, 0xB8, 28, 0, 8, 0xFF, 0xF0, 0, 0,
                                            0,    32,   0,    16,   0,    8,  0, 0, 0xFF, 0xE0, 0, 0}));
        }
    }
}

// Guard is read from the held word and comes first, even with 0x0004 pressed; 0x0002 in the
// pressed word alone does nothing. Next comes 0x0001 before 0x0004, and 0x0004 chooses between two
// setters by the held bit 0x20.
TEST(St061KindE, ButtonCheck) {
    struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t setter;
    } rows[] = {
        {"the guard button first", 0x0022, 0x0004, game::F_0606AED8},
        {"0x0001", 0x0000, 0x0005, game::F_0606B100},
        {"0x0004 crouched", 0x0020, 0x0004, game::F_0606B0DE},
        {"0x0004", 0x0080, 0x0004, game::F_0606B0BC},
        {"nothing", 0x00F0, 0x0002, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        for (uint32_t s : {game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC})
            g.f.stub(s);
        g.f.put16(A + 418, r.held);
        g.f.put16(A + 420, r.pressed);
        g.run(0x060A1290);
        EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.c.r[0], r.setter ? 1u : 0u);
    }
}

}  // namespace
