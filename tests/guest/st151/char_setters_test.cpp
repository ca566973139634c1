// Characters 1 and 2's action setters: the fields each writes after GAME.BIN's resets, the return points
// of its calls, its end (a return or the facing from the pad), the gauge refusal of move 221 and the
// entries inside the setters.
#include <gtest/gtest.h>

#include <vector>

#include "st151_rig.h"

namespace {

// Runs each action setter on a fighter record filled with a marker byte and compares the fields,
// the calls and their return points with a table. GAME.BIN's routines are stubs that imitate just
// the writes the setters depend on, so whatever else changes in the record comes from the setter.
// Further tests cover the refusal of move 221 and entries part-way into a setter, where the
// registers and stack must first be made to look as the skipped code would have left them.
constexpr uint32_t A = 0x060C1000u, RET = 0x06031234u, OLD14 = 0x1414u;
constexpr uint32_t C62E = game::F_0606C62E, C5F0 = game::F_0606C5F0, C612 = game::F_0606C612;
// Equal to four of the 0xEE bytes that fighter() fills the record with, so an untouched longword
// reads back as this and an untouched byte as 0xEE.
constexpr uint32_t KEEP = 0xEEEEEEEEu;  // a longword the setter leaves as it was

// The calls and rets lists run in parallel, one return point for each call. Speeds and
// accelerations are 16.16 fixed point, so 0x40000 is 4.0 and 0xFFFE0000 is -2.0. The facing call
// is left out of the lists and expected through the face flag instead.
struct field_case {
    const char *name;
    uint32_t entry;
    std::vector<uint32_t> calls;  // in order, with their return points
    std::vector<uint32_t> rets;
    uint8_t action, mode, stance;
    uint32_t height, vx, vh, ax, ah, carry;
    bool face;
};

// The carry column tells three cases apart: 0 where the setter clears it, 0x7777 where the
// carrying call C62E wrote it, and KEEP where nothing touched it. Leap 216 reads as 5.0 along X
// and -5.0 in height, with accelerations of -0.25 and 0.25 working against them.
const field_case SETTERS[] = {
    {"1: dash 23",
     0x060994DE,
     {C5F0, C612},
     {0x060994E8, 0x060994EE},
     23,
     19,
     0,
     KEEP,
     0x40000,
     0,
     0,
     0,
     0,
     false},
    {"1: back-step 24",
     0x06099510,
     {C5F0, C612},
     {0x0609951A, 0x06099520},
     24,
     19,
     0,
     KEEP,
     0xFFFE0000,
     0,
     0,
     0,
     0,
     false},
    {"1: reaction 184",
     0x06099542,
     {C5F0, C612},
     {0x0609954C, 0x06099552},
     184,
     2,
     0,
     0x00123457,
     0,
     0,
     0,
     0,
     0,
     false},
    {"1: leap 216",
     0x06099576,
     {C62E, C5F0, C612},
     {0x06099580, 0x06099586, 0x0609958C},
     216,
     26,
     0,
     KEEP,
     0x50000,
     0xFFFB0000,
     0xFFFFC000,
     0x4000,
     0x7777,
     false},
    {"1: leap 217",
     0x060995BC,
     {C62E, C5F0, C612},
     {0x060995C6, 0x060995CC, 0x060995D2},
     217,
     26,
     0,
     KEEP,
     0x80000,
     0xFFF80000,
     0xFFFFC000,
     0x3800,
     0x7777,
     false},
    {"1: rush 218",
     0x06099640,
     {C5F0, C612},
     {0x0609964A, 0x06099650},
     218,
     27,
     0,
     KEEP,
     0x40000,
     0,
     0,
     0,
     0,
     false},
    {"1: rush 219",
     0x06099672,
     {C5F0, C612},
     {0x0609967C, 0x06099682},
     219,
     28,
     0,
     KEEP,
     0x40000,
     0,
     0,
     0,
     0,
     false},
    {"1: move 220",
     0x060996A4,
     {C5F0, C612},
     {0x060996AE, 0x060996B4},
     220,
     2,
     0,
     KEEP,
     0,
     0,
     0,
     0,
     0,
     false},
    {"1: move 221",
     0x060996D0,
     {game::F_0606D428, C5F0, C612},
     {0x060996DC, 0x060996E8, 0x060996EE},
     221,
     29,
     0,
     KEEP,
     0,
     0,
     0,
     0,
     KEEP,
     false},
    {"2: dash 23",
     0x0609AB22,
     {C5F0, C612},
     {0x0609AB2C, 0x0609AB32},
     23,
     19,
     0,
     KEEP,
     0x40000,
     0,
     0,
     0,
     0,
     false},
    {"2: back hop 24",
     0x0609AB58,
     {C5F0, C612},
     {0x0609AB62, 0x0609AB68},
     24,
     21,
     0,
     KEEP,
     0xFFFC0000,
     0xFFFD0000,
     0,
     0x4000,
     KEEP,
     false},
    {"2: idle 32",
     0x0609AB92,
     {C5F0, C612},
     {0x0609AB9C, 0x0609ABA2},
     32,
     26,
     0,
     KEEP,
     0x28000,
     0,
     0,
     0,
     0,
     false},
    {"2: idle 11", 0x0609ABC4, {C5F0, C612}, {0x0609ABCE, 0x0609ABD4}, 11, 2, 0, KEEP, 0, 0, 0, 0, 0, false},
    {"2: idle 64", 0x0609ABF0, {C5F0, C612}, {0x0609ABFA, 0x0609AC00}, 64, 2, 0, KEEP, 0, 0, 0, 0, 0, false},
    {"2: reaction 184",
     0x0609AC1C,
     {C5F0, C612},
     {0x0609AC26, 0x0609AC2C},
     184,
     2,
     0,
     0x00123457,
     0,
     0,
     0,
     0,
     0,
     false},
    {"2: move 168",
     0x0609AC7C,
     {C62E, C5F0, C612},
     {0x0609AC86, 0x0609AC8C, 0x0609AC92},
     168,
     27,
     1,
     KEEP,
     0x38000,
     0,
     0,
     0,
     0x7777,
     true},
    {"2: move 171",
     0x0609ACB4,
     {C62E, C5F0, C612},
     {0x0609ACBE, 0x0609ACC4, 0x0609ACCA},
     171,
     27,
     1,
     KEEP,
     0x30000,
     0,
     0,
     0,
     0x7777,
     true},
    {"2: slide 169",
     0x0609ACEC,
     {C62E, C5F0, C612},
     {0x0609ACF6, 0x0609ACFC, 0x0609AD02},
     169,
     28,
     0,
     KEEP,
     0x40000,
     0,
     0xFFFFC000,
     0,
     0x7777,
     true},
    {"2: rush 216",
     0x0609AD2A,
     {C5F0, C612},
     {0x0609AD3C, 0x0609AD42},
     216,
     29,
     0,
     KEEP,
     0x80000,
     0,
     0,
     0,
     0,
     false},
};

// A fighter with speeds and a carried speed to be cleared; the carrying call writes 0x7777, the resets
// clear the six speed longwords as GAME.BIN does.
void fighter(guest_fixture &f) {
    f.fill(A, A + 440, 0xEE);
    // An odd value found nowhere else in the record, so that reaction 184's height of 0x00123457
    // can only be a copy of the floor.
    f.put32(A + act::FLOOR, 0x00123457);
    f.put32(A + act::HEIGHT, KEEP);
    f.stub(C62E, [&f](sh2_ctx &c) { f.put32(c.r[4] + act::CARRY, 0x7777); });
    f.stub(C5F0);
    f.stub(C612, [&f](sh2_ctx &c) {
        // Offsets 0 to 20 in steps of 4 make six longwords. The carried speed lies outside them:
        // the leaps call C612 after C62E and still end with 0x7777.
        for (uint32_t o = act::VX; o <= act::VX + 20; o += 4) f.put32(c.r[4] + o, 0);
    });
    // A result of 0 lets move 221 go ahead; the refusal test replaces it.
    f.stub_ret(game::F_0606D428, 0);
    f.stub(game::F_0606C66E);
    f.c.r[4] = A;
}

TEST(St151CharSetters, FieldsCallsAndEnds) {
    for (const field_case &k : SETTERS) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st151_module);
        fighter(f);
        f.run(k.entry);
        std::vector<uint32_t> got, rets;
        for (const call_rec &r : f.calls)
            if (r.addr != game::F_0606C66E) {
                got.push_back(r.addr);
                rets.push_back(r.pr);
                // The setter must have the fighter in R4 again for each call, as a called routine
                // need not preserve that register.
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
            }
        EXPECT_EQ(got, k.calls);
        EXPECT_EQ(rets, k.rets);
        EXPECT_EQ(calls_to(f, game::F_0606C66E).size(), k.face ? 1u : 0u);
        EXPECT_EQ(f.get8(A + act::ACTION), k.action);
        EXPECT_EQ(f.get8(A + act::MOTION), k.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), k.stance);
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(k.height));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(k.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(k.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(k.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(k.ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(k.carry));
    }
}

// Move 221 with too few gauge points (the spending call's low byte non-zero): nothing changes.
TEST(St151CharSetters, GaugeRefusalChangesNothing) {
    guest_fixture f(&st151_module);
    fighter(f);
    // Must follow fighter(), whose stub for the same routine returns 0 and would let the move
    // start.
    f.stub_ret(game::F_0606D428, 0x101);
    f.run(0x060996D0);
    // One call means that the setter left before C5F0 and C612, so the action and motion bytes
    // below keep their 0xEE filling.
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].r[5], 64u);
    EXPECT_EQ(f.get8(A + act::ACTION), 0xEEu);
    EXPECT_EQ(f.get8(A + act::MOTION), 0xEEu);
}

// The entries inside the setters, entered with the frame pushed (R14 and PR) and R14 = the fighter.
TEST(St151CharSetters, InnerEntries) {
    // R0, R3 and R4 stand for what the skipped code would have loaded. The r4_after value is
    // checked at the facing call if there is one, otherwise on return.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r3, r4;
        uint8_t mode, stance;
        uint32_t vx, ax, carry;
        bool face;
        uint32_t r4_after;
    };
    // The values show what an inner entry takes from registers: the dash's tail stores the 0x12345
    // given in R3 as the speed, where the whole setter gives 0x40000. Idle 64 entered past its
    // resets keeps its old X speed, which the whole setter would have cleared to 0.
    const row rows[] = {
        {"the dash's shared tail", 0x060994FE, 263, 0x12345, 0, 0xEE, 0, 0x12345, KEEP, 0, false, 0},
        {"reaction 184's shared tail", 0x0609956C, 272, 0, 0, 0xEE, 0xEE, KEEP, KEEP, 0, false, 0},
        {"leap 216 from its mode", 0x06099594, 0, 26, A, 26, 0, 0x50000, 0xFFFFC000, KEEP, false, A},
        {"idle 64 past its resets", 0x0609AC00, 0, 0, A, 2, 0, KEEP, KEEP, 0, false, 0},
        {"slide 169 from its mode", 0x0609AD0C, 0, 28, A, 28, 0, 0x40000, 0xFFFFC000, KEEP, true, A},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st151_module);
        fighter(f);
        // Read before the two pushes, so matching it at the end shows that both words were popped.
        const uint32_t sp = f.c.r[15];
        f.push_arg(OLD14);
        f.push_arg(RET);
        f.c.r[0] = w.r0, f.c.r[3] = w.r3, f.c.r[4] = w.r4, f.c.r[14] = A;
        // The return point comes from the stack here, not from PR, so reaching RET shows that the
        // frame was popped in the right order.
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(RET));
        EXPECT_EQ(f.c.r[15], sp);
        EXPECT_EQ(f.c.r[14], OLD14);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.stance);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        const auto faces = calls_to(f, game::F_0606C66E);
        ASSERT_EQ(faces.size(), w.face ? 1u : 0u);
        if (w.face) {
            EXPECT_EQ(gt_hex(faces[0].r[4]), gt_hex(w.r4_after));
            // PR is already the outer caller's at the facing call, so the setter pops its frame
            // first and then jumps there instead of calling.
            EXPECT_EQ(gt_hex(faces[0].pr), gt_hex(RET));
        } else {
            EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(w.r4_after));
        }
    }
    // 06099670: the pop of R14 ending rush 218, then the whole rush 219 (its own frame on top).
    guest_fixture f(&st151_module);
    fighter(f);
    const uint32_t sp = f.c.r[15];
    f.push_arg(OLD14);
    // Only R14 goes on the stack this time and PR stays in its register, because rush 219 pushes
    // both again for its own frame.
    f.c.pr = RET;
    EXPECT_EQ(gt_hex(f.run_raw(0x06099670)), gt_hex(RET));
    EXPECT_EQ(f.c.r[15], sp);
    EXPECT_EQ(f.c.r[14], OLD14);
    EXPECT_EQ(f.get8(A + act::ACTION), 219u);
    // This is rush 219's first return point in the table above; rush 218 would have shown
    // 0609964A.
    EXPECT_EQ(gt_hex(calls_to(f, C5F0)[0].pr), "0609967C");
}

}  // namespace
