// The first stage character's action setters: each one's resets in order, the fields it writes and nothing
// else, and the three that end in the facing; the charge only once its points are spent.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"
#include "stage/char_d_setters_cases.h"

namespace {

// Runs guest code at fixed addresses with its callees stubbed, then compares three things: the
// recorded calls, the actor's fields and the RAM ranges written. Each case has a fresh fixture, so
// one setter's writes cannot hide another's. The actor's 440 bytes start as 0xA5, which makes a
// cleared byte show as a change. The last two tests run shared cases through the same module at
// shifted addresses.
constexpr uint32_t A = 0x060C1000u;

// One expected store, at off bytes from the actor's start. A width of 4 is read as a longword and
// anything else as a byte; the width also sets how many bytes may change.
struct field {
    uint32_t off;
    uint8_t width;
    uint32_t value;
};

TEST(St211CharASetters, ResetThenTheActionsFields) {
    const uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612;
    const uint32_t FACE = game::F_0606C66E, SPEND = game::F_0606D428;
    struct row {
        uint32_t at;
        std::vector<uint32_t> calls;
        uint8_t action, mode;
        std::vector<field> fields;
    };
    // clang-format off
    const row rows[] = {
        {0x0609AC0E, {RESET, CLEAR}, 23, 19, {{act::VX, 4, 0x00040000}, {act::CARRY, 4, 0}}},
        {0x0609AC40, {RESET, CLEAR}, 24, 19, {{act::VX, 4, 0xFFFE0000}}},
        {0x0609AC6E, {RESET, CLEAR}, 184, 2, {{act::HEIGHT, 4, 0x00780000}, {act::CARRY, 4, 0}}},
        {0x0609ACA2, {CARRY, RESET, CLEAR, FACE}, 168, 26, {{act::VX, 4, 0x00040000}}},
        {0x0609ACDA, {CARRY, RESET, CLEAR, FACE}, 217, 27, {}},
        {0x0609AD0C, {CARRY, RESET, CLEAR, FACE}, 216, 28, {}},
        {0x0609AD6C, {CARRY, RESET, CLEAR, FACE}, 219, 29, {{act::VX, 4, 0x00080000}}},
        {0x0609ADA4, {CARRY, RESET, CLEAR, FACE}, 218, 29, {{act::VX, 4, 0x00080000}}},
        {0x0609ADDC, {CARRY, RESET, CLEAR, FACE}, 221, 29, {{act::VX, 4, 0x00080000}}},
        {0x0609AE14, {CARRY, RESET, CLEAR, FACE}, 220, 29, {{act::VX, 4, 0x00080000}}},
        {0x0609AE4C, {SPEND, RESET, CLEAR}, 222, 30, {{act::CARRY, 4, 0}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.at));
        guest_fixture f{&st211_module};
        for (uint32_t a : {CARRY, RESET, CLEAR, FACE}) f.stub(a);
        // 0x100 is nonzero as a longword, yet the setter must go on, so only the low byte may be
        // tested.
        f.stub(SPEND, [](sh2_ctx &c) { c.r[0] = 0x100; });  // spent: the low byte 0
        f.fill(A, A + 440, 0xA5);
        // The setter for action 184 must leave this same 0x00780000 in the height, so the floor
        // needs a value unlike the fill.
        f.put32(A + act::FLOOR, 0x00780000);
        f.c.r[4] = A;
        f.run(w.at);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            got.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            // FACE is entered with PR already restored, so it returns to the setter's caller and
            // nothing of the setter runs after it.
            if (c.addr == FACE) {
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a jump with the frame popped";
            } else {
                EXPECT_GT(c.pr, w.at) << "return points inside the setter";
            }
        }
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + 272), 0u);
        // Ranges are half open: ACTION to ACTION + 1 allows one byte. A store added to a setter
        // fails here until its row lists it.
        std::vector<ram_range> writes = {{A + act::ACTION, A + act::ACTION + 1},
                                         {A + act::MOTION, A + act::MOTION + 1},
                                         {A + 272, A + 273}};
        for (const field &x : w.fields) {
            EXPECT_EQ(gt_hex(x.width == 4 ? f.get32(A + x.off) : f.get8(A + x.off)), gt_hex(x.value))
                << x.off;
            writes.push_back({A + x.off, A + x.off + x.width});
        }
        f.expect_ram_only(writes);
    }
}

// The backward hop's shared store: the longword R2 at R14 + R0, PR and R14 popped.
TEST(St211CharASetters, SharedStore) {
    guest_fixture f{&st211_module};
    f.fill(A, A + 440, 0xA5);
    // The last push is popped first: 06001230 goes to PR, where the run ends, and 0600E000 to R14.
    f.push_arg(0x0600E000u);
    f.push_arg(0x06001230u);
    f.c.r[14] = A, f.c.r[0] = act::VX, f.c.r[2] = 0xFFFE0000u;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609AC66)), "06001230");
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "FFFE0000");
    f.expect_ram_only({{A + act::VX, A + act::VX + 4}});
}

TEST(St211CharASetters, ChargeStartsOnlyWithItsPointsSpent) {
    guest_fixture f{&st211_module};
    f.stub(game::F_0606D428, [](sh2_ctx &c) {
        EXPECT_EQ(c.r[5], 64u);
        c.r[0] = 1;
    });
    f.stub(game::F_0606C5F0);
    f.fill(A, A + 440, 0xA5);
    f.c.r[4] = A;
    f.run(0x0609AE4C);
    ASSERT_EQ(f.calls.size(), 1u) << "no reset either";
    // An empty list lets no byte of RAM change, so a refused charge leaves the running action as
    // it was.
    f.expect_ram_only({});
}

// The shared setters' cases at this module's addresses (0x2164 below the model's).
const stage_held_at HELD{&st211_module, (uint32_t)-0x2164};

// The shift in HELD is unsigned and works by wraparound: adding 0xFFFFDE9C takes 0x2164 off a
// 32-bit address.
TEST(St211CharASetters, SharedByTheirRows) {
    stage_char_d_setters_cases::by_their_rows(HELD);
}
TEST(St211CharASetters, SharedInnerEntries) {
    stage_char_d_setters_cases::inner_entries(HELD);
}

}  // namespace
