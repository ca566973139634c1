// Kind A's move check: the held pad word's depth-plane change, jump, turn, walk and stand.
#include <gtest/gtest.h>

#include "guest/st061/st061.h"
#include "st061_rig.h"

namespace {

constexpr uint32_t A = 0x060C5000u;

// Every row starts from a zeroed actor record of 440 bytes at A, with the held word at +418 and R4
// = A. The setters are stubs, so a facing that changes was changed by the check itself: 0x40 with
// facing 0 starts F_0606AAAC and leaves 1, while 0x40 with facing 1 starts the walk and leaves it.
TEST(St061KindAMove, HeldWordToActions) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t setter;  // 0: none
        uint8_t facing_after;
    };
    const row rows[] = {
        {"depth-plane change", 0x0800, 16, 0, 0, game::F_0606C25C, 0},
        {"jump", 0x10, 16, 0, 0, game::F_0606AB4E, 0},
        {"no jump in a jump", 0x10, 25, 0, 0, 0, 0},
        {"turn left", 0x40, 16, 0, 0, game::F_0606AAAC, 1},
        {"turn right", 0x80, 16, 1, 0, game::F_0606AAAC, 0},
        {"no turn in a crouch", 0x40, 16, 0, 1, 0, 0},
        {"walk right", 0x80, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk left from action 1", 0x40, 1, 1, 0, game::F_0606AB1C, 1},
        {"another bit held stops the walk", 0xA0, 16, 0, 0, 0, 0},
        {"stand from a walk", 0, 22, 0, 0, game::F_0606AA00, 0},
        {"turning: only the stand test", 0x40, 17, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st061_module};
        for (uint32_t s :
             {game::F_0606C25C, game::F_0606AB4E, game::F_0606AAAC, game::F_0606AB1C, game::F_0606AA00})
            f.stub(s);
        f.fill(A, A + 440, 0);
        f.put16(A + 418, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.crouch);
        f.c.r[4] = A;
        f.run(st061::F_0609A6B0);
        // One run may start at most one setter. A wrong count has to stop the test here, because
        // calls[0] is read next.
        ASSERT_EQ(f.calls.size(), w.setter ? 1u : 0u);
        if (w.setter) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            // PR must still hold the test's own sentinel; a plain call would have put an address
            // inside the check there.
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

}  // namespace
