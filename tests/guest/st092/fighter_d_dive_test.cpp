// Fighter D's dive (motion mode 30): from its head, and from its two entries past the head with the
// registers the routine has there.
#include <gtest/gtest.h>

#include <string>

#include "guest/st092/st092.h"
#include "runtime.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t F = 0x00800000u, X = 0x01000000u;
const uint32_t Q = game::SPAWN_REQUEST;

// Holds a fighter in the middle of the dive. Crouch, air jumps, the frame timer and the height's
// acceleration start nonzero on purpose, so that the stores made by a bounce or a landing can be
// told from fields left alone.
struct dive_rig {
    guest_fixture f{&st092_module};
    dive_rig() {
        // A called SH-2 routine need not preserve R4, so this stub spoils it. The bounce must take
        // the fighter from a register that survives the call when it makes its later stores.
        f.stub(game::F_0606C5F0, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        for (uint32_t a : {game::F_0606AA00, game::F_0607862C}) f.stub(a);
        f.fill(A, A + 440, 0);
        // The 0xEE fill shows which request fields the dive writes and which it leaves as they
        // were.
        f.fill(Q, Q + 56, 0xEE);
        f.put8(A + act::ACTION, 220);
        f.put8(A + act::MOTION, 30);
        f.put16(A + act::FRAME_TIMER, 5);
        f.put8(A + act::CROUCH, 1);
        f.put8(A + act::AIR_JUMPS, 2);
        f.put32(A + act::X, X);
        f.put32(A + act::VX, 0x40000);
        f.put32(A + act::VHEIGHT, 0x40000);
        f.put32(A + act::AHEIGHT, 0x1234);
        f.put32(A + act::FLOOR, F);
        f.put32(A + act::DEPTH, 0x00330000);
        f.put16(A + act::SCALE, 0x0120);
        f.put16(A + act::DEPTH_BIAS, 7);
    }
    // Lists the calls in order as six hex digits, without the leading 06 byte's first two digits:
    // 0606AA00 becomes 06AA00.
    std::string names() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            if (!s.empty()) s.push_back(' ');
            s.append(gt_hex(c.addr).substr(2, 6));
        }
        return s;
    }
    // Past the head: the frame pushed (R14, R13, PR) and the routine's registers.
    void run_inside(uint32_t entry) {
        // PR is pushed last because it is popped first. R13 and R14 get different values so that a
        // swapped restore is seen.
        f.push_arg(0x5EED0014u);
        f.push_arg(0x5EED0013u);
        f.push_arg(SH2_SENTINEL_PR);
        f.c.r[14] = A;
        EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[14]), "5EED0014");
        EXPECT_EQ(gt_hex(f.c.r[13]), "5EED0013");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
};

// It moves on frame 1 or a held frame only; a contact bounces it off into the shared fall at once,
// before the move and without the end test; reaching the floor exactly lands (the next frame, the
// timer cleared, the dust from the request); standing once the animation ends.
TEST(St092FighterDDive, DivesBouncesAndLands) {
    // With both speeds 0x40000, frame 1 takes X from 0x01000000 to 0x01040000, or to 0x00FC0000
    // with facing 1. Height grows towards the floor: 0x007C0000 reaches 0x00800000 exactly and
    // lands, and 0x007E0000 would pass it at 0x00820000 but is set back to the floor.
    struct row {
        const char *name;
        uint8_t frame, len, contacts, end, facing;
        uint32_t height;
        std::string calls;
        uint32_t want_x, want_height;
        uint8_t want_frame, want_action;
    };
    // clang-format off
    const row rows[] = {
        {"frame 0: still", 0, 3, 0, 0, 0, 0x00400000, "", X, 0x00400000, 0, 220},
        {"frame 0: still, stands at the end", 0, 3, 0, 1, 0, 0x00400000, "06AA00", X, 0x00400000, 0, 220},
        {"frame 1 ahead", 1, 3, 0, 0, 0, 0x00400000, "", 0x01040000, 0x00440000, 1, 220},
        {"held frame, facing 1", 2, 255, 0, 0, 1, 0x00400000, "", 0x00FC0000, 0x00440000, 2, 220},
        {"exactly the floor lands", 1, 3, 0, 0, 0, 0x007C0000, "07862C", 0x01040000, F, 2, 220},
        {"past the floor lands on it", 1, 3, 0, 0, 0, 0x007E0000, "07862C", 0x01040000, F, 2, 220},
        {"lands and stands", 1, 3, 0, 1, 0, 0x007C0000, "07862C 06AA00", 0x01040000, F, 2, 220},
        {"contact beats the floor", 1, 3, 0x02, 1, 0, 0x007C0000, "06C5F0", X, 0x007C0000, 1, 221},
        {"only high contact bits: no bounce", 1, 3, 0xF8, 0, 0, 0x00400000, "", 0x01040000, 0x00440000, 1, 220},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dive_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        // A length of 255 marks a held frame, which lets frame 2 move although it is not frame 1.
        r.f.put8(A + act::FRAME_LEN, w.len);
        // 0x02 causes the bounce while 0xF8 does not, so bits 3 to 7 have to be masked off before
        // the test.
        r.f.put8(A + act::CONTACTS, w.contacts);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.c.r[4] = A;
        r.f.run(st092::F_060A0BBC);
        EXPECT_EQ(r.names(), w.calls);
        for (const call_rec &c : r.f.calls)
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(c.addr == game::F_0607862C ? Q : A));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.want_x));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.want_height));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.want_frame);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.want_action);
        const bool landed = w.calls.find("07862C") != std::string::npos;
        // The timer starts at 5, so 0 after a landing is a real store, and 5 elsewhere shows it
        // was left alone.
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), landed ? 0u : 5u);
        if (landed) {
            // The dust appears at the X after the move, and at the floor's height, so the request
            // must be filled after both are settled.
            EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), "01040000");
            EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), gt_hex(F));
            EXPECT_EQ(gt_hex(r.f.get32(Q + 12)), "00330000");
            EXPECT_EQ(r.f.get16(Q + 42), 0x120u);
            EXPECT_EQ(r.f.get8(Q + 55), 0u);
            EXPECT_EQ(r.f.get16(Q + 46), 7u);
            EXPECT_EQ(r.f.get32(Q + 16), 0xEEEEEEEEu) << "the rest is the last writer's";
        } else {
            EXPECT_EQ(r.f.get32(Q + 4), 0xEEEEEEEEu) << "no dust";
        }
        // The bounce replaces the speeds with fixed values: FFFE0000 is -0x20000, back against
        // facing 0, and FFFC0000 is -0x40000, upwards. The acceleration 0x4000 then pulls the
        // fighter down again.
        if (w.want_action == 221) {
            EXPECT_EQ(r.f.get8(A + act::MOTION), 5u);
            EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
            EXPECT_EQ(r.f.get8(A + act::AIR_JUMPS), 0u);
            EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFE0000");
            EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), "FFFC0000");
            EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), "00004000");
        } else {
            // This holds for the standing rows too, since the call that would change the action is
            // a stub here.
            EXPECT_EQ(r.f.get8(A + act::MOTION), 30u);
            EXPECT_EQ(r.f.get8(A + act::CROUCH), 1u);
        }
    }
}

// 060A0C18 moves from the X in R4 (not the record's) by the speed at R0's offset and lands with the
// timer from R13; 060A0C7E stores the request's depth bias at R4 and calls R3 with it, then the end.
TEST(St092FighterDDive, EntriesPastTheHead) {
    struct row {
        const char *name;
        uint32_t entry, height;
        uint8_t end;
        std::string calls;
        uint32_t want_x;
        uint8_t want_frame;
    };
    // clang-format off
    const row rows[] = {
        {"move in the air", 0x060A0C18, 0x00400000, 0, "", 0x02040000, 1},
        {"move lands", 0x060A0C18, 0x007C0000, 0, "07862C", 0x02040000, 2},
        {"move lands and stands", 0x060A0C18, 0x007C0000, 1, "07862C 06AA00", 0x02040000, 2},
        {"dust", 0x060A0C7E, F, 0, "07862C", X, 1},
        {"dust and stand", 0x060A0C7E, F, 1, "07862C 06AA00", X, 1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dive_rig r;
        r.f.put8(A + act::FRAME, 1);
        r.f.put8(A + act::FRAME_LEN, 3);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put32(A + act::HEIGHT, w.height);
        // R4 holds an X that differs from the record's 0x01000000. The result 0x02040000 therefore
        // proves that the move starts from the register.
        if (w.entry == 0x060A0C18u) {
            r.f.c.r[4] = 0x02000000u;
            r.f.c.r[0] = act::VX;
            r.f.c.r[13] = 0;
        } else {
            // This entry lies after the move and the earlier request stores, so X stays, the frame
            // remains 1 and the callee comes from R3.
            r.f.c.r[4] = Q;
            r.f.c.r[0] = 55;
            r.f.c.r[3] = game::F_0607862C;
        }
        r.run_inside(w.entry);
        EXPECT_EQ(r.names(), w.calls);
        for (const call_rec &c : r.f.calls)
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(c.addr == game::F_0607862C ? Q : A));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.want_x));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.want_frame);
        const bool landed = w.calls.find("07862C") != std::string::npos;
        // The depth bias is written on both paths to the dust call; in the air the fill must
        // survive.
        EXPECT_EQ(r.f.get16(Q + 46), landed ? 7u : 0xEEEEu);
        if (w.entry == 0x060A0C18u && landed) {
            EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), "02040000");
            EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0u);
        }
        if (w.entry == 0x060A0C7Eu) {
            EXPECT_EQ(r.f.get32(Q + 4), 0xEEEEEEEEu) << "the earlier fields are kept";
        }
    }
}

}  // namespace
