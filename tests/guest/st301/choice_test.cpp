// The choice of actions of the stage's own kind: the groups by the check flags, the ground attacks and
// commands 2 to 4, the air actions, the special commands with their slot order and columns, and the air
// special commands; the action setters stubbed (each records the facing it found).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actor_rig.h"
#include "guest/st301/st301.h"

namespace {

// Checks which action the stage kind chooses from held and pressed buttons, finished commands and
// the current action. The action setters are stubbed, so a run changes no action and leaves a list
// of the setters reached, each with the facing at that moment. The first tests call the separate
// choosers directly and check their result, 1 for a choice and 0 for none. The last runs the
// routine above them, where the check flags decide which choosers get a turn and a choice stops
// the later ones.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t HELD = 418, PRESSED = 420, CHANGED = 422;
// The done byte of command slot n. The slots are 4 bytes apart, so slot 2 is at 298 and slot 14 at
// 346.
constexpr uint32_t done(uint32_t n) {
    return 290 + 4 * n;
}

// The setters the choosers are expected to reach, common and stage ones together, listed so that
// each gets a recording stub.
const uint32_t SETTERS[] = {st301::F_06099D44, st301::F_06099D76, st301::F_06099DA8, st301::F_06099E0E,
                            st301::F_06099E78, st301::F_06099EAA, st301::F_06099EDC, st301::F_06099F0E,
                            st301::F_06099F40, st301::F_06099F72, st301::F_06099FB4, st301::F_06099FF0,
                            st301::F_0609A01C, st301::F_0609A05A, st301::F_0609A094, st301::F_0609A0C6,
                            st301::F_0609A12C, st301::F_0609A15C, st301::F_0609A18E, st301::F_0609A1C0,
                            st301::F_0609BEC6, game::F_0606AFA2,  game::F_0606AED8,  game::F_0606B0DE,
                            game::F_0606B0BC,  game::F_0606C55E,  game::F_0606E0E0};

struct choice_rig {
    guest_fixture f{&st301_module};
    std::vector<std::pair<uint32_t, uint32_t>> set;  // {setter, facing seen}
    choice_rig() {
        f.fill(A, A + 440, 0);
        for (uint32_t s : SETTERS)
            f.stub(s, [this, s](sh2_ctx &c) {
                // The facing is read during the call, because the chooser sets it before the
                // setter runs; a turn to facing 1 must already show 1.
                set.push_back({s, f.get8(A + act::FACING)});
                // A junk return value: the choosers must set their own 1 or 0, and not pass on
                // what the setter left in r0.
                c.r[0] = 0xDEAD;
            });
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
};

using setters = std::vector<std::pair<uint32_t, uint32_t>>;

TEST(St301Choice, GroundAttacksAndCommandsTwoToFour) {
    struct row {
        const char *name;
        uint8_t action;
        uint16_t held, pressed;
        std::vector<uint32_t> done_slots;
        uint32_t result;
        setters want;
        std::vector<uint32_t> cleared;
    };
    const uint32_t T = st301::F_06099D44;
    // clang-format off
    const std::vector<row> rows = {
        {"slot 2: turn to facing 0", 0, 0, 0, {2, 3}, 1, {{T, 0}}, {2}},
        {"slot 3: turn to facing 1", 0, 0, 0, {3}, 1, {{T, 1}}, {3}},
        {"in action 23 slot 2 waits, slot 4 taken", 23, 0, 0, {2, 4}, 1, {{st301::F_06099DA8, 0}}, {4}},
        {"in action 24 slot 4 waits", 24, 0, 0, {4}, 0, {}, {}},
        {"no direction, 0x01", 0, 0, 0x05, {}, 1, {{st301::F_06099EAA, 0}}, {}},
        {"no direction, 0x04", 0, 0, 0x04, {}, 1, {{st301::F_06099E0E, 0}}, {}},
        {"sideways, 0x01", 0, 0x40, 0x01, {}, 1, {{game::F_0606AFA2, 0}}, {}},
        {"sideways, 0x04 with its box", 0, 0x80, 0x04, {}, 1, {{st301::F_06099E78, 0}, {game::F_0606E0E0, 0}}, {}},
        {"low, 0x04", 0, 0x20, 0x04, {}, 1, {{st301::F_06099EDC, 0}}, {}},
        {"low, 0x01", 0, 0x20, 0x01, {}, 1, {{st301::F_06099F40, 0}}, {}},
        {"low and up, 0x04: 169", 0, 0x30, 0x04, {}, 1, {{st301::F_06099F0E, 0}}, {}},
        {"0x50: nothing", 0, 0x50, 0x05, {}, 0, {}, {}},
        {"no button", 0, 0, 0, {}, 0, {}, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put16(A + HELD, w.held);
        r.f.put16(A + PRESSED, w.pressed);
        for (uint32_t n : w.done_slots) r.f.put8(A + done(n), 1);
        EXPECT_EQ(r.run(st301::F_0609C078), w.result);
        EXPECT_EQ(r.set, w.want);
        for (uint32_t n : w.done_slots) {
            const bool cl = std::find(w.cleared.begin(), w.cleared.end(), n) != w.cleared.end();
            // Slots passed over must still read 1, so that their command remains available to a
            // later choice.
            EXPECT_EQ(r.f.get8(A + done(n)), cl ? 0u : 1u) << "slot " << n;
        }
        // Sideways with 0x04 is the one row that also sends a box request, so its contents are
        // checked here.
        if (!r.set.empty() && r.set[0].first == st301::F_06099E78) {
            const uint32_t b = game::BOX_REQUEST;
            EXPECT_EQ(r.f.get8(b + 4), 184u);
            EXPECT_EQ(r.f.get8(b + 5), 28u);
            // Nine signed halfwords from +6 to +22; the signed cast matters for the two -64
            // entries.
            const int16_t h[] = {16, -64, 0, 48, 32, 32, 16, -64, 0};
            for (unsigned i = 0; i < 9; ++i) EXPECT_EQ((int16_t)r.f.get16(b + 6 + 2 * i), h[i]) << i;
            // The box call must be the last one made, with the request's address in r5.
            const call_rec box = r.f.calls.back();
            EXPECT_EQ(gt_hex(box.r[5]), gt_hex(b));
        }
    }
}

TEST(St301Choice, AirActions) {
    struct row {
        const char *name;
        uint8_t action;
        uint16_t held, pressed;
        std::vector<uint32_t> done_slots;
        uint32_t result;
        setters want;
    };
    // A held guard beats both pressed buttons. The low direction gives each button another action,
    // and action 23 holds back slot 2 as on the ground.
    const std::vector<row> rows = {
        {"slot 3: the air turn to facing 1", 0, 0, 0, {3}, 1, {{st301::F_06099D76, 1}}},
        {"guard held", 0, 0x02, 0x05, {}, 1, {{game::F_0606AED8, 0}}},
        {"low, 0x01", 0, 0x20, 0x01, {}, 1, {{st301::F_06099F72, 0}}},
        {"low, 0x04", 0, 0x20, 0x04, {}, 1, {{game::F_0606B0DE, 0}}},
        {"0x04", 0, 0, 0x04, {}, 1, {{game::F_0606B0BC, 0}}},
        {"in action 23 the slot waits", 23, 0, 0, {2}, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put16(A + HELD, w.held);
        r.f.put16(A + PRESSED, w.pressed);
        // Marks the row's commands as finished, as if their input had been completed before this
        // frame.
        for (uint32_t n : w.done_slots) r.f.put8(A + done(n), 1);
        EXPECT_EQ(r.run(st301::F_0609C1FE), w.result);
        EXPECT_EQ(r.set, w.want);
    }
}

TEST(St301Choice, SpecialCommandsInTheirOrder) {
    struct row {
        const char *name;
        uint16_t changed;
        std::vector<uint32_t> done_slots;
        uint32_t result;
        setters want;
        uint32_t cleared;  // the slot whose done byte is cleared (0: none)
    };
    // clang-format off
    const std::vector<row> rows = {
        {"slot 1 first of all", 0x05, {1, 8, 14}, 1, {{game::F_0606C55E, 0}}, 1},
        {"slot 14 with 0x04", 0x05, {14, 8}, 1, {{st301::F_0609A18E, 0}}, 14},
        {"slot 14 with 0x01", 0x01, {14}, 1, {{st301::F_0609A15C, 0}}, 14},
        {"slot 14 with 0x02", 0x02, {14}, 1, {{st301::F_0609A12C, 0}}, 14},
        {"slot 8 with 0x01", 0x01, {8, 9}, 1, {{st301::F_0609A01C, 0}}, 8},
        {"slot 9 with 0x04", 0x04, {9, 12}, 1, {{st301::F_0609A05A, 1}}, 9},
        {"slot 12 before 13", 0x01, {12, 13}, 1, {{st301::F_0609A094, 0}}, 12},
        {"slot 13 with 0x01", 0x01, {13, 10}, 1, {{st301::F_0609A094, 1}}, 13},
        {"slot 13 with 0x04", 0x04, {13}, 1, {{st301::F_0609A0C6, 1}}, 13},
        {"0x05, slot 10 only: the 0x01 column", 0x05, {10}, 1, {{st301::F_06099FB4, 0}}, 10},
        {"slot 11 with 0x04", 0x04, {11}, 1, {{st301::F_06099FF0, 1}}, 11},
        {"0x05, nothing done: 0", 0x05, {}, 0, {}, 0},
        {"slot 14 with 0x1000", 0x1000, {14}, 1, {{st301::F_0609A1C0, 0}}, 14},
        {"0x1000 without slot 14", 0x1000, {8}, 0, {}, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r;
        r.f.put16(A + CHANGED, w.changed);
        for (uint32_t n : w.done_slots) r.f.put8(A + done(n), 1);
        EXPECT_EQ(r.run(st301::F_0609C2DE), w.result);
        EXPECT_EQ(r.set, w.want);
        // No row uses a slot 0, so 0 can stand for nothing cleared and then every done byte must
        // stay 1.
        for (uint32_t n : w.done_slots)
            EXPECT_EQ(r.f.get8(A + done(n)), n == w.cleared ? 0u : 1u) << "slot " << n;
    }
}

TEST(St301Choice, AirSpecialCommands) {
    struct row {
        const char *name;
        uint16_t changed;
        std::vector<uint32_t> done_slots;
        uint32_t result;
        setters want;
    };
    // In the air slots 12 and 13 lead to the same setters as on the ground, 12 again before 13.
    // Button 0x02 finds nothing even with slot 12 done.
    const std::vector<row> rows = {
        {"slot 12 with 0x01", 0x01, {12, 13}, 1, {{st301::F_0609A094, 0}}},
        {"slot 13 with 0x04", 0x04, {13}, 1, {{st301::F_0609A0C6, 1}}},
        {"0x01, nothing done", 0x05, {}, 0, {}},
        {"no bit", 0x02, {12}, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r;
        r.f.put16(A + CHANGED, w.changed);
        for (uint32_t n : w.done_slots) r.f.put8(A + done(n), 1);
        EXPECT_EQ(r.run(st301::F_0609C578), w.result);
        EXPECT_EQ(r.set, w.want);
    }
}

TEST(St301Choice, GroupsByTheCheckFlags) {
    struct row {
        const char *name;
        uint8_t checks, reaction;
        std::vector<uint32_t> done_slots;
        uint16_t changed, pressed;
        setters want;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"a pending reaction: nothing", 0x1F, 5, {8}, 0x01, 0x01, {}},
        {"no bits: nothing", 0, 0, {8}, 0x01, 0x01, {}},
        {"ground actions, then slot 8's command", 0x05, 0, {8}, 0x01, 0, {{st301::F_0609BEC6, 0}, {st301::F_0609A01C, 0}}},
        {"a special command ends the choice", 0x1E, 0, {8}, 0x01, 0x01, {{st301::F_0609A01C, 0}}},
        {"none found: the air specials, the attacks, the air actions", 0x1E, 0, {}, 0x02, 0, {}},
        {"an attack after the air specials", 0x12, 0, {}, 0x01, 0x04, {{st301::F_06099E0E, 0}}},
        {"an air special ends the choice", 0x12, 0, {12}, 0x01, 0x04, {{st301::F_0609A094, 0}}},
        {"the air actions last", 0x08, 0, {}, 0, 0x04, {{game::F_0606B0BC, 0}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r;
        r.f.put8(A + act::CHECKS, w.checks);
        // Any pending reaction is expected to block the whole choice, even with all five check
        // bits set and a command finished.
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put16(A + CHANGED, w.changed);
        r.f.put16(A + PRESSED, w.pressed);
        for (uint32_t n : w.done_slots) r.f.put8(A + done(n), 1);
        r.run(st301::F_0609C630);
        // The full list is compared, so a setter called too many or in the wrong order fails as
        // well as a missing one.
        EXPECT_EQ(r.set, w.want);
    }
}

}  // namespace
