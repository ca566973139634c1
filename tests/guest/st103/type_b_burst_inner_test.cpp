// The type B character's object-spawning motion routines (modes 43 to 46) entered inside their bodies:
// each entry works from the registers it is handed (the sizes, the arguments of the call it is at) and
// removes the whole frame it finds.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "harness/guest_fixture.h"
#include "inner_rig.h"

namespace {

using namespace st103_inner;

constexpr uint32_t A = 0x060C1000u, P = 0x060C2000u, DESC = game::SPAWN_REQUEST;
constexpr uint32_t SINE = k0::F_06009764, COSINE = k0::F_06009772, COUNT = k0::F_060094F4,
                   ALLOC = k0::F_06009478, REM = k0::F_0601B7A4, DIV = k0::F_0601B6A0, SOUND = k0::F_060082B4,
                   COPY = game::F_0606F434, SPAWN = game::F_06077FFC, STAND = game::F_0606AA00;
// Kept in call order, because the spray row puts this list at the front of its expected calls and
// the comparison includes the order.
const std::vector<uint32_t> CLEARS = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                      game::F_0606CDB8};

struct row {
    const char *name;
    uint32_t entry;
    uint32_t pushed;  // the frame's words on the stack at the entry
    std::vector<std::pair<int, uint32_t>> regs;
    std::vector<field> before;
    std::vector<uint32_t> calls;
    std::vector<field> after;
};

// The steps must stay in this order: fills and common fields first, then the row's fields, then
// the stubs and the stack frame, and the row's registers last, so that a row can override a
// default.
void run_row(const row &w, const std::vector<std::pair<uint32_t, uint32_t>> &arg_checks = {}) {
    SCOPED_TRACE(w.name);
    guest_fixture f(&st103_module);
    f.fill(A, A + 440, 0);
    f.fill(P, P + 320, 0x66);
    f.fill(DESC, DESC + 64, 0x44);
    f.put32(A + act::X, 0x01000000u);
    f.put32(A + act::HEIGHT, 0x00800000u);
    f.put16(A + act::SCALE_Y, 0x0100);
    f.put16(A + act::SCALE, 0x0120);
    f.put8(A + act::FRAME, 2);
    for (const field &d : w.before) put_field(f, d);
    // The divisor is in R0 and the dividend in R1, both signed, and the result takes the
    // dividend's sign: -7 by 4 gives -3. A zero divisor answers 0, which avoids a division by zero
    // on the host.
    f.stub(REM, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(DIV, [](sh2_ctx &c) { c.r[0] = 0; });
    // An answer of 0 means no object was available, so rows that reach the allocation expect no
    // clearing or stat copy call after it.
    f.stub(ALLOC, [](sh2_ctx &c) { c.r[0] = 0; });
    f.stub(COUNT, [](sh2_ctx &c) { c.r[0] = 3; });
    for (uint32_t a : {SINE, COSINE, SOUND, COPY, SPAWN, STAND}) f.stub(a);
    for (uint32_t a : CLEARS) f.stub(a);
    for (uint32_t k = 0; k < w.pushed; ++k) f.push_arg(0x06001000u + k);
    const uint32_t sp = f.c.r[15] + 4 * w.pushed;
    // By default R13 holds the character and R14 the spawned object. The sine row replaces R14,
    // because at that entry it holds an angle.
    f.c.r[13] = A, f.c.r[14] = P, f.c.r[12] = 0;
    set_regs(f, w.regs);
    f.run_raw(w.entry);
    EXPECT_EQ(callees(f), w.calls);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    expect_fields(f, w.after);
    // (callee, register index << 24 | value) pairs: the first call to the callee had that register.
    for (const auto &[callee, rv] : arg_checks) {
        // The top byte is the register number and the low 24 bits are the value. The recorded
        // register is cut to 24 bits as well, so 0x0607CBDA is compared as 0x07CBDA.
        const int r = (int)(rv >> 24);
        const uint32_t v = rv & 0xFFFFFFu;
        bool seen = false;
        for (const call_rec &c : f.calls) {
            if (c.addr != callee || seen) continue;
            seen = true;
            EXPECT_EQ(gt_hex(c.r[r] & 0xFFFFFFu), gt_hex(v)) << gt_hex(callee) << " R" << r;
        }
        EXPECT_TRUE(seen) << gt_hex(callee);
    }
}

// The value must fit in 24 bits, since higher bits would run into the register number: reg(7,
// 0x07CBDA) gives 0x0707CBDA.
constexpr uint32_t reg(int r, uint32_t v) {
    return (uint32_t)r << 24 | v;
}

TEST(St103TypeBBurstInner, ObjectAboveFromItsPosition) {
    // R4 goes to three fields and R5 to one, so the distinct values 0x11 and 0x22 show which
    // register fed which. The height 0x00400000 is 64.0 above the character's, and the colour must
    // keep its 0x66 fill.
    run_row({"217C: the speeds from R4, the counter from R5",
             0x060A217Cu,
             3,
             {{4, 0x11}, {5, 0x22}},
             {},
             {},
             {{P + act::X, 4, 0x01000000u},
              {P + act::HEIGHT, 4, 0x00800000u - 0x00400000u},
              {P + 152, 4, 0x11},
              {P + 140, 4, 0x11},
              {P + 136, 4, 0x11},
              {P + 156, 4, 0x22},
              {P + act::SCALE, 2, 0x0120},
              {P + act::COLOUR, 2, 0x6666}}});
}

TEST(St103TypeBBurstInner, SpiralBurstInside) {
    // In the 2252 row R9 enters as 0 and is loaded from R11 first, so the scale is 0x100 + 0x100 /
    // 2 = 0x180; without that load it would stay 0x100. The motion word goes from 40 to 41. In the
    // 2360 row the kind keeps its fill because this entry does not write it.
    const row rows[] = {
        {"21DE the locals, then the end flag",
         0x060A21DEu,
         8,
         {{10, 256}},
         {{A + act::ANIM_END, 1, 1}},
         {STAND},
         {}},
        {"21DE past step 2: nothing", 0x060A21DEu, 8, {{10, 256}}, {{A + act::FRAME, 1, 3}}, {}, {}},
        {"2252 R9 from R11 first: the trail's scale R11 + R9 / 2",
         0x060A2252u,
         10,
         {{9, 0}, {10, 256}, {11, 0x100}},
         {{A + act::FRAME, 1, 1}, {A + act::MOTION_WORD, 4, 40}},
         {REM, SPAWN},
         {{DESC + 42, 2, 0x180}, {A + act::MOTION_WORD, 4, 41}}},
        {"2360 the child's animation from R3, its life from R5",
         0x060A2360u,
         10,
         {{3, 0x0B}, {5, 0x21}, {9, 256}, {10, 256}, {11, 256}},
         {},
         {DIV, DIV, COPY},
         {{P + act::ACTION, 1, 0x0B},
          {P + 182, 2, 0x21},
          {P + act::MOTION, 1, 35},
          {P + act::COLOUR, 2, 0x1880},
          {P + act::SCALE, 2, 256},
          {P + act::KIND, 1, 0x66}}},
    };
    for (const row &w : rows) run_row(w);
}

TEST(St103TypeBBurstInner, SprayAndRadialBurstInside) {
    run_row({"2506 the companion's allocation through R2, R4 from R12",
             0x060A2506u,
             8,
             {{2, ALLOC}, {5, 0x210}, {6, 3}, {7, 0x0607CBDAu}, {12, 0xB4}},
             {{A + act::FRAME_TIMER, 2, 1}},
             {ALLOC, REM},
             {}},
            {{ALLOC, reg(4, 0xB4)}, {ALLOC, reg(7, 0x07CBDA)}});
    // The scale 0x0140 differs from the character's 0x0120, which shows that it comes from R11 and
    // not from the record.
    run_row({"25B6 the spray child in R14, its scale from R11",
             0x060A25B6u,
             8,
             {{11, 0x0140}},
             {},
             cat(CLEARS, {DIV, DIV, COPY, SOUND}),
             {{P + act::COLOUR, 2, 0x1850}, {P + act::SCALE, 2, 0x0140}}});
    // Both calls must get 0x2A0, so R14 has to survive the first one. The entry then sets the
    // allocation's R5 to 528 itself.
    run_row({"2798 the sine and cosine of R14 through R2",
             0x060A2798u,
             8,
             {{2, SINE}, {14, 0x2A0}},
             {},
             {SINE, COSINE, COUNT, ALLOC},
             {}},
            {{SINE, reg(4, 0x2A0)}, {COSINE, reg(4, 0x2A0)}, {ALLOC, reg(4, 176)}, {ALLOC, reg(5, 528)}});
    // Entered later than the row above, past the load of R5, so the 0x1FF handed in reaches the
    // allocation unchanged. R0 stands where the count's answer would be and is passed on in R6.
    run_row({"27B0 the allocation with R6 = R0 and R5 as found",
             0x060A27B0u,
             8,
             {{0, 5}, {5, 0x1FF}},
             {},
             {ALLOC},
             {}},
            {{ALLOC, reg(6, 5)}, {ALLOC, reg(5, 0x1FF)}, {ALLOC, reg(4, 176)}, {ALLOC, reg(7, 0x07B5EA)}});
}

}  // namespace
