// The special fighter's per-frame routines: the recognisers' tables, the reaction step, the check
// dispatcher's order and stops, the motion dispatcher, the four move checks' rules, and the setters of
// its own (the back hop in two halves, the hop attack, the knock to the floor, the charged blast).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/st102/st102.h"
#include "st102_rig.h"

namespace {

// Runs the fighter's check, dispatch and setter routines one at a time on a cleared 440-byte
// record, with the routines they call replaced by stubs. special_rig installs the stubs, and its
// run method enters a routine, returns the callees in order and checks the registers and the
// stack. The tests set a few fields of the record, compare the call list with a row, then look at
// the fields the routine should have changed or left alone. Stubs can be replaced after
// construction, which the dispatcher and command tests use to choose answers or look at the record
// in the middle of a call.
constexpr uint32_t ACTOR = 0x060C1000u;
constexpr uint32_t SLOT = act::COMMANDS + 2;  // the completed flag of slot s at SLOT + 4s

// Several stubs keep a pointer to this object and read its answer fields when called, so the
// fields may be set after construction but the rig must not be copied or moved.
struct special_rig {
    guest_fixture f{&st102_module};
    uint32_t command_r0 = 0, ground_r0 = 0, points_r0 = 0;  // what the stood-in callees answer
    uint32_t seen_r14 = 0;                                  // the word the basic check's stop popped
    explicit special_rig(bool own_setters_stubbed = true) {
        f.fill(ACTOR, ACTOR + 440, 0);
        f.stub(game::F_0606D428, [this](sh2_ctx &c) { c.r[0] = points_r0; });
        // Really clears bytes 136 to 159, where the speeds and the motion word lie. A setter that
        // wrote its speeds before this call would lose them, and a stub that did nothing would
        // hide that.
        f.stub(game::F_0606C612, [this](sh2_ctx &c) { f.fill(c.r[4] + 136, c.r[4] + 160, 0); });
        for (uint32_t a : {st102::F_06099DF0, st102::F_06099F08, st102::F_06099F6C, st102::F_0609A1F4,
                           st102::F_06099AF6, st102::F_06099BDE, st102::F_06099C70, st102::F_06099CBA,
                           st102::F_06099CEE, st102::F_06099D22, st102::F_06099D50})
            f.stub(a);
        // The basic check's stop pops the R14 it finds pushed, as its own code does.
        f.stub(st102::F_0609A860, [this](sh2_ctx &c) {
            // The stop routine is entered with one word still on the stack. Taking it off here
            // keeps the stack level, and saving it lets the test see that it was the caller's R14.
            seen_r14 = f.get32(c.r[15]);
            c.r[14] = seen_r14;
            c.r[15] += 4;
        });
        // Left out when the test enters these four setters themselves, so that their real code
        // runs.
        if (own_setters_stubbed)
            for (uint32_t a : {st102::F_06099B28, st102::F_06099B62, st102::F_06099BAA, st102::F_06099DB4})
                f.stub(a);
        for (uint32_t a :
             {game::F_0606CE6E, game::F_0606925C, game::F_0606B144, game::F_06069540, game::F_0606943C,
              game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4, game::F_0606AB4E,
              game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C,
              game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606B058, game::F_0606AFD4,
              game::F_0606E0E0, game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC,
              game::F_0606C55E, game::F_0606C5F0, game::F_0606C62E, game::F_0606C66E, game::F_0606AA00})
            f.stub(a);
    }
    // The four checks stood in, the command and ground checks answering as set.
    void stub_checks() {
        // Each answer is read at call time, so a row can set command_r0 and ground_r0 after this.
        f.stub(st102::F_0609AA8A, [this](sh2_ctx &c) { c.r[0] = command_r0; });
        f.stub(st102::F_0609A86A, [this](sh2_ctx &c) { c.r[0] = ground_r0; });
        f.stub(st102::F_0609A6BA);
        f.stub(st102::F_0609A9E0);
    }
    // Enters a routine with the record in R4 and returns the addresses it called, in order. The
    // register and stack rules checked here hold for all the routines tested, so the tests need
    // not repeat them.
    std::vector<uint32_t> run(uint32_t entry) {
        for (int k = 8; k <= 14; ++k) f.c.r[k] = 0xA5A50000u + (uint32_t)k;
        const uint32_t sp = f.c.r[15];
        f.c.r[4] = ACTOR;
        f.run(entry);
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) {
            v.push_back(c.addr);
            // Each callee works on the same record, so R4 must be set again wherever an earlier
            // call could have overwritten it.
            EXPECT_EQ(c.r[4], ACTOR) << gt_hex(c.addr);
        }
        // Without a tail call the routine returns by itself, so the stack pointer and R14 are
        // compared after the run.
        if (f.calls.empty() || f.calls.back().pr != SH2_SENTINEL_PR) {
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
            EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        } else {
            const call_rec &t = f.calls.back();  // a tail call: the frame popped at the jump
            // At a tail jump the stack must already be level, because the callee returns directly
            // to the outer caller. The stop routine is the exception: it expects R14 still pushed,
            // four bytes lower.
            EXPECT_EQ(gt_hex(t.r[15]), gt_hex(t.addr == st102::F_0609A860 ? sp - 4 : sp));
        }
        return v;
    }
};

TEST(St102SpecialFighter, RecognisersAndReactionStep) {
    {
        special_rig r;
        // One call of the first routine, then seven of the recogniser, each with its own table in
        // R5 and its slot in R6.
        std::vector<uint32_t> want(8, game::F_0606925C);
        want[0] = game::F_0606CE6E;
        EXPECT_EQ(r.run(st102::F_0609A66C), want);
        const uint32_t tables[] = {0x06092C50, 0x06092CEC, 0x06092CFE, 0x06092D52,
                                   0x06092D82, 0x06092E96, 0x06092EAE};
        // Slot 9 has no table here, so the numbers jump from 8 to 10 and cannot be worked out from
        // the index.
        const uint32_t slots[] = {8, 10, 11, 12, 13, 14, 15};
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(gt_hex(r.f.calls[1 + k].r[5]), gt_hex(tables[k]));
            EXPECT_EQ(r.f.calls[1 + k].r[6], slots[k]);
        }
    }
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> want;
    };
    // The early end needs all three: an action from 96 to 98, a negative AX and the 0x0004 bit.
    // Actions 95 and 99 lie just outside the range, and an AX of 0 does not count as negative. The
    // reaction is a separate choice for the last call: 184 goes to the knock, while 0 and 183 go
    // to the common routine.
    const row rows[] = {
        {"97 sliding back, 0x0004 pressed: early end",
         97,
         0xFFFF0000,
         4,
         0,
         {game::F_0606B144, game::F_06069540}},
        {"96 likewise, then the knock", 96, 0x80000000, 5, 184, {game::F_0606B144, st102::F_06099BAA}},
        {"99 never", 99, 0xFFFF0000, 4, 0, {game::F_06069540}},
        {"95 never", 95, 0xFFFF0000, 4, 0, {game::F_06069540}},
        {"not sliding back", 97, 0, 4, 0, {game::F_06069540}},
        {"no press", 98, 0xFFFF0000, 1, 183, {game::F_06069540}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        special_rig r;
        r.f.put8(ACTOR + act::ACTION, w.action);
        r.f.put32(ACTOR + act::AX, w.ax);
        r.f.put16(ACTOR + act::PRESSED, w.pressed);
        r.f.put8(ACTOR + act::REACTION, w.reaction);
        EXPECT_EQ(r.run(st102::F_0609ACB0), w.want);
        // Both endings are jumps, so whichever routine comes last returns to the step's caller.
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
    }
}

TEST(St102SpecialFighter, Dispatchers) {
    const uint32_t B = st102::F_0609A6BA, CM = st102::F_0609AA8A, G = st102::F_0609A86A,
                   AIR = st102::F_0609A9E0;
    struct row {
        const char *name;
        uint8_t checks, reaction;
        uint32_t command_r0, ground_r0;
        std::vector<uint32_t> want;
    };
    // The value 15 turns on all four checks, 1 the basic one and 8 the air one. A move taken by
    // the command or ground check stops the pass, so that a later check cannot start a second move
    // over it. The answer is a byte: 0x100 has a low byte of 0 and lets the pass go on. A pending
    // reaction stops everything before the first check.
    const row rows[] = {
        {"no flags: nothing", 0, 0, 0, 0, {}},
        {"a pending reaction: nothing", 15, 1, 0, 0, {}},
        {"all, none taken", 15, 0, 0, 0, {B, CM, G, AIR}},
        {"a command move ends it", 15, 0, 1, 0, {B, CM}},
        {"only the low byte counts", 15, 0, 0x100, 0, {B, CM, G, AIR}},
        {"a ground attack ends it", 15, 0, 0, 1, {B, CM, G}},
        {"air only", 8, 0, 0, 0, {AIR}},
        {"basic only: its result unused", 1, 0, 1, 1, {B}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        special_rig r;
        r.f.put8(ACTOR + act::CHECKS, w.checks);
        r.f.put8(ACTOR + act::REACTION, w.reaction);
        r.stub_checks();
        r.command_r0 = w.command_r0, r.ground_r0 = w.ground_r0;
        EXPECT_EQ(r.run(st102::F_0609ABEC), w.want);
    }
    struct mrow {
        uint8_t mode, rerun;
        std::vector<uint32_t> want;
    };
    // Modes 26 to 29 have handlers of the fighter's own, while 2 and 30 go to the common one. The
    // rerun byte is compared with exactly 1: it then runs the checks once after the motion and is
    // cleared, while 2 is left as it is and runs nothing.
    const mrow modes[] = {
        {26, 0, {st102::F_06099DF0}}, {27, 0, {st102::F_06099F08}}, {28, 0, {st102::F_06099F6C}},
        {29, 0, {st102::F_0609A1F4}}, {30, 0, {game::F_0606943C}},  {2, 1, {game::F_0606943C, B}},
        {26, 2, {st102::F_06099DF0}},
    };
    for (const mrow &w : modes) {
        // Joins both inputs into one number for the failure message: mode 2 with rerun 1 prints
        // 21, mode 26 with rerun 2 prints 262.
        SCOPED_TRACE(w.mode * 10 + w.rerun);
        special_rig r;
        r.f.put8(ACTOR + act::MOTION, w.mode);
        r.f.put8(ACTOR + act::RERUN, w.rerun);
        // Turns on the basic check alone, so a rerun adds exactly one call to the list.
        r.f.put8(ACTOR + act::CHECKS, 1);
        r.stub_checks();
        EXPECT_EQ(r.run(st102::F_0609AC46), w.want);
        EXPECT_EQ(r.f.get8(ACTOR + act::RERUN), w.rerun == 1 ? 0u : w.rerun);
    }
}

// The basic-move check: the first rule that holds, by a tail call; the turns flip the facing.
TEST(St102SpecialFighter, BasicMoves) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, crouch, facing;
        uint32_t to;  // 0: returns
        uint8_t facing_after;
    };
    // Several rows satisfy more than one rule, and their order decides. Held 0x0012 has both guard
    // and jump bits and goes to a guard routine. Held 0x0040 with facing 0 points behind the
    // fighter, so it turns; the same bit with facing 1 walks. Crouching picks a different turn
    // routine, and with nothing held it is what makes the fighter stand up.
    const row rows[] = {
        {"depth change", 0x2000, 16, 0, 0, game::F_0606C25C, 0},
        {"guard wins over jump", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"low guard", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"no jump while jumping: the walk", 0x0090, 25, 0, 0, 0, 0},
        {"standing turn", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"crouching turn", 0x0080, 20, 1, 1, game::F_0606AAF4, 0},
        {"crouch", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"stand up", 0, 20, 1, 0, game::F_0606AA84, 0},
        {"walk", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk from action 1", 0x0040, 1, 0, 1, game::F_0606AB1C, 1},
        {"walk and down: no walk", 0x00A0, 20, 0, 0, 0, 0},
        {"stop walking", 0, 22, 0, 0, st102::F_0609A860, 0},
        {"nothing", 0, 16, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        special_rig r;
        r.f.put16(ACTOR + act::HELD, w.held);
        r.f.put8(ACTOR + act::ACTION, w.action);
        r.f.put8(ACTOR + act::CROUCH, w.crouch);
        r.f.put8(ACTOR + act::FACING, w.facing);
        const std::vector<uint32_t> got = r.run(st102::F_0609A6BA);
        // At most one callee is allowed, so a routine that went on to a second rule after its
        // first hit would fail.
        EXPECT_EQ(got, w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        if (w.to) {
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
        }
        if (w.to == st102::F_0609A860) {
            EXPECT_EQ(gt_hex(r.seen_r14), "A5A5000E") << "R14 still pushed";
        }
        // The turn rows flip the byte here although the turn routines are stubs, so the check
        // itself must write the facing.
        EXPECT_EQ(r.f.get8(ACTOR + act::FACING), w.facing_after);
    }
}

// The ground and air checks: the move started, R0, the slot cleared and the facing set.
TEST(St102SpecialFighter, GroundAndAirAttacks) {
    // Slot 0 means that no flag is set, so this table cannot describe a case for slot 0 itself.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed;
        uint8_t action, slot;  // a completed slot (0: none)
        uint32_t to;
        uint8_t facing;
    };
    const uint32_t GR = st102::F_0609A86A, AIR = st102::F_0609A9E0;
    // Where two rules could apply, the row shows the winner: pressed 5 has both buttons and takes
    // the 0x0001 move, held 0x00A0 takes the low attack and not the forward one, and the air guard
    // beats both buttons. Actions 23 and 24 block the run and the back hop in turn.
    const row rows[] = {
        {"slot 2: run to +X", GR, 0, 0, 16, 2, st102::F_06099AF6, 0},
        {"slot 3: run to -X", GR, 0, 0, 16, 3, st102::F_06099AF6, 1},
        {"running: no run, slot 2 kept", GR, 0, 0, 23, 2, 0, 1},
        {"running: the back hop", GR, 0, 0, 23, 4, st102::F_06099B28, 1},
        {"hopping: no back hop", GR, 0, 0, 24, 4, 0, 1},
        {"both buttons: the 0x0001 move", GR, 0, 5, 16, 0, game::F_0606AF70, 1},
        {"still, 0x0004", GR, 0, 4, 16, 0, game::F_0606AF0C, 1},
        {"forward, 0x0001", GR, 0x0080, 1, 16, 0, game::F_0606AFA2, 1},
        {"down, 0x0001", GR, 0x0020, 1, 16, 0, game::F_0606B058, 1},
        {"down and forward, 0x0004: low", GR, 0x00A0, 4, 16, 0, game::F_0606AFD4, 1},
        {"forward, no press", GR, 0x0040, 0, 16, 0, 0, 1},
        {"air guard", AIR, 0x0002, 5, 25, 0, game::F_0606AED8, 1},
        {"air, 0x0001", AIR, 0x0020, 1, 25, 0, game::F_0606B100, 1},
        {"air down, 0x0004", AIR, 0x0020, 4, 25, 0, game::F_0606B0DE, 1},
        {"air, 0x0004", AIR, 0, 4, 25, 0, game::F_0606B0BC, 1},
        {"air, nothing", AIR, 0x0020, 0, 25, 0, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        special_rig r;
        r.f.put16(ACTOR + act::HELD, w.held);
        r.f.put16(ACTOR + act::PRESSED, w.pressed);
        r.f.put8(ACTOR + act::ACTION, w.action);
        // Starting from facing 1 makes the run to +X show a change to 0. The run to -X expects 1,
        // which is also the starting value.
        r.f.put8(ACTOR + act::FACING, 1);
        if (w.slot) r.f.put8(ACTOR + SLOT + 4 * w.slot, 1);
        EXPECT_EQ(r.run(w.entry), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        // R0 is what the dispatcher reads to decide whether to go on, so it must be 1 after a
        // started move and 0 otherwise.
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        if (w.slot) {
            // A flag is used up just when its move starts. In the running and hopping rows the
            // move is refused and the flag stays set for a later pass.
            EXPECT_EQ(r.f.get8(ACTOR + SLOT + 4 * w.slot), w.to ? 0u : 1u);
        }
        EXPECT_EQ(r.f.get8(ACTOR + act::FACING), w.facing);
    }
    // The hop attack: its setter, then its hit box for reaction 184.
    special_rig r;
    // Forward with 0x0004 is tested apart from the table because it makes two calls and fills in a
    // hit box request.
    r.f.put16(ACTOR + act::HELD, 0x0040);
    r.f.put16(ACTOR + act::PRESSED, 4);
    // Fills all 24 bytes with a pattern, so bytes that the routine leaves alone can be recognised.
    r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
    EXPECT_EQ(r.run(GR), (std::vector<uint32_t>{st102::F_06099B62, game::F_0606E0E0}));
    EXPECT_EQ(r.f.c.r[0], 1u);
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    const uint32_t b = game::BOX_REQUEST;
    EXPECT_EQ(r.f.get8(b + 4), 184u);
    EXPECT_EQ(r.f.get8(b + 5), 26u);
    // Nine halfwords from +6 fill the request up to +24. They are compared as raw words, so 0xFFD0
    // stands for -48.
    const uint16_t halves[] = {8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(r.f.get16(b + 6 + 2 * k), halves[k]) << k;
    // The first word must keep the pattern: the check does not write it.
    EXPECT_EQ(gt_hex(r.f.get32(b)), "EEEEEEEE");
}

// The command-move check: slots in their order, the button bits before 0x1000, the facing written before
// the setter, the slot cleared after it, 1 also for a refused blast.
TEST(St102SpecialFighter, CommandMoves) {
    struct row {
        const char *name;
        std::vector<uint8_t> slots;
        uint16_t changed;
        uint32_t to;
        uint8_t cleared;  // the slot consumed
        uint8_t facing;
    };
    // Slots are tried in order before the buttons matter, so slot 1 wins over 8 and 14 over 15.
    // Changed 0x1001 starts the slow volley because bit 0x0001 is tested before 0x1000. For slots
    // 14 and 15 the slot also gives the facing, 0 or 1. Slot 8 has no move for 0x1000, so it stays
    // set and R0 is 0.
    const row rows[] = {
        {"slot 1", {1, 8}, 1, game::F_0606C55E, 1, 9},
        {"slot 8, 0x0001: low rising", {8}, 1, st102::F_06099BDE, 8, 9},
        {"slot 8, 0x0004: high rising", {8}, 4, st102::F_06099C70, 8, 9},
        {"slot 10, 0x0004", {10}, 4, st102::F_06099CEE, 10, 9},
        {"slot 14 with 0x1001: the slow volley", {14}, 0x1001, st102::F_06099D22, 14, 0},
        {"slots 14 and 15: 14 first", {14, 15}, 4, st102::F_06099D50, 14, 0},
        {"slot 15, 0x0001", {15}, 1, st102::F_06099D22, 15, 1},
        {"slot 15, 0x1000: the blast", {15}, 0x1000, st102::F_06099DB4, 15, 1},
        {"slot 14, 0x1000: the blast", {14, 15}, 0x1000, st102::F_06099DB4, 14, 0},
        {"0x1000 without slot 14 or 15", {8}, 0x1000, 0, 0, 9},
        {"nothing", {}, 5, 0, 0, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        special_rig r;
        // The value 9 is no real facing, so a row that still expects 9 proves that the byte was
        // not written.
        r.f.put8(ACTOR + act::FACING, 9);
        for (uint8_t s : w.slots) r.f.put8(ACTOR + SLOT + 4 * s, 1);
        r.f.put16(ACTOR + act::CHANGED, w.changed);
        // The setter sees the facing already written.
        if (w.to) r.f.stub(w.to, [&r, &w](sh2_ctx &) { EXPECT_EQ(r.f.get8(ACTOR + act::FACING), w.facing); });
        EXPECT_EQ(r.run(st102::F_0609AA8A), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        // The stubbed setters report nothing back, so the 1 comes from a setter having been called
        // and not from its success.
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        // Checks the other slots of the row too: taking slot 1 must leave slot 8 set.
        for (uint8_t s : w.slots)
            EXPECT_EQ(r.f.get8(ACTOR + SLOT + 4 * s), s == w.cleared ? 0u : 1u) << (int)s;
        EXPECT_EQ(r.f.get8(ACTOR + act::FACING), w.facing);
    }
}

// The setters of its own: the back hop and its second half, the hop attack, the knock to the floor and
// the charged blast (refused when GAME.BIN declines the 64 points).
TEST(St102SpecialFighter, OwnSetters) {
    struct row {
        const char *name;
        uint32_t entry, points_r0;
        std::vector<uint32_t> want;
        uint8_t action, motion;
        uint32_t vx, vh, ah, charge;
    };
    const uint32_t SET[] = {game::F_0606C5F0, game::F_0606C612};
    // Speeds are 16.16 fixed point: 0xFFFA0000 is -6.0, 0xFFFB8000 is -4.5 and 0x6000 is 0.375.
    // The record has facing 0, toward +X, so the negative VX of the back hop moves it backward,
    // while the hop attack goes forward at 3.0. Negative height speeds go up. Points answer 0x100
    // accepts the blast and 1 refuses it, as the low byte alone decides.
    const row rows[] = {
        {"back hop", st102::F_06099B28, 0, {SET[0], SET[1]}, 24, 21, 0xFFFA0000, 0xFFFB8000, 0x6000, 0},
        {"hop attack",
         st102::F_06099B62,
         0,
         {game::F_0606C62E, SET[0], SET[1], game::F_0606C66E},
         161,
         21,
         0x00030000,
         0xFFFE0000,
         0x1400,
         0},
        {"knocked to the floor", st102::F_06099BAA, 0, {SET[0], SET[1]}, 184, 2, 0, 0, 0, 0},
        {"charged blast", st102::F_06099DB4, 0x100, {game::F_0606D428, SET[0], SET[1]}, 221, 29, 0, 0, 0, 64},
        {"charged blast refused",
         st102::F_06099DB4,
         1,
         {game::F_0606D428},
         7,
         5,
         0x55555555,
         0x55555555,
         0x55555555,
         0x55555555},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Passing false keeps the four setters real; the routines they call are still stubs.
        special_rig r(false);
        r.points_r0 = w.points_r0;
        // Fills the same bytes that the clearing stub resets. A zero afterwards shows that the
        // clear was called, and 0x55555555 in the refused row shows that it was not.
        r.f.fill(ACTOR + 136, ACTOR + 160, 0x55);
        // Action 7, motion 5 and crouch 1 are starting values that an accepted move replaces. The
        // refused blast must keep all three, so the points have to be asked for before anything is
        // written.
        r.f.put8(ACTOR + act::ACTION, 7);
        r.f.put8(ACTOR + act::MOTION, 5);
        r.f.put8(ACTOR + act::CROUCH, 1);
        r.f.put8(ACTOR + act::AIR_JUMPS, 2);
        r.f.put32(ACTOR + act::CARRY, 0x1234);
        r.f.put32(ACTOR + act::FLOOR, 0x00400000);
        r.f.put32(ACTOR + act::HEIGHT, 0x00100000);
        EXPECT_EQ(r.run(w.entry), w.want);
        EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(ACTOR + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(ACTOR + act::CROUCH), w.points_r0 == 1 ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::MOTION_WORD)), gt_hex(w.charge));
        // Just the hop attack resets the air jump count; the other setters must leave the 2 in
        // place.
        EXPECT_EQ(r.f.get8(ACTOR + act::AIR_JUMPS), w.entry == st102::F_06099B62 ? 0u : 2u);
        // The knock puts the fighter on its floor by copying FLOOR into HEIGHT, 0x00400000 over
        // 0x00100000, and drops CARRY. The other moves start from the height they find.
        const bool floor = w.entry == st102::F_06099BAA;
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::HEIGHT)), floor ? "00400000" : "00100000");
        EXPECT_EQ(r.f.get32(ACTOR + act::CARRY), floor ? 0u : 0x1234u);
        if (w.entry == st102::F_06099DB4) {
            // The price asked for in R5 equals the charge stored in the motion word when the blast
            // is accepted.
            EXPECT_EQ(r.f.calls[0].r[5], 64u);
        }
    }
}

}  // namespace
