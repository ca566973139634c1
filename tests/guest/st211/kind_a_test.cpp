// Kind A's per-frame steps (the checks by flag, the motion step by mode, the reaction step), its action
// setters and its motion modes 17 (bolts, small objects, the child), 26 (the swing's effects) and 27 (the
// air attack).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"

namespace {

// A is the actor under test and CHILD the record the stubbed allocation hands back. They lie
// 0x1000 bytes apart, so filling 440 bytes at one and 320 at the other never overlaps.
constexpr uint32_t A = 0x060C1000u, CHILD = 0x060C2000u;
constexpr uint32_t D = game::SPAWN_REQUEST, BOLT = game::EFFECT_REQUEST;

// Flattens the recorded calls to their addresses in call order, so one vector comparison checks
// which routines ran, how often and in what sequence.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Zeroes the record and passes it in R4. Call it before setting fields, because the fill wipes
// whatever was put there earlier.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

// The kernel's absolute value and unsigned remainder, as the kernel computes them.
void arithmetic(guest_fixture &f) {
    // The negation is done unsigned, so 0x80000000 comes back as itself instead of overflowing a
    // signed integer on the host. 0xFFFFFFE5 (-27) gives 27.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // The divisor comes in R0 and the dividend in R1, and the remainder goes back in R0: 25 by 24
    // gives 1. A zero divisor answers 0, which keeps the host from dividing by zero.
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
}

// Stubs the four handlers and compares the call list for each flag byte. Flags 0x09 reach just the
// movement and the air check, so bits 0 and 3 select those two.
TEST(St211KindASteps, ChecksByFlag) {
    const uint32_t MOVE = st211::F_0609D976, COMMAND = st211::F_0609DCDA, GROUND = st211::F_0609DB12,
                   AIR = st211::F_0609DC2E;
    struct row {
        const char *name;
        uint8_t flags, reaction;
        uint32_t succeeds;  // the handler that reports a start (R0's low byte 1), 0 for none
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"every flag, none started", 0x1F, 0, 0, {MOVE, COMMAND, GROUND, AIR}},
        {"a pending reaction: nothing", 0x1F, 3, 0, {}},
        {"0x10 alone selects nothing", 0x10, 0, 0, {}},
        {"a started command move ends them", 0x0F, 0, COMMAND, {MOVE, COMMAND}},
        {"a started ground attack ends them", 0x0F, 0, GROUND, {MOVE, COMMAND, GROUND}},
        {"the movement's result never ends them", 0x09, 0, MOVE, {MOVE, AIR}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        // Failure is 0x0100, not 0, so a caller that tested the whole of R0 instead of its low
        // byte would take each failure for a start and stop too early.
        for (uint32_t h : {MOVE, COMMAND, GROUND, AIR})
            f.stub(h, [&w, h](sh2_ctx &c) { c.r[0] = h == w.succeeds ? 0x0101u : 0x0100u; });
        actor(f);
        f.put8(A + act::CHECKS, w.flags);
        f.put8(A + act::REACTION, w.reaction);
        f.run(st211::F_0609DD34);
        EXPECT_EQ(addrs(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
    // The flags are read again before each test: a handler that clears them stops the later checks.
    guest_fixture f{&st211_module};
    // The movement handler swaps the flags from 0x07 to 0x08 while the step is running. Working
    // from a copy taken at the start would call the command and ground checks and miss the air
    // check; reading afresh gives the movement, then the air check.
    f.stub(MOVE, [&](sh2_ctx &c) {
        f.put8(A + act::CHECKS, 0x08);
        c.r[0] = 0;
    });
    f.stub(AIR);
    actor(f);
    f.put8(A + act::CHECKS, 0x07);
    f.run(st211::F_0609DD34);
    EXPECT_EQ(addrs(f), (std::vector<uint32_t>{MOVE, AIR}));
}

// Modes 17, 26, 27 and 28 have routines of their own in the stage; 2 and 29 stand for the modes
// that fall through to GAME.BIN's common motion, 29 being the first value past the stage's range.
TEST(St211KindASteps, MotionByModeThenTheRerun) {
    struct row {
        uint8_t mode;
        uint32_t fn;
    };
    // Keep a mode from outside 17 and 26 to 28 in this table: without one, the fall-through to the
    // common motion would go untested.
    const row rows[] = {{17, st211::F_0609C99C}, {26, st211::F_0609CCB8}, {27, st211::F_0609D246},
                        {28, st211::F_0609D350}, {2, game::F_0606943C},   {29, game::F_0606943C}};
    for (const row &w : rows)
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "mode " << int(w.mode) << " rerun " << int(rerun));
            guest_fixture f{&st211_module};
            f.stub(w.fn);
            f.stub(st211::F_0609DD34);
            actor(f);
            f.put8(A + act::MOTION, w.mode);
            f.put8(A + act::RERUN, rerun);
            f.run(st211::F_0609DDAC);
            std::vector<uint32_t> want{w.fn};
            // The checks run a second time only after the motion routine, and only when the rerun
            // byte is exactly 1. A test for nonzero would also fire on 2.
            if (rerun == 1) want.push_back(st211::F_0609DD34);
            EXPECT_EQ(addrs(f), want);
            // The request is used up when it is honoured, so 1 becomes 0; a 2 is neither acted on
            // nor cleared.
            EXPECT_EQ(f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
        }
}

// The step writes the two stun fields, may call the counter, then ends in one of two jumps: the
// landing setter for reaction 184, the common reaction otherwise.
TEST(St211KindASteps, ReactionHoldsTheMetersThenReacts) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> calls;
    };
    const uint32_t COUNTER = game::F_0606B144, LAND = st211::F_0609C8D2, DEFAULT = game::F_06069540;
    // The counter needs three things at once: action 96, 97 or 98, a nonzero acceleration and bit
    // 0x0004 of the pressed buttons. Each of the middle rows breaks one of them, and 95 sits just
    // below the action range.
    const row rows[] = {
        {"the counter from a backward guard", 96, 0xFFFF0000, 4, 0, {COUNTER, DEFAULT}},
        {"not while the acceleration is 0", 97, 0, 4, 0, {DEFAULT}},
        {"not without button 0x0004", 98, 0xFFFF0000, 1, 0, {DEFAULT}},
        {"not from action 95", 95, 0xFFFF0000, 4, 0, {DEFAULT}},
        {"the landing reaction", 16, 0, 0, 184, {LAND}},
        {"the counter, then the landing", 98, 0x80000000, 4, 184, {COUNTER, LAND}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        // The stub spoils R4 as a real callee may. The later check that the last call still gets A
        // then shows that the step reloads the actor after the counter.
        f.stub(COUNTER, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        for (uint32_t a : {LAND, DEFAULT}) f.stub(a);
        actor(f);
        // 5 and 7 differ from each other and from 9999, so the checks below can pass only if both
        // fields were really written, whichever path was taken.
        f.put16(A + act::STUN, 5);
        f.put16(A + act::STUN_MAX, 7);
        f.put8(A + act::ACTION, w.action);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::REACTION, w.reaction);
        f.run(st211::F_0609DE0E);
        EXPECT_EQ(addrs(f), w.calls);
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a jump with the frame popped";
        EXPECT_EQ(f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(f.get16(A + act::STUN_MAX), 9999u);
    }
}

// Runs each action setter on a record full of 0xA5, so the test shows what a setter leaves alone
// as well as what it writes.
TEST(St211KindASetters, FieldsAndResets) {
    const uint32_t RESET = game::F_0606C5F0, CLEAR = game::F_0606C612, CARRY = game::F_0606C62E,
                   FACE = game::F_0606C66E, SPEND = game::F_0606D428;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t spend_result;
        std::vector<uint32_t> calls;
        // These are wider than the byte fields they describe, which leaves -1 free to mean that
        // the fill value 0xA5 must still be there.
        int action, mode, crouch;  // -1: unchanged
        bool on_floor, carry_cleared, word;
    };
    const row rows[] = {
        {"landing", st211::F_0609C8D2, 0, {RESET, CLEAR}, 184, 2, 0, true, true, false},
        {"lunge: the speed carried, the facing last",
         st211::F_0609C906,
         0,
         {CARRY, RESET, CLEAR, FACE},
         161,
         26,
         0,
         false,
         false,
         false},
        {"air attack: speeds kept", st211::F_0609C938, 0, {RESET}, 176, 27, 0, false, false, false},
        {"beam", st211::F_0609C95A, 0, {SPEND, RESET, CLEAR}, 216, 28, 1, false, true, true},
        {"beam without the points: nothing", st211::F_0609C95A, 1, {SPEND}, -1, -1, -1, false, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        // R4 is spoilt by each helper, so a setter has to keep the actor in another register and
        // pass it again; the loop over the calls below checks that.
        for (uint32_t a : {RESET, CLEAR, CARRY, FACE}) f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // The low byte carries the answer: 0 lets the beam start, 1 refuses it. The high byte is
        // set in both cases, so testing the full register would refuse the beam even when the
        // points are there.
        f.stub(SPEND, [&w](sh2_ctx &c) { c.r[0] = 0xFF00u | w.spend_result; });
        f.fill(A, A + 440, 0xA5);
        // Floor and height start apart, so the landing row can show the height being replaced by
        // the floor (0x00500000) while the other rows keep 0x00300000.
        f.put32(A + act::FLOOR, 0x00500000);
        f.put32(A + act::HEIGHT, 0x00300000);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(addrs(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // The spend call is last only in the refused row, so the 64 points in R5 are checked
        // there. When the beam does start, the list ends with the speed reset.
        if (w.calls.back() == SPEND) {
            EXPECT_EQ(f.calls.back().r[5], 64u);
        }
        // The lunge leaves through a jump to the facing routine, so that routine sees the setter's
        // own return address and not one inside the setter.
        if (w.calls.back() == FACE) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action < 0 ? 0xA5u : (uint32_t)w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode < 0 ? 0xA5u : (uint32_t)w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.crouch < 0 ? 0xA5u : (uint32_t)w.crouch);
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), w.on_floor ? "00500000" : "00300000");
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), w.carry_cleared ? "00000000" : "A5A5A5A5");
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), w.word ? "00800000" : "A5A5A5A5");
    }
}

// ---- Mode 17

void bolts_actor(guest_fixture &f, uint8_t frame, uint16_t timer) {
    // The three position words differ, as do the two axis scales (0x0100 and 0x0080), so a swapped
    // field or axis gives a different number in the checks.
    f.fill(A, A + 440, 0);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, timer);
    f.put32(A + act::X, 0x00400000);
    f.put32(A + act::HEIGHT, 0x00600000);
    f.put32(A + act::DEPTH, 0x00200000);
    f.put16(A + act::SCALE, 0x0120);
    f.put16(A + act::SCALE_X, 0x0100);
    f.put16(A + act::SCALE_Y, 0x0080);
    f.put16(A + act::DEPTH_BIAS, 40);
    f.put8(A + act::BIT, 3);
    f.c.r[4] = A;
}

// Follows one scripted run of random numbers through frame 0. The order of the script is the order
// of the draws, so adding, dropping or moving a draw in the routine shifts the meaning of those
// after it.
TEST(St211KindABolts, FrameZeroBoltsAndTheSmallObject) {
    guest_fixture f{&st211_module};
    arithmetic(f);
    for (uint32_t a : {game::F_0606F9C2, k0::F_060082B4, game::F_060780CA}) f.stub(a);
    // Bolt one (0x20 & 15 = 0) in colour 81 + 7 % 6; no bolt two; the object (8 & 7 = 0) at v = 5 - 32,
    // w = 25 % 24, animation 9 (1 & 1).
    f.random_script({0x20, 7, 1, 8, 5, 25, 1});
    bolts_actor(f, 0, 3);
    f.put8(A + act::FACING, 0);
    f.fill(D, D + 56, 0xA5);
    f.run(st211::F_0609C99C);
    // Seven draws: two for bolt one and its colour, one that refuses bolt two, one that admits the
    // object and three that place and pick it. A refused effect takes no further draws.
    EXPECT_EQ(f.draws(), 7);
    // The arithmetic helpers and F_06012336 are filtered out, as their number follows from the
    // sums and draws. What remains is the order of the visible effects: bolt, sound, object.
    std::vector<uint32_t> outside;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_0601BBBC && c.addr != k0::F_0601B86C && c.addr != k0::F_06012336)
            outside.push_back(c.addr);
    EXPECT_EQ(outside, (std::vector<uint32_t>{game::F_0606F9C2, k0::F_060082B4, game::F_060780CA}));
    EXPECT_EQ(gt_hex(f.get32(BOLT + 0)), "00400000");
    EXPECT_EQ(gt_hex(f.get32(BOLT + 4)), "00500000") << "height - 0x80 x 0x2000";
    EXPECT_EQ(gt_hex(f.get32(BOLT + 8)), "00200000");
    EXPECT_EQ(gt_hex(f.get32(BOLT + 12)), "00400000");
    // The bolt's far end lies as much above the actor's height value as its near end lies below:
    // 0x00600000 + 0x00100000.
    EXPECT_EQ(gt_hex(f.get32(BOLT + 16)), "00700000");
    EXPECT_EQ(gt_hex(f.get32(BOLT + 20)), "00200000");
    EXPECT_EQ(f.get16(BOLT + 24), 82u);
    EXPECT_EQ(f.get16(BOLT + 26), 4u);
    // Facing 0: s = -1, so X - (-1 x -27 x 0x100) x 256.
    EXPECT_EQ(gt_hex(f.get32(D + 4)), gt_hex(0x00400000u - 27u * 0x100u * 256u));
    // The remainder 25 % 24 = 1 is scaled by the Y scale: 1 x 0x80 x 256 = 0x8000, so the height
    // is 0x005F8000.
    EXPECT_EQ(gt_hex(f.get32(D + 8)), gt_hex(0x00600000u - 1u * 0x80u * 256u));
    EXPECT_EQ(gt_hex(f.get32(D + 12)), "00200000");
    EXPECT_EQ(f.get16(D + 42), 0x120u);
    // One more than the actor's bias of 40; the child of frame 1 gets the same step.
    EXPECT_EQ(f.get16(D + 46), 41u);
    EXPECT_EQ(f.get16(D + 50), 0x1850u);
    EXPECT_EQ(f.get8(D + 52), 9u);
    EXPECT_EQ(f.get8(D + 54), 0u);
    EXPECT_EQ(f.get8(D + 55), 0u);
    EXPECT_EQ(gt_hex(f.get32(D + 0)), "A5A5A5A5") << "the description's owner is left";
    for (const call_rec &c : f.calls) {
        if (c.addr == k0::F_060082B4) {
            EXPECT_EQ(c.r[4], 30u);
        }
        if (c.addr == game::F_060780CA) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(D));
        }
    }

    // No draw passes: three draws, the bolt request still rewritten, nothing spawned.
    guest_fixture g{&st211_module};
    // 1 & 15 and 3 & 7 are both nonzero, so neither bolt one nor the object is due, and the second
    // draw gives no bolt two. The colour and placing draws are skipped with them, which leaves
    // three.
    arithmetic(g);
    g.random_script({1, 2, 3});
    bolts_actor(g, 0, 0);
    g.put8(A + act::FACING, 1);
    g.run(st211::F_0609C99C);
    EXPECT_EQ(g.draws(), 3);
    EXPECT_EQ(gt_hex(g.get32(BOLT + 16)), "00700000");
}

// The child is made on one tick only, frame 1 with its timer at 0. The animation's end is tested
// on that same tick, which shows that it takes precedence.
TEST(St211KindABolts, TheChildAtFrameOneAndTheEnd) {
    struct row {
        const char *name;
        uint8_t frame, ended;
        uint16_t timer;
        uint32_t allocated;
        bool child;
    };
    const row rows[] = {
        {"frame 1's first tick: the child", 1, 0, 0, CHILD, true},
        {"no free records: nothing more", 1, 0, 0, 0, false},
        {"frame 1 later: nothing", 1, 0, 1, CHILD, false},
        {"frame 2: nothing", 2, 0, 0, CHILD, false},
        {"ended: marked for removal, nothing else", 1, 1, 0, CHILD, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        // The 3 is an arbitrary marker: it must turn up again in R6 of the allocation call, which
        // shows that the first call's result is handed on.
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, w.allocated);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
            f.stub(a);
        bolts_actor(f, w.frame, w.timer);
        f.put8(A + act::ANIM_END, w.ended);
        f.put8(A + act::FACING, 1);
        f.put16(A + act::STATE, 1);
        // The allocated record starts dirty, so the zeroes expected in the speed and acceleration
        // words have to be written by the routine itself and cannot be left over from a clean
        // record.
        f.fill(CHILD, CHILD + 320, 0xA5);
        f.run(st211::F_0609C99C);
        EXPECT_EQ(f.get16(A + act::STATE), w.ended ? 2u : 1u);
        if (!w.child) {
            // The failed allocation costs two calls, the size request and the allocation; the
            // other rows make none. The untouched kind byte shows that nothing was written to the
            // record.
            EXPECT_LE(f.calls.size(), 2u);
            EXPECT_EQ(f.get8(CHILD + act::KIND), 0xA5u);
            continue;
        }
        const std::vector<uint32_t> want{k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                         game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                         game::F_0606CDB8, game::F_0606F434, k0::F_060082B4};
        // This has to be an assertion that stops the test, because the lines below index the calls
        // up to number 8.
        ASSERT_EQ(addrs(f), want);
        EXPECT_EQ(f.calls[0].r[4], 320u);
        EXPECT_EQ(f.calls[1].r[4], 176u);
        EXPECT_EQ(f.calls[1].r[5], 528u);
        EXPECT_EQ(f.calls[1].r[6], 3u);
        EXPECT_EQ(gt_hex(f.calls[1].r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(f.calls[6].r[4] - CHILD, 196u);
        EXPECT_EQ(gt_hex(f.calls[7].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[7].r[5]), gt_hex(CHILD));
        EXPECT_EQ(f.calls[8].r[4], 24u);
        EXPECT_EQ(gt_hex(f.calls[8].pr), gt_hex(SH2_SENTINEL_PR)) << "sound 24 as the last, a jump";
        EXPECT_EQ(f.get8(CHILD + act::KIND), 1u);
        EXPECT_EQ(f.get8(CHILD + act::ACTION), 12u);
        EXPECT_EQ(f.get8(CHILD + act::MOTION), 44u);
        EXPECT_EQ(f.get16(CHILD + act::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(f.get32(CHILD + act::X)), "00400000");
        EXPECT_EQ(gt_hex(f.get32(CHILD + act::HEIGHT)), "00600000");
        EXPECT_EQ(gt_hex(f.get32(CHILD + act::DEPTH)), "00200000");
        for (uint32_t k = act::VX; k <= act::AHEIGHT; k += 4) EXPECT_EQ(f.get32(CHILD + k), 0u) << k;
        EXPECT_EQ(f.get32(CHILD + act::MOTION_WORD), 0x12u) << "0x120 x 16 / 256";
        EXPECT_EQ(f.get16(CHILD + 182), 0x40u);
        EXPECT_EQ(f.get8(CHILD + act::FACING), 1u);
        EXPECT_EQ(f.get16(CHILD + act::DEPTH_BIAS), 41u);
        EXPECT_EQ(f.get16(CHILD + act::SCALE), 0x120u);
        EXPECT_EQ(f.get8(CHILD + act::BIT), 3u);
        EXPECT_EQ(f.get8(CHILD + act::SAVED_SIDE), 0xFEu);
        // The child's word at offset 8 points back to the actor that made it.
        EXPECT_EQ(gt_hex(f.get32(CHILD + 8)), gt_hex(A));
    }
    // A negative scale rounds toward zero.
    guest_fixture f{&st211_module};
    f.stub_ret(k0::F_06009478, CHILD);
    bolts_actor(f, 1, 0);
    f.put16(A + act::SCALE, 0xFFF1);  // -15: -240 / 256 is 0
    for (uint32_t a : {k0::F_060094F4, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
        f.stub(a);
    f.run(st211::F_0609C99C);
    // -15 x 16 is -240, and dividing that by 256 gives 0. A plain arithmetic shift right by 8
    // would round down and store 0xFFFFFFFF.
    EXPECT_EQ(f.get32(CHILD + act::MOTION_WORD), 0u);
}

// ---- Modes 26 and 27

struct spawn {
    // The registers come last and have defaults, so an expected spawn can be written with the
    // place and angle alone.
    uint32_t x, h;
    uint16_t angle;
    uint32_t r13 = 0, r12 = 0;  // the swing's R13 (the description) and R12 at the spawn
};

// Colour and base colour are deliberately different: the swing must end up with 0x1834 and the air
// attack with 0x1812, so using the wrong one shows.
void effects_actor(guest_fixture &f, uint8_t frame, uint16_t timer, uint8_t facing) {
    f.fill(A, A + 440, 0);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, timer);
    f.put8(A + act::FACING, facing);
    f.put32(A + act::X, 0x01000000);
    f.put32(A + act::HEIGHT, 0x00800000);
    f.put32(A + act::DEPTH, 0x00300000);
    f.put16(A + act::COLOUR, 0x0012);
    f.put16(A + act::BASE_COLOUR, 0x0034);
    f.put16(A + act::SCALE, 0x0110);
    f.put16(A + act::SCALE_X, 0x0100);
    f.put16(A + act::SCALE_Y, 0x0080);
    f.put16(A + act::DEPTH_BIAS, 9);
    f.c.r[4] = A;
}

// The spawner's calls: where each effect was asked for.
void spawns_of(guest_fixture &f, std::vector<spawn> &got) {
    // The place and angle are copied out at the moment of the call, since the next effect is
    // written over the same description. Reading it after the run would show the last effect
    // alone.
    f.stub(st211::F_0609E4E0, [&f, &got](sh2_ctx &c) {
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(D));
        got.push_back({f.get32(D + 4), f.get32(D + 8), (uint16_t)f.get16(D + 44), c.r[13], c.r[12]});
        c.r[0] = 0;
    });
}

// Where an effect kx ahead and ky above lands for the actor of effects_actor.
spawn at(uint8_t facing, uint32_t kx, int32_t ky, uint16_t angle) {
    // The sign is held as unsigned 1 or 0xFFFFFFFF so that the product wraps. For kx 0x1400,
    // facing 0 gives 0x01140000 and facing 1 gives 0x00EC0000.
    const uint32_t s = facing ? 1u : 0xFFFFFFFFu;
    // Up is toward smaller heights. With ky 0x1400 and the Y scale 0x80 the offset is 0xA0000, so
    // the height is 0x00760000; a negative ky stands for the actor's own height.
    const uint32_t h = ky < 0 ? 0x00800000u : 0x00800000u - 0x80u * (uint32_t)ky;
    return {0x01000000u - s * 0x100u * kx, h, angle};
}

// Checks where each frame's effects land, in order and for both facings, on the first tick of the
// frame. Frames 0 and 9 bracket the range that has effects.
TEST(St211KindASwing, EffectsByFrame) {
    constexpr int32_t SELF = -1;
    struct row {
        uint8_t frame;
        std::vector<std::vector<int32_t>> effects;  // kx, ky (SELF: the actor's height), angle
    };
    const row rows[] = {
        {1, {{0, 0x1400, 0x180}, {0x2800, 0x1400, 0x180}, {0x1400, SELF, 0}, {0x4000, SELF, 0}}},
        {2, {{0, 0x1400, 0x180}, {0x2800, 0x1400, 0x180}, {0x2000, SELF, 0}, {0x5000, SELF, 0}}},
        {3, {{0x1000, 0x1800, 0x140}, {0x3800, 0x1800, 0x140}, {0x4800, SELF, 0}, {0x7000, SELF, 0}}},
        {4, {{0x1000, 0x1800, 0x140}, {0x3800, 0x1800, 0x140}, {0x6000, SELF, 0}, {0x9000, SELF, 0}}},
        {5, {{0x1400, 0x2C00, 0x100}, {0x3C00, 0x2C00, 0x100}}},
        {6, {{0x1400, 0x2C00, 0x100}, {0x3C00, 0x2C00, 0x100}}},
        {7, {{0x1400, 0x3C00, 0xC0}, {0x3C00, 0x3C00, 0xC0}}},
        {8, {{0x1400, 0x3C00, 0xC0}, {0x3C00, 0x3C00, 0xC0}}},
        {0, {}},
        {9, {}},
    };
    for (const row &w : rows)
        for (uint8_t facing : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "frame " << int(w.frame) << " facing " << int(facing));
            guest_fixture f{&st211_module};
            std::vector<spawn> got;
            spawns_of(f, got);
            effects_actor(f, w.frame, 0, facing);
            f.fill(D, D + 56, 0xA5);
            f.run(st211::F_0609CCB8);
            ASSERT_EQ(got.size(), w.effects.size());
            for (size_t k = 0; k < got.size(); ++k) {
                const spawn want =
                    at(facing, (uint32_t)w.effects[k][0], w.effects[k][1], (uint16_t)w.effects[k][2]);
                EXPECT_EQ(gt_hex(got[k].x), gt_hex(want.x)) << k;
                EXPECT_EQ(gt_hex(got[k].h), gt_hex(want.h)) << k;
                EXPECT_EQ(got[k].angle, want.angle) << k;
                if (w.frame >= 7 && k + 1 == got.size()) continue;  // the jump: the frame popped first
                EXPECT_EQ(gt_hex(got[k].r13), gt_hex(D))
                    << "R13 = the description, as the inner entries take it";
                EXPECT_EQ(got[k].r12, w.frame >= 5 ? 0x3C00u : 0u) << "R12 = 0x3C00 from frames 5 and 6 on";
            }
            if (w.frame == 7 || w.frame == 8) {
                EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the last spawn a jump";
            }
            // These shared fields are expected for frames 0 and 9 as well, so the description is
            // filled in before the frame is looked at, even when no effect follows.
            EXPECT_EQ(gt_hex(f.get32(D + 12)), "00300000");
            for (uint32_t k = 16; k <= 36; k += 4) EXPECT_EQ(f.get32(D + k), 0u) << k;
            EXPECT_EQ(f.get16(D + 42), 0x110u);
            EXPECT_EQ(f.get16(D + 46), 9u);
            EXPECT_EQ(f.get16(D + 50), 0x1834u) << "the base colour with 0x1800";
            EXPECT_EQ(f.get8(D + 52), 0xFFu);
            EXPECT_EQ(f.get8(D + 55), facing);
            EXPECT_EQ(gt_hex(f.get32(D + 0)), "A5A5A5A5");
            EXPECT_EQ(f.get8(D + 54), 0xA5u);
        }
    // Not on the frame's first tick, and at the animation's end (standing): no effect.
    for (uint8_t ended : {0, 1}) {
        guest_fixture f{&st211_module};
        std::vector<spawn> got;
        spawns_of(f, got);
        f.stub(game::F_0606AA00);
        // The ended case uses timer 0 on frame 3, which would place four effects otherwise. That
        // none appears shows that the animation's end is tested first.
        effects_actor(f, 3, ended ? 0 : 1, 0);
        f.put8(A + act::ANIM_END, ended);
        f.run(st211::F_0609CCB8);
        EXPECT_TRUE(got.empty());
        EXPECT_EQ(addrs(f), ended ? std::vector<uint32_t>{game::F_0606AA00} : std::vector<uint32_t>{});
    }
}

// Enters the swing part way through, so the registers and stack must be laid out as the code
// before each entry would have left them.
TEST(St211KindASwing, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        size_t effects;  // the spawns from the entry on
    };
    const row rows[] = {
        {"frame 1 past its third", 0x0609CDD6, 1, 1},
        {"frame 2's second at its height", 0x0609CE74, 2, 3},
        {"frame 4 past its second", 0x0609D088, 4, 2},
        {"frames 7 and 8's first at its height", 0x0609D1E8, 7, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        std::vector<spawn> got;
        spawns_of(f, got);
        effects_actor(f, w.frame, 0, 1);
        // Pushed in the order R14, R13, R12, R11, PR, MACL, so the routine pops them in reverse.
        // The distinct values show that each one checked goes back to its own register.
        for (uint32_t v : {0x0600E000u, 0x0600D000u, 0x0600C000u, 0x0600B000u, 0x06001230u, 0x77u})
            f.push_arg(v);
        // A height no effect would compute: the entry past the third effect moves only X for the
        // fourth, so this value must reach the spawner unchanged.
        f.put32(D + 8, 0x00123456);
        f.c.r[14] = A, f.c.r[13] = D, f.c.r[12] = 0, f.c.r[11] = 0x180;
        // R0 is an index in use at the entry: the offset of the facing byte in the actor for one,
        // and offset 44, the angle's place in the description, for the others.
        f.c.r[0] = w.entry == 0x0609D088 ? act::FACING : 44;
        // The two heights differ so that the result tells which register the entry stores: R1 for
        // frame 2's second effect, R2 for the first of frames 7 and 8.
        f.c.r[1] = 0x00700000, f.c.r[2] = 0x00710000;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "06001230");
        ASSERT_EQ(got.size(), w.effects);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_EQ(gt_hex(f.c.r[11]), "0600B000");
        EXPECT_EQ(f.c.macl, 0x77u);
        if (w.entry == 0x0609CDD6) {
            EXPECT_EQ(gt_hex(got[0].x), gt_hex(at(1, 0x4000, 0, 0).x));
            EXPECT_EQ(gt_hex(got[0].h), "00123456") << "row 3's height kept";
        }
        if (w.entry == 0x0609CE74) {
            EXPECT_EQ(gt_hex(got[0].h), "00700000");
            EXPECT_EQ(got[0].angle, 0x180u);
            EXPECT_EQ(gt_hex(got[1].x), gt_hex(at(1, 0x2000, 0, 0).x));
        }
        if (w.entry == 0x0609D088) {
            EXPECT_EQ(gt_hex(got[0].x), gt_hex(at(1, 0x6000, 0, 0).x));
        }
        if (w.entry == 0x0609D1E8) {
            EXPECT_EQ(gt_hex(got[0].h), "00710000");
            EXPECT_EQ(got[0].angle, 0xC0u);
        }
    }
}

// One tick of the air attack: speed, then position, then the effect, then the floor test. Each row
// changes one of the conditions on the effect or the landing.
TEST(St211KindAAir, FliesPlacesOneEffectAndLands) {
    struct row {
        const char *name;
        // Signed, so that -1 is stored as 0xFF. The routine must compare the frame as a signed
        // byte or otherwise keep that value out of the 1 to 4 range.
        int8_t frame;
        uint16_t timer;
        uint8_t facing;
        int32_t vx;
        uint32_t floor;
        bool effect, lands;
    };
    const row rows[] = {
        {"frame 1: an effect at the new place", 1, 0, 0, 0x20000, 0x01000000, true, false},
        {"frame 4 facing 1", 4, 0, 1, 0x20000, 0x01000000, true, false},
        {"a backward speed", 2, 0, 0, -0x20000, 0x01000000, true, false},
        {"frame 5: none", 5, 0, 0, 0x20000, 0x01000000, false, false},
        {"frame 0: none", 0, 0, 0, 0x20000, 0x01000000, false, false},
        {"a negative frame: none", -1, 0, 0, 0x20000, 0x01000000, false, false},
        {"not the first tick: none", 2, 1, 0, 0x20000, 0x01000000, false, false},
        {"on the floor exactly: lands, after the effect", 3, 0, 0, 0x20000, 0x00830000, true, true},
        {"below the floor: lands", 6, 0, 0, 0x20000, 0x00700000, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        std::vector<spawn> got;
        spawns_of(f, got);
        f.stub(game::F_0606ACC0);
        effects_actor(f, (uint8_t)w.frame, w.timer, w.facing);
        f.put32(A + act::VX, (uint32_t)w.vx);
        f.put32(A + act::VHEIGHT, 0x00020000);
        f.put32(A + act::AHEIGHT, 0x00010000);
        f.put32(A + act::FLOOR, w.floor);
        f.run(st211::F_0609D246);
        // The facing mirrors the speed: 0x20000 takes X to 0x01020000 with facing 0 and to
        // 0x00FE0000 with facing 1.
        const uint32_t x = w.facing ? 0x01000000u - (uint32_t)w.vx : 0x01000000u + (uint32_t)w.vx;
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(x));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "00030000");
        // The acceleration goes into the speed before the speed goes into the height: 0x00800000 +
        // 0x00030000. Moving first would give 0x00820000 and miss the row that lands exactly on
        // the floor. The step does not clamp either, as the row with floor 0x00700000 expects the
        // same height.
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), "00830000");
        EXPECT_EQ(f.get16(D + 50), 0x1812u) << "the colour with 0x1800";
        ASSERT_EQ(got.size(), w.effect ? 1u : 0u);
        if (w.effect) {
            const uint32_t s = w.facing ? 1u : 0xFFFFFFFFu;
            // Measured from the X after the move, so with facing 0 the effect is at 0x01020000 +
            // 0x00200000 = 0x01220000.
            EXPECT_EQ(gt_hex(got[0].x), gt_hex(x - s * 0x100u * 0x2000u));
            EXPECT_EQ(gt_hex(got[0].h), gt_hex(0x00830000u - 0x80u * 0x2000u));
            EXPECT_EQ(got[0].angle, 0x140u);
        }
        // The landing routine must be the last call, which puts it after the spawner in the row
        // that has both.
        const bool landed = !f.calls.empty() && f.calls.back().addr == game::F_0606ACC0;
        EXPECT_EQ(landed, w.lands);
        if (landed) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        }
    }
}

TEST(St211KindAAir, InnerEntries) {
    // Past R14's push: the rest of the frame pushed, the move from there.
    guest_fixture f{&st211_module};
    std::vector<spawn> got;
    spawns_of(f, got);
    effects_actor(f, 0, 0, 0);
    f.put32(A + act::FLOOR, 0x01000000);
    // Only R14 is on the stack at this entry. PR and MACL are still in their registers, because
    // the code from here on pushes them itself and must restore them.
    f.push_arg(0x0600E000u);
    f.c.r[14] = A, f.c.r[0] = act::X, f.c.pr = 0x06001230u, f.c.macl = 0x55u;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609D24C)), "06001230");
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    EXPECT_EQ(f.c.macl, 0x55u);
    EXPECT_TRUE(got.empty());
    // The effect's second half: its height from the scale, then the landing test.
    guest_fixture g{&st211_module};
    std::vector<spawn> got2;
    spawns_of(g, got2);
    effects_actor(g, 2, 0, 0);
    g.put32(A + act::FLOOR, 0x01000000);
    // Here the whole frame is already on the stack, in the order R14, PR, MACL, since this entry
    // lies beyond the pushes.
    for (uint32_t v : {0x0600E000u, 0x06001230u, 0x55u}) g.push_arg(v);
    g.c.r[14] = A, g.c.r[4] = D, g.c.r[0] = act::SCALE_Y;
    EXPECT_EQ(gt_hex(g.run_raw(0x0609D2FA)), "06001230");
    ASSERT_EQ(got2.size(), 1u);
    // The entry comes after the move, so the height is still 0x00800000 and the effect lies at
    // 0x00700000, not at the 0x00730000 of the full step above.
    EXPECT_EQ(gt_hex(got2[0].h), gt_hex(0x00800000u - 0x80u * 0x2000u));
    EXPECT_EQ(got2[0].angle, 0x140u);
}

}  // namespace
