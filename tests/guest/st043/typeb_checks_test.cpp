// The second fighter kind's command recogniser, movement check and command check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

constexpr uint32_t A = 0x060C6000u;  // the actor

std::string names(const std::vector<call_rec> &v) {
    std::string s;
    for (const call_rec &r : v) s += gt_hex(r.addr) + " ";
    return s;
}
std::string names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

TEST(St043TypeBChecks, RecogniserSlots) {
    guest_fixture f(&st043_module);
    f.fill(A, A + 440, 0);
    f.stub(game::F_0606CE6E, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });  // the argument register spent
    f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
    f.c.r[4] = A;
    f.run(0x060A363E);
    const uint32_t want[][2] = {{8, 0x06092C50},  {9, 0x06092CFE},  {10, 0x06092CBC}, {11, 0x06092CD4},
                                {12, 0x06092FC2}, {13, 0x06092FE0}, {14, 0x06092CEC}};
    ASSERT_EQ(f.calls.size(), 8u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606CE6E);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A));
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.calls[i + 1].addr, game::F_0606925C);
        EXPECT_EQ(f.calls[i + 1].r[6], want[i][0]);
        EXPECT_EQ(gt_hex(f.calls[i + 1].r[5]), gt_hex(want[i][1]));
    }
}

TEST(St043TypeBChecks, Movement) {
    struct row {
        const char *name;
        uint8_t action, facing, posture;
        uint16_t held;
        uint32_t to;  // 0 = returns
        uint8_t facing_after;
    };
    const row rows[] = {
        {"lane bit 0x0800 first", 0, 0, 0, 0x0812, st043::F_0609FF40, 0},
        {"lane bit 0x2000", 0, 0, 0, 0x2000, st043::F_0609FF40, 0},
        {"lane bit 0x8000", 0, 0, 0, 0x8000, st043::F_0609FF40, 0},
        {"dash up", 0, 0, 0, 0x0032, game::F_0606AE20, 0},
        {"dash down", 0, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"dash", 0, 0, 0, 0x0002, game::F_0606ADC4, 0},
        {"jump", 0, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"no jump while jumping: turn", 25, 0, 0, 0x0050, game::F_0606AAAC, 1},
        {"upright turn to 1", 0, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"upright turn to 0", 0, 1, 0, 0x0080, game::F_0606AAAC, 0},
        {"no turn in 17: walk rules", 17, 0, 0, 0x0040, 0, 0},
        {"crouched turn to 1", 0, 0, 1, 0x0060, game::F_0606AAF4, 1},
        {"crouched turn to 0", 0, 1, 1, 0x00A0, game::F_0606AAF4, 0},
        {"no crouched turn in 19: rise test", 19, 0, 1, 0x0040, game::F_0606AA84, 0},
        {"crouch", 0, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"already crouching", 20, 0, 0, 0x0020, 0, 0},
        {"rise", 0, 0, 1, 0x0000, game::F_0606AA84, 0},
        {"stays crouched", 0, 0, 1, 0x0020, 0, 0},
        {"walk from 16, facing 0", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"walk from 1, facing 1", 1, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"no walk from 0", 0, 0, 0, 0x0080, 0, 0},
        {"facing 2 neither turns nor walks", 16, 2, 0, 0x0040, 0, 2},
        {"stop walking", 22, 0, 0, 0x0100, game::F_0606AA00, 0},
        {"walking on", 22, 0, 0, 0x0080, 0, 0},
    };
    for (int inner = 0; inner < 2; ++inner) {
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(w.name) + (inner ? " (060A3696)" : ""));
            guest_fixture f(&st043_module);
            f.fill(A, A + 440, 0);
            f.put8(A + act::ACTION, w.action);
            f.put8(A + act::FACING, w.facing);
            f.put8(A + act::CROUCH, w.posture);
            f.put16(A + act::HELD, inner ? 0 : w.held);
            for (uint32_t t : {st043::F_0609FF40, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                               game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                               game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
                f.stub(t);
            f.c.r[4] = A;
            if (inner) {
                const uint32_t pr = f.c.pr, r14 = f.c.r[14];
                f.c.r[15] -= 4;
                f.put32(f.c.r[15], r14);
                f.c.r[14] = 0x0E0E0E0Eu;
                f.c.r[5] = w.held;
                f.c.r[3] = 0xA800u;
                EXPECT_EQ(gt_hex(f.run_raw(0x060A3696)), gt_hex(pr));
                EXPECT_EQ(f.c.r[14], r14);
            } else {
                f.run(0x060A368C);
            }
            EXPECT_EQ(names(f.calls), w.to ? names(std::vector<uint32_t>{w.to}) : std::string());
            for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
            f.expect_ram_only({{A + act::FACING, A + act::FACING + 1}});
        }
    }
}

TEST(St043TypeBChecks, Commands) {
    constexpr uint32_t NONE = 0xFF;
    struct row {
        const char *name;
        uint8_t action;
        uint8_t s2, s3, s4;
        uint16_t held, pressed;
        int16_t gauge, max;
        std::vector<uint32_t> calls;
        uint32_t result;
        uint32_t facing;  // NONE = unchanged (9)
        uint8_t s2_after, s3_after, s4_after;
    };
    const uint32_t FE02 = st043::F_0609FE02, FE34 = st043::F_0609FE34, BOX = game::F_0606E0E0;
    const row rows[] = {
        {"slot 2: facing 0, step", 0, 1, 1, 1, 0, 0, 0, 0, {FE02}, 1, 0, 0, 1, 1},
        {"slot 3: facing 1, step", 0, 0, 1, 1, 0, 0, 0, 0, {FE02}, 1, 1, 0, 0, 1},
        {"slot 4: step back", 0, 0, 0, 1, 0, 0, 0, 0, {FE34}, 1, NONE, 0, 0, 0},
        {"in 23: slots 2 and 3 ignored, 4 taken", 23, 1, 1, 1, 0, 0, 0, 0, {FE34}, 1, NONE, 1, 1, 0},
        {"in 24: slot 4 ignored", 24, 0, 0, 1, 0, 0x0001, 0, 0, {st043::F_060A006C}, 1, NONE, 0, 0, 1},
        {"in 24: slot 2 taken", 24, 1, 0, 1, 0, 0, 0, 0, {FE02}, 1, 0, 0, 0, 1},
        {"completed 2 is not completed", 0, 2, 2, 2, 0, 0, 0, 0, {}, 0, NONE, 2, 2, 2},
        {"no direction, 0x0001", 0, 0, 0, 0, 0, 0x0005, 0, 0, {st043::F_060A006C}, 1, NONE, 0, 0, 0},
        {"no direction, 0x0004", 0, 0, 0, 0, 0, 0x0004, 0, 0, {st043::F_0609FFE6}, 1, NONE, 0, 0, 0},
        {"toward 0, 0x0001", 0, 0, 0, 0, 0x0080, 0x0001, 0, 0, {st043::F_060A009C}, 1, NONE, 0, 0, 0},
        {"toward 1, 0x0004: the box",
         0,
         0,
         0,
         0,
         0x0040,
         0x0004,
         0,
         0,
         {st043::F_060A0016, BOX},
         1,
         NONE,
         0,
         0,
         0},
        {"down, 0x0001", 0, 0, 0, 0, 0x0020, 0x0001, 0, 0, {st043::F_060A006C}, 1, NONE, 0, 0, 0},
        {"down, 0x0004", 0, 0, 0, 0, 0x0020, 0x0004, 0, 0, {st043::F_060A00CC}, 1, NONE, 0, 0, 0},
        {"down diagonal, 0x0001", 0, 0, 0, 0, 0x00A0, 0x0001, 0, 0, {st043::F_060A009C}, 1, NONE, 0, 0, 0},
        {"down diagonal, 0x0004", 0, 0, 0, 0, 0x0060, 0x0004, 0, 0, {st043::F_060A00FC}, 1, NONE, 0, 0, 0},
        {"up: no button rule", 0, 0, 0, 0, 0x0010, 0x0005, 0, 0, {}, 0, NONE, 0, 0, 0},
        {"short gauge, 0x0004 held", 0, 0, 0, 0, 0x0004, 0, 5, 6, {st043::F_0609FEC6}, 1, NONE, 0, 0, 0},
        {"full gauge, 0x0004 held", 0, 0, 0, 0, 0x0004, 0, 6, 6, {}, 0, NONE, 0, 0, 0},
        {"negative gauge below a positive max",
         0,
         0,
         0,
         0,
         0x0004,
         0,
         -1,
         1,
         {st043::F_0609FEC6},
         1,
         NONE,
         0,
         0,
         0},
        {"gauge above a negative max", 0, 0, 0, 0, 0x0004, 0, 1, -1, {}, 0, NONE, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        f.fill(A, A + 440, 0);
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x5A);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, 9);
        f.put8(A + act::COMMANDS + 10, w.s2);
        f.put8(A + act::COMMANDS + 14, w.s3);
        f.put8(A + act::COMMANDS + 18, w.s4);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        f.put16(A + act::GAUGE_MAX, (uint16_t)w.max);
        std::vector<uint8_t> at_call;
        for (uint32_t t : {FE02, FE34, st043::F_0609FEC6, st043::F_0609FFE6, st043::F_060A0016,
                           st043::F_060A006C, st043::F_060A009C, st043::F_060A00CC, st043::F_060A00FC})
            f.stub(t, [&](sh2_ctx &c) {
                at_call = f.get_bytes(A + act::COMMANDS + 10, 9);
                c.r[4] = 0xDEADBEEFu;  // the argument register spent
            });
        std::vector<uint8_t> box;
        f.stub(BOX, [&](sh2_ctx &) { box = f.get_bytes(game::BOX_REQUEST + 4, 20); });
        f.c.r[4] = A;
        f.run(0x060A383A);
        EXPECT_EQ(names(f.calls), names(w.calls));
        EXPECT_EQ(f.c.r[0], w.result);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::FACING), w.facing == NONE ? 9u : w.facing);
        EXPECT_EQ(f.get8(A + act::COMMANDS + 10), w.s2_after);
        EXPECT_EQ(f.get8(A + act::COMMANDS + 14), w.s3_after);
        EXPECT_EQ(f.get8(A + act::COMMANDS + 18), w.s4_after);
        if (!w.calls.empty() && (w.calls[0] == FE02 || w.calls[0] == FE34)) {
            // The slot is cleared after the starter returns.
            ASSERT_EQ(at_call.size(), 9u);
            EXPECT_EQ(at_call[0], w.s2);
            EXPECT_EQ(at_call[4], w.s3);
            EXPECT_EQ(at_call[8], w.s4);
        }
        if (w.calls.size() == 2) {
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            const std::vector<uint8_t> want = {184, 26, 0, 8, 0xFF, 0xC4, 0, 0, 0, 32,
                                               0,   4,  0, 8, 0,    32,   0, 0, 0, 8};
            EXPECT_EQ(box, want);
        } else {
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 0x5Au);
        }
    }
}

}  // namespace
