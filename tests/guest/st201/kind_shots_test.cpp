// The own kind's twin shots (motion mode 28) and charge (motion mode 29): the shared cases at the kind's
// shift, the twin shots' frame-6 timer test (T = the timer is 0) and the charge's store, entered with their
// frame pushed.
#include <gtest/gtest.h>

#include "guest/st201/module.h"
#include "guest/st201/st201.h"
#include "stage/kind_a_blast_cases.h"
#include "stage/kind_a_shots_cases.h"

namespace {

using namespace stage_kind_a_shots_cases;

const stage_held_at KIND{&st201_module, (uint32_t)-0x860};

TEST(St201KindShots, ShotsByFrameFacingAndScale) {
    shots_by_frame(KIND);
}

TEST(St201KindShots, FullTableAndTheEnd) {
    full_table_and_the_end(KIND);
}

// Entered at the timer test: T decides the second shot; the frame is popped and the end flag read.
TEST(St201KindShots, FrameSixTimerTest) {
    struct row {
        const char *name;
        bool t;
        uint32_t shot;
        int8_t end;
        bool made, stand;
    };
    const row rows[] = {
        {"T set: the second shot", true, SHOT, 0, true, false},
        {"T clear: no shot, whatever the timer", false, SHOT, 1, false, true},
        {"T set, a full table: no shot, the stand", true, 0, 1, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shot_rig r(KIND, w.shot);
        r.f.put8(A + act::FRAME, 6);
        r.f.put16(A + act::FRAME_TIMER, 3);  // only T counts here
        r.f.put8(A + act::ANIM_END, (uint8_t)w.end);
        const uint32_t sp = r.f.c.r[15];
        const uint32_t caller_pr = 0x0609B06Au;
        for (uint32_t v : {0x14141414u, 0x13131313u, 0x12121212u, caller_pr, 0x0000ABCDu}) r.f.push_arg(v);
        r.f.c.r[14] = A, r.f.c.r[12] = 0, r.f.c.r[13] = 0x0BADBADu, r.f.c.t = w.t;
        r.f.c.pr = 0x0609FFF0u;
        EXPECT_EQ(gt_hex(r.f.run_raw(st201::F_0609A488)), gt_hex(caller_pr)) << "to the caller";
        EXPECT_EQ(r.f.c.r[15], sp);
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "14141414");
        EXPECT_EQ(gt_hex(r.f.c.r[12]), "12121212");
        EXPECT_EQ(r.f.c.macl, 0xABCDu);
        ASSERT_EQ(calls_to(r.f, k0::F_06009478).size(), w.t ? 1u : 0u);
        const auto stats = calls_to(r.f, game::F_0606F434);
        ASSERT_EQ(stats.size(), w.made ? 1u : 0u);
        if (w.made) {
            EXPECT_EQ(gt_hex(stats[0].pr), gt_hex(KIND.at(0x0609AD84u)));
            EXPECT_EQ(gt_hex(r.f.get32(SHOT + 124)), "01400000") << "64.0 ahead";
            EXPECT_EQ(r.f.get16(SHOT + 176), 0x0380u);
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4).size(), 1u);
        }
        const auto stand = calls_to(r.f, game::F_0606AA00);
        ASSERT_EQ(stand.size(), w.stand ? 1u : 0u);
        if (w.stand) {
            EXPECT_EQ(gt_hex(stand[0].pr), gt_hex(caller_pr)) << "by a jump";
        }
    }
}

}  // namespace

namespace {

namespace blast = stage_kind_a_blast_cases;

const stage_held_at CHARGE{&st201_module, (uint32_t)-0x860};

TEST(St201KindCharge, ChargeTick) {
    blast::charge_tick(CHARGE);
}

TEST(St201KindCharge, ReleaseFiringRecoilAndEnd) {
    blast::release_firing_recoil_and_end(CHARGE);
}

// Entered at the charge's store with R3 = the new charge: the recoil speed from it, the release only past
// the first two ticks and with a button of 0x1005, the frame popped.
TEST(St201KindCharge, FromTheStore) {
    struct row {
        const char *name;
        uint32_t charge;
        int16_t timer;
        uint16_t pressed;
        uint32_t vx;
        uint8_t frame;
    };
    const row rows[] = {
        {"size 68, no button", 68, 5, 0, 0xFFFE0000u, 1},
        {"size 96: -3.0, a release", 96, 2, 0x0004, 0xFFFD0000u, 2},
        {"size 31: 0, the timer 1 refuses", 31, 1, 0x1000, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        blast::blast_rig r(CHARGE, 1, w.timer);
        r.f.put16(blast::A + act::PRESSED, w.pressed);
        r.f.c.r[14] = blast::A, r.f.c.r[9] = 0x100, r.f.c.r[8] = 0;
        r.f.c.r[0] = act::MOTION_WORD, r.f.c.r[3] = w.charge;
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[15] -= 4 + 9 * 4;
        r.f.run_raw(st201::F_0609A860);
        EXPECT_EQ(r.f.get32(blast::A + act::MOTION_WORD), w.charge) << "R3 stored, not the old charge";
        EXPECT_EQ(gt_hex(r.f.get32(blast::A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(r.f.get8(blast::A + act::FRAME), w.frame);
        if (w.frame == 2) {
            EXPECT_EQ(r.f.get16(blast::A + act::FRAME_TIMER), 0xFFFFu);
        }
        EXPECT_TRUE(r.trails.empty() && r.objects.empty()) << "nothing drawn from the store on";
        EXPECT_TRUE(calls_to(r.f, game::F_0606D428).empty()) << "the point was paid before";
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp)) << "the frame popped";
    }
}

}  // namespace
