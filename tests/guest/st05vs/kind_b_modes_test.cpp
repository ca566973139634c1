// Kind B of ST05VS.BIN: its action setters (two of them paid in points), the leap (mode 30) and the
// recogniser update.
#include "kind_b_rig.h"
#include "stage/st05vs_kind_b_setter_cases.h"

namespace {

constexpr uint32_t A = moves_kind_b_rig::A;
constexpr uint32_t K = 0xCCCCCCCCu;  // a field the setter keeps

// The action setters (a held body): every setter that needs no points, and the two paid ones.
TEST(St05vsKindBModes, SettersStoreTheirMove) {
    st05vs_kind_b_setter_cases::setters_store_their_move(&st05vs_module, 0);
}
TEST(St05vsKindBModes, PointSettersMoveOnlyWhenPaid) {
    st05vs_kind_b_setter_cases::point_setters_move_only_when_paid(&st05vs_module, 0);
}

// Mode 30, the leap: it moves on step 1 or a waiting frame only; a contact rebounds it backward into
// the shared fall at once, before the floor test and without the end test; reaching the floor puts it
// on the floor, steps the animation and drops the landing dust; standing once the animation ends.
TEST(St05vsKindBModes, Mode30LeapsReboundsAndLands) {
    struct row {
        const char *name;
        uint8_t step, len, contacts, end, facing;
        uint32_t height;
        std::string calls;
        uint32_t want_x, want_height;
        uint8_t want_step, want_action;
    };
    const uint32_t F = 0x00800000, X = 0x01000000;
    // clang-format off
    const row rows[] = {
        {"step 0: still", 0, 3, 0, 0, 0, 0x00400000, "", X, 0x00400000, 0, 220},
        {"step 0: still, stands at the end", 0, 3, 0, 1, 0, 0x00400000, "06AA00", X, 0x00400000, 0, 220},
        {"step 1 ahead", 1, 3, 0, 0, 0, 0x00400000, "", 0x01040000, 0x00440000, 1, 220},
        {"waiting frame, facing 1", 2, 255, 0, 0, 1, 0x00400000, "", 0x00FC0000, 0x00440000, 2, 220},
        {"lands", 1, 3, 0, 0, 0, 0x007C0000, "07862C", 0x01040000, F, 2, 220},
        {"lands and stands", 1, 3, 0, 1, 0, 0x007C0000, "07862C 06AA00", 0x01040000, F, 2, 220},
        {"contact beats the floor", 1, 3, 0x02, 1, 0, 0x007C0000, "06C5F0", X, 0x007C0000, 1, 221},
    };
    // clang-format on
    const uint32_t Q = game::SPAWN_REQUEST;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        moves_kind_b_rig r;
        r.f.fill(Q, Q + 56, 0xEE);
        r.f.put8(A + act::ACTION, 220);
        r.f.put8(A + act::MOTION, 30);
        r.f.put8(A + act::FRAME, w.step);
        r.f.put8(A + act::FRAME_LEN, w.len);
        r.f.put16(A + act::FRAME_TIMER, 5);
        r.f.put8(A + act::CONTACTS, w.contacts);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, 1);
        r.f.put8(A + act::AIR_JUMPS, 2);
        r.f.put32(A + act::X, X);
        r.f.put32(A + act::VX, 0x40000);
        r.f.put32(A + act::VHEIGHT, 0x40000);
        r.f.put32(A + act::AHEIGHT, 0x1234);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::FLOOR, F);
        r.f.put32(A + act::DEPTH, 0x00330000);
        r.f.put16(A + act::SCALE, 0x0120);
        r.f.put16(A + act::DEPTH_BIAS, 7);
        r.run(0x0609EDAC);
        EXPECT_EQ(r.names(), w.calls);
        for (const call_rec &c : r.f.calls)
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(c.addr == game::F_0607862C ? Q : A));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.want_x));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.want_height));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.want_step);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.want_action);
        const bool landed = w.calls.find("07862C") != std::string::npos;
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), landed ? 0u : 5u);
        if (landed) {
            EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), "01040000");
            EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), gt_hex(F));
            EXPECT_EQ(gt_hex(r.f.get32(Q + 12)), "00330000");
            EXPECT_EQ(r.f.get16(Q + 42), 0x120u);
            EXPECT_EQ(r.f.get8(Q + 55), 0u);
            EXPECT_EQ(r.f.get16(Q + 46), 7u);
            EXPECT_EQ(r.f.get32(Q + 16), 0xEEEEEEEEu) << "the rest is the last writer's";
            EXPECT_EQ(r.f.get8(Q + 52), 0xEEu);
        } else {
            EXPECT_EQ(r.f.get32(Q + 4), 0xEEEEEEEEu) << "no dust";
        }
        if (w.want_action == 221) {
            EXPECT_EQ(r.f.get8(A + act::MOTION), 5u);
            EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
            EXPECT_EQ(r.f.get8(A + act::AIR_JUMPS), 0u);
            EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFE0000");
            EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), "FFFC0000");
            EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), "00004000");
        } else {
            EXPECT_EQ(r.f.get8(A + act::MOTION), 30u);
            EXPECT_EQ(r.f.get8(A + act::AIR_JUMPS), 2u);
        }
    }
}

// The recogniser update: the standard ones, then slots 8, 14 and 15 with the kind's tables.
TEST(St05vsKindBModes, RecognisersRunTheStandardThenTheKindsSlots) {
    st05vs_kind_b_setter_cases::recognisers(&st05vs_module, 0);
}

}  // namespace

namespace {

// Modes 26 to 28 (the bodies other stages hold with the same code): standing at the animation's end;
// mode 26 moves on step 2 only, mode 27 sets the speed by the step and keeps the last one past step 3,
// mode 28 starts the shake on the first frame of step 2 only.
TEST(St05vsKindBModes, Modes26To28) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t step, end;
        uint16_t tick;
        std::string calls;
        uint32_t want_vx, want_x;
    };
    const uint32_t X = 0x01000000;
    // clang-format off
    const row rows[] = {
        {"26 step 2", 0x0609EAD0, 2, 0, 0, "", 0x30000, 0x01030000},
        {"26 step 3", 0x0609EAD0, 3, 0, 0, "", 0x30000, X},
        {"26 end", 0x0609EAD0, 2, 1, 0, "06AA00", 0x30000, X},
        {"27 step 1", 0x0609EB06, 1, 0, 0, "", 0x40000, 0x01040000},
        {"27 step 2", 0x0609EB06, 2, 0, 0, "", 0x20000, 0x01020000},
        {"27 step 3", 0x0609EB06, 3, 0, 0, "", 0, X},
        {"27 step 4 keeps the speed", 0x0609EB06, 4, 0, 0, "", 0x30000, 0x01030000},
        {"27 end", 0x0609EB06, 1, 1, 0, "06AA00", 0x30000, X},
        {"28 step 2, first frame", 0x0609EB6C, 2, 0, 0, "06F06C", 0x30000, X},
        {"28 step 2, later frame", 0x0609EB6C, 2, 0, 1, "", 0x30000, X},
        {"28 step 1", 0x0609EB6C, 1, 0, 0, "", 0x30000, X},
        {"28 end", 0x0609EB6C, 2, 1, 0, "06AA00", 0x30000, X},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        moves_kind_b_rig r;
        r.f.stub(game::F_0606F06C);
        r.f.put8(A + act::FRAME, w.step);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, w.tick);
        r.f.put32(A + act::X, X);
        r.f.put32(A + act::VX, 0x30000);
        r.run(w.entry);
        EXPECT_EQ(r.names(), w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.want_vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.want_x));
        if (w.calls == "06F06C") {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(game::SHAKE));
            EXPECT_EQ(r.f.calls[0].r[5], 8u);
            EXPECT_EQ(r.f.calls[0].r[6], 64u);
        }
    }
}

}  // namespace
