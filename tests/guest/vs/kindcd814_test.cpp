// Kind 060CD814 (the flyer): the set-up and starters, the checks, the motion step and own modes, the
// teleports and their effect object.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

// Guest address of the object under test. The tests put it in R4 before a run, since the routines
// take their object there, and then look for it again in the R4 of the calls that come out.
constexpr uint32_t A = GT_SCRATCH;  // the object
// Callees shared by the starters. A row of the starter table lists them in the order in which the
// starter must reach them, so the order is part of what is tested.
constexpr uint32_t RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A, KEEP = vs::F_0606D726,
                   FACE = vs::F_0606D766;

// Address of a command slot's done flag. A slot takes four bytes and the flag is byte 2 of it, so
// slot 8 gives COMMANDS + 34. Slot numbers here are the ones used in the rows below.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// A callee that spends the scratch registers, so each call's own arguments are checked.
void spend(sh2_ctx &c) {
    // R0 to R7 belong to the callee under the SH-2 calling convention, so a stub may overwrite
    // them. A routine that forgot to reload its object for a second call would pass 0x0600DE04 in
    // R4, and the R4 checks would catch it.
    for (int r = 0; r <= 7; ++r) c.r[r] = 0x0600DE00u + (uint32_t)r;
}

// The kernel's signed division (R0 = R1 / R0, toward zero).
void divide(sh2_ctx &c) {
    // C++ integer division drops the fraction toward zero, which gives the rounding the test
    // needs: -5 / 4 is -1. The divisor comes in R0 and must not be zero; the quotient replaces it
    // there.
    c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]);
}

// Reduces the recorded calls to their target addresses, in call order. Comparing the result with a
// list therefore checks which routines ran, how often and in what order, in a single step.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The object is filled with 0x5A first, so a field can only read back its expected value if the
// routine wrote it, and no callee may be involved.
TEST(VsKindCD814, SetUpInstallsTheBlockAndScale) {
    guest_fixture f(&vs_module);
    f.fill(A, A + 0x200, 0x5A);
    f.c.r[4] = A;
    f.run(vs::F_060CD814);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(0x060D87E0u));
    EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
    EXPECT_TRUE(f.calls.empty());
    // The ranges are half open: the end address is the first byte after the field, hence +2 for
    // the 16-bit scale and +4 for the 32-bit pointer. A write anywhere else fails the test.
    f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
}

// One expected write: offset from the object, width in bytes (1, 2 or 4) and the value. The width
// picks both the read used for the comparison and the size of the range in which the write is
// allowed.
struct field {
    uint32_t off, width, value;
};
// One starter with all its effects. The calls must be complete and in order, and a field that is
// left out counts as a claim that the starter does not touch it.
struct starter {
    const char *name;
    uint32_t entry;
    std::vector<uint32_t> calls;
    std::vector<field> fields;  // every field written
};

// 176.0 in 16.16 fixed point. It is stored as the object's floor, and the 184/2 row expects
// exactly this value copied to the height.
constexpr uint32_t GROUND = 0x00B00000u;

// Runs each starter on a freshly filled object and checks three things: the calls and how they are
// made, the value of every listed field, and that no other memory changed.
TEST(VsKindCD814, StartersWriteTheirFields) {
    // Short names for the field offsets, only to keep the rows narrow.
    const uint32_t ACT = act::ACTION, MOT = act::MOTION, CR = act::CROUCH, VX = act::VX, VY = act::VHEIGHT,
                   AX = act::AX, AY = act::AHEIGHT, CARRY = act::CARRY;
    // Speeds and accelerations are 16.16, with negative vertical speed going up. The short hop
    // starts at 4.0 forward and -5.0 vertically, with -0.25 (0xFFFFC000) slowing it and 0.25
    // pulling it down. Rows without a speed say that the old one is kept: 24/2 writes no x speed,
    // and the straight dive writes only the vertical one.
    const starter rows[] = {
        {"23/19 run",
         vs::F_060CD822,
         {RESET, CLEAR},
         {{ACT, 1, 23}, {MOT, 1, 19}, {CR, 1, 0}, {VX, 4, 0x40000}, {CARRY, 4, 0}}},
        {"24/2", vs::F_060CD854, {RESET, CLEAR}, {{ACT, 1, 24}, {MOT, 1, 2}, {CR, 1, 0}, {CARRY, 4, 0}}},
        {"184/2 onto the ground",
         vs::F_060CD880,
         {RESET, CLEAR},
         {{ACT, 1, 184}, {MOT, 1, 2}, {CR, 1, 0}, {act::HEIGHT, 4, GROUND}, {CARRY, 4, 0}}},
        {"161/25 lunge, facing last",
         vs::F_060CD8B4,
         {KEEP, RESET, CLEAR, FACE},
         {{ACT, 1, 161},
          {MOT, 1, 25},
          {CR, 1, 0},
          {act::MODE_TIMER, 2, 14},
          {VX, 4, 0x60000},
          {AX, 4, 0xFFFFC000u}}},
        {"176/26 diagonal dive",
         vs::F_060CD8F8,
         {RESET, CLEAR},
         {{ACT, 1, 176}, {MOT, 1, 26}, {CR, 1, 0}, {VX, 4, 0x40000}, {VY, 4, 0x40000}, {CARRY, 4, 0}}},
        {"177/26 straight dive",
         vs::F_060CD92E,
         {RESET, CLEAR},
         {{ACT, 1, 177}, {MOT, 1, 26}, {CR, 1, 0}, {VY, 4, 0x60000}, {CARRY, 4, 0}}},
        {"216/27 short hop",
         vs::F_060CD9DE,
         {KEEP, RESET, CLEAR},
         {{ACT, 1, 216},
          {MOT, 1, 27},
          {CR, 1, 0},
          {VX, 4, 0x40000},
          {VY, 4, 0xFFFB0000u},
          {AX, 4, 0xFFFFC000u},
          {AY, 4, 0x4000}}},
        {"216/27 long hop",
         vs::F_060CDA24,
         {KEEP, RESET, CLEAR},
         {{ACT, 1, 216},
          {MOT, 1, 27},
          {CR, 1, 0},
          {VX, 4, 0x80000},
          {VY, 4, 0xFFF80000u},
          {AX, 4, 0xFFFFC000u},
          {AY, 4, 0x3800}}},
        {"223/28 dash at 4.0",
         vs::F_060CDA6A,
         {RESET, CLEAR},
         {{ACT, 1, 223}, {MOT, 1, 28}, {CR, 1, 0}, {VX, 4, 0x40000}, {CARRY, 4, 0}}},
        {"224/28 dash at 8.0",
         vs::F_060CDA9C,
         {RESET, CLEAR},
         {{ACT, 1, 224}, {MOT, 1, 28}, {CR, 1, 0}, {VX, 4, 0x80000}, {CARRY, 4, 0}}},
    };
    // Each row builds its own fixture, so no memory or recorded call carries over from the row
    // before.
    for (const starter &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // These three return to the starter, so they destroy the scratch registers to prove that
        // the starter reloads them. FACE gets a plain stub because it is reached last, by a jump,
        // and the starter has nothing left to do after it.
        for (uint32_t a : {RESET, CLEAR, KEEP}) f.stub(a, spend);
        f.stub(FACE);
        f.fill(A, A + 0x200, 0x5A);
        // Must come after the fill, which would otherwise leave 0x5A5A5A5A as the floor.
        f.put32(A + act::FLOOR, GROUND);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        // Starting from the entry address makes the first return address lie beyond the entry too,
        // not just the later ones beyond their predecessors.
        uint32_t last = r.entry;
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
            // After a jump the return address is still the outer caller's, which lies outside the
            // starter. The ordering test below cannot apply to it, so this call gets its own
            // checks and is skipped there.
            if (c.addr == FACE) {
                EXPECT_EQ(c.pr, SH2_SENTINEL_PR);  // a jump with the frame popped
                EXPECT_EQ(c.r[15], GT_STACK_TOP);
                continue;
            }
            // Rising return addresses show that the calls come from separate places, one after the
            // other in the code. The upper bound keeps each of them within the first 0x20 bytes of
            // the starter.
            EXPECT_GT(c.pr, last) << gt_hex(c.addr);
            EXPECT_LT(c.pr, r.entry + 0x20) << gt_hex(c.addr);
            last = c.pr;
        }
        std::vector<ram_range> ok;
        // Collects the permitted ranges from the same list that gives the expected values, so the
        // two cannot drift apart when a row is edited.
        for (const field &w : r.fields) {
            // Reads with the row's own width; anything other than 1 or 2 is read as a 32-bit word.
            const uint32_t got = w.width == 1   ? f.get8(A + w.off)
                                 : w.width == 2 ? f.get16(A + w.off)
                                                : f.get32(A + w.off);
            EXPECT_EQ(gt_hex(got), gt_hex(w.value)) << "+" << w.off;
            ok.push_back({A + w.off, A + w.off + w.width});
        }
        // Must follow the loop, once every listed field has added its range.
        f.expect_ram_only(ok);
    }
}

// The slowed fall quarters the speeds by the signed division (toward zero): -5 gives -1, not -2.
TEST(VsKindCD814, SlowedFallDividesTowardZero) {
    // The inputs vx and vy with their quotients by 4. The odd values tell division from an
    // arithmetic shift: -1 and -3 both give 0, where a shift by two would give -1. The middle row
    // is the ordinary case, -4.0 to -1.0 and 2.0 to 0.5.
    const struct {
        const char *name;
        uint32_t vx, vy, qx, qy;
    } rows[] = {
        {"-5 and 7", 0xFFFFFFFBu, 7, 0xFFFFFFFFu, 1},
        {"-4.0 and 2.0", 0xFFFC0000u, 0x20000u, 0xFFFF0000u, 0x8000u},
        {"-1 and -3", 0xFFFFFFFFu, 0xFFFFFFFDu, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(RESET, spend);
        // This stub computes a real quotient, because the routine stores what it gets back and the
        // test reads those stored speeds.
        f.stub(k0::F_0601B6A0, divide);
        f.fill(A, A + 0x200, 0x5A);
        f.put32(A + act::VX, r.vx);
        f.put32(A + act::VHEIGHT, r.vy);
        f.c.r[4] = A;
        f.run(vs::F_060CD994);
        // An assertion rather than an expectation, since the lines below index the second and
        // third call and would read past the end if they were absent.
        ASSERT_EQ(addrs(f), (std::vector<uint32_t>{RESET, k0::F_0601B6A0, k0::F_0601B6A0}));
        EXPECT_EQ(gt_hex(f.calls[1].r[1]), gt_hex(r.vx));  // x first
        // The divisor travels in R0 and the dividend in R1, and both must be set again for the
        // second division because the first one overwrites R0.
        EXPECT_EQ(f.calls[1].r[0], 4u);
        EXPECT_EQ(gt_hex(f.calls[2].r[1]), gt_hex(r.vy));
        EXPECT_EQ(f.calls[2].r[0], 4u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(r.qx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(r.qy));
        // 0x400 is 1/64 in 16.16, a far weaker pull than the 0x4000 (1/4) of the short hop.
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(0x400u));
        EXPECT_EQ(f.get8(A + act::ACTION), 178u);
        EXPECT_EQ(f.get8(A + act::MOTION), 5u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        // +144, +148, +156 and +212 stay.
        f.expect_ram_only({{A + act::ACTION, A + act::ACTION + 1},
                           {A + act::MOTION, A + act::MOTION + 1},
                           {A + act::CROUCH, A + act::CROUCH + 1},
                           {A + act::VX, A + act::VX + 8},
                           {A + act::AHEIGHT, A + act::AHEIGHT + 4}});
    }
}

// The reaction checks: nothing while a reaction is pending; the flags read afresh in the order 0x01,
// 0x04, 0x10, 0x02, 0x08; a move (low byte of R0) from 0x04, 0x10 or 0x02 ends them, not from 0x01.
TEST(VsKindCD814, ReactionChecksRunByTheFlags) {
    // The five checks in the order in which the routine must try them. Each is tested for itself
    // further down; here they are stubs, so that only the dispatching is examined.
    const uint32_t G = vs::F_060CDE78, S = vs::F_060CE1AC, D = vs::F_060CE348, R = vs::F_060CDFC0,
                   B = vs::F_060CE156;
    // The flags select checks and the started one reports a move. With 0x1E bit 0x01 is missing,
    // so S runs first, reports nothing, and D ends the round before R and B. With 0x09, G reports
    // a move and B still runs. With a reaction pending even 0x1F calls nothing.
    const struct {
        const char *name;
        uint8_t flags, reaction;
        uint32_t started;  // the check whose R0 is 0x101 (0: none)
        std::vector<uint32_t> calls;
    } rows[] = {
        {"all flags, nothing started", 0x1F, 0, 0, {G, S, D, R, B}},
        {"reaction pending", 0x1F, 5, 0, {}},
        {"ground start does not stop", 0x09, 0, G, {G, B}},
        {"special move ends", 0x1F, 0, S, {G, S}},
        {"dash ends", 0x1E, 0, D, {S, D}},
        {"run ends", 0x0A, 0, R, {R}},
        {"R0 0x100 counts as none", 0x06, 0, 0, {S, R}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // The lambda copies fn, because the loop variable is gone when the stub runs; the rest is
        // captured by reference and outlives the run.
        for (uint32_t fn : {G, S, D, R, B})
            f.stub(fn, [&, fn](sh2_ctx &c) {
                // Has to come before R0 is set, as it overwrites R0 as well.
                spend(c);
                // Both results have bit 8 set and differ only in the low byte. A routine that
                // tested the whole register would take 0x100 for a started move and stop too
                // early.
                c.r[0] = fn == r.started ? 0x101u : 0x100u;
            });
        f.put8(A + act::CHECKS, r.flags);
        f.put8(A + act::REACTION, r.reaction);
        f.c.r[4] = A;
        f.run(vs::F_060CE3F2);
        EXPECT_EQ(addrs(f), r.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

// The ground control: the first rule that holds jumps to its starter (or none).
TEST(VsKindCD814, GroundControlPriorities) {
    // Each row is one state of pad, action, facing and crouch, with the single routine it must
    // lead to. Rows that hold several conditions fix the priority: 0x8010 has both 0x8000 and the
    // jump bit 0x0010, and 0x8000 wins. With facing 0 the bit 0x0080 walks and 0x0040 turns; with
    // facing 1 the bit 0x0080 turns.
    const struct {
        const char *name;
        uint32_t held;
        uint8_t action, facing, crouch;
        uint32_t to;  // 0: returns
        uint8_t facing_after;
    } rows[] = {
        {"0x8000 before the jump", 0x8010, 16, 0, 0, vs::F_0606D354, 0},
        {"0x0800 depth", 0x0800, 16, 0, 0, vs::F_0606D354, 0},
        {"jump", 0x0010, 16, 0, 0, vs::F_0606BC46, 0},
        {"no jump again in action 25", 0x0010, 25, 0, 0, 0, 0},
        {"turn from facing 0", 0x0040, 16, 0, 0, vs::F_0606BBA4, 1},
        {"turn from facing 1", 0x0080, 16, 1, 0, vs::F_0606BBA4, 0},
        {"crouched turn", 0x00A0, 20, 1, 1, vs::F_0606BBEC, 0},
        {"facing 2 neither turns nor walks", 0x0080, 16, 2, 0, 0, 2},
        {"crouch", 0x0020, 16, 0, 0, vs::F_0606BB54, 0},
        {"stand up", 0x0000, 20, 0, 1, vs::F_0606BB7C, 0},
        {"walk", 0x0080, 16, 0, 0, vs::F_0606BC14, 0},
        {"walk from action 1", 0x0080, 1, 0, 0, vs::F_0606BC14, 0},
        {"crouched down-forward: nothing", 0x00A0, 22, 0, 1, 0, 0},
        {"stop walking", 0x0000, 22, 0, 0, vs::F_0606BAF8, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // Every possible target is stubbed in every row, so a wrong choice shows up as a different
        // address in the call list.
        for (uint32_t fn : {vs::F_0606D354, vs::F_0606BC46, vs::F_0606BBA4, vs::F_0606BBEC, vs::F_0606BB54,
                            vs::F_0606BB7C, vs::F_0606BC14, vs::F_0606BAF8})
            f.stub(fn);
        f.put16(A + act::HELD, r.held);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + act::FACING, r.facing);
        f.put8(A + act::CROUCH, r.crouch);
        f.c.r[4] = A;
        f.may_change = 0;
        f.run(vs::F_060CDE78);
        // No target means that the routine returns by itself, without any call.
        if (r.to == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            // The braces build a list with one element, the address. Round brackets would ask for
            // that many zero elements instead.
            ASSERT_EQ(addrs(f), std::vector<uint32_t>{r.to});
            // Control is handed over by a jump: the target sees the outer return address and an
            // empty frame, and so returns straight to the caller of the ground control.
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP);
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        // Checked in the rows without a target too, so a facing changed by mistake on the way out
        // is noticed. The turn rows expect the new facing to be written here, since the stubbed
        // starters write nothing.
        EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
    }
}

// The special-move check: starter, facing written before it, the done flag cleared after, R0.
TEST(VsKindCD814, SpecialMovesBySlotAndButton) {
    // The rows fix two priorities. Among slots, 1 goes before 8 and 10 before 12. Among buttons,
    // the teleport takes 0x04 before 0x01 before 0x02, so 0x07 and 0x03 give different starters,
    // and the hops take 0x01 before 0x04. Slots 10 and 12 set facing 0, slots 11 and 13 facing 1.
    // A slot whose buttons do not match keeps its done flag.
    const struct {
        const char *name;
        std::vector<uint32_t> slots;  // done flags set
        uint32_t changed;
        uint32_t starter;  // 0: none
        int facing;        // -1: not written
        uint32_t cleared;  // slot cleared (0: none)
    } rows[] = {
        {"slot 1", {1, 8}, 0x04, vs::F_0606D656, -1, 1},
        {"teleport -192 on 0x04", {8}, 0x07, vs::F_060CDB5C, -1, 8},
        {"teleport 0 on 0x01", {8}, 0x03, vs::F_060CDB98, -1, 8},
        {"teleport +192 on 0x02", {8}, 0x02, vs::F_060CDBD0, -1, 8},
        {"teleport without a bit stays", {8, 10}, 0x00, 0, -1, 0},
        {"slot 8 without a bit goes on", {8, 10}, 0x08, 0, -1, 0},
        {"slot 10 before 12, 0x05", {10, 12}, 0x05, vs::F_060CD9DE, 0, 10},
        {"slot 11 short hop", {11}, 0x01, vs::F_060CD9DE, 1, 11},
        {"slot 13 dash at 4.0", {13}, 0x01, vs::F_060CDA6A, 1, 13},
        {"slot 10 long hop", {10}, 0x04, vs::F_060CDA24, 0, 10},
        {"slot 12 dash at 8.0", {12}, 0x04, vs::F_060CDA9C, 0, 12},
        {"0x02 alone starts no hop", {10, 12}, 0x02, 0, -1, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t fn : {vs::F_0606D656, vs::F_060CDB5C, vs::F_060CDB98, vs::F_060CDBD0, vs::F_060CD9DE,
                            vs::F_060CDA24, vs::F_060CDA6A, vs::F_060CDA9C})
            f.stub(fn, spend);
        // 7 is neither of the facings the routine writes, so reading 7 afterwards proves that it
        // was left alone, which is what -1 in a row stands for.
        f.put8(A + act::FACING, 7);
        for (uint32_t s : r.slots) f.put8(A + done_of(s), 1);
        f.put16(A + act::CHANGED, r.changed);
        f.c.r[4] = A;
        f.run(vs::F_060CE1AC);
        // R0 is compared as a whole word here, although the dispatcher above looks at its low byte
        // only.
        EXPECT_EQ(f.c.r[0], r.starter != 0 ? 1u : 0u);
        if (r.starter == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            ASSERT_EQ(addrs(f), std::vector<uint32_t>{r.starter});
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(f.get8(A + act::FACING), r.facing < 0 ? 7u : (uint32_t)r.facing);
        // Only the slot that was used may lose its flag. In the first row slot 1 is cleared while
        // slot 8 stays set. A cleared value of 0 matches nothing, as no row sets slot 0.
        for (uint32_t s : r.slots)
            EXPECT_EQ(f.get8(A + done_of(s)), s == r.cleared ? 0u : 1u) << "slot " << s;
    }
}

// The dash check: slots 12 and 13 only.
TEST(VsKindCD814, DashCheckTakesOnlySlots12And13) {
    // The second row sets slots 10 and 12 with button 0x01: slot 10 must neither start a hop nor
    // lose its flag, and slot 12 starts the dash. Button 0x05 holds both bits and gives the 4.0
    // dash, so 0x01 is tried first.
    const struct {
        const char *name;
        std::vector<uint32_t> slots;
        uint32_t changed, starter;
        int facing;
        uint32_t cleared;
    } rows[] = {
        {"slot 10 ignored", {10}, 0x05, 0, -1, 0},
        {"slot 12 at 4.0", {10, 12}, 0x01, vs::F_060CDA6A, 0, 12},
        {"slot 13 at 8.0", {13}, 0x04, vs::F_060CDA9C, 1, 13},
        {"0x01 before 0x04", {13}, 0x05, vs::F_060CDA6A, 1, 13},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t fn : {vs::F_060CDA6A, vs::F_060CDA9C}) f.stub(fn, spend);
        f.put8(A + act::FACING, 7);
        for (uint32_t s : r.slots) f.put8(A + done_of(s), 1);
        f.put16(A + act::CHANGED, r.changed);
        f.c.r[4] = A;
        f.run(vs::F_060CE348);
        EXPECT_EQ(f.c.r[0], r.starter != 0 ? 1u : 0u);
        // One comparison covers both cases: exactly one call to the starter, or an empty list.
        EXPECT_EQ(addrs(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(A + act::FACING), r.facing < 0 ? 7u : (uint32_t)r.facing);
        for (uint32_t s : r.slots)
            EXPECT_EQ(f.get8(A + done_of(s)), s == r.cleared ? 0u : 1u) << "slot " << s;
    }
}

// The run and attack check, and the lunge's box.
TEST(VsKindCD814, RunsAndAttacks) {
    // Finished command slots come first, then the buttons. In action 23, which the run starter
    // sets, slots 2 and 3 are passed over and keep their flags, while slot 4 still works. In
    // action 24 slot 4 is passed over as well and the button decides. The direction held then
    // picks the attack: 0x20 down, 0x40 or 0x80 sideways, or both together.
    const struct {
        const char *name;
        uint8_t action;
        std::vector<uint32_t> slots;
        uint32_t held, pressed;
        std::vector<uint32_t> calls;
        int facing;
        uint32_t cleared;
    } rows[] = {
        {"slot 2 run, facing 0", 16, {2, 4}, 0, 0, {vs::F_060CD822}, 0, 2},
        {"slot 3 run, facing 1", 16, {3}, 0, 0, {vs::F_060CD822}, 1, 3},
        {"running: slots 2/3 ignored, 4 honoured", 23, {2, 4}, 0, 0, {vs::F_060CD854}, -1, 4},
        {"action 24: slot 4 ignored", 24, {4}, 0, 1, {vs::F_0606C068}, -1, 0},
        {"standing 0x01", 16, {}, 0, 1, {vs::F_0606C068}, -1, 0},
        {"standing 0x04", 16, {}, 0, 4, {vs::F_0606C004}, -1, 0},
        {"forward 0x01", 16, {}, 0x80, 1, {vs::F_0606C09A}, -1, 0},
        {"forward 0x04: the lunge and its box", 16, {}, 0x40, 4, {vs::F_060CD8B4, vs::F_0606F1D8}, -1, 0},
        {"down 0x01", 16, {}, 0x20, 1, {vs::F_0606C150}, -1, 0},
        {"down-forward 0x04", 16, {}, 0xA0, 4, {vs::F_0606C0CC}, -1, 0},
        {"forward, no button", 16, {}, 0x80, 0, {}, -1, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t fn : {vs::F_060CD822, vs::F_060CD854, vs::F_0606C068, vs::F_0606C004, vs::F_0606C09A,
                            vs::F_060CD8B4, vs::F_0606F1D8, vs::F_0606C150, vs::F_0606C0CC})
            f.stub(fn, spend);
        f.put8(A + act::ACTION, r.action);
        // An impossible facing again, which also shows that an attack row, unlike a run from slot
        // 2 or 3, does not write it.
        f.put8(A + act::FACING, 7);
        for (uint32_t s : r.slots) f.put8(A + done_of(s), 1);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        f.c.r[4] = A;
        f.run(vs::F_060CDFC0);
        EXPECT_EQ(addrs(f), r.calls);
        // A result of 1 tells the dispatcher that a move has begun, so that it skips its remaining
        // checks.
        EXPECT_EQ(f.c.r[0], r.calls.empty() ? 0u : 1u);
        EXPECT_EQ(f.get8(A + act::FACING), r.facing < 0 ? 7u : (uint32_t)r.facing);
        for (uint32_t s : r.slots)
            EXPECT_EQ(f.get8(A + done_of(s)), s == r.cleared ? 0u : 1u) << "slot " << s;
        // Only the lunge row makes two calls. The second receives the request block in R5, and its
        // 20 bytes from offset 4 are compared; the first four bytes are not looked at.
        if (r.calls.size() == 2) {
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(vs::BOX_REQUEST));
            const std::vector<uint8_t> box = {184, 26, 0, 8, 0xFF, 0xE0, 0, 0, 0, 16,
                                              0,   16, 0, 8, 0,    32,   0, 0, 0, 0};
            EXPECT_EQ(f.get_bytes(vs::BOX_REQUEST + 4, 20), box);
        }
        // In the lunge row this also proves that R4 is loaded again for the box call, since the
        // starter's stub has overwritten it.
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

// The air buttons: 0x01 the slowed fall (not during it), 0x04 a dive (straight with down held).
TEST(VsKindCD814, AirButtons) {
    // Action 178 is what the slowed fall itself sets, so excluding it keeps a second press from
    // quartering the speeds again. The third row presses both buttons (0x05) during 178: the fall
    // is refused and the dive is taken instead. In the last row down alone starts nothing.
    const struct {
        const char *name;
        uint8_t action;
        uint32_t held, pressed, starter;
    } rows[] = {
        {"0x01 slowed fall", 27, 0, 1, vs::F_060CD994},
        {"0x01 during 178 does nothing", 178, 0, 1, 0},
        {"0x04 during 178 still dives", 178, 0, 5, vs::F_060CD8F8},
        {"0x04 with down: straight dive", 27, 0x20, 4, vs::F_060CD92E},
        {"nothing", 27, 0x20, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t fn : {vs::F_060CD994, vs::F_060CD8F8, vs::F_060CD92E}) f.stub(fn, spend);
        f.put8(A + act::ACTION, r.action);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::PRESSED, r.pressed);
        f.c.r[4] = A;
        f.run(vs::F_060CE156);
        // The starter's address, or no call at all when the row has none.
        EXPECT_EQ(addrs(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
        if (r.starter) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
    }
}

// The reaction step: action 192 from a falling hit, then the reaction dispatched in the same frame.
TEST(VsKindCD814, ReactionStep) {
    // The first row meets all conditions: action 97, an x acceleration other than 0, and button
    // 0x04. It must run both routines in one call, the second being the starter for reaction 184.
    // The other rows each miss one condition (action 99, acceleration 0, button 0x01) and go to
    // the common routine alone.
    const struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax, pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"falling hit and 0x04, then 184", 97, 184, 0xFFFF0000u, 4, {vs::F_0606C23C, vs::F_060CD880}},
        {"action 99 no", 99, 0, 0xFFFF0000u, 4, {vs::F_0606A638}},
        {"x acceleration 0 no", 96, 0, 0, 4, {vs::F_0606A638}},
        {"without 0x04 no", 98, 3, 0xFFFF0000u, 1, {vs::F_0606A638}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t fn : {vs::F_0606C23C, vs::F_060CD880, vs::F_0606A638}) f.stub(fn, spend);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + act::REACTION, r.reaction);
        f.put32(A + act::AX, r.ax);
        f.put16(A + act::PRESSED, r.pressed);
        f.c.r[4] = A;
        f.run(vs::F_060CE4EA);
        EXPECT_EQ(addrs(f), r.calls);
        // The last routine is entered by a jump, so it returns to the outer caller. Its R4 must be
        // the object again, even when the first stub has overwritten it.
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
    }
}

// The move-input check: the common sequences, then slots 8, 10, 11, 12, 13 with their tables.
TEST(VsKindCD814, MoveInputStepsTheKindsSequences) {
    // Both callees spend the registers, so all three arguments have to be loaded anew for each of
    // the five sequences.
    guest_fixture f(&vs_module);
    f.stub(vs::F_0606DF66, spend);
    f.stub(vs::F_06069058, spend);
    f.c.r[4] = A;
    f.run(vs::F_060CDDFE);
    // One call for the common sequences and five for this kind's own. The loop below indexes them,
    // so a wrong count has to stop the test here.
    ASSERT_EQ(f.calls.size(), 6u);
    EXPECT_EQ(f.calls[0].addr, vs::F_0606DF66);
    // Table address and slot number, passed in R5 and R6. The slots are the ones the special-move
    // and dash checks read.
    const uint32_t tables[5][2] = {
        {0x060D7880u, 8}, {0x060D7850u, 10}, {0x060D7868u, 11}, {0x060D7A2Au, 12}, {0x060D7A42u, 13}};
    for (int k = 0; k < 5; ++k) {
        const call_rec &c = f.calls[1 + k];
        EXPECT_EQ(c.addr, vs::F_06069058);
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(tables[k][0]));
        EXPECT_EQ(c.r[6], tables[k][1]);
    }
}

// The motion step: the pulse only on frame 1 of action 178, the mode's routine, the re-run.
TEST(VsKindCD814, MotionStepPulsesDispatchesAndReruns) {
    // Modes 26, 27 and 28 go to this kind's own routines, while 5 and 29 on either side go to the
    // shared one. The re-run byte must be exactly 1: then the reaction checks run after the motion
    // and the byte is cleared, whereas 2 is neither acted on nor changed.
    const struct {
        const char *name;
        uint8_t action, frame, mode, rerun;
        std::vector<uint32_t> calls;
        bool plain;  // both scale words written back to 0x0100
    } rows[] = {
        {"178 frame 1 pulses", 178, 1, 5, 0, {vs::F_060700D2, vs::F_0606A534}, false},
        {"178 frame 2 plain", 178, 2, 5, 0, {vs::F_0606A534}, true},
        {"mode 26", 176, 1, 26, 0, {vs::F_060CDC0C}, true},
        {"mode 27", 216, 0, 27, 0, {vs::F_060CDC8C}, true},
        {"mode 28 and the re-run", 223, 0, 28, 1, {vs::F_060CDD40, vs::F_060CE3F2}, true},
        {"mode 29 is shared", 16, 0, 29, 2, {vs::F_0606A534}, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t fn :
             {vs::F_060700D2, vs::F_0606A534, vs::F_060CDC0C, vs::F_060CDC8C, vs::F_060CDD40, vs::F_060CE3F2})
            f.stub(fn, [](sh2_ctx &c) {
                spend(c);
                c.r[0] = 0x101;
            });
        // Two different values, neither of them 0x100, show whether each scale word was written or
        // left.
        f.put16(A + act::STRETCH_X, 0x123);
        f.put16(A + act::STRETCH_Y, 0x456);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + act::MOTION, r.mode);
        f.put8(A + act::RERUN, r.rerun);
        f.c.r[4] = A;
        f.run(vs::F_060CE458);
        EXPECT_EQ(addrs(f), r.calls);
        if (!r.plain) {
            // In the pulse row the first call is the pulse, which takes an address inside the
            // object, +120, and not the object itself. The motion routine follows as the second
            // call.
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A + 120));
            EXPECT_EQ(f.calls[0].r[5], 16u);
            EXPECT_EQ(f.calls[0].r[6], 64u);
        } else {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(f.get16(A + act::STRETCH_X), r.plain ? 0x100u : 0x123u);
        EXPECT_EQ(f.get16(A + act::STRETCH_Y), r.plain ? 0x100u : 0x456u);
        // Only the value 1 is consumed; 0 and 2 read back as they were.
        EXPECT_EQ(f.get8(A + act::RERUN), r.rerun == 1 ? 0u : r.rerun);
    }
}

// The movement state of an object as raw 16.16 words. The rows fill it by position, so the order
// of the members must match both the rows and the list in get_motion.
struct motion {
    uint32_t x, y, vx, vy, ax, ay, floor;
};

// Writes the state into the object, together with the two bytes that steer the modes: the facing
// gives the sign of the x step, and the frame decides whether there is movement.
void put_motion(guest_fixture &f, const motion &m, uint8_t facing, uint8_t frame) {
    f.put32(A + act::X, m.x);
    f.put32(A + act::HEIGHT, m.y);
    f.put32(A + act::VX, m.vx);
    f.put32(A + act::VHEIGHT, m.vy);
    f.put32(A + act::AX, m.ax);
    f.put32(A + act::AHEIGHT, m.ay);
    f.put32(A + act::FLOOR, m.floor);
    f.put8(A + act::FACING, facing);
    f.put8(A + act::FRAME, frame);
}
// Reads the state back in the member order of motion. Facing and frame are not part of it and have
// to be checked separately.
motion get_motion(const guest_fixture &f) {
    return {f.get32(A + act::X),       f.get32(A + act::HEIGHT), f.get32(A + act::VX),
            f.get32(A + act::VHEIGHT), f.get32(A + act::AX),     f.get32(A + act::AHEIGHT),
            f.get32(A + act::FLOOR)};
}
// x, y and their speeds after the step.
struct moved {
    // Heights grow downward, so a larger y is lower and a negative vy rises.
    uint32_t x, y, vx, vy;
};
// Compares the four moving values only. The accelerations and the floor are inputs of the step and
// are not compared here.
void expect_motion(const motion &got, const moved &want) {
    EXPECT_EQ(gt_hex(got.x), gt_hex(want.x));
    EXPECT_EQ(gt_hex(got.y), gt_hex(want.y));
    EXPECT_EQ(gt_hex(got.vx), gt_hex(want.vx));
    EXPECT_EQ(gt_hex(got.vy), gt_hex(want.vy));
}

// The dives: still before frame 3, then straight on until the ground, where they land.
TEST(VsKindCD814, DiveModeMovesFromFrame3AndLands) {
    // The speed is raised before it is applied: 0x40000 + 0x1000 = 0x41000, and y moves by
    // 0x41000. On frame 2 even the speed stays. The landing test includes equality: 0x7C0000 +
    // 0x40000 is exactly the floor 0x800000 and lands, while 0x7F0000 + 0x40000 = 0x830000 is set
    // back to the floor first.
    const struct {
        const char *name;
        motion in;
        uint8_t facing, frame;
        moved out;
        bool lands;
    } rows[] = {
        {"frame 2 still",
         {0x100000, 0, 0x40000, 0x40000, 0, 0x1000, 0x800000},
         0,
         2,
         {0x100000, 0, 0x40000, 0x40000},
         false},
        {"facing 0 adds",
         {0x100000, 0, 0x40000, 0x40000, 0, 0x1000, 0x800000},
         0,
         3,
         {0x140000, 0x41000, 0x40000, 0x41000},
         false},
        {"facing 1 subtracts",
         {0x100000, 0, 0x40000, 0x40000, 0, 0, 0x800000},
         1,
         4,
         {0x0C0000, 0x40000, 0x40000, 0x40000},
         false},
        {"exactly on the ground lands",
         {0, 0x7C0000, 0, 0x40000, 0, 0, 0x800000},
         0,
         3,
         {0, 0x800000, 0, 0x40000},
         true},
        {"past the ground clamps",
         {0, 0x7F0000, 0, 0x40000, 0, 0, 0x800000},
         0,
         3,
         {0, 0x800000, 0, 0x40000},
         true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // The landing routine does nothing here, so the vertical speed in the landing rows is what
        // the dive itself leaves, 0x40000.
        f.stub(vs::F_0606BDB8);
        put_motion(f, r.in, r.facing, r.frame);
        f.c.r[4] = A;
        f.run(vs::F_060CDC0C);
        expect_motion(get_motion(f), r.out);
        EXPECT_EQ(addrs(f), r.lands ? std::vector<uint32_t>{vs::F_0606BDB8} : std::vector<uint32_t>{});
    }
}

// The hops: while rising the forward speed slows and stays at 0; at the top the slowed fall from rest.
TEST(VsKindCD814, HopModeSlowsThenFloats) {
    // Each step changes the speeds first and then moves by the new ones: x speed 0x40000 - 0x4000
    // = 0x3C000 and x moves 0x3C000. The x speed must not go below 0, or the deceleration would
    // pull the object backward; so 0 stays 0 and -1.0 becomes 0, with x unchanged in both rows.
    const struct {
        const char *name;
        motion in;
        uint8_t frame;
        moved out;
    } rows[] = {
        {"frame 2 still",
         {0, 0, 0x40000, 0xFFFB0000u, 0xFFFFC000u, 0x4000, 0},
         2,
         {0, 0, 0x40000, 0xFFFB0000u}},
        {"rising slows",
         {0, 0, 0x40000, 0xFFFB0000u, 0xFFFFC000u, 0x4000, 0},
         3,
         {0x3C000, 0xFFFB4000u, 0x3C000, 0xFFFB4000u}},
        {"x speed 0 stays 0",
         {0x10000, 0, 0, 0xFFFF0000u, 0xFFFFC000u, 0x4000, 0},
         5,
         {0x10000, 0xFFFF4000u, 0, 0xFFFF4000u}},
        {"negative x speed becomes 0",
         {0x10000, 0, 0xFFFF0000u, 0xFFFF0000u, 0xFFFFC000u, 0x4000, 0},
         5,
         {0x10000, 0xFFFF4000u, 0, 0xFFFF4000u}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        put_motion(f, r.in, 0, r.frame);
        f.c.r[4] = A;
        f.run(vs::F_060CDC8C);
        // While the object is rising nothing may be called, so these rows need no stubs.
        EXPECT_TRUE(f.calls.empty());
        expect_motion(get_motion(f), r.out);
    }
    // The top: y speed 0 gives action 178 in mode 5 with gravity 1/64.
    guest_fixture f(&vs_module);
    f.stub(RESET, spend);
    f.stub(CLEAR, spend);
    // The vertical speed is 0 on entry while there is still 2.0 forward. The call list holds no
    // division, unlike the slowed fall from the button, although action, mode and gravity come out
    // the same.
    put_motion(f, {0, 0, 0x20000, 0, 0xFFFFC000u, 0x4000, 0}, 0, 3);
    // Set to 1 so that the 0 expected below can only come from a write.
    f.put8(A + act::CROUCH, 1);
    f.c.r[4] = A;
    f.run(vs::F_060CDC8C);
    EXPECT_EQ(addrs(f), (std::vector<uint32_t>{RESET, CLEAR}));
    EXPECT_EQ(f.get8(A + act::ACTION), 178u);
    EXPECT_EQ(f.get8(A + act::MOTION), 5u);
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(0x400u));
}

// The flying dashes: steering and movement on frame 5 only, a contact moves the animation on, the
// ground clamp every call, the landing or the fall at the animation's end.
TEST(VsKindCD814, FlyingDashSteersOnFrame5) {
    // The climb limit is tested before the step is taken: -3.75 may still go to -4.25, but -4.0 is
    // no longer changed. Height then follows the new speed, 0x100000 - 0x44000 = 0xBC000. A
    // contact still lets the object move on frame 5, then sets frame 6. On frame 4 there is no
    // movement, but a height of 0x900000 is still brought up to the floor at 0x800000.
    const struct {
        const char *name;
        uint8_t frame, contact, end;
        uint32_t held, y, vy;
        uint32_t y_out, vy_out, x_out;
        uint8_t frame_out;
        uint32_t call;
    } rows[] = {
        {"climb", 5, 0, 0, 0x10, 0x100000, 0, 0x0F8000, 0xFFFF8000u, 0x40000, 5, 0},
        {"climb from -3.75 to -4.25", 5, 0, 0, 0x10, 0x100000, 0xFFFC4000u, 0x0BC000, 0xFFFBC000u, 0x40000, 5,
         0},
        {"no climb at -4.0", 5, 0, 0, 0x10, 0x100000, 0xFFFC0000u, 0x0C0000, 0xFFFC0000u, 0x40000, 5, 0},
        {"sink from 3.5 to 4.0", 5, 0, 0, 0x20, 0x100000, 0x38000, 0x140000, 0x40000, 0x40000, 5, 0},
        {"contact advances", 5, 0x04, 0, 0, 0x100000, 0, 0x100000, 0, 0x40000, 6, 0},
        {"frame 4 still, clamped", 4, 0, 0, 0x10, 0x900000, 0, 0x800000, 0, 0, 4, 0},
        {"end in the air falls", 6, 0, 1, 0, 0x100000, 0, 0x100000, 0, 0, 6, vs::F_0606BE84},
        {"end on the ground lands", 6, 0, 1, 0, 0x800000, 0, 0x800000, 0, 0, 6, vs::F_0606BDB8},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606BE84);
        f.stub(vs::F_0606BDB8);
        // The x speed is 4.0 and x starts at 0, so x ends as 0x40000 if the dash moved and as 0 if
        // it did not.
        put_motion(f, {0, r.y, 0x40000, r.vy, 0, 0, 0x800000}, 0, r.frame);
        // A value other than 0, because moving to the next frame must also restart its timer. It
        // has to remain 9 when the frame stays.
        f.put16(A + act::FRAME_TIMER, 9);
        f.put8(A + act::CONTACTS, r.contact);
        f.put8(A + act::ANIM_END, r.end);
        f.put16(A + act::HELD, r.held);
        f.c.r[4] = A;
        f.run(vs::F_060CDD40);
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(r.y_out));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(r.vy_out));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.x_out));
        EXPECT_EQ(f.get8(A + act::FRAME), r.frame_out);
        EXPECT_EQ(f.get16(A + act::FRAME_TIMER), r.frame_out != r.frame ? 0u : 9u);
        // At the animation's end the height decides: at the floor it lands, above it the fall
        // begins. In the other rows nothing is called.
        EXPECT_EQ(addrs(f), r.call ? std::vector<uint32_t>{r.call} : std::vector<uint32_t>{});
    }
}

}  // namespace
