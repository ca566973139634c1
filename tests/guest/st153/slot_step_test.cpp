// The events' slot step: one frame of each command for an actor of the slot, the command and parameter
// after it, the calls it made and the result it returns; the empty slot; the entry inside command 19.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/module.h"
#include "guest/st153/st153.h"
#include "harness/guest_fixture.h"

namespace {

// REC is the events' record: command bytes from REC + 12, one per slot, the anchor longword at REC
// + 56 and parameter longwords from REC + 80, four bytes per slot. A is the actor under test, OBJ
// the object handed out by the allocator stub, and SEVEN the actor put in slot 7.
constexpr uint32_t REC = 0x060C3000u, A = 0x060C1000u, OBJ = 0x060C5000u, SEVEN = 0x060C4000u;
// Positions are 16.16 fixed point: this is 0x0500, or 1280, whole units. Each distance in the rows
// is added to the high half, so 96 units is 0x00600000.
constexpr uint32_t ANCHOR = 0x05000000u;
constexpr uint32_t TABLE = 0x06099FB8u, BASE = 0x06099FB4u;
const int16_t OFFSETS[21] = {46,  66,  84,  94,   130,  280,  416,  556,  624,  692, 760,
                             834, 888, 942, 1000, 1122, 1206, 1226, 1304, 1480, 1704};

// The stubs capture this rig's address and read its members when they are called. A row can
// therefore change obj, queue or spawned after construction, but the rig must stay where it was
// built.
struct step_rig {
    guest_fixture f{&st153_module};
    // What three of the stubs return in R0: the allocated object (0 for none), the head of the
    // line queue (non-zero means busy) and the result of the spawn (0 makes command 16 try again).
    uint32_t obj = OBJ, queue = 0, spawned = 1;
    step_rig() {
        // The routine's table of halfword offsets, written into guest memory so that the step
        // finds it there.
        for (int k = 0; k < 21; ++k) f.put16(TABLE + 2 * k, (uint16_t)OFFSETS[k]);
        f.fill(REC, REC + 200, 0);
        f.fill(A, A + 440, 0);
        f.fill(OBJ, OBJ + 440, 0);
        f.put32(REC + 56, ANCHOR);
        // State 1 is an actor past its set-up. Command 6 waits while the state is 0, so a row
        // testing that wait has to put 0 back.
        f.put16(A + act::STATE, 1);
        // Offset 28 is slot 7 at four bytes a slot, the actor command 18 turns toward. A row that
        // itself runs slot 7 replaces this entry with A.
        f.put32(k0::STORY_ACTORS + 28, SEVEN);
        f.put32(SEVEN + act::X, 0x00ABC000);
        f.put32(A + act::PARAMS, 0x060C6000);
        // The value is -3. Division toward zero gives -1, while a plain arithmetic shift would
        // give -2, so command 16's expected height tells the two apart.
        f.put32(0x060C6000 + 28, 0xFFFFFFFDu);  // halved toward zero: -1
        // The jump routine answers 40 frames. Commands 13 and 14 take 8 off, which is why their
        // rows expect a countdown of 32.
        f.stub(game::F_06062876, [](sh2_ctx &c) { c.r[0] = 40; });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = obj; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) { c.r[0] = spawned; });
        // These stubs spoil R4 to R7, as a called routine may under the SH-2 calling convention. A
        // step that counted on an argument register surviving one of these calls would then show
        // wrong values in the checks.
        for (uint32_t a :
             {game::F_06062810, game::F_0606285C, game::F_0606AA00, game::F_060627F0, game::F_0606C5F0,
              game::F_06061CC6, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
              game::F_06064B84, game::F_06064BAA, k0::F_0600D600})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
    }
    // Puts A into the slot, empties the call log and runs one step with R4 = slot, R5 = the
    // events' record and R6 = character, giving back R0. The slot is filled on each call, so an
    // empty slot can't be tested through here.
    uint32_t run(uint32_t slot, uint32_t character) {
        f.put32(k0::STORY_ACTORS + 4 * slot, A);
        f.calls.clear();
        f.c.r[4] = slot, f.c.r[5] = REC, f.c.r[6] = character;
        f.run(0x06099F38);
        return f.c.r[0];
    }
    // The addresses in call order, repeats included, so comparing the list checks order and count
    // together.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
    // One register's value at each call to the address, in order, and an empty list if it was
    // never called. Comparing with a one-element list therefore also proves that the call was made
    // exactly once.
    std::vector<uint32_t> args(uint32_t addr, int reg) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr == addr) v.push_back(r.r[reg]);
        return v;
    }
};

TEST(St153SlotStep, Commands) {
    struct row {
        const char *name;
        uint32_t slot, character;
        uint8_t command, action;
        int32_t param;
        // The command left in the slot and also the step's result. A command that waits stays as
        // it was; in these rows 1 follows a finished command, and 23 an actor that leaves or is
        // struck.
        uint8_t command_after;
        int32_t param_after;
        std::vector<uint32_t> calls;
        // Runs after the row's common values are stored and just before the step, so it can
        // override them; check runs after the step. Either may be null.
        std::function<void(step_rig &)> more;
        std::function<void(step_rig &)> check;
    };
    const uint32_t TURN = game::F_06062810, RESET = game::F_0606C5F0, JUMP = game::F_06062876,
                   STOP = game::F_060627F0, HEAD = game::F_06064C34, QUEUE = game::F_06064B84,
                   SPAWN = game::F_06077FFC, ALLOC = k0::F_06009478, BLEND = k0::F_0600D600;
    // clang-format off
    const row rows[] = {
        {"0 does nothing", 3, 255, 0, 0, 5, 0, 5, {}, nullptr, nullptr},
        {"1 does nothing", 3, 255, 1, 0, 5, 1, 5, {}, nullptr, nullptr},
        {"23 does nothing", 3, 255, 23, 0, 5, 23, 5, {}, nullptr, nullptr},
        {"0x80 (negative) does nothing", 3, 255, 0x80, 0, 5, 0x80, 5, {}, nullptr, nullptr},
        {"2 waits while not standing", 1, 1, 2, 3, 77, 2, 77, {}, nullptr, nullptr},
        {"2 turns toward the parameter once standing", 1, 1, 2, 16, 77, 1, 77, {TURN},
         nullptr, [](step_rig &r) { EXPECT_EQ(r.args(game::F_06062810, 5), std::vector<uint32_t>{77}); }},
        {"3 completes input command 4", 1, 1, 3, 0, 0, 1, 0, {game::F_0606285C},
         nullptr, [](step_rig &r) { EXPECT_EQ(r.args(game::F_0606285C, 5), std::vector<uint32_t>{4}); }},
        {"4 stands", 1, 1, 4, 0, 0, 1, 0, {game::F_0606AA00}, nullptr, nullptr},
        {"5 from action 1: action 3 in mode 2", 1, 1, 5, 1, 0, 1, 0, {RESET},
         nullptr, [](step_rig &r) {
             // RESET is only a stub here, so the action and the mode seen are the step's own
             // stores.
             EXPECT_EQ(r.f.get8(A + act::ACTION), 3u);
             EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
         }},
        {"5 otherwise only done", 1, 1, 5, 2, 0, 1, 0, {}, nullptr, nullptr},
        {"6 waits for the set-up", 0, 0, 6, 0, 0, 6, 0, {},
         [](step_rig &r) { r.f.put16(A + act::STATE, 0); }, nullptr},
        {"6 already walking: done", 0, 0, 6, 23, 0, 1, 0, {}, nullptr, nullptr},
        {"6 slot 0 walks in from the anchor less 96", 0, 0, 6, 16, 0, 1, 0, {RESET, STOP},
         [](step_rig &r) { r.f.put8(A + act::FACING, 1); r.f.put32(A + act::DEPTH, 9); },
         [](step_rig &r) {
             // 0x05000000 less 0x00600000 (96 units) is 0x04A00000. Depth and facing were set to 9
             // and 1 beforehand, so the zeros below prove that the step writes them.
             EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "04A00000");
             EXPECT_EQ(r.f.get32(A + act::DEPTH), 0u);
             EXPECT_EQ(r.f.get8(A + act::ACTION), 23u);
             EXPECT_EQ(r.f.get8(A + act::FACING), 0u);
             EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00050000");
         }},
        {"6 slot 2 at the anchor, depth 96", 2, 2, 6, 16, 0, 1, 0, {RESET, STOP}, nullptr,
         [](step_rig &r) {
             // Slot 2 starts at the anchor itself and is set apart by depth instead: 96 units,
             // 0x00600000, where slot 0 has depth 0.
             EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "05000000");
             EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), "00600000");
         }},
        {"6 slot 5 keeps its place", 5, 255, 6, 16, 0, 1, 0, {RESET, STOP},
         [](step_rig &r) { r.f.put32(A + act::X, 0x1234); },
         [](step_rig &r) { EXPECT_EQ(r.f.get32(A + act::X), 0x1234u); }},
        {"7 slot 11 jumps to the anchor plus 144, depth 96, and ignores the boxes", 11, 255, 7, 0, 0, 2,
         (int32_t)ANCHOR, {JUMP},
         nullptr,
         [](step_rig &r) {
             // 144 units is 0x00900000, giving 0x05900000. The jump routine takes the target X in
             // R5, the depth in R6 and 0 in R7. The parameter afterwards is the plain anchor, not
             // this jump target, because command 2 follows and turns toward it.
             EXPECT_EQ(r.args(game::F_06062876, 5), std::vector<uint32_t>{0x05900000});
             EXPECT_EQ(r.args(game::F_06062876, 6), std::vector<uint32_t>{0x00600000});
             EXPECT_EQ(r.args(game::F_06062876, 7), std::vector<uint32_t>{0});
             EXPECT_EQ(r.f.get8(A + act::BOX_MASK), 0xFFu);
         }},
        {"7 slot 0 jumps to the anchor less 128", 0, 0, 7, 0, 0, 2, (int32_t)ANCHOR, {JUMP}, nullptr,
         [](step_rig &r) { EXPECT_EQ(r.args(game::F_06062876, 5), std::vector<uint32_t>{0x04800000}); }},
        {"7 slot 5 only takes the target", 5, 255, 7, 0, 0, 2, (int32_t)ANCHOR, {}, nullptr, nullptr},
        {"8 slot 7 beside the target", 7, 255, 8, 0, 0, 1, 0, {RESET}, nullptr,
         [](step_rig &r) {
             // 32 units past the anchor. The row's parameter is 0, so the place has to come from
             // the longword at REC + 56.
             EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "05200000");
             // -16 as a signed halfword.
             EXPECT_EQ(r.f.get16(A + act::DEPTH_BIAS), 0xFFF0u);
             EXPECT_EQ(r.f.get8(A + act::ACTION), 1u);
         }},
        {"8 slot 8 further on, facing back, its counters cleared", 8, 255, 8, 0, 0, 1, 0,
         {RESET, game::F_06061CC6}, nullptr,
         [](step_rig &r) {
             // 112 units past the anchor, where slot 7 gets 32. Unlike slot 7's row, this one also
             // expects the call that clears the counters.
             EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "05700000");
             EXPECT_EQ(r.f.get8(A + act::FACING), 1u);
             EXPECT_EQ(r.f.get8(A + act::BOX_MASK), 0xFFu);
         }},
        {"9 queues character 3's line", 3, 3, 9, 0, 0, 1, 0, {HEAD, QUEUE}, nullptr,
         [](step_rig &r) { EXPECT_EQ(r.args(QUEUE, 4), std::vector<uint32_t>{6}); }},
        {"9 with the queue busy: done, no line", 3, 3, 9, 0, 0, 1, 0, {HEAD},
         [](step_rig &r) { r.queue = 5; }, nullptr},
        {"9 for character 255: no line", 3, 255, 9, 0, 0, 1, 0, {HEAD}, nullptr, nullptr},
        {"11 then line 22 for every character", 3, 255, 11, 0, 0, 1, 0, {HEAD, QUEUE}, nullptr,
         [](step_rig &r) { EXPECT_EQ(r.args(QUEUE, 4), std::vector<uint32_t>{22}); }},
        {"12 character 5's line, then 28", 3, 5, 12, 0, 0, 1, 0, {HEAD, QUEUE, QUEUE}, nullptr,
         [](step_rig &r) { EXPECT_EQ(r.args(QUEUE, 4), (std::vector<uint32_t>{27, 28})); }},
        {"13 jumps off to the anchor less 384: the countdown from frames less 8", 3, 255, 13, 0, 0, 15, 32,
         {JUMP}, nullptr,
         [](step_rig &r) {
             // 384 units is 0x01800000, so the target is 0x05000000 - 0x01800000 = 0x03800000.
             // Command 14 adds the same distance and gets 0x06800000.
             EXPECT_EQ(r.args(game::F_06062876, 5), std::vector<uint32_t>{0x03800000});
             EXPECT_EQ(r.args(game::F_06062876, 6), std::vector<uint32_t>{0x00600000});
         }},
        {"14 to the anchor plus 384", 3, 255, 14, 0, 0, 15, 32, {JUMP}, nullptr,
         [](step_rig &r) { EXPECT_EQ(r.args(game::F_06062876, 5), std::vector<uint32_t>{0x06800000}); }},
        {"15 counts down", 3, 255, 15, 0, 5, 15, 4, {}, nullptr,
         [](step_rig &r) { EXPECT_EQ(r.f.get16(A + act::STATE), 1u); }},
        {"15 at 0 the actor leaves", 3, 255, 15, 0, 1, 23, 0, {}, nullptr,
         [](step_rig &r) { EXPECT_EQ(r.f.get16(A + act::STATE), 2u); }},
        {"16 the vanish effect, then the countdown of 16", 3, 255, 16, 0, 0, 15, 16, {SPAWN},
         [](step_rig &r) {
             // Different values in each field, so that one copied to the wrong place in the
             // request is noticed.
             r.f.put32(A + act::X, 0x111), r.f.put32(A + act::HEIGHT, 0x222), r.f.put32(A + act::DEPTH, 0x333);
             r.f.put16(A + act::DEPTH_BIAS, 0x44), r.f.put8(A + act::FACING, 1);
             // Marks the whole 56-byte request, so a field the step leaves alone still reads EE
             // and a stored zero can be told from an untouched one.
             r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
         },
         [](step_rig &r) {
             const uint32_t q = game::SPAWN_REQUEST;
             EXPECT_EQ(r.f.get32(q + 4), 0x111u);
             // The step takes half of the block's -3 from the height: 0x222 - (-1) = 0x223.
             // Rounding downward would give 0x224.
             EXPECT_EQ(r.f.get32(q + 8), 0x223u) << "half the block's height, toward zero";
             EXPECT_EQ(r.f.get32(q + 12), 0x333u);
             // Zeros over the EE fill, so these two fields have to be written.
             EXPECT_EQ(r.f.get32(q + 16), 0u);
             EXPECT_EQ(r.f.get32(q + 36), 0u);
             EXPECT_EQ(gt_hex(r.f.get32(q + 0)), "EEEEEEEE") << "the owner is left";
             EXPECT_EQ(r.f.get16(q + 42), 0x200u);
             EXPECT_EQ(r.f.get16(q + 46), 0x44u);
             EXPECT_EQ(r.f.get16(q + 50), 0x1440u);
             EXPECT_EQ(r.f.get8(q + 52), 16u);
             EXPECT_EQ(r.f.get8(q + 54), 1u);
             EXPECT_EQ(r.f.get8(q + 55), 1u);
         }},
        {"16 retries without an object", 3, 255, 16, 0, 0, 16, 0, {SPAWN},
         [](step_rig &r) { r.spawned = 0; }, nullptr},
        {"17 with a parameter: command 3, the line, the camera on the actor", 3, 2, 17, 0, 9, 3, 9, {HEAD, QUEUE},
         [](step_rig &r) { r.f.put32(A + act::X, 0x00770000); },
         [](step_rig &r) {
             EXPECT_EQ(r.args(QUEUE, 4), std::vector<uint32_t>{33});
             // The actor's X replaces the anchor, so later steps that read REC + 56 work from the
             // new place. With the queue busy neither the line nor this store happens. The
             // parameter of 9 is what makes command 3 follow; with 0 the next command is 1.
             EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "00770000");
         }},
        {"17 busy queue: done, the camera kept", 3, 2, 17, 0, 0, 1, 0, {HEAD},
         [](step_rig &r) { r.queue = 1; },
         [](step_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "05000000"); }},
        {"18 turns toward slot 7's actor every frame", 1, 1, 18, 0, 0, 18, 0, {TURN}, nullptr,
         [](step_rig &r) { EXPECT_EQ(r.args(game::F_06062810, 5), std::vector<uint32_t>{0x00ABC000}); }},
        {"19 waits for a blow", 9, 255, 19, 0, 0, 19, 0, {}, nullptr, nullptr},
        {"19 struck: action 67 in mode 1", 9, 255, 19, 0, 0, 23, 0, {RESET},
         [](step_rig &r) { r.f.put8(A + act::REACTION, 4); r.f.put16(A + act::POINTS, 50); },
         [](step_rig &r) {
             // A non-zero reaction byte is the blow. The 50 points set beforehand are wiped in the
             // same frame as the action changes.
             EXPECT_EQ(r.f.get8(A + act::ACTION), 67u);
             EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
             EXPECT_EQ(r.f.get16(A + act::POINTS), 0u);
         }},
        {"20 retries without a block", 9, 255, 20, 0, 0, 20, 0, {k0::F_060094F4, ALLOC},
         [](step_rig &r) { r.obj = 0; }, nullptr},
        {"20 the transformation", 9, 255, 20, 0, 0, 21, 256,
         {k0::F_060094F4, ALLOC, RESET, STOP, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, QUEUE},
         [](step_rig &r) {
             // The starting values that the object's copies and the new colour are worked out
             // from.
             r.f.put32(A + act::X, 0x111), r.f.put16(A + act::DEPTH_BIAS, 10), r.f.put16(A + act::COLOUR, 0x21);
         },
         [](step_rig &r) {
             EXPECT_EQ(r.args(ALLOC, 4), std::vector<uint32_t>{0xB0});
             EXPECT_EQ(r.args(ALLOC, 5), std::vector<uint32_t>{0x210});
             // The same 3 that the stub of F_060094F4 returns, and that call comes just before the
             // allocation.
             EXPECT_EQ(r.args(ALLOC, 6), std::vector<uint32_t>{3});
             EXPECT_EQ(r.args(ALLOC, 7), std::vector<uint32_t>{game::F_06077D06});
             EXPECT_EQ(r.args(game::F_0606CD5C, 4), std::vector<uint32_t>{OBJ + 120});
             EXPECT_EQ(r.args(QUEUE, 4), std::vector<uint32_t>{40});
             EXPECT_EQ(r.f.get8(A + act::ACTION), 100u);
             // The low byte 0x21 is kept and 0x1400 set above it.
             EXPECT_EQ(r.f.get16(A + act::COLOUR), 0x1421u);
             // -1.75 units a frame, and negative is upward.
             EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), "FFFE4000");
             // The link to the object is kept at offset 12 of the actor. Command 22 later waits on
             // it, so it has to outlive this step.
             EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(OBJ));
             EXPECT_EQ(r.f.get32(OBJ + act::X), 0x111u);
             EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 0x1450u);
             EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 0x200u);
             // The actor's own bias of 10 less 4.
             EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 6u);
             EXPECT_EQ(r.f.get16(OBJ + 180), 192u);
         }},
        {"21 fades by 2", 9, 255, 21, 0, 200, 21, 198, {BLEND},
         [](step_rig &r) { r.f.put16(A + act::BASE_COLOUR, 0x30); },
         [](step_rig &r) {
             // The blend call gets the address of its parameter block in R4, and the block is read
             // back from there after the step. The at() fails the test with an exception if the
             // call was never made.
             const uint32_t b = r.args(BLEND, 4).at(0);
             // The ratio is the parameter after its decrement, 200 - 2 = 198, not the one the
             // frame began with. From the 256 left by command 20, the fade takes 128 frames.
             EXPECT_EQ(r.f.get16(b), 198u);
             EXPECT_EQ(r.f.get16(b + 2), 16u);
             EXPECT_EQ(gt_hex(r.f.get32(b + 4)), "0602A51C");
             EXPECT_EQ(gt_hex(r.f.get32(b + 8)), "0602A49C");
             EXPECT_EQ(gt_hex(r.f.get32(b + 12)), "0602949C");
         }},
        {"21 half way empties the queue", 9, 255, 21, 0, 130, 21, 128, {game::F_06064BAA, BLEND}, nullptr,
         [](step_rig &r) { EXPECT_EQ(r.args(game::F_06064BAA, 4), std::vector<uint32_t>{0}); }},
        {"21 at the end: action 0, ratio 0", 9, 255, 21, 5, 1, 22, 0, {RESET, BLEND}, nullptr,
         [](step_rig &r) {
             // The parameter of 1 ends at 0, not at -1. This last frame resets the action first
             // and still blends once, at ratio 0, before command 22 takes over.
             EXPECT_EQ(r.f.get8(A + act::ACTION), 0u);
             EXPECT_EQ(r.f.get16(r.args(BLEND, 4).at(0)), 0u);
         }},
        {"22 waits while the object runs", 9, 255, 22, 0, 0, 22, 0, {},
         [](step_rig &r) { r.f.put32(A + 12, OBJ), r.f.put16(OBJ, 1), r.f.put16(OBJ + 2, 5); }, nullptr},
        {"22 waits while its state is below 2", 9, 255, 22, 0, 0, 22, 0, {},
         [](step_rig &r) { r.f.put32(A + 12, OBJ), r.f.put16(OBJ, 0), r.f.put16(OBJ + 2, 1); }, nullptr},
        {"22 once it ended the actor leaves", 9, 255, 22, 0, 0, 23, 0, {},
         [](step_rig &r) { r.f.put32(A + 12, OBJ), r.f.put16(OBJ, 0), r.f.put16(OBJ + 2, 2); },
         [](step_rig &r) {
             // The object counts as ended when its first halfword is 0 and the next one has
             // reached 2; the two waiting rows each fail one of these. The link is cleared in the
             // frame in which the actor leaves, so the actor keeps no pointer to the ended object.
             EXPECT_EQ(r.f.get32(A + 12), 0u);
             EXPECT_EQ(r.f.get16(A + act::STATE), 2u);
         }},
        {"22 without an object leaves at once", 9, 255, 22, 0, 0, 23, 0, {}, nullptr,
         [](step_rig &r) { EXPECT_EQ(r.f.get16(A + act::STATE), 2u); }},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig r;
        // Each slot has its own command byte and parameter longword. For slot 9 these are at REC +
        // 21 and REC + 116.
        r.f.put8(REC + 12 + w.slot, w.command);
        r.f.put32(REC + 80 + 4 * w.slot, (uint32_t)w.param);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(REC + 56, ANCHOR);
        if (w.more) w.more(r);
        const uint32_t got = r.run(w.slot, w.character);
        // The result is the command byte sign-extended, so 0x80 comes back as 0xFFFFFF80.
        EXPECT_EQ(got, (uint32_t)(int32_t)(int8_t)w.command_after);
        EXPECT_EQ(r.f.get8(REC + 12 + w.slot), w.command_after);
        EXPECT_EQ((int32_t)r.f.get32(REC + 80 + 4 * w.slot), w.param_after);
        // The whole list is compared, so an extra call fails the row just as a missing one does.
        EXPECT_EQ(r.called(), w.calls);
        if (w.check) w.check(r);
    }
}

// An empty slot returns -1 and leaves its command; the entry inside command 19 runs its struck half.
TEST(St153SlotStep, EmptySlotAndTheStruckEntry) {
    step_rig r;
    // Command 6 would act on an actor that is present, so finding it unchanged shows that the
    // empty slot is tested first.
    r.f.put8(REC + 12 + 4, 6);
    // Slot 4's entry, at 4 * 4. The registers are set by hand below because the rig's run would
    // put A into the slot.
    r.f.put32(k0::STORY_ACTORS + 16, 0);
    r.f.c.r[4] = 4, r.f.c.r[5] = REC, r.f.c.r[6] = 255;
    r.f.run(0x06099F38);
    EXPECT_EQ(gt_hex(r.f.c.r[0]), "FFFFFFFF");
    EXPECT_EQ(r.f.get8(REC + 12 + 4), 6u);
    EXPECT_TRUE(r.f.calls.empty());

    // A fresh rig, so nothing from the empty slot's run carries over. The reaction byte is still 0
    // here: the entry lies past the test for a blow and has to act without one.
    step_rig s;
    s.f.put8(REC + 12 + 9, 19);
    s.f.put16(A + act::POINTS, 7);
    // The frame the routine would have built by then: eight saved longwords and six of local
    // space, 14 * 4 = 56 bytes. The numbered markers show which word each pop takes.
    for (int k = 0; k < 8; ++k) s.f.push_arg(0xA5A50000u + k);
    for (int k = 0; k < 6; ++k) s.f.push_arg(0);
    const uint32_t sp = s.f.c.r[15];
    // The values the entry expects in its registers from the earlier part of the routine, among
    // them the slot in R11, the events' record in R13 and the actor in R14.
    s.f.c.r[8] = 0, s.f.c.r[10] = 1, s.f.c.r[11] = 9, s.f.c.r[13] = REC, s.f.c.r[14] = A;
    s.f.run_raw(0x0609A488);
    EXPECT_EQ(s.f.get8(REC + 12 + 9), 23u);
    EXPECT_EQ(s.f.get8(A + act::ACTION), 67u);
    EXPECT_EQ(s.f.get16(A + act::POINTS), 0u);
    EXPECT_EQ(s.f.c.r[0], 23u);
    EXPECT_EQ(gt_hex(s.f.c.r[15]), gt_hex(sp + 56));
    // The last marker pushed is the first one popped once the local space is dropped, so PR has to
    // be the top saved word.
    EXPECT_EQ(gt_hex(s.f.c.next), "A5A50007") << "returns through the frame's PR";
}

}  // namespace
