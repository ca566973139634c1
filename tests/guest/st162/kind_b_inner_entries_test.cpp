// Kind B's entries inside its held bodies: mode 31 after the pop of R14 and from its strike's colour,
// the control task inside its pushes, at its states (the state's test taken from T) and at its free.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st162/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, S = 0x060C2000u, C = 0x060C3000u;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// Pushes `words` frame words (the saved PR `pr_index` words above R15, the others 0x0E0E0E0n) and runs
// `addr`: the frame is popped (R15 back, R8-R14 as pushed) and NEXT = the saved PR.
void run_in_frame(guest_fixture &f, uint32_t addr, const std::vector<int> &regs, int pr_index) {
    const uint32_t sp = f.c.r[15], pr = f.c.pr;
    const int words = (int)regs.size();
    f.c.r[15] -= 4u * (uint32_t)words;
    for (int i = 0; i < words; ++i)
        f.put32(f.c.r[15] + 4u * (uint32_t)i, i == pr_index ? pr : 0x0E0E0E00u + (uint32_t)regs[(size_t)i]);
    if (pr_index >= 0) f.c.pr = 0x06001234u;  // the entry's PR is the saved one
    const uint32_t next = f.run_raw(addr);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(next), gt_hex(pr));
    for (int i = 0; i < words; ++i) {
        const int r = regs[(size_t)i];
        if (r >= 8 && r <= 14) {
            EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(0x0E0E0E00u + (uint32_t)r));
        }
    }
}

void strike_rig(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.fill(S, S + 320, 0x5A);
    f.put32(A + act::X, 0x01000000);
    f.put32(A + act::DEPTH, 0x00600000);
    f.put16(A + act::SCALE, 0x0100);
    f.put16(A + act::SCALE_X, 0x0100);
    f.put8(A + act::FACING, 1);
    f.put8(A + act::FRAME, 2);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, S);
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
        f.stub(a);
}

TEST(St162KindBInnerEntries, GroundStrike) {
    {
        SCOPED_TRACE("0609BD24: the word popped into R14, then the whole strike");
        guest_fixture f(&st162_module);
        strike_rig(f);
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        f.c.r[15] -= 4;
        f.put32(f.c.r[15], 0x0BADF00Du);
        f.c.r[4] = A;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609BD24u)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0BADF00D");
        EXPECT_EQ(addrs(f).size(), 9u) << "count, allocation, five clears, the stats and the sound";
        EXPECT_EQ(gt_hex(f.get32(S + act::X)), "00D00000");
    }
    {
        SCOPED_TRACE("0609BDB4: from the colour's load, the clears done");
        guest_fixture f(&st162_module);
        strike_rig(f);
        f.c.r[4] = 0, f.c.r[13] = A, f.c.r[14] = S;
        run_in_frame(f, 0x0609BDB4u, {SH2_MACL, SH2_PR, 13, 14}, 1);
        EXPECT_EQ(addrs(f), (std::vector<uint32_t>{game::F_0606F434, k0::F_060082B4}));
        EXPECT_EQ(f.get16(S + act::COLOUR), 0x1860u);
        EXPECT_EQ(gt_hex(f.get32(S + act::X)), "00D00000");
        EXPECT_EQ(f.get32(S + act::HEIGHT), 0u);
        EXPECT_EQ(f.get16(S + act::MODE_TIMER), 32u);
        EXPECT_EQ(f.calls.back().r[4], 32u);
    }
}

// The control task inside its pushes and at its states. The record is in state 48 with the event
// byte clear: each entry clears the pad words, makes the state 49 and frees the record by a jump.
// At the states the test comes from T: with T set a record in state 0 whose actor's record is free
// skips the liveness check (pad words cleared, the start waits); with T clear it is ended and freed.
TEST(St162KindBInnerEntries, ControlTask) {
    struct row {
        const char *name;
        uint32_t addr;
        std::vector<int> pushed;  // the frame words on entry, from R15 up
        uint16_t state;
        bool t;
        bool freed;
        uint16_t new_state;
        bool cleared;  // the pad words
    };
    const row rows[] = {
        {"0609F314 past R14", 0x0609F314u, {14}, 48, false, true, 49, true},
        {"0609F318 past R14, R13", 0x0609F318u, {13, 14}, 48, false, true, 49, true},
        {"0609F31C past R14 to R12", 0x0609F31Cu, {12, 13, 14}, 48, false, true, 49, true},
        {"0609F31E past R14 to R11", 0x0609F31Eu, {11, 12, 13, 14}, 48, false, true, 49, true},
        {"0609F328, T set: no liveness check",
         0x0609F328u,
         {SH2_PR, 11, 12, 13, 14},
         0,
         true,
         false,
         0,
         true},
        {"0609F328, T clear: ended and freed",
         0x0609F328u,
         {SH2_PR, 11, 12, 13, 14},
         0,
         false,
         true,
         49,
         false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st162_module);
        f.fill(C, C + 36, 0);
        f.fill(A, A + 440, 0);
        f.put32(C + ctl::ACTOR, A);
        f.put16(C + ctl::STATE, w.state);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
        f.put8(k0::STORY_EVENT, 0);
        f.stub(k0::F_060093FA);
        const size_t n = w.pushed.size();
        f.c.r[4] = n <= 1 ? C : 48u;
        f.c.r[14] = n <= 1 ? 0x0E0E0E0Eu : C;
        f.c.r[13] = n == 5 ? A : 0x0E0E0E0Du;
        f.c.t = w.t;
        run_in_frame(f, w.addr, w.pushed, n == 5 ? 0 : -1);
        EXPECT_EQ(f.get16(C + ctl::STATE), w.new_state);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(f.get16(A + p), w.cleared ? 0u : 0x7777u);
        ASSERT_EQ(f.calls.size(), w.freed ? 1u : 0u);
        if (w.freed) {
            EXPECT_EQ(f.calls[0].r[4], C);
        }
    }
}

// The free of state 49 with the frame pushed: R0 = 49 frees the record by a jump, any other state returns.
TEST(St162KindBInnerEntries, ControlFree) {
    for (uint32_t state : {49u, 48u, 16u}) {
        SCOPED_TRACE(state);
        guest_fixture f(&st162_module);
        f.fill(C, C + 36, 0);
        f.stub(k0::F_060093FA);
        f.c.r[0] = state;
        f.c.r[14] = C;
        run_in_frame(f, 0x0609F392u, {SH2_PR, 11, 12, 13, 14}, 0);
        ASSERT_EQ(f.calls.size(), state == 49 ? 1u : 0u);
        if (state == 49) {
            EXPECT_EQ(f.calls[0].r[4], C);
        }
    }
}

// Mode 31 from its allocation and from its strike's facing; mode 32's running strike from its +144 and
// from its +176: what each writes of the strike and the calls it makes, the frame popped.
TEST(St162KindBInnerEntries, StrikesInside) {
    struct row {
        const char *name;
        uint32_t addr;
        bool running;  // mode 32 (five saved words, R14 the actor)
        uint32_t r0;   // the register the entry finds
        std::vector<uint32_t> calls;
        uint32_t colour, x, life;  // the strike's +160, X and +180 after (0x5A..: not written)
        uint32_t v144;
    };
    const std::vector<uint32_t> made = {k0::F_06009478,   game::F_0606CCFC, game::F_0606CD04,
                                        game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                                        game::F_0606F434, k0::F_060082B4};
    const std::vector<uint32_t> tail = {game::F_0606F434, k0::F_060082B4};
    const row rows[] = {
        {"0609BD7C: from the allocation", 0x0609BD7Cu, false, 3, made, 0x1860, 0x00D00000, 32, 0x5A5A5A5A},
        {"0609BDEA: from the facing", 0x0609BDEAu, false, act::FACING, tail, 0x5A5A, 0x5A5A5A5A, 32,
         0x5A5A5A5A},
        {"0609BFF4: from +144", 0x0609BFF4u, true, act::VDEPTH, tail, 0x5A5A, 0x5A5A5A5A, 48, 0},
        {"0609C058: from +176", 0x0609C058u, true, 176, tail, 0x5A5A, 0x5A5A5A5A, 0x5A5A, 0x5A5A5A5A},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st162_module);
        strike_rig(f);
        f.c.r[0] = w.r0, f.c.r[4] = 0, f.c.r[5] = w.addr == 0x0609C058u ? S : 0x210u;
        if (w.running) {
            f.c.r[12] = 0, f.c.r[13] = S, f.c.r[14] = A;
            run_in_frame(f, w.addr, {SH2_MACL, SH2_PR, 12, 13, 14}, 1);
        } else {
            f.c.r[13] = A, f.c.r[14] = S;
            run_in_frame(f, w.addr, {SH2_MACL, SH2_PR, 13, 14}, 1);
        }
        EXPECT_EQ(addrs(f), w.calls);
        if (w.addr == 0x0609BD7Cu) {
            EXPECT_EQ(f.calls[0].r[4], 0xB0u);
            EXPECT_EQ(f.calls[0].r[5], 0x210u);
            EXPECT_EQ(f.calls[0].r[6], 3u);
            EXPECT_EQ(gt_hex(f.calls[0].r[7]), gt_hex(game::F_0607D306));
        }
        EXPECT_EQ(gt_hex(f.get16(S + act::COLOUR)), gt_hex(w.colour));
        EXPECT_EQ(gt_hex(f.get32(S + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get16(S + act::MODE_TIMER)), gt_hex(w.life));
        EXPECT_EQ(gt_hex(f.get32(S + act::VDEPTH)), gt_hex(w.v144));
        EXPECT_EQ(f.get16(S + 176), 0u);
        EXPECT_EQ(gt_hex(f.get32(S + 8)), gt_hex(A));
        const call_rec &stats = f.calls[f.calls.size() - 2];
        EXPECT_EQ(gt_hex(stats.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(stats.r[5]), gt_hex(S));
        EXPECT_EQ(f.calls.back().r[4], 32u);
    }
}

// The charge effect's handler at state 0 (R1 the update-hold byte: non-zero waits) and at the rest of
// its set-up (R2 the frame length): the fields written, state 1, and the state-1 work after them.
TEST(St162KindBInnerEntries, ChargeEffectInside) {
    struct row {
        const char *name;
        uint32_t addr;
        uint32_t r1;
        bool set_up, started;  // the draw record started and the tables taken; state 1 reached
    };
    const row rows[] = {
        {"0609FAF8, updates held: waits", 0x0609FAF8u, 1, false, false},
        {"0609FAF8: the whole set-up", 0x0609FAF8u, 0, true, true},
        {"0609FB2A: the rest of the set-up", 0x0609FB2Au, 0, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st162_module);
        f.fill(C, C + 212, 0x5A);
        f.put16(C + obj::STATE, 0);
        f.put8(0x0601DD6Du, 1);  // the animation stays, the object is placed off the screen
        f.put32(0x06095634u, 0x06040000u);
        f.put32(0x06095638u, 0x06041000u);
        f.put32(0x0609563Cu, 0x06042000u);
        f.stub(k0::F_06005C04);
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = c.r[1] >> 8; });
        f.stub(game::F_0606D6DE);
        f.stub(game::F_0606D2BC, [&f](sh2_ctx &) { f.put16(C + 28, 0x7FFF); });
        f.c.r[1] = w.r1, f.c.r[2] = w.addr == 0x0609FB2Au ? 8u : 0x99u, f.c.r[12] = 0x100, f.c.r[13] = 0,
        f.c.r[14] = C;
        run_in_frame(f, w.addr, {SH2_MACL, SH2_PR, 12, 13, 14}, 1);
        EXPECT_EQ(f.get16(C + obj::STATE), w.started ? 1u : 0u);
        EXPECT_EQ(gt_hex(f.get32(C + obj::ANIM)), w.set_up ? "06041000" : "5A5A5A5A");
        EXPECT_EQ(gt_hex(f.get32(C + obj::PATTERN_TABLE)), w.set_up ? "06040000" : "5A5A5A5A");
        EXPECT_EQ(gt_hex(f.get32(C + obj::BOXES)), w.set_up ? "06042000" : "5A5A5A5A");
        EXPECT_EQ(gt_hex(f.get16(C + obj::DRAW_JOB)), w.set_up ? "00000001" : "00005A5A");
        EXPECT_EQ(gt_hex(f.get16(C + obj::FRAME_TIMER)), w.set_up ? "0000FFFF" : "00005A5A");
        EXPECT_EQ(f.get8(C + obj::FRAME_LEN), w.started ? 8u : 0x5Au) << "the length 8 in R2";
        EXPECT_EQ(gt_hex(f.get16(C + obj::STRETCH_X)), w.started ? "00000100" : "00005A5A");
        EXPECT_EQ(gt_hex(f.get32(C + obj::FLOOR)), w.started ? "00000000" : "5A5A5A5A");
        size_t starts = 0, loads = 0;
        for (const call_rec &r : f.calls) {
            starts += r.addr == k0::F_06005C04;
            loads += r.addr == game::F_0606D6DE;
        }
        EXPECT_EQ(starts, w.set_up ? 1u : 0u);
        EXPECT_EQ(loads, w.started ? 1u : 0u) << "state 1's frame load";
    }
}

// Mode 35 from its allocation (the object, its stats and sound 31) and mode 36 from its object's scale
// store (the rest of its fields, no calls), the frame popped.
TEST(St162KindBInnerEntries, PlacedObjectsInside) {
    {
        SCOPED_TRACE("0609C430: mode 35 from the allocation");
        guest_fixture f(&st162_module);
        strike_rig(f);
        f.c.r[0] = 3, f.c.r[4] = 0xB0, f.c.r[5] = 0x210, f.c.r[7] = game::F_0607C074, f.c.r[13] = A;
        run_in_frame(f, 0x0609C430u, {SH2_MACL, SH2_PR, 13, 14}, 1);
        ASSERT_EQ(f.calls.size(), 8u) << "the allocation, five clears, the stats and the sound";
        EXPECT_EQ(f.calls[0].addr, k0::F_06009478);
        EXPECT_EQ(f.calls[0].r[6], 3u);
        EXPECT_EQ(gt_hex(f.calls[0].r[7]), gt_hex(game::F_0607C074));
        EXPECT_EQ(f.get8(S + act::MOTION), 21u);
        EXPECT_EQ(f.get32(S + act::MOTION_WORD), 8u);
        EXPECT_EQ(gt_hex(f.get32(S + act::X)), "00B00000");  // 80.0 toward -X
        EXPECT_EQ(f.calls.back().addr, k0::F_060082B4);
        EXPECT_EQ(f.calls.back().r[4], 31u);
    }
    {
        SCOPED_TRACE("0609C624: mode 36 from the scale's store");
        guest_fixture f(&st162_module);
        strike_rig(f);
        f.put16(A + act::DEPTH_BIAS, 0x21);
        f.c.r[0] = act::SCALE, f.c.r[2] = 0xC0, f.c.r[4] = 0, f.c.r[13] = A, f.c.r[14] = S;
        run_in_frame(f, 0x0609C624u, {SH2_MACL, SH2_PR, 13, 14}, 1);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get16(S + act::SCALE), 0xC0u);
        for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT})
            EXPECT_EQ(f.get32(S + off), 0u) << off;
        EXPECT_EQ(f.get8(S + act::FACING), 1u);
        EXPECT_EQ(f.get16(S + act::DEPTH_BIAS), 0x21u);
        EXPECT_EQ(gt_hex(f.get32(S + act::X)), "5A5A5A5A") << "not written from there";
    }
}

// Mode 43 past its allocation (the blocks, then every field) and from its object's depth (the depth and
// what follows only), the frame popped.
TEST(St162KindBInnerEntries, SummonInside) {
    for (bool from_depth : {false, true}) {
        SCOPED_TRACE(from_depth ? "0609D24C" : "0609D1E8");
        guest_fixture f(&st162_module);
        strike_rig(f);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.c.r[13] = A, f.c.r[14] = S;
        if (from_depth) f.c.r[0] = act::DEPTH, f.c.r[3] = 0x00123456, f.c.r[4] = 0, f.c.r[5] = 32;
        run_in_frame(f, from_depth ? 0x0609D24Cu : 0x0609D1E8u, {SH2_PR, 13, 14}, 0);
        EXPECT_EQ(f.calls.size(), from_depth ? 0u : 5u) << "the five block clears";
        EXPECT_EQ(gt_hex(f.get32(S + act::DEPTH)), from_depth ? "00123456" : "00600000");
        EXPECT_EQ(gt_hex(f.get32(S + act::X)), from_depth ? "5A5A5A5A" : "01000000");
        for (uint32_t off : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT, act::VX})
            EXPECT_EQ(f.get32(S + off), 0u) << off;
        EXPECT_EQ(f.get32(S + act::MOTION_WORD), 32u);
        EXPECT_EQ(f.get8(S + act::FACING), 1u);
        EXPECT_EQ(f.get16(S + act::SCALE), 0x100u);
    }
}

// The free flight from its height ramp of bit 0x20 (held, so the height speed is not damped after): the
// height speed grows by R5 while below R3, then the depth steps read the held word afresh; the actor
// in the air.
TEST(St162KindBInnerEntries, FlightRamp) {
    struct row {
        const char *name;
        int32_t vh;
        uint16_t held;
        uint32_t vh_after, vdepth_after;
    };
    const row rows[] = {
        {"below 6.0: ramps", 0x00010000, 0x0020, 0x00016000, 0},
        {"at 6.0: stays", 0x00060000, 0x0020, 0x00060000, 0},
        {"with 0x0800 held: the depth grows too", 0, 0x0820, 0x00006000, 0x00006000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st162_module);
        f.fill(A, A + 440, 0);
        f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        f.put16(A + act::HELD, w.held);
        f.put32(A + act::FLOOR, 0x01000000);
        f.stub(game::F_0606ACC0);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.c.r[3] = 0x00060000, f.c.r[4] = 0xFFFFA000u, f.c.r[5] = 0x6000, f.c.r[6] = 32;
        f.c.r[12] = 1, f.c.r[13] = 0, f.c.r[14] = A;
        run_in_frame(f, 0x0609CE74u, {SH2_PR, 12, 13, 14}, 0);
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), gt_hex(w.vdepth_after));
    }
}

}  // namespace

// The computer decisions inside their frame (the three locals, PR, R8 to R14): the 0x90/0x50 press
// toward the opponent without a turn, and the slot-8 move's third pad word from R0 and R10, then the
// turn through R11.
TEST(St162KindBInnerEntries, DecisionsInside) {
    constexpr uint32_t O = 0x060C1400u;
    const std::vector<int> frame = {-1, -1, -1, SH2_PR, 8, 9, 10, 11, 12, 13, 14};
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "0609F5FC, the opponent at larger X" : "0609F5FC, the opponent at smaller X");
        guest_fixture f(&st162_module);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(A + act::X, 0x00400000u);
        f.put32(O + act::X, left ? 0x00A00000u : 0x00100000u);
        f.put16(A + act::PRESSED, 0x0777);
        f.c.r[13] = O, f.c.r[14] = A;
        run_in_frame(f, 0x0609F5FCu, frame, 3);
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), left ? "00000090" : "00000050");
        EXPECT_EQ(f.get16(A + act::PRESSED), 0x0777u);
        EXPECT_TRUE(f.calls.empty());
    }
    {
        SCOPED_TRACE("0609F65A: +422 = R10, the slot byte not written again, the turn");
        guest_fixture f(&st162_module);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.stub(game::F_0606EEFE);
        f.c.r[0] = 322, f.c.r[10] = 4, f.c.r[11] = game::F_0606EEFE, f.c.r[13] = O, f.c.r[14] = A;
        run_in_frame(f, 0x0609F65Au, frame, 3);
        EXPECT_EQ(f.get16(A + act::CHANGED), 4u);
        EXPECT_EQ(f.get8(A + 322), 0u);
        ASSERT_EQ(addrs(f), (std::vector<uint32_t>{game::F_0606EEFE}));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(O));
    }
}
