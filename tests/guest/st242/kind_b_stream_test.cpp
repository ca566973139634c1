// Kind B's stream attack: a projectile on every third tick of frame 2, the height steering, the drift, a
// contact ending the frame, the floor, and the end in falling or landing.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "harness/guest_fixture.h"

namespace {

// Steps the stream attack by one tick for each row and compares the actor at A before and after. A
// shot is described in the request Q and handed to the stubbed spawn routine; the same tick then
// steers, moves and bounds the actor, and may leave for falling or landing.
constexpr uint32_t A = 0x060C1000u, Q = game::SPAWN_REQUEST;

TEST(St242KindBStream, Ticks) {
    // The want columns hold the actor's state after the tick; the last column before them names a
    // call that leaves the attack, if there is one.
    struct row {
        const char *name;
        uint8_t frame, facing, contacts, end;
        uint16_t timer, held;
        uint32_t vh, height;
        bool shot;
        uint32_t last;  // the last call but the remainder and the spawn (0: the return)
        uint32_t want_x, want_vh, want_height;
        uint8_t want_frame;
    };
    // X is 64.0 and the floor 128.0; larger heights are lower, so the floor is an upper bound on
    // the number.
    constexpr uint32_t X = 0x00400000u, FL = 0x00800000u;
    // Steering changes the speed by 0.5 up to 4.0 either way, and the height takes the new speed
    // in the same tick: -3.5 becomes -4.0 and 96.0 becomes 92.0. Falling from 120.0 at 16.0 would
    // reach 136.0 and is held at 128.0, with the speed left as it was. In frame 3 there is neither
    // drift nor steering, but the floor still holds.
    const row rows[] = {
        {"timer 0: a shot, drift ahead", 2, 0, 0, 0, 0, 0, 0, 0x00600000, true, 0, X + 0x80000, 0, 0x00600000,
         2},
        {"timer 3: a shot, facing 1", 2, 1, 0, 0, 3, 0, 0, 0x00600000, true, 0, X - 0x80000, 0, 0x00600000,
         2},
        {"timer 4: none", 2, 0, 0, 0, 4, 0, 0, 0x00600000, false, 0, X + 0x80000, 0, 0x00600000, 2},
        {"up", 2, 0, 0, 0, 1, 0x0010, 0xFFFC8000, 0x00600000, false, 0, X + 0x80000, 0xFFFC0000, 0x005C0000,
         2},
        {"up at the top: kept", 2, 0, 0, 0, 1, 0x0010, 0xFFFC0000, 0x00600000, false, 0, X + 0x80000,
         0xFFFC0000, 0x005C0000, 2},
        {"down", 2, 0, 0, 0, 1, 0x0020, 0x00038000, 0x00600000, false, 0, X + 0x80000, 0x00040000, 0x00640000,
         2},
        {"no bit: the speed kept", 2, 0, 0, 0, 1, 0, 0x00010000, 0x00600000, false, 0, X + 0x80000,
         0x00010000, 0x00610000, 2},
        {"a contact ends the frame", 2, 0, 0x04, 0, 1, 0, 0, 0x00600000, false, 0, X + 0x80000, 0, 0x00600000,
         3},
        {"the floor in frame 2", 2, 0, 0, 0, 1, 0, 0x00100000, 0x00780000, false, 0, X + 0x80000, 0x00100000,
         FL, 2},
        {"frame 3: still, on the floor", 3, 0, 0, 0, 1, 0x0010, 0, 0x00900000, false, 0, X, 0, FL, 3},
        {"the end in the air: falling", 3, 0, 0, 1, 1, 0, 0, 0x00600000, false, game::F_0606AD8C, X, 0,
         0x00600000, 3},
        {"the end on the floor: landing", 3, 0, 0, 1, 1, 0, 0, 0x00800000, false, game::F_0606ACC0, X, 0, FL,
         3},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st242_module);
        for (uint32_t s : {game::F_0606AD8C, game::F_0606ACC0}) f.stub(s);
        // The signed remainder of R1 by R0, which picks the ticks: 0 and 3 fire, 1 and 4 do not.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub_ret(game::F_060782CC, 0);
        f.fill(A, A + 440, 0);
        f.fill(Q, Q + 56, 0xEE);
        f.put32(A + act::X, X);
        // The speed is stored as plus 8.0 for both facings; at facing 1 the drift subtracts it.
        f.put32(A + act::VX, 0x80000);
        f.put32(A + act::VHEIGHT, w.vh);
        f.put32(A + act::HEIGHT, w.height);
        f.put32(A + act::FLOOR, FL);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::DEPTH_BIAS, 0x0020);
        f.put16(A + 160, 0x0042);
        f.put8(A + act::ACTION, 218);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        // A contact moves frame 2 on to frame 3 and restarts its timer, which these rows begin at
        // 1. The drift of that tick still takes place.
        f.put8(A + act::CONTACTS, w.contacts);
        f.put8(A + act::ANIM_END, w.end);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put16(A + act::HELD, w.held);
        f.c.r[4] = A;
        f.run(0x0609FA18);
        uint32_t last = 0;
        bool shot = false;
        for (const auto &k : f.calls) {
            if (k.addr == game::F_060782CC) {
                shot = true;
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(Q));
            }
            // The remainder and the spawn are helpers of the tick, so they are left out; what
            // remains is the move to falling or landing.
            if (k.addr != k0::F_0601B7A4 && k.addr != game::F_060782CC) last = k.addr;
        }
        EXPECT_EQ(shot, w.shot);
        EXPECT_EQ(gt_hex(last), gt_hex(w.last));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.want_x));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.want_vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.want_height));
        EXPECT_EQ(f.get8(A + act::FRAME), w.want_frame);
        if (w.contacts) {
            EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
        }
        if (!w.shot) continue;
        EXPECT_EQ(gt_hex(f.get32(Q + 0)), gt_hex(A));
        // The shot starts from X as it was before the drift, although the actor has moved by 8.0
        // when the tick ends.
        EXPECT_EQ(gt_hex(f.get32(Q + 4)), gt_hex(X));
        EXPECT_EQ(gt_hex(f.get32(Q + 8)), "00600000");
        EXPECT_EQ(gt_hex(f.get32(Q + 12)), "00100000");
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(f.get32(Q + o), 0u) << o;
        EXPECT_EQ(f.get16(Q + 42), 0x0180u);
        // One less than the actor's depth bias of 0x0020.
        EXPECT_EQ(f.get16(Q + 46), 0x001Fu);
        EXPECT_EQ(f.get16(Q + 48), 8u);
        // The low byte is the 0x42 set at A + 160, under an upper byte of 0x18.
        EXPECT_EQ(f.get16(Q + 50), 0x1842u);
        EXPECT_EQ(f.get8(Q + 52), 218u);
        EXPECT_EQ(f.get8(Q + 53), 2u);
        EXPECT_EQ(f.get8(Q + 54), 59u);
        EXPECT_EQ(f.get8(Q + 55), w.facing);
    }
}

}  // namespace
