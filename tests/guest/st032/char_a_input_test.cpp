// Character A's inputs: the recogniser update, the command step and the three input steps.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "stage/st032_fighter_steps_cases.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

struct input_rig {
    guest_fixture f{&st032_module};
    std::vector<uint32_t> stubs;
    explicit input_rig(std::vector<uint32_t> callees) : stubs(std::move(callees)) {
        for (uint32_t a : stubs) f.stub(a);
        f.fill(A, A + 440, 0);
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// The recogniser update, held in guest/common: the shared cases at ST032.BIN's own addresses.
TEST(St032CharAInput, RecognisersInTheirOrder) {
    st032_fighter_steps_cases::recognisers_in_their_order({&st032_module, 0});
}

// The command step, held in guest/common: the shared cases at ST032.BIN's own addresses.
TEST(St032CharAInput, CommandStep) {
    st032_fighter_steps_cases::command_step({&st032_module, 0});
}

TEST(St032CharAInput, BasicStep) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, stance;
        uint32_t target;  // 0: returns without a start
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"depth change overrides everything", 0x0812, 16, 0, 0, game::F_0606C25C, 0},
        {"guard with jump", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"guard in stance", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"no jump while jumping", 0x0010, 25, 0, 0, 0, 0},
        {"turn left", 0x00C0, 16, 0, 0, game::F_0606AAAC, 1},
        {"turn right", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"no turn while turning", 0x0040, 17, 0, 0, 0, 0},
        {"stance turn", 0x0040, 16, 0, 1, game::F_0606AAF4, 1},
        {"stance turn right", 0x0080, 16, 1, 1, game::F_0606AAF4, 0},
        {"stance down", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"stance up", 0x0000, 16, 0, 1, game::F_0606AA84, 0},
        {"walk", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk from action 1", 0x0040, 1, 1, 0, game::F_0606AB1C, 1},
        {"stand from walking", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"facing 2 neither turns nor walks", 0x0080, 16, 2, 0, 0, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        input_rig r({game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4, game::F_0606AB4E,
                     game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C,
                     game::F_0606AA00});
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.stance);
        r.run(0x0609CBE2);
        EXPECT_EQ(r.order(), w.target ? std::vector<uint32_t>{w.target} : std::vector<uint32_t>{});
        if (w.target) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

// The attack step, held in guest/common: the shared cases at ST032.BIN's own addresses.
TEST(St032CharAInput, AttackStep) {
    st032_fighter_steps_cases::attack_step({&st032_module, 0});
}

// The speed-keeping step, held in guest/common: the shared cases at ST032.BIN's own addresses.
TEST(St032CharAInput, SpeedKeepingStep) {
    st032_fighter_steps_cases::speed_keeping_step({&st032_module, 0});
}

}  // namespace
