// Character D: another stage's special fighter held 0x19F0 higher (its starters, motion modes 27 and 28
// and flag-0x08 decision; its command recognisers and mode 29 are its own code doing the same work): the
// cases every holder of the fighter runs, and the decision's table.
#include <gtest/gtest.h>

#include "guest/st152/module.h"
#include "stage/special_fighter_cases.h"

namespace {

using namespace special_fighter_cases;

const special_holder ST152{&st152_module, 0x19F0};

SPECIAL_FIGHTER_TESTS(St152CharDHeld, ST152)

// The flag-0x08 decision: the guard bit first (action 60), then button 0x0001 (action 178) before 0x0004
// (177 with the held down bit, else 176); R0 = 1 when one started.
TEST(St152CharDHeld, FlagEightDecision) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t setter;
    };
    const row rows[] = {
        {"guard", 0x0002, 0x0005, game::F_0606AED8},
        {"down, 0x0001", 0x0020, 0x0005, game::F_0606B100},
        {"down, 0x0004", 0x0020, 0x0004, game::F_0606B0DE},
        {"no down, 0x0004", 0x0080, 0x0004, game::F_0606B0BC},
        {"no button", 0x0020, 0x0002, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st152_module);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        for (uint32_t s : {game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC}) f.stub(s);
        f.c.r[4] = A;
        f.run(0x0609E45A);
        EXPECT_EQ(f.c.r[0], w.setter ? 1u : 0u);
        ASSERT_EQ(f.calls.size(), w.setter ? 1u : 0u);
        if (w.setter) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
    }
}

}  // namespace
