// VS.BIN's fighter kind 8C60: motion mode 26 (the lift on frame 1, jagged line pairs on frames 0 to 2,
// the burst on the first tick of frame 3, the change into types 72 and 73 at the end) and mode 27 (the
// jump whose flight starts on frame 5 and lands on a held frame with the landing effect).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Three separate areas of scratch memory: the fighter, its linked part 0x400 further on, and the
// block the stubbed allocator hands out. The largest fighter offset used here is the part link at
// +432, well inside the 0x400.
constexpr uint32_t A = GT_SCRATCH, PART = GT_SCRATCH + 0x400, O = GT_SCRATCH + 0x1000;
// Entry addresses of motion modes 26 and 27. Mode 27 starts two bytes after 0609948C, the last
// word of mode 26's epilogue, which is why that inner entry runs on into JUMP.
constexpr uint32_t CHANGE = 0x06099194, JUMP = 0x0609948E;

// Counts recorded calls by target address, whatever their arguments. A result of 0 is how the
// tests prove that a step was skipped.
int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}
// Finds the earliest recorded call to an address, or null if there was none. The pointer leads
// into f.calls, so read it before the fixture runs anything that records further calls.
const call_rec *first(const guest_fixture &f, uint32_t a) {
    for (const call_rec &r : f.calls)
        if (r.addr == a) return &r;
    return nullptr;
}

// The compiler run-time's absolute value and unsigned remainder, as the kernel computes them.
void arithmetic(guest_fixture &f) {
    // Argument in R4, result in R0. The negation is done unsigned, so 0x80000000 gives itself back
    // instead of overflowing a signed value.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Dividend in R1, divisor in R0. The division is unsigned, which decides the colour for draws
    // with the top bit set; a divisor of 0 returns 0 so that the host does not divide by zero.
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
}

// Everything mode 26 calls outside its own body, recorded; the allocator finds the run `run`.
void change_stubs(guest_fixture &f, uint32_t run = 0) {
    // These targets only need to be recorded, so they get no result. A test that wants to look at
    // a call's memory stubs the same address again after this helper, as the line tests do with
    // F_06070ABA.
    for (uint32_t a : {vs::F_06070ABA, k0::F_060082B4, vs::F_06064084, vs::F_060640BA, k0::F_060093FA,
                       vs::F_060614D2, k0::F_06005D28, vs::F_0606D6E8, vs::F_0606D70A, vs::F_0606DDF4,
                       vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54})
        f.stub(a);
    arithmetic(f);
    // The number of 128-byte task records asked for: 212 bytes need two. BurstRampAndAuraObject
    // checks the 212 going in here and the 2 reaching the allocator in R6.
    f.stub_ret(k0::F_060094F4, 2);
    // The default of 0 stands for no free run, so the burst makes its request and then builds no
    // object.
    f.stub_ret(k0::F_06009478, run);
}

// Baseline fighter in 16.16 coordinates where a smaller height is higher up: at 160.0 with the
// floor at 192.0, so 32.0 above the ground. Both size words are 0x100, which is 1.0. The part link
// is set here, so a test without a part has to clear it afterwards.
void fighter(guest_fixture &f) {
    f.put32(A + act::FLOOR, 0x00C00000);
    f.put32(A + act::X, 0x00500000);
    f.put32(A + act::HEIGHT, 0x00A00000);
    f.put32(A + act::DEPTH, 0x00300000);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::SCALE_Y, 0x100);
    f.put16(A + 174, 20);
    f.put32(A + act::PART2, PART);
}

// Per frame: the lift on every tick of frame 1, lines below frame 3 (two rolls), the burst only on
// the first tick of frame 3, the change-over on the end flag whatever the frame.
TEST(VsKind8C60Change, WhatEachFrameDoes) {
    // The height step is added to the starting height in unsigned arithmetic: 0xFFFFC000 is a lift
    // of 0.25 and 0x00200000 is the 32.0 down to the floor.
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint8_t end;
        uint32_t height_step;
        int draws;
        bool burst, change;
    };
    // Two edge rows matter most. Frame 0x80 must be compared unsigned, because as a signed byte it
    // would be -128 and would roll for lines. The end flag on frame 1 must bring neither the lift
    // nor the rolls: the height goes from 0x00A00000 exactly to the floor, 0x00C00000.
    const row rows[] = {
        {"frame 0: rolls only", 0, 0, 0, 0, 2, false, false},
        {"frame 1: the lift on a later tick too", 1, 7, 0, 0xFFFFC000u, 2, false, false},
        {"frame 2: rolls, no lift", 2, 0, 0, 0, 2, false, false},
        {"frame 3, first tick: the burst", 3, 0, 0, 0, 0, true, false},
        {"frame 3, a later tick: nothing", 3, 1, 0, 0, 0, false, false},
        {"frame 4: nothing", 4, 0, 0, 0, 0, false, false},
        {"frame 0x80 counts as above 2", 0x80, 0, 0, 0, 0, false, false},
        {"end flag on frame 1: the change-over alone", 1, 0, 1, 0x00200000u, 0, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        change_stubs(f);
        fighter(f);
        // A draw of 1 leaves 1 in its low four bits, so both rolls fail. That keeps the count at
        // two draws, since a passing roll would take a third one for its colour.
        f.random_script({1, 1});
        f.put8(A + act::FRAME, r.frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        f.put8(A + act::ANIM_END, r.end);
        f.c.r[4] = A;
        f.run(CHANGE);
        EXPECT_EQ(f.get32(A + act::HEIGHT), 0x00A00000u + r.height_step);
        EXPECT_EQ(f.draws(), r.draws);
        EXPECT_EQ(count(f, vs::F_06070ABA), 0);
        EXPECT_EQ(count(f, k0::F_060082B4), r.burst ? 1 : 0);
        // One request even though the stub refuses it: the burst asks once and does not retry.
        EXPECT_EQ(count(f, k0::F_06009478), r.burst ? 1 : 0);
        EXPECT_EQ(f.get8(A + act::KIND), r.change ? 72u : 0u);
        // Both the burst and the change-over write this word, so it cannot tell the two apart; the
        // sound count and the kind byte do that.
        EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), r.burst || r.change ? 0x63u : 0u);
    }
}

// A roll of |R & 15| = 0 draws a pair in one colour, 81 + (R mod 6, unsigned), from word +168 x 0.375
// above the fighter to the fighter; word +168 = 0 puts both ends on the fighter.
TEST(VsKind8C60Change, LinePairsFromTheRolls) {
    // One case of the two rolls. The script lists the draws in the order they are used: a roll,
    // then its colour draw if the roll passed, then the second roll and its colour. The colours
    // have two entries per passing roll because a pair is two lines.
    struct row {
        const char *name;
        std::vector<uint32_t> script;
        std::vector<uint16_t> colours;  // one per line drawn
        int draws;
        int16_t size;
    };
    // Worked through for the third row: 0x10 passes, 0xFFFFFFFF mod 6 is 3 and gives 84, 0x70
    // passes, 2 mod 6 gives 83. A signed remainder of -1 would have given 80. In the first row 11
    // mod 6 is 5, so 86, and 0x13 fails with 3 in its low bits, making three draws.
    const row rows[] = {
        {"first roll only", {0x20, 11, 0x13}, {86, 86}, 3, 0x100},
        {"second roll only", {1, 0x30, 6}, {81, 81}, 3, 0x100},
        {"both, each pair its own colour; -1 taken unsigned",
         {0x10, 0xFFFFFFFFu, 0x70, 2},
         {84, 84, 83, 83},
         4,
         0x100},
        {"size word 0: start on the fighter", {0x10, 1, 5}, {82, 82}, 3, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        change_stubs(f);
        fighter(f);
        f.put16(A + act::SCALE_Y, (uint16_t)r.size);
        f.put8(A + act::FRAME, 1);
        std::vector<uint16_t> seen;
        // Replaces the plain stub from change_stubs, so it has to come after that call. The
        // request is checked during the call because the same block is reused for the next line.
        f.stub(vs::F_06070ABA, [&](sh2_ctx &c) {
            seen.push_back((uint16_t)f.get16(c.r[4] + 24));
            EXPECT_EQ(c.r[4], vs::LINE_REQUEST);
            EXPECT_EQ(f.get32(c.r[4] + 0), 0x00500000u);
            // Frame 1 lifts the fighter before the lines are built, so both ends already include
            // the 0x4000. For size 0x100 the start is another 0x600000 (96.0, or 256 x 0.375)
            // higher.
            EXPECT_EQ(f.get32(c.r[4] + 4), 0x00A00000u - 0x4000u - (uint32_t)r.size * 0x6000u);
            EXPECT_EQ(f.get32(c.r[4] + 8), 0x00300000u);
            EXPECT_EQ(f.get32(c.r[4] + 12), 0x00500000u);
            EXPECT_EQ(f.get32(c.r[4] + 16), 0x00A00000u - 0x4000u);
            EXPECT_EQ(f.get32(c.r[4] + 20), 0x00300000u);
            EXPECT_EQ(f.get16(c.r[4] + 26), 4u);
            // The second line of a pair must therefore load the request address again; if it
            // relied on R4, the address check above would fail on the next call.
            c.r[4] = 0;  // the line routine leaves R4 changed
        });
        // A row must hold three or four draws: any length other than three takes the branch that
        // reads four entries.
        if (r.script.size() == 3)
            f.random_script({r.script[0], r.script[1], r.script[2]});
        else
            f.random_script({r.script[0], r.script[1], r.script[2], r.script[3]});
        f.c.r[4] = A;
        f.run(CHANGE);
        EXPECT_EQ(seen, r.colours);
        EXPECT_EQ(f.draws(), r.draws);
        // The lift is applied once per tick, however many lines were drawn.
        EXPECT_EQ(f.get32(A + act::HEIGHT), 0x00A00000u - 0x4000u);
    }
}

// Runs the first tick of frame 3 twice, once with a block to build in and once with the allocator
// refusing, and checks the colour ramp, the allocation and the fields of the new object.
TEST(VsKind8C60Change, BurstRampAndAuraObject) {
    guest_fixture f(&vs_module);
    change_stubs(f, O);
    fighter(f);
    // 6 x 0x2AAB is 0x10002, so the stored scale word keeps just 0x0002.
    f.put16(A + act::SCALE, 0x2AAB);  // 6 x scale kept to 16 bits
    // The fighter faces 1 while the object is expected to face 0, which shows that the facing is
    // set and not copied.
    f.put8(A + act::FACING, 1);
    f.put8(A + act::FRAME, 3);
    // The set-up routines are stubs and write nothing, so a byte that no longer reads 0xEE was
    // stored by the burst itself. The byte at +186 is checked to be left alone.
    f.fill(O, O + 212, 0xEE);
    f.c.r[4] = A;
    f.run(CHANGE);
    EXPECT_EQ(first(f, k0::F_060082B4)->r[4], 38u);
    const call_rec *pub = first(f, vs::F_06064084), *ramp = first(f, vs::F_060640BA);
    ASSERT_TRUE(pub && ramp);
    EXPECT_EQ(pub->r[4], 255u);
    EXPECT_EQ(pub->r[5], 255u);
    EXPECT_EQ(pub->r[6], 255u);
    EXPECT_EQ(ramp->r[4], 0u);
    EXPECT_EQ(ramp->r[5], 120u);
    EXPECT_EQ(ramp->r[6], k0::COLOUR_OFFSET_A);
    EXPECT_EQ(ramp->r[7], k0::COLOUR_OFFSET_TARGET);
    const call_rec *alloc = first(f, k0::F_06009478);
    EXPECT_EQ(first(f, k0::F_060094F4)->r[4], 212u);
    EXPECT_EQ(alloc->r[4], 176u);
    EXPECT_EQ(alloc->r[5], 528u);
    EXPECT_EQ(alloc->r[6], 2u);
    EXPECT_EQ(alloc->r[7], vs::F_06078DFE);
    std::vector<uint32_t> setups;
    for (const call_rec &r : f.calls)
        if (r.addr == vs::F_0606DDF4 || r.addr == vs::F_0606DDFC || r.addr == vs::F_0606DE32 ||
            r.addr == vs::F_0606DE54)
            setups.push_back(r.r[4]);
    // The four set-up routines each take their own part of the object, and the comparison fixes
    // their order as well as their addresses.
    EXPECT_EQ(setups, (std::vector<uint32_t>{O, O + 76, O + 100, O + 120}));
    EXPECT_EQ(f.get32(O + obj::X), 0x00500000u);
    // The object stands on the floor, 0x00C00000, not at the fighter's own height of 0x00A00000.
    EXPECT_EQ(f.get32(O + obj::HEIGHT), 0x00C00000u);
    EXPECT_EQ(f.get32(O + obj::DEPTH), 0x00300000u);
    EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1850u);
    EXPECT_EQ(f.get16(O + obj::SCALE), 0x0002u);
    EXPECT_EQ(f.get8(O + obj::FACING), 0u);
    // One less than the fighter's 20 at the same offset.
    EXPECT_EQ(f.get16(O + 174), 19u);
    EXPECT_EQ(f.get16(O + 180), 272u);
    EXPECT_EQ(f.get8(O + 186), 0xEEu);
    // No free run: the ramp still starts, nothing else.
    guest_fixture g(&vs_module);
    change_stubs(g, 0);
    fighter(g);
    g.put8(A + act::FRAME, 3);
    g.c.r[4] = A;
    g.run(CHANGE);
    EXPECT_EQ(count(g, vs::F_060640BA), 1);
    EXPECT_EQ(count(g, vs::F_0606DDF4), 0);
}

// Both passes run the same change-over; the child word decides whether two extra calls appear
// between the ramp and the first release.
TEST(VsKind8C60Change, ChangeOverWithAndWithoutChild) {
    for (uint32_t child : {0u, 0x06050000u}) {
        SCOPED_TRACE(child);
        guest_fixture f(&vs_module);
        change_stubs(f);
        fighter(f);
        f.put8(A + act::ANIM_END, 1);
        // With the timer not set, this would be the burst's tick if the end flag were clear. The
        // final check for no sound request shows that the end flag wins.
        f.put8(A + act::FRAME, 3);
        // Slot 3 selects the fourth 4-byte entry of the subtask table, hence the + 12 on the next
        // line.
        f.put8(A + act::SLOT, 3);
        f.put32(k0::STORY_SUBTASKS + 12, child);
        f.put16(vs::KIND8C60_TYPE72_WORD, 0x1234);
        f.put16(vs::KIND8C60_TYPE73_WORD, 0x5678);
        // Nonzero in both fighter and part, so that the zeros expected afterwards prove that the
        // change-over cleared them.
        f.put16(A + 2, 0x0101);
        f.put16(PART + 2, 0x0202);
        f.put8(A + act::ACTION, 64);
        f.put8(A + act::MOTION, 26);
        f.put8(A + act::CROUCH, 1);
        f.c.r[4] = A;
        f.run(CHANGE);
        std::vector<uint32_t> order;
        for (const call_rec &r : f.calls) order.push_back(r.addr);
        // The whole call sequence is compared: colour and ramp first, then the child if there is
        // one, the two releases, and the last two calls after them.
        std::vector<uint32_t> want{vs::F_06064084, vs::F_060640BA};
        if (child) want.insert(want.end(), {k0::F_060093FA, vs::F_060614D2});
        want.insert(want.end(), {k0::F_06005D28, k0::F_06005D28, vs::F_0606D6E8, vs::F_0606D70A});
        EXPECT_EQ(order, want);
        const call_rec *pub = first(f, vs::F_06064084), *ramp = first(f, vs::F_060640BA);
        // Ored together, the three arguments are 0 only if each of them is 0; the burst passes 255
        // in all three.
        EXPECT_EQ(pub->r[4] | pub->r[5] | pub->r[6], 0u);
        EXPECT_EQ(ramp->r[4], 0u);
        EXPECT_EQ(ramp->r[5], 120u);
        if (child) {
            EXPECT_EQ(first(f, k0::F_060093FA)->r[4], child);
            EXPECT_EQ(first(f, vs::F_060614D2)->r[4], A);
            EXPECT_EQ(first(f, vs::F_060614D2)->r[5], 44u);
        }
        std::vector<uint32_t> released;
        for (const call_rec &r : f.calls)
            if (r.addr == k0::F_06005D28) released.push_back(r.r[4]);
        // What is released is the block at +16 of each record, the fighter's before the part's.
        EXPECT_EQ(released, (std::vector<uint32_t>{A + 16, PART + 16}));
        EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
        EXPECT_EQ(f.get8(A + act::KIND), 72u);
        EXPECT_EQ(f.get16(A + act::COLOUR), 0x1234u);
        EXPECT_EQ(f.get16(A + act::BASE_COLOUR), 0x1234u);
        EXPECT_EQ(f.get16(A + act::GAUGE_MAX), 0xFFFFu);
        EXPECT_EQ(f.get16(A + act::POINTS_MAX), 0xFFFFu);
        EXPECT_EQ(f.get16(A + 2), 0u);
        EXPECT_EQ(f.get8(PART + act::KIND), 73u);
        EXPECT_EQ(f.get16(PART + act::COLOUR), 0x5678u);
        EXPECT_EQ(f.get16(PART + act::BASE_COLOUR), 0x5678u);
        EXPECT_EQ(f.get16(PART + 2), 0u);
        EXPECT_EQ(f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        // The fighter is put on the floor, 32.0 below where it was.
        EXPECT_EQ(f.get32(A + act::HEIGHT), 0x00C00000u);
        EXPECT_EQ(count(f, k0::F_060082B4), 0);
    }
}

// Without a linked part (+432 = 0) only the fighter's own pattern slots are released: nothing through
// the zero link; the change-over goes on as with a part.
TEST(VsKind8C60Change, ChangeOverWithoutAPart) {
    guest_fixture f(&vs_module);
    change_stubs(f);
    fighter(f);
    f.put8(A + act::ANIM_END, 1);
    f.put8(A + act::FRAME, 3);
    f.put8(A + act::SLOT, 3);
    f.put32(k0::STORY_SUBTASKS + 12, 0);
    // Clears the link that fighter() has just set, so the order of the two matters. One release
    // instead of two is then expected.
    f.put32(A + act::PART2, 0);
    f.c.r[4] = A;
    f.run(CHANGE);
    std::vector<uint32_t> order;
    for (const call_rec &r : f.calls) order.push_back(r.addr);
    EXPECT_EQ(order, (std::vector<uint32_t>{vs::F_06064084, vs::F_060640BA, k0::F_06005D28, vs::F_0606D6E8,
                                            vs::F_0606D70A}));
    EXPECT_EQ(first(f, k0::F_06005D28)->r[4], A + 16);
    EXPECT_EQ(f.get8(A + act::KIND), 72u);
    EXPECT_EQ(f.get8(A + act::ACTION), 1u);
}

// The inner entries take the registers of their step: the second line's delay slot and colour, a
// step of the field copy, the epilogue's last word that runs on into mode 27.
TEST(VsKind8C60Change, InnerEntries) {
    // 06099370: the spread R0 stored and taken as the colour's dividend: 4 mod 6 = 4, colour 85.
    {
        guest_fixture f(&vs_module);
        change_stubs(f);
        fighter(f);
        std::vector<uint16_t> seen;
        f.stub(vs::F_06070ABA, [&](sh2_ctx &c) { seen.push_back((uint16_t)f.get16(c.r[4] + 24)); });
        // Entering in mid-routine skips the prologue, so seven words are pushed for the epilogue
        // to pop. The stack pointer back at GT_STACK_TOP confirms that the number matches.
        for (int i = 0; i < 7; ++i) f.push_arg(0);
        f.c.r[0] = 4;
        // The routine holds its call targets, the request address and the fighter in registers set
        // up before this point, so the test has to load them itself.
        f.c.r[9] = vs::F_06070ABA;
        f.c.r[10] = k0::F_06012336;
        f.c.r[11] = k0::F_0601BBBC;
        f.c.r[13] = vs::LINE_REQUEST;
        f.c.r[14] = A;
        f.put8(A + act::FRAME, 2);
        f.run_raw(vs::F_06099370);
        EXPECT_EQ(f.draws(), 0);
        EXPECT_EQ(f.get16(vs::LINE_REQUEST + 26), 4u);
        EXPECT_EQ(seen, (std::vector<uint16_t>{85, 85}));
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
    // 06099378: no remainder made, the colour 81 + 6.
    {
        guest_fixture f(&vs_module);
        change_stubs(f);
        fighter(f);
        std::vector<uint16_t> seen;
        f.stub(vs::F_06070ABA, [&](sh2_ctx &c) { seen.push_back((uint16_t)f.get16(c.r[4] + 24)); });
        for (int i = 0; i < 7; ++i) f.push_arg(0);
        f.c.r[9] = vs::F_06070ABA;
        f.c.r[11] = k0::F_0601BBBC;
        f.c.r[13] = vs::LINE_REQUEST;
        f.c.r[14] = A;
        f.put8(A + act::FRAME, 2);
        f.run_raw(vs::F_06099378);
        EXPECT_EQ(count(f, k0::F_0601B86C), 0);
        // 87 lies outside the 81 to 86 that a real remainder can give, so this value can come only
        // from the path that skips the division.
        EXPECT_EQ(seen, (std::vector<uint16_t>{87, 87}));
    }
    // 06099464: the scale doubled from R3 = R2 = the read scale, then the rest of the copy.
    {
        guest_fixture f(&vs_module);
        fighter(f);
        for (int i = 0; i < 7; ++i) f.push_arg(0);
        f.c.r[0] = 164;
        // Six times 0x10 gives the 0x60 expected below, the same factor as in the full burst.
        f.c.r[2] = f.c.r[3] = 0x10;
        f.c.r[12] = 0;
        f.c.r[13] = O;
        f.c.r[14] = A;
        f.run_raw(vs::F_06099464);
        EXPECT_EQ(f.get16(O + obj::SCALE), 0x60u);
        EXPECT_EQ(f.get8(O + obj::FACING), 0u);
        EXPECT_EQ(f.get16(O + 174), 19u);
        EXPECT_EQ(f.get16(O + 180), 272u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
    // 0609948C: R14 popped, then mode 27 with R4 as it was.
    {
        guest_fixture f(&vs_module);
        // Mode 27 is stubbed so that running on into it is recorded as a call and not carried out.
        f.stub(JUMP);
        f.push_arg(0x1234);
        f.c.r[4] = A;
        f.run_raw(vs::F_0609948C);
        EXPECT_EQ(f.c.r[14], 0x1234u);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, JUMP);
        EXPECT_EQ(f.calls[0].r[4], A);
    }
}

// Mode 27: a fighter in flight with the given speeds.
struct flight {
    // The input bytes go to the phase, the animation frame, the frame length at +92 (255 marks a
    // held frame), the end flag and the facing.
    const char *name;
    uint8_t landed, frame, len, end, facing;
    // 16.16 values with negatives in two's complement: 0xFFFA0000 is -6.0, which moves up because
    // heights grow downwards.
    uint32_t vx, ax, vy, ay, y;
    // after
    uint32_t want_vx, want_x, want_vy, want_y, want_ay;
    uint8_t want_frame;
    // Target of the single call expected in the tick: the standing motion or the landing effect.
    uint32_t tail;  // 0: returned
};

TEST(VsKind8C60Jump, FlightAndLanding) {
    constexpr uint32_t X0 = 0x00500000, FL = 0x00C00000;
    // Speeds change before they are applied. Rising: 5.0 - 0.25 = 4.75 is added to x, and -6.0 +
    // 0.25 = -5.75 to the height. A vertical speed of 0 already counts as falling, where gravity
    // becomes 0x3000 and x stops moving. Landing: 0x00BF0000 + 0x13000 = 0x00C03000 is past the
    // floor, so on a held frame the height is set back to 0x00C00000 and frame 7 becomes 8. The
    // end flag in that row does not bring the standing motion.
    const flight rows[] = {
        {"frame 4: still", 0, 4, 3, 0, 0, 0x50000, 0xFFFFC000u, 0xFFFA0000u, 0x4000, 0x00A00000, 0x50000, X0,
         0xFFFA0000u, 0x00A00000, 0x4000, 4, 0},
        {"frame 4 at the end: standing", 0, 4, 3, 1, 0, 0, 0, 0, 0, 0x00A00000, 0, X0, 0, 0x00A00000, 0, 4,
         vs::F_0606BAF8},
        {"rising: x speed decays, moves forward", 0, 5, 3, 0, 0, 0x50000, 0xFFFFC000u, 0xFFFA0000u, 0x4000,
         0x00A00000, 0x4C000, X0 + 0x4C000, 0xFFFA4000u, 0x00A00000 + 0xFFFA4000u, 0x4000, 5, 0},
        {"rising facing 1: moves back", 0, 6, 3, 0, 1, 0x50000, 0xFFFFC000u, 0xFFFA0000u, 0x4000, 0x00A00000,
         0x4C000, X0 - 0x4C000, 0xFFFA4000u, 0x00A00000 + 0xFFFA4000u, 0x4000, 6, 0},
        {"rising, x speed 0: stays 0", 0, 5, 3, 0, 0, 0, 0xFFFFC000u, 0xFFFA0000u, 0x4000, 0x00A00000, 0, X0,
         0xFFFA4000u, 0x00A00000 + 0xFFFA4000u, 0x4000, 5, 0},
        {"rising, x speed below 0: stored as 0", 0, 5, 3, 0, 0, 0xFFFF0000u, 0xFFFFC000u, 0xFFFA0000u, 0x4000,
         0x00A00000, 0, X0, 0xFFFA4000u, 0x00A00000 + 0xFFFA4000u, 0x4000, 5, 0},
        {"falling: the gravity 0.1875, x stays", 0, 7, 3, 0, 0, 0x30000, 0xFFFFC000u, 0, 0x4000, 0x00A00000,
         0x30000, X0, 0x3000, 0x00A03000, 0x3000, 7, 0},
        {"ground reached off a held frame: falls through", 0, 7, 3, 0, 0, 0, 0, 0x10000, 0x4000, 0x00BF0000,
         0, X0, 0x13000, 0x00BF0000 + 0x13000, 0x3000, 7, 0},
        {"ground reached on the held frame: lands", 0, 7, 255, 1, 0, 0, 0, 0x10000, 0x4000, 0x00BF0000, 0, X0,
         0x13000, FL, 0x3000, 8, vs::F_06079724},
        {"exactly on the ground counts", 0, 7, 255, 0, 0, 0, 0, 0x10000, 0x3000, FL - 0x13000, 0, X0, 0x13000,
         FL, 0x3000, 8, vs::F_06079724},
        {"landed: only the end check", 1, 9, 255, 0, 0, 0x50000, 0, 0x10000, 0x4000, FL + 0x100000, 0x50000,
         X0, 0x10000, FL + 0x100000, 0x4000, 9, 0},
        {"landed at the end: standing", 1, 9, 255, 1, 0, 0, 0, 0, 0, FL, 0, X0, 0, FL, 0, 9, vs::F_0606BAF8},
    };
    for (const flight &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606BAF8);
        f.stub(vs::F_06079724);
        f.put32(A + act::FLOOR, FL);
        f.put32(A + act::X, X0);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x180);
        f.put16(A + 174, 21);
        f.put8(A + act::PHASE, r.landed);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + 92, r.len);
        f.put8(A + act::ANIM_END, r.end);
        f.put8(A + act::FACING, r.facing);
        // Any nonzero value would do: it lets the landing rows see the timer being reset.
        f.put16(A + act::FRAME_TIMER, 3);
        f.put32(A + act::VX, r.vx);
        f.put32(A + act::AX, r.ax);
        f.put32(A + act::VHEIGHT, r.vy);
        f.put32(A + act::AHEIGHT, r.ay);
        f.put32(A + act::HEIGHT, r.y);
        f.c.r[4] = A;
        f.run(JUMP);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(r.want_vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(r.want_vy));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(r.want_y));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(r.want_ay));
        EXPECT_EQ(f.get8(A + act::FRAME), r.want_frame);
        // Fatal on a mismatch, because the checks below read the first recorded call.
        ASSERT_EQ(f.calls.size(), r.tail ? 1u : 0u);
        if (!r.tail) continue;
        EXPECT_EQ(f.calls[0].addr, r.tail);
        if (r.tail == vs::F_0606BAF8) {
            EXPECT_EQ(f.calls[0].r[4], A);
            continue;
        }
        // The landing: timer 0, one more landing, the request from the landed fighter.
        EXPECT_EQ(f.calls[0].r[4], vs::SPAWN_REQUEST);
        EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
        EXPECT_EQ(f.get8(A + act::PHASE), 1u);
        EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 4), X0);
        // The floor height, not the 0x00C03000 the fall had reached, so the request is filled in
        // after the height has been corrected.
        EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 8), FL);
        EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 12), 0x00300000u);
        EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 42), 0x180u);
        EXPECT_EQ(f.get8(vs::SPAWN_REQUEST + 55), 0u);
        EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 46), 21u);
    }
}

// Inner entries with their step's registers: the landing's field copy from R0 = 124, R5 the request
// (a negative facing byte copied as it is), and the move-back step with R2 the speed, R6 the x.
TEST(VsKind8C60Jump, InnerEntries) {
    {
        guest_fixture f(&vs_module);
        f.stub(vs::F_06079724);
        // Each field gets a different value, so a copy that mixed up two of them would be noticed.
        // The bytes 0x80 and 0xFFFE also show that sign bits come through unchanged.
        f.put32(A + act::X, 0x11110000);
        f.put32(A + act::HEIGHT, 0x22220000);
        f.put32(A + act::DEPTH, 0x33330000);
        f.put16(A + act::SCALE, 0x1FF);
        f.put8(A + act::FACING, 0x80);
        f.put16(A + 174, 0xFFFE);
        f.c.r[0] = 124;
        f.c.r[4] = A;
        f.c.r[5] = vs::SPAWN_REQUEST;
        f.run_raw(vs::F_06099554);
        EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 4), 0x11110000u);
        EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 8), 0x22220000u);
        EXPECT_EQ(f.get32(vs::SPAWN_REQUEST + 12), 0x33330000u);
        EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 42), 0x1FFu);
        EXPECT_EQ(f.get8(vs::SPAWN_REQUEST + 55), 0x80u);
        EXPECT_EQ(f.get16(vs::SPAWN_REQUEST + 46), 0xFFFEu);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].r[4], vs::SPAWN_REQUEST);
    }
    {
        guest_fixture f(&vs_module);
        f.put32(A + act::AHEIGHT, 0x1000);
        f.put32(A + act::VHEIGHT, 0xFFFF0000u);
        f.put32(A + act::HEIGHT, 0x00100000);
        f.put32(A + act::FLOOR, 0x00C00000);
        f.c.r[2] = 0x20000;
        // The x field in the record is left unset, so the expected 0x004E0000 (0x00500000 -
        // 0x20000) shows that the step works from R6 and R2.
        f.c.r[6] = 0x00500000;
        f.c.r[4] = A;
        f.run(vs::F_060994DC);
        EXPECT_EQ(f.get32(A + act::X), 0x004E0000u);
        // -1.0 + 0.0625 is 0xFFFF1000, and adding that to the height 0x00100000 gives 0x000F1000.
        // The floor is far below, so no landing comes into it.
        EXPECT_EQ(f.get32(A + act::VHEIGHT), 0xFFFF1000u);
        EXPECT_EQ(f.get32(A + act::HEIGHT), 0x000F1000u);
    }
}

}  // namespace
