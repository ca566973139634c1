// The beam-charging fighter's motion modes 26 (the ground attack), 27 (the airborne shot) and 28 (the
// charged beam): the cases of the stages that hold the kind at this stage's shift, then the entries this
// stage has inside the airborne shot, run with its frame pushed and the registers it leaves there.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/module.h"
#include "harness/guest_fixture.h"
#include "stage/kind2_air_shot_cases.h"
#include "stage/kind2_charge_cases.h"
#include "stage/kind2_volley_cases.h"

namespace {

const stage_held_at KIND{&st272_module, 0x4AD4u};

TEST(St272BeamModes, GroundAttackSpawns) {
    stage_kind2_volley_cases::rows(KIND);
}
TEST(St272BeamModes, AirborneShotFrames) {
    stage_kind2_air_shot_cases::frames(KIND);
}
TEST(St272BeamModes, ChargedBeamChargePhase) {
    stage_kind2_charge_cases::charge_phase(KIND);
    stage_kind2_charge_cases::spark_and_glow_fields(KIND);
}
TEST(St272BeamModes, ChargedBeamEndAndIdleSteps) {
    stage_kind2_charge_cases::end_and_idle_steps(KIND);
}
TEST(St272BeamModes, ChargedBeamFiring) {
    stage_kind2_charge_cases::release_frame(KIND);
    stage_kind2_charge_cases::countdown_and_camera_tip(KIND);
    stage_kind2_charge_cases::camera_tip_leaves_a_full_list_alone(KIND);
}

// 060A1616 from the description's +46 on (R4 = the description, R1 = the value) and 060A1646 from the
// shot's position on (R3 = X, MACL = (2f - 1) x the effective X scale): the shot frames test, the
// object, the landing test, the frame popped.
TEST(St272BeamModes, AirborneShotInnerEntries) {
    constexpr uint32_t A = stage_kind2_air_shot_cases::ACTOR, D = game::SPAWN_REQUEST;
    constexpr uint32_t SPAWNER = 0x060A283Cu, OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u;
    struct {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        uint16_t timer;
        bool on_floor;
        std::vector<uint32_t> calls;
        uint32_t x;  // the description's X, 0xEEEEEEEE when none is placed
    } rows[] = {
        {"+46, frame 2's first tick: the shot", 0x060A1616u, 2, 0, false, {SPAWNER}, 0x00500000u - 0x20000u},
        {"+46, frame 2's second tick: none", 0x060A1616u, 2, 1, false, {}, 0xEEEEEEEEu},
        {"+46, frame 0 on the floor: the landing", 0x060A1616u, 0, 0, true, {game::F_0606ACC0}, 0xEEEEEEEEu},
        {"position from R3 and MACL", 0x060A1646u, 0, 7, false, {SPAWNER}, 0x00300000u - 0x6000u},
        {"position, then the landing",
         0x060A1646u,
         0,
         7,
         true,
         {SPAWNER, game::F_0606ACC0},
         0x00300000u - 0x6000u},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st272_module);
        f.fill(A, A + 440, 0);
        f.fill(D, D + 56, 0xEE);
        f.stub(SPAWNER);
        f.stub(game::F_0606ACC0);
        f.put32(A + act::X, 0x00500000u);
        f.put32(A + act::HEIGHT, 0x00300000u);
        f.put32(A + act::FLOOR, r.on_floor ? 0x00300000u : 0x00800000u);
        f.put16(A + act::SCALE_X, 0x10);
        f.put16(A + act::SCALE_Y, 0x20);
        f.put8(A + act::FACING, 1);
        f.put8(A + act::FRAME, r.frame);
        f.put16(A + act::FRAME_TIMER, r.timer);
        for (uint32_t v : {OWN_R14, OWN_PR, 0x0600F000u}) f.push_arg(v);
        const uint32_t sp = f.c.r[15] + 12;
        f.c.r[14] = A, f.c.r[4] = D, f.c.r[1] = 0x0055;
        f.c.r[0] = act::X, f.c.r[3] = 0x00300000u, f.c.macl = 3;
        f.run_raw(r.entry);
        std::vector<uint32_t> calls;
        for (const call_rec &k : f.calls) calls.push_back(k.addr);
        EXPECT_EQ(calls, r.calls);
        EXPECT_EQ(f.get16(D + 46), r.entry == 0x060A1616u ? 0x0055u : 0xEEEEu);
        EXPECT_EQ(gt_hex(f.get32(D + 4)), gt_hex(r.x));
        if (r.x != 0xEEEEEEEEu) {
            EXPECT_EQ(gt_hex(f.get32(D + 8)), gt_hex(0x00300000u - 0x40000u)) << "height - 0x20 << 13";
            EXPECT_EQ(f.get16(D + 44), 320u);
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(D));
        }
        if (r.on_floor) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(OWN_PR)) << "the landing by a tail jump";
        }
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        EXPECT_EQ(gt_hex(f.c.macl), "0600F000");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    }
}

// The ground attack's entries, each with the frame pushed (R14 = the fighter, R13 = the description, R12
// = 0): the spawns each makes (X, height, angle; 0 in a row's X = the description's X as the entry found
// it), frame by frame; the last spawn of frames 7 and 8 is the routine's tail call.
TEST(St272BeamModes, GroundAttackInnerEntries) {
    constexpr uint32_t A = 0x060C1004u, D = game::SPAWN_REQUEST, SPAWNER = 0x060A283Cu;
    constexpr uint32_t X = 0x01000000u, H = 0x00800000u, OWN_PR = 0x06004440u;
    constexpr uint32_t PRESET_X = 0x00ABC000u, PRESET_H = 0x00DEF000u, PRESET_ANGLE = 0x0140;
    struct spawn {
        uint32_t kx, ky, angle;
    };
    constexpr uint32_t KEEP = 0xFFFFFFFFu;
    struct {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        bool t;
        std::vector<spawn> spawns;
        bool tail;
    } rows[] = {
        {"the set-up's rest, frame 1",
         0x060A1056u,
         1,
         false,
         {{0, 0x1400, 0x180}, {0x2800, 0x1400, 0x180}, {0x1400, 0, 0}, {0x4000, 0, 0}},
         false},
        {"frame 1's second spawn from its X",
         0x060A10DEu,
         1,
         false,
         {{0x2800, 0x1400, 0x180}, {0x1400, 0, 0}, {0x4000, 0, 0}},
         false},
        {"frame 1's second spawn from its height",
         0x060A10EEu,
         1,
         false,
         {{KEEP, 0x1400, 0x180}, {0x1400, 0, 0}, {0x4000, 0, 0}},
         false},
        {"frame 4's fourth spawn", 0x060A1424u, 4, false, {{0x9000, KEEP, KEEP}}, false},
        {"frame 4's fourth spawn from its X", 0x060A1432u, 4, false, {{0x9000, KEEP, KEEP}}, false},
        {"frames 5 and 6, the first spawn",
         0x060A1464u,
         5,
         false,
         {{0x1400, 0x2C00, 0x100}, {0x3C00, 0x2C00, 0x100}},
         false},
        {"frames 5 and 6, the first spawn's call (its X and height written)",
         0x060A1496u,
         6,
         false,
         {{KEEP, KEEP, 0x100}, {0x3C00, 0x2C00, 0x100}},
         false},
        {"frames 5 and 6, the second spawn's height", 0x060A14CAu, 6, false, {{KEEP, 0x2C00, 0x100}}, false},
        {"frames 7 and 8, the guard passed",
         0x060A14F6u,
         7,
         true,
         {{0x1400, 0x3C00, 0xC0}, {0x3C00, 0x3C00, 0xC0}},
         true},
        {"frames 7 and 8, the guard not passed", 0x060A14F6u, 8, false, {}, false},
        {"frames 7 and 8, the second spawn", 0x060A1570u, 8, false, {{KEEP, 0x3C00, 0xC0}}, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st272_module);
        f.fill(A, A + 440, 0);
        f.fill(D, D + 56, 0xEE);
        f.put32(D + 4, PRESET_X);
        f.put32(D + 8, PRESET_H);
        f.put16(D + 44, PRESET_ANGLE);
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, H);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x80);
        f.put8(A + act::FACING, 1);
        f.put8(A + act::FRAME, r.frame);
        std::vector<spawn> seen;
        f.stub(SPAWNER, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(D));
            seen.push_back({f.get32(D + 4), f.get32(D + 8), f.get16(D + 44)});
        });
        for (uint32_t v : {0x0600E000u, 0x0600DFFCu, 0x0600DFF8u, 0x0600DFF4u, OWN_PR, 0x0600F000u})
            f.push_arg(v);
        const uint32_t sp = f.c.r[15] + 24;
        f.c.r[14] = A, f.c.r[13] = D, f.c.r[12] = 0, f.c.r[2] = 0xFF, f.c.r[0] = act::SCALE, f.c.t = r.t;
        f.c.r[1] = H, f.c.r[3] = 4u * 0x80u;  // frame 1's second spawn: the height and 4 x B
        f.c.macl = 0x80u * 0x2C00u;           // frames 5 and 6: B x 0x2C00
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(OWN_PR));
        ASSERT_EQ(seen.size(), r.spawns.size());
        for (size_t k = 0; k < seen.size(); ++k) {
            SCOPED_TRACE(k);
            const spawn &w = r.spawns[k];
            EXPECT_EQ(gt_hex(seen[k].kx), gt_hex(w.kx == KEEP ? PRESET_X : X - 0x100u * w.kx));
            EXPECT_EQ(gt_hex(seen[k].ky), gt_hex(w.ky == KEEP ? PRESET_H : H - 0x80u * w.ky));
            EXPECT_EQ(seen[k].angle, w.angle == KEEP ? PRESET_ANGLE : w.angle);
        }
        if (r.tail) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(OWN_PR)) << "the last spawn by a tail jump";
        }
        if (r.entry == 0x060A1056u) {
            EXPECT_EQ(f.get16(D + 42), 0x180u);
            EXPECT_EQ(f.get8(D + 52), 0xFFu);
        }
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_EQ(gt_hex(f.c.r[11]), "0600DFF4");
        EXPECT_EQ(gt_hex(f.c.macl), "0600F000");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    }
}

// 060A16CC: the charged beam from its increment (R1 = the rate byte + 1, the frame and the local in
// place): the increment ((rate + 1) << 19) / 24 into the local, then the end of the mode by a tail jump.
TEST(St272BeamModes, ChargedBeamFromItsIncrement) {
    constexpr uint32_t A = 0x060C1004u, OWN_PR = 0x06004440u;
    guest_fixture f(&st272_module);
    f.fill(A, A + 440, 0);
    f.put8(A + act::ANIM_END, 1);
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(game::F_0606AA00);
    for (uint32_t i = 0; i < 7; ++i) f.push_arg(0x0600E000u - 4 * i);
    f.push_arg(OWN_PR);
    f.push_arg(0x0600F000u);
    f.push_arg(0);
    const uint32_t local = f.c.r[15], sp = local + 40;
    f.c.r[14] = A, f.c.r[11] = 0x1840, f.c.r[12] = 0, f.c.r[1] = 1;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A16CCu)), gt_hex(OWN_PR));
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(f.calls[0].r[1]), "00080000");
    EXPECT_EQ(f.calls[0].r[0], 24u);
    EXPECT_EQ(gt_hex(f.get32(local)), "00005555") << "0x80000 / 24";
    EXPECT_EQ(f.calls[1].addr, game::F_0606AA00);
    EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(OWN_PR)) << "standing by a tail jump";
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
}

}  // namespace
