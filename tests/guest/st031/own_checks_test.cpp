// The input checks of the stage's first two own kinds: the movement checks (GAME.BIN's basic actions
// from the held pad), the ground action checks (commands of slots 2 to 4, then the buttons with the held
// directions) and the airborne attack checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "own_rig.h"

namespace {

// Feeds pad words, command flags and an action number to the stage's input checks and compares
// which setter they choose. The runners load a row into a fresh rig, stub the candidate setters,
// call the check by its address and inspect the call log, registers and guest memory. Actor fields
// are reached by offset: action at +86, facing at +187, low stance at +272, the completed flag of
// slot s at +290 + 4 * s, the held pad at +418 and the pressed buttons at +420.
constexpr uint32_t A = OWN_ACTOR;

// The setters a movement check may choose from, stubbed together so that a wrong choice appears in
// the log.
const uint32_t BASIC[] = {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                          game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                          game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00};

// One movement case: the state before the run, the single setter expected and the facing
// afterwards. In the held word 0x0010 is up, 0x0020 down, 0x0040 smaller X and 0x0080 larger X;
// facing 0 looks toward larger X and facing 1 toward smaller X.
struct move_row {
    const char *name;
    uint8_t action, facing, low;
    uint16_t held;
    uint32_t setter;  // 0: nothing
    uint8_t facing_after;
};

void run_movement(uint32_t entry, const move_row &r) {
    SCOPED_TRACE(r.name);
    own_rig g;
    g.f.put8(A + 86, r.action);
    g.f.put8(A + 187, r.facing);
    g.f.put8(A + 272, r.low);
    g.f.put16(A + 418, r.held);
    for (uint32_t s : BASIC) g.f.stub(s);
    g.run(entry);
    EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
    if (r.setter) {
        // The setter sees the return address the check was entered with, so it returns straight to
        // the check's caller.
        EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(g.f.entry.pr));  // a tail jump
    }
    g.expect_r4();
    EXPECT_EQ(g.f.get8(A + 187), r.facing_after);
    // The range is half open, so the facing byte is the one place in guest memory the check may
    // change.
    g.f.expect_ram_only({{A + 187, A + 188}});
}

TEST(St031OwnChecks, FirstKindMovement) {
    // A turn writes the new facing in the check itself, since the setters are stubs here: 0x0040
    // at facing 0 leaves 1. The walk looks at the four direction bits only: 0x0088 & 0x00F0 =
    // 0x0080 still walks, while 0x00A0 crouches.
    const move_row rows[] = {
        {"depth bits win over the guard", 16, 0, 0, 0xA802, game::F_0606C25C, 0},
        {"guard with up", 16, 0, 0, 0x0012, game::F_0606AE20, 0},
        {"guard with down", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"guard with both: up first", 16, 0, 0, 0x0032, game::F_0606AE20, 0},
        {"guard alone", 16, 0, 0, 0x0002, game::F_0606ADC4, 0},
        {"jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"no jump while jumping", 25, 0, 0, 0x0010, 0, 0},
        {"turn toward smaller X", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"turn toward larger X", 16, 1, 0, 0x0080, game::F_0606AAAC, 0},
        {"no turn while turning, no walk from 17", 17, 0, 0, 0x0040, 0, 0},
        {"walk", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"walk from action 1", 1, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"toward larger X and down: the crouch first", 16, 0, 0, 0x00A0, game::F_0606AA5C, 0},
        {"walking stops", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"walking turns first", 22, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"low turn", 20, 0, 1, 0x0060, game::F_0606AAF4, 1},
        {"no low turn in action 19", 19, 1, 1, 0x00A0, 0, 1},
        {"crouching with down held: nothing", 20, 0, 1, 0x0020, 0, 0},
        {"crouching released: rise", 20, 0, 1, 0x0000, game::F_0606AA84, 0},
        {"rising with down again: crouch", 21, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"rising: no walk", 21, 0, 0, 0x0080, 0, 0},
        {"a facing of 2 never turns or walks", 16, 2, 0, 0x00C0, 0, 2},
        {"bits outside the direction group do not stop the walk", 16, 0, 0, 0x0088, game::F_0606AB1C, 0},
    };
    for (auto &r : rows) run_movement(0x0609BA70, r);
}

TEST(St031OwnChecks, SecondKindMovement) {
    // Here a walk needs the forward bit alone among the directions, while one opposite bit is
    // enough for a turn: 0x00A0 does nothing at facing 0 but turns at facing 1, where 0x0080 is
    // the opposite way. The low stance blocks both, but not the stop.
    const move_row rows[] = {
        {"depth bits during a turn", 17, 0, 0, 0x8000, game::F_0606C25C, 0},
        {"depth bits win over the jump", 25, 0, 0, 0x0810, game::F_0606C25C, 0},
        {"jump", 22, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"no jump while jumping", 25, 0, 0, 0x0010, 0, 0},
        {"facing 0 with 0x0090 jumps, never walks", 16, 0, 0, 0x0090, game::F_0606AB4E, 0},
        {"facing 0 with 0x00A0: nothing", 16, 0, 0, 0x00A0, 0, 0},
        {"turning: nothing", 17, 0, 0, 0x0040, 0, 0},
        {"turn on any opposite bit", 16, 1, 0, 0x00A0, game::F_0606AAAC, 0},
        {"walk", 16, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"walking stops", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
        {"walking the other way turns first", 22, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"low stance: no turn", 16, 1, 1, 0x0080, 0, 1},
        {"low stance: no walk", 16, 0, 1, 0x0080, 0, 0},
        {"low stance: a walk still stops", 22, 0, 1, 0x0000, game::F_0606AA00, 0},
        {"a facing of 2 never turns or walks", 16, 2, 0, 0x0040, 0, 2},
    };
    for (auto &r : rows) run_movement(0x0609C318, r);
}

// The slot that starts an action is cleared and a slot passed over stays set, which is why left is
// listed apart from flags.
struct ground_row {
    const char *name;
    uint8_t action;
    uint16_t held, pressed;
    std::vector<uint32_t> flags;  // completed slots set
    std::vector<uint32_t> calls;
    std::vector<uint32_t> left;  // completed slots still set after the run
    int facing;                  // -1: not written
    uint32_t r0;
};

void run_ground(uint32_t entry, const ground_row &r, std::vector<uint32_t> stubs) {
    SCOPED_TRACE(r.name);
    own_rig g;
    g.f.put8(A + 86, r.action);
    g.f.put16(A + 418, r.held);
    g.f.put16(A + 420, r.pressed);
    for (uint32_t s : {2u, 3u, 4u}) g.f.put8(A + 290 + 4 * s, 0);
    for (uint32_t s : r.flags) g.f.put8(A + 290 + 4 * s, 1);
    // The stubs leave R0 alone, so the R0 compared below is what the check itself returned.
    for (uint32_t s : stubs)
        g.f.stub(s, [](sh2_ctx &c) {
            c.r[4] = 0;
            c.r[5] = 0;
        });
    g.run(entry);
    EXPECT_EQ(g.called(), r.calls);
    // F_0606E0E0 runs after F_0606AF0C, whose stub has zeroed R4; its arguments are tested in
    // FirstKindDirectionAttackBox instead.
    for (auto &k : g.f.calls)
        if (k.addr != game::F_0606E0E0) {
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        }
    EXPECT_EQ(g.f.c.r[0], r.r0);
    for (uint32_t s : {2u, 3u, 4u}) {
        const bool left = std::find(r.left.begin(), r.left.end(), s) != r.left.end();
        EXPECT_EQ(g.f.get8(A + 290 + 4 * s), left ? 1u : 0u) << "slot " << s;
    }
    // 0xEE is what the byte holds when neither the row nor the check has written it.
    EXPECT_EQ(g.f.get8(A + 187), r.facing < 0 ? 0xEEu : (uint32_t)r.facing);
}

TEST(St031OwnChecks, FirstKindGroundActions) {
    const uint32_t RUN = st031::F_0609BE88, BACK = st031::F_0609BEEC;
    const std::vector<uint32_t> stubs{
        RUN, BACK, game::F_0606AF70, game::F_0606AF0C, game::F_0606B058, game::F_0606AFD4, game::F_0606E0E0};
    // Commands come before buttons. Slot 2 wins over slot 3 and sets facing 0, slot 3 sets facing
    // 1, and a run in progress (action 23) passes slot 2 over for slot 4. In action 24 slot 4 is
    // ignored and the buttons are read. 0x0001 wins when both buttons are down: 0x0005 gives 162,
    // not 160.
    const ground_row rows[] = {
        {"slots 2 and 3: the run toward larger X, slot 3 kept", 16, 0, 0, {2, 3}, {RUN}, {3}, 0, 1},
        {"slot 3: the run toward smaller X", 16, 0, 0, {3}, {RUN}, {}, 1, 1},
        {"running, slot 4: action 24", 23, 0, 0, {2, 4}, {BACK}, {2}, -1, 1},
        {"in action 24, slot 4 stays and the buttons decide",
         24,
         0,
         0x0001,
         {4},
         {game::F_0606AF70},
         {4},
         -1,
         1},
        {"one direction with both buttons: 162", 16, 0x0080, 0x0005, {}, {game::F_0606AF70}, {}, -1, 1},
        {"one direction, 0x0004: 160 and its box",
         16,
         0x0040,
         0x0004,
         {},
         {game::F_0606AF0C, game::F_0606E0E0},
         {},
         -1,
         1},
        {"two directions with down: 168", 16, 0x0060, 0x0004, {}, {game::F_0606AFD4}, {}, -1, 1},
        {"down, 0x0001: 170", 16, 0x0020, 0x0001, {}, {game::F_0606B058}, {}, -1, 1},
        {"nothing held, 0x0004: 160 without a box", 16, 0, 0x0004, {}, {game::F_0606AF0C}, {}, -1, 1},
        {"no button, no command", 16, 0x0080, 0, {}, {}, {}, -1, 0},
    };
    for (auto &r : rows) run_ground(0x0609BC12, r, stubs);
}

TEST(St031OwnChecks, FirstKindDirectionAttackBox) {
    own_rig g;
    // The marker 0x77 tells untouched bytes from written ones: the first four must keep it, and
    // the 20 from 0x06097940 up to 0x06097954 are rewritten.
    g.f.fill(0x0609793C, 0x0609793C + 24, 0x77);
    g.f.put8(A + 86, 16);
    g.f.put16(A + 418, 0x0040);
    g.f.put16(A + 420, 0x0004);
    for (uint32_t s : {2u, 3u, 4u}) g.f.put8(A + 290 + 4 * s, 0);
    g.stubs({game::F_0606AF0C, game::F_0606E0E0});
    g.run(0x0609BC12);
    ASSERT_EQ(g.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(g.f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(g.f.calls[1].r[5]), gt_hex(0x0609793C));
    EXPECT_EQ(g.f.get_bytes(0x0609793C, 24),
              (std::vector<uint8_t>{0x77, 0x77, 0x77, 0x77, 184, 26, 0, 8,  0xFF, 0xF8, 0, 0,
                                    0,    24,   0,    8,    0,   8,  0, 32, 0,    0,    0, 0}));
    // The actor itself must stay unchanged as well; storing the action is left to the stubbed
    // setter.
    g.f.expect_ram_only({{0x06097940, 0x06097954}});
}

TEST(St031OwnChecks, SecondKindGroundActions) {
    const uint32_t RUN = st031::F_0609C550, BACK = st031::F_0609C580;
    const std::vector<uint32_t> stubs{
        RUN, BACK, game::F_0606AF70, game::F_0606AF0C, st031::F_0609C5B4, st031::F_0609C5F2};
    // For a command, R0 is the offset of the flag that triggered it, 290 + 4 * slot: 298, 302 or
    // 306. A started action is therefore reported as nonzero, and as 1 only on the button paths.
    // Holding 0x0040 or 0x0080 turns an attack into a leap even with up and down, as 0x00B0 shows,
    // while up without either gives no attack.
    const ground_row rows[] = {
        {"slots 2 and 3: the run toward larger X, slot 3 kept", 16, 0, 0, {2, 3}, {RUN}, {3}, 0, 298},
        {"slot 3: the run toward smaller X", 16, 0, 0, {3}, {RUN}, {}, 1, 302},
        {"slot 4: action 24", 16, 0, 0, {4}, {BACK}, {}, -1, 306},
        {"running: slot 4, slots 2 and 3 kept", 23, 0, 0, {2, 3, 4}, {BACK}, {2, 3}, -1, 306},
        {"running: slots 2 and 3 are not looked at",
         23,
         0,
         0x0001,
         {2, 3},
         {game::F_0606AF70},
         {2, 3},
         -1,
         1},
        {"in action 24, slot 4 stays", 24, 0, 0x0004, {4}, {game::F_0606AF0C}, {4}, -1, 1},
        {"down alone: 162", 16, 0x0020, 0x0001, {}, {game::F_0606AF70}, {}, -1, 1},
        {"a direction: the leap 163 (0x0001 wins)", 16, 0x00B0, 0x0005, {}, {st031::F_0609C5B4}, {}, -1, 1},
        {"a direction: the leap 161", 16, 0x0040, 0x0004, {}, {st031::F_0609C5F2}, {}, -1, 1},
        {"up alone selects no attack", 16, 0x0010, 0x0005, {}, {}, {}, -1, 0},
        {"up and down select no attack", 16, 0x0030, 0x0001, {}, {}, {}, -1, 0},
        {"no button", 16, 0x0080, 0, {}, {}, {}, -1, 0},
    };
    for (auto &r : rows) run_ground(0x0609C408, r, stubs);
}

TEST(St031OwnChecks, AirborneAttacks) {
    // The first kind's check (0x0609BD5A) lets held down change the 0x0004 attack; the second
    // kind's (0x0609C4EE) ignores it. 0x0001 wins over 0x0004 in both, so pressed 0x0005 gives
    // F_0606B100.
    struct {
        uint32_t entry;
        uint16_t held, pressed;
        uint32_t setter;  // 0: nothing, R0 = 0
    } rows[] = {
        {0x0609BD5A, 0x0020, 0x0004, game::F_0606B0DE},
        {0x0609BD5A, 0x0000, 0x0004, game::F_0606B0BC},
        {0x0609BD5A, 0x0020, 0x0005, game::F_0606B100},
        {0x0609BD5A, 0x0000, 0x0001, game::F_0606B100},
        {0x0609BD5A, 0x0020, 0x0000, 0},
        {0x0609C4EE, 0x0020, 0x0004, game::F_0606B0BC},
        {0x0609C4EE, 0x0000, 0x0005, game::F_0606B100},
        {0x0609C4EE, 0x0000, 0x0002, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry) + " held " + gt_hex(r.held) + " pressed " + gt_hex(r.pressed));
        own_rig g;
        g.f.put16(A + 418, r.held);
        g.f.put16(A + 420, r.pressed);
        g.stubs({game::F_0606B0DE, game::F_0606B0BC, game::F_0606B100});
        g.run(r.entry);
        EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        g.expect_r4();
        EXPECT_EQ(g.f.c.r[0], r.setter ? 1u : 0u);
        // The empty list allows no change in guest memory: the check reads the actor and leaves
        // any storing to the setter.
        g.f.expect_ram_only({});
    }
}

TEST(St031OwnChecks, FirstKindUncalledCommandCheck) {
    // Slot 1 is tried before slot 11, and a value of 2 starts nothing, so being nonzero is not
    // enough. Just the flag that was used is cleared: with both set, slot 11 stays at 1.
    struct {
        uint8_t slot1, slot11;
        uint32_t setter, r0;
    } rows[] = {{1, 1, game::F_0606C55E, 1}, {0, 1, game::F_06081174, 1}, {2, 0, 0, 0}};
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.setter));
        own_rig g;
        g.f.put8(A + 294, r.slot1);
        g.f.put8(A + 334, r.slot11);
        g.stubs({game::F_0606C55E, game::F_06081174});
        g.run(0x0609BDF0);
        EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.c.r[0], r.r0);
        EXPECT_EQ(g.f.get8(A + 294), r.setter == game::F_0606C55E ? 0u : r.slot1);
        EXPECT_EQ(g.f.get8(A + 334), r.setter == game::F_06081174 ? 0u : r.slot11);
    }
}

}  // namespace
