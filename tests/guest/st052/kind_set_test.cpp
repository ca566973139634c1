// The action setters of the stage's own kind: the reset calls, the action, motion mode, posture and
// speeds they write, the carried speed and the facing at the end.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

// Enters the action setters of the stage's own kind, both at their starts and at addresses inside
// them, and checks the calls they make and the fields they write. A setter first calls the reset
// routines, then writes action, motion mode, posture and speeds, and some end with a jump to the
// facing routine. The order matters because the reset clears the motion longwords, so speeds
// written before it would be lost.
constexpr uint32_t A = 0x060C1000u;
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

TEST(St052KindSet, SettersWriteTheirAction) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, motion, posture;
        uint32_t vx, vh, ah, ax, carried;
        calls want;
    };
    const uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
                   FACE = game::F_0606C66E;
    constexpr uint32_t KEPT = 0x11110000u;  // the carried speed before
    // clang-format off
    const row rows[] = {
        {"23", 0x0609B7E6, 23, 19, 0, 0x40000, 0, 0, 0, 0, {{RESET, 0x0609B7F0}, {CLEAR, 0x0609B7F6}}},
        {"24 keeps the carried speed", 0x0609B81C, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, 0x4000, 0, KEPT, {{RESET, 0x0609B826}, {CLEAR, 0x0609B82C}}},
        {"32", 0x0609B856, 32, 26, 0, 0x28000, 0, 0, 0, 0, {{RESET, 0x0609B860}, {CLEAR, 0x0609B866}}},
        {"184", 0x0609B888, 184, 2, 0, 0, 0, 0, 0, 0, {{RESET, 0x0609B892}, {CLEAR, 0x0609B898}}},
        {"168", 0x0609B8BC, 168, 27, 1, 0x38000, 0, 0, 0, KEPT,
         {{CARRY, 0x0609B8C6}, {RESET, 0x0609B8CC}, {CLEAR, 0x0609B8D2}, {FACE, SH2_SENTINEL_PR}}},
        {"171", 0x0609B92C, 171, 27, 1, 0x30000, 0, 0, 0, KEPT,
         {{CARRY, 0x0609B936}, {RESET, 0x0609B93C}, {CLEAR, 0x0609B942}, {FACE, SH2_SENTINEL_PR}}},
        {"169", 0x0609B964, 169, 28, 0, 0x40000, 0, 0, 0xFFFFC000, KEPT,
         {{CARRY, 0x0609B96E}, {RESET, 0x0609B974}, {CLEAR, 0x0609B97A}, {FACE, SH2_SENTINEL_PR}}},
        {"216 with no carried speed", 0x0609B9A2, 216, 29, 0, 0x80000, 0, 0, 0, 0, {{RESET, 0x0609B9B4}, {CLEAR, 0x0609B9BA}}},
        {"216 carrying R3", 0x0609B9A4, 216, 29, 0, 0x80000, 0, 0, 0, 0x00123456, {{RESET, 0x0609B9B4}, {CLEAR, 0x0609B9BA}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st052_module};
        f.fill(A, A + 440, 0);
        // The carried speed starts at a value no setter stores, so the rows can tell a kept speed
        // from a written one.
        f.put32(A + act::CARRY, KEPT);
        f.put32(A + act::FLOOR, 0x00770000);
        f.put32(A + act::HEIGHT, 0x00100000);
        // Posture 9 is not used by any row, so the 0 or 1 expected later must have been written.
        f.put8(A + act::CROUCH, 9);
        for (uint32_t a : {CARRY, RESET, FACE}) f.stub(a);
        // The reset of the motion clears the motion longwords, as GAME.BIN's does.
        f.stub(CLEAR, [&](sh2_ctx &c) {
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        });
        // Loaded for every row, though only the second 216 entry may let it through to the carried
        // speed.
        f.c.r[3] = 0x00123456;
        f.c.r[4] = A;
        f.run(w.entry);
        calls got;
        for (const call_rec &c : f.calls) {
            got.push_back({c.addr, c.pr});
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        }
        EXPECT_EQ(got, w.want);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.posture);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carried));
        // Action 184 puts the actor on the floor by copying the floor value into its height; the
        // other rows must leave the height alone.
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), w.action == 184 ? "00770000" : "00100000");
    }
}

TEST(St052KindSet, EntriesInsideTheSetters) {
    // 0609B8E8: the X speed R3, then the facing; 0609B94C: motion mode R3; 0609B998: R2 at R4 + R0.
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t field, value;
    };
    const row rows[] = {
        {"168's speed", 0x0609B8E8, act::VX, 0x00038000},
        {"171's mode", 0x0609B94C, act::MOTION, 27},
        {"169's acceleration", 0x0609B998, act::AX, 0xFFFFC000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st052_module};
        f.fill(A, A + 440, 0);
        f.stub(game::F_0606C66E);
        // Entering in the middle passes by the instructions that save R14 and PR, so the test lays
        // both on the stack. PR goes on last because the routine's ending takes it off first.
        f.push_arg(0xA5A5000E);
        f.push_arg(0xA5A50010);
        const uint32_t sp = f.c.r[15];
        // All three registers are loaded for every row; R3 depends on the entry, being a speed for
        // the first and a motion mode for the second.
        f.c.r[0] = act::AX, f.c.r[2] = 0xFFFFC000, f.c.r[3] = w.entry == 0x0609B8E8 ? 0x00038000 : 27;
        f.c.r[4] = A;
        f.run_raw(w.entry);
        // The motion mode is a single byte, so a 32-bit read would mix in its neighbours.
        EXPECT_EQ(gt_hex(w.field == act::MOTION ? f.get8(A + w.field) : f.get32(A + w.field)),
                  gt_hex(w.value));
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606C66E));
        EXPECT_EQ(gt_hex(f.calls[0].pr), "A5A50010") << "PR popped before the facing";
        EXPECT_EQ(gt_hex(f.calls[0].r[14]), "A5A5000E");
        // Both saved longwords, eight bytes, are off the stack before the jump to the facing
        // routine.
        EXPECT_EQ(gt_hex(f.calls[0].r[15]), gt_hex(sp + 8));
        // This entry runs on through the rest of the setter, so the posture and X speed of action
        // 171 are written too.
        if (w.entry == 0x0609B94C) {
            EXPECT_EQ(f.get8(A + act::CROUCH), 1u);
            EXPECT_EQ(f.get32(A + act::VX), 0x30000u);
        }
    }
}

TEST(St052KindSet, ParameterBlockSetter) {
    guest_fixture f{&st052_module};
    f.fill(A, A + 440, 0);
    // Starts at 1.5 so that the change to 1.0 can be seen.
    f.put16(A + act::SCALE, 0x0180);
    f.c.r[4] = A;
    f.run(st052::F_0609B7D8);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), "0609394C");
    EXPECT_EQ(f.get16(A + act::SCALE), 0x0100u);
    // The registers left behind are compared as well as memory, so R0 and R2 count as part of the
    // result.
    EXPECT_EQ(f.c.r[0], 164u);
    EXPECT_EQ(f.c.r[2], 0x0100u);
    // Allows changes only to the two bytes of the scale and the four of the parameter pointer.
    f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
}

}  // namespace
