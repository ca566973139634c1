// Kind C's per-frame and per-sub-step routines: the action step's action 192 and reaction dispatch, the
// command recognisers' slots, the check runner's taunt draw, order and stops, the motion step's modes and
// re-run byte.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "harness/guest_fixture.h"

namespace {

// Base of the actor record used throughout these tests, passed in R4 at the normal entries and in
// R14 at most of the inner ones.
constexpr uint32_t A = 0x060C1004u;

// Lists the called addresses in order; comparing the whole list also catches an extra call or a
// missing one.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// The first half runs the action step and the second half the command recognisers. The step may
// start action 192 and then always ends by jumping to a reaction routine: the kind's own for 184,
// GAME.BIN's in the other rows.
TEST(St112KindC, ActionStepAndRecognisers) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"action 192, then the kind's reaction 184",
         97,
         184,
         0xFFFF0000u,
         4,
         {game::F_0606B144, st112::F_060A6934}},
        {"action 99: GAME.BIN's reactions only", 99, 0, 0xFFFF0000u, 4, {game::F_06069540}},
        {"no acceleration: none", 96, 0, 0, 4, {game::F_06069540}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st112_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::REACTION, w.reaction);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        // All three possible targets are stubbed for each row, so a wrong choice appears as a
        // wrong address in the list.
        for (uint32_t a : {game::F_0606B144, st112::F_060A6934, game::F_06069540}) f.stub(a);
        f.c.r[4] = A;
        f.run_raw(st112::F_060A70DC);
        EXPECT_EQ(addrs(f), w.calls);
        // PR is unchanged since entry, so the reaction routine returns directly to the step's
        // caller.
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
    }
    guest_fixture f{&st112_module};
    f.fill(A, A + 440, 0);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.c.r[4] = A;
    f.run(st112::F_060A6BCC);
    // An ASSERT on the complete list, because the lines below index calls 1 and 2.
    ASSERT_EQ(addrs(f), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), "06092E1E");
    EXPECT_EQ(f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(f.calls[2].r[5]), "06092E42");
    EXPECT_EQ(f.calls[2].r[6], 9u);
    EXPECT_EQ(gt_hex(f.calls[2].pr), gt_hex(SH2_SENTINEL_PR)) << "slot 9 by a tail call";
}

// For actions 22 and 23 a random draw comes before the checks, unless a reaction is pending or a
// story event is on. Only the low 11 bits of the draw count: 0xF800 leaves 0 and starts the taunt
// in place of all the checks, while 0x801 leaves 1 and the checks go on. The checks then run in
// the order of bits 0, 2, 1 and 3.
TEST(St112KindC, CheckRunner) {
    constexpr uint32_t MOVE = st112::F_060A6BEE, SPECIAL = st112::F_060A6F7A, GROUND = st112::F_060A6D84,
                       AIR = st112::F_060A6F08, TAUNT = st112::F_060A6902, RND = k0::F_06012336;
    struct row {
        const char *name;
        uint8_t action, checks, reaction, event;
        // The scripted result of the draw, and the address of the check that reports having acted;
        // 0 in acts matches no stub, so nothing acts.
        uint32_t random, acts;
        uint32_t entry;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"every bit, none acting", 16, 0x1F, 0, 0, 0, 0, 0, {MOVE, SPECIAL, GROUND, AIR}},
        {"a pending reaction: none", 22, 0x1F, 3, 0, 0, 0, 0, {}},
        {"walking: a draw, no taunt", 22, 0x01, 0, 0, 0x801, 0, 0, {RND, MOVE}},
        {"running: the taunt on 0 in the low 11 bits", 23, 0x1F, 0, 0, 0xF800, 0, 0, {RND, TAUNT}},
        {"during a story event: no draw", 22, 0x01, 0, 1, 0, 0, 0, {MOVE}},
        {"the special move acts", 16, 0x0F, 0, 0, 0, SPECIAL, 0, {MOVE, SPECIAL}},
        {"the ground check acts", 16, 0x0A, 0, 0, 0, GROUND, 0, {GROUND}},
        {"bit 4 selects nothing", 16, 0x10, 0, 0, 0, 0, 0, {}},
        {"entered past the movement check", 22, 0x0F, 0, 0, 0, 0, 0x060A7034u, {SPECIAL, GROUND, AIR}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st112_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(k0::STORY_EVENT, w.event);
        // The generator is not among the stubs below. Its call still shows in the list when a draw
        // is made, so a row without a draw also proves that no number was used up.
        f.random_script({w.random});
        // The two results differ only in the low byte, so the runner must not take the 0x300 of an
        // idle check for a non-zero result.
        for (uint32_t to : {MOVE, SPECIAL, GROUND, AIR, TAUNT})
            f.stub(to, [&, to](sh2_ctx &c) { c.r[0] = to == w.acts ? 0x301u : 0x300u; });
        if (w.entry) {
            // R14's saved value goes in first and the return address second, which leaves the
            // return address on top for the routine to pop first.
            for (uint32_t v : {0x0A00000Eu, 0x06001230u}) f.push_arg(v);
            f.c.r[14] = A;
            EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "06001230");
        } else {
            f.c.r[4] = A;
            f.run_raw(st112::F_060A6FC4);
        }
        EXPECT_EQ(addrs(f), w.calls);
        // The taunt's return address must be the runner's own, so nothing in the runner executes
        // after the taunt.
        if (!w.calls.empty() && w.calls.back() == TAUNT) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
        // This applies only to the rows where no draw comes before the movement check. The
        // expected return address is the same 060A7034 that the last row uses as an inner entry,
        // which ties that row to the real flow.
        if (!w.calls.empty() && w.calls[0] == MOVE) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), "060A7034") << "the movement check returns to the tests";
        }
    }
}

// Modes 26 to 29 are the kind's own, and mode 30 already goes to GAME.BIN's routine. The mode 28
// row also has a re-run byte of 1, so the check runner follows and the byte is cleared; the 2 in
// the last row has no such effect.
TEST(St112KindC, MotionStep) {
    struct row {
        uint8_t mode;
        int8_t rerun;
        std::vector<uint32_t> calls;
        int8_t rerun_after;
    } rows[] = {
        {26, 0, {st112::F_060A6A84}, 0},
        {27, 0, {st112::F_060A6AC2}, 0},
        {28, 1, {st112::F_060A6B2C, st112::F_060A6FC4}, 0},
        {29, 0, {st112::F_060A6B8E}, 0},
        {30, 2, {game::F_0606943C}, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.mode);
        guest_fixture f{&st112_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, (uint8_t)w.rerun);
        // The check runner is stubbed as well, so the re-run shows as one more address and does
        // not start the real checks.
        for (uint32_t to : {st112::F_060A6A84, st112::F_060A6AC2, st112::F_060A6B2C, st112::F_060A6B8E,
                            game::F_0606943C, st112::F_060A6FC4})
            f.stub(to);
        f.c.r[4] = A;
        f.run(st112::F_060A7074);
        EXPECT_EQ(addrs(f), w.calls);
        EXPECT_EQ((int8_t)f.get8(A + act::RERUN), w.rerun_after);
    }
}

}  // namespace

namespace {

// The rows are in order of priority: depth buttons, guard, up, turning, down, rising, then walking
// or standing. 0x0010 is up, 0x0020 down and 0x0002 guard. Whether 0x0040 or 0x0080 is backward
// depends on the facing: with facing 0 it is 0x0040, with facing 1 it is 0x0080. Each decision is
// a single jump to a setter, or nothing when the actor is already doing it.
TEST(St112KindC, MovementCheck) {
    struct row {
        const char *name;
        uint8_t action;
        // The facing is both an input and a result. A turn stores the new facing before it jumps
        // to its setter, so facing 0 with 0x0040 held ends as 1. The other rows must leave it
        // alone, even the odd value 2.
        int8_t stance, facing;
        uint16_t held;
        uint32_t to;
        int8_t facing_after;
    } rows[] = {
        {"a depth button wins", 16, 0, 0, 0xA802, game::F_0606C25C, 0},
        {"guard with up and down: 42", 16, 0, 0, 0x0032, game::F_0606AE20, 0},
        {"guard with down: 44", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"guard: 40", 16, 0, 0, 0x0002, game::F_0606ADC4, 0},
        {"up: the jump", 20, 1, 0, 0x0010, game::F_0606AB4E, 0},
        {"up while jumping: none", 25, 0, 0, 0x0010, 0, 0},
        {"backward upright: the turn, facing first", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"turning already: none", 17, 0, 1, 0x0080, 0, 1},
        {"low, backward and down: the low turn", 20, 1, 1, 0x00A0, game::F_0606AAF4, 0},
        {"down upright: going down", 16, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"low, down released: rising", 20, 1, 0, 0, game::F_0606AA84, 0},
        {"rising already: none", 21, 1, 0, 0, 0, 0},
        {"forward alone from standing: the walk", 16, 0, 1, 0x0040, game::F_0606AB1C, 1},
        {"from action 1: no walk", 1, 0, 0, 0x0080, 0, 0},
        {"a facing of 2: no walk", 16, 0, 2, 0x0080, 0, 2},
        {"walking, nothing held: stand", 22, 0, 2, 0, game::F_0606AA00, 2},
        {"a stance of 2: none", 16, 2, 0, 0x0060, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st112_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CROUCH, (uint8_t)w.stance);
        f.put8(A + act::FACING, (uint8_t)w.facing);
        f.put16(A + act::HELD, w.held);
        // Every setter named in the rows is stubbed, so a wrong decision is recorded as a wrong
        // address.
        for (uint32_t a : {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(a);
        f.c.r[4] = A;
        f.run(st112::F_060A6BEE);
        EXPECT_EQ(addrs(f), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        // The check keeps no frame across the jump: the setter returns straight to the check's
        // caller.
        if (w.to) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
        EXPECT_EQ((int8_t)f.get8(A + act::FACING), w.facing_after);
    }
    // 060A6D60: the walking decision for facing 1 (R5 = held, R6 = the action, R14 pushed).
    for (uint16_t held : {0x0040, 0x0000, 0x0080}) {
        SCOPED_TRACE(held);
        guest_fixture f{&st112_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 1);
        f.stub(game::F_0606AB1C);
        f.stub(game::F_0606AA00);
        const uint32_t top = f.c.r[15];
        // Only R14 is on the stack at this point. The return address is still in PR, so nothing
        // else is pushed here.
        f.push_arg(0x0A00000Eu);
        // R6 is 16 (standing) while something is held and 22 (walking) when nothing is, because
        // the walk starts from standing and the stop applies only to a walking actor.
        f.c.r[4] = A, f.c.r[5] = held, f.c.r[6] = held ? 16 : 22;
        f.run_raw(0x060A6D60u);
        // For facing 1, 0x0040 is forward and starts the walk, no button stops it, and 0x0080 is
        // backward and gives neither.
        const std::vector<uint32_t> want = held == 0x0040 ? std::vector<uint32_t>{game::F_0606AB1C}
                                           : held == 0    ? std::vector<uint32_t>{game::F_0606AA00}
                                                          : std::vector<uint32_t>{};
        EXPECT_EQ(addrs(f), want);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0A00000E");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
    }
}

}  // namespace

namespace {

// Three parts: the air attack check, one entry inside it, and the special move check. In the
// first, down outranks a sideways direction, since 0x00A0 is treated like 0x0020. With down held,
// button 0x0001 outranks 0x0004, so pressing both (0x0005) gives the 0x0001 attack.
TEST(St112KindC, AirAndSpecialChecks) {
    struct row {
        uint16_t held, pressed;
        // A non-zero ret is the return address expected in PR when the setter is called normally
        // and comes back into the check; 0 means that PR is not looked at.
        uint32_t to, ret;
    } rows[] = {
        {0x0020, 0x0005, game::F_0606B122, 0x060A6F32}, {0x0020, 0x0004, game::F_0606B0DE, 0},
        {0x00A0, 0x0001, game::F_0606B122, 0x060A6F32}, {0x0080, 0x0005, game::F_0606B100, 0},
        {0x0000, 0x0004, game::F_0606B0BC, 0},          {0x0020, 0x0000, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.held) + " " + gt_hex(w.pressed));
        guest_fixture f{&st112_module};
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        for (uint32_t a : {game::F_0606B122, game::F_0606B0DE, game::F_0606B100, game::F_0606B0BC}) f.stub(a);
        f.c.r[4] = A;
        f.run(st112::F_060A6F08);
        EXPECT_EQ(addrs(f), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        // The stubs do not set R0, so the 1 that tells the runner an attack started has to come
        // from the check itself.
        EXPECT_EQ(f.c.r[0], w.to ? 1u : 0u);
        if (w.ret) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(w.ret)) << "action 179 returns to the shared exit";
        }
    }
    // 060A6F38: the low path's 0x04 test (R6), inside the frame (PR, then the held word).
    for (uint32_t r6 : {4u, 0u}) {
        guest_fixture f{&st112_module};
        f.fill(A, A + 440, 0);
        f.stub(game::F_0606B0DE);
        const uint32_t top = f.c.r[15];
        // The held word lies above the return address, so the code has to drop it before it pops
        // PR. The R15 comparison at the end shows that both words were removed.
        f.push_arg(0x06001230u);
        f.push_arg(0x20u);
        f.c.r[4] = A, f.c.r[6] = r6;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A6F38u)), "06001230");
        EXPECT_EQ(addrs(f), r6 ? std::vector<uint32_t>{game::F_0606B0DE} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], r6 ? 1u : 0u);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
    }
    // Slots 8 and 9 each start the same move, with facing 0 for slot 8 and facing 1 for slot 9.
    // Slot 8 is looked at first, and when both are set only its byte is cleared, leaving slot 9 at
    // 1. Only a value of 1 triggers: 2 is left in place and nothing starts.
    struct special {
        uint8_t s8, s9;
        bool lunges;
        uint8_t facing, s8_after, s9_after;
    } specials[] = {{1, 1, true, 0, 0, 1}, {0, 1, true, 1, 0, 0}, {2, 0, false, 7, 2, 0}};
    for (const special &w : specials) {
        // Joins the two slot values into one number for the trace, giving 11, 1 and 20 for the
        // three cases.
        SCOPED_TRACE(int(w.s8) * 10 + w.s9);
        guest_fixture f{&st112_module};
        f.fill(A, A + 440, 0);
        // Neither slot ever sets a facing of 7, so a 7 afterwards means that the facing was not
        // written.
        f.put8(A + act::FACING, 7);
        // The slot bytes are four apart: 298 is slot 2 and 302 slot 3 in the ground check, which
        // puts slot 8 at 298 + 6 * 4 = 322 and slot 9 at 326.
        f.put8(A + 322, w.s8);
        f.put8(A + 326, w.s9);
        f.stub(st112::F_060A6A4E);
        f.c.r[4] = A;
        f.run(st112::F_060A6F7A);
        EXPECT_EQ(addrs(f), w.lunges ? std::vector<uint32_t>{st112::F_060A6A4E} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], w.lunges ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(f.get8(A + 322), w.s8_after);
        EXPECT_EQ(f.get8(A + 326), w.s9_after);
    }
}

}  // namespace

namespace {

// The check tries the dash slots first, then the back hop, then the attacks. Running (action 23)
// rules out the dash but not the hop, and back-hopping (action 24) goes straight to the attacks.
// These depend on the held direction: none, forward, low, or forward and low. Button 0x0001 is
// tested before 0x0004, and holding up with forward gives nothing.
TEST(St112KindC, GroundAttackAndDashCheck) {
    constexpr uint32_t RUN = st112::F_060A6892, HOP = st112::F_060A68C8;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        // The facing expected afterwards, with -1 for a row in which it must not be written.
        int facing;
    } rows[] = {
        {"slot 2 before slot 3", 0, 16, 1, 1, 0, 0, 0, {RUN}, 0},
        {"slot 3", 0, 16, 0, 1, 1, 0, 0, {RUN}, 1},
        {"running: no dash, the back hop", 0, 23, 1, 0, 1, 0, 0, {HOP}, -1},
        {"back-hopping: straight to the attacks", 0, 24, 0, 0, 1, 0, 1, {game::F_0606AF70}, -1},
        {"no direction, 0x04: 160", 0, 16, 0, 0, 0, 0, 4, {game::F_0606AF0C}, -1},
        {"forward, 0x01 first: 163", 0, 16, 0, 0, 0, 0x0080, 5, {game::F_0606AFA2}, -1},
        {"forward, 0x04: 161 and its box",
         0,
         16,
         0,
         0,
         0,
         0x0040,
         4,
         {game::F_0606AF3E, game::F_0606E0E0},
         -1},
        {"low, 0x04: 168", 0, 16, 0, 0, 0, 0x0020, 4, {st112::F_060A6968}, -1},
        {"forward and low, 0x01: 171", 0, 16, 0, 0, 0, 0x00A0, 1, {st112::F_060A69D8}, -1},
        {"forward and low, 0x04: 169", 0, 16, 0, 0, 0, 0x0060, 4, {st112::F_060A6A10}, -1},
        {"forward and high: none", 0, 16, 0, 0, 0, 0x0090, 5, {}, -1},
        {"entered at the attacks without a direction",
         0x060A6DF2u,
         16,
         1,
         0,
         0,
         0,
         1,
         {game::F_0606AF70},
         -1},
        {"entered at the attacks with one", 0x060A6E42u, 16, 0, 0, 0, 0x0020, 1, {game::F_0606B058}, -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st112_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + 298, w.s2);
        f.put8(A + 302, w.s3);
        f.put8(A + 306, w.s4);
        // The seed 7 is outside the 0 and 1 that the dash stores, so an untouched facing can be
        // told from a written one.
        f.put8(A + act::FACING, 7);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        // The request is filled with 0xEE so that the zero words expected in it must have been
        // written and are not left over from cleared memory.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        // Each stub destroys R4, as a real callee may. The check below that every call gets the
        // actor in R4 therefore fails if the code relies on R4 surviving the first call of the
        // attack that also asks for a box.
        for (uint32_t a :
             {RUN, HOP, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606AF3E,
              game::F_0606E0E0, game::F_0606B058, st112::F_060A6968, st112::F_060A69D8, st112::F_060A6A10})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0x5A5A5A5Au; });
        if (w.entry) {
            // The frame of these entries is five words: R14, R13, R12 and R11, then PR on top.
            for (uint32_t v : {0x0A00000Eu, 0x0A00000Du, 0x0A00000Cu, 0x0A00000Bu, 0x06001230u})
                f.push_arg(v);
            // The entries expect their inputs already masked: the held word in R7, its direction
            // bits in R6 and R12, and the two attack buttons in R5 and R4. R4 is thus not the
            // actor here, and the code has to take that from R14.
            f.c.r[14] = A, f.c.r[13] = 0, f.c.r[11] = 1, f.c.r[7] = w.held, f.c.r[6] = w.held & 0xF0u;
            f.c.r[12] = w.held & 0xF0u, f.c.r[5] = w.pressed & 1u, f.c.r[4] = w.pressed & 4u;
            EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "06001230");
            EXPECT_EQ(gt_hex(f.c.r[11]), "0A00000B");
        } else {
            f.c.r[4] = A;
            f.run(st112::F_060A6D84);
        }
        EXPECT_EQ(addrs(f), w.calls);
        // R0 tells the runner whether to stop, so it must be 1 after any call and 0 when nothing
        // was chosen.
        EXPECT_EQ(f.c.r[0], w.calls.empty() ? 0u : 1u);
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        // A dash uses up only the slot that caused it. In the first row slots 2 and 3 are both
        // set: 298 goes to 0, the facing becomes 0 and 302 stays 1. In the second row 302 is
        // cleared and the facing becomes 1.
        if (w.calls == std::vector<uint32_t>{RUN}) {
            EXPECT_EQ(f.get8(A + (w.facing ? 302 : 298)), 0u);
            EXPECT_EQ(f.get8(A + 302), w.s3 && !w.facing ? 1u : 0u) << "slot 3 waits";
        }
        // The hop clears slot 4, while the dash request in slot 2 that was passed over must stay
        // at 1.
        if (w.calls == std::vector<uint32_t>{HOP}) {
            EXPECT_EQ(f.get8(A + 306), 0u);
            EXPECT_EQ(f.get8(A + 298), 1u) << "no dash while running";
        }
        // Only the forward 0x0004 attack makes two calls; the second gets a pointer to the filled
        // request in R5.
        if (w.calls.size() == 2) {
            const uint32_t b = game::BOX_REQUEST;
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(b));
            EXPECT_EQ(f.get8(b + 4), 184u);
            EXPECT_EQ(f.get8(b + 5), 26u);
            // The nine words cover offsets 6 to 22 of the request. 0xFFE2 is -30 as a signed
            // 16-bit value.
            const uint16_t want[] = {8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0};
            for (uint32_t k = 0; k < 9; ++k) EXPECT_EQ(f.get16(b + 6 + 2 * k), want[k]) << "+" << 6 + 2 * k;
        }
    }
}

}  // namespace

namespace {

// Covers the setters from their normal entries, two of them from inner entries, and then the
// frame-by-frame routines of modes 26 and 28.
TEST(St112KindC, SettersAndModes) {
    constexpr uint32_t C62E = game::F_0606C62E, C5F0 = game::F_0606C5F0, C612 = game::F_0606C612,
                       FACE = game::F_0606C66E;
    struct row {
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, motion, stance;
        uint32_t vx, vh, ax, ah, carry, height;
    } rows[] = {
        {0x060A6892, {C5F0, C612}, 23, 19, 0, 0x40000, 0, 0, 0, 0, 0x400000},
        {0x060A68C8, {C5F0, C612}, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, 0, 0x4000, 0x1234, 0x400000},
        {0x060A6902, {C5F0, C612}, 32, 26, 0, 0x28000, 0, 0, 0, 0, 0x400000},
        {0x060A6934, {C5F0, C612}, 184, 2, 0, 0, 0, 0, 0, 0, 0xA00000},
        {0x060A6968, {C62E, C5F0, C612, FACE}, 168, 27, 1, 0x38000, 0, 0, 0, 0x1234, 0x400000},
        {0x060A69D8, {C62E, C5F0, C612, FACE}, 171, 27, 1, 0x30000, 0, 0, 0, 0x1234, 0x400000},
        {0x060A6A10, {C62E, C5F0, C612, FACE}, 169, 28, 0, 0x40000, 0, 0xFFFFC000, 0, 0x1234, 0x400000},
        {0x060A6A4E, {C5F0, C612}, 216, 29, 0, 0x80000, 0, 0, 0, 0, 0x400000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f{&st112_module};
        f.fill(A, A + 440, 0);
        // Stance, carry and height start non-zero and differ from the values most setters store,
        // so each column shows a write or its absence. The stance of 1 expected for actions 168
        // and 171 equals the seed; the inner entry below starts from 0 and shows that the store is
        // made for 168.
        f.put8(A + act::CROUCH, 1);
        f.put32(A + act::CARRY, 0x1234);
        f.put32(A + act::FLOOR, 0xA00000);
        f.put32(A + act::HEIGHT, 0x400000);
        // The reset wipes the whole speed block, so a setter has to store its own speeds after
        // this call. If it stored them earlier they would read 0 here.
        f.stub(C612, [&f](sh2_ctx &c) { f.fill(c.r[4] + 136, c.r[4] + 160, 0); });
        for (uint32_t a : {C62E, C5F0, FACE}) f.stub(a);
        f.fill(A + 136, A + 160, 0x55);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(addrs(f), w.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.stance);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
    }
    // The two inner entries: past the action store of 168 (R3 = 27), from the lunge's action store.
    for (uint32_t entry : {0x060A6988u, 0x060A6A6Au}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f{&st112_module};
        f.fill(A, A + 440, 0);
        f.stub(FACE);
        const uint32_t top = f.c.r[15];
        f.push_arg(0x0A00000Eu);
        f.push_arg(0x06001230u);
        // R3 holds the value the next store needs: the motion 27 for the first entry, the action
        // 216 for the second.
        f.c.r[14] = A, f.c.r[3] = entry == 0x060A6988u ? 27 : 216, f.c.r[0] = 86;
        f.run_raw(entry);
        EXPECT_EQ(f.get8(A + act::MOTION), entry == 0x060A6988u ? 27u : 29u);
        // The first entry lies past the action store, so the action keeps its 0. The second one
        // starts at that store and writes 216.
        EXPECT_EQ(f.get8(A + act::ACTION), entry == 0x060A6988u ? 0u : 216u);
        EXPECT_EQ(f.get8(A + act::CROUCH), entry == 0x060A6988u ? 1u : 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), entry == 0x060A6988u ? "00038000" : "00080000");
        // Only the 168 path ends in the facing routine; the lunge finishes without calling
        // anything.
        EXPECT_EQ(addrs(f), entry == 0x060A6988u ? std::vector<uint32_t>{FACE} : std::vector<uint32_t>{});
        EXPECT_EQ(gt_hex(f.c.r[14]), "0A00000E");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
    }
    // Mode 26 moves on frames 4 to 7 and stands at the end; mode 28 slows from frame 4 on.
    struct mode_row {
        uint32_t entry;
        uint8_t frame, end;
        uint32_t vx, vx_after, x_after;
        uint8_t stance;
        uint32_t to;
    } modes[] = {
        {0x060A6A84, 4, 0, 0x28000, 0x28000, 0x01028000, 0, 0},
        {0x060A6A84, 8, 1, 0x28000, 0x28000, 0x01000000, 0, game::F_0606AA00},
        {0x060A6B2C, 3, 0, 0x40000, 0x40000, 0x01040000, 0, 0},
        {0x060A6B2C, 4, 0, 0x40000, 0x3C000, 0x0103C000, 1, 0},
        {0x060A6B2C, 5, 0, 0x02000, 0xFFFFE000, 0x00FFE000, 1, 0},
        {0x060A6B2C, 6, 1, 0xFFFFE000, 0, 0x01000000, 1, game::F_0606AA36},
    };
    // X starts at 0x01000000. On frame 4 of mode 28 the acceleration is added before the move:
    // 0x40000 - 0x4000 = 0x3C000, so X becomes 0x0103C000. On frame 5 a speed of 0x2000 drops to
    // -0x2000 and still moves X back to 0x00FFE000. Only on the next frame, when the speed is
    // already negative, is it set to 0 and X left alone.
    for (const mode_row &w : modes) {
        SCOPED_TRACE(gt_hex(w.entry) + " frame " + std::to_string(w.frame));
        guest_fixture f{&st112_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::ANIM_END, w.end);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::VX, w.vx);
        // Mode 26 gets the same -0x4000, yet its speed must stay 0x28000: it moves at a constant
        // speed and does not apply the acceleration.
        f.put32(A + act::AX, 0xFFFFC000u);
        f.stub(game::F_0606AA00);
        f.stub(game::F_0606AA36);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
        // Mode 28 is upright up to frame 3 and stores the low stance from frame 4 on; mode 26
        // leaves the stance at 0.
        EXPECT_EQ(f.get8(A + act::CROUCH), w.stance);
        EXPECT_EQ(addrs(f), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
    }
}

}  // namespace
