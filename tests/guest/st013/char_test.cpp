// ST013.BIN's first character kind: its set-up, starters and motion modes 26 to 29.
#include "char_rig.h"
#include "guest/st013/st013.h"
#include "stage/leaper_cases.h"

namespace {

using namespace st013_char;

// Runs routines of the module by address on an actor record filled with 0xEE and checks the fields
// they leave. The set-up and dash cases are written out here; the starters, charged shot, leap
// ticks and throws go to shared cases, which take this module's addresses from K. Each dash row
// gets a fresh rig, so no row sees another's writes.
TEST(St013Char, SetUpChangesOnlyBlockAndScale) {
    rig k;
    k.run(0x0609AA4C);
    EXPECT_EQ(gt_hex(k.f.get32(A + 208)), "0609370C");
    EXPECT_EQ(k.f.get16(A + 164), 0x0100u);
    k.f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
}

const stage_leaper K{&st013_module,
                     {0x0609AA5A, 0x0609AA8C, 0x0609AAC6, 0x0609AB0E, 0x0609AB42, 0x0609ABD4, 0x0609AC1E,
                      0x0609AC52, 0x0609AC86, 0x0609ACB4},
                     0x0609AD18,
                     0x0609AD54,
                     0x0609AED0};

TEST(St013Char, Starters) {
    stage_leaper_cases::stage_leaper_Setters(K);
}
TEST(St013Char, ChargedShotStarterPaysOrChangesNothing) {
    stage_leaper_cases::stage_leaper_ChargedSetter(K);
}
TEST(St013Char, LeapTicks) {
    stage_leaper_cases::stage_leaper_ArcTicks(K);
}

TEST(St013Char, DashTicks) {
    struct {
        const char *name;
        uint8_t frame, facing;
        int8_t end;
        uint32_t v, x_after, v_after;
        bool ends;
    } rows[] = {
        {"wind-up: no move, ends", 2, 0, 1, 0xC0000, 0x1000000, 0xC0000, true},
        {"full speed", 3, 0, 0, 0xC0000, 0x10C0000, 0xC0000, false},
        {"frame 10, facing 1", 10, 1, 0, 0xC0000, 0x0F40000, 0xC0000, false},
        {"frame 11 moves by the old speed, then slows", 11, 0, 0, 0xC0000, 0x10C0000, 0xBC000, false},
        {"exactly 0 stays 0", 12, 0, 0, 0x4000, 0x1004000, 0, false},
        {"would go negative: 0", 12, 0, 0, 0x2000, 0x1002000, 0, false},
        {"speed 0: stands", 14, 0, -1, 0, 0x1000000, 0, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        k.f.stub(game::F_0606AA36);
        k.f.put8(A + 87, r.frame);
        k.f.put8(A + 187, r.facing);
        k.f.put8(A + 88, (uint8_t)r.end);
        k.f.put32(A + 124, 0x1000000);
        k.f.put32(A + 136, r.v);
        // Signed, this is -0x4000, the change of speed per slowing tick. X moves first: at frame
        // 11 it gains the old 0xC0000, then the speed drops to 0xBC000. From 0x2000 the sum would
        // be -0x2000, so it is held at 0.
        k.f.put32(A + 148, 0xFFFFC000);
        k.run(0x0609AE6C);
        EXPECT_EQ(gt_hex(k.f.get32(A + 124)), gt_hex(r.x_after));
        EXPECT_EQ(gt_hex(k.f.get32(A + 136)), gt_hex(r.v_after));
        // The row with end -1 expects no call, so a nonzero flag alone does not end the motion.
        EXPECT_EQ(k.called(), r.ends ? std::vector<uint32_t>{game::F_0606AA36} : std::vector<uint32_t>{});
    }
}

TEST(St013Char, DoubleThrow) {
    stage_leaper_cases::stage_leaper_Throws(K);
}

}  // namespace
