// The slot-6 kind: its action setters, its command recognisers and its three input checks.
#include <gtest/gtest.h>

#include <string>

#include "actor_rig.h"
#include "guest/st03vs/st03vs.h"

namespace {

// Guest address of the record under test, handed to the entries in R4. The act:: names and the
// bare numbers such as 298 are offsets from it.
constexpr uint32_t A = 0x060C1000u;

// Joins the guest memory with working stubs for the four helpers that the setters call. The stubs
// capture this, so a rig has to stay where it was built: a copy's stubs would still write to the
// first rig's memory.
struct kind6_rig {
    guest_fixture f{&st03vs_module};
    kind6_rig() {
        // The GAME.BIN helpers as they act: the carried speed, the action reset, the speeds cleared, the
        // facing from the held word.
        f.stub(game::F_0606C62E, [this](sh2_ctx &c) { f.put32(c.r[4] + act::CARRY, 0x0000C0DE); });
        f.stub(game::F_0606C5F0, [this](sh2_ctx &c) { f.put8(c.r[4] + act::FRAME, 0); });
        // Zeroes the longwords from VX to MOTION_WORD, both included. A setter therefore has to
        // store its own speeds after this call, since values written earlier would be wiped.
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(c.r[4] + o, 0);
        });
        // Bit 0x80 is tested first, so a held word of 0xC0 gives facing 0. With neither bit set
        // the facing byte keeps its value.
        f.stub(game::F_0606C66E, [this](sh2_ctx &c) {
            const uint16_t h = f.get16(c.r[4] + act::HELD);
            if (h & 0x80)
                f.put8(c.r[4] + act::FACING, 0);
            else if (h & 0x40)
                f.put8(c.r[4] + act::FACING, 1);
        });
        // The record starts as zeroes, so a test sets only the fields it cares about.
        f.fill(A, A + 440, 0);
    }
    // Joins the low halves of the called addresses in call order, so 0x0606C5F0 followed by
    // 0x0606C612 reads "C5F0 C612". Only the last four hex digits are kept, which is enough to
    // tell these helpers apart.
    std::string order() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            if (!s.empty()) s.push_back(' ');
            s.append(gt_hex(c.addr), 4, 4);
        }
        return s;
    }
};

TEST(St03vsKind6, ActionSetters) {
    // One setter per row: its entry, then the record expected afterwards. The stance column is
    // checked against the CROUCH byte, vh and ah against the height speed and its acceleration,
    // and faced tells whether the facing helper runs last.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, motion, stance;
        uint32_t vx, vh, ax, ah;
        uint32_t carry;  // +212 after
        const char *calls;
        bool faced;
    };
    // Three outcomes are told apart by this value: 24 leaves it alone, the setters that call C62E
    // end with that stub's 0xC0DE, and the others store 0. In the speeds, 0xFFFC0000 is minus
    // 0x00040000, so 24 moves at the speed of 23 in the opposite direction.
    const uint32_t OLD = 0x00077777;  // the carried speed before
    // clang-format off
    const row rows[] = {
        {"23", 0x0609A02A, 23, 20, 0, 0x00040000, 0, 0, 0, 0, "C5F0 C612", false},
        {"24", 0x0609A060, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, 0, 0x00004000, OLD, "C5F0 C612", false},
        {"32", 0x0609A09A, 32, 26, 0, 0x00028000, 0, 0, 0, 0, "C5F0 C612", false},
        {"184 on the floor", 0x0609A0CC, 184, 2, 0, 0, 0, 0, 0, 0, "C5F0 C612", false},
        {"168", 0x0609A100, 168, 27, 1, 0x00038000, 0, 0, 0, 0x0000C0DE, "C62E C5F0 C612 C66E", true},
        {"171", 0x0609A170, 171, 27, 1, 0x00030000, 0, 0, 0, 0x0000C0DE, "C62E C5F0 C612 C66E", true},
        {"169", 0x0609A1A8, 169, 28, 0, 0x00040000, 0, 0xFFFFC000, 0, 0x0000C0DE, "C62E C5F0 C612 C66E", true},
        {"216", 0x0609A1E6, 216, 29, 0, 0x00080000, 0, 0, 0, 0, "C5F0 C612", false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind6_rig r;
        // Non-zero filler in the speeds and accelerations: a 00000000 expected below can only come
        // from the clearing call or from the setter itself.
        for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) r.f.put32(A + o, 0x11111111);
        r.f.put32(A + act::CARRY, OLD);
        // Floor and height differ so that the copy made by action 184 shows: its height goes from
        // 0x00200000 to 0x00600000, while the other actions keep 0x00200000.
        r.f.put32(A + act::FLOOR, 0x00600000);
        r.f.put32(A + act::HEIGHT, 0x00200000);
        r.f.put8(A + act::FACING, 1);
        // Both horizontal bits are held and the facing starts at 1, so a setter that calls the
        // facing helper ends at 0 and one that doesn't stays at 1.
        r.f.put16(A + act::HELD, 0x00C0);
        // 7 is neither of the expected stances, so the setter has to write the byte even when the
        // result is 0.
        r.f.put8(A + act::CROUCH, 7);
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        EXPECT_EQ(r.order(), w.calls);
        // R4 must still hold the record at each helper call, because the stubs write through it.
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // The recorded PR is the return address that the last helper saw. If it is the sentinel,
        // the setter jumped there with its caller's PR, and the helper returns straight to the
        // caller.
        if (w.faced) {
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the facing is a tail call";
        }
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.stance);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), "00000000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), "00000000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.action == 184 ? "00600000" : "00200000");
        EXPECT_EQ(r.f.get8(A + act::FACING), w.faced ? 0u : 1u) << "0x0080 wins over 0x0040";
    }
    // The facing of 168 with 0x0040 alone, and with neither bit.
    for (const auto &[held, facing] : {std::pair{0x0040, 1}, std::pair{0, 0}}) {
        // The new record has facing 0, so held 0x0040 has to turn it to 1, while held 0 leaves the
        // 0 in place.
        kind6_rig r;
        r.f.put16(A + act::HELD, (uint16_t)held);
        r.f.c.r[4] = A;
        r.f.run(0x0609A100);
        EXPECT_EQ(r.f.get8(A + act::FACING), (uint8_t)facing) << held;
    }
}

TEST(St03vsKind6, CommandRecognisers) {
    kind6_rig r;
    // Both stubs spoil the argument registers on their way out. The entry has to load R4, R5 and
    // R6 again before the next call and can't rely on what the previous one left. The values
    // checked below were recorded before the stub ran.
    r.f.stub(game::F_0606CE6E, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
    r.f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0xDEAD; });
    r.f.c.r[4] = A;
    r.f.run(0x0609A364);
    ASSERT_EQ(r.order(), "CE6E 925C 925C");
    // Calls 1 and 2 go to the same helper and differ only in table and slot; slot 8 has to come
    // before slot 9.
    for (const auto &[i, table, slot] : {std::tuple{1, 0x06092E1Eu, 8u}, std::tuple{2, 0x06092E42u, 9u}}) {
        const call_rec &c = r.f.calls[i];
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(table));
        EXPECT_EQ(c.r[6], slot);
    }
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.calls[2].pr), gt_hex(SH2_SENTINEL_PR)) << "slot 9's step is a tail call";
}

// The three checks: which setter starts, the flags cleared, the facing and R0.
TEST(St03vsKind6, InputChecks) {
    // The f columns are the bytes at those offsets before the run, the after columns the same
    // bytes afterwards. A flag counts only when it is exactly 1, and only the flag acted on is
    // cleared; a 2 starts nothing and stays 2.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        uint16_t held, pressed;
        uint8_t f298, f302, f306, f322, f326;
        uint32_t started;  // 0: none
        uint8_t after298, after302, after306, after322, after326;
        int facing;  // -1: unchanged (5)
    };
    // G is the check on the ground, AIR the one in the air and SP the one for the specials. In G,
    // +298 goes before +302 and +302 before +306: with the first two at 1, F_0609A02A starts, the
    // facing becomes 0 and +302 is still 1. Pressed 5 is both buttons, 1 and 4, and 1 wins. The
    // held directions then pick the setter, and pairs such as 0xC0 or 0x90 pick none.
    const uint32_t G = 0x0609A4F2, AIR = 0x0609A672, SP = 0x0609A6E4;
    // clang-format off
    const row rows[] = {
        {"action 24: the run flag is left, the buttons looked at", G, 24, 0, 1, 1, 0, 0, 0, 0, game::F_0606AF70, 1, 0, 0, 0, 0, -1},
        {"action 24, nothing pressed", G, 24, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1},
        {"action 23: only the back step", G, 23, 0, 0, 1, 0, 1, 0, 0, st03vs::F_0609A060, 1, 0, 0, 0, 0, -1},
        {"action 23 without the back step: the buttons", G, 23, 0, 4, 1, 1, 0, 0, 0, game::F_0606AF0C, 1, 1, 0, 0, 0, -1},
        {"action 16, both runs: toward larger X", G, 16, 0, 0, 1, 1, 0, 0, 0, st03vs::F_0609A02A, 0, 1, 0, 0, 0, 0},
        {"the run toward smaller X", G, 16, 0, 0, 0, 1, 1, 0, 0, st03vs::F_0609A02A, 0, 0, 1, 0, 0, 1},
        {"the back step", G, 16, 0, 0, 0, 0, 1, 0, 0, st03vs::F_0609A060, 0, 0, 0, 0, 0, -1},
        {"a completed flag of 2 is ignored", G, 16, 0, 0, 2, 2, 2, 0, 0, 0, 2, 2, 2, 0, 0, -1},
        {"no direction, first button", G, 16, 0, 5, 0, 0, 0, 0, 0, game::F_0606AF70, 0, 0, 0, 0, 0, -1},
        {"toward larger X, first button", G, 16, 0x80, 1, 0, 0, 0, 0, 0, game::F_0606AFA2, 0, 0, 0, 0, 0, -1},
        {"toward smaller X, second button", G, 16, 0x40, 4, 0, 0, 0, 0, 0, game::F_0606AF3E, 0, 0, 0, 0, 0, -1},
        {"down, both buttons: the first wins", G, 16, 0x20, 5, 0, 0, 0, 0, 0, game::F_0606B058, 0, 0, 0, 0, 0, -1},
        {"down, second button", G, 16, 0x20, 4, 0, 0, 0, 0, 0, st03vs::F_0609A100, 0, 0, 0, 0, 0, -1},
        {"both horizontal bits: nothing", G, 16, 0xC0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1},
        {"0x0090: nothing", G, 16, 0x90, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1},
        {"down and forward, first button: 171", G, 16, 0xA0, 1, 0, 0, 0, 0, 0, st03vs::F_0609A170, 0, 0, 0, 0, 0, -1},
        {"down and up, second button: 169", G, 16, 0x30, 4, 0, 0, 0, 0, 0, st03vs::F_0609A1A8, 0, 0, 0, 0, 0, -1},
        {"down alone, nothing pressed", G, 16, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1},
        {"air, down, both buttons: 179", AIR, 25, 0x20, 5, 0, 0, 0, 0, 0, game::F_0606B122, 0, 0, 0, 0, 0, -1},
        {"air, down, second button: 177", AIR, 25, 0x20, 4, 0, 0, 0, 0, 0, game::F_0606B0DE, 0, 0, 0, 0, 0, -1},
        {"air, first button: 178", AIR, 25, 0x80, 1, 0, 0, 0, 0, 0, game::F_0606B100, 0, 0, 0, 0, 0, -1},
        {"air, second button: 176", AIR, 25, 0, 4, 0, 0, 0, 0, 0, game::F_0606B0BC, 0, 0, 0, 0, 0, -1},
        {"air, nothing", AIR, 25, 0x20, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1},
        {"specials: slot 8 first", SP, 16, 0, 0, 0, 0, 0, 1, 1, st03vs::F_0609A1E6, 0, 0, 0, 0, 1, 0},
        {"specials: slot 9", SP, 16, 0, 0, 0, 0, 0, 0, 1, st03vs::F_0609A1E6, 0, 0, 0, 0, 0, 1},
        {"specials: a flag of 2", SP, 16, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 2, 0, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind6_rig r;
        // The setters are stubbed too, so only the choice is tested and the action byte stays as
        // set. They return 0x77, which means the 1 expected in R0 has to be set by the check after
        // the setter returns.
        for (uint32_t s : {st03vs::F_0609A02A, st03vs::F_0609A060, st03vs::F_0609A100, st03vs::F_0609A170,
                           st03vs::F_0609A1A8, st03vs::F_0609A1E6, game::F_0606AF0C, game::F_0606AF3E,
                           game::F_0606AF70, game::F_0606AFA2, game::F_0606B058, game::F_0606B0BC,
                           game::F_0606B0DE, game::F_0606B100, game::F_0606B122, game::F_0606E0E0})
            r.f.stub(s, [](sh2_ctx &c) { c.r[0] = 0x77; });
        r.f.put8(A + act::ACTION, w.action);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        // 5 is a facing that no check writes, so an untouched byte can be told from one set to 0
        // or 1.
        r.f.put8(A + act::FACING, 5);
        r.f.put8(A + 298, w.f298);
        r.f.put8(A + 302, w.f302);
        r.f.put8(A + 306, w.f306);
        r.f.put8(A + 322, w.f322);
        r.f.put8(A + 326, w.f326);
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        EXPECT_EQ(r.f.c.r[0], w.started ? 1u : 0u);
        if (w.started) {
            // An ASSERT, since the lines after it index the first call and an empty list must end
            // the test here.
            ASSERT_GE(r.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.started));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        // Exactly one call when a setter starts and none otherwise, except for F_0606AF3E, which
        // is followed by the registration of its attack box.
        EXPECT_EQ(r.f.calls.size(), w.started == 0 ? 0u : w.started == game::F_0606AF3E ? 2u : 1u);
        EXPECT_EQ(r.f.get8(A + 298), w.after298);
        EXPECT_EQ(r.f.get8(A + 302), w.after302);
        EXPECT_EQ(r.f.get8(A + 306), w.after306);
        EXPECT_EQ(r.f.get8(A + 322), w.after322);
        EXPECT_EQ(r.f.get8(A + 326), w.after326);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing < 0 ? 5u : (uint8_t)w.facing);
    }
}

// Action 161 registers its attack box from the template, written from +4 on.
TEST(St03vsKind6, AttackBoxOfAction161) {
    kind6_rig r;
    // Spoils R4, so the check has to restore the record's address before it calls F_0606E0E0.
    r.f.stub(game::F_0606AF3E, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
    r.f.stub(game::F_0606E0E0, [](sh2_ctx &) {});
    // Marks the 24 bytes of the request, so that a longword left alone still reads EEEEEEEE.
    r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
    // Held 0x80 with button 4 reaches the same setter as held 0x40 does in the table above. The
    // action byte is 0 here, from the rig's fill.
    r.f.put16(A + act::HELD, 0x0080);
    r.f.put16(A + act::PRESSED, 0x0004);
    r.f.c.r[4] = A;
    r.f.run(0x0609A4F2);
    EXPECT_EQ(r.f.c.r[0], 1u);
    ASSERT_EQ(r.order(), "AF3E E0E0");
    EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    const uint32_t t = game::BOX_REQUEST;
    EXPECT_EQ(gt_hex(r.f.get32(t)), "EEEEEEEE") << "the first longword is not written";
    EXPECT_EQ(r.f.get8(t + 4), 184u);
    EXPECT_EQ(r.f.get8(t + 5), 26u);
    // Nine words from +6 to +22 follow the two bytes at +4 and +5, which fills the request up to
    // its 24th byte. 0xFFE2 is -30 as a signed word.
    const uint16_t words[] = {8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(r.f.get16(t + 6 + 2 * i), words[i]) << "+" << 6 + 2 * i;
}

}  // namespace
