// The stage's per-frame hook: the colours, the first run, the slot steps and the opening event's
// states; and the slot command step by command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st162/module.h"
#include "guest/st162/st162.h"
#include "harness/guest_fixture.h"

namespace {

// Both rigs below clear 240 bytes here and hand the address to the code under test: the hook takes
// it in R4, the slot step in R5. The hook's tests put a recorder in place of the slot step, so the
// event's states are judged by the commands and parameters they leave in this record. The slot
// step's tests then check what such commands do to an actor. Each case takes a fresh rig, because
// the recorded calls pile up from run to run.
constexpr uint32_t R = 0x060C3000u;  // the system task's record
constexpr uint32_t HOOK = 0x06099434u, STEP = 0x060998C0u;
constexpr uint32_t STATE = R + 11, TIMER = R + 52, TARGET_X = R + 56, CAMERA_X = R + 68;

// One command byte per slot, so slot 8's lies at R + 20.
uint32_t command(uint32_t s) {
    return R + 12 + s;
}
// One 32-bit word per slot, so slot 8's lies at R + 80 + 32 = R + 112. Its meaning depends on the
// command: 4 and 5 count it down, while 8 leaves slot 7's X in it.
uint32_t param(uint32_t s) {
    return R + 80 + 4 * s;
}

// The image's state and command tables: each case's code just past its table.
void write_tables(guest_fixture &f) {
    // Thirteen halfwords, for states 0 to 12: state 3's is 0x52 + 24 = 0x6A. State 13 and a
    // negative state have no entry, and the States rows expect both to change nothing.
    for (uint32_t s = 0; s < 13; ++s) f.put16(st162::EVENT_STEPS + 2 * s, 0x52 + 8 * s);
    // Ten halfwords, as many as the commands that act, 2 to 11; the rows for commands 0, 1 and 12
    // expect no effect. The last one is 0x1A + 72 = 0x62.
    for (uint32_t s = 0; s < 10; ++s) f.put16(st162::COMMAND_STEPS + 2 * s, 0x1A + 8 * s);
}

// Runs the hook with its callees stubbed, so a test picks their answers through the fields and
// reads back what was called. Several stubs capture this, so a rig must stay where it was built: a
// copy's stubs would still use the first rig's fields.
struct hook_rig {
    guest_fixture f{&st162_module};
    std::vector<uint32_t> slots;  // R4 of each slot step
    int32_t slot7 = 0;            // slot 7's step result
    // The first two are the results of the stubs for F_06064C34 and F_06064C3E; ramp goes into the
    // display effect's halfword at +12 when run() starts.
    uint16_t queue = 0, answer = 0, ramp = 0;
    hook_rig() {
        f.fill(R, R + 240, 0);
        // Marks the first run as already done and, with the next line, event mode as on, so a test
        // starts at the state machine. FirstRunAndSlotSteps undoes both.
        f.put8(R + 10, 1);
        f.put8(k0::STORY_EVENT, 1);
        write_tables(f);
        // Signed division with the dividend in R1 and the divisor in R0; the quotient replaces the
        // divisor. The remainder stub takes the same registers. For 185 frames and a divisor of 8
        // the quotient is 23.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // The absolute value, negated as unsigned so that 0x80000000 does not overflow a signed
        // integer; it comes back unchanged.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Slot 7's result can be set because states 4 and 6 wait on it; the other slots report 1.
        f.stub(st162::F_060998C0, [this](sh2_ctx &c) {
            slots.push_back(c.r[4]);
            EXPECT_EQ(c.r[5], R);
            c.r[0] = c.r[4] == 7 ? (uint32_t)slot7 : 1;
        });
        // The upper half holds junk on purpose. With queue 0 the hook must still see an empty
        // queue, so state 3 moves on only if the low 16 bits alone are tested.
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = 0xABCD0000u | queue; });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = answer; });
        f.put32(game::DISPLAY_EFFECT_PTR, 0x060C3800u);
        for (uint32_t a : {game::F_06063B00, game::F_060621BC, game::F_0606261A, game::F_060626F0,
                           game::F_060620F6, game::F_06064B84, game::F_06064BD6, game::F_060624B0})
            f.stub(a);
    }
    // The ramp is stored here and not in the constructor, so a test can still set the field after
    // building the rig.
    void run() {
        f.put16(0x060C3800u + 12, ramp);
        f.c.r[4] = R;
        f.run(HOOK);
    }
    // The message numbers in the order they were posted; state 2 must give 1 and then 2.
    std::vector<uint32_t> messages() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr == game::F_06064B84) v.push_back(c.r[4]);
        return v;
    }
};

// The colours: entry 0x240 + i from the cycle list at (n + k_i) mod 23, n = |frames / 8|; the five
// blinking colours from +0 on odd frames, +2 on even ones.
TEST(St162Event, Colours) {
    // The k_i of the formula above. At 185 frames n is 23, so entry 0 takes colour 23 mod 23 = 0
    // and entry 10 takes (23 + 52) mod 23 = 6.
    const uint32_t K[11] = {0, 3, 11, 20, 24, 26, 31, 37, 38, 45, 52};
    // 0 and 7 share n = 0, 8 is the first step to 1, 185 wraps past the end of the list, and
    // 0xFFFFFFF0 is -16, whose quotient -2 becomes 2. Odd and even counts are both present for the
    // blink.
    for (uint32_t frames : {0u, 7u, 8u, 185u, 0xFFFFFFF0u}) {
        SCOPED_TRACE(frames);
        hook_rig r;
        r.f.put8(k0::STORY_EVENT, 0);
        r.f.put32(k0::STORY_FRAMES, frames);
        r.run();
        std::vector<call_rec> copies;
        for (const call_rec &c : r.f.calls)
            if (c.addr == game::F_06063B00) copies.push_back(c);
        // Eleven single colours and one blinking block. The check must stop the test on failure,
        // since the lines below index up to copies[11].
        ASSERT_EQ(copies.size(), 12u);
        const int32_t q = (int32_t)frames / 8;
        const uint32_t n = (uint32_t)(q < 0 ? -q : q);
        for (uint32_t i = 0; i < 11; ++i) {
            EXPECT_EQ(gt_hex(copies[i].r[4]), gt_hex(st162::COLOUR_CYCLE + 2 * ((n + K[i]) % 23))) << i;
            EXPECT_EQ(copies[i].r[5], 0x240u + i);
            EXPECT_EQ(copies[i].r[6], 0u);
        }
        EXPECT_EQ(gt_hex(copies[11].r[4]), gt_hex(st162::COLOUR_BLINK + ((frames & 1) ? 0u : 2u)));
        EXPECT_EQ(copies[11].r[5], 0x24Bu);
        // R6 is one less than the number of colours: 0 for the single entries, 4 for the five that
        // blink.
        EXPECT_EQ(copies[11].r[6], 4u);
        EXPECT_TRUE(r.slots.empty()) << "event mode off: the colours only";
    }
}

// The first run sets event mode and the camera; every event frame steps the eight slots in order.
TEST(St162Event, FirstRunAndSlotSteps) {
    hook_rig r;
    r.f.put8(R + 10, 0);
    r.f.put8(k0::STORY_EVENT, 0);
    // Distinct slot numbers, 10 to 14, so the recorded steps show which table entry each came
    // from.
    for (uint32_t i = 0; i < 5; ++i) r.f.put32(game::FIXED_SLOTS + 4 * i, 10 + i);
    // A state without work, so the values checked below come from the set-up and not from the
    // state machine.
    r.f.put8(STATE, 13);
    r.run();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(r.f.get8(R + 10), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(TARGET_X)), "03000000");
    EXPECT_EQ(r.f.get32(R + 76), 0u);
    std::vector<uint32_t> inits;
    for (const call_rec &c : r.f.calls)
        if (c.addr == game::F_060621BC || c.addr == game::F_0606261A || c.addr == game::F_060626F0) {
            inits.push_back(c.addr);
            EXPECT_EQ(c.r[4], R);
        }
    EXPECT_EQ(inits, (std::vector<uint32_t>{game::F_060621BC, game::F_0606261A, game::F_060626F0}));
    // Slot 0 goes first, then the five fixed slots in table order, then 8 before 7.
    EXPECT_EQ(r.slots, (std::vector<uint32_t>{0, 10, 11, 12, 13, 14, 8, 7}));
    for (const call_rec &c : r.f.calls)
        if (c.addr == st162::F_060998C0) {
            // R6 is the role: 0 for slot 0, the position 1 to 5 for the fixed slots (slot 10 gives
            // 1, slot 14 gives 5) and 0xFF for slots 7 and 8. Testing for 10 or more works only
            // because of the numbers stored above.
            const uint32_t want = c.r[4] == 0 ? 0u : c.r[4] >= 10 ? c.r[4] - 9 : 0xFFu;
            EXPECT_EQ(c.r[6], want) << "slot " << c.r[4];
        }
}

// Each row is one frame: inputs, the state expected afterwards and the messages posted. The switch
// then checks what a state leaves behind, mostly when it moved on. State 7 has a loop of its own
// because it depends on the camera's position, which the rows do not carry.
TEST(St162Event, States) {
    struct row {
        const char *name;
        int8_t state;
        int32_t timer;
        int32_t slot7;
        uint16_t queue, answer, ramp, busy;
        int8_t closing;
        int8_t state_after;
        std::vector<uint32_t> messages;
    };
    // Waiting rows sit beside the row that advances, differing in the one input that holds the
    // state back. A timer of 1 runs out within the frame, so state 1 advances from 1 but not from
    // 2. In state 11 the closing byte picks the message, yet 46, which picks none, still advances.
    const row rows[] = {
        {"0: the spawns", 0, 0, 1, 0, 0, 0, 0, 0, 1, {}},
        {"1: the ramp running", 1, 1, 1, 0, 0, 5, 0, 0, 1, {}},
        {"1: the timer running", 1, 2, 1, 0, 0, 0, 0, 0, 1, {}},
        {"1: the walk to the marks", 1, 1, 1, 0, 0, 0, 0, 0, 2, {}},
        {"2: the actors busy", 2, 1, 1, 0, 0, 0, 1, 0, 2, {}},
        {"2: messages 1 and 2", 2, 1, 1, 0, 0, 0, 0, 0, 3, {1, 2}},
        {"3: a message pending", 3, 0, 1, 7, 0, 0, 0, 0, 3, {}},
        {"3: the meeting", 3, 0, 1, 0, 0, 0, 0, 0, 4, {}},
        {"4: slot 7 not at 1: the timer holds", 4, 1, 2, 0, 0, 0, 0, 0, 4, {}},
        {"4: message 3", 4, 1, 1, 0, 0, 0, 0, 0, 5, {3}},
        {"5: slot 7 leaves", 5, 0, 1, 0, 0, 0, 0, 0, 6, {}},
        {"6: slot 7 still there", 6, 0, 12, 0, 0, 0, 0, 0, 6, {}},
        {"6: slot 7 gone", 6, 0, -1, 0, 0, 0, 0, 0, 7, {}},
        {"8: message 4", 8, 1, 1, 0, 0, 0, 0, 0, 9, {4}},
        {"9: slots 1 and 2 speak", 9, 0, 1, 0, 0, 0, 0, 0, 10, {}},
        {"10: message 11 current", 10, 0, 1, 0, 0, 0, 0, 0, 11, {}},
        {"11: unanswered", 11, 0, 1, 0, 3, 0, 0, 0, 11, {}},
        {"11: closing 45", 11, 0, 1, 0, 0, 0, 0, 45, 12, {6}},
        {"11: closing 47", 11, 0, 1, 0, 0, 0, 0, 47, 12, {7}},
        {"11: closing 49", 11, 0, 1, 0, 0, 0, 0, 49, 12, {8}},
        {"11: another closing byte: none", 11, 0, 1, 0, 0, 0, 0, 46, 12, {}},
        {"12: the end request", 12, 1, 1, 0, 0, 0, 0, 0, 13, {}},
        {"13: nothing", 13, 1, 1, 0, 0, 0, 0, 0, 13, {}},
        {"a negative state: nothing", -1, 1, 1, 0, 0, 0, 0, 0, -1, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        r.slot7 = w.slot7, r.queue = w.queue, r.answer = w.answer, r.ramp = w.ramp;
        r.f.stub_ret(game::F_060624B0, w.busy);
        r.f.put8(STATE, (uint8_t)w.state);
        r.f.put32(TIMER, (uint32_t)w.timer);
        // The first run is skipped here, so the value it would have stored is put in by hand.
        r.f.put32(TARGET_X, 0x03000000);
        r.f.put8(k0::STORY_NEXT, (uint8_t)w.closing);
        // States 2 and 6 are expected to copy this edge into the parameter of slot 7 and of slot
        // 8.
        r.f.put32(game::CAMERA + cam::EDGE_L, 0x02400000);
        r.run();
        EXPECT_EQ((int8_t)r.f.get8(STATE), w.state_after);
        EXPECT_EQ(r.messages(), w.messages);
        const bool moved = w.state_after != w.state;
        switch (w.state) {
        case 0: {
            std::vector<call_rec> spawns;
            for (const call_rec &c : r.f.calls)
                if (c.addr == game::F_060620F6) spawns.push_back(c);
            ASSERT_EQ(spawns.size(), 2u);
            EXPECT_EQ(spawns[0].r[4], 8u);
            EXPECT_EQ(spawns[0].r[5], 7u);
            EXPECT_EQ(spawns[1].r[4], 10u);
            EXPECT_EQ(spawns[1].r[5], 8u);
            EXPECT_EQ(gt_hex(spawns[1].r[6]), "03000000");
            EXPECT_EQ(r.f.get8(game::SPAWN + 5), 18u);
            EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
            // Command 6 has the slot step place each actor on the same frame or the next,
            // according to its slot.
            for (uint32_t s : {0u, 1u, 2u, 7u, 8u}) EXPECT_EQ(r.f.get8(command(s)), 6u) << s;
            EXPECT_EQ(r.f.get32(TIMER), 48u);
            break;
        }
        case 1:
            if (moved) {
                EXPECT_EQ(gt_hex(r.f.get32(TARGET_X)), "02800000");
                EXPECT_EQ(r.f.get8(command(0)), 7u);
                EXPECT_EQ(r.f.get32(TIMER), 32u);
            } else {
                // Both waiting rows end at 1 by different routes: with ramp 5 the timer stays at
                // 1, with ramp 0 it goes from 2 to 1.
                EXPECT_EQ(r.f.get32(TIMER), 1u) << "counted down only past the ramp";
            }
            break;
        case 2:
            if (moved) {
                EXPECT_EQ(gt_hex(r.f.get32(param(7))), "02400000");
                // Command 2 waits until the actor is in action 16 and then turns it, so the
                // parameter stored with it must already be in place.
                EXPECT_EQ(r.f.get8(command(7)), 2u);
            }
            break;
        case 3:
            if (moved) {
                EXPECT_EQ(r.f.get8(command(7)), 9u);
                EXPECT_EQ(r.f.get8(command(8)), 8u);
                // Waiting counts for command 4, which slots 1 and 2 finish sooner than slot 0.
                EXPECT_EQ(r.f.get32(param(0)), 48u);
                EXPECT_EQ(r.f.get32(param(1)), 32u);
                EXPECT_EQ(r.f.get32(param(2)), 32u);
                EXPECT_EQ(r.f.get8(command(2)), 4u);
                EXPECT_EQ(r.f.get32(TIMER), 128u);
            }
            break;
        // The timer moves only while slot 7 reports 1: the row with result 2 leaves it at 1, the
        // other brings it to 0.
        case 4: EXPECT_EQ(r.f.get32(TIMER), w.slot7 == 1 ? 0u : 1u); break;
        case 6:
            if (moved) {
                EXPECT_EQ(gt_hex(r.f.get32(param(8))), "02400000");
                EXPECT_EQ(gt_hex(r.f.get32(TARGET_X)), "02800000");
                EXPECT_EQ(gt_hex(r.f.get32(R + 60)), "00020000");
            }
            break;
        case 10: {
            // Overwritten at every matching call, so the last one decides, and with no call at all
            // it stays false.
            bool found = false;
            for (const call_rec &c : r.f.calls)
                if (c.addr == game::F_06064BD6) found = c.r[4] == 11 && c.r[5] == 24;
            EXPECT_TRUE(found);
            break;
        }
        case 12: EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu); break;
        default: break;
        }
    }
    // 7: the camera at its target: slot 8 plays action 4.
    for (bool there : {false, true}) {
        hook_rig r;
        r.f.put8(STATE, 7);
        r.f.put32(TARGET_X, 0x02000000);
        r.f.put32(CAMERA_X, there ? 0x02000000 : 0x02100000);
        // A leftover count that shows the clearing: on arrival it must be 0, so that command 5
        // starts its action without a wait; before arrival it must stay 9.
        r.f.put32(param(8), 9);
        r.run();
        EXPECT_EQ(r.f.get8(STATE), there ? 8u : 7u);
        EXPECT_EQ(r.f.get8(command(8)), there ? 5u : 0u);
        EXPECT_EQ(r.f.get32(param(8)), there ? 0u : 9u);
    }
}

// The slot command step.
struct step_rig {
    guest_fixture f{&st162_module};
    // Three separate records, 0x400 apart, which leaves room for the 440 bytes of each. Slots 7
    // and 8 need their own because commands 8 and 9 look from one to the other.
    uint32_t actor = 0x060C1000u, slot7 = 0x060C1400u, slot8 = 0x060C1800u;
    uint8_t anim_end = 0;
    // The walk routine's result. Command 7 goes on walking while it is 1 and turns into command 2
    // when it is 0.
    int32_t arrived = 1;
    step_rig() {
        f.fill(R, R + 240, 0);
        f.fill(actor, actor + 440, 0);
        write_tables(f);
        f.put32(TARGET_X, 0x03000000);
        // Empties all 24 slots first; a slot left at zero is what makes the step return -1.
        for (uint32_t s = 0; s < 24; ++s) f.put32(k0::STORY_ACTORS + 4 * s, 0);
        f.put32(k0::STORY_ACTORS + 4 * 7, slot7);
        f.put32(k0::STORY_ACTORS + 4 * 8, slot8);
        f.put32(slot7 + act::X, 0x01100000);
        f.put32(slot8 + act::X, 0x01200000);
        f.stub(game::F_0606EFB8, [this](sh2_ctx &c) { c.r[0] = anim_end; });
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = (uint32_t)arrived; });
        f.stub_ret(game::F_06064C34, 0);
        for (uint32_t a :
             {game::F_06062810, game::F_0606C5F0, game::F_0606C612, game::F_0606285C, game::F_06064B84})
            f.stub(a);
    }
    // Fills the slot with its actor, stores the command and returns R0 as signed. Actor fields and
    // the parameter must be set before the call. It cannot test an empty slot, since it always
    // puts an actor in.
    int32_t run(uint32_t slot, uint8_t cmd, uint32_t role = 0) {
        f.put32(k0::STORY_ACTORS + 4 * slot, slot == 7 ? slot7 : slot == 8 ? slot8 : actor);
        f.put8(command(slot), cmd);
        f.c.r[4] = slot, f.c.r[5] = R, f.c.r[6] = role;
        f.run(STEP);
        return (int32_t)f.c.r[0];
    }
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St162SlotStep, Commands) {
    const uint32_t TN = game::F_06062810, RS = game::F_0606C5F0, CL = game::F_0606C612, MK = game::F_0606285C,
                   AE = game::F_0606EFB8, WK = game::F_06062970, QH = game::F_06064C34, QM = game::F_06064B84;
    struct row {
        const char *name;
        uint32_t slot;
        uint8_t cmd, action;
        uint32_t par, role;
        int32_t x, floor;
        uint8_t anim_end;
        int32_t arrived;
        // Expected both as the result and as the command left in the record.
        int8_t after;
        uint8_t action_after;
        std::vector<uint32_t> calls;
    };
    const int32_t X = 0x01000000;
    // Call order matters for command 5: a new action is set before its end is asked for ({RS,
    // AE}), while an action 4 already running is asked first and then replaced ({AE, RS}). Command
    // 3 passes at a floor of X and waits at X + 1, so equality counts as past; command 9 likewise
    // reacts at exactly slot 8's 0x01200000.
    const row rows[] = {
        {"0: nothing", 0, 0, 16, 0, 0, X, 0, 0, 0, 0, 16, {}},
        {"1: nothing", 0, 1, 16, 0, 0, X, 0, 0, 0, 1, 16, {}},
        {"12: nothing", 0, 12, 16, 0, 0, X, 0, 0, 0, 12, 16, {}},
        {"2: standing: turned", 0, 2, 16, 0, 0, X, 0, 0, 0, 1, 16, {TN}},
        {"2: not standing: waits", 0, 2, 5, 0, 0, X, 0, 0, 0, 2, 5, {}},
        {"3: past: turned, action 1", 0, 3, 5, 0, 0, X, X, 0, 0, 1, 1, {TN, RS}},
        {"3: not past: waits", 0, 3, 5, 0, 0, X, X + 1, 0, 0, 3, 5, {}},
        {"4: counting", 0, 4, 5, 48, 0, X, 0, 0, 0, 4, 5, {}},
        {"4: input 4", 0, 4, 5, 0, 0, X, 0, 0, 0, 1, 5, {MK}},
        {"5: counting", 0, 5, 5, 3, 0, X, 0, 0, 0, 5, 5, {}},
        {"5: action 4 set, playing", 0, 5, 5, 0, 0, X, 0, 0, 0, 5, 4, {RS, AE}},
        {"5: action 4 kept, ended: action 1", 0, 5, 4, 0, 0, X, 0, 1, 0, 1, 1, {AE, RS}},
        {"6: placed", 0, 6, 5, 0, 0, X, 0, 0, 0, 1, 5, {}},
        {"7: walking", 0, 7, 5, 0, 0, X, 0, 0, 1, 7, 5, {WK}},
        {"7: arrived: command 2", 0, 7, 5, 0, 0, X, 0, 0, 0, 2, 5, {WK}},
        {"9: standing, short of slot 8: waits", 7, 9, 16, 0, 0, 0x01100000, 0, 0, 0, 9, 16, {}},
        {"9: standing, past slot 8: the reaction", 7, 9, 16, 0, 0, 0x01200000, 0, 0, 0, 9, 16, {}},
        {"9: in action 114: action 101", 7, 9, 114, 0, 0, X, 0, 0, 0, 1, 101, {RS}},
        {"9: another action: waits", 7, 9, 5, 0, 0, X, 0, 0, 0, 9, 5, {}},
        {"10: leaving", 7, 10, 16, 0, 0, X, 0, 0, 0, 12, 114, {RS, CL}},
        {"11, role 2: message 9", 2, 11, 16, 0, 2, X, 0, 0, 0, 5, 16, {QH, QM}},
        {"11, role 255: none", 8, 11, 16, 0, 255, X, 0, 0, 0, 5, 16, {QH}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig r;
        r.anim_end = w.anim_end, r.arrived = w.arrived;
        // Must choose the same record as run() does, or the fields would be set on an actor that
        // the step does not see.
        const uint32_t a = w.slot == 7 ? r.slot7 : w.slot == 8 ? r.slot8 : r.actor;
        r.f.put8(a + act::ACTION, w.action);
        r.f.put32(a + act::X, (uint32_t)w.x);
        r.f.put32(a + act::FLOOR, (uint32_t)w.floor);
        r.f.put32(param(w.slot), w.par);
        const int32_t got = r.run(w.slot, w.cmd, w.role);
        EXPECT_EQ(got, w.after);
        EXPECT_EQ((int8_t)r.f.get8(command(w.slot)), w.after);
        EXPECT_EQ(r.f.get8(a + act::ACTION), w.action_after);
        EXPECT_EQ(r.calls(), w.calls);
        for (const call_rec &c : r.f.calls)
            if (c.addr != QH) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(c.addr == QM ? 9u : a));
            }
        if (w.cmd == 4 || w.cmd == 5) {
            // 48 becomes 47 and 3 becomes 2, but 0 stays 0 and does not wrap to 0xFFFFFFFF.
            EXPECT_EQ(r.f.get32(param(w.slot)), w.par ? w.par - 1 : 0u);
        }
        if (w.cmd == 7 && w.arrived == 0) {
            // On arrival the camera's target is left in the parameter for command 2, which
            // follows.
            EXPECT_EQ(gt_hex(r.f.get32(param(w.slot))), "03000000");
        }
        if (w.cmd == 11) {
            EXPECT_EQ(r.f.get32(param(w.slot)), 32u);
        }
        // The command stays at 9 here just as in the waiting row, so these fields are what tells
        // the two apart.
        if (w.cmd == 9 && w.x == 0x01200000) {
            EXPECT_EQ(r.f.get16(a + act::POINTS), 0xFFFFu);
            EXPECT_EQ(r.f.get8(a + act::REACTION), 13u);
            EXPECT_EQ(r.f.get8(a + act::STRENGTH), 16u);
        }
        if (w.cmd == 10) {
            EXPECT_EQ(r.f.get8(a + act::MOTION), 17u);
        }
    }
    // An empty slot: -1, the record untouched.
    step_rig e;
    // Entered without run(), which would fill the slot. State 6 of the event takes this -1 as the
    // sign that slot 7 has gone.
    e.f.put8(command(3), 2);
    e.f.c.r[4] = 3, e.f.c.r[5] = R, e.f.c.r[6] = 3;
    e.f.run(STEP);
    EXPECT_EQ((int32_t)e.f.c.r[0], -1);
    EXPECT_EQ(e.f.get8(command(3)), 2u);
}

// Command 6 places the actor by its slot; command 7 walks it to its slot's mark; command 8 faces slot 7.
TEST(St162SlotStep, PlacesMarksAndFacing) {
    struct row {
        uint32_t slot;
        uint32_t x, depth, mark_x, mark_depth;
    };
    const uint32_t r0 = 0x03000000;
    // For slot 0 the place is 0x03000000 - 0x02800000 = 0x00800000 and the mark 0x02600000. Slot 3
    // has no place of its own and keeps its position, though command 7 still walks it to the mark
    // X that slots 1, 2, 7 and 8 share.
    const row rows[] = {
        {0, r0 - 0x2800000, 0, r0 - 0xA00000, 0},
        {1, r0 - 0x2000000, 0, r0 - 0x400000, 0},
        {2, r0 - 0x2000000, 0x600000, r0 - 0x400000, 0x600000},
        {3, 0x11111111, 0x22222222, r0 - 0x400000, r0},
        {7, r0, 0, r0 - 0x400000, r0},
        {8, r0 + 0x1100000, 0, r0 - 0x400000, r0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.slot);
        step_rig p;
        const uint32_t a = w.slot == 7 ? p.slot7 : w.slot == 8 ? p.slot8 : p.actor;
        // Recognisable values, so that a field the command leaves alone can be told from one it
        // writes.
        p.f.put32(a + act::X, 0x11111111);
        p.f.put32(a + act::DEPTH, 0x22222222);
        p.f.put8(a + act::FACING, 1);
        p.f.put16(a + act::POINTS, 50);
        EXPECT_EQ(p.run(w.slot, 6), 1);
        EXPECT_EQ(gt_hex(p.f.get32(a + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(p.f.get32(a + act::DEPTH)), gt_hex(w.depth));
        EXPECT_EQ(p.f.get8(a + act::FACING), w.slot == 7 ? 0u : 1u);
        EXPECT_EQ(p.f.get8(a + act::BOX_MASK), w.slot == 7 ? 0xFFu : 0u);
        EXPECT_EQ(p.f.get16(a + act::POINTS), w.slot == 7 ? 0u : 50u);
        step_rig m;
        m.run(w.slot, 7);
        // The second rig has run command 7 alone, so its first call is the walk, with the mark in
        // R5 and R6.
        const call_rec &walk = m.f.calls.at(0);
        EXPECT_EQ(gt_hex(walk.r[5]), gt_hex(w.mark_x));
        EXPECT_EQ(gt_hex(walk.r[6]), gt_hex(w.mark_depth));
    }
    step_rig f;
    // Command 8 finishes in a single step: it leaves slot 7's X in the parameter and hands over to
    // command 2.
    EXPECT_EQ(f.run(8, 8), 2);
    EXPECT_EQ(f.f.get8(f.slot8 + act::BOX_MASK), 0xFFu);
    EXPECT_EQ(f.f.get8(f.slot8 + act::FACING), 1u);
    EXPECT_EQ(f.f.get16(f.slot8 + act::CHANGED), 1u);
    EXPECT_EQ(gt_hex(f.f.get32(param(8))), "01100000") << "slot 7's X";
    ASSERT_EQ(f.f.calls.size(), 1u);
    EXPECT_EQ(f.f.calls[0].r[5], 10u);
}

}  // namespace
