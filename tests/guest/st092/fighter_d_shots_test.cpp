// Fighter D's double shot (motion mode 34): the end, the frames that shoot, the shot's fields, and the
// entry at the frame-5 test.
#include <gtest/gtest.h>

#include <string>

#include "guest/st092/st092.h"
#include "runtime.h"

namespace {

// Runs the guest routine for one motion step against stubbed engine calls, then checks the call
// order, the arguments and the bytes written. A is the fighter's record and O the address the
// stubbed allocator hands out, so the shot's fields can be read back at fixed offsets. Both
// entries, the head and the frame-5 test, go through one table and share the checks that follow
// it.
constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u;

// The fighter starts zeroed, while the shot's 320 bytes start as 0xEE. A field expected to be 0
// therefore proves that the routine wrote it, and a field still reading 0xEE proves that it did
// not.
struct shots_rig {
    guest_fixture f{&st092_module};
    explicit shots_rig(uint32_t room) {
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        // A room of 0 stands for a failed allocation; otherwise it is the new shot's address. The
        // value is captured by copy, since the stub runs after the constructor has returned.
        f.stub(k0::F_06009478, [room](sh2_ctx &c) { c.r[0] = room; });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606AA00, game::F_0606C4EC})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 320, 0xEE);
        f.put8(A + act::ACTION, 222);
        f.put8(A + act::MOTION, 34);
        f.put32(A + act::X, 0x01000000u);
        f.put32(A + act::HEIGHT, 0x00800000u);
        f.put32(A + act::DEPTH, 0x00330000u);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::SCALE, 0xFF01);  // -255: halved toward zero
    }
    // Joins the recorded calls in order, dropping the leading "06" that the stubbed addresses
    // share, so 0x060094F4 becomes "0094F4".
    std::string names() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            if (!s.empty()) s.push_back(' ');
            s.append(gt_hex(c.addr).substr(2, 6));
        }
        return s;
    }
};

// The full sequence of a successful shot. It also serves as the switch below: rows with another
// sequence must leave the object untouched.
const std::string SHOT = "0094F4 009478 06CCFC 06CD04 06CD3A 06CD5C 06CDB8";

TEST(St092FighterDShots, FramesThreeAndFiveShootOnTheirFirstStep) {
    struct row {
        const char *name;
        uint32_t entry, r0;
        uint8_t frame, end, facing;
        uint16_t timer, gauge;
        uint32_t room;
        std::string calls;
    };
    const uint32_t H = 0x060A0CA4u, I = 0x060A0D16u;
    // clang-format off
    const row rows[] = {
        {"end, points 0: standing", H, 0, 3, 1, 0, 0, 0, O, "06AA00"},
        {"end, points -1: exhausted", H, 0, 3, 1, 0, 0, 0xFFFF, O, "06C4EC"},
        {"frame 3, first step", H, 0, 3, 0, 0, 0, 0, O, SHOT},
        {"frame 5, first step, facing 1", H, 0, 5, 0, 1, 0, 0, O, SHOT},
        {"frame 3, timer 1", H, 0, 3, 0, 0, 1, 0, O, ""},
        {"frame 5, timer 2", H, 0, 5, 0, 0, 2, 0, O, ""},
        {"frame 4", H, 0, 4, 0, 0, 0, 0, O, ""},
        {"no room", H, 0, 3, 0, 0, 0, 0, 0, "0094F4 009478"},
        {"frame-5 test: R0 = 5 shoots", I, 5, 4, 0, 0, 0, 0, O, SHOT},
        {"frame-5 test: R0 = 4 returns", I, 4, 5, 0, 0, 0, 0, O, ""},
        {"frame-5 test: no end test", I, 4, 5, 1, 0, 0, 0, O, ""},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shots_rig r(w.room);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::GAUGE, w.gauge);
        if (w.entry == H) {
            r.f.c.r[4] = A;
            r.f.run(H);
        } else {
            // Rebuilds the frame that the head would have pushed: R14, R13, PR, then MACL on top.
            // The routine's exit pops them in reverse, so a changed order would return to the
            // wrong address.
            r.f.push_arg(0x5EED0014u);
            r.f.push_arg(0x5EED0013u);
            r.f.push_arg(SH2_SENTINEL_PR);
            r.f.push_arg(0x5EEDAC1Au);
            r.f.c.r[13] = A;
            r.f.c.r[0] = w.r0;
            EXPECT_EQ(gt_hex(r.f.run_raw(I)), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(r.f.c.r[14]), "5EED0014");
            EXPECT_EQ(gt_hex(r.f.c.r[13]), "5EED0013");
            EXPECT_EQ(gt_hex(r.f.c.macl), "5EEDAC1A");
            EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        }
        EXPECT_EQ(r.names(), w.calls);
        for (const call_rec &c : r.f.calls) {
            if (c.addr == game::F_0606AA00 || c.addr == game::F_0606C4EC) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(c.r[4], 0xB0u);
                EXPECT_EQ(c.r[5], 0x210u);
                // The 3 is what the 060094F4 stub returned, so this checks that its result is
                // passed on to the allocator.
                EXPECT_EQ(c.r[6], 3u);
                EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_0607C074));
            }
            if (c.addr == k0::F_060094F4) {
                EXPECT_EQ(c.r[4], 320u);
            }
        }
        const std::vector<call_rec> clears = calls_to(r.f, game::F_0606CDB8);
        if (!clears.empty()) {
            EXPECT_EQ(gt_hex(clears[0].r[4]), gt_hex(O + 196));
        }
        if (w.calls != SHOT) {
            // Nothing may be written when the step does not shoot, including the row where the
            // allocator returns 0.
            EXPECT_EQ(r.f.get32(O + obj::X), 0xEEEEEEEEu);
            continue;
        }
        // 36.0 ahead (higher X for facing 0, lower for facing 1) and above; 16.0 forward.
        EXPECT_EQ(gt_hex(r.f.get32(O + obj::X)), w.facing ? "00DC0000" : "01240000");
        // Upwards is a smaller height: 128.0 - 36.0 = 92.0, which is 0x005C0000.
        EXPECT_EQ(gt_hex(r.f.get32(O + obj::HEIGHT)), "005C0000");
        EXPECT_EQ(gt_hex(r.f.get32(O + obj::DEPTH)), "00330000");
        // The same positive speed is expected for both facings; only the starting X is mirrored.
        EXPECT_EQ(gt_hex(r.f.get32(O + obj::VX)), "00100000");
        for (uint32_t off : {obj::VHEIGHT, obj::VDEPTH, obj::AX, obj::AHEIGHT})
            EXPECT_EQ(r.f.get32(O + off), 0u);
        EXPECT_EQ(r.f.get32(O + obj::ADEPTH), 32u);
        EXPECT_EQ(r.f.get16(O + obj::LIFE), 16u);
        EXPECT_EQ(r.f.get8(O + obj::KIND), 0u);
        EXPECT_EQ(r.f.get8(O + obj::STEP), 28u);
        EXPECT_EQ(r.f.get8(O + obj::BOX_PATTERN), 4u);
        EXPECT_EQ(r.f.get16(O + obj::COLOUR), 0x1870u);
        EXPECT_EQ(r.f.get8(O + obj::FACING), w.facing);
        // An arithmetic shift right would round -255 down to -128 (0xFF80); the expected value is
        // -127 (0xFF81).
        EXPECT_EQ(r.f.get16(O + obj::SCALE), 0xFF81u) << "-255 halved toward zero";
        EXPECT_EQ(r.f.get8(O + act::ACTION), 0xEEu) << "the action byte is not written";
    }
}

}  // namespace
