// Kind B's travelling ground beam: the end in the air or on the floor, the frame-2 ticks with their
// sound, flash, beam and risers, the point's run and its depth steering within the asymmetric clamp,
// and what is handed to the flash, the riser and the beam.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"
#include "block_clears.h"

namespace {

constexpr uint32_t A = 0x060C1000u, OA = 0x060C1400u, OB = 0x060C1600u, E = game::EFFECT_REQUEST;
constexpr uint32_t REM = k0::F_0601B7A4, SOUND = k0::F_060082B4, ALLOC = k0::F_06009478,
                   BEAM = game::F_0606FDA0, STATS = game::F_0606F434;

struct beam_rig {
    guest_fixture f{&st242_module};
    uint32_t flash = OA, riser = OB;
    explicit beam_rig(uint8_t facing) {
        for (uint32_t s :
             {st242::F_0609CF72, game::F_0606AA00, SOUND, BEAM, STATS, k0::F_060094F4, game::F_0606CCFC,
              game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            f.stub(s);
        f.stub(REM, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(ALLOC, [this](sh2_ctx &c) { c.r[0] = c.r[7] == game::F_0607C074 ? flash : riser; });
        f.fill(A, A + 440, 0);
        f.fill(OA, OA + 320, 0xEE);
        f.fill(OB, OB + 320, 0xEE);
        f.put32(A + act::X, 0x00440000);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::FLOOR, 0x00500000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put32(A + act::VX, 0x00600000);
        f.put32(A + act::VHEIGHT, 0x00500000);
        f.put32(A + act::VDEPTH, 0x00200000);
        f.put16(A + act::SCALE, 0x0182);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 0x0020);
        f.put8(A + act::FACING, facing);
        f.put8(A + act::FRAME, 2);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 7);
        f.c.r[4] = A;
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr == REM || r.addr == SOUND || r.addr == ALLOC || r.addr == BEAM || r.addr == STATS ||
                r.addr == st242::F_0609CF72 || r.addr == game::F_0606AA00)
                v.push_back(r.addr);
        return v;
    }
};

TEST(St242KindBGroundBeam, Ticks) {
    struct row {
        const char *name;
        uint8_t end, frame, facing;
        int32_t height;
        uint16_t timer, held;
        uint32_t objects;  // 0: no free block
        uint32_t depth;
        std::vector<uint32_t> calls;
        uint32_t x_after, depth_after;
    };
    const uint32_t STAND = game::F_0606AA00, FLY = st242::F_0609CF72;
    const row rows[] = {
        {"the end at the floor: standing",
         1,
         2,
         0,
         0x00500000,
         0,
         0,
         1,
         0x00200000,
         {STAND},
         0x00600000,
         0x00200000},
        {"the end in the air: the flight's setter",
         1,
         2,
         0,
         0x004FFFFF,
         0,
         0,
         1,
         0x00200000,
         {FLY},
         0x00600000,
         0x00200000},
        {"frame 1: nothing", 0, 1, 0, 0x00500000, 0, 0x0010, 1, 0x00200000, {}, 0x00600000, 0x00200000},
        {"first tick: sound, flash, beam, riser",
         0,
         2,
         0,
         0x00500000,
         0,
         0,
         1,
         0x00200000,
         {REM, SOUND, ALLOC, BEAM, REM, ALLOC, STATS},
         0x00780000,
         0x00200000},
        {"tick 1: the beam only",
         0,
         2,
         0,
         0x00500000,
         1,
         0,
         1,
         0x00200000,
         {REM, BEAM, REM},
         0x00780000,
         0x00200000},
        {"tick 2: a riser, no sound",
         0,
         2,
         0,
         0x00500000,
         2,
         0,
         1,
         0x00200000,
         {REM, BEAM, REM, ALLOC, STATS},
         0x00780000,
         0x00200000},
        {"tick 6: sound and a riser",
         0,
         2,
         0,
         0x00500000,
         6,
         0,
         1,
         0x00200000,
         {REM, SOUND, BEAM, REM, ALLOC, STATS},
         0x00780000,
         0x00200000},
        {"no free block: the beam and the run go on",
         0,
         2,
         0,
         0x00500000,
         0,
         0,
         0,
         0x00200000,
         {REM, SOUND, ALLOC, BEAM, REM, ALLOC},
         0x00780000,
         0x00200000},
        {"facing 1 runs the other way",
         0,
         2,
         1,
         0x00500000,
         1,
         0,
         1,
         0x00200000,
         {REM, BEAM, REM},
         0x00480000,
         0x00200000},
        {"bit 0x10: deeper",
         0,
         2,
         0,
         0x00500000,
         1,
         0x0010,
         1,
         0x00200000,
         {REM, BEAM, REM},
         0x00780000,
         0x00380000},
        {"bit 0x20: nearer",
         0,
         2,
         0,
         0x00500000,
         1,
         0x0020,
         1,
         0x00200000,
         {REM, BEAM, REM},
         0x00780000,
         0x00080000},
        {"both bits: no change",
         0,
         2,
         0,
         0x00500000,
         1,
         0x0030,
         1,
         0x00200000,
         {REM, BEAM, REM},
         0x00780000,
         0x00200000},
        {"past 1024.0: clamped",
         0,
         2,
         0,
         0x00500000,
         1,
         0x0010,
         1,
         0x03FF0000,
         {REM, BEAM, REM},
         0x00780000,
         0x04000000},
        {"past -256.0: clamped",
         0,
         2,
         0,
         0x00500000,
         1,
         0x0020,
         1,
         0xFF080000u,
         {REM, BEAM, REM},
         0x00780000,
         0xFF000000u},
        {"both bits far out: the clamp still holds",
         0,
         2,
         0,
         0x00500000,
         1,
         0x0030,
         1,
         0x05000000,
         {REM, BEAM, REM},
         0x00780000,
         0x04000000},
        {"-256.0 itself stays",
         0,
         2,
         0,
         0x00500000,
         1,
         0,
         1,
         0xFF000000u,
         {REM, BEAM, REM},
         0x00780000,
         0xFF000000u},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        beam_rig g(w.facing);
        guest_fixture &f = g.f;
        if (!w.objects) g.flash = g.riser = 0;
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FRAME, w.frame);
        f.put32(A + act::HEIGHT, (uint32_t)w.height);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put16(A + act::HELD, w.held);
        f.put32(A + act::VDEPTH, w.depth);
        f.run(0x0609E604);
        EXPECT_EQ(g.called(), w.calls);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "00500000");
        EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), gt_hex(w.depth_after));
        for (const call_rec &c : f.calls) {
            if (c.addr == SOUND) {
                EXPECT_EQ(c.r[4], 33u);
            }
            if (c.addr == FLY || c.addr == STAND) {
                EXPECT_EQ(c.r[4], A);
            }
            if (c.addr == STATS) {
                EXPECT_EQ(c.r[4], A);
                EXPECT_EQ(c.r[5], OB);
            }
        }
    }
}

// The first tick's flash, beam and riser by the facing (scale 0x0182: an eighth 0x30, three quarters by
// quarters 0x120).
TEST(St242KindBGroundBeam, Handed) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        beam_rig g(facing);
        guest_fixture &f = g.f;
        uint32_t beam_at[7] = {};
        f.stub(BEAM, [&](sh2_ctx &) {
            for (int k = 0; k < 6; ++k) beam_at[k] = f.get32(E + 4 * k);
            beam_at[6] = f.get16(E + 24);
        });
        f.run(0x0609E604);
        const uint32_t mx = facing ? 0x00300000 : 0x00580000;
        const uint32_t want_beam[7] = {mx,         0xFFD40000u, 0x000C0000, 0x00600000,
                                       0x00500000, 0x00200000,  0x1858};
        for (int k = 0; k < 7; ++k) EXPECT_EQ(gt_hex(beam_at[k]), gt_hex(want_beam[k])) << k;
        EXPECT_EQ(block_clears(f), clears_of({OA, OB}));
        // The flash at the mouth.
        EXPECT_EQ(f.get16(OA + obj::LIFE), 16u);
        EXPECT_EQ(f.get8(OA + obj::KIND), 0u);
        EXPECT_EQ(f.get8(OA + act::MOTION), 28u);
        EXPECT_EQ(f.get8(OA + obj::BOX_PATTERN), 4u);
        EXPECT_EQ(f.get16(OA + obj::COLOUR), 0x1850u);
        EXPECT_EQ(gt_hex(f.get32(OA + obj::X)), gt_hex(mx));
        EXPECT_EQ(gt_hex(f.get32(OA + obj::HEIGHT)), "FFD40000");
        EXPECT_EQ(gt_hex(f.get32(OA + obj::DEPTH)), "000C0000");
        for (uint32_t o = act::VX; o <= 152; o += 4) EXPECT_EQ(f.get32(OA + o), 0u) << o;
        EXPECT_EQ(f.get32(OA + act::MOTION_WORD), 16u);
        EXPECT_EQ(f.get8(OA + obj::FACING), facing);
        EXPECT_EQ(f.get16(OA + obj::SCALE), 0x0030u);
        EXPECT_EQ(f.get8(OA + act::ACTION), 0xEEu);  // not stored
        // The riser at the point before this tick's run.
        EXPECT_EQ(f.get8(OB + obj::KIND), 0u);
        EXPECT_EQ(f.get8(OB + act::ACTION), 71u);
        EXPECT_EQ(f.get8(OB + act::MOTION), 6u);
        EXPECT_EQ(f.get16(OB + act::MODE_TIMER), 32u);
        EXPECT_EQ(f.get16(OB + obj::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(f.get32(OB + obj::X)), "00600000");
        EXPECT_EQ(gt_hex(f.get32(OB + obj::HEIGHT)), "00500000");
        EXPECT_EQ(gt_hex(f.get32(OB + obj::DEPTH)), "00200000");
        for (uint32_t o = act::VX; o <= 148; o += 4) EXPECT_EQ(f.get32(OB + o), 0u) << o;
        EXPECT_EQ(f.get32(OB + 152), 23u);
        EXPECT_EQ(f.get32(OB + act::MOTION_WORD), 0u);
        EXPECT_EQ(f.get8(OB + obj::FACING), facing);
        EXPECT_EQ(f.get16(OB + obj::DEPTH_BIAS), 0x0020u);
        EXPECT_EQ(f.get16(OB + obj::SCALE), 0x0120u);
        EXPECT_EQ(f.get8(OB + act::BIT), 3u);
        EXPECT_EQ(f.get8(OB + act::SAVED_SIDE), 7u);
    }
}

}  // namespace
