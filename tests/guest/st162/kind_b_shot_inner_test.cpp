// Kind B's shot moves entered inside their routines (the scattered shots from the air, mode 40, and the
// sprays, modes 44 to 46): each entry goes on from the registers it is handed (nothing before its point
// runs again) and removes the routine's frame.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st162/module.h"
#include "harness/guest_fixture.h"

namespace {

// Enters the shot routines partway through with a hand-built stack frame, and checks the calls,
// the shot's fields and the way out. A is the actor and P the shot, handed over in R13 and R14.
// Each row gives the registers that the skipped code would have set, often with values that differ
// from memory, so a result shows which of the two was used. Both records are filled with known
// bytes first, and a field that belongs to the skipped part must keep its fill.
constexpr uint32_t A = 0x060C1000u, P = 0x060C2000u;
constexpr uint32_t DIV = k0::F_0601B6A0, REM = k0::F_0601B7A4, SOUND = k0::F_060082B4,
                   STATS = game::F_0606F434;

// One memory cell, used both to set up the actor and to state a result. The width is 1, 2 or 4
// bytes.
struct field {
    uint32_t addr;
    uint8_t width;
    uint32_t value;
};

// The callees must match in full and in order, while only the fields listed in the last member are
// compared.
struct row {
    const char *name;
    uint32_t entry;
    int words;  // the frame's words on the stack: the saves and the two locals
    std::vector<std::pair<int, uint32_t>> regs;
    uint32_t macl;
    std::vector<field> before;  // actor fields besides the common ones
    std::vector<uint32_t> callees;
    std::vector<field> after;
};

// Any width other than 1 or 2 is read as a long.
uint32_t get(const guest_fixture &f, const field &d) {
    return d.width == 1 ? f.get8(d.addr) : d.width == 2 ? f.get16(d.addr) : f.get32(d.addr);
}

// Builds the actor, the stubs and the frame, runs one entry, then checks the stack and the return
// address before the calls and fields.
void run_row(const row &w) {
    SCOPED_TRACE(w.name);
    guest_fixture f(&st162_module);
    f.fill(A, A + 440, 0);
    // The fill makes skipped work visible: a row that expects 0x66666666 at P + 124 states that
    // the entry must not write that long.
    f.fill(P, P + 320, 0x66);
    f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0x77);
    f.put32(A + act::X, 0x01000000u);
    f.put32(A + act::DEPTH, 0x00300000u);
    f.put8(A + act::FACING, 1);
    f.put8(A + act::BIT, 2);
    f.put8(A + act::SAVED_SIDE, 9);
    f.put16(A + act::DEPTH_BIAS, 40);
    // Applied after the common fields, so a row can replace one of them.
    for (const field &d : w.before) {
        if (d.width == 1) f.put8(d.addr, d.value);
        if (d.width == 2) f.put16(d.addr, d.value);
        if (d.width == 4) f.put32(d.addr, d.value);
    }
    // The divisor comes in R0 and the dividend in R1, both signed, and the quotient returns in R0.
    // A zero divisor gives 0 here, since the host's division would be undefined.
    f.stub(DIV, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(REM, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    for (uint32_t a :
         {SOUND, STATS, game::F_06077FFC, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478})
        f.stub(a);
    // Every word gets its own value, so a register or return address taken from the wrong place
    // shows. The last word pushed is at R15 + 0.
    for (int k = 0; k < w.words; ++k) f.push_arg(0x06001000u + (uint32_t)k);
    // Where R15 must end: the entry removes all the words, though it never ran the code that
    // pushes them.
    const uint32_t sp = f.c.r[15] + 4u * (uint32_t)w.words;
    // The two locals are the lowest two words of the frame and are read as halfwords, so these
    // writes replace the markers pushed there.
    f.put16(f.c.r[15] + 0, 0x80);  // the cosine (modes 45, 46) or the sine (mode 44)
    f.put16(f.c.r[15] + 4, 0x40);
    f.c.r[13] = A, f.c.r[14] = P;
    f.c.macl = w.macl;
    // Set after R13, R14 and MACL, so what the row hands over has the last word.
    for (const auto &[r, v] : w.regs) f.c.r[r] = v;
    // The run stops at the address the routine returns to. With 10 words pushed, the saved PR is
    // the seventh, 0x06001006, at R15 + 12; any other address means the frame was unwound wrongly.
    const uint32_t next = f.run_raw(w.entry);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    // The saved PR lies two words below the two locals' words.
    EXPECT_EQ(gt_hex(next), gt_hex(0x06001000u + (uint32_t)w.words - 4u)) << "the saved PR";
    std::vector<uint32_t> callees;
    for (const call_rec &c : f.calls) callees.push_back(c.addr);
    EXPECT_EQ(callees, w.callees);
    for (const field &d : w.after) EXPECT_EQ(gt_hex(get(f, d)), gt_hex(d.value)) << gt_hex(d.addr);
}

// Covers the entries at which a height, a frame test, a depth, a block set-up, a division's delay
// slot or a type byte is the next thing handled.
TEST(St162KindBShotInner, EntriesInsideTheShotMoves) {
    // The five calls that set up a companion's blocks, in the order the row for 0609D5C0 expects
    // them.
    const uint32_t CHILD[] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                              game::F_0606CDB8};
    // The expected values follow from the handed registers. For 0609CCB0 the height is 0x00800000
    // - (0x0100 << 12) = 0x00700000. For 0609D2FA the frame comes from R3 and not from memory, so
    // R3 = 3 gives no trail although memory holds 0. For 0609D4C8 the depth is 0x00300000 - 0x4000
    // = 0x002FC000. For 0609D6D2 the X speed is 176 x 256 = 0xB000 and only the second division is
    // called. For 0609D8A0 the two speeds are 272 x 2 = 544 and 272 x 4 = 1088.
    const row rows[] = {
        {"0609CCB0 mode 40's shot from its height on: the stats, the sound and the flash",
         0x0609CCB0u,
         7,
         {{0, 124}, {4, 64}, {12, 0x5A5A}},
         0,
         {{A + act::HEIGHT, 4, 0x00800000u}, {A + act::SCALE_Y, 2, 0x0100}, {A + act::SCALE, 2, 0x0120}},
         {STATS, SOUND, game::F_06077FFC},
         {{P + 128, 4, 0x00800000u - (0x0100u << 12)},
          {P + 132, 4, 0x00300000u},
          {P + 136, 4, 0x40u * 32u},
          {P + 140, 4, 0u - 0x80u * 32u},
          {P + 144, 4, 0},
          {P + 148, 4, 0},
          {P + 164, 2, 0x0120},
          {P + 182, 2, 64},
          {P + 8, 4, A},
          {P + 124, 4, 0x66666666u},
          {game::SPAWN_REQUEST + 32, 4, 0}}},
        {"0609D2FA the frame test from R3 (frame 0 in R3, 2 in memory): the trail, then the burst's tests",
         0x0609D2FAu,
         10,
         {{3, 0}, {10, 256}, {11, 256}, {12, 0}},
         0,
         {{A + act::FRAME, 1, 2}, {A + act::FRAME_TIMER, 2, 1}, {A + act::MOTION_WORD, 4, 40}},
         {REM, game::F_06077FFC, REM, REM},
         {{A + act::MOTION_WORD, 4, 41}, {game::SPAWN_REQUEST + 42, 2, 256 + 128}}},
        {"0609D2FA R3 = 3 (frame 0 in memory): no trail, no burst",
         0x0609D2FAu,
         10,
         {{3, 3}, {10, 256}, {11, 256}, {12, 0}},
         0,
         {{A + act::MOTION_WORD, 4, 40}},
         {},
         {{A + act::MOTION_WORD, 4, 40}}},
        {"0609D2FA a negative frame byte in R3 counts as high",
         0x0609D2FAu,
         10,
         {{3, 0xFFFFFF80u}, {10, 256}, {11, 256}, {12, 0}},
         0,
         {{A + act::MOTION_WORD, 4, 40}},
         {},
         {{A + act::MOTION_WORD, 4, 40}}},
        {"0609D4C8 the object's depth from R2 less MACL, its height speed from R3, its life from R5",
         0x0609D4C8u,
         10,
         {{2, A + act::DEPTH}, {3, 0x100u << 8}, {5, 32}, {11, 0x0120}, {12, 0}},
         0x4000,
         {},
         {STATS},
         {{P + 132, 4, 0x00300000u - 0x4000u},
          {P + 136, 4, 0},
          {P + 140, 4, 0xFFFC0000u},
          {P + 144, 4, 0},
          {P + 148, 4, 0},
          {P + 187, 1, 1},
          {P + 176, 2, 0},
          {P + 174, 2, 40},
          {P + 164, 2, 0x0120},
          {P + 182, 2, 32},
          {P + 259, 1, 254},
          {P + 261, 1, 9},
          {P + 124, 4, 0x66666666u}}},
        {"0609D5C0 the companion from its block set-up on; timer 1: no outward object",
         0x0609D5C0u,
         8,
         {{11, 176}, {12, 0xB0}},
         0,
         {{A + act::FRAME, 1, 2}, {A + act::FRAME_TIMER, 2, 1}, {A + act::SCALE, 2, 0x0180}},
         {CHILD[0], CHILD[1], CHILD[2], CHILD[3], CHILD[4], STATS, REM},
         {{P + 8, 4, A}, {P + 84, 2, 64}, {P + 164, 2, 0x0180}, {P + 259, 1, 2}, {A + 196, 4, P}}},
        {"0609D6D2 the first division's delay slot: the X speed is K x R5, the call not made",
         0x0609D6D2u,
         8,
         {{0, 0x1234}, {4, 0}, {5, 256}, {11, 176}, {12, 0xB0}},
         0,
         {},
         {DIV, STATS, SOUND},
         {{P + 136, 4, 176u * 256u},
          {P + 140, 4, 0},
          {P + 144, 4, 176u * ((0x80u * 32u) / 256u)},
          {P + 174, 2, 41},
          {P + 164, 2, 176},
          {P + 180, 2, 16},
          {P + 8, 4, A},
          {P + 124, 4, 0x66666666u}}},
        {"0609D8A0 the type byte from R2 at R0, the action from R3",
         0x0609D8A0u,
         8,
         {{0, 186}, {2, 5}, {3, 9}, {11, 256}, {12, 0x0110}},
         0,
         {},
         {DIV, DIV, STATS},
         {{P + 186, 1, 5},
          {P + 86, 1, 9},
          {P + 263, 1, 22},
          {P + 160, 2, 0x1850},
          {P + 136, 4, 0x0110u * ((0x40u * 8u) / 256u)},
          {P + 144, 4, 0x0110u * ((0x80u * 8u) / 256u)},
          {P + 152, 4, 0xFFFFC000u},
          {P + 164, 2, 0x0110},
          {P + 182, 2, 64}}},
    };
    // Each row gets a new fixture inside run_row, so their order does not matter.
    for (const row &w : rows) run_row(w);
}

}  // namespace
