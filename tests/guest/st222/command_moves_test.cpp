// The command fighter's motion modes 27, 28 and 30: the leap (rising with the speed run down, falling
// in place, the landing with its dust, the stand at the end), the steered rush within its steps and
// bounds with its landing or fall, and the firing rush's shots every third frame and its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// The routines under test fill D and pass its address on, so a shot or a dust cloud is checked by
// reading D after the run.
constexpr uint32_t A = 0x060C1000u, D = game::SPAWN_REQUEST;
using setup_fn = std::function<void(guest_fixture &)>;

// The last four members are A's words at +124, +128, +136 and +140 after one frame. Rows are
// filled by position, and a null setup means the plain starting state.
struct move_case {
    const char *name;
    uint32_t entry;
    setup_fn setup;
    std::vector<uint32_t> calls;  // the jumps and calls made
    uint32_t x, height, vx, vheight;
};

// Each row runs one frame from a shared starting state that its setup may change. In the plain
// mode 27 row the speed drops from 0x50000 to 0x4C000 before the move, so x becomes 0x14C000; the
// vertical speed goes from -0x20000 to -0x18000 first, so the height becomes 0x3E8000. Facing 1
// subtracts the same step and gives 0xB4000.
TEST(St222CommandMoves, Frames) {
    using namespace game;
    // Mode 28 tests its limit before it adds: 0x3FFFF is still below 4.0, so it grows by 0x8000 to
    // 0x47FFF and ends above the limit. At exactly -4.0 the speed is kept.
    const uint32_t M27 = 0x060A3972u, M28 = 0x060A3A78u, M30 = 0x060A3B54u, M31 = 0x060A3C54u,
                   STAND = st222::F_060A3A6E;
    // clang-format off
    const move_case cases[] = {
        {"27, step 4: nothing", M27, [](guest_fixture &f) { f.put8(A + 87, 4); }, {}, 0x100000, 0x400000, 0x50000, 0xFFFE0000u},
        {"27 rising: the speed run down, moved", M27, nullptr, {}, 0x14C000, 0x3E8000, 0x4C000, 0xFFFE8000u},
        {"27 rising facing 1", M27, [](guest_fixture &f) { f.put8(A + 187, 1); }, {}, 0xB4000, 0x3E8000, 0x4C000, 0xFFFE8000u},
        {"27 rising at speed 0: held", M27, [](guest_fixture &f) { f.put32(A + 136, 0); }, {}, 0x100000, 0x3E8000, 0, 0xFFFE8000u},
        {"27 falling: the gravity, in place", M27, [](guest_fixture &f) { f.put32(A + 140, 0); }, {}, 0x100000, 0x403000, 0x50000, 0x3000},
        {"27 at the floor on an ordinary frame: on", M27, [](guest_fixture &f) { f.put32(A + 120, 0x3E0000); }, {}, 0x14C000, 0x3E8000, 0x4C000, 0xFFFE8000u},
        {"27 landing on a waiting frame: the dust by a jump", M27,
         [](guest_fixture &f) { f.put32(A + 120, 0x3E0000), f.put8(A + 92, 255), f.put8(A + 88, 1); },
         {F_0607862C}, 0x14C000, 0x3E0000, 0x4C000, 0xFFFE8000u},
        {"27 after the landing, the end: the stand", M27, [](guest_fixture &f) { f.put8(A + 282, 1), f.put8(A + 88, 1); }, {STAND},
         0x100000, 0x400000, 0x50000, 0xFFFE0000u},
        {"28, step 2, both bits: -0.5 then +0.5", M28, [](guest_fixture &f) { f.put8(A + 87, 2), f.put16(A + 418, 0x30); }, {},
         0x150000, 0x3E0000, 0x50000, 0xFFFE0000u},
        {"28 at -4.0 holding 0x10: kept", M28, [](guest_fixture &f) { f.put8(A + 87, 2), f.put16(A + 418, 0x10), f.put32(A + 140, 0xFFFC0000u); }, {},
         0x150000, 0x3C0000, 0x50000, 0xFFFC0000u},
        {"28 holding 0x20 below 4.0: down", M28, [](guest_fixture &f) { f.put8(A + 87, 2), f.put16(A + 418, 0x20), f.put32(A + 140, 0x3FFFF); }, {},
         0x150000, 0x43FFFF + 0x8000, 0x50000, 0x47FFF},
        {"28 past the last step: still, held at the floor", M28, [](guest_fixture &f) { f.put8(A + 87, 11), f.put32(A + 120, 0x300000); }, {},
         0x100000, 0x300000, 0x50000, 0xFFFE0000u},
        {"28 at the end on the floor: the landing", M28, [](guest_fixture &f) { f.put8(A + 87, 11), f.put32(A + 120, 0x400000), f.put8(A + 88, 1); },
         {F_0606ACC0}, 0x100000, 0x400000, 0x50000, 0xFFFE0000u},
        {"28 at the end in the air: the fall", M28, [](guest_fixture &f) { f.put8(A + 87, 11), f.put8(A + 88, 1); }, {F_0606AD8C},
         0x100000, 0x400000, 0x50000, 0xFFFE0000u},
        {"30, count 0: a shot, moved", M30, nullptr, {k0::F_0601B7A4, F_060782CC}, 0x150000, 0x3E0000, 0x50000, 0xFFFE0000u},
        {"30, count 1: no shot", M30, [](guest_fixture &f) { f.put16(A + 180, 1); }, {k0::F_0601B7A4}, 0x150000, 0x3E0000, 0x50000, 0xFFFE0000u},
        {"30 at the end, on the floor exactly: the stand", M30, [](guest_fixture &f) { f.put8(A + 88, 1), f.put32(A + 120, 0x400000); }, {F_0606AA00},
         0x100000, 0x400000, 0x50000, 0xFFFE0000u},
        {"30 at the end above the floor: the fall", M30, [](guest_fixture &f) { f.put8(A + 88, 1); }, {F_0606AD8C}, 0x100000, 0x400000, 0x50000, 0xFFFE0000u},
        {"31 moving", M31, nullptr, {}, 0x150000, 0x3E8000, 0x50000, 0xFFFE8000u},
        {"31 facing 1", M31, [](guest_fixture &f) { f.put8(A + 187, 1); }, {}, 0xB0000, 0x3E8000, 0x50000, 0xFFFE8000u},
        {"31 after a contact: -1.0 past the move", M31, [](guest_fixture &f) { f.put8(A + 284, 0x0A); }, {}, 0x150000, 0x3E8000, 0xFFFF0000u, 0xFFFE8000u},
        {"31 a contact bit above the low three: kept", M31, [](guest_fixture &f) { f.put8(A + 284, 0x08); }, {}, 0x150000, 0x3E8000, 0x50000, 0xFFFE8000u},
        {"31 falling past the floor: on it", M31, [](guest_fixture &f) { f.put32(A + 140, 0x10000), f.put32(A + 120, 0x410000); }, {}, 0x150000, 0x410000, 0x50000, 0x18000},
        {"31 rising past the floor: not yet", M31, [](guest_fixture &f) { f.put32(A + 120, 0x3E0000); }, {}, 0x150000, 0x3E8000, 0x50000, 0xFFFE8000u},
        {"31 at step 8: still", M31, [](guest_fixture &f) { f.put8(A + 87, 8); }, {}, 0x100000, 0x400000, 0x50000, 0xFFFE0000u},
        {"31 at the end: the stand", M31, [](guest_fixture &f) { f.put8(A + 88, 1); }, {F_0606AA00}, 0x100000, 0x400000, 0x50000, 0xFFFE0000u},
    };
    // clang-format on
    for (const move_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        f.fill(A, A + 440, 0);
        // Filled with 0xEE, so that a field found to be 0 afterwards was really written as 0.
        f.fill(D, D + 56, 0xEE);
        for (uint32_t a : {F_0607862C, F_0606ACC0, F_0606AD8C, F_0606AA00, st222::F_060A3A6E, F_060782CC})
            f.stub(a, nullptr);
        // Stands in for the signed remainder, with the dividend in R1 and the divisor in R0. The
        // firing rush uses it to pick its frames, so it appears in the call lists of the mode 30
        // rows that move.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.put8(A + 87, 5);
        // Height 0x400000 over a floor at 0x800000 leaves the actor well up in the air; rows about
        // landing bring the floor up instead of moving the actor.
        f.put32(A + 124, 0x100000), f.put32(A + 128, 0x400000), f.put32(A + 120, 0x800000);
        // The speeds are followed by their changes per frame: -0x4000 at +148 for the one along x
        // and 0x8000 at +152 for the vertical one, which starts at -0x20000, so the actor is
        // rising.
        f.put32(A + 136, 0x50000), f.put32(A + 140, 0xFFFE0000u), f.put32(A + 148, 0xFFFFC000u),
            f.put32(A + 152, 0x8000);
        f.put32(A + 156, 10);
        f.put16(A + 164, 0x100), f.put16(A + 174, 9), f.put16(A + 160, 0x21), f.put8(A + 86, 221);
        // Runs after the defaults, so that a row's own values win.
        if (k.setup) k.setup(f);
        f.c.r[4] = A;
        f.run(k.entry);
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) calls.push_back(r.addr);
        EXPECT_EQ(calls, k.calls);
        for (const call_rec &r : f.calls) {
            // The remainder routine takes its operands in R0 and R1, so R4 means nothing there.
            // The two spawning routines get the request D, the others the actor.
            if (r.addr != k0::F_0601B7A4) {
                EXPECT_EQ(r.r[4], r.addr == F_0607862C || r.addr == F_060782CC ? D : A);
            }
        }
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(k.x));
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(k.height));
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(k.vx));
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(k.vheight));
        // On landing the step goes from 5 to 6 and +282 is set, the byte that the row ending in
        // the stand sets by hand. The dust lies at the floor's height, 0x3E0000, and not at the
        // 0x3E8000 the move had reached.
        if (!k.calls.empty() && k.calls[0] == F_0607862C) {
            EXPECT_EQ(f.get8(A + 87), 6u);
            EXPECT_EQ(f.get8(A + 282), 1u);
            EXPECT_EQ(gt_hex(f.get32(D + 8)), "003E0000");
            EXPECT_EQ(f.get16(D + 46), 9u);
            EXPECT_EQ(f.get8(D + 55), 0u);
            EXPECT_EQ(f.calls[0].r[5], D);
        }
        // Picks the one mode 31 row that lands: 0x400000 plus the new speed 0x18000 passes the
        // floor at 0x410000 and is cut back to it. The step jumps to 8, the step in which another
        // row stands still.
        if (k.entry == M31 && k.height == 0x410000) {
            EXPECT_EQ(f.get8(A + 87), 8u);
            EXPECT_EQ(f.get16(A + 84), 0xFFFFu);
        }
        // The request is filled before the actor moves: x is still 0x100000 while the actor ends
        // at 0x150000. 0x1821 is 0x1800 with the actor's 0x21 added, and the 8 at +46 is one less
        // than the actor's 9. The count at +180 goes up once a shot is made.
        if (k.calls.size() == 2 && k.calls[1] == F_060782CC) {
            EXPECT_EQ(f.get16(D + 48), 8u);
            EXPECT_EQ(gt_hex(f.get32(D + 4)), "00100000") << "the shot where the actor was";
            EXPECT_EQ(f.get8(D + 52), 221u);
            EXPECT_EQ(f.get8(D + 53), 5u);
            EXPECT_EQ(f.get8(D + 54), 59u);
            EXPECT_EQ(f.get16(D + 50), 0x1821u);
            EXPECT_EQ(f.get16(D + 46), 8u);
            EXPECT_EQ(gt_hex(f.get32(D + 0)), gt_hex(A));
            for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(f.get32(D + o), 0u) << o;
            EXPECT_EQ(f.get16(A + 180), 1u);
        }
    }
}

// Mode 32: the end by the points, the missile and the kept object at step 1 (by the room there is), the
// second missile at step 4 ended by the stat copy's jump; the fields by the facing and the stat byte.
TEST(St222CommandMoves, Summon) {
    using namespace game;
    // Two blocks for the allocator stub to hand out, far enough apart for the 320 bytes that each
    // object takes.
    constexpr uint32_t O1 = 0x060C2000u, O2 = 0x060C3000u;
    const uint32_t NEW = k0::F_06009478, STATS = F_0606F434, SND = k0::F_060082B4;
    // The calls show how far each creation got. Without room the first object's stat copy and
    // sound are skipped, yet the second allocation is still tried: {0, 0} gives NEW, NEW. The end
    // is tested with the points at 0 and at -1, since 0 still leads to the stand.
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t timer;
        int16_t points;
        std::vector<uint32_t> blocks;  // the allocations' results in order
        std::vector<uint32_t> calls;   // of NEW, STATS, SND and the two exits
    } rows[] = {
        {"the end, points 0: the stand", 1, 1, 0, 0, {}, {F_0606AA00}},
        {"the end, points -1: action 9", 4, 1, 0, -1, {}, {F_0606C4EC}},
        {"step 1, room for both", 1, 0, 0, 5, {O1, O2}, {NEW, STATS, SND, NEW, STATS}},
        {"step 1, room for one", 1, 0, 0, 5, {O1, 0}, {NEW, STATS, SND, NEW}},
        {"step 1, no room", 1, 0, 0, 5, {0, 0}, {NEW, NEW}},
        {"step 1 past its first tick: nothing", 1, 0, 3, 5, {}, {}},
        {"step 4: the second missile, the stat copy by a jump", 4, 0, 0, 5, {O1}, {NEW, STATS}},
        {"step 4 without room", 4, 0, 0, 5, {0}, {NEW}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        f.fill(A, A + 440, 0);
        // The 0xEE pattern makes a field that was never set stand out from one set to 0.
        for (uint32_t o : {O1, O2}) f.fill(o, o + 320, 0xEE);
        f.put8(A + 87, w.frame), f.put8(A + 88, w.end), f.put16(A + 84, w.timer),
            f.put16(A + 246, (uint16_t)w.points);
        // Facing 1 mirrors the offsets along x, and 255 is the highest value the stat byte can
        // hold, so the scale is checked at its upper end.
        f.put8(A + 187, 1), f.put8(A + 268, 255), f.put16(A + 164, 0x100), f.put16(A + 166, 0x100),
            f.put16(A + 168, 0x100);
        f.put16(A + 174, 9), f.put8(A + 259, 3), f.put8(A + 261, 4);
        f.put32(A + 124, 0x01000000), f.put32(A + 128, 0x01000000), f.put32(A + 132, 0x00300000);
        for (uint32_t a :
             {F_0606CCFC, F_0606CD04, F_0606CD3A, F_0606CD5C, F_0606CDB8, STATS, SND, F_0606AA00, F_0606C4EC})
            f.stub(a, nullptr);
        // The size asked for is 320 bytes, and the answer 3 has to come back as R6 of the
        // allocation below.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 320u);
            c.r[0] = 3;
        });
        size_t next = 0;
        std::vector<uint32_t> handlers;
        // Hands out the row's blocks in order and then 0, which the code takes as no room. The
        // handler in R7 is noted even for a failed allocation.
        f.stub(NEW, [&](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5], c.r[6]}), (std::vector<uint32_t>{176, 528, 3}));
            handlers.push_back(c.r[7]);
            c.r[0] = next < w.blocks.size() ? w.blocks[next] : 0;
            ++next;
        });
        f.c.r[4] = A;
        f.run(0x060A3CD6u);
        // The helpers that build an object are recorded too. Keeping just these five leaves the
        // row's list independent of how many helpers run, while the order stays as it was.
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls)
            for (uint32_t a : {NEW, STATS, SND, F_0606AA00, F_0606C4EC})
                if (r.addr == a) calls.push_back(a);
        EXPECT_EQ(calls, w.calls);
        // Holds for the row without room as well: both objects are asked for, each with its own
        // handler, whatever the first answer was.
        if (w.frame == 1 && w.end == 0 && w.timer == 0) {
            EXPECT_EQ(handlers, (std::vector<uint32_t>{F_0607D306, F_0607CBDA}));
        }
        // One block of checks serves both missiles, and first chooses the numbers. With facing 1
        // the missile of step 1 starts 0x80000 to the right of the actor and that of step 4 starts
        // 0x200000 to the left. The z and the owner come from A, and +174 is A's 9 plus 1.
        if (!w.blocks.empty() && w.blocks[0] == O1) {
            const bool first = w.frame == 1;
            EXPECT_EQ(f.get16(O1 + 160), 0x1850u);
            EXPECT_EQ(gt_hex(f.get32(O1 + 124)), gt_hex(first ? 0x01080000u : 0x00E00000u));
            EXPECT_EQ(gt_hex(f.get32(O1 + 128)),
                      gt_hex(first ? 0x01000000u - 0x6A0000u : 0x01000000u - 0x4C0000u));
            EXPECT_EQ(f.get16(O1 + 164), 0x10F0u) << "0x100 + 255 x 16";
            EXPECT_EQ(f.get16(O1 + 180), first ? 16u : 32u);
            EXPECT_EQ(f.get16(O1 + 176), first ? 0u : 256u);
            EXPECT_EQ(f.get16(O1 + 174), 10u);
            EXPECT_EQ(gt_hex(f.get32(O1 + 132)), "00300000");
            EXPECT_EQ(gt_hex(f.get32(O1 + 8)), gt_hex(A));
        }
        // The second object takes A's 9 at +174 unchanged, and A keeps its address at +196, so the
        // actor can find it again later.
        if (w.blocks.size() == 2 && w.blocks[1] == O2) {
            EXPECT_EQ(f.get16(O2 + 84), 54u);
            EXPECT_EQ(f.get16(O2 + 174), 9u);
            EXPECT_EQ(gt_hex(f.get32(A + 196)), gt_hex(O2));
        }
    }
}

// Mode 33: the end, the charge's frames (sound, spark, point, growth, the step on), the charge object, and
// the ring of sixteen at step 4 with its spacing by the charge.
TEST(St222CommandMoves, ChargedBurst) {
    using namespace game;
    // The block given to the first object of the ring; the other fifteen allocations fail.
    constexpr uint32_t RING = 0x060C4000u;
    const uint32_t SND = k0::F_060082B4, SPARK = F_06077FFC, POINT = F_0606D428, CHARGE = F_060780CA,
                   NEW = k0::F_06009478;
    // frame_after and charge_after tell a step that grows the charge from one that does not: step
    // 2 adds 0x2000 to 0x900000, while steps 3 and 4 leave it. A button or points below 0 move
    // step 2 on to 3, but not on the first tick, even with 0x1000 pressed.
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t timer, pressed;
        int16_t points;
        std::vector<uint32_t> calls;  // of SND, SPARK, POINT, CHARGE and the exits
        uint8_t frame_after;
        uint32_t charge_after;
    } rows[] = {
        {"the end, points 0: the stand", 2, 1, 0, 0, 0, {F_0606AA00}, 2, 0x900000},
        {"the end, points -1: action 9", 2, 1, 0, 0, -1, {F_0606C4EC}, 2, 0x900000},
        {"step 2, first tick with a button: no step on",
         2,
         0,
         0,
         0x1000,
         5,
         {SND, SPARK, POINT, CHARGE},
         2,
         0x902000},
        {"step 2, tick -1: no spark", 2, 0, 0xFFFF, 0, 5, {POINT, CHARGE}, 2, 0x902000},
        {"step 2, tick 5 with 0x0004: the step on, the object of step 3",
         2,
         0,
         5,
         4,
         5,
         {POINT, CHARGE},
         3,
         0x902000},
        {"step 2 with the points below 0: the step on", 2, 0, 3, 0, -1, {POINT, CHARGE}, 3, 0x902000},
        {"step 3: the charge object only", 3, 0, 3, 0, 5, {CHARGE}, 3, 0x900000},
        {"step 4's first tick: the ring", 4, 0, 0, 0, 5, {SND}, 4, 0x900000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        f.fill(A, A + 440, 0);
        // Lets the check at the end show that the owner word was not written.
        f.fill(RING, RING + 320, 0xEE);
        f.put8(A + 87, w.frame), f.put8(A + 88, w.end), f.put16(A + 84, w.timer), f.put16(A + 420, w.pressed);
        f.put16(A + 246, (uint16_t)w.points);
        // 144 in the upper half of the word. One tick's growth of 0x2000 does not reach that half,
        // so the sizes checked below stay 0x90 in steps 2 and 3 alike.
        f.put32(A + 156, 0x900000);
        f.put16(A + 164, 0x100), f.put16(A + 166, 0x100), f.put16(A + 168, 0x100);
        f.put32(A + 124, 0x01000000), f.put32(A + 128, 0x01000000);
        for (uint32_t a : {SND, POINT, F_0606AA00, F_0606C4EC, F_0606CCFC, F_0606CD04, F_0606CD3A, F_0606CD5C,
                           F_0606CDB8, F_0606F434})
            f.stub(a, nullptr);
        // Both take the one request record at 060978D0, filled again for each use. After the run
        // it holds what the later of them was given.
        for (uint32_t a : {SPARK, CHARGE}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], 0x060978D0u); });
        f.fill(0x060978D0u, 0x060978D0u + 56, 0xEE);
        // This stub and the next are the signed and the unsigned remainder, R1 by R0; the one at
        // 0601B6A0 is the signed quotient. All three would divide by 0 if the code passed 0 in R0.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // A fixed draw makes the positions in the ring repeatable.
        f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 0x600000; });
        std::vector<uint32_t> angles;
        // Notes each angle asked for and answers 0x100 for angle 0 and 0 otherwise. With the other
        // function answering 0 throughout, only the ring's first object is pushed out along x, and
        // that is the one the test can read.
        f.stub(k0::F_06009764, [&](sh2_ctx &c) {
            angles.push_back(c.r[4]);
            c.r[0] = c.r[4] == 0 ? 0x100u : 0u;
        });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        int allocations = 0;
        // Failing after the first allocation shows that the loop does not stop for lack of room:
        // it still has to come to sixteen.
        f.stub(NEW, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[7], F_0607B5EA);
            c.r[0] = allocations++ == 0 ? RING : 0;
        });
        f.c.r[4] = A;
        f.run(0x060A3FD4u);
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls)
            for (uint32_t a : {SND, SPARK, POINT, CHARGE, F_0606AA00, F_0606C4EC})
                if (r.addr == a) calls.push_back(a);
        EXPECT_EQ(calls, w.calls);
        EXPECT_EQ(f.get8(A + 87), w.frame_after);
        EXPECT_EQ(gt_hex(f.get32(A + 156)), gt_hex(w.charge_after));
        // The first sound of the run: number 24 for the ring, 46 for the charging step.
        if (!calls.empty() && calls[0] == SND) {
            EXPECT_EQ(f.calls[0].r[4], w.frame == 4 ? 24u : 46u);
        }
        if (std::find(calls.begin(), calls.end(), SPARK) != calls.end()) {
            EXPECT_EQ(gt_hex(f.get32(0x060978D0u + 28)), "01080000");
        }
        // The object is made after the step is advanced. A tick that moves from step 2 to 3
        // therefore already uses step 3's place, x + 0x200000, where step 2 has x + 0x80000.
        if (std::find(calls.begin(), calls.end(), CHARGE) != calls.end()) {
            EXPECT_EQ(f.get16(0x060978D0u + 42), 0x90u) << "the charge 144.0 at scale 1.0";
            EXPECT_EQ(f.get8(0x060978D0u + 55), 0u);
            EXPECT_EQ(gt_hex(f.get32(0x060978D0u + 4)), w.frame_after == 2 ? "01080000" : "01200000");
        }
        // Sixteen angles 64 apart run from 0 to 960, and they are worked out even for objects that
        // found no room.
        if (w.frame == 4) {
            EXPECT_EQ(allocations, 16);
            std::vector<uint32_t> want;
            for (uint32_t k = 0; k < 16; ++k) want.push_back(64 * k);
            EXPECT_EQ(angles, want);
            EXPECT_EQ(f.get8(RING + 86), 72u);
            EXPECT_EQ(f.get8(RING + 263), 6u);
            // 288 * 256 is 0x12000, where 256 is the 0x100 that the angle stub gives for angle 0,
            // so x comes to 0x011D2000. The scale 0x90 is again the 144 of the charge.
            EXPECT_EQ(gt_hex(f.get32(RING + 124)), gt_hex(0x01000000u + 0x1C0000u + 288u * 256u));
            EXPECT_EQ(f.get16(RING + 164), 0x90u);
            // The block started as 0xEE, so these six words, the speeds among them, were cleared
            // by the code.
            for (uint32_t o : {136u, 140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(RING + o), 0u) << o;
            EXPECT_EQ(f.get32(RING + 8), 0xEEEEEEEEu) << "no owner";
        }
    }
}

}  // namespace
