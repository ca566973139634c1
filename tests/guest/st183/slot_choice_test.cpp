// The close-range input choice with command slots: the roll and the depth gate, the jump-in, blocks Q
// and P by the parity draw, block L by the points, the common tail's groups, and the push chain's and
// branch targets' entries.
#include <gtest/gtest.h>

#include <vector>

#include "st183_rig.h"

namespace {

// X0 is 512.0 in 16.16, the opponent's X in every case. It is large enough that the negative
// distances in the rows still give a positive X for the actor.
constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u, REC = 0x060C3000u, X0 = 0x02000000u;
// This marks an input word the choice never wrote. Zero can't serve, since several outcomes write
// 0 to the held word on purpose.
constexpr uint32_t NONE = 0xEEEEu;
constexpr int32_t M = 0x10000;  // 1.0

// The rig links a control record to an actor and an opponent, and replaces the random source with
// a script. The stubs capture this, so a rig must stay where it was constructed.
struct choice_rig {
    guest_fixture f{&st183_module};
    // The answers of the random source in the order they are asked for. The stub reads the vector
    // at call time, so a test can fill it after construction.
    std::vector<uint32_t> draws;
    size_t drawn = 0;
    choice_rig() {
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.fill(REC, REC + 32, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put32(REC + ctl::OPPONENT, O);
        f.put32(O + act::X, X0);
        // This must follow the zero fill of the actor, or an untouched word would look like a
        // written 0.
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, NONE);
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(game::F_0606EEFE);
        // The stub answers with the magnitude of R4, using unsigned wrap-around: -40.0 is
        // 0xFFD80000 and becomes 0x00280000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            // A failed assertion leaves only this lambda, so the routine goes on with R0 as it
            // was. The later checks of that row may then fail as a consequence.
            ASSERT_LT(drawn, draws.size()) << "a draw beyond the script";
            c.r[0] = draws[drawn++];
        });
        f.c.r[4] = REC;
    }
    // dx is the actor's X minus the opponent's. The opponent's depth stays 0, so dz is the whole
    // depth distance. Negative values rely on wrap-around: -160.0 gives X0 + 0xFF600000 =
    // 0x01600000, which is 352.0.
    void place(int32_t dx, int32_t dz, int32_t sh, int32_t oh, int32_t of) {
        f.put32(A + act::X, X0 + (uint32_t)dx);
        f.put32(A + act::DEPTH, (uint32_t)dz);
        f.put32(A + act::HEIGHT, (uint32_t)sh);
        f.put32(O + act::HEIGHT, (uint32_t)oh);
        f.put32(O + act::FLOOR, (uint32_t)of);
    }
};

// The first three are the input words expected after the run, with NONE for a word left alone.
struct outcome {
    uint32_t held, pressed, changed;
    int slot;  // -1 none
    bool turned;
};

void expect(choice_rig &r, const outcome &w) {
    // Together with the assertion in the stub this fixes the number of draws exactly: a script
    // that isn't used up fails as well.
    EXPECT_EQ(r.drawn, r.draws.size());
    EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
    EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
    EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
    // Each command slot takes four bytes and its byte 2 is the flag, so slot 11 is read at
    // COMMANDS + 46. All ten flags are read, so a second slot set by mistake fails too; with slot
    // -1 all must be 0.
    for (int s = 8; s <= 17; ++s)
        EXPECT_EQ(r.f.get8(A + act::COMMANDS + 4 * s + 2), s == w.slot ? 1u : 0u) << s;
    EXPECT_EQ(calls_to(r.f, game::F_0606EEFE).size(), w.turned ? 1u : 0u);
}

TEST(St183SlotChoice, Rules) {
    struct row {
        const char *name;
        int32_t dx, dz, sh, oh, of;
        int16_t points;
        uint8_t facing;
        std::vector<uint32_t> draws;
        outcome want;
    };
    // For the Q and P rows the first draw picks the block by parity: 2 leads to Q and 1 to P. In
    // the row with 65 points, 1 chooses P, the next 1 misses P4 and 0x08 lets L take slot 17.
    // Boundaries are tested on both sides where it matters: a depth of 16.0 passes, and 1/65536
    // more stops everything.
    const row rows[] = {
        {"more than 16.0 in depth: nothing",
         32 * M,
         16 * M + 1,
         0,
         0,
         0,
         0,
         0,
         {},
         {NONE, NONE, NONE, -1, false}},
        {"16.0 in depth, jump-in", 144 * M, 16 * M, 0, 0, 0, 0, 0, {0x10}, {0x50, NONE, NONE, -1, false}},
        {"Q1 hits slot 11 and turns", 50 * M, 0, 0, 0, 0, 0, 0, {2, 0x10}, {NONE, NONE, 0, 11, true}},
        {"Q1 misses below 48.0: 0 and 4", 40 * M, 0, 0, 0, 0, 0, 0, {2, 1}, {0, 4, NONE, -1, true}},
        {"Q1 misses at 50.0: Q2", 50 * M, 0, 0, 0, 0, 0, 0, {2, 1}, {0x20, 1, NONE, -1, true}},
        {"Q3: crouch and 4", 72 * M, 0, 0, 0, 0, 0, 0, {2}, {0x20, 4, NONE, -1, true}},
        {"Q4 hits slot 15 by the facing", 100 * M, 0, 0, 0, 0, 0, 1, {2, 0}, {NONE, NONE, 1, 15, false}},
        {"exactly 128.0: Q6 hits slot 14 with 4",
         128 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         {2, 0},
         {NONE, NONE, 4, 14, false}},
        {"Q6 misses below 192.0: the direction and 1",
         -160 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         {2, 1},
         {0x80, 1, NONE, -1, true}},
        {"256.0 and more, even: the tail finds nothing",
         300 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         {2},
         {NONE, NONE, NONE, -1, false}},
        {"P1: the direction and 4", 40 * M, 0, 0, 0, 0, 0, 0, {1}, {0x40, 4, NONE, -1, true}},
        {"P2: 0 and 1", 72 * M, 0, 0, 0, 0, 0, 0, {1}, {0, 1, NONE, -1, true}},
        {"P4 at equal-side X: slot 10 with 4", 170 * M, 0, 0, 0, 0, 0, 0, {1, 0}, {NONE, NONE, 4, 10, true}},
        {"P4 toward larger X: slot 10 with 2", -170 * M, 0, 0, 0, 0, 0, 0, {1, 0}, {NONE, NONE, 2, 10, true}},
        {"P4 misses, points 65: L hits slot 17",
         170 * M,
         0,
         0,
         0,
         0,
         65,
         1,
         {1, 1, 0x08},
         {NONE, NONE, 0x1000, 17, false}},
        {"512.0, odd: the tail, no L", 512 * M, 0, 0, 0, 0, 65, 0, {1}, {NONE, NONE, NONE, -1, false}},
        {"tail A1 hits slot 10 and turns", 16 * M, 0, 0, -64 * M, 0, 0, 0, {0}, {NONE, NONE, 1, 10, true}},
        {"tail A2: slot 9 by the facing", 48 * M, 0, 0, -64 * M, 0, 0, 1, {}, {NONE, NONE, 1, 9, false}},
        {"tail A3: slot 8 with 4", 100 * M, 0, 0, -100 * M, 0, 0, 0, {}, {NONE, NONE, 4, 8, false}},
        {"tail B3: crouch and 4 from above", 64 * M, 0, -88 * M, 0, 0, 0, 0, {}, {0x20, 4, NONE, -1, true}},
        {"tail C2: 0 and 4 under a higher opponent",
         100 * M,
         0,
         -16 * M,
         -80 * M,
         0,
         0,
         0,
         {},
         {0, 4, NONE, -1, true}},
        {"tail C out of range: nothing",
         112 * M,
         0,
         -16 * M,
         -80 * M,
         0,
         0,
         0,
         {},
         {NONE, NONE, NONE, -1, false}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r;
        r.place(w.dx, w.dz, w.sh, w.oh, w.of);
        r.f.put16(A + act::GAUGE, (uint16_t)w.points);
        r.f.put8(A + act::FACING, w.facing);
        r.draws = w.draws;
        // This is the head of the routine, so its own pushes build the frame.
        r.f.run(0x0609F1B4);
        expect(r, w.want);
    }
}

// The push chain's entries push from their own register on; the branch targets run from the frame and
// the registers of the decision (both on their floors 40.0 apart in X and 0 in height).
TEST(St183SlotChoice, Entries) {
    // Entering 2k bytes in skips the first k push instructions, so the test pushes k words itself.
    // The exit then pops a full frame: R14 must return as 0x0A000000, the first word pushed, and
    // the stack pointer must be back at the top.
    for (int k = 1; k < 8; ++k) {
        SCOPED_TRACE(k);
        choice_rig r;
        for (int i = 0; i < k; ++i) r.f.push_arg(0x0A000000u + (uint32_t)i);
        r.f.put32(A + act::X, X0 + 40 * M);
        // With an odd draw at a distance of 40.0 block P1 answers, which is where the held value
        // 0x40 comes from.
        r.draws = {1};
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609F1B4u + 2u * (uint32_t)k)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
        EXPECT_EQ(r.f.get16(A + act::HELD), 0x40u);
    }
    struct row {
        uint32_t entry;
        std::vector<uint32_t> draws;
        outcome want;
    };
    // The entry at 0x0609F224 still makes its parity draw, while 0x0609F282 lies past it and gets
    // the same result with no draw.
    const row rows[] = {
        {0x0609F224u, {1}, {0x40, 4, NONE, -1, true}},
        {0x0609F282u, {}, {0x40, 4, NONE, -1, true}},
        {0x0609F328u, {0}, {NONE, NONE, 0x1000, 16, false}},
        {0x0609F392u, {}, {0, 4, NONE, -1, true}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        choice_rig r;
        r.f.put32(A + act::X, X0 + 40 * M);
        r.f.put16(A + act::GAUGE, 65);
        // Eight words take the place of the saved registers, and the 0x40 pushed after them is the
        // top word of the frame. It equals the held direction that the first two rows expect.
        for (int i = 0; i < 8; ++i) r.f.push_arg(0x0A000000u + (uint32_t)i);
        r.f.push_arg(0x40);
        r.f.c.r[14] = A;
        r.f.c.r[13] = O;
        // R12 has to agree with the X written above, because an entry past the distance
        // calculation has only the register to go by.
        r.f.c.r[12] = 40 * M;
        r.f.c.r[8] = 0;
        r.f.c.r[4] = 0;
        r.f.c.r[9] = 4;
        // The address of the turn routine is kept in a register, and its stub is what the turned
        // flag counts.
        r.f.c.r[10] = game::F_0606EEFE;
        r.f.c.r[11] = 1;
        r.f.c.r[0] = act::FLOOR;
        r.draws = w.draws;
        r.f.run_raw(w.entry);
        expect(r, w.want);
        // R14 gets the first word pushed and R15 is back at the top, so all nine words were
        // removed on the way out.
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
