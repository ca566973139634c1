// The scene commands of the actor slots: each command's step by the actor's action, its placement,
// jump and walk points, the messages, the hand-overs and the byte read back; GAME.BIN's services stubbed.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st301/st301.h"

namespace {

// The three blocks must not overlap: the rig clears 184 bytes at REC and 440 at CAST, which end at
// 0x060C30B8 and 0x060C39B8, below the block that follows.
constexpr uint32_t REC = 0x060C3000u, CAST = 0x060C3800u, SLOT6_ACTOR = 0x060C3C00u;
// Positions carry 16 fraction bits, so the centre is 768 and an offset of 0x00800000 is 128.
constexpr uint32_t CENTRE = 0x03000000u;

// The command table as the file holds it: commands 2 to 12 at the case offsets in ascending order.
constexpr int16_t OFFSETS[] = {0x22, 0x3C, 0x54, 0x78, 0xAC, 0x138, 0x184, 0x1F4, 0x23C, 0x262, 0x2E8};

// One slot of the scene with its actor, ready for a single step. The constructor lays out the
// record, the cast pointer and the case table, run() makes the call, and calls() turns the
// fixture's log into a list that a table row can hold. The stubs capture this, so a rig must stay
// where it was built and not be copied or moved.
struct command_rig {
    guest_fixture f{&st301_module};
    // Return values of the stubs, read at the moment of the call, so a test may set them between
    // construction and run(). A walked value other than 0 means the actor is still on its way:
    // with 1 command 10 stays 10, with 0 it finishes as 1.
    uint32_t ended = 0, walked = 1, queue = 0;
    command_rig(uint32_t slot, uint8_t command, uint8_t action) {
        f.fill(REC, REC + 184, 0);
        f.put32(REC + 56, CENTRE);
        // One turn target of 4 bytes per slot; the value differs from CENTRE so that a later write
        // of the centre shows.
        f.put32(REC + 80 + 4 * slot, 0x02400000);
        // The commands are single bytes, one per slot, starting at REC + 12; slot 1's is REC + 13.
        f.put8(REC + 12 + slot, command);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(k0::STORY_ACTORS + 4 * slot, CAST);
        f.fill(CAST, CAST + 440, 0);
        f.put8(CAST + act::ACTION, action);
        f.put8(k0::STORY_PARTY + slot, 0);
        // The routine picks its case through this table in memory, so it has to be there before
        // any run. Entry n, 2 bytes wide, serves command n + 2: command 2 takes 0x22, command 12
        // takes 0x2E8.
        for (size_t n = 0; n < std::size(OFFSETS); ++n)
            f.put16(st301::COMMAND_CASES + 2 * n, (uint16_t)OFFSETS[n]);
        for (uint32_t a : {game::F_06062810, game::F_06062876, game::F_060627F0, game::F_06064B84}) f.stub(a);
        // The reset leaves 0x5A as the action, so a row that expects action 1 or 3 after a reset
        // also proves the order: had the routine set the action first, 0x5A would remain.
        f.stub(game::F_0606C5F0, [this](sh2_ctx &c) { f.put8(c.r[4] + act::ACTION, 0x5A); });
        f.stub(game::F_0606EFB8, [this](sh2_ctx &c) { c.r[0] = ended; });
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = walked; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
    }
    // R4 is the slot, R5 the record and R6 the member index, which the rows give as 0xFF for slots
    // 7 and 8. The result is R0, the command byte read back after the step.
    uint32_t run(uint32_t slot, uint32_t index) {
        f.c.r[4] = slot;
        f.c.r[5] = REC;
        f.c.r[6] = index;
        f.run(st301::F_0609995C);
        return f.c.r[0];
    }
    // The calls of GAME.BIN's services as {address, R5, R6}.
    std::vector<std::vector<uint32_t>> calls() const {
        // Keeps only the arguments that matter for each service, so a row need not list stale
        // registers.
        std::vector<std::vector<uint32_t>> v;
        for (const call_rec &c : f.calls) {
            // The query of the message queue is left out of the list; its effect shows in whether
            // messages follow.
            if (c.addr == game::F_06064C34) continue;
            if (c.addr == game::F_06064B84) {
                // For a message R4 is the message number, not the actor, so it is the value logged
                // and the check of R4 below does not apply.
                v.push_back({c.addr, c.r[4]});
            } else {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(CAST)) << gt_hex(c.addr) << ": R4 = the actor";
                if (c.addr == game::F_06062810)
                    v.push_back({c.addr, c.r[5]});
                else if (c.addr == game::F_06062876 || c.addr == game::F_06062970)
                    v.push_back({c.addr, c.r[5], c.r[6]});
                else
                    v.push_back({c.addr});
            }
        }
        return v;
    }
};

// Each row is one step from a fresh rig. A command that finishes becomes 1, one that must wait
// keeps its number, and commands 7 and 8 hand over to 2, the turn.
TEST(St301Commands, StepsByCommandSlotAndAction) {
    const uint32_t TURN = game::F_06062810, RESET = game::F_0606C5F0, JUMP = game::F_06062876,
                   WALK = game::F_06062970, STOP = game::F_060627F0, END = game::F_0606EFB8,
                   MSG = game::F_06064B84;
    struct row {
        const char *name;
        uint32_t slot, index;
        uint8_t command, action;
        uint32_t ended, walked, queue;
        // Signed, because a negative status silences command 11.
        int8_t status;  // the slot's status byte
        int8_t after;   // the command byte after the step
        uint8_t action_after;
        std::vector<std::vector<uint32_t>> calls;
    };
    // Has to equal the target the rig stores at REC + 80 + 4 * slot.
    const uint32_t T = 0x02400000;  // the slot's turn target
    // clang-format off
    const std::vector<row> rows = {
        {"2: not standing, waits", 1, 1, 2, 3, 0, 1, 0, 0, 2, 3, {}},
        {"2: standing, turns; done", 1, 1, 2, 16, 0, 1, 0, 0, 1, 16, {{TURN, T}}},
        {"3: in action 1: turn, reset, action 1", 1, 1, 3, 1, 0, 1, 0, 0, 1, 1, {{TURN, T}, {RESET}}},
        {"3: other actions wait", 1, 1, 3, 16, 0, 1, 0, 0, 3, 16, {}},
        {"4: done at once, action 1 to 3", 1, 1, 4, 1, 0, 1, 0, 0, 1, 3, {{RESET}}},
        {"4: done at once, other action kept", 1, 1, 4, 2, 0, 1, 0, 0, 1, 2, {}},
        {"5: starts action 4", 1, 1, 5, 1, 0, 1, 0, 0, 5, 4, {{RESET}}},
        {"5: action 4 playing", 1, 1, 5, 4, 0, 1, 0, 0, 5, 4, {{END}}},
        {"5: action 4 ended: action 1; done", 1, 1, 5, 4, 0x101, 1, 0, 0, 1, 1, {{END}, {RESET}}},
        {"5: the end's low byte only", 1, 1, 5, 4, 0x100, 1, 0, 0, 5, 4, {{END}}},
        {"7: slot 0 jumps to centre + 128", 0, 0, 7, 1, 0, 1, 0, 0, 2, 1, {{JUMP, CENTRE + 0x00800000, 0}}},
        {"7: slot 1 to A", 1, 1, 7, 1, 0, 1, 0, 0, 2, 1, {{JUMP, CENTRE + 0x00400000, 0}}},
        {"7: slot 2 to A at depth 96", 2, 2, 7, 1, 0, 1, 0, 0, 2, 1, {{JUMP, CENTRE + 0x00400000, 0x00600000}}},
        {"7: slot 3 no jump, still the turn", 3, 3, 7, 1, 0, 1, 0, 0, 2, 1, {}},
        {"8: slot 3 walking", 3, 3, 8, 1, 0, 1, 0, 0, 8, 1, {{WALK, CENTRE + 0x00200000, 0x00600000}}},
        {"8: slot 3 there: the turn", 3, 3, 8, 1, 0, 0, 0, 0, 2, 1, {{WALK, CENTRE + 0x00200000, 0x00600000}}},
        {"8: slot 0's point", 0, 0, 8, 1, 0, 1, 0, 0, 8, 1, {{WALK, CENTRE - 0x00800000, 0}}},
        {"8: slot 4's point", 4, 4, 8, 1, 0, 1, 0, 0, 8, 1, {{WALK, CENTRE - 0x00700000, 0x00600000}}},
        {"9: member 2 speaks", 2, 2, 9, 1, 0, 1, 0, 0, 1, 1, {{MSG, 1}, {MSG, 3}}},
        {"9: member 0: message 1 only", 0, 0, 9, 1, 0, 1, 0, 0, 1, 1, {{MSG, 1}}},
        {"9: the extra actor: message 1 only", 8, 0xFF, 9, 1, 0, 1, 0, 0, 1, 1, {{MSG, 1}}},
        {"9: the queue busy: done, silent", 2, 2, 9, 1, 0, 1, 0x8002, 0, 1, 1, {}},
        {"10: walking", 1, 1, 10, 1, 0, 1, 0, 0, 10, 1, {{WALK, CENTRE + 0x00400000, 0}}},
        {"10: there: reset, stop, action 1", 1, 1, 10, 1, 0, 0, 0, 0, 1, 1, {{WALK, CENTRE + 0x00400000, 0}, {RESET}, {STOP}}},
        {"11: member 5", 5, 5, 11, 1, 0, 1, 0, 0, 1, 1, {{MSG, 7}, {MSG, 12}, {MSG, 13}}},
        {"11: the extra actor: 7 and 13", 8, 0xFF, 11, 1, 0, 1, 0, 0, 1, 1, {{MSG, 7}, {MSG, 13}}},
        {"11: a negative status byte: done, silent", 1, 1, 11, 1, 0, 1, 0, -1, 1, 1, {}},
        {"11: the queue busy: done, silent", 1, 1, 11, 1, 0, 1, 0x10, 0, 1, 1, {}},
        {"12: parked", 1, 1, 12, 1, 0, 1, 0, 0, 13, 114, {{RESET}}},
        {"13: no step", 1, 1, 13, 1, 0, 1, 0, 0, 13, 1, {}},
        {"1: no step", 1, 1, 1, 1, 0, 1, 0, 0, 1, 1, {}},
        {"0: no step", 1, 1, 0, 1, 0, 1, 0, 0, 0, 1, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        command_rig r(w.slot, w.command, w.action);
        // Only the low byte of ended counts: 0x100 leaves action 4 playing, 0x101 ends it.
        r.ended = w.ended, r.walked = w.walked, r.queue = w.queue;
        r.f.put8(k0::STORY_PARTY + w.slot, (uint8_t)w.status);
        const uint32_t got = r.run(w.slot, w.index);
        // The byte is widened with its sign before it is compared with the whole of R0.
        EXPECT_EQ(gt_hex(got), gt_hex((uint32_t)(int32_t)w.after)) << "R0 = the byte read back";
        EXPECT_EQ(r.f.get8(REC + 12 + w.slot), (uint8_t)w.after);
        EXPECT_EQ(r.f.get8(CAST + act::ACTION), w.action_after);
        EXPECT_EQ(r.calls(), w.calls);
        // The hand-over to the turn must also replace the seeded target 0x02400000 by the centre.
        // Command 2 itself is excluded, since its waiting row stays at 2 with the old target.
        if (w.after == 2 && w.command != 2) {
            EXPECT_EQ(gt_hex(r.f.get32(REC + 80 + 4 * w.slot)), gt_hex(CENTRE)) << "the turn to the centre";
        }
        // Leaving action 1 for 3 goes with a new motion; the rig cleared the actor, so the 2 must
        // have been written by this step.
        if (w.command == 4 && w.action == 1) {
            EXPECT_EQ(r.f.get8(CAST + act::MOTION), 2u);
            EXPECT_EQ(r.f.get8(CAST + act::CPU_PHASE), 0u);
        }
        if (w.command == 12) {
            EXPECT_EQ(r.f.get8(CAST + act::MOTION), 17u);
        }
    }
}

// Command 6 finishes in one step whether or not it places anyone. The end of the test covers two
// ways out of the dispatch: a slot without an actor and a case offset outside the table's known
// values.
TEST(St301Commands, PlacementAndTheEmptySlot) {
    struct row {
        const char *name;
        uint32_t slot, index;
        bool slot6;
        uint32_t x, z;  // 0xFFFFFFFF: not placed
        uint8_t action_after;
        bool slot6_placed;
    };
    const uint32_t NONE = 0xFFFFFFFFu;
    const row rows[] = {
        {"slot 0", 0, 0, false, CENTRE + 0x02000000, 0, 1, false},
        {"slot 2 at depth 96", 2, 2, false, CENTRE + 0x02000000, 0x00600000, 1, false},
        {"slot 7 reset to action 1", 7, 0xFF, false, CENTRE - 0x00600000, 0, 1, false},
        {"slot 3 member 3 with slot 6 held", 3, 3, true, NONE, NONE, 1, true},
        {"member 3 with slot 6 empty", 3, 3, false, NONE, NONE, 1, false},
        {"slot 4 member 4: nothing", 4, 4, true, NONE, NONE, 1, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        command_rig r(w.slot, 6, 1);
        // Both coordinates start as NONE, so an actor that was not placed reads back as NONE and a
        // depth of 0 counts as written.
        r.f.put32(CAST + act::X, NONE);
        r.f.put32(CAST + act::DEPTH, NONE);
        if (w.slot6) {
            // Slot 6 gets an actor of its own, with 7 as a mark in X. Slot 3's step moves that
            // actor to CENTRE + 0x02000000 and leaves its own alone; slot 4's step must leave the
            // 7.
            r.f.put32(k0::STORY_ACTORS + 4 * 6, SLOT6_ACTOR);
            r.f.put32(SLOT6_ACTOR + act::X, 7);
        }
        EXPECT_EQ(r.run(w.slot, w.index), 1u) << "done at once";
        EXPECT_EQ(gt_hex(r.f.get32(CAST + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(CAST + act::DEPTH)), gt_hex(w.z));
        EXPECT_EQ(r.f.get8(CAST + act::ACTION), w.action_after);
        if (w.slot6) {
            EXPECT_EQ(gt_hex(r.f.get32(SLOT6_ACTOR + act::X)),
                      gt_hex(w.slot6_placed ? CENTRE + 0x02000000 : 7));
        }
    }
    // An empty slot: R0 = -1 and nothing changed.
    command_rig e(1, 2, 16);
    // Clears the pointer the constructor set for slot 1, after which the step must stop before
    // touching the command byte.
    e.f.put32(k0::STORY_ACTORS + 4, 0);
    EXPECT_EQ(gt_hex(e.run(1, 1)), "FFFFFFFF");
    EXPECT_EQ(e.f.get8(REC + 13), 2u);
    EXPECT_TRUE(e.calls().empty());
    // An offset the routine does not know continues at the table's base plus the offset.
    command_rig u(1, 2, 16);
    // Replaces command 2's offset 0x22 by 0x30, which is none of the values in OFFSETS.
    u.f.put16(st301::COMMAND_CASES, 0x30);
    u.f.allow_miss(st301::COMMAND_BASE + 0x30);
    // The registers are set by hand because the rig's run() goes through f.run, while this case
    // needs run_raw.
    u.f.c.r[4] = 1, u.f.c.r[5] = REC, u.f.c.r[6] = 1;
    u.f.run_raw(st301::F_0609995C);
    // Stops the test here if no miss was logged, as the next line reads the first one.
    ASSERT_EQ(u.f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(u.f.misses[0]), gt_hex(st301::COMMAND_BASE + 0x30));
}

}  // namespace
