// The transformation of ST032.BIN's fifth kind's first type (its motion mode 26), which ST032.BIN holds at
// the model's addresses and ST082.BIN 0xFD0 lower (one body for both): lightning in the first four
// frames, the flash and the glow object at frame 4, the hand-over to types 70 and 71 at the animation's
// end, and the motion step that sends mode 26 there. Each module's test names its module and shift and
// runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"

// Only the st032 addresses go through at(); those of game and k0 are used as they stand, because
// the shift belongs to the stage module alone.
struct stage_transform {
    const sh2_module *m;
    // Unsigned, so a lower holder relies on wrap-around: 0xFD0 lower is a shift of 0xFFFFF030, and
    // 0x060A4654 becomes 0x060A3684.
    uint32_t shift;  // the module's address of a model address a is a + shift
    uint32_t at(uint32_t a) const { return a + shift; }
};

namespace stage_transform_cases {

// A is the actor, P its linked part, GLOW the record the stubbed allocator returns and SUB a
// stand-alone address for the sub-task. A and P lie 0x400 apart, so their 440-byte fills don't
// overlap.
constexpr uint32_t A = 0x060C5000u, P = 0x060C5400u, GLOW = 0x06033000u, SUB = 0x06034000u;
// Recognisable values for the caller's saved registers. Finding them again after a run from an
// inner entry shows that the routine's epilogue unwound the frame it was given.
constexpr uint32_t OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u;
// LINE is the routine that receives each lightning line, LINES the 28-byte request it is handed in
// R4: start point at +0, +4 and +8, end point at +12, +16 and +20, colour at +24 and a further
// word at +26.
const uint32_t LINE = game::F_0606F9C2, LINES = game::EFFECT_REQUEST;

// Leaves out the random, remainder and absolute-value helpers, so the expected lists name just the
// calls with a visible effect. The draws are checked separately through their count. Positions in
// this list match those in f.calls only while no helper call comes before them.
inline std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_06012336 && c.addr != k0::F_0601B86C && c.addr != k0::F_0601BBBC)
            v.push_back(c.addr);
    return v;
}

// Sets up a fresh fixture with the values the expectations below are worked from. Tests call it
// first and then override single fields or stubs, since a later put or stub replaces what is set
// here.
inline void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.fill(P, P + 440, 0);
    f.put32(A + act::X, 0x00500000u);
    f.put32(A + act::HEIGHT, 0x00300000u);
    // The floor (52.0) differs from the actor's height (48.0), so a check can tell which of the
    // two the glow was placed at.
    f.put32(A + act::FLOOR, 0x00340000u);
    f.put32(A + act::DEPTH, 0x00120000u);
    // The lightning's reach is this scale times 0x5000, which is 0.3125 in 16.16: 2 gives 0xA000,
    // so a line starts at 0x00300000 - 0xA000 = 0x002F6000.
    f.put16(A + act::SCALE_Y, 2);
    // The glow must come out at four times this scale, 0x480, and with the depth bias one lower
    // than the actor's, 6 for 7.
    f.put16(A + act::SCALE, 0x0120);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put32(A + act::PART2, P);
    // Picks the actor's entry in the table of sub-tasks: slot 5 is the long word at STORY_SUBTASKS
    // + 20.
    f.put8(A + act::SLOT, 5);
    f.put8(A + act::MOTION, 26);
    // A marker for the request: a field that still reads 0xEE bytes after a run was not written by
    // it.
    f.fill(LINES, LINES + 28, 0xEE);
    for (uint32_t s : {LINE, k0::F_060082B4, game::F_06063760, game::F_06063796, game::F_0606CCFC,
                       game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_06061C5E,
                       game::F_0606C5F0, game::F_0606C612, k0::F_06005D28, k0::F_060093FA})
        f.stub(s);
    // Stands in for the unsigned remainder, divisor in R0 and dividend in R1, result in R0. The
    // colour draw uses it with 6, so a draw of 7 leaves 1 and the colour is 81 + 1 = 82. A zero
    // divisor gives 0 here, which keeps the host from dividing by zero.
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] == 0 ? 0u : c.r[1] % c.r[0]; });
    // The absolute value of R4, negated in unsigned arithmetic so that 0x80000000 maps to itself
    // without signed overflow on the host.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // This 2 must turn up again in R6 of the call to F_06009478, which shows that the first call's
    // result is passed on to the second.
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, GLOW);
    f.c.r[4] = A;
}

// The random numbers of a table row, in order.
inline void draws(guest_fixture &f, const std::vector<uint32_t> &script, size_t &drawn) {
    f.stub(k0::F_06012336, [&script, &drawn](sh2_ctx &x) {
        // The assertion leaves the lambda before the script is read past its end, with R0
        // unchanged; the guest code then runs on and the test is already marked as failed.
        ASSERT_LT(drawn, script.size()) << "a draw beyond the script";
        x.r[0] = script[drawn++];
    });
}

// The frame of the transformation (R14 .. R9, PR) as its prologue leaves it.
inline void push_frame(guest_fixture &f) {
    for (uint32_t i = 0; i < 6; ++i) f.push_arg(OWN_R14 + 4u * i);
    f.push_arg(OWN_PR);
}

// The motion step: mode 26 to the transformation, every other mode to GAME.BIN's step, by a tail jump.
inline void motion_step(const stage_transform &k) {
    // 25 and 27 are the neighbours of 26, so a range test in place of an equality test would fail
    // here; 0 and 17 lie further off.
    for (const uint32_t mode : {26u, 25u, 27u, 0u, 17u}) {
        SCOPED_TRACE(mode);
        guest_fixture f(k.m);
        actor(f);
        // The transformation itself is stubbed too, so this test sees the choice of target and
        // nothing of what the target does.
        f.stub(k.at(st032::F_060A4654));
        f.stub(game::F_0606943C);
        f.put8(A + act::MOTION, mode);
        f.run(k.at(st032::F_060A4944));
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(mode == 26 ? k.at(st032::F_060A4654) : game::F_0606943C));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        // PR is still the fixture's own return address, which a call from within the step would
        // have replaced.
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
    }
}

// Frames 0 to 3: two rolls of one in 16, each success two lines of one colour (81 to 86) from 0.3125 of the
// scaled height above the feet down to them.
inline void lightning(const stage_transform &k) {
    struct row {
        const char *name;
        uint32_t frame, timer;
        // Order: first roll, its colour if it succeeded, second roll, its colour if that
        // succeeded. The first row reads 0x30 (hit), 7 (7 % 6 = 1, colour 82), 0x10 (hit), 0x1D
        // (29 % 6 = 5, colour 86).
        std::vector<uint32_t> script;
        // Each success adds its colour twice, as its two lines share one draw.
        std::vector<uint32_t> colours;  // one per line
    };
    const row rows[] = {
        {"frame 0, both succeed: four lines", 0, 0, {0x30, 7, 0x10, 0x1D}, {82, 82, 86, 86}},
        {"frame 3, the second succeeds", 3, 9, {0x31, 0x20, 0x06}, {81, 81}},
        {"frame 1, the first succeeds", 1, 0, {0xF0, 0x0B, 0x0F}, {86, 86}},
        {"frame 2, none", 2, 0, {0x0F, 0xFFFFFFF1u}, {}},
        {"frame 5: no roll", 5, 0, {}, {}},
        {"frame 4 at a later tick: nothing", 4, 1, {}, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(k.m);
        actor(f);
        size_t drawn = 0;
        draws(f, w.script, drawn);
        f.put8(A + act::FRAME, w.frame);
        // The row with timer 9 still rolls, so the lightning is not tied to a frame's first tick;
        // the frame 4 row with timer 1 shows that the flash is.
        f.put16(A + act::FRAME_TIMER, w.timer);
        std::vector<uint32_t> colours;
        // The colour has to be taken during the call: the lines reuse one request block, so after
        // the run it holds just the last line's values.
        f.stub(LINE, [&](sh2_ctx &x) {
            EXPECT_EQ(gt_hex(x.r[4]), gt_hex(LINES));
            colours.push_back(f.get16(LINES + 24));
        });
        f.run(k.at(st032::F_060A4654));
        EXPECT_EQ(colours, w.colours);
        // Fewer draws than scripted would mean a roll or a colour was skipped, even if the colours
        // happen to agree.
        EXPECT_EQ(drawn, w.script.size());
        EXPECT_EQ(order(f), std::vector<uint32_t>(w.colours.size(), LINE));
        // These read the request as the last line left it. Start and end share X and depth, and
        // the end lies at the actor's own height, so the line is vertical.
        if (!w.colours.empty()) {
            EXPECT_EQ(gt_hex(f.get32(LINES + 0)), "00500000");
            EXPECT_EQ(gt_hex(f.get32(LINES + 4)), "002F6000");  // 2 x 0x5000 above
            EXPECT_EQ(gt_hex(f.get32(LINES + 8)), "00120000");
            EXPECT_EQ(gt_hex(f.get32(LINES + 12)), "00500000");
            EXPECT_EQ(gt_hex(f.get32(LINES + 16)), "00300000");
            EXPECT_EQ(gt_hex(f.get32(LINES + 20)), "00120000");
            EXPECT_EQ(f.get16(LINES + 26), 4u);
        } else {
            // With no line drawn the request keeps its fill, so the routine must not prepare it
            // before a roll has succeeded.
            EXPECT_EQ(f.get16(LINES + 26), 0xEEEEu);
        }
    }
}

// Frame 4's first tick: sound 38, the ramp toward base + 255, the glow object on the floor; without a
// free record the sound and the ramp still happen.
inline void flash(const stage_transform &k) {
    for (const bool room : {true, false}) {
        SCOPED_TRACE(room ? "a free record" : "none free");
        guest_fixture f(k.m);
        actor(f);
        // The script is empty because this path must not draw; the count is checked at the end of
        // the case with a record.
        f.random_script({});
        // Overrides the allocator's answer from actor(), so it has to come after that call.
        if (!room) f.stub_ret(k0::F_06009478, 0);
        // The glow is filled over the 212 bytes that the routine asks for, so the stores checked
        // below can be told from fields left alone.
        f.fill(GLOW, GLOW + 212, 0xEE);
        // Cleared first, so that the 0x63 expected later is known to be written by this run.
        f.put16(k0::ZFX2_OFFSET_ENABLE, 0);
        f.put8(A + act::FRAME, 4);
        // The actor faces 1 while the glow must end up with 0, which shows that the facing is set
        // and not copied.
        f.put8(A + act::FACING, 1);
        f.run(k.at(st032::F_060A4654));
        std::vector<uint32_t> want = {k0::F_060082B4, game::F_06063760, game::F_06063796, k0::F_060094F4,
                                      k0::F_06009478};
        if (room)
            want.insert(want.end(), {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C});
        // Asserted, since the checks below index f.calls by these positions. They read the
        // unfiltered list, which works because no helper call comes in between on this path.
        ASSERT_EQ(order(f), want);
        EXPECT_EQ(f.calls[0].r[4], 38u);
        // The three components of the ramp are 255 here; at the hand-over the same routine gets 0
        // for each, which takes the ramp back. The second ramp call has the same arguments in both
        // places: 0, 120 and two fixed addresses.
        EXPECT_EQ(f.calls[1].r[4], 255u);
        EXPECT_EQ(f.calls[1].r[5], 255u);
        EXPECT_EQ(f.calls[1].r[6], 255u);
        EXPECT_EQ(f.calls[2].r[4], 0u);
        EXPECT_EQ(f.calls[2].r[5], 120u);
        EXPECT_EQ(gt_hex(f.calls[2].r[6]), "0601DE34");
        EXPECT_EQ(gt_hex(f.calls[2].r[7]), "0601DE3A");
        // The record's size, passed to the routine whose result then selects the run to take.
        EXPECT_EQ(f.calls[3].r[4], 212u);
        EXPECT_EQ(gt_hex(f.calls[4].r[4]), "000000B0");
        EXPECT_EQ(gt_hex(f.calls[4].r[5]), "00000210");
        EXPECT_EQ(f.calls[4].r[6], 2u);
        EXPECT_EQ(gt_hex(f.calls[4].r[7]), gt_hex(game::F_06077D06));
        EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
        if (!room) {
            // The allocator's 0 must stop the set-up. GLOW still holds its fill, and the loop goes
            // on because calls 5 to 8 don't exist in this case.
            EXPECT_EQ(f.get16(GLOW + obj::COLOUR), 0xEEEEu);
            continue;
        }
        // The four set-up calls get the record and its blocks at +76, +100 and +120, in ascending
        // order and before the fields are checked for their final values.
        EXPECT_EQ(gt_hex(f.calls[5].r[4]), gt_hex(GLOW));
        EXPECT_EQ(gt_hex(f.calls[6].r[4]), gt_hex(GLOW + 76));
        EXPECT_EQ(gt_hex(f.calls[7].r[4]), gt_hex(GLOW + 100));
        EXPECT_EQ(gt_hex(f.calls[8].r[4]), gt_hex(GLOW + 120));
        EXPECT_EQ(gt_hex(f.get32(GLOW + obj::X)), "00500000");
        EXPECT_EQ(gt_hex(f.get32(GLOW + obj::HEIGHT)), "00340000");  // on the floor
        EXPECT_EQ(gt_hex(f.get32(GLOW + obj::DEPTH)), "00120000");
        EXPECT_EQ(f.get16(GLOW + obj::COLOUR), 0x1850u);
        EXPECT_EQ(f.get16(GLOW + obj::SCALE), 0x480u);
        EXPECT_EQ(f.get8(GLOW + obj::FACING), 0u);
        EXPECT_EQ(f.get16(GLOW + obj::DEPTH_BIAS), 6u);
        EXPECT_EQ(f.get16(GLOW + obj::COUNTER), 0x100u);
        EXPECT_EQ(f.draws(), 0);
    }
}

// The animation's end (even at frame 4's first tick): the ramp back, the sub-task replaced when the slot
// has one, the actor and its part retyped 70 and 71 and set up again, action 1 with motion mode 1.
inline void hand_over(const stage_transform &k) {
    for (const bool with_sub : {true, false}) {
        SCOPED_TRACE(with_sub ? "with a sub-task" : "without one");
        guest_fixture f(k.m);
        actor(f);
        f.random_script({});
        // The 128 bytes are 32 long words, one per slot; a zero entry means that the slot has no
        // sub-task, and the free and the new start are then both skipped.
        f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
        if (with_sub) f.put32(k0::STORY_SUBTASKS + 4 * 5, SUB);
        // The two words give the new colours: the actor takes 0x1234 and the part 0x5678, each
        // into both its current and its base colour. Different values show a mix-up of the two.
        f.put16(game::TYPE70_CHARS, 0x1234);
        f.put16(game::TYPE71_CHARS, 0x5678);
        f.put8(A + act::ANIM_END, 1);
        // With the timer at 0 this would be the flash's tick. The expected list has no sound and
        // no allocation, so the end flag must be looked at before the frame.
        f.put8(A + act::FRAME, 4);
        // Both states start at 1 so that clearing them is visible on the actor and on the part.
        f.put16(A + act::STATE, 1), f.put16(P + act::STATE, 1);
        f.put8(A + act::CROUCH, 1), f.put8(A + act::KIND, 69), f.put8(A + act::ACTION, 68);
        f.run(k.at(st032::F_060A4654));
        std::vector<uint32_t> want = {game::F_06063760, game::F_06063796};
        if (with_sub) want.insert(want.end(), {k0::F_060093FA, game::F_06061C5E});
        // The releases come first, the actor's and then the part's, and the two calls that set the
        // actor up again follow the retyping.
        want.insert(want.end(), {k0::F_06005D28, k0::F_06005D28, game::F_0606C5F0, game::F_0606C612});
        ASSERT_EQ(order(f), want);
        // The OR is 0 just when the three arguments are 0, so one check covers them.
        EXPECT_EQ(f.calls[0].r[4] | f.calls[0].r[5] | f.calls[0].r[6], 0u);
        EXPECT_EQ(f.calls[1].r[4], 0u);
        EXPECT_EQ(f.calls[1].r[5], 120u);
        EXPECT_EQ(gt_hex(f.calls[1].r[6]), "0601DE34");
        EXPECT_EQ(gt_hex(f.calls[1].r[7]), "0601DE3A");
        // The position of the first release: 2 after the two ramp calls, or 4 when the free and
        // the new start of the sub-task come in between.
        size_t i = 2;
        if (with_sub) {
            EXPECT_EQ(gt_hex(f.calls[2].r[4]), gt_hex(SUB));
            EXPECT_EQ(gt_hex(f.calls[3].r[4]), gt_hex(A));
            EXPECT_EQ(f.calls[3].r[5], 43u);
            i = 4;
        }
        // The releases are handed the block at +16 of each record, the set-up calls the actor
        // itself.
        EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(f.calls[i + 1].r[4]), gt_hex(P + 16));
        EXPECT_EQ(gt_hex(f.calls[i + 2].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[i + 3].r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::KIND), 70u);
        EXPECT_EQ(f.get8(P + act::KIND), 71u);
        EXPECT_EQ(f.get16(A + act::COLOUR), 0x1234u);
        EXPECT_EQ(f.get16(A + act::BASE_COLOUR), 0x1234u);
        EXPECT_EQ(f.get16(P + act::COLOUR), 0x5678u);
        EXPECT_EQ(f.get16(P + act::BASE_COLOUR), 0x5678u);
        EXPECT_EQ(f.get16(A + act::GAUGE_MAX), 0xFFFFu);
        EXPECT_EQ(f.get16(A + act::POINTS_MAX), 0xFFFFu);
        EXPECT_EQ(f.get16(A + act::STATE), 0u);
        EXPECT_EQ(f.get16(P + act::STATE), 0u);
        EXPECT_EQ(f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
    }
}

// The inner entries run on from the registers and the frame the routine has built (a holder that has
// them as rows).
inline void inner_entries(const stage_transform &k) {
    {
        // Entering here skips the saving of the registers and the copy of R4, so the test supplies
        // the frame, the actor in R14 and the offset of the end flag in R0 for the load.
        SCOPED_TRACE("past the prologue: the end flag read by R0 from R14");
        guest_fixture f(k.m);
        actor(f);
        f.random_script({});
        f.put8(A + act::ANIM_END, 1);
        push_frame(f);
        f.c.r[14] = A;
        f.c.r[0] = act::ANIM_END;
        // The result of run_raw is compared with OWN_PR, so the routine must leave through the
        // frame's saved PR and not through the fixture's own return address.
        EXPECT_EQ(gt_hex(f.run_raw(k.at(st032::F_060A4666))), gt_hex(OWN_PR));
        EXPECT_EQ(f.get8(A + act::KIND), 70u);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
    }
    {
        SCOPED_TRACE("from the second ramp call on");
        guest_fixture f(k.m);
        actor(f);
        f.random_script({});
        // An empty table keeps the sub-task calls out, so the expected list goes from the second
        // ramp call straight to the releases.
        f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
        push_frame(f);
        f.c.r[14] = A;
        // R12 holds the zero that the code from here on uses as a ready constant, so an entry past
        // its loading has to bring it along.
        f.c.r[12] = 0;
        EXPECT_EQ(gt_hex(f.run_raw(k.at(st032::F_060A467C))), gt_hex(OWN_PR));
        EXPECT_EQ(order(f), (std::vector<uint32_t>{game::F_06063796, k0::F_06005D28, k0::F_06005D28,
                                                   game::F_0606C5F0, game::F_0606C612}));
        EXPECT_EQ(f.get8(P + act::KIND), 71u);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
    }
    {
        // The draw for the first roll is taken as done: R0 holds 0x40, a multiple of 16, so the
        // roll succeeds without using the script.
        SCOPED_TRACE("the first roll from the random number in R0");
        guest_fixture f(k.m);
        actor(f);
        size_t drawn = 0;
        const std::vector<uint32_t> script = {3, 0x21};  // the colour (84), then the second roll (fails)
        draws(f, script, drawn);
        std::vector<uint32_t> colours;
        f.stub(LINE, [&](sh2_ctx &) { colours.push_back(f.get16(LINES + 24)); });
        f.put8(A + act::FRAME, 2);
        push_frame(f);
        f.c.r[14] = A;
        f.c.r[13] = LINES;
        f.c.r[12] = 0;
        // The lightning keeps its three routines in R9 to R11 and calls them from there, so an
        // entry in its middle needs them loaded. R13 likewise holds the request that each line is
        // written to.
        f.c.r[9] = LINE;
        f.c.r[10] = k0::F_06012336;
        f.c.r[11] = k0::F_0601BBBC;
        f.c.r[4] = 15;
        f.c.r[0] = 0x40;
        EXPECT_EQ(gt_hex(f.run_raw(k.at(st032::F_060A4776))), gt_hex(OWN_PR));
        EXPECT_EQ(drawn, script.size());
        // The scripted 3 gives 81 + 3 = 84 for both lines; the second roll's 0x21 adds none.
        EXPECT_EQ(colours, (std::vector<uint32_t>{84, 84}));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
    }
}

// Without a linked part (+432 = 0) nothing is released through the zero link: one release (the
// actor's own), the rest of the hand-over as with a part.
inline void hand_over_without_a_part(const stage_transform &k) {
    guest_fixture f(k.m);
    actor(f);
    f.random_script({});
    f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
    f.put32(A + act::PART2, 0);
    f.put8(A + act::ANIM_END, 1);
    f.run(k.at(st032::F_060A4654));
    ASSERT_EQ(order(f), (std::vector<uint32_t>{game::F_06063760, game::F_06063796, k0::F_06005D28,
                                               game::F_0606C5F0, game::F_0606C612}));
    EXPECT_EQ(gt_hex(f.calls[2].r[4]), gt_hex(A + 16));
    EXPECT_EQ(f.get8(A + act::KIND), 70u);
    EXPECT_EQ(f.get8(A + act::ACTION), 1u);
}

// The further inner entries a holder has as rows (ST183.BIN's burst kind), each run on from the
// registers it names with the frame built (R14 = the actor, R12 = 0; in the lightning R9 .. R11 the
// line, random and absolute-value routines, R13 = the request).
inline void more_inner_entries(const stage_transform &k) {
    struct row {
        const char *name;
        uint32_t entry;
        // A plain function pointer, so the row's lambda can't capture; it can use just its
        // argument and namespace constants such as P and LINES.
        void (*regs)(sh2_ctx &);
        std::vector<uint32_t> script;   // the random numbers drawn
        std::vector<uint32_t> calls;    // in order, the draws and the arithmetic aside
        std::vector<uint32_t> colours;  // one per line
    };
    // The common end of the paths that still release both records. Entries past the actor's
    // release list their calls in full with one release, those past both with none.
    const std::vector<uint32_t> tail = {k0::F_06005D28, k0::F_06005D28, game::F_0606C5F0, game::F_0606C612};
    // Takes its list by value and returns the extended copy, so tail itself stays as it is from
    // row to row.
    auto with = [&](std::vector<uint32_t> head) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const row rows[] = {
        {"the end, R2 = 0x63",
         st032::F_060A4670,
         [](sh2_ctx &c) { c.r[2] = 0x63; },
         {},
         with({game::F_06063760, game::F_06063796}),
         {}},
        {"the end's store of R2 at R3",
         st032::F_060A4674,
         [](sh2_ctx &c) { c.r[2] = 0x55, c.r[3] = k0::ZFX2_OFFSET_ENABLE, c.r[6] = 0; },
         {},
         with({game::F_06063760, game::F_06063796}),
         {}},
        {"the second ramp call, R5 as found",
         st032::F_060A4682,
         [](sh2_ctx &c) { c.r[3] = game::F_06063796, c.r[5] = 7; },
         {},
         with({game::F_06063796}),
         {}},
        {"the old sub-task freed: the new one",
         st032::F_060A46A0,
         [](sh2_ctx &) {},
         {},
         with({game::F_06061C5E}),
         {}},
        {"the retyping, R3 = a word, R1 = the maxima",
         st032::F_060A46B4,
         [](sh2_ctx &c) { c.r[3] = game::TYPE71_CHARS, c.r[1] = 0x1357; },
         {},
         {k0::F_06005D28, game::F_0606C5F0, game::F_0606C612},
         {}},
        {"the actor's state from R0, the part's release by R2",
         st032::F_060A46D2,
         [](sh2_ctx &c) { c.r[0] = 9, c.r[2] = k0::F_06005D28; },
         {},
         {k0::F_06005D28, game::F_0606C5F0, game::F_0606C612},
         {}},
        {"the part's retyping from R3",
         st032::F_060A46E6,
         [](sh2_ctx &c) { c.r[13] = P, c.r[0] = act::KIND, c.r[3] = 72, c.r[2] = game::TYPE71_CHARS; },
         {},
         {game::F_0606C5F0, game::F_0606C612},
         {}},
        {"the action from R4", st032::F_060A4704, [](sh2_ctx &c) { c.r[4] = 3; }, {}, {}, {}},
        {"the lightning's start",
         st032::F_060A4768,
         [](sh2_ctx &) {},
         {0x10, 2, 0x01},
         {LINE, LINE},
         {83, 83}},
        {"the first roll's lines, R2 = the depth",
         st032::F_060A47B4,
         [](sh2_ctx &c) { c.r[2] = 0x00990000u, c.r[0] = 4; },
         {1, 3},
         {LINE, LINE},
         {82, 82}},
        {"the colour draw's delay slot: 6 as the remainder",
         st032::F_060A47C0,
         [](sh2_ctx &c) { c.r[0] = 1; },
         {1},
         {LINE, LINE},
         {87, 87}},
        {"the second roll's lines past +0",
         st032::F_060A47F8,
         [](sh2_ctx &c) { c.r[0] = act::SCALE_Y, c.r[2] = 0x00100000u; },
         {4},
         {LINE, LINE},
         {85, 85}},
        {"the second roll's colour from R0",
         st032::F_060A482E,
         [](sh2_ctx &c) { c.r[0] = 90, c.r[4] = LINES; },
         {},
         {LINE, LINE},
         {90, 90}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(k.m);
        actor(f);
        size_t drawn = 0;
        draws(f, w.script, drawn);
        std::vector<uint32_t> colours;
        f.stub(LINE, [&](sh2_ctx &x) {
            EXPECT_EQ(gt_hex(x.r[4]), gt_hex(LINES));
            colours.push_back(f.get16(LINES + 24));
        });
        // With the table empty, a path that looks the sub-task up finds none. The row that enters
        // after the old one was freed still starts the new one, because it lies past that test.
        f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
        f.put16(game::TYPE70_CHARS, 0x1234);
        f.put16(game::TYPE71_CHARS, 0x5678);
        f.put16(A + act::STATE, 1);
        // Frame 2 is within the lightning's range, which matters for the row that enters at the
        // lightning's start.
        f.put8(A + act::FRAME, 2);
        push_frame(f);
        f.c.r[14] = A;
        f.c.r[12] = 0;
        f.c.r[9] = LINE;
        f.c.r[10] = k0::F_06012336;
        f.c.r[11] = k0::F_0601BBBC;
        f.c.r[13] = LINES;
        // Comes after the common registers so that a row can replace them, as the part's retyping
        // does when it puts P in R13 in place of the request.
        w.regs(f.c);
        EXPECT_EQ(gt_hex(f.run_raw(k.at(w.entry))), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(drawn, w.script.size());
        EXPECT_EQ(colours, w.colours);
        // The odd 0x55 shows that the value comes from R2 and is not the constant 0x63 loaded
        // again.
        if (w.entry == st032::F_060A4674) {
            EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 0x55u);
        }
        // The normal path has 120 here; 7 surviving to the call means that this entry lies past
        // the loading of R5.
        if (w.entry == st032::F_060A4682) {
            EXPECT_EQ(f.calls[0].r[5], 7u);
        }
        if (w.entry == st032::F_060A46A0) {
            EXPECT_EQ(f.calls[0].r[5], 43u);
        }
        // R3 names the word of type 71, so the actor gets 0x5678 where the whole path gives
        // 0x1234, while its type is still 70. The maximum comes from R1 in the same way.
        if (w.entry == st032::F_060A46B4) {
            EXPECT_EQ(f.get16(A + act::COLOUR), 0x5678u);
            EXPECT_EQ(f.get16(A + act::GAUGE_MAX), 0x1357u);
            EXPECT_EQ(f.get8(A + act::KIND), 70u);
        }
        // The actor's type stays 0 because its store lies before this entry; the state is taken
        // from R0, and the part is still retyped in full.
        if (w.entry == st032::F_060A46D2) {
            EXPECT_EQ(f.get16(A + act::STATE), 9u);
            EXPECT_EQ(f.get8(A + act::KIND), 0u);
            EXPECT_EQ(f.get8(P + act::KIND), 71u);
        }
        if (w.entry == st032::F_060A46E6) {
            EXPECT_EQ(f.get8(P + act::KIND), 72u);
        }
        // One register feeds both fields, so the action and the motion mode end up equal; the
        // normal path has 1 in it.
        if (w.entry == st032::F_060A4704) {
            EXPECT_EQ(f.get8(A + act::ACTION), 3u);
            EXPECT_EQ(f.get8(A + act::MOTION), 3u);
        }
        // One value goes to both ends of the line: 0x0099 in place of the actor's depth 0x0012
        // shows that R2 is used without reading the actor again.
        if (w.entry == st032::F_060A47B4) {
            EXPECT_EQ(gt_hex(f.get32(LINES + 8)), "00990000");
            EXPECT_EQ(gt_hex(f.get32(LINES + 20)), "00990000");
        }
        if (w.entry == st032::F_060A47F8) {
            EXPECT_EQ(gt_hex(f.get32(LINES + 0)), "EEEEEEEE");  // written before this point
            EXPECT_EQ(gt_hex(f.get32(LINES + 4)), "00200000");
        }
    }
}

// Past the actor's slot release (the model's 060A46B0, for a holder that has it as a row): the retyping
// to 70 and 71 from the type words, the part's release and the stand, no release of the actor's own
// slots again.
inline void released_entry(const stage_transform &k) {
    guest_fixture f(k.m);
    actor(f);
    f.random_script({});
    f.put16(game::TYPE70_CHARS, 0x1234);
    f.put16(game::TYPE71_CHARS, 0x5678);
    f.put16(A + act::STATE, 1), f.put16(P + act::STATE, 1);
    push_frame(f);
    f.c.r[14] = A;
    f.c.r[12] = 0;
    EXPECT_EQ(gt_hex(f.run_raw(k.at(st032::F_060A46B0))), gt_hex(OWN_PR));
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
    // The single release must be the part's, which its argument P + 16 confirms.
    EXPECT_EQ(order(f), (std::vector<uint32_t>{k0::F_06005D28, game::F_0606C5F0, game::F_0606C612}));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(P + 16));
    EXPECT_EQ(f.get8(A + act::KIND), 70u);
    EXPECT_EQ(f.get8(P + act::KIND), 71u);
    EXPECT_EQ(f.get16(A + act::COLOUR), 0x1234u);
    EXPECT_EQ(f.get16(P + act::BASE_COLOUR), 0x5678u);
    EXPECT_EQ(f.get16(A + act::GAUGE_MAX), 0xFFFFu);
    EXPECT_EQ(f.get16(A + act::POINTS_MAX), 0xFFFFu);
    EXPECT_EQ(f.get16(A + act::STATE), 0u);
    EXPECT_EQ(f.get16(P + act::STATE), 0u);
    EXPECT_EQ(f.get8(A + act::ACTION), 1u);
    EXPECT_EQ(f.get8(A + act::MOTION), 1u);
}

// The end path's further inner entries (ST193.BIN's), each with the frame built (R14 = the actor, R12 =
// 0): the end flag's branch by T, the old sub-task's free through R3, the retyping's -1, the +244 store
// from R0 and R1, past the part's release, and the closing stores alone.
inline void end_path_entries(const stage_transform &k) {
    struct row {
        const char *name;
        uint32_t entry;
        // Matters for the row with T clear: frame 5 has neither lightning nor flash, so the
        // running path is entered and leaves again without a call or a draw.
        uint8_t frame;
        void (*regs)(sh2_ctx &);
        std::vector<uint32_t> calls;  // in order, the arithmetic aside
    };
    const std::vector<uint32_t> tail = {k0::F_06005D28, k0::F_06005D28, game::F_0606C5F0, game::F_0606C612};
    auto with = [&](std::vector<uint32_t> head) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const row rows[] = {
        {"the end flag's branch, T set: the end path", st032::F_060A466A, 2, [](sh2_ctx &c) { c.t = 1; },
         with({game::F_06063760, game::F_06063796})},
        {"the end flag's branch, T clear: the running path (frame 5: nothing)",
         st032::F_060A466A,
         5,
         [](sh2_ctx &c) { c.t = 0; },
         {}},
        {"the old sub-task's free through R3", st032::F_060A469C, 2,
         [](sh2_ctx &c) { c.r[3] = k0::F_060093FA, c.r[4] = SUB; }, with({k0::F_060093FA, game::F_06061C5E})},
        {"the retyping's -1, R3 = a word",
         st032::F_060A46B2,
         2,
         [](sh2_ctx &c) { c.r[3] = game::TYPE71_CHARS; },
         {k0::F_06005D28, game::F_0606C5F0, game::F_0606C612}},
        {"the +244 store from R0 and R1",
         st032::F_060A46CE,
         2,
         [](sh2_ctx &c) { c.r[0] = act::POINTS_MAX, c.r[1] = 0x1357, c.r[2] = k0::F_06005D28; },
         {k0::F_06005D28, game::F_0606C5F0, game::F_0606C612}},
        {"past the part's release",
         st032::F_060A46DE,
         2,
         [](sh2_ctx &c) { c.r[13] = P; },
         {game::F_0606C5F0, game::F_0606C612}},
        {"the closing stores alone", st032::F_060A4700, 2, [](sh2_ctx &) {}, {}},
        {"past the first ramp's return, R3 and R5 loaded again", st032::F_060A467E, 2,
         [](sh2_ctx &c) { c.r[3] = 0xDEAD0003u, c.r[5] = 0xDEAD0005u; }, with({game::F_06063796})},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(k.m);
        actor(f);
        // An empty script, as neither the end path nor frame 5 may draw.
        f.random_script({});
        // The sub-task is not looked up in this table by the row that frees it through R3; that
        // row brings SUB in R4 and the routine in R3.
        f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
        f.put16(game::TYPE70_CHARS, 0x1234);
        f.put16(game::TYPE71_CHARS, 0x5678);
        f.put16(A + act::STATE, 1), f.put16(P + act::STATE, 1);
        // A marker that is neither 0 nor a stored maximum, so a row entering past the store to
        // this field can show that it was left alone.
        f.put16(A + act::GAUGE_MAX, 0x2222);
        // Starts away from 0 so that the closing stores' clearing is seen, and 9 remains when they
        // are not reached.
        f.put8(A + act::CROUCH, 9);
        f.put8(A + act::FRAME, w.frame);
        f.put16(k0::ZFX2_OFFSET_ENABLE, 0);
        push_frame(f);
        f.c.r[14] = A;
        f.c.r[12] = 0;
        // The last row puts invalid values in R3 and R5. The ramp call is still made as expected,
        // so the code must load its target again after this entry.
        w.regs(f.c);
        EXPECT_EQ(gt_hex(f.run_raw(k.at(w.entry))), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        EXPECT_EQ(order(f), w.calls);
        // Two rows share this entry and differ by T and frame; the one with frame 5 takes the
        // running path and must leave the action at 0, the motion mode at 26 and the crouch byte
        // at 9.
        const bool ends = !(w.entry == st032::F_060A466A && w.frame == 5);
        EXPECT_EQ(f.get8(A + act::ACTION), ends ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::MOTION), ends ? 1u : 26u);
        EXPECT_EQ(f.get8(A + act::CROUCH), ends ? 0u : 9u);
        if (w.entry == st032::F_060A466A && ends) {
            EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
            EXPECT_EQ(f.get8(A + act::KIND), 70u);
        }
        if (w.entry == st032::F_060A469C) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(SUB));
            EXPECT_EQ(f.calls[1].r[5], 43u);
        }
        // The -1 is a full word in both maxima, read back as 0xFFFF; the colour follows the word
        // that R3 points at, 0x5678, and not the actor's usual 0x1234.
        if (w.entry == st032::F_060A46B2) {
            EXPECT_EQ(f.get16(A + act::COLOUR), 0x5678u) << "the word R3 names";
            EXPECT_EQ(f.get16(A + act::GAUGE_MAX), 0xFFFFu);
            EXPECT_EQ(f.get16(A + act::POINTS_MAX), 0xFFFFu);
        }
        // R0 carries the field's offset and R1 the value. What follows is unchanged: the actor's
        // state is cleared and the part is retyped.
        if (w.entry == st032::F_060A46CE) {
            EXPECT_EQ(f.get16(A + act::POINTS_MAX), 0x1357u);
            EXPECT_EQ(f.get16(A + act::GAUGE_MAX), 0x2222u) << "the +248 store lies before";
            EXPECT_EQ(f.get16(A + act::STATE), 0u);
            EXPECT_EQ(f.get8(P + act::KIND), 71u);
        }
        if (w.entry == st032::F_060A46DE) {
            EXPECT_EQ(f.get16(A + act::STATE), 1u) << "the actor's state lies before";
            EXPECT_EQ(f.get8(P + act::KIND), 71u);
            EXPECT_EQ(f.get16(P + act::COLOUR), 0x5678u);
            EXPECT_EQ(f.get16(P + act::STATE), 0u);
        }
        // Just the closing stores run here, so the type is still 0 and the state still 1 from the
        // set-up.
        if (w.entry == st032::F_060A4700) {
            EXPECT_EQ(f.get8(A + act::KIND), 0u);
            EXPECT_EQ(f.get16(A + act::STATE), 1u);
        }
    }
}

// The running path's and the lightning's and glow's further entries (ST193.BIN's), each with the frame
// built (R14 = the actor, R12 = 0, R9 .. R11 the line, random and absolute-value routines, R13 = the
// request) at frame 2: the frame test, the first roll's lines from R2 = +168 x 1280 (3 here, the actor's
// being 2), its colour offset in R0, the second roll's second line, and the glow's set-up from its first
// block reset and from its fields (R13 = the glow).
inline void lightning_and_glow_entries(const stage_transform &k) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        void (*regs)(sh2_ctx &);
        // The draws the row supplies, the calls without the helpers, and the colour seen at each
        // line.
        std::vector<uint32_t> script, calls, colours;
    };
    // The four calls that set up the glow's blocks. The entry at the first of them expects exactly
    // these, the entry at the glow's fields none.
    const std::vector<uint32_t> blocks = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                          game::F_0606CD5C};
    const row rows[] = {
        {"the running path at frame 2: the rolls",
         st032::F_060A4758,
         2,
         [](sh2_ctx &) {},
         {0x10, 2, 0x01},
         {LINE, LINE},
         {83, 83}},
        {"the running path at frame 4's first tick: the flash",
         st032::F_060A4758,
         4,
         [](sh2_ctx &) {},
         {},
         {k0::F_060082B4, game::F_06063760, game::F_06063796, k0::F_060094F4, k0::F_06009478,
          game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C},
         {}},
        {"the first roll's lines from R2",
         st032::F_060A4790,
         2,
         [](sh2_ctx &c) { c.r[0] = act::SCALE_Y, c.r[2] = 3 * 1280; },
         {3, 0x21},
         {LINE, LINE},
         {84, 84}},
        {"the first roll's colour offset in R0",
         st032::F_060A47C6,
         2,
         [](sh2_ctx &c) { c.r[0] = 5; },
         {0x11},
         {LINE, LINE},
         {86, 86}},
        {"past the second roll's first line",
         st032::F_060A4834,
         2,
         [](sh2_ctx &c) { c.r[4] = LINES; },
         {},
         {LINE},
         {0xEEEE}},
        {"the glow's first block reset",
         st032::F_060A4890,
         2,
         [](sh2_ctx &c) { c.r[13] = GLOW, c.r[4] = GLOW; },
         {},
         blocks,
         {}},
        {"the glow's fields",
         st032::F_060A490E,
         2,
         [](sh2_ctx &c) { c.r[13] = GLOW, c.r[0] = obj::COLOUR, c.r[2] = 0x100; },
         {},
         {},
         {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(k.m);
        actor(f);
        size_t drawn = 0;
        draws(f, w.script, drawn);
        std::vector<uint32_t> colours;
        f.stub(LINE, [&](sh2_ctx &x) {
            EXPECT_EQ(gt_hex(x.r[4]), gt_hex(LINES));
            colours.push_back(f.get16(LINES + 24));
        });
        // The request has its own fill from actor(), which is why the row past the second roll's
        // first line sees colour 0xEEEE: its colour store lies before the entry and the fill is
        // what remains.
        f.fill(GLOW, GLOW + 212, 0xEE);
        f.put8(A + act::FRAME, w.frame);
        // As in the flash test, a facing of 1 on the actor makes the glow's 0 a store of its own.
        f.put8(A + act::FACING, 1);
        push_frame(f);
        f.c.r[14] = A;
        f.c.r[12] = 0;
        f.c.r[9] = LINE;
        f.c.r[10] = k0::F_06012336;
        f.c.r[11] = k0::F_0601BBBC;
        f.c.r[13] = LINES;
        // Follows the common set-up, since the glow's rows need GLOW in R13 where the lightning's
        // rows keep LINES.
        w.regs(f.c);
        EXPECT_EQ(gt_hex(f.run_raw(k.at(w.entry))), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(drawn, w.script.size());
        EXPECT_EQ(colours, w.colours);
        // R2 holds 3 x 1280 = 0xF00, which is scaled by 16 to 0xF000, so the start is 0x00300000 -
        // 0xF000 = 0x002F1000. The actor's own scale of 2 would give 0x002F6000, so the number
        // shows that the scale is not read again.
        if (w.entry == st032::F_060A4790) {
            EXPECT_EQ(gt_hex(f.get32(LINES + 0)), "EEEEEEEE") << "+0 is written before 060A4786, not here";
            EXPECT_EQ(gt_hex(f.get32(LINES + 4)), "002F1000");  // 3 x 0x5000 above, from R2
            EXPECT_EQ(gt_hex(f.get32(LINES + 8)), "00120000");
            EXPECT_EQ(gt_hex(f.get32(LINES + 16)), "00300000");
            EXPECT_EQ(gt_hex(f.get32(LINES + 20)), "00120000");
            EXPECT_EQ(f.get16(LINES + 26), 4u);
        }
        if (w.entry == st032::F_060A47C6 || w.entry == st032::F_060A4834) {
            EXPECT_EQ(gt_hex(f.get32(LINES + 0)), "EEEEEEEE") << "the line's points lie before";
        }
        if (w.entry == st032::F_060A4890) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(GLOW));
            EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(GLOW + 76));
            EXPECT_EQ(gt_hex(f.calls[3].r[4]), gt_hex(GLOW + 120));
        }
        // True for both glow entries and for the frame 4 row, which reaches the glow through the
        // flash; the lightning rows must leave the record's fill in place.
        const bool glow = w.entry == st032::F_060A4890 || w.entry == st032::F_060A490E || w.frame == 4;
        EXPECT_EQ(gt_hex(f.get32(GLOW + obj::X)), glow ? "00500000" : "EEEEEEEE");
        // The values are the same for the three ways in, so the fields don't depend on where the
        // set-up was entered. The height is the floor's 0x0034 and the scale 4 x 0x120 = 0x480.
        if (glow) {
            EXPECT_EQ(gt_hex(f.get32(GLOW + obj::HEIGHT)), "00340000");
            EXPECT_EQ(gt_hex(f.get32(GLOW + obj::DEPTH)), "00120000");
            EXPECT_EQ(f.get16(GLOW + obj::COLOUR), 0x1850u);
            EXPECT_EQ(f.get16(GLOW + obj::SCALE), 0x480u);
            EXPECT_EQ(f.get8(GLOW + obj::FACING), 0u);
            EXPECT_EQ(f.get16(GLOW + obj::DEPTH_BIAS), 6u);
            EXPECT_EQ(f.get16(GLOW + obj::COUNTER), 0x100u);
        }
    }
}

}  // namespace stage_transform_cases
