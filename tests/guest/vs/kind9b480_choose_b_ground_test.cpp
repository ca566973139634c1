// VS.BIN's fighter kind 9B480: the ground command chooser (the dash and back-dash slots, the two attack
// buttons by the held direction, the charge hold, the box request of the side button).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Checks the ground command chooser by what it calls, which slot flags it clears and what it does
// to the facing. The tables for slots, buttons and charge all go through run(), which turns a
// state into a fighter record, stubs the nine routines the chooser may call and collects a result.
// The last two tests set up their own fixture, one to fill the box request beforehand and one to
// lay out the stack for entries inside the routine.
constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t DASH = 0x0609B48E, BACK = 0x0609B4C0, B604 = 0x0609B604, B552 = 0x0609B552,
                   B63A = 0x0609B63A, B5C0 = 0x0609B5C0, B6A8 = 0x0609B6A8, CHARGE = 0x0609B526,
                   BOX = 0x0606F1D8;
// A command slot takes four bytes and its flag is the third, so slot n lies at 4 * n + 2: 10 for
// slot 2, 14 for slot 3 and 18 for slot 4.
constexpr uint32_t S2 = act::COMMANDS + 10, S3 = act::COMMANDS + 14, S4 = act::COMMANDS + 18;

struct state {
    // Facing 7 is a value the chooser does not write, since a dash sets 0 or 1, so a 7 afterwards
    // means the field was left alone.
    uint8_t action = 16, s2 = 0, s3 = 0, s4 = 0, facing = 7;
    uint16_t held = 0, pressed = 0;
    // With both at 0 the gauge is not below its maximum, so the charge stays out of the tests that
    // do not set it.
    int16_t gauge = 0, gauge_max = 0;
};

struct result {
    uint32_t r0;
    std::vector<uint32_t> calls;
    uint8_t s2, s3, s4, facing;
    // Taken inside the DASH stub, so it holds the facing the dash starts with and not just the one
    // left at the end.
    uint8_t facing_at_call;
};

// The stubs hold references to f and r, which is sound because they run only inside f.run(), while
// both still exist. Fields that the caller leaves out of s keep the defaults above.
result run(const state &s, uint32_t entry = vs::F_0609EA2C) {
    guest_fixture f(&vs_module);
    result r{};
    for (uint32_t a : {DASH, BACK, B604, B552, B63A, B5C0, B6A8, CHARGE, BOX}) {
        f.stub(a, [&f, &r, a](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            if (a == BOX) {
                EXPECT_EQ(c.r[5], vs::BOX_REQUEST);
            }
            if (a == DASH) r.facing_at_call = f.get8(A + act::FACING);
            // 0x55 is neither 0 nor 1, so a starter's return value passed on as the chooser's
            // result would show.
            c.r[0] = 0x55;
        });
    }
    f.put8(A + act::ACTION, s.action);
    f.put8(A + S2, s.s2);
    f.put8(A + S3, s.s3);
    f.put8(A + S4, s.s4);
    f.put8(A + act::FACING, s.facing);
    f.put16(A + act::HELD, s.held);
    f.put16(A + act::PRESSED, s.pressed);
    // The cast keeps the bits: -1 is stored as 0xFFFF, which the chooser must read back as a
    // signed word.
    f.put16(A + act::GAUGE, (uint16_t)s.gauge);
    f.put16(A + act::GAUGE_MAX, (uint16_t)s.gauge_max);
    f.c.r[4] = A;
    f.run(entry);
    r.r0 = f.c.r[0];
    for (const call_rec &cr : f.calls) r.calls.push_back(cr.addr);
    r.s2 = f.get8(A + S2);
    r.s3 = f.get8(A + S3);
    r.s4 = f.get8(A + S4);
    r.facing = f.get8(A + act::FACING);
    return r;
}

}  // namespace

// Slots 2, 3 and 4 are tried in that order, before the buttons. Action 23 rules out the dash and
// action 24 the back-dash, and a slot refused this way keeps its flag. With action 23 and slots 2
// and 4 set, BACK is called, slot 4 drops to 0 and slot 2 stays 1.
TEST(VsKind9B480, GroundChooserSlots) {
    struct row {
        const char *name;
        state s;
        uint32_t r0;
        std::vector<uint32_t> calls;
        uint8_t s2, s3, s4, facing;
    };
    const row rows[] = {
        {"slot 2: dash facing 0", {.s2 = 1}, 1, {DASH}, 0, 0, 0, 0},
        {"slot 3: dash facing 1", {.s3 = 1}, 1, {DASH}, 0, 0, 0, 1},
        {"slots 2 and 3: slot 2 wins", {.s2 = 1, .s3 = 1}, 1, {DASH}, 0, 1, 0, 0},
        {"flag 2 is not 1", {.s2 = 2}, 0, {}, 2, 0, 0, 7},
        {"dash out of action 23: slot 4 back-dash", {.action = 23, .s2 = 1, .s4 = 1}, 1, {BACK}, 1, 0, 0, 7},
        {"dash out of action 23 and no slot 4", {.action = 23, .s2 = 1}, 0, {}, 1, 0, 0, 7},
        {"back-dash keeps the facing", {.s4 = 1}, 1, {BACK}, 0, 0, 0, 7},
        {"out of action 24 the buttons are tested",
         {.action = 24, .s4 = 1, .pressed = 0x01},
         1,
         {B604},
         0,
         0,
         1,
         7},
        {"out of action 24 with no button", {.action = 24, .s4 = 1}, 0, {}, 0, 0, 1, 7},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        result r = run(w.s);
        EXPECT_EQ(r.r0, w.r0);
        EXPECT_EQ(r.calls, w.calls);
        EXPECT_EQ(r.s2, w.s2);
        EXPECT_EQ(r.s3, w.s3);
        EXPECT_EQ(r.s4, w.s4);
        EXPECT_EQ(r.facing, w.facing);
    }
    // The facing is set before the dash starts.
    EXPECT_EQ(run({.s3 = 1}).facing_at_call, 1);
    // The fighter starts with facing 1, the opposite of what slot 2 writes, so a facing set after
    // the dash would be caught here as 1.
    EXPECT_EQ(run({.s2 = 1, .facing = 1}).facing_at_call, 0);
}

// The direction is held & 0x00F0, matched as one value and not bit by bit. 0x0080 and 0x0040 each
// lead to B63A with button 1, but together as 0x00C0 they lead to nothing. 0x0F08 masks to 0 and
// so counts as no direction.
TEST(VsKind9B480, GroundChooserButtons) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"none, button 1", 0x0000, 0x01, {B604}},
        {"none, button 4", 0x0000, 0x04, {B552}},
        {"none, both: button 1 only", 0x0000, 0x05, {B604}},
        {"right, button 1", 0x0080, 0x01, {B63A}},
        {"left, button 1", 0x0040, 0x01, {B63A}},
        {"right, button 4 and the box", 0x0080, 0x04, {B5C0, BOX}},
        {"left, button 4 and the box", 0x0040, 0x04, {B5C0, BOX}},
        {"down, button 1", 0x0020, 0x01, {B604}},
        {"down, button 4", 0x0020, 0x04, {B6A8}},
        {"right and down, button 1", 0x00A0, 0x01, {B63A}},
        {"left and down, button 4", 0x0060, 0x04, {B6A8}},
        {"up and down, button 1", 0x0030, 0x01, {B63A}},
        {"up, button 1: nothing", 0x0010, 0x01, {}},
        {"up, button 4: nothing", 0x0010, 0x04, {}},
        {"right and left, button 1: nothing", 0x00C0, 0x01, {}},
        {"low bits of the held word ignored", 0x0F08, 0x01, {B604}},
        {"a direction, no button", 0x0080, 0x02, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        result r = run({.held = w.held, .pressed = w.pressed});
        // The order inside the list counts too: for the side button the attack must come before
        // the box.
        EXPECT_EQ(r.calls, w.calls);
        EXPECT_EQ(r.r0, w.calls.empty() ? 0u : 1u);
        EXPECT_EQ(r.facing, 7);
    }
}

// The charge comes last, when no slot or button has started anything. 0x0014 with button 1 pressed
// reaches it because up has no attack, while 0x0004 with button 1 ends at B604. The comparison is
// signed: -1 is below 0, although its bits, 0xFFFF, would not be if read as unsigned.
TEST(VsKind9B480, GroundChooserCharge) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        int16_t gauge, max;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"below the maximum, hold 4", 0x0004, 0, 10, 64, {CHARGE}},
        {"at the maximum", 0x0004, 0, 64, 64, {}},
        {"signed: -1 below 0", 0x0004, 0, -1, 0, {CHARGE}},
        {"signed: 0 not below -1", 0x0004, 0, 0, -1, {}},
        {"no hold", 0x0000, 0, 10, 64, {}},
        {"up with a button still charges", 0x0014, 0x01, 10, 64, {CHARGE}},
        {"a button taken first", 0x0004, 0x01, 10, 64, {B604}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        result r = run({.held = w.held, .pressed = w.pressed, .gauge = w.gauge, .gauge_max = w.max});
        EXPECT_EQ(r.calls, w.calls);
        EXPECT_EQ(r.r0, w.calls.empty() ? 0u : 1u);
    }
}

// The side button fills the fields of the box request it hands on and leaves bytes 0 to 3.
TEST(VsKind9B480, GroundChooserBoxRequest) {
    guest_fixture f(&vs_module);
    for (uint32_t a : {B5C0, BOX}) f.stub(a);
    // The 24 bytes are the four left alone, two single bytes and nine words. After the fill, a
    // field the chooser failed to write would still read 0xAA.
    for (uint32_t i = 0; i < 24; ++i) f.put8(vs::BOX_REQUEST + i, 0xAA);
    f.put16(A + act::HELD, 0x0080);
    f.put16(A + act::PRESSED, 0x04);
    f.c.r[4] = A;
    f.run(vs::F_0609EA2C);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(f.get32(vs::BOX_REQUEST), 0xAAAAAAAAu);
    EXPECT_EQ(f.get8(vs::BOX_REQUEST + 4), 184u);
    EXPECT_EQ(f.get8(vs::BOX_REQUEST + 5), 26u);
    // These are the words from offset 6 up to 22. 0xFFE0 at offset 8 is -32 as a signed word.
    const uint16_t words[] = {0, 0xFFE0, 0, 48, 32, 16, 32, 0, 0};
    for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(f.get16(vs::BOX_REQUEST + 6 + 2 * i), words[i]) << i;
}

// Inner entries: the return points after the dash and the back-dash clear their flag and give 1; the
// charge test from the gauge in R0; each pops the frame under the local word.
TEST(VsKind9B480, GroundChooserEntries) {
    struct row {
        const char *name;
        uint32_t entry, r0;
        int16_t max;
        uint32_t want_r0;
        std::vector<uint32_t> calls;
        uint8_t s3, s4;
    };
    const row rows[] = {
        {"0609EA78: slot 3 cleared", vs::F_0609EA78, 0, 0, 1, {}, 0, 1},
        {"0609EAA8: slot 4 cleared", vs::F_0609EAA8, 0, 0, 1, {}, 1, 0},
        {"0609EB96: R0 below the maximum", vs::F_0609EB96, 5, 6, 1, {CHARGE}, 1, 1},
        {"0609EB96: R0 at the maximum", vs::F_0609EB96, 6, 6, 0, {}, 1, 1},
        {"0609EBAC: the result 0", vs::F_0609EBAC, 9, 0, 0, {}, 1, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&vs_module);
        f.stub(CHARGE);
        // The push order mirrors the pops: R14 lies deepest, then R13, R12, R11, PR and the local
        // word on top. Each mark names its register, so two registers popped in the wrong order
        // would show.
        for (uint32_t v : {0x14u, 0x13u, 0x12u, 0x11u}) f.push_arg(v);  // R14 .. R11 as pushed
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0);  // the local word
        f.put8(A + S3, 1);
        f.put8(A + S4, 1);
        // The hold bit is set for every row, so the charge depends on R0 against the maximum
        // alone: 5 against 6 calls CHARGE, 6 against 6 does not.
        f.put16(A + act::HELD, 0x0004);
        f.put16(A + act::GAUGE_MAX, (uint16_t)w.max);
        // The skipped opening would have loaded these, so they are set by hand: the fighter in
        // R14, the constant 0 in R13 and the constant 1 in R11.
        f.c.r[14] = A;
        f.c.r[13] = 0;
        f.c.r[11] = 1;
        f.c.r[0] = w.r0;
        f.run_raw(w.entry);
        EXPECT_EQ(f.c.r[0], w.want_r0);
        std::vector<uint32_t> calls;
        for (const call_rec &cr : f.calls) calls.push_back(cr.addr);
        EXPECT_EQ(calls, w.calls);
        // Both flags were set to 1 beforehand, so a return point that cleared the wrong slot would
        // fail on two counts.
        EXPECT_EQ(f.get8(A + S3), w.s3);
        EXPECT_EQ(f.get8(A + S4), w.s4);
        EXPECT_EQ(f.c.r[14], 0x14u);
        EXPECT_EQ(f.c.r[13], 0x13u);
        EXPECT_EQ(f.c.r[12], 0x12u);
        EXPECT_EQ(f.c.r[11], 0x11u);
    }
}
