// Kind B's spray shot: the firing ticks of frame 4, the angle by the phase's sine and the facing, the
// projectile's speeds and fields, the phase stepping without a free block, the end in flight.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u;

TEST(St242KindBSpray, Ticks) {
    struct row {
        const char *name;
        uint8_t frame, facing, end;
        uint16_t timer;
        uint32_t object;
        bool fires;
        uint32_t angle, vx;
        const char *x;
    };
    const row rows[] = {
        {"tick 0, facing 0: angle 256", 4, 0, 0, 0, O, true, 256, 0x00018000, "00640000"},
        {"tick 8, facing 1: mirrored", 4, 1, 0, 8, O, true, 768, 0xFFFE8000, "001C0000"},
        {"tick 5: none", 4, 0, 0, 5, O, false, 0, 0, nullptr},
        {"no free block: the phase still moves", 4, 0, 0, 4, 0, true, 256, 0, nullptr},
        {"frame 3: none", 3, 0, 0, 0, O, false, 0, 0, nullptr},
        {"the end after a shot: flight", 4, 0, 1, 0, O, true, 256, 0x00018000, "00640000"},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st242_module);
        for (uint32_t s :
             {k0::F_060094F4, k0::F_060082B4, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
              game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, st242::F_0609CF72})
            f.stub(s);
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x40 ? 0xFFFFC000u : 0x1000u; });
        f.stub_ret(k0::F_06009772, 0x2000);
        f.stub_ret(k0::F_06009478, w.object);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 320, 0);
        f.put32(A + act::X, 0x00400000);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0080);
        f.put16(A + act::DEPTH_BIAS, 0x0021);
        f.put16(A + 180, 0x0440);  // only the low 10 bits are the phase
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 7);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ANIM_END, w.end);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.c.r[4] = A;
        f.run(0x0609F260);
        EXPECT_EQ(f.get16(A + 180), w.fires ? 0x0460u : 0x0440u);
        uint32_t angle = 0;
        int sines = 0;
        bool sound = false, flight = false;
        for (const auto &k : f.calls) {
            if (k.addr == k0::F_06009764 && ++sines == 2) angle = k.r[4];
            if (k.addr == k0::F_060082B4) sound = k.r[4] == 54;
            if (k.addr == st242::F_0609CF72) flight = true;
        }
        EXPECT_EQ(angle, w.angle);
        EXPECT_EQ(sound, w.fires && w.object != 0);
        EXPECT_EQ(flight, w.end == 1);
        if (!w.x) continue;
        EXPECT_EQ(f.get8(O + obj::KIND), 1u);
        EXPECT_EQ(f.get8(O + act::ACTION), 1u);
        EXPECT_EQ(f.get8(O + act::MOTION), 10u);
        EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(f.get32(O + obj::X)), w.x);
        EXPECT_EQ(gt_hex(f.get32(O + obj::HEIGHT)), "00400000");
        EXPECT_EQ(gt_hex(f.get32(O + obj::DEPTH)), "00100000");
        EXPECT_EQ(gt_hex(f.get32(O + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(O + act::VHEIGHT)), "FFFD0000");
        EXPECT_EQ(f.get8(O + obj::FACING), w.facing);
        EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 0x0021u);
        EXPECT_EQ(f.get16(O + obj::SCALE), 0x0180u);
        EXPECT_EQ(f.get8(O + act::BIT), 3u);
        EXPECT_EQ(f.get8(O + act::SAVED_SIDE), 7u);
        EXPECT_EQ(f.get32(O + 8), 0u);  // no owner
    }
}

}  // namespace
