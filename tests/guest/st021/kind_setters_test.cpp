// The second and third stage kinds' set-ups and action setters, the second kind's command recognisers,
// and the third kind's motion modes.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/game/game.h"
#include "kind_rig.h"

namespace {

// Runs the set-ups, action setters and motion modes of the second and third kinds and reads the
// actor record back. The game's own reset, clear and carry routines are replaced by stubs that
// make the same stores to the checked fields. This makes order visible: a speed stored before the
// clear would come back as 0. The motion tests then step the finished fields frame by frame and
// compare position, speed and the setter that ends the action. Untouched fields keep the rig's
// 0xEE bytes, which is how a missing or stray store is noticed.
constexpr uint32_t A = KIND_ACTOR;
constexpr uint32_t C5F0 = game::F_0606C5F0, C612 = game::F_0606C612, C62E = game::F_0606C62E,
                   C66E = game::F_0606C66E;

// The setters under stubs that do what GAME.BIN's do to the fields the rows check: the reset zeroes the
// animation fields, the clear zeroes +136 to +156, the carry stores a marker in +212.
void game_setter_stubs(kind_rig &g) {
    // Each of these stubs leaves 0 in R4, so a setter that relied on R4 surviving a call would
    // pass a wrong actor to the next one.
    g.f.stub(C5F0, [&g](sh2_ctx &c) {
        g.f.put8(A + 87, 0);
        g.f.put16(A + 84, 0xFFFF);
        g.f.put8(A + 88, 0);
        c.r[4] = 0;
    });
    g.f.stub(C612, [&g](sh2_ctx &c) {
        for (uint32_t o = 136; o <= 156; o += 4) g.f.put32(A + o, 0);
        c.r[4] = 0;
    });
    g.f.stub(C62E, [&g](sh2_ctx &c) {
        // An arbitrary value that no setter stores itself. If it is still in +212 at the end, the
        // setter did not overwrite the carried speed after this call.
        g.f.put32(A + 212, 0x00012345);
        c.r[4] = 0;
    });
    g.f.stub(C66E);
}

// Speeds and accelerations are 16.16 fixed point: 0xFFFB0000 is -5.0, 0x00028000 is 2.5 and
// 0xFFFFC000 is -0.25.
TEST(St021KindSetters, ActionSetters) {
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, mode, stance;
        // A key left out has a meaning: for +136 to +156 it stands for 0, for +128 it stands for
        // the starting height. +212 has no default and must be given in each row, because its
        // entry is read without a test for absence. 0xEEEEEEEE there says that the setter leaves
        // the field as it was.
        std::map<uint32_t, uint32_t> longs;  // +136..+156 and +212, +128 after the setter
    } rows[] = {
        {"B: action 71", 0x0609E05E, {C5F0, C612}, 71, 26, 0, {{136, 0}, {212, 0}}},
        {"B: action 24 backs off", 0x0609E08A, {C5F0, C612}, 24, 19, 0, {{136, 0xFFFB0000}, {212, 0}}},
        {"B: action 163 carries the speed",
         0x0609E0BC,
         {C62E, C5F0, C612, C66E},
         163,
         27,
         0,
         {{136, 0}, {212, 0x00012345}}},
        {"C: action 23", 0x0609EED2, {C5F0, C612}, 23, 19, 0, {{136, 0x00040000}, {140, 0}, {212, 0}}},
        {"C: action 24",
         0x0609EF08,
         {C5F0, C612},
         24,
         21,
         0,
         {{136, 0xFFFC0000}, {140, 0xFFFD0000}, {152, 0x00004000}, {212, 0xEEEEEEEE}}},
        {"C: action 32", 0x0609EF42, {C5F0, C612}, 32, 26, 0, {{136, 0x00028000}, {212, 0}}},
        {"C: action 11", 0x0609EF74, {C5F0, C612}, 11, 2, 0, {{136, 0}, {212, 0}}},
        {"C: action 64", 0x0609EFA0, {C5F0, C612}, 64, 2, 0, {{136, 0}, {212, 0}}},
        {"C: action 184 on the floor", 0x0609EFCC, {C5F0, C612}, 184, 2, 0, {{128, 0x00500000}, {212, 0}}},
        {"C: action 168",
         0x0609F02C,
         {C62E, C5F0, C612, C66E},
         168,
         27,
         1,
         {{136, 0x00038000}, {212, 0x00012345}}},
        {"C: action 171",
         0x0609F064,
         {C62E, C5F0, C612, C66E},
         171,
         27,
         1,
         {{136, 0x00030000}, {212, 0x00012345}}},
        {"C: action 169",
         0x0609F09C,
         {C62E, C5F0, C612, C66E},
         169,
         28,
         0,
         {{136, 0x00040000}, {148, 0xFFFFC000}, {212, 0x00012345}}},
        {"C: action 216", 0x0609F0DA, {C5F0, C612}, 216, 29, 0, {{136, 0x00080000}, {212, 0}}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        game_setter_stubs(g);
        // Floor and height start out different, so the action 184 row can show that +128 receives
        // the floor value 0x00500000. The other rows must keep 0x00200000.
        g.f.put32(A + 120, 0x00500000);  // floor
        g.f.put32(A + 128, 0x00200000);  // in the air
        g.run(r.entry);
        // The whole sequence is compared, order included. In the carrying setters the carry comes
        // first, ahead of the reset and the clear that wipes the speeds.
        EXPECT_EQ(g.called(), r.calls);
        for (auto &call : g.f.calls) EXPECT_EQ(gt_hex(call.r[4]), gt_hex(A));
        // Only the setters that finish with 0606C66E leave by a jump; that routine then has the
        // caller's PR and returns past the setter.
        if (r.calls.back() == C66E) {
            EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));  // a tail call
        }
        EXPECT_EQ(g.f.get8(A + 86), r.action);
        EXPECT_EQ(g.f.get8(A + 263), r.mode);
        EXPECT_EQ(g.f.get8(A + 272), r.stance);
        EXPECT_EQ(g.f.get8(A + 87), 0u);
        EXPECT_EQ(g.f.get16(A + 84), 0xFFFFu);
        for (uint32_t o = 136; o <= 156; o += 4) {
            SCOPED_TRACE(o);
            auto it = r.longs.find(o);
            // The clear stub has zeroed all six longs, so a nonzero value here was stored after
            // it.
            EXPECT_EQ(gt_hex(g.f.get32(A + o)), gt_hex(it == r.longs.end() ? 0u : it->second));
        }
        auto carry = r.longs.find(212);
        EXPECT_EQ(gt_hex(g.f.get32(A + 212)), gt_hex(carry->second));
        auto height = r.longs.find(128);
        EXPECT_EQ(gt_hex(g.f.get32(A + 128)), gt_hex(height == r.longs.end() ? 0x00200000u : height->second));
        g.f.expect_ram_only({{A + 84, A + 89},
                             {A + 128, A + 132},
                             {A + 136, A + 160},
                             {A + 212, A + 216},
                             {A + 263, A + 264},
                             {A + 272, A + 273}});
    }
}

// The final record cannot tell when +212 was cleared, so this case samples the field from within
// the reset stub.
TEST(St021KindSetters, ActionTwoSixteenClearsTheCarryBeforeTheCalls) {
    kind_rig g;
    // Starts at 1 so that the test also fails if the reset is never called.
    uint32_t carry_at_reset = 1;
    g.f.stub(C5F0, [&g, &carry_at_reset](sh2_ctx &) { carry_at_reset = g.f.get32(A + 212); });
    g.f.stub(C612);
    g.run(0x0609F0DA);
    EXPECT_EQ(carry_at_reset, 0u);
}

// Both entries skip the part of the setter that makes the calls, so the clear is stubbed only to
// record it if it is reached after all.
TEST(St021KindSetters, InnerEntriesOfTheThirdKindsSetters) {
    // 0609EF50: the stores of action 32 without the clear; 0609EFBA: the closing stores with the mode
    // in R2 at the offset in R0. Both pop PR and R14.
    struct {
        uint32_t entry;
        uint32_t r2;
        uint8_t action, mode;
        uint32_t vx;
    } rows[] = {
        {0x0609EF50, 0, 0xEE, 26, 0x00028000},
        {0x0609EFBA, 5, 0xEE, 5, 0xEEEEEEEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        kind_rig g;
        g.f.stub(C612);
        const uint32_t pr = g.f.c.pr, r14 = g.f.c.r[14];
        // PR goes on last because the exit pops it first and R14 second. Swapping the two would
        // send the return to the wrong address.
        g.f.push_arg(r14);
        g.f.push_arg(pr);
        g.f.c.r[14] = A;
        g.f.c.r[0] = 263;
        g.f.c.r[2] = r.r2;
        // With R4 at 0 the stores can land in the record only by way of R14.
        g.f.c.r[4] = 0;
        g.f.run_raw(r.entry);
        EXPECT_TRUE(g.f.calls.empty());
        EXPECT_EQ(gt_hex(g.f.c.pr), gt_hex(pr));
        EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(r14));
        EXPECT_EQ(g.f.get8(A + 263), r.mode);
        EXPECT_EQ(g.f.get8(A + 272), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(A + 136)), gt_hex(r.vx));
        EXPECT_EQ(g.f.get32(A + 212), 0u);
        // +140 still has its background, which shows that the speeds were not cleared on this
        // path. In the second row +136 keeps it too, as only the closing stores run.
        EXPECT_EQ(g.f.get32(A + 140), 0xEEEEEEEEu);
    }
}

// A set-up makes two stores and nothing more: the kind's parameter address in +208 and the word
// 0x0100 in +164.
TEST(St021KindSetters, SetUps) {
    struct {
        uint32_t entry, params;
    } rows[] = {{0x0609E050, 0x06093ECC}, {0x0609EEC4, 0x0609358C}};
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        kind_rig g;
        g.run(r.entry);
        EXPECT_EQ(gt_hex(g.f.get32(A + 208)), gt_hex(r.params));
        EXPECT_EQ(g.f.get16(A + 164), 0x0100u);
        g.f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
    }
}

// Here the last recogniser is an ordinary call, unlike in the third kind: control returns to this
// routine before it goes back to its caller.
TEST(St021KindSetters, KindBRecognisersStandardFirstThenSixSlots) {
    check_recognisers(0x0609E5B8,
                      {{0x06092CBC, 8},
                       {0x06092CD4, 9},
                       {0x06092CEC, 10},
                       {0x06092CFE, 11},
                       {0x06092F4A, 16},
                       {0x06092F68, 17}},
                      false);
}

// These modes have no acceleration; on their chosen frames they move X by the speed in +136 and
// otherwise leave it alone. The end flag is handled separately from the movement, so a frame may
// both move and finish.
TEST(St021KindSetters, KindCMotionModesMoveOnTheirFrames) {
    struct {
        uint32_t entry;
        std::vector<int> moving;  // frames that move X
        uint32_t end_setter;
    } modes[] = {
        {0x0609F110, {4, 5, 6, 7}, game::F_0606AA00},
        {0x0609F184, {1}, game::F_0606AA36},
        {0x0609F21C, {1, 2}, game::F_0606AA00},
    };
    for (auto &m : modes) {
        // The frames lie on both sides of each moving range, such as 3 and 4 or 7 and 8, with 200
        // far beyond. With three facings and three end flags this makes 81 cases for each mode.
        for (int frame : {0, 1, 2, 3, 4, 5, 7, 8, 200}) {
            // 0x80 shows that facing is tested against 0, so a nonzero value other than 1 mirrors
            // the movement as well. The end flag is stricter: 1 ends the action and 2 does not.
            for (uint8_t facing : {0, 1, 0x80}) {
                for (uint8_t end : {0, 1, 2}) {
                    SCOPED_TRACE(gt_hex(m.entry) + " frame " + std::to_string(frame) + " facing " +
                                 std::to_string(facing) + " end " + std::to_string(end));
                    kind_rig g;
                    g.stubs({game::F_0606AA00, game::F_0606AA36});
                    g.f.put8(A + 87, frame);
                    g.f.put8(A + 187, facing);
                    g.f.put8(A + 88, end);
                    g.f.put32(A + 124, 0x00100000);
                    g.f.put32(A + 136, 0x00018000);
                    g.run(m.entry);
                    bool moves = false;
                    for (int f : m.moving) moves |= f == frame;
                    // The speed is 1.5, so X goes from 0x00100000 to 0x00118000 for facing 0 and
                    // to 0x000E8000 when mirrored.
                    const uint32_t x = !moves ? 0x00100000u : facing == 0 ? 0x00118000u : 0x000E8000u;
                    EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(x));
                    EXPECT_EQ(g.called(),
                              end == 1 ? std::vector<uint32_t>{m.end_setter} : std::vector<uint32_t>{});
                    g.f.expect_ram_only({{A + 124, A + 128}});
                }
            }
        }
    }
}

// From frame 4 the mode adds the acceleration in +148 to the speed and then moves by the new
// speed. A speed that is already 0 or negative on entry is set to 0 instead.
TEST(St021KindSetters, KindCMotionMode28SlowsToAStop) {
    struct {
        const char *name;
        uint32_t v0, ax;
        // The sign is tested before the step and not after it. From 0x1000 one step of -0x4000
        // gives -0x3000, written 0xFFFFD000, and X moves back by that much once; the next call
        // finds a negative speed and stores 0.
        std::vector<uint32_t> speeds;  // +136 after each call from frame 4 on
    } rows[] = {
        {"4.0 by -0.25 reaches 0 after 16 calls and stays",
         0x00040000,
         0xFFFFC000,
         {0x0003C000, 0x00038000, 0x00034000, 0x00030000, 0x0002C000, 0x00028000, 0x00024000, 0x00020000,
          0x0001C000, 0x00018000, 0x00014000, 0x00010000, 0x0000C000, 0x00008000, 0x00004000, 0, 0, 0}},
        {"a speed below one step goes negative once", 0x00001000, 0xFFFFC000, {0xFFFFD000, 0, 0}},
        {"a negative speed is pinned at 0", 0xFFFF0000, 0xFFFFC000, {0, 0}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.stub(game::F_0606AA36);
        g.f.put8(A + 187, 0);
        g.f.put8(A + 88, 0);
        g.f.put32(A + 124, 0);
        g.f.put32(A + 136, r.v0);
        g.f.put32(A + 148, r.ax);
        g.f.put8(A + 87, 4);
        uint32_t x = 0;
        // One rig serves all the calls of a row, so each call continues from the speed and
        // position left by the previous one. The expected X is the running sum, with unsigned wrap
        // for a negative speed.
        for (uint32_t v : r.speeds) {
            g.run(0x0609F1BA);
            x += v;
            EXPECT_EQ(gt_hex(g.f.get32(A + 136)), gt_hex(v));
            EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(x));
            EXPECT_EQ(g.f.get8(A + 272), 1u);
        }
    }
    // Frames 0 to 3: the stance flag is 0, the speed unchanged, X still moves (mirrored for facing 1);
    // the end flag ends in action 18.
    for (int frame : {0, 3}) {
        SCOPED_TRACE(frame);
        kind_rig g;
        g.f.stub(game::F_0606AA36);
        g.f.put8(A + 87, frame);
        g.f.put8(A + 187, 1);
        g.f.put8(A + 88, 1);
        // Preset to 1 so that the 0 expected below must be a store made by the mode.
        g.f.put8(A + 272, 1);
        g.f.put32(A + 124, 0x00100000);
        g.f.put32(A + 136, 0x00040000);
        g.f.put32(A + 148, 0xFFFFC000);
        g.run(0x0609F1BA);
        EXPECT_EQ(g.f.get8(A + 272), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(A + 136)), "00040000");
        // 0x00100000 less the unchanged speed 0x00040000, since facing 1 mirrors the step.
        EXPECT_EQ(gt_hex(g.f.get32(A + 124)), "000C0000");
        EXPECT_EQ(g.called(), std::vector<uint32_t>{game::F_0606AA36});
    }
}

}  // namespace
