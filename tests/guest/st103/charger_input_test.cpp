// The charge-attack kind's input steps: the movement rules (the first that matches starts its action
// by a tail jump), the sequence check, the sequence and button command steps and their inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the input steps on one zeroed actor record: a case sets the action, facing, buttons or
// sequence flags, runs a step and checks which routine it started. input_rig serves the movement
// step, which leaves by a tail jump, and the sequence check. command_rig serves the sequence and
// button steps, which call a setter and come back to finish, so its cases also check the return
// point, R0 and the flags used up. The routines reached are stubs, which record the call and its
// registers. The entry tests start in mid-routine with the stack laid out by hand.
constexpr uint32_t A = 0x060C1000u;  // the actor record
constexpr uint32_t NONE = 0;         // the step returned without an action

// The targets the movement cases expect. As stubs they leave the actor alone, so a changed field
// after the run is the step's own work.
const uint32_t TARGETS[] = {st103::F_060A5BB2, game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4,
                            game::F_0606AA5C,  game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00};

struct input_rig {
    guest_fixture f{&st103_module};
    input_rig() {
        for (uint32_t a : TARGETS) f.stub(a);
        f.fill(A, A + 440, 0);
    }
    void actor(uint8_t action, uint8_t crouch, uint8_t facing, uint16_t held) {
        f.put8(A + act::ACTION, action);
        f.put8(A + act::CROUCH, crouch);
        f.put8(A + act::FACING, facing);
        f.put16(A + act::HELD, held);
    }
    // The one tail jump made (NONE: none), checked to return to the caller.
    uint32_t target() const {
        if (f.calls.empty()) return NONE;
        EXPECT_EQ(f.calls.size(), 1u);
        // A call would have put an address inside the step into PR. The sentinel still being there
        // shows that the step jumped, so the routine returns straight to the step's caller.
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        return f.calls[0].addr;
    }
};

TEST(St103ChargerInput, MovementRules) {
    // Several cases hold buttons that match two rules, to fix which comes first: 0x8010 has a
    // depth button and up, and the depth rule wins. Among the directions 0x10 is up, 0x20 down,
    // 0x40 toward -X and 0x80 toward +X.
    struct row {
        const char *name;
        // Facing 0 looks toward +X, so 0x40 is away from it and 0x80 is away from facing 1. The
        // action can shut a rule off: 25 skips the jump, 17 the turn and 19 the low turn, and the
        // later rules then get their chance.
        uint8_t action, crouch, facing;
        uint16_t held;
        uint32_t target;
        // The step flips the facing before it jumps to a turn: facing 0 with 0x40 held ends as 1.
        // The other rules leave it as it was.
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"a depth button wins over all", 25, 0, 0, 0x8010, st103::F_060A5BB2, 0},
        {"0x0800 too", 16, 1, 1, 0x0800, st103::F_060A5BB2, 1},
        {"0x2000 too", 16, 0, 0, 0x2000, st103::F_060A5BB2, 0},
        {"up: the jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"up while jumping: a turn instead", 25, 0, 0, 0x0050, game::F_0606AAAC, 1},
        {"away from facing 0: the turn", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"away from facing 1: the turn", 22, 0, 1, 0x0080, game::F_0606AAAC, 0},
        {"both directions facing 0 turn", 16, 0, 0, 0x00C0, game::F_0606AAAC, 1},
        {"both directions facing 1 turn", 16, 0, 1, 0x00C0, game::F_0606AAAC, 0},
        {"already turning: the walk is not for action 17", 17, 0, 0, 0x0040, NONE, 0},
        {"low, away from facing 0: the low turn", 20, 1, 0, 0x0060, game::F_0606AAF4, 1},
        {"low, away from facing 1: the low turn", 18, 1, 1, 0x00A0, game::F_0606AAF4, 0},
        {"low turning already: rising if down let go", 19, 1, 0, 0x0040, game::F_0606AA84, 0},
        {"low turning, down held: nothing", 19, 1, 0, 0x0060, NONE, 0},
        {"down: going low", 16, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"down with +X facing 0 goes low, not walking", 16, 0, 0, 0x00A0, game::F_0606AA5C, 0},
        {"in action 20, not low, down held: nothing", 20, 0, 0, 0x0020, NONE, 0},
        {"low, down let go: rising", 20, 1, 0, 0x0000, game::F_0606AA84, 0},
        {"low in action 21, down let go: nothing", 21, 1, 0, 0x0000, NONE, 0},
        {"toward the facing: the walk", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"facing 1 walks toward -X", 1, 0, 1, 0x0040, game::F_0606AB1C, 1},
        {"walking, no direction: the stop", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"walking, low, no direction: rising first", 22, 1, 0, 0x0000, game::F_0606AA84, 0},
        {"walking, a button only: the stop", 22, 0, 1, 0x0001, game::F_0606AA00, 1},
        {"facing 2: no turn, no walk", 16, 0, 2, 0x00C0, NONE, 2},
        {"nothing held standing", 16, 0, 0, 0x0000, NONE, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        input_rig r;
        r.actor(w.action, w.crouch, w.facing, w.held);
        r.f.c.r[4] = A;
        r.f.run(st103::F_060A7212);
        EXPECT_EQ(gt_hex(r.target()), gt_hex(w.target));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        if (w.target == st103::F_060A5BB2) {
            EXPECT_EQ(r.f.calls[0].r[5], w.held) << "R5 = the held word";
        }
    }
}

// The two entries inside the movement step, R14 (the action) pushed, R4 the actor, R5 the held word,
// R6 the facing.
TEST(St103ChargerInput, MovementEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, crouch;
        uint16_t held;
        // The flag and register that the skipped instructions would have left. At 060A730A R2 is
        // the mask for down: held 0x20 with R2 = 0x20 keeps the actor low, but with R2 = 0x10 the
        // test 0x20 & 0x10 gives 0 and it rises.
        uint32_t facing, t, r2;
        uint32_t target;
    };
    const row rows[] = {
        {"the low turn from facing 1", 0x060A72A2, 18, 1, 0x0080, 1, 1, 0, game::F_0606AAF4},
        {"T clear: on to rising", 0x060A72A2, 18, 1, 0x0000, 1, 0, 0, game::F_0606AA84},
        {"in action 20, down held: nothing", 0x060A72A2, 20, 1, 0x0020, 1, 1, 0, NONE},
        {"in action 21: the stop only", 0x060A72A2, 21, 1, 0x0000, 1, 0, 0, NONE},
        {"rising unless R2 held", 0x060A730A, 18, 1, 0x0010, 0, 0, 0x20, game::F_0606AA84},
        {"R2 held: on to the stop", 0x060A730A, 22, 1, 0x0020, 0, 0, 0x20, NONE},
        {"R2 = 0x10: down no longer counts", 0x060A730A, 22, 1, 0x0020, 0, 0, 0x10, game::F_0606AA84},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        input_rig r;
        r.actor(w.action, w.crouch, (uint8_t)w.facing, w.held);
        // R14 is the whole frame of this step, so one marker is enough and the exit has to raise
        // the stack by 4.
        r.f.push_arg(0xA5A5000Eu);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[4] = A, r.f.c.r[5] = w.held, r.f.c.r[6] = w.facing, r.f.c.r[7] = 0;
        // In mid-routine the action and facing are already in registers, so they are set here to
        // agree with the record.
        r.f.c.r[14] = w.action, r.f.c.r[0] = w.facing, r.f.c.t = w.t, r.f.c.r[2] = w.r2;
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E") << "R14 popped";
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 4));
        EXPECT_EQ(gt_hex(r.f.calls.empty() ? NONE : r.f.calls[0].addr), gt_hex(w.target));
    }
}

// The check makes three calls in a fixed order: F_0606CE6E first, then F_0606925C once for slot 8
// and once for slot 9, each with its own table.
TEST(St103ChargerInput, SequenceCheck) {
    input_rig r;
    r.f.stub(game::F_0606CE6E);
    r.f.stub(game::F_0606925C);
    r.f.c.r[4] = A;
    r.f.run(st103::F_060A71F0);
    // Stops the test on a wrong count, because the code below indexes calls 0 to 2.
    ASSERT_EQ(r.f.calls.size(), 3u);
    EXPECT_EQ(gt_hex(r.f.calls[0].pr), "060A71FA");
    // k is the index of the call. The first two calls return into the step, while the slot 9 call
    // has the sentinel as its return address because it is a tail jump. That is why R14 must
    // already hold its entry value by then.
    for (const auto &[k, table, slot, pr] : {std::tuple{1, game::SLOT8, 8u, 0x060A7204u},
                                             std::tuple{2, game::KIND_A_SLOT8, 9u, SH2_SENTINEL_PR}}) {
        SCOPED_TRACE(slot);
        const call_rec &c = r.f.calls[k];
        EXPECT_EQ(gt_hex(c.addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(table));
        EXPECT_EQ(c.r[6], slot);
        EXPECT_EQ(gt_hex(c.pr), gt_hex(pr));
    }
    EXPECT_EQ(gt_hex(r.f.calls[2].r[14]), gt_hex(r.f.entry.r[14])) << "the last after the pops";
}

// Slot n has its flag at offset 290 + 4n, so slot 8 is at 322 and slot 9 at 326, the two bytes the
// computer control's decision sets. A flag of 1 is a completed sequence, and the step that takes
// it writes 0 back.
constexpr uint32_t SLOT2 = A + 298, SLOT3 = A + 302, SLOT4 = A + 306, SLOT8 = A + 322, SLOT9 = A + 326;

struct command_rig {
    guest_fixture f{&st103_module};
    command_rig() {
        for (uint32_t a :
             {st103::F_060A5D18, st103::F_060A5DDC, st103::F_060A5D88, st103::F_060A5D4E, st103::F_060A5B56,
              st103::F_060A5B84, st103::F_060A5C84, st103::F_060A5CF0, game::F_0606AF70, game::F_0606B058})
            f.stub(a, [a](sh2_ctx &c) {
                // The marker also makes a variant of 0 visible: on the zeroed record, a step that
                // wrote nothing would look the same as one that wrote 0.
                sh2_bus_wr32(A + act::AX, 0xEEEEEEEEu);  // the setters' own clearing comes first
                sh2_bus_wr32(A + act::AHEIGHT, 0xEEEEEEEEu);
                // R4 need not survive a call, so the step has to reach the actor through another
                // register when it writes the variant afterwards.
                c.r[4] = a;
            });
        f.fill(A, A + 440, 0);
    }
    // The calls made as {routine, return point}; each with R4 = the actor.
    std::vector<std::pair<uint32_t, uint32_t>> run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        std::vector<std::pair<uint32_t, uint32_t>> got;
        // The record holds R4 as it was at the call, so the stub's change to R4 does not disturb
        // the check.
        for (const call_rec &c : f.calls) {
            got.push_back({c.addr, c.pr});
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        return got;
    }
};
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

TEST(St103ChargerInput, SequenceCommands) {
    struct row {
        const char *name;
        // The two flags before the run. Slot 8 is looked at first, but when a direction is held it
        // is passed over and slot 9 can still be taken in the same run.
        uint8_t s8, s9;
        // Held directions gate slot 8, and the changed word picks the variant for slot 9. Bit 0x01
        // is tested before 0x02, so 0x0003 gives variant 1; 0x0010 matches neither and the flag
        // stays for a later run.
        uint16_t held, changed;
        calls want;
        // 1 when the step started a routine, 0 when it did not.
        uint32_t r0;
        uint8_t s8_after, s9_after;
    };
    // clang-format off
    const row rows[] = {
        {"slot 8, no direction: 16 points", 1, 0, 0x0001, 0, {{st103::F_060A5D18, 0x060A7518}}, 1, 0, 0},
        {"slot 8 with a direction waits; slot 9 taken", 1, 1, 0x0020, 0x0007, {{st103::F_060A5DDC, 0x060A753A}}, 1, 1, 0},
        {"slot 9 by 0x01: variant 1", 0, 1, 0, 0x0003, {{st103::F_060A5D88, 0x060A754E}}, 1, 0, 0},
        {"slot 9 by 0x02: variant 0", 0, 1, 0, 0x0002, {{st103::F_060A5D4E, 0x060A7562}}, 1, 0, 0},
        {"slot 9 without its bits stays", 0, 1, 0, 0x0010, {}, 0, 0, 1},
        {"slot 8 with a direction alone stays", 1, 0, 0x0040, 0x0007, {}, 0, 1, 0},
        {"a flag of 2 is not completed", 2, 2, 0, 0x0007, {}, 0, 2, 2},
        {"nothing", 0, 0, 0, 0, {}, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        command_rig r;
        r.f.put8(SLOT8, w.s8);
        r.f.put8(SLOT9, w.s9);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::CHANGED, w.changed);
        EXPECT_EQ(r.run(st103::F_060A74F2), w.want);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        // A flag is used up just by the sequence it starts: with both set and 0x0020 held, slot 8
        // stays 1 while slot 9 drops to 0.
        EXPECT_EQ(r.f.get8(SLOT8), w.s8_after);
        EXPECT_EQ(r.f.get8(SLOT9), w.s9_after);
    }
}

TEST(St103ChargerInput, ButtonCommands) {
    const uint32_t DASH = st103::F_060A5B56, BACK = st103::F_060A5B84, CHARGE = st103::F_060A5C84,
                   STRIKE = st103::F_060A5CF0, A162 = game::F_0606AF70, A170 = game::F_0606B058;
    // The slots are tried first, 2 then 3 then 4, and the buttons after them, sorted by the held
    // directions. Action 23 passes over slots 2 and 3 but still takes slot 4, and action 24 passes
    // over slot 4 and goes on to the buttons.
    struct row {
        const char *name;
        uint8_t action, s2, s3, s4;
        // With no direction or one side, 0x04 counts while it is held. With down it has to be
        // newly pressed, so held 0x0024 with nothing new starts nothing.
        uint16_t held, pressed;
        // The return point tells apart branches that share a routine: A162 comes back to 060A7424
        // with no direction held and to 060A7450 with one side.
        calls want;
        uint32_t r0;
        int facing;        // -1: not written
        uint32_t at, val;  // a variant longword written after the setter (0: none)
    };
    // clang-format off
    const row rows[] = {
        {"slot 2: the dash facing 0", 16, 1, 1, 0, 0, 0, {{DASH, 0x060A73A0}}, 1, 0, 0, 0},
        {"slot 3: the dash facing 1", 16, 0, 1, 1, 0, 0, {{DASH, 0x060A73DA}}, 1, 1, 0, 0},
        {"dashing: slots 2 and 3 wait, slot 4", 23, 1, 1, 1, 0, 0, {{BACK, 0x060A73F6}}, 1, -1, 0, 0},
        {"dashing back: slot 4 waits", 24, 0, 0, 1, 0, 0x0001, {{A162, 0x060A7424}}, 1, -1, 0, 0},
        {"no direction, new 0x01", 16, 0, 0, 0, 0, 0x0001, {{A162, 0x060A7424}}, 1, -1, 0, 0},
        {"no direction, held 0x04: the charge", 16, 0, 0, 0, 0x0004, 0, {{CHARGE, 0x060A7432}}, 1, -1, act::AHEIGHT, 0},
        {"one side, new 0x01", 16, 0, 0, 0, 0x0080, 0x0001, {{A162, 0x060A7450}}, 1, -1, 0, 0},
        {"one side, held 0x04", 16, 0, 0, 0, 0x0044, 0, {{CHARGE, 0x060A745E}}, 1, -1, act::AHEIGHT, 1},
        {"up, held 0x04: nothing", 16, 0, 0, 0, 0x0014, 0, {}, 0, -1, 0, 0},
        {"down, new 0x01", 16, 0, 0, 0, 0x0020, 0x0001, {{A170, 0x060A747A}}, 1, -1, 0, 0},
        {"down, new 0x04: the slow one", 16, 0, 0, 0, 0x0020, 0x0004, {{STRIKE, 0x060A7488}}, 1, -1, act::AX, 0},
        {"down, held 0x04 only: nothing", 16, 0, 0, 0, 0x0024, 0, {}, 0, -1, 0, 0},
        {"down and a side, new 0x01", 16, 0, 0, 0, 0x00A0, 0x0001, {{A170, 0x060A74C8}}, 1, -1, 0, 0},
        {"down and a side, new 0x04: the fast one", 16, 0, 0, 0, 0x0060, 0x0004, {{STRIKE, 0x060A74D6}}, 1, -1, act::AX, 1},
        {"both sides, new 0x04: nothing", 16, 0, 0, 0, 0x00C0, 0x0004, {}, 0, -1, 0, 0},
        {"nothing", 16, 0, 0, 0, 0, 0, {}, 0, -1, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        command_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(SLOT2, w.s2);
        r.f.put8(SLOT3, w.s3);
        r.f.put8(SLOT4, w.s4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        // Neither 0 nor 1, so a dash that writes its facing can be told from a command that leaves
        // it alone.
        r.f.put8(A + act::FACING, 0x77);
        EXPECT_EQ(r.run(st103::F_060A7366), w.want);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing < 0 ? 0x77u : (uint32_t)w.facing);
        // The setter's stub has just filled this longword with 0xEEEEEEEE, so finding 0 or 1
        // proves the order: a variant written before the call would have been lost.
        if (w.at) {
            EXPECT_EQ(r.f.get32(A + w.at), w.val) << "written after the setter";
        }
        // Works out which flag should be used up. Slots 2 and 3 start the same dash, so the return
        // point has to tell them apart, while for slot 4 the routine itself is enough. A slot that
        // was passed over keeps its value.
        const uint32_t s2 = w.want.size() == 1 && w.want[0].second == 0x060A73A0 ? 0 : w.s2;
        const uint32_t s3 = w.want.size() == 1 && w.want[0].second == 0x060A73DA ? 0 : w.s3;
        const uint32_t s4 = w.want.size() == 1 && w.want[0].first == BACK ? 0 : w.s4;
        EXPECT_EQ(r.f.get8(SLOT2), s2);
        EXPECT_EQ(r.f.get8(SLOT3), s3);
        EXPECT_EQ(r.f.get8(SLOT4), s4);
    }
}

// The command steps' inner entries, entered with their frames pushed.
TEST(St103ChargerInput, CommandEntries) {
    // 060A7510 / 060A7516 with the sequence step's frame (R14, R13, PR).
    struct row {
        const char *name;
        // 060A7516 is the delay slot of the call that returns to 060A7518. Starting there runs
        // past the call, so slot 8 is cleared and R0 becomes 1 although no routine ran.
        uint32_t entry, r4, t;
        calls want;
        uint8_t s8_after;
    };
    const row rows[] = {
        {"slot 8, no direction", 0x060A7510, 0, 1, {{st103::F_060A5D18, 0x060A7518}}, 0},
        {"a direction: slot 9 instead", 0x060A7510, 0x40, 0, {{st103::F_060A5D4E, 0x060A7562}}, 1},
        {"the delay slot: no call", 0x060A7516, 0, 1, {}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        command_rig r;
        // Both flags are set, so the entry's own inputs decide which slot is taken.
        r.f.put8(SLOT8, 1);
        r.f.put8(SLOT9, 1);
        r.f.put16(A + act::CHANGED, 0x0002);
        for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A50001u}) r.f.push_arg(v);
        const uint32_t sp = r.f.c.r[15];
        // R4 holds the masked directions and T is set when there are none. The step has already
        // tested them by 060A7510, so T = 0 sends it on to slot 9, where the changed bit 0x02
        // picks F_060A5D4E.
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[4] = w.r4, r.f.c.t = w.t;
        // Goes to the fixture directly, because the rig's run() would put the actor's address into
        // R4, which is an input here.
        r.f.run_raw(w.entry);
        calls got;
        for (const call_rec &c : r.f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, w.want);
        EXPECT_EQ(r.f.c.r[0], 1u);
        EXPECT_EQ(r.f.get8(SLOT8), w.s8_after);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
        // Three longwords are popped: R14, R13 and the return address.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 12));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
    }
    // 060A740C and 060A73A4 with the button step's frame (R14 to R11, PR) and its locals (D, H).
    for (const auto &[entry, held, pressed, want, r0] :
         {std::tuple{0x060A740Cu, 0x0020u, 0x0004u, calls{{st103::F_060A5CF0, 0x060A7488}}, 1u},
          std::tuple{0x060A740Cu, 0x0000u, 0x0000u, calls{}, 0u},
          std::tuple{0x060A73A4u, 0x0020u, 0x0004u, calls{}, 1u}}) {
        SCOPED_TRACE(gt_hex(entry));
        command_rig r;
        for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A5000Bu, 0xA5A50001u}) r.f.push_arg(v);
        // Taken before the 8 bytes of locals are reserved. The exit has to drop the locals and pop
        // five longwords, which ends at sp + 20; leaving the locals on the stack would load the
        // saved registers from the wrong places.
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[15] -= 8;
        // The first local keeps the held directions alone and the second the whole held word, so
        // held 0x0020 gives 0x20 in both.
        r.f.put16(r.f.c.r[15] + 0, held & 0xF0);
        r.f.put16(r.f.c.r[15] + 4, held);
        // R11 repeats the masked directions and T tells whether they are 0. They have to agree
        // with the locals, as they would after the instructions skipped.
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 1, r.f.c.r[11] = held & 0xF0;
        r.f.c.r[4] = 16, r.f.c.r[5] = pressed, r.f.c.r[7] = 4, r.f.c.t = (held & 0xF0) == 0;
        r.f.run_raw(entry);
        calls got;
        for (const call_rec &c : r.f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, want);
        // 060A73A4 lies just after the first dash's return point, on the way out with R0 = 1. Its
        // case has down held and a new 0x04, which start the strike from 060A740C, yet no call
        // follows because the button tests are behind it.
        EXPECT_EQ(r.f.c.r[0], r0);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 20));
        EXPECT_EQ(gt_hex(r.f.c.r[11]), "A5A5000B");
    }
}

}  // namespace
