// The third character kind's recognisers, command checks, dispatchers and reaction step, run from
// GAME.BIN's table; the setters, the motion routines and the services stand in as stubs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Checks how one actor's state and pad input are turned into calls, by running single routines of
// the module against a scratch actor and a list of recorded stubs. A test lays out the actor with
// actor(), overrides the few fields its row is about, runs one entry address, then compares the
// recorded callees, R0 and the changed bytes. Overrides must follow actor(), which zeroes the
// block and installs the stubs. The table-driven tests build a fresh fixture for each row, so no
// calls or memory carry over.
constexpr uint32_t A = GT_SCRATCH;            // the actor
// The actor block fills 440 bytes (0x1B8) from A, so an object at +0x400 cannot overlap it and the
// writes to each can be told apart.
constexpr uint32_t OBJ = GT_SCRATCH + 0x400;  // the object the allocator hands out
constexpr uint32_t BOX = 0x0609793C;
// The number in BIT0 to BIT4 is the bit of the flag byte at +273 that makes CHECKS call that
// routine. The call order is not the numeric order.
constexpr uint32_t BIT0 = 0x06084DCE, BIT1 = 0x06084F7C, BIT2 = 0x06085258, BIT3 = 0x060851D2,
                   BIT4 = 0x06085474, CHECKS = 0x0608552C, MOTION = 0x06085592, REACTION = 0x0608562A,
                   RECOGNISE = 0x06084D88;
// ACTION_52 is also in the callee list, so it is recorded like the other setters. RECORDS and
// ALLOC need return values and are stubbed apart from that list.
constexpr uint32_t ALLOC = 0x06009478, RECORDS = 0x060094F4, ACTION_52 = 0x0606C582;

// Every setter and service the routines call, recorded.
const uint32_t CALLEES[] = {
    0x0606C25C, 0x0606ADC4, 0x0606AE20, 0x0606AE7C, 0x0606AB4E, 0x0606AAAC, 0x0606AAF4, 0x0606AA5C,
    0x0606AA84, 0x0606AB1C, 0x0606AA00, 0x0606C582, 0x0606AF0C, 0x0606AF3E, 0x0606AF70, 0x0606AFA2,
    0x0606AFD4, 0x0606B006, 0x0606B058, 0x0606AED8, 0x0606B0BC, 0x0606B0DE, 0x0606B100, 0x0606C55E,
    0x0608404A, 0x0608407C, 0x06084146, 0x06084198, 0x060841D2, 0x0608423A, 0x0608426C, 0x06084364,
    0x0608429E, 0x0608430C, 0x06081302, 0x0608411E, 0x060840B6, 0x0608420C, 0x0606B144, 0x06069540,
    0x0606E0E0, 0x0606CCFC, 0x0606CD04, 0x0606CD3A, 0x0606CD5C, 0x0606943C, 0x06084430, 0x0608451A,
    0x0608466C, 0x06084748, 0x06084A8C, 0x0608439A, 0x060843E4, 0x0606CE6E, 0x0606925C,
};

// Leaves the fixture ready to run: a zeroed actor with a few non-zero fields, every callee
// stubbed, and the actor's address in R4, where the routines take it. The allocator hands out OBJ
// free_runs times and 0 from then on, so 0 stands for a full table from the first request.
void actor(guest_fixture &f, int free_runs = 1) {
    f.fill(A, A + 440, 0);
    f.put16(A + 164, 0x0100);
    f.put16(A + 168, 3);
    f.put16(A + 174, 40);
    // A non-zero word here and a zero mode byte after it are the two conditions under which bit
    // 1's check asks for a flash object. Both hold by default, and FlashSpawns breaks them one at
    // a time.
    f.put32(0x0601DEC8, 0x06040000);  // the first sub-task
    f.put8(0x0601DD6C, 0);
    for (uint32_t a : CALLEES) f.stub(a);
    f.stub_ret(RECORDS, 2);
    // The stub runs long after this function has returned, so the counter lives on the heap and is
    // owned by the lambda. A captured reference to a local would dangle. Once spent it goes on
    // below 0, which still yields no object.
    auto left = std::make_shared<int>(free_runs);
    f.stub(ALLOC, [left](sh2_ctx &c) { c.r[0] = (*left)-- > 0 ? OBJ : 0; });
    f.c.r[4] = A;
}

// Reduces the recorded calls to their addresses, in order. By default it drops the allocator pair
// and the stubs from 0x0606CCFC to 0x0606CD5C inclusive, so a row can name the chosen action
// without listing the set-up calls of a spawn.
std::vector<uint32_t> targets(const guest_fixture &f, bool setters_only = true) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls)
        if (!setters_only ||
            (k.addr != RECORDS && k.addr != ALLOC && (k.addr < 0x0606CCFC || k.addr > 0x0606CD5C)))
            v.push_back(k.addr);
    return v;
}

// Three separate halfwords of the actor, at +418, +420 and +422. Bit 1's and bit 3's checks take
// their presses from the second and bit 2's and bit 4's from the third, so the same bit value has
// to be put in the right one.
struct pad {
    uint16_t held, pressed, third;
};
// One run of a check routine: the input state, then everything expected of it. The r0 field is
// compared only when tail is false, because after a tail jump R0 is whatever the callee leaves.
struct check_case {
    const char *name;
    uint32_t entry;
    pad p;
    uint8_t action, facing, posture;
    // These are offsets from the actor. Slot n has its byte at 290 + 4 * n, so slot 2 is 298, slot
    // 8 is 322 and slot 15 is 350.
    std::vector<uint16_t> done;  // completed slot bytes set to 1
    std::vector<uint32_t> want;  // setters called, in order
    uint32_t r0;
    int facing_after;               // -1: unchanged
    std::vector<uint16_t> cleared;  // completed bytes back at 0
    // True when the last callee must be entered with the return address of the routine's own
    // caller still in PR, meaning that the routine jumped to it and did not call it.
    bool tail;
};

// Runs each row on its own fixture and compares callees, R0, facing and slot bytes. A row that
// expects no call still proves something: R0, the facing and the completed slots must come out as
// given.
void run_cases(const std::vector<check_case> &cases) {
    for (const check_case &k : cases) {
        SCOPED_TRACE(gt_hex(k.entry) + " " + k.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put16(A + 418, k.p.held);
        f.put16(A + 420, k.p.pressed);
        f.put16(A + 422, k.p.third);
        f.put8(A + 86, k.action);
        f.put8(A + 187, k.facing);
        f.put8(A + 272, k.posture);
        for (uint16_t d : k.done) f.put8(A + d, 1);
        f.put8(A + 284, 0x09);  // a contact (low bits) for the follow-on of action 162
        f.run(k.entry);
        EXPECT_EQ(targets(f), k.want);
        // With no expected callee the call list may be empty, and back() on an empty vector is
        // undefined.
        if (!k.want.empty()) {
            EXPECT_EQ(f.calls.back().r[4], A);
            // The comparison works both ways: a row with tail false also fails if the routine
            // jumps where it should call.
            EXPECT_EQ(f.calls.back().pr == SH2_SENTINEL_PR, k.tail) << "tail jump";
        }
        if (!k.tail) {
            EXPECT_EQ(f.c.r[0], k.r0);
        }
        // The field is an int so that -1 can mean unchanged, since 0 and 1 are real facings. The
        // first row of CheckOfBit1 starts at facing 1 and must end at 0.
        EXPECT_EQ((int)f.get8(A + 187), k.facing_after < 0 ? k.facing : k.facing_after);
        // Each slot that was set must be either consumed or left alone as listed. With 298 and 302
        // set and 298 in cleared, 298 must read 0 and 302 must still read 1, so the losing slot
        // stays available.
        for (uint16_t d : k.done) {
            bool cleared = false;
            for (uint16_t x : k.cleared) cleared = cleared || x == d;
            EXPECT_EQ(f.get8(A + d), cleared ? 0u : 1u) << "+" << d;
        }
    }
}

// The rows show which held bits win. 0x2002 contains the guard bit 0x02 yet gives the depth-plane
// change, and 0x12 contains the jump bit 0x10 yet gives a guard. Holding 0x80 at facing 1 turns
// the actor to 0, while at facing 0 it walks. The facing is written before the jump to the setter.
// When nothing applies, R0 is the action byte.
TEST(Kind3Control, StandingChecksOfBit0) {
    run_cases({
        {"depth-plane change", BIT0, {0x2000 | 0x02, 0, 0}, 16, 0, 0, {}, {0x0606C25C}, 0, -1, {}, true},
        {"guard with 0x10", BIT0, {0x12, 0, 0}, 16, 0, 0, {}, {0x0606AE20}, 0, -1, {}, true},
        {"guard with 0x20", BIT0, {0x22, 0, 0}, 16, 0, 0, {}, {0x0606AE7C}, 0, -1, {}, true},
        {"guard", BIT0, {0x02, 0, 0}, 16, 0, 0, {}, {0x0606ADC4}, 0, -1, {}, true},
        {"jump", BIT0, {0x10, 0, 0}, 16, 0, 0, {}, {0x0606AB4E}, 0, -1, {}, true},
        {"no jump while jumping", BIT0, {0x10, 0, 0}, 25, 0, 0, {}, {}, 25, -1, {}, false},
        {"turn to facing 0", BIT0, {0x80, 0, 0}, 16, 1, 0, {}, {0x0606AAAC}, 0, 0, {}, true},
        {"turn to facing 1", BIT0, {0x40, 0, 0}, 16, 0, 0, {}, {0x0606AAAC}, 0, 1, {}, true},
        {"facing 2 turns and walks not", BIT0, {0x80, 0, 0}, 16, 2, 0, {}, {}, 16, -1, {}, false},
        {"no turn while turning", BIT0, {0x40, 0, 0}, 17, 0, 0, {}, {}, 17, -1, {}, false},
        {"low turn", BIT0, {0x40 | 0x20, 0, 0}, 18, 0, 1, {}, {0x0606AAF4}, 0, 1, {}, true},
        {"into the low stance", BIT0, {0x20, 0, 0}, 16, 0, 0, {}, {0x0606AA5C}, 0, -1, {}, true},
        {"out of the low stance", BIT0, {0, 0, 0}, 20, 0, 1, {}, {0x0606AA84}, 0, -1, {}, true},
        {"walk toward facing 0", BIT0, {0x80, 0, 0}, 16, 0, 0, {}, {0x0606AB1C}, 0, -1, {}, true},
        {"walk toward facing 1", BIT0, {0x40, 0, 0}, 1, 1, 0, {}, {0x0606AB1C}, 0, -1, {}, true},
        {"stop walking", BIT0, {0, 0, 0}, 22, 0, 0, {}, {0x0606AA00}, 0, -1, {}, true},
        {"nothing: R0 = the action", BIT0, {0, 0, 0}, 30, 0, 0, {}, {}, 30, -1, {}, false},
    });
}

// Completed slots are tried before the presses. Slot 2 sets facing 0 and slot 3 facing 1, both
// through the same setter. Actions 23 and 24 each shut out part of the slots: 23 skips 2 and 3,
// and 24 skips 4. When 0x01 and 0x04 are pressed together, as in 0x05, 0x01 wins. The setters are
// called here, not jumped to, so that the routine can return 1.
TEST(Kind3Control, CheckOfBit1) {
    run_cases({
        {"slot 2 wins over 3", BIT1, {0, 0, 0}, 16, 1, 0, {298, 302}, {0x0608404A}, 1, 0, {298}, false},
        {"slot 3", BIT1, {0, 0, 0}, 16, 0, 0, {302}, {0x0608404A}, 1, 1, {302}, false},
        {"action 23 skips 2 and 3, tests 4",
         BIT1,
         {0, 0, 0},
         23,
         0,
         0,
         {298, 306},
         {0x0608407C},
         1,
         -1,
         {306},
         false},
        {"action 24 skips slot 4", BIT1, {0, 0, 0}, 24, 0, 0, {306}, {}, 0, -1, {}, false},
        {"action 24 tests slot 2", BIT1, {0, 0, 0}, 24, 1, 0, {298}, {0x0608404A}, 1, 0, {298}, false},
        {"no direction, 0x01", BIT1, {0, 0x05, 0}, 16, 0, 0, {}, {0x0606AF70}, 1, -1, {}, false},
        {"no direction, 0x04", BIT1, {0, 0x04, 0}, 16, 0, 0, {}, {0x0606AF0C}, 1, -1, {}, false},
        {"forward, 0x01", BIT1, {0x80, 0x01, 0}, 16, 0, 0, {}, {0x0606AFA2}, 1, -1, {}, false},
        {"0x20, 0x01", BIT1, {0x20, 0x01, 0}, 16, 0, 0, {}, {0x0606B058}, 1, -1, {}, false},
        {"0x20, 0x04", BIT1, {0x20, 0x04, 0}, 16, 0, 0, {}, {0x0606AFD4}, 1, -1, {}, false},
        {"0x20 and 0x80, 0x04", BIT1, {0xA0, 0x04, 0}, 16, 0, 0, {}, {0x0606B006}, 1, -1, {}, false},
        {"0x20 and 0x80, 0x01", BIT1, {0xA0, 0x01, 0}, 16, 0, 0, {}, {0x0606B058}, 1, -1, {}, false},
        {"two directions, no press", BIT1, {0xC0, 0, 0}, 16, 0, 0, {}, {}, 0, -1, {}, false},
    });
}

// This press makes two calls, the setter and then the hit box service, so it does not fit the row
// table. The box record is filled in memory and passed by address in R5.
TEST(Kind3Control, CheckOfBit1ForwardHitBox) {
    guest_fixture f(&game_module);
    actor(f);
    f.put16(A + 418, 0x40);
    f.put16(A + 420, 0x04);
    f.run(BIT1);
    // The assertion is fatal because the next lines index the second call.
    ASSERT_EQ(targets(f), (std::vector<uint32_t>{0x0606AF3E, 0x0606E0E0}));
    EXPECT_EQ(f.calls[1].r[4], A);
    EXPECT_EQ(f.calls[1].r[5], BOX);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(f.get8(BOX + 4), 184u);
    EXPECT_EQ(f.get8(BOX + 5), 26u);
    std::vector<uint32_t> halves;
    // The nine halfwords at +6 to +22 are read unsigned, so the 0xFFC8 in the expected list is
    // -56.
    for (uint32_t k = 6; k <= 22; k += 2) halves.push_back(f.get16(BOX + k));
    EXPECT_EQ(halves, (std::vector<uint32_t>{8, 0xFFC8, 0, 36, 8, 8, 48, 0, 0}));
}

// A flash needs a free object. In bit 1's check a failed allocation falls through to the ordinary
// presses: 0x4001 with no room still acts on 0x01. In bit 2's check it ends with 0 and no setter.
TEST(Kind3Control, FlashSpawns) {
    struct {
        const char *name;
        uint32_t entry;
        uint16_t pressed, third;
        int free_runs;
        uint32_t subtask;
        uint8_t mode;
        bool spawns;
        std::vector<uint32_t> want;
        uint32_t r0;
    } rows[] = {
        {"bit 1: 0x4000", BIT1, 0x4001, 0, 1, 1, 0, true, {ACTION_52}, 1},
        {"bit 1: no room, the presses still run", BIT1, 0x4001, 0, 0, 1, 0, false, {0x0606AF70}, 1},
        {"bit 1: kernel mode byte set", BIT1, 0x4000, 0, 1, 1, 1, false, {}, 0},
        {"bit 1: no sub-task", BIT1, 0x4000, 0, 1, 0, 0, false, {}, 0},
        {"bit 2: 0x1000", BIT2, 0, 0x1000, 1, 1, 0, true, {ACTION_52}, 1},
        {"bit 2: no room returns 0", BIT2, 0, 0x1000, 0, 1, 0, false, {}, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f, r.free_runs);
        f.put32(0x0601DEC8, r.subtask);
        f.put8(0x0601DD6C, r.mode);
        f.put16(A + 420, r.pressed);
        f.put16(A + 422, r.third);
        // Replaces the height 3 with -2, which proves a signed read: -(-2 * 0x4000) is 0x8000,
        // while 0xFFFE taken as unsigned would give 0xC0008000.
        f.put16(A + 168, 0xFFFE);
        f.put8(A + 86, 16);
        f.run(r.entry);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(f.c.r[0], r.r0);
        // Tells an attempt from a success. The rows with no room must still show one allocator
        // call, while a set mode byte or a zero sub-task must stop bit 1 before it asks.
        bool tried = r.entry == BIT2 || (r.subtask && !r.mode);
        int allocs = 0;
        for (auto &k : f.calls) {
            if (k.addr == ALLOC) {
                ++allocs;
                EXPECT_EQ(k.r[4], 176u);
                EXPECT_EQ(k.r[5], 528u);
                // The 2 is what the RECORDS stub returned, so this shows its result being passed
                // on to the allocator.
                EXPECT_EQ(k.r[6], 2u);
                EXPECT_EQ(gt_hex(k.r[7]), gt_hex(0x06076F0C));
            }
        }
        EXPECT_EQ(allocs, tried ? 1 : 0);
        // OBJ is written only on a successful spawn, so its fields mean nothing in the other rows.
        if (!r.spawns) continue;
        EXPECT_EQ(f.get32(OBJ + 8), A);
        EXPECT_EQ(gt_hex(f.get32(OBJ + 12)), gt_hex(r.entry == BIT1 ? 0x06093180 : 0x0609343C));
        EXPECT_EQ(gt_hex(f.get32(OBJ + 140)), gt_hex(0x8000)) << "-(height x 0x4000)";
        // 0x100 and 40 are the values actor() put at the same offsets, so both are inherited from
        // the actor.
        EXPECT_EQ(f.get16(OBJ + 164), 0x100u);
        EXPECT_EQ(f.get16(OBJ + 174), 40u);
    }
}

// A completed slot needs the matching press as well. With slots 14 and 8 complete, a press of 0x02
// calls nothing and leaves both bytes set. Slot 14 turns the actor to facing 0 and slot 15 to
// facing 1. The bit 0x1000 goes to slot 14's action when that slot is complete, and to the flash
// when no slot is. The follow-on of action 162 needs no press and returns 314, not 1.
TEST(Kind3Control, CheckOfBit2) {
    run_cases({
        {"slot 1", BIT2, {0, 0, 0x01}, 16, 0, 0, {294, 346}, {0x0606C55E}, 1, -1, {294}, false},
        {"follow-on of 162", BIT2, {0, 0, 0}, 162, 0, 0, {314}, {0x06084146}, 314, -1, {314}, false},
        {"slot 14 wins over 15", BIT2, {0, 0, 0x01}, 16, 1, 0, {346, 350}, {0x0608423A}, 1, 0, {346}, false},
        {"slot 15, 0x04", BIT2, {0, 0, 0x04}, 16, 0, 0, {350}, {0x0608426C}, 1, 1, {350}, false},
        {"slot 8, 0x01", BIT2, {0, 0, 0x01}, 16, 0, 0, {322}, {0x06084198}, 1, -1, {322}, false},
        {"slot 8, 0x04", BIT2, {0, 0, 0x04}, 16, 0, 0, {322}, {0x060841D2}, 1, -1, {322}, false},
        {"slot 14, 0x1000", BIT2, {0, 0, 0x1000}, 16, 1, 0, {346}, {0x06084364}, 1, 0, {346}, false},
        {"slot 8 does not answer 0x1000", BIT2, {0, 0, 0x1005}, 16, 0, 0, {}, {ACTION_52}, 1, -1, {}, false},
        {"nothing", BIT2, {0, 0, 0x02}, 16, 0, 0, {346, 322}, {}, 0, -1, {}, false},
    });
}

// In bit 3's check held 0x02 beats the presses, and with 0x20 held the press 0x01 beats 0x04. In
// bit 4's check slot 8 waits for a press: without one it stays set and slot 12 is tried. Slot 12
// needs no press, but a held direction blocks it.
TEST(Kind3Control, ChecksOfBits3And4) {
    run_cases({
        {"bit 3: held 0x02", BIT3, {0x02, 0x01, 0}, 16, 0, 0, {}, {0x0606AED8}, 1, -1, {}, false},
        {"bit 3: 0x20 and 0x01", BIT3, {0x20, 0x05, 0}, 16, 0, 0, {}, {0x0606B100}, 1, -1, {}, false},
        {"bit 3: 0x20 and 0x04", BIT3, {0x20, 0x04, 0}, 16, 0, 0, {}, {0x0606B0DE}, 1, -1, {}, false},
        {"bit 3: 0x04", BIT3, {0x00, 0x04, 0}, 16, 0, 0, {}, {0x0606B0BC}, 1, -1, {}, false},
        {"bit 3: nothing", BIT3, {0x80, 0, 0}, 16, 0, 0, {}, {}, 0, -1, {}, false},
        {"bit 4: slot 8 and 0x01", BIT4, {0, 0, 0x05}, 16, 0, 0, {322}, {0x0608429E}, 1, -1, {322}, false},
        {"bit 4: slot 8 and 0x04", BIT4, {0, 0, 0x04}, 16, 0, 0, {322}, {0x0608430C}, 1, -1, {322}, false},
        {"bit 4: slot 12", BIT4, {0, 0, 0}, 16, 0, 0, {322, 338}, {0x06081302}, 1, -1, {338}, false},
        {"bit 4: slot 12 with a direction", BIT4, {0x40, 0, 0}, 16, 0, 0, {338}, {}, 0, -1, {}, false},
    });
}

// After bits 2, 4 and 1 only the low byte of R0 decides whether to stop. It is returned
// sign-extended: 0x1FF becomes 0xFFFFFFFF, while 0x100 has a low byte of 0 and the next check
// runs. Bit 0's result is ignored. A non-zero byte at +275 stops everything before the first check
// and is itself returned, so 0x90 gives 0xFFFFFF90.
TEST(Kind3Control, CheckDispatcher) {
    struct {
        const char *name;
        uint8_t flags, reaction;
        std::vector<std::pair<uint32_t, uint32_t>> results;  // check -> R0
        std::vector<uint32_t> want;
        uint32_t r0;
    } rows[] = {
        {"order 0, 2, 4, 1, 3", 0x1F, 0, {}, {BIT0, BIT2, BIT4, BIT1, BIT3}, 0},
        {"bit 0's result ignored; R0 = the flag byte", 0x03, 0, {{BIT0, 1}}, {BIT0, BIT1}, 3},
        {"bit 2 stops", 0x1F, 0, {{BIT2, 1}}, {BIT0, BIT2}, 1},
        {"bit 4 stops, byte sign-extended", 0x1A, 0, {{BIT4, 0x1FF}}, {BIT4}, 0xFFFFFFFF},
        {"bit 1: high bits do not stop", 0x0A, 0, {{BIT1, 0x100}}, {BIT1, BIT3}, 0},
        {"bit 3's result", 0x08, 0, {{BIT3, 0x80}}, {BIT3}, 0xFFFFFF80},
        {"no flags: R0 = the flag byte", 0x40, 0, {}, {}, 0x40},
        {"reaction pending", 0x1F, 0x90, {}, {}, 0xFFFFFF90},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        // All five checks are replaced so that the dispatcher is tested alone. A check that the
        // row does not list returns 0, which lets the walk go on.
        for (uint32_t a : {BIT0, BIT1, BIT2, BIT3, BIT4}) {
            uint32_t v = 0;
            for (auto &x : r.results)
                if (x.first == a) v = x.second;
            f.stub_ret(a, v);
        }
        f.put8(A + 273, r.flags);
        f.put8(A + 275, r.reaction);
        f.run(CHECKS);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.r0));
    }
}

// Seven modes have a routine of their own. Modes 28 and 2 must reach the shared routine
// 0x0606943C, and 28 lies between two modes that do not.
TEST(Kind3Control, MotionDispatcher) {
    const std::pair<uint8_t, uint32_t> modes[] = {{26, 0x06084430}, {27, 0x0608451A}, {29, 0x0608466C},
                                                  {30, 0x06084748}, {33, 0x06084A8C}, {39, 0x0608439A},
                                                  {40, 0x060843E4}, {28, 0x0606943C}, {2, 0x0606943C}};
    for (auto &md : modes) {
        for (uint8_t rerun : {0, 1}) {
            SCOPED_TRACE("mode " + std::to_string(md.first) + (rerun ? " with the re-run" : ""));
            guest_fixture f(&game_module);
            actor(f);
            // With the check dispatcher stubbed, the re-run appears as one recorded call after the
            // motion routine. That order lets the checks see the actor as the motion left it.
            f.stub(CHECKS);
            f.put8(A + 263, md.first);
            f.put8(A + 274, rerun);
            f.run(MOTION);
            std::vector<uint32_t> want{md.second};
            if (rerun) want.push_back(CHECKS);
            EXPECT_EQ(targets(f), want);
            EXPECT_EQ(f.get8(A + 274), 0u);
            // R0 carries no verdict here: after a re-run it equals the offset of the flag, and
            // without one it is 0.
            EXPECT_EQ(f.c.r[0], rerun ? 274u : 0u);
        }
    }
}

// A pending reaction: the checks run not, but the re-run flag is still cleared.
TEST(Kind3Control, RerunWithAReactionPending) {
    guest_fixture f(&game_module);
    actor(f);
    f.put8(A + 263, 2);
    f.put8(A + 274, 1);
    f.put8(A + 275, 5);
    // All five check bits are set and CHECKS is not stubbed in this test, so the pending reaction
    // at +275 is what holds the checks back.
    f.put8(A + 273, 0x1F);
    f.run(MOTION);
    EXPECT_EQ(targets(f), std::vector<uint32_t>{0x0606943C});
    EXPECT_EQ(f.get8(A + 274), 0u);
}

// A recovery comes first and does not replace the reaction: its setter is called, then the routine
// still jumps to the handler chosen by +275. It needs all three of an action in range (97 and 98
// pass, 95 and 99 do not), a non-zero word at +148 and the press 0x04. Reactions other than 54,
// 184 and 220 in these rows, 0 included, go to the shared handler.
TEST(Kind3Control, ReactionStep) {
    struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t accel;
        uint16_t pressed;
        std::vector<uint32_t> want;
    } rows[] = {
        {"54", 16, 54, 0, 0, {0x0608411E}},
        {"184", 16, 184, 0, 0, {0x060840B6}},
        {"220", 16, 220, 0, 0, {0x0608420C}},
        {"shared", 16, 7, 0, 0, {0x06069540}},
        {"recovery from 97", 97, 0, 0xFFFF0000, 0x04, {0x0606B144, 0x06069540}},
        {"98 is the last", 98, 54, 0xFFFF0000, 0x04, {0x0606B144, 0x0608411E}},
        {"99 is not", 99, 0, 0xFFFF0000, 0x04, {0x06069540}},
        {"95 is not", 95, 0, 0xFFFF0000, 0x04, {0x06069540}},
        {"acceleration 0", 96, 0, 0, 0x04, {0x06069540}},
        {"no press", 96, 0, 0xFFFF0000, 0x01, {0x06069540}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put8(A + 86, r.action);
        f.put8(A + 275, r.reaction);
        f.put32(A + 148, r.accel);
        f.put16(A + 420, r.pressed);
        f.run(REACTION);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.calls.back().r[4], A);
    }
}

// One preparatory call, then the matcher once for each slot, with the actor in R4, the command
// table in R5 and the slot number in R6. These numbers choose the completed bytes that the checks
// consume, so a table paired with the wrong slot would trigger another move.
TEST(Kind3Control, Recognisers) {
    guest_fixture f(&game_module);
    actor(f);
    f.run(RECOGNISE);
    // An exact, fatal count: the loop below reads calls 1 to 6, and a seventh matcher call would
    // be an error too.
    ASSERT_EQ(f.calls.size(), 7u);
    EXPECT_EQ(f.calls[0].addr, 0x0606CE6Eu);
    const uint32_t slots[] = {8, 10, 11, 12, 14, 15};
    const uint32_t tables[] = {0x06092C50, 0x06092CEC, 0x06092CFE, 0x06092D9A, 0x06092E96, 0x06092EAE};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(slots[k]);
        EXPECT_EQ(f.calls[1 + k].addr, 0x0606925Cu);
        EXPECT_EQ(f.calls[1 + k].r[4], A);
        EXPECT_EQ(gt_hex(f.calls[1 + k].r[5]), gt_hex(tables[k]));
        EXPECT_EQ(f.calls[1 + k].r[6], slots[k]);
    }
}

}  // namespace
