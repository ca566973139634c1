// The stage's per-actor event commands by their byte, slot and role, with GAME.BIN's services stubbed;
// and the entries past the look-up, at command 5's store and at the walk.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the event command routine at 0x0609982A, and three addresses inside it, on guest records
// laid out by hand, then checks R0, the recorded service calls and the actor's fields. Each case
// builds its own event_run: the constructor zeroes and links the records, and run() adds the
// slot's actor, command byte and argument word. For slot n the byte is at EV + 12 + n and the
// argument at EV + 80 + 4 * n. An empty slot gives -1 in R0.
constexpr uint32_t EV = 0x060C8000, A = 0x060C1000, B = 0x060C2000, P = 0x060C3000;
constexpr uint32_t ANCHOR = 0x030C0000;  // 780.0

struct event_run {
    guest_fixture f{&st232_module};
    event_run() {
        for (uint32_t a : {game::F_06062810, game::F_0606C5F0, game::F_060627F0, game::F_06062AE8}) f.stub(a);
        f.fill(EV, EV + 200, 0);
        f.fill(A, A + 440, 0);
        f.fill(B, B + 440, 0);
        f.fill(P, P + 440, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(EV + 56, ANCHOR);
        // The linked part at actor offset 432, which command 8 changes; its colour word starts all
        // ones so that cleared bits show.
        f.put32(A + 432, P);
        f.put16(P + act::COLOUR, 0xFFFF);
        // The two words differ so that command 7's copy of the base over the colour can be seen.
        f.put16(A + act::COLOUR, 0x0005), f.put16(A + act::BASE_COLOUR, 0x0777);
        // Slot 6 stays B because no case runs slot 6; run() would replace it with A.
        f.put32(k0::STORY_ACTORS + 4 * 6, B);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
    uint32_t run(uint32_t slot, uint32_t role, uint8_t command, uint32_t arg, uint8_t action) {
        f.put32(k0::STORY_ACTORS + 4 * slot, A);
        f.put8(EV + 12 + slot, command);
        f.put32(EV + 80 + 4 * slot, arg);
        f.put8(A + act::ACTION, action);
        f.c.r[4] = slot, f.c.r[5] = EV, f.c.r[6] = role;
        f.run(0x0609982A);
        return f.c.r[0];
    }
};

TEST(St232EventCommands, ByCommand) {
    const uint32_t C5F0 = game::F_0606C5F0, STOP = game::F_060627F0;
    struct row {
        const char *name;
        uint32_t slot, role;
        uint8_t command;
        uint32_t arg;
        uint8_t action;
        std::vector<uint32_t> calls;
        // 1 when done, the command's own number while it stays on; command 5 returns 9, the walk's
        // number, for slots 0 and 1.
        uint32_t r0;
        uint8_t action2;
    };
    // clang-format off
    const row rows[] = {
        {"2 in action 16: the turn, done", 1, 1, 2, 0x01000000, 16, {game::F_06062810}, 1, 16},
        {"2 in another action: pending", 1, 1, 2, 0x01000000, 18, {}, 2, 18},
        {"3 in action 1: action 3", 1, 1, 3, 0, 1, {C5F0}, 1, 3},
        {"3 in another action: dropped", 1, 1, 3, 0, 16, {}, 1, 16},
        {"4 on the player: 16", 0, 0, 4, 0, 2, {C5F0, STOP}, 1, 16},
        {"4 on a companion: 1", 3, 2, 4, 0, 2, {C5F0, STOP}, 1, 1},
        {"5 on slot 0: placed, 9", 0, 0, 5, 0, 16, {}, 9, 16},
        {"5 on slot 1: placed, 9", 1, 1, 5, 0, 16, {}, 9, 16},
        {"5 on slot 7: action 1, done", 7, 255, 5, 0, 16, {C5F0}, 1, 1},
        {"5 on slot 4: done only", 4, 4, 5, 0, 16, {}, 1, 16},
        {"6 with 256: 3, still on", 1, 1, 6, 256, 16, {game::F_06062AE8}, 6, 16},
        {"6 with 1: 0, done", 1, 1, 6, 1, 16, {game::F_06062AE8}, 1, 16},
        {"9 not walking: the walk", 1, 1, 9, 0, 16, {C5F0, STOP}, 9, 2},
        {"9 walking: nothing", 1, 1, 9, 0, 2, {}, 9, 2},
        {"10: nothing", 1, 1, 10, 0, 16, {}, 10, 16},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_run t;
        EXPECT_EQ(t.run(w.slot, w.role, w.command, w.arg, w.action), w.r0);
        EXPECT_EQ(t.called(), w.calls);
        for (const call_rec &r : t.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(t.f.get8(A + act::ACTION), w.action2);
        if (w.command == 6) {
            EXPECT_EQ(t.f.calls[0].r[5], 16u);
            // R6 is the argument over 32, capped at 3: 256 would give 8 and becomes 3, while 1
            // gives 0.
            EXPECT_EQ(t.f.calls[0].r[6], w.arg > 127 ? 3u : w.arg / 32);
            // The argument counts down once per run: 256 leaves 255 and R0 stays 6, 1 leaves 0 and
            // the command is done.
            EXPECT_EQ(t.f.get32(EV + 80 + 4 * w.slot), w.arg - 1);
        }
        if (w.command == 5 && w.slot <= 1) {
            // In 16.16, slot 0 lands at 780 - 512 = 268.0 and slot 1 at 780 - 448 = 332.0.
            EXPECT_EQ(gt_hex(t.f.get32(A + act::X)),
                      gt_hex(ANCHOR - (w.slot == 0 ? 0x02000000u : 0x01C00000u)));
        }
        if (w.command == 5) {
            EXPECT_EQ(t.f.get32(B + act::X), 0u) << "only role 3 moves the slot-6 actor";
        }
        if (w.command == 5 && w.slot == 7) {
            EXPECT_EQ(gt_hex(t.f.get32(A + act::X)), gt_hex(ANCHOR + 0x00600000u));
            EXPECT_EQ(t.f.get8(A + act::FACING), 1u);
            EXPECT_EQ(t.f.get16(A + act::COLOUR), 0x1005u);
        }
        if (w.command == 9 && w.action == 16) {
            // 1.25 in 16.16; when the actor is already in action 2 the walk is not set up again.
            EXPECT_EQ(gt_hex(t.f.get32(A + act::VX)), "00014000");
        }
        if (w.command == 3 && w.action == 1) {
            EXPECT_EQ(t.f.get8(A + act::MOTION), 2u);
        }
    }
}

TEST(St232EventCommands, RolesAndEmptySlots) {
    // An empty slot: -1, the byte untouched.
    {
        // Slot 2 was zeroed by the constructor, so the registers are loaded by hand; run() would
        // store an actor there.
        event_run t;
        t.f.put8(EV + 12 + 2, 4);
        t.f.c.r[4] = 2, t.f.c.r[5] = EV, t.f.c.r[6] = 1;
        t.f.run(0x0609982A);
        EXPECT_EQ(t.f.c.r[0], 0xFFFFFFFFu);
        EXPECT_EQ(t.f.get8(EV + 12 + 2), 4u);
    }
    // Command 5 slot 2 role 3: placed in depth 96.0, the slot-6 actor follows.
    {
        event_run t;
        EXPECT_EQ(t.run(2, 3, 5, 0, 16), 9u);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::DEPTH)), "00600000");
        EXPECT_EQ(gt_hex(t.f.get32(B + act::X)), gt_hex(ANCHOR - 0x01C00000u));
        EXPECT_EQ(gt_hex(t.f.get32(B + act::DEPTH)), "00600000");
    }
    // Command 7 role 3: both flag words back; role 1 only the actor's.
    for (const uint32_t role : {3u, 1u}) {
        event_run t;
        t.f.put16(B + act::COLOUR, 0x0001), t.f.put16(B + act::BASE_COLOUR, 0x0888);
        EXPECT_EQ(t.run(1, role, 7, 0, 16), 1u);
        EXPECT_EQ(t.f.get16(A + act::COLOUR), 0x0777u);
        EXPECT_EQ(t.f.get16(B + act::COLOUR), role == 3 ? 0x0888u : 0x0001u);
    }
    // Command 8 role 5: the linked part's bits 10 to 12 cleared; other roles nothing; no part: nothing.
    for (const uint32_t role : {5u, 1u}) {
        event_run t;
        EXPECT_EQ(t.run(1, role, 8, 0, 16), 1u);
        EXPECT_EQ(t.f.get16(P + act::COLOUR), role == 5 ? 0xE3FFu : 0xFFFFu);
    }
    {
        event_run t;
        // With a null link the routine must still report the command done.
        t.f.put32(A + 432, 0);
        EXPECT_EQ(t.run(1, 5, 8, 0, 16), 1u);
    }
}

TEST(St232EventCommands, InnerEntries) {
    struct inner {
        const char *name;
        uint32_t entry;
        uint8_t command, action;
        bool t_bit;
        uint32_t r0_after;
        std::vector<uint32_t> calls;
    };
    const inner rows[] = {
        {"past the look-up: 4", 0x06099866, 4, 2, false, 1, {game::F_0606C5F0, game::F_060627F0}},
        {"command 5's store: 9", 0x0609996C, 5, 16, false, 9, {}},
        {"the walk, T clear", 0x06099A48, 9, 16, false, 9, {game::F_0606C5F0, game::F_060627F0}},
        {"the walk, T set", 0x06099A48, 9, 2, true, 9, {}},
    };
    for (const inner &w : rows) {
        SCOPED_TRACE(w.name);
        event_run t;
        const uint32_t r14 = t.f.c.r[14];
        // Rebuilds the frame the routine would have saved: R14 goes first and PR last, then one
        // scratch word on top, so the exit drops that word and pops PR before the registers.
        for (uint32_t v :
             {r14, t.f.c.r[13], t.f.c.r[12], t.f.c.r[11], t.f.c.r[10], t.f.c.r[9], t.f.c.r[8], t.f.c.pr})
            t.f.push_arg(v);
        t.f.push_arg(4);
        t.f.put8(EV + 12 + 1, w.command);
        t.f.put8(A + act::ACTION, w.action);
        // The slot table has no entry for slot 1 here, so the actor can come only from R14.
        t.f.c.r[14] = A, t.f.c.r[13] = EV, t.f.c.r[12] = 1, t.f.c.r[11] = 1, t.f.c.r[10] = 0, t.f.c.r[9] = 1;
        t.f.c.r[8] = game::F_0606C5F0;
        t.f.c.r[4] = EV + 12 + 1, t.f.c.r[5] = EV, t.f.c.r[3] = 4, t.f.c.r[0] = 86, t.f.c.r[2] = EV;
        // This entry is past the choice of the next command, so R4 carries the 9 and not the
        // byte's address.
        if (w.entry == 0x0609996C) t.f.c.r[4] = 9;
        // T stands for the outcome of the test for action 2, which lies before the walk's entry.
        t.f.c.t = w.t_bit;
        t.f.run_raw(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &r : t.f.calls) got.push_back(r.addr);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(t.f.c.r[0], w.r0_after);
        EXPECT_EQ(gt_hex(t.f.c.r[14]), gt_hex(r14));
        // Nine words were pushed; ending at the stack top shows that all nine were taken off.
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
