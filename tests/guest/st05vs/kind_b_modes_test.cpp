// Kind B of ST05VS.BIN: its action setters (two of them paid in points), the leap (mode 30) and the
// recogniser update.
#include "kind_b_rig.h"

namespace {

constexpr uint32_t A = moves_kind_b_rig::A;
constexpr uint32_t K = 0xCCCCCCCCu;  // a field the setter keeps

// Every setter that needs no points: the calls, the action, the motion mode, the crouch flag and the
// move's fields; the facing from the pad is a tail call.
TEST(St05vsKindBModes, SettersStoreTheirMove) {
    struct row {
        const char *name;
        uint32_t entry;
        std::string calls;
        uint8_t action, motion;
        uint32_t vx, vheight, aheight, carry;
    };
    const std::string CLR = "06C5F0 06C612", CARRY = "06C62E 06C5F0 06C612";
    // clang-format off
    const row rows[] = {
        {"backward hop", 0x0609E824, CLR, 24, 21, 0xFFFC0000, 0xFFFD0000, 0x4000, K},
        {"second sideways attack", 0x0609E892, CARRY + " 06C66E", 161, 27, 0, 0, 0, K},
        {"first sideways attack", 0x0609E8C4, CARRY + " 06C66E", 163, 26, 0x30000, 0, 0, K},
        {"action 216", 0x0609E8FC, CARRY, 216, 2, 0, 0, 0, K},
        {"action 217", 0x0609E964, CARRY, 217, 2, 0, 0, 0, K},
        {"stamp", 0x0609E992, CLR, 218, 28, 0, 0, 0, 0},
        {"leap 4.0 / 4.0", 0x0609E9FC, CLR, 220, 30, 0x40000, 0x40000, 0, 0},
        {"leap 6.0 / 3.0", 0x0609EA32, CLR, 220, 30, 0x60000, 0x30000, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        moves_kind_b_rig r;
        r.f.put8(A + act::CROUCH, 1);
        for (uint32_t o : {act::VX, act::VHEIGHT, act::AHEIGHT, act::CARRY}) r.f.put32(A + o, K);
        r.run(w.entry);
        EXPECT_EQ(r.names(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        for (size_t i = 1; i < r.f.calls.size(); ++i) {
            if (r.f.calls[i].addr == game::F_0606C66E) continue;
            EXPECT_GT(r.f.calls[i].pr, r.f.calls[i - 1].pr) << "each call has its own return point";
            EXPECT_LT(r.f.calls[i].pr, w.entry + 0x30u);
        }
        if (r.f.calls.back().addr == game::F_0606C66E) {
            EXPECT_EQ(r.f.calls.back().pr, SH2_SENTINEL_PR) << "the facing is a tail call";
        }
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vheight));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.aheight));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), gt_hex(w.carry));
    }
}

// The point-costing setters: the cost in R5; only R0's low byte says refused (the actor keeps its
// action and fields); paid, the move.
TEST(St05vsKindBModes, PointSettersMoveOnlyWhenPaid) {
    struct row {
        const char *name;
        uint32_t entry, cost, r0;
        bool paid;
        uint8_t action, motion;
    };
    const row rows[] = {
        {"burst refused", 0x0609E9BE, 32, 1, false, 16, 7},
        {"burst paid", 0x0609E9BE, 32, 0, true, 219, 29},
        {"burst paid, high bits", 0x0609E9BE, 32, 0x100, true, 219, 29},
        {"throw refused", 0x0609EA6A, 64, 0xFF, false, 16, 7},
        {"throw paid", 0x0609EA6A, 64, 0, true, 222, 34},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        moves_kind_b_rig r;
        r.f.stub(game::F_0606D428, [r0 = w.r0](sh2_ctx &c) { c.r[0] = r0; });
        r.f.put8(A + act::MOTION, 7);
        r.f.put8(A + act::CROUCH, 1);
        r.f.put16(A + act::MODE_TIMER, 9);
        r.f.put32(A + act::CARRY, K);
        r.f.put32(A + act::VX, K);
        r.run(w.entry);
        EXPECT_EQ(r.names(), w.paid ? "06D428 06C5F0 06C612" : "06D428");
        EXPECT_EQ(r.f.calls[0].r[4], A);
        EXPECT_EQ(r.f.calls[0].r[5], w.cost);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.paid ? 0u : 1u);
        EXPECT_EQ(r.f.get32(A + act::CARRY), w.paid ? 0u : K);
        EXPECT_EQ(r.f.get32(A + act::VX), w.paid ? 0u : K);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), w.paid && w.action == 219 ? 0u : 9u);
    }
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
    moves_kind_b_rig r;
    r.run(0x0609EFEC);
    EXPECT_EQ(r.names(), "06CE6E 06925C 06925C 06925C");
    ASSERT_EQ(r.f.calls.size(), 4u);
    const uint32_t tables[] = {0x06092C50, 0x06092E96, 0x06092EAE}, slots[] = {8, 14, 15};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.f.calls[i + 1].r[4], A);
        EXPECT_EQ(gt_hex(r.f.calls[i + 1].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(r.f.calls[i + 1].r[6], slots[i]);
    }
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
