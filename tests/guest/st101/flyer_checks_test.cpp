// The flying kind's checks: the ground-attack check (its box included), the air-attack check, the
// special-move checks and the warps, and the checks' inner entries.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st101/module.h"
#include "guest/st101/st101.h"
#include "harness/guest_fixture.h"
#include "st101_rig.h"

namespace {

// Runs the flying kind's checks and warps on one actor at A, with the routines they can start
// stubbed, so that a result shows as which stub was called, what R0 answers and which actor bytes
// changed. type_rig supplies the zeroed actor, a row seeds the fields its case needs, and addrs_of
// or expect_only_call then reads the fixture's call log. A check answers 1 when it starts a move
// and 0 when it starts none, and rows that offer several moves at once pin down which goes first.
// The inner-entry test builds the stack frame and registers by hand and enters in mid-routine.
constexpr uint32_t A = 0x060C1000u;
// Completed bytes of the command slots (+288 + 4n + 2).
constexpr uint32_t FLAG_1 = 294, FLAG_2 = 298, FLAG_3 = 302, FLAG_4 = 306, FLAG_8 = 322, FLAG_10 = 330,
                   FLAG_11 = 334, FLAG_12 = 338, FLAG_13 = 342;

// Keeps the order of the log, so comparing the vector checks the sequence and also that no other
// stub was called.
std::vector<uint32_t> addrs_of(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}

// Stubs have to be in place before the run. The 440 zeroed bytes cover the command slots, the last
// of which used here is byte 342, and R4 already holds the actor, so a test sets only what differs
// from zero.
struct type_rig {
    guest_fixture f{&st101_module};
    type_rig() {
        f.fill(A, A + 440, 0);
        f.c.r[4] = A;
    }
    void stub_all(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a);
    }
};

// The one call of a check (R4 = the actor), or none when `starter` is 0.
void expect_only_call(const guest_fixture &f, uint32_t starter) {
    if (starter == 0) {
        EXPECT_TRUE(f.calls.empty());
        return;
    }
    // ASSERT leaves only this helper, not the calling test; it keeps the lines below from indexing
    // an empty log.
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(starter));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
}

// The slots come before the buttons: slot 2, then 3, then 4, and only the slot taken is cleared,
// so with all three set 3 and 4 stay 1. In action 23 slots 2 and 3 are passed over and slot 4 is
// taken; in action 24 slot 4 is passed over and the pressed 0x0001 decides.
TEST(St101FlyerChecks, GroundAttackCheck) {
    constexpr uint32_t DASH = st101::F_0609D28E, A24 = st101::F_0609D2C0, RUN = st101::F_0609D320;
    struct row {
        const char *name;
        uint8_t action, f2, f3, f4, facing;
        // Of held only 0x00F0 gives the direction, so 0x0100 counts as none. Bit 0x20 wins in a
        // mix (0xA0 and 0x60 act as 0x20); without it the direction must be exactly 0x80 or 0x40,
        // so 0xC0 starts nothing. Of pressed, 0x0001 is tried before 0x0004.
        uint16_t held, pressed;
        uint32_t starter;  // 0: none (R0 = 0)
        uint8_t facing_after, f2_after, f3_after, f4_after;
    };
    // clang-format off
    const row rows[] = {
        {"slot 2: the dash toward +X", 16, 1, 1, 1, 1, 0, 0, DASH, 0, 0, 1, 1},
        {"slot 3: the dash toward -X", 16, 0, 1, 1, 0, 0, 0, DASH, 1, 0, 0, 1},
        {"slot 4: action 24", 16, 0, 0, 1, 0, 0, 1, A24, 0, 0, 0, 0},
        {"in the dash: slots 2 and 3 left, slot 4 taken", 23, 1, 1, 1, 0, 0, 0, A24, 0, 1, 1, 0},
        {"in action 24: slot 4 left", 24, 0, 0, 1, 0, 0, 1, game::F_0606AF70, 0, 0, 0, 1},
        {"slot flag 2 is not 1", 16, 2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0},
        {"no direction, 0x0001: 162", 16, 0, 0, 0, 0, 0x0100, 0x0001, game::F_0606AF70, 0, 0, 0, 0},
        {"no direction, 0x0004: 160", 16, 0, 0, 0, 0, 0, 0x0004, game::F_0606AF0C, 0, 0, 0, 0},
        {"both buttons: 0x0001 wins", 16, 0, 0, 0, 0, 0, 0x0005, game::F_0606AF70, 0, 0, 0, 0},
        {"0x80, 0x0001: 163", 16, 0, 0, 0, 0, 0x0080, 0x0001, game::F_0606AFA2, 0, 0, 0, 0},
        {"0x40, 0x0004: the running attack", 16, 0, 0, 0, 0, 0x0040, 0x0004, RUN, 0, 0, 0, 0},
        {"0x20, 0x0001: 170", 16, 0, 0, 0, 0, 0x0020, 0x0001, game::F_0606B058, 0, 0, 0, 0},
        {"0xA0 as 0x20, 0x0004: 168", 16, 0, 0, 0, 0, 0x00A0, 0x0004, game::F_0606AFD4, 0, 0, 0, 0},
        {"0x60 as 0x20, 0x0001: 170", 16, 0, 0, 0, 0, 0x0060, 0x0001, game::F_0606B058, 0, 0, 0, 0},
        {"0xC0 without 0x20: nothing", 16, 0, 0, 0, 0, 0x00C0, 0x0001, 0, 0, 0, 0, 0},
        {"0x10: nothing", 16, 0, 0, 0, 0, 0x0010, 0x0004, 0, 0, 0, 0, 0},
        {"a direction, no button: nothing", 16, 0, 0, 0, 0, 0x0080, 0x0002, 0, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        type_rig r;
        // Stubs more than the expected starter, so that a wrong choice is logged under its own
        // address instead of running.
        r.stub_all({DASH, A24, RUN, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606B058,
                    game::F_0606AFD4, game::F_0606E0E0});
        r.f.put8(A + act::ACTION, x.action);
        r.f.put8(A + FLAG_2, x.f2);
        r.f.put8(A + FLAG_3, x.f3);
        r.f.put8(A + FLAG_4, x.f4);
        r.f.put8(A + act::FACING, x.facing);
        r.f.put16(A + act::HELD, x.held);
        r.f.put16(A + act::PRESSED, x.pressed);
        r.f.run(st101::F_0609DA2C);
        EXPECT_EQ(r.f.c.r[0], x.starter ? 1u : 0u);
        // The running attack is the one start here with a second call, the box request, so
        // expect_only_call would not fit.
        if (x.starter == RUN) {
            EXPECT_EQ(addrs_of(r.f), (std::vector<uint32_t>{RUN, game::F_0606E0E0}));
        } else {
            expect_only_call(r.f, x.starter);
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), x.facing_after);
        EXPECT_EQ(r.f.get8(A + FLAG_2), x.f2_after);
        EXPECT_EQ(r.f.get8(A + FLAG_3), x.f3_after);
        EXPECT_EQ(r.f.get8(A + FLAG_4), x.f4_after);
    }
}

TEST(St101FlyerChecks, ForwardAttackBox) {
    type_rig r;
    r.stub_all({st101::F_0609D320, game::F_0606E0E0});
    // A fill other than 0 shows which bytes the check writes: the first four keep 0x5A, the other
    // 20 are stored, the zeros among them too.
    r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x5A);
    r.f.put16(A + act::HELD, 0x0080);
    r.f.put16(A + act::PRESSED, 0x0004);
    r.f.run(st101::F_0609DA2C);
    EXPECT_EQ(addrs_of(r.f), (std::vector<uint32_t>{st101::F_0609D320, game::F_0606E0E0}));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    EXPECT_EQ(r.f.get_bytes(game::BOX_REQUEST, 24),
              (std::vector<uint8_t>{0x5A, 0x5A, 0x5A, 0x5A, 184, 26, 0, 8,  0xFF, 0xE0, 0, 0,
                                    0,    16,   0,    16,   0,   8,  0, 32, 0,    0,    0, 0}));
    EXPECT_EQ(r.f.c.r[0], 1u);
}

// The float is tried first but not in action 178; while floating, 0x0005 falls through to the
// 0x0004 dive. The dive then looks at bit 0x20 of the held word: 0xDF, every other low bit set,
// still gives the diagonal one.
TEST(St101FlyerChecks, AirAttackCheck) {
    struct row {
        const char *name;
        uint8_t action;
        uint16_t held, pressed;
        uint32_t starter;
    };
    const row rows[] = {
        {"0x0001: the float", 25, 0, 0x0001, st101::F_0609D400},
        {"both buttons: the float wins", 25, 0x20, 0x0005, st101::F_0609D400},
        {"floating: 0x0001 ignored", 178, 0, 0x0001, 0},
        {"floating: 0x0004 still dives", 178, 0, 0x0005, st101::F_0609D364},
        {"0x0004 with 0x20 held: straight down", 25, 0x20, 0x0004, st101::F_0609D39A},
        {"0x0004: diagonal", 25, 0xDF, 0x0004, st101::F_0609D364},
        {"no button: nothing", 25, 0x20, 0x0002, 0},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        type_rig r;
        r.stub_all({st101::F_0609D400, st101::F_0609D364, st101::F_0609D39A});
        r.f.put8(A + act::ACTION, x.action);
        r.f.put16(A + act::HELD, x.held);
        r.f.put16(A + act::PRESSED, x.pressed);
        r.f.run(st101::F_0609DBC2);
        EXPECT_EQ(r.f.c.r[0], x.starter ? 1u : 0u);
        expect_only_call(r.f, x.starter);
    }
}

// Slot 1 needs no button. Slot 8 tries 0x0004, then 0x0001, then 0x0002 (0x0005 warps left, 0x0003
// to the centre), while for slot 12 the 0x0001 move wins over the 0x0004 one. Slots 10 and 12 set
// facing 0, 11 and 13 facing 1. The flight-only entry passes over slots 1, 8 and 10 and takes the
// flights of 12 and 13.
TEST(St101FlyerChecks, SpecialSequenceChecks) {
    constexpr uint32_t LOW = st101::F_0609D44A, HIGH = st101::F_0609D490, SLOW = st101::F_0609D4D6,
                       FAST = st101::F_0609D508;
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> flags;  // completed flags (value 1)
        uint16_t changed;
        uint32_t starter;     // 0: none
        uint32_t cleared;     // the flag cleared
        int8_t facing_after;  // -1: left at 5
    };
    const uint32_t S = st101::F_0609DC18, F = st101::F_0609DDB4;
    // clang-format off
    const row rows[] = {
        {"slot 1: action 46", S, {FLAG_1, FLAG_8}, 0, game::F_0606C55E, FLAG_1, -1},
        {"slot 8, 0x0004: to the left", S, {FLAG_8, FLAG_10}, 0x0005, st101::F_0609D5C8, FLAG_8, -1},
        {"slot 8, 0x0001: to the centre", S, {FLAG_8}, 0x0003, st101::F_0609D604, FLAG_8, -1},
        {"slot 8, 0x0002: to the right", S, {FLAG_8}, 0x0002, st101::F_0609D63C, FLAG_8, -1},
        {"slot 8 without 0x1, 0x2 or 0x4: left set, nothing", S, {FLAG_8, FLAG_10}, 0x0008, 0, 0, -1},
        {"slot 10: low leap facing 0", S, {FLAG_10}, 0x0001, LOW, FLAG_10, 0},
        {"slot 11: low leap facing 1", S, {FLAG_11, FLAG_12}, 0x0001, LOW, FLAG_11, 1},
        {"slot 12: slow flight facing 0", S, {FLAG_12, FLAG_13}, 0x0001, SLOW, FLAG_12, 0},
        {"slot 13: slow flight facing 1", S, {FLAG_13}, 0x0001, SLOW, FLAG_13, 1},
        {"0x0004: high leap", S, {FLAG_10}, 0x0004, HIGH, FLAG_10, 0},
        {"0x0004: fast flight facing 1", S, {FLAG_13}, 0x0004, FAST, FLAG_13, 1},
        {"both buttons: the 0x0001 move wins", S, {FLAG_12}, 0x0005, SLOW, FLAG_12, 0},
        {"flight-only: slot 10 ignored", F, {FLAG_10, FLAG_1, FLAG_8}, 0x0001, 0, 0, -1},
        {"flight-only: slot 12", F, {FLAG_10, FLAG_12}, 0x0001, SLOW, FLAG_12, 0},
        {"flight-only: slot 13 fast", F, {FLAG_13}, 0x0004, FAST, FLAG_13, 1},
        {"flight-only, both buttons: the slow flight", F, {FLAG_12}, 0x0005, SLOW, FLAG_12, 0},
        {"flight-only: nothing changed", F, {FLAG_12}, 0x0002, 0, 0, -1},
    };
    // clang-format on
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        type_rig r;
        r.stub_all({game::F_0606C55E, st101::F_0609D5C8, st101::F_0609D604, st101::F_0609D63C, LOW, HIGH,
                    SLOW, FAST});
        for (uint32_t fl : x.flags) r.f.put8(A + fl, 1);
        r.f.put8(A + FLAG_11 + 1, 1);  // a byte next to the flags, never touched
        r.f.put16(A + act::CHANGED, x.changed);
        // 5 is neither facing a move stores, so an untouched byte cannot pass for a stored 0 or 1.
        r.f.put8(A + act::FACING, 5);
        r.f.run(x.entry);
        EXPECT_EQ(r.f.c.r[0], x.starter ? 1u : 0u);
        expect_only_call(r.f, x.starter);
        for (uint32_t fl : x.flags) EXPECT_EQ(r.f.get8(A + fl), fl == x.cleared ? 0u : 1u) << fl;
        EXPECT_EQ(r.f.get8(A + FLAG_11 + 1), 1u);
        EXPECT_EQ(r.f.get8(A + act::FACING), x.facing_after < 0 ? 5u : (uint32_t)x.facing_after);
    }
    // The flags take a move only from a value of exactly 1.
    type_rig two;
    two.stub_all({LOW});
    two.f.put8(A + FLAG_10, 2);
    two.f.put16(A + act::CHANGED, 1);
    two.f.run(st101::F_0609DC18);
    EXPECT_EQ(two.f.c.r[0], 0u);
}

// The place comes from the camera, not from the actor's own X: with the camera at 0x01230000 the
// three warps end at 0x00630000, 0x01230000 and 0x01E30000. The height is kept.
TEST(St101FlyerChecks, Warps) {
    constexpr uint32_t CAMERA_X = 0x06097880u;
    const uint32_t c = 0x01230000u;
    struct row {
        uint32_t entry, x;
    };
    const row rows[] = {
        {st101::F_0609D5C8, c - 0x00C00000u}, {st101::F_0609D604, c}, {st101::F_0609D63C, c + 0x00C00000u}};
    for (const row &x : rows) {
        SCOPED_TRACE(gt_hex(x.entry));
        type_rig r;
        r.stub_all({game::F_0606C5F0, game::F_0606C612});
        // The vanishing effect's request reads the actor's place before the warp moves it.
        r.f.stub(st101::F_0609D574, [&r](sh2_ctx &k) {
            EXPECT_EQ(gt_hex(r.f.get32(k.r[4] + act::X)), gt_hex(0x00400000u));
            // Clobbers R4, which a callee is free to do, so the warp must keep the actor's address
            // elsewhere for its later stores.
            k.r[4] = 0;
        });
        r.f.put32(CAMERA_X, c);
        r.f.put32(A + act::X, 0x00400000u);
        r.f.put32(A + act::HEIGHT, 0x00500000u);
        // Not 0 beforehand, like the carry below, so the zeros checked after the run prove that
        // the warp clears both.
        r.f.put8(A + act::CROUCH, 1);
        r.f.put32(A + act::CARRY, 9);
        r.f.run(x.entry);
        EXPECT_EQ(addrs_of(r.f),
                  (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612, st101::F_0609D574}));
        for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::ACTION), 219u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(r.f.get32(A + act::CARRY), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(x.x));
        EXPECT_EQ(r.f.get32(A + act::HEIGHT), 0x00500000u);
    }
}

// The checks entered inside, each with its frame built: the ground-attack check's buttons with no
// direction (R4, R5 = the pressed bits) or with one (T, R6 = the held word), and the special-move
// check's slot-12 flight; each returns through the caller's frame.
TEST(St101FlyerChecks, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        // R4 and R5 are the pressed word already masked to 0x0004 and 0x0001; R12 is the
        // direction, which the frame's local word repeats.
        uint32_t r4, r5, r6, r12;
        // The outcome of matching the direction with 0x80, made before the entry: set, R5 leads
        // straight to action 163; clear, R12 is still tried against 0x40 and R6 for bit 0x20.
        bool t;
        uint32_t starter;
    };
    const row rows[] = {
        {"no direction, R5: action 162", 0x0609DAD0, 4, 1, 0, 0, false, game::F_0606AF70},
        {"no direction, R4: action 160", 0x0609DAD0, 4, 0, 0, 0, false, game::F_0606AF0C},
        {"no direction, no button", 0x0609DAD0, 0, 0, 0, 0, false, 0},
        {"T set, R5: action 163", 0x0609DAF0, 0, 1, 0, 0x80, true, game::F_0606AFA2},
        {"0x40, R5: action 163", 0x0609DAF0, 0, 1, 0, 0x40, false, game::F_0606AFA2},
        {"down held, R4: action 168", 0x0609DAF0, 4, 0, 0x20, 0xA0, false, game::F_0606AFD4},
        {"neither: nothing", 0x0609DAF0, 4, 1, 0x10, 0x90, false, 0},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        type_rig r;
        r.stub_all({game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606AFD4});
        // Taken before the pushes and register loads, so the checks after the run show R11 to R14
        // restored and the stack level again.
        const sh2_ctx caller = r.f.c;
        for (int n : {14, 13, 12, 11}) r.f.push_arg(caller.r[n]);
        r.f.push_arg(caller.pr);
        r.f.push_arg(x.r12);  // the direction word
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[11] = 1;
        r.f.c.r[4] = x.r4, r.f.c.r[5] = x.r5, r.f.c.r[6] = x.r6, r.f.c.r[12] = x.r12, r.f.c.t = x.t;
        EXPECT_EQ(gt_hex(r.f.run_raw(x.entry)), gt_hex(caller.pr));
        for (int n = 11; n <= 15; ++n) EXPECT_EQ(gt_hex(r.f.c.r[n]), gt_hex(caller.r[n])) << "R" << n;
        EXPECT_EQ(r.f.c.r[0], x.starter ? 1u : 0u);
        expect_only_call(r.f, x.starter);
    }
    // The special-move check's slot-12 flight: facing 0 from R13, byte 338 consumed, R0 = 1.
    type_rig r;
    r.stub_all({st101::F_0609D4D6});
    r.f.put8(A + FLAG_12, 1);
    r.f.put8(A + act::FACING, 1);
    const sh2_ctx caller = r.f.c;
    for (int n : {14, 13, 12, 11, 9}) r.f.push_arg(caller.r[n]);
    r.f.push_arg(caller.pr);
    // Four local words lie on top of PR here, and R9 is saved too, so this frame differs from the
    // one above and must match this routine's own exit.
    for (int k = 0; k < 4; ++k) r.f.push_arg(0);
    // R0 holds the facing offset as the index for the byte store from R13; on return it must have
    // become 1.
    r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[0] = act::FACING;
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609DD10)), gt_hex(caller.pr));
    for (int n : {9, 11, 12, 13, 14, 15}) EXPECT_EQ(gt_hex(r.f.c.r[n]), gt_hex(caller.r[n])) << "R" << n;
    EXPECT_EQ(r.f.c.r[0], 1u);
    expect_only_call(r.f, st101::F_0609D4D6);
    EXPECT_EQ(r.f.get8(A + act::FACING), 0u);
    EXPECT_EQ(r.f.get8(A + FLAG_12), 0u);
}

}  // namespace
