// Kind A's and kind C's movement handlers (their rules in order, the turns' facing), kind A's, its command
// move, its ground and air attacks and its recognisers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t SLOT16 = act::COMMANDS + 4 * 16 + 2, SLOT17 = act::COMMANDS + 4 * 17 + 2;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

TEST(St211KindAInputs, MovementRules) {
    using namespace game;
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t started;  // 0: none
        int facing_after = -1;
    };
    const row rows[] = {
        {"a depth bit over everything", 0x2012, 16, 0, 0, F_0606C25C},
        {"guard with up: 42, not a jump", 0x0012, 16, 0, 0, F_0606AE20},
        {"guard with down: 44", 0x0022, 16, 0, 0, F_0606AE7C},
        {"guard: 40", 0x0002, 16, 0, 0, F_0606ADC4},
        {"up: the jump", 0x0010, 16, 0, 0, F_0606AB4E},
        {"up in the jump: no new jump", 0x0010, 25, 0, 0, 0},
        {"the standing turn", 0x0040, 16, 0, 0, F_0606AAAC, 1},
        {"the standing turn back", 0x0080, 16, 1, 0, F_0606AAAC, 0},
        {"during the turn no new turn", 0x0040, 17, 0, 0, 0},
        {"the crouching turn", 0x0060, 18, 0, 1, F_0606AAF4, 1},
        {"during the crouching turn, down released: stand", 0x0080, 19, 1, 1, F_0606AA84},
        {"down: crouch", 0x0020, 16, 0, 0, F_0606AA5C},
        {"while standing up: nothing", 0x0000, 21, 0, 1, 0},
        {"crouching down, down released: stand", 0x0000, 20, 0, 1, F_0606AA84},
        {"walk toward the faced side", 0x0080, 16, 0, 0, F_0606AB1C},
        {"walk facing 1", 0x0040, 1, 1, 0, F_0606AB1C},
        {"no walk with a second direction", 0x00C0, 16, 2, 0, 0},
        {"a facing of 2 never turns or walks", 0x0040, 16, 2, 0, 0},
        {"walking with no direction: stop", 0x0000, 22, 0, 0, F_0606AA00},
        {"walking on", 0x0080, 22, 0, 0, 0},
    };
    // Kind A's handler and kind C's (another routine with the same rules).
    for (uint32_t entry : {st211::F_0609D976, st211::F_0609C0D4})
        for (const row &w : rows) {
            SCOPED_TRACE(gt_hex(entry));
            SCOPED_TRACE(w.name);
            guest_fixture f{&st211_module};
            for (uint32_t a : {F_0606C25C, F_0606AE20, F_0606AE7C, F_0606ADC4, F_0606AB4E, F_0606AAAC,
                               F_0606AAF4, F_0606AA5C, F_0606AA84, F_0606AB1C, F_0606AA00})
                f.stub(a);
            f.fill(A, A + 440, 0);
            f.put16(A + act::HELD, w.held);
            f.put8(A + act::ACTION, w.action);
            f.put8(A + act::FACING, w.facing);
            f.put8(A + act::CROUCH, w.crouch);
            f.c.r[4] = A;
            f.run(entry);
            EXPECT_EQ(addrs(f), w.started ? std::vector<uint32_t>{w.started} : std::vector<uint32_t>{});
            if (w.started) {
                EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump with R14 popped";
            }
            EXPECT_EQ(f.get8(A + act::FACING), w.facing_after < 0 ? w.facing : (uint32_t)w.facing_after);
        }
    // The walk rule entered with its registers.
    guest_fixture f{&st211_module};
    f.stub(game::F_0606AB1C);
    f.fill(A, A + 440, 0);
    f.push_arg(0x0600E000u);
    f.c.r[4] = A, f.c.r[2] = 0, f.c.r[5] = 0x0080, f.c.r[6] = 0, f.c.r[14] = 16;
    f.run_raw(0x0609DAD0);
    EXPECT_EQ(addrs(f), std::vector<uint32_t>{game::F_0606AB1C});
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
}

TEST(St211KindAInputs, CommandMove) {
    struct row {
        const char *name;
        uint16_t changed;
        uint8_t slot16, slot17;
        uint32_t r0;
        int facing;  // -1: unchanged
        uint8_t slot16_after, slot17_after;
    };
    const row rows[] = {
        {"slot 16: the beam facing 0", 0x1000, 1, 0, 1, 0, 0, 0},
        {"slot 17: the beam facing 1", 0x1000, 0, 1, 1, 1, 0, 0},
        {"both: slot 16 only", 0x1000, 1, 1, 1, 0, 0, 1},
        {"without the changed bit: nothing", 0x0001, 1, 1, 0, -1, 1, 1},
        {"a flag of 2 is not complete", 0x1000, 2, 0, 0, -1, 2, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        f.stub(st211::F_0609C95A, [](sh2_ctx &c) { c.r[0] = 0x55; });  // the gauge short: nothing set
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 7);
        f.put16(A + act::CHANGED, w.changed);
        f.put8(A + SLOT16, w.slot16);
        f.put8(A + SLOT17, w.slot17);
        f.c.r[4] = A;
        f.run(st211::F_0609DCDA);
        EXPECT_EQ(f.c.r[0], w.r0);
        EXPECT_EQ(f.calls.size(), w.r0);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        EXPECT_EQ(f.get8(A + SLOT16), w.slot16_after);
        EXPECT_EQ(f.get8(A + SLOT17), w.slot17_after);
    }
    // The second half with T as found.
    for (bool t : {false, true}) {
        guest_fixture f{&st211_module};
        f.stub(st211::F_0609C95A);
        f.fill(A, A + 440, 0);
        f.put8(A + SLOT17, 1);
        for (uint32_t v : {0x0600E000u, 0x0600D000u, 0x06001230u}) f.push_arg(v);
        f.c.r[14] = A, f.c.r[13] = 0, f.c.t = t;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609DD10)), "06001230");
        EXPECT_EQ(f.c.r[0], t ? 1u : 0u);
        EXPECT_EQ(f.get8(A + SLOT17), t ? 0u : 1u);
        EXPECT_EQ(gt_hex(f.c.r[13]), "0600D000");
    }
}

TEST(St211KindAInputs, GroundAttacks) {
    using namespace game;
    const uint32_t LUNGE = st211::F_0609C906;
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t started;
        bool box;
    };
    const row rows[] = {
        {"no direction, 0x01: 162", 0x0000, 0x0001, F_0606AF70, false},
        {"no direction, 0x04: 160", 0x0002, 0x0004, F_0606AF0C, false},
        {"both buttons: the 0x01 one", 0x0000, 0x0005, F_0606AF70, false},
        {"one direction, 0x01: 162", 0x0080, 0x0001, F_0606AF70, false},
        {"one direction, 0x04: 161 and its box", 0x0040, 0x0004, LUNGE, true},
        {"down, 0x01: 170", 0x0020, 0x0001, F_0606B058, false},
        {"down alone, 0x04: 160", 0x0020, 0x0004, F_0606AF0C, false},
        {"down and a direction, 0x01: 170", 0x0060, 0x0001, F_0606B058, false},
        {"down and a direction, 0x04: 161 without the box", 0x00A0, 0x0004, LUNGE, false},
        {"up: nothing", 0x0010, 0x0001, 0, false},
        {"up with a direction: nothing", 0x0090, 0x0004, 0, false},
        {"no button: nothing", 0x0080, 0x0002, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        for (uint32_t a : {F_0606AF70, F_0606AF0C, F_0606B058, LUNGE, F_0606E0E0}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(BOX_REQUEST, BOX_REQUEST + 24, 0xA5);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        f.run(st211::F_0609DB12);
        EXPECT_EQ(f.c.r[0], w.started ? 1u : 0u);
        std::vector<uint32_t> want;
        if (w.started) want.push_back(w.started);
        if (w.box) want.push_back(F_0606E0E0);
        EXPECT_EQ(addrs(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (!w.box) {
            EXPECT_EQ(f.get8(BOX_REQUEST + 4), 0xA5u);
            continue;
        }
        EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(BOX_REQUEST));
        EXPECT_EQ(f.calls[1].r[6], 0u);
        const std::vector<uint8_t> box{184, 26, 0, 8, 0xFF, 0xE0, 0, 0, 0, 32, 0, 8, 0, 8, 0, 32, 0, 0, 0, 0};
        EXPECT_EQ(f.get_bytes(BOX_REQUEST + 4, 20), box);
    }
}

TEST(St211KindAInputs, AirAttacks) {
    using namespace game;
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t started;
    };
    const row rows[] = {
        {"guard over the buttons: 60", 0x0002, 0x0005, F_0606AED8},
        {"0x01: 178", 0x0020, 0x0005, F_0606B100},
        {"0x04: 176", 0x0000, 0x0004, st211::F_0609C938},
        {"nothing", 0x0080, 0x0000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        for (uint32_t a : {F_0606AED8, F_0606B100, st211::F_0609C938}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        f.run(st211::F_0609DC2E);
        EXPECT_EQ(f.c.r[0], w.started ? 1u : 0u);
        EXPECT_EQ(addrs(f), w.started ? std::vector<uint32_t>{w.started} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

TEST(St211KindAInputs, Recognisers) {
    guest_fixture f{&st211_module};
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    f.run(st211::F_0609D954);
    ASSERT_EQ(addrs(f), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), "06092F4A");
    EXPECT_EQ(f.calls[1].r[6], 16u);
    EXPECT_EQ(gt_hex(f.calls[2].r[5]), "06092F68");
    EXPECT_EQ(f.calls[2].r[6], 17u);
    EXPECT_EQ(gt_hex(f.calls[2].pr), gt_hex(SH2_SENTINEL_PR)) << "slot 17's by a jump";
    for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
}

}  // namespace
