// The scene director: the state machine (the stage cleared, event mode 8 reached, the fight's upkeep
// of the role-1 actor and the slot-8 actor's action 114), the step calls of event mode 8 before event
// block 8, and the inner entries, each entered with the frame and registers the guest has there.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/st122/st122.h"
#include "st122_rig.h"

namespace {

// The director runs one frame at a time on the record REC: a step chosen by the state byte at +10,
// then a jump to one of two event blocks according to the event mode. The rig fills each structure
// with its own byte pattern, so an untouched field can be told from a written one. The services
// are stubs that spoil their argument registers, and the block stubs take a copy of the registers
// before they unwind the director's frame. The tests cover whole frames first and then entries in
// the middle of the routine.
constexpr uint32_t REC = 0x060C3000u;    // the system task's record
constexpr uint32_t P = 0x060C1000u;      // the role-1 actor, slot 1
constexpr uint32_t E = 0x060C1400u;      // the slot-8 actor
constexpr uint32_t PANEL = 0x060C1800u;  // the role-1 actor's companion display task

struct director_rig {
    guest_fixture f{&st122_module};
    // Both 0 by default, which lets the checks run and reports no opponent left. A nonzero value
    // in either holds the state where it is.
    uint32_t busy = 0, checks = 0;  // R0 of 0606352A and of 06062568
    std::vector<call_rec> blocks;   // the hand-over to the event blocks, with its registers
    director_rig() {
        // The services leave their argument registers spent, as the guest's may.
        for (uint32_t a :
             {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_0606C5F0, game::F_06061C5E})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xBAD; });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = checks; });
        f.stub(st122::F_0609C3FC, [](sh2_ctx &c) {
            // Slot and role packed into one number, so that each stored result can be traced to
            // its call: slot 5 with role 2 gives 0x502.
            c.r[0] = 0x100 * c.r[4] + c.r[6];
            c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xBAD;  // the step leaves its argument registers spent
        });
        // The event blocks end in the routine's epilogue: the frame dropped, R8 to R10 and PR popped.
        for (uint32_t a : {st122::F_06099B48, st122::F_0609AE40})
            f.stub(a, [this, a](sh2_ctx &c) {
                // Copied before the unwinding below changes R15, R8 to R10 and PR. The tests need
                // the registers exactly as they stood at the hand-over.
                call_rec b{};
                b.addr = a, b.pr = c.pr;
                for (int k = 0; k < 16; ++k) b.r[k] = c.r[k];
                blocks.push_back(b);
                // The director jumps to the block with its frame still open, so the stub must drop
                // the 156 bytes of locals and pop PR and R8 to R10 itself. Without this the run
                // would not get back to its caller with a balanced stack.
                c.r[15] += 156;
                c.pr = f.get32(c.r[15]);
                c.r[8] = f.get32(c.r[15] + 4), c.r[9] = f.get32(c.r[15] + 8), c.r[10] = f.get32(c.r[15] + 12);
                c.r[15] += 16;
                c.next = c.pr;
            });
        f.fill(REC, REC + 184, 0x11);
        // State 5 runs none of the state checks, so a test that sets no state sees only the
        // hand-over and the step calls.
        f.put8(REC + 10, 5);
        f.fill(P, P + 440, 0x22);
        f.fill(E, E + 440, 0x33);
        f.fill(PANEL, PANEL + 16, 0x44);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
        // The tables hold 4-byte pointers, so slot 1 is at +4 and slot 8 at +32.
        f.put32(k0::STORY_ACTORS + 4, P);
        f.put32(k0::STORY_ACTORS + 32, E);
        f.put32(k0::STORY_PANEL_TABLE + 4, PANEL);
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, 1 + k);
        f.put8(k0::STORY_PARTY + 1, 0);
        f.put8(k0::STORY_EVENT, 0);
        f.put8(k0::STORY_WAVES, 3);
    }
    void run(uint32_t entry = st122::F_060994F0) {
        // Cleared first so that the counts belong to this frame alone, even if a rig is run more
        // than once.
        f.calls.clear();
        blocks.clear();
        f.c.r[4] = REC;
        f.run(entry);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    uint8_t state() const { return f.get8(REC + 10); }
};

// Each state's test and the state and event mode it leaves; the hand-over at the end of every frame.
TEST(St122Director, StatesAndTheirChanges) {
    struct row {
        const char *name;
        uint8_t state, waves, event, busy, checks, action;  // action: the slot-8 actor's
        uint8_t state_after, event_after;
        uint32_t timer_after;  // +52
        size_t resets;
    };
    const row rows[] = {
        {"state 0, the stage cleared: event mode 1", 0, 3, 0, 0, 0, 0, 1, 1, 0x11111111, 1},
        {"state 0 past only the second wave waits", 0, 2, 0, 0, 0, 0, 0, 0, 0x11111111, 0},
        {"state 0 with an opponent left waits", 0, 3, 0, 1, 0, 0, 0, 0, 0x11111111, 0},
        {"state 1 before event mode 8 waits", 1, 3, 1, 0, 0, 0, 1, 1, 0x11111111, 0},
        {"state 1 in event mode 8: state 5", 1, 3, 8, 0, 0, 0, 5, 8, 0x11111111, 1},
        {"state 2, action 114: event mode 13, timer 112", 2, 3, 0, 0, 0, 114, 5, 13, 112, 1},
        {"state 3, action 114: event mode 14, timer 112", 3, 3, 0, 0, 0, 114, 5, 14, 112, 1},
        {"state 4, action 114: event mode 15, the timer kept", 4, 3, 0, 0, 0, 114, 5, 15, 0x11111111, 1},
        {"state 2, another action: no change", 2, 3, 0, 0, 0, 113, 2, 0, 0x11111111, 0},
        {"state 2 while the checks may not run", 2, 3, 0, 0, 1, 114, 2, 0, 0x11111111, 0},
        {"state 5 runs no check", 5, 3, 0, 0, 0, 114, 5, 0, 0x11111111, 0},
        {"state 6 runs no check", 6, 3, 0, 0, 0, 114, 6, 0, 0x11111111, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        director_rig r;
        r.f.put8(REC + 10, w.state);
        r.f.put8(k0::STORY_WAVES, w.waves);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.busy = w.busy, r.checks = w.checks;
        r.f.put8(E + act::ACTION, w.action);
        r.run();
        EXPECT_EQ(r.state(), w.state_after);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.event_after);
        EXPECT_EQ(gt_hex(r.f.get32(REC + 52)), gt_hex(w.timer_after));
        // Each change to another state resets the scene exactly once, and a frame that waits must
        // not reset it at all.
        EXPECT_EQ(r.count(game::F_060621BC), w.resets);
        EXPECT_EQ(r.count(game::F_0606261A), w.resets);
        for (const call_rec &c : calls_to(r.f, game::F_060621BC)) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(REC));
        // Picks the rows where states 2 to 4 noticed action 114. State 5 is left out because it
        // ends in 5 without having looked at the actor.
        if (w.action == 114 && w.state_after == 5 && w.state != 5) {
            EXPECT_EQ(r.f.get8(E + act::ACTION), 101u);
            EXPECT_EQ(r.f.get16(E + act::POINTS), 0xFFFFu);
            EXPECT_EQ(r.f.get8(E + act::MOTION), 1u);
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606C5F0).back().r[4]), gt_hex(E));
        }
        ASSERT_EQ(r.blocks.size(), 1u);
        // Event mode 8 alone leads to the first block. The mode is the one in force after the
        // state step, so a mode written in this frame already counts.
        EXPECT_EQ(gt_hex(r.blocks[0].addr),
                  gt_hex(w.event_after == 8 ? st122::F_06099B48 : st122::F_0609AE40));
    }
}

// State 1's reset keeps the framed-actor list and the target half-width, clears the picture flag and
// applies the camera window after the framing.
TEST(St122Director, EventModeEightKeepsTheListAndTheWidth) {
    director_rig r;
    r.f.put8(REC + 10, 1);
    r.f.put8(k0::STORY_EVENT, 8);
    r.f.put32(REC + 36, 0x01020300);
    r.f.put32(REC + 40, 0x04050000);
    r.f.put32(REC + 76, 0x00200000);
    // Replaces the rig's stub with one that clears +36 to +79, covering both list words and the
    // width. They survive only if the director saved them before this call.
    r.f.stub(game::F_060621BC, [&](sh2_ctx &c) {
        r.f.fill(c.r[4] + 36, c.r[4] + 80, 0);
        c.r[4] = 0xBAD;
    });
    r.f.stub(game::F_0606261A, [&](sh2_ctx &c) {
        // The framing writes a width of its own, so putting the kept one back before this call
        // would not be enough.
        r.f.put32(c.r[4] + 76, 0x00990000);
        c.r[4] = 0xBAD;
    });
    uint32_t width_at_window = 0;
    // Samples the width at the moment of the window call, since the final value alone would not
    // show that it was restored in time. Reading through R4 also proves that the record was
    // reloaded after the spoiled registers.
    r.f.stub(game::F_060626F0, [&](sh2_ctx &c) { width_at_window = r.f.get32(c.r[4] + 76); });
    r.run();
    EXPECT_EQ(gt_hex(r.f.get32(REC + 36)), "01020300");
    EXPECT_EQ(gt_hex(r.f.get32(REC + 40)), "04050000");
    EXPECT_EQ(gt_hex(width_at_window), "00200000") << "the kept width over the framing's";
    EXPECT_EQ(r.f.get32(REC + 44), 0u);
    EXPECT_EQ(r.state(), 5u);
}

// The fight's upkeep of the role-1 actor: with a sub-task only its points refilled; down without one
// the player-down handling; neither when its player stands. A down player and action 114 in one frame
// run both, in that order.
TEST(St122Director, RoleOneActorUpkeep) {
    struct row {
        const char *name;
        uint32_t subtask;
        uint8_t status, action;
        bool down;
    };
    const row rows[] = {
        {"a sub-task: only the points", 0x060C5000, 0x80, 0, false},
        {"down without a sub-task", 0, 0x80, 0, true},
        {"standing", 0, 0x00, 0, false},
        {"down and action 114 in one frame", 0, 0xFF, 114, true},
    };
    // States 2, 3 and 4 must treat the role-1 actor alike, so each row is run in all of them.
    for (uint8_t state : {2, 3, 4})
        for (const row &w : rows) {
            SCOPED_TRACE(w.name);
            SCOPED_TRACE(state);
            director_rig r;
            r.f.put8(REC + 10, state);
            r.f.put32(k0::STORY_SUBTASKS + 4, w.subtask);
            r.f.put8(k0::STORY_PARTY + 1, w.status);
            r.f.put8(E + act::ACTION, w.action);
            // Each maximum gets its own value, so a copy from the wrong field or into the wrong
            // one shows up. 0x2222 is the untouched pattern.
            r.f.put16(P + act::POINTS_MAX, 0x0064);
            r.f.put16(P + act::BASE_COLOUR, 0x0210);
            r.f.put16(P + act::GAUGE_MAX, 0x0030);
            r.f.put16(P + act::STUN_MAX, 0x0280);
            r.run();
            // The refill is the one effect shared by the sub-task and the down case. A standing
            // player without a sub-task keeps the old points.
            EXPECT_EQ(r.f.get16(P + act::POINTS), w.subtask || w.down ? 0x64u : 0x2222u);
            EXPECT_EQ(r.f.get16(P + act::STUN), w.down ? 0x280u : 0x2222u);
            EXPECT_EQ(r.f.get16(P + act::COLOUR), w.down ? 0x210u : 0x2222u);
            EXPECT_EQ(r.f.get16(P + act::GAUGE), w.down ? 0x30u : 0x2222u);
            EXPECT_EQ(r.f.get8(P + act::ACTION), w.down ? 105u : 0x22u);
            EXPECT_EQ(r.f.get8(P + act::MOTION), w.down ? 9u : 0x22u);
            EXPECT_EQ(r.f.get8(P + act::CAMERA_MARK), w.down ? 0u : 0x22u);
            EXPECT_EQ(r.f.get8(P + act::BOUNDS_OFF), w.down ? 1u : 0x22u);
            EXPECT_EQ(r.f.get8(P + act::BOX_MASK), w.down ? 0xFFu : 0x22u);
            EXPECT_EQ(r.f.get8(P + act::PAD), w.down ? 0xFFu : 0x22u);
            EXPECT_EQ(r.f.get16(PANEL + 2), w.down ? 2u : 0x4444u);
            const auto sub = calls_to(r.f, game::F_06061C5E);
            ASSERT_EQ(sub.size(), w.down ? 1u : 0u);
            if (w.down) {
                EXPECT_EQ(gt_hex(sub[0].r[4]), gt_hex(P));
                EXPECT_EQ(sub[0].r[5], 2u);
            }
            // The same service is called for both actors, so the order is read from R4: P for the
            // downed player first, then E for action 114.
            std::vector<uint32_t> order;
            for (const call_rec &c : r.f.calls)
                if (c.addr == game::F_0606C5F0) order.push_back(c.r[4]);
            std::vector<uint32_t> want;
            if (w.down) want.push_back(P);
            if (w.action == 114) want.push_back(E);
            EXPECT_EQ(order, want);
            EXPECT_EQ(r.state(), w.action == 114 ? 5u : state);
        }
}

// Event mode 8: one step per role slot and slot 7, the results kept in the frame, then event block 8
// with slot 7's result in R0, R1 = R15 and R6 = 255.
TEST(St122Director, StepCallsBeforeEventBlockEight) {
    director_rig r;
    r.f.put8(k0::STORY_EVENT, 8);
    // Gives 2, 5, 8, 11 and 14, none equal to its role number, so passing the role where the slot
    // belongs cannot go unnoticed.
    for (uint32_t k = 0; k < 5; ++k) r.f.put32(game::FIXED_SLOTS + 4 * k, 2 + 3 * k);
    r.run();
    const auto steps = calls_to(r.f, st122::F_0609C3FC);
    // Slot 0 with role 0 comes first, then the five fixed slots with roles 1 to 5, and slot 7 last
    // with role 255.
    const uint32_t slots[] = {0, 2, 5, 8, 11, 14, 7}, roles[] = {0, 1, 2, 3, 4, 5, 255};
    ASSERT_EQ(steps.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps[i].r[4], slots[i]);
        EXPECT_EQ(gt_hex(steps[i].r[5]), gt_hex(REC));
        EXPECT_EQ(steps[i].r[6], roles[i]);
    }
    ASSERT_EQ(r.blocks.size(), 1u);
    const call_rec &b = r.blocks[0];
    EXPECT_EQ(gt_hex(b.addr), gt_hex(st122::F_06099B48));
    // Slot 7's result, 0x100 * 7 + 255. It travels in R0 and is not among the six results read
    // from the frame below.
    EXPECT_EQ(gt_hex(b.r[0]), "000007FF");
    EXPECT_EQ(gt_hex(b.r[1]), gt_hex(b.r[15]));
    EXPECT_EQ(b.r[6], 255u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The results lie downwards from +120 to +100, one word per step. The copied R15 still
        // finds them, as dropping the frame does not erase it.
        EXPECT_EQ(r.f.get32(b.r[15] + 120 - 4 * i), 0x100 * slots[i] + roles[i]) << "the step results";
    }
    EXPECT_EQ(gt_hex(r.f.get32(b.r[15] + 152)), gt_hex(REC));
}

// The inner entries with their frame and registers: each runs on from its own point.
TEST(St122Director, InnerEntries) {
    // 060994FE: R3 = 152, R4 = the record, the frame open.
    director_rig a;
    a.f.put8(REC + 10, 0);
    // Rebuilds the prologue by hand in the order the epilogue undoes it: R10, R9, R8 and then PR
    // on top, with the 156 bytes of locals below.
    a.f.push_arg(0xA0), a.f.push_arg(0x90), a.f.push_arg(0x80), a.f.push_arg(SH2_SENTINEL_PR);
    a.f.c.r[15] -= 156;
    a.f.c.r[3] = 152, a.f.c.r[4] = REC;
    a.f.run_raw(0x060994FE);
    EXPECT_EQ(gt_hex(a.f.c.next), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(a.f.get8(k0::STORY_EVENT), 1u) << "state 0 ran";

    struct row {
        const char *name;
        uint32_t entry;
        uint8_t state;
        bool t;
        uint8_t event_after, state_after;
        bool down;
    };
    const row rows[] = {
        {"state 1's test with T set", 0x0609956C, 1, true, 8, 5, false},
        {"state 1's test with T clear", 0x0609956C, 1, false, 8, 1, false},
        {"state 1's reset through R3, the words kept in the frame", 0x06099594, 1, false, 8, 5, false},
        {"state 2 from the stun's store", 0x06099670, 2, false, 13, 5, true},
        {"state 3's player-down handling", 0x060997F2, 3, false, 14, 5, true},
        {"state 3's slot-8 check", 0x06099866, 3, false, 14, 5, false},
        {"state 4's pair copies", 0x0609996C, 4, false, 15, 5, true},
        {"state 4's event-mode 15 tail, the slot-8 actor and the mode written", 0x06099A48, 4, false, 15, 5,
         false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        director_rig r;
        r.f.put8(REC + 10, w.state);
        // The mode each entry would find on arrival. The state 1 entries need 8, and the last row
        // gets 15 beforehand because its entry lies after the store of the mode.
        r.f.put8(k0::STORY_EVENT, w.entry == 0x0609956C || w.entry == 0x06099594 ? 8
                                  : w.entry == 0x06099A48                        ? 15
                                                                                 : 0);
        // Set for all rows, so states 2 to 4 go on through their slot-8 check to state 5 unless
        // the entry is already past it.
        r.f.put8(E + act::ACTION, 114);
        r.f.put16(P + act::STUN_MAX, 0x0280);
        r.f.push_arg(0xA0), r.f.push_arg(0x90), r.f.push_arg(0x80), r.f.push_arg(SH2_SENTINEL_PR);
        r.f.c.r[15] -= 156;
        // The frame's own copies of the two pointers. The code after the entries reads the record
        // and the role-1 actor from here, not from the registers.
        r.f.put32(r.f.c.r[15] + 152, REC);
        r.f.put32(r.f.c.r[15] + 148, P);
        r.f.c.t = w.t;
        // 148 and 152 are the frame offsets of the two pointers stored above, for entries that
        // begin with a load indexed by R0.
        r.f.c.r[0] = w.entry == 0x06099670 ? 252 : w.entry == 0x06099A48 ? 152 : 148;
        r.f.c.r[4] = 0;  // the record is read from the frame
        r.f.c.r[1] = 0x0190, r.f.c.r[2] = P,
        r.f.c.r[3] = w.entry == 0x06099866 ? (k0::STORY_ACTORS + 32) : k0::STORY_EVENT;
        // This entry comes just before the reset call, which goes through R3, and after the words
        // were saved. The width must therefore already be in the frame, with a value that differs
        // from the record's 0x11111111.
        if (w.entry == 0x06099594) {
            r.f.c.r[3] = game::F_060621BC;
            r.f.put32(r.f.c.r[15] + 120, 0x12345678u);
        }
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.event_after);
        EXPECT_EQ(r.state(), w.state_after);
        // The rig leaves the player's status at 0, standing. Action 105 in the "down" rows
        // therefore shows that those entries lie behind the status test.
        EXPECT_EQ(r.f.get8(P + act::ACTION), w.down ? 105u : 0x22u);
        if (w.entry == 0x0609956C) {
            EXPECT_EQ(gt_hex(r.f.get32(REC + 76)), "11111111") << "the kept width, from the record";
        }
        if (w.entry == 0x06099594) {
            EXPECT_EQ(gt_hex(r.f.get32(REC + 76)), "12345678") << "the kept width, from the frame";
            EXPECT_EQ(calls_to(r.f, game::F_060621BC).size(), 1u);
        }
        if (w.entry == 0x06099670) {
            // 0x190 came in through R1, while the actor's maximum is 0x280, so the stored value
            // proves that the load before the entry was skipped.
            EXPECT_EQ(r.f.get16(P + act::STUN), 0x190u) << "R1 stored";
            EXPECT_EQ(r.f.get16(P + act::COLOUR), 0x2222u) << "the earlier copies are behind the entry";
        }
        if (w.entry == 0x0609996C || w.entry == 0x060997F2) {
            EXPECT_EQ(r.f.get16(P + act::STUN), 0x280u);
        }
        if (w.entry == 0x06099A48) {
            EXPECT_EQ(r.f.get8(E + act::ACTION), 114u) << "the slot-8 actor's stores are behind the entry";
            EXPECT_TRUE(calls_to(r.f, game::F_0606C5F0).empty());
            const auto resets = calls_to(r.f, game::F_060621BC);
            ASSERT_EQ(resets.size(), 1u);
            EXPECT_EQ(gt_hex(resets[0].r[4]), gt_hex(REC)) << "the record from frame +R0";
            EXPECT_EQ(calls_to(r.f, game::F_0606261A).size(), 1u);
        }
    }
}

}  // namespace
