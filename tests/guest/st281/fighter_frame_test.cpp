// The fighter kind's frame: the movement rules, the input dispatcher's order, the motion step's shakes,
// modes and re-run, the pending-reaction step and the command recognisers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

TEST(St281FighterFrame, MovementRules) {
    struct row {
        const char *name;
        uint8_t action, crouch, facing;
        uint16_t held;
        uint32_t setter;  // 0: none
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"depth change first", 16, 0, 0, 0x8002, game::F_0606C25C, 0},
        {"guard and jump: 42", 16, 0, 0, 0x0012, game::F_0606AE20, 0},
        {"guard and low: 44", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"guard: 40", 16, 0, 0, 0x0002, game::F_0606ADC4, 0},
        {"jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"no new jump in 25: the turn", 25, 0, 0, 0x0050, game::F_0606AAAC, 1},
        {"turn from facing 1", 16, 0, 1, 0x0080, game::F_0606AAAC, 0},
        {"in 17: the low turn only", 17, 1, 0, 0x0040, game::F_0606AAF4, 1},
        {"in 17, standing: no turn, walk rules", 17, 0, 0, 0x0040, 0, 0},
        {"low turn", 20, 1, 1, 0x00A0, game::F_0606AAF4, 0},
        {"crouch with 0x80 and 0x20", 16, 0, 0, 0x00A0, game::F_0606AA5C, 0},
        {"in 19: crouch", 19, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"stand up", 18, 1, 0, 0x0000, game::F_0606AA84, 0},
        {"in 20: stand up past the crouch", 20, 1, 0, 0x0000, game::F_0606AA84, 0},
        {"in 21: no stand up", 21, 1, 0, 0x0000, 0, 0},
        {"walk toward facing 0", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"walk from action 1", 1, 0, 1, 0x0040, game::F_0606AB1C, 1},
        {"walk with two directions: nothing", 16, 0, 0, 0x00C0, game::F_0606AAAC, 1},
        {"walking released: stand", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"walking held: keeps", 22, 0, 0, 0x0080, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        f.fill(A, A + 440, 0);
        for (uint32_t s : {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(s);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CROUCH, w.crouch);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::HELD, w.held);
        f.c.r[4] = A;
        f.run(st281::F_060A10BE);
        if (w.setter) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR) << "a tail jump";
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

TEST(St281FighterFrame, DispatcherMotionAndPending) {
    const uint32_t MOVE = st281::F_060A10BE, SPECIAL = st281::F_060A1474, GROUND = st281::F_060A126C,
                   AIR = st281::F_060A13DE;
    struct dispatch_row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t special_r0;
        std::vector<uint32_t> calls;
    };
    const dispatch_row dispatch[] = {
        {"pending reaction: nothing", 3, 0x0F, 0, {}},
        {"all four", 0, 0x0F, 0x100, {MOVE, SPECIAL, GROUND, AIR}},
        {"a special starts: stop", 0, 0x0F, 1, {MOVE, SPECIAL}},
        {"movement and air", 0, 0x09, 0, {MOVE, AIR}},
    };
    for (const dispatch_row &w : dispatch) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        f.fill(A, A + 440, 0);
        f.stub(MOVE, [](sh2_ctx &c) { c.r[0] = 1; });
        f.stub(SPECIAL, [&w](sh2_ctx &c) { c.r[0] = w.special_r0; });
        f.stub_ret(GROUND, 0);
        f.stub(AIR);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::CHECKS, w.checks);
        f.c.r[4] = A;
        f.run(st281::F_060A15AC);
        EXPECT_EQ(addrs(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
    }

    struct motion_row {
        const char *name;
        uint8_t action, frame;
        int16_t tick;
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    };
    const uint32_t SHAKE = game::F_0606F06C, COMMON = game::F_0606943C;
    const motion_row motion[] = {
        {"161 frame 4 tick 3: shake", 161, 4, 3, 0, 0, {SHAKE, COMMON}, 0},
        {"161 frame 4 tick 2: none", 161, 4, 2, 0, 0, {COMMON}, 0},
        {"168 frame 3 tick 7: shake", 168, 3, 7, 0, 0, {SHAKE, COMMON}, 0},
        {"168 frame 4 tick 7: none", 168, 4, 7, 0, 0, {COMMON}, 0},
        {"mode 26", 16, 0, 0, 26, 0, {st281::F_060A0AAE}, 0},
        {"mode 27", 16, 0, 0, 27, 0, {st281::F_060A0B90}, 0},
        {"mode 28", 16, 0, 0, 28, 0, {st281::F_060A0CAC}, 0},
        {"mode 29, re-run", 16, 0, 0, 29, 1, {st281::F_060A0DDE, st281::F_060A15AC}, 0},
        {"mode 30", 16, 0, 0, 30, 0, {st281::F_060A0EF4}, 0},
        {"mode 31: common, flag 2 kept", 16, 0, 0, 31, 2, {COMMON}, 2},
    };
    for (const motion_row &w : motion) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        f.fill(A, A + 440, 0);
        for (uint32_t s : {SHAKE, COMMON, st281::F_060A0AAE, st281::F_060A0B90, st281::F_060A0CAC,
                           st281::F_060A0DDE, st281::F_060A0EF4, st281::F_060A15AC})
            f.stub(s);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)w.tick);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        f.c.r[4] = A;
        f.run(st281::F_060A1610);
        EXPECT_EQ(addrs(f), w.calls);
        for (const call_rec &c : f.calls) {
            if (c.addr == SHAKE) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(game::SHAKE));
                EXPECT_EQ(c.r[5], 8u);
                EXPECT_EQ(c.r[6], 16u);
            } else {
                EXPECT_EQ(c.r[4], A);
            }
        }
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun_after);
    }

    struct pending_row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> calls;  // the last one a tail jump
    };
    const uint32_t R192 = game::F_0606B144, COMMONR = game::F_06069540, R184 = st281::F_060A0896;
    const pending_row pending[] = {
        {"97, falling back, button: 192, then the reaction", 97, 0xFFFFFFFFu, 0x0004, 0, {R192, COMMONR}},
        {"99: no 192", 99, 0xFFFFFFFFu, 0x0004, 0, {COMMONR}},
        {"95: no 192", 95, 0xFFFFFFFFu, 0x0004, 0, {COMMONR}},
        {"+148 = 0 is not negative", 96, 0, 0x0004, 0, {COMMONR}},
        {"no button", 98, 0x80000000u, 0x0001, 0, {COMMONR}},
        {"reaction 184: the kind's own", 16, 0, 0, 184, {R184}},
        {"reaction 255: the common one", 16, 0, 0, 255, {COMMONR}},
    };
    for (const pending_row &w : pending) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        f.fill(A, A + 440, 0);
        for (uint32_t s : {R192, COMMONR, R184}) f.stub(s);
        f.put8(A + act::ACTION, w.action);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::REACTION, w.reaction);
        f.c.r[4] = A;
        f.run(st281::F_060A16E0);
        EXPECT_EQ(addrs(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR) << "the last is a tail jump";
    }
}

TEST(St281FighterFrame, CommandRecognisers) {
    guest_fixture f{&st281_module};
    f.fill(A, A + 440, 0);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0xDEAD; });
    f.c.r[4] = A;
    f.run(st281::F_060A1078);
    const uint32_t tables[6][2] = {{0x06092CEC, 8},  {0x06092CFE, 9},  {0x06092E96, 10},
                                   {0x06092EAE, 11}, {0x06092EEA, 12}, {0x06092F02, 13}};
    ASSERT_EQ(f.calls.size(), 7u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606CE6E);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.calls[1 + i].addr, game::F_0606925C);
        EXPECT_EQ(f.calls[1 + i].r[4], A);
        EXPECT_EQ(gt_hex(f.calls[1 + i].r[5]), gt_hex(tables[i][0]));
        EXPECT_EQ(f.calls[1 + i].r[6], tables[i][1]);
    }
}

}  // namespace

namespace {

TEST(St281FighterFrame, Setters) {
    const uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
                   FACE = game::F_0606C66E, PAY = game::F_0606D428;
    constexpr uint32_t KEEP = 0xEEEEEEEEu;
    struct row {
        uint32_t entry;
        int16_t points;
        uint8_t action, mode;
        std::vector<uint32_t> calls;
        uint32_t vx, carry, height;
    };
    // clang-format off
    const row rows[] = {
        {0x060A0836, 0, 23, 19, {RESET, CLEAR}, 0x40000, 0, 0x200000},
        {0x060A0868, 0, 24, 19, {RESET, CLEAR}, 0xFFFE0000, KEEP, 0x200000},
        {0x060A0896, 0, 184, 2, {RESET, CLEAR}, 0, 0, 0x700000},
        {0x060A08CA, 0, 168, 26, {CARRY, RESET, CLEAR, FACE}, 0x40000, 0x12345, 0x200000},
        {0x060A0902, 0, 217, 27, {CARRY, RESET, CLEAR, FACE}, 0, 0x12345, 0x200000},
        {0x060A0934, 0, 216, 28, {CARRY, RESET, CLEAR, FACE}, 0, 0x12345, 0x200000},
        {0x060A0994, 0, 219, 29, {CARRY, RESET, CLEAR, FACE}, 0x80000, 0x12345, 0x200000},
        {0x060A09CC, 0, 218, 29, {CARRY, RESET, CLEAR, FACE}, 0x80000, 0x12345, 0x200000},
        {0x060A0A04, 0, 221, 29, {CARRY, RESET, CLEAR, FACE}, 0x80000, 0x12345, 0x200000},
        {0x060A0A3C, 0, 220, 29, {CARRY, RESET, CLEAR, FACE}, 0x80000, 0x12345, 0x200000},
        {0x060A0A74, 40, 222, 30, {PAY, RESET, CLEAR}, 0, 0, 0x200000},
        {0x060A0A74, 32, 0x55, 0x66, {PAY}, KEEP, KEEP, 0x200000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry) + " points " + std::to_string(w.points));
        guest_fixture f{&st281_module};
        f.fill(A, A + 440, 0);
        f.stub(CARRY, [&f](sh2_ctx &c) { f.put32(c.r[4] + act::CARRY, 0x12345); });
        f.stub(RESET);
        f.stub(CLEAR, [&f](sh2_ctx &c) {
            for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(c.r[4] + o, 0);
        });
        f.stub(FACE);
        f.stub(PAY, [&f](sh2_ctx &c) {
            c.r[0] = (int32_t)(c.r[5] / 2) < (int16_t)f.get16(A + act::GAUGE) ? 0x100u : 1u;
        });
        f.put8(A + act::ACTION, 0x55);
        f.put8(A + act::MOTION, 0x66);
        f.put8(A + act::CROUCH, 1);
        f.put32(A + act::VX, KEEP);
        f.put32(A + act::CARRY, KEEP);
        f.put32(A + act::FLOOR, 0x700000);
        f.put32(A + act::HEIGHT, 0x200000);
        f.put16(A + act::GAUGE, (uint16_t)w.points);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(addrs(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        if (!f.calls.empty() && f.calls[0].addr == PAY) {
            EXPECT_EQ(f.calls[0].r[5], 64u);
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.action == 0x55 ? 1u : 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
    }
}

}  // namespace

namespace {

// The selectors: which completed sequence or button starts which action (the facing written first, the
// flag used up), and R0.
TEST(St281FighterFrame, Selectors) {
    const uint32_t DASH = st281::F_060A0836, BACK = st281::F_060A0868, S168 = st281::F_060A08CA;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        uint16_t held, pressed, changed;
        std::vector<int> done;
        uint32_t setter;
        int facing;  // after (5: kept)
        int used;
        uint32_t r0;
        bool box;
    };
    // clang-format off
    const row rows[] = {
        {"dash: slot 2 before 3", 0x060A126C, 16, 0, 0, 0, {2, 3}, DASH, 0, 2, 1, false},
        {"dash: slot 3", 0x060A126C, 16, 0, 0, 0, {3}, DASH, 1, 3, 1, false},
        {"in 23: back-step only", 0x060A126C, 23, 0, 0, 0, {2, 4}, BACK, 5, 4, 1, false},
        {"in 24: the dash, not the back-step", 0x060A126C, 24, 0, 0x0001, 0, {4}, game::F_0606AF70, 5, -1, 1, false},
        {"no direction: 162 before 160", 0x060A126C, 16, 0, 0x0005, 0, {}, game::F_0606AF70, 5, -1, 1, false},
        {"no direction: 160", 0x060A126C, 16, 0, 0x0004, 0, {}, game::F_0606AF0C, 5, -1, 1, false},
        {"ahead: 163", 0x060A126C, 16, 0x0080, 0x0001, 0, {}, game::F_0606AFA2, 5, -1, 1, false},
        {"ahead: 161 and its box", 0x060A126C, 16, 0x0040, 0x0004, 0, {}, game::F_0606AF3E, 5, -1, 1, true},
        {"low: 170", 0x060A126C, 16, 0x0020, 0x0001, 0, {}, game::F_0606B058, 5, -1, 1, false},
        {"low: 168", 0x060A126C, 16, 0x0020, 0x0004, 0, {}, S168, 5, -1, 1, false},
        {"low and ahead: 170 by the low bit", 0x060A126C, 16, 0x00A0, 0x0001, 0, {}, game::F_0606B058, 5, -1, 1, false},
        {"jump bit alone: nothing", 0x060A126C, 16, 0x0010, 0x0001, 0, {}, 0, 5, -1, 0, false},
        {"air, low: 179", 0x060A13DE, 25, 0x0020, 0x0005, 0, {}, game::F_0606B122, 5, -1, 1, false},
        {"air, low: 176", 0x060A13DE, 25, 0x0020, 0x0004, 0, {}, game::F_0606B0BC, 5, -1, 1, false},
        {"air: 178", 0x060A13DE, 25, 0, 0x0001, 0, {}, game::F_0606B100, 5, -1, 1, false},
        {"air: 176", 0x060A13DE, 25, 0, 0x0004, 0, {}, game::F_0606B0BC, 5, -1, 1, false},
        {"air: nothing", 0x060A13DE, 25, 0x0020, 0x0002, 0, {}, 0, 5, -1, 0, false},
        {"special: 216 by the first button", 0x060A1474, 16, 0, 0, 0x0005, {8}, st281::F_060A0934, 5, 8, 1, false},
        {"special: slot 8 idle, slot 10: 219", 0x060A1474, 16, 0, 0, 0x0004, {10}, st281::F_060A0994, 0, 10, 1, false},
        {"special: slot 8 without buttons goes on", 0x060A1474, 16, 0, 0, 0, {8, 9}, st281::F_060A0A74, 5, 9, 1, false},
        {"special: slot 11 faces 1", 0x060A1474, 16, 0, 0, 0x0001, {11}, st281::F_060A09CC, 1, 11, 1, false},
        {"special: slot 12: 221", 0x060A1474, 16, 0, 0, 0x0004, {12}, st281::F_060A0A04, 0, 12, 1, false},
        {"special: slot 13: 220", 0x060A1474, 16, 0, 0, 0x0001, {13}, st281::F_060A0A3C, 1, 13, 1, false},
        {"special: nothing", 0x060A1474, 16, 0, 0, 0x0001, {}, 0, 5, -1, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        f.fill(A, A + 440, 0);
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xAA);
        for (uint32_t s :
             {DASH, BACK, S168, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606AF3E,
              game::F_0606B058, game::F_0606B122, game::F_0606B0BC, game::F_0606B100, game::F_0606E0E0,
              st281::F_060A0934, st281::F_060A0902, st281::F_060A0A74, st281::F_060A09CC, st281::F_060A0994,
              st281::F_060A0A3C, st281::F_060A0A04})
            f.stub(s);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, 5);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + act::CHANGED, w.changed);
        for (int n : w.done) f.put8(A + act::COMMANDS + 4 * n + 2, 1);
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> want;
        if (w.setter) want.push_back(w.setter);
        if (w.box) want.push_back(game::F_0606E0E0);
        EXPECT_EQ(addrs(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        if (w.box) {
            EXPECT_EQ(f.calls[1].r[5], game::BOX_REQUEST);
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 184u);
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 5), 28u);
            const int16_t box[9] = {16, -24, 0, 16, 24, 8, 48, -16, 0};
            for (int i = 0; i < 9; ++i)
                EXPECT_EQ((int16_t)f.get16(game::BOX_REQUEST + 6 + 2 * i), box[i]) << i;
        }
        EXPECT_EQ(f.get8(A + act::FACING), (uint32_t)w.facing);
        for (int n = 1; n <= 13; ++n) {
            const bool was = std::find(w.done.begin(), w.done.end(), n) != w.done.end();
            EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * n + 2), was && n != w.used ? 1u : 0u) << "slot " << n;
        }
        EXPECT_EQ(f.c.r[0], w.r0);
    }
}

}  // namespace
