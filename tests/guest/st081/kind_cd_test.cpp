// Fighter kinds C and D: setters, set-ups, the check dispatch with the idle variation, the ground control,
// the attack, special and air checks, the motion steps (kind D's effect of action 12) and the reaction
// steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st081/module.h"
#include "guest/st081/st081.h"
#include "harness/guest_fixture.h"
#include "st081_rig.h"
#include "stage/game_checks_cases.h"

namespace {

// Runs single routines of kinds C and D by guest address against stubbed callees, then compares
// the ordered call list, the registers at each call and the actor's RAM with table rows. Each case
// builds a new rig, so no state passes from one row to the next. Entries up to 0x0609F93C fall
// into two parallel sets, kind C's below 0x0609F06C and kind D's from there on, and many tests run
// one table over both. The setters run for real in the first test are the very addresses the check
// and dispatch tests stub, so the path from dispatch to check to setter is proved one link at a
// time.
constexpr uint32_t A = 0x060C1004u, O = 0x060C2000u, OTHER = 0x060C3000u;
// Four bytes of the 0xEE background of the setter test; a field that still reads this was not
// written by the setter.
constexpr uint32_t KEEP = 0xEEEEEEEEu;

// Fixture with a 440-byte actor at A cleared to zero, so a field a row does not set reads as 0: no
// pending reaction, facing 0, no command done. Tests that must tell "written as 0" from
// "untouched" put another background or marker over it first.
struct rig {
    guest_fixture f{&st081_module};
    rig() { f.fill(A, A + 440, 0); }
    // Passes the actor in R4, the register these routines take it in. Set any other input register
    // before calling this; the tests of inner entries use run_raw instead, because they also need
    // a prepared stack.
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    void stub_all(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a);
    }
    // Callee addresses in call order, so comparing the whole vector checks which routines were
    // called, their order, and that there was no further recorded call.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    // Marks a command slot as done. Slots are four bytes apart with the flag in the third byte:
    // slot 3's flag lies at COMMANDS + 14. The checks clear the flag of the command they use.
    void done(uint32_t slot) { f.put8(A + act::COMMANDS + 4 * slot + 2, 1); }
    uint8_t done_of(uint32_t slot) const { return f.get8(A + act::COMMANDS + 4 * slot + 2); }
};

// Both kinds' setters: calls, action, mode, stance and the fields they write over a background of 0xEE.
TEST(St081KindCD, Setters) {
    // Speeds are signed 32-bit words: 0xFFFC0000 is -0x40000. A KEEP entry demands that the setter
    // leaves the field alone, while a 0 entry demands an explicit write, since the background is
    // not zero. The flags carry and faces add one call at the front and one at the back of the
    // call list.
    struct row {
        uint32_t entry;
        bool carry, faces;
        uint8_t action, mode, stance;
        uint32_t vx, vh, ax, ah, carried;
        bool on_floor;
    } rows[] = {
        {0x0609DEB2, false, false, 23, 19, 0, 0x40000, 0, KEEP, KEEP, 0, false},
        {0x0609DEE8, false, false, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, KEEP, 0x4000, KEEP, false},
        {0x0609DF22, false, false, 32, 26, 0, 0x28000, KEEP, KEEP, KEEP, 0, false},
        {0x0609DF54, false, false, 11, 2, 0, KEEP, KEEP, KEEP, KEEP, 0, false},
        {0x0609DF80, false, false, 64, 2, 0, KEEP, KEEP, KEEP, KEEP, 0, false},
        {0x0609DFAC, false, false, 184, 2, 0, KEEP, KEEP, KEEP, KEEP, 0, true},
        {0x0609E00C, true, true, 168, 27, 1, 0x38000, KEEP, KEEP, KEEP, KEEP, false},
        {0x0609E044, true, true, 171, 27, 1, 0x30000, KEEP, KEEP, KEEP, KEEP, false},
        {0x0609E07C, true, true, 169, 28, 0, 0x40000, KEEP, 0xFFFFC000, KEEP, KEEP, false},
        {0x0609E0BA, false, false, 216, 29, 0, 0x80000, KEEP, KEEP, KEEP, 0, false},
        {0x0609F07A, false, false, 23, 20, 0, 0x40000, 0, KEEP, KEEP, 0, false},
        {0x0609F0B0, false, false, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, KEEP, 0x4000, KEEP, false},
        {0x0609F0EA, false, false, 32, 26, 0, 0x28000, KEEP, KEEP, KEEP, 0, false},
        {0x0609F11C, false, false, 184, 2, 0, KEEP, KEEP, KEEP, KEEP, 0, true},
        {0x0609F150, true, true, 168, 27, 1, 0x38000, KEEP, KEEP, KEEP, KEEP, false},
        {0x0609F1C0, true, true, 171, 27, 1, 0x30000, KEEP, KEEP, KEEP, KEEP, false},
        {0x0609F1F8, true, true, 169, 28, 0, 0x40000, KEEP, 0xFFFFC000, KEEP, KEEP, false},
        {0x0609F236, false, false, 216, 29, 0, 0x80000, KEEP, KEEP, KEEP, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        rig k;
        // Replaces the rig's zeros, under which a field cleared by the setter and one it never
        // touched would look the same.
        k.f.fill(A, A + 440, 0xEE);
        k.stub_all({game::F_0606C612, game::F_0606C62E, game::F_0606C66E});
        // With R4 spoilt here, the setter must restore the actor pointer before its next call; the
        // R4 test on every recorded call below fails otherwise.
        k.f.stub(game::F_0606C5F0, [](sh2_ctx &c) { c.r[4] = 0; });  // a callee leaves R4 changed
        // A floor value unlike the background, so the rows with on_floor show HEIGHT being copied
        // from FLOOR.
        k.f.put32(A + act::FLOOR, 0x00500000);
        k.run(r.entry);
        std::vector<uint32_t> want;
        // The optional carry call has to come before F_0606C5F0, and the optional facing call
        // after F_0606C612; the vector is built in that order.
        if (r.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        if (r.faces) want.push_back(game::F_0606C66E);
        EXPECT_EQ(k.called(), want);
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(k.f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(k.f.get8(A + act::MOTION), r.mode);
        // Stance 0 is a real write too: an untouched byte would read 0xEE.
        EXPECT_EQ(k.f.get8(A + act::CROUCH), r.stance);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::VHEIGHT)), gt_hex(r.vh));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::AX)), gt_hex(r.ax));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::AHEIGHT)), gt_hex(r.ah));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::CARRY)), gt_hex(r.carried));
        EXPECT_EQ(gt_hex(k.f.get32(A + act::HEIGHT)), r.on_floor ? "00500000" : "EEEEEEEE");
        // No setter moves the actor sideways; X must keep its background in every row.
        EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), "EEEEEEEE");
    }
}

// The two set-ups differ only in the parameter table they point the actor at; both set the scale
// to 0x100.
TEST(St081KindCD, SetUps) {
    for (uint32_t entry : {0x0609DEA4u, 0x0609F06Cu}) {
        SCOPED_TRACE(gt_hex(entry));
        rig k;
        k.run(entry);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::PARAMS)), entry == 0x0609DEA4u ? "0609358C" : "0609374C");
        EXPECT_EQ(k.f.get16(A + act::SCALE), 0x100u);
        // Bounds the writes to the scale halfword and the parameter pointer, so a stray store
        // anywhere else in the watched RAM fails the case.
        k.f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
    }
}

// The check dispatches: nothing (no draw) with a pending reaction; the idle variation in actions 22 and
// 23 outside events (kind C: one in 512, then 32, 11 or 64 by a second draw modulo 3; kind D: one in 1024,
// action 32), else the checks by the flags.
TEST(St081KindCD, DispatchIdleVariation) {
    // The first draw must have its low 9 bits clear for kind C and its low 10 for kind D: 0x200
    // passes for C but not for D, and 0x400 passes for both. The second draws 3, 4 and 5 leave
    // remainders 0, 1 and 2, which pick actions 32, 11 and 64. Rows that must not draw script a 0,
    // which would start the variation if it were drawn.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t reaction, action, event;
        std::vector<uint32_t> draws;
        std::vector<uint32_t> calls;
        int drawn;
    } rows[] = {
        {"C pending", 0x0609E64C, 1, 22, 0, {0}, {}, 0},
        {"C walking, 32", 0x0609E64C, 0, 22, 0, {0x200, 3}, {0x0609DF22}, 2},
        {"C dashing, 11", 0x0609E64C, 0, 23, 0, {0x400, 4}, {0x0609DF54}, 2},
        {"C 64", 0x0609E64C, 0, 22, 0, {0, 5}, {0x0609DF80}, 2},
        {"C low bits set: checks",
         0x0609E64C,
         0,
         22,
         0,
         {0x100},
         {0x0609E25C, 0x0609E5E6, 0x0609E3E8, 0x0609E574},
         1},
        {"C event: no draw", 0x0609E64C, 0, 22, 1, {0}, {0x0609E25C, 0x0609E5E6, 0x0609E3E8, 0x0609E574}, 0},
        {"C standing: no draw",
         0x0609E64C,
         0,
         16,
         0,
         {0},
         {0x0609E25C, 0x0609E5E6, 0x0609E3E8, 0x0609E574},
         0},
        {"D pending", 0x0609F77E, 1, 22, 0, {0}, {}, 0},
        {"D 32", 0x0609F77E, 0, 23, 0, {0x400}, {0x0609F0EA}, 1},
        {"D 0x200 is not enough",
         0x0609F77E,
         0,
         22,
         0,
         {0x200},
         {0x0609F3D6, 0x0609F734, 0x0609F542, 0x0609F6C2},
         1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        st081_runtime(k.f);
        // Stands in for the remainder routine: dividend in R1, divisor in R0, result in R0. The
        // zero test only keeps the host from dividing by zero.
        k.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Always scripts two values; a row with one draw gets 0 as the second, and the count of
        // draws at the end shows whether it was consumed.
        k.f.random_script({r.draws[0], r.draws.size() > 1 ? r.draws[1] : 0u});
        k.stub_all({0x0609DF22, 0x0609DF54, 0x0609DF80, 0x0609E25C, 0x0609E5E6, 0x0609E3E8, 0x0609E574,
                    0x0609F0EA, 0x0609F3D6, 0x0609F734, 0x0609F542, 0x0609F6C2});
        // These replace the plain stubs set just above. R0 = 0 says that no action was started,
        // which lets the dispatch go on to the next check, so a row can see all four in order.
        for (uint32_t a : {0x0609E5E6u, 0x0609E3E8u, 0x0609F734u, 0x0609F542u})
            k.f.stub_ret(a, 0);  // nothing started
        k.f.put8(A + act::REACTION, r.reaction);
        k.f.put8(A + act::ACTION, r.action);
        // Turns on all four low check flags, so a check absent from the call list was skipped by
        // the dispatch and not by its flag.
        k.f.put8(A + act::CHECKS, 0x0F);
        k.f.put8(k0::STORY_EVENT, r.event);
        k.run(r.entry);
        // Two helper routines are left out, the remainder stub among them, so the list holds
        // setters and checks only; draws are counted separately.
        std::vector<uint32_t> got;
        for (uint32_t a : k.called())
            if (a != k0::F_06012336 && a != k0::F_0601B86C) got.push_back(a);
        EXPECT_EQ(got, r.calls);
        EXPECT_EQ(k.f.draws(), r.drawn);
    }
}

// Kind C's ground control: the first rule that applies, the facing written before a turn.
TEST(St081KindCD, KindCGroundControl) {
    // The rows hold several bits at once to pin the priority. 0xA812 carries guard (0x02) and jump
    // (0x10) as well, yet the depth-plane call wins. Facing 0 walks on 0x80 and turns on 0x40,
    // facing 1 the reverse. In action 25 the held 0x50 skips the jump and falls through to the
    // turn on 0x40, so facing goes from 0 to 1. A setter of 0 means that nothing may be called.
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, stance;
        uint32_t setter;
        uint8_t facing_after;
    } rows[] = {
        {"depth plane first", 0xA812, 16, 0, 0, game::F_0606C25C, 0},
        {"guard over jump", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"guard low", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard", 0x0042, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"no jump in the jump, turns", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"turn to 0", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"facing 2 never turns", 0x00C0, 16, 2, 0, 0, 2},
        {"low turn", 0x0080, 20, 1, 1, game::F_0606AAF4, 0},
        {"low turn to 1", 0x0040, 20, 0, 1, game::F_0606AAF4, 1},
        {"no low turn in 19, rise", 0x0080, 19, 1, 1, game::F_0606AA84, 1},
        {"crouch", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"crouching stays", 0x0020, 20, 0, 0, 0, 0},
        {"walk", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk facing 1", 0x0040, 16, 1, 0, game::F_0606AB1C, 1},
        {"no walk from action 1", 0x0080, 1, 0, 0, 0, 0},
        {"stand", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        k.stub_all({game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4, game::F_0606AB4E,
                    game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C,
                    game::F_0606AA00});
        k.f.put16(A + act::HELD, r.held);
        k.f.put8(A + act::ACTION, r.action);
        k.f.put8(A + act::FACING, r.facing);
        k.f.put8(A + act::CROUCH, r.stance);
        k.run(0x0609E25C);
        EXPECT_EQ(k.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        // The setters are stubs, so a changed facing can only come from the control routine
        // itself; rows without a turn check that it stays as it was.
        EXPECT_EQ(k.f.get8(A + act::FACING), r.facing_after);
    }
}

// Kind C's ground control from its inner entries (R14 pushed): the crouch test on, and the walk test of
// facing 0; each reads the pad word, the action and the facing itself.
TEST(St081KindCD, KindCGroundControlInnerEntries) {
    // Entering at the crouch test passes over the turn rules: held 0x80 with facing 1, a turn to 0
    // from the full entry, here calls nothing. The later entry starts at the walk test for facing
    // 0 and still reaches the stand rule when nothing is held.
    struct row {
        uint32_t entry;
        uint16_t held;
        uint8_t action, facing, stance;
        uint32_t setter;
    } rows[] = {{0x0609E36E, 0x0020, 16, 0, 0, game::F_0606AA5C},
                {0x0609E36E, 0x0040, 16, 1, 0, game::F_0606AB1C},
                {0x0609E36E, 0x0080, 16, 1, 0, 0},
                {0x0609E3AE, 0x0080, 16, 0, 0, game::F_0606AB1C},
                {0x0609E3AE, 0x0000, 22, 0, 0, game::F_0606AA00}};
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry) + " " + gt_hex(r.held));
        rig k;
        k.stub_all({game::F_0606AA5C, game::F_0606AB1C, game::F_0606AA00});
        // The inner entries lie past the push of R14 but still run the closing pop, so the word
        // must be on the stack or the return would unbalance it.
        k.f.push_arg(k.f.c.r[14]);
        k.f.put16(A + act::HELD, r.held);
        k.f.put8(A + act::ACTION, r.action);
        k.f.put8(A + act::FACING, r.facing);
        k.f.put8(A + act::CROUCH, r.stance);
        k.f.c.r[4] = A;
        // A junk value: the inner entry may not count on R7 holding something the skipped part
        // loaded.
        k.f.c.r[7] = 0x55;
        // The run has to end at the address in PR, which shows that the routine returned to its
        // caller through the hand-made frame.
        EXPECT_EQ(gt_hex(k.f.run_raw(r.entry)), gt_hex(k.f.c.pr));
        EXPECT_EQ(k.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
    }
}

// Both kinds' attack checks: the dash (not while dashing), the back hop (not during it), the buttons by
// the direction nibble (0x0001 first); action 161 adds the box.
TEST(St081KindCD, AttackChecks) {
    // slots are the commands marked done beforehand, kept those whose flag must survive; facing -1
    // means no write. Only the command used is cleared: with slots 2 and 3 done, the dash takes
    // slot 2, sets facing 0 and leaves 3 set. In action 23 slot 2 is passed over and kept, and
    // slot 4 starts the hop. With 0x0001 and 0x0004 both pressed (5), the 0x0001 attack wins.
    struct row {
        const char *name;
        uint8_t action;
        std::vector<uint32_t> slots;
        uint16_t held, pressed;
        uint32_t setter_c, setter_d;
        int facing;
        std::vector<uint32_t> kept;
    } rows[] = {
        {"dash 0", 16, {2, 3}, 0, 0, 0x0609DEB2, 0x0609F07A, 0, {3}},
        {"dash 1", 16, {3}, 0, 0, 0x0609DEB2, 0x0609F07A, 1, {}},
        {"dashing: hop", 23, {2, 4}, 0, 0, 0x0609DEE8, 0x0609F0B0, -1, {2}},
        {"hopping: buttons", 24, {4}, 0, 1, game::F_0606AF70, game::F_0606AF70, -1, {4}},
        {"both buttons, no direction", 16, {}, 0, 5, game::F_0606AF70, game::F_0606AF70, -1, {}},
        {"160", 16, {}, 0, 4, game::F_0606AF0C, game::F_0606AF0C, -1, {}},
        {"163", 16, {}, 0x40, 5, game::F_0606AFA2, game::F_0606AFA2, -1, {}},
        {"161", 16, {}, 0x80, 4, game::F_0606AF3E, game::F_0606AF3E, -1, {}},
        {"170", 16, {}, 0x20, 1, game::F_0606B058, game::F_0606B058, -1, {}},
        {"168", 16, {}, 0x20, 4, 0x0609E00C, 0x0609F150, -1, {}},
        {"171", 16, {}, 0xA0, 1, 0x0609E044, 0x0609F1C0, -1, {}},
        {"169", 16, {}, 0xA0, 4, 0x0609E07C, 0x0609F1F8, -1, {}},
        {"jump alone: nothing", 16, {}, 0x10, 5, 0, 0, -1, {}},
        {"no button", 16, {}, 0x20, 0, 0, 0, -1, {}},
    };
    for (uint32_t entry : {0x0609E3E8u, 0x0609F542u}) {
        for (const row &r : rows) {
            SCOPED_TRACE(gt_hex(entry) + " " + r.name);
            const uint32_t setter = entry == 0x0609E3E8u ? r.setter_c : r.setter_d;
            rig k;
            k.stub_all({0x0609DEB2, 0x0609DEE8, 0x0609E00C, 0x0609E044, 0x0609E07C, 0x0609F07A, 0x0609F0B0,
                        0x0609F150, 0x0609F1C0, 0x0609F1F8, game::F_0606AF70, game::F_0606AF0C,
                        game::F_0606AFA2, game::F_0606B058, game::F_0606E0E0});
            // The box call follows this setter, so the check must restore R4 from its own copy;
            // the R4 test at the end of the case catches a lost pointer.
            k.f.stub(game::F_0606AF3E, [](sh2_ctx &c) { c.r[4] = 0; });  // a callee leaves R4 changed
            k.f.put8(A + act::ACTION, r.action);
            // Neither 0 nor 1, so a facing written by the dash differs from one left alone.
            k.f.put8(A + act::FACING, 0x55);
            for (uint32_t s : r.slots) k.done(s);
            k.f.put16(A + act::HELD, r.held);
            k.f.put16(A + act::PRESSED, r.pressed);
            // Marks the first word of the request, which the check must leave as it is.
            k.f.put32(game::BOX_REQUEST, 0xA5A5A5A5u);
            k.run(entry);
            std::vector<uint32_t> want;
            if (setter) want.push_back(setter);
            if (setter == game::F_0606AF3E) want.push_back(game::F_0606E0E0);
            EXPECT_EQ(k.called(), want);
            // R0 tells the dispatch whether an action was started: 1 stops the chain, 0 lets the
            // next check run.
            EXPECT_EQ(k.f.c.r[0], setter ? 1u : 0u);
            EXPECT_EQ(k.f.get8(A + act::FACING), r.facing < 0 ? 0x55 : r.facing);
            for (uint32_t s : r.slots) {
                const bool kept = std::find(r.kept.begin(), r.kept.end(), s) != r.kept.end();
                EXPECT_EQ(k.done_of(s), kept ? 1 : 0) << "slot " << s;
            }
            if (setter == game::F_0606AF3E) {
                const uint32_t b = game::BOX_REQUEST;
                EXPECT_EQ(k.f.get32(b), 0xA5A5A5A5u);
                EXPECT_EQ(k.f.get8(b + 4), 184);
                EXPECT_EQ(k.f.get8(b + 5), 26);
                // Nine halfwords from offset 6 to 23 of the request; 0xFFE2 is -30 as a signed
                // value.
                const uint16_t words[9] = {8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0};
                for (int i = 0; i < 9; ++i) EXPECT_EQ(k.f.get16(b + 6 + 2 * i), words[i]) << i;
                EXPECT_EQ(gt_hex(k.f.calls.back().r[5]), "0609793C");
                EXPECT_EQ(gt_hex(k.f.calls.back().r[4]), gt_hex(A));
            }
        }
    }
}

// Kind D's attack check from its inner rows (the frame pushed, R14 = the actor, R13 = 0, R12 = 1).
TEST(St081KindCD, KindDAttackInnerRows) {
    // The first entry still tells the direction rows apart (0x80 against 0xA0), while the second
    // is tried only with 0x20 held. With no button pressed both must fall through to a result of
    // 0.
    struct row {
        uint32_t entry;
        uint16_t held, pressed;
        uint32_t setter;
    } rows[] = {{0x0609F5FC, 0x80, 1, game::F_0606AFA2},
                {0x0609F5FC, 0xA0, 4, 0x0609F1F8},
                {0x0609F5FC, 0x00, 0, 0},
                {0x0609F65A, 0x20, 4, 0x0609F150},
                {0x0609F65A, 0x20, 0, 0}};
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry) + " " + gt_hex(r.held));
        rig k;
        k.stub_all({0x0609F150, 0x0609F1F8, game::F_0606AFA2});
        // Rebuilds the frame the skipped opening would have pushed, in its order: R14, R13, R12,
        // R11, then PR. The closing pops take them back in reverse, so a changed order would
        // return to a wrong address.
        for (uint32_t v : {k.f.c.r[14], k.f.c.r[13], k.f.c.r[12], k.f.c.r[11], k.f.c.pr}) k.f.push_arg(v);
        k.f.put16(A + act::HELD, r.held);
        k.f.put16(A + act::PRESSED, r.pressed);
        // R14, R13 and R12 are loaded by hand because run_raw starts past the code that sets them
        // up.
        k.f.c.r[14] = A;
        k.f.c.r[13] = 0;
        k.f.c.r[12] = 1;
        k.f.run_raw(r.entry);
        EXPECT_EQ(k.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.c.r[0], r.setter ? 1u : 0u);
    }
}

// Both kinds' special and air checks.
TEST(St081KindCD, SpecialAndAirChecks) {
    for (uint32_t entry : {0x0609E5E6u, 0x0609F734u}) {
        const uint32_t setter = entry == 0x0609E5E6u ? 0x0609E0BAu : 0x0609F236u;
        // Slot 8 gives facing 0 and slot 9 facing 1, through the same setter. With both done, 8 is
        // used and cleared while 9 stays set.
        struct row {
            const char *name;
            std::vector<uint32_t> slots;
            int facing;
            uint32_t cleared;
        } rows[] = {{"slot 8 first", {8, 9}, 0, 8}, {"slot 9", {9}, 1, 9}, {"none", {}, -1, 0}};
        for (const row &r : rows) {
            SCOPED_TRACE(gt_hex(entry) + " " + r.name);
            rig k;
            k.f.stub(setter);
            k.f.put8(A + act::FACING, 0x55);
            for (uint32_t s : r.slots) k.done(s);
            k.run(entry);
            EXPECT_EQ(k.called(), r.facing < 0 ? std::vector<uint32_t>{} : std::vector<uint32_t>{setter});
            EXPECT_EQ(k.f.c.r[0], r.facing < 0 ? 0u : 1u);
            EXPECT_EQ(k.f.get8(A + act::FACING), r.facing < 0 ? 0x55 : r.facing);
            for (uint32_t s : r.slots) EXPECT_EQ(k.done_of(s), s == r.cleared ? 0 : 1) << "slot " << s;
        }
    }
    for (uint32_t entry : {0x0609E574u, 0x0609F6C2u}) {
        // Held 0x20 chooses between two pairs of setters and the pressed button picks within the
        // pair, 0x0001 before 0x0004: pressed 5 with 0x20 goes to F_0606B122. Other held bits,
        // such as 0x02, take the same pair as no direction.
        struct row {
            uint16_t held, pressed;
            uint32_t setter;
        } rows[] = {{0x20, 5, game::F_0606B122},
                    {0x20, 4, game::F_0606B0DE},
                    {0x02, 1, game::F_0606B100},
                    {0x00, 4, game::F_0606B0BC},
                    {0x20, 0, 0}};
        for (const row &r : rows) {
            SCOPED_TRACE(gt_hex(entry) + " " + gt_hex(r.held) + " " + gt_hex(r.pressed));
            rig k;
            k.stub_all({game::F_0606B122, game::F_0606B0DE, game::F_0606B100, game::F_0606B0BC});
            k.f.put16(A + act::HELD, r.held);
            k.f.put16(A + act::PRESSED, r.pressed);
            k.run(entry);
            EXPECT_EQ(k.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
            EXPECT_EQ(k.f.c.r[0], r.setter ? 1u : 0u);
        }
    }
}

// The reaction steps: kind C lowers the +254 of the actor at +204 by 4 for a reaction in actions 64 to
// 66; kind D sets both stun halfwords to 9999 every time; then action 192 and the pending reaction.
TEST(St081KindCD, ReactionSteps) {
    // Three things must hold for the score to drop from 100 to 96: an action in the range, a
    // pending reaction and a hitter other than null. Reaction 184 goes to the kind's own setter in
    // place of F_06069540. F_0606B144 is expected first in the two rows with action 96 or 97, a
    // negative AX and button 4 pressed.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, reaction;
        uint32_t hitter, ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
        uint16_t score_after;
    } rows[] = {
        {"C 65 pending", 0x0609E776, 65, 3, OTHER, 0, 0, {game::F_06069540}, 96},
        {"C 65 no hitter", 0x0609E776, 65, 3, 0, 0, 0, {game::F_06069540}, 100},
        {"C 67", 0x0609E776, 67, 3, OTHER, 0, 0, {game::F_06069540}, 100},
        {"C 64 nothing pending", 0x0609E776, 64, 0, OTHER, 0, 0, {game::F_06069540}, 100},
        {"C 184", 0x0609E776, 97, 184, 0, 0x80000000u, 4, {game::F_0606B144, 0x0609DFAC}, 100},
        {"D 184", 0x0609F93C, 16, 184, 0, 0, 0, {0x0609F11C}, 100},
        {"D 96", 0x0609F93C, 96, 0, 0, 0xFFFF0000u, 4, {game::F_0606B144, game::F_06069540}, 100},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        k.stub_all({game::F_06069540, 0x0609DFAC, 0x0609F11C});
        k.f.stub(game::F_0606B144, [](sh2_ctx &c) { c.r[4] = 0; });  // a callee leaves R4 changed
        k.f.put16(OTHER + act::SCORE, 100);
        k.f.put8(A + act::ACTION, r.action);
        k.f.put8(A + act::REACTION, r.reaction);
        k.f.put32(A + act::HITTER, r.hitter);
        k.f.put32(A + act::AX, r.ax);
        k.f.put16(A + act::PRESSED, r.pressed);
        k.run(r.entry);
        EXPECT_EQ(k.called(), r.calls);
        EXPECT_EQ(gt_hex(k.f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(k.f.get16(OTHER + act::SCORE), r.score_after);
        // Kind C must leave both halfwords at the rig's 0; kind D writes them even when no
        // reaction is pending.
        const bool d = r.entry == 0x0609F93C;
        EXPECT_EQ(k.f.get16(A + act::STUN), d ? 9999 : 0);
        EXPECT_EQ(k.f.get16(A + act::STUN_MAX), d ? 9999 : 0);
    }
}

// The motion steps: modes 26 to 29 the kinds' own, others GAME.BIN's; the re-run flag of exactly 1.
TEST(St081KindCD, MotionSteps) {
    // A re-run flag of 1 calls the kind's check dispatch after the mode step and is then cleared;
    // a flag of 2 neither calls it nor changes. Modes 25 and 30 sit just outside the kinds' own
    // range and must go to F_0606943C.
    struct row {
        uint32_t entry;
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
    } rows[] = {
        {0x0609E718, 26, 0, {0x0609E0F0}},       {0x0609E718, 29, 1, {0x0609E1FC, 0x0609E64C}},
        {0x0609E718, 30, 2, {game::F_0606943C}}, {0x0609F82C, 27, 0, {0x0609F2AA}},
        {0x0609F82C, 28, 0, {0x0609F314}},       {0x0609F82C, 25, 1, {game::F_0606943C, 0x0609F77E}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry) + " mode " + std::to_string(r.mode));
        rig k;
        k.stub_all({0x0609E64C, 0x0609F77E});
        // The dispatch after the mode step needs the actor in R4 again, so each mode stub spoils
        // it.
        for (uint32_t a : {0x0609E0F0u, 0x0609E1FCu, 0x0609F2AAu, 0x0609F314u, game::F_0606943C})
            k.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0; });  // a mode leaves R4 changed
        k.f.put8(A + act::MOTION, r.mode);
        k.f.put8(A + act::RERUN, r.rerun);
        k.run(r.entry);
        EXPECT_EQ(k.called(), r.calls);
        EXPECT_EQ(gt_hex(k.f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(k.f.get8(A + act::RERUN), r.rerun == 1 ? 0 : r.rerun);
    }
}

// Kind D's effect object: in action 12 on animation frame 0 with the timer exactly 1, one 212-byte task
// between records 176 and 528, cleared and set at the fighter; none when the table is full.
TEST(St081KindCD, KindDEffectOfAction12) {
    // asks says that the allocator is called, made that it returned a record. The rows after the
    // first two each break one condition of the trigger, and none of them may reach the allocator.
    struct row {
        const char *name;
        uint8_t action, frame;
        uint16_t timer;
        uint32_t alloc;
        bool asks, made;
    } rows[] = {
        {"made", 12, 0, 1, O, true, true},      {"table full", 12, 0, 1, 0, true, false},
        {"timer 0", 12, 0, 0, O, false, false}, {"timer 2", 12, 0, 2, O, false, false},
        {"frame 1", 12, 1, 1, O, false, false}, {"action 13", 13, 0, 1, O, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        // The routine that clears the record is a stub here, so a 0 in it, such as the facing, has
        // to come from kind D's own store over this 0x77 background.
        k.f.fill(O, O + 256, 0x77);
        // The answer for 212 bytes; the same 2 must turn up as R6 of the allocation call.
        k.f.stub_ret(k0::F_060094F4, 2);
        k.f.stub_ret(k0::F_06009478, r.alloc);
        k.stub_all(
            {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606943C});
        k.f.put8(A + act::ACTION, r.action);
        k.f.put8(A + act::FRAME, r.frame);
        k.f.put16(A + act::FRAME_TIMER, r.timer);
        k.f.put8(A + act::MOTION, 2);
        k.f.put32(A + act::X, 0x00110000);
        k.f.put32(A + act::HEIGHT, 0x00220000);
        k.f.put32(A + act::DEPTH, 0x00330000);
        k.f.put16(A + act::DEPTH_BIAS, 0);
        k.run(0x0609F82C);
        const auto alloc = calls_to(k.f, k0::F_06009478);
        // Stops the test on a mismatch, since the lines below index into this list.
        ASSERT_EQ(alloc.size(), r.asks ? 1u : 0u);
        // The ordinary mode step runs once in every row: the effect is an addition to it, and a
        // full table does not hold up the motion.
        EXPECT_EQ(calls_to(k.f, game::F_0606943C).size(), 1u);
        if (r.asks) {
            EXPECT_EQ(calls_to(k.f, k0::F_060094F4)[0].r[4], 212u);
            EXPECT_EQ(alloc[0].r[4], 176u);
            EXPECT_EQ(alloc[0].r[5], 528u);
            EXPECT_EQ(alloc[0].r[6], 2u);
            EXPECT_EQ(gt_hex(alloc[0].r[7]), "06077D06");
        }
        EXPECT_EQ(calls_to(k.f, game::F_0606CD5C).size(), r.made ? 1u : 0u);
        if (r.made) {
            // The four set-up calls get the new record and its parts at +76, +100 and +120, not
            // the fighter.
            EXPECT_EQ(calls_to(k.f, game::F_0606CCFC)[0].r[4], O);
            EXPECT_EQ(calls_to(k.f, game::F_0606CD04)[0].r[4], O + 76);
            EXPECT_EQ(calls_to(k.f, game::F_0606CD3A)[0].r[4], O + 100);
            EXPECT_EQ(calls_to(k.f, game::F_0606CD5C)[0].r[4], O + 120);
            EXPECT_EQ(gt_hex(k.f.get32(O + act::X)), "00110000");
            EXPECT_EQ(gt_hex(k.f.get32(O + act::HEIGHT)), "00220000");
            EXPECT_EQ(gt_hex(k.f.get32(O + act::DEPTH)), "00330000");
            EXPECT_EQ(k.f.get16(O + act::COLOUR), 0x1850);
            EXPECT_EQ(k.f.get16(O + act::SCALE), 512);
            EXPECT_EQ(k.f.get8(O + act::FACING), 0);
            // -1 as a signed halfword, where the fighter's own bias is 0.
            EXPECT_EQ(k.f.get16(O + act::DEPTH_BIAS), 0xFFFF);
            EXPECT_EQ(k.f.get16(O + act::MODE_TIMER), 64);
        } else {
            // Nothing may be written through a failed or skipped allocation; the spare record
            // keeps its background.
            EXPECT_EQ(k.f.get32(O + act::X), 0x77777777u);
        }
    }
}

// Both kinds' input steps: the standard recognisers, then slots 8 and 9 with their tables.
TEST(St081KindCD, InputSteps) {
    for (uint32_t entry : {0x0609E23Au, 0x0609F3B4u}) {
        SCOPED_TRACE(gt_hex(entry));
        rig k;
        k.stub_all({game::F_0606CE6E, game::F_0606925C});
        k.run(entry);
        // Must stop on failure, because the three calls are indexed below. The two calls of
        // F_0606925C differ in table and slot number, and both kinds use the same tables.
        ASSERT_EQ(k.called(), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
        EXPECT_EQ(k.f.calls[0].r[4], A);
        EXPECT_EQ(gt_hex(k.f.calls[1].r[5]), "06092E1E");
        EXPECT_EQ(k.f.calls[1].r[6], 8u);
        EXPECT_EQ(gt_hex(k.f.calls[2].r[5]), "06092E42");
        EXPECT_EQ(k.f.calls[2].r[6], 9u);
        EXPECT_EQ(k.f.calls[2].r[4], A);
    }
}

// Kind D's move-and-end tails: X from R6 by R5 (mode 28, 29: facing at actor + R0) or by the X speed
// (mode 26, R0 = X's offset), the ending setter at the animation end.
TEST(St081KindCD, KindDMoveTails) {
    // Facing 0 adds the step to R6 and facing 1 subtracts it. 0x0609F282 steps by the X speed:
    // 0x00100000 - 0x00030000 = 0x000D0000. The other two step by R5: 0x00100000 + 0x00020000 =
    // 0x00120000. The move happens whether or not the animation has ended; the end flag only adds
    // the setter.
    struct row {
        uint32_t entry;
        uint8_t facing, end;
        uint32_t x;
        uint32_t setter;
    } rows[] = {
        {0x0609F282, 0, 0, 0x00130000, 0},
        {0x0609F282, 1, 1, 0x000D0000, game::F_0606AA00},
        {0x0609F328, 1, 0, 0x000E0000, 0},
        {0x0609F328, 0, 1, 0x00120000, game::F_0606AA36},
        {0x0609F392, 0, 1, 0x00120000, game::F_0606AA00},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        rig k;
        k.stub_all({game::F_0606AA00, game::F_0606AA36});
        k.f.put8(A + act::FACING, r.facing);
        k.f.put8(A + act::ANIM_END, r.end);
        // Differs from R5's 0x00020000, so the resulting X shows which of the two steps the tail
        // used.
        k.f.put32(A + act::VX, 0x00030000);
        // R0 carries a field offset into the tail: where X is stored for the first entry, where
        // the facing is read for the others. A wrong offset here would make the tail use another
        // field.
        k.f.c.r[0] = r.entry == 0x0609F282 ? act::X : act::FACING;
        k.f.c.r[5] = 0x00020000;
        k.f.c.r[6] = 0x00100000;
        k.run(r.entry);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), gt_hex(r.x));
        EXPECT_EQ(k.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
    }
}

// Kind D's ground control: GAME.BIN's movement check, held through the module's map.
TEST(St081KindCD, KindDGroundControlIsGameBins) {
    // The same address that kind D's dispatch calls first among its checks, here run through the
    // shared cases and not stubbed.
    stage_game_checks_cases::movement_check(&st081_module, st081::F_0609F3D6);
}

}  // namespace
