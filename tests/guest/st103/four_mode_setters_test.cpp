// The four-mode kind's action setters: the calls, the action, mode, +272 and speeds of each, the facing
// tail of the three that carry the speed over, and the entries past a setter's start.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;  // the actor record
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

// Runs a setter against a patterned actor record, with its four GAME.BIN callees replaced by
// stubs. Two of the stubs write to the record so that a test can see whether the setter made its
// own stores before or after the call.
struct setter_rig {
    guest_fixture f{&st103_module};
    setter_rig() {
        // The carried speed gets a recognisable value. The rows for 168, 171 and 169 expect
        // 0x11110000 at the end, so these setters must not overwrite it after this call.
        f.stub(game::F_0606C62E, [this](sh2_ctx &) { f.put32(A + act::CARRY, 0x11110000u); });
        f.stub(game::F_0606C5F0);
        // Zeroes the longwords from VX up to and including MOTION_WORD. A setter that stored its
        // speeds before this call would lose them and fail the row. CARRY lies outside the range:
        // the back hop makes this call and still keeps its fill there.
        f.stub(game::F_0606C612, [this](sh2_ctx &) {
            for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(A + o, 0);
        });
        f.stub(game::F_0606C66E);
        // Fresh memory would hide a missing store of zero; with 0x5A everywhere, a zero in CARRY
        // or +272 has to be written.
        f.fill(A, A + 440, 0x5A);
        // Differs from the fill, so the row for 184 can tell a height copied from the floor from
        // one left alone.
        f.put32(A + act::FLOOR, 0x00700000u);
    }
    // Pairs each callee with its PR, which fixes both the order of the calls and the place they
    // were made from. It also checks R4 at each call, so use it even where the list itself is not
    // needed.
    calls got() const {
        calls v;
        for (const call_rec &c : f.calls) {
            v.push_back({c.addr, c.pr});
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << "R4 = the actor";
        }
        return v;
    }
};

TEST(St103FourModeSetters, ActionModeAndSpeeds) {
    // T as a return point means the setter had already restored its caller's PR, so the callee was
    // jumped to and not called.
    const uint32_t C62E = game::F_0606C62E, C5F0 = game::F_0606C5F0, C612 = game::F_0606C612,
                   FACE = game::F_0606C66E, T = SH2_SENTINEL_PR;
    struct row {
        const char *name;
        uint32_t entry;
        calls want;
        uint8_t action, mode, b272;
        // Speeds are 16.16 fixed point: 0x28000 is 2.5, 0xFFFC0000 is -4.0 and 0x4000 is 0.25.
        uint32_t vx, vheight, ax, aheight, carry, height;
    };
    // The fill read as a longword: the setter must leave that field untouched.
    constexpr uint32_t KEPT = 0x5A5A5A5Au;
    // clang-format off
    const row rows[] = {
        {"action 23", 0x060A7AD6, {{C5F0, 0x060A7AE0}, {C612, 0x060A7AE6}}, 23, 19, 0, 0x40000, 0, 0, 0, 0, KEPT},
        {"the back hop", 0x060A7B0C, {{C5F0, 0x060A7B16}, {C612, 0x060A7B1C}}, 24, 21, 24, 0xFFFC0000, 0xFFFD0000, 0, 0x4000, KEPT, KEPT},
        {"action 32", 0x060A7B46, {{C5F0, 0x060A7B50}, {C612, 0x060A7B56}}, 32, 26, 0, 0x28000, 0, 0, 0, 0, KEPT},
        {"reaction 184: on the floor, no speed", 0x060A7B78, {{C5F0, 0x060A7B82}, {C612, 0x060A7B88}}, 184, 2, 0, 0, 0, 0, 0, 0, 0x00700000},
        {"action 168", 0x060A7BAC, {{C62E, 0x060A7BB6}, {C5F0, 0x060A7BBC}, {C612, 0x060A7BC2}, {FACE, T}}, 168, 27, 1, 0x38000, 0, 0, 0, 0x11110000, KEPT},
        {"action 171", 0x060A7C1C, {{C62E, 0x060A7C26}, {C5F0, 0x060A7C2C}, {C612, 0x060A7C32}, {FACE, T}}, 171, 27, 1, 0x30000, 0, 0, 0, 0x11110000, KEPT},
        {"action 169", 0x060A7C54, {{C62E, 0x060A7C5E}, {C5F0, 0x060A7C64}, {C612, 0x060A7C6A}, {FACE, T}}, 169, 28, 0, 0x40000, 0, 0xFFFFC000, 0, 0x11110000, KEPT},
        {"action 216", 0x060A7C92, {{C5F0, 0x060A7CA4}, {C612, 0x060A7CAA}}, 216, 29, 0, 0x80000, 0, 0, 0, 0, KEPT},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        setter_rig r;
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        EXPECT_EQ(r.got(), w.want);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.b272);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vheight));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.aheight));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        const call_rec &last = r.f.calls.back();
        if (last.addr == FACE) {
            // The jump must find R14 and the stack as the setter's caller left them, since no
            // setter code runs afterwards to restore them.
            EXPECT_EQ(gt_hex(last.r[14]), gt_hex(r.f.entry.r[14])) << "the frame popped before the jump";
            EXPECT_EQ(gt_hex(last.r[15]), gt_hex(r.f.entry.r[15]));
        }
    }
}

// Entries past a setter's start: the frame (or its R14) pushed, R14 = the actor.
TEST(St103FourModeSetters, EntriesInsideTheSetters) {
    struct row {
        const char *name;
        uint32_t entry;
        // False when the entry lies before the push of PR: the routine then saves PR itself, and
        // the test passes it in the register.
        bool pr_pushed;
        uint32_t r0, r2, r3, r4;
        uint32_t at, value;  // the longword written
    };
    const row rows[] = {
        {"060A7B04: R4 at R14 + R0", 0x060A7B04, true, act::CARRY, 0, 0, 0x1234, act::CARRY, 0x1234},
        {"060A7CB4: mode R2, +272 R3, 8.0", 0x060A7CB4, true, 0, 31, 7, 0, act::VX, 0x80000},
        {"060A7B0E: the back hop past its R14", 0x060A7B0E, false, 0, 0, 0, A, act::VHEIGHT, 0xFFFD0000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        setter_rig r;
        // Builds by hand the frame that the skipped instructions would have pushed, R14 first and
        // PR on top, with marker values to recognise when they are popped.
        r.f.push_arg(0xA5A5000Eu);
        if (w.pr_pushed) r.f.push_arg(0xA5A50001u);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[14] = w.pr_pushed ? A : 0xA5A5000Eu, r.f.c.r[0] = w.r0, r.f.c.r[2] = w.r2, r.f.c.r[3] = w.r3;
        r.f.c.r[4] = w.r4;
        if (!w.pr_pushed) r.f.c.pr = 0xA5A50001u;
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
        // Two longwords are popped when the test pushed both. With R14 alone pushed, the routine's
        // own push and pop of PR cancel out, which leaves 4 bytes.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + (w.pr_pushed ? 8 : 4)));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(r.f.get32(A + w.at)), gt_hex(w.value));
        // 31 and 7 differ from the 29 and 0 that the whole setter stores for action 216, so they
        // can come only from R2 and R3.
        if (w.entry == 0x060A7CB4) {
            EXPECT_EQ(r.f.get8(A + act::MOTION), 31u);
            EXPECT_EQ(r.f.get8(A + act::CROUCH), 7u);
        }
    }
}

// The facing tail keeps GAME.BIN's own rule: the setter hands it the actor with its frame popped.
TEST(St103FourModeSetters, FacingTailReturnsToTheCaller) {
    setter_rig r;
    // Replaces the rig's plain stub with one that leaves a result in R0, which must reach the
    // caller unchanged.
    r.f.stub(game::F_0606C66E, [](sh2_ctx &c) { c.r[0] = 0x77; });
    r.f.c.r[4] = A;
    r.f.run(st103::F_060A7BAC);
    EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
    EXPECT_EQ(r.f.c.r[0], 0x77u);
}

}  // namespace
