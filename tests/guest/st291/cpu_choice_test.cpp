// The computer's action choice: the rules by the distances, the heights, the gauge and the draws (what
// each writes, whether it turns, how many numbers it draws), the bounds of the bands, and the entries
// inside the routine.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// Runs the guest routine at F_0609BAD0 against a hand-built pair of fighters and checks which
// action it picks. The rig lays out a control record, an actor and an opponent in guest RAM and
// stubs the roll and the turning routine. The tests script the random numbers, run the code, then
// read back the flag bytes, the three button words and the recorded calls. One test enters at the
// head, with positions and gauge as input; the other jumps to addresses within the routine, so it
// must first build the stack frame and registers that the head would have left.
constexpr uint32_t CR = 0x060C3000u, A = 0x060C1000u, O = 0x060C2000u;
constexpr uint32_t X0 = 0x01000000u;
// Filler for HELD, PRESSED and CHANGED. The routine can write 0 as a real result, so a word that
// still reads 0xEEEE was not written at all.
constexpr uint32_t UNSET = 0xEEEEu;
// Base of the canaries for the saved registers: R8 is stored as K + 8, R14 as K + 14, so a
// register restored from the wrong stack word shows up by its number.
constexpr uint32_t K = 0x0C0C0000u;

struct choice_rig {
    guest_fixture f{&st291_module};
    // What the stubbed roll returns in R0. With 1 the routine goes on to its rules, with 0x100 it
    // stops there. The stub reads the field when it is called, so a test may change it after
    // construction.
    uint32_t roll = 1;
    // The actor stands at X0 with depth 0, so dx and dz are the opponent's distances from it.
    // Positions are 16.16 fixed point: a dx of 0x380000 is 56.0. A height of 0 is the floor.
    choice_rig(uint32_t dx, uint32_t dz, int32_t ah, int32_t oh, int16_t gauge, uint8_t facing = 0) {
        st291_runtime(f);
        // The stub keeps a pointer to this rig, so the rig has to stay where it was built; a copy
        // would still answer with the first rig's roll.
        f.stub(game::F_0606EF58, [this](sh2_ctx &c) { c.r[0] = roll; });
        f.stub(game::F_0606EEFE);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.fill(CR, CR + 36, 0);
        f.put32(CR + ctl::ACTOR, A);
        f.put32(CR + ctl::OPPONENT, O);
        f.put32(A + act::X, X0);
        f.put32(O + act::X, X0 + dx);
        f.put32(O + act::DEPTH, dz);
        f.put32(A + act::HEIGHT, (uint32_t)ah);
        f.put32(O + act::HEIGHT, (uint32_t)oh);
        f.put16(A + act::GAUGE, (uint16_t)gauge);
        f.put8(A + act::FACING, facing);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + o, UNSET);
    }
    void run() {
        f.c.r[4] = CR;
        f.run(st291::F_0609BAD0);
    }
    // Tells whether the turning routine was called. On the way it checks that the call passed the
    // actor in R4 and the opponent in R5, and that it came from the one call site which the
    // turning rules share.
    bool turned() const {
        for (const call_rec &c : f.calls) {
            if (c.addr != game::F_0606EEFE) continue;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(O));
            EXPECT_EQ(gt_hex(c.pr), gt_hex(0x0609BFE4u));
            return true;
        }
        return false;
    }
    // Collects the offsets of the flag bytes that are set. Slot n lies at 290 + 4n, so slot 14 is
    // 346 and slot 18 is 362; the scan covers slots 0 to 22, which also catches a flag set by
    // mistake.
    std::vector<uint32_t> flags() const {
        std::vector<uint32_t> v;
        for (uint32_t o = 290; o < 380; o += 4)
            if (f.get8(A + o)) v.push_back(o);
        return v;
    }
};

struct rule_row {
    const char *name;
    uint32_t dx, dz;
    int32_t ah, oh;
    int16_t gauge;
    uint8_t facing;
    // The numbers handed out, in drawing order. Their count is an expectation too: a rule that
    // draws once more or once less fails the row.
    std::vector<uint32_t> randoms;
    std::vector<uint32_t> flags;
    // UNSET in any of these means that the routine must leave that word alone, while 0 means that
    // it must write 0.
    uint32_t held, pressed, changed;
    bool turn;
};

TEST(St291CpuChoice, Rules) {
    // One unit above 0x100000. A dz of exactly 16.0 still counts as the same line, as the row with
    // 0x100000 shows, so this is the smallest distance that selects the rules for different lines.
    const uint32_t F = 0x100001;  // another depth line
    // Rows sit on both sides of a bound where they can: 0x37FFFF gives held 0x80 with pressed 4,
    // 0x380000 gives held 0 with pressed 1. On the same line the parity of G2's draw picks the
    // chain, odd for A and even for B. So {0x31, 1, 0x40} at 0x900000 reads as G1 failing on 0x31,
    // G2 choosing chain A on 1, and draw a succeeding on 0x40, which sets slot 14.
    const rule_row rows[] = {
        // Different depth lines.
        {"N1: slot 14", 0x7FFFFF, F, 0, 0, 17, 0, {0x10}, {346}, UNSET, UNSET, 0x1000, false},
        {"N1: slot 15 when facing", 0x7FFFFF, F, 0, 0, 17, 1, {0x20}, {350}, UNSET, UNSET, 0x1000, false},
        {"gauge 16: no N1 draw, no N2", 0x7FFFFF, F, 0, 0, 16, 0, {}, {}, UNSET, UNSET, UNSET, false},
        {"N1 fails, N2: slot 18", 0x7FFFFF, F, 0, 0, 129, 0, {1, 0}, {362}, UNSET, UNSET, 0x1000, false},
        {"N2: slot 19", 0xFFFFFF, F, 0, 0, 129, 1, {0}, {366}, UNSET, UNSET, 0x1000, false},
        {"N2 at 16.0 away", 0x1000000, F, 0, 0, 200, 0, {}, {}, UNSET, UNSET, UNSET, false},
        {"gauge 128: no N2", 0xFFFFFF, F, 0, 0, 128, 0, {}, {}, UNSET, UNSET, UNSET, false},
        // The same line, both on their floors: G1, G2 and chain A.
        {"dz 16.0 is the same line; 0x380000 the second band",
         0x380000,
         0x100000,
         0,
         0,
         0,
         0,
         {1},
         {},
         0,
         1,
         UNSET,
         true},
        {"chain A below 0x380000", 0x37FFFF, 0, 0, 0, 0, 0, {1}, {}, 0x80, 4, UNSET, true},
        {"chain A at 0x400000", 0x400000, 0, 0, 0, 0, 0, {1}, {}, 0x80, 1, UNSET, true},
        {"chain A at 0x500000", 0x500000, 0, 0, 0, 0, 0, {1}, {}, 0, 4, UNSET, true},
        {"chain A at 0x600000: three draws, c",
         0x600000,
         0,
         0,
         0,
         0,
         0,
         {1, 1, 1, 0x20},
         {},
         0x80,
         4,
         UNSET,
         true},
        {"chain A: draw b", 0xC00000, 0, 0, 0, 0, 1, {1, 0x30}, {350}, UNSET, UNSET, 4, false},
        {"chain A at 0x2000000: no draws", 0x2000000, 0, 0, 0, 0, 0, {1}, {}, UNSET, UNSET, UNSET, false},
        {"G1", 0x900000, 0, 0, 0, 0, 0, {0x30}, {}, 0x90, UNSET, UNSET, false},
        {"G1 fails, chain A's draw a",
         0x900000,
         0,
         0,
         0,
         0,
         0,
         {0x31, 1, 0x40},
         {346},
         UNSET,
         UNSET,
         1,
         false},
        {"0x800000: no G1", 0x800000, 0, 0, 0, 0, 0, {1, 0x50}, {346}, UNSET, UNSET, 1, false},
        // G2's even draws and chain B.
        {"G2 close: slot 12", 0x2FFFFF, 0, 0, 0, 0, 0, {0, 0}, {338}, UNSET, UNSET, 1, true},
        {"chain B a: slot 11", 0x2FFFFF, 0, 0, 0, 0, 0, {0, 1, 0}, {334}, UNSET, UNSET, 0, true},
        {"chain B b", 0x3FFFFF, 0, 0, 0, 0, 0, {0, 1}, {}, 0x20, 1, UNSET, true},
        {"chain B c", 0x500000, 0, 0, 0, 0, 0, {0, 1}, {}, 0x20, 4, UNSET, true},
        {"chain B d: slot 10", 0xB00000, 0, 0, 0, 0, 0, {0, 0}, {330}, UNSET, UNSET, 4, true},
        {"chain B d fails: the height rules, nothing",
         0xB00000,
         0,
         0,
         0,
         0,
         0,
         {0, 1},
         {},
         UNSET,
         UNSET,
         UNSET,
         false},
        // The height rules.
        {"H1: slot 8", 0x3FFFFF, 0, 0, -0x5FFFFF, 0, 0, {}, {322}, UNSET, UNSET, 1, true},
        {"H1: dy 0x600000 gives slot 10", 0x3FFFFF, 0, 0, -0x600000, 0, 0, {}, {330}, UNSET, UNSET, 4, true},
        {"H1: slot 10", 0x7FFFFF, 0, 0, -0x7FFFFF, 0, 0, {}, {330}, UNSET, UNSET, 4, true},
        {"H2: slot 12", 0x2FFFFF, 0, -0x400000, 0, 0, 0, {0}, {338}, 0, UNSET, UNSET, false},
        {"H2: the draw fails", 0x2FFFFF, 0, -0x400000, 0, 0, 0, {1}, {}, 0x20, 1, UNSET, true},
        {"H2: up and 0x0004", 0x5FFFFF, 0, -0x5FFFFF, 0, 0, 0, {}, {}, 0x20, 4, UNSET, true},
        {"H2: slot 4 with 1", 0x7FFFFF, 0, -0x7FFFFF, 0, 0, 0, {0}, {306}, UNSET, UNSET, 1, false},
        {"H2: slot 4 with 4", 0x800001, 0, -0x800001, 0, 0, 0, {0}, {306}, UNSET, UNSET, 4, false},
        {"H2 at 0x800000: neither", 0x800000, 0, -0x900000, 0, 0, 0, {}, {}, UNSET, UNSET, UNSET, false},
        {"H3: slot 12", 0x2FFFFF, 0, -0x100000, -0x300000, 0, 0, {0}, {338}, 0, UNSET, UNSET, false},
        {"H3: the draw fails", 0x2FFFFF, 0, -0x100000, -0x300000, 0, 0, {1}, {}, 0, 1, UNSET, true},
        {"H3: 0x0004", 0x5FFFFF, 0, -0x100000, -0x300000, 0, 0, {}, {}, 0, 4, UNSET, true},
    };
    for (const rule_row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r(w.dx, w.dz, w.ah, w.oh, w.gauge, w.facing);
        std::vector<uint32_t> rs = w.randoms;
        if (!rs.empty()) {
            // The script is given as a braced list, whose length is fixed when compiling, so there
            // is one case for each length. The default reads four numbers; a longer row would need
            // a case of its own.
            switch (rs.size()) {
            case 1: r.f.random_script({rs[0]}); break;
            case 2: r.f.random_script({rs[0], rs[1]}); break;
            case 3: r.f.random_script({rs[0], rs[1], rs[2]}); break;
            default: r.f.random_script({rs[0], rs[1], rs[2], rs[3]}); break;
            }
        }
        r.run();
        EXPECT_EQ(r.f.draws(), (int)rs.size());
        EXPECT_EQ(r.flags(), w.flags);
        EXPECT_EQ(gt_hex(r.f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::CHANGED)), gt_hex(w.changed));
        EXPECT_EQ(r.turned(), w.turn);
    }
    // The roll fails: nothing at all.
    choice_rig n(0x100, 0, 0, 0, 200);
    // The fighters are close and the gauge is high, so it is the roll alone that stops the
    // routine: no number is drawn, the one recorded call is the roll itself, and RAM stays as it
    // was.
    n.roll = 0x100;
    n.run();
    EXPECT_EQ(n.f.draws(), 0);
    EXPECT_EQ(n.f.calls.size(), 1u);
    n.f.expect_ram_only({});
}

TEST(St291CpuChoice, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        // Sets what the entry expects in registers. It runs after the common values are in place,
        // so a row names just those that differ.
        std::function<void(sh2_ctx &)> regs;
        std::vector<uint32_t> randoms;
        std::vector<uint32_t> flags;
        uint32_t held, pressed, changed;
        bool turn;
    };
    // The register values are chosen so that the result shows they were used. At 0609BC5C the
    // first limit is lowered to 0x100000, so a distance of 0x200000 falls in the second band and
    // gives held 0, pressed 1; with the usual 0x380000 it would give 0x80 and 4.
    const std::vector<row> rows = {
        {"0609BB1C: R4 = dz",
         0x0609BB1C,
         [](sh2_ctx &c) { c.r[4] = 0x100001, c.r[11] = 0x7FFFFF; },
         {0},
         {346},
         UNSET,
         UNSET,
         0x1000,
         false},
        {"0609BB5A: R3",
         0x0609BB5A,
         [](sh2_ctx &c) { c.r[3] = 0x1234; },
         {},
         {},
         UNSET,
         UNSET,
         0x1234,
         false},
        {"0609BBBA: R0 N2's number",
         0x0609BBBA,
         [](sh2_ctx &c) { c.r[0] = 0x70; },
         {},
         {362},
         UNSET,
         UNSET,
         0x1000,
         false},
        {"0609BBE6: the same line",
         0x0609BBE6,
         [](sh2_ctx &c) { c.r[0] = act::X, c.r[11] = 0x37FFFF; },
         {1},
         {},
         0x80,
         4,
         UNSET,
         true},
        {"0609BC2C: R0 G1's number",
         0x0609BC2C,
         [](sh2_ctx &c) { c.r[0] = 0x80, c.r[11] = 0x900000; },
         {},
         {},
         0x90,
         UNSET,
         UNSET,
         false},
        {"0609BC5C: R3 the first limit",
         0x0609BC5C,
         [](sh2_ctx &c) { c.r[3] = 0x100000, c.r[11] = 0x200000; },
         {},
         {},
         0,
         1,
         UNSET,
         true},
        {"0609BCC0: R0 = 418",
         0x0609BCC0,
         [](sh2_ctx &c) { c.r[0] = act::HELD; },
         {},
         {},
         UNSET,
         1,
         UNSET,
         true},
        {"0609BCF2: draw a succeeded",
         0x0609BCF2,
         [](sh2_ctx &c) { c.r[0] = 0; },
         {},
         {346},
         UNSET,
         UNSET,
         1,
         false},
        {"0609BD24: draw b succeeded",
         0x0609BD24,
         [](sh2_ctx &c) { c.t = 1; },
         {},
         {346},
         UNSET,
         UNSET,
         4,
         false},
        {"0609BD24: draw b failed",
         0x0609BD24,
         [](sh2_ctx &c) { c.t = 0, c.r[11] = 0x1FFFFFF; },
         {0},
         {},
         0x80,
         4,
         UNSET,
         true},
        {"0609BDB4: chain B",
         0x0609BDB4,
         [](sh2_ctx &c) { c.r[11] = 0x3FFFFF; },
         {1},
         {},
         0x20,
         1,
         UNSET,
         true},
        {"0609BDEA: chain B from c",
         0x0609BDEA,
         [](sh2_ctx &c) { c.r[11] = 0x3FFFFF; },
         {},
         {},
         0x20,
         4,
         UNSET,
         true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r(0x100, 0, 0, 0, 200);
        // The rows here draw at most one number, so the first is all that is scripted.
        switch (w.randoms.size()) {
        case 0: break;
        default: r.f.random_script({w.randoms[0]}); break;
        }
        // The frame as the head builds it: R14 to R8 and PR, then the direction word (0x80).
        sh2_ctx &c = r.f.c;
        // Nine words are pushed: seven registers, PR and the direction word, which leaves the
        // stack pointer 36 bytes below the top. The routine's own exit pops them, so the order
        // must match its saves exactly.
        uint32_t sp = GT_STACK_TOP;
        for (int k = 14; k >= 8; --k) r.f.put32(sp -= 4, K + k);
        r.f.put32(sp -= 4, SH2_SENTINEL_PR);
        r.f.put32(sp -= 4, 0x80);
        c.r[15] = sp;
        // Values that the routine keeps in registers past its head: both fighters, the constants
        // 1, 0 and 0x800000, and the address of the turning routine. R11 is the horizontal
        // distance.
        c.r[14] = A, c.r[13] = O, c.r[12] = 1, c.r[8] = 0x800000, c.r[10] = game::F_0606EEFE, c.r[9] = 0;
        c.r[11] = 0x100;
        w.regs(c);
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(c.next), gt_hex(SH2_SENTINEL_PR));
        // The stack pointer back at the top and R8 to R14 holding their canaries show that the
        // entry left through the full exit and that no step in between disturbed the frame.
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        for (int k = 8; k <= 14; ++k) EXPECT_EQ(gt_hex(c.r[k]), gt_hex(K + k)) << "R" << k;
        EXPECT_TRUE(r.f.misses.empty());
        EXPECT_EQ(r.flags(), w.flags);
        EXPECT_EQ(gt_hex(r.f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(r.f.get16(A + act::CHANGED)), gt_hex(w.changed));
        EXPECT_EQ(r.turned(), w.turn);
    }
}

}  // namespace
