// The slot command step: its frame and dispatch through the image's command table, the short handlers,
// the placements and walks, and the two object makers. The command table is written by the rig with
// the handlers in the order of their code, so command 2 + i runs handler i; rows name handlers by
// their offsets, never by command number.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/module.h"
#include "guest/st021/st021.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the slot command step on guest memory and checks what one call leaves behind: the command
// byte, the slot's parameter, the actor's fields, and the callees with their arguments. slot_rig
// lays out the event record, the actors and the command table; a test then occupies slots with
// place(), picks a handler with give() and calls step(). Commands span several frames, so their
// state lives in the event record between calls, and multi-step tests call step() repeatedly on
// one rig. Actors and made objects are prefilled with a byte pattern, so a field the step did not
// write still shows that pattern.
constexpr uint32_t STEP = 0x0609BA5Eu;
// Parts of the record used here: the command byte of slot s at +12 + s, its parameter word at +80
// + 4 x s, and camera words at +56 and +68. For slot 4 these are EV + 16 and EV + 96.
constexpr uint32_t EV = 0x060C4000u;
constexpr uint32_t ACT0 = 0x060C6000u, ACT_SIZE = 0x200u;
// The records stand 0x200 apart, more than the 384 bytes the charge tests fill, so a stray write
// past one record does not land in the next one's checked fields.
constexpr uint32_t OBJ1 = 0x060D0000u, OBJ2 = 0x060D0200u, OBJ3 = 0x060D0400u;
constexpr uint32_t SUB = 0x060D1000u;
// Positions are 16.16 fixed point: 0x01000000 is 256.0, and the EDGE below is 128.0. The two
// differ so that a target computed from the wrong base fails the comparison.
constexpr uint32_t G = 0x01000000u;        // the scripted camera's goal X
constexpr uint32_t EDGE = 0x00800000u;     // the camera's right screen edge
constexpr uint32_t FADE = 0x060D2000u;     // the display-effect record
constexpr uint32_t X_START = 0x00A00000u;  // every actor's X before the step

// The handler offsets, in the order of their code.
constexpr int16_t OFFSETS[30] = {70,   96,   108,  548,  674,  834,  936,  994,  1032, 1060,
                                 1168, 1308, 1336, 1374, 1392, 1408, 1466, 1520, 1596, 1664,
                                 1690, 2288, 2316, 2678, 2686, 2720, 2824, 2890, 2894, 2924};
// These are the values stored in the table, signed halfwords added to 0609BB00 to reach a handler.
// Keep them equal to entries of OFFSETS, since give() searches that array for them.
enum : int16_t {
    TURN = 70,
    DONE4 = 96,
    PLACE = 108,
    ENTRANCE = 548,
    JUMP_IN = 674,
    FORMATION = 834,
    RELATIVE = 936,
    HOLD_RIGHT = 994,
    PRESS_COUNT = 1032,
    PIN = 1060,
    APPROACH = 1168,
    OUT_19 = 1308,
    COUNT_12 = 1336,
    ACTION_66 = 1374,
    ACTION_69 = 1392,
    ACTION_72 = 1408,
    JUMP_RIGHT = 1466,
    JUMP_LEFT = 1520,
    MESSAGE = 1596,
    TURN_66 = 1664,
    CHARGE = 1690,
    FOLLOW = 2288,
    CHAIN = 2316,
    HOLD_LEFT = 2678,
    STOP_88 = 2686,
    DONE8 = 2720,
    SECOND = 2824,
    FINISH = 2890,
    COUNT_END = 2894,
    NONE = 2924,
};

uint32_t actor(uint32_t s) {
    return ACT0 + s * ACT_SIZE;
}

// One fresh guest with all slots empty. Tests build a new rig per row, so neither recorded calls
// nor event state carry over from one row to the next.
struct slot_rig {
    guest_fixture f{&st021_module};
    slot_rig() {
        // These callees do no work of their own here. A test that needs a result or an effect from
        // one of them installs its own stub for the same address after the rig is built.
        for (uint32_t a :
             {game::F_06062810, game::F_0606285C, game::F_0606C5F0, game::F_06064B84, game::F_060627F0,
              game::F_06061B94, game::F_06061C5E, game::F_06062876, game::F_06062970, game::F_06062AE8,
              game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606C612, game::F_0606F434, k0::F_060094F4, k0::F_06009478})
            f.stub(a);
        // This one has to compute, because the step uses its result: it returns the absolute value
        // of R4. Negating as unsigned keeps 0x80000000 defined, and it stays 0x80000000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (int i = 0; i < 30; ++i) f.put16(st021::SLOT_COMMANDS + 2 * i, (uint16_t)OFFSETS[i]);
        // Entry 30, at byte 60, belongs to command 32, the last one the step looks up. It shares
        // the do-nothing handler with command 31, so the table covers commands 2 to 32.
        f.put16(st021::SLOT_COMMANDS + 60, (uint16_t)NONE);
        f.fill(EV, EV + 240, 0);
        f.put32(EV + 56, G);
        // With +68 equal to the goal at +56 the camera counts as arrived. ObjectChain lowers this
        // word by one to hold its handler back.
        f.put32(EV + 68, G);
        // 0xEE marks what the step has not written: an untouched halfword reads 0xEEEE, an
        // untouched word 0xEEEEEEEE. The expected values in the tables below depend on this
        // pattern.
        f.fill(ACT0, ACT0 + 24 * ACT_SIZE, 0xEE);
        // A zero pointer means an empty slot, so a test must call place() for any slot the handler
        // is to read or move.
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        for (uint32_t s = 0; s < 24; ++s) {
            // Status 0 is in play; tests store -1 to take a slot out of play.
            f.put8(k0::STORY_PARTY + s, 0);
            f.put32(actor(s) + act::X, X_START);
            f.put32(actor(s) + act::DEPTH, 0x00600000u);
        }
        f.put32(game::CAMERA + cam::EDGE_R, EDGE);
        f.put32(game::DISPLAY_EFFECT_PTR, FADE);
        // Zero in this halfword means no fade is running, so the jump-in goes ahead unless a test
        // sets it.
        f.put16(FADE + 12, 0);
        // The first fixed-slot word is the slot of party member 1. Approach and follow find the
        // other actor through it, so their test must occupy slot 1.
        f.put32(game::FIXED_SLOTS, 1);
        // An even frame count. The depth word of a made object depends on its parity, so a test
        // that checks the odd case sets 1 itself.
        f.put32(k0::STORY_FRAMES, 0);
    }
    void place(uint32_t s) { f.put32(k0::STORY_ACTORS + 4 * s, actor(s)); }
    // Slot s gets the command whose handler has offset `off`, with parameter `param`.
    void give(uint32_t s, int16_t off, uint32_t param = 0) {
        // The search has no end test: `off` must be one of the OFFSETS. PIN is entry 9, for
        // example, and so becomes command 11.
        int i = 0;
        while (OFFSETS[i] != off) ++i;
        f.put8(EV + 12 + s, 2 + i);
        f.put32(EV + 80 + 4 * s, param);
    }
    // Passes the slot in R4, the event record in R5 and the party index in R6, and returns R0 as
    // signed so that an empty slot reads as -1. The default index 255 stands for an actor that is
    // not a party member.
    int32_t step(uint32_t s, uint32_t party = 255) {
        f.c.r[4] = s;
        f.c.r[5] = EV;
        f.c.r[6] = party;
        f.run(STEP);
        return (int32_t)f.c.r[0];
    }
    // Signed, as the step returns it: a byte of 0xFF compares equal to -1.
    int8_t cmd(uint32_t s) const { return (int8_t)f.get8(EV + 12 + s); }
    uint32_t param(uint32_t s) const { return f.get32(EV + 80 + 4 * s); }
    // The callee addresses in call order, so comparing the whole list checks the order and also
    // that nothing else was called.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    std::vector<call_rec> calls_to(uint32_t addr) const {
        std::vector<call_rec> v;
        for (auto &k : f.calls)
            if (k.addr == addr) v.push_back(k);
        return v;
    }
};

// An empty slot gives -1 whatever its byte holds. An occupied slot whose byte lies outside 2 to 32
// gives that byte back sign-extended, which is how finished commands such as 1 and 33 stay put
// without a dispatch.
TEST(St021Slots, EmptySlotsAndBytesOutsideTheTable) {
    struct {
        const char *name;
        bool occupied;
        uint8_t byte;
        int32_t result;
    } rows[] = {
        {"empty slot, a table command", false, 12, -1},
        {"empty slot, byte 0", false, 0, -1},
        {"byte 0", true, 0, 0},
        {"byte 1", true, 1, 1},
        {"byte 33", true, 33, 33},
        {"byte -1", true, 0xFF, -1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        slot_rig k;
        if (r.occupied) k.place(4);
        // Slot 4's command byte is written directly, because give() can only produce commands that
        // have a table entry.
        k.f.put8(EV + 16, r.byte);
        k.f.put32(EV + 80 + 16, 5);
        EXPECT_EQ(k.step(4), r.result);
        EXPECT_TRUE(k.f.calls.empty());
        k.f.expect_ram_only({});
    }
}

// A table value that names none of the handlers: a jump to 0609BB00 + value with the frame as it stands.
TEST(St021Slots, UnknownTableValueJumps) {
    slot_rig k;
    k.place(4);
    // Entry 30 is command 32. Its value 100 is 0x64, so the jump goes to 0609BB00 + 0x64 =
    // 0609BB64, the address allowed on the next lines.
    k.f.put16(st021::SLOT_COMMANDS + 2 * 30, 100);
    k.f.put8(EV + 16, 32);
    k.f.allow_miss(0x0609BB64u);
    // The registers are loaded by hand and run_raw is used, since control leaves through the jump
    // instead of returning the way step() expects.
    k.f.c.r[4] = 4;
    k.f.c.r[5] = EV;
    k.f.c.r[6] = 255;
    k.f.run_raw(STEP);
    ASSERT_EQ(k.called(), std::vector<uint32_t>{0x0609BB64u});
    EXPECT_EQ(gt_hex(k.f.calls[0].r[14]), gt_hex(actor(4)));
    EXPECT_EQ(gt_hex(k.f.calls[0].r[13]), gt_hex(EV));
    // 44 bytes are the eight saved registers, R14 to R8 and PR, at 32 bytes, plus 12 bytes of
    // locals. ChargeSizeWordsEntry builds the same frame by hand.
    EXPECT_EQ(gt_hex(k.f.calls[0].r[15]), gt_hex(k.f.entry.r[15] - 44)) << "the step's frame stays";
}

// One step of a handler that ends in the step or repeats: the command byte it leaves, the pad words,
// the action and motion mode, the parameter and the calls.
TEST(St021Slots, ShortHandlers) {
    // K and KB are the rig's fill, meaning the halfword or byte was not written. NEG is a count of
    // 0 after one decrement.
    constexpr uint32_t K = 0xEEEEu, KB = 0xEEu, NEG = 0xFFFFFFFFu;
    struct {
        const char *name;
        int16_t off;
        uint32_t param;
        uint8_t action;
        int8_t status;
        uint32_t party;
        // -1 here is not a command: it means the byte must stay as given. The actual number
        // depends on the handler's place in OFFSETS, so rows cannot name it.
        int8_t cmd_after;
        uint32_t held, pressed, changed;
        uint8_t action_after, mode_after;
        uint32_t param_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"turn while standing",
         TURN,
         0x00300000,
         16,
         0,
         255,
         1,
         K,
         K,
         K,
         16,
         KB,
         0x00300000,
         {game::F_06062810}},
        {"turn waits for standing", TURN, 0x00300000, 22, 0, 255, -1, K, K, K, 22, KB, 0x00300000, {}},
        {"input slot 4 done", DONE4, 0, 5, 0, 255, 1, K, K, K, 5, KB, 0, {game::F_0606285C}},
        {"hold toward +X", HOLD_RIGHT, 0, 5, 0, 255, -1, 0x80, K, K, 5, KB, 0, {}},
        {"hold toward -X", HOLD_LEFT, 0, 5, 0, 255, -1, 0x40, K, K, 5, KB, 0, {}},
        {"finish in the play", OUT_19, 0, 5, 0, 255, 1, K, K, K, 5, KB, 0, {}},
        {"out of play: command 19", OUT_19, 0, 5, -1, 255, 19, K, K, K, 5, KB, 0, {}},
        {"count to action 12: 1 finishes", COUNT_12, 1, 5, 0, 255, 1, K, K, K, 12, 2, 0, {game::F_0606C5F0}},
        {"count to action 12: 0 goes negative", COUNT_12, 0, 5, 0, 255, -1, K, K, K, 5, KB, NEG, {}},
        {"count to action 12: 2 stays", COUNT_12, 2, 5, 0, 255, -1, K, K, K, 5, KB, 1, {}},
        {"action 66, mode 2", ACTION_66, 0, 5, 0, 255, 1, K, K, K, 66, 2, 0, {game::F_0606C5F0}},
        {"action 69, mode kept", ACTION_69, 0, 5, 0, 255, 1, K, K, K, 69, KB, 0, {game::F_0606C5F0}},
        {"turn then action 66",
         TURN_66,
         0x00300000,
         5,
         0,
         255,
         1,
         K,
         K,
         K,
         66,
         2,
         0x00300000,
         {game::F_06062810, game::F_0606C5F0}},
        {"stop with action 88",
         STOP_88,
         0,
         5,
         0,
         255,
         1,
         K,
         K,
         K,
         88,
         KB,
         0,
         {game::F_0606C5F0, game::F_060627F0}},
        {"input slot 8 done", DONE8, 0, 5, 0, 255, 1, K, K, 4, 5, KB, 0, {game::F_0606285C}},
        {"finish at once", FINISH, 0, 5, 0, 255, 1, K, K, K, 5, KB, 0, {}},
        {"count to the end: 1", COUNT_END, 1, 5, 0, 255, 33, K, K, K, 5, KB, 0, {}},
        {"count to the end: 0 goes negative", COUNT_END, 0, 5, 0, 255, -1, K, K, K, 5, KB, NEG, {}},
        {"nothing", NONE, 7, 5, 0, 255, -1, K, K, K, 5, KB, 7, {}},
        {"message of party member 3", MESSAGE, 0, 5, 0, 3, 1, K, K, K, 5, KB, 0, {game::F_06064B84}},
        {"message: index 0 queues nothing", MESSAGE, 0, 5, 0, 0, 1, K, K, K, 5, KB, 0, {}},
        {"message: index 255 queues nothing", MESSAGE, 0, 5, 0, 255, 1, K, K, K, 5, KB, 0, {}},
        {"message: out of play queues nothing", MESSAGE, 0, 5, -1, 5, 1, K, K, K, 5, KB, 0, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        slot_rig k;
        k.place(4);
        k.give(4, r.off, r.param);
        // Read before the step, because the handler may replace it. For a row that stays, both R0
        // and the stored byte must still equal this value.
        const int8_t given = k.cmd(4);
        k.f.put8(actor(4) + act::ACTION, r.action);
        k.f.put8(k0::STORY_PARTY + 4, (uint8_t)r.status);
        const int32_t got = k.step(4, r.party);
        const int8_t want = r.cmd_after == -1 ? given : r.cmd_after;
        EXPECT_EQ(got, want);
        EXPECT_EQ(k.cmd(4), want);
        EXPECT_EQ(k.f.get16(actor(4) + act::HELD), r.held);
        EXPECT_EQ(k.f.get16(actor(4) + act::PRESSED), r.pressed);
        EXPECT_EQ(k.f.get16(actor(4) + act::CHANGED), r.changed);
        EXPECT_EQ(k.f.get8(actor(4) + act::ACTION), r.action_after);
        EXPECT_EQ(k.f.get8(actor(4) + act::MOTION), r.mode_after);
        EXPECT_EQ(gt_hex(k.param(4)), gt_hex(r.param_after));
        EXPECT_EQ(k.called(), r.calls);
        // The message queue takes a number, 10 plus the party index, so member 3 queues 13. The
        // other callees in these rows take the actor in R4.
        for (auto &c : k.f.calls) {
            if (c.addr == game::F_06064B84) {
                EXPECT_EQ(c.r[4], 10 + r.party);
                continue;
            }
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(actor(4)));
            if (c.addr == game::F_06062810) {
                EXPECT_EQ(gt_hex(c.r[5]), "00300000");
            }
            if (c.addr == game::F_0606285C) {
                // One callee serves both input handlers and tells them apart only by R5, 4 or 8,
                // so the call list alone would not catch a swap.
                EXPECT_EQ(c.r[5], r.off == DONE4 ? 4u : 8u);
            }
        }
        // The fill is 0xEE, so 0xFF proves that these two handlers wrote the byte.
        if (r.off == STOP_88 || r.off == DONE8) {
            EXPECT_EQ(k.f.get8(actor(4) + act::BOX_MASK), 0xFFu);
        }
        if (r.off == COUNT_END) {
            // Only a count that reaches exactly 0 ends the actor: 1 becomes 0 and stores state 2,
            // while 0 becomes -1 and the command goes on with the state untouched.
            EXPECT_EQ(k.f.get16(actor(4) + act::STATE), r.param == 1 ? 2u : 0xEEEEu);
        }
    }
}

// The count lives in the word at EV + 80, slot 0's parameter, although slot 5 runs the command.
// Starting from 1 it reaches 0 and the command finishes; from 3 it drops to 2 and the command
// repeats. The press bit is set in both cases.
TEST(St021Slots, PressCountUsesSlotZerosParameter) {
    for (uint32_t p : {1u, 3u}) {
        SCOPED_TRACE(p);
        slot_rig k;
        k.place(5);
        k.give(5, PRESS_COUNT, 9);
        const int8_t given = k.cmd(5);
        k.f.put32(EV + 80, p);
        k.step(5);
        EXPECT_EQ(k.f.get16(actor(5) + act::PRESSED), 4u);
        EXPECT_EQ(k.f.get32(EV + 80), p - 1);
        EXPECT_EQ(k.param(5), 9u) << "the slot's own parameter is not counted";
        EXPECT_EQ(k.cmd(5), p == 1 ? 1 : given);
    }
}

// The parameter tells the two stages apart: 0 starts the action and becomes 1, after which the
// command only waits for action 16.
TEST(St021Slots, Action72ThenWaitForStanding) {
    slot_rig k;
    k.place(4);
    k.give(4, ACTION_72, 0);
    const int8_t given = k.cmd(4);
    // The actor is already standing on the first step. A handler that tested for standing before
    // its parameter would finish here without ever starting action 72.
    k.f.put8(actor(4) + act::ACTION, 16);
    k.step(4);
    EXPECT_EQ(k.f.get8(actor(4) + act::ACTION), 72u);
    EXPECT_EQ(k.f.get8(actor(4) + act::MOTION), 2u);
    EXPECT_EQ(k.param(4), 1u);
    EXPECT_EQ(k.cmd(4), given);
    k.f.calls.clear();
    k.step(4);
    EXPECT_TRUE(k.f.calls.empty()) << "action 72 is set once";
    EXPECT_EQ(k.cmd(4), given);
    // Puts the actor back to standing, as the end of the action would. Only now does the command
    // change, to 18.
    k.f.put8(actor(4) + act::ACTION, 16);
    k.step(4);
    EXPECT_EQ(k.cmd(4), 18);
}

// Parameter 0 leaves X alone and limits the upward speed: 0xFFF00000 is -16.0 and is raised to
// -6.0. Any other parameter in these rows is the X the actor is held at. In the last row the speed
// -4.0 and the acceleration are cleared, and slot 0 receives +2.0, half the speed with its sign
// turned.
TEST(St021Slots, PinHoldsTheActor) {
    struct {
        const char *name;
        uint32_t param, vx, ax;
        uint32_t held, x, vx_after, ax_after, carry2;
    } rows[] = {
        {"parameter 0: up, speed clamped", 0, 0xFFF00000, 0x1000, 0x12, X_START, 0xFFFA0000, 0x1000,
         0xEEEEEEEE},
        {"parameter 0: -6.0 stays", 0, 0xFFFA0000, 0, 0x12, X_START, 0xFFFA0000, 0, 0xEEEEEEEE},
        {"pinned, no acceleration", 0x00400000, 0x30000, 0, 0x02, 0x00400000, 0x30000, 0, 0xEEEEEEEE},
        {"pinned, the push-back handed to slot 0", 0x00400000, 0xFFFC0000, 0x1000, 0x02, 0x00400000, 0, 0,
         0x00020000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        slot_rig k;
        // Slot 0 is occupied because the push-back is written into its actor. The other rows check
        // that the same field keeps its fill.
        k.place(0);
        k.place(4);
        k.give(4, PIN, r.param);
        const int8_t given = k.cmd(4);
        k.f.put32(actor(4) + act::VX, r.vx);
        k.f.put32(actor(4) + act::AX, r.ax);
        k.step(4);
        EXPECT_EQ(k.cmd(4), given);
        EXPECT_EQ(k.f.get16(actor(4) + act::HELD), r.held);
        EXPECT_EQ(gt_hex(k.f.get32(actor(4) + act::X)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(k.f.get32(actor(4) + act::VX)), gt_hex(r.vx_after));
        EXPECT_EQ(gt_hex(k.f.get32(actor(4) + act::AX)), gt_hex(r.ax_after));
        EXPECT_EQ(gt_hex(k.f.get32(actor(0) + act::CARRY2)), gt_hex(r.carry2));
    }
}

// Both distance tests are strict: at exactly 72.0 or 128.0 no direction is held, and one unit of
// 1/65536 more holds it. The random draw happens only when the actor is near and standing, action
// 16, and picks one of four combinations of held and pressed bits.
TEST(St021Slots, ApproachAndFollow) {
    struct {
        const char *name;
        int16_t off;
        uint32_t other_x;  // party member 1's (slot 1's) X
        uint8_t action;
        uint32_t random;  // 99: no draw
        uint32_t held, pressed;
    } rows[] = {
        {"approach: exactly 72.0 away", APPROACH, X_START - 0x00480000, 5, 99, 0xEEEE, 0xEEEE},
        {"approach: beyond 72.0", APPROACH, X_START - 0x00480001, 5, 99, 0x40, 0xEEEE},
        {"approach: random 0", APPROACH, X_START, 16, 0, 0xEEEE, 1},
        {"approach: random 1", APPROACH, X_START, 16, 1, 0x40, 1},
        {"approach: random 2", APPROACH, X_START, 16, 2, 0x20, 4},
        {"approach: random 3", APPROACH, X_START, 16, 3, 0xEEEE, 4},
        {"follow: exactly 128.0 ahead", FOLLOW, X_START + 0x00800000, 5, 99, 0xEEEE, 0xEEEE},
        {"follow: beyond 128.0", FOLLOW, X_START + 0x00800001, 5, 99, 0x80, 0xEEEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        slot_rig k;
        // The row is captured by reference, which holds because the rows outlive the rig. A row
        // with 99 must not reach this stub; the count of draws below checks that.
        k.f.stub(game::F_06063504, [&r](sh2_ctx &c) { c.r[0] = r.random; });
        k.place(1);
        k.place(4);
        k.f.put32(actor(1) + act::X, r.other_x);
        k.give(4, r.off);
        const int8_t given = k.cmd(4);
        k.f.put8(actor(4) + act::ACTION, r.action);
        k.step(4);
        EXPECT_EQ(k.cmd(4), given);
        EXPECT_EQ(k.f.get16(actor(4) + act::HELD), r.held);
        EXPECT_EQ(k.f.get16(actor(4) + act::PRESSED), r.pressed);
        const auto draws = k.calls_to(game::F_06063504);
        ASSERT_EQ(draws.size(), r.random == 99 ? 0u : 1u);
        if (!draws.empty()) {
            // R4 is the number of outcomes asked for, matching the rows for results 0 to 3.
            EXPECT_EQ(draws[0].r[4], 4u);
        }
    }
}

// The start placement: by party index, then by slot; facing, mark, side bytes and the companion task.
TEST(St021Slots, StartPlacement) {
    // 0xEE in facing, mark or side means not written. Mark 0xE8 differs from that fill in bits 1
    // and 2 only, while 0xFF is the value for actors outside the party.
    struct {
        const char *name;
        uint32_t slot, party;
        int8_t status;
        int8_t cmd_after;
        uint32_t x, depth;
        uint8_t facing, mark, side;
        bool companion, restart;
    } rows[] = {
        {"index 0", 0, 0, 0, 1, 0x02E00000, 0x00600000, 1, 0xE8, 1, false, false},
        {"index 0 out of play: command 6", 0, 0, -1, 6, X_START, 0x00600000, 0xEE, 0xEE, 0xEE, false, false},
        {"index 1 out of play still placed", 1, 1, -1, 1, 0x02300000, 0x00600000, 0xEE, 0xE8, 0xEE, false,
         false},
        {"index 2", 2, 2, 0, 1, 0x02300000, 0, 0xEE, 0xEE, 0xEE, false, false},
        {"index 3 (slot 6 too)", 3, 3, 0, 1, 0x02300000, 0x00C00000, 0xEE, 0xEE, 0xEE, false, false},
        {"index 4", 4, 4, 0, 1, 0x01E00000, 0, 0xEE, 0xEE, 0xEE, false, false},
        {"index 5", 5, 5, 0, 1, 0x01E00000, 0x00600000, 0xEE, 0xEE, 0xEE, false, false},
        {"slot 7", 7, 255, 0, 1, EDGE + 0x02000000, 0x00600000, 1, 0xFF, 0xEE, true, false},
        {"slot 9 out of play still placed", 9, 255, -1, 1, EDGE + 0x01500000, 0x00600000, 1, 0xFF, 0xEE, true,
         false},
        {"slot 10", 10, 255, 0, 1, EDGE + 0x01800000, 0, 1, 0xFF, 0xEE, true, false},
        {"slot 11", 11, 255, 0, 1, EDGE + 0x01800000, 0x00C00000, 1, 0xFF, 0xEE, true, false},
        {"slot 16", 16, 255, 0, 1, G - 0x00200000, 0x00600000, 1, 0xFF, 0xEE, true, true},
        {"slot 17", 17, 255, 0, 1, G + 0x00800000, 0, 1, 0xFF, 0xEE, true, true},
        {"slot 18", 18, 255, 0, 1, G + 0x00200000, 0x00C00000, 1, 0xFF, 0xEE, true, true},
        {"slot 12: no row, still the companion", 12, 255, 0, 1, X_START, 0x00600000, 1, 0xFF, 0xEE, true,
         false},
        {"index 6 counts as another slot", 7, 6, 0, 1, EDGE + 0x02000000, 0x00600000, 1, 0xFF, 0xEE, true,
         false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        slot_rig k;
        k.place(r.slot);
        // Slot 6 is occupied in all rows: index 3 places it along with its own actor, and the
        // remaining rows check that it does not move.
        k.place(6);
        k.give(r.slot, PLACE);
        k.f.put8(k0::STORY_PARTY + r.slot, (uint8_t)r.status);
        k.f.put8(actor(r.slot) + act::ACTION, 5);
        // Being out of play matters only for index 0, which changes to command 6 without being
        // placed. Index 1 and slot 9 are placed with status -1 just the same.
        EXPECT_EQ(k.step(r.slot, r.party), r.cmd_after);
        const uint32_t a = actor(r.slot);
        EXPECT_EQ(gt_hex(k.f.get32(a + act::X)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(k.f.get32(a + act::DEPTH)), gt_hex(r.depth));
        EXPECT_EQ(k.f.get8(a + act::FACING), r.facing);
        EXPECT_EQ(k.f.get8(a + act::BOX_MASK), r.mark);
        EXPECT_EQ(k.f.get8(a + act::SAVED_SIDE), r.side);
        EXPECT_EQ(k.f.get8(a + act::SIDE), r.side);
        EXPECT_EQ(k.f.get8(a + act::ACTION), r.restart ? 0u : 5u);
        // The order counts: slots 16 to 18 restart their action at 0 before the companion task is
        // made.
        std::vector<uint32_t> want;
        if (r.restart) want.push_back(game::F_0606C5F0);
        if (r.companion) want.push_back(game::F_06061B94);
        EXPECT_EQ(k.called(), want);
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(a));
        if (r.party == 3) {
            EXPECT_EQ(gt_hex(k.f.get32(actor(6) + act::X)), "02300000");
            EXPECT_EQ(gt_hex(k.f.get32(actor(6) + act::DEPTH)), "00C00000");
            EXPECT_EQ(k.f.get8(actor(6) + act::FACING), 0xEEu) << "slot 6 keeps its facing";
            EXPECT_EQ(k.f.get8(actor(6) + act::BOX_MASK), 0xEEu) << "and its mark";
        } else if (r.slot != 6) {
            EXPECT_EQ(gt_hex(k.f.get32(actor(6) + act::X)), gt_hex(X_START));
        }
    }
}

// Slots 7 and 9 to 11 start at distances from the right screen edge; slot 12 has no position of
// its own but still gets its facing, mark and companion. Slots 9 to 11 also ask for a sub-task,
// and the command finishes whether or not that request succeeds.
TEST(St021Slots, Entrance) {
    struct {
        uint32_t slot;
        uint32_t x, depth;
        bool subtask;
    } rows[] = {
        {7, EDGE + 0x01000000, 0x00600000, false}, {9, EDGE + 0x00800000, 0x00600000, true},
        {10, EDGE + 0x00C00000, 0, true},          {11, EDGE + 0x00C00000, 0x00C00000, true},
        {12, X_START, 0x00600000, false},
    };
    for (bool made : {true, false})
        for (auto &r : rows) {
            SCOPED_TRACE(testing::Message() << "slot " << r.slot << (made ? "" : ", no sub-task record"));
            slot_rig k;
            // The record is filled so that the word at +28 shows whether the goal was written.
            // After a failed request, or for slots that make none, it must still read 0x33333333.
            k.f.fill(SUB, SUB + 64, 0x33);
            k.f.stub_ret(game::F_06061C5E, made ? SUB : 0);
            k.place(r.slot);
            k.give(r.slot, ENTRANCE);
            EXPECT_EQ(k.step(r.slot), 1);
            const uint32_t a = actor(r.slot);
            EXPECT_EQ(gt_hex(k.f.get32(a + act::X)), gt_hex(r.x));
            EXPECT_EQ(gt_hex(k.f.get32(a + act::DEPTH)), gt_hex(r.depth));
            EXPECT_EQ(k.f.get8(a + act::FACING), 1u);
            EXPECT_EQ(k.f.get8(a + act::BOX_MASK), 0xFFu);
            std::vector<uint32_t> want = {game::F_06061B94};
            if (r.subtask) want.push_back(game::F_06061C5E);
            EXPECT_EQ(k.called(), want);
            if (r.subtask) {
                // Index 1 relies on the companion being made first, as the call list above
                // requires.
                EXPECT_EQ(k.f.calls[1].r[5], 49u);
            }
            EXPECT_EQ(gt_hex(k.f.get32(SUB + 28)), made && r.subtask ? gt_hex(G) : "33333333");
        }
}

TEST(St021Slots, JumpInAfterTheFade) {
    struct {
        const char *name;
        uint32_t party;
        uint16_t fade;
        uint32_t x, depth;  // 0 / 0 with fade: no jump
    } rows[] = {
        {"fade running: stays", 2, 3, 0, 0},
        {"index 2", 2, 0, G - 0x00500000, 0},
        {"index 3 (slot 6 placed)", 3, 0, G - 0x00500000, 0x00C00000},
        {"index 4", 4, 0, G - 0x00A00000, 0},
        {"index 5", 5, 0, G - 0x00A00000, 0x00600000},
        {"index 0", 0, 0, G, 0},
        {"index 255", 255, 0, G, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        slot_rig k;
        k.place(4);
        k.place(6);
        // An arbitrary parameter, so that the fade row can show the word is left alone and the
        // other rows that it is replaced by the goal.
        k.give(4, JUMP_IN, 0x1234);
        const int8_t given = k.cmd(4);
        k.f.put16(FADE + 12, r.fade);
        k.step(4, r.party);
        const auto jumps = k.calls_to(game::F_06062876);
        if (r.fade) {
            EXPECT_TRUE(k.f.calls.empty());
            EXPECT_EQ(k.cmd(4), given);
            EXPECT_EQ(k.param(4), 0x1234u);
            // Nothing may happen while the fade runs, so this row's x and depth are not compared.
            continue;
        }
        ASSERT_EQ(jumps.size(), 1u);
        EXPECT_EQ(gt_hex(jumps[0].r[4]), gt_hex(actor(4)));
        EXPECT_EQ(gt_hex(jumps[0].r[5]), gt_hex(r.x));
        EXPECT_EQ(gt_hex(jumps[0].r[6]), gt_hex(r.depth));
        EXPECT_EQ(jumps[0].r[7], 0u);
        // Command 2 is a number the handler stores, not one from the rig's search; the jump-in
        // itself is command 6 here, so the change is visible.
        EXPECT_EQ(k.cmd(4), 2) << "arrives while the jump is under way";
        EXPECT_EQ(gt_hex(k.param(4)), gt_hex(G));
        // Index 3 also moves slot 6, to 256.0 left of the goal, directly and without a jump call.
        EXPECT_EQ(gt_hex(k.f.get32(actor(6) + act::X)),
                  r.party == 3 ? gt_hex(G - 0x01000000) : gt_hex(X_START));
        EXPECT_EQ(gt_hex(k.f.get32(actor(6) + act::DEPTH)), r.party == 3 ? "00C00000" : "00600000");
    }
}

// The three walks: the target by slot; arrival when the walk routine returns 0.
TEST(St021Slots, Walks) {
    // 320.0, kept different from the goal's 256.0. The formations must ignore it and aim from the
    // goal, the relative walk must aim from it: slot 0 goes to 320.0 - 96.0 = 224.0.
    constexpr uint32_t P = 0x01400000u;
    struct {
        const char *name;
        int16_t off;
        uint32_t slot, x, depth;
        bool sets_goal;
    } rows[] = {
        {"formation, slot 0", FORMATION, 0, G, 0, true},
        {"formation, slot 1", FORMATION, 1, G - 0x00600000, 0, true},
        {"formation, slot 2", FORMATION, 2, G + 0x00600000, 0, true},
        {"formation, slot 3", FORMATION, 3, G + 0x00400000, 0x00600000, true},
        {"formation, slot 4", FORMATION, 4, G - 0x00200000, 0x00C00000, true},
        {"formation, slot 5", FORMATION, 5, G - 0x00400000, 0x00600000, true},
        {"relative, slot 0", RELATIVE, 0, P - 0x00600000, 0, false},
        {"relative, slot 1", RELATIVE, 1, P - 0x00200000, 0, false},
        {"relative, slot 2", RELATIVE, 2, P - 0x00400000, 0x00600000, false},
        {"second formation, slot 0", SECOND, 0, G - 0x00700000, 0, true},
        {"second formation, slot 1", SECOND, 1, G - 0x00400000, 0, true},
        {"second formation, slot 2", SECOND, 2, G - 0x00400000, 0x00600000, true},
    };
    for (bool there : {false, true})
        for (auto &r : rows) {
            SCOPED_TRACE(testing::Message() << r.name << (there ? ", arrived" : ", walking"));
            slot_rig k;
            k.f.stub_ret(game::F_06062970, there ? 0 : 1);
            k.place(r.slot);
            k.give(r.slot, r.off, P);
            const int8_t given = k.cmd(r.slot);
            // The slot number is passed as the party index too, so the two agree in all rows.
            k.step(r.slot, r.slot);
            ASSERT_EQ(k.called(), std::vector<uint32_t>{game::F_06062970});
            EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(actor(r.slot)));
            EXPECT_EQ(gt_hex(k.f.calls[0].r[5]), gt_hex(r.x));
            EXPECT_EQ(gt_hex(k.f.calls[0].r[6]), gt_hex(r.depth));
            EXPECT_EQ(k.cmd(r.slot), there ? 2 : given);
            // While walking the parameter must survive, because the relative walk computes its
            // target from it again on the next step. On arrival the formations replace it with the
            // goal, and the relative walk keeps it.
            EXPECT_EQ(gt_hex(k.param(r.slot)), gt_hex(there && r.sets_goal ? G : P));
        }
}

// The target is 448.0 to either side of X at the same depth: from 512.0 that is 960.0 (0x03C00000)
// or 64.0 (0x00400000).
TEST(St021Slots, LongJumps) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "to the right" : "to the left");
        slot_rig k;
        k.f.stub_ret(game::F_06062876, 55);  // 448.0 >> 19 = 56 frames, less one
        k.place(4);
        k.f.put32(actor(4) + act::X, 0x02000000);
        k.f.put32(actor(4) + act::DEPTH, 0x00C00000);
        k.give(4, right ? JUMP_RIGHT : JUMP_LEFT, 3);
        EXPECT_EQ(k.step(4), 32);
        ASSERT_EQ(k.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(k.f.calls[0].r[5]), right ? "03C00000" : "00400000");
        EXPECT_EQ(gt_hex(k.f.calls[0].r[6]), "00C00000");
        EXPECT_EQ(k.f.calls[0].r[7], 0u);
        // The given parameter 3 is overwritten with a wait taken from the jump's result: 55 frames
        // less 8.
        EXPECT_EQ(k.param(4), 47u);
    }
}

// The charge counter: one step from counter P. The allocator gives OBJ1 unless `alloc` is false.
TEST(St021Slots, ChargeCounter) {
    // The old counter P picks the increment: 4 below 128, 2 at 200, and from 384 on 2 + (P - 384)
    // / 8, so 1000 gains 77 + 2 and becomes 1079. The new counter N picks the sizes: both are N at
    // first, the height holds at 128 for 131, and above 384 the width is 768 - N and the height
    // 128 + 2 x (N - 384), so 386 gives 382 and 132.
    struct {
        const char *name;
        uint32_t p;
        uint8_t action;
        bool alloc;
        uint32_t after;
        uint8_t action_after;
        uint32_t burst;
        // The width is stored as 16 bits and wraps once the counter passes 768: 768 - 816 is -48,
        // stored as 0xFFD0.
        uint16_t w, h;
        bool ends;
    } rows[] = {
        {"first step", 0, 5, true, 4, 70, 0, 4, 4, false},
        {"burst count from P / 32", 100, 5, true, 104, 5, 3, 104, 104, false},
        {"127 -> 131 (old value steps, new value sizes)", 127, 5, true, 131, 5, 3, 131, 128, false},
        {"384 -> 386, no more bursts", 384, 5, true, 386, 5, 0, 382, 132, false},
        {"767 -> 816", 767, 0, true, 816, 0, 0, (uint16_t)(768 - 816), 992, false},
        {"768 with action 5: action 0", 768, 5, true, 818, 0, 0, (uint16_t)(768 - 818), 996, false},
        {"1000 -> 1079 ends and still makes an object", 1000, 0, true, 1079, 0, 0, (uint16_t)(768 - 1079),
         1518, true},
        {"no free records: the counter goes on", 200, 5, false, 202, 5, 3, 0, 0, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        slot_rig k;
        // The 3 returned here must come back as R6 of the allocation, which is checked below.
        k.f.stub_ret(k0::F_060094F4, 3);
        k.f.stub_ret(k0::F_06009478, r.alloc ? OBJ1 : 0);
        // The fill makes each object field checked below a proof of a store, and lets the failed
        // allocation show that nothing was written.
        k.f.fill(OBJ1, OBJ1 + 384, 0x55);
        k.f.put32(k0::STORY_FRAMES, 1);
        k.place(4);
        const uint32_t a = actor(4);
        k.f.put8(a + act::ACTION, r.action);
        k.f.put16(a + act::DEPTH_BIAS, 0x0030);
        k.f.put8(a + act::FACING, 1);
        k.f.put32(a + act::HEIGHT, 0x00100000);
        k.give(4, CHARGE, r.p);
        const int8_t given = k.cmd(4);
        k.step(4);
        EXPECT_EQ(k.param(4), r.after);
        EXPECT_EQ(k.f.get8(a + act::ACTION), r.action_after);
        EXPECT_EQ(k.cmd(4), r.ends ? 33 : given);
        EXPECT_EQ(k.f.get16(a + act::STATE), r.ends ? 2u : 0xEEEEu);
        const auto bursts = k.calls_to(game::F_06062AE8);
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0].r[5], 32u);
        // The count is P / 32 while P is below 128, so 100 gives 3. At 200 it is still 3, and from
        // 384 on it is 0, yet the call is made each time.
        EXPECT_EQ(bursts[0].r[6], r.burst);
        const auto allocs = k.calls_to(k0::F_06009478);
        ASSERT_EQ(allocs.size(), 1u);
        EXPECT_EQ(allocs[0].r[4], 176u);
        EXPECT_EQ(allocs[0].r[5], 528u);
        EXPECT_EQ(allocs[0].r[6], 3u);
        EXPECT_EQ(gt_hex(allocs[0].r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(k.calls_to(k0::F_060094F4).at(0).r[4], 320u);
        // A failed allocation costs only the object: the counter, the action and the bursts
        // checked above go on as usual.
        if (!r.alloc) {
            EXPECT_TRUE(k.calls_to(game::F_0606CCFC).empty());
            EXPECT_EQ(k.f.get32(OBJ1 + 124), 0x55555555u);
            continue;
        }
        EXPECT_EQ(k.f.get16(OBJ1 + 170), r.w);
        EXPECT_EQ(k.f.get16(OBJ1 + 172), r.h);
        EXPECT_EQ(k.f.get8(OBJ1 + 186), 1u);
        EXPECT_EQ(k.f.get8(OBJ1 + 86), 20u);
        EXPECT_EQ(k.f.get8(OBJ1 + 263), 0u);
        EXPECT_EQ(k.f.get16(OBJ1 + 160), 0x1470u);
        EXPECT_EQ(k.f.get16(OBJ1 + 164), 0x0180u);
        // The actor's word is 0x30 and the frame count was set to 1. ObjectChain leaves the count
        // at 0 and gets 0x2C instead, 4 less.
        EXPECT_EQ(k.f.get16(OBJ1 + 174), 0x002Eu) << "odd frame: the actor's word - 2";
        EXPECT_EQ(gt_hex(k.f.get32(OBJ1 + 8)), gt_hex(a));
        EXPECT_EQ(gt_hex(k.f.get32(OBJ1 + 124)), gt_hex(X_START));
        EXPECT_EQ(gt_hex(k.f.get32(OBJ1 + 128)), "00100000");
        EXPECT_EQ(k.f.get8(OBJ1 + 187), 1u);
        const auto copy = k.calls_to(game::F_0606F434);
        ASSERT_EQ(copy.size(), 1u);
        EXPECT_EQ(gt_hex(copy[0].r[5]), gt_hex(OBJ1));
        // The record is cleared in five blocks, each by its own routine at its own offset. The
        // check looks at the arguments and the single call of each, not at their order.
        const uint32_t clears[5][2] = {{game::F_0606CCFC, OBJ1},
                                       {game::F_0606CD04, OBJ1 + 76},
                                       {game::F_0606CD3A, OBJ1 + 100},
                                       {game::F_0606CD5C, OBJ1 + 120},
                                       {game::F_0606CDB8, OBJ1 + 196}};
        for (auto &cl : clears) {
            const auto got = k.calls_to(cl[0]);
            ASSERT_EQ(got.size(), 1u) << gt_hex(cl[0]);
            EXPECT_EQ(gt_hex(got[0].r[4]), gt_hex(cl[1]));
        }
        EXPECT_EQ(k.f.get8(OBJ1 + 259), 0xEEu) << "the actor's bit byte";
        EXPECT_EQ(k.f.get8(OBJ1 + 261), 0xEEu) << "the actor's side byte";
        EXPECT_EQ(k.calls_to(game::F_060627F0).size(), r.p == 0 ? 1u : 0u) << "speeds 0 on the first step";
    }
}

// The size words above 384 from their own entry: the counter read through R3 + 4 x slot.
TEST(St021Slots, ChargeSizeWordsEntry) {
    slot_rig k;
    k.place(4);
    k.f.fill(OBJ1, OBJ1 + 384, 0x55);
    k.f.put32(EV + 80 + 16, 500);
    // R14 goes first and R8 last, so R8's saved value is 0x11110006, the one checked after the
    // return. PR is pushed below them and the 12 bytes of locals follow; the exit pops in the
    // reverse order.
    for (int i = 0; i < 7; ++i) k.f.push_arg(0x11110000u + i);  // the step's frame: R14 to R8, PR
    k.f.push_arg(SH2_SENTINEL_PR);
    k.f.c.r[15] -= 12;
    k.f.c.r[14] = actor(4);
    k.f.c.r[13] = EV;
    k.f.c.r[12] = 4;
    k.f.c.r[11] = 16;
    // R11 is 4 x the slot in R12, the offset added to R3 to reach the counter. The two must agree.
    k.f.c.r[8] = OBJ1;
    k.f.c.r[1] = 128;
    k.f.c.r[2] = OBJ1 + 170;
    k.f.c.r[3] = EV + 80;
    // The common exit returns the slot's command byte, so this 7 is what R0 must hold afterwards.
    k.f.put8(EV + 16, 7);
    EXPECT_EQ(gt_hex(k.f.run_raw(0x0609C3CCu)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(k.f.c.r[0], 7u);
    EXPECT_EQ(gt_hex(k.f.c.r[8]), "11110006");
    // The counter 500 gives the width 768 - 500 = 268 and the height 128 + 2 x 116 = 360.
    EXPECT_EQ(k.f.get16(OBJ1 + 170), 268u);
    EXPECT_EQ(k.f.get16(OBJ1 + 172), 360u);
}

// The object chain over the steps of one command: nothing while the camera moves, objects at counters
// 0, 30 and 60, linked from the actor, finished with the third.
TEST(St021Slots, ObjectChain) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing ? "facing 1" : "facing 0");
        slot_rig k;
        const uint32_t objs[3] = {OBJ1, OBJ2, OBJ3};
        int next = 0;
        k.f.stub_ret(k0::F_060094F4, 2);
        // Hands out the three records in order. A fourth request would read past the array, so the
        // command must finish with the third object.
        k.f.stub(k0::F_06009478, [&](sh2_ctx &c) { c.r[0] = objs[next++]; });
        // Collected outside the step loop, so the list covers all 61 steps and shows the blocks of
        // one object cleared before the next object is started.
        std::vector<uint32_t> clears;  // the block clears of all steps, by their record arguments
        for (uint32_t fn : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            k.f.stub(fn, [&clears](sh2_ctx &c) { clears.push_back(c.r[4]); });
        k.f.fill(OBJ1, OBJ3 + 212, 0x55);
        k.place(4);
        const uint32_t a = actor(4);
        k.f.put8(a + act::FACING, facing);
        k.f.put16(a + act::DEPTH_BIAS, 0x0030);
        k.give(4, CHAIN, 0);
        // One unit short of the goal is enough to hold the command: no call is made and the
        // counter does not move.
        k.f.put32(EV + 68, G - 1);
        k.step(4);
        EXPECT_TRUE(k.f.calls.empty()) << "the camera has not arrived";
        EXPECT_EQ(k.param(4), 0u);
        k.f.put32(EV + 68, G);
        // 61 steps, because the counter starts at 0 and the third object is made by the step that
        // finds 60. That step still counts, which leaves 61.
        for (int i = 0; i <= 60; ++i) k.step(4);
        EXPECT_EQ(next, 3);
        EXPECT_EQ(k.cmd(4), 1);
        EXPECT_EQ(clears,
                  (std::vector<uint32_t>{OBJ1, OBJ1 + 76, OBJ1 + 100, OBJ1 + 120, OBJ2, OBJ2 + 76, OBJ2 + 100,
                                         OBJ2 + 120, OBJ3, OBJ3 + 76, OBJ3 + 100, OBJ3 + 120}));
        EXPECT_EQ(k.param(4), 61u);
        EXPECT_EQ(k.f.get8(a + act::ACTION), 54u);
        // The word at +12 chains the objects, each new one hanging from the one before it and the
        // first from the actor.
        EXPECT_EQ(gt_hex(k.f.get32(a + 12)), gt_hex(OBJ1));
        EXPECT_EQ(gt_hex(k.f.get32(OBJ1 + 12)), gt_hex(OBJ2));
        EXPECT_EQ(gt_hex(k.f.get32(OBJ2 + 12)), gt_hex(OBJ3));
        // The block clears are stubs in this test, so a 0 in place of the 0x55 fill is a store by
        // the step itself. It ends the chain.
        EXPECT_EQ(k.f.get32(OBJ3 + 12), 0u);
        const char *depths[3] = {"00600000", "00C00000", "00000000"};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // The objects stand 64.0 from the actor on the side that facing selects: 0xFFC00000 is
            // -64.0, so facing 1 gives 160.0 - 64.0 = 96.0. All three share this X and differ in
            // depth.
            EXPECT_EQ(gt_hex(k.f.get32(objs[i] + 124)),
                      gt_hex(X_START + (facing ? 0xFFC00000u : 0x00400000u)));
            EXPECT_EQ(gt_hex(k.f.get32(objs[i] + 132)), depths[i]);
            EXPECT_EQ(k.f.get16(objs[i] + 160), 0x1450u);
            EXPECT_EQ(k.f.get16(objs[i] + 164), 0x00C8u);
            EXPECT_EQ(k.f.get16(objs[i] + 174), 0x002Cu);
            EXPECT_EQ(k.f.get16(objs[i] + 180), 0xFFFFu);
            EXPECT_EQ(k.f.get32(objs[i] + 128), 0xEEEEEEEEu) << "the actor's height";
            EXPECT_EQ(k.f.get8(objs[i] + 187), 0u);
        }
    }
}

}  // namespace
