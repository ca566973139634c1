// The dasher kind: its set-up and action starters, motion mode 27, the motion step, the reaction step, the
// command recognisers, the control-check sequence and the checks it runs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "guest/st072/st072.h"
#include "st072_rig.h"

namespace {

// Address of the object under test. The rig passes it in R4 to the routine being run, and most
// tests then expect R4 to hold it again at each recorded call.
constexpr uint32_t A = 0x060C1000u;
// All four bytes are equal, so a range filled with the byte 0x5A reads back as J at any 32-bit
// offset. The box-request check in CommandAndAttackCheck relies on this.
constexpr uint32_t J = 0x5A5A5A5Au;  // what the test leaves in the fields a routine must not write
// The return point a callee sees when the routine leaves through it instead of calling it and
// coming back. A row that lists P therefore expects a jump as the last step; any other address is
// the return point of an ordinary call.
constexpr uint32_t P = SH2_SENTINEL_PR;

using calls = std::vector<std::pair<uint32_t, uint32_t>>;  // callee, return point

// The callees stubbed leave R4 changed, as real ones may: every call must set its own.
void clobber_r4(sh2_ctx &c) {
    // The call records keep the registers as they stood on entry to the callee, so this change
    // never hides the R4 that was passed. It only shows up if the routine reuses R4 for its next
    // call without reloading it.
    c.r[4] = 0xDEADBEEFu;
}

// Runs one routine of the module against a cleared object with its callees replaced by recorders.
// The loops over rows build a new rig for each row, so no flag, stub or call record carries over
// from one row to the next.
struct dasher_rig {
    guest_fixture f{&st072_module};
    explicit dasher_rig(std::initializer_list<uint32_t> own_stubs = {}) {
        st072_runtime(f);
        // The end address is exclusive: offsets 0 to 439 are cleared, which covers the command
        // slots up to +326. Rows set only the fields they care about and count on the rest being
        // zero.
        f.fill(A, A + 440, 0);
        // Callees shared by many of the tests. A test may stub one of these again with its own
        // body, as Starters does with F_0606C5F0, and the later stub is the one that must run.
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606C66E, game::F_0606CE6E,
              game::F_0606925C, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606AF3E,
              game::F_0606E0E0, game::F_0606B058, game::F_0606B100, game::F_0606B0BC, game::F_0606B122,
              game::F_0606B0DE, game::F_0606943C, game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C,
              game::F_0606ADC4, game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
              game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00, game::F_0606AA36, game::F_0606B144,
              game::F_06069540})
            f.stub(a, clobber_r4);
        // The module's own routines run for real unless they are named here. A test names those
        // its entry point can reach, so that it sees the choice of callee and not that callee's
        // effects.
        for (uint32_t a : own_stubs) f.stub(a, clobber_r4);
    }
    // Runs from entry with R4 = A and returns R0. The result only means something for the checks
    // that report whether they started an action; the other tests ignore it.
    uint32_t run(uint32_t entry) {
        // Drops the records of any earlier run, so the lists below describe this run alone.
        f.calls.clear();
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
    // The calls in the order made, each with its return point, which tells apart two call sites of
    // the same callee. Draws from F_06012336 are left out; ControlCheckSequence counts them on its
    // own.
    calls called() const {
        calls v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336) v.push_back({c.addr, c.pr});
        return v;
    }
    // Like called(), but without the return points, for tests that only care which routine was
    // chosen.
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336) v.push_back(c.addr);
        return v;
    }
};

// ---- Set-up and starters.

TEST(St072Dasher, SetUpParametersAndScale) {
    dasher_rig r;
    // Both fields start with values other than the expected ones, so a missing or half-width write
    // shows.
    r.f.put32(A + act::PARAMS, J);
    r.f.put16(A + act::SCALE, 0x5A5A);
    r.run(st072::F_0609C3C4);
    EXPECT_EQ(r.f.get32(A + act::PARAMS), 0x0609394Cu);
    EXPECT_EQ(r.f.get16(A + act::SCALE), 0x0100u);
    // The ranges exclude their end: two bytes at SCALE and four at PARAMS are all the routine may
    // change.
    r.f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
}

// Runs each starter once and compares the whole set of action fields, including those it must
// leave alone. A J in a row means the field keeps what the test put there; any other value must
// have been written by the starter.
TEST(St072Dasher, Starters) {
    struct row {
        const char *name;
        uint32_t entry;
        calls made;
        // The stance is read back from CROUCH, which starts at 7, so an expected 0 is a real write
        // just as 1 is.
        uint8_t action, motion, stance;
        // Signed values in 32-bit two's complement: 0xFFFC0000 in row 24 is -0x40000, the same
        // size as row 23's speed but the other way.
        uint32_t vx, vh, ax, ah, carry, height;
        // Shows the order of the steps. Rows 23, 32 and 184 end with a carry of 0 but still have J
        // here, so they clear it after the reset; row 216 has 0 here, so it clears the carry
        // before the reset.
        uint32_t carry_at_reset;  // +212 when the action fields are reset
        bool facing_setter;
    };
    const uint32_t C5 = game::F_0606C5F0, C6 = game::F_0606C612, CC = game::F_0606C62E, FS = game::F_0606C66E;
    // Differs from J and from 0, so in row 184 a height equal to it can only have been copied from
    // the object's FLOOR field.
    const uint32_t FLOOR = 0x00300000;
    const row rows[] = {
        {"23", 0x0609C3D2, {{C5, 0x0609C3DC}, {C6, 0x0609C3E2}}, 23, 19, 0, 0x40000, 0, J, J, 0, J, J, false},
        {"24",
         0x0609C408,
         {{C5, 0x0609C412}, {C6, 0x0609C418}},
         24,
         21,
         0,
         0xFFFC0000,
         0xFFFD0000,
         J,
         0x4000,
         J,
         J,
         J,
         false},
        {"32", 0x0609C442, {{C5, 0x0609C44C}, {C6, 0x0609C452}}, 32, 26, 0, 0x28000, J, J, J, 0, J, J, false},
        {"184", 0x0609C474, {{C5, 0x0609C47E}, {C6, 0x0609C484}}, 184, 2, 0, J, J, J, J, 0, FLOOR, J, false},
        {"168",
         0x0609C4A8,
         {{CC, 0x0609C4B2}, {C5, 0x0609C4B8}, {C6, 0x0609C4BE}, {FS, P}},
         168,
         27,
         1,
         0x38000,
         J,
         J,
         J,
         J,
         J,
         J,
         true},
        {"171",
         0x0609C518,
         {{CC, 0x0609C522}, {C5, 0x0609C528}, {C6, 0x0609C52E}, {FS, P}},
         171,
         27,
         1,
         0x30000,
         J,
         J,
         J,
         J,
         J,
         J,
         true},
        {"169",
         0x0609C550,
         {{CC, 0x0609C55A}, {C5, 0x0609C560}, {C6, 0x0609C566}, {FS, P}},
         169,
         28,
         0,
         0x40000,
         J,
         0xFFFFC000,
         J,
         J,
         J,
         J,
         true},
        {"216",
         0x0609C58E,
         {{C5, 0x0609C5A0}, {C6, 0x0609C5A6}},
         216,
         29,
         0,
         0x80000,
         J,
         J,
         J,
         0,
         J,
         0,
         false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dasher_rig r;
        // Starts at 1, which no row expects, so the check at the end fails if the reset is never
        // called.
        uint32_t carry_seen = 1;
        // Takes the place of the rig's stub for this address, so it has to spoil R4 itself.
        r.f.stub(game::F_0606C5F0, [&](sh2_ctx &c) {
            carry_seen = r.f.get32(A + act::CARRY);
            c.r[4] = 0xDEADBEEFu;
        });
        // Marks every 32-bit word from VX up to and including MOTION_WORD. CARRY and HEIGHT are
        // marked separately below.
        for (uint32_t off = act::VX; off <= act::MOTION_WORD; off += 4) r.f.put32(A + off, J);
        r.f.put32(A + act::CARRY, J);
        r.f.put32(A + act::HEIGHT, J);
        r.f.put32(A + act::FLOOR, FLOOR);
        r.f.put8(A + act::CROUCH, 7);
        r.run(w.entry);
        EXPECT_EQ(r.called(), w.made);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(c.r[4], A) << gt_hex(c.addr);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.stance);
        EXPECT_EQ(r.f.get32(A + act::VX), w.vx);
        EXPECT_EQ(r.f.get32(A + act::VHEIGHT), w.vh);
        EXPECT_EQ(r.f.get32(A + act::AX), w.ax);
        EXPECT_EQ(r.f.get32(A + act::AHEIGHT), w.ah);
        // None of the starters may touch VDEPTH or MOTION_WORD, so these two have no column in the
        // table.
        EXPECT_EQ(r.f.get32(A + act::VDEPTH), J);
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), J);
        EXPECT_EQ(r.f.get32(A + act::CARRY), w.carry);
        EXPECT_EQ(r.f.get32(A + act::HEIGHT), w.height);
        EXPECT_EQ(carry_seen, w.carry_at_reset);
    }
}

// ---- Motion mode 27: X moves on frame 1 along the facing; action 18 once the animation ends.

TEST(St072Dasher, MotionMode27) {
    struct row {
        const char *name;
        // Only an end value of exactly 1 finishes the motion; the last row has 2 and must carry
        // on.
        uint8_t frame, facing, end;
        uint32_t x;
        bool ends;
    };
    // With X = 0x00500000 and VX = 0x00020000, facing 0 gives 0x00520000 and facing 1 gives
    // 0x004E0000. Facing 2 gives the same as 1: any facing tried here other than 0 turns the step
    // round. The move and the end are independent, so one call can do both.
    const row rows[] = {
        {"frame 0 stays", 0, 0, 0, 0x00500000, false},
        {"frame 1 forward", 1, 0, 0, 0x00520000, false},
        {"frame 1 facing 1", 1, 1, 0, 0x004E0000, false},
        {"frame 1 facing 2 moves back", 1, 2, 0, 0x004E0000, false},
        {"frame 2 stays", 2, 0, 0, 0x00500000, false},
        {"frame 1 and the end: both", 1, 0, 1, 0x00520000, true},
        {"frame 3 and the end", 3, 1, 1, 0x00500000, true},
        {"end flag 2 is no end", 1, 0, 2, 0x00520000, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dasher_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put32(A + act::X, 0x00500000);
        r.f.put32(A + act::VX, 0x00020000);
        r.run(st072::F_0609C602);
        EXPECT_EQ(r.f.get32(A + act::X), w.x);
        // When the animation has ended the routine leaves through F_0606AA36; otherwise it calls
        // nothing.
        EXPECT_EQ(r.called(), (w.ends ? calls{{game::F_0606AA36, P}} : calls{}));
        // Frame, facing, end flag and VX must come out as they went in, and on the rows that do
        // not move, X is checked above.
        r.f.expect_ram_only({{A + act::X, A + act::X + 4}});
    }
}

// ---- Motion step: the own modes 26 to 29, the common step for every other; the re-run at exactly 1.

TEST(St072Dasher, MotionStepByModeThenTheRerun) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        // Each own mode has its own call site, so the return point shows which branch ran. All
        // modes outside 26 to 29 share the one at 0x0609CBFA.
        calls made;
        uint8_t rerun_after;
    };
    // CS is the common step. CK is the control-check sequence, which the motion step runs once
    // more after the motion when the re-run flag asks for it.
    const uint32_t CS = game::F_0606943C, CK = st072::F_0609CB04;
    // Modes 25 and 30 sit just outside the own range, and 255 shows that the byte is not taken as
    // a negative number. A re-run flag of 1 gives the extra call and is set back to 0; 2 and 255
    // give no call and stay as they are.
    const row rows[] = {
        {"26", 26, 0, {{st072::F_0609C5C4, 0x0609CBD8}}, 0},
        {"27", 27, 0, {{st072::F_0609C602, 0x0609CBE0}}, 0},
        {"28", 28, 0, {{st072::F_0609C66C, 0x0609CBE8}}, 0},
        {"29", 29, 0, {{st072::F_0609C6CE, 0x0609CBF0}}, 0},
        {"0 common", 0, 0, {{CS, 0x0609CBFA}}, 0},
        {"25 common", 25, 0, {{CS, 0x0609CBFA}}, 0},
        {"30 common", 30, 0, {{CS, 0x0609CBFA}}, 0},
        {"255 common", 255, 0, {{CS, 0x0609CBFA}}, 0},
        {"re-run 1", 27, 1, {{st072::F_0609C602, 0x0609CBE0}, {CK, 0x0609CC06}}, 0},
        {"re-run 2 kept", 5, 2, {{CS, 0x0609CBFA}}, 2},
        {"re-run 255 kept", 5, 255, {{CS, 0x0609CBFA}}, 255},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // All four own motions and the control-check sequence belong to the module and would
        // otherwise run for real.
        dasher_rig r(
            {st072::F_0609C5C4, st072::F_0609C602, st072::F_0609C66C, st072::F_0609C6CE, st072::F_0609CB04});
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.run(st072::F_0609CBB4);
        EXPECT_EQ(r.called(), w.made);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(c.r[4], A) << gt_hex(c.addr);
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun_after);
    }
}

// ---- Reaction step: action 192 from 96 to 98 while +148 is negative on a new 0x0004; then 184 or the
// common reactions.

TEST(St072Dasher, ReactionStep) {
    // Two decisions follow each other: a possible escape through F_0606B144, then always one exit,
    // chosen by the reaction. The escape does not skip the exit, as the row with action 98 and
    // reaction 184 shows by making both calls.
    struct row {
        const char *name;
        uint8_t action;
        // Stored at +148 and tested by sign: 0x80000000 and 0xFFFFFFFF count as negative, while 0
        // and 1 do not.
        uint32_t ax;
        // Tested as a bit and not as a whole value: 0x0005 contains 0x0004 and escapes, 0x0003
        // does not.
        uint16_t pressed;
        uint8_t reaction;
        calls made;
    };
    const uint32_t B144 = game::F_0606B144, RX = game::F_06069540, R184 = st072::F_0609C474;
    const row rows[] = {
        {"96 escapes", 96, 0x80000000u, 0x0004, 0, {{B144, 0x0609CC4E}, {RX, P}}},
        {"98 escapes, then 184", 98, 0xFFFFFFFFu, 0x0005, 184, {{B144, 0x0609CC4E}, {R184, P}}},
        {"97 with +148 zero", 97, 0, 0x0004, 0, {{RX, P}}},
        {"97 with +148 positive", 97, 1, 0x0004, 3, {{RX, P}}},
        {"99", 99, 0x80000000u, 0x0004, 0, {{RX, P}}},
        {"95", 95, 0x80000000u, 0x0004, 0, {{RX, P}}},
        {"96 without 0x0004", 96, 0x80000000u, 0x0003, 0, {{RX, P}}},
        {"184 never reaches the common reactions", 16, 0, 0, 184, {{R184, P}}},
        {"183 does", 16, 0, 0, 183, {{RX, P}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dasher_rig r({st072::F_0609C474});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(st072::F_0609CC1C);
        EXPECT_EQ(r.called(), w.made);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(c.r[4], A) << gt_hex(c.addr);
        // The last callee is entered with the reaction in R0, zero-extended: 184 must arrive as
        // 0xB8 and not as 0xFFFFFFB8.
        EXPECT_EQ(r.f.calls.back().r[0], w.reaction);
    }
}

// ---- Command recognisers: the standard ones, then slots 8 and 9 from their tables.

TEST(St072Dasher, CommandRecognisers) {
    dasher_rig r;
    r.run(st072::F_0609C70C);
    EXPECT_EQ(r.called(),
              (calls{{game::F_0606CE6E, 0x0609C716}, {game::F_0606925C, 0x0609C720}, {game::F_0606925C, P}}));
    // Must be an ASSERT: the lines below index the records, and with fewer than three calls they
    // would read past the end of the vector.
    ASSERT_EQ(r.f.calls.size(), 3u);
    for (const call_rec &c : r.f.calls) EXPECT_EQ(c.r[4], A);
    // R5 carries the address of the command's table and R6 the slot number, and both must be set
    // afresh for the second call.
    EXPECT_EQ(r.f.calls[1].r[5], 0x06092E1Eu);
    EXPECT_EQ(r.f.calls[1].r[6], 8u);
    EXPECT_EQ(r.f.calls[2].r[5], 0x06092E42u);
    EXPECT_EQ(r.f.calls[2].r[6], 9u);
}

// ---- Control-check sequence.

TEST(St072Dasher, ControlCheckSequence) {
    // A pending reaction stops everything. Next comes the random draw, only for actions 22 and 23
    // outside an event, and last the checks chosen by the bits of CHECKS. The draw comes before
    // those bits are looked at: the dashing row has no bits set and still starts action 32.
    struct row {
        const char *name;
        // The bits of checks are not in running order. 0x01 selects G, 0x04 selects L, 0x02
        // selects C and 0x08 selects V, and they run as G, L, C, V. So 0x06 calls L and then C,
        // while 0x0A starts with C.
        uint8_t reaction, action, event, checks;
        // Action 32 starts when the low 11 bits of the draw are zero. 0x1800 and 0xF800 both give
        // 0 under the mask 0x7FF; 0x0400 leaves 0x400, so the sequence goes on.
        std::vector<uint32_t> draws;
        // Only the low byte of R0 counts, and any value in it other than 0 ends the sequence. 0x80
        // from C therefore keeps V from running, while 0x100 from L has a low byte of 0 and C
        // still runs.
        uint32_t long_dash, command;  // the R0 the two ending checks return
        calls made;
    };
    const uint32_t G = st072::F_0609C72E, L = st072::F_0609CABA, C = st072::F_0609C8C4, V = st072::F_0609CA48,
                   R32 = st072::F_0609C442;
    const row rows[] = {
        {"reaction pending", 1, 22, 0, 0x0F, {}, 0, 0, {}},
        {"walking, 1 in 2048", 0, 22, 0, 0x0F, {0x1800}, 0, 0, {{R32, P}}},
        {"dashing, 1 in 2048", 0, 23, 0, 0x00, {0xF800}, 0, 0, {{R32, P}}},
        {"walking, bit 0x400 drawn",
         0,
         22,
         0,
         0x0F,
         {0x0400},
         0,
         0,
         {{G, 0x0609CB56}, {L, 0x0609CB62}, {C, 0x0609CB76}, {V, 0x0609CB88}}},
        {"walking in an event: no draw", 0, 22, 1, 0x01, {}, 0, 0, {{G, 0x0609CB56}}},
        {"standing: no draw", 0, 16, 0, 0x08, {}, 0, 0, {{V, 0x0609CB88}}},
        {"long dash ends the sequence", 0, 16, 0, 0x0F, {}, 1, 0, {{G, 0x0609CB56}, {L, 0x0609CB62}}},
        {"long dash high byte only", 0, 16, 0, 0x06, {}, 0x100, 1, {{L, 0x0609CB62}, {C, 0x0609CB76}}},
        {"command ends the sequence", 0, 16, 0, 0x0A, {}, 0, 0x80, {{C, 0x0609CB76}}},
        {"bit 4 and up not tested", 0, 16, 0, 0xF0, {}, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // L and C are stubbed separately below because their R0 decides whether the sequence goes
        // on.
        dasher_rig r({G, V, R32});
        // The checks and the draw leave R4 changed too.
        r.f.stub(L, [&](sh2_ctx &c) { c.r[0] = w.long_dash, c.r[4] = 0xDEADBEEFu; });
        r.f.stub(C, [&](sh2_ctx &c) { c.r[0] = w.command, c.r[4] = 0xDEADBEEFu; });
        int drawn = 0;
        // An unplanned draw returns 0, which would start action 32, so it shows in the call list
        // as well as in the count.
        r.f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            c.r[0] = drawn < (int)w.draws.size() ? w.draws[drawn] : 0;
            ++drawn;
            c.r[4] = 0xDEADBEEFu;
        });
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        // This flag lies outside the object, so the rig's clearing does not cover it and each row
        // writes it.
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(A + act::CHECKS, w.checks);
        r.run(st072::F_0609CB04);
        EXPECT_EQ(r.called(), w.made);
        EXPECT_EQ(drawn, (int)w.draws.size());
        for (const call_rec &c : r.f.calls)
            if (c.addr != k0::F_06012336) {
                EXPECT_EQ(c.r[4], A) << gt_hex(c.addr);
            }
    }
}

// ---- Long-dash check: slot 8 facing 0 before slot 9 facing 1; the flag cleared after the setter.

TEST(St072Dasher, LongDashCheck) {
    // Only a flag of exactly 1 counts as completed. With both set, slot 8 is taken and slot 9
    // keeps its 1; the check starts at most one dash per run.
    struct row {
        const char *name;
        int8_t slot8, slot9;
        uint32_t r0;
        uint8_t facing, slot8_after, slot9_after;
    };
    const row rows[] = {
        {"none", 0, 0, 0, 7, 0, 0},
        {"slot 8", 1, 0, 1, 0, 0, 0},
        {"slot 9", 0, 1, 1, 1, 0, 0},
        {"both: 8 wins", 1, 1, 1, 0, 0, 1},
        {"2 is not completed", 2, 2, 0, 7, 2, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dasher_rig r;
        uint32_t flags_at_call = 0;
        r.f.stub(st072::F_0609C58E, [&](sh2_ctx &c) {
            // Packs both flags into one number, slot 8 in the high byte. With both set the setter
            // must see 0x0101, although slot 8 reads 0 once the check has returned.
            flags_at_call = r.f.get8(A + 322) << 8 | r.f.get8(A + 326);
            c.r[4] = 0xDEADBEEFu;
        });
        // 7 is neither of the facings the check writes, so both an expected 0 and an expected 1
        // prove a write. The setter is a stub, so the facing must come from the check itself.
        r.f.put8(A + act::FACING, 7);
        // The flag of slot n is at 290 + 4n: slot 8 at 322 and slot 9 at 326.
        // CommandAndAttackCheck uses the same spacing for slots 2 to 4, at 298, 302 and 306.
        r.f.put8(A + 322, (uint8_t)w.slot8);
        r.f.put8(A + 326, (uint8_t)w.slot9);
        EXPECT_EQ(r.run(st072::F_0609CABA), w.r0);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + 322), w.slot8_after);
        EXPECT_EQ(r.f.get8(A + 326), w.slot9_after);
        // Without a setter call flags_at_call stays 0, which would not match the row that holds 2
        // in both slots.
        if (w.r0 == 1) {
            EXPECT_EQ(flags_at_call, (uint32_t)((uint8_t)w.slot8 << 8 | (uint8_t)w.slot9));
        }
        EXPECT_EQ(r.callees(), (w.r0 ? std::vector<uint32_t>{st072::F_0609C58E} : std::vector<uint32_t>{}));
    }
}

// ---- Command and attack check: the dashes of slots 2 to 4, then the ground attacks.

TEST(St072Dasher, CommandAndAttackCheck) {
    // The first match wins: slot 2, slot 3, slot 4, then an attack chosen by the held direction
    // and the press. Action 23 skips slots 2 and 3, and action 24 skips slot 4. A skipped or
    // unreached slot keeps its flag.
    struct row {
        const char *name;
        uint8_t action;
        uint8_t s2, s3, s4;
        // The direction is held & 0xF0, so 0x0100 still counts as none. Of the presses, 0x0001 is
        // looked at before 0x0004, which is why 0x0005 gives the 0x0001 attack.
        uint16_t held, pressed;
        uint32_t setter;  // 0: none
        uint32_t ret;
        uint8_t facing, s2_after, s3_after, s4_after;
    };
    const uint32_t D = st072::F_0609C3D2, H = st072::F_0609C408;
    // Without 0x20, the check attacks only with no direction, 0x80 alone or 0x40 alone; 0x10, 0x90
    // and 0xC0 start nothing. With 0x20 alone it takes one pair of attacks. With 0x20 and more,
    // the extra bits do not matter: 0xA0, 0x60 and 0xF0 all lead to the 171 and 169 starters.
    const row rows[] = {
        {"slot 2", 16, 1, 0, 0, 0, 0, D, 0x0609C8F8, 0, 0, 0, 0},
        {"slots 2 and 3: 2 wins", 16, 1, 1, 1, 0, 0, D, 0x0609C8F8, 0, 0, 1, 1},
        {"slot 3", 16, 0, 1, 0, 0, 0, D, 0x0609C910, 1, 0, 0, 0},
        {"slot 4 keeps the facing", 16, 0, 0, 1, 0, 0, H, 0x0609C94A, 7, 0, 0, 0},
        {"action 23: only the hop", 23, 1, 1, 1, 0, 0, H, 0x0609C94A, 7, 1, 1, 0},
        {"action 24: no hop", 24, 0, 0, 1, 0, 0x0004, game::F_0606AF0C, 0x0609C97E, 7, 0, 0, 1},
        {"action 24: the dashes", 24, 0, 1, 1, 0, 0, D, 0x0609C910, 1, 0, 1 - 1, 1},
        {"no direction, 0x0001", 16, 0, 0, 0, 0x0000, 0x0001, game::F_0606AF70, 0x0609C970, 7, 0, 0, 0},
        {"no direction, both: 0x0001", 16, 0, 0, 0, 0x0100, 0x0005, game::F_0606AF70, 0x0609C970, 7, 0, 0, 0},
        {"no direction, 0x0004", 16, 0, 0, 0, 0x0000, 0x0004, game::F_0606AF0C, 0x0609C97E, 7, 0, 0, 0},
        {"0x80, 0x0001", 16, 0, 0, 0, 0x0080, 0x0001, game::F_0606AFA2, 0x0609C998, 7, 0, 0, 0},
        {"0x40, 0x0004", 16, 0, 0, 0, 0x0040, 0x0004, game::F_0606AF3E, 0x0609C9A6, 7, 0, 0, 0},
        {"0x20, 0x0001", 16, 0, 0, 0, 0x0020, 0x0001, game::F_0606B058, 0x0609C9EE, 7, 0, 0, 0},
        {"0x20, 0x0004", 16, 0, 0, 0, 0x0020, 0x0004, st072::F_0609C4A8, 0x0609C9FA, 7, 0, 0, 0},
        {"0xA0, 0x0001", 16, 0, 0, 0, 0x00A0, 0x0001, st072::F_0609C518, 0x0609CA12, 7, 0, 0, 0},
        {"0x60, 0x0004", 16, 0, 0, 0, 0x0060, 0x0004, st072::F_0609C550, 0x0609CA1E, 7, 0, 0, 0},
        {"0xF0, both: 171", 16, 0, 0, 0, 0x00F0, 0x0005, st072::F_0609C518, 0x0609CA12, 7, 0, 0, 0},
        {"0x10 starts nothing", 16, 0, 0, 0, 0x0010, 0x0005, 0, 0, 7, 0, 0, 0},
        {"0x90 starts nothing", 16, 0, 0, 0, 0x0090, 0x0005, 0, 0, 7, 0, 0, 0},
        {"0xC0 starts nothing", 16, 0, 0, 0, 0x00C0, 0x0005, 0, 0, 7, 0, 0, 0},
        {"0x80 without a press", 16, 0, 0, 0, 0x0080, 0x0002, 0, 0, 7, 0, 0, 0},
        {"0xA0 without a press", 16, 0, 0, 0, 0x00A0, 0x0000, 0, 0, 7, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dasher_rig r({D, H, st072::F_0609C4A8, st072::F_0609C518, st072::F_0609C550});
        // The three flags add up to at most 3, so 0xFF can only mean that the setter was not
        // called.
        uint32_t flag_at_call = 0xFF;
        if (w.setter == D || w.setter == H)
            r.f.stub(w.setter, [&](sh2_ctx &c) {
                // The sum shows that the flag is cleared after the setter returns: with slots 2, 3
                // and 4 all set it is 3 during the call, and the check then leaves 0, 1, 1.
                flag_at_call = r.f.get8(A + 298) + r.f.get8(A + 302) + r.f.get8(A + 306);
                c.r[4] = 0xDEADBEEFu;
            });
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, 7);
        r.f.put8(A + 298, w.s2);
        r.f.put8(A + 302, w.s3);
        r.f.put8(A + 306, w.s4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        // Filled beforehand so that bytes the check writes can be told from bytes it leaves alone.
        r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x5A);
        const uint32_t r0 = r.run(st072::F_0609C8C4);
        EXPECT_EQ(r0, w.setter ? 1u : 0u);
        calls made;
        if (w.setter) made.push_back({w.setter, w.ret});
        // This attack alone has a second call after its setter, which hands over the box request.
        if (w.setter == game::F_0606AF3E) made.push_back({game::F_0606E0E0, 0x0609C9DA});
        EXPECT_EQ(r.called(), made);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(c.r[4], A) << gt_hex(c.addr);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + 298), w.s2_after);
        EXPECT_EQ(r.f.get8(A + 302), w.s3_after);
        EXPECT_EQ(r.f.get8(A + 306), w.s4_after);
        if (w.setter == D || w.setter == H) {
            EXPECT_EQ(flag_at_call, (uint32_t)(w.s2 + w.s3 + w.s4));
        }
        if (w.setter == game::F_0606AF3E) {
            EXPECT_EQ(r.f.calls.back().r[5], game::BOX_REQUEST);
            // The first four bytes must keep the fill; the check writes the twenty after them.
            EXPECT_EQ(r.f.get_bytes(game::BOX_REQUEST, 24),
                      (std::vector<uint8_t>{0x5A, 0x5A, 0x5A, 0x5A, 184, 26, 0, 8, 0xFF, 0xE2, 0, 0,
                                            0,    32,   0,    4,    0,   8,  0, 0, 0,    0,    0, 0}));
        } else {
            // The word at +4 is the first one the box path writes, so finding the fill there shows
            // that no request was made.
            EXPECT_EQ(r.f.get32(game::BOX_REQUEST + 4), J);
        }
    }
}

// The continuation of the held 0x20 (R7 = held, R5/R4 = the presses, R11 = 1, R13 = 0, the frame pushed).
TEST(St072Dasher, CommandCheckContinuation) {
    // Enters the routine part-way, so the test has to supply the registers and the pushed frame
    // that the start of the check would have left.
    struct row {
        const char *name;
        uint32_t held, p1, p4, setter;
    };
    // The held value may arrive sign-extended: 0xFFFFFFA0 must act like 0xA0. In the first row
    // both presses are set but 0x20 is not, so nothing starts and R0 is 0.
    const row rows[] = {{"0x20 clear", 0x80, 1, 4, 0},
                        {"p1", 0x60, 1, 4, st072::F_0609C518},
                        {"p4", 0xFFFFFFA0u, 0, 4, st072::F_0609C550},
                        {"no press", 0xA0, 0, 0, 0}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dasher_rig r({st072::F_0609C518, st072::F_0609C550});
        // The frame as the check's start pushed it: R14, R13, R12, R11, PR.
        for (int reg = 14; reg >= 11; --reg) r.f.push_arg(0x51000000u + reg);
        // PR goes on last, so it is on top of the stack. Each saved register got its own number in
        // the low byte, for example 0x5100000E for R14, so registers restored in the wrong order
        // show.
        r.f.push_arg(0x0609ABCDu);
        r.f.c.r[14] = A;
        r.f.c.r[7] = w.held;
        r.f.c.r[5] = w.p1;
        r.f.c.r[11] = 1;
        r.f.c.r[12] = w.held & 0xF0u;
        r.f.c.r[13] = 0;
        // The rig's run() cannot be used here: it would load A into R4, which at this entry holds
        // the second press.
        r.f.calls.clear();
        r.f.c.r[4] = w.p4;
        // The address at which execution stopped must be the PR from the pushed frame, meaning the
        // routine returned to its caller's caller and not to the sentinel.
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609C9FEu)), gt_hex(0x0609ABCDu));
        EXPECT_EQ(r.f.c.r[0], w.setter ? 1u : 0u);
        EXPECT_EQ(r.f.c.r[14], 0x5100000Eu);
        EXPECT_EQ(r.f.c.r[11], 0x5100000Bu);
        // The stack pointer is back at the top, so all five pushed words were taken off.
        EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(r.callees(), (w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{}));
    }
}

// ---- Velocity-keeping attack check.

TEST(St072Dasher, VelocityKeepingAttacks) {
    // Held 0x20 chooses between two pairs of attacks and the press chooses within the pair, 0x0001
    // before 0x0004. Other direction bits make no difference: 0xA0 with both presses starts the
    // same attack as 0x20 with 0x0001.
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t setter, ret;
    };
    const row rows[] = {
        {"0x20, p1", 0x20, 0x01, game::F_0606B122, 0x0609CA6A},
        {"0x20, both", 0xA0, 0x05, game::F_0606B122, 0x0609CA6A},
        {"0x20, p4", 0x20, 0x04, game::F_0606B0DE, 0x0609CA7C},
        {"no 0x20, p1", 0x80, 0x01, game::F_0606B100, 0x0609CA8E},
        {"no 0x20, p4", 0x00, 0x04, game::F_0606B0BC, 0x0609CAA0},
        {"no press", 0x20, 0x02, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dasher_rig r;
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        EXPECT_EQ(r.run(st072::F_0609CA48), w.setter ? 1u : 0u);
        EXPECT_EQ(r.called(), (w.setter ? calls{{w.setter, w.ret}} : calls{}));
        for (const call_rec &c : r.f.calls) EXPECT_EQ(c.r[4], A);
    }
}

// ---- Ground control check (the code ST051.BIN's move-input check holds): the first rule that applies.

TEST(St072Dasher, GroundControlCheck) {
    // Each row is built so that a later rule would often fit too, which makes the table a check of
    // the order as well as of the conditions. Changing the order of the rules changes which setter
    // these rows reach.
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t setter;
        uint8_t facing_after;
    };
    // 0x8012 also holds the guard and jump bits, yet the plane rule wins. 0x0032 holds 0x02, 0x10
    // and 0x20: guard comes before jump, and within guard 0x10 comes before 0x20. 0x0090 jumps
    // although 0x80 alone would walk.
    const row rows[] = {
        {"plane 0x8000", 0x8012, 16, 0, 0, game::F_0606C25C, 0},
        {"plane 0x0800", 0x0800, 16, 0, 0, game::F_0606C25C, 0},
        {"guard 42", 0x0032, 16, 0, 0, game::F_0606AE20, 0},
        {"guard 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard 40", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x0090, 16, 0, 0, game::F_0606AB4E, 0},
        {"no jump in 25", 0x0010, 25, 0, 0, 0, 0},
        {"turn from 0", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"turn from 1", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"no turn in 17", 0x0040, 17, 0, 0, 0, 0},
        {"crouched turn", 0x0060, 16, 0, 1, game::F_0606AAF4, 1},
        {"crouched turn in 17", 0x0060, 17, 0, 1, game::F_0606AAF4, 1},
        {"no crouched turn in 19", 0x0060, 19, 0, 1, 0, 0},
        {"facing 2 never turns", 0x00C0, 16, 2, 0, 0, 2},
        {"crouch", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"no crouch in 20", 0x0020, 20, 0, 0, 0, 0},
        {"21 skips the rise and walk", 0x0000, 21, 0, 1, 0, 0},
        {"rise", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"walk facing 0", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk facing 1", 0x0040, 16, 1, 0, game::F_0606AB1C, 1},
        {"no walk with 0x90", 0x0190, 25, 0, 0, 0, 0},
        {"no walk from 18", 0x0080, 18, 0, 0, 0, 0},
        {"stand from 22", 0x0100, 22, 0, 0, game::F_0606AA00, 0},
        {"no stand with a direction", 0x0080, 22, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dasher_rig r;
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.crouch);
        r.run(st072::F_0609C72E);
        // The setter is always reached by a jump, so its return point is P and at most one can run
        // in a pass.
        EXPECT_EQ(r.called(), (w.setter ? calls{{w.setter, P}} : calls{}));
        // Rows without a setter leave the record list empty, and back() on an empty vector is
        // undefined.
        if (w.setter) {
            EXPECT_EQ(r.f.calls.back().r[4], A);
        }
        // The setters are stubs, so a changed facing was written by the check itself before it
        // left for the turn.
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

}  // namespace
