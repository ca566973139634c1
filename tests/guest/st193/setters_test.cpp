// The caster and flying fighters' action setters: their calls, the action, the motion mode and the fields
// each writes (every other byte of the record untouched), the rush's shared tail, the point-spending moves.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"

namespace {

// Each test runs guest routines by address on one actor record at A and then inspects the call
// log, the registers and the RAM. The first test is table-driven: it fills the record with a
// marker byte, runs a setter, and compares the calls in order, the fields written and the bytes
// left alone. The second scripts the result of the spending call to follow both the paid and the
// refused path, then enters the rush's tail directly on a hand-built frame.
constexpr uint32_t A = 0x060C1000u;

struct written {
    uint32_t at, width, value;
};

TEST(St193Setters, Setters) {
    struct row {
        const char *name;
        uint32_t entry;
        // carry expects F_0606C62E ahead of the two common calls; faces expects F_0606C66E after
        // them.
        bool carry, faces;
        uint8_t action, motion;
        // The order matters for the flyer rows, because the last entry's offset is also the value
        // expected in R0.
        std::vector<written> fields;
    };
    const uint32_t C = act::CARRY, T = act::MODE_TIMER, VX = act::VX, VH = act::VHEIGHT, AX = act::AX,
                   AH = act::AHEIGHT, W = act::MOTION_WORD;
    // clang-format off
    const row rows[] = {
        {"64, the transformation", 0x0609C12A, false, false, 64, 26, {{C, 4, 0}}},
        {"23, the dash", 0x0609C156, false, false, 23, 19, {{VX, 4, 0x50000}, {C, 4, 0}}},
        {"24, the hop back", 0x0609C188, false, false, 24, 21, {{VX, 4, 0xFFFB0000}, {VH, 4, 0xFFFD0000}, {AH, 4, 0x4000}}},
        {"184, on the floor", 0x0609C1C2, false, false, 184, 2, {{act::HEIGHT, 4, 0x00780000}, {C, 4, 0}}},
        {"161, the forward attack", 0x0609C1F6, true, true, 161, 21, {{VX, 4, 0x28000}, {VH, 4, 0xFFFE0000}, {AH, 4, 0x1400}, {act::AIR_JUMPS, 1, 0}}},
        {"216, the leaping attack", 0x0609C278, true, false, 216, 27, {{T, 2, 0}, {VX, 4, 0x50000}, {AX, 4, 0xFFFFC000}, {VH, 4, 0xFFFA0000}, {AH, 4, 0x4000}}},
        {"217, the long one", 0x0609C2C2, true, false, 217, 27, {{T, 2, 0}, {VX, 4, 0x80000}, {AX, 4, 0xFFFFC000}, {VH, 4, 0xFFF60000}, {AH, 4, 0x3800}}},
        {"218, the hover to 10", 0x0609C30C, false, false, 218, 28, {{VX, 4, 0x80000}, {W, 4, 10}, {C, 4, 0}}},
        {"219, the hover to 18", 0x0609C344, false, false, 219, 28, {{VX, 4, 0x80000}, {W, 4, 18}, {C, 4, 0}}},
        {"220", 0x0609C37C, false, false, 220, 2, {{C, 4, 0}}},
        {"221, the dash with a trail", 0x0609C3D8, false, false, 221, 30, {{VX, 4, 0x80000}, {C, 4, 0}, {T, 2, 0}}},
        {"225, the rush", 0x0609C40E, false, false, 225, 31, {{C, 4, 0}, {VX, 4, 0x10000}, {VH, 4, 0xFFFA0000}, {AH, 4, 0x4000}}},
        {"flyer 23, the run", 0x0609E7F2, false, false, 23, 19, {{VX, 4, 0x80000}, {C, 4, 0}}},
        {"flyer 220, the rise", 0x0609E824, false, false, 220, 26, {{VH, 4, 0xFFF80000}, {C, 4, 0}}},
        {"flyer 221, the drop", 0x0609E856, false, false, 221, 27, {{VH, 4, 0x80000}, {C, 4, 0}}},
        {"flyer 52, the flight", 0x0609E888, false, false, 52, 28, {{C, 4, 0}}},
        {"flyer 24, the hop back", 0x0609E8B4, false, false, 24, 21, {{VX, 4, 0xFFFC0000}, {VH, 4, 0xFFFD0000}, {AH, 4, 0x3000}}},
        {"flyer 49, the crouch walk", 0x0609E8EE, false, false, 49, 1, {{act::CROUCH, 1, 1}, {VX, 4, 0x18000}}},
        {"flyer 217, the spray", 0x0609E97C, false, false, 217, 30, {{T, 2, 0}, {C, 4, 0}}},
        {"flyer 222, the ground shot", 0x0609E9AC, false, false, 222, 31, {{C, 4, 0}, {VX, 4, 0x28000}}},
        {"flyer 223, the ground shot", 0x0609E9E2, false, false, 223, 31, {{C, 4, 0}, {VX, 4, 0x48000}}},
        {"flyer 224, the steep dive", 0x0609EA18, false, false, 224, 32, {{C, 4, 0}, {AX, 4, 0x2000}, {AH, 4, 0xFFFFC000}, {VX, 4, 0x20000}, {VH, 4, 0x60000}}},
        {"flyer 224, the flat dive", 0x0609EA60, false, false, 224, 32, {{C, 4, 0}, {AX, 4, 0x2000}, {AH, 4, 0xFFFFE000}, {VX, 4, 0x40000}, {VH, 4, 0x40000}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st193_module);
        // The marker makes a missing store visible: a CARRY that should be cleared would still
        // read EEEEEEEE.
        f.fill(A, A + 440, 0xEE);
        // Row 184 expects this same value in HEIGHT, so a height that came from the floor can be
        // told from the filling.
        f.put32(A + act::FLOOR, 0x00780000);
        // Every stub spoils R4 on its way out. A setter that counts on R4 surviving a call passes
        // 0xDEAD to the next one and fails the R4 check below.
        for (uint32_t a : {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.c.r[4] = A;
        f.run(w.entry);
        // The expected calls are built in the order they must happen: row 161 has both flags and
        // gets four, row 216 has only carry and gets three, and a plain row gets two.
        std::vector<uint32_t> want;
        if (w.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        if (w.faces) want.push_back(game::F_0606C66E);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            got.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        EXPECT_EQ(got, want);
        if (w.faces) {
            // PR at the entry of the last call is still the test's own return address, so the
            // setter jumped there and the callee returns straight to the setter's caller.
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the facing as a tail call";
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.motion);
        // The crouch walk is the one row that sets this flag, and it lists the 1 among its fields;
        // the other setters must clear it.
        if (w.entry != 0x0609E8EE) {
            EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        }
        // The flyer rows are recognised by address, 0x0609E7F2 being the lowest of them. For the
        // flyer's hop back the last field is AHEIGHT, so R0 must hold that offset on return.
        if (w.entry >= 0x0609E7F2) {
            EXPECT_EQ(f.c.r[0], w.entry == 0x0609E7F2 ? act::CARRY : w.fields.back().at)
                << "R0 = the last field";
        }
        // Ranges are half-open. These three bytes are written by the setters in common, so they
        // are allowed here and not listed in the rows.
        std::vector<ram_range> ranges = {{A + act::ACTION, A + act::ACTION + 1},
                                         {A + act::MOTION, A + act::MOTION + 1},
                                         {A + act::CROUCH, A + act::CROUCH + 1}};
        for (const written &x : w.fields) {
            const uint32_t v = x.width == 1   ? f.get8(A + x.at)
                               : x.width == 2 ? f.get16(A + x.at)
                                              : f.get32(A + x.at);
            EXPECT_EQ(gt_hex(v), gt_hex(x.value)) << "+" << x.at;
            ranges.push_back({A + x.at, A + x.at + x.width});
        }
        // A store that no row entry covers fails here even if its value is sensible, so a setter
        // that gains a field needs its row extended too.
        f.expect_ram_only(ranges);
    }
}

// The point-spending moves: started only when the points could be spent (R0's low byte 0).
TEST(St193Setters, PointSpenders) {
    for (uint32_t entry : {0x0609C450u, 0x0609C48Au}) {
        // 0x100 is non-zero but its low byte is 0, so it must count as paid; code testing the
        // whole of R0 would wrongly refuse it. 1 is the refusal.
        for (uint32_t r0 : {0x100u, 1u}) {
            SCOPED_TRACE(gt_hex(entry) + " R0 " + gt_hex(r0));
            guest_fixture f(&st193_module);
            f.fill(A, A + 440, 0xEE);
            f.stub_ret(game::F_0606D428, r0);
            f.stub(game::F_0606C5F0);
            f.stub(game::F_0606C612);
            f.c.r[4] = A;
            f.run(entry);
            // Stops the test before calls[0] is read from an empty log.
            ASSERT_GE(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].r[5], entry == 0x0609C450u ? 32u : 64u) << "the points";
            const bool spent = (r0 & 0xFF) == 0;
            // A paid move makes the spending call and the two common ones; a refusal makes the
            // spending call alone and leaves the 0xEE filling in the fields checked below.
            EXPECT_EQ(f.calls.size(), spent ? 3u : 1u);
            EXPECT_EQ(f.get8(A + act::ACTION), spent ? (entry == 0x0609C450u ? 222u : 223u) : 0xEEu);
            EXPECT_EQ(f.get8(A + act::MOTION), spent ? (entry == 0x0609C450u ? 32u : 33u) : 0xEEu);
            EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), spent ? "00000000" : "EEEEEEEE");
            // Only the 64-point move writes this word, so the other must leave the filling even
            // when paid.
            EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)),
                      spent && entry == 0x0609C48Au ? "00900000" : "EEEEEEEE");
        }
    }
    // The rush's tail from its own entry: the motion mode R2 and the crouch flag R3.
    guest_fixture f(&st193_module);
    f.fill(A, A + 440, 0xEE);
    // The tail is entered past its prologue, so the test lays out the frame itself: one longword,
    // then PR on top of it for the return.
    f.push_arg(0x0600E000u);
    f.push_arg(SH2_SENTINEL_PR);
    // The tail finds the record in R14, where the full setters receive it in R4.
    f.c.r[14] = A, f.c.r[2] = 31, f.c.r[3] = 1;
    f.run_raw(0x0609C430u);
    EXPECT_EQ(gt_hex(f.c.next), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(f.get8(A + act::MOTION), 31u);
    EXPECT_EQ(f.get8(A + act::CROUCH), 1u);
    // The same -6.0 that row 225 expects, here with only the tail run, so the store belongs to the
    // tail.
    EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "FFFA0000");
}

}  // namespace
