// The scene script's actor step: the empty slot, the role table read from the image, each behaviour's
// calls, fields and follow-up role, the formation places of role 6, the thrown object and the messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "act_rig.h"
#include "guest/st091/st091.h"

namespace {

// Guest RAM laid out by hand so the blocks do not overlap: the actor fills 440 bytes from A, the
// script's record starts at REC, and P0 stands in slot 0 only in the thrown object's test. PARAMS
// is the block that test hangs on the actor for its height.
constexpr uint32_t A = 0x060C1000u, P0 = 0x060C1400u, REC = 0x060C3000u, PARAMS = 0x060C2000u;
constexpr uint32_t N = 0x060C4000u;  // the thrown object's record
constexpr uint32_t T = 0x01000000u;  // the target X (256.0)
// Addresses inside the module's own image. ROLES holds 12 halfwords and ends at 0x06099E28, which
// is also where role 2's behaviour starts (0x06099E02 + 38). PLACES has one halfword for each of
// slots 0 to 13.
constexpr uint32_t ROLES = 0x06099E10u, PLACES = 0x06099F0Cu, EDGE = 0x06097894u;
// Code offsets from 0x06099E02, indexed by role minus 2, so the table covers roles 2 to 13. Role
// 10, for example, takes entry 8, which is 946, and its code starts at 0x06099E02 + 946.
constexpr int16_t ROLE_VALUES[12] = {38, 58, 86, 134, 230, 456, 522, 648, 946, 960, 1058, 1138};
// The return address that marks the end of a guest run; the arrival test plants it in a hand-built
// frame and expects control to reach it.
const uint32_t P = SH2_SENTINEL_PR;

// One role byte per slot. Role 1 is what finished behaviours leave behind, and it runs nothing on
// later frames.
uint32_t role_at(uint32_t s) {
    return REC + 12 + s;
}
// One 32-bit word per slot, whose meaning depends on the role: a frame counter for roles 9 and 13,
// an X to face for role 2, an X to walk to for role 5 in slot 5, and the jump's result for role 7.
uint32_t word_at(uint32_t s) {
    return REC + 80 + 4 * s;
}

// Fixture for one step of one slot. The constructor puts the role table into the image and stubs
// the routines the behaviours call; a test then places the actor with slot(), may override stubs
// or fields, and steps with run(). Overrides must come after construction, and a field set on the
// actor must come before run().
struct rig {
    guest_fixture f{&st091_module};
    rig() {
        for (int k = 0; k < 12; ++k) f.put16(ROLES + 2 * k, (uint16_t)ROLE_VALUES[k]);
        for (uint32_t a :
             {game::F_06062810, game::F_0606C5F0, game::F_060627F0, game::F_06064B84, game::F_0606CCFC,
              game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_060627D0})
            f.stub(a);
        // Default answers of the stubs: the walk has not arrived (1, where 0 means arrived), the
        // jump returns 0, the message queue is empty, and the allocator hands out N. Tests that
        // need another outcome replace the stub.
        f.stub_ret(game::F_06062970, 1);
        f.stub_ret(game::F_06062876, 0);
        f.stub_ret(game::F_06064C34, 0);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, N);
        // The actor starts as 0x11 in every byte, so a field that was never written still reads
        // 0x11 or 0x11111111, and a field written with 0 can be told from an untouched one. The
        // record starts at zero, which means role 0 in the slots a test does not set.
        f.fill(A, A + 440, 0x11);
        f.fill(REC, REC + 256, 0);
        // Offset 56 of the record is the target X, which the behaviours read and role 8 also
        // moves.
        f.put32(REC + 56, T);
    }
    // Slot s holds the actor A with role r and slot word w.
    void slot(uint32_t s, int r, uint32_t w = 0) {
        f.put32(k0::STORY_ACTORS + 4 * s, A);
        f.put8(role_at(s), (uint32_t)r);
        f.put32(word_at(s), w);
    }
    // Runs one step from the script's entry: R4 is the slot, R5 the record, and R6 the message
    // index that role 12 uses. The default 0xFF selects no indexed message. The result is the
    // guest's R0.
    uint32_t run(uint32_t s, uint32_t index = 0xFF) {
        f.c.r[4] = s, f.c.r[5] = REC, f.c.r[6] = index;
        f.run(0x06099D80);
        return f.c.r[0];
    }
    // The called addresses in call order, so a test can compare the sequence as well as the set of
    // calls.
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St091SceneScript, EmptySlotReturnsMinusOneAndChangesNothing) {
    // These roles would each do something with a filled slot, so a quiet run shows that the actor
    // pointer is tested before the role is used. No actor pointer is stored for slot 4 here.
    for (int r : {2, 5, 9, 12, 13}) {
        SCOPED_TRACE(r);
        rig g;
        g.f.put8(role_at(4), (uint32_t)r);
        g.f.put32(word_at(4), 5);
        g.f.c.r[4] = 4, g.f.c.r[5] = REC, g.f.c.r[6] = 1;
        g.f.run(0x06099D80);
        EXPECT_EQ(g.f.c.r[0], 0xFFFFFFFFu);
        EXPECT_TRUE(g.f.calls.empty());
        // An empty list of ranges permits no RAM change, so the role byte and the slot word must
        // also be left as they were.
        g.f.expect_ram_only({});
    }
}

TEST(St091SceneScript, RolesOutsideTheTableRunNothing) {
    // Values on both sides of the valid range 2 to 13. The negative ones are stored as bytes 0xFF
    // and 0x80, so the range test has to hold for bytes with the top bit set; role 1 is the
    // finished state.
    for (int r : {0, 1, 14, 0x7F, -1, -128}) {
        SCOPED_TRACE(r);
        rig g;
        g.slot(3, r, 5);
        g.run(3);
        EXPECT_TRUE(g.f.calls.empty());
        g.f.expect_ram_only({});
    }
}

// The behaviour is the one whose offset the image's table holds: swapping two entries swaps the roles.
TEST(St091SceneScript, RoleTableIsReadFromTheImage) {
    rig g;
    // Role 13 uses entry 11. With role 10's offset stored there, the step must hold the guard and
    // leave the word at 5, where the walk would have counted it down to 4.
    g.f.put16(ROLES + 2 * (13 - 2), 946);  // role 13 now runs the guard behaviour
    g.slot(3, 13, 5);
    g.run(3);
    EXPECT_EQ(g.f.get8(A + act::BOX_MASK), 0xFFu);
    EXPECT_EQ(g.f.get16(A + act::HELD), 0x0002u);
    EXPECT_EQ(g.f.get32(word_at(3)), 5u);
    // An offset of no behaviour continues at its guest address.
    rig h;
    h.f.put16(ROLES, 100);
    // Offset 100 leads to 0x06099E66, which is the start of no behaviour. The miss is expected and
    // must be allowed beforehand; the recorded miss then proves that the table's value was used in
    // the address.
    h.f.allow_miss(0x06099E02u + 100);
    h.slot(3, 2);
    h.f.c.r[4] = 3, h.f.c.r[5] = REC, h.f.c.r[6] = 0xFF;
    h.f.run_raw(0x06099D80);  // the interpreted code owns the frame from there
    EXPECT_EQ(h.f.misses, (std::vector<uint32_t>{0x06099E02u + 100}));
}

// One expected step. The lists of bytes, halves and longs serve twice: they give the values the
// actor must hold afterwards, and they are the only actor bytes the step may change.
struct simple_row {
    std::string name;
    uint32_t slot;
    int role;
    uint32_t word;
    uint8_t action;  // the actor's action before
    std::vector<uint32_t> calls;
    int role_after;
    uint32_t word_after;
    std::vector<std::pair<uint32_t, uint32_t>> bytes, halves, longs;  // {offset, value} on the actor
};

// Behaviours that finish or repeat without needing a special stub. Rows that end in role 1 are
// done, while those that keep their role run again next frame. Slot 7 in role 4 is placed at the
// target plus 64.0, so 256.0 becomes 320.0, and the counter row still holds 0x80 on the frame
// where 1 drops to 0.
TEST(St091SceneScript, SimpleBehaviours) {
    const uint32_t RESET = game::F_0606C5F0, STOP = game::F_060627F0, FACE = game::F_06062810;
    // clang-format off
    const simple_row rows[] = {
        {"face once standing", 3, 2, 0x00420000, 16, {FACE}, 1, 0x00420000, {}, {}, {}},
        {"face waits while not standing", 3, 2, 0x00420000, 22, {}, 2, 0x00420000, {}, {}, {}},
        {"stop in action 3", 3, 3, 0, 0x11, {RESET, STOP}, 1, 0, {{act::ACTION, 3}, {act::MOTION, 2}}, {}, {}},
        {"slot 7 placed", 7, 4, 0, 0x11, {RESET}, 1, 0, {{act::ACTION, 1}, {act::FACING, 1}}, {}, {{act::X, T + 0x00400000}, {act::DEPTH, 0}}},
        {"other slots only done", 6, 4, 0, 0x11, {}, 1, 0, {}, {}, {}},
        {"guard held", 3, 10, 9, 0x11, {}, 10, 9, {{act::BOX_MASK, 0xFF}}, {{act::HELD, 2}}, {}},
        {"action 88", 3, 11, 0, 0x11, {RESET}, 1, 0, {{act::ACTION, 88}, {act::MOTION, 2}}, {}, {}},
        {"walk right counting", 3, 13, 2, 0x11, {}, 13, 1, {}, {{act::HELD, 0x80}}, {}},
        {"walk right ends at 0", 3, 13, 1, 0x11, {}, 1, 0, {}, {{act::HELD, 0x80}}, {}},
    };
    // clang-format on
    for (const simple_row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        g.slot(w.slot, w.role, w.word);
        // Written after slot() and before run(), since facing depends on it: action 16 counts as
        // standing and lets role 2 finish, while with 22 it waits.
        g.f.put8(A + act::ACTION, w.action);
        g.run(w.slot);
        EXPECT_EQ(g.order(), w.calls);
        for (const call_rec &c : g.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (!w.calls.empty() && w.calls[0] == FACE) {
            // The facing call takes its X from the slot word, not from the record's target, so
            // whichever behaviour hands over to role 2 must have stored an X there first.
            EXPECT_EQ(gt_hex(g.f.calls[0].r[5]), gt_hex(w.word));
        }
        EXPECT_EQ((int)g.f.get8(role_at(w.slot)), w.role_after);
        EXPECT_EQ(g.f.get32(word_at(w.slot)), w.word_after);
        // The role byte and the slot word may change in every row, because their final values are
        // checked just above. Each listed actor field then adds its own range, and a write
        // anywhere else fails the row.
        std::vector<ram_range> ok = {{role_at(w.slot), role_at(w.slot) + 1},
                                     {word_at(w.slot), word_at(w.slot) + 4}};
        for (auto [o, v] : w.bytes) {
            EXPECT_EQ(g.f.get8(A + o), v) << o;
            ok.push_back({A + o, A + o + 1});
        }
        for (auto [o, v] : w.halves) {
            EXPECT_EQ(g.f.get16(A + o), v) << o;
            ok.push_back({A + o, A + o + 2});
        }
        for (auto [o, v] : w.longs) {
            EXPECT_EQ(gt_hex(g.f.get32(A + o)), gt_hex(v)) << o;
            ok.push_back({A + o, A + o + 4});
        }
        g.f.expect_ram_only(ok);
    }
}

// Role 13 with 32 in the slot word walks 32 frames and is done on the 32nd.
TEST(St091SceneScript, WalkRightLastsTheWordsFrames) {
    rig g;
    g.slot(3, 13, 32);
    int frames = 0;
    // The limit of 40 ends the loop if the role never changes, so a broken countdown fails on the
    // frame count instead of hanging the test.
    while (g.f.get8(role_at(3)) == 13 && frames < 40) {
        g.run(3);
        ++frames;
    }
    EXPECT_EQ(frames, 32);
    EXPECT_EQ(g.f.get8(role_at(3)), 1u);
}

// Role 5 walks to a place that depends on the slot. Slot 0 stands 160.0 before the target, slots 1
// and 2 stand 96.0 before it, with slot 2 at depth 96.0. Slot 5 takes its X from the slot word,
// and its R6 is the target X less 96.0, here 0x00A00000.
TEST(St091SceneScript, WalkInToTheSlotsPlace) {
    struct row {
        uint32_t slot, word, x, z;
    };
    const row rows[] = {
        {0, 7, T - 0x00A00000, 0},
        {1, 7, T - 0x00600000, 0},
        {2, 7, T - 0x00600000, 0x00600000},
        {5, 0x00345678, 0x00345678, T - 0x00600000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.slot);
        for (uint32_t arrived : {0u, 1u}) {
            rig g;
            // R0 = 0 reports arrival. The stub also changes the record's target during the call,
            // so the value later found in the slot word shows that the target is read again after
            // the walk and not kept from before it.
            g.f.stub(game::F_06062970, [&](sh2_ctx &c) {
                c.r[0] = arrived ? 0 : 1;
                if (arrived) g.f.put32(REC + 56, 0x00777777);  // the target moved during the walk
            });
            g.slot(w.slot, 5, w.word);
            g.run(w.slot);
            ASSERT_EQ(g.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(g.f.calls[0].r[5]), gt_hex(w.x));
            EXPECT_EQ(gt_hex(g.f.calls[0].r[6]), gt_hex(w.z));
            // On arrival the slot goes to role 2 with the fresh target X in its word, so the actor
            // then faces the target. Until then role 5 stays and the word must survive, because
            // slot 5 reads its walking X from it on the next frame.
            EXPECT_EQ(g.f.get8(role_at(w.slot)), arrived ? 2u : 5u);
            EXPECT_EQ(g.f.get32(word_at(w.slot)), arrived ? 0x00777777u : w.word);
        }
    }
}

// 06099EC8: R3 into the slot word, role 2, the frame popped.
TEST(St091SceneScript, ArrivalEntry) {
    rig g;
    // Builds the frame by hand in push order. The last value, 0x66, is popped first into R6, then
    // the return address P, then R8 up to R14, so the first value pushed ends in R14.
    for (uint32_t v : {0x0A0A0A08u, 0x0A0A0A09u, 0x0A0A0A0Au, 0x0A0A0A0Bu, 0x0A0A0A0Cu, 0x0A0A0A0Du,
                       0x0A0A0A0Eu, P, 0x66u})
        g.f.push_arg(v);
    // Nine longs were pushed, so a balanced exit leaves R15 36 bytes higher.
    const uint32_t top = g.f.c.r[15] + 36;
    // The entry lies past the code that computes these registers, so they are supplied here: R3 is
    // the X to store, R9 the address of the slot word and R11 the address of the role byte.
    g.f.c.r[3] = 0x00ABCDEFu, g.f.c.r[9] = word_at(2), g.f.c.r[11] = role_at(2);
    EXPECT_EQ(g.f.run_raw(0x06099EC8), P);
    EXPECT_EQ(g.f.c.r[15], top);
    EXPECT_EQ(g.f.c.r[14], 0x0A0A0A08u);
    EXPECT_EQ(g.f.c.r[8], 0x0A0A0A0Eu);
    EXPECT_EQ(g.f.c.r[6], 0x66u);
    EXPECT_EQ(g.f.get32(word_at(2)), 0x00ABCDEFu);
    EXPECT_EQ(g.f.get8(role_at(2)), 2u);
}

// Role 6 picks a jump by the slot's entry in PLACES. Value 32, for instance, jumps to the target
// plus 96.0 at depth 96.0, which is X 0x01600000 here. The edge flag tells which X is left in the
// slot word for role 2 to face: the image's EDGE word or the target.
TEST(St091SceneScript, FormationJumps) {
    struct row {
        int16_t value;
        bool jump;
        uint32_t x, z;
        bool edge;
    };
    const row rows[] = {
        {32, true, T + 0x00600000, 0x00600000, true},
        {54, true, T, 0, true},
        {74, true, T + 0x00400000, 0, true},
        {102, true, T, 0x00600000, true},
        {126, true, T - 0x00800000, 0x00600000, false},
        {132, true, T - 0x00800000, 0, false},
        {138, true, T - 0x00800000, 0x00C00000, false},
        {144, true, T + 0x00800000, 0, false},
        {156, true, T + 0x00800000, 0x00600000, false},
        {168, true, T + 0x00800000, 0x00C00000, false},
        {182, false, 0, 0, false},
    };
    for (const row &w : rows) {
        // The first and the last slot of the 14-entry table, so both ends of the index range are
        // covered with the same value.
        for (uint32_t s : {0u, 13u}) {
            SCOPED_TRACE(::testing::Message() << w.value << " slot " << s);
            rig g;
            g.f.put16(PLACES + 2 * s, (uint16_t)w.value);
            g.f.put32(EDGE, 0x00055555);
            // The word starts at 9, so the check after the run shows that it was replaced even
            // where no jump is made.
            g.slot(s, 6, 9);
            g.run(s);
            if (w.jump) {
                ASSERT_EQ(g.order(), (std::vector<uint32_t>{game::F_06062876}));
                const call_rec &c = g.f.calls[0];
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(c.r[5]), gt_hex(w.x));
                EXPECT_EQ(gt_hex(c.r[6]), gt_hex(w.z));
                EXPECT_EQ(c.r[7], 0u);
            } else {
                EXPECT_TRUE(g.f.calls.empty());
            }
            EXPECT_EQ(g.f.get32(word_at(s)), w.edge ? 0x00055555u : T);
            EXPECT_EQ(g.f.get8(role_at(s)), 2u);
        }
    }
    // Slots past the table: no jump, the target X kept, role 2.
    rig g;
    // Slot 14 is one past the table's last entry. The step must not take a place from the halfword
    // behind the table, yet it still finishes by way of role 2 with the target X.
    g.f.put32(k0::STORY_ACTORS + 4 * 14, A);
    g.f.put8(role_at(14), 6);
    g.run(14);
    EXPECT_TRUE(g.f.calls.empty());
    EXPECT_EQ(g.f.get32(word_at(14)), T);
    EXPECT_EQ(g.f.get8(role_at(14)), 2u);
}

// Role 7 uses the slot word as its phase. While it is 0, the step asks for a jump to the target
// plus 128.0 at depth 96.0 and stores the result. Once it is nonzero no new jump is asked for, and
// role 6 follows as soon as the actor stands. A result of 0 leaves the phase at 0, so even a
// standing actor stays in role 7.
TEST(St091SceneScript, JumpOnRepeatsUntilTheJumpHasFrames) {
    struct row {
        const char *name;
        uint32_t word, jump_r0;
        uint8_t action;
        bool jumps;
        uint32_t word_after;
        uint8_t role_after;
    };
    const row rows[] = {
        {"one-frame jump: again next frame", 0, 0, 16, true, 0, 7},
        {"jump started, not standing yet", 0, 20, 22, true, 20, 7},
        {"jump started and standing", 0, 20, 16, true, 20, 6},
        {"in the air", 12, 0, 22, false, 12, 7},
        {"landed", 12, 0, 16, false, 12, 6},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        // Replaces the fixture's default of 0, since the returned value decides whether the word
        // leaves phase 0.
        g.f.stub_ret(game::F_06062876, w.jump_r0);
        g.slot(5, 7, w.word);
        g.f.put8(A + act::ACTION, w.action);
        g.run(5);
        if (w.jumps) {
            ASSERT_EQ(g.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(g.f.calls[0].r[5]), gt_hex(T + 0x00800000));
            EXPECT_EQ(gt_hex(g.f.calls[0].r[6]), gt_hex(0x00600000));
            EXPECT_EQ(g.f.calls[0].r[7], 0u);
        } else {
            EXPECT_TRUE(g.f.calls.empty());
        }
        EXPECT_EQ(g.f.get32(word_at(5)), w.word_after);
        EXPECT_EQ(g.f.get8(role_at(5)), w.role_after);
    }
}

// Role 8 keeps the target at least 48.0 ahead of the actor: X 224.0 pulls a target of 256.0 to
// 272.0, while X 208.0 leaves it. An actor in action 22 is restarted, and slots 0 to 2 are then
// placed relative to the target already moved, so slot 0 ends at 272.0 - 160.0 = 112.0. The last
// row needs a signed comparison, since a negative X read as unsigned would lie far past the
// target.
TEST(St091SceneScript, CameraWalk) {
    struct row {
        const char *name;
        uint32_t slot;
        int32_t x;
        uint8_t action;
        uint32_t target_after;
        bool restart;
        uint32_t x_after, z_after;
    };
    // The fill pattern, expected in the depth field where the step does not place the actor.
    const uint32_t Z0 = 0x11111111u;
    const row rows[] = {
        {"target ahead stays", 5, (int32_t)(T - 0x00300000), 0x11, T, false, T - 0x00300000, Z0},
        {"target pulled along", 5, (int32_t)(T - 0x00200000), 0x11, T + 0x00100000, false, T - 0x00200000,
         Z0},
        {"walking, slot 0", 0, (int32_t)(T - 0x00200000), 22, T + 0x00100000, true,
         T + 0x00100000 - 0x00A00000, 0},
        {"walking, slot 1", 1, (int32_t)T, 22, T + 0x00300000, true, T + 0x00300000 - 0x00600000, 0},
        {"walking, slot 2", 2, (int32_t)T, 22, T + 0x00300000, true, T + 0x00300000 - 0x00600000, 0x00600000},
        {"walking, slot 5 not placed", 5, (int32_t)T, 22, T + 0x00300000, true, T, Z0},
        {"negative X below the target", 5, -0x00800000, 0x11, T, false, (uint32_t)-0x00800000, Z0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        g.slot(w.slot, 8, 3);
        g.f.put32(A + act::X, (uint32_t)w.x);
        g.f.put8(A + act::ACTION, w.action);
        g.run(w.slot);
        EXPECT_EQ(gt_hex(g.f.get32(REC + 56)), gt_hex(w.target_after));
        EXPECT_EQ(g.f.get16(A + act::HELD), 0x80u);
        EXPECT_EQ(g.order(), w.restart ? (std::vector<uint32_t>{game::F_0606C5F0, game::F_060627F0})
                                       : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.get8(A + act::ACTION), w.restart ? 2u : w.action);
        // A restart sets the X speed to 1.0; without one the field must still hold the fill
        // pattern.
        EXPECT_EQ(g.f.get32(A + act::VX), w.restart ? 0x00010000u : 0x11111111u);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + act::DEPTH)), gt_hex(w.z_after));
        // This behaviour never ends by itself in these rows: the role stays 8 whether or not the
        // actor was restarted.
        EXPECT_EQ(g.f.get8(role_at(w.slot)), 8u);
    }
}

// Role 9 counts its word down and throws when it reaches 0. The X speed is (slot 0's X + 128.0 -
// the thrower's X) / 64: with 192.0 and 64.0 that is 256.0 / 64 = 4.0. The start height is minus
// half the parameter height, so 48.0 gives -24.0. Both divisions round toward zero.
TEST(St091SceneScript, ThrownObject) {
    struct row {
        const char *name;
        uint32_t word, spawned;
        int32_t p0_x, a_x, height;
        uint32_t word_after;
        uint8_t role_after;
        // True when the step gets as far as asking for a record, which includes the row where none
        // is free.
        bool spawns;
        uint32_t vx, y;
    };
    const row rows[] = {
        {"counting", 2, N, 0, 0, 0, 1, 9, false, 0, 0},
        {"count ends: thrown", 1, N, 0x00C00000, 0x00400000, 0x00300000, 0, 1, true, 0x00040000, 0xFFE80000},
        {"already 0: thrown backward", 0, N, 0x00100000, 0x00400000, -0x00300001, 0, 1, true,
         (uint32_t)(0x00500000 / 64), 0x00180000},
        {"toward smaller X rounds toward zero", 0, N, 0, 0x00C00001, 0x00000003, 0, 1, true,
         (uint32_t)(-(0x00400001 / 64)), (uint32_t)-1},
        {"no free record: stays", 0, 0, 0, 0, 0, 0, 9, true, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g;
        g.f.stub_ret(k0::F_06009478, w.spawned);
        // The record is filled with 0x22 first, so the fields expected to be 0 are shown to be
        // written and not merely left clear.
        g.f.fill(N, N + 320, 0x22);
        // Slot 0's actor is what the object is aimed at; the thrower itself sits in slot 4.
        g.f.put32(k0::STORY_ACTORS, P0);
        g.f.put32(P0 + act::X, (uint32_t)w.p0_x);
        g.slot(4, 9, w.word);
        g.f.put32(A + act::X, (uint32_t)w.a_x);
        g.f.put32(A + act::DEPTH, 0x00600000);
        g.f.put32(A + act::PARAMS, PARAMS);
        g.f.put32(PARAMS + 28, (uint32_t)w.height);
        g.f.put8(A + act::FACING, 1);
        g.f.put16(A + act::DEPTH_BIAS, 0x01F0);
        g.f.put16(A + act::SCALE, 0x00C0);
        g.f.put8(A + act::BIT, 5);
        g.f.put8(A + act::SAVED_SIDE, 2);
        g.run(4);
        EXPECT_EQ(g.f.get32(word_at(4)), w.word_after);
        EXPECT_EQ(g.f.get8(role_at(4)), w.role_after);
        if (!w.spawns) {
            EXPECT_TRUE(g.f.calls.empty());
            continue;
        }
        std::vector<uint32_t> want = {k0::F_060094F4, k0::F_06009478};
        // With no free record the step stops after the allocation call. The word is 0 and the role
        // still 9, so the next frame tries again without a new countdown.
        if (w.spawned == 0) {
            EXPECT_EQ(g.order(), want);
            continue;
        }
        want.insert(want.end(), {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                 game::F_0606CDB8, game::F_060627D0});
        ASSERT_EQ(g.order(), want);
        EXPECT_EQ(g.f.calls[0].r[4], 320u);
        const call_rec &alloc = g.f.calls[1];
        EXPECT_EQ(alloc.r[4], 0xB0u);
        EXPECT_EQ(alloc.r[5], 0x210u);
        // The 3 is the first call's answer for a size of 320 bytes, passed on to the allocator,
        // which is why the size call must come first.
        EXPECT_EQ(alloc.r[6], 3u);
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_0607B5EA));
        // The set-up calls work on parts of the new record, in this order. The last two take the
        // same part at offset 196, and the final one also gets 1 in R5.
        const uint32_t blocks[] = {N, N + 76, N + 100, N + 120, N + 196, N + 196};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(gt_hex(g.f.calls[2 + k].r[4]), gt_hex(blocks[k])) << k;
        EXPECT_EQ(g.f.calls[7].r[5], 1u);
        EXPECT_EQ(g.f.get8(N + obj::KIND), 1u);
        EXPECT_EQ(g.f.get8(N + act::ACTION), 4u);
        EXPECT_EQ(g.f.get8(N + act::MOTION), 7u);
        EXPECT_EQ(g.f.get16(N + obj::COLOUR), 64u);
        EXPECT_EQ(g.f.get8(N + obj::FACING), 1u);
        // One more than the thrower's 0x01F0, unlike the facing, scale, bit and side, which are
        // copied unchanged.
        EXPECT_EQ(g.f.get16(N + obj::DEPTH_BIAS), 0x01F1u);
        EXPECT_EQ(g.f.get16(N + obj::SCALE), 0x00C0u);
        EXPECT_EQ(g.f.get8(N + obj::BIT), 5u);
        EXPECT_EQ(g.f.get8(N + obj::SAVED_SIDE), 2u);
        EXPECT_EQ(g.f.get8(N + obj::BOX_MASK), 0xFFu);
        EXPECT_EQ(g.f.get16(N + obj::LIFE), 0x0100u);
        EXPECT_EQ(gt_hex(g.f.get32(N + obj::X)), gt_hex((uint32_t)w.a_x));
        EXPECT_EQ(gt_hex(g.f.get32(N + obj::HEIGHT)), gt_hex(w.y));
        EXPECT_EQ(gt_hex(g.f.get32(N + obj::DEPTH)), gt_hex(0x00600000));
        EXPECT_EQ(gt_hex(g.f.get32(N + obj::VX)), gt_hex(w.vx));
        // A height speed of -4.0 with an acceleration of 0.125. Added once per step, that takes 32
        // steps to reach 0 and 32 more to reach 4.0, which matches the 64 used to divide the X
        // distance.
        EXPECT_EQ(gt_hex(g.f.get32(N + obj::VHEIGHT)), gt_hex(0xFFFC0000));
        EXPECT_EQ(g.f.get32(N + obj::VDEPTH), 0u);
        EXPECT_EQ(g.f.get32(N + obj::AX), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(N + obj::AHEIGHT)), gt_hex(0x2000));
        EXPECT_EQ(g.f.get32(N + obj::ADEPTH), 0u);
    }
}

// Role 12 queues message 1, then index + 1 for the tested indexes 1, 2, 3 and 5, then 7; the
// indexes 0, 6 and 0xFF add nothing between. Only the low half of the queue's answer counts as
// busy: 0x10000 still queues, 0x0001 does not. The role ends at 1 either way, so a busy queue
// drops the messages instead of delaying them.
TEST(St091SceneScript, MessagesByIndex) {
    struct row {
        uint32_t index, head;
        std::vector<uint32_t> queued;
    };
    const row rows[] = {
        {0, 0, {1, 7}}, {1, 0, {1, 2, 7}}, {3, 0, {1, 4, 7}},       {5, 0, {1, 6, 7}},
        {6, 0, {1, 7}}, {0xFF, 0, {1, 7}}, {2, 0x10000, {1, 3, 7}}, {2, 0x0001, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(::testing::Message() << w.index << " head " << w.head);
        rig g;
        g.f.stub_ret(game::F_06064C34, w.head);
        g.slot(3, 12);
        g.run(3, w.index);
        std::vector<uint32_t> queued;
        for (const call_rec &c : g.f.calls)
            if (c.addr == game::F_06064B84) queued.push_back(c.r[4]);
        EXPECT_EQ(queued, w.queued);
        EXPECT_EQ(g.f.get8(role_at(3)), 1u);
    }
}

// Two slots in role 12 in one frame: the first queues, the second finds the queue busy, both are done.
TEST(St091SceneScript, MessagesQueuedOncePerFrame) {
    rig g;
    uint32_t queued = 0;
    g.f.stub(game::F_06064B84, [&](sh2_ctx &) { ++queued; });
    // The busy answer follows the number of messages queued so far, so it is 0 for the first slot
    // and 3 for the second.
    g.f.stub(game::F_06064C34, [&](sh2_ctx &c) { c.r[0] = queued; });
    g.slot(1, 12);
    g.f.put32(k0::STORY_ACTORS + 4 * 2, A);
    g.f.put8(role_at(2), 12);
    g.run(1, 1);
    g.run(2, 2);
    // Three messages from slot 1 (1, 2 and 7) and none from slot 2.
    EXPECT_EQ(queued, 3u);
    EXPECT_EQ(g.f.get8(role_at(1)), 1u);
    EXPECT_EQ(g.f.get8(role_at(2)), 1u);
}

}  // namespace
