// Character kind B: the set-up, the action setters (resets, paid specials, the fields they seed) and
// motion mode 38.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Runs setters at fixed guest addresses on one actor and compares its fields with the values each
// action should start with. The fixture fills the actor with recognisable values and gives the
// shared resets just enough behaviour to matter: one copies a speed, another zeroes the motion
// words, and the spend answers as the test chooses. A setter that pays calls the spend first and
// stops on refusal; the others go straight to the resets, then seed their own fields. Motion mode
// 38 ties these together by counting down and then starting one of the paid setters. The last test
// applies the same fixture to kind A's set-up and setters.
constexpr uint32_t A = 0x060C1000;
constexpr uint32_t SPEND = 0x0606D428, CARRY = 0x0606C62E, RESET = 0x0606C5F0, CLEAR = 0x0606C612,
                   FACING = 0x0606C66E, STAND = 0x0606AA00;

// An actor with moving fields and the resets stubbed as they act; `refuse` answers the spend.
struct kind_b {
    guest_fixture f{&game_module};
    std::vector<uint32_t> order;
    // What the spend returns in R0. Zero, the default, lets the purchase through.
    uint32_t refuse = 0;
    kind_b() {
        // The actor starts non-zero, so a field a setter is meant to clear cannot pass by having
        // been 0 already.
        f.fill(A, A + 440, 0xEE);
        // Gives each word from +120 to +156 its own value, 0x01010000 times its offset over 4.
        // +136 holds 0x22220000, so a value copied from one field to another can be traced to its
        // source.
        for (uint32_t o = 120; o <= 156; o += 4) f.put32(A + o, 0x01010000u * (o / 4));
        f.put32(A + 212, 0x00077000);
        f.put16(A + 246, 200);
        f.stub(SPEND, [this](sh2_ctx &c) {
            order.push_back(SPEND);
            EXPECT_EQ(c.r[4], A);
            c.r[0] = refuse;
            // A setter that did not keep the actor's address elsewhere would pass 0xDEAD0000 to
            // its next callee, where the R4 check fails.
            c.r[4] = 0xDEAD0000u;  // callees may change their argument registers
        });
        f.stub(CARRY, [this](sh2_ctx &c) {
            order.push_back(CARRY);
            EXPECT_EQ(c.r[4], A);
            // Copies the speed at +136 into +212. It must run before CLEAR, which zeroes +136; the
            // other way round would carry 0.
            f.put32(A + 212, f.get32(A + 136));
            c.r[4] = 0xDEAD0000u;
        });
        f.stub(RESET, [this](sh2_ctx &c) {
            order.push_back(RESET);
            EXPECT_EQ(c.r[4], A);
            c.r[4] = 0xDEAD0000u;
        });
        f.stub(CLEAR, [this](sh2_ctx &c) {
            order.push_back(CLEAR);
            EXPECT_EQ(c.r[4], A);
            // Zeroes the six words from +136 to +156 and nothing else; a setter has to write its
            // own speeds after this call or lose them.
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(A + o, 0);
            c.r[4] = 0xDEAD0000u;
        });
        for (uint32_t a : {FACING, STAND}) record(a);
    }
    void record(uint32_t a) {
        f.stub(a, [this, a](sh2_ctx &c) {
            order.push_back(a);
            EXPECT_EQ(c.r[4], A);
            c.r[4] = 0xDEAD0000u;
        });
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

TEST(KindB, SetUp) {
    kind_b k;
    k.run(0x06080FA0);
    EXPECT_EQ(gt_hex(k.f.get32(A + 208)), gt_hex(0x060934CC));
    EXPECT_EQ(k.f.get16(A + 164), 0x100u);
    EXPECT_TRUE(k.order.empty());
    // The range ends are exclusive: two bytes at +164 and four at +208 are the only memory the
    // set-up may change.
    k.f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
}

// Each row is one setter, told by its entry address. The same loop checks the order of the resets,
// the action, mode and crouch bytes, and the motion words.
TEST(KindB, ActionSetters) {
    struct field {
        uint32_t off, value;
    };
    // The fixture's start values for +136, +120 and +128: 0x22220000, 0x1E1E0000 and 0x20200000. A
    // row that expects one of them under another offset shows that the setter copies that field.
    constexpr uint32_t OLD_136 = 0x01010000u * 34, OLD_120 = 0x01010000u * 30, OLD_128 = 0x01010000u * 32;
    struct row {
        uint32_t entry;
        // The amount passed to the spend in R5; 0 means the setter does not call it.
        uint16_t cost;
        bool carry, clear, facing;
        uint8_t action, mode, crouch;
        std::vector<field> fields;  // besides the zeroed velocities
    } rows[] = {
        {0x06080FAE, 0, false, true, false, 23, 19, 0, {{136, 0x50000}, {212, 0}}},
        {0x06080FE0,
         0,
         false,
         true,
         false,
         24,
         21,
         0,
         {{136, 0xFFFC0000}, {140, 0xFFFD0000}, {152, 0x4000}, {212, 0x77000}}},
        {0x0608101A,
         0,
         true,
         true,
         true,
         161,
         21,
         0,
         {{136, 0x28000}, {140, 0xFFFE0000}, {152, 0x1400}, {212, OLD_136}}},
        {0x06081062, 0, true, true, true, 169, 20, 1, {{136, 0x40000}, {212, OLD_136}}},
        {0x0608109A, 0, false, true, false, 184, 2, 0, {{128, OLD_120}, {212, 0}}},
        {0x06081110, 0, true, true, true, 216, 2, 0, {{212, OLD_136}}},
        {0x06081142, 0, true, true, true, 217, 26, 0, {{212, OLD_136}}},
        {0x06081174, 0, true, true, false, 218, 27, 0, {{212, OLD_136}}},
        {0x060811A2,
         0,
         true,
         true,
         false,
         226,
         28,
         0,
         {{136, 0x50000}, {140, 0xFFFB0000}, {148, 0xFFFFC000}, {152, 0x4000}}},
        {0x060811E8,
         0,
         true,
         true,
         false,
         227,
         28,
         0,
         {{136, 0x80000}, {140, 0xFFF80000}, {148, 0xFFFFC000}, {152, 0x3800}}},
        {0x06081264, 0, false, true, false, 220, 29, 0, {{136, 0x30000}, {140, 0x60000}, {212, 0}}},
        {0x0608129C,
         0,
         false,
         true,
         false,
         222,
         29,
         0,
         {{136, 0x60000}, {140, 0x60000}, {148, 1}, {152, OLD_128}, {212, 0}}},
        {0x060812E0,
         0,
         false,
         false,
         false,
         224,
         5,
         0,
         {{136, OLD_136}, {156, 0x01010000u * 39}, {212, 0x77000}}},
        {0x06081302, 0, false, false, false, 225, 5, 0, {{136, OLD_136}, {212, 0x77000}}},
        {0x06081324, 0, false, true, false, 234, 30, 0, {{136, 0x28000}, {212, 0}}},
        {0x0608135A, 0, false, true, false, 234, 30, 0, {{136, 0x48000}, {212, 0}}},
        {0x060813B8,
         0,
         false,
         true,
         false,
         237,
         31,
         0,
         {{136, 0x10000}, {140, 0xFFFA0000}, {152, 0x4000}, {212, 0}}},
        {0x060813FA, 256, false, true, false, 232, 32, 0, {{156, 0x800000}, {212, 0}}},
        {0x0608143A, 96, false, true, false, 228, 33, 0, {{212, 0}}},
        {0x06081474, 32, false, true, false, 228, 34, 0, {{212, 0}}},
        {0x060814AE, 64, false, true, false, 229, 35, 0, {{212, 0}}},
        {0x06081514, 192, false, true, false, 230, 36, 0, {{212, 0}}},
        {0x0608154E, 0, false, true, false, 54, 38, 0, {{212, 0}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        kind_b k;
        k.f.put8(A + 278, 0xEE);
        k.run(r.entry);
        // Builds the one permitted order: spend, carry, reset, clear, facing. Optional steps drop
        // out without changing the sequence of the rest.
        std::vector<uint32_t> want;
        if (r.cost) want.push_back(SPEND);
        if (r.carry) want.push_back(CARRY);
        want.push_back(RESET);
        if (r.clear) want.push_back(CLEAR);
        if (r.facing) want.push_back(FACING);
        EXPECT_EQ(k.order, want);
        if (r.cost) {
            EXPECT_EQ(k.f.calls[0].r[5], r.cost);
        }
        if (r.facing) {
            EXPECT_EQ(k.f.calls.back().pr, k.f.entry.pr) << "the facing is a tail call";
        }
        EXPECT_EQ(k.f.get8(A + 86), r.action);
        EXPECT_EQ(k.f.get8(A + 263), r.mode);
        EXPECT_EQ(k.f.get8(A + 272), r.crouch);
        // Only the setter at 0x0608101A clears this byte; the others must leave the 0xEE in place.
        EXPECT_EQ(k.f.get8(A + 278), r.entry == 0x0608101A ? 0u : 0xEEu);
        // The default expectation is 0 after a clear and the start value without one, and a listed
        // field overrides it. Thus a setter writing a word its row does not list also fails. For
        // 0x06080FAE, +136 must be 0x50000 and +140 to +156 must be 0.
        for (uint32_t o = 136; o <= 156; o += 4) {
            uint32_t v = r.clear ? 0 : 0x01010000u * (o / 4);
            for (const field &fl : r.fields)
                if (fl.off == o) v = fl.value;
            EXPECT_EQ(gt_hex(k.f.get32(A + o)), gt_hex(v)) << "+" << o;
        }
        for (const field &fl : r.fields) {
            // Picks up listed fields outside the cleared range, such as +128 and +212, which the
            // loop above does not visit.
            if (fl.off < 136 || fl.off > 156) {
                EXPECT_EQ(gt_hex(k.f.get32(A + fl.off)), gt_hex(fl.value)) << "+" << fl.off;
            }
        }
    }
}

// The spend comes before the resets, so on refusal the actor must be untouched and the spend's R0
// handed back unchanged.
TEST(KindB, RefusedPaidSpecialChangesNothing) {
    for (uint32_t entry : {0x060813FAu, 0x0608143Au, 0x06081474u, 0x060814AEu, 0x06081514u}) {
        SCOPED_TRACE(gt_hex(entry));
        kind_b k;
        // 0x101 has a non-zero low byte and a high byte that must also survive into the returned
        // R0.
        k.refuse = 0x101;  // the low byte counts
        k.run(entry);
        EXPECT_EQ(k.order, (std::vector<uint32_t>{SPEND}));
        EXPECT_EQ(k.f.c.r[0], 0x101u);
        k.f.expect_ram_only({});
    }
    {
        SCOPED_TRACE("a refusal in the high byte only is no refusal");
        kind_b k;
        // The low byte is 0, so the setter goes on and starts action 228.
        k.refuse = 0x100;
        k.run(0x06081474);
        EXPECT_EQ(k.f.get8(A + 86), 228u);
    }
}

// The second entry lies four bytes, or two instructions, after the head. Entered there, the
// routine takes the offset and value of its first store from the caller's R0 and R3: 0x1234 goes
// to +180. Entered at the head, the zeros preset here do not matter and +212 is cleared. Both ways
// end in the same dash.
TEST(KindB, FastDashPushChain) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r3;
        uint32_t want_off, want;
    } rows[] = {
        {"from its head: +212 = 0", 0x0608135A, 0, 0, 212, 0},
        {"second entry: R3 stored at R4 + R0", 0x0608135E, 180, 0x1234, 180, 0x1234},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kind_b k;
        k.f.c.r[0] = r.r0;
        k.f.c.r[3] = r.r3;
        k.run(r.entry);
        EXPECT_EQ(gt_hex(k.f.get32(A + r.want_off)), gt_hex(r.want));
        EXPECT_EQ(k.f.get8(A + 86), 234u);
        EXPECT_EQ(gt_hex(k.f.get32(A + 136)), gt_hex(0x48000));
    }
}

// The count at +156 is lowered first and then tested: 2 becomes 1 and waits, 1 becomes 0 and
// fires. The setter for this mode leaves 0 there, so it fires on its first frame with -1. The test
// is signed and follows the wrap, so 0x80000000 becomes 0x7FFFFFFF and waits. Selectors 0 to 4
// start the setters costing 32, 64, 96, 192 and 256.
TEST(KindB, MotionMode38) {
    struct row {
        const char *name;
        uint32_t count;
        uint16_t selector;
        std::vector<uint32_t> want;
        uint32_t after;
    } rows[] = {
        {"still waiting", 2, 0, {}, 1},
        {"1: fires this frame, selector 0", 1, 0, {STAND, 0x06081474}, 0},
        {"0 after the clear, selector 1", 0, 1, {STAND, 0x060814AE}, 0xFFFFFFFF},
        {"selector 2", 0, 2, {STAND, 0x0608143A}, 0xFFFFFFFF},
        {"selector 3", 0, 3, {STAND, 0x06081514}, 0xFFFFFFFF},
        {"selector 4", 0, 4, {STAND, 0x060813FA}, 0xFFFFFFFF},
        {"the most negative count wraps to a wait", 0x80000000, 4, {}, 0x7FFFFFFF},
        {"selector 5 stays standing", 0, 5, {STAND}, 0xFFFFFFFF},
        {"selector 0xFFFF stays standing", 0, 0xFFFF, {STAND}, 0xFFFFFFFF},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kind_b k;
        // Recorded so that their own resets do not run; otherwise the order would hold more than
        // the choice, and a clear would wipe the count checked below.
        for (uint32_t a : {0x06081474u, 0x060814AEu, 0x0608143Au, 0x06081514u, 0x060813FAu}) k.record(a);
        k.f.put32(A + 156, r.count);
        k.f.put16(A + 180, r.selector);
        k.run(0x0608157A);
        // STAND comes before the chosen setter, so an unmatched selector, or a refused purchase,
        // leaves the actor standing.
        EXPECT_EQ(k.order, r.want);
        EXPECT_EQ(gt_hex(k.f.get32(A + 156)), gt_hex(r.after));
    }
}

}  // namespace

namespace {

// Kind A's set-up and setters, with the same resets.
TEST(KindASetters, SetUpAndSetters) {
    {
        SCOPED_TRACE("set-up");
        kind_b k;
        k.run(0x0607EEA4);
        EXPECT_EQ(gt_hex(k.f.get32(A + 208)), gt_hex(0x0609350C));
        EXPECT_EQ(k.f.get16(A + 164), 0x100u);
        k.f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
    }
    // Expected at +212 for the setters that carry: the speed from before the clear.
    constexpr uint32_t OLD_136 = 0x01010000u * 34;
    struct row {
        uint32_t entry;
        uint32_t cost;  // 0: not paid
        bool carry;
        uint8_t action, mode;
        uint32_t v136, v140, v148, v152, v212;
    } rows[] = {
        {0x0607EEB2, 0, false, 23, 19, 0x40000, 0, 0, 0, 0},
        {0x0607EEE4, 0, false, 24, 21, 0xFFFD0000, 0xFFFD0000, 0, 0x3000, 0x77000},
        {0x0607EF1C, 0, true, 216, 26, 0, 0, 0, 0, OLD_136},
        {0x0607EF52, 0, true, 217, 26, 0, 0, 0, 0, OLD_136},
        {0x0607EF88, 0, false, 218, 27, 0x60000, 0xFFFA0000, 0xFFFFE000, 0x3000, 0x77000},
        {0x0607EFFC, 32, true, 219, 28, 0, 0, 0, 0, OLD_136},
        {0x0607F044, 32, true, 219, 28, 0, 0, 1, 0, OLD_136},
        {0x0607F08E, 0xFFFFFF9C, false, 220, 29, 0, 0, 0, 0, 0x77000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        kind_b k;
        // 0xFF9C becomes 0xFFFFFF9C in R5. The setter for action 220 asks for the whole amount
        // held at +248, not a fixed cost as the two for action 219 do.
        k.f.put16(A + 248, 0xFF9C);  // a maximum of -100 is passed on sign-extended
        // A value no setter would write by chance, so any write to the facing shows.
        k.f.put8(A + 187, 0x5A);
        k.run(r.entry);
        std::vector<uint32_t> want;
        if (r.cost) want.push_back(SPEND);
        if (r.carry) want.push_back(CARRY);
        want.push_back(RESET);
        want.push_back(CLEAR);
        EXPECT_EQ(k.order, want);
        if (r.cost) {
            EXPECT_EQ(gt_hex(k.f.calls[0].r[5]), gt_hex(r.cost));
        }
        EXPECT_EQ(k.f.get8(A + 86), r.action);
        EXPECT_EQ(k.f.get8(A + 263), r.mode);
        EXPECT_EQ(k.f.get8(A + 272), 0u);
        EXPECT_EQ(k.f.get8(A + 187), 0x5Au) << "the facing is the caller's";
        EXPECT_EQ(gt_hex(k.f.get32(A + 136)), gt_hex(r.v136));
        EXPECT_EQ(gt_hex(k.f.get32(A + 140)), gt_hex(r.v140));
        // The only field checked here that separates the two setters for action 219: 0 from
        // 0x0607EFFC and 1 from 0x0607F044.
        EXPECT_EQ(gt_hex(k.f.get32(A + 148)), gt_hex(r.v148));
        EXPECT_EQ(gt_hex(k.f.get32(A + 152)), gt_hex(r.v152));
        EXPECT_EQ(gt_hex(k.f.get32(A + 212)), gt_hex(r.v212));
        // Only the setter for action 220 zeroes this halfword; elsewhere the fixture's fill must
        // remain.
        EXPECT_EQ(k.f.get16(A + 180), r.entry == 0x0607F08E ? 0u : 0xEEEEu);
    }
    // The three paid setters of kind A follow the same rule as kind B's: on refusal, no reset runs
    // and no memory changes.
    for (uint32_t entry : {0x0607EFFCu, 0x0607F044u, 0x0607F08Eu}) {
        SCOPED_TRACE(gt_hex(entry) + " refused");
        kind_b k;
        k.refuse = 1;
        k.run(entry);
        EXPECT_EQ(k.order, (std::vector<uint32_t>{SPEND}));
        k.f.expect_ram_only({});
    }
}

}  // namespace
