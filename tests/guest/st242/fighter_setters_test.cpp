// The fighter kind's parameter block and action setters: the resets in order, the action, the motion
// mode, the sub-state and each mode's own fields, the carried speed, the facing tail and the circling
// move's centre.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t C62E = game::F_0606C62E, C5F0 = game::F_0606C5F0, C612 = game::F_0606C612;

// Width picks the read: 4 a long word, 2 a halfword, another value a byte. The result is compared
// as a 32-bit number, so a negative value in a narrow field has to be given without sign
// extension, -1 in a halfword as 0xFFFF.
struct field {
    uint32_t off;
    int width;  // 1, 2 or 4
    uint32_t value;
};

TEST(St242FighterSetters, ActionModeAndFields) {
    struct row {
        const char *name;
        uint32_t entry;
        // Addresses in the order the calls are expected, so a swapped pair fails as well as a
        // missing call.
        std::vector<uint32_t> resets;
        uint8_t action, mode;
        std::vector<field> fields;
        // False for the two setters that leave the carry alone; the field must then still hold the
        // fill pattern, not just something other than zero.
        bool clears_carry;
    };
    const uint32_t V = act::VX, VY = act::VHEIGHT, AY = act::AHEIGHT, W = act::MOTION_WORD,
                   T = act::MODE_TIMER;
    // clang-format off
    const row rows[] = {
        {"64", 0x060A1256, {C5F0, C612}, 64, 26, {}, true},
        {"23", 0x060A1282, {C5F0, C612}, 23, 19, {{V, 4, 0x00060000}}, true},
        {"52", 0x060A12B4, {C5F0, C612}, 52, 27, {{V, 4, 0x00060000}}, true},
        {"24", 0x060A12E6, {C5F0, C612}, 24, 19, {{V, 4, 0xFFFA0000}}, true},
        {"184 on the floor", 0x060A1318, {C5F0, C612}, 184, 2, {{act::HEIGHT, 4, 0x00300000}}, true},
        {"216 keeps the carry", 0x060A13A4, {C62E, C5F0, C612}, 216, 29,
         {{T, 2, 0}, {VY, 4, 0xFFFA0000}, {AY, 4, 0x4000}, {W, 4, 0x180}}, false},
        {"217 keeps the carry", 0x060A13E8, {C62E, C5F0, C612}, 217, 29,
         {{T, 2, 0}, {VY, 4, 0xFFF60000}, {AY, 4, 0x3800}, {W, 4, 0x200}}, false},
        {"218", 0x060A142C, {C5F0, C612}, 218, 30, {{V, 4, 0x00080000}, {W, 4, 9}}, true},
        {"219", 0x060A1464, {C5F0, C612}, 219, 30, {{V, 4, 0x00080000}, {W, 4, 17}}, true},
        {"221", 0x060A1542, {C5F0, C612}, 221, 32, {{V, 4, 0x00010000}}, true},
        {"224", 0x060A1574, {C5F0, C612}, 224, 33, {{V, 4, 0}, {VY, 4, 0xFFF80000}, {AY, 4, 0x3000}}, true},
        {"225", 0x060A15B0, {C5F0, C612}, 225, 34, {{V, 4, 0x00040000}, {VY, 4, 0x00080000}}, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st242_module};
        // All three resets are stubbed even where a row expects two, so a stray call to the third
        // is recorded and breaks the count below.
        for (uint32_t a : {C62E, C5F0, C612}) f.stub(a);
        // The pattern must not be zero: a field that reads 0 afterwards was really written, and
        // one that reads 5C5C5C5C was left alone.
        f.fill(A, A + 440, 0x5C);
        // Row 184 expects this same 48.0 in its height, which shows the floor being copied. It has
        // to come after the fill, which would overwrite it.
        f.put32(A + act::FLOOR, 0x00300000);
        f.c.r[4] = A;
        f.run(w.entry);
        // ASSERT and not EXPECT, since the loop indexes the calls by the row's length and would
        // run past the end if a reset were missing.
        ASSERT_EQ(f.calls.size(), w.resets.size());
        for (size_t i = 0; i < w.resets.size(); ++i) {
            EXPECT_EQ(gt_hex(f.calls[i].addr), gt_hex(w.resets[i])) << i;
            EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A)) << i;
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        for (const field &x : w.fields) {
            const uint32_t got = x.width == 4   ? f.get32(A + x.off)
                                 : x.width == 2 ? f.get16(A + x.off)
                                                : f.get8(A + x.off);
            EXPECT_EQ(gt_hex(got), gt_hex(x.value)) << "+" << x.off;
        }
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), w.clears_carry ? "00000000" : "5C5C5C5C");
        EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), "5C5C5C5C") << "untouched by the stub resets";
    }
}

// Setter 161 ends in GAME.BIN's facing from the held bits, by a tail jump with the frame popped.
TEST(St242FighterSetters, Action161EndsInTheFacingTail) {
    guest_fixture f{&st242_module};
    for (uint32_t a : {C5F0, C612, game::F_0606C66E}) f.stub(a);
    f.fill(A, A + 440, 0x5C);
    f.c.r[4] = A;
    f.run(0x060A134C);
    ASSERT_EQ(f.calls.size(), 3u);
    EXPECT_EQ(gt_hex(f.calls[2].addr), gt_hex(game::F_0606C66E));
    EXPECT_EQ(gt_hex(f.calls[2].r[4]), gt_hex(A));
    // The two resets replace PR when they are called, so the setter must have reloaded its saved
    // return address before the jump. An ordinary call would leave an address inside the setter
    // here.
    EXPECT_EQ(gt_hex(f.calls[2].pr), gt_hex(f.c.pr)) << "a tail jump: the caller's return";
    EXPECT_EQ(f.get8(A + act::ACTION), 161u);
    EXPECT_EQ(f.get8(A + act::MOTION), 28u);
    EXPECT_EQ(f.get32(A + act::CARRY), 0u);
}

// Setter 220: the circle's centre 80.0 ahead by the facing, the turn's direction and step.
TEST(St242FighterSetters, Action220CirclesAPointAhead) {
    struct row {
        uint8_t facing;
        // The centre's X is found in the VX field. With X at 256.0, facing 1 gives 256 - 80 =
        // 176.0 (0x00B00000) and facing 0 gives 256 + 80 = 336.0 (0x01500000).
        uint32_t vx;
        // 256 or -256 as a halfword (0xFF00); its sign is the opposite of the step's.
        uint16_t timer;
        uint32_t step;
    };
    for (const row &w : {row{1, 0x00B00000, 0x0100, 0xFFFFFFF0}, row{0, 0x01500000, 0xFF00, 16}}) {
        SCOPED_TRACE(w.facing);
        guest_fixture f{&st242_module};
        for (uint32_t a : {C5F0, C612}) f.stub(a);
        f.fill(A, A + 440, 0x5C);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::DEPTH, 0x00280000);
        f.put8(A + act::FACING, w.facing);
        f.c.r[4] = A;
        f.run(0x060A149C);
        EXPECT_EQ(f.get8(A + act::ACTION), 220u);
        EXPECT_EQ(f.get8(A + act::MOTION), 31u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), w.timer);
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.step));
        // This field and the motion word both receive the actor's own depth, 40.0, so the centre
        // is displaced along X alone.
        EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), "00280000");
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), "00280000");
        EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    }
}

TEST(St242FighterSetters, KindParameters) {
    guest_fixture f{&st242_module};
    // A zero fill is enough here, as both expected values are non-zero.
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    f.run(0x060A1248);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), "0609400C");
    EXPECT_EQ(f.get16(A + act::SCALE), 0x0100u);
    EXPECT_TRUE(f.calls.empty());
}

}  // namespace
