// Fighter kind C's ground attack chooser: the dash requests of slots 2 to 4, the attacks by direction
// and button, the attack box of action 161, and the inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// Checks how the ground attack chooser of fighter kind C picks one action from slot bytes, held
// directions and newly pressed buttons. The first test runs the whole routine from its entry:
// completed slots are looked at before buttons, then the held direction and the button select a
// setter, and one attack also fills a box request. The second test enters at inner addresses with
// a hand-built frame. The starters and setters are stubs, so the tests see the choice, its
// arguments and the fields the chooser itself writes.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t ENTRY = 0x0609BC0Eu;

struct attack_rig {
    guest_fixture f{&st12vs_module};
    attack_rig() {
        for (uint32_t a :
             {st12vs::F_0609B20E, st12vs::F_0609B240, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2,
              game::F_0606AF3E, game::F_0606B058, game::F_0606AFD4, game::F_0606E0E0})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        // 0xEE is a filler that none of the expected box values equals, so a field the chooser
        // fails to write is noticed.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// Slots 2 and 3 give way during action 23, and slot 4 during action 24. When a slot is served, a
// pressed button is ignored: the row with pressed 5 and slot 4 complete calls only its starter.
// With no slot served, 0x0001 comes before 0x0004, so pressed 5 with no direction gives 162.
TEST(St12vsKindCAttacks, RequestsThenAttacks) {
    struct row {
        const char *name;
        // The completed bytes of slots 2, 3 and 4, where 1 means completed.
        uint8_t action, s2, s3, s4;
        // Of the held word only the direction bits count here: 0x0100 still takes the attack for
        // no direction. The combination 0x00C0 has no attack at all.
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
        uint8_t facing;
    };
    const uint32_t ON = st12vs::F_0609B20E, BACK = st12vs::F_0609B240, BOX = game::F_0606E0E0;
    // clang-format off
    const row rows[] = {
        {"slots 2 and 3: slot 2, facing 0", 16, 1, 1, 0, 0, 1, {ON}, 0},
        {"slot 3: facing 1", 16, 0, 1, 0, 0, 1, {ON}, 1},
        {"action 23: slot 4 only", 23, 1, 1, 1, 0, 0, {BACK}, 5},
        {"action 24: slot 4 not looked at", 24, 0, 0, 1, 0, 1, {game::F_0606AF70}, 5},
        {"a command wins over a button", 16, 0, 0, 1, 0, 5, {BACK}, 5},
        {"no direction, 0x0001 and 0x0004: 162", 16, 0, 0, 0, 0, 5, {game::F_0606AF70}, 5},
        {"no direction, 0x0004: 160", 16, 0, 0, 0, 0x0100, 4, {game::F_0606AF0C}, 5},
        {"0x0080, 0x0001: 163", 16, 0, 0, 0, 0x0080, 1, {game::F_0606AFA2}, 5},
        {"0x0040, 0x0004: 161 and its box", 16, 0, 0, 0, 0x0040, 4, {game::F_0606AF3E, BOX}, 5},
        {"0x0020: 170", 16, 0, 0, 0, 0x0020, 1, {game::F_0606B058}, 5},
        {"0x00A0, 0x0004: 168", 16, 0, 0, 0, 0x00A0, 4, {game::F_0606AFD4}, 5},
        {"0x00C0: nothing", 16, 0, 0, 0, 0x00C0, 1, {}, 5},
        {"0x0040 without a button: nothing", 16, 0, 0, 0, 0x0040, 2, {}, 5},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        attack_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + 298, w.s2);
        r.f.put8(A + 302, w.s3);
        r.f.put8(A + 306, w.s4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::FACING, 5);
        r.f.c.r[4] = A;
        r.f.run(ENTRY);
        EXPECT_EQ(r.called(), w.calls);
        // R0 tells the caller whether an action was started, so it must be 1 exactly when
        // something was called.
        EXPECT_EQ(r.f.c.r[0], w.calls.empty() ? 0u : 1u);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        if (!w.calls.empty() && w.calls[0] == ON) {
            // The facing written shows which slot was served: 0 for slot 2 at byte 298, 1 for slot
            // 3 at byte 302.
            EXPECT_EQ(r.f.get8(A + (w.facing ? 302 : 298)), 0u);
            EXPECT_EQ(r.f.get8(A + 302), w.facing ? 0u : w.s3) << "slot 3 left when slot 2 served";
        }
        if (!w.calls.empty() && w.calls[0] == BACK) {
            EXPECT_EQ(r.f.get8(A + 306), 0u);
        }
        // Only action 161 makes two calls. Its box request holds 0xFFF8, which is -8 as a signed
        // word, at +8.
        if (w.calls.size() == 2) {
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 184u);
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 5), 26u);
            EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 8), 0xFFF8u);
            EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 18), 32u);
            EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
        }
    }
}

// These addresses lie inside the routine and expect its registers and frame to be ready. They show
// what remains to be done from there: 0609BC5C, for example, only clears slot 3 and returns 1,
// with no call.
TEST(St12vsKindCAttacks, InnerEntries) {
    struct row {
        uint32_t entry;
        uint16_t pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
    };
    const row rows[] = {
        {0x0609BC2C, 1, {st12vs::F_0609B240}, 1},
        {0x0609BC5C, 0, {}, 1},
        {0x0609BC8E, 0, {st12vs::F_0609B240}, 1},
        {0x0609BCC0, 4, {game::F_0606AF0C}, 1},
        {0x0609BCF2, 0, {game::F_0606E0E0}, 1},
        {0x0609BD7C, 1, {game::F_0606B058}, 1},
        {0x0609BD7C, 2, {}, 0},
        {0x0609BD24, 0, {}, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        attack_rig r;
        // The saved words go from R14 down to R11, then the return address, marked 0x10. The
        // marker 0xA5A5 in the high half lets the checks below see that the right words were
        // popped.
        for (uint32_t v : {14u, 13u, 12u, 11u, 0x10u}) r.f.push_arg(0xA5A50000u + v);
        r.f.push_arg(0);  // the direction group: none
        r.f.put8(A + 302, 1);
        r.f.put8(A + 306, 1);
        r.f.put8(A + act::ACTION, 23);
        r.f.put16(A + act::PRESSED, w.pressed);
        // The values the prologue would have left: R14 the actor, R13 0, R12 the constant 1 and
        // R11 the action, 23 like the byte in memory.
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 1, r.f.c.r[11] = 23;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50010");
        // R11 was saved as 0xA5A5000B, 11 in hexadecimal, so this shows that the epilogue ran in
        // full after the local word was dropped.
        EXPECT_EQ(gt_hex(r.f.c.r[11]), "A5A5000B");
        if (w.entry == 0x0609BC5C) {
            EXPECT_EQ(r.f.get8(A + 302), 0u);
        }
    }
}

}  // namespace
