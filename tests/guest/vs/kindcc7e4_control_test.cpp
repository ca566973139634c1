// Kinds 060CC7E4 and 060CD080: the set-ups, the action starters, the move-input checks, the reaction
// checks, the motion steps, kind 060CC7E4's slot and pad checks, its slot-1/slot-11 chain and reaction
// step, kind 060CD080's direction, attack and air-attack handlers and its mode 26.
#include <gtest/gtest.h>

#include <vector>

#include "guest/vs/vs.h"
#include "kindcc7e4_rig.h"

namespace {

using namespace q6;

// The shared routines a starter may reach. RESET, CLEAR and KEEP are called and return into the
// starter, while FACE is reached by a jump at the end, so the tests hold it to a different return
// address and stack.
const uint32_t RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A, KEEP = vs::F_0606D726, FACE = vs::F_0606D766;

// Both set-ups do the same work with a different parameter block, so one loop covers them. Nothing
// is stubbed because neither set-up is expected to call out.
TEST(VsKindCC7E4Control, SetUpsInstallTheKindsBlock) {
    const struct {
        uint32_t entry, params;
    } rows[] = {{vs::F_060CC7E4, 0x060D80E0u}, {vs::F_060CD080, 0x060D8160u}};
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        guest_fixture f(&vs_module);
        // The non-zero fill makes a stray write of zero show up in the RAM check at the end of the
        // row.
        f.fill(A, A + 0x200, 0x5A);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(r.params));
        EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
        // The registers left on return are pinned as well as memory: R2 still holds the scale
        // 0x100 and R3 the block's address.
        EXPECT_EQ(f.c.r[0], 164u);
        EXPECT_EQ(f.c.r[2], 0x100u);
        EXPECT_EQ(gt_hex(f.c.r[3]), gt_hex(r.params));
        EXPECT_TRUE(f.calls.empty());
        // Ranges are half-open, so these allow exactly two bytes at SCALE and four at PARAMS. A
        // wider store would fail here even if its low part were right.
        f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
    }
}

// ---- The starters

struct field {
    uint32_t off, width, value;
};
// One row of the starter test: where to enter, which shared routines must be reached in order, and
// the complete set of fields written. A write that is missing from the list fails the row just as
// a wrong value does.
struct starter {
    const char *name;
    uint32_t entry;
    std::vector<uint32_t> calls;  // FACE last is the end's jump
    std::vector<field> fields;    // every byte written, in the order written
    bool pushed;                  // entered with R14 already pushed
};

// FLOOR0 is what the 184/2 starter must copy from the actor's floor into its height. GAUGE0 is
// smaller than both costs on purpose: 10 - 20 = -10 is stored as 0xFFF6, and 10 - 16 = -6 as
// 0xFFFA.
constexpr uint32_t FLOOR0 = 0x00B00000, GAUGE0 = 10;

// Runs each starter on an actor filled with 0x5A and checks its calls, its stack balance, its
// fields and the RAM it left alone. A new starter needs only a new row, provided its return
// addresses stay within 0x40 bytes of its entry.
TEST(VsKindCC7E4Control, StartersWriteTheirFieldsAndNothingElse) {
    const uint32_t ACT = act::ACTION, MOT = act::MOTION, CR = act::CROUCH, VX = act::VX, VY = act::VHEIGHT,
                   AY = act::AHEIGHT, CARRY = act::CARRY, JUMPS = act::AIR_JUMPS, GAUGE = act::GAUGE;
    // Speeds are signed 32-bit values with 16 fraction bits: 0x40000 is 4.0, 0xFFFD0000 is -3.0
    // and 0xFFFC8000 is -3.5. The back moves have a negative VX and the dashes a positive one, and
    // a jump starts with a negative VY against a positive AY of 0x4000, which is 0.25.
    const starter rows[] = {
        {"CC7E4 184/2 onto the ground",
         vs::F_060CC7F2,
         {RESET, CLEAR},
         {{ACT, 1, 184}, {MOT, 1, 2}, {CR, 1, 0}, {act::HEIGHT, 4, FLOOR0}, {CARRY, 4, 0}},
         false},
        {"CC7E4 23/20 dash",
         vs::F_060CCCA8,
         {RESET},
         {{ACT, 1, 23}, {MOT, 1, 20}, {CR, 1, 0}, {VX, 4, 0x40000}, {VY, 4, 0}, {CARRY, 4, 0}},
         false},
        {"CC7E4 24/19 back step, low stance",
         vs::F_060CCD0C,
         {RESET},
         {{ACT, 1, 24}, {MOT, 1, 19}, {CR, 1, 1}, {VX, 4, 0xFFFD0000}, {VY, 4, 0}},
         false},
        {"CD080 23/19 dash",
         vs::F_060CD370,
         {RESET},
         {{ACT, 1, 23}, {MOT, 1, 19}, {CR, 1, 0}, {VX, 4, 0x40000}, {VY, 4, 0}, {CARRY, 4, 0}},
         false},
        {"CD080 24/21 back hop",
         vs::F_060CD3A0,
         {RESET},
         {{ACT, 1, 24}, {MOT, 1, 21}, {CR, 1, 0}, {VX, 4, 0xFFFC8000}, {VY, 4, 0xFFFC0000}, {AY, 4, 0x4000}},
         false},
        {"CD080 163/26 short jump attack",
         vs::F_060CD3D4,
         {KEEP, RESET, FACE},
         {{ACT, 1, 163}, {MOT, 1, 26}, {CR, 1, 0}, {VX, 4, 0x30000}, {VY, 4, 0xFFFD0000}, {AY, 4, 0x4000}},
         false},
        {"CD080 161/26 long jump attack",
         vs::F_060CD412,
         {KEEP, RESET, FACE},
         {{ACT, 1, 161}, {MOT, 1, 26}, {CR, 1, 0}, {VX, 4, 0x40000}, {VY, 4, 0xFFFC0000}, {AY, 4, 0x4000}},
         false},
        // A gauge of 10 less 20 wraps to 0xFFF6: the moves take without a test.
        {"CD080 217/5 from its start",
         vs::F_060CD450,
         {RESET},
         {{ACT, 1, 217}, {MOT, 1, 5}, {CR, 1, 0}, {JUMPS, 1, 0}, {GAUGE, 2, 0xFFF6}},
         false},
        {"CD080 217/5 past its push of R14",
         vs::F_060CD452,
         {RESET},
         {{ACT, 1, 217}, {MOT, 1, 5}, {CR, 1, 0}, {JUMPS, 1, 0}, {GAUGE, 2, 0xFFF6}},
         true},
        {"CD080 216/5",
         vs::F_060CD47E,
         {RESET},
         {{ACT, 1, 216}, {MOT, 1, 5}, {CR, 1, 0}, {JUMPS, 1, 0}, {GAUGE, 2, 0xFFFA}},
         false},
    };
    for (const starter &r : rows) {
        SCOPED_TRACE(testing::Message() << r.name << " at " << gt_hex(r.entry));
        guest_fixture f(&vs_module);
        for (uint32_t a : {RESET, CLEAR, KEEP}) f.stub(a, spend);
        f.stub(FACE);
        // The fill has to come before the floor and gauge are set, or it would overwrite them.
        f.fill(A, A + 0x200, 0x5A);
        f.put32(A + act::FLOOR, FLOOR0);
        f.put16(A + act::GAUGE, GAUGE0);
        f.c.r[4] = A;
        // The entry at 060CD452 lies one two-byte instruction after 060CD450, past the push of
        // R14. The test makes that push itself, then puts junk in R14, so the R14 check below
        // passes only if the routine restores the value from the stack.
        if (r.pushed) {
            f.c.r[15] -= 4;
            f.put32(f.c.r[15], f.c.r[14]);
            f.c.r[14] = 0x12345678;
        }
        // Both ways of entering must end alike: back at the sentinel return address, the stack at
        // its top and R14 holding its first value. An unbalanced push or pop breaks at least one
        // of these three checks.
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(GT_CANARY + 14));
        EXPECT_EQ(addrs(f), r.calls);
        // Rounding the entry down to 16 bytes gives a lower bound for the first return address.
        // Each later call must then return to a higher address than the one before, which keeps
        // the calls in straight-line order.
        uint32_t last = r.entry & ~0xFu;
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
            // FACE must see the caller's return address and an empty frame, which proves that the
            // starter restored PR and R15 before jumping. It is left out of the rising-address
            // check since it does not return into the starter.
            if (c.addr == FACE) {
                EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
                EXPECT_EQ(c.r[15], GT_STACK_TOP);
                continue;
            }
            EXPECT_GT(c.pr, last) << gt_hex(c.addr);  // back into the starter, past the last call
            EXPECT_LT(c.pr, r.entry + 0x40) << gt_hex(c.addr);
            last = c.pr;
        }
        std::vector<ram_range> ok;
        // The same list drives both checks: each field is read back at its own width, and its
        // bytes are added to the ranges that may have changed. Widths other than 1 and 2 are read
        // as 4 bytes.
        for (const field &w : r.fields) {
            const uint32_t got = w.width == 1   ? f.get8(A + w.off)
                                 : w.width == 2 ? f.get16(A + w.off)
                                                : f.get32(A + w.off);
            EXPECT_EQ(gt_hex(got), gt_hex(w.value)) << "+" << w.off;
            ok.push_back({A + w.off, A + w.off + w.width});
        }
        f.expect_ram_only(ok);  // the z speed and every other field keep their values
    }
}

// ---- Move input

TEST(VsKindCC7E4Control, MoveInputChecks) {
    // Kind 060CC7E4's is a jump to the common sequences, R4 as received; the walker kinds hold it.
    for (uint32_t entry : {vs::F_060CC88A, vs::F_060CED94, vs::F_060CF58A}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606DF66);
        f.c.r[4] = A;
        f.run(entry);
        // ASSERT rather than EXPECT, since the next lines index calls[0], which would not exist if
        // the call had not been made.
        ASSERT_EQ(addrs(f), std::vector<uint32_t>{vs::F_0606DF66});
        EXPECT_EQ(f.calls[0].r[4], A);
        // R3 still holds the target because the jump goes through it, and the sentinel PR on the
        // next line shows that the entry adds no frame of its own.
        EXPECT_EQ(gt_hex(f.calls[0].r[3]), gt_hex(vs::F_0606DF66));
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
    }
    // Kind 060CD080's: the common sequences, then slots 8 and 9 with the kind's tables, the last a jump.
    guest_fixture f(&vs_module);
    f.stub(vs::F_0606DF66, spend);
    f.stub(vs::F_06069058, spend);
    f.c.r[4] = A;
    f.run(vs::F_060CD116);
    ASSERT_EQ(addrs(f), (std::vector<uint32_t>{vs::F_0606DF66, vs::F_06069058, vs::F_06069058}));
    EXPECT_EQ(f.calls[0].r[4], A);
    // Slot and table go together: the first call takes slot 8 with 0x060D7820, the second slot 9
    // with 0x060D7838. Swapping either half alone fails the row.
    const uint32_t tables[] = {0x060D7820u, 0x060D7838u};
    for (int i = 0; i < 2; ++i) {
        const call_rec &c = f.calls[1 + i];
        EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(tables[i]));
        EXPECT_EQ(c.r[6], 8u + (uint32_t)i);
    }
    // The slot-9 call is the jump, so the frame needed for the two calls before it must be gone by
    // then.
    EXPECT_EQ(f.calls[2].pr, SH2_SENTINEL_PR);
    EXPECT_EQ(f.calls[2].r[15], GT_STACK_TOP);
}

// ---- The reaction checks and the motion steps

struct checks_case {
    const char *name;
    // A non-zero reaction blocks the checks altogether. Otherwise bits 0x01, 0x02 and 0x08 of the
    // flags select them in that order.
    uint8_t reaction, flags;
    uint32_t attack_r0;            // what the flag-0x02 check returns
    std::vector<uint32_t> called;  // which of the three checks ran, in order
};

TEST(VsKindCC7E4Control, ReactionChecksByTheFlags) {
    const struct {
        const char *name;
        // The three routines are named after the flag bit that selects each one.
        uint32_t entry, one, two, eight;
    } kinds[] = {{"CC7E4", vs::F_060CC826, vs::F_060CC890, vs::F_060CCA32, vs::F_060CCB7A},
                 {"CD080", vs::F_060CD08E, vs::F_060CD138, vs::F_060CD228, vs::F_060CD30E}};
    for (const auto &k : kinds) {
        // 0x0B sets 0x01, 0x02 and 0x08 together. The result of the 0x02 check is tested by its
        // low byte: 298 is 0x12A, whose low byte 0x2A is non-zero and ends the checks, while 0x100
        // has a low byte of 0 and lets the 0x08 check run.
        const checks_case rows[] = {
            {"reaction pending: nothing, whatever the flags", 9, 0x0B, 0, {}},
            {"all three, none starts", 0, 0x0B, 0, {k.one, k.two, k.eight}},
            {"a started move ends the checks", 0, 0x0B, 1, {k.one, k.two}},
            {"298 from a sequence move ends them too", 0, 0x0B, 298, {k.one, k.two}},
            {"only the low byte counts: 0x100 is none", 0, 0x0B, 0x100, {k.one, k.two, k.eight}},
            {"bit 0x04 is no check of these kinds", 0, 0x04, 0, {}},
            {"bit 0x08 alone", 0, 0x08, 0, {k.eight}},
            {"bits 0x01 and 0x02", 0, 0x03, 1, {k.one, k.two}},
        };
        for (const checks_case &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            guest_fixture f(&vs_module);
            f.stub(k.one, [](sh2_ctx &c) {
                spend(c);
                c.r[0] = 1;  // its result is not looked at
            });
            f.stub(k.two, [&](sh2_ctx &c) {
                spend(c);
                c.r[0] = r.attack_r0;
            });
            f.stub(k.eight, spend);
            f.put8(A + act::REACTION, r.reaction);
            f.put8(A + act::CHECKS, r.flags);
            f.c.r[4] = A;
            f.run(k.entry);
            EXPECT_EQ(addrs(f), r.called);
            for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
            // With the three checks stubbed, the dispatcher itself must leave RAM untouched,
            // including the flags and the reaction it reads.
            f.expect_ram_only({});
        }
    }
}

// Flags read afresh: a check that changes +273 changes what follows.
TEST(VsKindCC7E4Control, ReactionChecksReadTheFlagsAgain) {
    for (uint32_t entry : {vs::F_060CC826, vs::F_060CD08E}) {
        SCOPED_TRACE(gt_hex(entry));
        const bool cc = entry == vs::F_060CC826;
        guest_fixture f(&vs_module);
        // The flags start as 0x03 and this first check replaces them with 0x08. The 0x02 check
        // must then be skipped and the 0x08 check run, whereas a copy of the flags taken at entry
        // would give the opposite result.
        f.stub(cc ? vs::F_060CC890 : vs::F_060CD138, [&f](sh2_ctx &) { f.put8(A + act::CHECKS, 0x08); });
        f.stub(cc ? vs::F_060CCA32 : vs::F_060CD228);
        f.stub(cc ? vs::F_060CCB7A : vs::F_060CD30E);
        f.put8(A + act::CHECKS, 0x03);
        f.c.r[4] = A;
        f.run(entry);
        EXPECT_EQ(addrs(f), (std::vector<uint32_t>{cc ? vs::F_060CC890 : vs::F_060CD138,
                                                   cc ? vs::F_060CCB7A : vs::F_060CD30E}));
    }
}

// One row of the motion step: the mode picks the step routine, and rerun decides whether the
// reaction checks follow it.
struct step_case {
    const char *name;
    uint8_t mode, rerun, reaction;
    std::vector<uint32_t> called;
    uint8_t rerun_after;
};

TEST(VsKindCC7E4Control, MotionSteps) {
    // ARC is stubbed for both kinds, so that kind 060CC7E4 reaching it in mode 26 would be
    // recorded as a wrong call.
    const uint32_t SHARED = vs::F_0606A534, ARC = vs::F_060CD4AC;
    const struct {
        const char *name;
        uint32_t entry, checks;
        bool arc;
    } kinds[] = {{"CC7E4", vs::F_060CC868, vs::F_060CC826, false},
                 {"CD080", vs::F_060CD0DC, vs::F_060CD08E, true}};
    for (const auto &k : kinds) {
        // Only a re-run value of exactly 1 runs the checks and is cleared, while 2 and 0xFF stay
        // as they are. The pending reaction does not stop the step from calling the checks,
        // because that test is made inside them.
        const step_case rows[] = {
            {"mode 0, no re-run", 0, 0, 0, {SHARED}, 0},
            {"mode 26", 26, 0, 0, {k.arc ? ARC : SHARED}, 0},
            {"mode 19 (the dash) is the shared step's", 19, 0, 0, {SHARED}, 0},
            {"re-run 1: the checks again, cleared", 0, 1, 0, {SHARED, k.checks}, 0},
            {"re-run 1 with a reaction pending: still cleared",
             26,
             1,
             7,
             {k.arc ? ARC : SHARED, k.checks},
             0},
            {"re-run 2 stays", 0, 2, 0, {SHARED}, 2},
            {"re-run 0xFF stays", 0, 0xFF, 0, {SHARED}, 0xFF},
        };
        for (const step_case &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            guest_fixture f(&vs_module);
            for (uint32_t a : {SHARED, ARC, k.checks}) f.stub(a, spend);
            f.put8(A + act::MOTION, r.mode);
            f.put8(A + act::RERUN, r.rerun);
            f.put8(A + act::REACTION, r.reaction);
            f.c.r[4] = A;
            f.run(k.entry);
            EXPECT_EQ(addrs(f), r.called);
            for (const call_rec &c : f.calls) {
                EXPECT_EQ(c.r[4], A);
                // These bounds require real calls that return into the step, not jumps. They are
                // needed because the re-run byte is tested after the motion routine comes back.
                EXPECT_GT(c.pr, k.entry);
                EXPECT_LT(c.pr, k.entry + 0x3A);
            }
            EXPECT_EQ(f.get8(A + act::RERUN), r.rerun_after);
            // When the re-run byte is expected to stay, no write is allowed at all. Otherwise that
            // single byte is the only permitted change.
            if (r.rerun == r.rerun_after)
                f.expect_ram_only({});
            else
                f.expect_ram_only({{A + act::RERUN, A + act::RERUN + 1}});
        }
    }
}

}  // namespace
